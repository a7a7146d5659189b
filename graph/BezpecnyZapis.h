#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>

// Opens an existing file with the flags given, without waiting for anything on the way (a pipe
// without its other end), and keeps it open only if it is a regular file, its status in st.
// Otherwise -1 with errno set: the error of open, EISDIR for a folder, EINVAL for anything else
// that is not a regular file (a device, a pipe, a socket). Symbolic links are followed.
int OtevriObycejny(const std::string& cesta, int priznaky, struct stat& st);

// The backup that an in-place save keeps of the old text while it writes (BezpecnyZapis), for the
// file that cesta names, symbolic links followed: "<name>.zaloha" beside it.
std::string CestaZalohy(const std::string& cesta);
// CestaZalohy of cesta when a backup is there, as a save killed half-way leaves it; nothing
// otherwise.
std::optional<std::string> NalezenaZaloha(const std::string& cesta);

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
// writer destroyed before that leaves the file untouched. Dokonci then reserves the new length
// on the disk before the first byte is written, so that a disk without room fails the save with
// the old text untouched. Where the folder may be written (the usual case for hard links), the
// old text is first copied to a backup beside the file (CestaZalohy), synced, and removed only
// once the new text is written and synced; a failure while writing puts the old text back from
// it. A save killed while it writes, or a failure of the disk that cannot be undone, leaves the
// file in part and the backup beside it, which the next save over that file, in place or not,
// keeps until its own write has succeeded and then removes. Where no backup can be made (the
// folder may not be written), only a disk without room is guarded against: a kill or a failure
// of the disk while Dokonci writes leaves the file holding the new text in part.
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
    // The steps of Dokonci in place (BezpecnyZapis.cpp).
    void DokonciVMiste();
    void Zalohuj(const struct stat& st);
    void Rezervuj(const struct stat& st);
    void Obnov() noexcept;

    std::string Cil;         // the file written or replaced, links followed
    std::string Docasny;     // the temporary file; empty when writing the target in place
    bool VMiste = false;     // writing the target itself, from Text
    bool SeZalohou = false;  // in place, with a backup of the old text where one can be made
    std::string Zaloha;      // the backup of the old text, once there is one
    bool ZalohaNova = false; // made by this save, not left by one killed before
    std::string Text;        // what is to be written in place, gathered whole first
    int Fd = -1;
};
