// The window's text pane: lines kept in one buffer and only the visible ones laid out.

#include "ui/Panel.h"

#include "ui/PristupnyPanel.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>
#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <new>

namespace {

// The margin around the text, as a text edit's document keeps it.
constexpr int Okraj = 4;

// It takes three bytes in UTF-8, and Add counts them toward the byte limit when it shortens a
// line.
constexpr std::string_view Trojtecka = "…";

// Code points below this have their advance kept once measured.
constexpr char32_t ZnakuVTabulce = 0x3000;

// A change of more characters than this is not announced to a screen reader with its text: no one
// listens to a million characters, and the message would have to carry them all.
constexpr int MaxZnakuOznameni = 1 << 20;

// The index just after the character that starts at i: a lead byte with the continuation bytes it
// announces, or any other single byte. A multi-byte sequence is never split, and every byte of
// invalid UTF-8 counts as a character of its own, as the pane shows it.
std::size_t DalsiZnak(std::string_view text, std::size_t i) {
    // The lead byte announces the length: 0xC3 of "é" gives 2 and 0xE2 of "…" gives 3. A stray
    // continuation byte gives 1, so a caller's loop moves on by at least one byte.
    const auto b = static_cast<unsigned char>(text[i]);
    const std::size_t delka = b >= 0xF0 && b < 0xF8 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    std::size_t j = i + 1;
    // Stops early at the end of the text or at a byte that is no continuation byte, so the result
    // can't pass text.size() and the next character isn't swallowed.
    while (j < i + delka && j < text.size() &&
           (static_cast<unsigned char>(text[j]) & 0xC0) == 0x80) {
        ++j;
    }
    return j;
}

// The code point of the character from i to j, U+FFFD for invalid UTF-8.
char32_t KodZnaku(std::string_view text, std::size_t i, std::size_t j) {
    // Expects i and j as DalsiZnak pairs them, since the number of bytes between them is checked
    // against what the lead byte announces.
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
        return b;
    }
    const std::size_t delka = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
    // A stray continuation byte (delka 0) or a sequence cut short ends here, before any bits are
    // combined.
    if (delka == 0 || j - i != delka) {
        return 0xFFFD;
    }
    // The shift leaves the payload bits of the lead byte, and each continuation byte adds six
    // more. For "é" (C3 A9): 0xC3 & 0x1F = 3, then 3 << 6 | 0x29 = 0xE9.
    char32_t kod = b & (0x7F >> delka);
    for (std::size_t k = i + 1; k < j; ++k) {
        kod = (kod << 6) | (static_cast<unsigned char>(text[k]) & 0x3F);
    }
    return kod;
}

// The advance in 64ths of a pixel.
std::int32_t SirkaZnaku(const QFontMetricsF& metriky, char32_t kod) {
    // An advance of 7.5 pixels becomes 480. Whole numbers let SirkaTextu add up long rows without
    // accumulating rounding errors.
    return static_cast<std::int32_t>(
        std::lround(64 * metriky.horizontalAdvance(QString::fromUcs4(&kod, 1))));
}

} // namespace

// In SirkyZnaku, -1 stands for an advance not measured yet.
Panel::Panel(QWidget* parent, std::size_t maxBajtu)
    : QAbstractScrollArea(parent), MaxBajtu_(maxBajtu), SirkyZnaku(ZnakuVTabulce, -1) {
    // Konce keeps byte offsets into Text as 32-bit numbers, so the limit on the text must fit in
    // them.
    assert(maxBajtu <= std::numeric_limits<std::uint32_t>::max());
    // The static initialiser runs once however many panes are created, so the factory is installed
    // a single time.
    static const bool pristupny = (QAccessible::installFactory(&PristupnyPanel::Tovarna), true);
    (void)pristupny;
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    // Has to run before any row is measured: SirkaTextu reads the ASCII advances without checking
    // them for -1.
    ZmerZnovu();
    UpravPosuvniky();
}

// ---- What the graph writes

