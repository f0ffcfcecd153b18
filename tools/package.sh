#!/usr/bin/env bash
# Builds the 32-bit release and assembles what a user downloads:
#   build/package/Quillmoor2/            the folder (programs, Vox.dll, default\, ...)
#   build/package/Quillmoor2-<version>.zip
#   build/package/Quillmoor2-<version>-debug/   the programs' debug information
# The programs are stripped into the folder; their debug information stays in
# the debug folder (each stripped file names its ".debug" file). The default
# project comes from the x86_64 build, which writes it by running the
# generator. Prints the package's path and sizes, then checks it
# (tools/check-package).
#   tools/package.sh
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${QM_BUILD_ROOT:-$top/build}
deps=${QM_DEPS_DIR:-$top/build/deps}
jobs=${QM_JOBS:-$(nproc)}

if [ -z "${QM_PACKAGE_NO_BUILD:-}" ]; then
  "$top/tools/setup.sh" "$deps"
  for arch in x86_64 i686; do
    if [ ! -f "$build/$arch/CMakeCache.txt" ]; then
      cmake -S "$top" -B "$build/$arch" -G "Unix Makefiles" \
        -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-$arch.cmake" \
        -DQM_DEPS_DIR="$deps" >/dev/null
    fi
  done
  cmake --build "$build/i686" -j"$jobs" --target Quillmoor2 Quillmoor2_Game Vox
  cmake --build "$build/x86_64" -j"$jobs" --target default_project
fi

rel=$build/i686
# The release is the optimized build with debug information (-O2 -g), which
# the stripping below splits.
for program in editor/stage/CMakeFiles/Quillmoor2.dir game/shell/CMakeFiles/Quillmoor2_Game.dir; do
  flags=" $(sed -n 's/^CXX_FLAGS = //p' "$rel/$program/flags.make") "
  for flag in -O2 -g; do
    case $flags in
      *" $flag "*) ;;
      *) echo "package: $rel/$program is compiled without $flag:$flags" >&2; exit 1 ;;
    esac
  done
done
version=$(cat "$rel/version.txt")
pkg=$build/package
folder=$pkg/Quillmoor2
debug=$pkg/Quillmoor2-$version-debug
zip=$pkg/Quillmoor2-$version.zip
rm -rf "$pkg"
mkdir -p "$pkg"
"$top/tools/assemble-package" "$folder" \
  "$rel/editor/stage/Quillmoor2.exe" "$rel/game/shell/Quillmoor2_Game.exe" "$rel/audio/vox/Vox.dll" \
  "$build/x86_64/default" i686-w64-mingw32-objcopy "$debug"
# The zip names its Japanese files in UTF-8 with the format's UTF-8 flag
# (bit 11), which unpackers read as such; the folder is its only entry at
# the top.
(cd "$pkg" && python3 - "$zip" Quillmoor2 <<'PY'
import os, sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED, compresslevel=9) as z:
    for root, dirs, files in os.walk(sys.argv[2]):
        dirs.sort()
        z.write(root)
        for name in sorted(files):
            z.write(os.path.join(root, name))
PY
)

size() { stat -c %s "$1" | awk '{ printf "%.1f MB (%d bytes)", $1 / 1048576, $1 }'; }
echo "package: $zip, $(size "$zip")"
echo "package: folder $folder"
for f in Quillmoor2.exe Quillmoor2_Game.exe Vox.dll; do
  echo "package:   $f $(size "$folder/$f")"
done
echo "package: debug information in $debug"
"$top/tools/check-package" "$folder" "$build/x86_64/default" "$version" "$zip"
