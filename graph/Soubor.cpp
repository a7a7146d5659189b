// The graph text file: the reader of its bytes, the writer of its text, THvezda's Uloz and Nacti.

#include "graph/Soubor.h"

#include "containers/Predpriprav.h"
#include "graph/BezpecnyZapis.h"
#include "graph/ChybaSouboru.h"
#include "graph/Cisla.h"
#include "graph/Cp1250.h"
#include "graph/DesetinneCislo.h"
#include "graph/PoradiSouboru.h"
#include "graph/THvezda.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// ---- Reading ----

// Whitespace between the fields: every byte from 0 to 32.
bool JeMezera(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

// The value of a decimal digit; above 9 for any other byte.
unsigned Cislice(char c) {
    return static_cast<unsigned>(static_cast<unsigned char>(c)) - unsigned{'0'};
}

// The longest tokens a number read collects; further bytes remain for the next read.
constexpr std::size_t NejdelsiCele = 32;
constexpr std::size_t NejdelsiRealne = 64;

// The bounds on the counts a header announces, so that a few bytes, or megabytes of blanks,
// cannot make millions of vertices.
//
// Once the text is used up, every further record reads only zeros and an empty name: the
// records a file holds are those begun before that. (A record that does not reach the end takes
// something from the text: a vertex record two number tokens and two line feeds, an edge record
// three number tokens.) The reader counts them as it reads, and allows ZeZadneho records more
// that find the text used up, for a file that ends early: one that announces a few more
// vertices than it holds loads as the reading rules say, the missing ones at (0, 0) without a
// name. One more fails, before a record that is not in the file is made, so what a load makes
// is bounded by what the file holds. A file that Uloz writes holds all its records.
//
// Before anything is made, the counts are held against the file's length: every vertex and
// every edge a file really holds takes at least five of its bytes (two numbers and two line
// ends; three numbers and a blank), so a header may announce at most a quarter of the file's
// length of either, plus 1024. A larger count fails at once.
constexpr std::int32_t ZeZadneho = 1025; // as many as a header alone was always allowed

std::int64_t NejvyseZaznamu(std::size_t delka) {
    return static_cast<std::int64_t>(delka / 4) + 1024;
}

// What the records a header announces take in memory, in bytes: a vertex a pool block of two cache
// lines (graph/Vrcholy.cpp) and an entry in two tables, the reader's of the vertices by file
// number and the graph's index by number, each of which may hold twice its entries as it grows; an
// edge two halves, each a pool block of its own size. For five-byte records that is about 32
// times the file's length; a load of 128 MiB of them took 3.8 GB. A name longer than a string
// holds in itself takes room of its own beside this, at most a few bytes for each of its bytes in
// the file; the file's own bytes are in memory already.
std::uint64_t PametZaznamu(std::int32_t vrcholu, std::int32_t hran) {
    constexpr std::uint64_t NaVrchol = (sizeof(Vrcholy) + 63) / 64 * 64 + 4 * sizeof(Vrcholy*);
    constexpr std::uint64_t NaHranu =
        2 * ((sizeof(Hrany) + alignof(Hrany) - 1) / alignof(Hrany) * alignof(Hrany));
    return static_cast<std::uint64_t>(std::max(vrcholu, 0)) * NaVrchol +
           static_cast<std::uint64_t>(std::max(hran, 0)) * NaHranu;
}

// What the system says it can give without swapping, in bytes: MemAvailable of /proc/meminfo, or
// where that cannot be read, the free pages; where neither is known, no bound.
std::uint64_t DostupnaPamet() {
    if (std::FILE* soubor = std::fopen("/proc/meminfo", "re")) {
        char radek[256];
        unsigned long long kib = 0;
        bool nalezeno = false;
        while (!nalezeno && std::fgets(radek, sizeof radek, soubor) != nullptr) {
            nalezeno = std::sscanf(radek, "MemAvailable: %llu kB", &kib) == 1;
        }
        std::fclose(soubor);
        if (nalezeno) {
            return static_cast<std::uint64_t>(kib) * 1024;
        }
    }
#if defined(_SC_AVPHYS_PAGES) && defined(_SC_PAGESIZE)
    const long stranek = sysconf(_SC_AVPHYS_PAGES);
    const long velikost = sysconf(_SC_PAGESIZE);
    if (stranek > 0 && velikost > 0) {
        return static_cast<std::uint64_t>(stranek) * static_cast<std::uint64_t>(velikost);
    }
#endif
    return std::numeric_limits<std::uint64_t>::max();
}

// A real token: a sign and at least one byte of, in this order, decimal digits, a full stop and
// decimal digits, and E or e with a sign and at least one digit, each part optional. Nothing
// for any other token, nor for a value beyond the range of a double; a value too small for one
// is 0.
std::optional<double> RealneCislo(std::string_view t) {
    CastiCisla cislo;
    cislo.Zaporne = OdeberZnamenko(t);
    if (t.empty()) {
        return std::nullopt;
    }
    cislo.Cela = OdeberCislice(t);
    if (t.starts_with('.')) {
        t.remove_prefix(1);
        cislo.Desetinna = OdeberCislice(t);
    }
    if (OdeberExponent(t, cislo) && cislo.Exponent.empty()) {
        return std::nullopt;
    }
    if (!t.empty()) {
        return std::nullopt;
    }
    return HodnotaCisla(cislo); // ".", "e5": no digits, the value zero
}

// Reads the fields of a graph file by the file's own rules. A byte 26 ends the file: no read
// consumes it, so nothing after it is ever read, and the reader simply stops there.
class Ctenar {
public:
    explicit Ctenar(std::string_view obsah)
        : Zbytek(obsah.substr(0, obsah.find('\x1A'))), Delka_(Zbytek.size()) {}

    // The length of the file up to its end, read or not.
    std::size_t Delka() const { return Delka_; }

    // Whether everything up to the end of the file has been read.
    bool Precteno() const { return Zbytek.empty(); }

    // An integer; 0 at the end of the file.
    //
    // The usual token, a sign or none and decimal digits, is read by from_chars and taken when
    // it stops at the token's end, within the bytes a token may have, and the value fits; any
    // other (a hexadecimal one, a bad one, the end of the file) is left to the general reading of
    // CtiCeleObecne, from the same place.
    std::int32_t CtiCele() {
        const Cislo t = ZacatekCisla();
        std::uint64_t hodnota = 0;
        const auto [za, chyba] = std::from_chars(t.cislice, t.konec, hodnota);
        if (chyba == std::errc() && t.Vezmi(za, NejdelsiCele) &&
            hodnota <= (t.zaporne ? std::uint64_t{2147483648u} : std::uint64_t{2147483647u})) {
            Zbytek.remove_prefix(static_cast<std::size_t>(za - Zbytek.data()));
            const auto cislo = static_cast<std::int64_t>(hodnota);
            return static_cast<std::int32_t>(t.zaporne ? -cislo : cislo);
        }
        return CtiCeleObecne();
    }

    // A real; 0.0 at the end of the file.
    //
    // A token in the grammar's plain form (a sign, digits with a full stop among or after them,
    // an exponent with a sign or none and digits), as the writer writes it, is handed straight to
    // from_chars, which reads that form, rounds as HodnotaCisla does and says where it stopped:
    // the token is taken when that is its end, within the bytes a token may have, and the value
    // is finite and not zero. Any other is left to the general reading of CtiRealneObecne, from
    // the same place.
    double CtiRealne() {
        const Cislo t = ZacatekCisla();
        // from_chars would also read a sign of its own, "inf" and "nan": a token is a number of
        // the grammar only when a digit or the full stop follows its one sign.
        if (t.cislice < t.konec && (Cislice(*t.cislice) <= 9 || *t.cislice == '.')) {
            double hodnota = 0.0;
            const auto [za, chyba] = std::from_chars(t.cislice, t.konec, hodnota);
            if (chyba == std::errc() && t.Vezmi(za, NejdelsiRealne) && hodnota != 0.0) {
                Zbytek.remove_prefix(static_cast<std::size_t>(za - Zbytek.data()));
                return t.zaporne ? -hodnota : hodnota;
            }
        }
        return CtiRealneObecne();
    }

    // The rest of the line as UTF-8, without consuming its end: up to the next LF or CR LF; a
    // CR not followed by LF is dropped.
    //
    // A line of ASCII bytes that holds no CR before its end is the name as it stands; any other
    // is converted piece by piece.
    std::string CtiNazev() const {
        const auto lf = Zbytek.find('\n');
        std::string_view radek = Zbytek.substr(0, lf);
        std::string_view nazev = radek;
        if (nazev.ends_with('\r')) {
            nazev.remove_suffix(1);
        }
        if (std::all_of(nazev.begin(), nazev.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x80 && c != '\r'; })) {
            return std::string(nazev);
        }
        return CtiNazevObecne(radek);
    }

    // Consumes everything up to and including the next LF.
    void PreskocRadek() {
        const auto lf = Zbytek.find('\n');
        Zbytek.remove_prefix(lf == std::string_view::npos ? Zbytek.size() : lf + 1);
    }

private:
    // Where the next number token begins (after the blanks), where its digits begin (after one
    // sign), whether the sign is a minus, and where the text ends.
    struct Cislo {
        const char* zacatek;
        const char* cislice;
        bool zaporne;
        const char* konec;
        // Whether a read that stopped at za read the whole token, within nejvyse bytes.
        bool Vezmi(const char* za, std::size_t nejvyse) const {
            return za - zacatek <= static_cast<std::ptrdiff_t>(nejvyse) &&
                   (za == konec || JeMezera(*za));
        }
    };
    Cislo ZacatekCisla() const {
        const char* const konec = Zbytek.data() + Zbytek.size();
        const char* zacatek = Zbytek.data();
        while (zacatek < konec && JeMezera(*zacatek)) {
            ++zacatek;
        }
        const char* cislice = zacatek;
        const bool zaporne = cislice < konec && *cislice == '-';
        if (cislice < konec && (*cislice == '-' || *cislice == '+')) {
            ++cislice;
        }
        return {zacatek, cislice, zaporne, konec};
    }

    // The general readings of an integer, a real and a name line, for any token and any line.
    std::int32_t CtiCeleObecne() {
        const std::string_view t = Token(NejdelsiCele);
        if (t.empty()) {
            return 0;
        }
        const auto hodnota = CtiCeleCisloBezMezer(t);
        if (!hodnota) {
            throw ChybaSouboru::SpatneCislo();
        }
        return *hodnota;
    }

    double CtiRealneObecne() {
        const std::string_view t = Token(NejdelsiRealne);
        if (t.empty()) {
            return 0.0;
        }
        const auto hodnota = RealneCislo(t);
        if (!hodnota) {
            throw ChybaSouboru::SpatneCislo();
        }
        return *hodnota;
    }

    static std::string CtiNazevObecne(std::string_view radek) {
        std::string nazev;
        while (!radek.empty()) {
            const auto cr = std::min(radek.find('\r'), radek.size());
            Cp1250NaUtf8(radek.substr(0, cr), nazev);
            radek.remove_prefix(std::min(cr + 1, radek.size()));
        }
        return nazev;
    }

    // Skips whitespace and collects at most nejvyse bytes up to the next whitespace byte; the
    // byte that ends the token is not consumed. Empty at the end of the file.
    std::string_view Token(std::size_t nejvyse) {
        std::size_t zacatek = 0;
        while (zacatek < Zbytek.size() && JeMezera(Zbytek[zacatek])) {
            ++zacatek;
        }
        const std::size_t mez = std::min(Zbytek.size(), zacatek + nejvyse);
        std::size_t konec = zacatek;
        while (konec < mez && !JeMezera(Zbytek[konec])) {
            ++konec;
        }
        const std::string_view token = Zbytek.substr(zacatek, konec - zacatek);
        Zbytek.remove_prefix(konec);
        return token;
    }

    std::string_view Zbytek; // what is still to be read
    std::size_t Delka_;
};

