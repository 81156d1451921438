# The GUI test programs: one per layer, each holding that layer's Qt Test
# classes. A class is run on its own (`<program> <Class>`) as a CTest entry of
# its own, on the offscreen platform, so that the entries run in parallel and
# a failure names its class.
find_package(Qt6 REQUIRED COMPONENTS Test Widgets)

# A program of Qt Test classes; TestMain.cpp runs the one its first argument names.
# Every program is made in this folder (tests/app/CMakeLists.txt), its classes
# added from its layer's folder: Qt Test defines a program's folders as macros,
# and the window's Qt headers with Qt Test's, precompiled once for the GUI test
# support library, are reused only where those macros are alike.
function(zhelvin_gui_program program)
  add_executable(${program} ${PROJECT_SOURCE_DIR}/tests/app/TestMain.cpp)
  zhelvin_automoc(${program})
  target_precompile_headers(${program} REUSE_FROM zhelvin_gui_test_support)
  # Compiled six source files at a time: loading the precompiled header took a
  # second of each file's three. A file's own names (its anonymous namespace)
  # must therefore differ from the other test files': the same name twice
  # stops the build, and a function of another file's name with other
  # parameters would quietly join its overloads.
  set_target_properties(${program} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 6)
  target_link_libraries(${program} PRIVATE zhelvin_gui_test_support)
endfunction()

# The class defined in the source file joins the program and runs as the CTest entry gui_<name>.
function(zhelvin_gui_test program name class source)
  target_sources(${program} PRIVATE ${source})
  if(WIN32)
    # Under Wine, on Windows' own platform, which Wine draws on the X server
    # of the window's tests (Wine passes no QT_* variable on).
    add_test(NAME gui_${name} COMMAND sh ${ZHELVIN_WINE_DISPLAY} run ${ZHELVIN_WINE_DISPLAY_DIR}
                                         ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${program}> ${class})
    # One after another: they share the settings' registry key. Labelled
    # wine_gui: 25 minutes under Wine, run apart from CI's.
    set_tests_properties(gui_${name} PROPERTIES FIXTURES_REQUIRED wine_display RESOURCE_LOCK windows_settings TIMEOUT 300
                                                LABELS wine_gui)
  else()
    add_test(NAME gui_${name} COMMAND ${program} ${class})
    set_tests_properties(gui_${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
  endif()
endfunction()
