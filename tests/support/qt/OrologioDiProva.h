#pragma once
// The progress dialogs' clock in every window test program, set where the program starts: it
// stands still from the start and moves only when a test moves it, so no dialog shows, or
// stays hidden, because of how long the machine took.
#include <QtGlobal>

namespace testsupport {

// Milliseconds on the dialogs' clock.
qint64 OraDiProva();
// Moves the dialogs' clock on by `ms`.
void AvanzaOrologio(qint64 ms);

}  // namespace testsupport
