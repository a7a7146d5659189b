#pragma once

#include <QByteArray>

// What the program remembers of the user's choices between its runs, in the user's settings (an
// INI file through QSettings, under the organisation and application name "Dijkstra"): the place
// and size of the window "Průběh výpočtu", its zoom, and the pace of play. Nothing else is kept.
namespace Nastaveni {

// The table window's geometry as QWidget::saveGeometry gives it; empty until one was kept.
QByteArray GeometriePrubehu();
void SetGeometriePrubehu(const QByteArray& geometrie);

// The table window's zoom in per cent, within the window's bounds; 100 until one was kept.
int ZvetseniPrubehu();
void SetZvetseniPrubehu(int procent);

// The time between two steps of play in milliseconds; a second until one was kept.
int IntervalPrehravani();
void SetIntervalPrehravani(int milisekund);

} // namespace Nastaveni
