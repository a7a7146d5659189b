#pragma once

#include "ui/Dialogy.h"
#include "ui/TDijkstra.h"

#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <vector>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const Predvyplneni& p, std::ostream* out) {
    *out << "{\"" << p.Prvni.toStdString() << "\", \"" << p.Druhy.toStdString() << "\"}";
}

inline void PrintTo(const Zprava& zprava, std::ostream* out) {
    *out << "{kind " << static_cast<int>(zprava.Druh) << ", \"" << zprava.Text.toStdString()
         << "\", caption \"" << zprava.Titulek.toStdString() << "\"}";
}

// Writes a file of the given bytes into a test's folder and gives its path.
inline QString ZapisSoubor(const QTemporaryDir& adresar, const QString& jmeno,
                           const QByteArray& obsah) {
    QFile soubor(adresar.filePath(jmeno));
    EXPECT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.write(obsah);
    return soubor.fileName();
}

// The bytes of a file; empty when it cannot be read.
inline QByteArray ObsahSouboru(const QString& cesta) {
    QFile soubor(cesta);
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray();
}

// The window's dialogs answered by a script: every box is recorded; questions and file dialogs take
// their answers from the queues, and a missing answer fails the test.
class ZaznamDialogu : public Dialogy {
public:
    bool Zobraz(const Zprava& zprava) override {
        Zpravy.push_back(zprava);
        if (PriZprave) {
            PriZprave(zprava);
        }
        return zprava.Druh == DruhZpravy::Otazka && Odpovez(Odpovedi);
    }
    std::optional<QString> Otevri() override {
        ++Otevreni;
        return Dalsi(Soubory);
    }
    std::optional<QString> Uloz() override {
        ++Ulozeni;
        return Dalsi(Soubory);
    }
    std::optional<TextyDialogu> NovyVrchol() override { return Dalsi(NoveVrcholy); }
    std::optional<TextyDialogu> NovaHrana() override { return Dalsi(NoveHrany); }
    // The dialogs opened from the mouse record what they were to start with.
    std::optional<TextyDialogu> NovyVrchol(const Predvyplneni& p) override {
        PredvyplneneVrcholy.push_back(p);
        return Dalsi(NoveVrcholy);
    }
    std::optional<TextyDialogu> NovaHrana(const Predvyplneni& p) override {
        PredvyplneneHrany.push_back(p);
        return Dalsi(NoveHrany);
    }

    std::vector<Zprava> Zpravy;                   // every box shown, in order
    std::deque<bool> Odpovedi;                    // Yes or No for the next questions
    std::deque<std::optional<QString>> Soubory;   // the next file dialogs: a path, or cancel
    std::function<void(const Zprava&)> PriZprave; // called while a box is open
    // The next vertex and edge dialogs: the texts they close with by "Vytvoř", or cancel.
    std::deque<std::optional<TextyDialogu>> NoveVrcholy;
    std::deque<std::optional<TextyDialogu>> NoveHrany;
    std::vector<Predvyplneni> PredvyplneneVrcholy; // what each dialog opened from the mouse held
    std::vector<Predvyplneni> PredvyplneneHrany;
    int Otevreni = 0;
    int Ulozeni = 0;

private:
    static bool Neocekavany() {
        ADD_FAILURE() << "a dialog opened that the test did not expect";
        return false;
    }

    bool Odpovez(std::deque<bool>& odpovedi) {
        if (odpovedi.empty()) {
            return Neocekavany();
        }
        const bool odpoved = odpovedi.front();
        odpovedi.pop_front();
        return odpoved;
    }

    template <typename T>
    static std::optional<T> Dalsi(std::deque<std::optional<T>>& odpovedi) {
        if (odpovedi.empty()) {
            return Neocekavany(), std::nullopt;
        }
        const std::optional<T> odpoved = odpovedi.front();
        odpovedi.pop_front();
        return odpoved;
    }
};

// The scripted dialogs, with the export dialogs answered from a queue too.
class DialogyExportu : public ZaznamDialogu {
public:
    std::optional<QString> UlozExport(DruhExportu druh) override {
        Exporty.push_back(druh);
        if (CestyExportu.empty()) {
            ADD_FAILURE() << "an export dialog opened that the test did not expect";
            return std::nullopt;
        }
        const std::optional<QString> cesta = CestyExportu.front();
        CestyExportu.pop_front();
        return cesta;
    }
    std::deque<std::optional<QString>> CestyExportu;
    std::vector<DruhExportu> Exporty;
};

// The main window, shown offscreen, with scripted dialogs and a folder for graph files.
class OknoTest : public ::testing::Test {
protected:
    OknoTest() { okno.show(); }

    static void Klikni(QPushButton* tlacitko) { QTest::mouseClick(tlacitko, Qt::LeftButton); }

    QString Cesta(const QString& jmeno) const { return adresar.filePath(jmeno); }

    QString Zapis(const QString& jmeno, const QByteArray& obsah) const {
        return ZapisSoubor(adresar, jmeno, obsah);
    }

    static QByteArray Obsah(const QString& cesta) { return ObsahSouboru(cesta); }

    void Nacti(const QString& cesta) {
        dialogy.Soubory.push_back(cesta);
        Klikni(okno.Btn_nacti);
    }

    void Uloz(const QString& cesta) {
        dialogy.Soubory.push_back(cesta);
        Klikni(okno.Btn_uloz);
    }

    static QStringList Radky(const Panel* panel) {
        const QString text = panel->toPlainText();
        return text.isEmpty() ? QStringList() : text.split(u'\n');
    }

    // The colour of a pixel of the surface, 24-bit BGR as the drawing names it.
    TColor Bod(int x, int y) const {
        const QColor c = okno.Plocha->GetObraz().pixelColor(x, y);
        return c.red() | (c.green() << 8) | (c.blue() << 16);
    }

    // The colour of the outline of vertex n, on the left of its circle.
    TColor Obrys(std::int32_t n) const {
        std::int32_t x = 0;
        std::int32_t y = 0;
        okno.GetGraf()->NajdiVrchol(n)->GetSouradnice(x, y);
        return Bod(x - 12, y);
    }

    QTemporaryDir adresar;
    ZaznamDialogu dialogy;
    TDijkstra okno{dialogy};
};

// Three vertices A (0), B (1), C (2); edges 0-1 of weight 2, 1-2 of weight 3, 0-2 of weight 10.
inline const QByteArray TriVrcholy = "3 6\r\n"
                                     "100 100\r\nA\r\n"
                                     "300 100\r\nB\r\n"
                                     "200 300\r\nC\r\n"
                                     "0 1 2\r\n1 2 3\r\n0 2 10\r\n";

// While the object lives, a timer rejects any modal dialog left open for too long, so that a test
// that waits for a real dialog fails instead of hanging.
class Pojistka {
public:
    Pojistka() {
        casovac.setInterval(5000);
        QObject::connect(&casovac, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "a modal dialog was left open";
                dialog->reject();
            }
        });
        casovac.start();
    }

private:
    QTimer casovac;
};

// Once a modal dialog of type T is open, runs odpoved on it (from the event loop of the dialog).
template <typename T>
void PriDialogu(std::function<void(T*)> odpoved) {
    auto* hledani = new QTimer(qApp);
    hledani->setInterval(10);
    QObject::connect(hledani, &QTimer::timeout, [hledani, odpoved] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            hledani->stop();
            hledani->deleteLater();
            odpoved(dialog);
        }
    });
    hledani->start();
}
