// The graph file on disk: failures of the system, full disks, links, permissions, temporary files.

#include "graph/BezpecnyZapis.h"
#include "graph/ChybaSouboru.h"
#include "graph/Soubor.h"
#include "graph/THvezda.h"
#include "support/Invarianty.h"
#include "support/StavbaGrafu.h"
#include "support/ZaznamPlatna.h"

#include "PomocSouboru.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <optional>
#include <random>
#include <sched.h>
#include <set>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Exit codes of a step run in a child process.
constexpr int Uspech = 0;             // the step ended without a failure
constexpr int NelzeSnizitPrava = 250; // the child could not become nobody
constexpr int JinaVyjimka = 251;
constexpr int Zaseknuto = -1; // the child was stopped by its alarm, or by another signal

// How long a step in a child may take before its alarm ends it: a step that waits for ever
// then fails its test instead of hanging the run.
constexpr unsigned NejdeleSekund = 20;

// Runs krok in a child process: the error number of the ChybaSouboru it ends with, Uspech,
// JinaVyjimka, or Zaseknuto. With jakoNobody set the child first gives up root's rights, as the
// root user ignores file permissions.
int VDetskemProcesu(const std::function<void()>& krok, bool jakoNobody = false) {
    const pid_t pid = fork();
    if (pid == 0) {
        alarm(NejdeleSekund);
        if (jakoNobody && geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) {
            _exit(NelzeSnizitPrava);
        }
        int kod = Uspech;
        try {
            krok();
        } catch (const ChybaSouboru& e) {
            kod = e.GetKod();
        } catch (...) {
            kod = JinaVyjimka;
        }
        _exit(kod);
    }
    int stav = 0;
    waitpid(pid, &stav, 0);
    return WIFEXITED(stav) ? WEXITSTATUS(stav) : Zaseknuto;
}

// Runs krok in a child process with a mount namespace of its own, in which slozka is a tmpfs of a
// mebibyte: a disk that fills, gone with the child. krok's result; NelzePripojit where the child
// may not mount (not root, or not allowed where the tests run); Zaseknuto.
constexpr int NelzePripojit = 249;
int NaMalemDisku(const std::string& slozka, const std::function<int()>& krok) {
    const pid_t pid = fork();
    if (pid == 0) {
        alarm(3 * NejdeleSekund);
        if (unshare(CLONE_NEWNS) != 0 ||
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", slozka.c_str(), "tmpfs", 0, "size=1m,mode=0755") != 0) {
            _exit(NelzePripojit);
        }
        _exit(krok());
    }
    int stav = 0;
    waitpid(pid, &stav, 0);
    return WIFEXITED(stav) ? WEXITSTATUS(stav) : Zaseknuto;
}

std::set<std::string> Jmena(const fs::path& slozka) {
    std::set<std::string> jmena;
    for (const auto& polozka : fs::directory_iterator(slozka)) {
        jmena.insert(polozka.path().filename().string());
    }
    return jmena;
}

// The bytes of a file in one read: the long texts of the tests below, byte by byte, would take
// seconds in a build with the sanitizers.
std::string CelyObsah(const std::string& cesta) {
    std::ifstream in(cesta, std::ios::binary | std::ios::ate);
    std::string obsah(in ? static_cast<std::size_t>(in.tellg()) : 0, '\0');
    in.seekg(0);
    in.read(obsah.data(), static_cast<std::streamsize>(obsah.size()));
    return obsah;
}

class SouborSystemu : public testing::Test {
protected:
    ZaznamOkna okno;
    THvezda graf{okno.vystup};
    DocasnaSlozka slozka;

    SouborSystemu() { PostavGraf(graf, 3, {{0, 1, 1.0}, {1, 2, 2.0}}); }

    // Expects action to fail with the error number kod and its text.
    static void OcekavejChybu(const std::function<void()>& akce, int kod) {
        try {
            akce();
            ADD_FAILURE() << "no failure";
        } catch (const ChybaSouboru& e) {
            EXPECT_EQ(e.GetKod(), kod);
            EXPECT_STREQ(e.what(), ChybaSouboru::ZeSystemu(kod).what());
        }
    }
};

