#!/usr/bin/env bash
# Builds the libFuzzer targets (preset fuzz) and runs each for SECONDS (default 30), after
# replaying the inputs that once broke it (fuzz/regressions/<target>). Each run starts from a copy
# of the target's seeds (fuzz/corpus/<target>), with fuzz/<target>.dict where there is one, so the
# repository is never written; an input that breaks a target is kept in build/fuzz/artifacts/.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=()

# The reason libFuzzer or a sanitizer gave, and where the input went.
why() {
  grep -m1 -E 'invariant broken|ERROR: (AddressSanitizer|UndefinedBehaviorSanitizer|libFuzzer)|runtime error' "$1" || true
  grep -m1 -o "Test unit written to .*" "$1" || true
}

for seeds in fuzz/corpus/*/; do
  name=$(basename "$seeds")
  bin=build/fuzz/fuzz/fuzz_$name
  artifacts=build/fuzz/artifacts/$name/
  mkdir -p "$artifacts" "$work/$name"
  cp "$seeds"* "$work/$name/"
  broken=0

  if [ -d "fuzz/regressions/$name" ] &&
     ! "$bin" fuzz/regressions/"$name"/* >"$work/$name.replay" 2>&1; then
    echo "$name: an input of fuzz/regressions/$name breaks it again:"
    why "$work/$name.replay" | sed 's/^/  /'
    broken=1
  fi

  dict=()
  if [ -f "fuzz/$name.dict" ]; then dict=("-dict=fuzz/$name.dict"); fi
  log=$work/$name.log
  status=0
  "$bin" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 "${dict[@]}" \
    -artifact_prefix="$artifacts" "$work/$name" >"$log" 2>&1 || status=$?
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$' ||
         grep -o '^#[0-9]*' "$log" | tail -n1 | tr -d '#')
  if [ "$status" -eq 0 ]; then
    echo "$name: ${runs:-?} executions in ${seconds} s, nothing found"
  else
    echo "$name: broken after ${runs:-?} executions:"
    why "$log" | sed 's/^/  /'
    broken=1
  fi
  if [ "$broken" -eq 1 ]; then failed+=("$name"); fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzzing found faults in: ${failed[*]}" >&2
  exit 1
fi
