// The main window: its controls at their places, the button states and the command handlers.

#include "ui/TDijkstra.h"

#include "graph/Barvy.h"
#include "graph/BezpecnyZapis.h"
#include "graph/Cisla.h"
#include "graph/Cp1250.h"
#include "graph/Historie.h"
#include "graph/Kresleni.h"
#include "graph/Zasah.h"
#include "ui/Aplikace.h"
#include "ui/ExportyGrafu.h"
#include "ui/MysPlochy.h"
#include "ui/NedavneSoubory.h"
#include "ui/ObnovaGrafu.h"
#include "ui/Pismo.h"
#include "ui/PrikazyPlochy.h"
#include "ui/PrubehVypoctu.h"
#include "ui/PusteniSouboru.h"
#include "ui/SadaPracovnichListu.h"
#include "ui/StylSkupiny.h"
#include "ui/VymenaGrafu.h"
#include "ui/Zaneprazdneni.h"
#include "vymena/Import.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QShortcut>
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

// The format error of the two commands that read only the start vertex.
constexpr const char* ChybaStartu = "Počáteční Vrchol musí být celé číslo";

// The format errors of the commands on an existing vertex and on an existing edge.
constexpr const char* ChybaVrcholu = "Vrchol musí být celé číslo";
constexpr const char* ChybaHrany = "V1 a V2 musí být celá čísla";

// A new vertex's name must come back unchanged from the graph file, which holds Windows-1250 text
// in lines.
constexpr const char* NazevNelzeUlozit =
    "Název vrcholu nelze uložit do souboru: smí obsahovat jen znaky středoevropské znakové sady "
    "(Windows-1250) a žádné zalomení řádku";

// The format error of a weight typed for an edge that exists.
constexpr const char* ChybaVahy = "Ohodnocení musí být reálné číslo";

// A path as the file functions of the graph take it.
std::string CestaSouboru(const QString& cesta) {
    return QFile::encodeName(cesta).toStdString();
}

// A member of the window that holds a control of kind T.
template <typename T>
using ClenOkna = T* TDijkstra::*;

// One control of the main window.
struct Ovladac {
    // The member that holds it; its type is the kind of control made for it.
    std::variant<ClenOkna<QtPlocha>, ClenOkna<Panel>, ClenOkna<QLabel>, ClenOkna<QLineEdit>,
                 ClenOkna<QPushButton>, ClenOkna<QGroupBox>>
        Clen;
    const char* Jmeno;           // its objectName, the member's name
    ClenOkna<QGroupBox> Skupina; // the group box it lies in; nullptr for the window itself
    QRect Misto;                 // left, top, width, height within its parent
    const char* Text = "";       // caption, title or first text
};

using Okno = TDijkstra; // short, so that a row of the table fits a line

// Every control in the order it is made, which is also the order of the focus chain; a group box
// comes before the controls in it.
constexpr Ovladac OvladaceOkna[] = {
    {&Okno::Plocha, "Plocha", nullptr, {358, 20, QtPlocha::Sirka, QtPlocha::Vyska}},
    {&Okno::Memo1, "Memo1", nullptr, {0, 32, 177, 538}},
    {&Okno::Memo2, "Memo2", nullptr, {177, 32, 177, 538}},
    {&Okno::souradnice, "souradnice", nullptr, {366, 557, 0, 0}},
    {&Okno::lb_umisteni, "lb_umisteni", nullptr, {358, 1, 0, 0}},
    {&Okno::Label5, "Label5", nullptr, {8, 0, 147, 13}, "Množina finálně ohodnocených"},
    {&Okno::Label6, "Label6", nullptr, {8, 13, 108, 13}, "vrcholů / Vypis vrcholů"},
    {&Okno::Label7, "Label7", nullptr, {183, 0, 82, 13}, "Množina dočasně"},
    {&Okno::Label8, "Label8", nullptr, {183, 13, 108, 13}, "ohodnocených vrcholů"},

    {&Okno::GB_Hrany, "GB_Hrany", nullptr, {865, 1, 146, 118}, "Hrany"},
    {&Okno::Label3, "Label3", &Okno::GB_Hrany, {16, 16, 19, 13}, "V1: "},
    {&Okno::Edit_V1, "Edit_V1", &Okno::GB_Hrany, {33, 13, 33, 21}, "0"},
    {&Okno::Label4, "Label4", &Okno::GB_Hrany, {80, 16, 19, 13}, "V2: "},
    {&Okno::Edit_V2, "Edit_V2", &Okno::GB_Hrany, {97, 13, 33, 21}, "1"},
    {&Okno::Btn_ZH, "Btn_ZH", &Okno::GB_Hrany, {5, 48, 65, 25}, "Zneplatni"},
    {&Okno::Btn_OH, "Btn_OH", &Okno::GB_Hrany, {75, 48, 65, 25}, "Odeber"},
    {&Okno::Btn_AH, "Btn_AH", &Okno::GB_Hrany, {5, 79, 65, 25}, "Aktivuj"},
    {&Okno::Btn_VH, "Btn_VH", &Okno::GB_Hrany, {75, 79, 65, 25}, "Vytvoř"},

    {&Okno::GB_Vrcholy, "GB_Vrcholy", nullptr, {865, 119, 146, 110}, "Vrcholy"},
    {&Okno::Label2, "Label2", &Okno::GB_Vrcholy, {38, 16, 36, 13}, "Vrchol: "},
    {&Okno::Edit_V, "Edit_V", &Okno::GB_Vrcholy, {74, 13, 31, 21}, "0"},
    {&Okno::Btn_ZV, "Btn_ZV", &Okno::GB_Vrcholy, {5, 40, 65, 25}, "Zneplatni"},
    {&Okno::Btn_OV, "Btn_OV", &Okno::GB_Vrcholy, {75, 40, 64, 25}, "Odeber"},
    {&Okno::Btn_AV, "Btn_AV", &Okno::GB_Vrcholy, {5, 71, 65, 25}, "Aktivuj"},
    {&Okno::Btn_VV, "Btn_VV", &Okno::GB_Vrcholy, {75, 71, 65, 25}, "Vytvoř"},

    {&Okno::GB_Dijkstra, "GB_Dijkstra", nullptr, {865, 230, 146, 164}, "Dijkstra"},
    {&Okno::Label1, "Label1", &Okno::GB_Dijkstra, {10, 16, 85, 13}, "Počáteční Vrchol: "},
    {&Okno::Edit_start, "Edit_start", &Okno::GB_Dijkstra, {93, 13, 33, 21}, "0"},
    {&Okno::Btn_D_CA, "Btn_D_CA", &Okno::GB_Dijkstra, {24, 40, 97, 25}, "Celý Algoritmus"},
    {&Okno::Btn_D_PC, "Btn_D_PC", &Okno::GB_Dijkstra, {24, 70, 97, 25}, "Po Krocích"},
    {&Okno::Btn_D_Dalsi, "Btn_D_Dalsi", &Okno::GB_Dijkstra, {40, 100, 65, 25}, ">>"},
    {&Okno::Btn_NCK, "Btn_NCK", &Okno::GB_Dijkstra, {10, 131, 89, 25}, "Nejkratší cesta k"},
    {&Okno::Edit_v_Koncovy, "Edit_v_Koncovy", &Okno::GB_Dijkstra, {105, 131, 33, 21}, "1"},

    {&Okno::GroupBox1, "GroupBox1", nullptr, {865, 395, 146, 108}, "Graf"},
    {&Okno::Btn_novy, "Btn_novy", &Okno::GroupBox1, {40, 15, 65, 25}, "Nový"},
    {&Okno::Btn_nacti, "Btn_nacti", &Okno::GroupBox1, {40, 46, 65, 25}, "Načti"},
    {&Okno::Btn_uloz, "Btn_uloz", &Okno::GroupBox1, {40, 77, 65, 25}, "Ulož"},

    {&Okno::GroupBox2, "GroupBox2", nullptr, {865, 504, 146, 84}, "Ukončení"},
    {&Okno::Btn_konecSU, "Btn_konecSU", &Okno::GroupBox2, {24, 15, 97, 25}, "Konec s uložením"},
    {&Okno::Btn_konecBU, "Btn_konecBU", &Okno::GroupBox2, {24, 45, 97, 25}, "Konec bez uložení"},
};

