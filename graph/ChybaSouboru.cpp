// The input/output failure of the graph file and its texts for the operating system's errors.

#include "graph/ChybaSouboru.h"

#include <cerrno>

ChybaSouboru ChybaSouboru::ZeSystemu(int kod) {
    switch (kod) {
    case ENOENT:
        return {"File not found", kod};
    case EACCES:
    case EPERM:
        return {"File access denied", kod};
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        return {"Disk full", kod};
    default:
        return {"I/O error " + std::to_string(kod), kod};
    }
}

ChybaSouboru ChybaSouboru::SpatneCislo() {
    return {"Invalid numeric input", SpatneCisloKod};
}
