# Runs a generator twice into two fresh folders and holds every file of both
# runs, byte for byte, against what the build made.
#   GENERATOR  the program, given its output folder as its one argument
#   BUILT      the folder the build filled
#   WORK       a scratch folder for the two runs
file(REMOVE_RECURSE ${WORK})
foreach(run first second)
    execute_process(COMMAND ${GENERATOR} ${WORK}/${run} RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "${GENERATOR} failed on its ${run} run: ${failed}")
    endif()
endforeach()

file(GLOB built RELATIVE ${BUILT} ${BUILT}/*)
file(GLOB first RELATIVE ${WORK}/first ${WORK}/first/*)
list(SORT built)
list(SORT first)
if(NOT built STREQUAL first OR built STREQUAL "")
    message(FATAL_ERROR "the build made [${built}], a fresh run [${first}]")
endif()
foreach(name IN LISTS built)
    foreach(run first second)
        execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${BUILT}/${name} ${WORK}/${run}/${name}
                        RESULT_VARIABLE differ)
        if(differ)
            message(FATAL_ERROR "${name} differs between the build and the ${run} fresh run")
        endif()
    endforeach()
endforeach()
list(LENGTH built count)
message(STATUS "${count} files the same on both runs")
