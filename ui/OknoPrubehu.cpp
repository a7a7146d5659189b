// The window "Průběh výpočtu": the table of the latest run beside the algorithm's pseudocode.

#include "ui/OknoPrubehu.h"

#include "graph/Procvicovani.h"
#include "graph/TabulkaBehu.h"
#include "graph/Vypraveni.h"
#include "ui/Panel.h"
#include "ui/QtPlatno.h"

#include <QApplication>
#include <QBoxLayout>
#include <QBrush>
#include <QClipboard>
#include <QColor>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

namespace {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// The phases of a step, as the pseudocode's lines belong to them.
enum class Faze { Start, Vyber, Uvolni, Konec };

struct RadekKodu {
    const char* Text;
    Faze Faze_;
};

constexpr RadekKodu Kod[] = {
    {"začátek:", Faze::Start},
    {"  d(s) = 0; d(v) = ∞ pro ostatní v", Faze::Start},
    {"  fronta Q = { s }", Faze::Start},
    {"dokud Q není prázdná:", Faze::Vyber},
    {"  u = vrchol z Q s nejmenším d(u)", Faze::Vyber},
    {"  odeber u z Q: d(u) je finální", Faze::Vyber},
    {"  pro každou aktivní hranu u–w délky c:", Faze::Uvolni},
    {"    když d(u) + c < d(w):", Faze::Uvolni},
    {"      d(w) = d(u) + c; předchůdce(w) = u", Faze::Uvolni},
    {"      vlož w do Q, nebo ho v ní posuň", Faze::Uvolni},
    {"Q je prázdná, nebo je cíl finální: konec", Faze::Konec},
};

const QColor Faze_(255, 240, 170); // the pseudocode's highlighted lines

QTableWidgetItem* Bunka(const QString& text) {
    auto* polozka = new QTableWidgetItem(text);
    polozka->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return polozka;
}

// How much of a name a heading shows: lines under the number, and the width of a line and of a
// row's step in average characters.
constexpr std::size_t RadkuNazvu = 4;
constexpr int ZnakuNadpisu = 16;
constexpr int ZnakuKroku = 28;

SirkaTextu Merit(const QFontMetrics& metriky) {
    return [metriky](std::string_view text) {
        return static_cast<double>(metriky.horizontalAdvance(
            QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))));
    };
}

// The whole name as a tooltip, plain text whatever it holds; beyond the panes' bound on a line
// (Panel::MaxZnakuRadku) it is cut with "…" as a pane cuts it, so that hovering over it never
// lays out more.
void NastavCelyNazev(QTableWidgetItem* polozka, const std::string& nazev) {
    constexpr auto nejvyse = static_cast<qsizetype>(Panel::MaxZnakuRadku);
    const auto bajtu = std::min(nazev.size(), 4 * Panel::MaxZnakuRadku); // 4 bytes a character
    QString cely = QString::fromUtf8(nazev.data(), static_cast<qsizetype>(bajtu));
    if (cely.size() > nejvyse) {
        cely.truncate(cely.at(nejvyse - 1).isHighSurrogate() ? nejvyse - 1 : nejvyse);
        cely += u'…';
    }
    polozka->setToolTip(Qt::convertFromPlainText(cely, Qt::WhiteSpaceNormal));
}

// A font zoomed to procent of its size, in the unit it was given in.
QFont Zvetsene(QFont pismo, int procent) {
    if (pismo.pixelSize() > 0) {
        pismo.setPixelSize(
            std::max(1, static_cast<int>(std::lround(pismo.pixelSize() * procent / 100.0))));
    } else {
        pismo.setPointSizeF(pismo.pointSizeF() * procent / 100.0);
    }
    return pismo;
}

// The pseudocode beside the table needs a table at least this wide to stand beside it; the
// buttons then stand in one line, else in two.
constexpr int NejuzsiTabulka = 320;

} // namespace

OknoPrubehu::OknoPrubehu(const TabulkaBehu& tabulka, QWidget* parent)
    : OknoPrubehu(nullptr, &tabulka, parent) {}

OknoPrubehu::OknoPrubehu(const ZaznamBehu& zaznam, std::string oddelovac, QWidget* parent)
    : OknoPrubehu(std::make_unique<TabulkaBehu>(zaznam, std::move(oddelovac)), nullptr, parent) {}

