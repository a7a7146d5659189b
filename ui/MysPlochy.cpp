// The mouse on the drawing surface turned into the window's editing commands.

#include "ui/MysPlochy.h"

#include "graph/THvezda.h"
#include "graph/Zasah.h"
#include "ui/CilMysi.h"
#include "ui/QtPlocha.h"

#include <QLine>
#include <QMouseEvent>

// Follows one left-button drag at a time: eventFilter sorts the surface's mouse events, Stisk
// picks the vertex under the pointer and the kind of drag, Pohyb carries it on, Pusteni finishes
// it and Konec returns to rest. Tah_, Vrchol and Odstup carry the drag from one event to the next
// and count only while Tah_ is not Zadny. Graph edits go through Okno, while the cursor and the
// dragged line are set on the surface directly.
MysPlochy::MysPlochy(QtPlocha& plocha, CilMysi& okno, QObject* rodic)
    : QObject(rodic), Okno(okno), Plocha(&plocha) {
    Plocha->installEventFilter(this);
}

// The window is reached only for the mouse: other events also come while it is being destroyed.
bool MysPlochy::eventFilter(QObject* objekt, QEvent* udalost) {
    switch (udalost->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        if (objekt == Plocha) {
            break;
        }
        return false;
    default:
        return false;
    }
    const auto* mys = static_cast<QMouseEvent*>(udalost);
    const QPoint misto = mys->position().toPoint();
    switch (udalost->type()) {
    case QEvent::MouseButtonPress:
        if (mys->button() == Qt::LeftButton) {
            Stisk(misto, mys->modifiers());
        } else {
            Konec(); // another button ends a drag
        }
        break;
    case QEvent::MouseButtonDblClick:
        // Qt sends the double click in place of a second press, so no drag starts here and the
        // release that follows finds none.
        Konec();
        if (mys->button() == Qt::LeftButton) {
            Okno.PlochaDvojklik(misto.x(), misto.y());
        }
        break;
    case QEvent::MouseMove:
        if (mys->buttons() & Qt::LeftButton) {
            Pohyb(misto);
        }
        break;
    default:
        if (mys->button() == Qt::LeftButton) {
            Pusteni(misto);
        }
        break;
    }
    return false;
}

void MysPlochy::Stisk(QPoint misto, Qt::KeyboardModifiers klavesy) {
    Konec();
    if (!Okno.UpravujeMys()) {
        return;
    }
    const Zasah zasah = NaMiste(*Okno.GetGraf(), misto.x(), misto.y());
    if (zasah.Co != Zasah::Druh::Vrchol) {
        return;
    }
    Vrchol = zasah.A;
    std::int32_t x = 0;
    std::int32_t y = 0;
    Okno.GetGraf()->NajdiVrchol(Vrchol)->GetSouradnice(x, y);
    // Keeps the grip: with the centre at (100, 80) and the press at (104, 77), Odstup is (-4, 3),
    // so a pointer at (154, 97) puts the centre at (150, 100).
    Odstup = QPoint(x, y) - misto;
    Tah_ = klavesy & Qt::ControlModifier ? Tah::Presun : Tah::Hrana;
    Plocha->setCursor(Tah_ == Tah::Presun ? Qt::ClosedHandCursor : Qt::CrossCursor);
}

void MysPlochy::Pohyb(QPoint misto) {
    if (Tah_ == Tah::Presun) {
        Presun(misto);
    } else if (Tah_ == Tah::Hrana) {
        // A shortcut may have replaced the graph or started a run while the button was held.
        const Vrcholy* vrchol = Okno.UpravujeMys() ? Okno.GetGraf()->NajdiVrchol(Vrchol) : nullptr;
        if (vrchol == nullptr) {
            Konec();
            return;
        }
        std::int32_t x = 0;
        std::int32_t y = 0;
        vrchol->GetSouradnice(x, y);
        Plocha->SetTazenaHrana(QLine(QPoint(x, y), misto));
    }
}

void MysPlochy::Presun(QPoint misto) {
    const QPoint stred = misto + Odstup;
    Okno.PlochaPresun(Vrchol, stred.x(), stred.y());
}

void MysPlochy::Pusteni(QPoint misto) {
    if (Tah_ == Tah::Presun) {
        Presun(misto);
    } else if (Tah_ == Tah::Hrana && Okno.UpravujeMys()) {
        const Zasah zasah = NaMiste(*Okno.GetGraf(), misto.x(), misto.y());
        if (zasah.Co == Zasah::Druh::Vrchol && zasah.A != Vrchol) {
            // Konec sets Vrchol to -1, so the number is copied first.
            const std::int32_t odkud = Vrchol;
            Konec(); // before the dialog opens
            Okno.PlochaSpoj(odkud, zasah.A);
        }
    }
    Konec();
}

void MysPlochy::Konec() {
    if (Tah_ != Tah::Zadny) {
        Plocha->unsetCursor();
        Plocha->ZrusTazenouHranu();
    }
    // The state is cleared before the window is told, so an event or another Konec arriving during
    // PlochaPresunuto finds no drag, and a move's end is reported once.
    const bool presun = Tah_ == Tah::Presun;
    Tah_ = Tah::Zadny;
    Vrchol = -1;
    if (presun) {
        Okno.PlochaPresunuto();
    }
}
