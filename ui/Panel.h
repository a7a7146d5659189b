#pragma once

#include "graph/TMemo.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class QFontMetricsF;
class QTextLayout;

// A read-only text pane of the window: a list of lines in one font, one line a row of the same
// height, so that only the rows on screen are ever laid out and a pane of a million lines fills and
// scrolls as fast as one of ten. Rows do not wrap; the horizontal scroll bar shows where one is
// wider than the pane. Text can be selected with the mouse and copied (Ctrl+C, Ctrl+A, the context
// menu).
//
// The lines are kept in one UTF-8 buffer with the end of each line in a second array (standard
// containers, no object per line). What a pane holds is bounded, because a run on a long chain
// writes text that grows with the square of its length: once the lines would exceed the bound,
// every further line is left out, and one last row says how many were. A line longer than
// MaxZnakuRadku characters is kept shortened, ending in "…": laying out a line of a million
// characters would freeze the window. toPlainText gives the rows as shown, the shortened lines and
// the last row included.
//
// Add writes straight into the buffer; the view (scroll bars, position, painting) follows in
// Ukaz, which the window calls at the end of each command and before each box it shows.
//
// Screen readers get the rows as the text of a read-only text (PristupnyPanel), with the same
// offsets as toPlainText; the offsets of the lines are measured only once one asks for them.
class Panel : public QAbstractScrollArea, public TMemo {
    Q_OBJECT
public:
    // The most text a pane holds: the bytes of its lines with a line end each.
    static constexpr std::size_t MaxBajtu = 64 * 1024 * 1024;
    // Characters of a line beyond this many are left out of the pane.
    static constexpr std::size_t MaxZnakuRadku = 10'000;

    explicit Panel(QWidget* parent = nullptr, std::size_t maxBajtu = MaxBajtu);

    void Clear() override;
    // When memory runs out the line is left out as if the pane were full, and std::bad_alloc goes
    // on to the caller; the pane stays as it was before the line.
    void Add(const std::string& line) override;

    // Brings the view up to what was written since the last call, as a text edit would show it:
    // the top after the pane was emptied, the end after lines were appended while the end was in
    // view. Allocates nothing that grows with the text, unless a screen reader listens: it is then
    // told what changed, as a text edit tells it.
    void Ukaz();
    // The former name of Ukaz.
    void Vyprazdni() { Ukaz(); }

    // The rows joined by line feeds.
    QString toPlainText() const;
    bool isReadOnly() const { return true; }
    // How many lines were left out since the pane was last emptied.
    std::size_t GetVynechano() const { return Vynechano; }

    // The selected text, rows joined by line feeds; empty when nothing is selected.
    QString selectedText() const;
    void selectAll();
    // Puts the selected text on the clipboard; nothing when nothing is selected.
    void copy() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    friend class PristupnyPanel;

    // A place in the text: a row and a position in the row's UTF-16 text.
    struct Misto {
        int radek = 0;
        int znak = 0;
        auto operator<=>(const Misto&) const = default;
    };

    int PocetRadku() const;
    std::string_view Radek(std::size_t i) const;
    QString TextRadku(int radek) const;
    QString RadekVynechanych() const { return RadekVynechanych(Vynechano); }
    static QString RadekVynechanych(std::size_t vynechano);
    // The row laid out on one line, as it is painted.
    void Rozloz(QTextLayout& layout) const;

    int VyskaRadku() const;
    int HorniOkraj() const; // where the top row starts: the margin only at the very top
    int PlnychRadku() const;
    bool KonecViditelny(int radku) const;
    void UpravPosuvniky();
    double SirkaTextu(std::string_view text, const QFontMetricsF& metriky);
    void ZmerRadky(); // the lines not measured yet
    void ZmerZnovu(); // every line, in a new font
    // The place nearest to bod, between two characters; naZnaku: the place of the character there.
    Misto MistoNa(QPoint bod, bool naZnaku = false) const;
    bool MaVyber() const { return Kotva != Kurzor; }
    void VyberDoMista(QPoint bod);
    // Shows a changed selection and tells a listening screen reader.
    void ZmenenVyber();

    // ---- The text by offsets in its UTF-16 units, as toPlainText gives it
    int ZnakuRadku(std::size_t radku) const; // where the first radku lines end
    int PocetZnaku() const;
    int OznamenychZnaku() const; // of the text as it was at the last Ukaz
    int DelkaRadku(int radek) const;
    int ZacatekRadku(int radek) const;
    int RadekNa(int pozice) const; // the row holding the offset, its line feed included
    QString TextMezi(int od, int po) const;
    Misto MistoPozice(int pozice) const;
    int Pozice(Misto misto) const;
    QRect ObdelnikZnaku(Misto misto) const; // in viewport coordinates
    void UkazMisto(Misto misto);
    // Tells a listening screen reader how the text differs from what it was at the last call.
    void OznamZmenu();

    std::size_t MaxBajtu_;
    std::string Text;                 // the lines, one after another
    std::vector<std::uint32_t> Konce; // where each line ends in Text
    std::size_t Vynechano = 0;        // lines left out since the pane was emptied
    bool Plny = false;                // from now on every line is left out

    bool Vyprazdnen = false; // emptied since the last Ukaz
    int ZobrazenoRadku = 0;  // the rows the view knew at the last Ukaz

    // What a screen reader was last told of: the lines and the count left out at the last
    // Ukaz, and how many characters that text had when the pane was emptied after it.
    std::size_t OznamenoRadku = 0;
    std::size_t OznamenoVynechano = 0;
    int SmazanoZnaku = 0;
    // Where each line ends in the text, its line feed not counted; measured when first asked.
    mutable std::vector<std::uint32_t> KonceZnaku;

    std::size_t Zmereno = 0;              // how many lines Sirka has measured
    double Sirka = 0;                     // the widest row, in pixels
    std::vector<std::int32_t> SirkyZnaku; // advances below U+3000 in 1/64 px, < 0 not measured yet

    Misto Kotva;         // where the selection started
    Misto Kurzor;        // where it ends
    bool Vybira = false; // the left button is held to select
    QPoint Mys;          // the pointer while selecting, in viewport coordinates
    QBasicTimer Posun;   // scrolls while the pointer is dragged beyond the pane
};