void Umisti(QWidget* ovladac, const Ovladac& o) {
    ovladac->setObjectName(QString::fromLatin1(o.Jmeno));
    ovladac->setGeometry(o.Misto);
}

// The surface and the panes are made with the window, since the graph's output refers to them;
// the table only names and places them.
void Vytvor(QtPlocha*& plocha, QWidget* /*rodic*/, const Ovladac& o) {
    Umisti(plocha, o);
}
void Vytvor(Panel*& panel, QWidget* /*rodic*/, const Ovladac& o) {
    Umisti(panel, o);
}

// A label is at least of its size in the table and as large as its text needs.
void Vytvor(QLabel*& popisek, QWidget* rodic, const Ovladac& o) {
    popisek = new QLabel(QString::fromUtf8(o.Text), rodic);
    Umisti(popisek, o);
    popisek->setTextFormat(Qt::PlainText);
    popisek->resize(popisek->size().expandedTo(popisek->sizeHint()));
}

// An edit box, a button or a group box, with its text.
template <typename T>
void Vytvor(T*& ovladac, QWidget* rodic, const Ovladac& o) {
    ovladac = new T(QString::fromUtf8(o.Text), rodic);
    Umisti(ovladac, o);
}

} // namespace

TDijkstra::TDijkstra(Dialogy& dialogy, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      Plocha(new QtPlocha(this)), Memo1(new Panel(this)), Memo2(new Panel(this)),
      Dialogy_(dialogy), Vystup_{*Plocha, *Memo1, *Memo2, DesetinnyOddelovac()} {
    setObjectName(QStringLiteral("Dijkstra"));
    setWindowTitle(QStringLiteral("Dijkstruv algoritmus"));
    setFont(PismoOkna());
    setFixedSize(1011, 588);
    if (const QScreen* obrazovka = QGuiApplication::primaryScreen()) {
        move(MistoOkna(obrazovka->availableGeometry(), size()));
    }

    VytvorOvladace();
    PripojTlacitka();
    NastavZkratky(*this);
    NastavPristupnost();
    new MysPlochy(*Plocha, *this, this);
    new PusteniSouboru(*this, *this);
    HlavniOkno& hlavni = *this;
    Prubeh_ = std::make_unique<PrubehVypoctu>(hlavni);
    Exporty_ = std::make_unique<ExportyGrafu>(hlavni);
    Vymena_ = std::make_unique<VymenaGrafu>(hlavni);
    Sada_ = std::make_unique<SadaPracovnichListu>(hlavni);
    Akce_Prubeh = Prubeh_->GetAkce();
    Akce_Obrazek = Exporty_->GetAkceObrazek();
    Akce_PracovniList = Exporty_->GetAkcePracovniList();
    Akce_SadaListu = Sada_->GetAkce();
    Nedavne_ = std::make_unique<NedavneSoubory>(hlavni, *this, Dialogy_);
    NastavZpetZnovu();
    NastavNabidku();
    FormCreate();
}

TDijkstra::~TDijkstra() = default;

void TDijkstra::VytvorOvladace() {
    for (const Ovladac& o : OvladaceOkna) {
        QWidget* rodic = o.Skupina != nullptr ? static_cast<QWidget*>(this->*o.Skupina) : this;
        std::visit([&](auto clen) { Vytvor(this->*clen, rodic, o); }, o.Clen);
    }

    // Made last, so that the window destroys it after the group boxes that use it.
    auto* styl = new StylSkupiny;
    styl->setParent(this);
    for (QGroupBox* skupina : {GB_Hrany, GB_Vrcholy, GB_Dijkstra, GroupBox1, GroupBox2}) {
        skupina->setStyle(styl);
    }
}

void TDijkstra::PripojTlacitka() {
    const std::pair<QPushButton*, void (TDijkstra::*)()> tlacitka[] = {
        {Btn_ZH, &TDijkstra::Btn_ZHClick},           {Btn_OH, &TDijkstra::Btn_OHClick},
        {Btn_AH, &TDijkstra::Button2Click},          {Btn_VH, &TDijkstra::Btn_VHClick},
        {Btn_ZV, &TDijkstra::Btn_ZVClick},           {Btn_OV, &TDijkstra::Btn_OVClick},
        {Btn_AV, &TDijkstra::Btn_AVClick},           {Btn_VV, &TDijkstra::Btn_VVClick},
        {Btn_D_CA, &TDijkstra::Btn_D_CAClick},       {Btn_D_PC, &TDijkstra::Btn_D_PCClick},
        {Btn_D_Dalsi, &TDijkstra::Btn_D_DalsiClick}, {Btn_NCK, &TDijkstra::Btn_NCKClick},
        {Btn_novy, &TDijkstra::Btn_novyClick},       {Btn_nacti, &TDijkstra::Btn_nactiClick},
        {Btn_uloz, &TDijkstra::Btn_ulozClick},       {Btn_konecSU, &TDijkstra::Btn_konecSUClick},
        {Btn_konecBU, &TDijkstra::Btn_konecBUClick},
    };
    for (const auto& [tlacitko, handler] : tlacitka) {
        connect(tlacitko, &QPushButton::clicked, this, [this, handler] { Chran(handler); });
    }
    connect(Plocha, &QtPlocha::PohybMysi, this, &TDijkstra::PlochaMouseMove);
    Plocha->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Plocha, &QWidget::customContextMenuRequested, this, &TDijkstra::UkazNabidkuPlochy);
}

