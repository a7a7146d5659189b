// A class set of worksheets from the command line, without a window.

#include "ui/SadaBezOkna.h"

#include "graph/BezOkna.h"
#include "graph/ChybaSouboru.h"
#include "graph/Cisla.h"
#include "graph/THvezda.h"
#include "ui/Obrazky.h"
#include "ui/Oddelovac.h"
#include "ui/Pismo.h"
#include "ui/PrevodBezOkna.h"
#include "ui/ZapisExportu.h"
#include "vymena/Import.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>
#include <memory>
#include <new>
#include <string>

namespace {

// Turns a parsed command line into a class set of worksheets saved as PDF. PopisVolebSady has to
// add the options before the parser runs; CtiZadaniSady then checks their values and gathers them
// into a ZadaniSady, and VytvorSadu reads the graph, makes the set and writes it. Nothing is
// thrown for a bad value or an unreadable graph: the first stage answers with a text, the second
// with a code and lines for the terminal. The option names are shared constants, so that adding an
// option and asking for it cannot differ.
const QString Pocet = QStringLiteral("pracovni-listy");
const QString Seminko = QStringLiteral("seed");
const QString LosovatStart = QStringLiteral("losovat-start");
const QString Vahy = QStringLiteral("vahy");
const QString Otazky = QStringLiteral("otazky");
const QString Klice = QStringLiteral("klice");
// The conversion's.
const QString Start = QStringLiteral("start");
const QString SouborListu = QStringLiteral("o");

// An answer with a text and no task. The caller tells three cases apart: a task alone, a text
// alone, or neither when no set was asked for.
CteniSady Chyba(const QString& text) {
    return {std::nullopt, text};
}

// A whole number of the command line, read as an edit box reads it.
std::optional<std::int32_t> CeleCislo(const QString& text) {
    return CtiCeleCislo(text.toStdString());
}

// A line for the terminal, ended by a full stop as the error boxes end theirs.
QString Veta(QString text) {
    if (!text.isEmpty() && text.back() > u'.') {
        text += u'.';
    }
    return text;
}

} // namespace

void PopisVolebSady(QCommandLineParser& parser) {
    // The limits in the help come from SadaListu, the same constants CtiZadaniSady checks against,
    // so the help follows a change of them.
    parser.addOption({Pocet,
                      QStringLiteral("Bez okna vytvoří ze SOUBORU sadu N pracovních listů (1 až "
                                     "%1) s jejich klíči do PDF dle -o.")
                          .arg(SadaListu::NejviceVariant),
                      QStringLiteral("N")});
    // Two names of one option: a value given as --seminko is also found when the parser is asked
    // for --seed.
    parser.addOption({{Seminko, QStringLiteral("seminko")},
                      QStringLiteral("Semínko sady: totéž semínko dá tutéž sadu. Bez něj se "
                                     "vylosuje a vypíše."),
                      QStringLiteral("S")});
    parser.addOption({LosovatStart, QStringLiteral("Každá varianta sady si vylosuje počáteční "
                                                   "vrchol.")});
    parser.addOption({Vahy,
                      QStringLiteral("Váhy hran sady, celá čísla od OD do DO (0 až %1; výchozí "
                                     "1-20).")
                          .arg(SadaListu::NejvyssiVaha),
                      QStringLiteral("OD-DO")});
    parser.addOption({Otazky, QStringLiteral("Ke každé variantě sady otázka „Co bude dál?“.")});
    parser.addOption(
        {Klice, QStringLiteral("Klíče sady do zvláštního PDF."), QStringLiteral("KLICE.pdf")});
}

