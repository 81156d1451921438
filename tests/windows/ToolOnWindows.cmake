# zhelvincfg-cli.exe as a Windows user runs it, under TOOL (the runner and
# the .exe, separated by "|"), in the folder WORK, with the golden files of
# GOLDEN. Every case names what failed.
string(REPLACE "|" ";" TOOL "${TOOL}")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/Папка)
set(cyrillic "Склад №1.ini")
file(COPY_FILE ${GOLDEN}/defaults.ini "${WORK}/Папка/${cyrillic}")
file(READ ${GOLDEN}/defaults.normalized normalized)
# The same folder as Windows names it: drive Z: is the root, and back slashes.
string(REPLACE "/" "\\" windows_work "Z:${WORK}")

set(failures "")
# Runs the tool with the arguments in WORK; sets out, err and code.
function(run)
  cmake_parse_arguments(PARSE_ARGV 0 run "" "INPUT;LANGUAGE" "ARGS")
  set(input)
  if(run_INPUT)
    set(input INPUT_FILE ${run_INPUT})
  endif()
  if(NOT run_LANGUAGE)
    set(run_LANGUAGE C.UTF-8)  # English, and UTF-8 arguments for Wine
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=${run_LANGUAGE} ${TOOL} ${run_ARGS} ${input}
    WORKING_DIRECTORY ${WORK} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
  set(code "${code}" PARENT_SCOPE)
endfunction()
# Notes a failed case with what the tool gave.
macro(fail case)
  string(APPEND failures "\n${case}: exit ${code}, output [${out}], errors [${err}]")
endmacro()
# Notes a failure unless the tool succeeded and its output is the variable `expected`.
macro(expect_output case expected)
  if(NOT code EQUAL 0 OR NOT out STREQUAL ${expected})
    fail("${case}")
  endif()
endmacro()

# A Cyrillic file name, relative, and absolute with a drive letter and back
# slashes: the text on standard output as bytes, its CR LF as it is.
run(ARGS normalize "Папка/${cyrillic}")
expect_output("normalize of a Cyrillic name" normalized)
run(ARGS normalize "${windows_work}\\Папка\\${cyrillic}")
expect_output("normalize of an absolute name with a drive letter" normalized)

# -o into a Cyrillic name given with back slashes: the file holds the text.
run(ARGS normalize -o "${windows_work}\\Папка\\Вывод.ini" "Папка/${cyrillic}")
file(READ "${WORK}/Папка/Вывод.ini" written)
if(NOT code EQUAL 0 OR NOT written STREQUAL normalized)
  fail("normalize -o an absolute Cyrillic name")
endif()

# A folder walked: the files in it are named in UTF-8.
run(ARGS info "${windows_work}\\Папка")
string(FIND "${out}" "${cyrillic}" at)
if(at EQUAL -1)
  fail("info of a Cyrillic folder names its files")
endif()

# Standard input as bytes: the text read as the file is.
run(ARGS normalize - INPUT ${GOLDEN}/defaults.ini)
expect_output("normalize of standard input" normalized)

# A key file saved by a Windows editor: the key's line ends in CR LF.
file(WRITE "${WORK}/ключ.txt" "Ключ 1\r\n")
file(READ ${GOLDEN}/sample-cry.normalized deciphered)
run(ARGS normalize --key-file "${WORK}/ключ.txt" ${GOLDEN}/sample.cry)
expect_output("normalize --key-file with CR LF" deciphered)

# Messages in Russian from the catalogue beside the program.
run(ARGS normalize "нет такого.ini" LANGUAGE ru_RU.UTF-8)
string(FIND "${err}" "не удаётся прочитать файл 'нет такого.ini'" at)
if(at EQUAL -1)
  fail("a Russian message naming a Cyrillic file")
endif()

# The sheet, drawn without a window and without a message box, its text in
# the sheet's font (Courier New, Liberation Mono standing in under Wine), not
# in boxes of a platform without fonts.
run(ARGS sheet -o "${WORK}/sheet.pdf" "Папка/${cyrillic}")
set(fonts "")
if(EXISTS ${WORK}/sheet.pdf)
  file(STRINGS ${WORK}/sheet.pdf fonts REGEX "/BaseFont /")
endif()
if(NOT code EQUAL 0 OR NOT fonts MATCHES "/BaseFont /LiberationMono-Bold" OR NOT fonts MATCHES "/BaseFont /LiberationMono[^-]")
  fail("sheet in the sheet's font (${fonts})")
endif()

if(failures)
  message(FATAL_ERROR "zhelvincfg-cli.exe under Wine:${failures}")
endif()
