/*
 * Takes the place of the desktop in a test: the overrides note their calls in public fields and
 * return replies that the test has set there beforehand. A reply stays in force for later calls
 * until the test changes it. The fields have no lock, so calls and inspection must not overlap
 * across threads.
 */
#pragma once

#include "platform/DesktopActions.h"

#include <QStringList>

#include <optional>

namespace scorvane::testing {

// Records what the system asked of the desktop and answers the choosers with preset replies.
class RecordingDesktopActions : public DesktopActions {
public:
    QStringList openedFolders;
    QStringList revealedFiles;
    QStringList chooserTitles;
    // Filled by chooseFolder alone, so its indexes stop matching chooserTitles once a file chooser
    // has been called.
    QStringList chooserStartFolders;
    // Left unset, a chooser returns an empty optional.
    std::optional<QString> folderReply;
    std::optional<QString> saveReply;
    std::optional<QString> openReply;
    bool opens = true; // whether a file viewer answers openFolder and revealFile
    bool launchSucceeds = true;
    // Counts attempts, including those answered with launchSucceeds set to false.
    int launches = 0;

    bool openFolder(const QString& path) override
    {
        openedFolders.append(path);
        return opens;
    }
    bool revealFile(const QString& path) override
    {
        revealedFiles.append(path);
        return opens;
    }
    std::optional<QString> chooseFolder(const QString& title, const QString& startFolder) override
    {
        chooserTitles.append(title);
        chooserStartFolders.append(startFolder);
        return folderReply;
    }
    std::optional<QString> chooseSaveFile(const QString& title, const QString&, const QString&) override
    {
        chooserTitles.append(title);
        return saveReply;
    }
    std::optional<QString> chooseOpenFile(const QString& title, const QString&) override
    {
        chooserTitles.append(title);
        return openReply;
    }
    bool launchAnotherInstance() override
    {
        ++launches;
        return launchSucceeds;
    }
};

} // namespace scorvane::testing
