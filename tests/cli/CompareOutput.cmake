# Runs TOOL ARGS [--key KEY] INPUT in the current folder, keeps standard
# output in OUTPUT and compares it byte for byte with EXPECTED. The exit code
# must be EXIT_CODE (0 when not given); with EXPECTED_ERRORS, standard error
# is compared byte for byte too.
if(NOT DEFINED EXIT_CODE)
  set(EXIT_CODE 0)
endif()
# TOOL may be a program and its runner, separated by "|".
string(REPLACE "|" ";" TOOL "${TOOL}")
set(command ${TOOL} ${ARGS})
if(DEFINED KEY)
  list(APPEND command --key "${KEY}")
endif()
execute_process(COMMAND ${command} ${INPUT} OUTPUT_FILE ${OUTPUT} ERROR_FILE ${OUTPUT}.err RESULT_VARIABLE rc)
if(NOT rc EQUAL EXIT_CODE)
  message(FATAL_ERROR "${TOOL} ${ARGS} ${INPUT} exited with ${rc}, expected ${EXIT_CODE}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${EXPECTED} RESULT_VARIABLE diff)
if(NOT diff EQUAL 0)
  message(FATAL_ERROR "${OUTPUT} differs from ${EXPECTED}")
endif()
if(DEFINED EXPECTED_ERRORS)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT}.err ${EXPECTED_ERRORS} RESULT_VARIABLE diff)
  if(NOT diff EQUAL 0)
    message(FATAL_ERROR "${OUTPUT}.err differs from ${EXPECTED_ERRORS}")
  endif()
endif()
