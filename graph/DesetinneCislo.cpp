// A decimal number's parts to the nearest double, and the pieces both number grammars share.

#include "graph/DesetinneCislo.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>

namespace {

// Exponents beyond this bound count as the bound: past it a number overflows or underflows
// whatever digits stand before it, since no text is long enough to offset it.
constexpr std::int64_t MezExponentu = 1'000'000'000'000'000;

std::int64_t Exponent(const CastiCisla& cislo) {
    std::int64_t hodnota = 0;
    for (const char c : cislo.Exponent) {
        hodnota = std::min(hodnota * 10 + (c - '0'), MezExponentu);
    }
    return cislo.ZapornyExponent ? -hodnota : hodnota;
}

// Whether a non-zero number that no double holds is too large rather than too small: its
// leading significant digit stands before the decimal point once the exponent is counted in.
bool NadRozsahem(const CastiCisla& cislo) {
    const auto prvni = cislo.Cela.find_first_not_of('0');
    const std::int64_t rad =
        prvni != std::string_view::npos
            ? static_cast<std::int64_t>(cislo.Cela.size() - prvni)
            : -static_cast<std::int64_t>(
                  std::min(cislo.Desetinna.find_first_not_of('0'), cislo.Desetinna.size()));
    return rad + Exponent(cislo) > 0;
}

} // namespace

std::optional<double> HodnotaCisla(const CastiCisla& cislo) {
    const double nula = cislo.Zaporne ? -0.0 : 0.0;
    if (cislo.Cela.empty() && cislo.Desetinna.empty()) {
        return nula;
    }
    // The parts once more in from_chars' own form, "digits.digitse-digits", which it reads
    // exactly whatever their length: on the stack where they fit, as a file's tokens always do.
    const std::size_t delka =
        cislo.Cela.size() + cislo.Desetinna.size() + cislo.Exponent.size() + 3;
    char kratky[128];
    std::string dlouhy;
    char* text = kratky;
    if (delka > sizeof kratky) {
        dlouhy.resize(delka);
        text = dlouhy.data();
    }
    char* konec = std::copy(cislo.Cela.begin(), cislo.Cela.end(), text);
    *konec++ = '.';
    konec = std::copy(cislo.Desetinna.begin(), cislo.Desetinna.end(), konec);
    if (!cislo.Exponent.empty()) {
        *konec++ = 'e';
        if (cislo.ZapornyExponent) {
            *konec++ = '-';
        }
        konec = std::copy(cislo.Exponent.begin(), cislo.Exponent.end(), konec);
    }
    double hodnota = 0.0;
    const auto [precteno, chyba] = std::from_chars(text, konec, hodnota);
    if (chyba == std::errc::result_out_of_range) {
        return NadRozsahem(cislo) ? std::nullopt : std::optional<double>(nula);
    }
    assert(chyba == std::errc() && precteno == konec && "the parts hold digits only");
    return cislo.Zaporne ? -hodnota : hodnota;
}

bool OdeberZnamenko(std::string_view& text) {
    if (text.starts_with('+') || text.starts_with('-')) {
        const bool minus = text.front() == '-';
        text.remove_prefix(1);
        return minus;
    }
    return false;
}

std::string_view OdeberCislice(std::string_view& text) {
    std::size_t delka = 0;
    while (delka < text.size() && text[delka] >= '0' && text[delka] <= '9') {
        ++delka;
    }
    const std::string_view cislice = text.substr(0, delka);
    text.remove_prefix(delka);
    return cislice;
}

bool OdeberExponent(std::string_view& text, CastiCisla& cislo) {
    if (!text.starts_with('e') && !text.starts_with('E')) {
        return false;
    }
    text.remove_prefix(1);
    cislo.ZapornyExponent = OdeberZnamenko(text);
    cislo.Exponent = OdeberCislice(text);
    return true;
}
