// The number text of distances and weights, and the readings of whole and real typed numbers.

#include "graph/Cisla.h"

#include "graph/DesetinneCislo.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace {

// ---- The number text ----

constexpr std::size_t PlatneCislice = 15;

// Every double's exact decimal expansion has at most 767 significant digits, so printing it with
// this many digits after the point rounds nothing: the digits are the exact value's.
constexpr int PresnaPresnost = 780;

// Significant digits of a positive value as 0.Cislice x 10^E, so that E is the number of digits
// before the decimal point. Once rounded, at most PlatneCislice digits without trailing zeros.
struct Zaokrouhleni {
    std::string Cislice;
    int E = 0;
};

// The first PlatneCislice + 1 exact digits of a positive value, truncated, as 0.digits x 10^E.
Zaokrouhleni PresneCislice(double kladna) {
    char vypis[PresnaPresnost + 16];
    const char* konec = std::to_chars(std::begin(vypis), std::end(vypis), kladna,
                                      std::chars_format::scientific, PresnaPresnost)
                            .ptr;
    // "d.ddd...de+xx" or "d.ddd...de-xx"
    const std::string_view presne(vypis, static_cast<std::size_t>(konec - vypis));
    std::string cislice(presne.substr(0, 1));
    cislice += presne.substr(2, PlatneCislice);
    std::string_view exponent = presne.substr(presne.find('e') + 1);
    if (exponent.starts_with('+')) {
        exponent.remove_prefix(1);
    }
    int vedecky = 0;
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), vedecky);
    return {cislice, vedecky + 1};
}

// Adds one unit in the last digit; 999...9 carries into a new leading digit and raises E.
void PridejJednotku(Zaokrouhleni& z) {
    auto i = z.Cislice.rbegin();
    for (; i != z.Cislice.rend() && *i == '9'; ++i) {
        *i = '0';
    }
    if (i == z.Cislice.rend()) {
        z.Cislice.insert(0, 1, '1');
        ++z.E;
    } else {
        ++*i;
    }
}

// Half-up on the exact value: the sixteenth exact digit decides, and since the digits are exact,
// a 5 there means "at least half" even when only zeros follow it.
Zaokrouhleni Zaokrouhli(double kladna) {
    Zaokrouhleni z = PresneCislice(kladna);
    const char rozhodujici = z.Cislice[PlatneCislice];
    z.Cislice.resize(PlatneCislice);
    if (rozhodujici >= '5') {
        PridejJednotku(z);
    }
    z.Cislice.erase(z.Cislice.find_last_not_of('0') + 1);
    return z;
}

// 1200, 2,5, 0,05: the digits before the point filled with zeros, the rest after it.
std::string Pozicne(const Zaokrouhleni& z, const std::string& oddelovac) {
    if (z.E <= 0) {
        return "0" + oddelovac + std::string(static_cast<std::size_t>(-z.E), '0') + z.Cislice;
    }
    const auto pred = static_cast<std::size_t>(z.E);
    if (z.Cislice.size() <= pred) {
        return z.Cislice + std::string(pred - z.Cislice.size(), '0');
    }
    return z.Cislice.substr(0, pred) + oddelovac + z.Cislice.substr(pred);
}

// 1E15, 1,5E-5: one digit before the point, the exponent without a plus or leading zeros.
std::string Vedecky(const Zaokrouhleni& z, const std::string& oddelovac) {
    std::string text(1, z.Cislice[0]);
    if (z.Cislice.size() > 1) {
        text += oddelovac + z.Cislice.substr(1);
    }
    return text + "E" + std::to_string(z.E - 1);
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
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : "INF";
    }
    if (value == 0.0) {
        return "0"; // also a negative zero
    }
    const Zaokrouhleni z = Zaokrouhli(std::fabs(value));
    const std::string znamenko = value < 0 ? "-" : "";
    const bool pozicne = z.E >= -3 && z.E <= 15;
    return znamenko + (pozicne ? Pozicne(z, oddelovac) : Vedecky(z, oddelovac));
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
