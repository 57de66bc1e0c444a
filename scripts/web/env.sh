# Sourced by the browser build's scripts: the emscripten environment and the library cache.
#
# RINGSIDE_WEB_CACHE (default ${XDG_CACHE_HOME:-$HOME/.cache}/ringside-web) holds what the
# browser build makes outside the checkout: a writable copy of emscripten's own cache, the
# Debian source packages, and one install folder per library named by its version.

RINGSIDE_WEB_CACHE=${RINGSIDE_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/ringside-web}
export RINGSIDE_WEB_CACHE

# Debian's emscripten keeps its cache read-only ("frozen"); emcc still needs to write there now
# and then, so it works on a copy of its own. An empty EM_FROZEN_CACHE turns the freeze off (any
# text, "0" included, would keep it on).
ringside_web_env() {
  local version
  version=$(emcc -dumpversion 2>/dev/null) || {
    echo "emcc is missing" >&2
    return 1
  }
  RINGSIDE_EMCC_VERSION=$version
  export EM_CACHE="$RINGSIDE_WEB_CACHE/emcache-$version"
  if [[ ! -f "$EM_CACHE/.ringside-copied" ]]; then
    echo "--- copying emscripten's cache to $EM_CACHE (once)"
    rm -rf "$EM_CACHE.tmp"
    mkdir -p "$RINGSIDE_WEB_CACHE"
    cp -a /usr/share/emscripten/cache "$EM_CACHE.tmp"
    rm -rf "$EM_CACHE"
    mv "$EM_CACHE.tmp" "$EM_CACHE"
    touch "$EM_CACHE/.ringside-copied"
  fi
  export EM_FROZEN_CACHE=
  # The machine's node may not be Debian's and then does not look in the folder where Debian's
  # node packages keep their modules; emcc's link step needs acorn from there.
  if [[ -d /usr/share/nodejs ]]; then
    export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
  fi
}

# Jobs for the library builds: the machine's cores, at most 8.
ringside_web_jobs() {
  local n
  n=$(nproc 2>/dev/null || echo 2)
  ((n > 8)) && n=8
  echo "${RINGSIDE_WEB_JOBS:-$n}"
}

# Configures the browser build's CMake tree, build/wasm: the page, and with the tests the wasm
# unit tests beside it (one tree, so the game's objects are compiled once for both).
#   ringside_web_configure ON|OFF   (tests)
ringside_web_configure() {
  local tests=$1 list="$RINGSIDE_WEB_CACHE/prefixes-$RINGSIDE_EMCC_VERSION.txt" prefixes
  [[ "$tests" == "ON" ]] && list="${list%.txt}-tests.txt"
  mapfile -t prefixes <"$list"
  RINGSIDE_WEB_BUILD=build/wasm
  emcmake cmake -S . -B "$RINGSIDE_WEB_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DRINGSIDE_TESTS="$tests" -DRINGSIDE_BENCH=OFF "-DRINGSIDE_WEB_PREFIXES=$(
      IFS=';'
      echo "${prefixes[*]}"
    )" >"$RINGSIDE_WEB_BUILD.configure.log" 2>&1 || {
    cat "$RINGSIDE_WEB_BUILD.configure.log" >&2
    return 1
  }
}
