/*
 * Turns SIGINT into a callback on the main thread: the handler sets a flag, and a timer polls it
 * every 100 ms, clears it and calls back.
 */
#include "cli/InterruptWatch.h"

#include <csignal>

namespace scorvane::cli {

namespace {

// Set by the signal handler, read and reset on the main thread.
volatile std::sig_atomic_t interruptPending = 0;

extern "C" void noteInterrupt(int)
{
    // Little more than setting such a flag is allowed in a signal handler, so the real work waits
    // for poll.
    interruptPending = 1;
}

void setHandler(void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
}

} // namespace

InterruptWatch::InterruptWatch(std::function<void()> onInterrupt)
    : onInterrupt_(std::move(onInterrupt))
{
    interruptPending = 0;
    setHandler(noteInterrupt);
    connect(&timer_, &QTimer::timeout, this, &InterruptWatch::poll);
    timer_.start(100);
}

InterruptWatch::~InterruptWatch()
{
    setHandler(SIG_DFL);
}

void InterruptWatch::poll()
{
    if (interruptPending == 0)
        return;
    interruptPending = 0;
    interrupted_ = true;
    onInterrupt_();
}

} // namespace scorvane::cli