void TDijkstra::Chran(void (TDijkstra::*handler)()) {
    Chran([this, handler] { (this->*handler)(); });
}

void TDijkstra::Chran(const std::function<void()>& prikaz) {
    try {
        prikaz();
    } catch (const std::exception& chyba) {
        ZahodNedokoncenyBeh();
        Zobraz(ChybovaZprava(QString::fromUtf8(chyba.what())));
    }
    UkazPanely();
    ObnovZpetZnovu();
}

// Only a step run keeps its queue beyond the command that made it. A whole run, a target search
// or a step run's start that failed half-way leaves one behind, with the window still in its
// editing phase; it goes, so that the queue exists exactly while the phase is a step run's.
void TDijkstra::ZahodNedokoncenyBeh() {
    if (Graf && Graf->GetFronta() && Faze_ != FazeOkna::Krokovani) {
        Graf->ZrusFrontu();
    }
}

bool TDijkstra::Zobraz(const Zprava& zprava) {
    UkazPanely();
    const Zaneprazdneni::Prestavka prestavka; // a box waits for the user with the normal pointer
    return Dialogy_.Zobraz(zprava);
}

void TDijkstra::UkazPanely() {
    Memo1->Ukaz();
    Memo2->Ukaz();
}

// ---- The window, its state and the shared steps of the commands

void TDijkstra::FormCreate() {
    Memo1->Clear();
    Memo2->Clear();
    Historie_.reset();
    Graf.reset();
    NastavFazi(FazeOkna::BezGrafu);
    UkazPanely();
}

void TDijkstra::PlochaMouseMove(int x, int y) {
    souradnice->setText(QStringLiteral("%1 : %2").arg(x).arg(y));
    souradnice->adjustSize();
}

void TDijkstra::NastavFazi(FazeOkna faze) {
    Faze_ = faze;
    NastavTlacitka();
    ObnovZpetZnovu();
}

void TDijkstra::NastavTlacitka() {
    const bool graf = Faze_ != FazeOkna::BezGrafu;
    const bool beh = Faze_ == FazeOkna::Krokovani;
    for (QPushButton* tlacitko : {Btn_ZH, Btn_AH, Btn_OH, Btn_VH, Btn_ZV, Btn_AV, Btn_OV, Btn_VV,
                                  Btn_D_CA, Btn_D_PC, Btn_NCK}) {
        tlacitko->setEnabled(graf && !beh);
    }
    Btn_D_Dalsi->setEnabled(beh);
    Btn_uloz->setEnabled(graf);
    Btn_konecSU->setEnabled(graf && !Cesta_.isEmpty());
}

void TDijkstra::NastavUmisteni(const QString& cesta) {
    Cesta_ = cesta;
    lb_umisteni->setText(cesta);
    lb_umisteni->adjustSize();
}

void TDijkstra::PrekresliGraf() {
    Prubeh_->Zapomen(); // the plain drawing shows no run
    NakresliGraf();
}

void TDijkstra::NakresliGraf() {
    Graf->Vykresli(Barva::Zelena, Barva::Cervena, false);
}

std::optional<std::int32_t> TDijkstra::CtiCislo(const QString& text) {
    return CtiCeleCislo(text.toStdString());
}

void TDijkstra::OverVrchol(std::int32_t cislo, const QString& text) const {
    if (Graf->NajdiVrchol(cislo) == nullptr) {
        throw std::runtime_error("Vrchol " + text.toStdString() + " neexistuje");
    }
}

std::optional<std::vector<std::int32_t>>
TDijkstra::CtiVrcholy(std::initializer_list<const QLineEdit*> pole, const QString& chybaFormatu) {
    std::vector<std::int32_t> cisla;
    for (const QLineEdit* edit : pole) {
        const std::optional<std::int32_t> cislo = CtiCislo(edit->text());
        if (!cislo) {
            Zobraz(ChybaFormatu(chybaFormatu));
            return std::nullopt;
        }
        cisla.push_back(*cislo);
    }
    std::size_t i = 0;
    for (const QLineEdit* edit : pole) {
        OverVrchol(cisla[i++], edit->text());
    }
    return cisla;
}

std::optional<std::int32_t> TDijkstra::CtiVrchol(const QLineEdit* edit,
                                                 const QString& chybaFormatu) {
    const auto cisla = CtiVrcholy({edit}, chybaFormatu);
    return cisla ? std::optional(cisla->front()) : std::nullopt;
}

void TDijkstra::OtazkaUlozeni() {
    if (Graf && !Cesta_.isEmpty() && Zobraz(Otazka(QStringLiteral("Chcete uložit změny?")))) {
        Graf->Uloz(CestaSouboru(Cesta_));
        Ulozeno();
    }
}

