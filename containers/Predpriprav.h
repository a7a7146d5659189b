#pragma once

// A hint that the memory at p will be read soon: the processor fetches its cache line while it
// goes on with other work. It never faults and changes nothing a program can see; where the
// compiler offers no such hint it is nothing.
inline void Predpriprav([[maybe_unused]] const void* p) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(p);
    // An empty statement the compiler must keep. Without it a function that only fetches ahead
    // counts as one without effects, and GCC drops the calls to it.
    asm volatile("" : : "r"(p));
#endif
}