OknoPrubehu::OknoPrubehu(std::unique_ptr<TabulkaBehu> vlastni, const TabulkaBehu* tabulka,
                         QWidget* parent)
    : QWidget(parent, Qt::Window), Obsah(new QWidget(this)), Tabulka(new QTableWidget(Obsah)),
      Algoritmus(new QListWidget(Obsah)), Vypraveni(new QPlainTextEdit(Obsah)),
      Poznamka(new QLabel(Obsah)), Poradi(new QLabel(Obsah)),
      Btn_Zpet(new QPushButton(QStringLiteral("Zpět o krok"), this)),
      Btn_Prehrat(new QPushButton(QStringLiteral("Přehrát"), this)),
      Interval(new QDoubleSpinBox(this)),
      Btn_Kopirovat(new QPushButton(QStringLiteral("Kopírovat"), this)),
      Btn_UlozCsv(new QPushButton(QStringLiteral("Uložit CSV…"), this)),
      Btn_Procvicovani(new QPushButton(QStringLiteral("Procvičování"), this)),
      Procvicovani(new QWidget(Obsah)), VyberKonecneho(new QComboBox(Procvicovani)),
      Odpoved(new QTableWidget(Procvicovani)),
      Btn_Zkontrolovat(new QPushButton(QStringLiteral("Zkontrolovat a >>"), Procvicovani)),
      Skore(new QLabel(Procvicovani)), Hodnoceni(new QPlainTextEdit(Procvicovani)),
      Btn_KopirovatShrnuti(new QPushButton(QStringLiteral("Kopírovat shrnutí"), Procvicovani)),
      VlastniTabulka(std::move(vlastni)), Tabulka_(tabulka != nullptr ? *tabulka : *VlastniTabulka),
      Zaznam(Tabulka_.GetZaznam()) {
    setObjectName(QStringLiteral("PrubehVypoctu"));
    setWindowTitle(QStringLiteral("Průběh výpočtu"));
    Obsah->setObjectName(QStringLiteral("Obsah"));
    Tabulka->setObjectName(QStringLiteral("Tabulka"));
    Algoritmus->setObjectName(QStringLiteral("Algoritmus"));
    Vypraveni->setObjectName(QStringLiteral("Vypraveni"));
    Poradi->setObjectName(QStringLiteral("Poradi"));
    Btn_Zpet->setObjectName(QStringLiteral("Btn_Zpet"));
    Btn_Prehrat->setObjectName(QStringLiteral("Btn_Prehrat"));
    Interval->setObjectName(QStringLiteral("Interval"));
    Btn_Kopirovat->setObjectName(QStringLiteral("Btn_Kopirovat"));
    Btn_UlozCsv->setObjectName(QStringLiteral("Btn_UlozCsv"));
    // What a screen reader says of them: the table and the list show no title of their own, and a
    // button's text alone does not say what it copies or saves.
    Tabulka->setAccessibleName(QStringLiteral("Tabulka průběhu výpočtu"));
    Algoritmus->setAccessibleName(QStringLiteral("Pseudokód algoritmu"));
    Vypraveni->setAccessibleName(QStringLiteral("Co udělal zobrazený krok"));
    Btn_Zpet->setAccessibleName(QStringLiteral("Zpět o krok"));
    Btn_Prehrat->setAccessibleName(QStringLiteral("Přehrát průběh po krocích"));
    Interval->setAccessibleName(QStringLiteral("Sekund na krok při přehrávání"));
    Btn_Kopirovat->setAccessibleName(QStringLiteral("Kopírovat tabulku do schránky"));
    Btn_UlozCsv->setAccessibleName(QStringLiteral("Uložit tabulku jako CSV"));
    Btn_Prehrat->setToolTip(QStringLiteral("F7, mezerník"));
    Btn_Zpet->setToolTip(QStringLiteral("Krok zpět bez zrušení dalších: PgUp"));
    Btn_Kopirovat->setToolTip(QStringLiteral("Věty zobrazeného kroku: Ctrl+Shift+C"));

    Tabulka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabulka->setSelectionBehavior(QAbstractItemView::SelectRows);
    Tabulka->setSelectionMode(QAbstractItemView::SingleSelection);
    Tabulka->verticalHeader()->hide();
    Tabulka->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Tabulka->setWordWrap(false);
    Tabulka->installEventFilter(this);
    VychoziVyskaRadku = Tabulka->verticalHeader()->defaultSectionSize();

    Poznamka->setTextFormat(Qt::PlainText);
    Poznamka->setWordWrap(true);
    Poradi->setTextFormat(Qt::PlainText);
    Poradi->setWordWrap(true);
    Poradi->hide();

    PevnePismo = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    Algoritmus->setSelectionMode(QAbstractItemView::NoSelection);
    Algoritmus->setFocusPolicy(Qt::NoFocus);
    for (const RadekKodu& radek : Kod) {
        Algoritmus->addItem(QString::fromUtf8(radek.Text));
    }

    Vypraveni->setReadOnly(true);
    Vypraveni->setTabChangesFocus(true);
    Vypraveni->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Vypraveni, &QWidget::customContextMenuRequested, this, [this](const QPoint& misto) {
        QMenu nabidka(this);
        QAction* vety =
            nabidka.addAction(QStringLiteral("Kopírovat věty"), this, &OknoPrubehu::KopirujVety);
        vety->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
        vety->setEnabled(!Vypraveni->document()->isEmpty());
        QAction* vse = nabidka.addAction(QStringLiteral("Kopírovat vyprávění celého výpočtu"), this,
                                         &OknoPrubehu::KopirujVypraveni);
        vse->setEnabled(UkazanyRadek().has_value());
        nabidka.exec(Vypraveni->mapToGlobal(misto));
    });
    auto* kopirujVety = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), this);
    connect(kopirujVety, &QShortcut::activated, this, &OknoPrubehu::KopirujVety);

    auto* vlevo = new QVBoxLayout;
    vlevo->setContentsMargins(0, 0, 0, 0);
    vlevo->addWidget(Poznamka);
    vlevo->addWidget(Tabulka, 1);
    vlevo->addWidget(Poradi);
    vlevo->addWidget(Procvicovani);
    PostavProcvicovani();
    Rozlozeni = new QBoxLayout(QBoxLayout::LeftToRight, Obsah);
    Rozlozeni->setContentsMargins(0, 0, 0, 0);
    Rozlozeni->addLayout(vlevo, 1);
    auto* vpravo = new QVBoxLayout;
    vpravo->setContentsMargins(0, 0, 0, 0);
    vpravo->addWidget(Algoritmus);
    vpravo->addWidget(Vypraveni, 1);
    Rozlozeni->addLayout(vpravo);

    Interval->setRange(0.2, 5.0);
    Interval->setSingleStep(0.1);
    Interval->setDecimals(1);
    Interval->setSuffix(QStringLiteral(" s"));
    Interval->setValue(1.0);
    auto* popisek = new QLabel(QStringLiteral("Krok po:"), this);
    popisek->setTextFormat(Qt::PlainText);
    popisek->setBuddy(Interval);
    auto* beh = new QHBoxLayout;
    beh->addWidget(Btn_Zpet);
    beh->addWidget(Btn_Prehrat);
    beh->addWidget(popisek);
    beh->addWidget(Interval);
    beh->addWidget(Btn_Procvicovani);
    beh->addStretch(1);
    auto* vystupy = new QHBoxLayout;
    vystupy->addStretch(1);
    vystupy->addWidget(Btn_Kopirovat);
    vystupy->addWidget(Btn_UlozCsv);
    Tlacitka = new QBoxLayout(QBoxLayout::LeftToRight);
    Tlacitka->addLayout(beh, 1);
    Tlacitka->addLayout(vystupy);
    auto* okno = new QVBoxLayout(this);
    okno->addWidget(Obsah, 1);
    okno->addLayout(Tlacitka);

    connect(Btn_Zpet, &QPushButton::clicked, this, &OknoPrubehu::ZpetOKrok);
    connect(Btn_Prehrat, &QPushButton::clicked, this, &OknoPrubehu::PrehratPozastavit);
    connect(Interval, &QDoubleSpinBox::valueChanged, this,
            [this](double s) { emit ZmenaIntervalu(static_cast<int>(std::lround(s * 1000))); });
    connect(Btn_Kopirovat, &QPushButton::clicked, this, &OknoPrubehu::Kopiruj);
    connect(Btn_UlozCsv, &QPushButton::clicked, this, &OknoPrubehu::UlozitCsv);
    // A row the user chose, by the keys or the mouse, also the one marked already (a whole run's
    // last row, then shown as the step run's); the window's own marking is no choice.
    const auto vybran = [this](int r) {
        if (!Oznacuje && r >= 0 && static_cast<std::size_t>(r) < ZobrazenoRadku()) {
            emit VybranKrok(r);
        }
    };
    connect(Tabulka, &QTableWidget::itemSelectionChanged, this, [this, vybran] {
        const QList<QTableWidgetItem*> vybrane = Tabulka->selectedItems();
        if (!vybrane.isEmpty()) {
            vybran(vybrane.front()->row());
        }
    });
    connect(Tabulka, &QTableWidget::cellPressed, this, [vybran](int r, int) { vybran(r); });

    const std::pair<QKeySequence, int> zvetseni[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_Minus), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_0), 0},
    };
    for (const auto& [klavesy, smer] : zvetseni) {
        auto* zkratka = new QShortcut(klavesy, this);
        connect(zkratka, &QShortcut::activated, this, [this, smer = smer] {
            const int* const ted = std::find(std::begin(Zvetseni), std::end(Zvetseni), Zvetseni_);
            const auto i = std::distance(std::begin(Zvetseni), ted);
            const auto posledni = static_cast<std::ptrdiff_t>(std::size(Zvetseni)) - 1;
            const int procent =
                smer == 0 ? 100 : Zvetseni[std::clamp<std::ptrdiff_t>(i + smer, 0, posledni)];
            if (procent != Zvetseni_) {
                SetZvetseni(procent);
                emit ZmenaZvetseni(procent);
            }
        });
    }
    auto* celaObrazovka = new QShortcut(QKeySequence(Qt::Key_F11), this);
    connect(celaObrazovka, &QShortcut::activated, this, &OknoPrubehu::PrepniCelouObrazovku);

    resize(960, 460);
    Btn_Zpet->setEnabled(false);
    PouzijZvetseni(); // also builds the table from whatever the record holds
}

