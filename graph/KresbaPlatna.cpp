// The recorder of drawing calls since the last clear, and their replay on another canvas.

#include "graph/KresbaPlatna.h"

#include <algorithm>

KresbaPlatna::KresbaPlatna(std::int32_t sirka, std::int32_t vyska) : Sirka(sirka), Vyska(vyska) {}

void KresbaPlatna::SetPenColor(TColor color) {
    Pero = color;
    Seznam.push_back({Druh::PenColor, color});
}

void KresbaPlatna::SetPenWidth(std::int32_t width) {
    SirkaPera = width;
    Seznam.push_back({Druh::PenWidth, width});
}

void KresbaPlatna::SetPenStyleSolid() {
    Seznam.push_back({Druh::PenStyleSolid});
}

void KresbaPlatna::SetFontColor(TColor color) {
    Pismo = color;
    Seznam.push_back({Druh::FontColor, color});
}

void KresbaPlatna::Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    if (x1 <= 0 && y1 <= 0 && x2 >= Sirka && y2 >= Vyska) {
        Seznam.clear();
        Seznam.push_back({Druh::PenColor, Pero});
        Seznam.push_back({Druh::PenWidth, SirkaPera});
        Seznam.push_back({Druh::FontColor, Pismo});
        Seznam.push_back({Druh::MoveTo, X, Y});
    }
    Seznam.push_back({Druh::Rectangle, x1, y1, x2, y2});
}

void KresbaPlatna::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    Seznam.push_back({Druh::Ellipse, x1, y1, x2, y2});
}

void KresbaPlatna::MoveTo(std::int32_t x, std::int32_t y) {
    X = x;
    Y = y;
    Seznam.push_back({Druh::MoveTo, x, y});
}

void KresbaPlatna::LineTo(std::int32_t x, std::int32_t y) {
    X = x;
    Y = y;
    Seznam.push_back({Druh::LineTo, x, y});
}

void KresbaPlatna::TextOut(std::int32_t x, std::int32_t y, const std::string& text) {
    Seznam.push_back({Druh::TextOut, x, y, 0, 0, 0, 0, text});
}

void KresbaPlatna::TextRect(std::int32_t left, std::int32_t top, std::int32_t right,
                            std::int32_t bottom, std::int32_t x, std::int32_t y,
                            const std::string& text) {
    Seznam.push_back({Druh::TextRect, left, top, right, bottom, x, y, text});
}

void KresbaPlatna::Proved(const Volani& v, TCanvas& cil) {
    switch (v.druh) {
    case Druh::PenColor:
        cil.SetPenColor(v.a);
        break;
    case Druh::PenWidth:
        cil.SetPenWidth(v.a);
        break;
    case Druh::PenStyleSolid:
        cil.SetPenStyleSolid();
        break;
    case Druh::FontColor:
        cil.SetFontColor(v.a);
        break;
    case Druh::Rectangle:
        cil.Rectangle(v.a, v.b, v.c, v.d);
        break;
    case Druh::Ellipse:
        cil.Ellipse(v.a, v.b, v.c, v.d);
        break;
    case Druh::MoveTo:
        cil.MoveTo(v.a, v.b);
        break;
    case Druh::LineTo:
        cil.LineTo(v.a, v.b);
        break;
    case Druh::TextOut:
        cil.TextOut(v.a, v.b, v.text);
        break;
    case Druh::TextRect:
        cil.TextRect(v.a, v.b, v.c, v.d, v.e, v.f, v.text);
        break;
    }
}

void KresbaPlatna::Prehraj(TCanvas& cil) const {
    for (const Volani& v : Seznam) {
        Proved(v, cil);
    }
}

namespace {

// The pixels x1..x2-1, y1..y2-1, in 64 bits so that no sum of coordinates overflows.
struct Box {
    std::int64_t X1, Y1, X2, Y2;

