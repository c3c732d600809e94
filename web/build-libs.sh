#!/usr/bin/env bash
# Builds SDL2, freetype, SDL2_ttf, SDL2_image and SDL2_mixer for the browser from Debian's own
# source packages, once, into a cache folder outside the repository that later runs reuse.
# Prints the install prefix on its last line.
#
#   web/build-libs.sh            QF_WEB_CACHE overrides the cache folder, QF_JOBS the jobs (4)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/env.sh"

cache="$QF_WEB_CACHE"
prefix="$cache/prefix"
jobs="${QF_JOBS:-4}"
# The stamp names what went in: a new Debian version or a change of the options below rebuilds.
recipe_hash="$(sha1sum "${BASH_SOURCE[0]}" | cut -c1-12)"
stamp="$prefix/.built-$recipe_hash"
if [ -f "$stamp" ]; then
  echo "$prefix"
  exit 0
fi

# apt-get source needs a deb-src entry; add one for the archive(s) the machine already uses.
ensure_deb_src() {
  if grep -qsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/*; then return; fi
  local SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "adding deb-src entries for the archive this machine uses" >&2
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed -e 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
      $SUDO tee /etc/apt/sources.list.d/quillfen-deb-src.sources >/dev/null
  else
    grep -hE '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
      $SUDO tee /etc/apt/sources.list.d/quillfen-deb-src.list >/dev/null
  fi
  $SUDO apt-get update -qq
}

src="$cache/src"
mkdir -p "$src"
# Source package -> its unpacked folder (first match of the glob).
fetch() {
  local pkg="$1" glob="$2"
  if ! compgen -G "$src/$glob/CMakeLists.txt" >/dev/null; then
    ensure_deb_src
    (cd "$src" && apt-get source -qq --download-only "$pkg" 2>&1 | grep -v 'unsandboxed' >&2 || true)
    local dsc
    dsc="$(ls "$src/${pkg}"_*.dsc | head -1)"
    (cd "$src" && dpkg-source -x "$dsc" >/dev/null)
  fi
  compgen -G "$src/$glob" | head -1
}

sdl="$(fetch libsdl2 'libsdl2-2.*')"
ft="$(fetch freetype 'freetype-2.*')"
ttf="$(fetch libsdl2-ttf 'libsdl2-ttf-*')"
img="$(fetch libsdl2-image 'libsdl2-image-*')"
mix="$(fetch libsdl2-mixer 'libsdl2-mixer-*')"

build() {
  local name="$1" dir="$2"
  shift 2
  echo "building $name for the web ($dir)" >&2
  rm -rf "$cache/build/$name"
  emcmake cmake -S "$dir" -B "$cache/build/$name" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$cache/build-$name.log" 2>&1 ||
    { tail -30 "$cache/build-$name.log" >&2; exit 1; }
  cmake --build "$cache/build/$name" -j"$jobs" >>"$cache/build-$name.log" 2>&1 ||
    { tail -30 "$cache/build-$name.log" >&2; exit 1; }
  cmake --install "$cache/build/$name" >>"$cache/build-$name.log" 2>&1 ||
    { tail -30 "$cache/build-$name.log" >&2; exit 1; }
}

rm -rf "$prefix"
mkdir -p "$prefix"
# SDL's Emscripten back end: video, audio, events and timers; no threads (no SharedArrayBuffer
# on a plain static server).
build sdl2 "$sdl" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF
# Chinese text needs no shaping: freetype alone, without harfbuzz, png, bzip2, brotli or zlib.
build freetype "$ft" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_ZLIB=ON
build sdl2_ttf "$ttf" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DFreetype_DIR="$prefix/lib/cmake/freetype" \
  -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2"
# The pictures are PNG: stb_image (in the source package) reads them, miniz writes screenshots.
build sdl2_image "$img" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
  -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF \
  -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2_DIR="$prefix/lib/cmake/SDL2"
# The sounds are WAV, which the mixer reads itself; every decoder library stays out.
build sdl2_mixer "$mix" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON -DSDL2_DIR="$prefix/lib/cmake/SDL2"

touch "$stamp"
echo "$prefix"
