#include "cli/SettingsSnapshot.h"

#include <QFile>

namespace scorvane::cli {

SettingsSnapshot::SettingsSnapshot()
{
    const QString copyPath = folder_.filePath(QStringLiteral("settings.json"));
    const std::unique_ptr<SettingsStore> user = SettingsStore::openUserStore();
    // A missing or unreadable user store gives an empty copy: every setting at its default.
    QFile::copy(user->filePath(), copyPath);
    QFile::setPermissions(copyPath, QFile::ReadOwner | QFile::WriteOwner);
    copy_ = std::make_unique<SettingsStore>(copyPath);
}

void SettingsSnapshot::writeBack(const QString& key)
{
    const std::unique_ptr<SettingsStore> user = SettingsStore::openUserStore();
    if (copy_->contains(key))
        user->setValue(key, copy_->value(key));
    else
        user->remove(key);
}

} // namespace scorvane::cli
