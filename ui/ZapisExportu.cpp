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
    // The codes are errno values; one without wording of its own is still reported, by its number.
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
    // A file over the size limit and a used-up quota are worded like a full disk.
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

} // namespace

// The writer's construction, the write and Dokonci all stand inside the try, so a ChybaSouboru
// from any of them comes back as words. Exceptions other than the two caught here pass to the
// caller.
std::optional<QString> ZapisBezpecne(const QString& cesta, const std::string& bajty) {
    try {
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

namespace {

// Makes the bytes and writes them; the box that says why that failed, or nothing.
std::optional<Zprava> Zapis(const QString& cesta, const FormatExportu& format,
                            const ZdrojExportu& zdroj) {
    const auto selhani = [&cesta](const QString& duvod) {
        return ChybovaZprava(
            QStringLiteral("Soubor %1 se nepodařilo uložit: %2").arg(cesta, duvod));
    };
    try {
        // The bytes are complete before the writer is created, so a format that refuses or runs
        // out of memory never gets as far as the file.
        const std::string bajty = format.Bajty(zdroj);
        if (const std::optional<QString> duvod = ZapisBezpecne(cesta, bajty)) {
            return selhani(*duvod);
        }
        return std::nullopt;
    } catch (const NelzeExportovat& nelze) {
        // Here the exception's own text is the whole message; selhani would word it as a failed
        // save of the file.
        return Oznameni(QString::fromUtf8(nelze.what()));
    } catch (const std::bad_alloc&) {
        // Reached when making the bytes or a message runs out of memory; ZapisBezpecne turns a
        // shortage during the write into words itself.
        return selhani(QStringLiteral("nedostatek paměti"));
    }
}

} // namespace

void Exportuj(HlavniOkno& okno, DruhExportu druh, const ZdrojExportu& zdroj) {
    if (const std::optional<QString> cesta = okno.UlozExport(druh)) {
        ZapisExport(okno, *cesta, druh, zdroj);
    }
}

bool ZapisExport(HlavniOkno& okno, const QString& cesta, DruhExportu druh,
                 const ZdrojExportu& zdroj) {
    // The path takes part in choosing the format, so the same druh can give different bytes for
    // different paths.
    const std::optional<Zprava> zprava = Zapis(cesta, FormatSouboru(druh, cesta), zdroj);
    if (zprava) {
        okno.Zobraz(*zprava);
    }
    return !zprava;
}
