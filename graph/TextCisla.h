#pragma once

#include <string>
#include <string_view>

// The number text of graph/Cisla.h in two more forms.

// CisloText(value, oddelovac) appended to text, for a caller that builds a line in a buffer it
// keeps.
void PridejCisloText(std::string& text, double value, std::string_view oddelovac);

// The number text made the long way for every value, from the value's exact decimal expansion
// (hundreds of digits). CisloText takes a short way, exact integer arithmetic on the value's
// bits, for the magnitudes from 1e-12 to below 1e16, and must give this same text; the tests and
// the fuzz target of the numbers hold one against the other.
std::string CisloTextPresne(double value, const std::string& oddelovac);
