// What the program sets up around its window: Czech translation, icon, placement, command line.

#include "ui/Aplikace.h"

#include "graph/Cisla.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

QString IdAplikace() {
    return QStringLiteral(DIJKSTRA_ID);
}

bool MluvCesky(QCoreApplication& aplikace) {
    auto* preklad = new QTranslator(&aplikace);
    if (preklad->load(QStringLiteral(":/preklady/qtbase_cs.qm")) ||
        preklad->load(QStringLiteral("qtbase_cs"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return QCoreApplication::installTranslator(preklad);
    }
    delete preklad;
    return false;
}

QIcon IkonaAplikace() {
    QIcon ikona;
    for (const int velikost : {48, 256}) {
        ikona.addFile(QStringLiteral(":/ikony/%1.png").arg(velikost), QSize(velikost, velikost));
    }
    return ikona;
}

QPoint MistoOkna(const QRect& dostupne, const QSize& okno) {
    const QPoint doprostred = dostupne.center() - QRect(QPoint(), okno).center();
    return {std::max(doprostred.x(), dostupne.left()), std::max(doprostred.y(), dostupne.top())};
}

void PopisVoleb(QCommandLineParser& parser) {
    // A single dash starts a word, as in Qt's own options (-reverse, -style): never a cluster of
    // letters, in which -reverse would ask for the version.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Výuka Dijkstrova algoritmu: sestavte graf a sledujte hledání nejkratších "
                       "cest krok za krokem."));
    // Qt's own help option describes itself in English, and its --help-all lists Qt's options:
    // these two speak Czech like the rest of the program.
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
                      QStringLiteral("Vypíše tuto nápovědu.")});
    parser.addOption({{QStringLiteral("v"), QStringLiteral("version")},
                      QStringLiteral("Vypíše verzi programu.")});
    parser.addPositionalArgument(
        QStringLiteral("SOUBOR"),
        QStringLiteral("Soubor grafu, který se otevře při spuštění; soubor DOT (.dot, .gv), "
                       "GraphML (.graphml) nebo GML (.gml) se importuje. S --export soubor, "
                       "který se převede."),
        QStringLiteral("[SOUBOR]"));
    parser.addOption({QStringLiteral("export"),
                      QStringLiteral("Převede SOUBOR bez okna do formátu FORMAT a skončí: tikz "
                                     "(obrázek TikZ), dot, graphml, svg, pdf (pracovní list) "
                                     "nebo csv (tabulka průběhu)."),
                      QStringLiteral("FORMAT")});
    parser.addOption({QStringLiteral("start"),
                      QStringLiteral("Počáteční vrchol výpočtu pro --export: tikz a svg nakreslí "
                                     "strom nejkratších cest z V, pdf a csv počítají z V "
                                     "(bez volby z vrcholu 0). Pro --pracovni-listy počáteční "
                                     "vrchol všech variant (bez volby 0)."),
                      QStringLiteral("V")});
    parser.addOption({{QStringLiteral("o"), QStringLiteral("output")},
                      QStringLiteral("Soubor, do kterého --export zapíše; pro --pracovni-listy "
                                     "PDF s listy sady, bez --klice i s klíči za nimi."),
                      QStringLiteral("VYSTUP")});
    PopisVolebSady(parser);
}

namespace {

// The options the window's application takes from the command line where it is made (Qt's
// QGuiApplication, QApplication and its X11 platform), and whether a value follows each.
constexpr std::pair<const char*, bool> VolbyOkna[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowtitle", true},
    {"qwindowicon", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"session", true},
    {"style", true},
    {"stylesheet", true},
    {"display", true},
    {"name", true},
    {"visual", true},
    {"reverse", false},
    {"testability", false},
    {"widgetcount", false},
    {"sync", false},
    {"nograb", false},
    {"dograb", false},
};

// The conversion the options of --export ask for, with its file.
Volby CtiPrevod(const QCommandLineParser& parser, const QStringList& soubory) {
    const auto chyba = [](const QString& text) { return Volby{std::nullopt, text}; };
    if (!parser.isSet(QStringLiteral("export"))) {
        return chyba(QStringLiteral("Volby -o a --start patří k volbě --export nebo "
                                    "--pracovni-listy."));
    }
    const QString nazev = parser.value(QStringLiteral("export"));
    const std::optional<FormatPrevodu> format = FormatPrevoduPodleNazvu(nazev);
    if (!format) {
        return chyba(QStringLiteral("Neznámý formát „%1“: --export zná tikz, dot, graphml, svg, "
                                    "pdf a csv.")
                         .arg(nazev));
    }
    if (soubory.isEmpty()) {
        return chyba(QStringLiteral("Chybí soubor, který se má převést."));
    }
    const QString vystup = parser.value(QStringLiteral("o"));
    if (vystup.isEmpty()) {
        return chyba(QStringLiteral("Chybí výstupní soubor: -o VYSTUP."));
    }
    Prevod prevod{*format, soubory.constFirst(), vystup, std::nullopt};
    if (parser.isSet(QStringLiteral("start"))) {
        if (!PrijimaStart(*format)) {
            return chyba(QStringLiteral("Formát %1 nemá počáteční vrchol: --start k němu nepatří.")
                             .arg(nazev));
        }
        const QString start = parser.value(QStringLiteral("start"));
        prevod.Start = CtiCeleCislo(start.toStdString());
        if (!prevod.Start) {
            return chyba(
                QStringLiteral("Počáteční vrchol musí být celé číslo, ne „%1“.").arg(start));
        }
    } else if (PotrebujeStart(*format)) {
        prevod.Start = 0;
    }
    return {std::nullopt, QString(), prevod};
}

// The command line read with the options the parser knows: at most one file, which a conversion
// takes as its input.
Volby Cti(QCommandLineParser& parser, const QStringList& argumenty) {
    if (!parser.parse(argumenty)) {
        return {std::nullopt, parser.errorText()};
    }
    const QStringList soubory = parser.positionalArguments();
    if (soubory.size() > 1) {
        return {std::nullopt, QStringLiteral("Otevřít lze jen jeden soubor.")};
    }
    CteniSady sada = CtiZadaniSady(parser, soubory);
    if (!sada.Chyba.isEmpty() || sada.Zadani) {
        return {std::nullopt, sada.Chyba, std::nullopt, std::move(sada.Zadani)};
    }
    for (const char* volba : {"export", "start", "o"}) {
        if (parser.isSet(QString::fromLatin1(volba))) {
            return CtiPrevod(parser, soubory);
        }
    }
    if (soubory.isEmpty()) {
        return {};
    }
    return {soubory.constFirst(), QString()};
}

// The command line before the window: Qt's own options and their values count as known.
Volby CtiPredOknem(const QStringList& argumenty) {
    QCommandLineParser parser;
    PopisVoleb(parser);
    for (const auto& [nazev, hodnota] : VolbyOkna) {
        QCommandLineOption volba(QString::fromLatin1(nazev));
        if (hodnota) {
            volba.setValueName(QStringLiteral("x"));
        }
        volba.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(volba);
    }
    return Cti(parser, argumenty);
}

} // namespace

