#!/usr/bin/env bash
# Installs what the build and the tests need on a Debian 12 machine and builds
# libpng, libogg and libvorbis for both MinGW targets from Debian's source
# packages. Safe to run again: it only does what is missing.
#
#   tools/setup.sh [deps-folder]     (default: build/deps)
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
deps=${1:-$top/build/deps}
mkdir -p "$deps"
deps=$(cd "$deps" && pwd)

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
# Another session's apt run holds the lock for a while: wait for it.
apt_get=("${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)

packages=(
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix
  libz-mingw-w64-dev
  wine64 xvfb xauth fonts-ipafont-gothic fonts-ipafont-mincho
  cmake make dpkg-dev googletest locales python3
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

# Libraries that Debian packages for no MinGW target: each source package is
# fetched into the deps folder and built for both targets (see build_* below).
# A source package counts as present once its unpacked folder is there.
source_packages=(libpng1.6 libogg libvorbis)
src_dir() { compgen -G "$deps/$1-[0-9]*/" | head -n 1 || true; }
need_src=()
for s in "${source_packages[@]}"; do
  [ -n "$(src_dir "$s")" ] || need_src+=("$s")
done

# The deb-src entries mirror the machine's own binary entries: the same
# URIs, suites, components and keys, taken from its apt configuration (the
# one-line sources.list files and the deb822 .sources files). Only suites of
# the installed release are kept, so a third-party source without source
# packages does not break the update.
srclist=/etc/apt/sources.list.d/quillmoor-src.sources
derive_src_entries() {
  local codename
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  local files=()
  [ -f /etc/apt/sources.list ] && files+=(/etc/apt/sources.list)
  for f in /etc/apt/sources.list.d/*.list; do [ -f "$f" ] && files+=("$f"); done
  for f in "${files[@]}"; do
    awk -v codename="$codename" '
      function keep(suite) {
        return codename == "" || suite == codename || index(suite, codename "-") == 1
      }
      /^[ \t]*deb[ \t]/ {
        sub(/#.*/, "")
        opts = ""
        if (match($0, /\[[^]]*\]/)) {
          opts = substr($0, RSTART + 1, RLENGTH - 2)
          $0 = substr($0, 1, RSTART - 1) substr($0, RSTART + RLENGTH)
        }
        if (NF < 3 || !keep($3)) next
        comps = ""
        for (i = 4; i <= NF; i++) comps = comps (comps == "" ? "" : " ") $i
        print "Types: deb-src"
        print "URIs: " $2
        print "Suites: " $3
        if (comps != "") print "Components: " comps
        n = split(opts, o, /[ \t]+/)
        for (i = 1; i <= n; i++) {
          if (o[i] ~ /^signed-by=/) print "Signed-By: " substr(o[i], 11)
          if (o[i] == "trusted=yes") print "Trusted: yes"
        }
        print ""
      }' "$f"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && [ "$f" != "$srclist" ] || continue
    # Paragraph mode: one stanza a record, one line a field; continuation
    # lines (an inline key) stay with the field above them.
    awk -v codename="$codename" '
      BEGIN { RS = ""; FS = "\n" }
      function keep(suite) {
        return codename == "" || suite == codename || index(suite, codename "-") == 1
      }
      {
        nf = 0; isdeb = 0; enabled = 1; suites = ""
        for (i = 1; i <= NF; i++) {
          line = $i
          if (line ~ /^#/) continue
          if (line ~ /^[ \t]/) { if (nf > 0) text[nf] = text[nf] "\n" line; continue }
          name = line; sub(/:.*/, "", name)
          value = line; sub(/^[^:]*:[ \t]*/, "", value)
          lname = tolower(name)
          if (lname == "types") { n = split(value, t, /[ \t]+/); for (k = 1; k <= n; k++) if (t[k] == "deb") isdeb = 1; continue }
          if (lname == "enabled") { if (tolower(value) == "no") enabled = 0; continue }
          if (lname == "architectures") continue
          if (lname == "suites") {
            n = split(value, s, /[ \t]+/)
            for (k = 1; k <= n; k++) if (s[k] != "" && keep(s[k])) suites = suites (suites == "" ? "" : " ") s[k]
            continue
          }
          text[++nf] = line
        }
        if (!isdeb || !enabled || suites == "") next
        print "Types: deb-src"
        print "Suites: " suites
        for (i = 1; i <= nf; i++) print text[i]
        print ""
      }' "$f"
  done
}