void Panel::Clear() {
    // A screen reader is told how much of the text it knew went, once however often it is emptied.
    if (!Vyprazdnen) {
        // Counted here because OznamenychZnaku may still need Text and Konce, which are emptied
        // below. A second Clear before Ukaz skips this and keeps the first count, as the screen
        // reader still knows the text from before the first one.
        SmazanoZnaku = 0;
        if (QAccessible::isActive()) {
            try {
                SmazanoZnaku = OznamenychZnaku();
            } catch (const std::bad_alloc&) {
                // told of nothing removed, then
            }
        }
    }
    // The memory goes with the text: a pane that held a huge report keeps nothing of it.
    Text = std::string();
    Konce = std::vector<std::uint32_t>();
    // The cached UTF-16 ends belong to the old rows. ZnakuRadku extends this cache without
    // checking it against the text, so it has to go together with Konce.
    KonceZnaku = std::vector<std::uint32_t>();
    Vynechano = 0;
    Plny = false;
    // Stays set until Ukaz, which then scrolls to the top and has the whole text announced as
    // replaced. Until then the counts of announced and displayed rows still describe the old text.
    Vyprazdnen = true;
    Zmereno = 0;
    Sirka = 0;
    // The selection points to rows that no longer exist, so both its ends return to the start and
    // a drag in progress is given up along with its timer.
    Kotva = Kurzor = Misto{};
    Vybira = false;
    Posun.stop();
}

// Stores the line without measuring or showing it; Ukaz does that for all lines added since the
// last call. Once a line has been refused, every later one is just counted, even one short enough
// to fit, so the omitted lines are a continuous tail that a single closing row can stand for.
void Panel::Add(const std::string& line) {
    if (Plny) {
        ++Vynechano;
        return;
    }
    std::string_view radek = line;
    bool zkracen = false;
    if (radek.size() > MaxZnakuRadku) { // a line of no more bytes has no more characters either
        std::size_t konec = 0;
        // Walks whole characters, so the cut can't fall inside a multi-byte sequence. A line with
        // many bytes but few enough characters reaches its end here and isn't marked as shortened.
        for (std::size_t znaku = 0; znaku < MaxZnakuRadku && konec < radek.size(); ++znaku) {
            konec = DalsiZnak(radek, konec);
        }
        zkracen = konec < radek.size();
        radek = radek.substr(0, konec);
    }
    const std::size_t delka = radek.size() + (zkracen ? Trojtecka.size() : 0);
    // Konce.size() stands for one line feed per stored row and the 1 for that of the new row,
    // though Text holds no line feeds. With 10 bytes in 2 rows, a line of 5 bytes needs 10 + 2 + 5
    // + 1 = 18.
    if (Text.size() + Konce.size() + delka + 1 > MaxBajtu_) {
        Plny = true;
        ++Vynechano;
        return;
    }
    const std::size_t predtim = Text.size();
    try {
        Text.append(radek);
        if (zkracen) {
            Text.append(Trojtecka);
        }
        Konce.push_back(static_cast<std::uint32_t>(Text.size()));
    } catch (const std::bad_alloc&) {
        // Drops a partly stored line, so that Text again ends where the last entry of Konce says.
        // Shrinking needs no memory. The line counts as omitted, and the caller still learns of
        // the failure.
        Text.resize(predtim);
        Plny = true;
        ++Vynechano;
        throw;
    }
}

// Makes visible what Add and Clear have done since the last call. A view that showed the end
// follows the new rows, while one scrolled elsewhere stays where the user left it.
void Panel::Ukaz() {
    // Whether the end was in view is asked of the view as it was, before the new rows.
    const bool kKonci = !Vyprazdnen && isVisible() && KonecViditelny(ZobrazenoRadku);
    ZmerRadky();
    // Comes before the scroll bars are set: maximum() must already include the new rows, or the
    // view would stop short of the end.
    UpravPosuvniky();
    if (Vyprazdnen) {
        verticalScrollBar()->setValue(0);
        horizontalScrollBar()->setValue(0);
    } else if (kKonci) {
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    }
    // Needs Vyprazdnen as Clear left it to tell a replaced text from an extended one, so the flag
    // is reset only afterwards.
    OznamZmenu();
    Vyprazdnen = false;
    ZobrazenoRadku = PocetRadku();
    viewport()->update();
}

