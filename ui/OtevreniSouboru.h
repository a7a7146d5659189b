#pragma once

class QString;

// What a graph file named from outside the main window asks of it (a file dropped on it, one named
// on the command line): to open it as "Načti" opens the file chosen in its dialog, or, for a file
// of another tool (.dot, .gv, .graphml, .gml), as "Importovat…" imports it. The window implements
// it; the drop handler (PusteniSouboru) reaches it only so.
class OtevreniSouboru {
public:
    virtual ~OtevreniSouboru() = default;

    // The save question, then the file at cesta (made absolute) loaded or imported; under the
    // program-wide guard.
    virtual void Otevri(const QString& cesta) = 0;
};