CteniSady CtiZadaniSady(const QCommandLineParser& parser, const QStringList& soubory) {
    if (!parser.isSet(Pocet)) {
        // The first option of this list that is set gets named, whatever the order typed: --klice
        // K.pdf --vahy 1-5 complains of --vahy. --start and -o are left out because a conversion
        // takes them without a set.
        for (const QString& volba : {Seminko, LosovatStart, Vahy, Otazky, Klice}) {
            if (parser.isSet(volba)) {
                return Chyba(QStringLiteral("Volba --%1 patří k --pracovni-listy.").arg(volba));
            }
        }
        return {};
    }
    if (parser.isSet(QStringLiteral("export"))) {
        return Chyba(QStringLiteral("--export a --pracovni-listy nelze zadat zároveň."));
    }
    ZadaniSady zadani;
    PopisSady& popis = zadani.Popis;
    const std::optional<std::int32_t> pocet = CeleCislo(parser.value(Pocet));
    if (!pocet || *pocet < 1 || *pocet > SadaListu::NejviceVariant) {
        // The typed text goes in last, so that a %1 within it is not taken for a place to fill.
        return Chyba(QStringLiteral("--pracovni-listy: počet variant musí být celé číslo od 1 do "
                                    "%1, ne „%2“.")
                         .arg(SadaListu::NejviceVariant)
                         .arg(parser.value(Pocet)));
    }
    popis.PocetVariant = *pocet;
    if (parser.isSet(Seminko)) {
        const std::optional<std::uint64_t> seminko =
            CtiSeminko(parser.value(Seminko).toStdString());
        if (!seminko) {
            return Chyba(QStringLiteral("--seed: semínko musí být celé nezáporné číslo, ne „%1“.")
                             .arg(parser.value(Seminko)));
        }
        popis.Seminko = *seminko;
        // Kept apart from the value, because a seed of 0 is a valid choice and cannot mean that
        // none was given.
        zadani.SeminkoDano = true;
    }
    popis.LosovatStart = parser.isSet(LosovatStart);
    if (parser.isSet(Start)) {
        // Checked before the value of --start is read, so the clash is reported even where that
        // value is no number.
        if (popis.LosovatStart) {
            return Chyba(QStringLiteral("--start a --losovat-start nelze zadat zároveň."));
        }
        const std::optional<std::int32_t> start = CeleCislo(parser.value(Start));
        if (!start) {
            return Chyba(QStringLiteral("Počáteční vrchol musí být celé číslo, ne „%1“.")
                             .arg(parser.value(Start)));
        }
        // Only the number's form is checked here; whether the graph has such a vertex is known
        // once VytvorSadu has read it.
        popis.Start = *start;
    }
    if (parser.isSet(Vahy)) {
        // At most nine digits a side, so toInt cannot overflow: 999999999 still fits an int.
        // Spaces around the numbers are allowed, a minus sign is not.
        static const QRegularExpression rozsah(
            QStringLiteral("^\\s*(\\d{1,9})\\s*-\\s*(\\d{1,9})\\s*$"));
        const QRegularExpressionMatch m = rozsah.match(parser.value(Vahy));
        // Text of another form gives -1 for both ends, which the range check below refuses along
        // with a reversed range: "abc" fails as -1 < 0, "5-3" as 5 > 3. Without --vahy the
        // defaults of PopisSady stay.
        popis.VahaOd = m.hasMatch() ? m.captured(1).toInt() : -1;
        popis.VahaDo = m.hasMatch() ? m.captured(2).toInt() : -1;
        if (popis.VahaOd < 0 || popis.VahaDo > SadaListu::NejvyssiVaha ||
            popis.VahaOd > popis.VahaDo) {
            return Chyba(QStringLiteral("--vahy: rozsah vah se píše OD-DO, celá čísla od 0 do %1 a "
                                        "OD nejvýše DO, ne „%2“.")
                             .arg(SadaListu::NejvyssiVaha)
                             .arg(parser.value(Vahy)));
        }
    }
    popis.CoBudeDal = parser.isSet(Otazky);
    if (soubory.isEmpty()) {
        return Chyba(QStringLiteral("Chybí soubor grafu, z něhož se má sada vytvořit."));
    }
    zadani.Graf = soubory.constFirst();
    zadani.Listy = parser.value(SouborListu);
    if (zadani.Listy.isEmpty()) {
        return Chyba(QStringLiteral("Chybí soubor PDF pro listy sady: -o LISTY.pdf."));
    }
    zadani.Klice = parser.value(Klice);
    // An empty Klice means keys after the sheets in one PDF, so --klice with an empty name is
    // refused instead of passing for that. Absolute paths are compared, so a relative name and the
    // full path of the same file count as equal.
    if (parser.isSet(Klice) &&
        (zadani.Klice.isEmpty() || QFileInfo(zadani.Klice).absoluteFilePath() ==
                                       QFileInfo(zadani.Listy).absoluteFilePath())) {
        return Chyba(QStringLiteral("--klice: klíče potřebují jiný soubor než listy; bez --klice "
                                    "jdou do téhož PDF za listy."));
    }
    return {std::move(zadani), QString()};
}

