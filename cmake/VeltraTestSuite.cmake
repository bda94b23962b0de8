include(GoogleTest)

# A cross build lists a program's tests when CTest runs, not when it is
# built: the emulator is set up for the test run only.
if(CMAKE_CROSSCOMPILING)
  set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
endif()

# veltra_test_suite(<target> [LABELS <label>...])
# Registers the GoogleTest program <target> with CTest. Natively each of its
# test cases is a CTest test. In a cross build the program runs through the
# emulator (Wine for Windows), where each process start costs most of a
# second: a test per case would take minutes where one run of the program
# takes seconds. There the whole program is one CTest test, and its output
# names the failing cases.
function(veltra_test_suite target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LABELS")
  if(CMAKE_CROSSCOMPILING)
    add_test(NAME ${target} COMMAND ${target})
    if(arg_LABELS)
      set_tests_properties(${target} PROPERTIES LABELS "${arg_LABELS}")
    endif()
  elseif(arg_LABELS)
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "${arg_LABELS}")
  else()
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
