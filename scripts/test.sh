#!/usr/bin/env bash
# Sets up what is missing, checks that every C++ file is formatted, then builds and runs the test
# suite three times: without Qt (the engine and quenmar-check only), plain, and under
# AddressSanitizer and UndefinedBehaviorSanitizer; then runs each fuzz target 30 seconds. The
# test presets build with -Werror. clang-tidy is not part of it (5 to 9 minutes on 2 cores):
# scripts/tidy.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

echo "=== format ==="
# The tree was formatted once (the commit in .git-blame-ignore-revs) and stays so.
if ! git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror; then
  echo "These files are not formatted as .clang-format says: run clang-format -i on them." >&2
  exit 1
fi

export QT_QPA_PLATFORM=offscreen
for preset in nogui dev asan; do
  echo "=== $preset build ==="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  echo "=== $preset tests ==="
  ctest --preset "$preset" -j2
done
echo "=== fuzz ==="
scripts/fuzz.sh 30
echo "All tests passed (without Qt, plain, sanitized and fuzzed)."