std::size_t OknoPrubehu::ZobrazenoRadku() const {
    return static_cast<std::size_t>(Tabulka->rowCount()) - (Nedosazeni ? 1 : 0);
}

void OknoPrubehu::Obnov() {
    const std::vector<RadekBehu>& radky = Zaznam.GetRadky();
    const bool tabulka = !Zaznam.JePrazdny() && !Zaznam.JePrilisVelky();
    // A new run, fewer rows, a column the run added, or rows after the last line: built anew.
    if (ZobrazenyBeh != Zaznam.GetCisloBehu() || ZobrazenoRadku() > radky.size() ||
        (tabulka && static_cast<std::size_t>(Tabulka->columnCount()) != Tabulka_.PocetSloupcu()) ||
        (Nedosazeni && (ZobrazenoRadku() != radky.size() || !Zaznam.CilNedosazen()))) {
        ZobrazenyBeh = Zaznam.GetCisloBehu();
        Nedosazeni = false;
        Tabulka->clear();
        Tabulka->clearSpans();
        Tabulka->setRowCount(0);
        Tabulka->setColumnCount(tabulka ? static_cast<int>(Tabulka_.PocetSloupcu()) : 0);
        if (tabulka) {
            NastavHlavicky();
        }
        if (Zaznam.JePrilisVelky()) {
            Poznamka->setText(QStringLiteral("Tabulka průběhu se vede jen pro grafy do %1 vrcholů.")
                                  .arg(PozorovatelBehu::PodrobneNejvyse));
        } else if (Zaznam.JePrazdny()) {
            Poznamka->setText(QStringLiteral("Tabulka se vyplní při výpočtu: „Celý Algoritmus“, "
                                             "„Po Krocích“ a „>>“ nebo „Nejkratší cesta k“."));
        }
        Poznamka->setVisible(!tabulka);
        Tabulka->setVisible(tabulka);
    }
    for (std::size_t k = ZobrazenoRadku(); k < radky.size(); ++k) {
        PridejRadek(k);
    }
    if (tabulka && !Nedosazeni && Tabulka_.GetPosledniRadek()) {
        PridejNedosazeni();
    }
    const std::optional<std::string> poradi = tabulka ? Tabulka_.GetRadekPoradi() : std::nullopt;
    Poradi->setText(poradi ? Text(*poradi) : QString());
    Poradi->setVisible(poradi.has_value());
    OznacUkazany();
    Btn_Kopirovat->setEnabled(!Tabulka->isHidden());
    Btn_UlozCsv->setEnabled(!Tabulka->isHidden());
    ZvyrazniAlgoritmus();
    ObnovProcvicovani();
}

