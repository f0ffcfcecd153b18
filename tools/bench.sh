#!/usr/bin/env bash
# Builds and runs the benchmark program under wine64, inside Xvfb when there
# is no DISPLAY (the drawing figures need GDI surfaces).
#   tools/bench.sh [full|tiny] [figure...]
# QM_BENCH_NO_BUILD=1 skips the build (tools/test.sh has built everything).
# The figure map-ai (the computer side's decisions) is the program
# qm_bench_ai; it runs when it is named or when no figure is named.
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
  cmake --build "$build/$arch" -j"$(nproc)" --target qm_bench qm_bench_ai >/dev/null
fi

export QM_BUILD_DIR=$build/$arch
size=${1:-full}
[ $# -gt 0 ] && shift
figures=()
ai=0
[ $# -eq 0 ] && ai=1
for f in "$@"; do
  if [ "$f" = map-ai ]; then ai=1; else figures+=("$f"); fi
done
run() {
  if [ -n "${DISPLAY:-}" ]; then
    "$top/tools/wine-run" "$@"
  else
    xvfb-run -a -s "-screen 0 1024x768x24" "$top/tools/wine-run" "$@"
  fi
}
rc=0
if [ $# -eq 0 ] || [ ${#figures[@]} -gt 0 ]; then
  run "$build/$arch/tools/bench/qm_bench.exe" "$size" "${figures[@]}" || rc=$?
fi
if [ $ai -eq 1 ]; then
  run "$build/$arch/tools/bench/qm_bench_ai.exe" "$size" || rc=$?
fi
exit $rc
