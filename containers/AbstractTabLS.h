#pragma once

#include "containers/AbstractLS.h"

// An item of a keyed table. What a key is and when an item matches it is the item class's
// business: the table only hands the key on.
class Polozka : public PrvekLS {
public:
    // True when this item matches key. Must only answer, never change the table.
    virtual bool JeKlic(const void* key) const = 0;
};

// A list of Polozka that can unlink the first item, counted from the head, matching a key.
// Like the list, it owns its items.
class TabLS : public LinSeznam {
public:
    // Inserts item at the head: the newest item is found first.
    void Vloz(std::unique_ptr<Polozka> item) { VlozNaZacatek(std::move(item)); }
    // Unlinks the first item for which JeKlic(key) holds and hands it to the caller; nullptr
    // when none matches. JeKlic is asked once per item, up to and including the first match.
    std::unique_ptr<Polozka> Vyjmi(const void* key);
};