// As a text edit does: the place of the change, as many characters removed as went (spaces stand
// for them), and the new text.
void Panel::OznamZmenu() {
    // Without a Clear, rows are only appended and the omitted count only grows, so comparing the
    // two counts is enough to notice a change.
    const bool zmena =
        Vyprazdnen || Konce.size() != OznamenoRadku || Vynechano != OznamenoVynechano;
    if (zmena && QAccessible::isActive()) {
        try {
            // The change starts at the end of the last announced row, before its line feed. With
            // "ab" and "c" announced (4 units with the line feed), adding "de" makes 7, so 3 units
            // are inserted at 4: a line feed and "de". An announced row of omitted lines lies
            // behind that point, so it counts as removed and is sent again with its new number.
            const int zacatek = Vyprazdnen ? 0 : ZnakuRadku(OznamenoRadku);
            const int odebrano = Vyprazdnen ? SmazanoZnaku : OznamenychZnaku() - zacatek;
            const int pridano = PocetZnaku() - zacatek;
            if ((odebrano > 0 || pridano > 0) && odebrano <= MaxZnakuOznameni &&
                pridano <= MaxZnakuOznameni) {
                const QString stary(odebrano, u' ');
                const QString novy = TextMezi(zacatek, zacatek + pridano);
                if (odebrano == 0) {
                    QAccessibleTextInsertEvent udalost(this, zacatek, novy);
                    QAccessible::updateAccessibility(&udalost);
                } else if (pridano == 0) {
                    QAccessibleTextRemoveEvent udalost(this, zacatek, stary);
                    QAccessible::updateAccessibility(&udalost);
                } else {
                    QAccessibleTextUpdateEvent udalost(this, zacatek, stary, novy);
                    QAccessible::updateAccessibility(&udalost);
                }
            }
        } catch (const std::bad_alloc&) {
            // The change goes unannounced; the pane shows it all the same.
        }
    }
    // Updated even when nothing was announced, so a screen reader started later hears of changes
    // from this state on and not of the whole backlog.
    OznamenoRadku = Konce.size();
    OznamenoVynechano = Vynechano;
}

// ---- The rows

int Panel::PocetRadku() const {
    // The note on omitted lines counts as one more row after the stored ones, so row numbers run
    // up to Konce.size() inclusive when it is present.
    return static_cast<int>(Konce.size()) + (Vynechano > 0 ? 1 : 0);
}

std::string_view Panel::Radek(std::size_t i) const {
    // Rows lie in Text back to back, each starting where the previous one ends. "ab" and "c" give
    // Text "abc" and Konce {2, 3}, so row 1 is one byte from offset 2. The view refers into Text
    // and is good only until Add or Clear changes it.
    const std::size_t zacatek = i == 0 ? 0 : Konce[i - 1];
    return std::string_view(Text).substr(zacatek, Konce[i] - zacatek);
}

QString Panel::TextRadku(int radek) const {
    const auto i = static_cast<std::size_t>(radek);
    // An index past the stored rows means the row of omitted lines. Callers keep radek below
    // PocetRadku().
    if (i < Konce.size()) {
        const std::string_view text = Radek(i);
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }
    return RadekVynechanych();
}

QString Panel::RadekVynechanych(std::size_t vynechano) {
    return QStringLiteral("… vynecháno řádků: %1").arg(vynechano);
}

QString Panel::toPlainText() const {
    std::string vse;
    // Room for the bytes and a line feed per row, so a large text is joined without repeated
    // reallocation.
    vse.reserve(Text.size() + Konce.size());
    for (std::size_t i = 0; i < Konce.size(); ++i) {
        if (i > 0) {
            vse += '\n';
        }
        vse += Radek(i);
    }
    QString text = QString::fromStdString(vse);
    if (Vynechano > 0) {
        if (!Konce.empty()) {
            text += u'\n';
        }
        text += RadekVynechanych();
    }
    return text;
}

// Painting, hit testing and ObdelnikZnaku all lay rows out through here, so a click lands on the
// character that was drawn under it.
void Panel::Rozloz(QTextLayout& layout) const {
    // AlignAbsolute keeps rows at the left edge even in a right-to-left layout, where Qt would
    // otherwise mirror AlignLeft.
    QTextOption volba(Qt::AlignLeft | Qt::AlignAbsolute);
    volba.setWrapMode(QTextOption::NoWrap);
    volba.setTextDirection(layoutDirection());
    layout.setTextOption(volba);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine radek = layout.createLine();
    if (radek.isValid()) {
        radek.setLineWidth(1e6);
    }
    layout.endLayout();
}

// ---- The text by offsets: rows joined by line feeds, counted in UTF-16 units

