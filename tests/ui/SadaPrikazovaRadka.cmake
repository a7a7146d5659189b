# A class set of worksheets made on the command line, without any display: cmake
# -DPROGRAM=<Dijkstra> -DGRAF=<graph file> -DVELKY=<a graph too large to draw> -DDOT=<a DOT file>
# -DADRESAR=<folder> [-DPDFTOTEXT=<pdftotext>] -P SadaPrikazovaRadka.cmake.

file(REMOVE_RECURSE ${ADRESAR})
file(MAKE_DIRECTORY ${ADRESAR})

# Runs the program with the display's variables unset; its exit code, output and error output.
function(spust kod vystup chyba)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                            --unset=QT_QPA_PLATFORM ${PROGRAM} ${ARGN}
                    WORKING_DIRECTORY ${ADRESAR} RESULT_VARIABLE _kod OUTPUT_VARIABLE _vystup
                    ERROR_VARIABLE _chyba TIMEOUT 120)
    set(${kod} "${_kod}" PARENT_SCOPE)
    set(${vystup} "${_vystup}" PARENT_SCOPE)
    set(${chyba} "${_chyba}" PARENT_SCOPE)
endfunction()

function(hash soubor promenna)
    if(NOT EXISTS ${ADRESAR}/${soubor})
        message(FATAL_ERROR "${soubor} was not written")
    endif()
    file(SHA256 ${ADRESAR}/${soubor} _hash)
    set(${promenna} ${_hash} PARENT_SCOPE)
endfunction()

spust(kod vystup chyba --help)
foreach(volba --pracovni-listy --seed --start --losovat-start --vahy --otazky --output --klice)
    if(NOT vystup MATCHES "${volba}")
        message(FATAL_ERROR "--help does not name ${volba}: '${vystup}'")
    endif()
endforeach()

# The same seed gives the same bytes, sheets and keys apart; an explicit -platform does not take
# the set to a display.
set(sada --pracovni-listy 4 --seed 418207 --otazky --losovat-start --vahy 1-30 ${GRAF})
spust(kod vystup chyba ${sada} -o a.pdf --klice a-klice.pdf)
if(NOT kod EQUAL 0 OR NOT vystup STREQUAL "")
    message(FATAL_ERROR "the set gave exit code ${kod}, '${vystup}' and '${chyba}'")
endif()
spust(kod vystup chyba -platform xcb ${sada} -o b.pdf --klice b-klice.pdf)
if(NOT kod EQUAL 0)
    message(FATAL_ERROR "the set after -platform xcb gave exit code ${kod} and '${chyba}'")
endif()
hash(a.pdf a)
hash(b.pdf b)
hash(a-klice.pdf ak)
hash(b-klice.pdf bk)
if(NOT a STREQUAL b OR NOT ak STREQUAL bk OR a STREQUAL ak)
    message(FATAL_ERROR "the same seed gave other bytes")
endif()

# Without a seed one is drawn and told; given again, it makes the same set.
spust(kod vystup chyba --pracovni-listy 2 ${GRAF} -o c.pdf)
if(NOT kod EQUAL 0 OR NOT vystup MATCHES "^Semínko sady: ([0-9]+)\n$")
    message(FATAL_ERROR "a set without a seed gave exit code ${kod} and '${vystup}' (${chyba})")
endif()
spust(kod vystup chyba --pracovni-listy 2 --seminko ${CMAKE_MATCH_1} ${GRAF} -o d.pdf)
hash(c.pdf c)
hash(d.pdf d)
if(NOT c STREQUAL d)
    message(FATAL_ERROR "the seed told did not make the same set again")
endif()

# N sheets and N keys, and their questions, each page marked with its variant.
if(PDFTOTEXT)
    # The pages of each kind that begin a worksheet, as "title:variant;...".
    function(zacatky pdf promenna)
        execute_process(COMMAND ${PDFTOTEXT} -layout ${ADRESAR}/${pdf} - OUTPUT_VARIABLE _text
                        RESULT_VARIABLE _kod)
        if(NOT _kod EQUAL 0)
            message(FATAL_ERROR "pdftotext failed on ${pdf}")
        endif()
        string(ASCII 12 _novaStrana)
        string(REGEX MATCHALL "[^\n${_novaStrana}]+ +Varianta [0-9]+ / 4 · semínko 418207" _radky
               "${_text}")
        set(_zacatky "")
        foreach(_radek IN LISTS _radky)
            string(REGEX MATCH "^ *([^ ].*[^ ]) +Varianta ([0-9]+)" _ "${_radek}")
            set(_nadpis "${CMAKE_MATCH_1}")
            set(_varianta "${CMAKE_MATCH_2}")
            if(NOT _nadpis MATCHES "pokračování")
                list(APPEND _zacatky "${_nadpis}:${_varianta}")
            endif()
        endforeach()
        set(${promenna} "${_zacatky}" PARENT_SCOPE)
    endfunction()
    set(listy "")
    set(klice "")
    foreach(v 1 2 3 4)
        list(APPEND listy "Pracovní list: Dijkstrův algoritmus:${v}" "Otázka: co bude dál?:${v}")
        list(APPEND klice "Řešení: Dijkstrův algoritmus:${v}" "Řešení otázky: co bude dál?:${v}")
    endforeach()
    zacatky(a.pdf nalezeno)
    if(NOT nalezeno STREQUAL listy)
        message(FATAL_ERROR "the sheets are '${nalezeno}'")
    endif()
    zacatky(a-klice.pdf nalezeno)
    if(NOT nalezeno STREQUAL klice)
        message(FATAL_ERROR "the keys are '${nalezeno}'")
    endif()
    spust(kod vystup chyba ${sada} -o spolu.pdf)
    zacatky(spolu.pdf nalezeno)
    if(NOT nalezeno STREQUAL "${listy};${klice}")
        message(FATAL_ERROR "the sheets with their keys are '${nalezeno}'")
    endif()
