#pragma once

#include <stdexcept>
#include <string>

// The input/output failure of the graph file: a file that cannot be opened, created, read or
// written, or a number field that is not a number of its kind. what() is the platform-style
// text ("File not found", "File access denied", "Disk full", "I/O error 5", ...).
class ChybaSouboru : public std::runtime_error {
public:
    // The reader's own code for a bad number field (SpatneCislo).
    static constexpr int SpatneCisloKod = 106;

    ChybaSouboru(const std::string& text, int kod) : std::runtime_error(text), Kod(kod) {}

    // The failure for an error number of the operating system (errno), with its text:
    // ENOENT "File not found", EACCES and EPERM "File access denied", ENOSPC, EFBIG and EDQUOT
    // "Disk full", any other "I/O error <number>".
    static ChybaSouboru ZeSystemu(int kod);
    // The failure for a number field that is not a number of its kind, or whose value the file
    // cannot have (an edge end that names no vertex, a count of records the file cannot hold):
    // "Invalid numeric input".
    static ChybaSouboru SpatneCislo();

    // The operating system's error number, or SpatneCisloKod.
    int GetKod() const { return Kod; }

private:
    int Kod;
};
