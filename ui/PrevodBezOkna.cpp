// A graph converted on the command line: read, made into the bytes of a format, written.

#include "ui/PrevodBezOkna.h"

#include "graph/BezOkna.h"
#include "graph/ChybaSouboru.h"
#include "graph/PozorovatelBehu.h"
#include "graph/THvezda.h"
#include "graph/TabulkaBehu.h"
#include "graph/Vystup.h"
#include "graph/ZaznamBehu.h"
#include "ui/FormatyExportu.h"
#include "ui/Obrazky.h"
#include "ui/Oddelovac.h"
#include "ui/Pismo.h"
#include "ui/ZapisExportu.h"
#include "vymena/Export.h"
#include "vymena/Import.h"
#include "vymena/Tikz.h"

#include <QFile>
#include <cerrno>
#include <memory>
#include <new>
#include <string>
#include <utility>

namespace {

// Preved drives a conversion in stages: NactiVstup turns the input into a graph, Bajty makes the
// whole output in memory, and only then does ZapisBezpecne put it on disk. The steps in between
// report a refusal or a failure by throwing, and Preved turns the exceptions it catches into an
// exit code and a message for the terminal.
constexpr std::pair<const char*, FormatPrevodu> NazvyFormatu[] = {
    {"tikz", FormatPrevodu::Tikz}, {"dot", FormatPrevodu::Dot}, {"graphml", FormatPrevodu::GraphMl},
    {"svg", FormatPrevodu::Svg},   {"pdf", FormatPrevodu::Pdf}, {"csv", FormatPrevodu::Csv},
};

std::string CestaSouboru(const QString& cesta) {
    return QFile::encodeName(cesta).toStdString();
}

} // namespace

// GetKod yields either an errno value or the class's own SpatneCisloKod, so one switch covers
// both. The result is a fragment without a full stop, because Preved sets it into its own
// sentence.
QString ProcNelzeNacist(const ChybaSouboru& chyba) {
    switch (chyba.GetKod()) {
    case ENOENT:
        return QStringLiteral("soubor neexistuje");
    case EACCES:
    case EPERM:
        return QStringLiteral("přístup byl odepřen");
    case EISDIR:
        return QStringLiteral("na tom místě je složka");
    case ChybaSouboru::SpatneCisloKod:
        return QStringLiteral("není to soubor grafu (číslo chybí nebo je chybné)");
    default:
        return QStringLiteral("chyba vstupu a výstupu %1").arg(chyba.GetKod());
    }
}

std::unique_ptr<THvezda> NactiVstup(const QString& cesta, Vystup& vystup, QStringList& poznamky) {
    const std::string soubor = CestaSouboru(cesta);
    if (FormatPodleNazvu(soubor)) {
        const Import import = ImportujSoubor(soubor);
        // The notes are handed over before the graph is built, so they reach the caller even when
        // a later step throws.
        for (const std::string& poznamka : import.Poznamky) {
            poznamky << QString::fromStdString(poznamka);
        }
        return NovyGraf(import.Graf, vystup);
    }
    auto graf = std::make_unique<THvezda>(vystup);
    graf->Nacti(soubor);
    return graf;
}

