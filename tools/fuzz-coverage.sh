#!/usr/bin/env bash
# Which lines of the project's code each fuzz target reaches. Builds the targets for
# clang's source-based coverage (build/fuzz-coverage), runs each once over its seeds,
# its findings and the working corpus that tools/fuzz.sh left in build/fuzz/corpus, and
# prints llvm-cov's report of the src/ files that the target links.
#
#   tools/fuzz-coverage.sh [TARGET...]
#   then, for the lines themselves:
#   llvm-cov-14 show build/fuzz-coverage/tests/fuzz/TARGET \
#     -instr-profile=build/fuzz-coverage/TARGET.profdata src/programfiles/framing.cpp
set -euo pipefail
cd "$(dirname "$0")/.."

tools/ensure-packages.sh
cmake -S . -B build/fuzz-coverage -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DTORVANEL_FUZZ=ON -DTORVANEL_FUZZ_COVERAGE=ON >/dev/null
cmake --build build/fuzz-coverage -j"$(nproc)" >/dev/null

targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
  for source in tests/fuzz/fuzz_*.cpp; do
    targets+=("$(basename "$source" .cpp)")
  done
fi

for target in "${targets[@]}"; do
  inputs=()
  for folder in "build/fuzz/corpus/$target" "tests/fuzz/seeds/$target" \
                "tests/fuzz/findings/$target"; do
    [[ -d "$folder" ]] && inputs+=("$folder")
  done
  binary=build/fuzz-coverage/tests/fuzz/$target
  rm -f "build/fuzz-coverage/$target.profraw"
  LLVM_PROFILE_FILE="build/fuzz-coverage/$target.profraw" "$binary" -runs=0 "${inputs[@]}" \
    >"build/fuzz-coverage/$target.log" 2>&1
  llvm-profdata-14 merge -sparse "build/fuzz-coverage/$target.profraw" \
    -o "build/fuzz-coverage/$target.profdata"
  echo "=== $target (inputs: ${inputs[*]})"
  llvm-cov-14 report "$binary" -instr-profile="build/fuzz-coverage/$target.profdata" \
    -show-region-summary=false -show-branch-summary=false "$PWD/src"
done
