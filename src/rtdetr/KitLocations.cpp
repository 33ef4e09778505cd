/*
 * Answers, from file checks alone, where the kit, its interpreter and the program's master copy
 * are. Nothing is cached, so an answer can change as soon as the kit is set up or removed.
 * kitPython is the base that kitInterpreter, rtdetrToolsInstalled and findPython build on. It and
 * findPython both search through firstExecutable, so the order of their lists is the order of
 * preference.
 */
#include "rtdetr/KitLocations.h"

#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace scorvane::kit {
namespace {

// QFileInfo follows symbolic links: a link to an interpreter elsewhere counts, while a dangling
// link or a folder does not.
bool isExecutableFile(const QString& path)
{
    const QFileInfo file(path);
    return file.isFile() && file.isExecutable();
}

} // namespace

QString kitFolder()
{
    return QDir(paths::trainerSupportFolder()).filePath(QStringLiteral("RTDETRKit"));
}

QString legacyKitFolder()
{
    return QDir(QDir::homePath()).filePath(QStringLiteral("Documents/ScorvaneRTDETRKit"));
}

std::optional<QString> kitPython()
{
    return firstExecutable({QDir(kitFolder()).filePath(QStringLiteral("venv/bin/python")),
                            QDir(legacyKitFolder()).filePath(QStringLiteral("venv/bin/python"))});
}

QString kitInterpreter()
{
    return kitPython().value_or(QDir(kitFolder()).filePath(QStringLiteral("venv/bin/python")));
}

bool rtdetrToolsInstalled()
{
    // An interpreter in the legacy folder is enough here, but the scripts below must be in
    // kitFolder itself.
    if (!kitPython())
        return false;
    const QDir folder(kitFolder());
    for (const char* script : {"export_dataset.py", "train.py", "export_coreml.py"}) {
        if (!QFileInfo::exists(folder.filePath(QString::fromLatin1(script))))
            return false;
    }
    return true;
}

std::optional<QString> kitResources()
{
    // applicationDirPath needs the application object to exist.
    if (!QCoreApplication::instance())
        return std::nullopt;
    const QDir programFolder(QCoreApplication::applicationDirPath());
    for (const char* relative : {"../share/scorvane-ai-trainer/RTDETRKit", "../Resources/RTDETRKit"}) {
        // cleanPath resolves the ".." in the text: "/opt/x/bin" gives
        // "/opt/x/share/scorvane-ai-trainer/RTDETRKit".
        const QString candidate = QDir::cleanPath(programFolder.filePath(QString::fromLatin1(relative)));
        if (QFileInfo(candidate).isDir())
            return candidate;
    }
    return std::nullopt;
}

QStringList pythonCandidates()
{
    return {QStringLiteral("/Library/Frameworks/Python.framework/Versions/3.12/bin/python3"),
            QStringLiteral("/Library/Frameworks/Python.framework/Versions/3.13/bin/python3"),
            QStringLiteral("/opt/homebrew/bin/python3"),
            QStringLiteral("/usr/local/bin/python3"),
            QDir::homePath() + QStringLiteral("/.local/bin/python3.12"),
            QStringLiteral("/usr/bin/python3")};
}

std::optional<QString> findPython()
{
    if (std::optional<QString> python = kitPython())
        return python;
    return firstExecutable(pythonCandidates());
}

std::optional<QString> firstExecutable(const QStringList& paths)
{
    for (const QString& path : paths) {
        if (isExecutableFile(path))
            return path;
    }
    return std::nullopt;
}

} // namespace scorvane::kit
