// The keyed table: unlinking the first item that matches a key.

#include "containers/AbstractTabLS.h"

// Walks from the head asking JeKlic, then relinks the chain around the first match and releases it
// to the caller.
std::unique_ptr<Polozka> TabLS::Vyjmi(const void* key) {
    if (GetPocet() <= 0) {
        return nullptr;
    }
    // Relies on a positive Pocet meaning a non-null head, and on every element being a Polozka.
    auto* hlava = static_cast<Polozka*>(GetPrvni());
    if (hlava->JeKlic(key)) {
        SetPrvni(hlava->GetDalsi());
        SetPocet(GetPocet() - 1);
        return std::unique_ptr<Polozka>(hlava);
    }
    PrvekLS* predchozi = hlava;
    Polozka* aktualni = nullptr;
    // Stops with predchozi directly in front of aktualni, as the unlinking needs.
    while (true) {
        aktualni = static_cast<Polozka*>(predchozi->GetDalsi());
        if (aktualni == nullptr || aktualni->JeKlic(key)) {
            break;
        }
        predchozi = aktualni;
    }
    if (aktualni == nullptr) {
        return nullptr;
    }
    predchozi->SetDalsi(aktualni->GetDalsi());
    SetPocet(GetPocet() - 1);
    return std::unique_ptr<Polozka>(aktualni);
}