int Panel::ZnakuRadku(std::size_t radku) const {
    // Converts only rows not yet in the cache, so the cost is paid once per row until Clear. "ab"
    // and "c" give the ends 2 and 4, the line feed between them included; a character outside the
    // BMP counts as two units. radku may be at most Konce.size(), as the row of omitted lines
    // isn't cached.
    for (std::size_t i = KonceZnaku.size(); i < radku; ++i) {
        const std::string_view radek = Radek(i);
        const auto delka =
            QString::fromUtf8(radek.data(), static_cast<qsizetype>(radek.size())).size();
        const std::uint32_t zacatek = i == 0 ? 0 : KonceZnaku[i - 1] + 1;
        KonceZnaku.push_back(zacatek + static_cast<std::uint32_t>(delka));
    }
    return radku == 0 ? 0 : static_cast<int>(KonceZnaku[radku - 1]);
}

int Panel::ZacatekRadku(int radek) const {
    // One past the end of the previous row, to step over its line feed.
    return radek == 0 ? 0 : ZnakuRadku(static_cast<std::size_t>(radek)) + 1;
}

int Panel::DelkaRadku(int radek) const {
    if (static_cast<std::size_t>(radek) < Konce.size()) {
        // The length leaves out the line feed: row 1 of "ab", "c" ends at 4 and starts at 3, so it
        // is 1.
        return ZnakuRadku(static_cast<std::size_t>(radek) + 1) - ZacatekRadku(radek);
    }
    return static_cast<int>(RadekVynechanych().size());
}

int Panel::PocetZnaku() const {
    const int radku = PocetRadku();
    return radku == 0 ? 0 : ZacatekRadku(radku - 1) + DelkaRadku(radku - 1);
}

int Panel::OznamenychZnaku() const {
    // Measures the text as last announced and not as it is now, hence the remembered counts. The
    // line feed before the omitted row is there only if stored rows precede it.
    int znaku = ZnakuRadku(OznamenoRadku);
    if (OznamenoVynechano > 0) {
        znaku += (OznamenoRadku > 0 ? 1 : 0) +
                 static_cast<int>(RadekVynechanych(OznamenoVynechano).size());
    }
    return znaku;
}

int Panel::RadekNa(int pozice) const {
    const int radku = PocetRadku();
    // Fills the cache for all stored rows, since the search below looks at nothing else.
    ZnakuRadku(Konce.size());
    // Finds the first row whose end isn't before pozice. With the ends {2, 4}, position 2 (the
    // line feed after "ab") belongs to row 0 and 3 to row 1. A position past all stored ends gives
    // the row of omitted lines, or the last row if there is none.
    const auto konec = std::lower_bound(KonceZnaku.begin(), KonceZnaku.end(),
                                        static_cast<std::uint32_t>(std::max(pozice, 0)));
    return std::clamp(static_cast<int>(konec - KonceZnaku.begin()), 0, std::max(radku - 1, 0));
}

QString Panel::TextMezi(int od, int po) const {
    const int celkem = PocetZnaku();
    od = std::clamp(od, 0, celkem);
    // A negative po means up to the end of the text, and a po before od gives an empty range.
    po = po < 0 ? celkem : std::clamp(po, od, celkem);
    if (od == po) {
        return QString();
    }
    const int prvni = RadekNa(od);
    const int posledni = RadekNa(po);
    QString text;
    for (int r = prvni; r <= posledni; ++r) {
        if (r > prvni) {
            text += u'\n';
        }
        text += TextRadku(r);
    }
    // The joined text starts at the first row, so od is shifted by that row's start. On "ab", "c"
    // the range 1 to 3 takes two units from offset 1: "b" and the line feed.
    return text.mid(od - ZacatekRadku(prvni), po - od);
}

Panel::Misto Panel::MistoPozice(int pozice) const {
    const int radek = RadekNa(pozice);
    if (PocetRadku() == 0) {
        return {};
    }
    // The clamp keeps the place within its row whatever position was asked for, so Pozice can turn
    // it back into a valid offset.
    return {radek, std::clamp(pozice - ZacatekRadku(radek), 0, DelkaRadku(radek))};
}

int Panel::Pozice(Misto misto) const {
    return PocetRadku() == 0 ? 0 : ZacatekRadku(misto.radek) + misto.znak;
}