// Fails when the record numbered i of pocet finds the text used up with more than ZeZadneho of
// the records still to read.
void OverZbyvajici(const Ctenar& ctenar, std::int32_t i, std::int32_t pocet) {
    if (ctenar.Precteno() && pocet - i > ZeZadneho) {
        throw ChybaSouboru::SpatneCislo(); // more records than the file holds
    }
}

// The bytes of a file, in room that nothing fills first: the reads do.
struct Obsah {
    std::unique_ptr<char[]> Bajty;
    std::size_t Delka = 0;
};

// The whole content of a regular file, read in big pieces. Refuses anything else, and a file
// above NejvetsiSoubor before reading it; what grows past the bound while it is read fails too.
Obsah CtiSoubor(const std::string& cesta) {
    struct stat st {};
    const int fd = OtevriObycejny(cesta, O_RDONLY, st);
    if (fd < 0) {
        throw ChybaSouboru::ZeSystemu(errno);
    }
    struct Zavirac {
        int fd;
        ~Zavirac() { close(fd); }
    } zavirac{fd};
    if (st.st_size > NejvetsiSoubor) {
        throw ChybaSouboru::ZeSystemu(EOVERFLOW);
    }

    // Room for one byte more than the file has, so that its end is seen without growing, and
    // at most for one byte past the bound, which tells a file that grew too large.
    constexpr auto Mez = static_cast<std::size_t>(NejvetsiSoubor) + 1;
    const auto velikost = static_cast<std::size_t>(st.st_size) + 1;
    std::size_t mista = std::clamp<std::size_t>(velikost, 1 << 16, Mez);
    Obsah obsah{std::make_unique_for_overwrite<char[]>(mista)};
    std::size_t& precteno = obsah.Delka;
    for (;;) {
        if (precteno == mista) {
            if (precteno == Mez) {
                throw ChybaSouboru::ZeSystemu(EOVERFLOW);
            }
            mista = std::min(2 * mista, Mez);
            auto vetsi = std::make_unique_for_overwrite<char[]>(mista);
            std::copy_n(obsah.Bajty.get(), precteno, vetsi.get());
            obsah.Bajty = std::move(vetsi);
        }
        const ssize_t n = read(fd, obsah.Bajty.get() + precteno, mista - precteno);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw ChybaSouboru::ZeSystemu(errno);
        }
        if (n == 0) {
            break;
        }
        precteno += static_cast<std::size_t>(n);
    }
    return obsah;
}

