# Building the program alone puts beside it everything it opens or names: the copies of the
# template, the help file and the licence are removed first, so that only that build can
# bring them.
foreach(copy allreport.rpt checklist.rpt pulpora.hlp LICENSE)
    file(REMOVE "${PROGRAM_DIR}/${copy}")
endforeach()
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --target pulpora
                RESULT_VARIABLE built)
if(NOT built EQUAL 0)
    message(FATAL_ERROR "The program could not be built (${built}).")
endif()
foreach(needed allreport.rpt checklist.rpt pulpora.hlp LICENSE "Comic Collection.mdb")
    if(NOT EXISTS "${PROGRAM_DIR}/${needed}")
        message(FATAL_ERROR "\"${needed}\" is not beside the program in ${PROGRAM_DIR}.")
    endif()
endforeach()
