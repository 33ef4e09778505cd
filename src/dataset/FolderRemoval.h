#pragma once

// Internal to the dataset library: removing a folder tree without waiting for it.

#include <QByteArray>
#include <QString>

#include <vector>

namespace scorvane::folderremoval {

// Moves the folder out of the way at once, under a hidden name beside it, so that the caller can
// write it anew; when this object goes, the moved folder and the left-overs of earlier removals
// that never finished (the process ended first) are removed on a thread of their own, so the
// removal does not compete with the writing. Failures are ignored: a folder that cannot be moved
// is removed in place by the constructor, and anything that cannot be removed stays. The process
// waits for running removals when it exits. Any thread.
class SetAside {
public:
    explicit SetAside(const QString& folder);
    ~SetAside();
    SetAside(const SetAside&) = delete;
    SetAside& operator=(const SetAside&) = delete;

private:
    std::vector<QByteArray> doomed_;
};

// Waits until every removal started so far is done.
void waitForRemovals();

} // namespace scorvane::folderremoval
