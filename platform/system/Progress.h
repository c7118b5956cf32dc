#pragma once
// How long work, run on the caller's thread, tells how far it has gone and learns whether the
// user asked it to stop. Computation takes one by reference and knows nothing of windows: the
// program hands in a progress dialog, tests a recorder, and work nobody watches `NoProgress`.

namespace platform::system {

class Progress {
public:
    virtual ~Progress() = default;
    // `done` steps of `total` are done (`total` 0 while it is not known). False once the user
    // has asked to stop: the work then ends as soon as it can leave everything as it was.
    virtual bool advance(int done, int total) = 0;
};

class NoProgress final : public Progress {
public:
    bool advance(int, int) override { return true; }
};

}  // namespace platform::system
