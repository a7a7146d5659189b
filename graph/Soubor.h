#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class THvezda;

// The graph text file apart from the file itself: THvezda::Nacti reads a file whole and hands
// its bytes to NactiText, THvezda::Uloz writes what UlozText produces. Tests and the fuzz
// target call them directly.

// The largest file THvezda::Nacti reads, in bytes: a gibibyte, far above the graphs the program
// is made for. A larger file fails before any of it is read.
inline constexpr std::int64_t NejvetsiSoubor = std::int64_t{1} << 30;

// Whether the system can give a load this many bytes more than it holds: what /proc/meminfo calls
// MemAvailable, or the free pages where that cannot be read. A few mebibytes are not asked about.
bool PametDostupna(std::uint64_t bajtu);

// Fills graf, which should be new and empty, from the bytes of a graph file. Throws
// ChybaSouboru for a field that the file cannot hold; the graph then keeps the vertices and
// edges completed before that field. Before anything is made, the memory that the records the
// header announces would take is held against unese: a load that would need more fails
// ("I/O error 12") rather than exhaust the machine.
void NactiText(THvezda& graf, std::string_view obsah,
               bool (*unese)(std::uint64_t bajtu) = PametDostupna);

// Produces the text of the graph file and hands it to zapis in pieces of about a mebibyte.
// Throws ChybaSouboru, after handing over part of the text, for a vertex name or a weight that
// the file cannot hold (a name the window would have refused, a weight that is not finite).
void UlozText(const THvezda& graf, const std::function<void(std::string_view)>& zapis);

// The whole text of UlozText at once.
std::string TextGrafu(const THvezda& graf);
