#pragma once

#include "containers/AbstractDynStar.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Element classes for testing the containers: each has a plain key or name and writes what
// happens to it into a Denik that outlives the container.

// What the elements of one test did: the names of the destroyed ones in the order they went,
// the items asked by JeKlic in the order they were asked, and the number of Porovnej calls.
struct Denik {
    std::vector<std::string> zniceni;
    std::vector<std::string> dotazy;
    int porovnani = 0;
};

// The direction in which the number at key lies as seen from the number vlastni.
inline std::int32_t PorovnejCisla(std::int32_t vlastni, const void* key) {
    const std::int32_t cislo = *static_cast<const std::int32_t*>(key);
    if (cislo == vlastni) {
        return 0;
    }
    return vlastni < cislo ? 1 : -1;
}

// A table item matching the address of an int equal to its key.
class PolozkaSKlicem : public Polozka {
public:
    PolozkaSKlicem(int klic, std::string jmeno, Denik& denik)
        : Klic(klic), Jmeno(std::move(jmeno)), Zapis(&denik) {}
    ~PolozkaSKlicem() override { Zapis->zniceni.push_back(Jmeno); }

    bool JeKlic(const void* key) const override {
        Zapis->dotazy.push_back(Jmeno);
        return *static_cast<const int*>(key) == Klic;
    }
    const std::string& GetJmeno() const { return Jmeno; }

private:
    int Klic;
    std::string Jmeno;
    Denik* Zapis;
};

// An AVL node keyed by a 32-bit number; it is destroyed under the name of its number.
class UzelAVL : public Prvek {
public:
    UzelAVL(std::int32_t cislo, Denik& denik) : Cislo(cislo), Zapis(&denik) {}
    ~UzelAVL() override { Zapis->zniceni.push_back(std::to_string(Cislo)); }

    std::int32_t Porovnej(const void* key) const override {
        ++Zapis->porovnani;
        return PorovnejCisla(Cislo, key);
    }
    const void* GetKlic() const override { return &Cislo; }
    std::int32_t GetCislo() const { return Cislo; }

private:
    std::int32_t Cislo;
    Denik* Zapis;
};

// A vertex of the star keyed by a 32-bit number; destroyed under the name "V" + number.
class VrcholHvezdy : public PrvotniPrvek {
public:
    VrcholHvezdy(std::int32_t cislo, Denik& denik) : Cislo(cislo), Zapis(&denik) {}
    ~VrcholHvezdy() override { Zapis->zniceni.push_back("V" + std::to_string(Cislo)); }

    std::int32_t Porovnej(const void* key) const override { return PorovnejCisla(Cislo, key); }
    const void* GetKlic() const override { return &Cislo; }
    std::int32_t GetCislo() const { return Cislo; }

private:
    std::int32_t Cislo;
    Denik* Zapis;
};

// A named half of a connection.
class PulSpoje : public DruhotnyPrvek {
public:
    PulSpoje(std::string jmeno, Denik& denik) : Jmeno(std::move(jmeno)), Zapis(&denik) {}
    ~PulSpoje() override { Zapis->zniceni.push_back(Jmeno); }

    const std::string& GetJmeno() const { return Jmeno; }

private:
    std::string Jmeno;
    Denik* Zapis;
};
