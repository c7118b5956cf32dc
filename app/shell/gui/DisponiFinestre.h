#pragma once

class QMdiArea;

// The arrangement commands of the hidden "Visualizza" menu. The workspace only knows
// cascade and a grid tile, so the two tilings and the row of icons are made here.

// "Affianca in orizzontale": the open (not minimised) children one above the other, full width.
void AffiancaInOrizzontale(QMdiArea& area);
// "Affianca in verticale": the open children side by side, full height.
void AffiancaInVerticale(QMdiArea& area);
// "Riduci a icona": the minimised children in a row along the bottom edge; the others stay.
void DisponiIcone(QMdiArea& area);
