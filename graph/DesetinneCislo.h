#pragma once

#include <optional>
#include <string_view>

// The one conversion of a decimal number to a double, shared by the readers of the graph file
// and of the edit boxes. Each reader keeps its own grammar (the file's full stop and strict
// exponent, the edit box's separator, spaces and empty exponent) and hands over only the parts
// it recognised; what the parts are worth, and whether a double can hold it, is decided here.

// A decimal number as its parts: sign, digits before and after the decimal separator, and the
// exponent's sign and digits. Each run holds the digits 0 to 9 only and may be empty; an empty
// exponent is zero.
struct CastiCisla {
    bool Zaporne = false;
    std::string_view Cela;
    std::string_view Desetinna;
    bool ZapornyExponent = false;
    std::string_view Exponent;
};

// The double nearest to the number (an exact tie to even), with its sign; a number without any
// digit (a lone separator) is zero. A value too small for a double gives a zero of that sign,
// or a subnormal; nullopt for a value beyond the range of a double.
std::optional<double> HodnotaCisla(const CastiCisla& cislo);

// The pieces both grammars are made of. Each takes what it reads off the front of text.

// One "+" or "-"; true for a minus.
bool OdeberZnamenko(std::string_view& text);

// The leading decimal digits, 0 to 9 only, given back.
std::string_view OdeberCislice(std::string_view& text);

// An exponent mark, E or e, with an optional sign and the digits after it, into cislo; false,
// taking nothing, where text does not start with the mark.
bool OdeberExponent(std::string_view& text, CastiCisla& cislo);
