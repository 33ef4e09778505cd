#pragma once

// Internal to the dataset library: removing a folder tree without waiting for it.

#include <QString>

namespace scorvane::folderremoval {

// Moves the folder out of the way at once, under a hidden name beside it, and removes it on a
// thread of its own, so the caller can write the folder anew at once. Left-overs of an earlier
// removal that never finished (the process ended first) are removed too. Failures are ignored: a
// folder that cannot be moved is removed in place before the call returns, and anything that
// cannot be removed stays. The process waits for running removals when it exits. Any thread.
void removeInBackground(const QString& folder);

// Waits until every removal started so far is done.
void waitForRemovals();

} // namespace scorvane::folderremoval
