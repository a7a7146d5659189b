#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>
#include <vector>

class HlavniOkno;
class QLockFile;
struct Zprava;

// The recovery copy of a graph with unsaved changes, so that a program killed (a power cut, a
// crash of the session) loses no work. Each running program is a session of its own in the
// folder given, with a lock file for its life and its own copy, so that two programs at once keep
// separate copies:
//   relace-<id>.lock   held while the program runs (QLockFile: it names the process and the boot,
//                      so a lock of a process no longer running is known as left behind)
//   relace-<id>.txt    the graph as "Ulož" writes it, through the safe writer
//   relace-<id>.cesta  the path of the file the graph belongs to, UTF-8; empty for none
// The copy is written a moment after a change (Zmena, debounced), in the event loop once the
// command that made the change has returned, never within it; Zahod removes it when nothing is
// unsaved any more (a save, a new graph, the end of the program).
class ObnovaGrafu : public QObject {
    Q_OBJECT
public:
    // How long after the latest change the copy is written, in milliseconds; a run of changes
    // closer together waits at most three times as long.
    static constexpr int Prodleva = 1000;

    // A copy left by a session that is no longer running, locked by this program while the
    // object lives, so that no other program offers it at the same time.
    struct Opustena {
        QString Soubor;      // the copy: a graph file
        QString SouborCesty; // the file that holds the path
        QString Cesta;       // the file the copy belonged to; empty for a graph without a file
        QDateTime Zapsano;   // when it was last written
        std::shared_ptr<QLockFile> Zamek;
    };

    // The session's lock taken in slozka, made (for its user only) if missing. Where that fails,
    // no copy is kept. The window gives what is written (its graph and its path); okno must
    // outlive this object.
    ObnovaGrafu(HlavniOkno& okno, const QString& slozka, QObject* rodic);
    // A clean end: the copy removed, the lock released.
    ~ObnovaGrafu() override;

    // The graph changed and is not saved: the copy follows a moment later.
    void Zmena();
    // Nothing is unsaved: a copy waiting to be written is not, one written is removed.
    void Zahod();
    // Writes the copy now, if a change waits for it.
    void ZapisHned();

    // The copies of sessions no longer running, the newest first; also clears lock files and
    // paths left without a copy.
    std::vector<Opustena> Opustene();
    // Removes a left copy (restored, or declined).
    static void Odstran(const Opustena& kopie);
    // The question that offers it: "Obnovit neuložený graf z …?", the file it belonged to and when
    // it was written.
    static Zprava Otazka(const Opustena& kopie);

    // This session's copy (for tests): the graph file while one is kept.
    QString GetSoubor() const;
    void SetProdleva(int ms) { Casovac.setInterval(ms); }

private:
    void Zapis();
    QString Cesta(const QString& id, const char* pripona) const;

    HlavniOkno& Okno;
    QString Slozka;
    QString Id;
    std::unique_ptr<QLockFile> Zamek; // nullptr when no copy can be kept
    QTimer Casovac;
    QElapsedTimer Ceka;                  // since the first change the copy waits for
    std::optional<QString> ZapsanaCesta; // what the path file holds, once written
    bool Zapsana = false;                // a copy is there
    bool Varovano = false;               // a failed write was told once
};
