#pragma once

#include <cstdint>

// Numbers drawn from a seed, the same on every machine and with every compiler and standard
// library: xoshiro256** (Blackman and Vigna) started from the seed by splitmix64, and a mapping to
// a range of its own. The standard library's distributions are not used, as their results differ
// from one implementation to another.
class Losovani {
public:
    explicit Losovani(std::uint64_t seminko) {
        for (std::uint64_t& s : Stav) {
            s = SplitMix(seminko);
        }
    }

    // The next 64-bit number.
    std::uint64_t Dalsi() {
        const std::uint64_t vysledek = Rotuj(Stav[1] * 5, 7) * 9;
        const std::uint64_t t = Stav[1] << 17;
        Stav[2] ^= Stav[0];
        Stav[3] ^= Stav[1];
        Stav[1] ^= Stav[2];
        Stav[0] ^= Stav[3];
        Stav[2] ^= t;
        Stav[3] = Rotuj(Stav[3], 45);
        return vysledek;
    }

    // A whole number from od to az, both included, each equally likely: numbers below 2^64 mod n
    // (n the count of values) are drawn again, so the rest, a multiple of n, maps evenly.
    // \pre od <= az
    std::int32_t Cislo(std::int32_t od, std::int32_t az) {
        const std::uint64_t n = static_cast<std::uint64_t>(static_cast<std::int64_t>(az) -
                                                           static_cast<std::int64_t>(od)) +
                                1;
        const std::uint64_t prah = (0 - n) % n;
        std::uint64_t x = Dalsi();
        while (x < prah) {
            x = Dalsi();
        }
        return static_cast<std::int32_t>(static_cast<std::int64_t>(od) +
                                         static_cast<std::int64_t>(x % n));
    }

private:
    static std::uint64_t Rotuj(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    // One step of splitmix64 on x: four distinct steps never give four zeros, the one state
    // xoshiro cannot leave.
    static std::uint64_t SplitMix(std::uint64_t& x) {
        std::uint64_t z = (x += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }

    std::uint64_t Stav[4];
};
