# cmake -D PROGRAM=... -D OUTPUT=... -D EXAMPLES=... -P ScreenshotsTwice.cmake
# Makes the guide's pictures twice, the second run seconds after the first,
# and holds every picture of one run to the other's byte for byte: what the
# pictures show depends on the window alone, never on the time of the run, so
# tools/screenshots.sh changes no committed picture while the window stays.
# The dialog of the panel's disk is left out: it lists the machine's removable
# disks too, and tests running beside this one mount disks of their own.
foreach(run first second)
  file(REMOVE_RECURSE ${OUTPUT}/${run})
  file(MAKE_DIRECTORY ${OUTPUT}/${run})
  execute_process(COMMAND ${PROGRAM} ${OUTPUT}/${run} ${EXAMPLES} ${EXAMPLES}/sklad.cry RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the ${run} run of ${PROGRAM} failed: ${rc}")
  endif()
endforeach()
file(GLOB pictures RELATIVE ${OUTPUT}/first ${OUTPUT}/first/*.png)
list(REMOVE_ITEM pictures dialog-disk.png)
if(NOT pictures)
  message(FATAL_ERROR "no picture made")
endif()
foreach(picture IN LISTS pictures)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT}/first/${picture} ${OUTPUT}/second/${picture}
    RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${picture} differs between two runs")
  endif()
endforeach()
