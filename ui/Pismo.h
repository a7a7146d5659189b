#pragma once

#include <QFont>

// The font of the main window and of both dialogs, whose fixed layouts were measured in it:
// Tahoma 8 pt, or where Tahoma is missing the nearest sans-serif face, narrowed to Tahoma's width
// so that every caption fits its place.
QFont PismoOkna();
