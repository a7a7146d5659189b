// The recovery copy of a graph with unsaved changes: its session, its writing and the copies
// that sessions killed before left behind.

#include "ui/ObnovaGrafu.h"

#include "graph/BezpecnyZapis.h"
#include "graph/THvezda.h"
#include "ui/Dialogy.h"
#include "ui/HlavniOkno.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>
#include <QSet>
#include <QUuid>
#include <QtGlobal>
#include <algorithm>
#include <exception>
#include <string>

namespace {

const QString Predpona = QStringLiteral("relace-");

std::string CestaSouboru(const QString& cesta) {
    return QFile::encodeName(cesta).toStdString();
}

QString CtiCestu(const QString& soubor) {
    QFile f(soubor);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

ObnovaGrafu::ObnovaGrafu(HlavniOkno& okno, const QString& slozka, QObject* rodic)
    : QObject(rodic), Okno(okno), Slozka(QDir(slozka).absolutePath()),
      Id(QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    Casovac.setSingleShot(true);
    Casovac.setInterval(Prodleva);
    connect(&Casovac, &QTimer::timeout, this, &ObnovaGrafu::Zapis);
    const bool nova = !QFileInfo::exists(Slozka);
    if (!QDir().mkpath(Slozka)) {
        qWarning("Složku pro obnovu grafů %s nelze vytvořit.", qPrintable(Slozka));
        return;
    }
    if (nova) { // the user's graphs are the user's alone
        QFile::setPermissions(Slozka, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    auto zamek = std::make_unique<QLockFile>(Cesta(Id, ".lock"));
    zamek->setStaleLockTime(0); // a lock is left behind only when its process is gone
    if (zamek->tryLock(0)) {
        Zamek = std::move(zamek);
    } else {
        qWarning("Ve složce %s nelze vést kopie pro obnovu.", qPrintable(Slozka));
    }
}

ObnovaGrafu::~ObnovaGrafu() {
    Zahod();
}

QString ObnovaGrafu::Cesta(const QString& id, const char* pripona) const {
    return Slozka + u'/' + Predpona + id + QLatin1String(pripona);
}

QString ObnovaGrafu::GetSoubor() const {
    return Cesta(Id, ".txt");
}

void ObnovaGrafu::Zmena() {
    if (!Zamek) {
        return;
    }
    if (!Casovac.isActive()) {
        Ceka.start();
    } else if (Ceka.elapsed() >= 3 * Casovac.interval()) {
        return; // changes that keep coming do not put the copy off for ever
    }
    Casovac.start();
}

void ObnovaGrafu::ZapisHned() {
    if (Casovac.isActive()) {
        Casovac.stop();
        Zapis();
    }
}

void ObnovaGrafu::Zahod() {
    Casovac.stop();
    if (Zapsana) {
        QFile::remove(Cesta(Id, ".txt"));
        QFile::remove(Cesta(Id, ".cesta"));
        Zapsana = false;
        ZapsanaCesta.reset();
    }
}

// The path first: a copy is never there without the path it belongs to. A failure leaves the
// copy written before, if any, and is told once; the next change tries again.
void ObnovaGrafu::Zapis() {
    const THvezda* graf = Okno.GetGraf();
    if (!Zamek || graf == nullptr) {
        return;
    }
    try {
        Zapsana = true; // even in part
        const QString& cesta = Okno.GetCesta();
        if (ZapsanaCesta != cesta) {
            BezpecnyZapis zapis(CestaSouboru(Cesta(Id, ".cesta")));
            zapis.Zapis(cesta.toUtf8().toStdString());
            zapis.Dokonci();
            ZapsanaCesta = cesta;
        }
        graf->Uloz(CestaSouboru(Cesta(Id, ".txt")));
    } catch (const std::exception& chyba) {
        if (!Varovano) {
            qWarning("Kopii grafu pro obnovu nelze zapsat: %s", chyba.what());
            Varovano = true;
        }
    }
}

std::vector<ObnovaGrafu::Opustena> ObnovaGrafu::Opustene() {
    std::vector<Opustena> kopie;
    QSet<QString> relace;
    for (const QString& jmeno : QDir(Slozka).entryList({Predpona + u'*'}, QDir::Files)) {
        relace.insert(QFileInfo(jmeno).completeBaseName().mid(Predpona.size()));
    }
    for (const QString& id : relace) {
        if (id == Id) {
            continue;
        }
        auto zamek = std::make_shared<QLockFile>(Cesta(id, ".lock"));
        zamek->setStaleLockTime(0);
        if (!zamek->tryLock(0)) {
            continue; // its program still runs
        }
        const QString soubor = Cesta(id, ".txt");
        if (!QFileInfo::exists(soubor)) {
            QFile::remove(Cesta(id, ".cesta")); // the lock file goes with the lock
            continue;
        }
        kopie.push_back({soubor, Cesta(id, ".cesta"), CtiCestu(Cesta(id, ".cesta")),
                         QFileInfo(soubor).lastModified(), std::move(zamek)});
    }
    std::sort(kopie.begin(), kopie.end(),
              [](const Opustena& a, const Opustena& b) { return a.Zapsano > b.Zapsano; });
    return kopie;
}

void ObnovaGrafu::Odstran(const Opustena& kopie) {
    QFile::remove(kopie.Soubor);
    QFile::remove(kopie.SouborCesty);
}

Zprava ObnovaGrafu::Otazka(const Opustena& kopie) {
    const QString odkud = kopie.Cesta.isEmpty()
                              ? QStringLiteral("Obnovit neuložený nový graf (dosud bez souboru)?")
                              : QStringLiteral("Obnovit neuložený graf z %1?")
                                    .arg(QDir::toNativeSeparators(kopie.Cesta));
    const QString kdy =
        QLocale(QLocale::Czech).toString(kopie.Zapsano, QStringLiteral("d. M. yyyy H:mm:ss"));
    return {DruhZpravy::Otazka, odkud + QStringLiteral("\n\nKopie byla zapsána ") + kdy + u'.',
            QStringLiteral("Obnovení")};
}
