# Proves that the build holds the layers. Run by CTest (layers.BuildHoldsTheLayers) as
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DMUST_FAIL=... -DMUST_BUILD=... -DGAME=... -DTESTS=...
#         -P CheckLayers.cmake
# MUST_FAIL and MUST_BUILD are lists of <probe target>=<header>: each probe compiles one source
# including that header as a source of its layer. A MUST_FAIL probe has to fail because that
# header is not found (any other failure proves nothing and fails the check); a MUST_BUILD
# probe has to build, which shows the probes themselves work. Then the shipped game must hold
# no test driver while the test binary does, and every layer file may name in its includes only
# its own layer and those below it.
cmake_minimum_required(VERSION 3.25)

set(failures 0)
macro(fail message)
  message("FAIL: ${message}")
  math(EXPR failures "${failures} + 1")
endmacro()

function(build_probe target result output)
  execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --target "${target}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(${result} "${rc}" PARENT_SCOPE)
  set(${output} "${out}" PARENT_SCOPE)
endfunction()

foreach(entry IN LISTS MUST_FAIL)
  string(REPLACE "=" ";" pair "${entry}")
  list(GET pair 0 target)
  list(GET pair 1 header)
  build_probe(${target} rc out)
  string(REPLACE "." "\\." header_re "${header}")
  if(rc EQUAL 0)
    fail("${target}: including ${header} built, but that layer must not see it")
  elseif(NOT out MATCHES "${header_re}: No such file or directory|'${header_re}' file not found")
    fail("${target}: failed for another reason than ${header} not being found:\n${out}")
  else()
    message("ok: ${target}: ${header} is out of sight")
  endif()
endforeach()

foreach(entry IN LISTS MUST_BUILD)
  string(REPLACE "=" ";" pair "${entry}")
  list(GET pair 0 target)
  list(GET pair 1 header)
  build_probe(${target} rc out)
  if(NOT rc EQUAL 0)
    fail("${target}: including ${header} must build:\n${out}")
  else()
    message("ok: ${target}: ${header} is in sight")
  endif()
endforeach()

# The drivers' symbols: none in the game, all in the tests (the second shows nm reads them).
set(driver_re "eng::(TestDriver|UiDriver)::|RagdollRecipe")
foreach(binary IN ITEMS GAME TESTS)
  execute_process(COMMAND nm -C "${${binary}}" RESULT_VARIABLE rc OUTPUT_VARIABLE symbols
                  ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    fail("nm could not read ${${binary}}: ${err}")
  elseif(binary STREQUAL "GAME" AND symbols MATCHES "${driver_re}")
    fail("${${binary}} holds test driver code (${CMAKE_MATCH_0})")
  elseif(binary STREQUAL "TESTS" AND NOT symbols MATCHES "${driver_re}")
    fail("${${binary}} holds no test driver code, so the check above proves nothing")
  else()
    message("ok: test drivers in ${${binary}}: as expected")
  endif()
endforeach()

# The probes above show what each layer's compiler can see. A header, though, is compiled as a
# part of whoever includes it, so an engine header including a game header would build as long
# as only game sources include it. Every layer file is therefore also read: an include naming a
# layer (engine/, game/, app/, support/) must name this layer or one below it, a quoted one with
# a folder must start with such a layer, and none may climb out of its folder with "../".
# check_includes(<folder> SEES <layer>... [NOT <path prefix>] [SKIP <sub-folder>])
function(check_includes folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "NOT;SKIP" "SEES")
  file(GLOB_RECURSE files "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(file IN LISTS files)
    string(FIND "${file}" "${SOURCE_DIR}/${arg_SKIP}/" skipped)
    if(arg_SKIP AND skipped EQUAL 0)
      continue()  # a layer of its own, checked on its own
    endif()
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*).*" "\\1" path "${line}")
      string(REGEX MATCH "^[^/]*" top "${path}")
      string(FIND "${path}" "${arg_NOT}" not_pos)
      if(path MATCHES "(^|/)\\.\\./")
        fail("${file} includes by a relative path out of its folder: ${path}")
      elseif(top MATCHES "^(engine|game|app|support)$" AND NOT top IN_LIST arg_SEES)
        fail("${file} includes ${path}, from a layer above its own")
      elseif(line MATCHES "\"" AND path MATCHES "/" AND NOT top IN_LIST arg_SEES)
        # A quoted include is first looked for beside the including file, so a path that names
        # no layer could reach a folder of a higher layer from there.
        fail("${file} includes ${path}: a quoted include with a folder starts with a layer")
      elseif(arg_NOT AND not_pos EQUAL 0)
        fail("${file} includes ${path}, from a layer above its own")
      endif()
    endforeach()
  endforeach()
  set(failures ${failures} PARENT_SCOPE)
endfunction()
check_includes(engine SEES engine NOT engine/backend/sdl/ SKIP engine/backend/sdl)
check_includes(engine/backend/sdl SEES engine)
check_includes(game SEES engine game NOT engine/backend/sdl/)
check_includes(app SEES engine game app)
check_includes(tests/support SEES engine support NOT engine/backend/sdl/)

# Inside game/ the folders share one target, so their order is kept here: a file may include
# its own folder and those of a lower tier, never one above. Tiers from the bottom up; folders
# on one tier may not include each other either.
function(game_tier folder out)
  set(index 0)
  foreach(members IN ITEMS storage core "progression audio" fight ui screens ads "bot demo")
    string(REPLACE " " ";" members "${members}")
    if(folder IN_LIST members)
      set(${out} ${index} PARENT_SCOPE)
      return()
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
  set(${out} -1 PARENT_SCOPE)
endfunction()
file(GLOB game_folders LIST_DIRECTORIES true RELATIVE "${SOURCE_DIR}/game" "${SOURCE_DIR}/game/*")
foreach(folder IN LISTS game_folders)
  if(NOT IS_DIRECTORY "${SOURCE_DIR}/game/${folder}")
    continue()
  endif()
  game_tier(${folder} mine)
  if(mine LESS 0)
    fail("game/${folder} has no place in the game's folder order (cmake/CheckLayers.cmake)")
    continue()
  endif()
  file(GLOB_RECURSE files "${SOURCE_DIR}/game/${folder}/*.h" "${SOURCE_DIR}/game/${folder}/*.cpp")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"game/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"game/([^/\"]*).*" "\\1" other "${line}")
      game_tier(${other} theirs)
      if(NOT other STREQUAL folder AND NOT theirs LESS mine)
        fail("${file} includes game/${other}/, which is not below game/${folder}/")
      endif()
    endforeach()
  endforeach()
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} layer check(s) failed")
endif()
message("the build holds the layers")
