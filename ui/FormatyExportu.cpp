// The formats of the exports: what the save dialogs offer and what each format's bytes are.

#include "ui/FormatyExportu.h"

#include "graph/PozorovatelBehu.h"
#include "graph/TabulkaBehu.h"
#include "graph/ZaznamBehu.h"
#include "ui/Obrazky.h"
#include "ui/QtPlocha.h"
#include "vymena/Export.h"
#include "vymena/Tikz.h"

#include <QFileInfo>

namespace {

// The writers dereference the pointers in z without a test, so the caller must have set those that
// the chosen format reads; here that is Plocha.
std::string Png(const ZdrojExportu& z) {
    return PngPlochy(*z.Plocha);
}

std::string Svg(const ZdrojExportu& z) {
    return SvgPlochy(*z.Plocha);
}

std::string Csv(const ZdrojExportu& z) {
    return TabulkaCsv(TextyTabulky(*z.Tabulka));
}

std::string Pdf(const ZdrojExportu& z) {
    return PracovniList(*z.Graf, z.Start, z.Oddelovac, z.Plocha->font());
}

std::string Dot(const ZdrojExportu& z) {
    return ZapisDot(*z.Graf);
}

// ChybaVymeny is rethrown as NelzeExportovat with its text kept; an exception of an unrelated type
// passes through as it is.
std::string GraphMl(const ZdrojExportu& z) {
    try {
        return ZapisGraphMl(*z.Graf);
    } catch (const ChybaVymeny& chyba) {
        throw NelzeExportovat(chyba.what());
    }
}

std::string Tikz(const ZdrojExportu& z) {
    // The limit is tested here and not for the whole kind, because Vymena also offers DOT and
    // GraphML, whose writers above set no such limit.
    if (z.Graf->GetPocetVrcholu() > THvezda::KresliNejvyse) {
        throw NelzeExportovat("Obrázek TikZ lze uložit jen pro graf, který se kreslí: nejvýše " +
                              std::to_string(THvezda::KresliNejvyse) + " vrcholů.");
    }
    return TikzPlochy(*z.Plocha);
}

std::string TabulkaLatex(const ZdrojExportu& z) {
    const ZaznamBehu& zaznam = z.Tabulka->GetZaznam();
    // Size comes before emptiness: a record that is both gets the message about the limit, not the
    // advice to run a calculation.
    if (zaznam.JePrilisVelky()) {
        throw NelzeExportovat("Tabulka průběhu se vede jen pro grafy do " +
                              std::to_string(PozorovatelBehu::PodrobneNejvyse) + " vrcholů.");
    }
    if (zaznam.JePrazdny()) {
        throw NelzeExportovat("Tabulka průběhu se vyplní až při výpočtu: „Celý Algoritmus“, "
                              "„Po Krocích“ a „>>“ nebo „Nejkratší cesta k“.");
    }
    return TikzTabulky(TextyTabulky(*z.Tabulka));
}

std::string Listy(const ZdrojExportu& z) {
    return ListySady(*z.Sada, z.Oddelovac, z.Plocha->font(), z.SKlici);
}

std::string Klice(const ZdrojExportu& z) {
    return KliceSady(*z.Sada, z.Oddelovac, z.Plocha->font());
}

// The order of rows matters within a kind: the save dialog lists the filters in this order and
// starts with the first one's suffix, and FormatSouboru falls back on the first row. A kind that
// is exported needs at least one row.
constexpr FormatExportu Formaty[] = {
    {DruhExportu::Obrazek, "Obrázek PNG (*.png)", "png", Png},
    {DruhExportu::Obrazek, "Obrázek SVG (*.svg)", "svg", Svg},
    {DruhExportu::Csv, "Tabulka CSV (*.csv)", "csv", Csv},
    {DruhExportu::PracovniList, "Dokument PDF (*.pdf)", "pdf", Pdf},
    {DruhExportu::Vymena, "Graf DOT (*.dot)", "dot", Dot},
    {DruhExportu::Vymena, "Graf GraphML (*.graphml)", "graphml", GraphMl},
    {DruhExportu::Vymena, "Obrázek TikZ (*.tikz)", "tikz", Tikz},
    {DruhExportu::Vymena, "Tabulka průběhu pro LaTeX (*.tex)", "tex", TabulkaLatex},
    {DruhExportu::ListySady, "Dokument PDF (*.pdf)", "pdf", Listy},
    {DruhExportu::KliceSady, "Dokument PDF (*.pdf)", "pdf", Klice},
};

} // namespace

std::span<const FormatExportu> FormatyExportu() {
    return Formaty;
}

// The suffix after the last full stop decides, in any letter case. For Obrazek, "graf.SVG" gives
// the SVG row, while "graf.v2" or plain "graf" gives PNG, the kind's first row. The reference
// points into the static table, so it stays valid.
const FormatExportu& FormatSouboru(DruhExportu druh, const QString& cesta) {
    const QString pripona = QFileInfo(cesta).suffix();
    const FormatExportu* vychozi = nullptr;
    for (const FormatExportu& f : Formaty) {
        if (f.Druh != druh) {
            continue;
        }
        if (pripona.compare(QLatin1String(f.Pripona), Qt::CaseInsensitive) == 0) {
            return f;
        }
        if (vychozi == nullptr) {
            vychozi = &f;
        }
    }
    // Not null as long as the kind has a row in Formaty, as the six kinds named in DialogDruhu do.
    return *vychozi;
}

PopisDialogu DialogDruhu(DruhExportu druh) {
    switch (druh) {
    case DruhExportu::Obrazek:
        return {"SaveObrazek", "Uložit obrázek"};
    case DruhExportu::Csv:
        return {"SaveCSV", "Uložit CSV"};
    case DruhExportu::Vymena:
        return {"SaveExport", "Exportovat"};
    case DruhExportu::ListySady:
        return {"SaveSada", "Sada pracovních listů (PDF)"};
    case DruhExportu::KliceSady:
        return {"SaveKlice", "Klíče k sadě pracovních listů (PDF)"};
    // Leaves the switch for the return below it, which also serves a value that matches no case.
    case DruhExportu::PracovniList:
        break;
    }
    return {"SavePDF", "Pracovní list (PDF)"};
}
