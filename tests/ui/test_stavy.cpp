// Which buttons are enabled in every phase and after every command.

#include "OknoTest.h"

#include <QLineEdit>
#include <initializer_list>

namespace {

// The enabled flags of the managed buttons: the eight editing ones, the three that start a run,
// ">>", "Ulož" and "Konec s uložením".
struct Stav {
    // The order of these fields matters: the constants below and the return in Tlacitka fill the
    // struct by position, so two swapped bools would still compile but change meaning.
    bool upravy;
    bool spusteni;
    bool dalsi;
    bool uloz;
    bool konecSU;

    bool operator==(const Stav&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Stav;
// without it a failed comparison would print raw bytes.
void PrintTo(const Stav& s, std::ostream* out) {
    *out << "{editing " << s.upravy << ", run " << s.spusteni << ", >> " << s.dalsi << ", save "
         << s.uloz << ", save-and-exit " << s.konecSU << "}";
}

class StavyTlacitek : public OknoTest {
protected:
    // The flags of the buttons, checking that each group agrees within itself and that the three
    // buttons that are always enabled are.
    Stav Tlacitka() const {
        // One button speaks for its whole group. The others are compared with it by EXPECT rather
        // than ASSERT, because ASSERT returns without a value and cannot be used in a function
        // that returns one.
        const bool upravy = okno.Btn_ZH->isEnabled();
        for (QPushButton* b : {okno.Btn_AH, okno.Btn_OH, okno.Btn_VH, okno.Btn_ZV, okno.Btn_AV,
                               okno.Btn_OV, okno.Btn_VV}) {
            EXPECT_EQ(b->isEnabled(), upravy) << b->objectName().toStdString();
        }
        const bool spusteni = okno.Btn_D_CA->isEnabled();
        EXPECT_EQ(okno.Btn_D_PC->isEnabled(), spusteni);
        EXPECT_EQ(okno.Btn_NCK->isEnabled(), spusteni);
        for (QPushButton* b : {okno.Btn_novy, okno.Btn_nacti, okno.Btn_konecBU}) {
            EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        }
        return {upravy, spusteni, okno.Btn_D_Dalsi->isEnabled(), okno.Btn_uloz->isEnabled(),
                okno.Btn_konecSU->isEnabled()};
    }

    // The four rules that follow from the table of command states.
    void OverInvarianty() const {
        const THvezda* graf = okno.GetGraf();
        // A step run is in progress exactly while the graph holds a queue. The null test comes
        // first because there is no graph at start-up or after a failed load.
        const bool beh = graf != nullptr && graf->GetFronta() != nullptr;
        const Stav s = Tlacitka();
        EXPECT_EQ(s.upravy, graf != nullptr && !beh);
        EXPECT_EQ(s.spusteni, graf != nullptr && !beh);
        EXPECT_EQ(s.dalsi, beh);
        EXPECT_EQ(s.uloz, graf != nullptr);
        // Save-and-exit follows the text of the label, so a new graph has it disabled until its
        // first successful save.
        EXPECT_EQ(s.konecSU, graf != nullptr && !okno.lb_umisteni->text().isEmpty());
    }

    void ZacniKroky() {
        Nacti(Zapis("tri.txt", TriVrcholy));
        Klikni(okno.Btn_D_PC);
    }
};

constexpr Stav Nic{false, false, false, false, false};
constexpr Stav NovyGraf{true, true, false, true, false};
constexpr Stav NactenyGraf{true, true, false, true, true};
// Save-and-exit is true here because ZacniKroky steps through a graph loaded from a file; by the
// rule in OverInvarianty, a run on a never saved graph would have it false.
constexpr Stav Kroky{false, false, true, true, true};

TEST_F(StavyTlacitek, StartUpDisablesEveryManagedButton) {
    EXPECT_EQ(Tlacitka(), Nic);
}

TEST_F(StavyTlacitek, NewGraphEnablesAllButSaveAndExitAndStep) {
    Klikni(okno.Btn_novy);
    EXPECT_EQ(Tlacitka(), NovyGraf);
    Uloz(Cesta("novy.txt"));
    // The parentheses keep the preprocessor from splitting the braced list at its commas into
    // extra macro arguments.
    EXPECT_EQ(Tlacitka(), (Stav{true, true, false, true, true}));
}

TEST_F(StavyTlacitek, LoadedGraphEnablesSaveAndExitAtOnce) {
    Nacti(Zapis("tri.txt", TriVrcholy));
    EXPECT_EQ(Tlacitka(), NactenyGraf);
}

TEST_F(StavyTlacitek, FailedLoadDisablesEveryManagedButton) {
    Nacti(Zapis("tri.txt", TriVrcholy));
    dialogy.Odpovedi.push_back(false);
    Nacti(Cesta("chybi.txt"));
    // The graph that was open before is gone too: Nic has even plain save disabled.
    EXPECT_EQ(Tlacitka(), Nic);
}

TEST_F(StavyTlacitek, StepRunLeavesOnlyStepAmongRunAndEditButtons) {
    ZacniKroky();
    EXPECT_EQ(Tlacitka(), Kroky);
    Klikni(okno.Btn_D_Dalsi); // the queue is not empty yet
    EXPECT_EQ(Tlacitka(), Kroky);
    Klikni(okno.Btn_D_Dalsi);
    Klikni(okno.Btn_D_Dalsi); // the last step
    // Three clicks use up the three-vertex graph, and the end of the run gives back the editing
    // and run buttons.
    EXPECT_EQ(Tlacitka(), NactenyGraf);
}

TEST_F(StavyTlacitek, NewOrLoadEndsAStepRun) {
    for (const bool nacti : {false, true}) {
        SCOPED_TRACE(nacti ? "Načti" : "Nový");
        ZacniKroky();
        dialogy.Odpovedi.push_back(false);
        if (nacti) {
            Nacti(Zapis("tri.txt", TriVrcholy));
        } else {
            Klikni(okno.Btn_novy);
        }
        EXPECT_EQ(Tlacitka(), nacti ? NactenyGraf : NovyGraf);
        EXPECT_EQ(okno.GetGraf()->GetFronta(), nullptr);
        EXPECT_TRUE(okno.Memo2->toPlainText().isEmpty());
    }
}

TEST_F(StavyTlacitek, CommandsThatFailOrAreCancelledChangeNoButton) {
    ZacniKroky();
    dialogy.Odpovedi.push_back(false);
    // An empty optional plays the cancelled file dialog, so the button is clicked directly instead
    // of going through Nacti, which takes a path.
    dialogy.Soubory.push_back(std::nullopt);
    Klikni(okno.Btn_nacti); // cancelled
    EXPECT_EQ(Tlacitka(), Kroky);
    dialogy.Soubory.push_back(std::nullopt);
    Klikni(okno.Btn_uloz); // cancelled
    EXPECT_EQ(Tlacitka(), Kroky);
    Uloz(Cesta("chybi/g.txt")); // fails
    EXPECT_EQ(Tlacitka(), Kroky);

    // The bad starts need a graph with no run in progress, since Btn_D_PC is disabled during one
    // and the click would test nothing.
    dialogy.Odpovedi.push_back(false);
    Klikni(okno.Btn_novy);
    for (const char* start : {"x", "7"}) { // a format error, a vertex that does not exist
        okno.Edit_start->setText(QString::fromLatin1(start));
        Klikni(okno.Btn_D_PC);
        EXPECT_EQ(Tlacitka(), NovyGraf);
    }
    Uloz(Cesta("chybi/g.txt"));
    // The last flag of NovyGraf is false, so this also shows that a failed save does not enable
    // save-and-exit.
    EXPECT_EQ(Tlacitka(), NovyGraf);
}

TEST_F(StavyTlacitek, RulesHoldAfterEveryCommandOfASession) {
    const QString tri = Zapis("tri.txt", TriVrcholy);
    // The order matters, as each command starts from the state the previous one left. An answer is
    // queued just before the command that uses it.
    const std::function<void()> prikazy[] = {
        [&] { Klikni(okno.Btn_novy); },
        [&] { Klikni(okno.Btn_D_CA); }, // an empty graph: no vertex 0
        [&] { Uloz(Cesta("prazdny.txt")); },
        [&] { dialogy.Odpovedi.push_back(false), Nacti(tri); },
        [&] { Klikni(okno.Btn_D_CA); },
        [&] { Klikni(okno.Btn_NCK); },
        [&] { Klikni(okno.Btn_D_PC); },
        [&] { Klikni(okno.Btn_D_Dalsi); },
        [&] { Uloz(Cesta("kopie.txt")); },
        [&] { Klikni(okno.Btn_D_Dalsi); },
        [&] { Klikni(okno.Btn_D_Dalsi); },
        [&] { Klikni(okno.Btn_D_Dalsi); }, // disabled: nothing happens
        [&] { Klikni(okno.Btn_D_PC); },
        [&] { dialogy.Odpovedi.push_back(true), Nacti(Cesta("chybi.txt")); },
        [&] { Nacti(tri); },
        [&] { dialogy.Odpovedi.push_back(false), Klikni(okno.Btn_novy); },
    };
    OverInvarianty();
    // The trace shows a zero-based index into prikazy; 7, for example, is the first click on
    // Btn_D_Dalsi.
    int krok = 0;
    for (const auto& prikaz : prikazy) {
        SCOPED_TRACE(krok++);
        prikaz();
        OverInvarianty();
    }
    // An answer left over would mean that some command did not ask its question.
    EXPECT_TRUE(dialogy.Odpovedi.empty());
    EXPECT_TRUE(dialogy.Soubory.empty());
}

} // namespace
