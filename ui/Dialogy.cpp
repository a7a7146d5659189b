// The message boxes and their captions, the application title, and the real dialogs behind Dialogy.

#include "ui/Dialogy.h"

#include "ui/DialogSady.h"
#include "ui/NovaHrana.h"
#include "ui/NovyVrchol.h"
#include "ui/Pismo.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>
#include <limits>

Zprava ChybaFormatu(const QString& text) {
    return {DruhZpravy::ChybaFormatu, text, QStringLiteral("Špatný formát")};
}

Zprava Otazka(const QString& text) {
    return {DruhZpravy::Otazka, text, QStringLiteral("Uložení")};
}

Zprava ChybaNacitani() {
    return {DruhZpravy::ChybaNacitani, QStringLiteral("Chyba při načítání souboru"),
            QStringLiteral("Chyba")};
}

Zprava ChybaImportu(const QString& text) {
    return {DruhZpravy::ChybaNacitani, text, QStringLiteral("Chyba")};
}

Zprava Oznameni(const QString& text) {
    return {DruhZpravy::Oznameni, text, NazevAplikace()};
}

Zprava ChybovaZprava(const QString& text) {
    const bool tecka = !text.isEmpty() && text.back() > u'.';
    return {DruhZpravy::ChybovaZprava, tecka ? text + u'.' : text, NazevAplikace()};
}

QString NazevAplikace(const QString& cestaProgramu) {
    const QString jmeno = QFileInfo(cestaProgramu).fileName().section(u'.', 0, 0);
    return jmeno.left(1) + jmeno.mid(1).toLower();
}

QString NazevAplikace() {
    return NazevAplikace(QCoreApplication::applicationFilePath());
}

namespace {

// The encoding choice of a text file dialog, one more row of its grid under the file type. The
// graph file is Windows-1250, which "ANSI" stands for; the choice is shown and never read.
void PridejKodovani(QFileDialog& dialog) {
    auto* mrizka = qobject_cast<QGridLayout*>(dialog.layout());
    if (mrizka == nullptr) {
        return;
    }
    auto* popisek = new QLabel(QStringLiteral("Kódování:"), &dialog);
    popisek->setObjectName(QStringLiteral("lb_kodovani"));
    popisek->setTextFormat(Qt::PlainText);
    auto* volba = new QComboBox(&dialog);
    volba->setObjectName(QStringLiteral("Kodovani"));
    volba->addItems({QStringLiteral("ANSI"), QStringLiteral("ASCII"), QStringLiteral("Unicode"),
                     QStringLiteral("Big Endian Unicode"), QStringLiteral("UTF-8"),
                     QStringLiteral("UTF-7")});
    popisek->setBuddy(volba);
    const int radek = mrizka->rowCount();
    mrizka->addWidget(popisek, radek, 0);
    mrizka->addWidget(volba, radek, 1);
}

QFileDialog* SouborovyDialog(QWidget* okno, const char* jmeno, QFileDialog::AcceptMode rezim) {
    auto* dialog = new QFileDialog(okno);
    dialog->setObjectName(QString::fromLatin1(jmeno));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(rezim);
    // Open accepts a name of a file that does not exist (the load then fails); save replaces a file
    // without asking and adds no extension.
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    PridejKodovani(*dialog);
    return dialog;
}

struct Vzhled {
    QMessageBox::Icon Ikona;
    QMessageBox::StandardButtons Tlacitka;
};

Vzhled VzhledZpravy(DruhZpravy druh) {
    switch (druh) {
    case DruhZpravy::Otazka:
        return {QMessageBox::Question, QMessageBox::Yes | QMessageBox::No};
    case DruhZpravy::ChybaNacitani:
        return {QMessageBox::Warning, QMessageBox::Ok};
    case DruhZpravy::ChybovaZprava:
        return {QMessageBox::Critical, QMessageBox::Ok};
    case DruhZpravy::ChybaFormatu:
    case DruhZpravy::Oznameni:
        break;
    }
    return {QMessageBox::NoIcon, QMessageBox::Ok};
}

// The real box of a message, over the window; the notice has no parent and is centred on the
// screen. A Yes/No question must be answered with Yes or No: Esc and the close box (Alt+F4 too) do
// nothing there, as in the system's own Yes/No boxes, where QMessageBox alone would take them for
// No.
class Box : public QMessageBox {
public:
    Box(const Zprava& zprava, QWidget* okno)
        : QMessageBox(VzhledZpravy(zprava.Druh).Ikona, zprava.Titulek, zprava.Text,
                      VzhledZpravy(zprava.Druh).Tlacitka,
                      zprava.Druh == DruhZpravy::Oznameni ? nullptr : okno),
          MusiOdpovedet(zprava.Druh == DruhZpravy::Otazka) {
        setTextFormat(Qt::PlainText);
        if (MusiOdpovedet) {
            setDefaultButton(QMessageBox::Yes);
        }
    }

protected:
    // The box has its size only once QMessageBox has laid it out here, just before it appears. Qt's
    // own place for a box without a parent lies above the centre, by a guessed frame; this one
    // centres the frame as far as the platform knows it yet, as the main window does.
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        if (parentWidget() == nullptr && screen() != nullptr) {
            move(pos() + screen()->availableGeometry().center() - frameGeometry().center());
        }
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (MusiOdpovedet && event->matches(QKeySequence::Cancel)) {
            return;
        }
        QMessageBox::keyPressEvent(event);
    }

