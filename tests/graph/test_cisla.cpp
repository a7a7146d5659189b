// The number text and the readings of typed whole and real numbers.

#include "graph/Cisla.h"
#include "graph/TextCisla.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double MaxDouble = std::numeric_limits<double>::max();
constexpr double MinNormalni = std::numeric_limits<double>::min();
constexpr double MinSubnormalni = std::numeric_limits<double>::denorm_min();
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr std::int32_t MinInt = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t MaxInt = std::numeric_limits<std::int32_t>::max();

// A plain reading of a full-stop number text, independent of the code under test.
double Precti(const std::string& text) {
    double hodnota = 0.0;
    const auto [konec, chyba] = std::from_chars(text.data(), text.data() + text.size(), hodnota);
    EXPECT_EQ(chyba, std::errc()) << text;
    EXPECT_EQ(konec, text.data() + text.size()) << text;
    return hodnota;
}

// Every digit of a double, to say which value a failure is about.
std::string Presne(double d) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", d);
    return text;
}

// Finite doubles from random bit patterns: every magnitude and every digit pattern.
std::vector<double> NahodnaCisla(std::size_t pocet) {
    std::mt19937_64 generator(20240611);
    std::vector<double> cisla;
    while (cisla.size() < pocet) {
        const double d = std::bit_cast<double>(generator());
        if (std::isfinite(d)) {
            cisla.push_back(d);
        }
    }
    return cisla;
}

struct PripadTextu {
    double Hodnota;
    const char* Oddelovac;
    const char* Text;
};

TEST(CisloText, RoundsToFifteenDigitsAndChoosesTheNotation) {
    const PripadTextu pripady[] = {
        // zero, also a negative one
        {0.0, ",", "0"},
        {-0.0, ",", "0"},
        // plain values, trailing zeros dropped, no thousands separator
        {0.5, ",", "0,5"},
        {0.05, ",", "0,05"},
        {123.4, ",", "123,4"},
        {1200.0, ",", "1200"},
        {50000.0, ",", "50000"},
        {1234567.0, ",", "1234567"},
        {0.1 + 0.2, ",", "0,3"},
        {-2.5, ",", "-2,5"},
        {-0.05, ",", "-0,05"},
        // the lower boundary: E = -3 positional, E = -4 scientific
        {0.0001, ",", "0,0001"},
        {0.000999, ",", "0,000999"},
        {-0.00012345678901234567, ",", "-0,000123456789012346"},
        {0.00009, ",", "9E-5"},
        {0.000015, ",", "1,5E-5"},
        {-0.00001, ",", "-1E-5"},
        // the upper boundary: E = 15 positional, E = 16 scientific
        {999999999999999.0, ",", "999999999999999"},
        {123456789012345.6, ",", "123456789012346"},
        {1e15, ",", "1E15"},
        {1234567890123456.0, ",", "1,23456789012346E15"},
        {-1e15, ",", "-1E15"},
        {1e100, ",", "1E100"},
        // carries, some of which change E and with it the notation
        {999999999999999.9, ",", "1E15"},
        {9.999999999999999, ",", "10"},
        {0.0009999999999999995, ",", "0,001"},
        {0.000099999999999999991, ",", "0,0001"},
        {0.9999999999999999, ",", "1"},
        // exact ties at the sixteenth digit round up (printf's half-even would round down)
        {1000000000000005.0, ",", "1,00000000000001E15"},
        {1234567890123.125, ",", "1234567890123,13"},
        {-1234567890123.125, ",", "-1234567890123,13"},
        {112589990684262.5, ",", "112589990684263"},
        {53.0 / 524288.0, ",", "0,000101089477539063"},
        {13.0 / 1048576.0, ",", "1,23977661132813E-5"},
        // just below a tie rounds down
        {1234567890123.1248, ",", "1234567890123,12"},
        // the extremes of the double range
        {MaxDouble, ",", "1,79769313486232E308"},
        {-MaxDouble, ",", "-1,79769313486232E308"},
        {MinNormalni, ",", "2,2250738585072E-308"},
        {MinSubnormalni, ",", "4,94065645841247E-324"},
        // the separator is whatever the caller gives
        {2.5, ".", "2.5"},
        {0.05, ".", "0.05"},
        {0.000015, ".", "1.5E-5"},
        {MaxDouble, ".", "1.79769313486232E308"},
        {1200.0, ".", "1200"},
        {2.5, "\u066B", "2\u066B5"},
    };
    for (const auto& p : pripady) {
        EXPECT_EQ(CisloText(p.Hodnota, p.Oddelovac), p.Text) << "value " << p.Hodnota;
    }
}

