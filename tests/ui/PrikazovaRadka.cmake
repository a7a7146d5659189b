# Runs the program as a user would on a terminal: cmake -DPROGRAM=<Dijkstra> -DVERSION=<x.y> -P
# PrikazovaRadka.cmake. --version and --help must answer without any display.

function(spust vystup kod chyba)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                            --unset=QT_QPA_PLATFORM ${PROGRAM} ${ARGN}
                    RESULT_VARIABLE _kod OUTPUT_VARIABLE _vystup ERROR_VARIABLE _chyba)
    set(${vystup} "${_vystup}" PARENT_SCOPE)
    set(${kod} "${_kod}" PARENT_SCOPE)
    set(${chyba} "${_chyba}" PARENT_SCOPE)
endfunction()

spust(vystup kod chyba --version)
if(NOT kod EQUAL 0 OR NOT vystup STREQUAL "Dijkstra ${VERSION}\n")
    message(FATAL_ERROR "--version gave exit code ${kod} and '${vystup}' (${chyba})")
endif()

spust(vystup kod chyba --help)
if(NOT kod EQUAL 0 OR NOT vystup MATCHES "\\[SOUBOR\\]" OR NOT vystup MATCHES "--version")
    message(FATAL_ERROR "--help gave exit code ${kod} and '${vystup}' (${chyba})")
endif()

# Past --help and --version the window's application is made, here on the offscreen platform.
set(ENV{QT_QPA_PLATFORM} offscreen)
foreach(radka "--neznama" "a.txt;b.txt")
    execute_process(COMMAND ${PROGRAM} ${radka} RESULT_VARIABLE kod OUTPUT_VARIABLE vystup
                    ERROR_VARIABLE chyba TIMEOUT 60)
    if(NOT kod EQUAL 1 OR NOT chyba MATCHES "Dijkstra: ")
        message(FATAL_ERROR "'${radka}' gave exit code ${kod} and '${chyba}'")
    endif()
endforeach()

# A command line it cannot follow is answered on the terminal before a display is needed, also
# after the options of Qt's window system (which take their values with them).
foreach(radka "--bogus" "a.txt;b.txt" "-style;fusion;--bogus" "-platform;offscreen;a.txt;b.txt"
              "-reverse;-stylesheet")
    spust(vystup kod chyba ${radka})
    if(NOT kod EQUAL 1 OR NOT chyba MATCHES "^Dijkstra: ")
        message(FATAL_ERROR "'${radka}' without a display gave exit code ${kod} and '${chyba}'")
    endif()
endforeach()
