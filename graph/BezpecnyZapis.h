#pragma once

#include <string>
#include <string_view>
#include <sys/stat.h>

// Opens an existing file with the flags given, without waiting for anything on the way (a pipe
// without its other end), and keeps it open only if it is a regular file, its status in st.
// Otherwise -1 with errno set: the error of open, EISDIR for a folder, EINVAL for anything else
// that is not a regular file (a device, a pipe, a socket). Symbolic links are followed.
int OtevriObycejny(const std::string& cesta, int priznaky, struct stat& st);

// Writes a file so that a failed save leaves what was there before. A regular file (or a new
// one) is written as a temporary file beside it, which replaces it only once every byte was
// written, synced and closed; the replacement keeps the old file's permission bits, a new file
// gets 0666 less the umask. The replacement keeps the old file's owner and group too, where the
// process may give them. A symbolic link is followed: the file it points to is replaced, not
// the link. Only a regular file is written: a target that exists and is anything else (a
// device, a pipe, a socket) fails with EINVAL before a byte is written, and stays as it is.
//
// A file with more names than one (hard links) is written in place, so that every name sees the
// new text, and so is a file that may be written in a folder that may not (no temporary file
// can be made there). In place, what Zapis is given is kept until Dokonci writes it whole: a
// writer destroyed before that leaves the file untouched, and only a failure of the disk while
// Dokonci writes leaves it in part.
//
// Every failure is a ChybaSouboru; when the writer is destroyed before Dokonci succeeded, the
// temporary file is removed. A temporary file is named .<name>.<process>.<count>.tmp; one that a
// process killed half-way left behind is removed by the next save of the same target.
class BezpecnyZapis {
public:
    explicit BezpecnyZapis(const std::string& cesta);
    BezpecnyZapis(const BezpecnyZapis&) = delete;
    BezpecnyZapis& operator=(const BezpecnyZapis&) = delete;
    ~BezpecnyZapis();

    // Writes all of bajty, however many calls of the system that takes; in place, keeps them.
    void Zapis(std::string_view bajty);
    // Syncs and closes the file and puts it in the target's place; in place, writes the file.
    void Dokonci();

private:
    void Otevri(const std::string& cesta);
    // Makes a new temporary file beside the target and gives it open, or -1 with errno set.
    int OtevriDocasny();
    void Zavri();
    // Closes what is open and removes the temporary file, if any; reports nothing.
    void Uklid();

    std::string Cil;     // the file written or replaced, links followed
    std::string Docasny; // the temporary file; empty when writing the target in place
    bool VMiste = false; // writing the target itself, from Text
    std::string Text;    // what is to be written in place, gathered whole first
    int Fd = -1;
};
