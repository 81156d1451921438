# A Qt Test executable per test file, run by CTest on the offscreen platform.
find_package(Qt6 REQUIRED COMPONENTS Test Widgets)

function(zhelvin_gui_test name)
  add_executable(${name}_tests ${ARGN})
  set_target_properties(${name}_tests PROPERTIES AUTOMOC ON)
  zhelvin_reuse_qt_pch(${name}_tests)
  target_link_libraries(${name}_tests PRIVATE zhelvin_gui_test_support)
  add_test(NAME gui_${name} COMMAND ${name}_tests)
  set_tests_properties(gui_${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
endfunction()