void OknoPrubehu::OznacUkazany() {
    const auto k = static_cast<std::size_t>(std::max(0, Zaznam.GetUkazany()));
    if (Tabulka->isHidden() || k >= ZobrazenoRadku()) {
        return;
    }
    const int r = static_cast<int>(k);
    Oznacuje = true;
    if (Tabulka->currentRow() != r || Tabulka->selectedItems().isEmpty()) {
        Tabulka->setCurrentCell(r, std::max(0, Tabulka->currentColumn()));
    }
    Oznacuje = false;
    Tabulka->scrollToItem(Tabulka->item(r, std::max(0, Tabulka->currentColumn())));
}

// A name's lines stand under the heading's first line, and a mark under them.
void OknoPrubehu::NastavHlavicky() {
    const QFontMetrics metriky = Tabulka->horizontalHeader()->fontMetrics();
    const SirkaTextu mer = Merit(metriky);
    const double sirka = metriky.averageCharWidth() * ZnakuNadpisu;
    for (std::size_t s = 0; s < Tabulka_.PocetSloupcu(); ++s) {
        const HlavickaSloupce h = Tabulka_.GetHlavicka(s);
        QString text = Text(h.Titulek);
        const RadkyNazvu nazev =
            h.Nazev ? ZalomNazev(*h.Nazev, RadkuNazvu, sirka, mer) : RadkyNazvu{};
        for (const std::string& radek : nazev.Radky) {
            text += u'\n' + Text(radek);
        }
        if (!h.Znacka.empty()) {
            text += u'\n' + Text(h.Znacka);
        }
        auto* hlavicka = Bunka(text);
        if (nazev.Zkracen) {
            NastavCelyNazev(hlavicka, *h.Nazev);
        }
        Tabulka->setHorizontalHeaderItem(static_cast<int>(s), hlavicka);
    }
}

void OknoPrubehu::PridejNedosazeni() {
    const int r = Tabulka->rowCount();
    Tabulka->insertRow(r);
    auto* radek = new QTableWidgetItem(Text(Tabulka_.GetPosledniRadek().value_or("")));
    radek->setFlags(Qt::ItemIsEnabled);
    QFont tucne = Tabulka->font();
    tucne.setBold(true);
    radek->setFont(tucne);
    Tabulka->setItem(r, 0, radek);
    Tabulka->setSpan(r, 0, 1, Tabulka->columnCount());
    Nedosazeni = true;
}

// The step in bold on one line, the whole name of its vertex as the tooltip where it is cut; a
// vertex's cell centred and marked as its state is.
void OknoPrubehu::PridejRadek(std::size_t k) {
    const int r = Tabulka->rowCount();
    Tabulka->insertRow(r);
    const QFontMetrics metriky = Tabulka->fontMetrics();
    QFont tucne = Tabulka->font();
    tucne.setBold(true);
    for (std::size_t s = 0; s < Tabulka_.PocetSloupcu(); ++s) {
        const BunkaTabulky bunka = Tabulka_.GetBunka(k, s);
        QTableWidgetItem* polozka = nullptr;
        switch (Tabulka_.GetDruh(s)) {
        case DruhSloupce::Krok: {
            const std::string zkraceny =
                ZkratRadek(bunka.Text, metriky.averageCharWidth() * ZnakuKroku, Merit(metriky));
            polozka = Bunka(Text(zkraceny));
            if (zkraceny != bunka.Text) {
                NastavCelyNazev(polozka, Zaznam.GetRadky()[k].Nazev);
            }
            polozka->setFont(tucne);
            break;
        }
        case DruhSloupce::Vrchol: {
            polozka = Bunka(Text(bunka.Text));
            polozka->setTextAlignment(Qt::AlignCenter);
            const VzhledBunky vzhled = Vzhled(bunka.Stav);
            if (vzhled.Pozadi) {
                polozka->setBackground(QtBarva(*vzhled.Pozadi));
            }
            if (vzhled.Pismo) {
                polozka->setForeground(QtBarva(*vzhled.Pismo));
            }
            if (vzhled.Tucne) {
                polozka->setFont(tucne);
            }
            break;
        }
        case DruhSloupce::Fronta:
        case DruhSloupce::Vlastni:
            polozka = Bunka(Text(bunka.Text));
            break;
        }
        Tabulka->setItem(r, static_cast<int>(s), polozka);
    }
}

