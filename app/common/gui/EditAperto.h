#pragma once
#include <functional>

class QWidget;

// A window that can hold an open entry frame (the area window's zone and point frames,
// the hydrocarbon editor's concentration frame, the concentration dialog). Before a command
// closes windows, the main window asks each one that implements this, beside its QWidget, to
// save what its frame holds, so that no command runs once some window has kept its frame open.
class EditAperto {
public:
    virtual ~EditAperto() = default;
    // Saves an open frame as its own confirm button would and closes it; a frame the user
    // never changed is only closed. False when the entry is refused: the user has been told,
    // the frame stays open and the caller stops.
    virtual bool salvaEditAperto() = 0;
};

// A changed entry saved by its own confirm button; refused, the window that holds it comes
// forward, beside the message the user has just read, with the entry to mend.
bool ConfermaOMostra(QWidget& finestra, const std::function<bool()>& conferma);
