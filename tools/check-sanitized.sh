#!/usr/bin/env bash
# Builds the whole suite with AddressSanitizer and UndefinedBehaviorSanitizer (Debug,
# in build/sanitized) and runs it offscreen with leak detection on. Any report fails
# the test that made it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/ensure-packages.sh
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined"
# Debug, with line tables only (-g1): the reports name file and line, and the build
# stays short enough for CI on two cores.
cmake -S . -B build/sanitized -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1" \
  -DCMAKE_CXX_FLAGS="$sanitizers -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" >/dev/null
cmake --build build/sanitized -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build/sanitized --output-on-failure --no-tests=error -j"$(nproc)"
