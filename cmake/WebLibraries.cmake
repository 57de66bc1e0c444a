# The libraries of the browser build, as the same target names the desktop build finds through
# find_package. scripts/web/libs.sh builds each one static for wasm into an install folder of its
# own; RINGSIDE_WEB_PREFIXES lists those folders. The targets are declared here rather than found
# through the libraries' own CMake packages: those ask for optional dependencies the wasm build
# leaves out (libpng for SDL2_image) and name their static targets differently.
if(NOT RINGSIDE_WEB_PREFIXES)
  message(FATAL_ERROR "RINGSIDE_WEB_PREFIXES is empty: configure the browser build through scripts/web.sh")
endif()

# ringside_web_library(<target> <library file> <header to find> [<link dependency>...])
function(ringside_web_library target file header)
  find_library(lib_${target} NAMES ${file} PATHS ${RINGSIDE_WEB_PREFIXES} PATH_SUFFIXES lib
               NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  find_path(inc_${target} NAMES ${header} PATHS ${RINGSIDE_WEB_PREFIXES} PATH_SUFFIXES include
            NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT lib_${target} OR NOT inc_${target})
    message(FATAL_ERROR "the browser build's ${file} (${header}) is not in RINGSIDE_WEB_PREFIXES")
  endif()
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION "${lib_${target}}"
                                             INTERFACE_INCLUDE_DIRECTORIES "${inc_${target}}")
  if(ARGN)
    set_property(TARGET ${target} PROPERTY INTERFACE_LINK_LIBRARIES ${ARGN})
  endif()
endfunction()

function(ringside_web_headers target header)
  find_path(inc_${target} NAMES ${header} PATHS ${RINGSIDE_WEB_PREFIXES} PATH_SUFFIXES include
            NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT inc_${target})
    message(FATAL_ERROR "the browser build's ${header} is not in RINGSIDE_WEB_PREFIXES")
  endif()
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${inc_${target}}")
endfunction()

# SDL's headers are included as <SDL.h>, as its own CMake packages give them on the desktop:
# the folder SDL2/ itself is on the include path. It comes before emscripten's own SDL 1.2
# headers, which emcc puts on every compile's system path.
function(ringside_web_sdl_library target file header)
  ringside_web_library(${target} ${file} SDL2/${header} ${ARGN})
  get_target_property(include ${target} INTERFACE_INCLUDE_DIRECTORIES)
  set_property(TARGET ${target} APPEND PROPERTY INTERFACE_INCLUDE_DIRECTORIES "${include}/SDL2")
endfunction()
ringside_web_sdl_library(SDL2::SDL2 SDL2 SDL.h)
ringside_web_sdl_library(SDL2_image::SDL2_image SDL2_image SDL_image.h SDL2::SDL2)
ringside_web_library(Freetype::Freetype freetype freetype2/ft2build.h)
ringside_web_sdl_library(SDL2_ttf::SDL2_ttf SDL2_ttf SDL_ttf.h SDL2::SDL2 Freetype::Freetype)
ringside_web_sdl_library(SDL2_mixer::SDL2_mixer SDL2_mixer SDL_mixer.h SDL2::SDL2)
ringside_web_library(box2d::box2d box2d box2d/box2d.h)
ringside_web_library(pugixml::pugixml pugixml pugixml.hpp)
ringside_web_library(SQLite::SQLite3 sqlite3 sqlite3.h)
ringside_web_headers(nlohmann_json::nlohmann_json nlohmann/json.hpp)
ringside_web_headers(CLI11::CLI11 CLI/CLI.hpp)
if(RINGSIDE_TESTS)
  ringside_web_library(GTest::gtest gtest gtest/gtest.h)
  ringside_web_library(GTest::gtest_main gtest_main gtest/gtest.h GTest::gtest)
  ringside_web_library(GTest::gmock gmock gmock/gmock.h GTest::gtest)
endif()
