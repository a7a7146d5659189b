// The window "Průběh výpočtu": the table of the latest run beside the algorithm's pseudocode.

#include "ui/OknoPrubehu.h"

#include "graph/TabulkaBehu.h"
#include "ui/Panel.h"
#include "ui/QtPlatno.h"

#include <QApplication>
#include <QBrush>
#include <QClipboard>
#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

namespace {

// Shows the record of a run as a table that grows with it, beside a fixed list of pseudocode
// lines. The constructor builds the widgets and ends in Obnov, which compares what the table holds
// with the record in Zaznam and either builds it anew or appends the missing rows. The texts and
// states of the cells come from Tabulka_, which reads the same record. ZobrazenyBeh and Nedosazeni
// remember which run is shown and whether the closing line stands under the steps. Each refresh
// and each change of selection then marks the pseudocode lines that belong to one row.
QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// The phases of a step, as the pseudocode's lines belong to them.
enum class Faze { Start, Vyber, Uvolni, Konec };

// Text is UTF-8 and is converted where it is measured or shown; Faze_ decides when the line lights
// up.
struct RadekKodu {
    const char* Text;
    Faze Faze_;
};

// The order matters twice: it is the order on screen, and ZvyrazniAlgoritmus takes the phase of
// list item i from Kod[i]. The list must therefore hold exactly these lines.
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

// The flags leave out editing but keep selection, so a click on the cell can choose its row. The
// item belongs to the caller until a table takes it over.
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

// The metrics are captured by value, so the returned function may outlive the argument. The length
// is passed along because a string_view need not end in a null character.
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
    // Converting only this many bytes keeps a huge name cheap. The cut may split a character, but
    // that tail never shows: with a bound of 100, 400 bytes of at most 3 bytes per UTF-16 unit
    // give at least 133 units, so the truncation below removes the end.
    const auto bajtu = std::min(nazev.size(), 4 * Panel::MaxZnakuRadku); // 4 bytes a character
    QString cely = QString::fromUtf8(nazev.data(), static_cast<qsizetype>(bajtu));
    if (cely.size() > nejvyse) {
        // When the last unit kept would be the first half of a surrogate pair, it goes too;
        // otherwise half a character would stand before the ellipsis.
        cely.truncate(cely.at(nejvyse - 1).isHighSurrogate() ? nejvyse - 1 : nejvyse);
        cely += u'…';
    }
    // A tooltip that looks like rich text is drawn as such, so the name is escaped first: one
    // containing "<b>" shows those characters. Normal white space lets a long name wrap.
    polozka->setToolTip(Qt::convertFromPlainText(cely, Qt::WhiteSpaceNormal));
}

} // namespace

OknoPrubehu::OknoPrubehu(const TabulkaBehu& tabulka, QWidget* parent)
    : OknoPrubehu(nullptr, &tabulka, parent) {}

OknoPrubehu::OknoPrubehu(const ZaznamBehu& zaznam, std::string oddelovac, QWidget* parent)
    : OknoPrubehu(std::make_unique<TabulkaBehu>(zaznam, std::move(oddelovac)), nullptr, parent) {}

