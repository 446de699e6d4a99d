#!/usr/bin/env bash
# Set up a machine of this kind, build everything and run every test through CTest.
# TARMAC_BUILD_DIR (default build/test) and TARMAC_SANITIZE (default ON) choose the build;
# TARMAC_JOBS (default: all cores) is how many compilers and tests run at once.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build="${TARMAC_BUILD_DIR:-build/test}"
sanitize="${TARMAC_SANITIZE:-ON}"
jobs="${TARMAC_JOBS:-$(nproc)}"
generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
cmake -S . -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Debug -DTARMAC_SANITIZE="$sanitize" -DTARMAC_WERROR=ON
cmake --build "$build" -j "$jobs"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
ctest --test-dir "$build" --output-on-failure -j "$jobs" "$@"
