// The window's commands beyond its buttons: the run's step table with "Zpět o krok" and its
// exports, pictures of the surface and the worksheet. They are reached from the surface's context
// menu and F9, and run under the program-wide guard like the buttons.

#include "ui/TDijkstra.h"

#include "graph/BezpecnyZapis.h"
#include "graph/ChybaSouboru.h"
#include "graph/TabulkaBehu.h"
#include "ui/Obrazky.h"
#include "ui/OknoPrubehu.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cerrno>
#include <new>
#include <string>

namespace {

// The format error of the run commands, which the worksheet reads its start vertex as.
constexpr const char* ChybaStartu = "Počáteční Vrchol musí být celé číslo";

// Why a file could not be written, in words.
QString Duvod(const ChybaSouboru& chyba) {
    switch (chyba.GetKod()) {
    case ENOENT:
        return QStringLiteral("složka neexistuje");
    case ENOTDIR:
        return QStringLiteral("cesta vede přes soubor, ne přes složku");
    case EISDIR:
        return QStringLiteral("na tom místě je složka");
    case EACCES:
    case EPERM:
        return QStringLiteral("přístup byl odepřen");
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        return QStringLiteral("disk je plný");
    case ENOMEM:
        return QStringLiteral("nedostatek paměti");
    default:
        return QStringLiteral("chyba vstupu a výstupu %1").arg(chyba.GetKod());
    }
}

} // namespace

void TDijkstra::PripojPrubeh() {
    Akce_Prubeh = new QAction(QStringLiteral("Průběh výpočtu…"), this);
    Akce_Prubeh->setObjectName(QStringLiteral("Akce_Prubeh"));
    Akce_Prubeh->setShortcut(Qt::Key_F9);
    Akce_Prubeh->setShortcutContext(Qt::ApplicationShortcut);
    addAction(Akce_Prubeh); // F9 works without the menu, also from the table window
    Akce_Obrazek = new QAction(QStringLiteral("Uložit obrázek…"), this);
    Akce_Obrazek->setObjectName(QStringLiteral("Akce_Obrazek"));
    Akce_PracovniList = new QAction(QStringLiteral("Pracovní list (PDF)…"), this);
    Akce_PracovniList->setObjectName(QStringLiteral("Akce_PracovniList"));
    const std::pair<QAction*, void (TDijkstra::*)()> akce[] = {
        {Akce_Prubeh, &TDijkstra::PrubehVypoctuClick},
        {Akce_Obrazek, &TDijkstra::UlozObrazekClick},
        {Akce_PracovniList, &TDijkstra::PracovniListClick},
    };
    for (const auto& [a, handler] : akce) {
        connect(a, &QAction::triggered, this, [this, handler = handler] { Chran(handler); });
    }
    Zaznam.PoZmene = [this] { ObnovPrubeh(); };
}

void TDijkstra::PripojZaznam() {
    Zaznam.Vyprazdni();
    Graf->SetPozorovatel(&Zaznam);
}

bool TDijkstra::LzeZpet() const {
    return Graf && Graf->GetFronta() && !Graf->GetFronta()->JePrazdna() &&
           Btn_D_Dalsi->isEnabled() && Zaznam.GetPocetKroku() > 0;
}

void TDijkstra::ObnovPrubeh() {
    if (Prubeh == nullptr) {
        return;
    }
    Prubeh->Obnov();
    Prubeh->SetLzeZpet(LzeZpet());
}

// F9 in the table window goes back to the main window.
void TDijkstra::PrubehVypoctuClick() {
    if (Prubeh != nullptr && Prubeh->isActiveWindow()) {
        raise();
        activateWindow();
        return;
    }
    bool placeni = false;
    if (Prubeh == nullptr) {
        Prubeh = new OknoPrubehu(Zaznam, Vystup_.Oddelovac, this);
        Prubeh->setFont(font());
        NastavZkratky(*Prubeh);
        connect(Prubeh, &OknoPrubehu::ZpetOKrok, this,
                [this] { Chran(&TDijkstra::ZpetOKrokClick); });
        connect(Prubeh, &OknoPrubehu::UlozitCsv, this, [this] { Chran(&TDijkstra::UlozCsvClick); });
        placeni = true;
    }
    ObnovPrubeh();
    if (placeni) {
        // Beside the main window where the screen leaves room, as wide as the table needs.
        const QScreen* obrazovka = screen();
        const QRect volno = obrazovka != nullptr ? obrazovka->availableGeometry() : QRect();
        Prubeh->resize(std::clamp(Prubeh->SirkaObsahu(), 640, std::max(640, volno.width() - 40)),
                       460);
        const QPoint vpravo = frameGeometry().topRight() + QPoint(8, 0);
        if (volno.contains(QRect(vpravo, Prubeh->frameGeometry().size()))) {
            Prubeh->move(vpravo);
        }
    }
    Prubeh->show();
    Prubeh->raise();
    Prubeh->activateWindow();
}

