# Run by CPack on the staged package, after the programs were stripped: also
# drops the sections a stripped program has no use for (the compiler's and
# linker's version notes), as Debian's own packages are stripped.
file(GLOB programs ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/bin/*)
foreach(program IN LISTS programs)
  execute_process(COMMAND ${CPACK_ZHELVIN_STRIP} --remove-section=.comment --remove-section=.note ${program}
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${CPACK_ZHELVIN_STRIP} failed on ${program}: ${rc}")
  endif()
endforeach()