// Reads the vertices and adds them to the graph; gives them by file number (a file number is
// a graph number only in an empty graph).
std::vector<Vrcholy*> NactiVrcholy(Ctenar& ctenar, THvezda& graf, std::int32_t pocet) {
    std::vector<Vrcholy*> vrcholy;
    // Room for no more than a short file holds: a long one grows it as its vertices come.
    vrcholy.reserve(static_cast<std::size_t>(std::clamp(pocet, 0, 1 << 16)));
    for (std::int32_t i = 0; i < pocet; ++i) {
        OverZbyvajici(ctenar, i, pocet);
        const std::int32_t x = ctenar.CtiCele();
        const std::int32_t y = ctenar.CtiCele();
        ctenar.PreskocRadek();
        std::string nazev = ctenar.CtiNazev();
        ctenar.PreskocRadek();
        auto vrchol = std::make_unique<Vrcholy>(x, y, std::move(nazev));
        vrcholy.push_back(vrchol.get());
        graf.PridejVrchol(std::move(vrchol));
    }
    return vrcholy;
}

// An edge line as read: the file numbers of its ends and its weight.
struct RadekHrany {
    std::int32_t a;
    std::int32_t b;
    double vaha;
};

// Reads the edge lines and connects their ends. The lines are read a block at a time and each
// block connected in one go, for the reason the writer gathers its halves (PolovinyVPoradi): the
// vertices to connect lie all over memory. A line read whole is connected even when a later line of
// its block fails.
void NactiHrany(Ctenar& ctenar, THvezda& graf, const std::vector<Vrcholy*>& vrcholy,
                std::int32_t pocet) {
    constexpr std::size_t Radku = 4096;
    std::vector<RadekHrany> blok;
    // Each connection writes the list heads of two vertices anywhere in memory, found through
    // the table of file numbers, itself too large for the cache: for the lines a few places on
    // the vertices' list heads are fetched ahead, and for those twice as far the table's entries,
    // so that the misses overlap.
    constexpr std::size_t Predem = 16;
    const auto vrchol = [&vrcholy](std::int32_t n) { return vrcholy[static_cast<std::size_t>(n)]; };
    const auto spoj = [&] {
        for (std::size_t i = 0; i < blok.size(); ++i) {
            if (i + 2 * Predem < blok.size()) {
                Predpriprav(&vrcholy[static_cast<std::size_t>(blok[i + 2 * Predem].a)]);
                Predpriprav(&vrcholy[static_cast<std::size_t>(blok[i + 2 * Predem].b)]);
            }
            if (i + Predem < blok.size()) {
                vrchol(blok[i + Predem].a)->PredpripravSeznam();
                vrchol(blok[i + Predem].b)->PredpripravSeznam();
            }
            // Spoj(B, A, first, second) for the vertices at hand: finding them again in the
            // tree would cost a load most of its time.
            const RadekHrany& h = blok[i];
            graf.SpojVrcholy(vrchol(h.b), vrchol(h.a), std::make_unique<Hrany>(h.vaha),
                             std::make_unique<Hrany>(h.vaha));
        }
        blok.clear();
    };
    const auto konec = [&] {
        const std::int32_t n = ctenar.CtiCele();
        if (n < 0 || static_cast<std::size_t>(n) >= vrcholy.size()) {
            throw ChybaSouboru::SpatneCislo(); // names no vertex of this file
        }
        return n;
    };
    try {
        for (std::int32_t i = 0; i < pocet; ++i) {
            OverZbyvajici(ctenar, i, pocet);
            const std::int32_t a = konec();
            const std::int32_t b = konec();
            const double vaha = ctenar.CtiRealne();
            blok.push_back({a, b, vaha});
            if (blok.size() == Radku) {
                spoj();
            }
        }
    } catch (const ChybaSouboru&) {
        spoj();
        throw;
    }
    spoj();
}