// The step run again from its own start vertex to one step fewer, through the steps of "Po
// Krocích" and ">>": the engine is deterministic, so the panes, the drawing, the table and the
// next ">>" are what they were after that step.
void TDijkstra::ZpetOKrokClick() {
    if (!LzeZpet()) {
        return;
    }
    const std::int32_t start = Zaznam.GetStart();
    const std::int32_t kroku = Zaznam.GetPocetKroku() - 1;
    Graf->ZrusFrontu();
    // "Po Krocích" with the run's start vertex.
    PripravKrokovani();
    ZacniKrokovani(start);
    for (std::int32_t k = 0; k < kroku; ++k) {
        Btn_D_DalsiClick();
    }
    ObnovPrubeh();
}

void TDijkstra::UlozExport(const QString& cesta, const std::function<std::string()>& obsah) {
    QString duvod;
    try {
        const std::string bajty = obsah();
        BezpecnyZapis zapis(QFile::encodeName(cesta).toStdString());
        zapis.Zapis(bajty);
        zapis.Dokonci();
        return;
    } catch (const ChybaSouboru& chyba) {
        duvod = Duvod(chyba);
    } catch (const std::bad_alloc&) {
        duvod = QStringLiteral("nedostatek paměti");
    }
    Zobraz(ChybovaZprava(QStringLiteral("Soubor %1 se nepodařilo uložit: %2").arg(cesta, duvod)));
}

void TDijkstra::UlozCsvClick() {
    if (Zaznam.JePrazdny() || Zaznam.JePrilisVelky()) {
        return;
    }
    Vyprazdni();
    const std::optional<QString> cesta = Dialogy_.UlozExport(DruhExportu::Csv);
    if (!cesta) {
        return;
    }
    UlozExport(*cesta, [this] { return TabulkaCsv(TextyTabulky(Zaznam, Vystup_.Oddelovac)); });
}

void TDijkstra::UlozObrazekClick() {
    if (Plocha->GetObraz().isNull()) {
        return;
    }
    if (Graf && Graf->GetPocetVrcholu() > THvezda::KresliNejvyse) {
        Zobraz(Oznameni(QStringLiteral("Obrázek lze uložit jen pro graf, který se kreslí: "
                                       "nejvýše %1 vrcholů.")
                            .arg(THvezda::KresliNejvyse)));
        return;
    }
    Vyprazdni();
    const std::optional<QString> cesta = Dialogy_.UlozExport(DruhExportu::Obrazek);
    if (!cesta) {
        return;
    }
    const bool svg =
        QFileInfo(*cesta).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0;
    UlozExport(*cesta, [this, svg] { return svg ? SvgPlochy(*Plocha) : PngPlochy(*Plocha); });
}

void TDijkstra::PracovniListClick() {
    if (!Graf) {
        return;
    }
    if (Graf->GetPocetVrcholu() > THvezda::KresliNejvyse) {
        Zobraz(Oznameni(QStringLiteral("Pracovní list lze vytvořit jen pro graf, který se kreslí: "
                                       "nejvýše %1 vrcholů.")
                            .arg(THvezda::KresliNejvyse)));
        return;
    }
    const auto start = CtiVrchol(Edit_start, QString::fromUtf8(ChybaStartu));
    if (!start) {
        return;
    }
    const std::optional<QString> cesta = Dialogy_.UlozExport(DruhExportu::PracovniList);
    if (!cesta) {
        return;
    }
    UlozExport(*cesta, [this, start = *start] {
        return PracovniList(*Graf, start, Vystup_.Oddelovac, Plocha->font());
    });
}
