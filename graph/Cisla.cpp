// The number text of distances and weights, and the readings of whole and real typed numbers.

#include "graph/Cisla.h"

#include "graph/DesetinneCislo.h"
#include "graph/TextCisla.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace {

// ---- The number text ----

constexpr int PlatneCislice = 15;

// Significant digits of a positive value as 0.Cislice x 10^E, so that E is the number of digits
// before the decimal point. Once rounded, 1 to PlatneCislice digits without trailing zeros.
struct Zaokrouhleni {
    char Cislice[PlatneCislice + 1];
    int Pocet = 0;
    int E = 0;
};

// Drops the trailing zeros of the rounded digits.
void Zkrat(Zaokrouhleni& z) {
    while (z.Pocet > 1 && z.Cislice[z.Pocet - 1] == '0') {
        --z.Pocet;
    }
}

// -- The long way, for every value --

// Every double's exact decimal expansion has at most 767 significant digits, so printing it with
// this many digits after the point rounds nothing: the digits are the exact value's.
constexpr int PresnaPresnost = 780;

// Half-up on the exact value: the first PlatneCislice + 1 exact digits, and since they are exact,
// a 5 or more in the sixteenth means "at least half" even when only zeros follow it.
Zaokrouhleni ZaokrouhliPresne(double kladna) {
    char vypis[PresnaPresnost + 16];
    const char* konec = std::to_chars(std::begin(vypis), std::end(vypis), kladna,
                                      std::chars_format::scientific, PresnaPresnost)
                            .ptr;
    // "d.ddd...de+xx" or "d.ddd...de-xx"
    const std::string_view presne(vypis, static_cast<std::size_t>(konec - vypis));
    Zaokrouhleni z;
    z.Cislice[0] = presne[0];
    std::copy_n(presne.data() + 2, PlatneCislice - 1, z.Cislice + 1);
    z.Pocet = PlatneCislice;
    std::string_view exponent = presne.substr(presne.find('e') + 1);
    if (exponent.starts_with('+')) {
        exponent.remove_prefix(1);
    }
    int vedecky = 0;
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), vedecky);
    z.E = vedecky + 1;
    if (presne[PlatneCislice + 1] >= '5') {
        // One unit in the last digit; 999...9 carries into a new leading digit and raises E.
        int i = PlatneCislice - 1;
        for (; i >= 0 && z.Cislice[i] == '9'; --i) {
            z.Cislice[i] = '0';
        }
        if (i < 0) {
            z.Cislice[0] = '1';
            ++z.E;
        } else {
            ++z.Cislice[i];
        }
    }
    Zkrat(z);
    return z;
}

// -- The short way, for the values a graph holds --

#if defined(__SIZEOF_INT128__)
__extension__ typedef unsigned __int128 u128; // GCC's and Clang's, without a pedantic warning
constexpr bool MaKratkouCestu = true;
#else
using u128 = std::uint64_t; // no short way: every value takes the long one
constexpr bool MaKratkouCestu = false;
#endif

constexpr std::uint64_t Mocnina10(int n) {
    std::uint64_t p = 1;
    for (int i = 0; i < n; ++i) {
        p *= 10;
    }
    return p;
}
constexpr std::uint64_t Dolni = Mocnina10(PlatneCislice - 1); // the least 15-digit number
constexpr std::uint64_t Horni = Mocnina10(PlatneCislice);     // the least 16-digit number

// The values the short way takes: their 15 digits come from the 53-bit significand with at most
// 27 factors of 5 and a shift, all within 128 bits.
constexpr double NejmensiKratce = 1e-12;
constexpr double NejvetsiKratce = 1e16;

// N = floor(kladna x 10^s), with whether the part cut off is at least one half. kladna is
// M x 2^f exactly (M the 53-bit significand); s lies from -1 to 27 here.
struct Usek {
    std::uint64_t N;
    bool PulANic;
};

