# The browser build's page: the game linked as build/web/index.html (+ index.js, index.wasm,
# index.data) with the page shell and start-up script from web/, the content preloaded into the
# page's file system at /assets and the two fonts where the game looks for them on Linux.
set(RINGSIDE_WEB_OUTPUT "${CMAKE_SOURCE_DIR}/build/web" CACHE PATH "Where the browser build's page goes")
set(RINGSIDE_WEB_FONTS "/usr/share/fonts/truetype/dejavu" CACHE PATH "Folder of DejaVuSans.ttf and DejaVuSans-Bold.ttf")

set_target_properties(ringside PROPERTIES OUTPUT_NAME index SUFFIX ".html"
                                          RUNTIME_OUTPUT_DIRECTORY "${RINGSIDE_WEB_OUTPUT}")
file(WRITE "${CMAKE_BINARY_DIR}/web-library-funcs.txt" "$autoResumeAudioContext\n$dynCall\n")
set(web_link_options
    # Memory grows as the content loads; the data folder is an IndexedDB file system that
    # web/pre.js mounts; the page and the browser test call into the module.
    -sALLOW_MEMORY_GROWTH=1
    -sFORCE_FILESYSTEM=1
    -lidbfs.js
    "-sEXPORTED_RUNTIME_METHODS=['ccall','cwrap','FS','IDBFS']"
    # SDL2's audio calls these two helpers; only emscripten's own SDL2 port would pull them in.
    # Their names start with "$", which no shell quoting survives, so they come from a file.
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/web-library-funcs.txt"
    # emcc 3.1.6 fails inside its HTML minifier.
    -sMINIFY_HTML=0
    "--preload-file=${CMAKE_SOURCE_DIR}/assets@/assets"
    "--preload-file=${RINGSIDE_WEB_FONTS}/DejaVuSans.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
    "--preload-file=${RINGSIDE_WEB_FONTS}/DejaVuSans-Bold.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")
# The page shell and the start-up script belong to the page (web/); without them emcc's own
# plain page is used.
foreach(part IN ITEMS shell.html pre.js)
  if(EXISTS "${CMAKE_SOURCE_DIR}/web/${part}")
    set_property(TARGET ringside APPEND PROPERTY LINK_DEPENDS "${CMAKE_SOURCE_DIR}/web/${part}")
  endif()
endforeach()
if(EXISTS "${CMAKE_SOURCE_DIR}/web/shell.html")
  list(APPEND web_link_options "--shell-file=${CMAKE_SOURCE_DIR}/web/shell.html")
endif()
if(EXISTS "${CMAKE_SOURCE_DIR}/web/pre.js")
  list(APPEND web_link_options "--pre-js=${CMAKE_SOURCE_DIR}/web/pre.js")
endif()
target_link_options(ringside PRIVATE ${web_link_options})
# A changed content file is packed again.
file(GLOB_RECURSE web_assets CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*")
set_property(TARGET ringside APPEND PROPERTY LINK_DEPENDS ${web_assets})
