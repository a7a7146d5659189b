// GraphML, read as a stream of XML by Qt: the keys, the first graph's vertices (those of graphs
// nested in them too) and edges; names, weights and coordinates from the keys named label,
// weight, x and y, or from yEd's graphics.

#include "vymena/Cteni.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QXmlStreamReader>

#include <cmath>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Builds a CtenyGraf from GraphML as Qt's reader streams it. Each element opened pushes a Ramec
// and its end pops it, so the stack always mirrors the open elements. Text and data collect in the
// frames, and a vertex or edge is evaluated only at its end, when all its data and any nested
// graphs have been read. Keys live apart from the stack and must be declared before the data that
// uses them. Spoj runs once, after the reader has finished without an error.
constexpr std::string_view Format = "GraphML";
constexpr auto YEd = QLatin1StringView("http://www.yworks.com/xml/graphml");
// Deeper than any graph file nests its elements; a deeper file is refused before it costs.
constexpr std::size_t NejvetsiHloubka = 256;

// What a key's default applies to. Vse stands for every value of the attribute for other than
// node, edge and graph, including a missing one.
enum class Pro { Vrchol, Hrana, Graf, Vse };

struct Klic {
    Pro Domena = Pro::Vse;
    std::string Nazev; // attr.name
    std::optional<std::string> Vychozi;
};

// Elements without a meaning here still get a frame, as Jine, so that ends match starts and their
// text stays out of the data around them.
enum class Druh { GraphMl, Klic, Vychozi, Graf, Vrchol, Hrana, Data, PopisekYEd, Jine };

// What is given for one vertex or edge: the texts of its data by the key's name, and yEd's.
struct Udaje {
    // By attr.name and not by the key's id: two keys of the same name share one entry, and the
    // later data in the element wins.
    std::unordered_map<std::string, std::string> PodleNazvu;
    std::optional<std::string> PopisekYEd;
    std::optional<double> X; // the centre from yEd's geometry
    std::optional<double> Y;
};

struct Ramec {
    Druh Co = Druh::Jine;
    std::size_t Radek = 0;
    std::string Id;           // a key's, a vertex's id; an edge's source
    std::string Cil;          // an edge's target
    bool Orientovana = false; // an edge's direction, or a graph's default direction
    std::string Text;         // a data's, default's or yEd label's text
    Udaje Data;               // a vertex's or edge's
};

class CtenarGraphMl {
public:
    // The byte array refers to the text without copying it, so the text must outlive the reader.
    explicit CtenarGraphMl(std::string_view text)
        : Xml(QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size()))) {
        // With namespaces resolved, name() gives NodeLabel for y:NodeLabel, whatever prefix the
        // file chose, and namespaceUri() tells yEd's elements from GraphML's own.
        Xml.setNamespaceProcessing(true);
        // A declared entity may expand to no characters at all, so a short file cannot swell while
        // it is read.
        Xml.setEntityExpansionLimit(0);
    }

    CtenyGraf Cti() {
        // The loop also ends at a malformed place, which is why the error is asked for after it.
        while (!Xml.atEnd()) {
            switch (Xml.readNext()) {
            case QXmlStreamReader::StartElement:
                Zacatek();
                break;
            case QXmlStreamReader::EndElement:
                Konec();
                break;
            case QXmlStreamReader::Characters:
                if (!Ramce.empty() && MaText(Ramce.back().Co)) {
                    // Appended, because the reader may deliver one text in pieces: a comment in
                    // the middle of a label splits it in two.
                    Ramce.back().Text += Xml.text().toString().toStdString();
                }
                break;
            case QXmlStreamReader::DTD:
                Chyba("soubor obsahuje definici typu dokumentu (DTD), kterou import nepřijímá");
            case QXmlStreamReader::EntityReference:
                Chyba("soubor odkazuje na entitu " +
                      VUvozovkach(Xml.name().toString().toStdString()) +
                      ", kterou import nerozvíjí");
            default:
                break;
            }
        }
        if (Xml.hasError()) {
            Chyba("soubor není správně utvořené XML (" + Xml.errorString().toStdString() + ")");
        }
        if (!VidenKoren) {
            throw ChybaCteni(Format, 0, "soubor neobsahuje žádný prvek");
        }
        Vrcholy.Spoj(Vysledek, Format);
        return std::move(Vysledek);
    }

