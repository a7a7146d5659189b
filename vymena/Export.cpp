// DOT and GraphML of a graph.

#include "vymena/Export.h"

#include "graph/Cisla.h"
#include "vymena/Cteni.h"

#include <array>
#include <charconv>

namespace {

// The weight exactly: the shortest text that reads back as the same double.
std::string PresneCislo(double x) {
    // The shortest form of a double takes at most 24 characters, so the buffer always suffices and
    // the error code needs no test.
    std::array<char, 32> text{};
    const auto vysledek = std::to_chars(text.data(), text.data() + text.size(), x);
    // to_chars writes no terminating zero, so the string is built from the start and end pointers.
    return {text.data(), vysledek.ptr};
}

// A DOT string whose label Graphviz shows, and the import reads, as the text: backslashes and
// quotes escaped, & as a character reference.
std::string DotRetezec(std::string_view text) {
    std::string vysledek = "\"";
    for (const char c : text) {
        switch (c) {
        case '\\':
            // Without the doubling, a vertex named "\N" would come back as its node's identifier,
            // because TextPopisku resolves escapes.
            vysledek += "\\\\";
            break;
        case '"':
            vysledek += "\\\"";
            break;
        case '&':
            // The import decodes references after the escapes. A name that is literally "&lt;" is
            // written "&amp;lt;" and reads back as "&lt;"; unescaped it would turn into "<".
            vysledek += "&amp;";
            break;
        default:
            vysledek += c;
        }
    }
    vysledek += '"';
    return vysledek;
}

} // namespace

std::string ZapisDot(const ObsahGrafu& obsah) {
    std::string dot = "graph {\n";
    // CtiDot takes any non-empty value as the sign of the program's own file and then keeps an
    // empty label as an empty name, instead of using the node's identifier.
    dot += "\t" + std::string(AtributFormatu) + "=\"1\";\n";
    dot += "\tnode [shape=circle];\n";
    for (std::size_t i = 0; i < obsah.Vrcholy.size(); ++i) {
        const ObsahGrafu::Vrchol& v = obsah.Vrcholy[i];
        // The node's name is its position in Vrcholy, which the edges below refer to. DOT's y
        // points up, so y is negated here and again in CtiDot: 120 is written as -120. Widening to
        // 64 bits first keeps the negation from overflowing at the lowest value.
        dot += "\t" + std::to_string(i) + " [label=" + DotRetezec(v.Nazev) + ", pos=\"" +
               std::to_string(v.X) + "," + std::to_string(-static_cast<std::int64_t>(v.Y)) + "\"";
        if (!v.Aktivni) {
            // The import reads only the attribute; the colour is for whoever views the drawing.
            dot += ", " + std::string(AtributZneplatneni) + "=\"true\", color=\"red\"";
        }
        dot += "];\n";
    }
    for (const ObsahGrafu::Hrana& h : obsah.Hrany) {
        // The weight carries the exact value, and CtiDot falls back to the label only when the
        // weight is empty, so the label can be text meant for display.
        dot += "\t" + std::to_string(h.A) + " -- " + std::to_string(h.B) + " [weight=\"" +
               PresneCislo(h.Ohodnoceni) + "\", label=" + DotRetezec(CisloText(h.Ohodnoceni, "."));
        if (!h.Aktivni) {
            dot += ", " + std::string(AtributZneplatneni) + "=\"true\", color=\"red\"";
        }
        dot += "];\n";
    }
    dot += "}\n";
    return dot;
}

std::string ZapisDot(const THvezda& graf) {
    return ZapisDot(ObsahZGrafu(graf));
}

namespace {

// Text for XML content and attribute values. XML cannot hold a control character other than a
// tab, a line feed and a carriage return, not even as a reference.
std::string XmlText(std::string_view text) {
    // One pass over the characters, so the & of a reference just written is not escaped again.
    std::string vysledek;
    for (const char c : text) {
        switch (c) {
        case '&':
            vysledek += "&amp;";
            break;
        case '<':
            vysledek += "&lt;";
            break;
        case '>':
            vysledek += "&gt;";
            break;
        case '"':
            vysledek += "&quot;";
            break;
        default:
            // The cast matters where char is signed: the bytes of accented letters would be
            // negative, hence below 0x20, and names with them would be refused as control
            // characters.
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') {
                throw ChybaVymeny("Název vrcholu " + VUvozovkach(text) +
                                  " obsahuje řídicí znak, který GraphML nedokáže zapsat.");
            }
            vysledek += c;
        }
    }
    return vysledek;
}

const char* Barva(bool aktivni) {
    return aktivni ? "#008000" : "#FF0000";
}

} // namespace