void TDijkstra::ZahodBeh() {
    if (Graf && Graf->GetFronta()) {
        Graf->ZrusFrontu();
        Memo2->Clear();
    }
}

// ---- The editing commands

std::optional<std::int32_t> TDijkstra::CtiUpravovanyVrchol() {
    return CtiVrchol(Edit_V, QString::fromUtf8(ChybaVrcholu));
}

std::optional<std::pair<std::int32_t, std::int32_t>> TDijkstra::CtiUpravovanouHranu() {
    const auto konce = CtiVrcholy({Edit_V1, Edit_V2}, QString::fromUtf8(ChybaHrany));
    if (!konce) {
        return std::nullopt;
    }
    return std::pair((*konce)[0], (*konce)[1]);
}

void TDijkstra::Btn_ZVClick() {
    if (const auto n = CtiUpravovanyVrchol()) {
        PoUprave(Historie_->ZneplatniVrchol(*n));
    }
    PrekresliGraf();
}

void TDijkstra::Btn_AVClick() {
    if (const auto n = CtiUpravovanyVrchol()) {
        PoUprave(Historie_->AktivujVrchol(*n));
    }
    PrekresliGraf();
}

void TDijkstra::Btn_OVClick() {
    if (const auto n = CtiUpravovanyVrchol()) {
        PoUprave(Historie_->OdeberVrchol(*n));
    }
    PrekresliGraf();
}

void TDijkstra::Btn_ZHClick() {
    if (const auto h = CtiUpravovanouHranu()) {
        PoUprave(Historie_->ZneplatniHranu(h->first, h->second));
    }
    PrekresliGraf();
}

void TDijkstra::Button2Click() {
    if (const auto h = CtiUpravovanouHranu()) {
        PoUprave(Historie_->AktivujHranu(h->first, h->second));
    }
    PrekresliGraf();
}

void TDijkstra::Btn_OHClick() {
    if (const auto h = CtiUpravovanouHranu()) {
        PoUprave(Historie_->OdeberHranu(h->first, h->second));
    }
    PrekresliGraf();
}

// A format error or a name the graph file cannot hold makes no vertex and redraws nothing.
void TDijkstra::Btn_VVClick() {
    UkazPanely();
    VytvorVrchol(Dialogy_.NovyVrchol());
}

void TDijkstra::VytvorVrchol(const std::optional<TextyDialogu>& texty) {
    if (!texty) {
        return;
    }
    const std::optional<std::int32_t> x = CtiCislo(texty->Prvni);
    const std::optional<std::int32_t> y = CtiCislo(texty->Druhy);
    if (!x || !y) {
        Zobraz(ChybaFormatu(QStringLiteral("Souřadnice X a Y musejí být celá čísla")));
        return;
    }
    std::string nazev = texty->Treti.toStdString();
    if (!NazevLzeUlozit(nazev)) {
        Zobraz(ChybaFormatu(QString::fromUtf8(NazevNelzeUlozit)));
        return;
    }
    PoUprave(Historie_->VytvorVrchol(std::make_unique<Vrcholy>(*x, *y, std::move(nazev))));
    PrekresliGraf();
}

// All three inputs are read before either end is looked up; a format error makes no edge and
// redraws nothing. The second end's number goes first to Spoj, then the first's, then the halves
// in the order they were made (HistorieUprav::VytvorHranu).
void TDijkstra::Btn_VHClick() {
    UkazPanely();
    VytvorHranu(Dialogy_.NovaHrana());
}

void TDijkstra::VytvorHranu(const std::optional<TextyDialogu>& texty) {
    if (!texty) {
        return;
    }
    const std::optional<std::int32_t> v1 = CtiCislo(texty->Prvni);
    const std::optional<std::int32_t> v2 = CtiCislo(texty->Druhy);
    const std::optional<double> ohodnoceni =
        CtiRealneCislo(texty->Treti.toStdString(), Vystup_.Oddelovac);
    if (!v1 || !v2 || !ohodnoceni) {
        Zobraz(ChybaFormatu(QStringLiteral(
            "Vrchol1 a Vrchol2 musí být celé číslo. Ohodnocení musí být reálné číslo")));
        return;
    }
    OverVrchol(*v1, texty->Prvni);
    OverVrchol(*v2, texty->Druhy);
    PoUprave(Historie_->VytvorHranu(*v2, *v1, *ohodnoceni));
    PrekresliGraf();
}

// ---- The algorithm commands

std::optional<std::int32_t> TDijkstra::CtiStart() {
    return CtiVrchol(Edit_start, QString::fromUtf8(ChybaStartu));
}

void TDijkstra::Btn_D_CAClick() {
    const Zaneprazdneni prace;
    PrekresliGraf();
    const auto start = CtiStart();
    if (!start) {
        return;
    }
    Graf->DijkstraCely(*start);
}

void TDijkstra::Btn_D_PCClick() {
    PripravKrokovani();
    const auto start = CtiStart();
    if (!start) {
        return;
    }
    ZacniKrokovani(*start);
}

void TDijkstra::PripravKrokovani() {
    Graf->SetPosledni(nullptr);
    PrekresliGraf();
}

void TDijkstra::ZacniKrokovani(std::int32_t start) {
    Graf->DijkstraStart(start);
    Graf->GetFronta()->Vypis();
    NastavFazi(FazeOkna::Krokovani);
}

void TDijkstra::Krokuj(std::int32_t start) {
    Graf->ZrusFrontu();
    PripravKrokovani();
    ZacniKrokovani(start);
}

// The previous step's vertex back to green, the new one lime; the last step leaves none lime.
void TDijkstra::Btn_D_DalsiClick() {
    TPrioritniFronta* fronta = Graf ? Graf->GetFronta() : nullptr;
    if (fronta == nullptr || fronta->JePrazdna()) {
        return;
    }
    Graf->ZvyrazniPosledni(Graf->GetPosledni(), Barva::Zelena);
    Graf->SetPosledni(Graf->DijkstraKrok());
    Graf->ZvyrazniPosledni(Graf->GetPosledni(), Barva::Limetova);
    fronta->Vypis();
    if (fronta->JePrazdna()) {
        Graf->ZvyrazniPosledni(Graf->GetPosledni(), Barva::Zelena);
        Graf->ZrusFrontu();
        NastavFazi(FazeOkna::Upravy);
    }
}

