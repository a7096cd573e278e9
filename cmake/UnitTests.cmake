# The unit tests: GoogleTest programs with no display, each case a ctest test
# of its own (ctest -R selects one), or, with -DVIEWKIT_TEST_PER_CASE=OFF,
# each program one ctest test that runs all its cases in one process.  A
# sanitized program's start costs far more than most of its cases, so the
# test command's sanitized run takes them a program at a time; every case
# still runs, and the program's report (gtest-reports/NAME.xml in the build
# folder) still gives each case's result and time.
# Its options, VIEWKIT_UNIT_TESTS and VIEWKIT_TEST_PER_CASE, are in
# tests/CMakeLists.txt.
include(GoogleTest)

# viewkit_unit_test(TARGET [UNITY] [TIMEOUT SECONDS]): registers the
# program's cases, labelled unit; every such program is part of the target
# unit_tests_all.  UNITY compiles its test files a batch at a time, as one
# source each: GoogleTest's headers and templates are then compiled once a
# batch instead of once a file, near half the time (the files keep their
# file-scope names apart to allow it).
if(NOT TARGET unit_tests_all)
  add_custom_target(unit_tests_all)
endif()
function(viewkit_unit_test target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "UNITY" "TIMEOUT" "")
  add_dependencies(unit_tests_all ${target})
  if(arg_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON)
  endif()
  if(VIEWKIT_TEST_PER_CASE)
    set(timeout)
    if(arg_TIMEOUT)
      set(timeout TIMEOUT ${arg_TIMEOUT})
    endif()
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS unit ${timeout})
  else()
    # --gtest_brief: a failing program prints its failures, not every case.
    # Labelled program too: the documents' check takes it as its cases,
    # which stay listed (ctest -N -R finds them) but disabled, as the
    # program runs them.
    add_test(NAME ${target} COMMAND ${target} --gtest_brief=1
                                    --gtest_output=xml:${PROJECT_BINARY_DIR}/gtest-reports/${target}.xml)
    set_tests_properties(${target} PROPERTIES LABELS "unit;program" TIMEOUT 600)
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES DISABLED TRUE)
  endif()
endfunction()