TEST(CisloText, GivesAPlainTextForValuesNeverShown) {
    EXPECT_EQ(CisloText(Inf, ","), "INF");
    EXPECT_EQ(CisloText(-Inf, ","), "-INF");
    EXPECT_EQ(CisloText(std::numeric_limits<double>::quiet_NaN(), ","), "NAN");
}

// Away from exact ties, half-up and printf's rounding agree: the text must denote the same
// 15-digit value as "%.14e", in whichever notation, and stay short.
TEST(CisloText, DenotesTheValueRoundedToFifteenDigits) {
    for (const double d : NahodnaCisla(20000)) {
        char reference[40];
        std::snprintf(reference, sizeof reference, "%.14e", d);
        const std::string text = CisloText(d, ".");
        ASSERT_EQ(Precti(text), Precti(reference)) << text << " for " << reference;
        ASSERT_LE(text.size(), 22u) << text;
    }
}

// What is shown can be typed back: reading the text gives a value that shows the same.
TEST(CisloText, ReadsBackWithEitherSeparator) {
    for (const char* oddelovac : {",", "."}) {
        for (const double d : NahodnaCisla(5000)) {
            const std::string text = CisloText(d, oddelovac);
            const auto zpet = CtiRealneCislo(text, oddelovac);
            ASSERT_TRUE(zpet.has_value()) << text;
            ASSERT_EQ(CisloText(*zpet, oddelovac), text);
        }
    }
}

