#pragma once

#include <QAccessibleWidget>
#include <QString>
#include <utility>

class Panel;

// A text held whole, with nothing but Qt's own rules for the boundaries in it: the pane asks them
// of the piece of its text around an offset.
class KusTextu : public QAccessibleTextInterface {
public:
    explicit KusTextu(QString text) : Text_(std::move(text)) {}
    QString text(int od, int po) const override { return Text_.mid(od, po - od); }
    int characterCount() const override { return static_cast<int>(Text_.size()); }
    void selection(int, int* od, int* po) const override { *od = *po = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int*, int*) const override { return {}; }

private:
    QString Text_;
};

// What a screen reader gets of a pane: a read-only, multi-line text, the pane's rows joined by line
// feeds exactly as toPlainText gives them, with its selection, its characters on the screen and
// the boundaries of characters, words, sentences and lines by Qt's rules. Only the rows a question
// needs are put together, so a pane of a million lines answers as fast as one of ten.
class PristupnyPanel : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit PristupnyPanel(Panel* panel);

    // For QAccessible::installFactory: the interface of a Panel, none for anything else.
    static QAccessibleInterface* Tovarna(const QString& trida, QObject* objekt);

    void* interface_cast(QAccessible::InterfaceType typ) override;
    QAccessible::State state() const override;

    void selection(int index, int* od, int* po) const override;
    int selectionCount() const override;
    void addSelection(int od, int po) override;
    void removeSelection(int index) override;
    void setSelection(int index, int od, int po) override;
    int cursorPosition() const override;
    void setCursorPosition(int pozice) override;

    QString text(int od, int po) const override;
    QString textBeforeOffset(int pozice, QAccessible::TextBoundaryType hranice, int* od,
                             int* po) const override;
    QString textAfterOffset(int pozice, QAccessible::TextBoundaryType hranice, int* od,
                            int* po) const override;
    QString textAtOffset(int pozice, QAccessible::TextBoundaryType hranice, int* od,
                         int* po) const override;
    int characterCount() const override;

    QRect characterRect(int pozice) const override;
    int offsetAtPoint(const QPoint& bod) const override;
    void scrollToSubstring(int od, int po) override;
    QString attributes(int pozice, int* od, int* po) const override;

private:
    Panel& Pane() const;

    // Asks Qt's rules over the rows around the offset's, widened until the answer lies inside
    // them: no boundary of any kind lies across a line feed, so the rows beyond change nothing.
    // smer: the question looks before the offset (-1), at it (0) or after it (1).
    template <typename Otazka>
    QString VOkoli(int pozice, int smer, int* od, int* po, Otazka otazka) const;
};