private:
    static bool MaText(Druh co) {
        return co == Druh::Data || co == Druh::Vychozi || co == Druh::PopisekYEd;
    }

    [[noreturn]] void Chyba(const std::string& popis) const {
        // The reader's present line. Checks made at an element's end use the line saved in its
        // frame instead, which points at its start.
        throw ChybaCteni(Format, static_cast<std::size_t>(Xml.lineNumber()), popis);
    }

    std::string Atribut(const char* jmeno) const {
        return Xml.attributes().value(QLatin1StringView(jmeno)).toString().toStdString();
    }

    // Atribut gives an empty string both for a missing attribute and for an empty one; this tells
    // them apart, so id="" is accepted as an identifier.
    bool MaAtribut(const char* jmeno) const {
        return Xml.attributes().hasAttribute(QLatin1StringView(jmeno));
    }

    // The nearest enclosing frame of the kind, not beyond the nearest graph.
    Ramec* Nejblizsi(Druh co) {
        // The search starts at the parent: the element in question is not yet pushed when it
        // begins and already popped when it ends. Stopping at a graph keeps graphics inside a
        // nested graph from reaching the vertex around it. The pointer holds only until the stack
        // changes.
        for (auto r = Ramce.rbegin(); r != Ramce.rend(); ++r) {
            if (r->Co == co) {
                return &*r;
            }
            if (r->Co == Druh::Graf) {
                break;
            }
        }
        return nullptr;
    }

    void Zacatek() {
        if (Ramce.size() >= NejvetsiHloubka) {
            Chyba("prvky jsou vnořeny hlouběji než do " + std::to_string(NejvetsiHloubka) +
                  " úrovní");
        }
        const QStringView jmeno = Xml.name();
        const bool yed = Xml.namespaceUri() == YEd;
        Ramec ramec;
        ramec.Radek = static_cast<std::size_t>(Xml.lineNumber());
        // The root comes first because the stack is still empty; every later branch may rely on
        // Ramce.back() being the parent.
        if (!VidenKoren) {
            VidenKoren = true;
            if (jmeno != QLatin1StringView("graphml")) {
                Chyba("soubor není GraphML (jeho kořenem je prvek <" +
                      jmeno.toString().toStdString() + ">)");
            }
            ramec.Co = Druh::GraphMl;
        } else if (yed) {
            ZacatekYEd(jmeno, ramec);
        } else if (Ramce.back().Co == Druh::GraphMl && jmeno == QLatin1StringView("key")) {
            ramec.Co = Druh::Klic;
            ramec.Id = Atribut("id");
            const std::string pro = Atribut("for");
            // A repeated id overwrites the earlier declaration, and the reset below drops that
            // one's default as well.
            Klic& klic = Klice[ramec.Id];
            klic.Domena = pro == "node"    ? Pro::Vrchol
                          : pro == "edge"  ? Pro::Hrana
                          : pro == "graph" ? Pro::Graf
                                           : Pro::Vse;
            klic.Nazev = Atribut("attr.name");
            klic.Vychozi.reset();
        } else if (Ramce.back().Co == Druh::Klic && jmeno == QLatin1StringView("default")) {
            ramec.Co = Druh::Vychozi;
        } else if (jmeno == QLatin1StringView("graph")) {
            // Only a further graph directly under the root is skipped; a graph nested in a vertex
            // is read into the same result. Skipping consumes the end tag too, so no frame may be
            // pushed for it.
            if (Ramce.back().Co == Druh::GraphMl && VidenGraf) {
                ++Vysledek.DalsichGrafu;
                Xml.skipCurrentElement();
                return;
            }
            VidenGraf = true;
            ramec.Co = Druh::Graf;
            // A nested graph does not inherit the direction: without its own edgedefault its edges
            // count as undirected.
            ramec.Orientovana = Atribut("edgedefault") == "directed";
        } else if (jmeno == QLatin1StringView("node") && Ramce.back().Co == Druh::Graf) {
            ramec.Co = Druh::Vrchol;
            if (!MaAtribut("id")) {
                Chyba("vrchol nemá atribut id");
            }
            ramec.Id = Atribut("id");
        } else if (jmeno == QLatin1StringView("edge") && Ramce.back().Co == Druh::Graf) {
            ramec.Co = Druh::Hrana;
            if (!MaAtribut("source") || !MaAtribut("target")) {
                Chyba("hrana nemá atributy source a target");
            }
            ramec.Id = Atribut("source");
            ramec.Cil = Atribut("target");
            // The edge's own attribute overrides the graph's default, so directed="false" holds
            // even in a directed graph.
            ramec.Orientovana =
                MaAtribut("directed") ? Atribut("directed") == "true" : Ramce.back().Orientovana;
        } else if (jmeno == QLatin1StringView("hyperedge")) {
            Chyba("soubor obsahuje hyperhranu, kterou graf nemůže mít");
        } else if (jmeno == QLatin1StringView("data")) {
            // Whose data it is gets decided at its end, when the owner is on top of the stack
            // again.
            ramec.Co = Druh::Data;
            ramec.Id = Atribut("key");
        }
        Ramce.push_back(std::move(ramec));
    }

    // yEd's graphics: a node's box and its first label, an edge's first label.
    void ZacatekYEd(QStringView jmeno, Ramec& ramec) {
        if (jmeno == QLatin1StringView("Geometry")) {
            // The first geometry counts; X and Y are set together, so testing X is enough.
            if (Ramec* vrchol = Nejblizsi(Druh::Vrchol); vrchol != nullptr && !vrchol->Data.X) {
                const auto cislo = [this](const char* a) { return CtiCislo(Atribut(a)); };
                const auto x = cislo("x");
                const auto y = cislo("y");
                // A missing size is 0, which makes x and y the centre themselves, while a size
                // that is not a number is an error.
                const auto w = MaAtribut("width") ? cislo("width") : std::optional<double>(0);
                const auto h = MaAtribut("height") ? cislo("height") : std::optional<double>(0);
                if (!x || !y || !w || !h) {
                    Chyba("poloha vrcholu " + VUvozovkach(vrchol->Id) + " nejsou čísla");
                }
                // yEd gives the corner of the box, the result holds its centre: x 10 with width 30
                // becomes 25.
                vrchol->Data.X = *x + *w / 2;
                vrchol->Data.Y = *y + *h / 2;
            }
        } else if (jmeno == QLatin1StringView("NodeLabel") ||
                   jmeno == QLatin1StringView("EdgeLabel")) {
            ramec.Co = Druh::PopisekYEd;
        }
    }

    void Konec() {
        // Popped before anything is evaluated, so the handlers find the owner in Ramce.back().
        Ramec ramec = std::move(Ramce.back());
        Ramce.pop_back();
        switch (ramec.Co) {
        case Druh::Vychozi:
            // A default is recognised only directly inside a key, so the frame now on top is that
            // key's and carries its id.
            if (auto klic = Klice.find(Ramce.back().Id); klic != Klice.end()) {
                klic->second.Vychozi = ramec.Text;
            }
            break;
        case Druh::Data:
            KonecDat(ramec);
            break;
        case Druh::PopisekYEd:
            KonecPopisku(ramec);
            break;
        case Druh::Vrchol:
            KonecVrcholu(ramec);
            break;
        case Druh::Hrana:
            KonecHrany(ramec);
            break;
        default:
            break;
        }
    }

    void KonecDat(Ramec& data) {
        const auto klic = Klice.find(data.Id);
        if (klic == Klice.end() || Ramce.empty()) {
            return; // data of a key that is not declared says nothing
        }
        // Only the direct parent owns the data, so data inside a port, for instance, is ignored. A
        // stack of two frames means the root and its graph, so a nested graph cannot set the
        // format mark. The mark affects only the names of vertices that end after it.
        Ramec& vlastnik = Ramce.back();
        if (vlastnik.Co == Druh::Vrchol || vlastnik.Co == Druh::Hrana) {
            vlastnik.Data.PodleNazvu[klic->second.Nazev] = std::move(data.Text);
        } else if (vlastnik.Co == Druh::Graf && Ramce.size() == 2 &&
                   klic->second.Nazev == AtributFormatu && !data.Text.empty()) {
            Vysledek.Vlastni = true;
        }
    }

    void KonecPopisku(Ramec& popisek) {
        // yEd writes the label's text with its layout around it.
        std::string& text = popisek.Text;
        const auto prazdny = [](char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; };
        while (!text.empty() && prazdny(text.back())) {
            text.pop_back();
        }
        std::size_t od = 0;
        while (od < text.size() && prazdny(text[od])) {
            ++od;
        }
        text.erase(0, od);
        // Vertices and edges stand directly in a graph and the search stops at one, so at most one
        // of the two is found.
        Ramec* vlastnik = Nejblizsi(Druh::Hrana);
        if (vlastnik == nullptr) {
            vlastnik = Nejblizsi(Druh::Vrchol);
        }
        // The first label wins, even when trimming has left it empty.
        if (vlastnik != nullptr && !vlastnik->Data.PopisekYEd) {
            vlastnik->Data.PopisekYEd = std::move(text);
        }
    }

    // The text of the data named nazev, or of its key's default; nothing when neither is given.
    std::optional<std::string> Hodnota(const Udaje& udaje, Pro pro, const std::string& nazev) {
        // Data that is given wins over a default even when its text is empty.
        if (const auto d = udaje.PodleNazvu.find(nazev); d != udaje.PodleNazvu.end()) {
            return d->second;
        }
        for (const auto& [id, klic] : Klice) {
            // The default must suit the kind asked for: one declared for="node" under the name
            // weight gives no weight to edges.
            if (klic.Nazev == nazev && klic.Vychozi &&
                (klic.Domena == pro || klic.Domena == Pro::Vse)) {
                return klic.Vychozi;
            }
        }
        return std::nullopt;
    }

    std::optional<double> Souradnice(const Ramec& vrchol, const char* nazev) {
        const auto text = Hodnota(vrchol.Data, Pro::Vrchol, nazev);
        // An absent coordinate is no error and leaves room for yEd's geometry; one that is present
        // but unreadable or beyond 1e15 stops the import.
        if (!text) {
            return std::nullopt;
        }
        const auto cislo = CtiCislo(*text);
        if (!cislo || std::abs(*cislo) > 1e15) {
            throw ChybaCteni(Format, vrchol.Radek,
                             "souřadnice " + std::string(nazev) + " vrcholu " +
                                 VUvozovkach(vrchol.Id) + " není číslo");
        }
        return cislo;
    }

    void KonecVrcholu(Ramec& ramec) {
        // This runs at the end tag, so the vertices of a nested graph enter the result before the
        // vertex that encloses them: a around b gives the order b, a.
        if (!Vrcholy.PridejVrchol(ramec.Id)) {
            throw ChybaCteni(Format, ramec.Radek,
                             "vrchol " + VUvozovkach(ramec.Id) + " je uveden dvakrát");
        }
        if (Vysledek.Vrcholy.size() >= NejviceVrcholu) {
            throw ChybaCteni(Format, ramec.Radek,
                             "soubor popisuje víc vrcholů, než import přijme (1 000 000)");
        }
        CtenyVrchol vrchol;
        vrchol.Radek = ramec.Radek;
        auto nazev = Hodnota(ramec.Data, Pro::Vrchol, "label");
        // An empty name counts only in a file with the format mark. With label "" and name
        // "Praha", such a file gives an empty name, any other gives Praha. The last resort is the
        // identifier.
        if (!nazev || (nazev->empty() && !Vysledek.Vlastni)) {
            nazev = Hodnota(ramec.Data, Pro::Vrchol, "name");
        }
        if (!nazev || (nazev->empty() && !Vysledek.Vlastni)) {
            nazev = ramec.Data.PopisekYEd;
        }
        vrchol.Nazev = nazev && (!nazev->empty() || Vysledek.Vlastni) ? *nazev : ramec.Id;
        Vysledek.ZalomeniVNazvu |= ZalomeniNaMezery(vrchol.Nazev);
        vrchol.X = Souradnice(ramec, "x");
        vrchol.Y = Souradnice(ramec, "y");
        // The two sources never mix: unless both x and y come from keys, both are taken from yEd's
        // geometry, which may be absent too.
        if (!vrchol.X || !vrchol.Y) {
            vrchol.X = ramec.Data.X;
            vrchol.Y = ramec.Data.Y;
        }
        const auto zneplatneny = Hodnota(ramec.Data, Pro::Vrchol, AtributZneplatneni);
        // Comparing an absent value with a text is false, so a vertex without the attribute stays
        // active.
        vrchol.Aktivni = !(zneplatneny == "true" || zneplatneny == "1");
        Vysledek.Vrcholy.push_back(std::move(vrchol));
    }

    void KonecHrany(Ramec& ramec) {
        CtenaHrana hrana;
        // A weight that is present must be a number. Only when it is missing or empty does the
        // label count, and then one that is no number just leaves the edge unweighted; yEd's label
        // is asked last, when no label key gives a value.
        if (const auto vaha = Hodnota(ramec.Data, Pro::Hrana, "weight"); vaha && !vaha->empty()) {
            hrana.Ohodnoceni = CtiCislo(*vaha);
            if (!hrana.Ohodnoceni) {
                throw ChybaCteni(Format, ramec.Radek,
                                 "hrana " + VUvozovkach(ramec.Id) + " – " + VUvozovkach(ramec.Cil) +
                                     " má ohodnocení " + VUvozovkach(*vaha) + ", které není číslo");
            }
        } else if (const auto popisek = Hodnota(ramec.Data, Pro::Hrana, "label")) {
            hrana.Ohodnoceni = CtiCislo(*popisek);
        } else if (ramec.Data.PopisekYEd) {
            hrana.Ohodnoceni = CtiCislo(*ramec.Data.PopisekYEd);
        }
        const auto zneplatnena = Hodnota(ramec.Data, Pro::Hrana, AtributZneplatneni);
        hrana.Aktivni = !(zneplatnena == "true" || zneplatnena == "1");
        // One directed edge makes the whole graph directed; edgedefault alone, without an edge
        // that takes it over, does not.
        Vysledek.Orientovany |= ramec.Orientovana;
        Vrcholy.PridejHranu(std::move(ramec.Id), std::move(ramec.Cil), ramec.Radek, hrana, Format);
    }

    QXmlStreamReader Xml;
    // The open elements from the root to the innermost, which is at the back.
    std::vector<Ramec> Ramce;
    std::unordered_map<std::string, Klic> Klice;
    VrcholyPodleId Vrcholy;
    bool VidenKoren = false;
    bool VidenGraf = false;
    CtenyGraf Vysledek;
};

} // namespace

