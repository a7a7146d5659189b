// Pictures of the graph: the surface as PNG and SVG, the worksheet and a class set's worksheets
// as PDF.

#include "ui/Obrazky.h"

#include "graph/Barvy.h"
#include "graph/Cisla.h"
#include "graph/KopieGrafu.h"
#include "graph/KresbaPlatna.h"
#include "graph/TabulkaBehu.h"
#include "graph/ZaznamBehu.h"
#include "ui/QtPlatno.h"
#include "ui/QtPlocha.h"
#include "vymena/Tikz.h"

#include <QFontMetrics>
#include <QHashSeed>
#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <memory>
#include <new>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The surface's drawing as logical pixels of this resolution: the screen's, which the surface
// measures its texts for.
constexpr int RozliseniPlochy = 96;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// The bytes of a file as a picture's writer makes them, in memory. Writers expect a device to
// report a failed write, not to throw through them: a write the memory does not suffice for
// fails, and so does every one after it, and the bytes are then refused.
class Pamet : public QIODevice {
public:
    Pamet() { open(QIODevice::WriteOnly); }

    // Takes memory for so many bytes before they are written, or throws bad_alloc.
    void Vyhrad(std::size_t bajtu) { Bajty.reserve(bajtu); }
    // The bytes written, or bad_alloc when a write failed for want of memory.
    std::string Vezmi() {
        if (Selhalo) {
            throw std::bad_alloc();
        }
        return std::move(Bajty);
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 delka) override {
        if (Selhalo) {
            return -1;
        }
        try {
            Bajty.append(data, static_cast<std::size_t>(delka));
        } catch (const std::bad_alloc&) {
            Selhalo = true;
            Bajty = std::string();
            return -1;
        }
        return delka;
    }

private:
    std::string Bajty;
    bool Selhalo = false;
};

// A painter on a device whose ending writes the whole document (SVG, PDF) and may itself fail
// for want of memory. QPainter's destructor ends a painter that is still active, and a failure
// there would end the program; ending it again after a failure finds Qt's half-done state. So
// where the drawing or its ending failed, the engine is only marked inactive: the painter's
// destructor then lets go of what it holds, and the document is lost, which the failure reports.
// Nothing of ours is made while the painter is active, so the failures are Qt's own.
class Malir {
public:
    explicit Malir(QPaintDevice& zarizeni) : P(&zarizeni) {}
    Malir(const Malir&) = delete;
    Malir& operator=(const Malir&) = delete;
    ~Malir() {
        if (P.isActive() && P.paintEngine() != nullptr) {
            P.paintEngine()->setActive(false);
        }
    }

    QPainter& operator*() { return P; }
    // Ends the drawing, which writes the document.
    void Dokonci() {
        if (!P.end()) {
            throw std::bad_alloc();
        }
    }

private:
    QPainter P;
};

} // namespace

std::string PngPlochy(const QtPlocha& plocha) {
    const QImage& obraz = plocha.GetObraz();
    Pamet pamet;
    // The PNG writer leaves its buffers behind when a write fails, so the memory is taken first:
    // never more than the pixels, a byte a row and the format's framing.
    pamet.Vyhrad(static_cast<std::size_t>(obraz.sizeInBytes()) +
                 static_cast<std::size_t>(obraz.height()) + (std::size_t{1} << 16));
    if (!obraz.save(&pamet, "PNG")) {
        throw std::bad_alloc(); // in memory, only memory can fail
    }
    return pamet.Vezmi();
}

namespace {

// A drawing as SVG of the surface's size, its texts in pismo at the resolution rozliseni: only
// the calls that are still seen.
std::string SvgKresby(const KresbaPlatna& vse, const QFont& pismo, int rozliseni) {
    Pamet pamet;
    QSvgGenerator generator;
    generator.setOutputDevice(&pamet);
    generator.setSize(QSize(QtPlocha::Sirka, QtPlocha::Vyska));
    generator.setViewBox(QRect(0, 0, QtPlocha::Sirka, QtPlocha::Vyska));
    generator.setResolution(rozliseni);
    generator.setTitle(QStringLiteral("Graf"));
    QtPlatno platno(pismo);
    const KresbaPlatna kresba = vse.Viditelna(platno); // before the painter
    {
        Malir p(generator);
        platno.SetMalir(&*p);
        kresba.Prehraj(platno);
        p.Dokonci();
    }
    return pamet.Vezmi();
}

} // namespace

std::string SvgPlochy(const QtPlocha& plocha) {
    return SvgKresby(plocha.GetKresba(), plocha.font(),
                     plocha.GetObraz().isNull() ? RozliseniPlochy
                                                : plocha.GetObraz().logicalDpiX());
}

std::string TikzPlochy(const QtPlocha& plocha) {
    QtPlatno mira(plocha.font());
    return TikzKresby(plocha.GetKresba().Viditelna(mira));
}

namespace {

// A canvas that only keeps the calls (KresbaPlatna) and measures texts in a font on a device: the
// copy of the graph draws on it, and the pages replay what it kept.
class KresbaBezObrazu : public TCanvas {
public:
    KresbaBezObrazu(const QFont& pismo, const QPaintDevice* zarizeni) : Metrika(pismo, zarizeni) {}

    void SetPenColor(TColor c) override { Kresba.SetPenColor(c); }
    void SetPenWidth(std::int32_t w) override { Kresba.SetPenWidth(w); }
    void SetPenStyleSolid() override { Kresba.SetPenStyleSolid(); }
    void SetFontColor(TColor c) override { Kresba.SetFontColor(c); }
    void Rectangle(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) override {
        Kresba.Rectangle(a, b, c, d);
    }
    void Ellipse(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) override {
        Kresba.Ellipse(a, b, c, d);
    }
    void MoveTo(std::int32_t x, std::int32_t y) override { Kresba.MoveTo(x, y); }
    void LineTo(std::int32_t x, std::int32_t y) override { Kresba.LineTo(x, y); }
    void TextOut(std::int32_t x, std::int32_t y, const std::string& t) override {
        Kresba.TextOut(x, y, t);
    }
    std::int32_t TextWidth(const std::string& t) override {
        return Metrika.horizontalAdvance(Text(t));
    }
    std::int32_t TextHeight(const std::string&) override { return Metrika.height(); }
    void TextRect(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, std::int32_t x,
                  std::int32_t y, const std::string& t) override {
        Kresba.TextRect(a, b, c, d, x, y, t);
    }
    std::int32_t Width() const override { return QtPlatno::Sirka; }
    std::int32_t Height() const override { return QtPlatno::Vyska; }