// The number text takes a short way for most magnitudes and the long way through the exact
// decimal expansion for the rest; both must give the same text. The values: random ones over the
// whole short range, magnitudes just around every power of ten (where the first estimate of the
// digits before the point is off), values at and beside an exact half in the sixteenth digit
// (where half-up decides), the ends of the range, short decimals as typed and sums of
// 1/1024ths, as a run forms them; in all a few million.
TEST(CisloText, TheShortWayGivesTheTextOfTheExactExpansion) {
    std::vector<double> cisla;
    const auto sousede = [&cisla](double d) {
        cisla.push_back(d);
        cisla.push_back(std::nextafter(d, 0.0));
        cisla.push_back(std::nextafter(d, Inf));
    };
    std::mt19937_64 nahoda(20250101);
    std::uniform_real_distribution<double> rad(-12.5, 16.5);
    std::uniform_real_distribution<double> jednotka(1.0, 10.0);
    for (int i = 0; i < 1'500'000; ++i) {
        cisla.push_back(jednotka(nahoda) * std::pow(10.0, std::floor(rad(nahoda))));
    }
    for (int e = -13; e <= 17; ++e) {
        const double mocnina = std::pow(10.0, e);
        sousede(mocnina);
        for (double k = 1; k <= 64; ++k) {
            sousede(mocnina * (1 - k * 1e-16));
        }
    }
    // N.5 x 10^e for 15-digit N: the double nearest to the tie and its two neighbours.
    std::uniform_int_distribution<std::uint64_t> patnact(100'000'000'000'000, 999'999'999'999'999);
    std::uniform_int_distribution<int> exponent(-27, 1);
    for (int i = 0; i < 600'000; ++i) {
        const std::string tie =
            std::to_string(patnact(nahoda)) + "5e" + std::to_string(exponent(nahoda));
        sousede(Precti(tie));
    }
    // Ties a double holds exactly: N + 1/2 for N up to 2^52, and such halves scaled by 2^-k.
    std::uniform_int_distribution<std::uint64_t> cele(1, std::uint64_t{1} << 52);
    for (int i = 0; i < 200'000; ++i) {
        sousede((static_cast<double>(cele(nahoda)) + 0.5) / static_cast<double>(1 << (i % 20)));
    }
    for (const double mez : {1e-12, 1e16, 5e15, 9.999999999999999e15, 1e15, 1e-4, 1e-3}) {
        sousede(mez);
    }
    std::uniform_int_distribution<int> malo(0, 999'999);
    std::uniform_int_distribution<int> mist(0, 9);
    for (int i = 0; i < 300'000; ++i) {
        cisla.push_back(malo(nahoda) / std::pow(10.0, mist(nahoda)));
        cisla.push_back(malo(nahoda) * 100 / 1024.0 + malo(nahoda) / 1024.0);
    }

    std::size_t ruznych = 0;
    for (const double d : cisla) {
        for (const double hodnota : {d, -d}) {
            const std::string text = CisloText(hodnota, ",");
            if (text != CisloTextPresne(hodnota, ",")) {
                ADD_FAILURE() << "value " << Presne(hodnota) << ": " << text << " against "
                              << CisloTextPresne(hodnota, ",");
                if (++ruznych == 10) {
                    return;
                }
            }
        }
    }
}

struct PripadCelehoCisla {
    const char* Text;
    std::optional<std::int32_t> Hodnota;
};

TEST(CtiCeleCislo, ReadsDecimalAndHexadecimalTextsStrictly) {
    const PripadCelehoCisla pripady[] = {
        // decimal, with leading spaces and a sign
        {"12", 12},
        {" 12", 12},
        {"   -12", -12},
        {"+7", 7},
        {"-0", 0},
        {"0", 0},
        {"00012", 12},
        // the 32-bit range
        {"2147483647", MaxInt},
        {"+2147483647", MaxInt},
        {"-2147483648", MinInt},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        // hexadecimal after each prefix, either case
        {"$1F", 31},
        {"0x1f", 31},
        {"x1F", 31},
        {"X1f", 31},
        {"0X1F", 31},
        {"$abcDEF", 0xABCDEF},
        {" +$10", 16},
        // hexadecimal is a 32-bit pattern, negated in two's complement
        {"$7FFFFFFF", MaxInt},
        {"$80000000", MinInt},
        {"$FFFFFFFF", -1},
        {"$00000000FFFFFFFF", -1},
        {"$100000000", std::nullopt},
        {"-$1", -1},
        {"-0x10", -16},
        {"-$80000000", MinInt},
        {"-$FFFFFFFF", 1},
        // nothing else is a number
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"-x", std::nullopt},
        {"12 ", std::nullopt},
        {"1.0", std::nullopt},
        {"1e3", std::nullopt},
        {"- 12", std::nullopt},
        {"+-1", std::nullopt},
        {"\t12", std::nullopt},
        {"12a", std::nullopt},
        {"$1G", std::nullopt},
        {"$-1", std::nullopt},
        {"$ 1", std::nullopt},
        {"0x0x1", std::nullopt},
        {"$0x1", std::nullopt},
        {"١٢", std::nullopt},
    };
    for (const auto& p : pripady) {
        EXPECT_EQ(CtiCeleCislo(p.Text), p.Hodnota) << "text [" << p.Text << "]";
    }
    EXPECT_EQ(CtiCeleCislo(std::string("1\0", 2)), std::nullopt) << "an embedded NUL";
}

// Decimal as std::to_string writes it; hexadecimal as the 32-bit pattern under each prefix, and
// as the pattern of -n after a minus.
TEST(CtiCeleCislo, ReadsBackEveryWrittenNumber) {
    std::mt19937 generator(7);
    std::vector<std::int32_t> cisla = {MinInt, MinInt + 1, -1, 0, 1, MaxInt - 1, MaxInt};
    for (int i = 0; i < 5000; ++i) {
        cisla.push_back(static_cast<std::int32_t>(generator()));
    }
    const char* const formaty[] = {"$%X", "0x%x", "x%X", "0X%x", "X%x"};
    for (std::size_t i = 0; i < cisla.size(); ++i) {
        const std::int32_t n = cisla[i];
        ASSERT_EQ(CtiCeleCislo(std::to_string(n)), n);
        const auto vzor = static_cast<std::uint32_t>(n);
        char hex[16];
        std::snprintf(hex, sizeof hex, formaty[i % std::size(formaty)], vzor);
        ASSERT_EQ(CtiCeleCislo(hex), n) << hex;
        std::snprintf(hex, sizeof hex, "-$%X", 0u - vzor);
        ASSERT_EQ(CtiCeleCislo(hex), n) << hex;
    }
}