void TDijkstra::Btn_NCKClick() {
    const QString chyba = QStringLiteral("Počáteční i koncový vrchol musí být celé číslo");
    const Zaneprazdneni prace;
    PrekresliGraf();
    const auto start = CtiVrchol(Edit_start, chyba);
    if (!start) {
        return;
    }
    const auto cil = CtiVrchol(Edit_v_Koncovy, chyba);
    if (!cil) {
        return;
    }
    if (*cil == *start) {
        Zobraz(Oznameni(QStringLiteral("Počáteční a koncový bod je stejný")));
        return;
    }
    // Without a path the plain redraw keeps the search's rows in the table, which say so.
    Graf->DijkstraDoCile(*start, *cil, [this] {
        NakresliGraf();
        Zobraz(Oznameni(QStringLiteral("Cesta neexistuje")));
    });
}

// ---- The file commands and exit

void TDijkstra::NovyGraf() {
    ZahodBeh();
    Historie_.reset();
    Graf.reset(); // the old graph goes before the new one is made
    NastavGraf(std::make_unique<THvezda>(Vystup_));
}

void TDijkstra::NastavGraf(std::unique_ptr<THvezda> graf) {
    ZahodBeh();
    Presun_.reset();
    Historie_.reset();
    Graf = std::move(graf);
    Prubeh_->Sleduj(*Graf);
    Historie_ = std::make_unique<HistorieUprav>(*Graf);
    Ulozeno();
}

void TDijkstra::Btn_novyClick() {
    OtazkaUlozeni();
    NovyGraf();
    PrekresliGraf();
    NastavUmisteni(QString());
    NastavFazi(FazeOkna::Upravy);
}

void TDijkstra::Btn_nactiClick() {
    OtazkaUlozeni();
    UkazPanely();
    const std::optional<QString> cesta = Dialogy_.Otevri();
    if (!cesta) {
        return;
    }
    NactiSoubor(*cesta);
}

void TDijkstra::NactiSoubor(const QString& cesta) {
    if (!NactiGraf(cesta, cesta)) {
        // A save killed while it wrote the file in place left the text before beside it.
        if (const auto zaloha = NalezenaZaloha(CestaSouboru(cesta))) {
            Zobraz(Oznameni(QStringLiteral("Záloha předchozího obsahu: ") +
                            QFile::decodeName(QByteArray::fromStdString(*zaloha))));
        }
        return;
    }
    Nedavne_->Pridej(cesta);
}

bool TDijkstra::NactiGraf(const QString& soubor, const QString& cesta) {
    try {
        NovyGraf();
        const Zaneprazdneni prace;
        Graf->Nacti(CestaSouboru(soubor));
    } catch (const ChybaSouboru&) {
        NacteniSelhalo();
        Zobraz(ChybaNacitani());
        return false;
    } catch (...) {
        // Any other failure, such as memory running out, leaves no half-read graph that a later
        // save could write over the file shown before; the guard then reports it.
        NacteniSelhalo();
        throw;
    }
    Historie_->Vymaz(); // the history starts from the graph as loaded
    NastavUmisteni(cesta);
    PrekresliGraf();
    NastavFazi(FazeOkna::Upravy);
    return true;
}

// The state a failed load leaves: no graph and no path, the buttons of no graph, the surface
// cleared, Memo1 empty.
void TDijkstra::NacteniSelhalo() {
    Historie_.reset();
    Graf.reset();
    NastavUmisteni(QString());
    NastavFazi(FazeOkna::BezGrafu);
    VymazPlochu(Vystup_);
    Memo1->Clear();
}

void TDijkstra::OtevriObsah(const ObsahGrafu& obsah) {
    std::unique_ptr<THvezda> novy = ::NovyGraf(obsah, Vystup_); // made before the old one goes
    NastavGraf(std::move(novy));
    PrekresliGraf();
    NastavUmisteni(QString());
    NastavFazi(FazeOkna::Upravy);
}

void TDijkstra::Btn_ulozClick() {
    UkazPanely();
    const std::optional<QString> cesta = Dialogy_.Uloz();
    if (!cesta) {
        return;
    }
    Graf->Uloz(CestaSouboru(*cesta));
    Ulozeno();
    NastavUmisteni(*cesta);
    NastavTlacitka();
    Nedavne_->Pridej(*cesta);
}

void TDijkstra::Btn_konecSUClick() {
    if (Zobraz(Otazka(QStringLiteral("Opravdu chcete uložit změny?")))) {
        Graf->Uloz(CestaSouboru(Cesta_));
        Ulozeno();
    }
    ZrusGraf();
    close();
}

void TDijkstra::Btn_konecBUClick() {
    ZrusGraf();
    close();
}

void TDijkstra::ZrusGraf() {
    Presun_.reset();
    Historie_.reset();
    Graf.reset();
    Ulozeno();                  // nothing is left unsaved: the program ends as asked
    Faze_ = FazeOkna::BezGrafu; // the window closes: its buttons stay as they are
}

// ---- Beyond the buttons: shortcuts, accessible names, the mouse, files from outside

void TDijkstra::NastavZkratky(QWidget& okno) {
    const std::pair<QKeySequence, QPushButton*> zkratky[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_N), Btn_novy},
        {QKeySequence(Qt::CTRL | Qt::Key_O), Btn_nacti},
        {QKeySequence(Qt::CTRL | Qt::Key_S), Btn_uloz},
        {QKeySequence(Qt::Key_F5), Btn_D_CA},
        {QKeySequence(Qt::Key_F6), Btn_D_PC},
        {QKeySequence(Qt::Key_F8), Btn_D_Dalsi},
    };
    for (const auto& [klavesy, tlacitko] : zkratky) {
        // A click does nothing while the button is disabled, and runs its handler under the guard
        // while it is enabled.
        auto* zkratka = new QShortcut(klavesy, &okno);
        connect(zkratka, &QShortcut::activated, tlacitko, &QPushButton::click);
        tlacitko->setToolTip(klavesy.toString(QKeySequence::NativeText));
    }
}

