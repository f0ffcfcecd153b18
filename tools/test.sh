#!/usr/bin/env bash
# The whole test run: set-up, both builds (x86_64 and the i686 release),
# then every test program under wine64, windowed ones under Xvfb.
#   tools/test.sh [ctest arguments...]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${QM_BUILD_ROOT:-$top/build}
deps=${QM_DEPS_DIR:-$top/build/deps}
jobs=$(nproc)

start=$(date +%s)
"$top/tools/setup.sh" "$deps"

for arch in x86_64 i686; do
  if [ ! -f "$build/$arch/CMakeCache.txt" ]; then
    cmake -S "$top" -B "$build/$arch" -G "Unix Makefiles" \
      -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-$arch.cmake" \
      -DQM_DEPS_DIR="$deps" >/dev/null
  fi
done
# The i686 build is the release: compiled and linked, not run here.
cmake --build "$build/x86_64" -j"$jobs"
cmake --build "$build/i686" -j"$jobs"
# The release computes doubles as the tested build does.
"$top/tools/check-fp-flags" "$build/i686" -msse2 -mfpmath=sse -ffp-contract=off
"$top/tools/check-fp-flags" "$build/x86_64" -ffp-contract=off
# The distributed package of the release just built, with its checks.
QM_PACKAGE_NO_BUILD=1 "$top/tools/package.sh"
echo "test: builds done in $(( $(date +%s) - start )) s"

export QM_BUILD_DIR=$build/x86_64
cd "$build/x86_64"
# Windowed test programs run side by side on four lanes (an X server and a
# wine prefix each, tools/with-lanes); plain ones beside them.
lanes=${QM_TEST_LANES:-4}
"$top/tools/with-lanes" "$build/x86_64" "$lanes" bash -c '
  set -u
  # Every program runs once: a failure is a failure. (The sound device that
  # a fresh wine prefix can be slow to give is retried by the programs that
  # use it, tests/common/SoundDevice.cpp.)
  ctest --output-on-failure --no-tests=error -j"$1" --resource-spec-file "$QM_LANES_SPEC" "${@:2}"
  rc=$?
  # The benchmark program once at its tiny size, so that it keeps working;
  # no figure is checked.
  QM_BENCH_NO_BUILD=1 "$0/tools/bench.sh" tiny || rc=1
  exit $rc' "$top" "$jobs" "$@"
echo "test: all passed in $(( $(date +%s) - start )) s"
