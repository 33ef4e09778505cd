#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace scorvane::testing {

// Points HOME (and the XDG folders derived from it) at a fresh temporary folder for the
// lifetime of the object, so settings, Application Support and the companion app's container
// all live in the sandbox. Restores the previous environment afterwards.
class TemporaryHome {
public:
    TemporaryHome();
    ~TemporaryHome();
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

    [[nodiscard]] QString path() const { return dir_.path(); }
    // A path inside the home folder.
    [[nodiscard]] QString filePath(const QString& relative) const { return dir_.filePath(relative); }
    // The settings file every store opened by SettingsStore::openUserStore uses in this home.
    [[nodiscard]] QString settingsFile() const;

private:
    QTemporaryDir dir_;
    struct Saved {
        QByteArray name;
        QByteArray value;
        bool wasSet;
    };
    std::vector<Saved> saved_;
};

} // namespace scorvane::testing
