#!/usr/bin/env bash
# Builds the editor and starts it on a fresh copy of the generated default
# project (build/run-project), under wine; with no DISPLAY it runs inside
# Xvfb.
#   tools/run-editor.sh
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${QM_BUILD_ROOT:-$top/build}
deps=${QM_DEPS_DIR:-$top/build/deps}
arch=x86_64

"$top/tools/setup.sh" "$deps"
if [ ! -f "$build/$arch/CMakeCache.txt" ]; then
  cmake -S "$top" -B "$build/$arch" -G "Unix Makefiles" \
    -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-$arch.cmake" \
    -DQM_DEPS_DIR="$deps" >/dev/null
fi
# The editor's target also places our Ogg player Vox.dll beside it.
cmake --build "$build/$arch" -j"$(nproc)" --target Quillmoor2 default_project

project=$build/run-project
rm -rf "$project"
cp -r "$build/$arch/default" "$project"
cd "$project"
export QM_BUILD_DIR=$build/$arch QM_TIMEOUT=${QM_TIMEOUT:-0}
exe=$build/$arch/editor/stage/Quillmoor2.exe
if [ -n "${DISPLAY:-}" ]; then
  exec "$top/tools/wine-run" "$exe"
else
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$top/tools/wine-run" "$exe"
fi
