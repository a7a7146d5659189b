// The dialog of a class set of worksheets.

#include "ui/DialogSady.h"

#include "ui/Pismo.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Gives back the same pointer with its concrete type, so a control is created, named and stored in
// its member in one expression. The name is read as Latin-1, so it must stay within that character
// set.
template <typename T>
T* Pojmenuj(T* ovladac, const char* jmeno) {
    ovladac->setObjectName(QString::fromLatin1(jmeno));
    return ovladac;
}

// The range goes in before the value: a new QSpinBox covers 0 to 99 and clamps what it is given,
// so 150 set first would end as 99. A hodnota outside od..az is likewise moved to the nearer
// limit.
QSpinBox* Cislo(QWidget* rodic, const char* jmeno, int od, int az, int hodnota) {
    auto* pole = Pojmenuj(new QSpinBox(rodic), jmeno);
    pole->setRange(od, az);
    pole->setValue(hodnota);
    return pole;
}

QLabel* Popisek(const char* text, QWidget* rodic, QWidget* pole) {
    auto* popisek = new QLabel(QString::fromUtf8(text), rodic);
    popisek->setTextFormat(Qt::PlainText);
    popisek->setBuddy(pole);
    return popisek;
}

// Two choices of which one holds, one under the other.
QVBoxLayout* Volba(QRadioButton* prvni, QRadioButton* druha, bool prvniPlati) {
    // Radio buttons with the same parent exclude one another by default. Both pairs of this dialog
    // share the dialog as parent, so without a group for each pair, choosing where the keys go
    // would clear the choice of what varies.
    auto* skupina = new QButtonGroup(prvni->parent());
    skupina->addButton(prvni);
    skupina->addButton(druha);
    (prvniPlati ? prvni : druha)->setChecked(true);
    // Created without a parent; the form layout takes ownership when the row is added.
    auto* sloupec = new QVBoxLayout;
    sloupec->addWidget(prvni);
    sloupec->addWidget(druha);
    return sloupec;
}

} // namespace