    void closeEvent(QCloseEvent* event) override {
        if (MusiOdpovedet) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }

private:
    const bool MusiOdpovedet;
};

} // namespace

void QtDialogy::Pripoj(QWidget* okno, TNova_Hrana* novaHrana, TNovy_vrchol* novyVrchol) {
    Okno = okno;
    Nova_Hrana = novaHrana;
    Novy_vrchol = novyVrchol;
}

bool QtDialogy::Zobraz(const Zprava& zprava) {
    Box box(zprava, Okno);
    return box.exec() == QMessageBox::Yes;
}

std::optional<QString> QtDialogy::Vyber(QFileDialog& dialog, QString& posledni) {
    if (!posledni.isEmpty()) {
        dialog.selectFile(posledni);
    }
    const int vysledek = dialog.exec();
    // A name confirmed with Enter while the completer lists it leaves that list open after the
    // dialog has closed, over the window, where it would swallow the next click.
    for (QCompleter* doplnovani : dialog.findChildren<QCompleter*>()) {
        doplnovani->popup()->hide();
    }
    if (vysledek != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    posledni = dialog.selectedFiles().constFirst();
    return posledni;
}

std::optional<QString> QtDialogy::Otevri() {
    if (OpenTXT == nullptr) {
        OpenTXT = SouborovyDialog(Okno, "OpenTXT", QFileDialog::AcceptOpen);
    }
    if (!Slozky.isEmpty()) {
        OpenTXT->setHistory(Slozky);
    }
    return Vyber(*OpenTXT, PosledniOtevreny);
}

std::optional<QString> QtDialogy::Uloz() {
    if (SaveTXT == nullptr) {
        SaveTXT = SouborovyDialog(Okno, "SaveTXT", QFileDialog::AcceptSave);
    }
    if (!Slozky.isEmpty()) {
        SaveTXT->setHistory(Slozky);
    }
    return Vyber(*SaveTXT, PosledniUlozeny);
}

void QtDialogy::NastavNedavne(const QStringList& soubory) {
    Slozky.clear();
    for (const QString& soubor : soubory) {
        const QString slozka = QFileInfo(soubor).absolutePath();
        if (!Slozky.contains(slozka)) {
            Slozky << slozka;
        }
    }
}

std::optional<QString> QtDialogy::Vstup(const QString& titulek, const QString& popisek,
                                        const QString& text) {
    QInputDialog dialog(Okno);
    dialog.setFont(PismoOkna());
    dialog.setWindowTitle(titulek);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(popisek);
    dialog.setTextValue(text);
    dialog.setOkButtonText(QStringLiteral("Změnit"));
    dialog.setCancelButtonText(QStringLiteral("Storno"));
    for (QLabel* l : dialog.findChildren<QLabel*>()) {
        l->setTextFormat(Qt::PlainText);
    }
    for (QLineEdit* pole : dialog.findChildren<QLineEdit*>()) {
        pole->setMaxLength(std::numeric_limits<int>::max()); // as long as the vertex dialog takes
    }
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.textValue();
}

std::optional<QString> QtDialogy::NovyNazev(std::int32_t cislo, const QString& nazev) {
    return Vstup(QStringLiteral("Přejmenovat vrchol"),
                 QStringLiteral("Nový název vrcholu %1:").arg(cislo), nazev);
}

std::optional<QString> QtDialogy::NovaVaha(std::int32_t a, std::int32_t b, const QString& vaha) {
    return Vstup(QStringLiteral("Změnit váhu hrany"),
                 QStringLiteral("Nová váha hrany %1–%2:").arg(a).arg(b), vaha);
}

std::optional<TextyDialogu> QtDialogy::NovyVrchol() {
    if (Novy_vrchol->exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return TextyDialogu{Novy_vrchol->Edit_x->text(), Novy_vrchol->Edit_y->text(),
                        Novy_vrchol->Edit_nazev->text()};
}

std::optional<TextyDialogu> QtDialogy::NovaHrana() {
    if (Nova_Hrana->exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return TextyDialogu{Nova_Hrana->Edit_V1->text(), Nova_Hrana->Edit_V2->text(),
                        Nova_Hrana->Edit_Ohodnoceni->text()};
}

std::optional<TextyDialogu> QtDialogy::NovyVrchol(const Predvyplneni& predvyplneni) {
    Novy_vrchol->Predvypln(predvyplneni.Prvni, predvyplneni.Druhy);
    return NovyVrchol();
}

std::optional<TextyDialogu> QtDialogy::NovaHrana(const Predvyplneni& predvyplneni) {
    Nova_Hrana->Predvypln(predvyplneni.Prvni, predvyplneni.Druhy);
    return NovaHrana();
}

namespace {

// The filters and the suffixes of a kind's formats, in the order of their table.
struct FiltryExportu {
    QStringList Filtry;
    QStringList Pripony; // the default suffix of each filter
};

FiltryExportu Filtry(DruhExportu druh) {
    FiltryExportu filtry;
    for (const FormatExportu& f : FormatyExportu()) {
        if (f.Druh == druh) {
            filtry.Filtry << QString::fromUtf8(f.Filtr);
            filtry.Pripony << QString::fromLatin1(f.Pripona);
        }
    }
    return filtry;
}

// The save dialog of an export. The suffix names the format, so a name whose suffix is none of
// the dialog's types gets the chosen type's suffix, a name without one too; this happens before
// the dialog asks whether to replace a file of that name, so that it asks about the file written.
class UlozeniExportu : public QFileDialog {
public:
    UlozeniExportu(QWidget* rodic, const FiltryExportu& filtry)
        : QFileDialog(rodic), Filtry(filtry.Filtry), Pripony(filtry.Pripony) {}

    void accept() override {
        const auto k = std::max<qsizetype>(Filtry.indexOf(selectedNameFilter()), 0);
        setDefaultSuffix(Pripony[k]);
        const QStringList soubory = selectedFiles();
        auto* jmeno = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (soubory.size() == 1 && jmeno != nullptr) {
            const QFileInfo soubor(soubory.constFirst());
            if (!soubor.isDir() && !Pripony.contains(soubor.suffix(), Qt::CaseInsensitive)) {
                jmeno->setText(soubor.filePath() + u'.' + Pripony[k]);
            }
        }
        QFileDialog::accept();
    }

private:
    QStringList Filtry;
    QStringList Pripony;
};

} // namespace

// Non-native like the graph file's dialogs.
std::optional<QString> QtDialogy::UlozExport(DruhExportu druh) {
    const auto i = static_cast<std::size_t>(druh);
    if (Exporty[i] == nullptr) {
        const FiltryExportu filtry = Filtry(druh);
        auto* dialog = new UlozeniExportu(Okno, filtry);
        dialog->setObjectName(QString::fromLatin1(DialogDruhu(druh).Jmeno));
        dialog->setWindowTitle(QString::fromUtf8(DialogDruhu(druh).Titulek));
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setNameFilters(filtry.Filtry);
        dialog->setDefaultSuffix(filtry.Pripony.front());
        Exporty[i] = dialog;
    }
    return Vyber(*Exporty[i], PosledniExporty[i]);
}

// Non-native like the graph file's dialogs. The filters name the formats the import reads; a
// file of any other name is read in the format its first bytes show.
std::optional<QString> QtDialogy::OtevriImport() {
    if (OpenImport == nullptr) {
        OpenImport = new QFileDialog(Okno);
        OpenImport->setObjectName(QStringLiteral("OpenImport"));
        OpenImport->setWindowTitle(QStringLiteral("Importovat graf"));
        OpenImport->setOption(QFileDialog::DontUseNativeDialog);
        OpenImport->setAcceptMode(QFileDialog::AcceptOpen);
        OpenImport->setFileMode(QFileDialog::ExistingFile);
        OpenImport->setNameFilters(
            {QStringLiteral("Grafy jiných programů (*.dot *.gv *.graphml *.gml)"),
             QStringLiteral("Graf DOT (*.dot *.gv)"), QStringLiteral("Graf GraphML (*.graphml)"),
             QStringLiteral("Graf GML (*.gml)"), QStringLiteral("Všechny soubory (*)")});
    }
    return Vyber(*OpenImport, PosledniImport);
}

std::optional<VolbySady> QtDialogy::SadaPracovnichListu(const VolbySady& vychozi) {
    DialogSady dialog(vychozi, Okno);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.GetVolby();
}
