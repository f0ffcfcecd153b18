#!/usr/bin/env bash
# The whole test run: set-up, both builds (x86_64 and the i686 release),
# then every test program under wine64, windowed ones under Xvfb.
#   tools/test.sh [ctest arguments...]
#   QM_TEST_LOAD=<n> tools/test.sh ...   n busy processes beside the run
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${QM_BUILD_ROOT:-$top/build}
deps=${QM_DEPS_DIR:-$top/build/deps}
jobs=$(nproc)

# Load mode: n plain shell loops keep n cores busy beside the tests, so
# that the tests show whether they wait for states or for time. They end
# with the run, however it ends.
load=${QM_TEST_LOAD:-0}
if ! [[ $load =~ ^[0-9]+$ ]]; then
  echo "test: QM_TEST_LOAD must be a number of busy processes, not \"$load\"" >&2
  exit 2
fi
load_pids=()
stop_load() {
  if [ ${#load_pids[@]} -gt 0 ]; then
    kill "${load_pids[@]}" 2>/dev/null || true
    wait "${load_pids[@]}" 2>/dev/null || true
    load_pids=()
  fi
}
start_load() {
  [ "$load" -gt 0 ] || return 0
  trap stop_load EXIT
  trap 'exit 130' INT TERM
  for ((i = 0; i < load; i++)); do
    ( while :; do :; done ) &
    load_pids+=($!)
  done
  echo "test: load mode, $load busy processes beside the tests"
}

start=$(date +%s)
"$top/tools/setup.sh" "$deps"

for arch in x86_64 i686; do
  if [ ! -f "$build/$arch/CMakeCache.txt" ]; then
    cmake -S "$top" -B "$build/$arch" -G "Unix Makefiles" \
      -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-$arch.cmake" \
      -DQM_DEPS_DIR="$deps" >/dev/null
  fi
done
cmake --build "$build/x86_64" -j"$jobs"
# The tested build computes doubles as the release does.
"$top/tools/check-fp-flags" "$build/x86_64" -ffp-contract=off
echo "test: x86_64 build done in $(( $(date +%s) - start )) s"

# The i686 build is the release: compiled, linked and packaged, never run
# here. It builds what ships (the programs and Vox.dll; the generator and
# the benchmarks run from the x86_64 build) beside the tests at a lower
# priority, so that the tests keep the cores they ask for and the compiler
# takes the rest; its output goes to build/i686-release.log and its end is
# waited for below.
release_log=$build/i686-release.log
(
  set -e
  nice -n 10 cmake --build "$build/i686" -j"$jobs" --target Quillmoor2 Quillmoor2_Game Vox
  # The release computes doubles as the tested build does.
  "$top/tools/check-fp-flags" "$build/i686" -msse2 -mfpmath=sse -ffp-contract=off
  # The distributed package of the release just built, with its checks.
  QM_PACKAGE_NO_BUILD=1 nice -n 10 "$top/tools/package.sh"
) > "$release_log" 2>&1 &
release_pid=$!
# A run that ends early (a failure, ^C) ends the release build with it.
kill_tree() {
  local child
  for child in $(pgrep -P "$1" || true); do kill_tree "$child"; done
  kill "$1" 2>/dev/null || true
}
stop_release() { [ -z "$release_pid" ] || kill_tree "$release_pid"; }

start_load
trap 'stop_load; stop_release' EXIT
trap 'exit 130' INT TERM
export QM_BUILD_DIR=$build/x86_64
cd "$build/x86_64"
# Windowed test programs run side by side on four lanes (an X server and a
# wine prefix each, tools/with-lanes); plain ones beside them.
lanes=${QM_TEST_LANES:-4}
rc=0
"$top/tools/with-lanes" "$build/x86_64" "$lanes" bash -c '
  set -u
  # Every program runs once: a failure is a failure. (Every lane'"'"'s prefix
  # has had its sound device opened once when it was made, tools/wine-prefix;
  # the programs that play sound still print any retry of their first open,
  # tests/common/SoundDevice.cpp.)
  ctest --output-on-failure --no-tests=error -j"$1" --resource-spec-file "$QM_LANES_SPEC" "${@:2}"
  rc=$?
  # Each entry'"'"'s time and its longest single test (tools/run-gtest), so that
  # a run shows where its time went and which tests come near their limit.
  echo "test: each entry'"'"'s time and its longest test:"
  awk '"'"'/^[0-9]+\/[0-9]+ Test: / { name = $3 }
       /^run-gtest: longest test / { longest[name] = $4 " " $5 " s" }
       /^Test time = / { printf "  %-28s %8.1f s   %s\n", name, $4, longest[name] }'"'"' \
    Testing/Temporary/LastTest.log | sort -k2 -n -r
  # The benchmark program once at its tiny size, so that it keeps working;
  # no figure is checked.
  QM_BENCH_NO_BUILD=1 "$0/tools/bench.sh" tiny || rc=1
  exit $rc' "$top" "$jobs" "$@" || rc=$?
echo "test: tests done in $(( $(date +%s) - start )) s"
# The busy processes load the tests, not the release build still running.
stop_load

release_rc=0
wait "$release_pid" || release_rc=$?
release_pid=
if [ $release_rc -eq 0 ]; then
  grep -E '^(check-fp-flags|package):' "$release_log" || true
  echo "test: i686 release built and packaged (build/i686-release.log)"
else
  echo "test: the i686 release failed; the end of build/i686-release.log:" >&2
  tail -n 60 "$release_log" >&2
  rc=1
fi
[ $rc -eq 0 ] || { echo "test: FAILED after $(( $(date +%s) - start )) s" >&2; exit $rc; }
echo "test: all passed in $(( $(date +%s) - start )) s"