std::optional<std::size_t> OknoPrubehu::UkazanyRadek() const {
    if (Tabulka->isHidden() || Zaznam.GetRadky().empty() || ZobrazenoRadku() == 0) {
        return std::nullopt;
    }
    // The step the main window shows, not the row the mouse may have marked meanwhile.
    const auto k =
        std::min(static_cast<std::size_t>(std::max(0, Zaznam.GetUkazany())), ZobrazenoRadku() - 1);
    if (k >= Zaznam.GetRadky().size()) {
        return std::nullopt;
    }
    return k;
}

void OknoPrubehu::ZvyrazniAlgoritmus() {
    bool faze[4] = {};
    if (const std::optional<std::size_t> k = UkazanyRadek()) {
        const RadekBehu& radek = Zaznam.GetRadky()[*k];
        if (*k == 0) {
            faze[static_cast<int>(Faze::Start)] = true;
        } else {
            faze[static_cast<int>(Faze::Vyber)] = true;
            faze[static_cast<int>(Faze::Uvolni)] =
                std::any_of(radek.Bunky.begin(), radek.Bunky.end(),
                            [](const BunkaBehu& b) { return b.Zmenen; });
        }
        faze[static_cast<int>(Faze::Konec)] = radek.Cil || radek.Fronta.empty();
    }
    for (int i = 0; i < Algoritmus->count(); ++i) {
        const bool zvyrazneny = faze[static_cast<int>(Kod[i].Faze_)];
        QListWidgetItem* polozka = Algoritmus->item(i);
        polozka->setBackground(zvyrazneny ? QBrush(Faze_) : QBrush());
        QFont pismo = Algoritmus->font();
        pismo.setBold(zvyrazneny);
        polozka->setFont(pismo);
    }
    NapisVypraveni();
}

void OknoPrubehu::NapisVypraveni() {
    QStringList vety;
    if (const std::optional<std::size_t> k = UkazanyRadek()) {
        for (const std::string& veta : VetyRadku(Zaznam, *k, Tabulka_.GetOddelovac())) {
            vety << Text(veta);
        }
    }
    const QString text = vety.join(u'\n');
    if (Vypraveni->toPlainText() != text) {
        Vypraveni->setPlainText(text);
    }
}

int OknoPrubehu::SirkaObsahu() const {
    int sirka = SirkaKodu + 2 * Tabulka->frameWidth() + 40;
    for (int s = 0; s < Tabulka->columnCount(); ++s) {
        sirka += Tabulka->columnWidth(s);
    }
    return sirka;
}

void OknoPrubehu::SetLzeZpet(bool lze) {
    Btn_Zpet->setEnabled(lze);
}

void OknoPrubehu::SetPrehrava(bool hraje) {
    Btn_Prehrat->setText(hraje ? QStringLiteral("Pozastavit") : QStringLiteral("Přehrát"));
}

void OknoPrubehu::SetInterval(int milisekund) {
    const QSignalBlocker ticho(Interval);
    Interval->setValue(milisekund / 1000.0);
}

void OknoPrubehu::SetZvetseni(int procent) {
    const int* nejblizsi =
        std::min_element(std::begin(Zvetseni), std::end(Zvetseni), [procent](int a, int b) {
            return std::abs(a - procent) < std::abs(b - procent);
        });
    if (*nejblizsi != Zvetseni_) {
        Zvetseni_ = *nejblizsi;
        PouzijZvetseni();
    }
}

// Obsah's font is the window's zoomed, and every part inherits it but the pseudocode, whose fixed
// font is zoomed alike. The cells and headings keep fonts of their own, so the table is made again.
void OknoPrubehu::PouzijZvetseni() {
    Obsah->setFont(Zvetsene(font(), Zvetseni_));
    QFont pevne = Zvetsene(PevnePismo, Zvetseni_);
    Algoritmus->setFont(pevne);
    // Wide enough for the longest line in bold, as a highlighted line is drawn.
    pevne.setBold(true);
    int sirka = 0;
    for (const RadekKodu& radek : Kod) {
        sirka =
            std::max(sirka, QFontMetrics(pevne).horizontalAdvance(QString::fromUtf8(radek.Text)));
    }
    SirkaKodu = sirka + 2 * Algoritmus->frameWidth() + 24;
    Tabulka->verticalHeader()->setDefaultSectionSize(
        std::max(VychoziVyskaRadku, QFontMetrics(Obsah->font()).height() + 8));
    Rozvrhni(width());
    ZobrazenyBeh = Zaznam.GetCisloBehu() + 1; // whatever the record holds, build it all
    Obnov();
    // The rows and headings take their new sizes once the layout is redone: the row shown is
    // brought into view then.
    QTimer::singleShot(0, this, [this] { OznacUkazany(); });
}

