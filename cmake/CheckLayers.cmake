# The layer rules, checked as the first step of every build: no layer target compiles until
# this passes, so an include that points the wrong way fails the build itself. Run as
#   cmake -DSOURCE_DIR=<repository> -DSTAMP=<file touched on success> -P CheckLayers.cmake
# The rules, read from every file's includes (a header counts wherever it is included from, so
# reading it catches what compiling one source would not):
#   - engine -> nothing above it; the engine's SDL backend is its own layer, only the app sees it;
#   - game -> engine; app -> game, engine; the test support (tests/support) -> engine;
#   - inside game/, the folders in their order (below), each seeing only its own and lower tiers;
#   - Box2D's headers only inside the engine (never in a header the game or the app reaches).
cmake_minimum_required(VERSION 3.25)

set(failures 0)
macro(fail message)
  message("FAIL: ${message}")
  math(EXPR failures "${failures} + 1")
endmacro()

# Between the layers: an include naming a layer (engine/, game/, app/, support/) must name this
# layer or one below it, a quoted one with a folder must start with such a layer, and none may
# climb out of its folder with "../".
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
  foreach(members IN ITEMS "storage text" core "progression audio" fight "ui hud" screens ads "bot demo")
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

# Box2D stays inside the engine: no game or app file includes its headers, and no engine header
# that a game or app file reaches (directly or through other engine headers) includes them.
# Engine sources, and engine headers only engine sources include, may.
# One walk: the game's and the app's files first, then every engine header they reach, each
# remembering the game or app file that first reached it.
set(reached "")
set(queue "")
foreach(folder IN ITEMS game app)
  file(GLOB_RECURSE files "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(file IN LISTS files)
    string(REPLACE "${SOURCE_DIR}/" "" where "${file}")
    list(APPEND queue "${where}")
    set(from_${where} "")
  endforeach()
endforeach()
while(queue)
  list(POP_FRONT queue header)
  if(NOT EXISTS "${SOURCE_DIR}/${header}")
    continue()  # the compiler reports a header that is not there
  endif()
  file(STRINGS "${SOURCE_DIR}/${header}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](engine/|box2d/)")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*).*" "\\1" path "${line}")
    if(path MATCHES "^box2d/" AND "${from_${header}}" STREQUAL "")
      fail("${header} includes <${path}>: Box2D is the engine's, reached through engine/physics")
    elseif(path MATCHES "^box2d/")
      fail("${header} includes <${path}>, and ${from_${header}} reaches it: keep Box2D's headers out of the engine headers the game sees")
    elseif(NOT path IN_LIST reached)
      list(APPEND reached "${path}")
      list(APPEND queue "${path}")
      if("${from_${header}}" STREQUAL "")
        set(from_${path} "${header}")
      else()
        set(from_${path} "${from_${header}}")
      endif()
    endif()
  endforeach()
endwhile()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} layer rule(s) broken: the build stops here (cmake/CheckLayers.cmake)")
endif()
file(TOUCH "${STAMP}")