updated=0
if [ ${#need_src[@]} -gt 0 ]; then
  entries=$(derive_src_entries)
  if [ -z "$entries" ]; then
    echo "setup: the apt configuration holds no deb entry of this release to take a deb-src entry from" >&2
    exit 1
  fi
  if [ ! -f "$srclist" ] || [ "$(cat "$srclist")" != "$entries" ]; then
    printf '%s\n' "$entries" | "${sudo_cmd[@]}" tee "$srclist" >/dev/null
    updated=1
  fi
  # A source list written by an earlier run whose update did not finish.
  for s in "${need_src[@]}"; do
    apt-cache showsrc "$s" 2>/dev/null | grep -q "^Package: $s\$" || updated=1
  done
fi

# The package lists have a lock of their own, which the dpkg lock timeout
# above does not cover: while another apt run updates them, wait for it.
apt_update() {
  local err=$deps/apt-update.err i
  for ((i = 0; i < 60; i++)); do
    "${apt_get[@]}" update -qq 2>"$err" && return 0
    grep -q 'Could not get lock' "$err" || break
    [ "$i" -eq 0 ] && echo "setup: the package lists are locked by another apt run; waiting"
    sleep 10
  done
  cat "$err" >&2
  return 1
}
if [ ${#missing[@]} -gt 0 ] || [ "$updated" -eq 1 ]; then
  apt_update
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  "${apt_get[@]}" install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Wine takes its file-name encoding from the Unix locale: without a real
# ja_JP.UTF-8 locale, Japanese file names cannot be created at all.
if ! locale -a 2>/dev/null | grep -qi '^ja_JP\.utf-\?8$'; then
  echo "setup: generating the ja_JP.UTF-8 locale"
  "${sudo_cmd[@]}" localedef -i ja_JP -f UTF-8 ja_JP.UTF-8
fi

# Every version the sources list is tried, newest first: a mirror may list a
# version (a security update, say) whose files it does not hold.
fetch_source() {
  local s=$1 v
  for v in $(apt-cache showsrc "$s" 2>/dev/null |
             awk -v pkg="$s" '/^Package: /{p=$2} /^Version: /{if (p == pkg) print $2}' | sort -urV); do
    if (cd "$deps" && apt-get source -qq "$s=$v" >/dev/null 2>&1); then return 0; fi
  done
  return 1
}
for s in "${need_src[@]}"; do
  echo "setup: fetching the $s source package"
  if ! fetch_source "$s" || [ -z "$(src_dir "$s")" ]; then
    echo "setup: could not fetch the $s source package" >&2
    exit 1
  fi
done

# cmake_build <name> <source> <arch> [cmake options...]: a static release
# build installed into the arch's prefix.
cmake_build() {
  local name=$1 src=$2 arch=$3
  shift 3
  echo "setup: building $name for $arch"
  local bdir=$deps/build-$name-$arch
  rm -rf "$bdir"
  cmake -S "$src" -B "$bdir" -G "Unix Makefiles" \
    -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-$arch.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$deps/$arch" \
    -DBUILD_SHARED_LIBS=OFF "$@" >/dev/null
  cmake --build "$bdir" -j"$(nproc)" >/dev/null
  cmake --install "$bdir" >/dev/null
}

for arch in x86_64 i686; do
  prefix=$deps/$arch
  if [ ! -f "$prefix/lib/libpng16.a" ]; then
    cmake_build libpng "$(src_dir libpng1.6)" "$arch" \
      -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
      -DSKIP_INSTALL_PROGRAMS=ON -DSKIP_INSTALL_EXECUTABLES=ON \
      -DSKIP_INSTALL_FILES=ON -DPNG_HARDWARE_OPTIMIZATIONS=OFF
  fi
  if [ ! -f "$prefix/lib/libogg.a" ]; then
    cmake_build libogg "$(src_dir libogg)" "$arch" \
      -DINSTALL_DOCS=OFF -DINSTALL_PKG_CONFIG_MODULE=OFF \
      -DINSTALL_CMAKE_PACKAGE_MODULE=OFF -DBUILD_TESTING=OFF
  fi
  if [ ! -f "$prefix/lib/libvorbisfile.a" ] || [ ! -f "$prefix/lib/libvorbisenc.a" ]; then
    # libogg is named outright: the search would otherwise look at the
    # machine's own (Linux) libogg through pkg-config.
    cmake_build libvorbis "$(src_dir libvorbis)" "$arch" \
      -DINSTALL_CMAKE_PACKAGE_MODULE=OFF \
      -DOGG_INCLUDE_DIR="$prefix/include" -DOGG_LIBRARY="$prefix/lib/libogg.a"
  fi
done
echo "setup: ready"
