#pragma once

#include <QProxyStyle>

// The look of the window's group boxes: the frame runs through the middle of the title, as in the
// classic desktop style the fixed layout was made for, so that a first row of controls 13 pixels
// below the box's top lies inside the frame. Everything else is the current style's.
class StylSkupiny : public QProxyStyle {
    Q_OBJECT
public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
};
