# Extracts the tool's texts from its sources and fails when a catalogue lacks
# the translation of one of them (untranslated and fuzzy entries count as
# lacking): such a text would reach a user of that language in English.
# Lists come joined with "|".
foreach(list XGETTEXT_ARGS SOURCES LANGUAGES)
  string(REPLACE "|" ";" ${list} "${${list}}")
endforeach()
execute_process(COMMAND ${XGETTEXT} ${XGETTEXT_ARGS} --output=${POT} ${SOURCES} RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "xgettext failed: ${code}")
endif()
set(failed)
foreach(language IN LISTS LANGUAGES)
  execute_process(COMMAND ${MSGCMP} ${PO_DIR}/${language}.po ${POT} RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    list(APPEND failed ${language})
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "texts without a translation in: ${failed} (see above; "
                      "`cmake --build build --target zhelvincfg-cli-pot` merges them in)")
endif()
