#!/usr/bin/env bash
# Builds the fuzz targets of the parsers of outside data (clang, libFuzzer, ASan + UBSan) in
# build/fuzz and runs each for SECONDS (default 20) on its seed corpus in fuzz/corpus/<target>.
# New inputs the fuzzer finds go to build/fuzz/corpus/<target>, so the repository's corpus stays
# as committed. Exits non-zero at the first crash or sanitizer report.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
bash scripts/setup.sh --fuzz
build=build/fuzz
generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# Optimised, with assertions and debug lines kept: the fuzzer's worth is executions per second.
cmake -S . -B "$build" "${generator[@]}" "${launcher[@]}" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O2" \
  -DCMAKE_CXX_COMPILER=clang++-14 -DTARMAC_FUZZ=ON -DTARMAC_TESTS=OFF >/dev/null
cmake --build "$build" -j "${TARMAC_JOBS:-$(nproc)}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
total=0
for target in fuzz/corpus/*/; do
  name=$(basename "$target")
  found="$build/corpus/$name"
  mkdir -p "$found"
  log="$build/$name.log"
  echo "fuzz: $name for $seconds s"
  if ! "$build/fuzz/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$build/$name-" "$found" "$target" >"$log" 2>&1; then
    tail -40 "$log"
    echo "fuzz: $name FAILED (log $log, input $build/$name-*)"
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  total=$((total + ${runs:-0}))
  echo "fuzz: $name: ${runs:-0} executions, ${rate:-0} exec/s, no crash"
done
echo "fuzz: $total executions in all, no crash and no sanitizer report"