// Both public constructors end here, and exactly one of vlastni and tabulka is given. The
// initialisers read one another: VlastniTabulka has to be set before Tabulka_, and Tabulka_ before
// Zaznam, which follows the members' order of declaration, not the order written here.
OknoPrubehu::OknoPrubehu(std::unique_ptr<TabulkaBehu> vlastni, const TabulkaBehu* tabulka,
                         QWidget* parent)
    : QWidget(parent, Qt::Window), Tabulka(new QTableWidget(this)),
      Algoritmus(new QListWidget(this)), Poznamka(new QLabel(this)),
      Btn_Zpet(new QPushButton(QStringLiteral("Zpět o krok"), this)),
      Btn_Kopirovat(new QPushButton(QStringLiteral("Kopírovat"), this)),
      Btn_UlozCsv(new QPushButton(QStringLiteral("Uložit CSV…"), this)),
      VlastniTabulka(std::move(vlastni)), Tabulka_(tabulka != nullptr ? *tabulka : *VlastniTabulka),
      Zaznam(Tabulka_.GetZaznam()) {
    setObjectName(QStringLiteral("PrubehVypoctu"));
    setWindowTitle(QStringLiteral("Průběh výpočtu"));
    Tabulka->setObjectName(QStringLiteral("Tabulka"));
    Algoritmus->setObjectName(QStringLiteral("Algoritmus"));
    Btn_Zpet->setObjectName(QStringLiteral("Btn_Zpet"));
    Btn_Kopirovat->setObjectName(QStringLiteral("Btn_Kopirovat"));
    Btn_UlozCsv->setObjectName(QStringLiteral("Btn_UlozCsv"));
    // What a screen reader says of them: the table and the list show no title of their own, and a
    // button's text alone does not say what it copies or saves.
    Tabulka->setAccessibleName(QStringLiteral("Tabulka průběhu výpočtu"));
    Algoritmus->setAccessibleName(QStringLiteral("Pseudokód algoritmu"));
    Btn_Zpet->setAccessibleName(QStringLiteral("Zpět o krok"));
    Btn_Kopirovat->setAccessibleName(QStringLiteral("Kopírovat tabulku do schránky"));
    Btn_UlozCsv->setAccessibleName(QStringLiteral("Uložit tabulku jako CSV"));

    Tabulka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Whole rows, one at a time: any selected cell then identifies the step, which is why
    // ZvyrazniAlgoritmus can read the row of the first one.
    Tabulka->setSelectionBehavior(QAbstractItemView::SelectRows);
    Tabulka->setSelectionMode(QAbstractItemView::SingleSelection);
    Tabulka->verticalHeader()->hide();
    Tabulka->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Tabulka->setWordWrap(false);

    Poznamka->setTextFormat(Qt::PlainText);
    Poznamka->setWordWrap(true);

    QFont pevne = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    Algoritmus->setFont(pevne);
    Algoritmus->setSelectionMode(QAbstractItemView::NoSelection);
    Algoritmus->setFocusPolicy(Qt::NoFocus);
    for (const RadekKodu& radek : Kod) {
        Algoritmus->addItem(QString::fromUtf8(radek.Text));
    }
    // Wide enough for the longest line in bold, as a highlighted line is drawn.
    QFont tucne = pevne;
    tucne.setBold(true);
    int sirka = 0;
    for (const RadekKodu& radek : Kod) {
        sirka =
            std::max(sirka, QFontMetrics(tucne).horizontalAdvance(QString::fromUtf8(radek.Text)));
    }
    // The frame counts on both sides and 24 pixels are spare. With the width fixed from the bold
    // font, lines turning bold do not shift the table beside them.
    Algoritmus->setFixedWidth(sirka + 2 * Algoritmus->frameWidth() + 24);

    auto* obsah = new QHBoxLayout;
    auto* vlevo = new QVBoxLayout;
    vlevo->addWidget(Poznamka);
    vlevo->addWidget(Tabulka, 1);
    obsah->addLayout(vlevo, 1);
    obsah->addWidget(Algoritmus);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(Btn_Zpet);
    tlacitka->addStretch(1);
    tlacitka->addWidget(Btn_Kopirovat);
    tlacitka->addWidget(Btn_UlozCsv);
    auto* okno = new QVBoxLayout(this);
    okno->addLayout(obsah, 1);
    okno->addLayout(tlacitka);

    connect(Btn_Zpet, &QPushButton::clicked, this, &OknoPrubehu::ZpetOKrok);
    connect(Btn_Kopirovat, &QPushButton::clicked, this, &OknoPrubehu::Kopiruj);
    connect(Btn_UlozCsv, &QPushButton::clicked, this, &OknoPrubehu::UlozitCsv);
    // Filling or clearing the table can also change the selection, so the slot must cope with a
    // table that is only partly built.
    connect(Tabulka, &QTableWidget::itemSelectionChanged, this, &OknoPrubehu::ZvyrazniAlgoritmus);

    resize(960, 460);
    Btn_Zpet->setEnabled(false);
    // A number one higher never equals the record's, so the first test in Obnov holds: run 5 is
    // compared with 6.
    ZobrazenyBeh = Zaznam.GetCisloBehu() + 1; // whatever the record holds, build it all
    Obnov();
}