// ---- Writing ----

// Collects the text in one big buffer and hands it on whenever a piece is full.
class Text {
public:
    static constexpr std::size_t Kus = std::size_t{1} << 20;

    explicit Text(const std::function<void(std::string_view)>& zapis) : Zapis(zapis) {
        Obsah.reserve(Kus + 256);
    }

    void Pridej(std::string_view bajty) {
        Obsah.append(bajty);
        if (Obsah.size() >= Kus) {
            Predej();
        }
    }

    void Predej() {
        if (!Obsah.empty()) {
            Zapis(Obsah);
            Obsah.clear();
        }
    }

private:
    const std::function<void(std::string_view)>& Zapis;
    std::string Obsah;
};

char* Cele(char* p, std::int32_t n) {
    return std::to_chars(p, p + 11, n).ptr;
}

char* KonecRadku(char* p) {
    *p++ = '\r';
    *p++ = '\n';
    return p;
}

// The real form of a weight, 23 characters: a blank or a minus sign, the 15 significant digits
// as d.dddddddddddddd (correctly rounded: to nearest, an exact tie to even), E, the exponent's
// sign and four digits.
char* RealnyTvar(double w, char* p) {
    char cislo[32]; // "d.ddddddddddddddde+dd", up to three exponent digits
    const char* konec = std::to_chars(std::begin(cislo), std::end(cislo), std::fabs(w),
                                      std::chars_format::scientific, 14)
                            .ptr;
    // The largest doubles round up to a number no double reaches, which would not load again:
    // they are cut off instead.
    constexpr std::string_view ZaRozsahem = "1.79769313486232e+308";
    if (std::string_view(cislo, static_cast<std::size_t>(konec - cislo)) == ZaRozsahem) {
        cislo[15] = '1';
    }
    const char* exponent = cislo + 18;
    *p++ = std::signbit(w) ? '-' : ' ';
    p = std::copy(cislo, cislo + 16, p);
    *p++ = 'E';
    *p++ = cislo[17];
    p = std::fill_n(p, 4 - (konec - exponent), '0');
    return std::copy(exponent, konec, p);
}

