#pragma once

#include "ui/FormatyExportu.h"

#include <QString>
#include <optional>
#include <string>

class HlavniOkno;

// An export once its command has checked what it needs: the kind's save dialog, then the bytes of
// the format the chosen file's suffix names, made from zdroj and written through the safe writer.
// A failure to make or to write them, also for want of memory, leaves any earlier file and ends
// in the error box that names the file and why; a format that cannot be made of what there is
// (NelzeExportovat) writes nothing and says why in a notice. Nothing happens when the dialog is
// cancelled.
void Exportuj(HlavniOkno& okno, DruhExportu druh, const ZdrojExportu& zdroj);
// The same once the path is chosen, for a command that asks for several paths before it writes:
// true when the file was written, false after the box.
bool ZapisExport(HlavniOkno& okno, const QString& cesta, DruhExportu druh,
                 const ZdrojExportu& zdroj);

// Writes bajty into the file at cesta through the safe writer, which leaves any earlier file
// when it fails: why it failed, in words ("složka neexistuje", "disk je plný", ...), or nothing.
std::optional<QString> ZapisBezpecne(const QString& cesta, const std::string& bajty);
