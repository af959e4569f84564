# Runs a generator twice into two fresh folders and holds every file it makes,
# byte for byte, against the same file of the other run and of the build.
#   GENERATOR  the program, given its output folder as its one argument
#   BUILT      the folder where the build put the same files
#   WORK       a scratch folder for the two runs
file(REMOVE_RECURSE ${WORK})
foreach(run first second)
    execute_process(COMMAND ${GENERATOR} ${WORK}/${run} RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "${GENERATOR} failed on its ${run} run: ${failed}")
    endif()
endforeach()

file(GLOB first RELATIVE ${WORK}/first ${WORK}/first/*)
file(GLOB second RELATIVE ${WORK}/second ${WORK}/second/*)
list(SORT first)
list(SORT second)
if(NOT first STREQUAL second OR first STREQUAL "")
    message(FATAL_ERROR "one run made [${first}], the other [${second}]")
endif()
foreach(name IN LISTS first)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/first/${name} ${WORK}/second/${name}
                    RESULT_VARIABLE differ)
    if(differ)
        message(FATAL_ERROR "${name} differs between two runs")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${BUILT}/${name} ${WORK}/first/${name}
                    RESULT_VARIABLE differ)
    if(differ)
        message(FATAL_ERROR "${name} differs between the build and a fresh run")
    endif()
endforeach()
list(LENGTH first count)
message(STATUS "${count} files the same on both runs")
