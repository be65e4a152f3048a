// The forms were laid out in Windows faces ("MS Sans Serif", "Arial", "Courier New"). Without them
// fontconfig falls back to wider, taller faces and texts overrun their places; the Liberation faces
// the program depends on have the same metrics.
#pragma once

// Call once before any window is built.
void UstawCzcionkiZastepcze();