// Counts steps only: 7 rows with the closing line among them give 6. Nedosazeni may be true only
// while that line is in the table, or an empty table would wrap around to a huge number.
std::size_t OknoPrubehu::ZobrazenoRadku() const {
    return static_cast<std::size_t>(Tabulka->rowCount()) - (Nedosazeni ? 1 : 0);
}

// Can be called after any change of the record. With 3 rows shown and 5 recorded in the same run,
// only rows 3 and 4 are added; with 2 recorded, as after a step back, the table is rebuilt. With
// nothing new, no row is added.
void OknoPrubehu::Obnov() {
    const std::vector<RadekBehu>& radky = Zaznam.GetRadky();
    const bool tabulka = !Zaznam.JePrazdny() && !Zaznam.JePrilisVelky();
    // A new run, fewer rows, a column the run added, or rows after the last line: built anew.
    if (ZobrazenyBeh != Zaznam.GetCisloBehu() || ZobrazenoRadku() > radky.size() ||
        (tabulka && static_cast<std::size_t>(Tabulka->columnCount()) != Tabulka_.PocetSloupcu()) ||
        (Nedosazeni && (ZobrazenoRadku() != radky.size() || !Zaznam.CilNedosazen()))) {
        ZobrazenyBeh = Zaznam.GetCisloBehu();
        // Cleared before the rows go, so that ZobrazenoRadku does not subtract the closing line
        // from an empty table.
        Nedosazeni = false;
        Tabulka->clear();
        // Clearing the table removes items and headings, not spans; the closing line's span must
        // not join the cells of a later step.
        Tabulka->clearSpans();
        Tabulka->setRowCount(0);
        // The columns have to exist before NastavHlavicky gives them headings.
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
        // The note and the table take turns: one of them is shown, and the table's state later
        // decides about the buttons and the highlighting.
        Poznamka->setVisible(!tabulka);
        Tabulka->setVisible(tabulka);
    }
    for (std::size_t k = ZobrazenoRadku(); k < radky.size(); ++k) {
        PridejRadek(k);
    }
    // Comes after the loop because the closing line belongs under the last step, and the flag
    // keeps a repeated call from adding it twice.
    if (tabulka && !Nedosazeni && Tabulka_.GetPosledniRadek()) {
        PridejNedosazeni();
    }
    if (Tabulka->rowCount() > 0) {
        Tabulka->scrollToBottom();
    }
    // isHidden tells whether the table itself was hidden. isVisible would be false here during
    // construction, while the window is not yet on screen, and would leave the buttons disabled.
    Btn_Kopirovat->setEnabled(!Tabulka->isHidden());
    Btn_UlozCsv->setEnabled(!Tabulka->isHidden());
    // Last, because without a selection it marks the phases of the newest row.
    ZvyrazniAlgoritmus();
}

