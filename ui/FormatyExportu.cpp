// The formats of the exports: what the save dialogs offer and what each format's bytes are.

#include "ui/FormatyExportu.h"

#include "graph/TabulkaBehu.h"
#include "ui/Obrazky.h"
#include "ui/QtPlocha.h"

#include <QFileInfo>

namespace {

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

constexpr FormatExportu Formaty[] = {
    {DruhExportu::Obrazek, "Obrázek PNG (*.png)", "png", Png},
    {DruhExportu::Obrazek, "Obrázek SVG (*.svg)", "svg", Svg},
    {DruhExportu::Csv, "Tabulka CSV (*.csv)", "csv", Csv},
    {DruhExportu::PracovniList, "Dokument PDF (*.pdf)", "pdf", Pdf},
};

} // namespace

std::span<const FormatExportu> FormatyExportu() {
    return Formaty;
}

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
    return *vychozi;
}

PopisDialogu DialogDruhu(DruhExportu druh) {
    switch (druh) {
    case DruhExportu::Obrazek:
        return {"SaveObrazek", "Uložit obrázek"};
    case DruhExportu::Csv:
        return {"SaveCSV", "Uložit CSV"};
    case DruhExportu::PracovniList:
        break;
    }
    return {"SavePDF", "Pracovní list (PDF)"};
}
