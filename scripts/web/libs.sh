#!/usr/bin/env bash
# Builds the libraries of the browser build from Debian's source packages, static for
# WebAssembly, each into an install folder of its own in the cache:
#
#   $RINGSIDE_WEB_CACHE/<library>-<Debian version>-<recipe>/
#
# where <recipe> is a short hash of the emcc version and of the build steps below, so a
# changed step builds that library again and an unchanged one is skipped. The folders are
# listed, one a line, in $RINGSIDE_WEB_CACHE/prefixes-<emcc version>.txt for the game's build.
#
# Usage: libs.sh [--with-tests]   (--with-tests adds GoogleTest for the wasm unit tests)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=scripts/web/env.sh
source "$here/env.sh"
ringside_web_env

with_tests=0
[[ "${1:-}" == "--with-tests" ]] && with_tests=1
jobs=$(ringside_web_jobs)
src_root="$RINGSIDE_WEB_CACHE/src"
mkdir -p "$src_root"

# Flags every library is compiled with: optimised, and C++ with exceptions like the game.
COMMON_CFLAGS="-O2"
COMMON_CXXFLAGS="-O2 -fexceptions"

# The newest version of a source package the archive offers.
source_version() {
  apt-cache showsrc "$1" 2>/dev/null | awk '/^Version:/ {print $2}' | sort -V | tail -n 1
}

# Unpacks a source package (Debian's patches applied) once; prints the unpacked folder.
fetch_source() {
  local pkg=$1 version=$2 dir="$src_root/${1}_$2"
  if [[ ! -f "$dir/.ringside-unpacked" ]]; then
    rm -rf "$dir"
    mkdir -p "$dir"
    (cd "$dir" && apt-get source -qq "$pkg=$version" >"$dir.log" 2>&1) || {
      cat "$dir.log" >&2
      echo "cannot fetch the source package $pkg=$version (are deb-src lists set up?)" >&2
      return 1
    }
    touch "$dir/.ringside-unpacked"
  fi
  find "$dir" -mindepth 1 -maxdepth 1 -type d | head -n 1
}

# A CMake project configured, built and installed for wasm. Extra arguments go to CMake.
cmake_wasm() {
  local srcdir=$1 builddir=$2 prefix=$3
  shift 3
  emcmake cmake -S "$srcdir" -B "$builddir" -G Ninja -Wno-dev \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_C_FLAGS="$COMMON_CFLAGS" -DCMAKE_CXX_FLAGS="$COMMON_CXXFLAGS" \
    -DCMAKE_FIND_ROOT_PATH="$(
      IFS=';'
      echo "${PREFIXES[*]}"
    )" \
    "$@" >"$builddir.log" 2>&1 || {
    tail -n 40 "$builddir.log" >&2
    return 1
  }
  cmake --build "$builddir" -j "$jobs" >>"$builddir.log" 2>&1 || {
    tail -n 40 "$builddir.log" >&2
    return 1
  }
  cmake --install "$builddir" >>"$builddir.log" 2>&1
}

# The recipes: each gets the unpacked source, a scratch build folder and its install folder.

recipe_sdl2() {
  # Only what the game uses: video, rendering, events, joystick (gamepads), audio, timers and
  # the URL opener; no threads (the page runs on one), no HIDAPI, no dynamic loading.
  cmake_wasm "$1" "$2" "$3" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL2_DISABLE_SDL2MAIN=ON -DSDL2_DISABLE_UNINSTALL=ON \
    -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF -DSDL_HIDAPI=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF \
    -DSDL_POWER=OFF -DSDL_LOCALE=OFF -DSDL_LOADSO=OFF -DSDL_DISKAUDIO=OFF -DSDL_DUMMYAUDIO=OFF \
    -DSDL_OFFSCREEN=OFF -DSDL_DUMMYVIDEO=OFF -DSDL_CCACHE=OFF
}

recipe_sdl2_image() {
  # PNG only, through the library's own reader (stb_image) and writer: no libpng, no zlib.
  local fmt off=()
  for fmt in AVIF BMP GIF JPG JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV; do
    off+=("-DSDL2IMAGE_$fmt=OFF")
  done
  cmake_wasm "$1" "$2" "$3" -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_BACKEND_STB=ON \
    -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_TESTS=OFF "${off[@]}"
}