void TDijkstra::NastavPristupnost() {
    const std::pair<QWidget*, const char*> nazvy[] = {
        {Edit_V1, "V1 hrany"},
        {Edit_V2, "V2 hrany"},
        {Edit_V, "Číslo vrcholu"},
        {Edit_start, "Počáteční vrchol"},
        {Edit_v_Koncovy, "Cílový vrchol"},
        {Memo1, "Množina finálně ohodnocených vrcholů"},
        {Memo2, "Množina dočasně ohodnocených vrcholů"},
        {Plocha, "Kreslicí plocha grafu"},
    };
    for (const auto& [ovladac, nazev] : nazvy) {
        ovladac->setAccessibleName(QString::fromUtf8(nazev));
    }
    Label3->setBuddy(Edit_V1);
    Label4->setBuddy(Edit_V2);
    Label2->setBuddy(Edit_V);
    Label1->setBuddy(Edit_start);
}

void TDijkstra::Otevri(const QString& cesta) {
    const QString plna = QFileInfo(cesta).absoluteFilePath();
    Chran([this, &plna] {
        OtazkaUlozeni();
        if (FormatPodleNazvu(CestaSouboru(plna))) {
            Vymena_->Importuj(plna);
        } else {
            NactiSoubor(plna);
        }
    });
}

bool TDijkstra::UpravujeMys() const {
    return Graf && !Graf->GetFronta() && Graf->GetPocetVrcholu() <= THvezda::KresliNejvyse;
}

// A vertex lies over the weights, a weight over the lines.
void TDijkstra::PlochaDvojklik(int x, int y) {
    if (!UpravujeMys()) {
        return;
    }
    const Zasah zasah = NaMiste(*Graf, x, y);
    if (zasah.Co == Zasah::Druh::Vrchol) {
        Chran([this, zasah] { PrejmenujClick(zasah.A); });
        return;
    }
    if (const Zasah vaha = NaVaze(*Graf, x, y); vaha.Co == Zasah::Druh::Hrana) {
        Chran([this, vaha] { ZmenVahuClick(vaha.A, vaha.B); });
        return;
    }
    if (zasah.Co != Zasah::Druh::Nic) {
        return;
    }
    Chran([this, x, y] {
        UkazPanely();
        VytvorVrchol(Dialogy_.NovyVrchol(Predvyplneni{QString::number(x), QString::number(y)}));
    });
}

void TDijkstra::PlochaSpoj(std::int32_t v1, std::int32_t v2) {
    if (!UpravujeMys()) {
        return;
    }
    Chran([this, v1, v2] {
        UkazPanely();
        VytvorHranu(Dialogy_.NovaHrana(Predvyplneni{QString::number(v1), QString::number(v2)}));
    });
}

// The centre stays on the surface, where the mouse can take it again. The vertex follows the
// pointer at once; the history hears of the move when the drag is over.
void TDijkstra::PlochaPresun(std::int32_t cislo, int x, int y) {
    Vrcholy* vrchol = UpravujeMys() ? Graf->NajdiVrchol(cislo) : nullptr;
    if (vrchol == nullptr) {
        return;
    }
    x = std::clamp(x, 0, Plocha->Width() - 1);
    y = std::clamp(y, 0, Plocha->Height() - 1);
    std::int32_t staryX = 0;
    std::int32_t staryY = 0;
    vrchol->GetSouradnice(staryX, staryY);
    if (x == staryX && y == staryY) {
        return;
    }
    if (!Presun_ || Presun_->Cislo != cislo) {
        DokonciPresun();
        Presun_ = Presun{cislo, staryX, staryY};
    }
    Chran([this, vrchol, x, y] {
        vrchol->SetSouradnice(x, y);
        PrekresliGraf();
    });
}

void TDijkstra::PlochaPresunuto() {
    Chran([this] { DokonciPresun(); });
}

// A drag back to where it began records nothing.
void TDijkstra::DokonciPresun() {
    if (!Presun_) {
        return;
    }
    const Presun presun = *Presun_;
    Presun_.reset();
    const Vrcholy* vrchol = Graf ? Graf->NajdiVrchol(presun.Cislo) : nullptr;
    if (vrchol == nullptr) {
        return;
    }
    std::int32_t x = 0;
    std::int32_t y = 0;
    vrchol->GetSouradnice(x, y);
    PoUprave(Historie_->PresunVrchol(presun.Cislo, presun.OdX, presun.OdY, x, y));
}

// A layout is one step of the history.
void TDijkstra::PresunVrcholy(const std::vector<std::pair<std::int32_t, Souradnice>>& polohy) {
    DokonciPresun();
    std::vector<HistorieUprav::Poloha> rozmisteni;
    for (const auto& [cislo, misto] : polohy) {
        rozmisteni.push_back({cislo, misto.X, misto.Y});
    }
    PoUprave(Historie_->RozmistiVrcholy(rozmisteni));
    PrekresliGraf();
}

// ---- The surface's context menu

namespace {

// An entry of the context menu for the vertex or the edge under the pointer: it puts the
// vertex's number (A), or the edge's two numbers (A, B), into the edit boxes of a command's button
// and then runs that button's handler under the guard, so what follows is exactly the button's.
// One without a handler only fills its box; one without a text is a separator.
struct PolozkaPrvku {
    Zasah::Druh Nad;
    const char* Text;
    ClenOkna<QLineEdit> PoleA = nullptr;
    ClenOkna<QLineEdit> PoleB = nullptr;
    void (TDijkstra::*Handler)() = nullptr;
};

constexpr PolozkaPrvku PolozkyPrvku[] = {
    {Zasah::Druh::Vrchol, "Počáteční vrchol", &Okno::Edit_start},
    {Zasah::Druh::Vrchol, "Cílový vrchol", &Okno::Edit_v_Koncovy},
    {Zasah::Druh::Vrchol, nullptr},
    {Zasah::Druh::Vrchol, "Zneplatni", &Okno::Edit_V, nullptr, &Okno::Btn_ZVClick},
    {Zasah::Druh::Vrchol, "Aktivuj", &Okno::Edit_V, nullptr, &Okno::Btn_AVClick},
    {Zasah::Druh::Vrchol, "Odeber", &Okno::Edit_V, nullptr, &Okno::Btn_OVClick},
    {Zasah::Druh::Hrana, "Zneplatni", &Okno::Edit_V1, &Okno::Edit_V2, &Okno::Btn_ZHClick},
    {Zasah::Druh::Hrana, "Aktivuj", &Okno::Edit_V1, &Okno::Edit_V2, &Okno::Button2Click},
    {Zasah::Druh::Hrana, "Odeber", &Okno::Edit_V1, &Okno::Edit_V2, &Okno::Btn_OHClick},
};

} // namespace

