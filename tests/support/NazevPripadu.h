#pragma once

#include <charconv>
#include <iterator>
#include <string>
#include <string_view>

// The name of a parameterised case, made from its description, so that ctest -R and
// --gtest_filter can pick it and it reads the same on every build (a printed struct shows the
// heap addresses of its strings). The description's words are joined in camel case, a minus
// before a digit is spelt out and a point between digits becomes an underscore:
// "a byte 26 ends the file" is AByte26EndsTheFile, "-2.5" is Minus2_5. Other characters only
// separate words.
inline std::string NazevPripadu(std::string_view popis) {
    const auto pismeno = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto cislice = [](char c) { return c >= '0' && c <= '9'; };
    std::string nazev;
    bool noveSlovo = true;
    for (std::size_t i = 0; i < popis.size(); ++i) {
        const char c = popis[i];
        const bool predCislici = i + 1 < popis.size() && cislice(popis[i + 1]);
        if (pismeno(c) || cislice(c)) {
            nazev += noveSlovo && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
            noveSlovo = false;
        } else if (c == '-' && predCislici) {
            nazev += "Minus";
            noveSlovo = false;
        } else if (c == '.' && predCislici && i > 0 && cislice(popis[i - 1])) {
            nazev += '_';
        } else {
            noveSlovo = true;
        }
    }
    return nazev;
}

// The name of a case that is a number: its shortest exact form, so that two different doubles
// (0 and -0 too) never share a name. 12.5 is 12_5, -1.5e-300 is Minus1_5eMinus300.
inline std::string NazevPripadu(double hodnota) {
    char text[32];
    const char* konec = std::to_chars(std::begin(text), std::end(text), hodnota).ptr;
    return NazevPripadu(std::string_view(text, static_cast<std::size_t>(konec - text)));
}