endif()

# A command line it cannot follow: exit code 1 and why, before anything is written. The
# arguments of a case are separated by "|".
set(pripady
    "--pracovni-listy|0|GRAF|-o|x.pdf"
    "--pracovni-listy|61|GRAF|-o|x.pdf"
    "--pracovni-listy|tři|GRAF|-o|x.pdf"
    "--pracovni-listy|2|--seed|-1|GRAF|-o|x.pdf"
    "--pracovni-listy|2|--seed|18446744073709551616|GRAF|-o|x.pdf"
    "--pracovni-listy|2|--vahy|5-1|GRAF|-o|x.pdf"
    "--pracovni-listy|2|--vahy|0-1001|GRAF|-o|x.pdf"
    "--pracovni-listy|2|--vahy|1|GRAF|-o|x.pdf"
    "--pracovni-listy|2|--start|A|GRAF|-o|x.pdf"
    "--pracovni-listy|2|--start|1|--losovat-start|GRAF|-o|x.pdf"
    "--pracovni-listy|2|GRAF"
    "--pracovni-listy|2|-o|x.pdf"
    "--pracovni-listy|2|GRAF|-o|x.pdf|--klice|x.pdf"
    "--pracovni-listy|2|--export|pdf|GRAF|-o|x.pdf"
    "--seed|5|GRAF"
    "--otazky|GRAF")
foreach(pripad IN LISTS pripady)
    string(REPLACE "|" " " pripad_popis "${pripad}")
    string(REPLACE "|" ";" pripad "${pripad}")
    string(REPLACE "VELKY" "${VELKY}" pripad "${pripad}")
    string(REPLACE "GRAF" "${GRAF}" pripad "${pripad}")
    spust(kod vystup chyba ${pripad})
    if(NOT kod EQUAL 1 OR NOT chyba MATCHES "^Dijkstra: [^\n]+\\.\n$" OR EXISTS ${ADRESAR}/x.pdf)
        message(FATAL_ERROR "'${pripad_popis}' gave exit code ${kod} and '${chyba}'")
    endif()
endforeach()

# A graph that cannot be read or gives no such set: exit code 2 and why, nothing written.
file(WRITE ${ADRESAR}/spatny.txt "3 x\r\n")
foreach(pripad "chybi.txt|neexistuje" "spatny.txt|není to soubor grafu" "VELKY|nejvýše z 20"
               "--start|99|GRAF|Vrchol 99 neexistuje\\.")
    string(REPLACE "|" ";" pripad "${pripad}")
    list(POP_BACK pripad zminka)
    string(REPLACE "VELKY" "${VELKY}" pripad "${pripad}")
    string(REPLACE "GRAF" "${GRAF}" pripad "${pripad}")
    spust(kod vystup chyba --pracovni-listy 2 ${pripad} -o x.pdf)
    if(NOT kod EQUAL 2 OR NOT chyba MATCHES "^Dijkstra: [^\n]*${zminka}[^\n]*\n$"
       OR EXISTS ${ADRESAR}/x.pdf)
        message(FATAL_ERROR "'${pripad}' gave exit code ${kod} and '${chyba}'")
    endif()
endforeach()

# A file that cannot be written: exit code 3, also for the keys once the sheets are written.
foreach(pripad "-o|chybi/x.pdf" "-o|a.pdf|--klice|chybi/x.pdf")
    string(REPLACE "|" ";" pripad "${pripad}")
    spust(kod vystup chyba --pracovni-listy 2 ${GRAF} ${pripad})
    if(NOT kod EQUAL 3 OR NOT chyba MATCHES "^Dijkstra: Soubor „chybi/x.pdf“ se nepodařilo uložit: složka neexistuje\\.\n$")
        message(FATAL_ERROR "'${pripad}' gave exit code ${kod} and '${chyba}'")
    endif()
endforeach()

# A graph of another tool is read as --export reads it: the import's note, then the set.
spust(kod vystup chyba --pracovni-listy 2 --seed 1 ${DOT} -o z-dot.pdf)
if(NOT kod EQUAL 0 OR NOT chyba MATCHES "^Dijkstra: " OR NOT EXISTS ${ADRESAR}/z-dot.pdf)
    message(FATAL_ERROR "the set of a DOT file gave exit code ${kod} and '${chyba}'")
endif()