Usek Vynasob(std::uint64_t m, int f, int s) {
    if (s >= 0) {
        // M x 5^s x 2^(f + s)
        u128 x = m;
        for (int i = 0; i < s; ++i) {
            x *= 5;
        }
        const int t = f + s;
        if (t >= 0) {
            return {static_cast<std::uint64_t>(x << t), false};
        }
        const int k = -t;
        if (k >= 128) {
            return {0, false};
        }
        const u128 zbytek = x & ((u128{1} << k) - 1);
        return {static_cast<std::uint64_t>(x >> k), zbytek >= (u128{1} << (k - 1))};
    }
    // M x 2^f / 10^-s
    const u128 delitel10 = Mocnina10(-s);
    if (f >= 0) {
        const u128 v = u128{m} << f;
        return {static_cast<std::uint64_t>(v / delitel10), 2 * (v % delitel10) >= delitel10};
    }
    const u128 delitel = delitel10 << -f;
    return {static_cast<std::uint64_t>(m / delitel), 2 * (m % delitel) >= delitel};
}

// The same digits as ZaokrouhliPresne for NejmensiKratce <= kladna < NejvetsiKratce: the 15
// digits are the integer part of kladna x 10^(15 - E), rounded half-up on the part cut off, with
// E first estimated by the logarithm and then put right by the digits' count.
Zaokrouhleni ZaokrouhliKratce(double kladna) {
    int binarni = 0;
    const double zlomek = std::frexp(kladna, &binarni); // kladna = zlomek x 2^binarni
    const auto m = static_cast<std::uint64_t>(std::ldexp(zlomek, 53));
    const int f = binarni - 53;
    int e = static_cast<int>(std::floor(std::log10(kladna))) + 1;
    Usek u{};
    for (;;) {
        u = Vynasob(m, f, PlatneCislice - e);
        if (u.N >= Horni) {
            ++e;
        } else if (u.N < Dolni) {
            --e;
        } else {
            break;
        }
    }
    std::uint64_t n = u.N + (u.PulANic ? 1 : 0);
    if (n == Horni) {
        n = Dolni;
        ++e;
    }
    Zaokrouhleni z;
    for (int i = PlatneCislice - 1; i >= 0; --i) {
        z.Cislice[i] = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    z.Pocet = PlatneCislice;
    z.E = e;
    Zkrat(z);
    return z;
}

// -- The text --

// 1200, 2,5, 0,05: the digits before the point filled with zeros, the rest after it.
void Pozicne(std::string& text, const Zaokrouhleni& z, std::string_view oddelovac) {
    const std::string_view cislice(z.Cislice, static_cast<std::size_t>(z.Pocet));
    if (z.E <= 0) {
        text += '0';
        text += oddelovac;
        text.append(static_cast<std::size_t>(-z.E), '0');
        text += cislice;
        return;
    }
    const auto pred = static_cast<std::size_t>(z.E);
    if (cislice.size() <= pred) {
        text += cislice;
        text.append(pred - cislice.size(), '0');
        return;
    }
    text += cislice.substr(0, pred);
    text += oddelovac;
    text += cislice.substr(pred);
}

// 1E15, 1,5E-5: one digit before the point, the exponent without a plus or leading zeros.
void Vedecky(std::string& text, const Zaokrouhleni& z, std::string_view oddelovac) {
    text += z.Cislice[0];
    if (z.Pocet > 1) {
        text += oddelovac;
        text.append(z.Cislice + 1, static_cast<std::size_t>(z.Pocet - 1));
    }
    text += 'E';
    char exponent[8];
    text.append(exponent, std::to_chars(std::begin(exponent), std::end(exponent), z.E - 1).ptr);
}

void PridejText(std::string& text, double value, std::string_view oddelovac, bool presne) {
    if (std::isnan(value)) {
        text += "NAN";
        return;
    }
    if (std::isinf(value)) {
        text += value < 0 ? "-INF" : "INF";
        return;
    }
    if (value == 0.0) {
        text += '0'; // also a negative zero
        return;
    }
    const double kladna = std::fabs(value);
    const bool kratce =
        MaKratkouCestu && !presne && kladna >= NejmensiKratce && kladna < NejvetsiKratce;
    const Zaokrouhleni z = kratce ? ZaokrouhliKratce(kladna) : ZaokrouhliPresne(kladna);
    if (value < 0) {
        text += '-';
    }
    if (z.E >= -3 && z.E <= 15) {
        Pozicne(text, z, oddelovac);
    } else {
        Vedecky(text, z, oddelovac);
    }
}

// ---- Reading typed numbers ----

void PreskocMezery(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
}

bool OdeberPredponu(std::string_view& text, std::string_view predpona) {
    if (!text.starts_with(predpona)) {
        return false;
    }
    text.remove_prefix(predpona.size());
    return true;
}

bool OdeberHexPredponu(std::string_view& text) {
    if (text.empty() || (text[0] != '0' && text[0] != '$' && text[0] != 'x' && text[0] != 'X')) {
        return false; // the common case, a decimal digit, without trying every prefix
    }
    for (const std::string_view predpona : {"0x", "0X", "$", "x", "X"}) {
        if (OdeberPredponu(text, predpona)) {
            return true;
        }
    }
    return false;
}

// The whole of text as digits of the base, read by from_chars (no sign, prefix or space, and
// the same in every locale): nullopt when it is empty, holds anything else, or its value
// exceeds maximum (leading zeros are harmless).
std::optional<std::uint64_t> CelaHodnota(std::string_view text, int zaklad, std::uint64_t maximum) {
    std::uint64_t hodnota = 0;
    const char* konec = text.data() + text.size();
    const auto [precteno, chyba] = std::from_chars(text.data(), konec, hodnota, zaklad);
    if (chyba != std::errc() || precteno != konec || hodnota > maximum) {
        return std::nullopt;
    }
    return hodnota;
}

} // namespace

