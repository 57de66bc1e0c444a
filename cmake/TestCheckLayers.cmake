# The layer check (CheckLayers.cmake) against small trees of its own: each case writes a few
# files into an empty folder, runs the check on it and expects it to pass or to fail naming
# the broken rule. Run by CTest (layers.TheCheckRefusesWhatPointsUpward) as
#   cmake -DWORK_DIR=<scratch folder> -DCHECK=<CheckLayers.cmake> -P TestCheckLayers.cmake
cmake_minimum_required(VERSION 3.25)

set(failures 0)
set(case_index 0)
# check_case(<expected: "ok" or a fragment of the FAIL line> <file>=<include line>...)
function(check_case expected)
  math(EXPR index "${case_index} + 1")
  set(case_index ${index} PARENT_SCOPE)
  set(root "${WORK_DIR}/case${index}")
  file(REMOVE_RECURSE "${root}")
  foreach(folder IN ITEMS engine/core game/core game/fight app tests/support)
    file(MAKE_DIRECTORY "${root}/${folder}")
  endforeach()
  foreach(entry IN LISTS ARGN)
    string(FIND "${entry}" "=" at)
    string(SUBSTRING "${entry}" 0 ${at} file)
    math(EXPR at "${at} + 1")
    string(SUBSTRING "${entry}" ${at} -1 line)
    file(APPEND "${root}/${file}" "${line}\n")
  endforeach()
  execute_process(COMMAND "${CMAKE_COMMAND}" -DSOURCE_DIR=${root} -DSTAMP=${root}/stamp
                          -P "${CHECK}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(expected STREQUAL "ok")
    if(NOT rc EQUAL 0 OR NOT EXISTS "${root}/stamp")
      message("FAIL: case ${index} (${ARGN}) must pass:\n${out}")
      math(EXPR failures "${failures} + 1")
    endif()
  else()
    string(FIND "${out}" "${expected}" found)
    if(rc EQUAL 0 OR EXISTS "${root}/stamp" OR found LESS 0)
      message("FAIL: case ${index} (${ARGN}) must fail with \"${expected}\":\n${out}")
      math(EXPR failures "${failures} + 1")
    endif()
  endif()
  set(failures ${failures} PARENT_SCOPE)
endfunction()

# Between the layers.
check_case(ok "app/Main.cpp=#include \"game/fight/Unit.h\"" "game/fight/Unit.h=#include \"engine/core/Node.h\"")
check_case("includes game/core/Hub.h, from a layer above its own"
           "engine/core/Node.h=#include \"game/core/Hub.h\"")
check_case("includes engine/backend/sdl/Window.h, from a layer above its own"
           "game/core/Hub.cpp=#include \"engine/backend/sdl/Window.h\"")
check_case("includes app/Options.h, from a layer above its own"
           "game/core/Hub.cpp=#include \"app/Options.h\"")
check_case("includes game/core/Hub.h, from a layer above its own"
           "tests/support/Driver.h=#include \"game/core/Hub.h\"")
check_case("by a relative path out of its folder" "game/core/Hub.cpp=#include \"../fight/Unit.h\"")
check_case("a quoted include with a folder starts with a layer"
           "game/core/Hub.cpp=#include \"fight/Unit.h\"")
# Inside game/: downward passes; upward, and sideways on one tier, fail; a folder needs a place.
check_case(ok "game/fight/Unit.cpp=#include \"game/core/Hub.h\""
           "game/screens/UIShop.h=#include \"game/fight/Unit.h\"")
check_case("includes game/screens/, which is not below game/fight/"
           "game/fight/Unit.h=#include \"game/screens/UIShop.h\"")
check_case("includes game/audio/, which is not below game/progression/"
           "game/progression/Bag.cpp=#include \"game/audio/Sound.h\"")
check_case("game/arcade has no place in the game's folder order" "game/arcade/Cabinet.h=#pragma once")
# Box2D: in engine sources and engine-only headers it is fine; the game neither includes it nor
# reaches it through an engine header, however deep.
check_case(ok "engine/core/World.cpp=#include <box2d/b2_world.h>"
           "engine/core/Units.h=#include <box2d/b2_math.h>"
           "engine/core/World.cpp=#include \"engine/core/Units.h\""
           "game/fight/Unit.cpp=#include \"engine/core/Node.h\"")
check_case("game/fight/Unit.cpp includes <box2d/b2_math.h>"
           "game/fight/Unit.cpp=#include <box2d/b2_math.h>")
check_case("engine/core/Units.h includes <box2d/b2_math.h>, and game/fight/Unit.cpp reaches it"
           "game/fight/Unit.cpp=#include \"engine/core/Body.h\""
           "engine/core/Body.h=#include \"engine/core/Shape.h\""
           "engine/core/Shape.h=#include \"engine/core/Units.h\""
           "engine/core/Units.h=#include <box2d/b2_math.h>")

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} of ${case_index} layer check case(s) failed")
endif()
message("all ${case_index} layer check cases behave")