    bool Prazdny() const { return X2 <= X1 || Y2 <= Y1; }
    Box Rozsireny(std::int64_t o) const { return {X1 - o, Y1 - o, X2 + o, Y2 + o}; }
    Box Prunik(const Box& o) const {
        return {std::max(X1, o.X1), std::max(Y1, o.Y1), std::min(X2, o.X2), std::min(Y2, o.Y2)};
    }
    bool Obsahuje(const Box& o) const {
        return X1 <= o.X1 && Y1 <= o.Y1 && o.X2 <= X2 && o.Y2 <= Y2;
    }
    bool operator==(const Box&) const = default;
};

// What one drawing call paints on the surface: where it may paint at all, generously, and what it
// paints over whole, sparingly. The geometry is that of the surface's canvas: a shape's outline
// runs along its box, a text's background is as wide and high as the text measures.
struct Malba {
    enum class Kryt {
        Nic,      // nothing whole
        Obdelnik, // the box Oblast
        Elipsa,   // the ellipse in the box Oblast, with its outline
        Cara      // its line from A to B
    };
    Box Stopa{0, 0, 0, 0};
    Kryt Co = Kryt::Nic;
    Box Oblast{0, 0, 0, 0};
    std::int32_t SirkaPera = 1;
    std::int64_t Ax = 0, Ay = 0, Bx = 0, By = 0;
};

// How far a pen of this width paints beyond the line it follows, generously.
std::int64_t Dosah(std::int32_t sirkaPera) {
    return std::max<std::int64_t>(sirkaPera, 1);
}

// Whether the point lies inside the ellipse in the box, a pixel within its outline's middle.
bool VElipse(const Box& e, double x, double y) {
    const double rx = static_cast<double>(e.X2 - e.X1 - 1) / 2;
    const double ry = static_cast<double>(e.Y2 - e.Y1 - 1) / 2;
    if (rx <= 1 || ry <= 1) {
        return false;
    }
    const double dx = (x - (static_cast<double>(e.X1) + rx)) / (rx - 1);
    const double dy = (y - (static_cast<double>(e.Y1) + ry)) / (ry - 1);
    return dx * dx + dy * dy <= 1;
}

// Whether what pozdejsi paints covers all that drivejsi, drawn before it, may have painted.
bool Zakryva(const Malba& pozdejsi, const Malba& drivejsi) {
    using Kryt = Malba::Kryt;
    const Box& s = drivejsi.Stopa;
    switch (pozdejsi.Co) {
    case Kryt::Nic:
        return false;
    case Kryt::Obdelnik:
        return pozdejsi.Oblast.Obsahuje(s);
    case Kryt::Elipsa:
        if (drivejsi.Co == Kryt::Elipsa && drivejsi.Oblast == pozdejsi.Oblast) {
            // The same outline as wide or wider; a one-pixel outline runs half a pixel off the
            // middle of wider ones, and only one of three pixels or more covers it.
            const std::int32_t a = drivejsi.SirkaPera;
            const std::int32_t b = pozdejsi.SirkaPera;
            return a == b || (a < b && (a > 1 || b > 2));
        }
        return VElipse(pozdejsi.Oblast, static_cast<double>(s.X1), static_cast<double>(s.Y1)) &&
               VElipse(pozdejsi.Oblast, static_cast<double>(s.X2), static_cast<double>(s.Y1)) &&
               VElipse(pozdejsi.Oblast, static_cast<double>(s.X1), static_cast<double>(s.Y2)) &&
               VElipse(pozdejsi.Oblast, static_cast<double>(s.X2), static_cast<double>(s.Y2));
    case Kryt::Cara: {
        if (drivejsi.Co != Kryt::Cara || drivejsi.SirkaPera > pozdejsi.SirkaPera) {
            return false;
        }
        const bool stejne = drivejsi.Ax == pozdejsi.Ax && drivejsi.Ay == pozdejsi.Ay &&
                            drivejsi.Bx == pozdejsi.Bx && drivejsi.By == pozdejsi.By;
        const bool obracene = drivejsi.Ax == pozdejsi.Bx && drivejsi.Ay == pozdejsi.By &&
                              drivejsi.Bx == pozdejsi.Ax && drivejsi.By == pozdejsi.Ay;
        // A one-pixel line leaves out its end point, so only the same direction paints the same
        // pixels; wider lines end round at both ends.
        return stejne || (obracene && pozdejsi.SirkaPera > 1);
    }
    }
    return false;
}

} // namespace

