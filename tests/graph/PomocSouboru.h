#pragma once

#include "graph/THvezda.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

// Helpers for the tests of the graph file.

// A fresh folder under the system's temporary folder, removed with everything in it.
class DocasnaSlozka {
public:
    DocasnaSlozka() {
        std::string vzor = (std::filesystem::temp_directory_path() / "soubor-XXXXXX").string();
        if (mkdtemp(vzor.data()) == nullptr) {
            ADD_FAILURE() << "cannot make a temporary folder";
        }
        Cesta = vzor;
    }
    DocasnaSlozka(const DocasnaSlozka&) = delete;
    DocasnaSlozka& operator=(const DocasnaSlozka&) = delete;
    ~DocasnaSlozka() {
        std::error_code chyba;
        std::filesystem::remove_all(Cesta, chyba);
    }

    std::string operator/(const std::string& jmeno) const { return (Cesta / jmeno).string(); }

    std::filesystem::path Cesta;
};

inline std::string Obsah(const std::string& cesta) {
    std::ifstream in(cesta, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void Zapis(const std::string& cesta, std::string_view bajty) {
    std::ofstream out(cesta, std::ios::binary | std::ios::trunc);
    out.write(bajty.data(), static_cast<std::streamsize>(bajty.size()));
}

// The text with every LF turned into CR LF, the file's line end: keeps expected files legible.
inline std::string Crlf(std::string_view text) {
    std::string vysledek;
    for (const char c : text) {
        if (c == '\n') {
            vysledek += '\r';
        }
        vysledek += c;
    }
    return vysledek;
}