// A line of two integers: the header, a coordinate line.
void DveCisla(Text& text, std::int32_t a, std::int32_t b) {
    char radek[32];
    char* p = Cele(radek, a);
    *p++ = ' ';
    p = KonecRadku(Cele(p, b));
    text.Pridej({radek, static_cast<std::size_t>(p - radek)});
}

// An edge line: the two file numbers and the weight field, with one more blank before a
// negative weight's minus sign so that it stays apart from b.
void Hrana(Text& text, std::int32_t a, std::int32_t b, double w) {
    if (!std::isfinite(w)) {
        throw ChybaSouboru::ZeSystemu(ERANGE);
    }
    char radek[64];
    char* p = Cele(radek, a);
    *p++ = ' ';
    p = Cele(p, b);
    if (std::signbit(w)) {
        *p++ = ' ';
    }
    p = KonecRadku(RealnyTvar(w, p));
    text.Pridej({radek, static_cast<std::size_t>(p - radek)});
}

// The edge lines of the vertex with graph number n and file number a, from its halves in the
// order of its list: one per edge whose other end has a greater number, and one per loop, from
// the first of its two halves.
void HranyVrcholu(Text& text, std::int32_t n, std::int32_t a,
                  std::span<const PolovinyVPoradi::Polovina> poloviny,
                  const PoradiSouboru& poradi) {
    bool druhaPolovinaSmycky = false;
    for (const PolovinyVPoradi::Polovina& h : poloviny) {
        if (h.cil == n) {
            druhaPolovinaSmycky = !druhaPolovinaSmycky;
        }
        if (h.cil > n || (h.cil == n && druhaPolovinaSmycky)) {
            Hrana(text, a, poradi.VSouboru(h.cil), h.vaha);
        }
    }
}

