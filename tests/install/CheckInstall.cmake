# cmake -D BUILD_DIR=... -D PREFIX=... -D EXPECTED_FILES=... -D SOURCE_DIR=... -D PROBE=... -D VERSION=...
#   -D APP_ID=... -D FOREIGN_CRY=... -D UPDATE_MIME_DATABASE=... -D UPDATE_DESKTOP_DATABASE=... -D GIO=...
#   -P CheckInstall.cmake
# Installs the build into PREFIX and checks the files there, then runs the
# installed window program, the installed command-line tool in Russian and,
# from the installed program folder, the picture lookup of the Loops page;
# last, what a file manager offers for the installed example configurations.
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
# Folders installed whole: each of their files in its place.
function(expect_each directory pattern destination)
  file(GLOB names RELATIVE ${directory} ${directory}/${pattern})
  list(TRANSFORM names PREPEND ${destination}/)
  set(expected ${expected} ${names} PARENT_SCOPE)
endfunction()
expect_each(${SOURCE_DIR}/data/Image *.jpg share/zhelvincfg/Image)
expect_each(${SOURCE_DIR}/docs/images *.png share/doc/zhelvincfg/images)
expect_each(${SOURCE_DIR}/examples * share/doc/zhelvincfg/examples)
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

# Installed as a package installs it, under /usr (into DESTDIR), zsh's
# completion goes where zsh reads those of packages; under PREFIX above,
# where it reads those installed beside them.
set(package ${PREFIX}-package)
file(REMOVE_RECURSE ${package})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${package} ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
  RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0 OR NOT EXISTS ${package}/usr/share/zsh/vendor-completions/_zhelvincfg-cli
   OR EXISTS ${package}/usr/share/zsh/site-functions)
  fail("cmake --install --prefix /usr: exit ${rc}, zsh's completion not in share/zsh/vendor-completions")
endif()
file(REMOVE_RECURSE ${package})

# The installed window program answers without a display.
execute_process(COMMAND env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ${PREFIX}/bin/zhelvincfg --version
  RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "zhelvincfg ${VERSION}\n")
  fail("installed zhelvincfg --version: exit ${rc}, output '${out}'")
endif()

# The installed command-line tool finds its Russian messages in PREFIX/share/locale.
execute_process(COMMAND env -u LANGUAGE LC_ALL=ru_RU.UTF-8 ${PREFIX}/bin/zhelvincfg-cli info ${PREFIX}/missing.ini
  RESULT_VARIABLE rc ERROR_VARIABLE err)
# The system's reason that follows is in its own words.
string(FIND "${err}" "zhelvincfg-cli: не удаётся прочитать файл '${PREFIX}/missing.ini': " at)
if(NOT rc EQUAL 3 OR NOT at EQUAL 0)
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

# Every screenshot of the metainfo is one of the guide's pictures the package ships.
file(READ ${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml metainfo)
string(REGEX MATCHALL "<image>[^<]*</image>" screenshots "${metainfo}")
if(NOT screenshots)
  fail("the metainfo shows no screenshot")
endif()
foreach(screenshot IN LISTS screenshots)
  string(REGEX REPLACE "^<image>.*/([^/]*)</image>$" "\\1" picture "${screenshot}")
  if(NOT EXISTS ${PREFIX}/share/doc/zhelvincfg/images/${picture})
    fail("the screenshot ${screenshot} is no picture of the installed guide")
  endif()
endforeach()

# A file manager offers the installed window for the installed examples: the
# file types and the desktop entry as the package's triggers register them,
# without the settings of the user running the test (the desktop entry is
# shown only when its program is found on the path).
set(desktop env LC_ALL=C PATH=${PREFIX}/bin:$ENV{PATH} XDG_DATA_HOME=${PREFIX}/user XDG_CONFIG_HOME=${PREFIX}/user XDG_DATA_DIRS=${PREFIX}/share:/usr/share)
foreach(update IN ITEMS "${UPDATE_MIME_DATABASE};${PREFIX}/share/mime" "${UPDATE_DESKTOP_DATABASE};${PREFIX}/share/applications")
  execute_process(COMMAND ${desktop} ${update} RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
    fail("${update}: exit ${rc}, errors '${err}'")
  endif()
endforeach()
set(docs ${PREFIX}/share/doc/zhelvincfg)
file(WRITE ${PREFIX}/user/other-program.ini "[General]\nfirst=1\n")
file(COPY ${FOREIGN_CRY} DESTINATION ${PREFIX}/user)
cmake_path(GET FOREIGN_CRY FILENAME foreign_cry)
# File, its type, and whether the window is offered for it.
set(cases
  "${docs}/examples/sklad.cry|application/x-zhelvin-enciphered-config|offered"
  "${PREFIX}/user/${foreign_cry}|application/x-zhelvin-enciphered-config|offered"
  "${docs}/examples/config.ini|text/x-zhelvin-config|offered"
  "${PREFIX}/user/other-program.ini|text/plain|not offered")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 file)
  list(GET case 1 type)
  list(GET case 2 offer)
  execute_process(COMMAND ${desktop} ${GIO} info --attributes=standard::content-type ${file}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "standard::content-type: ${type}\n")
    fail("type of ${file}: exit ${rc}, '${out}', expected ${type}")
  endif()
  execute_process(COMMAND ${desktop} ${GIO} mime ${type} OUTPUT_VARIABLE out)
  string(FIND "${out}" "${APP_ID}.desktop" at)
  if(at EQUAL -1)
    set(shown "not offered")
  else()
    set(shown "offered")
  endif()
  if(NOT shown STREQUAL offer)
    fail("applications for ${type} (${file}): the window is ${shown}, should be ${offer}:\n${out}")
  endif()
endforeach()
