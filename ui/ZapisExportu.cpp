// An export from its save dialog to its file, and the words for a file that could not be written.

#include "ui/ZapisExportu.h"

#include "graph/BezpecnyZapis.h"
#include "graph/ChybaSouboru.h"
#include "ui/Dialogy.h"
#include "ui/HlavniOkno.h"

#include <QFile>
#include <cerrno>
#include <new>
#include <optional>
#include <string>

namespace {

// Why a file could not be written, in words.
QString Duvod(const ChybaSouboru& chyba) {
    switch (chyba.GetKod()) {
    case ENOENT:
        return QStringLiteral("složka neexistuje");
    case ENOTDIR:
        return QStringLiteral("cesta vede přes soubor, ne přes složku");
    case EISDIR:
        return QStringLiteral("na tom místě je složka");
    case EACCES:
    case EPERM:
        return QStringLiteral("přístup byl odepřen");
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        return QStringLiteral("disk je plný");
    case ENOMEM:
        return QStringLiteral("nedostatek paměti");
    default:
        return QStringLiteral("chyba vstupu a výstupu %1").arg(chyba.GetKod());
    }
}

// Makes the bytes and writes them; why that failed, or nothing.
std::optional<QString> Zapis(const QString& cesta, const FormatExportu& format,
                             const ZdrojExportu& zdroj) {
    try {
        const std::string bajty = format.Bajty(zdroj);
        BezpecnyZapis zapis(QFile::encodeName(cesta).toStdString());
        zapis.Zapis(bajty);
        zapis.Dokonci();
        return std::nullopt;
    } catch (const ChybaSouboru& chyba) {
        return Duvod(chyba);
    } catch (const std::bad_alloc&) {
        return QStringLiteral("nedostatek paměti");
    }
}

} // namespace

void Exportuj(HlavniOkno& okno, DruhExportu druh, const ZdrojExportu& zdroj) {
    const std::optional<QString> cesta = okno.UlozExport(druh);
    if (!cesta) {
        return;
    }
    if (const std::optional<QString> duvod = Zapis(*cesta, FormatSouboru(druh, *cesta), zdroj)) {
        okno.Zobraz(ChybovaZprava(
            QStringLiteral("Soubor %1 se nepodařilo uložit: %2").arg(*cesta, *duvod)));
    }
}
