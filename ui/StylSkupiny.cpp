// The group boxes' look: the frame through the middle of the title.

#include "ui/StylSkupiny.h"

#include <QPainter>
#include <QStyleOption>
#include <qdrawutil.h>

// Moves a group box's frame down to the middle of its title and paints the two to match.
// subControlRect gives the places of frame, title and contents, and drawComplexControl asks it for
// them, so a change there moves the painting as well. Other controls, and options that are not a
// group box's, go to the base style.
QRect StylSkupiny::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                  SubControl part, const QWidget* widget) const {
    const auto* skupina = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || skupina == nullptr) {
        return QProxyStyle::subControlRect(control, option, part, widget);
    }
    const int vyska = option->fontMetrics.height();
    switch (part) {
    case SC_GroupBoxFrame:
        // With a font height of 13 the frame starts 13 / 2 = 6 pixels down, the middle of the
        // title's rows 0 to 12.
        return option->rect.adjusted(0, vyska / 2, 0, 0);
    case SC_GroupBoxLabel:
        // The 4 extra pixels leave a gap of 2 on each side of the centred text, where the frame
        // line is interrupted.
        return QRect(option->rect.left() + 8, option->rect.top(),
                     option->fontMetrics.horizontalAdvance(skupina->text) + 4, vyska);
    case SC_GroupBoxContents:
        return option->rect.adjusted(1, vyska, -1, -1);
    default:
        return QProxyStyle::subControlRect(control, option, part, widget);
    }
}

void StylSkupiny::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     QPainter* painter, const QWidget* widget) const {
    const auto* skupina = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || skupina == nullptr) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // An etched frame: a shadow line with a light one beside it.
    qDrawShadeRect(painter, subControlRect(control, option, SC_GroupBoxFrame, widget),
                   option->palette, true, 1, 0);

    // The title covers the frame line behind it.
    const QRect titulek = subControlRect(control, option, SC_GroupBoxLabel, widget);
    // Has to come after the frame and before the text: it wipes out the piece of line that the
    // title stands on.
    painter->fillRect(titulek, option->palette.window());
    drawItemText(painter, titulek, Qt::AlignCenter, option->palette,
                 option->state.testFlag(State_Enabled), skupina->text, QPalette::WindowText);
}