// A name's lines stand under the heading's first line, and a mark under them.
void OknoPrubehu::NastavHlavicky() {
    const QFontMetrics metriky = Tabulka->horizontalHeader()->fontMetrics();
    const SirkaTextu mer = Merit(metriky);
    // The limit is in pixels of the heading's own font: an average character 7 pixels wide gives
    // lines of up to 112.
    const double sirka = metriky.averageCharWidth() * ZnakuNadpisu;
    for (std::size_t s = 0; s < Tabulka_.PocetSloupcu(); ++s) {
        const HlavickaSloupce h = Tabulka_.GetHlavicka(s);
        // A column with a name in two lines and a mark ends up with four lines; one with neither
        // keeps its title alone.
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
    // Enabled but not selectable: the line is not a step, so it must not become the row the
    // pseudocode is marked for.
    radek->setFlags(Qt::ItemIsEnabled);
    QFont tucne = Tabulka->font();
    tucne.setBold(true);
    radek->setFont(tucne);
    Tabulka->setItem(r, 0, radek);
    Tabulka->setSpan(r, 0, 1, Tabulka->columnCount());
    // From here on ZobrazenoRadku leaves the line out, so Obnov still compares steps with steps.
    Nedosazeni = true;
}

// The step in bold on one line, the whole name of its vertex as the tooltip where it is cut; a
// vertex's cell centred and marked as its state is.
void OknoPrubehu::PridejRadek(std::size_t k) {
    // The new row goes to the end, so it matches step k only when steps are added in order and no
    // closing line is there yet; Obnov keeps to both.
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
            // A difference from the full text is the sign that something was cut. The tooltip then
            // takes the name from the record, not the text of the step.
            if (zkraceny != bunka.Text) {
                NastavCelyNazev(polozka, Zaznam.GetRadky()[k].Nazev);
            }
            polozka->setFont(tucne);
            break;
        }
        case DruhSloupce::Vrchol: {
            polozka = Bunka(Text(bunka.Text));
            polozka->setTextAlignment(Qt::AlignCenter);
            // A colour the state does not set is left to the table's own palette.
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

// Marks the phases of the selected step, or of the last one when none is selected. Without a table
// or steps every line goes back to plain.
void OknoPrubehu::ZvyrazniAlgoritmus() {
    const std::vector<RadekBehu>& radky = Zaznam.GetRadky();
    // Indexed by the values of Faze, so it needs an entry for each of them; a fifth phase would
    // need a fifth entry.
    bool faze[4] = {};
    if (!Tabulka->isHidden() && !radky.empty() && ZobrazenoRadku() > 0) {
        const QList<QTableWidgetItem*> vybrane = Tabulka->selectedItems();
        std::size_t k = ZobrazenoRadku() - 1;
        if (!vybrane.isEmpty()) {
            k = static_cast<std::size_t>(vybrane.front()->row());
        }
        // The table can briefly hold more rows than the record, so the row is checked before it is
        // used as an index.
        if (k < radky.size()) {
            const RadekBehu& radek = radky[k];
            if (k == 0) {
                faze[static_cast<int>(Faze::Start)] = true;
            } else {
                faze[static_cast<int>(Faze::Vyber)] = true;
                // The lines about edges light up only if the step changed some vertex's cell; a
                // vertex that improved nothing leaves just the selection lines marked.
                faze[static_cast<int>(Faze::Uvolni)] =
                    std::any_of(radek.Bunky.begin(), radek.Bunky.end(),
                                [](const BunkaBehu& b) { return b.Zmenen; });
            }
            // Tested for the first row too: a start with an empty queue marks both the beginning
            // and the end.
            faze[static_cast<int>(Faze::Konec)] = radek.Cil || radek.Fronta.empty();
        }
    }
    for (int i = 0; i < Algoritmus->count(); ++i) {
        const bool zvyrazneny = faze[static_cast<int>(Kod[i].Faze_)];
        QListWidgetItem* polozka = Algoritmus->item(i);
        // An empty brush removes the colour left by the previously marked row, so each line is set
        // on every call, not only the marked ones.
        polozka->setBackground(zvyrazneny ? QBrush(Faze_) : QBrush());
        QFont pismo = Algoritmus->font();
        pismo.setBold(zvyrazneny);
        polozka->setFont(pismo);
    }
}

// The width at which every column shows without scrolling sideways: a list of 300, frames of 1,
// columns of 100, 50 and 50 and the 40 pixels for the gaps give 542.
int OknoPrubehu::SirkaObsahu() const {
    int sirka = Algoritmus->width() + 2 * Tabulka->frameWidth() + 40;
    for (int s = 0; s < Tabulka->columnCount(); ++s) {
        sirka += Tabulka->columnWidth(s);
    }
    return sirka;
}

void OknoPrubehu::SetLzeZpet(bool lze) {
    Btn_Zpet->setEnabled(lze);
}

void OknoPrubehu::Kopiruj() const {
    // Read once, so both formats below carry the same cells. The program pasted into picks the one
    // it understands, tab-separated text or an HTML table.
    const auto tabulka = TextyTabulky(Tabulka_);
    auto* data = new QMimeData;
    data->setText(Text(TabulkaTsv(tabulka)));
    data->setHtml(Text(TabulkaHtml(tabulka)));
    // The clipboard takes ownership of data, so it is not deleted here.
    QApplication::clipboard()->setMimeData(data);
}
