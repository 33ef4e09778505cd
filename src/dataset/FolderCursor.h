#pragma once

// Internal to the dataset library: the label and pre-shot files of the picture being read, found
// by their names in an open sub-folder. Any thread; one instance per thread.

#include "dataset/FileReading.h"
#include "dataset/LabelText.h"

#include <fcntl.h>
#include <string>
#include <string_view>
#include <unistd.h>

namespace scorvane {

// Files below one base folder ("<root>/labels/train/"), looked up in the sub-folder of the
// picture being read. The sub-folder is opened once while its pictures are read, so that
// each file is found by its name alone instead of a walk along its whole path; where the
// sub-folder cannot be opened that way, whole paths are used, with the same outcome.
class FolderCursor {
public:
    explicit FolderCursor(std::string base)
        : base_(std::move(base))
        , path_(base_)
    {}
    ~FolderCursor() { closeFolder(); }
    FolderCursor(const FolderCursor&) = delete;
    FolderCursor& operator=(const FolderCursor&) = delete;

    [[nodiscard]] const std::string& base() const { return base_; }

    // Makes folder (relative, ending in "/" or empty) the current sub-folder.
    void moveTo(std::string_view folder)
    {
        if (opened_ && folder == folder_)
            return;
        closeFolder();
        folder_.assign(folder);
        opened_ = true;
        path_.assign(base_).append(folder_);
        fd_ = ::open(path_.c_str(), folderOpenFlags);
    }

    [[nodiscard]] bool read(std::string_view name, std::string& bytes)
    {
        if (fd_ >= 0)
            return fileio::readWholeFile(fd_, terminated(name), bytes, maximumLabelFileBytes);
        return fileio::readWholeFile(fullPath(name), bytes, maximumLabelFileBytes);
    }

    [[nodiscard]] bool exists(std::string_view name)
    {
        if (fd_ >= 0)
            return fileio::pathExists(fd_, terminated(name));
        return fileio::pathExists(fullPath(name));
    }

private:
#ifdef O_PATH
    // O_PATH needs no read permission on the folder, exactly like a whole-path lookup.
    static constexpr int folderOpenFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
#else
    static constexpr int folderOpenFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif

    const char* terminated(std::string_view name)
    {
        name_.assign(name);
        return name_.c_str();
    }

    const char* fullPath(std::string_view name)
    {
        path_.resize(base_.size() + folder_.size());
        path_.append(name);
        return path_.c_str();
    }

    void closeFolder()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

    std::string base_;
    std::string folder_;
    std::string path_;
    std::string name_;
    int fd_ = -1;
    bool opened_ = false;
};

} // namespace scorvane
