#include "ui/Dialogy.h"

#include "ui/NovaHrana.h"
#include "ui/NovyVrchol.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>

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

QFileDialog* SouborovyDialog(QWidget* okno, const char* jmeno, QFileDialog::AcceptMode rezim) {
    auto* dialog = new QFileDialog(okno);
    dialog->setObjectName(QString::fromLatin1(jmeno));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(rezim);
    // Open accepts a name of a file that does not exist (the load then fails); save replaces a file
    // without asking and adds no extension.
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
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

} // namespace

void QtDialogy::Pripoj(QWidget* okno, TNova_Hrana* novaHrana, TNovy_vrchol* novyVrchol) {
    Okno = okno;
    Nova_Hrana = novaHrana;
    Novy_vrchol = novyVrchol;
}

bool QtDialogy::Zobraz(const Zprava& zprava) {
    const Vzhled vzhled = VzhledZpravy(zprava.Druh);
    // The notice is centred on the screen, the other boxes over the window.
    QMessageBox box(vzhled.Ikona, zprava.Titulek, zprava.Text, vzhled.Tlacitka,
                    zprava.Druh == DruhZpravy::Oznameni ? nullptr : Okno);
    box.setTextFormat(Qt::PlainText);
    if (zprava.Druh == DruhZpravy::Otazka)
        box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

std::optional<QString> QtDialogy::Vyber(QFileDialog& dialog, QString& posledni) {
    if (!posledni.isEmpty())
        dialog.selectFile(posledni);
    const int vysledek = dialog.exec();
    // A name confirmed with Enter while the completer lists it leaves that list open after the
    // dialog has closed, over the window, where it would swallow the next click.
    for (QCompleter* doplnovani : dialog.findChildren<QCompleter*>())
        doplnovani->popup()->hide();
    if (vysledek != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    posledni = dialog.selectedFiles().constFirst();
    return posledni;
}

std::optional<QString> QtDialogy::Otevri() {
    if (OpenTXT == nullptr)
        OpenTXT = SouborovyDialog(Okno, "OpenTXT", QFileDialog::AcceptOpen);
    return Vyber(*OpenTXT, PosledniOtevreny);
}

std::optional<QString> QtDialogy::Uloz() {
    if (SaveTXT == nullptr)
        SaveTXT = SouborovyDialog(Okno, "SaveTXT", QFileDialog::AcceptSave);
    return Vyber(*SaveTXT, PosledniUlozeny);
}

std::optional<TextyDialogu> QtDialogy::NovyVrchol() {
    if (Novy_vrchol->exec() != QDialog::Accepted)
        return std::nullopt;
    return TextyDialogu{Novy_vrchol->Edit_x->text(), Novy_vrchol->Edit_y->text(),
                        Novy_vrchol->Edit_nazev->text()};
}

std::optional<TextyDialogu> QtDialogy::NovaHrana() {
    if (Nova_Hrana->exec() != QDialog::Accepted)
        return std::nullopt;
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
