# zhelvin_automoc(target): moc runs on the target's Qt classes as the build
# needs them (AUTOMOC), without the target's include folders. Our classes'
# meta-objects need nothing from the headers they include, and moc reading
# Qt's headers through those folders took about a second per file, most of
# the time the build spent in moc; what it writes is the same but for an
# #include of a Qt header the generated file does not need.
if(CMAKE_HOST_UNIX)
  get_target_property(zhelvin_moc Qt6::moc IMPORTED_LOCATION)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/moc-without-includes.in ${CMAKE_BINARY_DIR}/moc-without-includes @ONLY)
endif()

function(zhelvin_automoc target)
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  if(CMAKE_HOST_UNIX)
    set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${CMAKE_BINARY_DIR}/moc-without-includes)
  endif()
endfunction()
