#!/usr/bin/env bash
# Builds the editor and the game and starts the editor on a fresh copy of
# the generated default project (build/run-project), with the game program
# in the project folder where the test play finds it; under wine, inside
# Xvfb when there is no DISPLAY.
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
# The program targets also place our Ogg player Vox.dll beside them.
cmake --build "$build/$arch" -j"$(nproc)" --target Quillmoor2 Quillmoor2_Game default_project

project=$build/run-project
rm -rf "$project"
cp -r "$build/$arch/default" "$project"
cp "$build/$arch/game/shell/Quillmoor2_Game.exe" "$project/"
cd "$project"
export QM_BUILD_DIR=$build/$arch QM_TIMEOUT=${QM_TIMEOUT:-0}
exe=$build/$arch/editor/stage/Quillmoor2.exe
if [ -n "${DISPLAY:-}" ]; then
  exec "$top/tools/wine-run" "$exe"
else
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$top/tools/wine-run" "$exe"
fi
