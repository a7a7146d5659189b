// The safe writer of the graph file: a temporary file beside the target, or the target in place.

#include "graph/BezpecnyZapis.h"

#include "graph/ChybaSouboru.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstdint>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <utility>

namespace {

[[noreturn]] void Selhani(int kod) {
    throw ChybaSouboru::ZeSystemu(kod);
}

// The folder part of a path, with its final slash ("" for a bare file name).
std::string Slozka(const std::string& cesta) {
    const auto lomitko = cesta.rfind('/');
    return lomitko == std::string::npos ? std::string() : cesta.substr(0, lomitko + 1);
}

// The path with every symbolic link at its end followed, also one that points at nothing yet.
std::string BezOdkazu(std::string cesta) {
    for (int krok = 0; krok < 40; ++krok) {
        struct stat st {};
        if (lstat(cesta.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            return cesta;
        }
        std::string cil(PATH_MAX, '\0');
        const ssize_t delka = readlink(cesta.c_str(), cil.data(), cil.size());
        if (delka < 0) {
            Selhani(errno);
        }
        cil.resize(static_cast<std::size_t>(delka));
        cesta = cil.starts_with('/') ? cil : Slozka(cesta) + cil;
    }
    Selhani(ELOOP);
}

// The backup of the file cil, whose links are followed already.
std::string ZalohaVedle(const std::string& cil) {
    return cil + ".zaloha";
}

// Syncs the folder of cesta, so that a name made or removed there lasts; quietly, as the file
// itself is in place already.
void SynchronizujSlozku(const std::string& cesta) {
    const std::string slozka = Slozka(cesta);
    const int fd = open(slozka.empty() ? "." : slozka.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

// Copies what is left to read of zdroj to cil at its place; 0, or the error number.
int Kopiruj(int zdroj, int cil) noexcept {
    char kus[1 << 16];
    for (;;) {
        const ssize_t precteno = read(zdroj, kus, sizeof kus);
        if (precteno < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (precteno == 0) {
            return 0;
        }
        for (std::size_t zapsano = 0; zapsano < static_cast<std::size_t>(precteno);) {
            const ssize_t n =
                write(cil, kus + zapsano, static_cast<std::size_t>(precteno) - zapsano);
            if (n < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return errno;
            }
            zapsano += static_cast<std::size_t>(n);
        }
    }
}

// Closes a descriptor when it goes out of scope.
struct Zavirac {
    int fd;
    ~Zavirac() {
        if (fd >= 0) {
            close(fd);
        }
    }
};

// Whether an error of making a file beside the target says that the folder does not allow one.
bool SlozkaNedovoli(int kod) {
    return kod == EACCES || kod == EPERM || kod == EROFS || kod == ENAMETOOLONG;
}

// Writes all of bajty, however many calls of the system that takes.
void ZapisVse(int fd, std::string_view bajty) {
    while (!bajty.empty()) {
        const ssize_t zapsano = write(fd, bajty.data(), bajty.size());
        if (zapsano < 0) {
            if (errno == EINTR) {
                continue;
            }
            Selhani(errno);
        }
        bajty.remove_prefix(static_cast<std::size_t>(zapsano));
    }
}

// How the names of cesta's temporary files begin, without the folder: a full stop, the
// target's name (its first 200 bytes, so that the whole stays a valid name) and a full stop.
// The number of the process that made it follows, a full stop, a count, and ".tmp".
std::string PredponaDocasnych(const std::string& cesta) {
    const auto lomitko = cesta.rfind('/');
    return "." + cesta.substr(lomitko == std::string::npos ? 0 : lomitko + 1, 200) + ".";
}

// A name for a temporary file beside cesta, a new one on every call.
std::string DocasneJmeno(const std::string& cesta) {
    static std::atomic<unsigned> poradi{0};
    return Slozka(cesta) + PredponaDocasnych(cesta) + std::to_string(getpid()) + "." +
           std::to_string(poradi++) + ".tmp";
}

// The process number in the name of a temporary file that begins with predpona; 0 for a name
// of another form.
pid_t ProcesDocasneho(std::string_view jmeno, std::string_view predpona) {
    constexpr std::string_view Pripona = ".tmp";
    if (jmeno.size() < predpona.size() + Pripona.size() || !jmeno.starts_with(predpona) ||
        !jmeno.ends_with(Pripona)) {
        return 0;
    }
    jmeno = jmeno.substr(predpona.size(), jmeno.size() - predpona.size() - Pripona.size());
    const auto tecka = jmeno.find('.');
    if (tecka == std::string_view::npos || tecka + 1 == jmeno.size() ||
        jmeno.find_first_not_of("0123456789", tecka + 1) != std::string_view::npos) {
        return 0;
    }
    pid_t pid = 0;
    const auto [konec, chyba] = std::from_chars(jmeno.data(), jmeno.data() + tecka, pid);
    return chyba == std::errc() && konec == jmeno.data() + tecka && pid > 0 ? pid : 0;
}

// Removes the temporary files beside cesta that saves no longer running left behind, as a save
// killed half-way does: those whose process number names no process. Quietly: what cannot be
// removed stays. Process numbers are this machine's own, so in a folder that another machine
// shares, the temporary file of a save running there may be taken for one left behind; that
// save then fails and reports it, and its target stays as it was.
void UklidOpustene(const std::string& cesta) {
    const std::string slozka = Slozka(cesta);
    DIR* adresar = opendir(slozka.empty() ? "." : slozka.c_str());
    if (adresar == nullptr) {
        return;
    }
    const std::string predpona = PredponaDocasnych(cesta);
    while (const dirent* polozka = readdir(adresar)) {
        const pid_t pid = ProcesDocasneho(polozka->d_name, predpona);
        if (pid > 0 && kill(pid, 0) != 0 && errno == ESRCH) {
            unlinkat(dirfd(adresar), polozka->d_name, 0);
        }
    }
    closedir(adresar);
}

} // namespace

std::string CestaZalohy(const std::string& cesta) {
    try {
        return ZalohaVedle(BezOdkazu(cesta));
    } catch (const ChybaSouboru&) {
        return ZalohaVedle(cesta); // a link that cannot be followed: beside the name itself
    }
}

std::optional<std::string> NalezenaZaloha(const std::string& cesta) {
    if (cesta.empty()) {
        return std::nullopt;
    }
    std::string zaloha = CestaZalohy(cesta);
    struct stat st {};
    if (lstat(zaloha.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return std::nullopt;
    }
    return zaloha;
}

int OtevriObycejny(const std::string& cesta, int priznaky, struct stat& st) {
    // Without O_NONBLOCK, opening a pipe waits for its other end, which may never come.
    const int fd = open(cesta.c_str(), priznaky | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENXIO) {
            errno = EINVAL; // a pipe without reader, a socket, a device without its driver
        }
        return -1;
    }
    int chyba = 0;
    if (fstat(fd, &st) != 0) {
        chyba = errno;
    } else if (S_ISDIR(st.st_mode)) {
        chyba = EISDIR;
    } else if (!S_ISREG(st.st_mode)) {
        chyba = EINVAL;
    } else if (fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        chyba = errno;
    }
    if (chyba != 0) {
        close(fd);
        errno = chyba;
        return -1;
    }
    return fd;
}

BezpecnyZapis::BezpecnyZapis(const std::string& cesta) {
    try {
        Otevri(cesta);
    } catch (...) {
        Uklid();
        throw;
    }
}

BezpecnyZapis::~BezpecnyZapis() {
    Uklid();
}

void BezpecnyZapis::Otevri(const std::string& cesta) {
    if (cesta.empty()) {
        Selhani(ENOENT);
    }
    Cil = BezOdkazu(cesta);
    // Opening the target for writing, without changing it, asks whether it may be written at
    // all: a file that may not be written is not replaced either.
    struct stat st {};
    Fd = OtevriObycejny(Cil, O_WRONLY, st);
    if (Fd < 0 && errno != ENOENT) {
        Selhani(errno);
    }
    const bool novy = Fd < 0;
    UklidOpustene(Cil);
    if (novy) {
        // A new file: 0666 less the umask, from open.
        if (const int docasny = OtevriDocasny(); docasny >= 0) {
            Fd = docasny;
            return;
        }
        Selhani(errno);
    }
    if (st.st_nlink > 1) {
        // A replacement would take this name away from the file's other names, which would
        // keep the old graph.
        VMiste = true;
        SeZalohou = true;
        return;
    }
    const int docasny = OtevriDocasny();
    if (docasny < 0) {
        if (errno == EACCES || errno == EPERM || errno == EROFS) {
            // The folder may not be written, the file may: as a plain program would, write the
            // file itself, without a backup, which could not be made there either.
            VMiste = true;
            return;
        }
        Selhani(errno);
    }
    close(Fd); // opened only to ask; nothing was written through it
    Fd = docasny;
    // The replacement keeps the old file's owner and group where the process may give them
    // (root may), and its permission bits, set after: a change of owner clears set-id bits.
    if (fchown(Fd, st.st_uid, st.st_gid) != 0 && errno != EPERM) {
        Selhani(errno);
    }
    if (fchmod(Fd, st.st_mode & 07777) != 0) {
        Selhani(errno);
    }
}

void BezpecnyZapis::Uklid() {
    if (Fd >= 0) {
        close(Fd);
        Fd = -1;
    }
    if (!Docasny.empty()) {
        unlink(Docasny.c_str());
        Docasny.clear();
    }
}

int BezpecnyZapis::OtevriDocasny() {
    for (int pokus = 0; pokus < 100; ++pokus) {
        const std::string jmeno = DocasneJmeno(Cil);
        const int fd =
            open(jmeno.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd >= 0) {
            Docasny = jmeno;
            return fd;
        }
        if (errno != EEXIST) {
            return -1;
        }
    }
    errno = EEXIST;
    return -1;
}

void BezpecnyZapis::Zapis(std::string_view bajty) {
    if (VMiste) {
        Text.append(bajty);
    } else {
        ZapisVse(Fd, bajty);
    }
}

void BezpecnyZapis::Dokonci() {
    if (VMiste) {
        DokonciVMiste();
        return;
    }
    if (fsync(Fd) != 0) {
        Selhani(errno);
    }
    Zavri();
    if (rename(Docasny.c_str(), Cil.c_str()) != 0) {
        Selhani(errno);
    }
    Docasny.clear();
    // A backup that a save in place killed before left of the file's older text is not needed
    // any more: the file is whole.
    const std::string zaloha = ZalohaVedle(Cil);
    struct stat st {};
    if (lstat(zaloha.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        unlink(zaloha.c_str());
    }
    // Make the new name durable too; the file is in place already, so a failure here is not
    // one of the save.
    SynchronizujSlozku(Cil);
}

// The whole text was made before the first byte is written, so a graph the file cannot hold
// failed with the file untouched, and every count is checked. Then: the backup, the reservation,
// the writing, and the backup removed once the file is synced.
void BezpecnyZapis::DokonciVMiste() {
    struct stat st {};
    if (fstat(Fd, &st) != 0) {
        Selhani(errno);
    }
    if (SeZalohou) {
        Zalohuj(st);
    }
    try {
        Rezervuj(st);
    } catch (...) {
        if (ZalohaNova) {
            unlink(Zaloha.c_str()); // the file is untouched
        }
        throw;
    }
    try {
        ZapisVse(Fd, Text);
        if (ftruncate(Fd, static_cast<off_t>(Text.size())) != 0 || fsync(Fd) != 0) {
            Selhani(errno);
        }
    } catch (...) {
        if (!Zaloha.empty()) {
            Obnov();
        }
        throw;
    }
    Zavri();
    if (!Zaloha.empty()) {
        unlink(Zaloha.c_str());
        Zaloha.clear();
        SynchronizujSlozku(Cil);
    }
}

// Makes the backup of the old text beside the target, into Zaloha: a copy written as a temporary
// file, synced and renamed to the backup's name, so that a backup is always whole. A backup that
// is there already was left by a save killed while it wrote: it holds the text from before that
// save, which the file itself may no longer hold whole, and is kept as it is. None where none can
// be made: the folder does not allow it, the file may not be read, or something that is not a
// file has the backup's name (it is left alone).
void BezpecnyZapis::Zalohuj(const struct stat& st) {
    const std::string zaloha = ZalohaVedle(Cil);
    struct stat stZalohy {};
    if (lstat(zaloha.c_str(), &stZalohy) == 0) {
        if (S_ISREG(stZalohy.st_mode)) {
            Zaloha = zaloha;
        }
        return;
    }
    if (errno != ENOENT) {
        if (SlozkaNedovoli(errno)) {
            return;
        }
        Selhani(errno);
    }
    struct stat stCteni {};
    const Zavirac cteni{OtevriObycejny(Cil, O_RDONLY, stCteni)};
    if (cteni.fd < 0) {
        if (errno == EACCES || errno == EPERM) {
            return;
        }
        Selhani(errno);
    }
    Zavirac kopie{OtevriDocasny()};
    if (kopie.fd < 0) {
        if (SlozkaNedovoli(errno)) {
            return;
        }
        Selhani(errno);
    }
    if (const int kod = Kopiruj(cteni.fd, kopie.fd); kod != 0) {
        Selhani(kod);
    }
    // The backup is as private as the file: its permission bits, and its owner where the process
    // may give it.
    if ((fchown(kopie.fd, st.st_uid, st.st_gid) != 0 && errno != EPERM) ||
        fchmod(kopie.fd, st.st_mode & 0777) != 0 || fsync(kopie.fd) != 0 ||
        close(std::exchange(kopie.fd, -1)) != 0) {
        Selhani(errno);
    }
    if (rename(Docasny.c_str(), zaloha.c_str()) != 0) {
        Selhani(errno);
    }
    Docasny.clear();
    Zaloha = zaloha;
    ZalohaNova = true;
    SynchronizujSlozku(Cil);
}

// Reserves the new length on the disk before the first byte is written. Where the file system
// cannot reserve room, its free space must cover what the file grows by. A reservation that
// failed may have made the file longer: it is cut back to the old length.
void BezpecnyZapis::Rezervuj(const struct stat& st) {
    const auto delka = static_cast<off_t>(Text.size());
    int kod = 0;
    do {
        kod = delka > 0 ? posix_fallocate(Fd, 0, delka) : 0;
    } while (kod == EINTR);
    if (kod == EOPNOTSUPP || kod == EINVAL) {
        struct statvfs disk {};
        const off_t pribude = delka - st.st_size;
        kod = pribude > 0 && fstatvfs(Fd, &disk) == 0 &&
                      static_cast<std::uint64_t>(disk.f_bavail) * disk.f_frsize <
                          static_cast<std::uint64_t>(pribude)
                  ? ENOSPC
                  : 0;
    }
    if (kod == 0) {
        return;
    }
    if (ftruncate(Fd, st.st_size) != 0) {
        // The old text is then followed by zeros, which a load reads as blanks.
    }
    Selhani(kod);
}

// After a failed write, puts the backup's text back into the target, and removes the backup once
// that is synced. Quietly: the save's own failure is what is reported, and where putting back
// fails too, the backup stays.
void BezpecnyZapis::Obnov() noexcept {
    struct stat st {};
    const Zavirac zaloha{OtevriObycejny(Zaloha, O_RDONLY, st)};
    if (zaloha.fd < 0 || lseek(Fd, 0, SEEK_SET) != 0 || Kopiruj(zaloha.fd, Fd) != 0 ||
        ftruncate(Fd, st.st_size) != 0 || fsync(Fd) != 0) {
        return;
    }
    unlink(Zaloha.c_str());
    Zaloha.clear();
}

void BezpecnyZapis::Zavri() {
    const int fd = Fd;
    Fd = -1;
    if (close(fd) != 0) {
        Selhani(errno);
    }
}