TEST(ChybaSouboruTest, TextFollowsTheErrorNumber) {
    const struct {
        int kod;
        const char* text;
    } pripady[] = {{ENOENT, "File not found"},    {EACCES, "File access denied"},
                   {EPERM, "File access denied"}, {ENOSPC, "Disk full"},
                   {EFBIG, "Disk full"},          {EDQUOT, "Disk full"},
                   {EISDIR, "I/O error 21"},      {EIO, "I/O error 5"}};
    for (const auto& p : pripady) {
        const ChybaSouboru chyba = ChybaSouboru::ZeSystemu(p.kod);
        EXPECT_STREQ(chyba.what(), p.text);
        EXPECT_EQ(chyba.GetKod(), p.kod);
    }
    EXPECT_STREQ(ChybaSouboru::SpatneCislo().what(), "Invalid numeric input");
    EXPECT_EQ(ChybaSouboru::SpatneCislo().GetKod(), 106);
}

TEST_F(SouborSystemu, LoadFailsForWhatIsNoReadableFile) {
    Zapis(slozka / "soubor", "1 0\n0 0\nA\n");
    const struct {
        std::string cesta;
        int kod;
    } pripady[] = {{slozka / "chybi.txt", ENOENT},
                   {slozka / "chybi/graf.txt", ENOENT},
                   {"", ENOENT},
                   {slozka.Cesta.string(), EISDIR},
                   {slozka / "soubor/graf.txt", ENOTDIR}};
    for (const auto& p : pripady) {
        THvezda nacteny(okno.vystup);
        OcekavejChybu([&] { nacteny.Nacti(p.cesta); }, p.kod);
        EXPECT_EQ(nacteny.GetPocetVrcholu(), 0) << p.cesta;
    }
}

