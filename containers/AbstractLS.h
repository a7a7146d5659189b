#pragma once

#include <cstdint>
#include <memory>

// An element of a singly linked list. The link is not owning: the list owns its elements.
class PrvekLS {
public:
    PrvekLS() = default;
    PrvekLS(const PrvekLS&) = delete;
    PrvekLS& operator=(const PrvekLS&) = delete;
    virtual ~PrvekLS() = default;

    PrvekLS* GetDalsi() const { return Dalsi; }
    void SetDalsi(PrvekLS* dalsi) { Dalsi = dalsi; }

private:
    PrvekLS* Dalsi = nullptr;
};

// A singly linked list pushed and popped at the head. The list owns every element in its chain
// and destroys them, head first, when it is destroyed.
class LinSeznam {
public:
    LinSeznam() = default;
    LinSeznam(const LinSeznam&) = delete;
    LinSeznam& operator=(const LinSeznam&) = delete;
    virtual ~LinSeznam();

    PrvekLS* GetPrvni() const { return Prvni; }
    // Raw access to the head link: neither takes nor gives ownership and leaves Pocet alone.
    void SetPrvni(PrvekLS* prvni) { Prvni = prvni; }
    std::int32_t GetPocet() const { return Pocet; }
    void SetPocet(std::int32_t pocet) { Pocet = pocet; }

    // Pushes e at the head; the list owns it from now on.
    // \pre e is not in any list.
    void VlozNaZacatek(std::unique_ptr<PrvekLS> e);
    // Pops the head and hands it to the caller (its own Dalsi keeps its value); nullptr when empty.
    std::unique_ptr<PrvekLS> OdeberPrvni();

    // The same two at any place, given by the element in front of it (nullptr: the head), so that
    // an element taken out can be put back exactly where it was.
    // Unlinks the element after predchozi and hands it to the caller (its own Dalsi keeps its
    // value); nullptr when predchozi is the last element.
    // \pre predchozi is nullptr or an element of this list.
    std::unique_ptr<PrvekLS> OdeberZa(PrvekLS* predchozi);
    // Links e in after predchozi; the list owns it from now on.
    // \pre e is not in any list; predchozi is nullptr or an element of this list.
    void VlozZa(PrvekLS* predchozi, std::unique_ptr<PrvekLS> e);

private:
    PrvekLS* Prvni = nullptr;
    std::int32_t Pocet = 0;
};
