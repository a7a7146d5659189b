// Arbitrary bytes imported as GraphML: see fuzz/Vymena.h for what is checked.
#include "fuzz/Vymena.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return ZkusImport(data, size, FormatVymeny::GraphMl);
}
