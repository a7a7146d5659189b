// The number text and the two readings of typed numbers on arbitrary bytes: the input is read
// as typed text, and its first bytes as the bits of a double and of a 32-bit integer. The number
// text of every value is also made the long way, from the exact expansion, and must be the same.
#include "graph/Cisla.h"
#include "graph/TextCisla.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace {

void Pozaduj(bool splneno, const char* co, const std::string& text) {
    if (!splneno) {
        std::fprintf(stderr, "%s: [%s]\n", co, text.c_str());
        std::abort();
    }
}

template <typename T>
T Bajty(const std::uint8_t* data, std::size_t size) {
    unsigned char bajty[sizeof(T)] = {};
    std::memcpy(bajty, data, std::min(size, sizeof(T)));
    return std::bit_cast<T>(bajty);
}

// The least magnitude whose text rounds up to 1,79769313486232E308, beyond the largest double.
constexpr double NeprectitelnaVelikost = 1.797693134862315e308;

// The most by which the value read back from a value's text may miss the value: half a unit in
// the value's fifteenth significant digit, which the text rounds to, and half the gap from the
// read-back to the next double, which the reading rounds to. In long double, whose powers of ten
// are finer than the spacing of doubles; the decade is found by comparing, not by the logarithm
// alone, which may round across a power of ten.
long double NejvetsiOdchylka(double hodnota, double zpet) {
    long double jednotka = 0; // of the fifteenth significant digit
    if (const long double velikost = std::fabs(static_cast<long double>(hodnota)); velikost > 0) {
        int exponent = static_cast<int>(std::floor(std::log10(velikost)));
        if (std::pow(10.0L, exponent) > velikost) {
            --exponent;
        } else if (std::pow(10.0L, exponent + 1) <= velikost) {
            ++exponent;
        }
        jednotka = std::pow(10.0L, exponent - 14);
    }
    const double a = std::fabs(zpet);
    const double nad = std::nextafter(a, std::numeric_limits<double>::infinity());
    const long double mezera = std::isinf(nad) ? a - std::nextafter(a, 0.0) : nad - a;
    return jednotka / 2 + mezera / 2;
}

// A finite value's text is short, lies within half a unit of its fifteenth digit, and reads
// back to a value with the same text.
void OverText(double hodnota, const std::string& oddelovac) {
    if (!std::isfinite(hodnota)) {
        return;
    }
    const std::string text = CisloText(hodnota, oddelovac);
    Pozaduj(text == CisloTextPresne(hodnota, oddelovac), "text not that of the exact expansion",
            text);
    Pozaduj(text.size() <= 21 + oddelovac.size(), "text too long", text);
    const auto zpet = CtiRealneCislo(text, oddelovac);
    if (!zpet) {
        // Only the texts of the very largest doubles round beyond the range and cannot be read.
        Pozaduj(std::fabs(hodnota) >= NeprectitelnaVelikost, "text not readable", text);
        return;
    }
    const long double odchylka = std::fabs(static_cast<long double>(*zpet) - hodnota);
    Pozaduj(odchylka <= NejvetsiOdchylka(hodnota, *zpet), "text too far from the value", text);
    Pozaduj(CisloText(*zpet, oddelovac) == text, "text not stable", text);
}

void OverCteni(const std::string& vstup) {
    if (const auto cele = CtiCeleCislo(vstup)) {
        Pozaduj(CtiCeleCislo(std::to_string(*cele)) == cele, "whole number not stable", vstup);
    }
    for (const std::string oddelovac : {".", ",", "\u066B"}) {
        if (const auto realne = CtiRealneCislo(vstup, oddelovac)) {
            Pozaduj(std::isfinite(*realne), "reading gave no finite value", vstup);
            OverText(*realne, oddelovac);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string vstup(reinterpret_cast<const char*>(data), size);
    OverCteni(vstup);
    OverText(Bajty<double>(data, size), ",");
    OverText(Bajty<double>(data, size), ".");
    const auto cislo = Bajty<std::int32_t>(data, size);
    Pozaduj(CtiCeleCislo(std::to_string(cislo)) == cislo, "written number not readable", vstup);
    return 0;
}