    KresbaPlatna Kresba{QtPlatno::Sirka, QtPlatno::Vyska};

private:
    QFontMetrics Metrika;
};

// Panes that keep nothing: the worksheet's run writes no report anywhere.
class NicPanel : public TMemo {
public:
    void Clear() override {}
    void Add(const std::string&) override {}
};

// ---- The worksheet

// The page is drawn at the surface's resolution; the layout is in millimetres.
constexpr double PxNaMm = RozliseniPlochy / 25.4;
constexpr double SirkaA4 = 210;
constexpr double VyskaA4 = 297;
constexpr double Okraj = 10;
constexpr double Mezera = 5;    // between the blocks of a page
constexpr double Vnitrek = 1.5; // between a cell's line and its text
// A cell has room for a number and a predecessor written by hand.
constexpr double NejmensiSirka = 12;
constexpr double NejmensiVyska = 8;
constexpr double NejvetsiVyska = 11; // rows grow to it where the page has room
// The bounds of the table's texts: a vertex's heading is its number over at most two lines of
// its name, the step column's texts and the queue's take at most two lines, a cell's one, none
// wider than these.
constexpr int RadkuTextu = 2;
constexpr double SirkaNazvu = 26;
constexpr double SirkaKroku = 30;
constexpr double SirkaFronty = 60;
constexpr double SirkaBunky = 40; // a distance of fifteen digits and its predecessor
constexpr double NejmensiFronta = 24;
// The graph, at the surface's size times a scale: at least readable, at most a little larger.
constexpr double SirkaGrafu = QtPlatno::Sirka / PxNaMm;
constexpr double VyskaGrafu = QtPlatno::Vyska / PxNaMm;
constexpr double NejmensiMeritko = 0.6;
constexpr double VhodneMeritko = 0.85;
constexpr double NejvetsiMeritko = 1.25;
// Where the graph stands above the table, at least this many rows stay below it on its page.
constexpr std::size_t RadkuPodGrafem = 4;

const QString NadpisListu = QStringLiteral("Pracovní list: Dijkstrův algoritmus");
const QString NadpisReseni = QStringLiteral("Řešení: Dijkstrův algoritmus");
const QString NavodListu = QStringLiteral(
    "Projděte výpočet nejkratších cest z počátečního vrcholu. Do každého řádku zapište vrchol, "
    "který se v tom kroku stal finálním, u každého vrcholu vzdálenost / předchůdce (∞ pro vrchol "
    "dosud nedosažený) a frontu po kroku. Řádek 0 je stav po startu.");
const QString NavodReseni = QStringLiteral(
    "Zeleně podbarvený je vrchol, který se v kroku stal finálním; šedě vrcholy finální dříve. "
    "Silně jsou nakresleny hrany stromu nejkratších cest.");

// What the pages of a worksheet say, on its sheet and on its key: the title line, the
// instructions under the start line, and a mark at the right of every title line (a class set's
// variant and seed). A snapshot's table is filled on the sheet too, and both show the plain
// drawing.
struct TextyListu {
    QString Nadpis = NadpisListu;
    QString NadpisReseni = ::NadpisReseni;
    QString Navod = NavodListu;
    QString NavodReseni = ::NavodReseni;
    QString Znacka = {};
    bool Snimek = false;
};

// The fonts of the worksheet, from the surface's font.
struct PismaListu {
    explicit PismaListu(const QFont& pismo)
        : Nadpis(pismo), Text(pismo), Bunka(pismo), Tucne(pismo) {
        Nadpis.setPointSizeF(12);
        Nadpis.setBold(true);
        Text.setPointSizeF(9);
        Bunka.setPointSizeF(8);
        Tucne.setPointSizeF(8);
        Tucne.setBold(true);
    }
    QFont Nadpis, Text, Bunka, Tucne;
};

// Text measured on the page, in millimetres.
class Mira {
public:
    Mira(const QFont& pismo, const QPaintDevice* zarizeni) : M(pismo, zarizeni) {}
    double Sirka(const QString& text) const { return M.horizontalAdvance(text) / PxNaMm; }
    double Radek() const { return M.height() / PxNaMm; }
    // The height of the text broken into lines of this width.
    double Vyska(const QString& text, double sirka) const {
        return M.boundingRect(QRectF(0, 0, sirka * PxNaMm, 1e6), Qt::TextWordWrap, text).height() /
               PxNaMm;
    }
    // How TabulkaBehu's bounding measures a text here.
    SirkaTextu Mer() const {
        return [this](std::string_view text) {
            return Sirka(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        };
    }
    // The text in at most radku lines of this width, as ZalomText lays it out.
    QStringList Radky(const std::string& text, double sirka, int radku) const {
        return Seznam(ZalomText(text, sirka, static_cast<std::size_t>(radku), Mer()));
    }
    // The text in at most radku lines, as narrow as they can be without cutting it and at least
    // nejmene wide, as ZalomUzce lays it out.
    QStringList Zalom(const std::string& text, double nejmene, double nejvice, int radku) const {
        return Seznam(ZalomUzce(text, nejmene, nejvice, static_cast<std::size_t>(radku), Mer()));
    }
    // The width of the widest line.
    double Sirka(const QStringList& radky) const {
        double sirka = 0;
        for (const QString& radek : radky) {
            sirka = std::max(sirka, Sirka(radek));
        }
        return sirka;
    }

private:
    static QStringList Seznam(const RadkyNazvu& radky) {
        QStringList seznam;
        for (const std::string& radek : radky.Radky) {
            seznam << Text(radek);
        }
        return seznam;
    }

    QFontMetricsF M;
};

// A whole run from the start vertex on a copy of the graph, kept as the drawing calls that are
// seen, first of the plain drawing and then of the run's, with its table.
struct BehListu {
    // A run of kroku steps only, where given: the snapshot after them.
    BehListu(const THvezda& graf, std::int32_t start, const std::string& oddelovac,
             const SloupceTabulky& sloupce, const QFont& pismo, const QPaintDevice* zarizeni,
             std::optional<std::int32_t> kroku = std::nullopt)
        : Tabulka(Zaznam, oddelovac, sloupce) {
        KresbaBezObrazu platno(pismo, zarizeni);
        NicPanel nic;
        Vystup vystup{platno, nic, nic, oddelovac};
        const std::unique_ptr<THvezda> kopie = KopieGrafu(graf, vystup);
        kopie->Vykresli(Barva::Zelena, Barva::Cervena, false);
        // Only what is seen, measured as the pages' canvas measures.
        QtPlatno mira(pismo);
        mira.SetZarizeni(zarizeni);
        Prazdny = platno.Kresba.Viditelna(mira);
        kopie->SetPozorovatel(&Zaznam);
        if (kroku) {
            kopie->DijkstraStart(start);
            for (std::int32_t k = 0; k < *kroku && !kopie->GetFronta()->JePrazdna(); ++k) {
                kopie->DijkstraKrok();
            }
            kopie->ZrusFrontu();
        } else {
            kopie->DijkstraCely(start);
        }
        Reseni = platno.Kresba.Viditelna(mira);
        kopie->SetPozorovatel(nullptr);
        const Vrcholy* v = kopie->NajdiVrchol(start);
        Start = start;
        NazevStartu = v != nullptr ? v->GetNazev() : std::string();
    }