Volby CtiVolby(const QStringList& argumenty) {
    QCommandLineParser parser;
    PopisVoleb(parser);
    return Cti(parser, argumenty);
}

QString ChybaPredOknem(const QStringList& argumenty) {
    return CtiPredOknem(argumenty).Chyba;
}

Vypis CoVypsat(const QStringList& argumenty) {
    QCommandLineParser parser;
    PopisVoleb(parser);
    // The options of Qt's window system are not known here, and the values after them look like
    // files: what is wrong is told once the window's application has taken its own options.
    parser.parse(argumenty);
    if (parser.isSet(QStringLiteral("help"))) {
        return Vypis::Napoveda;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        return Vypis::Verze;
    }
    return Vypis::Nic;
}

void OdpovezBezOkna(int argc, char** argv) {
    QCoreApplication jadro(argc, argv);
    MluvCesky(jadro);
    const Vypis vypis = CoVypsat(QCoreApplication::arguments());
    if (vypis == Vypis::Nic) {
        const QString chyba = ChybaPredOknem(QCoreApplication::arguments());
        if (!chyba.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                         qPrintable(chyba));
            std::exit(1);
        }
        return;
    }
    QCommandLineParser parser;
    PopisVoleb(parser);
    if (vypis == Vypis::Napoveda) {
        parser.showHelp(0);
    }
    parser.showVersion();
}

namespace {

QStringList ArgumentyProgramu(int argc, char** argv) {
    QStringList argumenty;
    for (int i = 0; i < argc; ++i) {
        argumenty << QString::fromLocal8Bit(argv[i]);
    }
    return argumenty;
}

// The terminal shows the work's own lines: of Qt's messages only its failures, not its notices
// of how it set itself up (such as a runtime folder it chose).
void JenSelhaniQt() {
    qInstallMessageHandler([](QtMsgType druh, const QMessageLogContext&, const QString& zprava) {
        if (druh == QtCriticalMsg || druh == QtFatalMsg) {
            std::fprintf(stderr, "%s\n", qPrintable(zprava));
        }
    });
}

void VypisZpravy(const QStringList& zpravy) {
    for (const QString& zprava : zpravy) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                     qPrintable(zprava));
    }
}

} // namespace

std::optional<int> PrevedBezOkna(int argc, char** argv) {
    const Volby volby = CtiPredOknem(ArgumentyProgramu(argc, argv));
    if (!volby.Export) {
        return std::nullopt;
    }
    // The application gets only the program's name: no option of the window system applies, and
    // the texts are measured on the offscreen platform, which needs no display.
    JenSelhaniQt();
    int pocet = 1;
    std::unique_ptr<QCoreApplication> aplikace;
    if (KresliTexty(volby.Export->Format)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        aplikace = std::make_unique<QGuiApplication>(pocet, argv);
    } else {
        aplikace = std::make_unique<QCoreApplication>(pocet, argv);
    }
    const VysledekPrevodu vysledek = Preved(*volby.Export);
    VypisZpravy(vysledek.Zpravy);
    return vysledek.Kod;
}

std::optional<int> SadaBezOkna(int argc, char** argv) {
    const Volby volby = CtiPredOknem(ArgumentyProgramu(argc, argv));
    if (!volby.Sada) {
        return std::nullopt;
    }
    // As for a conversion: only the program's name, the offscreen platform for the fonts.
    JenSelhaniQt();
    int pocet = 1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication aplikace(pocet, argv);
    const VysledekSady vysledek = VytvorSadu(*volby.Sada);
    VypisZpravy(vysledek.Zpravy);
    if (vysledek.Seminko) { // printed on every sheet too
        std::printf("Semínko sady: %llu\n", static_cast<unsigned long long>(*vysledek.Seminko));
    }
    return vysledek.Kod;
}