// A line feed is as wide as a space, as a text edit shows it selected.
QRect Panel::ObdelnikZnaku(Misto misto) const {
    // Expects a row that exists. The result is in viewport coordinates and may lie outside the
    // view, which UkazMisto relies on to see how far to scroll.
    QTextLayout layout(TextRadku(misto.radek), font());
    Rozloz(layout);
    const QTextLine radek = layout.lineAt(0);
    const qreal x1 = radek.cursorToX(misto.znak);
    // nextCursorPosition steps over a surrogate pair or a combined character as a whole, so the
    // rectangle covers all of it.
    const qreal x2 = misto.znak < layout.text().size()
                         ? radek.cursorToX(layout.nextCursorPosition(misto.znak))
                         : x1 + QFontMetricsF(font()).horizontalAdvance(u' ');
    const int x = Okraj - horizontalScrollBar()->value();
    const int y = HorniOkraj() + (misto.radek - verticalScrollBar()->value()) * VyskaRadku();
    const int levy = x + static_cast<int>(std::floor(x1));
    return QRect(levy, y, std::max(1, x + static_cast<int>(std::ceil(x2)) - levy), VyskaRadku());
}

void Panel::UkazMisto(Misto misto) {
    QScrollBar* svisly = verticalScrollBar();
    if (misto.radek < svisly->value()) {
        svisly->setValue(misto.radek);
    } else if (misto.radek >= svisly->value() + PlnychRadku()) {
        // Scrolls just far enough to make the row the last full one. With 10 full rows, row 12
        // gives the value 3 and rows 3 to 12 are shown.
        svisly->setValue(misto.radek - PlnychRadku() + 1);
    }
    const QRect znak = ObdelnikZnaku(misto);
    QScrollBar* vodorovny = horizontalScrollBar();
    if (znak.left() < 0) {
        // Leaves the margin beside the character: at value 100 with the left edge at -20, the bar
        // goes to 76 and the character to x = 4. The bar itself limits the value to its range.
        vodorovny->setValue(vodorovny->value() + znak.left() - Okraj);
    } else if (znak.right() >= viewport()->width()) {
        vodorovny->setValue(vodorovny->value() + znak.right() - viewport()->width() + 1 + Okraj);
    }
    viewport()->update();
}

// ---- Geometry and scrolling: the vertical bar counts rows, the horizontal one pixels

int Panel::VyskaRadku() const {
    // At least 1, because the height is used as a divisor in PlnychRadku and MistoNa.
    return std::max(1, QFontMetrics(font()).height());
}

int Panel::HorniOkraj() const {
    // The margin scrolls away with the first row; further down, rows start right at the top edge.
    // Painting, hit testing and ObdelnikZnaku must all take it from here to agree.
    return verticalScrollBar()->value() == 0 ? Okraj : 0;
}

int Panel::PlnychRadku() const {
    // At least one row even in a tiny viewport, so a page step still moves the view.
    return std::max(1, (viewport()->height() - Okraj) / VyskaRadku());
}

bool Panel::KonecViditelny(int radku) const {
    const int odshora = radku - verticalScrollBar()->value();
    // True if the pixel just below the last of the radku rows still lies in the viewport. Ukaz
    // passes the old row count, as the new rows would push the end out of view.
    return HorniOkraj() + odshora * VyskaRadku() <= viewport()->height() - 1;
}

void Panel::UpravPosuvniky() {
    const int plnych = PlnychRadku();
    QScrollBar* svisly = verticalScrollBar();
    // The greatest value is the row that tops the last full page: 100 rows with 10 full ones give
    // 90. It must be set again whenever the rows, the font or the size change.
    svisly->setRange(0, std::max(0, PocetRadku() - plnych));
    svisly->setPageStep(plnych);
    svisly->setSingleStep(1);

    double sirka = Sirka;
    if (Vynechano > 0) {
        // Sirka covers stored rows alone, so the row of omitted lines is measured here, where its
        // number is current.
        sirka = std::max(sirka, QFontMetricsF(font()).horizontalAdvance(RadekVynechanych()));
    }
    const int obsah = static_cast<int>(std::ceil(sirka)) + 2 * Okraj;
    QScrollBar* vodorovny = horizontalScrollBar();
    vodorovny->setRange(0, std::max(0, obsah - viewport()->width()));
    vodorovny->setPageStep(viewport()->width());
    vodorovny->setSingleStep(20);
}

