# What the Windows programs load at run time, put beside them in the build
# (the tests run them there under Wine) and installed with them: Qt's DLLs,
# the platform plugins (the window's, and the offscreen one of the tests),
# the compiler's C++ runtime and threads DLLs, Qt's Russian texts of its own
# dialogs, and a qt.conf that has Qt look for all of it beside the program.
set(ZHELVIN_RUNTIME_DIR ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})

set(runtime_files)
# zhelvin_runtime_file(<file> <subfolder>): copied into the programs' folder (or a
# subfolder of it) and installed there.
function(zhelvin_runtime_file file subfolder)
  cmake_path(GET file FILENAME name)
  set(copy ${ZHELVIN_RUNTIME_DIR}/${subfolder}/${name})
  add_custom_command(OUTPUT ${copy}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file} ${copy}
    DEPENDS ${file} VERBATIM)
  set(runtime_files ${runtime_files} ${copy} PARENT_SCOPE)
  install(FILES ${file} DESTINATION ${CMAKE_INSTALL_BINDIR}/${subfolder})
endfunction()

foreach(module Core Gui Widgets PrintSupport)
  get_target_property(dll Qt6::${module} IMPORTED_LOCATION_RELEASE)
  zhelvin_runtime_file(${dll} .)
endforeach()
# Qt Test only for the test programs: in the build, never installed.
get_target_property(test_dll Qt6::Test IMPORTED_LOCATION_RELEASE)
add_custom_command(OUTPUT ${ZHELVIN_RUNTIME_DIR}/Qt6Test.dll
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${test_dll} ${ZHELVIN_RUNTIME_DIR}/Qt6Test.dll
  DEPENDS ${test_dll} VERBATIM)
list(APPEND runtime_files ${ZHELVIN_RUNTIME_DIR}/Qt6Test.dll)

foreach(plugin QWindowsIntegrationPlugin QOffscreenIntegrationPlugin)
  get_target_property(dll Qt6::${plugin} IMPORTED_LOCATION_RELEASE)
  zhelvin_runtime_file(${dll} plugins/platforms)
endforeach()

foreach(name libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
    OUTPUT_VARIABLE dll OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  if(NOT IS_ABSOLUTE ${dll} OR NOT EXISTS ${dll})
    message(FATAL_ERROR "The compiler's ${name} is not there")
  endif()
  cmake_path(NORMAL_PATH dll)
  zhelvin_runtime_file(${dll} .)
endforeach()

# Qt's texts in Russian are the same on every system: the host Qt's catalogue.
find_file(ZHELVIN_QTBASE_RU qtbase_ru.qm PATHS /usr/share/qt6/translations REQUIRED NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)
zhelvin_runtime_file(${ZHELVIN_QTBASE_RU} translations)

file(CONFIGURE OUTPUT ${ZHELVIN_RUNTIME_DIR}/qt.conf
  CONTENT "[Paths]\nPrefix = .\nPlugins = plugins\nTranslations = translations\n")
install(FILES ${ZHELVIN_RUNTIME_DIR}/qt.conf DESTINATION ${CMAKE_INSTALL_BINDIR})

add_custom_target(zhelvin_windows_runtime ALL DEPENDS ${runtime_files})
