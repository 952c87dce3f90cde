#!/usr/bin/env bash
# Installs what is missing, checks the sources' format, builds with the sanitizers, and runs every test
# (drawing tests under Xvfb when no display). ZUMI_SKIP_FORMAT_CHECK=1 skips the format check.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh install
bash tools/check_layers.sh
bash tools/check_format.sh
bash tools/setup.sh debug

xvfb_pid=""
if [ -z "${DISPLAY:-}" ]; then
  export DISPLAY=:97
  Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true' EXIT
  for _ in $(seq 50); do [ -e /tmp/.X11-unix/X97 ] && break; sleep 0.1; done
fi
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS="suppressions=$(pwd)/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1
# Mesa's software renderer draws on the calling thread: no driver worker threads are left for the leak
# checker to stop at a test program's exit (it can crash on them while they are torn down).
export LP_NUM_THREADS=${LP_NUM_THREADS:-0}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null}
mkdir -p build/debug/test-output
# A test program that passes can still be failed by the leak checker's own crash while it stops the
# program's threads at exit ("Tracer caught signal 11"), now and then, on a loaded machine; a failed test is
# run once more, so only a failure that repeats fails the run (both tries show in the log).
ctest --test-dir build/debug --output-on-failure -j "$(nproc)" --timeout 300 --repeat until-pass:2

# Each test program once more as a single process, its tests in shuffled order: no test may depend on
# what another left behind. ZUMI_TEST_SEED repeats a failing order (0 or unset: a new seed, printed).
seed=${ZUMI_TEST_SEED:-0}
if [ "$seed" = 0 ]; then seed=$(( $(date +%s) % 99999 + 1 )); fi
echo "single-process shuffled runs: --gtest_random_seed=$seed (repeat with ZUMI_TEST_SEED=$seed)"
# The long autoplay run has had its own process under CTest; it is left out here. Leaks were checked test by
# test under CTest; here the leak checker is off, since its exit-time thread stop can itself crash on the
# driver and audio threads of a process that has opened hundreds of windows and devices.
for program in engine_tests game_tests; do
  filter='*'
  [ "$program" = game_tests ] && filter='-AutoPlayLongRun.*'
  if ! (cd build/debug/tests && ASAN_OPTIONS=detect_leaks=0:abort_on_error=0 ./$program --gtest_shuffle --gtest_random_seed="$seed" --gtest_filter="$filter" \
      >../test-output/$program-shuffled.log 2>&1); then
    tail -n 60 build/debug/test-output/$program-shuffled.log
    echo "$program failed as one shuffled process (seed $seed); the whole log: build/debug/test-output/$program-shuffled.log"
    exit 1
  fi
  grep -E "^\[  PASSED  \]" build/debug/test-output/$program-shuffled.log || true
done