// The sum of the characters' advances: close to the laid-out width and far cheaper, since every
// row must be measured for the horizontal scroll bar but only those on screen are laid out. The
// advances are kept in 64ths of a pixel, as Qt positions glyphs, and summed as integers.
double Panel::SirkaTextu(std::string_view text, const QFontMetricsF& metriky) {
    const std::int32_t* ascii = SirkyZnaku.data(); // holds every ASCII character's advance
    std::int64_t sirka = 0;
    for (std::size_t i = 0; i < text.size();) {
        // Runs of ASCII are summed straight from the table, which ZmerZnovu has filled for them;
        // decoding starts at the first other byte.
        for (; i < text.size() && static_cast<unsigned char>(text[i]) < 0x80; ++i) {
            sirka += ascii[static_cast<unsigned char>(text[i])];
        }
        if (i == text.size()) {
            break;
        }
        const std::size_t j = DalsiZnak(text, i);
        const char32_t kod = KodZnaku(text, i, j);
        i = j;
        // Characters past the table are measured each time they occur, which keeps the table
        // small.
        if (kod < ZnakuVTabulce) {
            std::int32_t& zapamatovana = SirkyZnaku[kod];
            if (zapamatovana < 0) {
                zapamatovana = SirkaZnaku(metriky, kod);
            }
            sirka += zapamatovana;
        } else {
            sirka += SirkaZnaku(metriky, kod);
        }
    }
    return static_cast<double>(sirka) / 64;
}

void Panel::ZmerZnovu() {
    const QFontMetricsF metriky(font());
    // Advances of the previous font are worthless, so the table is emptied and its ASCII part
    // measured at once.
    std::fill(SirkyZnaku.begin(), SirkyZnaku.end(), -1);
    for (char32_t kod = 0; kod < 0x80; ++kod) {
        SirkyZnaku[kod] = SirkaZnaku(metriky, kod);
    }
    // Sirka can only grow in ZmerRadky, so it restarts from zero with all rows to be measured
    // again; otherwise a smaller font would keep the old width.
    Zmereno = 0;
    Sirka = 0;
    ZmerRadky();
}

void Panel::ZmerRadky() {
    const QFontMetricsF metriky(font());
    // Continues after the rows measured earlier, so repeated calls of Ukaz cost only the new rows.
    for (; Zmereno < Konce.size(); ++Zmereno) {
        Sirka = std::max(Sirka, SirkaTextu(Radek(Zmereno), metriky));
    }
}

void Panel::resizeEvent(QResizeEvent*) {
    // Rows don't wrap, so a new size changes the scroll ranges but no row's width.
    UpravPosuvniky();
}

void Panel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        // Measuring comes first, because the horizontal range is computed from the Sirka it
        // yields.
        ZmerZnovu();
        UpravPosuvniky();
        viewport()->update();
    }
    QAbstractScrollArea::changeEvent(event);
}

// ---- Painting: only the rows in view are laid out

void Panel::paintEvent(QPaintEvent* event) {
    QPainter malir(viewport());
    malir.setFont(font());
    malir.setPen(palette().color(QPalette::Text));
    QTextCharFormat vyber;
    vyber.setBackground(palette().brush(QPalette::Highlight));
    vyber.setForeground(palette().brush(QPalette::HighlightedText));
    // The selection may run backwards from Kotva, so its ends are put in order before rows are
    // compared with them.
    const auto [od, po] = std::minmax(Kotva, Kurzor);

    const int vyska = VyskaRadku();
    const int x = Okraj - horizontalScrollBar()->value();
    const QRect oblast = event->rect();
    int y = HorniOkraj();
    for (int r = verticalScrollBar()->value(); r < PocetRadku() && y <= oblast.bottom();
         ++r, y += vyska) {
        // Rows above the damaged area are passed over before the costly layout; y still advances
        // in the loop header.
        if (y + vyska <= oblast.top()) {
            continue;
        }
        QTextLayout layout(TextRadku(r), font());
        Rozloz(layout);
        QList<QTextLayout::FormatRange> vybrano;
        if (MaVyber() && r >= od.radek && r <= po.radek) {
            const int zacatek = r == od.radek ? od.znak : 0;
            // A row selected through its end shows its line end selected too, one space wide.
            const int konec = r == po.radek ? po.znak : static_cast<int>(layout.text().size()) + 1;
            // Nothing is marked in a last row where the selection ends before its first character.
            if (konec > zacatek) {
                vybrano.push_back({zacatek, konec - zacatek, vyber});
            }
        }
        layout.draw(&malir, QPointF(x, y), vybrano);
    }
}

// ---- Selecting and copying

