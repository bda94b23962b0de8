#!/usr/bin/env bash
# Builds the Debian package of Veltra from the tree: the tools, the
# speech-dispatcher module with its configuration, the resource database
# with both voices, the documentation and the license notices.
#
#     bash scripts/package-deb.sh        # writes build/veltra_VERSION_ARCH.deb
#
# The build folder is VELTRA_BUILD_DIR (default build); the version
# VELTRA_VERSION (default 0.1.0). The script prints the package's path.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${VELTRA_BUILD_DIR:-build}"
version="${VELTRA_VERSION:-0.1.0}"

bash scripts/setup-deps.sh package >&2
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr >&2
cmake --build "$build" -j"$(nproc)" --target veltra-say veltra-host sd_veltra resources_db >&2

stage="$build/deb/veltra"
rm -rf "$stage"
DESTDIR="$PWD/$stage" cmake --install "$build" --strip >&2

# Debian keeps a package's licenses in one copyright file.
doc="$stage/usr/share/doc/veltra"
{
  echo "Veltra: text-to-speech for Russian and Belarusian."
  echo "The data in resources.db come from the sources below, each under its license."
  for notice in $(cd "$doc/notices" && find . -name NOTICE | sort); do
    echo
    echo "===== data/${notice#./} ====="
    cat "$doc/notices/$notice"
  done
} > "$doc/copyright"

arch="$(dpkg --print-architecture)"
mkdir -p "$stage/DEBIAN"
# The Debian libraries the programs link, with the versions they need.
workdir="$(mktemp -d)"
trap 'rm -rf "$workdir"' EXIT
mkdir -p "$workdir/debian"
printf 'Source: veltra\n\nPackage: veltra\nArchitecture: any\n' > "$workdir/debian/control"
binaries=("$stage"/usr/bin/* "$stage"/usr/lib/speech-dispatcher-modules/sd_veltra)
absolute=()
for binary in "${binaries[@]}"; do absolute+=("$PWD/$binary"); done
depends="$(cd "$workdir" && dpkg-shlibdeps -O "${absolute[@]}" | sed -n 's/^shlibs:Depends=//p')"

cat > "$stage/DEBIAN/control" <<CONTROL
Package: veltra
Version: $version
Architecture: $arch
Maintainer: Veltra developers <veltra@localhost>
Installed-Size: $(du -sk "$stage/usr" | cut -f1)
Depends: $depends
Recommends: speech-dispatcher
Section: sound
Priority: optional
Description: offline text-to-speech for Russian and Belarusian
 Veltra speaks Russian and Belarusian with two voices, "Veltra Russian" and
 "Veltra Belarussian", without a network. This package holds the
 speech-dispatcher output module sd_veltra (so the GNOME screen reader and
 every speech-dispatcher client can use the voices after a restart of
 speech-dispatcher), the command-line tools veltra-say and veltra-host, and
 the resource database with both voices.
CONTROL
echo /etc/speech-dispatcher/modules/veltra.conf > "$stage/DEBIAN/conffiles"

package="$build/veltra_${version}_${arch}.deb"
dpkg-deb --root-owner-group -Zxz --build "$stage" "$package" >&2
echo "$package"