    KresbaPlatna Prazdny{QtPlatno::Sirka, QtPlatno::Vyska};
    KresbaPlatna Reseni{QtPlatno::Sirka, QtPlatno::Vyska};
    ZaznamBehu Zaznam;
    TabulkaBehu Tabulka; // of Zaznam
    std::int32_t Start = 0;
    std::string NazevStartu;
};

// The line that names the start vertex, at most sirka wide.
QString Pocatek(const BehListu& beh, const Mira& m, double sirka) {
    const QString text = QStringLiteral("Počáteční vrchol: %1 (").arg(beh.Start);
    const QStringList nazev = m.Radky(beh.NazevStartu, sirka - m.Sirka(text + u')'), 1);
    return text + (nazev.isEmpty() ? QString() : nazev.front()) + u')';
}

// The consecutive groups of the vertex columns 1..konec-1, given by the index each starts at,
// such that the step column, a group and for the last group the columns from konec on (the queue)
// fit in the width; empty when they do not.
std::vector<std::size_t> Skupiny(const std::vector<double>& sirky, std::size_t konec,
                                 double sirka) {
    const std::size_t n = konec - 1; // the vertex columns are 1..n
    double zbytek = 0;
    for (std::size_t s = konec; s < sirky.size(); ++s) {
        zbytek += sirky[s];
    }
    std::vector<std::size_t> zacatky{1};
    double zabrano = sirky.front();
    for (std::size_t s = 1; s <= n; ++s) {
        const double dalsi = sirky[s] + (s == n ? zbytek : 0);
        if (zabrano + dalsi > sirka && s > zacatky.back()) {
            zacatky.push_back(s);
            zabrano = sirky.front();
        }
        zabrano += dalsi;
        if (zabrano > sirka) {
            return {};
        }
    }
    if (n == 0 && zabrano + zbytek > sirka) {
        return {};
    }
    return zacatky;
}

// The same number of groups as the page's width allows, each as narrow as that allows, so that
// the parts of a divided table are of like width.
std::vector<std::size_t> VyrovnaneSkupiny(const std::vector<double>& sirky, std::size_t konec,
                                          double sirka) {
    std::vector<std::size_t> nejlepsi = Skupiny(sirky, konec, sirka);
    if (nejlepsi.size() <= 1) {
        return nejlepsi;
    }
    double od = 0;
    double po = sirka;
    for (int k = 0; k < 30; ++k) {
        const double mez = (od + po) / 2;
        const std::vector<std::size_t> skupiny = Skupiny(sirky, konec, mez);
        if (!skupiny.empty() && skupiny.size() <= nejlepsi.size()) {
            nejlepsi = skupiny;
            po = mez;
        } else {
            od = mez;
        }
    }
    return nejlepsi;
}

// The pages of the worksheet for the run, measured on the device: the columns as wide as their
// headings and the key's texts need and never narrower than a cell to write in, the pages on
// their long side for a table wider than high, the vertex columns in parts of like width where
// the page is too narrow for them, the rows on further pages where it is too short, and the
// graph beside the table's first part, or above it, or on a page of its own.
RozvrhListu Rozvrhni(const BehListu& beh, const TextyListu& texty, const PismaListu& pisma,
                     const QPaintDevice* zarizeni) {
    const Mira nadpis(pisma.Nadpis, zarizeni);
    const Mira text(pisma.Text, zarizeni);
    const Mira bunka(pisma.Bunka, zarizeni);
    const Mira tucne(pisma.Tucne, zarizeni);
    RozvrhListu r;
    r.Okraj = Okraj;

    // The columns of the table, the step's first, then the vertices' and the queue's, each as wide
    // as its heading and the key's texts need, in lines as narrow as keeps them whole, and never
    // narrower than a cell to write in. The step column has room to write a vertex beside its
    // number. The vertex columns are those before konec; the columns from konec on go with the
    // last part of a divided table.
    const TabulkaBehu& tabulka = beh.Tabulka;
    const std::size_t sloupcu = tabulka.PocetSloupcu();
    std::size_t konec = 1;
    for (std::size_t s = 1; s < sloupcu; ++s) {
        if (tabulka.GetDruh(s) == DruhSloupce::Vrchol) {
            konec = s + 1;
        }
    }
    r.Radku = tabulka.PocetRadku();
    const double vnitrni = NejmensiSirka - 2 * Vnitrek;
    const double krokMin =
        tucne.Sirka(QString::number(r.Radku) + u':') + Vnitrek + NejmensiSirka - 2 * Vnitrek;
    std::size_t radkuHlavicky = 1;
    for (std::size_t s = 0; s < sloupcu; ++s) {
        const HlavickaSloupce h = tabulka.GetHlavicka(s);
        QStringList radky{Text(h.Titulek)};
        if (h.Nazev) {
            radky << tucne.Zalom(*h.Nazev, vnitrni, SirkaNazvu, RadkuTextu);
        }
        if (!h.Znacka.empty()) {
            radky << Text(h.Znacka);
        }
        r.Hlavicky.push_back(radky);
        r.SirkySloupcu.push_back(tucne.Sirka(radky));
        radkuHlavicky = std::max(radkuHlavicky, static_cast<std::size_t>(radky.size()));
    }
    r.SirkySloupcu.front() = std::max(r.SirkySloupcu.front(), krokMin);
    for (std::size_t k = 0; k < r.Radku; ++k) {
        for (std::size_t s = 0; s < sloupcu; ++s) {
            const std::string text = tabulka.GetBunka(k, s).Text;
            double potreba = 0;
            if (s == 0) {
                potreba = tucne.Sirka(tucne.Zalom(text, krokMin, SirkaKroku, RadkuTextu));
            } else if (tabulka.GetDruh(s) == DruhSloupce::Vrchol) {
                potreba = std::min(bunka.Sirka(Text(text)), SirkaBunky);
            } else {
                potreba = bunka.Sirka(
                    bunka.Zalom(text, NejmensiFronta - 2 * Vnitrek, SirkaFronty, RadkuTextu));
            }
            r.SirkySloupcu[s] = std::max(r.SirkySloupcu[s], potreba);
        }
    }
    for (std::size_t s = 0; s < sloupcu; ++s) {
        const bool naPsani = s == 0 || tabulka.GetDruh(s) == DruhSloupce::Vrchol;
        r.SirkySloupcu[s] =
            std::max(r.SirkySloupcu[s] + 2 * Vnitrek, naPsani ? NejmensiSirka : NejmensiFronta);
    }
    r.VyskaHlavicky = static_cast<double>(radkuHlavicky) * tucne.Radek() + 2 * Vnitrek;
    r.VyskaRadku = NejmensiVyska;

    // Landscape for a table wider than high.
    double sirkaTabulky = 0;
    for (const double s : r.SirkySloupcu) {
        sirkaTabulky += s;
    }
    const double vyskaTabulky = r.VyskaHlavicky + static_cast<double>(r.Radku) * NejmensiVyska;
    r.NaSirku = sirkaTabulky > vyskaTabulky;
    r.Sirka = r.NaSirku ? VyskaA4 : SirkaA4;
    r.Vyska = r.NaSirku ? SirkaA4 : VyskaA4;
    const double sirka = r.Sirka - 2 * Okraj;
    const double vyska = r.Vyska - 2 * Okraj;
    r.VyskaNadpisu = nadpis.Radek() + 3;
    const double podNadpisem = vyska - r.VyskaNadpisu;

    // The vertex columns in groups of like width that fit the page, each with the step column,
    // the last with the columns after the vertices.
    const std::vector<std::size_t> skupiny = VyrovnaneSkupiny(r.SirkySloupcu, konec, sirka);
    std::vector<std::vector<std::size_t>> casti;
    for (std::size_t g = 0; g < skupiny.size(); ++g) {
        const bool posledni = g + 1 == skupiny.size();
        std::vector<std::size_t> cast{0};
        for (std::size_t s = skupiny[g]; s < (posledni ? sloupcu : skupiny[g + 1]); ++s) {
            cast.push_back(s);
        }
        casti.push_back(std::move(cast));
    }
    if (casti.empty()) { // columns wider than the page: each on its own, as far as it shows
        for (std::size_t s = 1; s < sloupcu; ++s) {
            casti.push_back({0, s});
        }
    }
    const auto sirkaCasti = [&](const std::vector<std::size_t>& cast) {
        double soucet = 0;
        for (const std::size_t s : cast) {
            soucet += r.SirkySloupcu[s];
        }
        return soucet;
    };
    const auto vyskaRadku = [&](std::size_t radku, double v) {
        return r.VyskaHlavicky + static_cast<double>(radku) * v;
    };
    // The start vertex and the instructions of both sheets, at a width.
    const auto vyskaTextu = [&](double s) {
        return text.Radek() + 1 +
               std::max(text.Vyska(texty.Navod, s), text.Vyska(texty.NavodReseni, s));
    };

    // Rows of steps: as many as a height holds below the heading, at least one.
    const auto radkuNa = [&](double mista) {
        return static_cast<std::size_t>(
            std::max(1.0, std::floor((mista - r.VyskaHlavicky) / NejmensiVyska + 1e-9)));
    };
    const std::size_t naStranu = radkuNa(podNadpisem);
    const double vejdeSe = std::min(sirka / SirkaGrafu, NejvetsiMeritko);

    // The graph beside the table's first part, or above it, or on a page of its own, before the
    // table. Above it, it leaves a few rows below itself, and where the rows go on over further
    // pages, as many on its page as on each of them.
    RozvrhListu::Stranka uvodni;
    std::size_t prvnichRadku = naStranu; // rows of the first part on the graph's page
    double meritko =
        std::min(NejvetsiMeritko, (sirka - sirkaCasti(casti.front()) - Mezera) / SirkaGrafu);
    for (int k = 0; k < 3; ++k) {
        meritko = std::min(meritko,
                           (podNadpisem - Mezera - vyskaTextu(SirkaGrafu * meritko)) / VyskaGrafu);
    }
    if (meritko >= NejmensiMeritko) {
        r.Umisteni = RozvrhListu::MistoGrafu::Vedle;
        const double sirkaGrafu = SirkaGrafu * meritko;
        uvodni.Text = QRectF(Okraj, Okraj + r.VyskaNadpisu, sirkaGrafu, vyskaTextu(sirkaGrafu));
        uvodni.Graf =
            QRectF(Okraj, uvodni.Text.bottom() + Mezera, sirkaGrafu, VyskaGrafu * meritko);
    } else {
        uvodni.Text = QRectF(Okraj, Okraj + r.VyskaNadpisu, sirka, vyskaTextu(sirka));
        const double mista = podNadpisem - uvodni.Text.height() - 2 * Mezera;
        meritko = std::min(vejdeSe, (mista - vyskaRadku(r.Radku, NejmensiVyska)) / VyskaGrafu);
        if (meritko >= NejmensiMeritko) {
            r.Umisteni = RozvrhListu::MistoGrafu::Nad;
            prvnichRadku = r.Radku;
        } else {
            const std::size_t nejvice = radkuNa(mista - VyskaGrafu * NejmensiMeritko);
            if (mista - VyskaGrafu * NejmensiMeritko >=
                vyskaRadku(std::min(r.Radku, RadkuPodGrafem), NejmensiVyska)) {
                r.Umisteni = RozvrhListu::MistoGrafu::Nad;
                const std::size_t stran = 1 + (r.Radku - nejvice + naStranu - 1) / naStranu;
                prvnichRadku = std::min(nejvice, (r.Radku + stran - 1) / stran);
                meritko =
                    std::min({VhodneMeritko, vejdeSe,
                              (mista - vyskaRadku(prvnichRadku, NejmensiVyska)) / VyskaGrafu});
            } else {
                r.Umisteni = RozvrhListu::MistoGrafu::Zvlast;
                meritko =
                    std::min(vejdeSe, (podNadpisem - uvodni.Text.height() - Mezera) / VyskaGrafu);
                prvnichRadku = 0;
            }
        }
        uvodni.Graf =
            QRectF(Okraj + (sirka - SirkaGrafu * meritko) / 2, uvodni.Text.bottom() + Mezera,
                   SirkaGrafu * meritko, VyskaGrafu * meritko);
    }
    if (r.Umisteni == RozvrhListu::MistoGrafu::Zvlast) {
        r.Stranky.push_back(uvodni);
    }
    const bool vedle = r.Umisteni == RozvrhListu::MistoGrafu::Vedle;

    // The queue, written by hand, takes what its page leaves of the width, up to its bound.
    const double sirkaPosledni =
        casti.size() == 1 && vedle ? sirka - uvodni.Graf.width() - Mezera : sirka;
    for (std::size_t s = konec; s < sloupcu; ++s) {
        if (tabulka.GetDruh(s) == DruhSloupce::Fronta) {
            r.SirkySloupcu[s] += std::clamp(sirkaPosledni - sirkaCasti(casti.back()), 0.0,
                                            std::max(0.0, SirkaFronty - r.SirkySloupcu[s]));
        }
    }

    // Each part's rows over as few pages as hold them, as many on each; the first part's first
    // page holds what the graph leaves.
    std::vector<std::vector<std::size_t>> deleni; // rows per page, part by part
    for (std::size_t c = 0; c < casti.size(); ++c) {
        std::vector<std::size_t> radky;
        std::size_t zbyva = r.Radku;
        if (c == 0 && r.Umisteni != RozvrhListu::MistoGrafu::Zvlast) {
            radky.push_back(std::min(zbyva, prvnichRadku));
            zbyva -= radky.back();
        }
        const std::size_t stran = (zbyva + naStranu - 1) / naStranu;
        for (std::size_t k = 0; k < stran; ++k) {
            radky.push_back((zbyva + (stran - k) - 1) / (stran - k));
            zbyva -= radky.back();
        }
        if (radky.empty()) {
            radky.push_back(0);
        }
        deleni.push_back(std::move(radky));
    }
    // Where no rows go on to another page, they grow to fill the least room, up to a comfortable
    // height.
    bool celeRadky = r.Radku > 0;
    double nejmeneMista = podNadpisem;
    for (const auto& radky : deleni) {
        celeRadky = celeRadky && radky.size() == 1;
    }
    if (celeRadky) {
        if (r.Umisteni == RozvrhListu::MistoGrafu::Nad) {
            nejmeneMista = Okraj + vyska - uvodni.Graf.bottom() - Mezera;
        }
        r.VyskaRadku = std::clamp((nejmeneMista - r.VyskaHlavicky) / static_cast<double>(r.Radku),
                                  NejmensiVyska, NejvetsiVyska);
    }

    // The pages. Beside the first page's table stands the graph with the texts, or above it; a
    // later page shows the graph again, beside or above its table, where it has room for it.
    bool prvni = r.Umisteni != RozvrhListu::MistoGrafu::Zvlast;
    for (std::size_t c = 0; c < casti.size(); ++c) {
        const double w = sirkaCasti(casti[c]);
        std::size_t od = 0;
        for (const std::size_t radku : deleni[c]) {
            RozvrhListu::Stranka strana;
            strana.Sloupce = casti[c];
            strana.RadekOd = od;
            strana.RadekDo = od + radku;
            od = strana.RadekDo;
            const double h = vyskaRadku(radku, r.VyskaRadku);
            const double nahore = Okraj + r.VyskaNadpisu;
            if (prvni) {
                strana.Text = uvodni.Text;
                strana.Graf = uvodni.Graf;
                strana.Tabulka =
                    vedle ? QRectF(uvodni.Graf.right() + Mezera, nahore, w, h)
                          : QRectF(Okraj + (sirka - w) / 2, uvodni.Graf.bottom() + Mezera, w, h);
                prvni = false;
            } else {
                const double bokem = std::min(
                    {meritko, (sirka - w - Mezera) / SirkaGrafu, podNadpisem / VyskaGrafu});
                const double nad =
                    std::min({meritko, vejdeSe, (podNadpisem - h - Mezera) / VyskaGrafu});
                if (bokem >= NejmensiMeritko) {
                    strana.Graf = QRectF(Okraj, nahore, SirkaGrafu * bokem, VyskaGrafu * bokem);
                    strana.Tabulka = QRectF(strana.Graf.right() + Mezera, nahore, w, h);
                } else if (nad >= NejmensiMeritko) {
                    strana.Graf = QRectF(Okraj + (sirka - SirkaGrafu * nad) / 2, nahore,
                                         SirkaGrafu * nad, VyskaGrafu * nad);
                    strana.Tabulka =
                        QRectF(Okraj + (sirka - w) / 2, strana.Graf.bottom() + Mezera, w, h);
                } else {
                    strana.Tabulka = QRectF(Okraj + (sirka - w) / 2, nahore, w, h);
                }
            }
            r.Stranky.push_back(std::move(strana));
        }
    }
    return r;
}

// The worksheet's run, its texts, its fonts and its layout, measured on the device.
struct List {
    List(const THvezda& graf, std::int32_t start, const std::string& oddelovac,
         const SloupceTabulky& sloupce, const QFont& pismo, const QPaintDevice* zarizeni,
         TextyListu texty = {}, std::optional<std::int32_t> kroku = std::nullopt)
        : Beh(graf, start, oddelovac, sloupce, pismo, zarizeni, kroku), Texty(std::move(texty)),
          Pisma(pismo), Rozvrh(Rozvrhni(Beh, Texty, Pisma, zarizeni)) {}
    BehListu Beh;
    TextyListu Texty;
    PismaListu Pisma;
    RozvrhListu Rozvrh;
};

QColor Sedive(int tmavost) {
    return QColor(tmavost, tmavost, tmavost);
}

// A box in millimetres on the page in its pixels.
QRectF Px(const QRectF& mm) {
    return {mm.left() * PxNaMm, mm.top() * PxNaMm, mm.width() * PxNaMm, mm.height() * PxNaMm};
}

// Draws one page of the worksheet: of the sheet for the students, or of the answer key when
// reseni is set.
void KresliStranku(QPainter& p, const List& list, const RozvrhListu::Stranka& strana,
                   bool pokracovani, bool reseni, const QFont& pismoGrafu) {
    const RozvrhListu& r = list.Rozvrh;
    const BehListu& beh = list.Beh;
    const PismaListu& pisma = list.Pisma;
    const QPaintDevice* zarizeni = p.device();

    const TextyListu& texty = list.Texty;
    const Mira nadpis(pisma.Nadpis, zarizeni);
    p.setFont(pisma.Nadpis);
    QString titulek = reseni ? texty.NadpisReseni : texty.Nadpis;
    if (pokracovani) {
        titulek += QStringLiteral(" (pokračování)");
    }
    const QRectF radekNadpisu(r.Okraj, r.Okraj, r.Sirka - 2 * r.Okraj, nadpis.Radek());
    p.drawText(Px(radekNadpisu), Qt::AlignLeft | Qt::AlignTop, titulek);
    if (!texty.Znacka.isEmpty()) {
        p.setFont(pisma.Text);
        p.drawText(Px(radekNadpisu), Qt::AlignRight | Qt::AlignBottom, texty.Znacka);
    }

    if (!strana.Text.isEmpty()) {
        const Mira text(pisma.Text, zarizeni);
        p.setFont(pisma.Text);
        const QRectF box = strana.Text;
        p.drawText(Px(QRectF(box.left(), box.top(), box.width(), text.Radek())),
                   Qt::AlignLeft | Qt::AlignTop, Pocatek(beh, text, box.width()));
        p.drawText(Px(box.adjusted(0, text.Radek() + 1, 0, 0)),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   reseni ? texty.NavodReseni : texty.Navod);
    }

    if (!strana.Graf.isEmpty()) {
        // The surface's drawing scaled into its frame; what lies off the surface stays off the
        // page.
        const QRectF ram = Px(strana.Graf);
        p.save();
        p.translate(ram.topLeft());
        p.scale(ram.width() / QtPlatno::Sirka, ram.height() / QtPlatno::Vyska);
        p.setClipRect(QRectF(0, 0, QtPlatno::Sirka, QtPlatno::Vyska));
        QtPlatno platno(pismoGrafu);
        platno.SetZarizeni(zarizeni);
        platno.SetMalir(&p);
        (reseni && !texty.Snimek ? beh.Reseni : beh.Prazdny).Prehraj(platno);
        p.restore();
    }

    if (strana.Sloupce.empty()) {
        return;
    }
    const Mira bunka(pisma.Bunka, zarizeni);
    const Mira tucne(pisma.Tucne, zarizeni);
    const TabulkaBehu& tabulka = beh.Tabulka;
    const bool vyplnena = reseni || texty.Snimek;
    p.save();
    p.setPen(QPen(Qt::black, 0.8));
    // The heading, then the rows of steps RadekOd..RadekDo-1: row radek - 1 for each radek.
    double y = strana.Tabulka.top();
    for (std::size_t k = strana.RadekOd; k <= strana.RadekDo; ++k) {
        const bool hlavicka = k == strana.RadekOd;
        const std::size_t radek = hlavicka ? 0 : k;
        const double vyska = hlavicka ? r.VyskaHlavicky : r.VyskaRadku;
        double x = strana.Tabulka.left();
        for (const std::size_t s : strana.Sloupce) {
            const double w = r.SirkySloupcu[s];
            const QRectF pole = Px(QRectF(x, y, w, vyska));
            const QRectF vnitrek = Px(QRectF(x + Vnitrek, y, w - 2 * Vnitrek, vyska));
            if (hlavicka) {
                p.fillRect(pole, Sedive(225));
                p.setFont(pisma.Tucne);
                p.drawText(vnitrek, (s == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter,
                           r.Hlavicky[s].join(u'\n'));
            } else if (s == 0) {
                p.setFont(pisma.Tucne);
                const QString krok = vyplnena ? tucne
                                                    .Radky(tabulka.GetBunka(radek - 1, s).Text,
                                                           w - 2 * Vnitrek, RadkuTextu)
                                                    .join(u'\n')
                                              : QString::number(radek - 1) + u':';
                p.drawText(vnitrek, Qt::AlignLeft | Qt::AlignVCenter, krok);
            } else if (vyplnena) {
                const BunkaTabulky obsah = tabulka.GetBunka(radek - 1, s);
                if (const std::optional<TColor> pozadi = Vzhled(obsah.Stav).Pozadi) {
                    p.fillRect(pole, QtBarva(*pozadi));
                }
                p.setFont(pisma.Bunka);
                // A vertex's cell on one line; the queue and the others may take two.
                const bool vrchol = tabulka.GetDruh(s) == DruhSloupce::Vrchol;
                p.drawText(
                    vnitrek, Qt::AlignHCenter | Qt::AlignVCenter,
                    bunka.Radky(obsah.Text, w - 2 * Vnitrek, vrchol ? 1 : RadkuTextu).join(u'\n'));
            }
            p.drawRect(pole);
            x += w;
        }
        y += vyska;
    }
    p.restore();
}

// A PDF of worksheet pages in memory, the pages of one worksheet after those of another, each on
// its own side as its layout lies.
class PdfListu {
public:
    // Where stejne, the same pages give the same bytes.
    PdfListu(const QString& titulek, bool stejne) : Poradi(stejne), Zapis(&Pam), BezData(stejne) {
        Zapis.setTitle(titulek);
        Zapis.setCreator(QStringLiteral("Dijkstra"));
        Zapis.setResolution(RozliseniPlochy); // the page in the surface's logical pixels
    }

    // The device the worksheets are measured on.
    const QPaintDevice* Zarizeni() const { return &Zapis; }

    // The pages of the worksheet's sheet, or of its key where reseni.
    void Pridej(const List& list, bool reseni, const QFont& pismo) {
        const RozvrhListu& r = list.Rozvrh;
        // The layout's margins are drawn by the pages themselves.
        const QPageLayout strana(QPageSize(QPageSize::A4),
                                 r.NaSirku ? QPageLayout::Landscape : QPageLayout::Portrait,
                                 QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        for (std::size_t i = 0; i < r.Stranky.size(); ++i) {
            Zapis.setPageLayout(strana); // for the page begun next
            if (M) {
                Zapis.newPage();
            } else {
                M.emplace(Zapis);
            }
            KresliStranku(**M, list, r.Stranky[i], i > 0, reseni, pismo);
        }
    }

    // The document's bytes once its last page is drawn. Where the same pages are to give the same
    // bytes, it names no creation date: blanks stand in its place, so that no offset moves.
    // \pre a page was added
    std::string Dokonci() {
        M->Dokonci();
        std::string bajty = Pam.Vezmi();
        if (BezData) {
            const std::string_view klic = "/CreationDate (";
            const std::size_t od = bajty.find(klic);
            const std::size_t po = od == std::string::npos ? od : bajty.find(')', od + klic.size());
            if (po != std::string::npos) {
                bajty.replace(od, po + 1 - od, po + 1 - od, ' ');
            }
        }
        return bajty;
    }

private:
    // While it lives, Qt's hashes made anew are seeded with zero, where asked: the writer embeds
    // its fonts in the order of a hash, which a random seed would change from run to run.
    class PevnePoradi {
    public:
        explicit PevnePoradi(bool pevne) : Pevne(pevne && QHashSeed::globalSeed() != 0) {
            if (Pevne) {
                QHashSeed::setDeterministicGlobalSeed();
            }
        }
        ~PevnePoradi() {
            if (Pevne) {
                QHashSeed::resetRandomGlobalSeed();
            }
        }
        PevnePoradi(const PevnePoradi&) = delete;
        PevnePoradi& operator=(const PevnePoradi&) = delete;

    private:
        bool Pevne;
    };

    PevnePoradi Poradi; // first: the writer's hashes are made under it
    Pamet Pam;
    QPdfWriter Zapis;
    std::optional<Malir> M; // from the first page on
    bool BezData;
};

// ---- The class set

// The mark of a variant's pages: its number of the count and the set's seed.
QString ZnackaVarianty(const SadaListu& sada, const VariantaListu& v) {
    return QStringLiteral("Varianta %1 / %2 · semínko %3")
        .arg(v.Cislo)
        .arg(sada.GetPopis().PocetVariant)
        .arg(sada.GetPopis().Seminko);
}

QString SeznamKroku(const std::vector<std::int32_t>& kroky) {
    QStringList cisla;
    for (const std::int32_t k : kroky) {
        cisla << QString::number(k);
    }
    return cisla.join(QStringLiteral(", "));
}

// What the key says of a variant beyond the worksheet's key: a tie the range of weights left,
// and a variant that repeats an earlier one; a line each.
QString PoznamkaKlice(const VariantaListu& v) {
    QString poznamka;
    if (!v.KrokySeShodou.empty()) {
        poznamka +=
            QStringLiteral("\nShoda v %1 %2: nejmenší vzdálenost mělo více vrcholů, tabulka "
                           "ukazuje volbu fronty.")
                .arg(v.KrokySeShodou.size() == 1 ? QStringLiteral("kroku")
                                                 : QStringLiteral("krocích"),
                     SeznamKroku(v.KrokySeShodou));
    }
    if (v.StejnaJako != 0) {
        poznamka += QStringLiteral("\nStejná jako varianta %1: rozsah vah jinou nedovolil.")
                        .arg(v.StejnaJako);
    }
    return poznamka;
}

// A vertex in an answer: its number and its name, cut to one line.
QString VrcholOdpovedi(std::int32_t cislo, const std::string& nazev, const Mira& m) {
    const QStringList radky = m.Radky(nazev, SirkaNazvu * 1.5, 1);
    return radky.isEmpty() || radky.front().isEmpty()
               ? QString::number(cislo)
               : QStringLiteral("%1 (%2)").arg(cislo).arg(radky.front());
}

// The texts of a question's page: what is asked, with room for the answer on the sheet and the
// answer on the key.
TextyListu TextyOtazky(const OtazkaDalsihoKroku& o, const std::string& oddelovac, const Mira& m) {
    TextyListu texty;
    texty.Nadpis = QStringLiteral("Otázka: co bude dál?");
    texty.NadpisReseni = QStringLiteral("Řešení otázky: co bude dál?");
    texty.Snimek = true;
    const QString otazka =
        QStringLiteral("Tabulka ukazuje výpočet po kroku %1 a frontu po něm. Co udělá krok %2: "
                       "který vrchol se stane finálním a s jakou vzdáleností, a kterým sousedům "
                       "se změní vzdálenost / předchůdce a na jaké hodnoty?")
            .arg(o.Krok)
            .arg(o.Krok + 1);
    const QString misto(24, u'_');
    texty.Navod = otazka + QStringLiteral("\nFinálním se stane vrchol: ") + misto +
                  QStringLiteral("\nZmění se: ") + misto + u'\n' + misto;
    QStringList zmeny;
    for (const ZmenaSouseda& z : o.Zmeny) {
        zmeny << QStringLiteral("%1 z %2 na %3")
                     .arg(VrcholOdpovedi(z.Vrchol, z.Nazev, m), Text(TextBunky(z.Pred, oddelovac)),
                          Text(TextBunky(z.Po, oddelovac)));
    }
    texty.NavodReseni =
        otazka +
        QStringLiteral("\nFinálním se stane vrchol %1 se vzdáleností %2.")
            .arg(VrcholOdpovedi(o.Konecny, o.Nazev, m), Text(CisloText(o.Vzdalenost, oddelovac))) +
        QStringLiteral("\nZmění se: ") +
        (zmeny.isEmpty() ? QStringLiteral("žádný soused.")
                         : zmeny.join(QStringLiteral("; ")) + u'.');
    return texty;
}

// A variant's worksheet and, where it has one, the page of its question.
struct ListVarianty {
    std::unique_ptr<List> Cely;
    std::unique_ptr<List> Otazka;
};

std::vector<ListVarianty> ListyVariant(const SadaListu& sada, const std::string& oddelovac,
                                       const QFont& pismo, const QPaintDevice* zarizeni) {
    const Mira text(PismaListu(pismo).Text, zarizeni);
    std::vector<ListVarianty> listy;
    for (const VariantaListu& v : sada.GetVarianty()) {
        ListVarianty list;
        TextyListu texty;
        texty.Znacka = ZnackaVarianty(sada, v);
        texty.NavodReseni += PoznamkaKlice(v);
        list.Cely = std::make_unique<List>(*v.Graf, v.Start, oddelovac, VychoziSloupce(), pismo,
                                           zarizeni, texty);
        if (v.Otazka) {
            TextyListu otazka = TextyOtazky(*v.Otazka, oddelovac, text);
            otazka.Znacka = texty.Znacka;
            list.Otazka = std::make_unique<List>(*v.Graf, v.Start, oddelovac, VychoziSloupce(),
                                                 pismo, zarizeni, otazka, v.Otazka->Krok);
        }
        listy.push_back(std::move(list));
    }
    return listy;
}

// Every variant's sheets, or keys where reseni, into the document.
void PridejVarianty(PdfListu& pdf, const std::vector<ListVarianty>& listy, bool reseni,
                    const QFont& pismo) {
    for (const ListVarianty& list : listy) {
        pdf.Pridej(*list.Cely, reseni, pismo);
        if (list.Otazka) {
            pdf.Pridej(*list.Otazka, reseni, pismo);
        }
    }
}

} // namespace

RozvrhListu RozvrhPracovnihoListu(const THvezda& graf, std::int32_t start,
                                  const std::string& oddelovac, const QFont& pismo,
                                  const SloupceTabulky& sloupce) {
    Pamet pamet;
    QPdfWriter zapis(&pamet);
    zapis.setResolution(RozliseniPlochy);
    return List(graf, start, oddelovac, sloupce, pismo, &zapis).Rozvrh;
}

std::string PracovniList(const THvezda& graf, std::int32_t start, const std::string& oddelovac,
                         const QFont& pismo, const SloupceTabulky& sloupce) {
    PdfListu pdf(NadpisListu, false);
    const List list(graf, start, oddelovac, sloupce, pismo, pdf.Zarizeni());
    pdf.Pridej(list, false, pismo);
    pdf.Pridej(list, true, pismo);
    return pdf.Dokonci();
}

std::string ListySady(const SadaListu& sada, const std::string& oddelovac, const QFont& pismo,
                      bool sKlici) {
    PdfListu pdf(QStringLiteral("Sada pracovních listů: Dijkstrův algoritmus"), true);
    const std::vector<ListVarianty> listy = ListyVariant(sada, oddelovac, pismo, pdf.Zarizeni());
    PridejVarianty(pdf, listy, false, pismo);
    if (sKlici) {
        PridejVarianty(pdf, listy, true, pismo);
    }
    return pdf.Dokonci();
}

std::string KliceSady(const SadaListu& sada, const std::string& oddelovac, const QFont& pismo) {
    PdfListu pdf(QStringLiteral("Klíče k sadě pracovních listů: Dijkstrův algoritmus"), true);
    PridejVarianty(pdf, ListyVariant(sada, oddelovac, pismo, pdf.Zarizeni()), true, pismo);
    return pdf.Dokonci();
}

std::string SvgGrafu(const THvezda& graf, std::optional<std::int32_t> start,
                     const std::string& oddelovac, const QFont& pismo) {
    KresbaBezObrazu platno(pismo, nullptr);
    NicPanel nic;
    Vystup vystup{platno, nic, nic, oddelovac};
    const std::unique_ptr<THvezda> kopie = KopieGrafu(graf, vystup);
    kopie->Vykresli(Barva::Zelena, Barva::Cervena, false);
    if (start) {
        kopie->DijkstraCely(*start);
    }
    return SvgKresby(platno.Kresba, pismo, RozliseniPlochy);
}
