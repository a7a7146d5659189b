# Regenerates the example graphs into FRESH and compares them byte for byte with the committed
# ones in COMMITTED: the same set of files, the same bytes.
file(REMOVE_RECURSE ${FRESH})
file(MAKE_DIRECTORY ${FRESH})
execute_process(COMMAND ${GENERATOR} ${FRESH} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the generator failed: ${result}")
endif()

file(GLOB fresh RELATIVE ${FRESH} ${FRESH}/*.txt)
file(GLOB committed RELATIVE ${COMMITTED} ${COMMITTED}/*.txt)
list(REMOVE_ITEM committed CMakeLists.txt)
list(SORT fresh)
list(SORT committed)
if(NOT fresh STREQUAL committed)
    message(FATAL_ERROR "generated [${fresh}] but committed [${committed}]")
endif()
foreach(name IN LISTS fresh)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${FRESH}/${name} ${COMMITTED}/${name}
                    RESULT_VARIABLE differs)
    if(differs)
        message(FATAL_ERROR "${name} differs from what the writer writes now")
    endif()
endforeach()
