/*
 * Carries out desktop requests through Qt and the session bus. The choosers block until the dialog
 * closes and turn Qt's empty result for a cancelled dialog into nullopt, so callers need no check
 * for an empty path.
 */
#include "ui/SystemDesktopActions.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace scorvane {

bool SystemDesktopActions::openFolder(const QString& path)
{
    // fromLocalFile escapes characters such as # that would otherwise be read as parts of a URL.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool SystemDesktopActions::revealFile(const QString& path)
{
    // ShowItems asks the file manager to open the folder with the file selected. It takes a list
    // of URIs, not plain paths, and a startup id.
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{QUrl::fromLocalFile(path).toString()} << QString();
    // Blocks the calling thread for at most two seconds.
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 2000);
    // An error or a timeout falls through to opening the containing folder, so a true result does
    // not prove that the file was selected.
    if (reply.type() == QDBusMessage::ReplyMessage)
        return true;
    return openFolder(QFileInfo(path).absolutePath());
}

std::optional<QString> SystemDesktopActions::chooseFolder(const QString& title, const QString& startFolder)
{
    const QString folder = QFileDialog::getExistingDirectory(parent_, title, startFolder, QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return std::nullopt;
    return folder;
}

std::optional<QString> SystemDesktopActions::chooseSaveFile(const QString& title, const QString& suggestedName,
                                                            const QString& filter)
{
    const QString file = QFileDialog::getSaveFileName(parent_, title, suggestedName, filter);
    if (file.isEmpty())
        return std::nullopt;
    return file;
}

std::optional<QString> SystemDesktopActions::chooseOpenFile(const QString& title, const QString& filter)
{
    const QString file = QFileDialog::getOpenFileName(parent_, title, QString(), filter);
    if (file.isEmpty())
        return std::nullopt;
    return file;
}

bool SystemDesktopActions::launchAnotherInstance()
{
    // The new process is detached and outlives this one. The result tells only whether it started.
    return QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
}

} // namespace scorvane
