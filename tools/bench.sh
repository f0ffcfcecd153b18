#!/usr/bin/env bash
# Builds and runs the benchmark program under wine64, inside Xvfb when there
# is no DISPLAY (the drawing figures need GDI surfaces).
#   tools/bench.sh [full|tiny] [figure...]
# QM_BENCH_NO_BUILD=1 skips the build (tools/test.sh has built everything).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${QM_BUILD_ROOT:-$top/build}
deps=${QM_DEPS_DIR:-$top/build/deps}
arch=x86_64

if [ -z "${QM_BENCH_NO_BUILD:-}" ]; then
  if [ ! -f "$build/$arch/CMakeCache.txt" ]; then
    "$top/tools/setup.sh" "$deps"
    cmake -S "$top" -B "$build/$arch" -G "Unix Makefiles" \
      -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-$arch.cmake" \
      -DQM_DEPS_DIR="$deps" >/dev/null
  fi
  cmake --build "$build/$arch" -j"$(nproc)" --target qm_bench >/dev/null
fi

export QM_BUILD_DIR=$build/$arch
exe=$build/$arch/tools/bench/qm_bench.exe
if [ -n "${DISPLAY:-}" ]; then
  exec "$top/tools/wine-run" "$exe" "$@"
else
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$top/tools/wine-run" "$exe" "$@"
fi
