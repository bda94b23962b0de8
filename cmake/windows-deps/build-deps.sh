#!/usr/bin/env bash
# Builds the Windows dependencies of Veltra from Debian's source packages and
# installs them into a staged folder (see CMakeLists.txt beside this script).
# Usage: build-deps.sh x64|x86 STAGE_FOLDER [--with-tests]
# The downloaded and unpacked sources, and SQLite's amalgamation, are kept in
# $VELTRA_CACHE/windows-deps/sources and reused; STAGE_FOLDER appears only
# once it is complete.
set -euo pipefail

arch=${1:?usage: build-deps.sh x64|x86 STAGE_FOLDER [--with-tests]}
stage=${2:?usage: build-deps.sh x64|x86 STAGE_FOLDER [--with-tests]}
with_tests=${3:-}
recipe=$(cd "$(dirname "$0")" && pwd)
toolchains=$(cd "$recipe/../toolchains" && pwd)
sources=${VELTRA_CACHE:?}/windows-deps/sources

case "$arch" in
  x64) toolchain=$toolchains/mingw-w64-x86_64.cmake ;;
  x86) toolchain=$toolchains/mingw-w64-i686.cmake ;;
  *) echo "build-deps.sh: unknown architecture '$arch' (x64, x86)" >&2; exit 2 ;;
esac

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

# apt-get source needs the archive's source index: when none is configured,
# the machine's binary archives are added as source ones.
ensure_source_index() {
  if apt-cache showsrc "$1" 2>/dev/null | grep -q '^Package:'; then
    return
  fi
  local main
  main=$(ls /etc/apt/sources.list.d/*.sources 2>/dev/null | head -n 1)
  [ -n "$main" ] || { echo "build-deps.sh: no deb822 sources file to mirror as deb-src" >&2; exit 1; }
  sed 's/^Types:.*/Types: deb-src/' "$main" |
    "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/veltra-deb-src.sources >/dev/null
  "${sudo_cmd[@]}" apt-get update -q >&2
}

# Downloads the newest version of the Debian source package PACKAGE that the
# archive still has into the current folder: an index may list a version
# whose files the archive no longer holds.
download_source() {
  local package=$1 version
  for version in $(apt-cache showsrc "$package" | sed -n 's/^Version: //p' | sort -Vr); do
    if apt-get source --download-only -q "$package=$version" >&2; then
      return
    fi
    rm -f ./*
  done
  echo "build-deps.sh: no version of the source package '$package' could be downloaded" >&2
  exit 1
}

# Prints the folder of the Debian source package PACKAGE, unpacked with
# Debian's patches applied; it is downloaded only when no copy is cached.
debian_source() {
  local package=$1 downloads=$sources/downloads/$1 dsc tree
  mkdir -p "$downloads"
  if ! ls "$downloads"/*.dsc >/dev/null 2>&1; then
    ensure_source_index "$package"
    (cd "$downloads" && download_source "$package")
  fi
  dsc=$(ls "$downloads"/*.dsc | sort -V | tail -n 1)
  tree=$sources/$(basename "$dsc" .dsc)
  if [ ! -d "$tree" ]; then
    rm -rf "$tree.partial"
    dpkg-source --no-check -x "$dsc" "$tree.partial" >&2
    mv "$tree.partial" "$tree"
  fi
  echo "$tree"
}

# Prints the folder with sqlite3.c and sqlite3.h made from SQLite's sources
# (the generation runs tclsh and a few build tools on this machine).
sqlite_amalgamation() {
  local tree=$1 out=$1-amalgamation work
  if [ ! -f "$out/sqlite3.c" ]; then
    work=$(mktemp -d "$sources/sqlite-build.XXXXXX")
    (cd "$work" && "$tree/configure" --disable-tcl --disable-readline --disable-shared >/dev/null &&
       make -j2 sqlite3.c >/dev/null) >&2
    rm -rf "$out" && mkdir -p "$out.partial"
    cp "$work/sqlite3.c" "$work/sqlite3.h" "$out.partial/"
    mv "$out.partial" "$out"
    rm -rf "$work"
  fi
  echo "$out"
}

sqlite=$(sqlite_amalgamation "$(debian_source sqlite3)")
pugixml=$(debian_source pugixml)
pcre2=$(debian_source pcre2)

# hts_engine gets our patch in a copy of its tree of its own.
hts_pristine=$(debian_source htsengine)
hts_engine=$hts_pristine-utf8-paths
if [ ! -d "$hts_engine" ]; then
  rm -rf "$hts_engine.partial"
  cp -r "$hts_pristine" "$hts_engine.partial"
  patch -s -d "$hts_engine.partial" -p1 < "$recipe/hts_engine-utf8-paths.patch"
  mv "$hts_engine.partial" "$hts_engine"
fi

googletest=
if [ "$with_tests" = --with-tests ]; then
  googletest=/usr/src/googletest
fi

build=$(mktemp -d "${stage}.build.XXXXXX")
trap 'rm -rf "$build"' EXIT
rm -rf "$stage.partial"
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$recipe" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  "${launcher[@]}" -DCMAKE_INSTALL_PREFIX="$stage.partial" \
  -DSQLITE_AMALGAMATION_DIR="$sqlite" -DHTS_ENGINE_SOURCE_DIR="$hts_engine" \
  -DPUGIXML_SOURCE_DIR="$pugixml" -DPCRE2_SOURCE_DIR="$pcre2" -DGOOGLETEST_SOURCE_DIR="$googletest" >/dev/null
cmake --build "$build" -j2
cmake --install "$build" >/dev/null
mv "$stage.partial" "$stage"
