# The built tool against golden files, byte for byte, run inside golden/ so
# that messages name the files as given. sample.cry is sample-cry.txt
# enciphered with the key "Ключ 1" (see the test CliGolden.SampleContainer).
# golden_tool is the program to run: the tool, or its runner and the tool
# separated by "|"; golden_locale the locale it runs in (English messages).
set(golden ${CMAKE_CURRENT_LIST_DIR}/golden)
function(add_golden_test name input expected)
  add_test(NAME cli_${name}
    COMMAND ${CMAKE_COMMAND} "-DTOOL=${golden_tool}" -DINPUT=${input}
            -DEXPECTED=${golden}/${expected} -DOUTPUT=${CMAKE_CURRENT_BINARY_DIR}/${name}.out ${ARGN}
            -P ${CMAKE_CURRENT_LIST_DIR}/CompareOutput.cmake
    WORKING_DIRECTORY ${golden})
  set_tests_properties(cli_${name} PROPERTIES ENVIRONMENT LC_ALL=${golden_locale})
endfunction()

add_golden_test(normalize_defaults defaults.ini defaults.normalized -DARGS=normalize)
add_golden_test(normalize_enciphered sample.cry sample-cry.normalized -DARGS=normalize "-DKEY=Ключ 1")
add_golden_test(info_enciphered sample.cry sample-cry.info -DARGS=info)
add_golden_test(normalize_wrong_key sample.cry empty -DARGS=normalize "-DKEY=Ключ 2" -DEXIT_CODE=6
  -DEXPECTED_ERRORS=${golden}/wrong-key.err)
add_golden_test(normalize_not_a_container not-a-container.cry empty -DARGS=normalize "-DKEY=Ключ 1" -DEXIT_CODE=4
  -DEXPECTED_ERRORS=${golden}/not-a-container.err)

