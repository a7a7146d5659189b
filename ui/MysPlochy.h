#pragma once

#include <QObject>
#include <QPoint>
#include <QWidget>
#include <cstdint>

class CilMysi;
class QtPlocha;

// Turns the mouse on the drawing surface into the window's editing commands: a double click asks
// for what the window does there (a vertex on an empty place), a drag with the left button from one
// vertex to another for an edge between them, and a drag of a vertex with Ctrl held moves it. While
// an edge is dragged out, the surface shows a line from the vertex to the pointer. It only watches:
// the surface still gets every event, so the pointer-position label keeps working. Whether the
// mouse may edit at all is the window's to say (CilMysi::UpravujeMys).
class MysPlochy : public QObject {
    Q_OBJECT
public:
    // Watches plocha from now on and gives okno its commands; a child of rodic.
    MysPlochy(QtPlocha& plocha, CilMysi& okno, QObject* rodic);

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    enum class Tah { Zadny, Hrana, Presun };

    void Stisk(QPoint misto, Qt::KeyboardModifiers klavesy);
    void Pohyb(QPoint misto);
    void Pusteni(QPoint misto);
    // Asks the window to put the vertex being moved where the pointer has taken it.
    void Presun(QPoint misto);
    void Konec();

    CilMysi& Okno;
    QtPlocha* const Plocha; // the window's surface, watched
    Tah Tah_ = Tah::Zadny;
    std::int32_t Vrchol = -1; // the vertex the drag started on
    QPoint Odstup;            // from the pointer at the press to that vertex's centre
};
