#include "rtdetr/KitLocations.h"

#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>

namespace scorvane::kit {

QString kitFolder() { return QDir(paths::trainerSupportFolder()).filePath(QStringLiteral("RTDETRKit")); }

QString legacyKitFolder() { return QDir(QDir::homePath()).filePath(QStringLiteral("Documents/ScorvaneRTDETRKit")); }

std::optional<QString> kitPython()
{
    for (const QString& folder : {kitFolder(), legacyKitFolder()}) {
        const QFileInfo python(QDir(folder).filePath(QStringLiteral("venv/bin/python")));
        if (python.isFile() && python.isExecutable())
            return python.filePath();
    }
    return std::nullopt;
}

bool rtdetrToolsInstalled()
{
    if (!kitPython())
        return false;
    const QDir folder(kitFolder());
    for (const char* script : {"export_dataset.py", "train.py", "export_coreml.py"}) {
        if (!QFileInfo::exists(folder.filePath(QString::fromLatin1(script))))
            return false;
    }
    return true;
}

} // namespace scorvane::kit
