// What the program sets up around its window: Czech translation, icon, placement, command line.

#include "ui/Aplikace.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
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
    PopisVolebSady(parser);
    parser.addPositionalArgument(QStringLiteral("SOUBOR"),
                                 QStringLiteral("Soubor grafu, který se otevře při spuštění."),
                                 QStringLiteral("[SOUBOR]"));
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

// The command line read with the options the parser knows: at most one file.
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
        return {std::nullopt, sada.Chyba, std::move(sada.Zadani)};
    }
    if (soubory.isEmpty()) {
        return {};
    }
    return {soubory.constFirst(), QString()};
}

} // namespace

Volby CtiVolby(const QStringList& argumenty) {
    QCommandLineParser parser;
    PopisVoleb(parser);
    return Cti(parser, argumenty);
}

QString ChybaPredOknem(const QStringList& argumenty) {
    return CtiVolbyPredOknem(argumenty).Chyba;
}

Volby CtiVolbyPredOknem(const QStringList& argumenty) {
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

Volby OdpovezBezOkna(int argc, char** argv) {
    QCoreApplication jadro(argc, argv);
    MluvCesky(jadro);
    const Vypis vypis = CoVypsat(QCoreApplication::arguments());
    if (vypis == Vypis::Nic) {
        Volby volby = CtiVolbyPredOknem(QCoreApplication::arguments());
        if (!volby.Chyba.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                         qPrintable(volby.Chyba));
            std::exit(1);
        }
        return volby;
    }
    QCommandLineParser parser;
    PopisVoleb(parser);
    if (vypis == Vypis::Napoveda) {
        parser.showHelp(0);
    }
    parser.showVersion();
}