// The entries for what lies under the pointer, then the commands for the whole graph and its
// run: the step table, a picture of what the surface shows, and the worksheet, which needs a
// graph; then, once there is a graph, the exchange with other tools.
void TDijkstra::NastavNabidku() {
    Nabidka_ = std::make_unique<PrikazyPlochy>(*this);
    for (const PolozkaPrvku& p : PolozkyPrvku) {
        if (p.Text == nullptr) {
            Nabidka_->PridejOddelovac(p.Nad);
            continue;
        }
        Nabidka_->Pridej(p.Nad, QString::fromUtf8(p.Text), [this, p](const Zasah& zasah) {
            (this->*p.PoleA)->setText(QString::number(zasah.A));
            if (p.PoleB != nullptr) {
                (this->*p.PoleB)->setText(QString::number(zasah.B));
            }
            if (p.Handler != nullptr) {
                Chran(p.Handler);
            }
        });
    }
    Nabidka_->Pridej(Zasah::Druh::Vrchol, QStringLiteral("Přejmenovat…"),
                     [this](const Zasah& z) { Chran([this, z] { PrejmenujClick(z.A); }); });
    Nabidka_->Pridej(Zasah::Druh::Hrana, QStringLiteral("Změnit váhu…"),
                     [this](const Zasah& z) { Chran([this, z] { ZmenVahuClick(z.A, z.B); }); });
    const auto sGrafem = [this] { return Graf != nullptr; };
    Nabidka_->Pridej(Akce_Zpet, {}, sGrafem);
    Nabidka_->Pridej(Akce_Znovu, {}, sGrafem);
    Nabidka_->PridejOddelovac();
    Nabidka_->Pridej(Akce_Prubeh);
    Nabidka_->Pridej(Akce_Obrazek, [this] { return Exporty_->LzeObrazek(); });
    Nabidka_->Pridej(Akce_PracovniList, [this] { return Exporty_->LzePracovniList(); });
    const auto grafExistuje = [this] { return Graf != nullptr; };
    Nabidka_->Pridej(
        Akce_SadaListu, [this] { return Sada_->Lze(); }, grafExistuje);
    Nabidka_->PridejOddelovac(grafExistuje);
    Nabidka_->Pridej(Vymena_->GetAkceImport(), {}, grafExistuje);
    Nabidka_->Pridej(
        Vymena_->GetAkceExport(), [this] { return Vymena_->LzeExport(); }, grafExistuje);
    Nabidka_->Pridej(
        Vymena_->GetAkceRozmisteni(), [this] { return Vymena_->LzeRozmisteni(); }, grafExistuje);
    Nabidka_->PridejOddelovac();
    Nabidka_->Pridej(Nedavne_->GetNabidka()->menuAction(), {},
                     [this] { return !Nedavne_->Seznam().isEmpty(); });
    Nabidka_->PredNabidkou([this] {
        ObnovZpetZnovu();
        Nedavne_->Obnov();
    });
}

std::unique_ptr<QMenu> TDijkstra::NabidkaPlochy(QPoint misto) {
    return Nabidka_->Nabidka(misto, *this);
}

void TDijkstra::UkazNabidkuPlochy(QPoint misto) {
    const std::unique_ptr<QMenu> nabidka = NabidkaPlochy(misto);
    if (!nabidka->isEmpty()) {
        nabidka->exec(Plocha->mapToGlobal(misto));
    }
}

// ---- The commands beyond the buttons

const ZaznamBehu& TDijkstra::GetZaznam() const {
    return Prubeh_->GetZaznam();
}

OknoPrubehu* TDijkstra::GetPrubeh() const {
    return Prubeh_->GetOkno();
}

void TDijkstra::PrubehVypoctuClick() {
    Prubeh_->Ukaz();
}

void TDijkstra::ZpetOKrokClick() {
    Prubeh_->ZpetOKrok();
}

void TDijkstra::UlozCsvClick() {
    Prubeh_->UlozCsv();
}

void TDijkstra::UlozObrazekClick() {
    Exporty_->UlozObrazek();
}

void TDijkstra::PracovniListClick() {
    Exporty_->PracovniList();
}

std::optional<QString> TDijkstra::UlozExport(DruhExportu druh) {
    UkazPanely();
    return Dialogy_.UlozExport(druh);
}

std::optional<QString> TDijkstra::VyberImport() {
    UkazPanely();
    return Dialogy_.OtevriImport();
}

std::optional<VolbySady> TDijkstra::ZvolSadu(const VolbySady& vychozi) {
    UkazPanely();
    return Dialogy_.SadaPracovnichListu(vychozi);
}

// ---- Editing like an editor

void TDijkstra::NastavZpetZnovu() {
    Akce_Zpet = new QAction(QStringLiteral("Zpět"), this);
    Akce_Zpet->setObjectName(QStringLiteral("Akce_Zpet"));
    Akce_Zpet->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Akce_Znovu = new QAction(QStringLiteral("Znovu"), this);
    Akce_Znovu->setObjectName(QStringLiteral("Akce_Znovu"));
    Akce_Znovu->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction* akce : {Akce_Zpet, Akce_Znovu}) {
        addAction(akce); // the shortcuts work without the menu
    }
    connect(Akce_Zpet, &QAction::triggered, this, [this] { Chran(&TDijkstra::ZpetClick); });
    connect(Akce_Znovu, &QAction::triggered, this, [this] { Chran(&TDijkstra::ZnovuClick); });
    for (QLineEdit* pole : {Edit_V1, Edit_V2, Edit_V, Edit_start, Edit_v_Koncovy}) {
        pole->installEventFilter(this);
    }
}

