#pragma once

// While an object lives, the pointer shows the busy cursor over every window of the program: for a
// command that may take longer than a moment (a whole run, a load of a large graph). It is
// restored however the command ends, a failure included. Objects nest; one thread only.
class Zaneprazdneni {
public:
    Zaneprazdneni();
    ~Zaneprazdneni();
    Zaneprazdneni(const Zaneprazdneni&) = delete;
    Zaneprazdneni& operator=(const Zaneprazdneni&) = delete;

    // While an object lives, the normal pointer is back: for a box or dialog that waits for the
    // user in the middle of a busy command.
    class Prestavka {
    public:
        Prestavka();
        ~Prestavka();
        Prestavka(const Prestavka&) = delete;
        Prestavka& operator=(const Prestavka&) = delete;
    };

private:
    // Shows the busy cursor exactly while some Zaneprazdneni lives and no Prestavka does.
    static void Obnov();

    static int Prace;
    static int Prestavky;
    static bool Ukazano;
};
