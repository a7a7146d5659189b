#pragma once

#include <stdexcept>
#include <string>

// The input/output failure of the graph file: a file that cannot be opened, created, read or
// written, or a number field that is not a number of its kind. what() is the platform-style
// text ("File not found", "File access denied", "Disk full", "I/O error 5", ...).
class ChybaSouboru : public std::runtime_error {
public:
    ChybaSouboru(const std::string& text, int kod) : std::runtime_error(text), Kod(kod) {}

    // The operating system's error number, or the reader's own code for a bad number field.
    int GetKod() const { return Kod; }

private:
    int Kod;
};
