#pragma once

#include "ui/FormatyExportu.h"

class HlavniOkno;

// An export once its command has checked what it needs: the kind's save dialog, then the bytes of
// the format the chosen file's suffix names, made from zdroj and written through the safe writer.
// A failure to make or to write them, also for want of memory, leaves any earlier file and ends
// in the error box that names the file and why. Nothing happens when the dialog is cancelled.
void Exportuj(HlavniOkno& okno, DruhExportu druh, const ZdrojExportu& zdroj);
