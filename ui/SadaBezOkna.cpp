// A class set of worksheets from the command line, without a window.

#include "ui/SadaBezOkna.h"

#include "graph/BezOkna.h"
#include "graph/BezpecnyZapis.h"
#include "graph/ChybaSouboru.h"
#include "graph/THvezda.h"
#include "ui/Obrazky.h"
#include "ui/Pismo.h"
#include "ui/ZapisExportu.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

namespace {

const QString Pocet = QStringLiteral("pracovni-listy");
const QString Seminko = QStringLiteral("seed");
const QString Start = QStringLiteral("start");
const QString LosovatStart = QStringLiteral("losovat-start");
const QString Vahy = QStringLiteral("vahy");
const QString Otazky = QStringLiteral("otazky");
const QString SouborListu = QStringLiteral("o");
const QString Klice = QStringLiteral("klice");

CteniSady Chyba(const QString& text) {
    return {std::nullopt, text};
}

// A whole number of the command line, decimal digits with an optional sign.
std::optional<int> CeleCislo(const QString& text) {
    bool ok = false;
    const int cislo = text.toInt(&ok, 10);
    return ok ? std::optional<int>(cislo) : std::nullopt;
}

// A line on the standard error output, ended by a full stop as the error boxes end theirs.
void Napis(QString text) {
    if (!text.isEmpty() && text.back() > u'.') {
        text += u'.';
    }
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                 qPrintable(text));
}

// Writes the bytes that vyrob makes to cesta; false after telling why not.
template <typename Vyroba>
bool Zapis(const QString& cesta, Vyroba vyrob) {
    try {
        const std::string bajty = vyrob();
        BezpecnyZapis zapis(QFile::encodeName(cesta).toStdString());
        zapis.Zapis(bajty);
        zapis.Dokonci();
        return true;
    } catch (const ChybaSouboru& chyba) {
        Napis(QStringLiteral("Soubor %1 se nepodařilo uložit: %2")
                  .arg(cesta, DuvodChybySouboru(chyba)));
    } catch (const std::bad_alloc&) {
        Napis(QStringLiteral("Soubor %1 se nepodařilo uložit: nedostatek paměti").arg(cesta));
    }
    return false;
}

// Why the graph file cannot be loaded, in words.
QString ProcNelzeNacist(const ChybaSouboru& chyba) {
    switch (chyba.GetKod()) {
    case ENOENT:
        return QStringLiteral("soubor neexistuje");
    case ChybaSouboru::SpatneCisloKod:
        return QStringLiteral("není to soubor grafu, číslo v něm nemá svůj tvar");
    default:
        return DuvodChybySouboru(chyba);
    }
}

} // namespace

void PopisVolebSady(QCommandLineParser& parser) {
    parser.addOption({Pocet,
                      QStringLiteral("Bez okna vytvoří ze SOUBORU sadu N pracovních listů (1 až "
                                     "%1) s jejich klíči do PDF dle -o.")
                          .arg(SadaListu::NejviceVariant),
                      QStringLiteral("N")});
    parser.addOption({{Seminko, QStringLiteral("seminko")},
                      QStringLiteral("Semínko sady: totéž semínko dá tutéž sadu. Bez něj se "
                                     "vylosuje a vypíše."),
                      QStringLiteral("S")});
    parser.addOption({Start, QStringLiteral("Počáteční vrchol všech variant (výchozí 0)."),
                      QStringLiteral("V")});
    parser.addOption(
        {LosovatStart, QStringLiteral("Každá varianta si vylosuje počáteční vrchol.")});
    parser.addOption({Vahy,
                      QStringLiteral("Váhy hran, celá čísla od OD do DO (0 až %1; výchozí 1-20).")
                          .arg(SadaListu::NejvyssiVaha),
                      QStringLiteral("OD-DO")});
    parser.addOption({Otazky, QStringLiteral("Ke každé variantě otázka „Co bude dál?“.")});
    parser.addOption({{SouborListu, QStringLiteral("vystup")},
                      QStringLiteral("PDF s listy sady, bez --klice i s klíči za nimi."),
                      QStringLiteral("LISTY.pdf")});
    parser.addOption(
        {Klice, QStringLiteral("Klíče sady do zvláštního PDF."), QStringLiteral("KLICE.pdf")});
}

