// The font of the window and its dialogs: Tahoma, or the nearest sans-serif narrowed to its width.

#include "ui/Pismo.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QString>
#include <algorithm>

// The narrowing is measured on the widest caption of all, the window's Label5, which is 147
// pixels wide in Tahoma.
QFont PismoOkna() {
    QFont pismo(QStringLiteral("Tahoma"), 8);
    pismo.setStyleHint(QFont::SansSerif);
    if (QFontInfo(pismo).family() != QStringLiteral("Tahoma")) {
        const int sirka =
            QFontMetrics(pismo).horizontalAdvance(QStringLiteral("Množina finálně ohodnocených"));
        if (sirka > 147) {
            pismo.setStretch(std::max(50, 147 * 100 / sirka));
        }
    }
    return pismo;
}
