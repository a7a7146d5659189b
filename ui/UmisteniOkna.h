#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

// Where a window opens beside the main window, all in global coordinates: hlavni is the main
// window's frame, chranene what of it must stay in view (its panes and its surface), volno the
// screen's available area, velikost the size the new window would like (without its frame) and
// ramecek the frame a window gets around it. Gives the new window's geometry without its frame.
//
// In this order of preference: beside the main window (right of it, left, below, above) where
// the area holds the whole size; else beside it where a strip holds at least NejmensiSirka by
// NejmensiVyska, the window shrunk to the widest such strip; else over the main window where it
// covers nothing of chranene (right of the surface, over the buttons; or below the panes), in the
// largest such area, shrunk to it. The window lies within volno in every case.
QRect MistoVedle(const QRect& hlavni, const QRect& chranene, const QRect& volno, QSize velikost,
                 QMargins ramecek);

// The least a shrunk window keeps beside the main window before it may lie over the main window.
inline constexpr int NejmensiSirka = 420;
inline constexpr int NejmensiVyska = 300;