std::vector<bool> KresbaPlatna::Zakryte(TCanvas& mira) const {
    const Box plocha{0, 0, Sirka, Vyska};
    std::vector<Malba> malby(Seznam.size());
    std::vector<bool> kresli(Seznam.size(), false);
    std::int32_t sirkaPera = 1;
    std::int64_t x = 0;
    std::int64_t y = 0;
    for (std::size_t i = 0; i < Seznam.size(); ++i) {
        const Volani& v = Seznam[i];
        Malba& m = malby[i];
        m.SirkaPera = sirkaPera;
        switch (v.druh) {
        case Druh::PenWidth:
            sirkaPera = v.a;
            break;
        case Druh::MoveTo:
            x = v.a;
            y = v.b;
            break;
        case Druh::Rectangle:
        case Druh::Ellipse: {
            const Box box{v.a, v.b, v.c, v.d};
            kresli[i] = true;
            if (!box.Prazdny()) {
                m.Stopa = box.Rozsireny(Dosah(sirkaPera));
                m.Co = v.druh == Druh::Rectangle ? Malba::Kryt::Obdelnik : Malba::Kryt::Elipsa;
                m.Oblast = box;
            }
            break;
        }
        case Druh::LineTo:
            kresli[i] = true;
            m.Stopa = Box{std::min<std::int64_t>(x, v.a), std::min<std::int64_t>(y, v.b),
                          std::max<std::int64_t>(x, v.a) + 1, std::max<std::int64_t>(y, v.b) + 1}
                          .Rozsireny(Dosah(sirkaPera));
            m.Co = Malba::Kryt::Cara;
            m.Ax = x;
            m.Ay = y;
            m.Bx = v.a;
            m.By = v.b;
            x = v.a;
            y = v.b;
            break;
        case Druh::TextOut:
            kresli[i] = true;
            m.Stopa = Box{v.a, v.b, std::int64_t{v.a} + mira.TextWidth(v.text),
                          std::int64_t{v.b} + mira.TextHeight(v.text)};
            m.Co = Malba::Kryt::Obdelnik;
            m.Oblast = m.Stopa;
            break;
        case Druh::TextRect:
            kresli[i] = true;
            m.Stopa = Box{v.a, v.b, v.c, v.d}.Prunik(plocha);
            m.Co = Malba::Kryt::Obdelnik;
            m.Oblast = m.Stopa;
            break;
        case Druh::PenColor:
        case Druh::PenStyleSolid:
        case Druh::FontColor:
            break;
        }
        // Only the surface is seen.
        m.Stopa = m.Stopa.Prunik(plocha);
    }

    // From the last call back: a call is left out when it paints nothing that is seen, or when a
    // later call that is kept paints over it whole; a call left out covers nothing that the call
    // over it does not.
    std::vector<bool> zakryte(Seznam.size(), false);
    std::vector<std::size_t> kryty;
    for (std::size_t i = Seznam.size(); i-- > 0;) {
        if (!kresli[i]) {
            continue;
        }
        const Malba& m = malby[i];
        zakryte[i] =
            m.Stopa.Prazdny() || std::any_of(kryty.begin(), kryty.end(),
                                             [&](std::size_t j) { return Zakryva(malby[j], m); });
        if (!zakryte[i] && m.Co != Malba::Kryt::Nic) {
            kryty.push_back(i);
        }
    }
    return zakryte;
}

KresbaPlatna KresbaPlatna::Viditelna(TCanvas& mira) const {
    const std::vector<bool> zakryte = Zakryte(mira);
    KresbaPlatna viditelna = *this;
    viditelna.Seznam.clear();
    for (std::size_t i = 0; i < Seznam.size(); ++i) {
        const Volani& v = Seznam[i];
        if (!zakryte[i]) {
            viditelna.Seznam.push_back(v);
        } else if (v.druh == Druh::LineTo) {
            viditelna.Seznam.push_back({Druh::MoveTo, v.a, v.b}); // where the line left the pen
        }
    }
    return viditelna;
}
