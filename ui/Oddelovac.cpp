// The user's decimal separator, from the regional settings.

#include "ui/Oddelovac.h"

#include <QLocale>
#include <QString>

std::string DesetinnyOddelovac() {
    const QString oddelovac = QLocale::system().decimalPoint();
    return oddelovac.isEmpty() ? std::string(".") : oddelovac.toStdString();
}
