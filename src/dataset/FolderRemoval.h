#pragma once

// Internal to the dataset library: removing a folder tree without waiting for it.

#include <QString>

#include <thread>

namespace scorvane {

// Moves a folder out of the way at once, under a hidden name beside it, and removes it on a
// thread of its own while the caller writes the folder anew; the destructor waits until the
// removal is done. Left-overs of an earlier removal that never finished (the process ended
// first) are removed too. Failures are ignored: a folder that cannot be renamed is removed in
// place before the constructor returns, and anything that cannot be removed stays.
class FolderRemoval {
public:
    explicit FolderRemoval(const QString& folder);
    ~FolderRemoval();
    FolderRemoval(const FolderRemoval&) = delete;
    FolderRemoval& operator=(const FolderRemoval&) = delete;

private:
    std::thread worker_;
};

} // namespace scorvane
