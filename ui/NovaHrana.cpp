// The layout of the edge dialog.

#include "ui/NovaHrana.h"

namespace {

// Describes three labelled inputs as a table for TVstupniDialog, then gives its Vstupy names by
// index, so reordering the input rows means changing the constructor's indexes too.
const TVstupniDialog::Popis NovaHrana{
    "Nova_Hrana",
    "Nová Hrana",
    {194, 144},
    {{{"Label1", "Vrchol 1: ", {40, 16, 45, 13}},
      {"Label2", "Vrchol 2: ", {40, 45, 45, 13}},
      {"Label3", "Ohodnocení: ", {24, 70, 64, 13}}}},
    {{{"Edit_V1", "", {115, 13, 46, 21}},
      {"Edit_V2", "", {115, 40, 46, 21}},
      {"Edit_Ohodnoceni", "", {115, 67, 46, 21}}}},
    {13, 104, 75, 25},
    {104, 104, 75, 25},
};

} // namespace

TNova_Hrana::TNova_Hrana(QWidget* parent)
    : TVstupniDialog(parent, NovaHrana), Edit_V1(Vstupy[0]), Edit_V2(Vstupy[1]),
      Edit_Ohodnoceni(Vstupy[2]) {
    // Accessible names tell assistive tools what each box is for, independently of the labels
    // drawn beside it.
    Edit_V1->setAccessibleName(QStringLiteral("Vrchol 1 nové hrany"));
    Edit_V2->setAccessibleName(QStringLiteral("Vrchol 2 nové hrany"));
    Edit_Ohodnoceni->setAccessibleName(QStringLiteral("Ohodnocení nové hrany"));
}