TEST_F(SouborSystemu, SaveFailsForWhatCannotBeWrittenAndLeavesNothingBehind) {
    Zapis(slozka / "soubor", "old");
    fs::create_directory(slozka / "slozka");
    const struct {
        std::string cesta;
        int kod;
    } pripady[] = {{slozka / "chybi/graf.txt", ENOENT},
                   {"", ENOENT},
                   {slozka / "slozka", EISDIR},
                   {slozka / "soubor/graf.txt", ENOTDIR},
                   {"/dev/full", EINVAL}};
    for (const auto& p : pripady) {
        OcekavejChybu([&] { graf.Uloz(p.cesta); }, p.kod);
    }
    EXPECT_EQ(Jmena(slozka.Cesta), (std::set<std::string>{"slozka", "soubor"}));
    EXPECT_TRUE(fs::is_empty(slozka / "slozka"));
    EXPECT_EQ(Obsah(slozka / "soubor"), "old");
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST_F(SouborSystemu, DiskFullHalfWayKeepsTheFileBefore) {
    graf.Uloz(slozka / "graf.txt");
    const std::string pred = Obsah(slozka / "graf.txt");
    PridejVrcholy(graf, 2000); // about 20 kB of text
    for (std::int32_t n = 3; n < 2000; ++n) {
        PridejHranu(graf, n - 1, n, 1.0 / n);
    }

    const int kod = VDetskemProcesu([&] {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit mez{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &mez);
        graf.Uloz(slozka / "graf.txt");
    });

    EXPECT_EQ(kod, EFBIG);
    EXPECT_STREQ(ChybaSouboru::ZeSystemu(EFBIG).what(), "Disk full");
    EXPECT_EQ(Obsah(slozka / "graf.txt"), pred);
    EXPECT_EQ(Jmena(slozka.Cesta), (std::set<std::string>{"graf.txt"}));
}

TEST_F(SouborSystemu, AccessDeniedToReadOrWrite) {
    // The folder may be entered by anybody; what is in it may not be read or written.
    fs::permissions(slozka.Cesta, fs::perms::owner_all | fs::perms::group_read |
                                      fs::perms::group_exec | fs::perms::others_read |
                                      fs::perms::others_exec);
    graf.Uloz(slozka / "necitelny.txt");
    fs::permissions(slozka / "necitelny.txt", fs::perms::owner_write);
    graf.Uloz(slozka / "jen-pro-cteni.txt");
    fs::permissions(slozka / "jen-pro-cteni.txt",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string pred = Obsah(slozka / "jen-pro-cteni.txt");
    fs::create_directory(slozka / "zamcena");
    fs::permissions(slozka / "zamcena", fs::perms::owner_read | fs::perms::owner_exec |
                                            fs::perms::others_read | fs::perms::others_exec);

    THvezda nacteny(okno.vystup);
    const struct {
        const char* popis;
        std::function<void()> krok;
    } kroky[] = {{"load", [&] { nacteny.Nacti(slozka / "necitelny.txt"); }},
                 {"save over", [&] { graf.Uloz(slozka / "jen-pro-cteni.txt"); }},
                 {"save new", [&] { graf.Uloz(slozka / "zamcena/novy.txt"); }}};
    for (const auto& k : kroky) {
        const int kod = VDetskemProcesu(k.krok, true);
        if (kod == NelzeSnizitPrava) {
            GTEST_SKIP() << "cannot run a step as the user nobody";
        }
        EXPECT_EQ(kod, EACCES) << k.popis;
    }
    EXPECT_STREQ(ChybaSouboru::ZeSystemu(EACCES).what(), "File access denied");
    EXPECT_EQ(Obsah(slozka / "jen-pro-cteni.txt"), pred);
    EXPECT_TRUE(fs::is_empty(slozka / "zamcena"));
    EXPECT_EQ(Jmena(slozka.Cesta),
              (std::set<std::string>{"jen-pro-cteni.txt", "necitelny.txt", "zamcena"}));
}

// A file the user may write, in a folder the user may not (a shared class folder), has no room
// for a temporary file beside it: it is written in place. The text is made whole before the
// file is touched, so a graph the file cannot hold leaves it as it was, and its length is
// reserved before the first byte is written, so a disk that is full leaves it as it was too.
TEST_F(SouborSystemu, WritableFileInAFolderThatMayNotBeWrittenIsSavedInPlace) {
    const auto vsem = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                      fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(slozka.Cesta, vsem);
    fs::create_directory(slozka / "trida");
    fs::permissions(slozka / "trida", vsem);
    const std::string zapisovatelny = slozka / "trida/zapisovatelny.txt";
    const std::string jenProCteni = slozka / "trida/jen-pro-cteni.txt";
    Zapis(zapisovatelny, std::string(200, 'x')); // longer than the graph: the rest must go
    fs::permissions(zapisovatelny, fs::perms::owner_read | fs::perms::owner_write |
                                       fs::perms::others_read | fs::perms::others_write);
    Zapis(jenProCteni, "old");

    THvezda spatnyNazev(okno.vystup);
    spatnyNazev.PridejVrchol(std::make_unique<Vrcholy>(0, 0, "ø"));
    THvezda velky(okno.vystup);
    PridejVrcholy(velky, 2000); // about 20 kB of text
    const struct {
        const char* popis;
        std::function<void()> krok;
        int kod;
        std::string potom; // the writable file afterwards
    } kroky[] = {
        {"save", [&] { graf.Uloz(zapisovatelny); }, Uspech, TextGrafu(graf)},
        {"a name the file cannot hold", [&] { spatnyNazev.Uloz(zapisovatelny); }, EILSEQ,
         TextGrafu(graf)},
        {"a read-only file", [&] { graf.Uloz(jenProCteni); }, EACCES, TextGrafu(graf)},
        {"the disk full half-way",
         [&] {
             signal(SIGXFSZ, SIG_IGN);
             const rlimit mez{4096, 4096};
             setrlimit(RLIMIT_FSIZE, &mez);
             velky.Uloz(zapisovatelny);
         },
         EFBIG, TextGrafu(graf)},
    };
    for (const auto& k : kroky) {
        const int kod = VDetskemProcesu(k.krok, true);
        if (kod == NelzeSnizitPrava) {
            GTEST_SKIP() << "cannot run a step as the user nobody";
        }
        EXPECT_EQ(kod, k.kod) << k.popis;
        EXPECT_EQ(Obsah(zapisovatelny), k.potom) << k.popis;
    }
    EXPECT_EQ(Obsah(jenProCteni), "old");
    EXPECT_EQ(Jmena(slozka / "trida"),
              (std::set<std::string>{"jen-pro-cteni.txt", "zapisovatelny.txt"}));
}

// Only a regular file is loaded or saved over. A device, a pipe or a socket is refused before
// anything is read or written, without waiting for a writer or a reader that never comes, and
// stays what it was; a symbolic link to one is refused the same way and stays a link.
TEST_F(SouborSystemu, WhatIsNoRegularFileIsRefusedWithoutWaiting) {
    ASSERT_EQ(mkfifo((slozka / "roura").c_str(), 0666), 0);
    const int zasuvka = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un adresa{};
    adresa.sun_family = AF_UNIX;
    const std::string cestaZasuvky = slozka / "zasuvka";
    ASSERT_LT(cestaZasuvky.size(), sizeof adresa.sun_path);
    cestaZasuvky.copy(adresa.sun_path, cestaZasuvky.size());
    ASSERT_EQ(bind(zasuvka, reinterpret_cast<const sockaddr*>(&adresa), sizeof adresa), 0);
    fs::create_symlink("/dev/null", slozka / "nikam");

    THvezda nacteny(okno.vystup);
    const struct {
        const char* popis;
        std::function<void()> krok;
    } kroky[] = {
        {"load /dev/zero", [&] { nacteny.Nacti("/dev/zero"); }},
        {"load /dev/null", [&] { nacteny.Nacti("/dev/null"); }},
        {"load a link to /dev/null", [&] { nacteny.Nacti(slozka / "nikam"); }},
        {"load a pipe without writer", [&] { nacteny.Nacti(slozka / "roura"); }},
        {"load a socket", [&] { nacteny.Nacti(cestaZasuvky); }},
        {"save over /dev/null", [&] { graf.Uloz("/dev/null"); }},
        {"save over a link to /dev/null", [&] { graf.Uloz(slozka / "nikam"); }},
        {"save over a pipe without reader", [&] { graf.Uloz(slozka / "roura"); }},
        {"save over a socket", [&] { graf.Uloz(cestaZasuvky); }},
    };
    for (const auto& k : kroky) {
        EXPECT_EQ(VDetskemProcesu(k.krok), EINVAL) << k.popis;
    }
    close(zasuvka);
    EXPECT_STREQ(ChybaSouboru::ZeSystemu(EINVAL).what(), "I/O error 22");
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_TRUE(fs::is_symlink(slozka / "nikam"));
    EXPECT_TRUE(fs::is_fifo(slozka / "roura"));
    EXPECT_TRUE(fs::is_socket(slozka / "zasuvka"));
    EXPECT_EQ(Jmena(slozka.Cesta), (std::set<std::string>{"nikam", "roura", "zasuvka"}));
}

// A file above the bound fails at once, before any of it is read: here a sparse one, which
// takes no room on the disk.
TEST_F(SouborSystemu, FileAboveTheBoundFailsBeforeItIsRead) {
    Zapis(slozka / "velky.txt", "1 0\n10 20\nA\n");
    ASSERT_EQ(truncate((slozka / "velky.txt").c_str(), NejvetsiSoubor + 1), 0);
    THvezda nacteny(okno.vystup);
    EXPECT_EQ(VDetskemProcesu([&] { nacteny.Nacti(slozka / "velky.txt"); }), EOVERFLOW);
    EXPECT_STREQ(ChybaSouboru::ZeSystemu(EOVERFLOW).what(), "I/O error 75");
}

// A symbolic link to a regular file loads that file.
TEST_F(SouborSystemu, LoadFollowsASymbolicLink) {
    graf.Uloz(slozka / "graf.txt");
    fs::create_symlink("graf.txt", slozka / "odkaz");
    fs::create_symlink(slozka / "odkaz", slozka / "odkaz-na-odkaz");
    THvezda nacteny(okno.vystup);
    nacteny.Nacti(slozka / "odkaz-na-odkaz");
    EXPECT_EQ(TextGrafu(nacteny), TextGrafu(graf));
}

TEST_F(SouborSystemu, ReplacementKeepsThePermissionBits) {
    Zapis(slozka / "graf.txt", "old");
    fs::permissions(slozka / "graf.txt",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    graf.Uloz(slozka / "graf.txt");
    EXPECT_EQ(fs::status(slozka / "graf.txt").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Obsah(slozka / "graf.txt"), TextGrafu(graf));

    // A new file gets 0666 less the umask; a replacement keeps even bits the umask lacks.
    Zapis(slozka / "pro-vsechny.txt", "old");
    fs::permissions(slozka / "pro-vsechny.txt",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                        fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
    const mode_t puvodni = umask(027);
    graf.Uloz(slozka / "novy.txt");
    graf.Uloz(slozka / "pro-vsechny.txt");
    umask(puvodni);
    EXPECT_EQ(fs::status(slozka / "pro-vsechny.txt").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
    EXPECT_EQ(fs::status(slozka / "novy.txt").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// A file of another user saved over by root stays that user's, group included.
TEST_F(SouborSystemu, ReplacementKeepsTheOwnerAndGroup) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root may give a file to another user";
    }
    Zapis(slozka / "graf.txt", "old");
    ASSERT_EQ(chown((slozka / "graf.txt").c_str(), 65534, 65534), 0);
    graf.Uloz(slozka / "graf.txt");

    struct stat st {};
    ASSERT_EQ(stat((slozka / "graf.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(Obsah(slozka / "graf.txt"), TextGrafu(graf));
    EXPECT_EQ(Jmena(slozka.Cesta), (std::set<std::string>{"graf.txt"}));
}

// A file with more names than one is written in place, so that every name sees the new graph.
TEST_F(SouborSystemu, EveryHardLinkSeesTheSavedGraph) {
    Zapis(slozka / "graf.txt", std::string(200, 'x'));
    fs::create_hard_link(slozka / "graf.txt", slozka / "druhe-jmeno.txt");
    graf.Uloz(slozka / "graf.txt");

    EXPECT_EQ(Obsah(slozka / "druhe-jmeno.txt"), TextGrafu(graf));
    EXPECT_EQ(fs::hard_link_count(slozka / "graf.txt"), 2u);
    EXPECT_TRUE(fs::equivalent(slozka / "graf.txt", slozka / "druhe-jmeno.txt"));
    EXPECT_EQ(Jmena(slozka.Cesta), (std::set<std::string>{"druhe-jmeno.txt", "graf.txt"}));
}

// A save killed half-way leaves its temporary file behind. The next save of the same target
// removes such files of processes that no longer run, and leaves those of a running process, of
// another target, and names that only look alike.
TEST_F(SouborSystemu, NextSaveRemovesTemporaryFilesOfSavesThatNoLongerRun) {
    const std::string mrtvy = "99999999"; // above any process number the system gives
    const std::string zivy = std::to_string(getpid());
    const std::set<std::string> opustene = {".graf.txt." + mrtvy + ".0.tmp",
                                            ".graf.txt." + mrtvy + ".17.tmp"};
    const std::set<std::string> zustanou = {
        "graf.txt",
        ".graf.txt." + zivy + ".5.tmp",     // this process's own
        ".jiny.txt." + mrtvy + ".0.tmp",    // another target's
        ".graf.txt.0.0.tmp",                // no process has the number 0
        ".graf.txt." + mrtvy + ".tmp",      // not the temporaries' form
        ".graf.txt." + mrtvy + ".x.tmp",    //
        ".graf.txt.+" + mrtvy + ".0.tmp",   //
        ".graf.txt." + mrtvy + ".0.tmp.bak" //
    };
    for (const auto* jmena : {&opustene, &zustanou}) {
        for (const std::string& jmeno : *jmena) {
            Zapis(slozka / jmeno, "old");
        }
    }
    graf.Uloz(slozka / "graf.txt");

    EXPECT_EQ(Jmena(slozka.Cesta), zustanou);
    EXPECT_EQ(Obsah(slozka / "graf.txt"), TextGrafu(graf));
}

TEST_F(SouborSystemu, SymbolicLinkIsFollowedNotReplaced) {
    fs::create_directory(slozka / "data");
    Zapis(slozka / "data/graf.txt", "old");
    fs::create_symlink("data/graf.txt", slozka / "odkaz");
    fs::create_symlink("odkaz", slozka / "odkaz-na-odkaz");
    fs::create_symlink("data/novy.txt", slozka / "zatim-nikam");

    graf.Uloz(slozka / "odkaz-na-odkaz");
    graf.Uloz(slozka / "zatim-nikam");

    EXPECT_TRUE(fs::is_symlink(slozka / "odkaz"));
    EXPECT_TRUE(fs::is_symlink(slozka / "odkaz-na-odkaz"));
    EXPECT_TRUE(fs::is_symlink(slozka / "zatim-nikam"));
    EXPECT_EQ(Obsah(slozka / "data/graf.txt"), TextGrafu(graf));
    EXPECT_EQ(Obsah(slozka / "data/novy.txt"), TextGrafu(graf));
    EXPECT_EQ(Jmena(slozka / "data"), (std::set<std::string>{"graf.txt", "novy.txt"}));
}

// In place, a disk without room for the new text, or for the backup of the old one, fails the save
// before the file is touched: with two names for the file (a backup beside it) and in a folder
// that may not be written (no backup). A tmpfs of a mebibyte is the disk; what has to fit is a
// text of some 1.7 MB, or a backup of 600 KiB beside the old 600 KiB.
TEST_F(SouborSystemu, InPlaceSaveOnAFullDiskKeepsTheOldText) {
    THvezda velky(okno.vystup);
    PridejVrcholy(velky, 100000);
    ASSERT_GT(TextGrafu(velky).size(), std::size_t{1} << 20);
    fs::permissions(slozka.Cesta, fs::perms::others_read | fs::perms::others_exec,
                    fs::perm_options::add); // for the user nobody
    const std::string disk = slozka / "disk";
    fs::create_directory(disk);
    const std::string soubor = disk + "/graf.txt";
    const std::string druhe = disk + "/druhe-jmeno.txt";
    const std::string malyText = TextGrafu(graf);
    const std::string dlouhy(600 << 10, 'x');
    const struct {
        const char* popis;
        const std::string& stary;
        const THvezda& novy;
        bool odkaz;      // a second name for the file
        bool jakoNobody; // the folder may not be written
    } pripady[] = {{"no room for the new text", malyText, velky, true, false},
                   {"no room for the backup", dlouhy, graf, true, false},
                   {"no room, and no backup possible", malyText, velky, false, true}};

    const int kod = NaMalemDisku(disk, [&] {
        for (const auto& p : pripady) {
            for (const auto& polozka : fs::directory_iterator(disk)) {
                fs::remove(polozka.path());
            }
            Zapis(soubor, p.stary);
            if (p.odkaz) {
                fs::create_hard_link(soubor, druhe);
            }
            if (p.jakoNobody) {
                fs::permissions(soubor, fs::perms::others_read | fs::perms::others_write,
                                fs::perm_options::add);
            }
            const int vysledek = VDetskemProcesu([&] { p.novy.Uloz(soubor); }, p.jakoNobody);
            if (vysledek == NelzeSnizitPrava) {
                continue;
            }
            EXPECT_EQ(vysledek, ENOSPC) << p.popis;
            EXPECT_TRUE(Obsah(soubor) == p.stary) << p.popis; // no dump of a long text
            const std::set<std::string> jmena =
                p.odkaz ? std::set<std::string>{"druhe-jmeno.txt", "graf.txt"}
                        : std::set<std::string>{"graf.txt"};
            EXPECT_EQ(Jmena(disk), jmena) << p.popis;
        }
        return testing::Test::HasFailure() ? 1 : 0;
    });
    if (kod == NelzePripojit) {
        GTEST_SKIP() << "cannot mount a small tmpfs here";
    }
    EXPECT_EQ(kod, 0);
}

// A file with two names saved in place, killed at any moment as a power cut or the system would
// end the program: the file then holds the old text or the new one, or the backup beside it holds
// the old. Half the kills come at any moment of the save, half just after the file's first byte
// has changed. A backup left behind is removed by the next save, once it has written the file. The
// texts are a few long names, so that making them takes little of the time.
TEST_F(SouborSystemu, InPlaceSaveKilledAtAnyMomentLeavesTheOldTextTheNewOrABackup) {
    THvezda stary(okno.vystup);
    THvezda novy(okno.vystup);
    for (int i = 0; i < 4; ++i) {
        stary.PridejVrchol(std::make_unique<Vrcholy>(i, i, std::string(1 << 20, 'a' + i)));
        novy.PridejVrchol(std::make_unique<Vrcholy>(i, i, std::string(1 << 20, 'A' + i)));
    }
    novy.PridejVrchol(std::make_unique<Vrcholy>(9, 9, std::string(1 << 19, 'Z')));
    const std::string staryText = TextGrafu(stary);
    const std::string novyText = TextGrafu(novy);
    const std::string cesta = slozka / "graf.txt";
    const auto pripravStary = [&] {
        Zapis(cesta, staryText); // through the file's own inode, so both names keep it
        fs::remove(CestaZalohy(cesta));
    };
    pripravStary();
    fs::create_hard_link(cesta, slozka / "druhe-jmeno.txt");
    fs::permissions(cesta, fs::perms::owner_read | fs::perms::owner_write);

    using Hodiny = std::chrono::steady_clock;
    const auto zacatek = Hodiny::now();
    ASSERT_EQ(VDetskemProcesu([&] { novy.Uloz(cesta); }), Uspech);
    const auto celeUlozeni = Hodiny::now() - zacatek;
    ASSERT_TRUE(CelyObsah(cesta) == novyText);

    std::mt19937 nahoda(20);
    // The first byte of the file: the counts of the two headers differ there.
    ASSERT_NE(staryText[0], novyText[0]);
    const int cteni = open(cesta.c_str(), O_RDONLY | O_CLOEXEC);
    const auto prvniBajt = [cteni] {
        char c = 0;
        return pread(cteni, &c, 1, 0) == 1 ? c : '\0';
    };
    int stare = 0;
    int nove = 0;
    int roztrzene = 0; // neither, the old text in the backup
    int zalohy = 0;
    for (int pokus = 0; pokus < 20; ++pokus) {
        pripravStary();
        const pid_t pid = fork();
        if (pid == 0) {
            try {
                novy.Uloz(cesta);
            } catch (...) {
            }
            _exit(0);
        }
        if (pokus % 2 == 0) {
            std::uniform_int_distribution<long long> kdy(0, celeUlozeni.count() * 5 / 4);
            std::this_thread::sleep_for(Hodiny::duration(kdy(nahoda)));
        } else {
            const auto mez = Hodiny::now() + 2 * celeUlozeni;
            while (prvniBajt() == staryText[0] && Hodiny::now() < mez) {
            }
            std::this_thread::sleep_for(
                std::chrono::microseconds(std::uniform_int_distribution<int>(0, 1000)(nahoda)));
        }
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);

        const std::string text = CelyObsah(cesta);
        const std::optional<std::string> zaloha = NalezenaZaloha(cesta);
        stare += text == staryText;
        nove += text == novyText;
        roztrzene += text != staryText && text != novyText;
        EXPECT_TRUE(text == staryText || text == novyText || zaloha) << "kill " << pokus;
        EXPECT_TRUE(CelyObsah(slozka / "druhe-jmeno.txt") == text); // no dump of a long text
        if (zaloha) {
            EXPECT_TRUE(CelyObsah(*zaloha) == staryText) << "kill " << pokus;
            EXPECT_EQ(fs::status(*zaloha).permissions(), fs::status(cesta).permissions());
        }
        if (zaloha && ++zalohy <= 3) {
            novy.Uloz(cesta);
            EXPECT_TRUE(CelyObsah(cesta) == novyText);
            EXPECT_EQ(NalezenaZaloha(cesta), std::nullopt);
        }
    }
    close(cteni);
    RecordProperty("old", stare);
    RecordProperty("new", nove);
    RecordProperty("torn", roztrzene);
    RecordProperty("backup", zalohy);
    // The next save also removes what the killed ones left of their temporary files.
    novy.Uloz(cesta);
    EXPECT_TRUE(CelyObsah(slozka / "druhe-jmeno.txt") == novyText);
    EXPECT_EQ(Jmena(slozka.Cesta), (std::set<std::string>{"druhe-jmeno.txt", "graf.txt"}));
}

// End to end with two names for one file, after a save that was killed while it wrote: the torn
// file fails to load and the backup beside it, which NalezenaZaloha names (also through a
// symbolic link), loads as the graph before. A save that fails keeps the backup; the next one that
// succeeds writes the file, which both names see, and then removes it.
TEST_F(SouborSystemu, ABackupLeftByAKilledSaveIsFoundAndRemovedByTheNextSave) {
    const std::string cesta = slozka / "graf.txt";
    graf.Uloz(cesta);
    const std::string staryText = Obsah(cesta);
    fs::create_hard_link(cesta, slozka / "druhe-jmeno.txt");
    fs::create_symlink("graf.txt", slozka / "odkaz");
    THvezda novy(okno.vystup);
    PridejVrcholy(novy, 2000); // about 20 kB of text
    const std::string novyText = TextGrafu(novy);
    // What a kill leaves: the backup of the old text, and the file holding the new text's start
    // over the old text's rest.
    Zapis(CestaZalohy(cesta), staryText);
    Zapis(cesta, novyText.substr(0, 9) + staryText.substr(9));

    THvezda nacteny(okno.vystup);
    EXPECT_THROW(nacteny.Nacti(cesta), ChybaSouboru);
    EXPECT_EQ(CestaZalohy(cesta), cesta + ".zaloha");
    EXPECT_EQ(NalezenaZaloha(cesta), cesta + ".zaloha");
    EXPECT_EQ(NalezenaZaloha(slozka / "odkaz"), cesta + ".zaloha");
    THvezda zeZalohy(okno.vystup);
    zeZalohy.Nacti(cesta + ".zaloha");
    EXPECT_EQ(TextGrafu(zeZalohy), staryText);

    EXPECT_EQ(VDetskemProcesu([&] {
                  signal(SIGXFSZ, SIG_IGN);
                  const rlimit mez{4096, 4096};
                  setrlimit(RLIMIT_FSIZE, &mez);
                  novy.Uloz(cesta);
              }),
              EFBIG);
    EXPECT_EQ(Obsah(cesta + ".zaloha"), staryText);

    novy.Uloz(cesta);
    EXPECT_EQ(Obsah(slozka / "druhe-jmeno.txt"), novyText);
    EXPECT_EQ(NalezenaZaloha(cesta), std::nullopt);
    EXPECT_EQ(Jmena(slozka.Cesta), (std::set<std::string>{"druhe-jmeno.txt", "graf.txt", "odkaz"}));

    // With one name left the file is replaced, not written in place; that save removes a backup
    // left from before too.
    Zapis(CestaZalohy(cesta), staryText);
    fs::remove(slozka / "druhe-jmeno.txt");
    graf.Uloz(cesta);
    EXPECT_EQ(Jmena(slozka.Cesta), (std::set<std::string>{"graf.txt", "odkaz"}));
}

TEST_F(SouborSystemu, LoadReadsBackWhatSaveWrote) {
    graf.Uloz(slozka / "graf.txt");
    THvezda nacteny(okno.vystup);
    nacteny.Nacti(slozka / "graf.txt");
    EXPECT_EQ(ZkontrolujHvezdu(nacteny), "");
    EXPECT_EQ(TextGrafu(nacteny).substr(0, 5), "3 4\r\n");
    EXPECT_EQ(nacteny.GetPocetVrcholu(), 3);
}

} // namespace
