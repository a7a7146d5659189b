#include "graph/ChybaSouboru.h"
#include "graph/Soubor.h"
#include "graph/THvezda.h"
#include "support/Invarianty.h"
#include "support/StavbaGrafu.h"
#include "support/ZaznamPlatna.h"

#include "PomocSouboru.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Exit codes of a step run in a child process.
constexpr int Uspech = 0;             // the step ended without a failure
constexpr int NelzeSnizitPrava = 250; // the child could not become nobody
constexpr int JinaVyjimka = 251;

// Runs krok in a child process: the error number of the ChybaSouboru it ends with, Uspech, or
// JinaVyjimka. With jakoNobody set the child first gives up root's rights, as the root user
// ignores file permissions.
int VDetskemProcesu(const std::function<void()>& krok, bool jakoNobody = false) {
    const pid_t pid = fork();
    if (pid == 0) {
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
    return WIFEXITED(stav) ? WEXITSTATUS(stav) : -1;
}

std::set<std::string> Jmena(const fs::path& slozka) {
    std::set<std::string> jmena;
    for (const auto& polozka : fs::directory_iterator(slozka)) {
        jmena.insert(polozka.path().filename().string());
    }
    return jmena;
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
                   {"/dev/full", ENOSPC}};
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

TEST_F(SouborSystemu, DeviceIsWrittenDirectlyAndStaysADevice) {
    fs::create_symlink("/dev/null", slozka / "nikam");
    graf.Uloz("/dev/null");
    graf.Uloz(slozka / "nikam");

    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_TRUE(fs::is_symlink(slozka / "nikam"));
    EXPECT_EQ(Jmena(slozka.Cesta), (std::set<std::string>{"nikam"}));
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

TEST_F(SouborSystemu, LoadReadsBackWhatSaveWrote) {
    graf.Uloz(slozka / "graf.txt");
    THvezda nacteny(okno.vystup);
    nacteny.Nacti(slozka / "graf.txt");
    EXPECT_EQ(ZkontrolujHvezdu(nacteny), "");
    EXPECT_EQ(TextGrafu(nacteny).substr(0, 5), "3 4\r\n");
    EXPECT_EQ(nacteny.GetPocetVrcholu(), 3);
}

} // namespace
