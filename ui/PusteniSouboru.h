#pragma once

#include <QObject>
#include <QString>
#include <optional>

class OtevreniSouboru;
class QMimeData;
class QWidget;

// Takes a file dropped on the main window to "Načti": the window then loads it as the file chosen
// in the open dialog (or imports a file of another tool), the save question first. Only the first
// of the dropped items counts, and only when it names a local file. The edit boxes, which take
// dropped text, are watched too, so that a file dropped on one of them opens as well instead of
// pasting its name.
class PusteniSouboru : public QObject {
    Q_OBJECT
public:
    // Makes okno accept drops and watches it and its edit boxes from now on; a dropped file goes
    // to cil. A child of okno.
    PusteniSouboru(QWidget& okno, OtevreniSouboru& cil);

    // The local file that dropping these data would open, or nothing.
    static std::optional<QString> Soubor(const QMimeData* data);

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    QWidget& Okno;
    OtevreniSouboru& Cil;
};