CteniSady CtiZadaniSady(const QCommandLineParser& parser, const QStringList& soubory) {
    if (!parser.isSet(Pocet)) {
        for (const QString& volba :
             {Seminko, Start, LosovatStart, Vahy, Otazky, SouborListu, Klice}) {
            if (parser.isSet(volba)) {
                return Chyba(
                    QStringLiteral("Volba %1%2 patří k --pracovni-listy.")
                        .arg(volba.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"),
                             volba));
            }
        }
        return {};
    }
    ZadaniSady zadani;
    PopisSady& popis = zadani.Popis;
    const std::optional<int> pocet = CeleCislo(parser.value(Pocet));
    if (!pocet || *pocet < 1 || *pocet > SadaListu::NejviceVariant) {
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
        zadani.SeminkoDano = true;
    }
    popis.LosovatStart = parser.isSet(LosovatStart);
    if (parser.isSet(Start)) {
        if (popis.LosovatStart) {
            return Chyba(QStringLiteral("--start a --losovat-start nelze zadat zároveň."));
        }
        const std::optional<int> start = CeleCislo(parser.value(Start));
        if (!start) {
            return Chyba(QStringLiteral("--start: počáteční vrchol musí být celé číslo, ne „%1“.")
                             .arg(parser.value(Start)));
        }
        popis.Start = *start;
    }
    if (parser.isSet(Vahy)) {
        static const QRegularExpression rozsah(
            QStringLiteral("^\\s*(\\d{1,9})\\s*-\\s*(\\d{1,9})\\s*$"));
        const QRegularExpressionMatch m = rozsah.match(parser.value(Vahy));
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
        return Chyba(QStringLiteral("--pracovni-listy: chybí soubor grafu."));
    }
    zadani.Graf = soubory.constFirst();
    if (!parser.isSet(SouborListu) || parser.value(SouborListu).isEmpty()) {
        return Chyba(
            QStringLiteral("--pracovni-listy: chybí soubor PDF, do něhož sada půjde (-o)."));
    }
    zadani.Listy = parser.value(SouborListu);
    zadani.Klice = parser.value(Klice);
    if (parser.isSet(Klice) &&
        (zadani.Klice.isEmpty() || QFileInfo(zadani.Klice).absoluteFilePath() ==
                                       QFileInfo(zadani.Listy).absoluteFilePath())) {
        return Chyba(QStringLiteral("--klice: klíče potřebují jiný soubor než listy; bez --klice "
                                    "jdou do téhož PDF za listy."));
    }
    return {std::move(zadani), QString()};
}

int VytvorSaduBezOkna(const ZadaniSady& zadani, int argc, char** argv) {
    // The last -platform counts: the offscreen one, whatever came before it.
    std::vector<char*> argumenty(argv, argv + argc);
    char platforma[] = "-platform";
    char offscreen[] = "offscreen";
    argumenty.push_back(platforma);
    argumenty.push_back(offscreen);
    argumenty.push_back(nullptr);
    int pocet = argc + 2;
    const QGuiApplication aplikace(pocet, argumenty.data());

    BezOkna nic;
    Vystup vystup{nic, nic, nic};
    THvezda graf(vystup);
    try {
        graf.Nacti(QFile::encodeName(zadani.Graf).toStdString());
    } catch (const ChybaSouboru& chyba) {
        Napis(
            QStringLiteral("Soubor %1 nelze načíst: %2").arg(zadani.Graf, ProcNelzeNacist(chyba)));
        return 2;
    } catch (const std::bad_alloc&) {
        Napis(QStringLiteral("Soubor %1 nelze načíst: nedostatek paměti").arg(zadani.Graf));
        return 2;
    }
    PopisSady popis = zadani.Popis;
    if (!zadani.SeminkoDano) {
        popis.Seminko = NoveSeminko();
    }
    if (const std::string chyba = ProcNelzeVytvoritSadu(graf, popis); !chyba.empty()) {
        Napis(QString::fromStdString(chyba));
        return 1;
    }
    const SadaListu sada(graf, popis);
    // The window's font and decimal separator, as the window takes them.
    const QFont pismo = PismoOkna();
    const QString tecka = QLocale::system().decimalPoint();
    const std::string oddelovac = tecka.isEmpty() ? std::string(".") : tecka.toStdString();
    const bool sKlici = zadani.Klice.isEmpty();
    if (!Zapis(zadani.Listy, [&] { return ListySady(sada, oddelovac, pismo, sKlici); })) {
        return 2;
    }
    if (!sKlici && !Zapis(zadani.Klice, [&] { return KliceSady(sada, oddelovac, pismo); })) {
        return 2;
    }
    if (!zadani.SeminkoDano) { // printed on every sheet too
        std::printf("Semínko sady: %llu\n", static_cast<unsigned long long>(popis.Seminko));
    }
    return 0;
}
