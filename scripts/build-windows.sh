#!/usr/bin/env bash
# Cross-builds Veltra for Windows with mingw-w64 on Debian 12:
#   scripts/build-windows.sh [x64|x86|all]      (all by default)
# x64 builds into build-windows-x64/ with the test programs (they run under
# Wine: scripts/test-windows.sh); x86 into build-windows-x86/ without them,
# since 32-bit code cannot run on the build machines.
# The dependencies are built from Debian's source packages (recipe:
# cmake/windows-deps) into a cache folder outside the checkout,
# $VELTRA_CACHE (default ~/.cache/veltra), once per version of the recipe.
set -euo pipefail
cd "$(dirname "$0")/.."
checkout=$(pwd)

case "${1:-all}" in
  x64|x86) arches=("$1") ;;
  all) arches=(x64 x86) ;;
  *) echo "usage: build-windows.sh [x64|x86|all]" >&2; exit 2 ;;
esac

bash scripts/setup-deps.sh windows

export VELTRA_CACHE=${VELTRA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/veltra}
mkdir -p "$VELTRA_CACHE/windows-deps"

# The staged dependencies are named after a hash of everything that makes
# them, so a change to the recipe or the toolchains builds a fresh set.
recipe_hash=$(cd cmake && find windows-deps toolchains -type f -print0 | sort -z | xargs -0 sha256sum |
              sha256sum | cut -c1-12)

for arch in "${arches[@]}"; do
  case "$arch" in
    x64) toolchain=mingw-w64-x86_64.cmake tests=ON deps_option=--with-tests ;;
    x86) toolchain=mingw-w64-i686.cmake tests=OFF deps_option= ;;
  esac
  stage=$VELTRA_CACHE/windows-deps/$arch-$recipe_hash
  # One build of a stage at a time, whichever checkout asks for it.
  (
    flock 9
    if [ ! -d "$stage" ]; then
      echo "Building the $arch dependencies into $stage" >&2
      start=$SECONDS
      bash cmake/windows-deps/build-deps.sh "$arch" "$stage" $deps_option
      echo "The $arch dependencies took $((SECONDS - start)) s" >&2
    fi
  ) 9>"$stage.lock"

  # Optimised as the native build is (-O2), without its debug information:
  # GDB's format is of no use to Windows' debuggers, makes the modules seven
  # times larger and the build a third slower.
  build=build-windows-$arch
  # Libraries and headers found in another set of dependencies than the one
  # the build folder was last configured with are forgotten.
  configured_with=$build/windows-deps-folder
  fresh=()
  if [ -f "$build/CMakeCache.txt" ] && [ "$(cat "$configured_with" 2>/dev/null)" != "$stage" ]; then
    fresh=(--fresh)
  fi
  cmake "${fresh[@]}" -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$checkout/cmake/toolchains/$toolchain" \
    -DVELTRA_WINDOWS_DEPS="$stage" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DVELTRA_BUILD_TESTS=$tests
  echo "$stage" > "$configured_with"
  cmake --build "$build" -j2
done

echo "Windows modules:"
for arch in "${arches[@]}"; do
  find "$checkout/build-windows-$arch/bin" -maxdepth 1 -name '*.dll' -printf '  %p\n' 2>/dev/null || true
done

# The installer takes both modules, so it is made when both are built; it
# is made again only when one of its inputs is newer.
installer=$checkout/build-windows-x64/veltra-setup.exe
x64_module=$checkout/build-windows-x64/bin/orvane_veltra.dll
x86_module=$checkout/build-windows-x86/bin/orvane_veltra.dll
database=$checkout/build-windows-x64/resources.db
if [ -f "$x64_module" ] && [ -f "$x86_module" ] && [ -f "$database" ]; then
  if [ ! -f "$installer" ] || [ -n "$(find "$x64_module" "$x86_module" "$database" tools/windows-installer data \
                                         -newer "$installer" -print -quit)" ]; then
    makensis -V2 -DSOURCE_DIR="$checkout" -DX64_MODULE="$x64_module" -DX86_MODULE="$x86_module" \
      -DDATABASE="$database" -DOUTFILE="$installer" tools/windows-installer/veltra.nsi
  fi
  echo "Installer: $installer"
fi
