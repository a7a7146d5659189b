// Pictures of the graph: the surface as PNG and SVG, and the worksheet as PDF.

#include "ui/Obrazky.h"

#include "graph/Barvy.h"
#include "graph/KopieGrafu.h"
#include "graph/KresbaPlatna.h"
#include "graph/TabulkaBehu.h"
#include "graph/ZaznamBehu.h"
#include "ui/QtPlatno.h"
#include "ui/QtPlocha.h"

#include <QFontMetrics>
#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <new>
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
// there would end the program, so where the drawing or its ending failed, the engine is marked
// inactive first: the painter's destructor then only lets go of what it holds. The document is
// lost with it, which the failure reports anyway.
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
    Pamet pamet;
    if (!plocha.GetObraz().save(&pamet, "PNG")) {
        throw std::bad_alloc(); // in memory, only memory can fail
    }
    return pamet.Vezmi();
}

std::string SvgPlochy(const QtPlocha& plocha) {
    Pamet pamet;
    QSvgGenerator generator;
    generator.setOutputDevice(&pamet);
    generator.setSize(QSize(QtPlocha::Sirka, QtPlocha::Vyska));
    generator.setViewBox(QRect(0, 0, QtPlocha::Sirka, QtPlocha::Vyska));
    generator.setResolution(plocha.GetObraz().isNull() ? RozliseniPlochy
                                                       : plocha.GetObraz().logicalDpiX());
    generator.setTitle(QStringLiteral("Graf"));
    {
        Malir p(generator);
        QtPlatno platno(plocha.font());
        platno.SetMalir(&*p);
        plocha.GetKresba().PrehrajViditelne(platno);
        p.Dokonci();
    }
    return pamet.Vezmi();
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

// One page of the worksheet, laid out from the top down in logical pixels of the page.
class Stranka {
public:
    Stranka(QPainter& p, const QFont& pismo, double sirka) : P(p), Pismo(pismo), Sirka(sirka) {}

    void Nadpis(const QString& text) {
        QFont f = Pismo;
        f.setPointSizeF(Pismo.pointSizeF() * 1.8);
        f.setBold(true);
        Radek(text, f);
        Y += 4;
    }
    void Odstavec(const QString& text) {
        QFont f = Pismo;
        f.setPointSizeF(Pismo.pointSizeF() * 1.15);
        P.setFont(f);
        const QRectF box(0, Y, Sirka, 1000);
        const QRectF zabrano = P.boundingRect(box, Qt::TextWordWrap, text);
        P.drawText(box, Qt::TextWordWrap, text);
        Y += zabrano.height() + 6;
    }
    // The drawing, scaled to the width and at most vyska high, centred.
    void Graf(const KresbaPlatna& kresba, const QFont& pismoGrafu, double vyska) {
        const double meritko = std::min({1.25, Sirka / QtPlatno::Sirka, vyska / QtPlatno::Vyska});
        P.save();
        P.translate((Sirka - QtPlatno::Sirka * meritko) / 2, Y);
        P.scale(meritko, meritko);
        QtPlatno platno(pismoGrafu);
        platno.SetMalir(&P);
        kresba.PrehrajViditelne(platno);
        P.restore();
        Y += QtPlatno::Vyska * meritko + 10;
    }
    // The table, its cells filled when vyplnit is set; otherwise only the heading and the step
    // numbers, with room to write. A vertex's heading is its number over its name, a word a line.
    void Tabulka(const ZaznamBehu& zaznam, std::vector<std::vector<std::string>> texty,
                 bool vyplnit) {
        for (std::size_t s = 0; s < zaznam.GetSloupce().size(); ++s) {
            const auto& sloupec = zaznam.GetSloupce()[s];
            std::string nazev = sloupec.Nazev;
            std::replace(nazev.begin(), nazev.end(), ' ', '\n');
            texty[0][s + 1] = std::to_string(sloupec.Cislo) + "\n" + nazev;
        }
        QFont f = Pismo;
        QFont tucne = f;
        tucne.setBold(true);
        const QFontMetricsF m(f, P.device());
        const QFontMetricsF mt(tucne, P.device());
        std::vector<double> sirky(texty.front().size(), 0.0);
        int radkuHlavicky = 1;
        for (std::size_t r = 0; r < texty.size(); ++r) {
            for (std::size_t s = 0; s < texty[r].size(); ++s) {
                const QStringList casti = Text(texty[r][s]).split(u'\n');
                if (r == 0) {
                    radkuHlavicky = std::max(radkuHlavicky, static_cast<int>(casti.size()));
                }
                for (const QString& cast : casti) {
                    sirky[s] =
                        std::max(sirky[s], (r == 0 || s == 0 ? mt : m).horizontalAdvance(cast) + 8);
                }
            }
        }
        double celkem = 0;
        for (const double s : sirky) {
            celkem += s;
        }
        const double vyskaRadku = m.height() * (vyplnit ? 1.5 : 2.2);
        const double meritko = std::min(1.0, Sirka / celkem);
        P.save();
        P.translate((Sirka - celkem * meritko) / 2, Y);
        P.scale(meritko, meritko);
        P.setPen(QPen(Qt::black, 0.8));
        double y = 0;
        for (std::size_t r = 0; r < texty.size(); ++r) {
            const bool hlavicka = r == 0;
            const double vyska = hlavicka ? radkuHlavicky * m.height() + 4 : vyskaRadku;
            double x = 0;
            for (std::size_t s = 0; s < texty[r].size(); ++s) {
                const QRectF bunka(x, y, sirky[s], vyska);
                const bool krok = s == 0;
                if (hlavicka) {
                    P.fillRect(bunka, QColor(225, 225, 225));
                }
                if (vyplnit && !hlavicka && s > 0 && s + 1 < texty[r].size()) {
                    const RadekBehu& radek = zaznam.GetRadky()[r - 1];
                    const BunkaBehu& b = radek.Bunky[s - 1];
                    if (r > 1 && zaznam.GetSloupce()[s - 1].Cislo == radek.Vrchol) {
                        P.fillRect(bunka, QColor(200, 240, 200));
                    } else if (b.Konecny) {
                        P.fillRect(bunka, QColor(236, 236, 236));
                    }
                }
                P.drawRect(bunka);
                QString text = Text(texty[r][s]);
                if (!vyplnit && !hlavicka) {
                    text = krok ? QString::number(r - 1) + u':' : QString();
                }
                P.setFont(hlavicka || krok ? tucne : f);
                P.drawText(bunka.adjusted(4, 0, -4, 0),
                           Qt::AlignVCenter | (krok ? Qt::AlignLeft : Qt::AlignHCenter), text);
                x += sirky[s];
            }
            y += vyska;
        }
        P.restore();
        Y += y * meritko + 10;
    }
    double GetY() const { return Y; }
    // The height the table of these texts takes, before it is drawn.
    double VyskaTabulky(std::size_t radku, bool vyplnit) const {
        const QFontMetricsF m(Pismo, P.device());
        return static_cast<double>(radku + 2) * m.height() * (vyplnit ? 1.5 : 2.2) + 10;
    }

private:
    void Radek(const QString& text, const QFont& f) {
        P.setFont(f);
        const QFontMetricsF m(f, P.device());
        P.drawText(QPointF(0, Y + m.ascent()), text);
        Y += m.height() + 4;
    }

    QPainter& P;
    QFont Pismo;
    double Sirka;
    double Y = 0;
};

} // namespace