void TDijkstra::ObnovZpetZnovu() {
    const bool upravy = Faze_ == FazeOkna::Upravy && Historie_ != nullptr;
    const bool zpet = upravy && Historie_->LzeZpet();
    const bool znovu = upravy && Historie_->LzeZnovu();
    Akce_Zpet->setEnabled(zpet);
    Akce_Zpet->setText(zpet ? QStringLiteral("Zpět: ") +
                                  QString::fromStdString(Historie_->PopisZpet())
                            : QStringLiteral("Zpět"));
    Akce_Znovu->setEnabled(znovu);
    Akce_Znovu->setText(znovu ? QStringLiteral("Znovu: ") +
                                    QString::fromStdString(Historie_->PopisZnovu())
                              : QStringLiteral("Znovu"));
}

// A ShortcutOverride that no one accepts goes on to the window's shortcuts.
bool TDijkstra::eventFilter(QObject* objekt, QEvent* udalost) {
    if (udalost->type() == QEvent::ShortcutOverride) {
        const auto* pole = qobject_cast<QLineEdit*>(objekt);
        const auto* klavesa = static_cast<QKeyEvent*>(udalost);
        if (pole != nullptr &&
            ((klavesa->matches(QKeySequence::Undo) && !pole->isUndoAvailable()) ||
             ((klavesa->matches(QKeySequence::Redo) ||
               klavesa->keyCombination() == (Qt::CTRL | Qt::Key_Y)) &&
              !pole->isRedoAvailable()))) {
            return true;
        }
    }
    return QWidget::eventFilter(objekt, udalost);
}

// Outside the editing phase nothing is taken back: the run stays as it is.
void TDijkstra::ZpetClick() {
    if (Faze_ != FazeOkna::Upravy) {
        return;
    }
    DokonciPresun();
    PoUprave(Historie_->Zpet());
    PrekresliGraf();
}

void TDijkstra::ZnovuClick() {
    if (Faze_ != FazeOkna::Upravy) {
        return;
    }
    DokonciPresun();
    PoUprave(Historie_->Znovu());
    PrekresliGraf();
}

// A name the graph file cannot hold is refused as the vertex dialog refuses it, and nothing is
// redrawn; a cancelled dialog does nothing.
void TDijkstra::PrejmenujClick(std::int32_t n) {
    if (Faze_ != FazeOkna::Upravy) {
        return;
    }
    OverVrchol(n, QString::number(n));
    UkazPanely();
    const std::optional<QString> nazev =
        Dialogy_.NovyNazev(n, QString::fromStdString(Graf->NajdiVrchol(n)->GetNazev()));
    if (!nazev) {
        return;
    }
    const std::string text = nazev->toStdString();
    if (!NazevLzeUlozit(text)) {
        Zobraz(ChybaFormatu(QString::fromUtf8(NazevNelzeUlozit)));
        return;
    }
    PoUprave(Historie_->PrejmenujVrchol(n, text));
    PrekresliGraf();
}

// The weight offered is the number text the surface shows; confirmed unchanged, it changes
// nothing, even where the text rounds the weight. A weight that is not a real number is refused
// with a format error, and nothing is redrawn.
void TDijkstra::ZmenVahuClick(std::int32_t a, std::int32_t b) {
    if (Faze_ != FazeOkna::Upravy) {
        return;
    }
    OverVrchol(a, QString::number(a));
    OverVrchol(b, QString::number(b));
    Vrcholy* va = Graf->NajdiVrchol(a);
    const Hrany* hrana = PrvniHranaK(va->PrvniHrana(), Graf->NajdiVrchol(b));
    if (hrana == nullptr) {
        throw std::runtime_error("Hrana " + std::to_string(a) + "\u2013" + std::to_string(b) +
                                 " neexistuje");
    }
    const QString vaha =
        QString::fromStdString(CisloText(hrana->GetOhodnoceni(), Vystup_.Oddelovac));
    UkazPanely();
    const std::optional<QString> text = Dialogy_.NovaVaha(a, b, vaha);
    if (!text || *text == vaha) {
        return;
    }
    const std::optional<double> nova = CtiRealneCislo(text->toStdString(), Vystup_.Oddelovac);
    if (!nova) {
        Zobraz(ChybaFormatu(QString::fromUtf8(ChybaVahy)));
        return;
    }
    PoUprave(Historie_->ZmenVahu(a, b, *nova));
    PrekresliGraf();
}

void TDijkstra::PoUprave(bool zmeneno) {
    if (!zmeneno) {
        return;
    }
    Neulozeno_ = true;
    if (Obnova_ != nullptr) {
        Obnova_->Zmena();
    }
}

void TDijkstra::Ulozeno() {
    Neulozeno_ = false;
    if (Obnova_ != nullptr) {
        Obnova_->Zahod();
    }
}

void TDijkstra::PamatujSoubory(QSettings* nastaveni) {
    Nedavne_->Pamatuj(nastaveni);
}

void TDijkstra::ChranPredPadem(const QString& slozka) {
    delete Obnova_;
    HlavniOkno& hlavni = *this;
    Obnova_ = new ObnovaGrafu(hlavni, slozka, this);
    if (Neulozeno_) {
        Obnova_->Zmena();
    }
}

void TDijkstra::PoSpusteni(const std::optional<QString>& soubor) {
    if (soubor) {
        Otevri(*soubor);
    }
    NabidniObnovu();
}

bool TDijkstra::NabidniObnovu() {
    bool obnoveno = false;
    if (Obnova_ == nullptr) {
        return obnoveno;
    }
    Chran([this, &obnoveno] {
        for (const ObnovaGrafu::Opustena& kopie : Obnova_->Opustene()) {
            if (!Zobraz(ObnovaGrafu::Otazka(kopie))) {
                ObnovaGrafu::Odstran(kopie);
                continue;
            }
            OtazkaUlozeni();
            if (NactiGraf(kopie.Soubor, kopie.Cesta)) {
                PoUprave(true);
                Obnova_->ZapisHned(); // this program's copy is there before the one restored goes
                obnoveno = true;
            }
            ObnovaGrafu::Odstran(kopie);
            break;
        }
    });
    return obnoveno;
}