// A coordinate line and a name line per vertex. A name the file cannot hold fails rather than
// being written as something else.
void ZapisVrcholy(Text& text, const std::vector<const Vrcholy*>& vrcholy) {
    std::string radek;
    for (const Vrcholy* v : vrcholy) {
        std::int32_t x = 0;
        std::int32_t y = 0;
        v->GetSouradnice(x, y);
        DveCisla(text, x, y);
        radek.clear();
        if (!NazevDoSouboru(v->GetNazev(), radek)) {
            throw ChybaSouboru::ZeSystemu(EILSEQ);
        }
        radek += "\r\n";
        text.Pridej(radek);
    }
}

// The edge lines, grouped by vertex in the file's order.
void ZapisHrany(Text& text, const PoradiSouboru& poradi) {
    const std::vector<const Vrcholy*>& vrcholy = poradi.GetVrcholy();
    PolovinyVPoradi poloviny(vrcholy);
    for (std::size_t a = 0; a < vrcholy.size(); ++a) {
        HranyVrcholu(text, vrcholy[a]->GetCislo(), static_cast<std::int32_t>(a), poloviny.Dalsiho(),
                     poradi);
    }
}

} // namespace

void NactiText(THvezda& graf, std::string_view obsah, bool (*unese)(std::uint64_t bajtu)) {
    Ctenar ctenar(obsah);
    const std::int32_t pocetVrcholu = ctenar.CtiCele();
    const std::int32_t pocetHran = ctenar.CtiCele() / 2;
    const std::int64_t nejvyse = NejvyseZaznamu(ctenar.Delka());
    if (pocetVrcholu > nejvyse || pocetHran > nejvyse) {
        throw ChybaSouboru::SpatneCislo();
    }
    if (!unese(PametZaznamu(pocetVrcholu, pocetHran))) {
        throw ChybaSouboru::ZeSystemu(ENOMEM);
    }
    NactiHrany(ctenar, graf, NactiVrcholy(ctenar, graf, pocetVrcholu), pocetHran);
}

bool PametDostupna(std::uint64_t bajtu) {
    // So much any machine that runs the window has; a small load need not ask.
    constexpr std::uint64_t Vzdy = std::uint64_t{16} << 20;
    return bajtu <= Vzdy || bajtu <= DostupnaPamet();
}

void UlozText(const THvezda& graf, const std::function<void(std::string_view)>& zapis) {
    const PoradiSouboru poradi(graf);
    Text text(zapis);
    DveCisla(text, static_cast<std::int32_t>(poradi.GetVrcholy().size()), poradi.GetPolovin());
    ZapisVrcholy(text, poradi.GetVrcholy());
    ZapisHrany(text, poradi);
    text.Predej();
}

std::string TextGrafu(const THvezda& graf) {
    std::string vysledek;
    UlozText(graf, [&vysledek](std::string_view kus) { vysledek.append(kus); });
    return vysledek;
}

void THvezda::Uloz(const std::string& path) const {
    BezpecnyZapis soubor(path);
    UlozText(*this, [&soubor](std::string_view kus) { soubor.Zapis(kus); });
    soubor.Dokonci();
}

void THvezda::Nacti(const std::string& path) {
    const Obsah obsah = CtiSoubor(path);
    NactiText(*this, {obsah.Bajty.get(), obsah.Delka});
}