std::string PracovniList(const THvezda& graf, std::int32_t start, const std::string& oddelovac,
                         const QFont& pismo) {
    Pamet pamet;
    QPdfWriter zapis(&pamet);
    zapis.setTitle(QStringLiteral("Pracovní list: Dijkstrův algoritmus"));
    zapis.setCreator(QStringLiteral("Dijkstra"));
    zapis.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    zapis.setResolution(RozliseniPlochy); // the page in the surface's logical pixels

    // A whole run on a copy, kept as drawing calls: first the plain drawing, then the run's.
    KresbaBezObrazu platno(pismo, &zapis);
    NicPanel nic;
    Vystup vystup{platno, nic, nic, oddelovac};
    const std::unique_ptr<THvezda> kopie = KopieGrafu(graf, vystup);
    kopie->Vykresli(Barva::Zelena, Barva::Cervena, false);
    const KresbaPlatna prazdny = platno.Kresba;
    ZaznamBehu zaznam;
    kopie->SetPozorovatel(&zaznam);
    kopie->DijkstraCely(start);
    const KresbaPlatna reseni = platno.Kresba;
    const auto texty = TextyTabulky(zaznam, oddelovac);

    const Vrcholy* s = kopie->NajdiVrchol(start);
    const QString pocatek = QStringLiteral("Počáteční vrchol: %1 (%2)")
                                .arg(start)
                                .arg(s != nullptr ? Text(s->GetNazev()) : QString());
    Malir malir(zapis);
    QPainter& p = *malir;
    const QRectF stranka = zapis.pageLayout().paintRectPixels(zapis.resolution());
    const double sirka = stranka.width();
    const double vyska = stranka.height();
    QFont text(pismo);
    text.setPointSizeF(8);
    {
        Stranka s1(p, text, sirka);
        s1.Nadpis(QStringLiteral("Pracovní list: Dijkstrův algoritmus"));
        s1.Odstavec(pocatek);
        s1.Odstavec(QStringLiteral(
            "Projděte výpočet nejkratších cest z počátečního vrcholu. Do každého řádku zapište "
            "vrchol, který se v tom kroku stal finálním, u každého vrcholu vzdálenost / "
            "předchůdce (∞ pro vrchol dosud nedosažený) a frontu po kroku. Řádek 0 je stav po "
            "startu."));
        s1.Graf(prazdny, pismo, vyska - s1.GetY() - s1.VyskaTabulky(texty.size(), false));
        s1.Tabulka(zaznam, texty, false);
    }
    zapis.newPage();
    {
        Stranka s2(p, text, sirka);
        s2.Nadpis(QStringLiteral("Řešení: Dijkstrův algoritmus"));
        s2.Odstavec(pocatek);
        s2.Odstavec(QStringLiteral("Zeleně podbarvený je vrchol, který se v kroku stal finálním; "
                                   "šedě vrcholy finální dříve. Silně jsou nakresleny hrany "
                                   "stromu nejkratších cest."));
        s2.Graf(reseni, pismo, vyska - s2.GetY() - s2.VyskaTabulky(texty.size(), true));
        s2.Tabulka(zaznam, texty, true);
    }
    malir.Dokonci();
    return pamet.Vezmi();
}
