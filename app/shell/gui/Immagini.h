#pragma once
#include <QPixmap>

// The pictures of the shell's windows, drawn here: the title picture of the
// start-up window and the about boxes, the two flags and the two mode panels.
QPixmap ImmagineTitolo(QSize dimensione);
QPixmap BandieraItaliana(QSize dimensione);
QPixmap BandieraInglese(QSize dimensione);
QPixmap ImmagineCasoSemplice(QSize dimensione);
QPixmap ImmagineCasoComplesso(QSize dimensione);