DialogSady::DialogSady(const VolbySady& volby, QWidget* rodic)
    : QDialog(rodic, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      Volby(volby) {
    setObjectName(QStringLiteral("DialogSady"));
    setWindowTitle(QStringLiteral("Sada pracovních listů"));
    setFont(PismoOkna());
    const PopisSady& p = volby.Popis;

    Pocet = Cislo(this, "Pocet", 1, SadaListu::NejviceVariant, p.PocetVariant);
    JenVahy = Pojmenuj(
        new QRadioButton(QStringLiteral("jen váhy hran (počáteční vrchol z hlavního okna)"), this),
        "JenVahy");
    IStart = Pojmenuj(
        new QRadioButton(QStringLiteral("váhy hran i počáteční vrchol (vylosuje se)"), this),
        "IStart");
    // Both limits accept the full range, so the lower can be set above the upper; Over catches
    // that.
    VahaOd = Cislo(this, "VahaOd", 0, SadaListu::NejvyssiVaha, p.VahaOd);
    VahaDo = Cislo(this, "VahaDo", 0, SadaListu::NejvyssiVaha, p.VahaDo);
    // A line edit, since the seed is a 64-bit unsigned number and a QSpinBox holds only an int:
    // 5000000000 would not fit.
    Seminko = Pojmenuj(new QLineEdit(QString::number(p.Seminko), this), "Seminko");
    NoveSeminko = Pojmenuj(new QPushButton(QStringLiteral("Nové semínko"), this), "NoveSeminko");
    // Push buttons in a QDialog are auto-default; left so, this one could take the Enter key and
    // draw another seed instead of accepting the dialog.
    NoveSeminko->setAutoDefault(false);
    Otazky = Pojmenuj(
        new QCheckBox(
            QStringLiteral("přidat otázku „Co bude dál?“: snímek výpočtu a co udělá další krok"),
            this),
        "Otazky");
    Otazky->setChecked(p.CoBudeDal);
    KliceZvlast =
        Pojmenuj(new QRadioButton(QStringLiteral("do zvláštního PDF"), this), "KliceZvlast");
    KliceSListy =
        Pojmenuj(new QRadioButton(QStringLiteral("do téhož PDF za listy"), this), "KliceSListy");
    Chyba = Pojmenuj(new QLabel(this), "Chyba");
    Chyba->setTextFormat(Qt::PlainText);
    auto* tlacitka = new QDialogButtonBox(this);
    Vytvorit = Pojmenuj(
        tlacitka->addButton(QStringLiteral("Vytvořit"), QDialogButtonBox::AcceptRole), "Vytvorit");
    Storno = Pojmenuj(tlacitka->addButton(QStringLiteral("Storno"), QDialogButtonBox::RejectRole),
                      "Storno");
    connect(tlacitka, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* pocet = new QHBoxLayout;
    pocet->addWidget(Pocet);
    pocet->addStretch();
    auto* vahy = new QHBoxLayout;
    vahy->addWidget(VahaOd);
    vahy->addWidget(Popisek("až", this, VahaDo));
    vahy->addWidget(VahaDo);
    vahy->addStretch();
    auto* seminko = new QHBoxLayout;
    seminko->addWidget(Seminko);
    seminko->addWidget(NoveSeminko);
    auto* formular = new QFormLayout;
    formular->addRow(Popisek("Počet variant:", this, Pocet), pocet);
    formular->addRow(Popisek("Mění se:", this, JenVahy), Volba(JenVahy, IStart, !p.LosovatStart));
    formular->addRow(Popisek("Váhy hran (celá čísla):", this, VahaOd), vahy);
    formular->addRow(Popisek("Semínko:", this, Seminko), seminko);
    formular->addRow(Otazky);
    formular->addRow(Popisek("Klíče k listům:", this, KliceZvlast),
                     Volba(KliceZvlast, KliceSListy, volby.KliceZvlast));
    auto* okno = new QVBoxLayout(this);
    okno->addLayout(formular);
    okno->addWidget(Chyba);
    okno->addWidget(tlacitka);

    // The leading :: is needed because the button member hides the free function of the same name.
    // Changing the text emits textChanged, which runs Over and so stores the new seed.
    connect(NoveSeminko, &QPushButton::clicked, this,
            [this] { Seminko->setText(QString::number(::NoveSeminko())); });
    connect(Seminko, &QLineEdit::textChanged, this, &DialogSady::Over);
    connect(VahaOd, &QSpinBox::valueChanged, this, &DialogSady::Over);
    connect(VahaDo, &QSpinBox::valueChanged, this, &DialogSady::Over);
    // The fields were filled before the signals were connected, so nothing has been checked yet.
    // This call sets the initial state of Chyba and Vytvorit, even for limits that arrive
    // reversed.
    Over();
}

// Runs on each change of the seed or a weight limit. A readable seed is stored at once; an
// unreadable one leaves the last good seed in Volby and blocks Vytvorit. The seed's error takes
// precedence over that of the limits. Limits 7 and 3 are refused, while 4 and 4 pass.
void DialogSady::Over() {
    const std::optional<std::uint64_t> seminko = CtiSeminko(Seminko->text().toStdString());
    if (seminko) {
        Volby.Popis.Seminko = *seminko;
    }
    QString chyba;
    if (!seminko) {
        chyba = QStringLiteral("Semínko musí být celé nezáporné číslo.");
    } else if (VahaOd->value() > VahaDo->value()) {
        chyba = QStringLiteral("Dolní mez vah nesmí být větší než horní.");
    }
    Chyba->setText(chyba);
    Chyba->setVisible(!chyba.isEmpty());
    Vytvorit->setEnabled(chyba.isEmpty());
}

// Starts from the stored copy, which carries the seed kept by Over and whatever the dialog has no
// control for, then overwrites the rest from the controls. One button of each pair is enough to
// read, as exactly one is checked.
VolbySady DialogSady::GetVolby() const {
    VolbySady volby = Volby;
    volby.Popis.PocetVariant = Pocet->value();
    volby.Popis.LosovatStart = IStart->isChecked();
    volby.Popis.VahaOd = VahaOd->value();
    volby.Popis.VahaDo = VahaDo->value();
    volby.Popis.CoBudeDal = Otazky->isChecked();
    volby.KliceZvlast = KliceZvlast->isChecked();
    return volby;
}
