#pragma once

namespace platform::ui {

// Busy pointer for the life of the object; restored on every exit path.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

    // Code that empties the application's pointer stack (the statistics engine does when a run
    // fails) takes every wait with it. Called once such code has returned: the busy pointer shows
    // again for each WaitCursor still alive, so the stack is as it was and each one's end still
    // takes away its own. Nothing happens when the stack was left as it was.
    static void showAgain();

    // Runs now the work queued for the event loop (laying out, painting, the deferred fitting of
    // grids), and no user input. Called under a wait once a window is shown, so that the busy
    // pointer lasts until the window stands painted with its contents, not only until it is shown.
    static void runQueuedWork();

private:
    // The user-interface thread's live waits: the pointer stack is the application's, so is this.
    static inline int alive_ = 0;
};

}  // namespace platform::ui
