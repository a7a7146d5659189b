// The user's settings that the program keeps between its runs.

#include "ui/Nastaveni.h"

#include <QSettings>
#include <QString>
#include <QVariant>

namespace {

// Each getter and setter opens the same INI store anew through Ulozene and reads or writes one
// key, so no settings object is held between calls.
QSettings Ulozene() {
    return {QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Dijkstra"),
            QStringLiteral("Dijkstra")};
}

const QString Geometrie = QStringLiteral("PrubehVypoctu/Geometrie");
const QString Zvetseni = QStringLiteral("PrubehVypoctu/Zvetseni");
const QString Interval = QStringLiteral("Prehravani/Interval");

} // namespace

QByteArray Nastaveni::GeometriePrubehu() {
    return Ulozene().value(Geometrie).toByteArray();
}

void Nastaveni::SetGeometriePrubehu(const QByteArray& geometrie) {
    // The temporary QSettings writes its change out when it is destroyed, at the end of this
    // statement.
    Ulozene().setValue(Geometrie, geometrie);
}

int Nastaveni::ZvetseniPrubehu() {
    // The default answers only for a missing key; text that is no number comes out of toInt as 0.
    return Ulozene().value(Zvetseni, 100).toInt();
}

void Nastaveni::SetZvetseniPrubehu(int procent) {
    Ulozene().setValue(Zvetseni, procent);
}

int Nastaveni::IntervalPrehravani() {
    return Ulozene().value(Interval, 1000).toInt();
}

void Nastaveni::SetIntervalPrehravani(int milisekund) {
    Ulozene().setValue(Interval, milisekund);
}