namespace {

void OverKresbu(const THvezda& graf) {
    // The limit itself still passes: with 20 as the bound, 20 vertices are drawn and 21 are
    // refused.
    if (graf.GetPocetVrcholu() > THvezda::KresliNejvyse) {
        throw NelzeExportovat("Graf má " + std::to_string(graf.GetPocetVrcholu()) +
                              " vrcholů; kreslí se jen grafy do " +
                              std::to_string(THvezda::KresliNejvyse) + " vrcholů.");
    }
}

void OverStart(const THvezda& graf, const std::optional<std::int32_t>& start) {
    // Without a start there is nothing to check; the 0 that Bajty puts in for csv and pdf does not
    // pass through here.
    if (start && graf.NajdiVrchol(*start) == nullptr) {
        throw NelzeExportovat("Vrchol " + std::to_string(*start) + " neexistuje.");
    }
}

// The step table of a whole run from start, as the window's "Uložit CSV…" writes it.
std::string CsvBehu(THvezda& graf, std::int32_t start, const std::string& oddelovac) {
    if (graf.GetPocetVrcholu() > PozorovatelBehu::PodrobneNejvyse) {
        throw NelzeExportovat("Tabulka průběhu se vede jen pro grafy do " +
                              std::to_string(PozorovatelBehu::PodrobneNejvyse) + " vrcholů.");
    }
    ZaznamBehu zaznam;
    graf.SetPozorovatel(&zaznam);
    graf.DijkstraCely(start);
    // The record is local while the graph lives on in the caller, so the graph has to let go of it
    // before this function returns.
    graf.SetPozorovatel(nullptr);
    return TabulkaCsv(TextyTabulky(zaznam, oddelovac));
}

std::string Bajty(THvezda& graf, const Prevod& prevod, const std::string& oddelovac) {
    // Checked ahead of the switch, so a start that is not in the graph is refused even for dot and
    // graphml, which make no use of it.
    OverStart(graf, prevod.Start);
    switch (prevod.Format) {
    case FormatPrevodu::Dot:
        return ZapisDot(graf);
    case FormatPrevodu::GraphMl:
        return ZapisGraphMl(graf);
    case FormatPrevodu::Csv:
        return CsvBehu(graf, prevod.Start.value_or(0), oddelovac);
    case FormatPrevodu::Tikz:
        OverKresbu(graf);
        return TikzGrafu(graf, prevod.Start, oddelovac);
    case FormatPrevodu::Svg:
        OverKresbu(graf);
        return SvgGrafu(graf, prevod.Start, oddelovac, PismoOkna());
    // The worksheet is made after the switch, so that the function ends in a return. A new format
    // without a case of its own would end up there too and come out as a worksheet.
    case FormatPrevodu::Pdf:
        break;
    }
    OverKresbu(graf);
    return PracovniList(graf, prevod.Start.value_or(0), oddelovac, PismoOkna());
}

} // namespace

std::optional<FormatPrevodu> FormatPrevoduPodleNazvu(const QString& nazev) {
    for (const auto& [jmeno, format] : NazvyFormatu) {
        // The whole name has to match: "SVG" gives Svg, "sv" gives nothing.
        if (nazev.compare(QLatin1String(jmeno), Qt::CaseInsensitive) == 0) {
            return format;
        }
    }
    return std::nullopt;
}

bool PotrebujeStart(FormatPrevodu format) {
    return format == FormatPrevodu::Pdf || format == FormatPrevodu::Csv;
}

// Wider than PotrebujeStart: tikz and svg may have a start but do without one, and then Bajty
// passes the empty optional on.
bool PrijimaStart(FormatPrevodu format) {
    return format != FormatPrevodu::Dot && format != FormatPrevodu::GraphMl;
}

// These are the formats for which Bajty calls PismoOkna; fonts in Qt need a QGuiApplication.
bool KresliTexty(FormatPrevodu format) {
    return format == FormatPrevodu::Svg || format == FormatPrevodu::Pdf;
}

VysledekPrevodu Preved(const Prevod& prevod) {
    BezOkna nic;
    Vystup vystup{nic, nic, nic, DesetinnyOddelovac()};
    VysledekPrevodu vysledek;
    // Appends the reason after any import notes already in Zpravy and returns a copy of the
    // result, so each handler can return it directly.
    const auto selhalo = [&vysledek](int kod, const QString& proc) {
        vysledek.Kod = kod;
        vysledek.Zpravy << proc;
        return vysledek;
    };
    std::string bajty;
    try {
        const std::unique_ptr<THvezda> graf = NactiVstup(prevod.Vstup, vystup, vysledek.Zpravy);
        bajty = Bajty(*graf, prevod, vystup.Oddelovac);
    } catch (const ChybaSouboru& chyba) {
        return selhalo(ChybnyVstup, QStringLiteral("Soubor „%1“ nelze načíst: %2.")
                                        .arg(prevod.Vstup, ProcNelzeNacist(chyba)));
    } catch (const ChybaVymeny& chyba) {
        return selhalo(ChybnyVstup, QString::fromUtf8(chyba.what()));
    } catch (const NelzeExportovat& nelze) {
        return selhalo(ChybnyVstup, QString::fromUtf8(nelze.what()));
    } catch (const std::bad_alloc&) {
        // Running out of memory shares the exit code of a bad input; the output file has not been
        // touched at this point.
        return selhalo(ChybnyVstup, QStringLiteral("Na převod nestačí paměť."));
    }
    // An empty optional means the file was written; otherwise it holds the reason.
    if (const std::optional<QString> duvod = ZapisBezpecne(prevod.Vystup, bajty)) {
        return selhalo(
            ChybnyVystup,
            QStringLiteral("Soubor „%1“ se nepodařilo uložit: %2.").arg(prevod.Vystup, *duvod));
    }
    // Kod is still PrevodHotov here, though Zpravy may hold notes from the import.
    return vysledek;
}