std::string ZapisGraphMl(const ObsahGrafu& obsah) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\"\n"
                      "         xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"\n"
                      "         xmlns:y=\"http://www.yworks.com/xml/graphml\"\n"
                      "         xsi:schemaLocation=\"http://graphml.graphdrawing.org/xmlns "
                      "http://www.yworks.com/xml/schema/graphml/1.1/ygraphml.xsd\">\n";
    // Each key links a short id, used by the data elements below, to the attribute's public name.
    // An id changed here must change in its data elements too.
    xml += "  <key id=\"format\" for=\"graph\" attr.name=\"" + std::string(AtributFormatu) +
           "\" attr.type=\"int\"/>\n";
    xml += "  <key id=\"nazev\" for=\"node\" attr.name=\"label\" attr.type=\"string\"/>\n"
           "  <key id=\"x\" for=\"node\" attr.name=\"x\" attr.type=\"int\"/>\n"
           "  <key id=\"y\" for=\"node\" attr.name=\"y\" attr.type=\"int\"/>\n";
    xml += "  <key id=\"zneplatneny\" for=\"node\" attr.name=\"" + std::string(AtributZneplatneni) +
           "\" attr.type=\"boolean\"/>\n";
    xml += "  <key id=\"grafikaVrcholu\" for=\"node\" yfiles.type=\"nodegraphics\"/>\n"
           "  <key id=\"ohodnoceni\" for=\"edge\" attr.name=\"weight\" attr.type=\"double\"/>\n";
    xml += "  <key id=\"zneplatnena\" for=\"edge\" attr.name=\"" + std::string(AtributZneplatneni) +
           "\" attr.type=\"boolean\"/>\n";
    xml += "  <key id=\"grafikaHrany\" for=\"edge\" yfiles.type=\"edgegraphics\"/>\n"
           "  <graph id=\"G\" edgedefault=\"undirected\">\n"
           "    <data key=\"format\">1</data>\n";
    for (std::size_t i = 0; i < obsah.Vrcholy.size(); ++i) {
        const ObsahGrafu::Vrchol& v = obsah.Vrcholy[i];
        // Escaped once for both places that show the name. A control character throws here, and
        // the text built so far is dropped with the exception.
        const std::string nazev = XmlText(v.Nazev);
        xml += "    <node id=\"n" + std::to_string(i) + "\">\n";
        xml += "      <data key=\"nazev\">" + nazev + "</data>\n";
        xml += "      <data key=\"x\">" + std::to_string(v.X) + "</data>\n";
        // Written without the sign change of DOT, since y points down in GraphML editors'
        // coordinates as it does on the surface.
        xml += "      <data key=\"y\">" + std::to_string(v.Y) + "</data>\n";
        if (!v.Aktivni) {
            xml += "      <data key=\"zneplatneny\">true</data>\n";
        }
        // Geometry gives the top left corner of the shape, so half of the 24 is taken off to
        // centre it on the vertex: x 100 becomes 88. The 64-bit step keeps the subtraction from
        // overflowing near the lowest value.
        xml += "      <data key=\"grafikaVrcholu\"><y:ShapeNode><y:Geometry x=\"" +
               std::to_string(static_cast<std::int64_t>(v.X) - 12) + "\" y=\"" +
               std::to_string(static_cast<std::int64_t>(v.Y) - 12) +
               "\" width=\"24\" height=\"24\"/><y:Fill color=\"#FFFFFF\"/>"
               "<y:BorderStyle color=\"" +
               Barva(v.Aktivni) + "\" width=\"1.0\"/><y:NodeLabel>" + nazev +
               "</y:NodeLabel><y:Shape type=\"ellipse\"/></y:ShapeNode></data>\n";
        xml += "    </node>\n";
    }
    for (std::size_t i = 0; i < obsah.Hrany.size(); ++i) {
        const ObsahGrafu::Hrana& h = obsah.Hrany[i];
        // Source and target repeat the "n" and position given to the nodes above, so both loops
        // must number the vertices alike.
        xml += "    <edge id=\"e" + std::to_string(i) + "\" source=\"n" + std::to_string(h.A) +
               "\" target=\"n" + std::to_string(h.B) + "\">\n";
        // The exact weight goes into the data, while the edge label below gets the text of
        // CisloText for display.
        xml += "      <data key=\"ohodnoceni\">" + PresneCislo(h.Ohodnoceni) + "</data>\n";
        if (!h.Aktivni) {
            xml += "      <data key=\"zneplatnena\">true</data>\n";
        }
        xml += "      <data key=\"grafikaHrany\"><y:PolyLineEdge><y:LineStyle color=\"" +
               std::string(Barva(h.Aktivni)) + "\" width=\"1.0\"/><y:EdgeLabel>" +
               CisloText(h.Ohodnoceni, ".") + "</y:EdgeLabel></y:PolyLineEdge></data>\n";
        xml += "    </edge>\n";
    }
    xml += "  </graph>\n</graphml>\n";
    return xml;
}

std::string ZapisGraphMl(const THvezda& graf) {
    return ZapisGraphMl(ObsahZGrafu(graf));
}