void OknoPrubehu::Rozvrhni(int sirka) {
    const bool vedle = sirka >= SirkaKodu + NejuzsiTabulka;
    Rozlozeni->setDirection(vedle ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    Tlacitka->setDirection(vedle ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // The pseudocode as high as its lines; the sentences below it take the rest of the column
    // beside the table, or a few lines below the pseudocode.
    Algoritmus->setFixedHeight(Algoritmus->sizeHintForRow(0) * Algoritmus->count() +
                               2 * Algoritmus->frameWidth() + 4);
    const int radekVet = QFontMetrics(Vypraveni->font()).lineSpacing();
    if (vedle) {
        Algoritmus->setFixedWidth(SirkaKodu);
        Vypraveni->setFixedWidth(SirkaKodu);
        Vypraveni->setMinimumHeight(3 * radekVet);
        Vypraveni->setMaximumHeight(QWIDGETSIZE_MAX);
    } else {
        for (QWidget* w : {static_cast<QWidget*>(Algoritmus), static_cast<QWidget*>(Vypraveni)}) {
            w->setMinimumWidth(0);
            w->setMaximumWidth(QWIDGETSIZE_MAX);
        }
        Vypraveni->setFixedHeight(4 * radekVet + 2 * Vypraveni->frameWidth() + 8);
    }
}

void OknoPrubehu::PrepniCelouObrazovku() {
    if (isFullScreen()) {
        showNormal();
    } else {
        showFullScreen();
    }
}

// Home and End choose the first and the last row of steps; Space plays or pauses, as anywhere in
// the window where no button takes it.
bool OknoPrubehu::eventFilter(QObject* objekt, QEvent* udalost) {
    // Left and Right go from cell to cell of the answer, not a step back and on.
    if (objekt == Odpoved && udalost->type() == QEvent::ShortcutOverride) {
        const int klavesa = static_cast<QKeyEvent*>(udalost)->key();
        if (klavesa == Qt::Key_Left || klavesa == Qt::Key_Right) {
            udalost->accept();
            return true;
        }
    }
    if (objekt == Tabulka && udalost->type() == QEvent::KeyPress) {
        const auto* klavesa = static_cast<QKeyEvent*>(udalost);
        const bool bezModifikatoru = (klavesa->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        const std::size_t radku = ZobrazenoRadku();
        if (bezModifikatoru && radku > 0 &&
            (klavesa->key() == Qt::Key_Home || klavesa->key() == Qt::Key_End)) {
            const int r = klavesa->key() == Qt::Key_Home ? 0 : static_cast<int>(radku) - 1;
            Tabulka->setCurrentCell(r, std::max(0, Tabulka->currentColumn()));
            return true;
        }
        if (bezModifikatoru && klavesa->key() == Qt::Key_Space) {
            emit PrehratPozastavit();
            return true;
        }
    }
    return QWidget::eventFilter(objekt, udalost);
}

void OknoPrubehu::keyPressEvent(QKeyEvent* udalost) {
    if (udalost->key() == Qt::Key_Space && udalost->modifiers() == Qt::NoModifier) {
        emit PrehratPozastavit();
        return;
    }
    QWidget::keyPressEvent(udalost);
}

void OknoPrubehu::resizeEvent(QResizeEvent* udalost) {
    QWidget::resizeEvent(udalost);
    Rozvrhni(width());
}

// The window's own font set anew (the main window's, given after it was made): zoomed again.
void OknoPrubehu::changeEvent(QEvent* udalost) {
    QWidget::changeEvent(udalost);
    if (udalost->type() == QEvent::FontChange && Rozlozeni != nullptr) {
        PouzijZvetseni();
    }
}

void OknoPrubehu::KopirujVety() const {
    if (!Vypraveni->document()->isEmpty()) {
        QApplication::clipboard()->setText(Vypraveni->toPlainText() + u'\n');
    }
}

void OknoPrubehu::KopirujVypraveni() const {
    const std::string text = TextVypraveni(Zaznam, Tabulka_.GetOddelovac());
    if (!text.empty()) {
        QApplication::clipboard()->setText(Text(text));
    }
}

void OknoPrubehu::Kopiruj() const {
    const auto tabulka = TextyTabulky(Tabulka_);
    auto* data = new QMimeData;
    data->setText(Text(TabulkaTsv(tabulka)));
    data->setHtml(Text(TabulkaHtml(tabulka)));
    QApplication::clipboard()->setMimeData(data);
}

// ---- Practice

namespace {

const QColor ChybnaBunka(255, 200, 200); // a wrong cell of a checked row
const QString ZnackaChyby = QStringLiteral("✗ ");

QTableWidgetItem* PevnaBunka(const QString& text = {}) {
    auto* polozka = new QTableWidgetItem(text);
    polozka->setFlags(Qt::ItemIsEnabled);
    return polozka;
}

} // namespace

void OknoPrubehu::PostavProcvicovani() {
    Btn_Procvicovani->setObjectName(QStringLiteral("Btn_Procvicovani"));
    Btn_Procvicovani->setCheckable(true);
    Btn_Procvicovani->setToolTip(
        QStringLiteral("Před každým krokem napište, co udělá, a program odpověď zkontroluje"));
    Procvicovani->setObjectName(QStringLiteral("Procvicovani"));
    VyberKonecneho->setObjectName(QStringLiteral("VyberKonecneho"));
    Odpoved->setObjectName(QStringLiteral("Odpoved"));
    Btn_Zkontrolovat->setObjectName(QStringLiteral("Btn_Zkontrolovat"));
    Skore->setObjectName(QStringLiteral("Skore"));
    Hodnoceni->setObjectName(QStringLiteral("Hodnoceni"));
    Btn_KopirovatShrnuti->setObjectName(QStringLiteral("Btn_KopirovatShrnuti"));
    VyberKonecneho->setAccessibleName(QStringLiteral("Vrchol, který se stane finálním"));
    Odpoved->setAccessibleName(QStringLiteral("Odpověď: vzdálenost / předchůdce po kroku"));
    Hodnoceni->setAccessibleName(QStringLiteral("Hodnocení odpovědi"));
    Odpoved->setToolTip(QStringLiteral("Nová vzdálenost / předchůdce u každého souseda, který se "
                                       "změní, např. 7 / 2; prázdná buňka znamená beze změny"));

    Skore->setTextFormat(Qt::PlainText);
    Odpoved->horizontalHeader()->hide();
    Odpoved->verticalHeader()->hide();
    Odpoved->setRowCount(1);
    Odpoved->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Odpoved->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Odpoved->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                             QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    Odpoved->setSelectionMode(QAbstractItemView::SingleSelection);
    Odpoved->installEventFilter(this);
    Hodnoceni->setReadOnly(true);
    Hodnoceni->setTabChangesFocus(true);
    Btn_KopirovatShrnuti->setEnabled(false);

    auto* popisek = new QLabel(QStringLiteral("Finálním se stane:"), Procvicovani);
    popisek->setTextFormat(Qt::PlainText);
    popisek->setBuddy(VyberKonecneho);
    auto* volba = new QHBoxLayout;
    volba->addWidget(popisek);
    volba->addWidget(VyberKonecneho);
    volba->addWidget(Btn_Zkontrolovat);
    volba->addStretch(1);
    volba->addWidget(Skore);
    volba->addWidget(Btn_KopirovatShrnuti);
    auto* sloupec = new QVBoxLayout(Procvicovani);
    sloupec->setContentsMargins(0, 0, 0, 0);
    sloupec->addLayout(volba);
    sloupec->addWidget(Odpoved);
    sloupec->addWidget(Hodnoceni);
    Procvicovani->hide();

    connect(Btn_Procvicovani, &QPushButton::toggled, this, [this](bool zapnuto) {
        ZobrazenyBeh = Zaznam.GetCisloBehu() + 1; // the hidden rows and the marks made anew
        OdpovedNa = {};
        Obnov();
        emit ZmenaProcvicovani(zapnuto);
    });
    connect(Btn_Zkontrolovat, &QPushButton::clicked, this, &OknoPrubehu::Zkontrolovat);
    connect(Btn_KopirovatShrnuti, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(Shrnuti); });
    connect(Tabulka->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int s, int, int sirka) {
                if (s < Odpoved->columnCount()) {
                    Odpoved->setColumnWidth(s, sirka);
                }
            });
}

bool OknoPrubehu::Procvicuje() const {
    return Btn_Procvicovani->isChecked();
}

int OknoPrubehu::SloupecVrcholu(std::int32_t cislo) const {
    std::size_t i = 0;
    for (std::size_t s = 0; s < Tabulka_.PocetSloupcu(); ++s) {
        if (Tabulka_.GetDruh(s) == DruhSloupce::Vrchol) {
            if (i < Zaznam.GetSloupce().size() && Zaznam.GetSloupce()[i].Cislo == cislo) {
                return static_cast<int>(s);
            }
            ++i;
        }
    }
    return -1;
}

void OknoPrubehu::ObnovProcvicovani() {
    const bool zapnuto = Procvicuje();
    const std::optional<std::size_t> ukazany = UkazanyRadek();
    Procvicovani->setVisible(zapnuto && !Tabulka->isHidden());
    // Room in the answer's cells for a value such as "888,5 / 88", the table's columns as wide.
    const int nejuzsi =
        zapnuto ? Tabulka->fontMetrics().horizontalAdvance(QStringLiteral("888,5 / 88")) + 12 : -1;
    if (nejuzsi != NejuzsiSloupec) {
        NejuzsiSloupec = nejuzsi;
        Tabulka->horizontalHeader()->setMinimumSectionSize(nejuzsi);
    }
    for (int r = 0; r < Tabulka->rowCount(); ++r) {
        Tabulka->setRowHidden(r, zapnuto && ukazany && static_cast<std::size_t>(r) > *ukazany);
    }
    if (!zapnuto) {
        return;
    }
    OznacChyby();
    const RadekBehu* radek = ukazany ? &Zaznam.GetRadky()[*ukazany] : nullptr;
    const bool lze = radek != nullptr && !radek->Fronta.empty() && !radek->Cil;
    Btn_Zkontrolovat->setEnabled(lze);
    VyberKonecneho->setEnabled(lze);
    Odpoved->setEnabled(lze);
    const std::pair<std::uint64_t, std::size_t> na{Zaznam.GetCisloBehu(),
                                                   ukazany ? *ukazany + 1 : 0};
    if (na != OdpovedNa || Odpoved->columnCount() != Tabulka->columnCount()) {
        OdpovedNa = na;
        Odpoved->clear();
        Odpoved->setColumnCount(Tabulka->columnCount());
        VyberKonecneho->clear();
        VyberKonecneho->addItem(QStringLiteral("–"), -1);
        VrcholyOdpovedi.assign(static_cast<std::size_t>(Tabulka->columnCount()), -1);
        const QFontMetrics metriky = VyberKonecneho->fontMetrics();
        std::size_t i = 0;
        for (int s = 0; s < Tabulka->columnCount(); ++s) {
            QTableWidgetItem* polozka = nullptr;
            switch (Tabulka_.GetDruh(static_cast<std::size_t>(s))) {
            case DruhSloupce::Krok:
                polozka = PevnaBunka(QStringLiteral("%1: ?").arg(na.second));
                break;
            case DruhSloupce::Vrchol: {
                const ZaznamBehu::Sloupec& sloupec = Zaznam.GetSloupce()[i];
                const bool konecny =
                    radek == nullptr || i >= radek->Bunky.size() || radek->Bunky[i].Konecny;
                ++i;
                if (konecny) {
                    polozka = PevnaBunka();
                    polozka->setBackground(QtBarva(*Vzhled(StavBunky::DriveKonecny).Pozadi));
                    break;
                }
                polozka = new QTableWidgetItem;
                polozka->setTextAlignment(Qt::AlignCenter);
                VrcholyOdpovedi[static_cast<std::size_t>(s)] = sloupec.Cislo;
                QString nazev = QString::number(sloupec.Cislo);
                if (!sloupec.Nazev.empty()) {
                    nazev += QStringLiteral(": ") +
                             metriky.elidedText(Text(BezRidicichZnaku(sloupec.Nazev)),
                                                Qt::ElideRight, metriky.averageCharWidth() * 24);
                }
                VyberKonecneho->addItem(nazev, sloupec.Cislo);
                break;
            }
            case DruhSloupce::Fronta:
            case DruhSloupce::Vlastni:
                polozka = PevnaBunka();
                break;
            }
            Odpoved->setItem(0, s, polozka);
        }
    }
    for (int s = 0; s < Tabulka->columnCount(); ++s) {
        Odpoved->setColumnWidth(s, Tabulka->columnWidth(s));
    }
    const int vyska = Tabulka->verticalHeader()->defaultSectionSize();
    Odpoved->setRowHeight(0, vyska);
    Odpoved->setFixedHeight(vyska + 2 * Odpoved->frameWidth());
    const int radekTextu = QFontMetrics(Hodnoceni->font()).lineSpacing();
    Hodnoceni->setFixedHeight(5 * radekTextu + 2 * Hodnoceni->frameWidth() + 8);
}

void OknoPrubehu::OznacChyby() {
    const std::size_t radku = ZobrazenoRadku();
    std::erase_if(Chyby, [radku](const auto& c) { return c.first >= radku; });
    for (const auto& [k, bunky] : Chyby) {
        for (const auto& [s, veta] : bunky) {
            if (QTableWidgetItem* polozka = Tabulka->item(static_cast<int>(k), s)) {
                // Marked also in the text, which shows through the row's selection.
                if (!polozka->text().startsWith(ZnackaChyby)) {
                    polozka->setText(ZnackaChyby + polozka->text());
                }
                polozka->setBackground(ChybnaBunka);
                polozka->setToolTip(Qt::convertFromPlainText(veta, Qt::WhiteSpaceNormal));
            }
        }
    }
}

std::optional<std::int32_t> OknoPrubehu::ZvolenyVrchol() const {
    const int cislo = VyberKonecneho->currentData().toInt();
    return cislo >= 0 && VyberKonecneho->currentIndex() > 0 ? std::optional<std::int32_t>(cislo)
                                                            : std::nullopt;
}

void OknoPrubehu::VyberVrchol(std::int32_t cislo) {
    const int i = VyberKonecneho->findData(cislo);
    if (i > 0 && VyberKonecneho->isEnabled()) {
        VyberKonecneho->setCurrentIndex(i);
    }
}

std::vector<std::pair<std::int32_t, std::string>> OknoPrubehu::TextyOdpovedi() const {
    std::vector<std::pair<std::int32_t, std::string>> texty;
    for (std::size_t s = 0; s < VrcholyOdpovedi.size(); ++s) {
        const QTableWidgetItem* polozka = Odpoved->item(0, static_cast<int>(s));
        if (VrcholyOdpovedi[s] >= 0 && polozka != nullptr) {
            texty.emplace_back(VrcholyOdpovedi[s], polozka->text().toStdString());
        }
    }
    return texty;
}

void OknoPrubehu::UkazVerdikt(const VerdiktKroku& verdikt, const QString& skore) {
    QStringList radky;
    for (const std::string& radek : TextVerdiktu(verdikt)) {
        radky << Text(radek);
    }
    Hodnoceni->setPlainText(radky.join(u'\n'));
    Skore->setText(skore);
    std::vector<std::pair<int, QString>> bunky;
    if (!verdikt.VrcholDobre) {
        QStringList vety;
        for (const std::string& veta : verdikt.VetyVrcholu) {
            vety << Text(veta);
        }
        bunky.emplace_back(0, vety.join(u' '));
    }
    for (const VerdiktBunky& b : verdikt.Bunky) {
        if (const int s = SloupecVrcholu(b.Vrchol); !b.Dobre && s >= 0) {
            bunky.emplace_back(s, Text(b.Veta));
        }
    }
    std::erase_if(Chyby, [&verdikt](const auto& c) { return c.first == verdikt.Krok; });
    Chyby.emplace_back(verdikt.Krok, std::move(bunky));
    OznacChyby();
}

void OknoPrubehu::UkazShrnuti(const QString& shrnuti) {
    Shrnuti = shrnuti;
    Hodnoceni->appendPlainText(QStringLiteral("\n") + shrnuti.trimmed());
    Btn_KopirovatShrnuti->setEnabled(true);
}

void OknoPrubehu::ZacniProcvicovani(const QString& skore) {
    Chyby.clear();
    Shrnuti.clear();
    Hodnoceni->clear();
    Skore->setText(skore);
    Btn_KopirovatShrnuti->setEnabled(false);
    ZobrazenyBeh = Zaznam.GetCisloBehu() + 1;
    Obnov();
}
