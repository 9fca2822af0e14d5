#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang (in build/fuzz) and runs each
# for SECONDS (default 20), as many at once as there are cores.
#
#   tools/fuzz.sh [SECONDS] [TARGET...]     e.g. tools/fuzz.sh 300 fuzz_framing
#
# Each target starts from its committed seeds (tests/fuzz/seeds/<target>/), its earlier
# findings and its working corpus (build/fuzz/corpus/<target>/, kept between runs), with
# its dictionary (tests/fuzz/dict/<target>.dict). An input that breaks a property or
# crashes is kept as tests/fuzz/findings/<target>/crash-<hash>: from then on the replay
# test of ./test.sh runs it, so commit it together with the fix.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-20}
[[ $# -gt 0 ]] && shift
if ! [[ "$seconds" =~ ^[0-9]+$ ]]; then
  echo "usage: tools/fuzz.sh [SECONDS] [TARGET...]" >&2
  exit 2
fi

fuzz_start=$SECONDS
tools/ensure-packages.sh
cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DTORVANEL_FUZZ=ON -DTORVANEL_FUZZ_COVERAGE=OFF >/dev/null
cmake --build build/fuzz -j"$(nproc)"

targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
  for source in tests/fuzz/fuzz_*.cpp; do
    targets+=("$(basename "$source" .cpp)")
  done
fi

symbolizer=$(command -v llvm-symbolizer-14 || command -v llvm-symbolizer || true)
[[ -n "$symbolizer" ]] && export ASAN_SYMBOLIZER_PATH="$symbolizer"
# A 16 MB quarantine still catches a use after a recent free, and keeps the targets that
# write through QSettings at their speed: the default 256 MB one slows them tenfold.
export ASAN_OPTIONS="detect_leaks=1:quarantine_size_mb=16"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

logs=build/fuzz/logs
mkdir -p "$logs"

run_target() {
  local target=$1
  local corpus=build/fuzz/corpus/$target
  local findings=tests/fuzz/findings/$target
  local dict=tests/fuzz/dict/$target.dict
  mkdir -p "$corpus" "$findings"
  local args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
              -artifact_prefix="$findings/")
  [[ -f "$dict" ]] && args+=(-dict="$dict")
  local status=0
  "build/fuzz/tests/fuzz/$target" "${args[@]}" "$corpus" "tests/fuzz/seeds/$target" \
    "$findings" >"$logs/$target.log" 2>&1 || status=$?
  echo "$status" >"$logs/$target.status"
}

echo "Fuzzing ${#targets[@]} targets for ${seconds} s each, $(nproc) at a time"
for target in "${targets[@]}"; do
  if [[ ! -x "build/fuzz/tests/fuzz/$target" ]]; then
    echo "no such fuzz target: $target" >&2
    exit 2
  fi
  while [[ $(jobs -rp | wc -l) -ge $(nproc) ]]; do
    wait -n || true
  done
  rm -f "$logs/$target.status"
  run_target "$target" &
done
wait

passed=0
failed=0
for target in "${targets[@]}"; do
  log=$logs/$target.log
  if [[ "$(cat "$logs/$target.status" 2>/dev/null)" == 0 ]]; then
    passed=$((passed + 1))
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -1)
    corpus=$(grep -o 'corp: [0-9]*/[0-9a-zA-Z]*' "$log" | tail -1)
    echo "  $target: ${runs:-?} runs, $coverage, $corpus, every property kept"
  else
    failed=$((failed + 1))
    echo "  $target: FAILED, finding kept in tests/fuzz/findings/$target/ (log: $log)"
    grep -E -A3 '^\*\*\* Property failed|^==[0-9]+==ERROR|runtime error|^SUMMARY' "$log" | head -40 |
      sed 's/^/      /'
    grep -E 'Test unit written to' "$log" | sed 's/^/      /' || true
  fi
done
echo "Fuzzing done in $((SECONDS - fuzz_start)) s (build and runs)"
echo "fuzz: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