struct PripadRealnehoCisla {
    const char* Text;
    const char* Oddelovac;
    std::optional<double> Hodnota;
};

// The bits, so that a negative zero is told from a zero.
std::optional<std::uint64_t> Bity(std::optional<double> d) {
    if (!d) {
        return std::nullopt;
    }
    return std::bit_cast<std::uint64_t>(*d);
}

TEST(CtiRealneCislo, ReadsDecimalTextsStrictlyAndRoundsCorrectly) {
    const PripadRealnehoCisla pripady[] = {
        // the accepted forms
        {"2.5", ".", 2.5},
        {" 2.5 ", ".", 2.5},
        {"-3", ".", -3.0},
        {"+3", ".", 3.0},
        {"1e3", ".", 1000.0},
        {"1E3", ".", 1000.0},
        {"1e+3", ".", 1000.0},
        {"25e-1", ".", 2.5},
        {"1e", ".", 1.0},
        {"1e-", ".", 1.0},
        {".", ".", 0.0},
        {"-.", ".", -0.0},
        {"-0", ".", -0.0},
        {".5", ".", 0.5},
        {"5.", ".", 5.0},
        {".e5", ".", 0.0},
        {"000.000100", ".", 0.0001},
        // the separator is whatever the caller gives, also several bytes
        {"2,5", ",", 2.5},
        {"2.5", ",", std::nullopt},
        {"1,000", ".", std::nullopt},
        {"1,000", ",", 1.0},
        {"2\u066B5", "\u066B", 2.5},
        {"2\xD9", "\u066B", std::nullopt},
        {"2.5", "", std::nullopt},
        // correctly rounded, however many digits
        {"0.1", ".", 0.1},
        {"9007199254740993", ".", 9007199254740992.0},
        {"1.000000000000000000000000000001", ".", 1.0},
        {"0.0000000000000000000000000000000000000000000000000001e52", ".", 1.0},
        // the edges of the range: beyond it is an error, below it rounds to zero
        {"1.7976931348623157e308", ".", MaxDouble},
        {"-1.7976931348623157e308", ".", -MaxDouble},
        {"1.8e308", ".", std::nullopt},
        {"1.79769313486232E308", ".", std::nullopt}, // the largest double's own text
        {"-1.8e308", ".", std::nullopt},
        {"1e309", ".", std::nullopt},
        {"1e99999999999", ".", std::nullopt},
        {"1e99999999999999999999999999", ".", std::nullopt},
        {"0e99999999999", ".", 0.0},
        {"2.2250738585072014e-308", ".", MinNormalni},
        {"4.9406564584124654e-324", ".", MinSubnormalni},
        {"3e-324", ".", MinSubnormalni},
        {"2e-324", ".", 0.0},
        {"-1e-400", ".", -0.0},
        {"1e-99999999999", ".", 0.0},
        {"1e-99999999999999999999999999", ".", 0.0},
        // nothing else is a number
        {"", ".", std::nullopt},
        {"   ", ".", std::nullopt},
        {"-", ".", std::nullopt},
        {"e5", ".", std::nullopt},
        {"-e5", ".", std::nullopt},
        {"1e3.5", ".", std::nullopt},
        {"1 e3", ".", std::nullopt},
        {"1e 3", ".", std::nullopt},
        {"1..5", ".", std::nullopt},
        {"--1", ".", std::nullopt},
        {"\t1", ".", std::nullopt},
        {"1\t", ".", std::nullopt},
        {"0x10", ".", std::nullopt},
        {"inf", ".", std::nullopt},
        {"nan", ".", std::nullopt},
        {"1,5", ".", std::nullopt},
    };
    for (const auto& p : pripady) {
        EXPECT_EQ(Bity(CtiRealneCislo(p.Text, p.Oddelovac)), Bity(p.Hodnota))
            << "text [" << p.Text << "] separator [" << p.Oddelovac << "]";
    }
}

} // namespace
