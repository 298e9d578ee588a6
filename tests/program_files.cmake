# Building the program alone puts beside it everything it opens or names: the copies of the
# template, the help file, the licence and the translations are removed first, so that only
# that build can bring them.
set(translations translations/pulpora_en.qm translations/pulpora_de.qm translations/pulpora_fr.qm
    translations/pulpora_es.qm translations/pulpora_it.qm)
foreach(copy allreport.rpt checklist.rpt pulpora.hlp LICENSE ${translations})
    file(REMOVE "${PROGRAM_DIR}/${copy}")
endforeach()
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --target pulpora
                RESULT_VARIABLE built)
if(NOT built EQUAL 0)
    message(FATAL_ERROR "The program could not be built (${built}).")
endif()
foreach(needed allreport.rpt checklist.rpt pulpora.hlp LICENSE "Comic Collection.mdb" ${translations})
    if(NOT EXISTS "${PROGRAM_DIR}/${needed}")
        message(FATAL_ERROR "\"${needed}\" is not beside the program in ${PROGRAM_DIR}.")
    endif()
endforeach()