Panel::Misto Panel::MistoNa(QPoint bod, bool naZnaku) const {
    const int radku = PocetRadku();
    if (radku == 0) {
        return {};
    }
    const int y = bod.y() - HorniOkraj();
    const int vyska = VyskaRadku();
    // Rounds toward minus infinity, where plain division would round toward zero. With rows 20
    // high, y = -1 gives -1 and -21 gives -2, so a drag above the view reaches the rows scrolled
    // out there.
    const int r = verticalScrollBar()->value() + (y >= 0 ? y / vyska : -1 - (-y - 1) / vyska);
    if (r < 0) {
        return {};
    }
    if (r >= radku) {
        // Below the last row the place is the end of the text, so dragging down past it selects
        // all of that row.
        return {radku - 1, static_cast<int>(TextRadku(radku - 1).size())};
    }
    QTextLayout layout(TextRadku(r), font());
    Rozloz(layout);
    const qreal x = bod.x() + horizontalScrollBar()->value() - Okraj;
    // naZnaku asks for the character under the point; otherwise the nearest gap between characters
    // is taken, as selecting needs.
    const auto kde = naZnaku ? QTextLine::CursorOnCharacter : QTextLine::CursorBetweenCharacters;
    return {r, layout.lineCount() > 0 ? layout.lineAt(0).xToCursor(x, kde) : 0};
}

void Panel::VyberDoMista(QPoint bod) {
    // Kotva stays put, so the selection stretches from where it began to the pointer.
    Kurzor = MistoNa(bod);
    ZmenenVyber();
}

void Panel::ZmenenVyber() {
    viewport()->update();
    if (!QAccessible::isActive()) {
        return;
    }
    try {
        // Pozice may extend the cache of row ends and run out of memory, hence inside the try.
        const int kurzor = Pozice(Kurzor);
        if (MaVyber()) {
            const auto [od, po] = std::minmax(Kotva, Kurzor);
            QAccessibleTextSelectionEvent udalost(this, Pozice(od), Pozice(po));
            udalost.setCursorPosition(kurzor);
            QAccessible::updateAccessibility(&udalost);
        } else {
            QAccessibleTextCursorEvent udalost(this, kurzor);
            QAccessible::updateAccessibility(&udalost);
        }
    } catch (const std::bad_alloc&) {
        // The selection goes unannounced; the pane shows it all the same.
    }
}

QString Panel::selectedText() const {
    if (!MaVyber()) {
        return QString();
    }
    const auto [od, po] = std::minmax(Kotva, Kurzor);
    QString text;
    for (int r = od.radek; r <= po.radek; ++r) {
        const QString radek = TextRadku(r);
        const int zacatek = r == od.radek ? od.znak : 0;
        // Takes rows whole except for the first and last, and joins them with line feeds that the
        // stored text doesn't contain.
        const int konec = r == po.radek ? po.znak : static_cast<int>(radek.size());
        if (r > od.radek) {
            text += u'\n';
        }
        text += radek.mid(zacatek, konec - zacatek);
    }
    return text;
}

void Panel::selectAll() {
    const int radku = PocetRadku();
    if (radku == 0) {
        return;
    }
    Kotva = Misto{};
    Kurzor = {radku - 1, static_cast<int>(TextRadku(radku - 1).size())};
    ZmenenVyber();
}

void Panel::copy() const {
    const QString text = selectedText();
    // With nothing selected the clipboard keeps what it holds.
    if (!text.isEmpty()) {
        QGuiApplication::clipboard()->setText(text);
    }
}

void Panel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    // Remembered for timerEvent, which has no pointer position of its own.
    Mys = event->position().toPoint();
    const Misto misto = MistoNa(Mys);
    // With Shift the old anchor stays, so the click extends the selection instead of starting a
    // new one.
    if (!event->modifiers().testFlag(Qt::ShiftModifier)) {
        Kotva = misto;
    }
    Kurzor = misto;
    Vybira = true;
    ZmenenVyber();
}

void Panel::mouseMoveEvent(QMouseEvent* event) {
    if (!Vybira || !event->buttons().testFlag(Qt::LeftButton)) {
        QAbstractScrollArea::mouseMoveEvent(event);
        return;
    }
    Mys = event->position().toPoint();
    VyberDoMista(Mys);
    // Outside the viewport a resting pointer sends no more moves, so a timer goes on scrolling
    // every 50 ms. It isn't restarted while running, or frequent moves would keep putting off its
    // tick.
    if (viewport()->rect().contains(Mys)) {
        Posun.stop();
    } else if (!Posun.isActive()) {
        Posun.start(50, this);
    }
}

