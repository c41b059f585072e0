#!/usr/bin/env bash
# Runs clang-tidy with the root .clang-tidy (tests/.clang-tidy for the tests) over the project's
# own sources in build/dev/compile_commands.json; any finding fails the run. The whole tree takes
# 5 to 9 minutes on 2 cores, too long for scripts/test.sh: run it before handing in a branch.
# Usage: scripts/tidy.sh [PATH-REGEX]   PATH-REGEX relative to the root, e.g. 'framework/' or
#        'cli/summary\.cpp'; without it, every source of the project.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
scripts/setup.sh
# The generated headers (version, Qt's moc output) must exist before clang-tidy reads a file.
cmake --preset dev >/dev/null
cmake --build --preset dev >/dev/null
files="^$root/(app|case_file|cli|engine|form|framework|leading_int|res|study_run|tests)/"
if [ $# -gt 0 ]; then
  files="^$root/$1"
fi
run-clang-tidy -p build/dev -j2 -quiet "$files" 2>&1 | { grep -v -e "^clang-tidy" -e "warnings generated" || true; }