VysledekSady VytvorSadu(const ZadaniSady& zadani) {
    // Declared before the graph, whose output refers to it, so that it is destroyed after the
    // graph.
    BezOkna nic;
    Vystup vystup{nic, nic, nic, DesetinnyOddelovac()};
    VysledekSady vysledek;
    // Records a failure in vysledek and returns a copy of it, so a caller can return it at once;
    // zapis uses only the recording. The text is added after any notes the import left.
    const auto selhalo = [&vysledek](int kod, const QString& proc) {
        vysledek.Kod = kod;
        vysledek.Zpravy << Veta(proc);
        return vysledek;
    };
    std::unique_ptr<THvezda> graf;
    try {
        graf = NactiVstup(zadani.Graf, vystup, vysledek.Zpravy);
    } catch (const ChybaSouboru& chyba) {
        // Both texts are filled in at one pass, so a %2 in the file's name stays as it is.
        return selhalo(ChybnyVstup, QStringLiteral("Soubor „%1“ nelze načíst: %2")
                                        .arg(zadani.Graf, ProcNelzeNacist(chyba)));
    } catch (const ChybaVymeny& chyba) {
        return selhalo(ChybnyVstup, QString::fromUtf8(chyba.what()));
    } catch (const std::bad_alloc&) {
        return selhalo(ChybnyVstup, QStringLiteral("Na sadu nestačí paměť."));
    }
    PopisSady popis = zadani.Popis;
    // Drawn before the check and the making, so both work with the seed that is reported at the
    // end.
    if (!zadani.SeminkoDano) {
        popis.Seminko = NoveSeminko();
    }
    if (const std::string chyba = ProcNelzeVytvoritSadu(*graf, popis); !chyba.empty()) {
        return selhalo(ChybnyVstup, QString::fromStdString(chyba));
    }
    const QFont pismo = PismoOkna();
    const bool sKlici = zadani.Klice.isEmpty();
    // Takes a function that makes the bytes, not the bytes, so that memory running out while the
    // pages are drawn is caught here too and reported for that file. True when the file was
    // written.
    const auto zapis = [&](const QString& cesta, const auto& bajty) {
        std::optional<QString> duvod;
        try {
            duvod = ZapisBezpecne(cesta, bajty());
        } catch (const std::bad_alloc&) {
            duvod = QStringLiteral("nedostatek paměti");
        }
        if (duvod) {
            selhalo(ChybnyVystup,
                    QStringLiteral("Soubor „%1“ se nepodařilo uložit: %2").arg(cesta, *duvod));
        }
        return !duvod;
    };
    const SadaListu sada(*graf, popis);
    // The keys' file is tried only after the sheets' file succeeded, so at most one failure is
    // reported. With the keys in the sheets' PDF the second write is skipped and counts as done.
    if (zapis(zadani.Listy, [&] { return ListySady(sada, vystup.Oddelovac, pismo, sKlici); }) &&
        (sKlici || zapis(zadani.Klice, [&] { return KliceSady(sada, vystup.Oddelovac, pismo); }))) {
        // A drawn seed is reported only when every file was written; a seed the user gave is not
        // repeated.
        if (!zadani.SeminkoDano) {
            vysledek.Seminko = popis.Seminko;
        }
    }
    return vysledek;
}
