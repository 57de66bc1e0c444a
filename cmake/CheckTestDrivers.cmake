# The shipped game holds no test driver code, while the test binary does (which shows that nm
# reads the drivers' symbols at all). Run by CTest (layers.ShippedGameHoldsNoTestDriver) as
#   cmake -DGAME=<ringside> -DTESTS=<ringside_tests> -P CheckTestDrivers.cmake
cmake_minimum_required(VERSION 3.25)

set(failures 0)
set(driver_re "eng::(TestDriver|UiDriver)::|RagdollRecipe")
foreach(binary IN ITEMS GAME TESTS)
  execute_process(COMMAND nm -C "${${binary}}" RESULT_VARIABLE rc OUTPUT_VARIABLE symbols
                  ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message("FAIL: nm could not read ${${binary}}: ${err}")
    math(EXPR failures "${failures} + 1")
  elseif(binary STREQUAL "GAME" AND symbols MATCHES "${driver_re}")
    message("FAIL: ${${binary}} holds test driver code (${CMAKE_MATCH_0})")
    math(EXPR failures "${failures} + 1")
  elseif(binary STREQUAL "TESTS" AND NOT symbols MATCHES "${driver_re}")
    message("FAIL: ${${binary}} holds no test driver code, so the check above proves nothing")
    math(EXPR failures "${failures} + 1")
  else()
    message("ok: test drivers in ${${binary}}: as expected")
  endif()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} check(s) failed")
endif()
