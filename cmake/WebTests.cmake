# The unit and scenario tests of the browser build: one wasm program run under node
# (scripts/web/test.sh), on the real file system (NODERAWFS), so the fixtures and scratch
# folders are where the desktop tests find them. Left out, each for its reason:
#   tests/engine/backend/  they open real windows and an audio device: there is no display
#                          under node (the browser test covers the page's window);
#   tests/app/             they start the game binary as a process, which wasm cannot do;
#   tests/fuzz/, tests/support/   the fuzz targets' own build; the support sources are a library.
file(GLOB_RECURSE web_test_sources CONFIGURE_DEPENDS tests/*.cpp)
list(FILTER web_test_sources EXCLUDE REGEX "tests/(support|fuzz|app|engine/backend)/")
add_executable(ringside_tests ${web_test_sources})
target_compile_options(ringside_tests PRIVATE ${RINGSIDE_WARNINGS})
target_include_directories(ringside_tests PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(ringside_tests PRIVATE rs_test_support rs_game rs_engine rs_engine_sdl
                                             GTest::gtest GTest::gtest_main GTest::gmock)
set_target_properties(ringside_tests PROPERTIES SUFFIX ".js")
# Compiled at start-up, not fetched: this emcc reaches for node's fetch() when there is one, and
# that takes no file paths.
target_link_options(ringside_tests PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1
                                           -sEXIT_RUNTIME=1 -sTOTAL_STACK=8MB -sWASM_ASYNC_COMPILATION=0
                                           "--pre-js=${CMAKE_SOURCE_DIR}/cmake/WebTestsPre.js")
set_property(TARGET ringside_tests APPEND PROPERTY LINK_DEPENDS "${CMAKE_SOURCE_DIR}/cmake/WebTestsPre.js")
