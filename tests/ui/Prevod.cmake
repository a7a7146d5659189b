# Runs the conversion of the command line as a user would on a terminal without a display:
# cmake -DPROGRAM=<Dijkstra> -DZDROJE=<source tree> -DADRESAR=<scratch folder> -P Prevod.cmake

function(preved kod chyba)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                            --unset=QT_QPA_PLATFORM ${PROGRAM} ${ARGN}
                    RESULT_VARIABLE _kod OUTPUT_VARIABLE _vystup ERROR_VARIABLE _chyba
                    TIMEOUT 120)
    set(${kod} "${_kod}" PARENT_SCOPE)
    set(${chyba} "${_chyba}" PARENT_SCOPE)
endfunction()

# Fails unless the command line ends with exit code ocekavany and says what matches zminka.
function(over ocekavany zminka)
    preved(kod chyba ${ARGN})
    if(NOT kod STREQUAL ocekavany OR NOT chyba MATCHES "${zminka}")
        message(FATAL_ERROR "'${ARGN}' gave exit code ${kod} and '${chyba}', "
                            "not ${ocekavany} and '${zminka}'")
    endif()
endfunction()

file(REMOVE_RECURSE ${ADRESAR})
file(MAKE_DIRECTORY ${ADRESAR})
set(mesta ${ZDROJE}/examples/ceska-mesta.txt)
set(bez_souradnic ${ZDROJE}/docs/mesta-bez-souradnic.dot)

# Every format, from the graph file and from a DOT file that the import lays out; each file begins
# as its format does (the CSV with its byte order mark).
foreach(pripad "tikz;5c626567696e7b74696b7a70696374757265" "dot;677261706820" "graphml;3c3f786d6c"
               "svg;3c3f786d6c" "pdf;255044462d" "csv;efbbbf4b726f6b")
    list(GET pripad 0 format)
    list(GET pripad 1 zacatek)
    foreach(vstup ${mesta} ${bez_souradnic})
        get_filename_component(jmeno ${vstup} NAME_WE)
        set(vystup ${ADRESAR}/${jmeno}.${format})
        over(0 "" --export ${format} ${vstup} -o ${vystup})
        string(LENGTH ${zacatek} delka)
        math(EXPR bajtu "${delka} / 2")
        file(READ ${vystup} obsah LIMIT ${bajtu} HEX)
        if(NOT obsah STREQUAL zacatek)
            message(FATAL_ERROR "${vystup} begins with ${obsah}, not ${zacatek}")
        endif()
    endforeach()
endforeach()

# The import's notes go to the terminal; a start gives the drawing of the run's tree.
over(0 "Dijkstra: Soubor neudává polohy vrcholů; graf byl rozmístěn" --export svg --start 3
     ${bez_souradnic} -o ${ADRESAR}/strom.svg)
file(READ ${ADRESAR}/strom.svg strom)
file(READ ${ADRESAR}/mesta-bez-souradnic.svg prosty)
if(strom STREQUAL prosty)
    message(FATAL_ERROR "the drawing of a run from vertex 3 is the plain drawing")
endif()

# A command line that cannot be followed: exit code 1, nothing read or written.
over(1 "^Dijkstra: .*png" --export png ${mesta} -o ${ADRESAR}/x.png)
over(1 "^Dijkstra: .*-o" --export dot ${mesta})
over(1 "^Dijkstra: .*--export" --start 1 ${mesta})
over(1 "^Dijkstra: .*celé číslo" --export csv --start jedna ${mesta} -o ${ADRESAR}/x.csv)
over(1 "^Dijkstra: " --export dot --start 1 ${mesta} -o ${ADRESAR}/x.dot)

# An input that cannot be read or converted: exit code 2, and an output written before is left.
file(WRITE ${ADRESAR}/drive.csv "drive")
file(WRITE ${ADRESAR}/pismeno.txt "1 0\r\nA B\r\nX\r\n")
file(WRITE ${ADRESAR}/chyba.dot "graph {\n a -- ;\n}\n")
over(2 "^Dijkstra: .*neexistuje" --export csv ${ADRESAR}/chybi.txt -o ${ADRESAR}/drive.csv)
over(2 "^Dijkstra: .*není to soubor grafu" --export csv ${ADRESAR}/pismeno.txt
     -o ${ADRESAR}/drive.csv)
over(2 "^Dijkstra: .*řádku 2" --export graphml ${ADRESAR}/chyba.dot -o ${ADRESAR}/drive.csv)
over(2 "^Dijkstra: Vrchol 99 neexistuje" --export csv --start 99 ${mesta}
     -o ${ADRESAR}/drive.csv)
over(2 "^Dijkstra: .*20 vrcholů" --export svg ${ZDROJE}/examples/velky-graf.txt
     -o ${ADRESAR}/drive.csv)
file(READ ${ADRESAR}/drive.csv drive)
if(NOT drive STREQUAL "drive")
    message(FATAL_ERROR "a failed conversion changed the output written before: '${drive}'")
endif()

# An output that cannot be written: exit code 3.
over(3 "^Dijkstra: .*složka neexistuje" --export dot ${mesta} -o ${ADRESAR}/chybi/x.dot)
