#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The number text in which distances and weights are shown: rounded to 15 significant digits
// (half-up on the exact decimal value), trailing zeros dropped, positional notation for
// 1e-4 <= |value| < 1e15 after rounding and scientific ("1,5E-5") otherwise; oddelovac is the
// decimal separator. Zero, also a negative one, is "0". Infinities and NaN, never shown, give
// "INF", "-INF" and "NAN".
std::string CisloText(double value, const std::string& oddelovac);

// A whole number typed into an edit box: leading spaces, an optional sign, decimal digits or
// hexadecimal ones after $, x, X, 0x or 0X, nothing after. Decimal within the 32-bit signed
// range; hexadecimal at most FFFFFFFF, taken as a 32-bit pattern ($FFFFFFFF is -1) that a minus
// negates. nullopt for a format error.
std::optional<std::int32_t> CtiCeleCislo(const std::string& text);

// The same reading for a text that starts at its sign or first digit, such as a number token of
// the graph file: a leading space is a format error here.
std::optional<std::int32_t> CtiCeleCisloBezMezer(std::string_view text);

// A real number typed into an edit box, with oddelovac as the decimal separator: leading and
// trailing spaces, sign, digits, separator, digits (at least one digit or the separator),
// optional exponent (E or e, sign, digits; none counts as zero). The correctly rounded double;
// a value too small for one gives zero or a subnormal. nullopt for a format error, also for a
// value beyond the range of a double.
std::optional<double> CtiRealneCislo(const std::string& text, const std::string& oddelovac);
