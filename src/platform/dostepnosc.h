// What a window offers beyond the mouse: every control with a name a screen reader can announce,
// results that copy their value, grids that copy their cells and command buttons on the Tab path.
// One call per window, after its form is built (and again for a part of it built later).
#pragma once

class QWidget;

// Names every edit, grid, list, box and button under `korzen` that has no name yet after the label
// beside it: left of it on the same line, else just above it, both under the same parent. A button
// without a text takes its tooltip. Names set before are kept, so a window names the odd control
// (one without a label) itself first.
void NazwijKontrolki(QWidget *korzen);

// The window's controls as above, its read-only edits as results (UstawPoleWyniku), its grids copying
// their selected cells, and its buttons reachable by Tab (not by the mouse, so a click leaves the
// focus where it was) in the form's order.
void UstawDostepnoscOkna(QWidget *korzen);