std::string CisloText(double value, const std::string& oddelovac) {
    std::string text;
    PridejText(text, value, oddelovac, false);
    return text;
}

void PridejCisloText(std::string& text, double value, std::string_view oddelovac) {
    PridejText(text, value, oddelovac, false);
}

std::string CisloTextPresne(double value, const std::string& oddelovac) {
    std::string text;
    PridejText(text, value, oddelovac, true);
    return text;
}

std::optional<std::int32_t> CtiCeleCislo(const std::string& text) {
    std::string_view zbytek(text);
    PreskocMezery(zbytek);
    return CtiCeleCisloBezMezer(zbytek);
}

std::optional<std::int32_t> CtiCeleCisloBezMezer(std::string_view zbytek) {
    const bool zaporne = OdeberZnamenko(zbytek);
    if (OdeberHexPredponu(zbytek)) {
        // A 32-bit pattern; a minus negates it in two's complement (-$80000000 stays INT32_MIN).
        const auto vzor = CelaHodnota(zbytek, 16, 0xFFFFFFFFu);
        if (!vzor) {
            return std::nullopt;
        }
        const auto bity = static_cast<std::uint32_t>(*vzor);
        return static_cast<std::int32_t>(zaporne ? 0u - bity : bity);
    }
    const std::uint64_t mez = zaporne ? 2147483648u : 2147483647u;
    const auto velikost = CelaHodnota(zbytek, 10, mez);
    if (!velikost) {
        return std::nullopt;
    }
    const auto hodnota = static_cast<std::int64_t>(*velikost);
    return static_cast<std::int32_t>(zaporne ? -hodnota : hodnota);
}

std::optional<double> CtiRealneCislo(const std::string& text, const std::string& oddelovac) {
    std::string_view zbytek(text);
    PreskocMezery(zbytek);
    CastiCisla cislo;
    cislo.Zaporne = OdeberZnamenko(zbytek);
    cislo.Cela = OdeberCislice(zbytek);
    const bool sOddelovacem = !oddelovac.empty() && OdeberPredponu(zbytek, oddelovac);
    if (sOddelovacem) {
        cislo.Desetinna = OdeberCislice(zbytek);
    }
    if (cislo.Cela.empty() && !sOddelovacem) {
        return std::nullopt;
    }
    OdeberExponent(zbytek, cislo); // an exponent without digits is zero
    PreskocMezery(zbytek);
    if (!zbytek.empty()) {
        return std::nullopt;
    }
    return HodnotaCisla(cislo);
}