namespace {

// Whether the XML declaration leaves the text in UTF-8: it names no encoding or names UTF-8,
// and no byte order mark of UTF-16 or UTF-32 comes first.
bool VUtf8(std::string_view text) {
    // FF FE also begins UTF-32 in little-endian order, and two zero bytes begin it in big-endian
    // order. The zeros need their explicit length: as a plain literal they would be an empty
    // string, which every text starts with.
    if (text.starts_with("\xFE\xFF") || text.starts_with("\xFF\xFE") ||
        text.starts_with(std::string_view("\0\0", 2))) {
        return false;
    }
    // The mark is skipped only so that the declaration after it is recognised.
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    if (!text.starts_with("<?xml")) {
        return true;
    }
    const std::string_view deklarace = text.substr(0, text.find("?>"));
    const std::size_t kodovani = deklarace.find("encoding");
    if (kodovani == std::string_view::npos) {
        return true;
    }
    std::string nazev;
    // Without a quote, find_first_of gives npos and adding 1 wraps to 0, so i > 0 stops the loop
    // at once and the name stays empty, which does not count as UTF-8.
    for (std::size_t i = deklarace.find_first_of("\"'", kodovani) + 1;
         i > 0 && i < deklarace.size() && deklarace[i] != '"' && deklarace[i] != '\''; ++i) {
        // Upper case makes the comparison independent of how the name is written: utf-8 becomes
        // UTF-8.
        nazev += static_cast<char>(
            deklarace[i] >= 'a' && deklarace[i] <= 'z' ? deklarace[i] - 'a' + 'A' : deklarace[i]);
    }
    return nazev == "UTF-8" || nazev == "UTF8";
}

} // namespace

CtenyGraf CtiGraphMl(std::string_view text) {
    // A file in UTF-8 is checked first, which names the line of a bad byte; XML reads the other
    // encodings it declares.
    if (VUtf8(text)) {
        // Called for its check alone; the reader gets the original text.
        OverText(text, Format);
    } else if (text.size() > NejvetsiImport) {
        throw ChybaCteni(Format, 0, "soubor je větší než 1 GiB, víc import nepřečte");
    }
    return CtenarGraphMl(text).Cti();
}
