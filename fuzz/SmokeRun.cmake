# A short run of every fuzz target, for the test suite: builds the targets
# with clang in WORK_DIR (a folder of the calling build tree) and runs each
# on its committed seed corpus for RUNS inputs, stopping after SECONDS
# seconds on a slow machine: the same work on every run, whatever the load.
# Prints "fuzz smoke run skipped" (the test counts as skipped) when clang
# cannot build libFuzzer targets here.
#   cmake -DSOURCE_DIR=<project> -DWORK_DIR=<folder> [-DRUNS=5000] [-DSECONDS=3] [-DGENERATOR=Ninja] -P SmokeRun.cmake
if(NOT DEFINED RUNS)
  set(RUNS 5000)
endif()
if(NOT DEFINED SECONDS)
  set(SECONDS 3)
endif()
if(NOT DEFINED GENERATOR)
  set(GENERATOR Ninja)
endif()
set(targets read_config decipher_container deciphered_layout crypto_header)

find_program(CLANGXX NAMES clang++ clang++-19 clang++-18 clang++-17 clang++-16 clang++-15 clang++-14)
if(NOT CLANGXX)
  message("fuzz smoke run skipped: clang++ not found")
  return()
endif()
file(MAKE_DIRECTORY ${WORK_DIR})
file(WRITE ${WORK_DIR}/probe.cpp
  "#include <cstdint>\n#include <cstddef>\nextern \"C\" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }\n")
execute_process(COMMAND ${CLANGXX} -fsanitize=fuzzer,address,undefined ${WORK_DIR}/probe.cpp -o ${WORK_DIR}/probe
  RESULT_VARIABLE probe OUTPUT_QUIET ERROR_QUIET)
if(NOT probe EQUAL 0)
  message("fuzz smoke run skipped: ${CLANGXX} cannot link libFuzzer targets (clang runtime libraries missing?)")
  return()
endif()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    string(REPLACE ";" " " shown "${ARGN}")
    message(FATAL_ERROR "failed (${rc}): ${shown}")
  endif()
endfunction()

# Optimised lightly, with line tables for the sanitizers' reports: the targets
# build in four fifths of the time RelWithDebInfo takes, and a few thousand
# inputs run in well under a second either way.
set(build ${WORK_DIR}/build)
run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${build} -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CLANGXX}
    -DCMAKE_BUILD_TYPE=None "-DCMAKE_CXX_FLAGS=-O1 -gline-tables-only"
    -DZHELVIN_FUZZ=ON -DBUILD_TESTING=OFF -DZHELVIN_BENCH=OFF)
list(TRANSFORM targets PREPEND fuzz_ OUTPUT_VARIABLE executables)
run(${CMAKE_COMMAND} --build ${build} --target ${executables})

foreach(target ${targets})
  # New inputs go to a corpus in the build tree, emptied first so that every
  # run takes about the same time; the committed seeds are only read.
  set(corpus ${WORK_DIR}/corpus/${target})
  file(REMOVE_RECURSE ${corpus})
  file(MAKE_DIRECTORY ${corpus} ${WORK_DIR}/artifacts)
  file(GLOB_RECURSE executable LIST_DIRECTORIES false ${build}/*/fuzz_${target})
  list(GET executable 0 executable)
  message("fuzzing ${target}: ${RUNS} inputs, at most ${SECONDS} s")
  run(${executable} -runs=${RUNS} -max_total_time=${SECONDS} -print_final_stats=1
      -artifact_prefix=${WORK_DIR}/artifacts/${target}- ${corpus} ${SOURCE_DIR}/fuzz/corpus/${target})
endforeach()
