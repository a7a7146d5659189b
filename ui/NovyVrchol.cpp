// The layout of the vertex dialog.

#include "ui/NovyVrchol.h"

namespace {

// Sets out the captions, boxes and positions that TVstupniDialog is built from; the base is
// constructed before the members, so Vstupy can already be read when the three pointers are taken
// from it.
const TVstupniDialog::Popis NovyVrchol{
    "Novy_vrchol",
    "Nový Vrchol",
    {217, 135},
    {{{"Label1", "Souřadnice X: ", {40, 11, 69, 13}},
      {"Label2", "Souřadnice Y: ", {40, 38, 69, 13}},
      {"Label3", "Nazev: ", {24, 65, 37, 13}}}},
    {{{"Edit_x", "", {128, 8, 49, 21}},
      {"Edit_y", "", {128, 35, 49, 21}},
      {"Edit_nazev", "", {67, 62, 120, 21}}}},
    {24, 96, 75, 25},
    {112, 96, 75, 25},
};

} // namespace

TNovy_vrchol::TNovy_vrchol(QWidget* parent)
    : TVstupniDialog(parent, NovyVrchol), Edit_x(Vstupy[0]), Edit_y(Vstupy[1]),
      Edit_nazev(Vstupy[2]) {
    // A screen reader announces these names when a box gets the focus.
    Edit_x->setAccessibleName(QStringLiteral("Souřadnice X"));
    Edit_y->setAccessibleName(QStringLiteral("Souřadnice Y"));
    Edit_nazev->setAccessibleName(QStringLiteral("Název vrcholu"));
}
