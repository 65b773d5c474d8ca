#!/usr/bin/env bash
# Start-up cost of the game: `nailsalon --frames 1` (launch to first presented frame, whole process) against
# bench/bare_sdl, which only opens the same window and presents one cleared frame. Reports the median wall
# time of each, their ratio, and each one's peak memory (maximum resident set size).
# Target: at most 1.2x the bare program's time on the real audio path (1.5x on the dummy driver), and peak
# memory within 30 MB of it.
#
# Usage: bench/startup.sh [RUNS]     (default 15; BUILD_DIR defaults to build/default)
# Runs under xvfb-run when there is no display. Build first: cmake --preset default && cmake --build --preset default
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build/default}"
runs="${1:-15}"
game="$build/nailsalon"
bare="$build/bench/bare_sdl"

for program in "$game" "$bare"; do
  if [[ ! -x "$program" ]]; then
    echo "startup: $program is missing; build first: cmake --preset default && cmake --build --preset default" >&2
    exit 1
  fi
done
if [[ ! -x /usr/bin/time ]]; then
  echo "startup: /usr/bin/time is missing (Debian package 'time'); it measures peak memory: apt-get install time" >&2
  exit 1
fi
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "startup: no display and no xvfb-run (Debian package 'xvfb')" >&2
    exit 1
  fi
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@"
fi
# SDL's dummy sound driver unless the caller sets one; `SDL_AUDIODRIVER= bench/startup.sh` (set but empty)
# measures the real audio path, which on a machine without a sound card tries each driver in turn.
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER-dummy}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# One run: wall time in microseconds, then peak memory in kB.
measure() {
  local start end
  start=$(date +%s%N)
  /usr/bin/time -f "%M" -o "$work/rss" "$@" >/dev/null 2>"$work/stderr" || {
    echo "startup: '$*' failed:" >&2
    cat "$work/stderr" >&2
    exit 1
  }
  end=$(date +%s%N)
  echo "$(((end - start) / 1000)) $(tail -n 1 "$work/rss")"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

game_cmd=("$game" --frames 1 --settings "$work/settings.sqlite")
bare_cmd=("$bare")

# A first run of each fills the page cache; then the two alternate so load on the machine hits both alike.
measure "${game_cmd[@]}" >/dev/null
measure "${bare_cmd[@]}" >/dev/null
: >"$work/game"
: >"$work/bare"
for ((i = 0; i < runs; i++)); do
  measure "${game_cmd[@]}" >>"$work/game"
  measure "${bare_cmd[@]}" >>"$work/bare"
done

game_us=$(cut -d' ' -f1 "$work/game" | median)
bare_us=$(cut -d' ' -f1 "$work/bare" | median)
game_kb=$(cut -d' ' -f2 "$work/game" | median)
bare_kb=$(cut -d' ' -f2 "$work/bare" | median)

if [[ -z "$SDL_AUDIODRIVER" ]]; then path="real (SDL_AUDIODRIVER empty)" limit=1.2; else path="$SDL_AUDIODRIVER" limit=1.5; fi
awk -v g="$game_us" -v b="$bare_us" -v gk="$game_kb" -v bk="$bare_kb" -v n="$runs" -v path="$path" -v limit="$limit" 'BEGIN {
  ratio = g / b
  extra = (gk - bk) / 1024
  printf "runs each:          %d\n", n
  printf "audio path:         %s\n", path
  printf "bare_sdl:           %8.1f ms   peak memory %6.1f MB\n", b / 1000, bk / 1024
  printf "nailsalon --frames 1: %6.1f ms   peak memory %6.1f MB\n", g / 1000, gk / 1024
  printf "time ratio:         %8.2fx (target at most %.1fx)\n", ratio, limit
  printf "extra memory:       %8.1f MB (target at most 30 MB)\n", extra
  printf "target:             %s\n", (ratio <= limit && extra <= 30) ? "met" : "MISSED"
}'
