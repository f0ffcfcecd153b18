#!/usr/bin/env bash
# Installs what the build and the tests need on a Debian 12 machine and builds
# libpng for both MinGW targets. Safe to run again: it only does what is missing.
#
#   tools/setup.sh [deps-folder]     (default: build/deps)
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
deps=${1:-$top/build/deps}
mkdir -p "$deps"

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

packages=(
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix
  libz-mingw-w64-dev
  wine64 xvfb xauth fonts-ipafont-gothic fonts-ipafont-mincho
  cmake make dpkg-dev googletest ccache locales
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

# libpng is not packaged for MinGW: its Debian source package is built below.
srclist=/etc/apt/sources.list.d/quillmoor-src.sources
need_src=0
if ! compgen -G "$deps/libpng1.6-*/CMakeLists.txt" >/dev/null; then need_src=1; fi
if [ $need_src -eq 1 ] && [ ! -f "$srclist" ]; then
  "${sudo_cmd[@]}" tee "$srclist" >/dev/null <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  updated=0
else
  updated=1
fi

if [ ${#missing[@]} -gt 0 ] || [ "${updated}" -eq 0 ]; then
  "${sudo_cmd[@]}" apt-get update -qq
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Wine takes its file-name encoding from the Unix locale: without a real
# ja_JP.UTF-8 locale, Japanese file names cannot be created at all.
if ! locale -a 2>/dev/null | grep -qi '^ja_JP\.utf-\?8$'; then
  echo "setup: generating the ja_JP.UTF-8 locale"
  "${sudo_cmd[@]}" localedef -i ja_JP -f UTF-8 ja_JP.UTF-8
fi

if [ $need_src -eq 1 ]; then
  echo "setup: fetching the libpng1.6 source package"
  (cd "$deps" && apt-get source -qq libpng1.6 >/dev/null 2>&1)
fi
pngsrc=$(ls -d "$deps"/libpng1.6-*/ | head -n 1)

for arch in x86_64 i686; do
  prefix=$deps/$arch
  if [ -f "$prefix/lib/libpng.a" ] || [ -f "$prefix/lib/libpng16.a" ]; then continue; fi
  echo "setup: building libpng for $arch"
  bdir=$deps/build-libpng-$arch
  rm -rf "$bdir"
  cmake -S "$pngsrc" -B "$bdir" -G "Unix Makefiles" \
    -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-$arch.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DSKIP_INSTALL_PROGRAMS=ON -DSKIP_INSTALL_EXECUTABLES=ON \
    -DSKIP_INSTALL_FILES=ON -DPNG_HARDWARE_OPTIMIZATIONS=OFF >/dev/null
  cmake --build "$bdir" -j"$(nproc)" >/dev/null
  cmake --install "$bdir" >/dev/null
done
echo "setup: ready"