void Panel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !Vybira) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    Vybira = false;
    Posun.stop();
    QClipboard* schranka = QGuiApplication::clipboard();
    // Where the platform has a separate selection clipboard, as X11 does, the finished selection
    // goes there for pasting with the middle button.
    if (MaVyber() && schranka->supportsSelection()) {
        schranka->setText(selectedText(), QClipboard::Selection);
    }
}

// Selects the word under the pointer: letters and digits, or the one character there.
void Panel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseDoubleClickEvent(event);
        return;
    }
    const Misto misto = MistoNa(event->position().toPoint());
    const QString radek = TextRadku(misto.radek);
    if (radek.isEmpty()) {
        return;
    }
    // A click past the end of the row gives a place after its last character, so the last one is
    // taken. In "abc def", place 5 grows to the range 4 to 7, "def".
    int zacatek = std::min(misto.znak, static_cast<int>(radek.size()) - 1);
    int konec = zacatek + 1;
    if (radek[zacatek].isLetterOrNumber()) {
        while (zacatek > 0 && radek[zacatek - 1].isLetterOrNumber()) {
            --zacatek;
        }
        while (konec < radek.size() && radek[konec].isLetterOrNumber()) {
            ++konec;
        }
    }
    Kotva = {misto.radek, zacatek};
    Kurzor = {misto.radek, konec};
    // Moving the mouse with the button still down then leaves the selected word as it is.
    Vybira = false;
    ZmenenVyber();
}

void Panel::timerEvent(QTimerEvent* event) {
    if (event->timerId() != Posun.timerId()) {
        QAbstractScrollArea::timerEvent(event);
        return;
    }
    const QRect pohled = viewport()->rect();
    // The axes are handled separately, so a pointer beyond a corner scrolls both ways.
    if (Mys.y() < pohled.top()) {
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    } else if (Mys.y() > pohled.bottom()) {
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    }
    if (Mys.x() < pohled.left()) {
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    } else if (Mys.x() > pohled.right()) {
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    }
    // The pointer hasn't moved, but after scrolling a different place lies under it, so the
    // selection grows with each tick.
    VyberDoMista(Mys);
}

// The same two entries as a read-only text edit offers, in Qt's own words.
void Panel::contextMenuEvent(QContextMenuEvent* event) {
    QMenu nabidka(this);
    const auto polozka = [&nabidka](const char* text, QKeySequence::StandardKey klavesy) {
        // The text after the tab is shown in the menu's shortcut column; the keys themselves are
        // handled in keyPressEvent.
        return nabidka.addAction(QCoreApplication::translate("QWidgetTextControl", text) + u'\t' +
                                 QKeySequence(klavesy).toString(QKeySequence::NativeText));
    };
    QAction* kopiruj = polozka("&Copy", QKeySequence::Copy);
    kopiruj->setEnabled(MaVyber());
    connect(kopiruj, &QAction::triggered, this, [this] { copy(); });
    nabidka.addSeparator();
    QAction* vse = polozka("Select All", QKeySequence::SelectAll);
    vse->setEnabled(PocetRadku() > 0);
    connect(vse, &QAction::triggered, this, &Panel::selectAll);
    // Blocks until the menu closes, so the menu can live on the stack.
    nabidka.exec(event->globalPos());
}

void Panel::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        copy();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        return;
    }
    QScrollBar* svisly = verticalScrollBar();
    QScrollBar* vodorovny = horizontalScrollBar();
    // These keys scroll the view and leave the selection alone; Home and End go to the first and
    // last rows of the text, not to the ends of a row.
    switch (event->key()) {
    case Qt::Key_Up:
        svisly->triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
    case Qt::Key_Down:
        svisly->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
    case Qt::Key_PageUp:
        svisly->triggerAction(QAbstractSlider::SliderPageStepSub);
        break;
    case Qt::Key_PageDown:
        svisly->triggerAction(QAbstractSlider::SliderPageStepAdd);
        break;
    case Qt::Key_Home:
        svisly->triggerAction(QAbstractSlider::SliderToMinimum);
        break;
    case Qt::Key_End:
        svisly->triggerAction(QAbstractSlider::SliderToMaximum);
        break;
    case Qt::Key_Left:
        vodorovny->triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
    case Qt::Key_Right:
        vodorovny->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
    default:
        QAbstractScrollArea::keyPressEvent(event);
    }
}
