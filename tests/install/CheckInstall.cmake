# cmake -D BUILD_DIR=... -D PREFIX=... -D EXPECTED_FILES=... -D PICTURES_DIR=... -D PROBE=... -D VERSION=... -P CheckInstall.cmake
# Installs the build into PREFIX and checks the files there, then runs the
# installed window program, the installed command-line tool in Russian and,
# from the installed program folder, the picture lookup of the Loops page.
function(fail message)
  message(FATAL_ERROR "${message}")
endfunction()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  fail("cmake --install failed: ${rc}")
endif()

# Every file where it belongs, and nothing else.
file(STRINGS ${EXPECTED_FILES} expected)
file(GLOB pictures RELATIVE ${PICTURES_DIR} ${PICTURES_DIR}/*.jpg)
foreach(picture IN LISTS pictures)
  list(APPEND expected share/zhelvincfg/Image/${picture})
endforeach()
file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT expected)
list(SORT installed)
if(NOT installed STREQUAL expected)
  set(missing ${expected})
  list(REMOVE_ITEM missing ${installed})
  set(extra ${installed})
  list(REMOVE_ITEM extra ${expected})
  fail("installed files differ\n  missing: ${missing}\n  unexpected: ${extra}")
endif()

# The installed window program answers without a display.
execute_process(COMMAND env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ${PREFIX}/bin/zhelvincfg --version
  RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "zhelvincfg ${VERSION}\n")
  fail("installed zhelvincfg --version: exit ${rc}, output '${out}'")
endif()

# The installed command-line tool finds its Russian messages in PREFIX/share/locale.
execute_process(COMMAND env -u LANGUAGE LC_ALL=ru_RU.UTF-8 ${PREFIX}/bin/zhelvincfg-cli info ${PREFIX}/missing.ini
  RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 3 OR NOT err STREQUAL "zhelvincfg-cli: не удаётся прочитать файл '${PREFIX}/missing.ini'\n")
  fail("installed zhelvincfg-cli in Russian: exit ${rc}, errors '${err}'")
endif()

# From the installed program folder the pictures resolve into PREFIX/share/zhelvincfg.
file(COPY ${PROBE} DESTINATION ${PREFIX}/bin)
cmake_path(GET PROBE FILENAME probe)
execute_process(COMMAND ${PREFIX}/bin/${probe} RESULT_VARIABLE rc OUTPUT_VARIABLE out)
file(REAL_PATH ${PREFIX}/share/zhelvincfg data)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "${data}\nfound\n")
  fail("the loop picture from the installed program folder: exit ${rc}, output '${out}', expected under ${data}")
endif()