recipe_freetype() {
  cmake_wasm "$1" "$2" "$3" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

recipe_sdl2_ttf() {
  cmake_wasm "$1" "$2" "$3" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
}

recipe_sdl2_mixer() {
  # The game's sounds are WAV files; OGG through the library's own reader for music to come.
  cmake_wasm "$1" "$2" "$3" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB \
    -DSDL2MIXER_WAVE=ON
}

recipe_box2d() {
  cmake_wasm "$1" "$2" "$3" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF \
    -DBOX2D_BUILD_DOCS=OFF
}

recipe_pugixml() {
  cmake_wasm "$1" "$2" "$3" -DPUGIXML_BUILD_TESTS=OFF
}

recipe_sqlite3() {
  # The amalgamation is made on the host by the source tree's own build (tclsh), then compiled
  # for wasm; the page has one thread, so the locking code stays out.
  mkdir -p "$2/host" "$3/include" "$3/lib"
  (cd "$2/host" && "$1/configure" --disable-tcl >"$2.log" 2>&1 &&
    make -j "$jobs" sqlite3.c >>"$2.log" 2>&1) || {
    tail -n 40 "$2.log" >&2
    return 1
  }
  emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 \
    -c "$2/host/sqlite3.c" -o "$2/sqlite3.o" >>"$2.log" 2>&1
  emar rcs "$3/lib/libsqlite3.a" "$2/sqlite3.o"
  cp "$2/host/sqlite3.h" "$2/host/sqlite3ext.h" "$3/include/"
}

recipe_nlohmann_json() {
  mkdir -p "$3/include"
  cp -r "$1/single_include/nlohmann" "$3/include/"
}

recipe_cli11() {
  mkdir -p "$3/include"
  cp -r "$1/include/CLI" "$3/include/"
}

recipe_googletest() {
  cmake_wasm "$1" "$2" "$3" -DBUILD_GMOCK=ON -Dgtest_disable_pthreads=ON -DINSTALL_GTEST=ON
}

# name:source package, in build order (a library after those it builds on).
LIBS=(sdl2:libsdl2 sdl2_image:libsdl2-image freetype:freetype sdl2_ttf:libsdl2-ttf
  sdl2_mixer:libsdl2-mixer box2d:box2d pugixml:pugixml sqlite3:sqlite3
  nlohmann_json:nlohmann-json3 cli11:cli11)
((with_tests)) && LIBS+=(googletest:googletest)

PREFIXES=()
list="$RINGSIDE_WEB_CACHE/prefixes-$RINGSIDE_EMCC_VERSION.txt"
for entry in "${LIBS[@]}"; do
  name=${entry%%:*}
  pkg=${entry#*:}
  version=$(source_version "$pkg")
  if [[ -z "$version" ]]; then
    echo "the archive offers no source package '$pkg' (add a deb-src line; see scripts/web.sh)" >&2
    exit 1
  fi
  recipe=$( (
    echo "$RINGSIDE_EMCC_VERSION $COMMON_CFLAGS $COMMON_CXXFLAGS"
    declare -f cmake_wasm "recipe_$name"
  ) | sha1sum | cut -c1-8)
  prefix="$RINGSIDE_WEB_CACHE/$name-$version-$recipe"
  if [[ -f "$prefix/.ringside-built" ]]; then
    echo "--- $name $version: cached"
  else
    echo "--- $name $version: building ..."
    start=$SECONDS
    srcdir=$(fetch_source "$pkg" "$version")
    builddir="$RINGSIDE_WEB_CACHE/build/$name-$version-$recipe"
    rm -rf "$builddir" "$prefix"
    mkdir -p "$builddir"
    "recipe_$name" "$srcdir" "$builddir" "$prefix"
    touch "$prefix/.ringside-built"
    rm -rf "$builddir" "$builddir.log"
    echo "--- $name $version: built in $((SECONDS - start)) s"
  fi
  PREFIXES+=("$prefix")
done
# The game's list leaves the test library out; the tests' list has everything.
printf '%s\n' "${PREFIXES[@]}" | grep -v '/googletest-' >"$list.tmp"
mv "$list.tmp" "$list"
if ((with_tests)); then
  printf '%s\n' "${PREFIXES[@]}" >"$list.tmp"
  mv "$list.tmp" "${list%.txt}-tests.txt"
fi
