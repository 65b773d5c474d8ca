#!/usr/bin/env bash
# Random play: builds the asan preset (unless MONKEY_NO_BUILD=1) and runs tools/monkey.py for SEEDS seeds
# (default 20, starting at MONKEY_FIRST_SEED, default 1) of EVENTS events each (default 2000), MONKEY_JOBS
# at a time (default 4); MONKEY_TIMEOUT and MONKEY_SHRINK_SECONDS pass on to it. Fails when any seed
# fails; each failure's seed and shortened script are kept in MONKEY_OUT (default
# $TMPDIR/nailsalon-monkey) and their folder printed.
set -euo pipefail

seeds="${1:-20}"
events="${2:-2000}"
first="${MONKEY_FIRST_SEED:-1}"
jobs="${MONKEY_JOBS:-4}"
for n in "$seeds" "$events" "$first" "$jobs"; do
  if ! [[ "$n" =~ ^[0-9]+$ ]]; then
    echo "usage: tools/monkey.sh [SEEDS] [EVENTS]" >&2
    exit 2
  fi
done

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

if [[ "${MONKEY_NO_BUILD:-0}" != 1 ]]; then
  cmake --preset asan >/dev/null
  cmake --build --preset asan --parallel "$(nproc)" >/dev/null
fi

monkey_args=(--events "$events")
if [[ -n "${MONKEY_OUT:-}" ]]; then
  monkey_args+=(--out "$MONKEY_OUT")
fi
if [[ -n "${MONKEY_TIMEOUT:-}" ]]; then
  monkey_args+=(--timeout "$MONKEY_TIMEOUT")
fi
if [[ -n "${MONKEY_SHRINK_SECONDS:-}" ]]; then
  monkey_args+=(--shrink-seconds "$MONKEY_SHRINK_SECONDS")
fi

start=$SECONDS
failed=0
running=0
for ((seed = first; seed < first + seeds; ++seed)); do
  python3 tools/monkey.py --seed "$seed" "${monkey_args[@]}" &
  running=$((running + 1))
  if ((running >= jobs)); then
    wait -n || failed=$((failed + 1))
    running=$((running - 1))
  fi
done
while ((running > 0)); do
  wait -n || failed=$((failed + 1))
  running=$((running - 1))
done

echo "monkey: $seeds seeds of $events events in $((SECONDS - start)) s, $failed failed"
((failed == 0))
