// A file dropped on the main window, taken to "Načti".

#include "ui/PusteniSouboru.h"

#include "ui/OtevreniSouboru.h"

#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

PusteniSouboru::PusteniSouboru(QWidget& okno, OtevreniSouboru& cil)
    : QObject(&okno), Okno(okno), Cil(cil) {
    Okno.setAcceptDrops(true);
    Okno.installEventFilter(this);
    for (QLineEdit* pole : Okno.findChildren<QLineEdit*>()) {
        pole->installEventFilter(this);
    }
}

std::optional<QString> PusteniSouboru::Soubor(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls() || data->urls().isEmpty()) {
        return std::nullopt;
    }
    const QUrl prvni = data->urls().constFirst();
    if (!prvni.isLocalFile() || prvni.toLocalFile().isEmpty()) {
        return std::nullopt;
    }
    return prvni.toLocalFile();
}

bool PusteniSouboru::eventFilter(QObject* /*objekt*/, QEvent* udalost) {
    switch (udalost->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* tah = static_cast<QDropEvent*>(udalost);
        if (!Soubor(tah->mimeData())) {
            return false;
        }
        tah->setDropAction(Qt::CopyAction);
        tah->accept();
        return true;
    }
    case QEvent::Drop: {
        auto* pusteni = static_cast<QDropEvent*>(udalost);
        const std::optional<QString> soubor = Soubor(pusteni->mimeData());
        if (!soubor) {
            return false;
        }
        pusteni->setDropAction(Qt::CopyAction);
        pusteni->accept();
        // The drop is answered first: the program the file came from waits for the answer, and
        // the load may open boxes that wait for the user.
        QTimer::singleShot(0, &Okno, [cil = &Cil, cesta = *soubor] { cil->Otevri(cesta); });
        return true;
    }
    default:
        return false;
    }
}
