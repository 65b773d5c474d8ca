#!/usr/bin/env bash
# CPU share of the game in a real window, scene by scene, beside a bare SDL loop that clears and presents
# every frame at 60 Hz (bench/bare_sdl --loop). Each process runs on its own; after a few seconds to settle,
# its CPU time (all threads, user + system, from /proc) is read over the measured span and given as a
# percentage of one core. The X server's own share over the same span is shown beside it.
#   consent   the first-run menu behind the consent dialog (nothing moves)
#   menu      the menu once consent is given (its title and buttons animate)
#   loading   the loading screen (the bar fills; it is reopened before it ends)
#   salon     the decoration scene at rest, after its opening
#   banner    a still screen under the menu's test banner (the hand choice, reached from the menu without
#             play, which would hide the banner), while FB keeps failing its loads and retrying them
#   bare      bare_sdl --loop
#   copy      bare_sdl --loop --copy: the bare loop plus one opaque copy over the whole view per frame, the
#             floor for any frame that redraws the whole view (the game copies its cached bottom layers so)
# Targets: a still screen (consent, salon) under 5 % of a core; the animated menu at most 3x the bare loop.
#
# Usage: bench/cpu_share.sh [SECONDS] [SCENE...]   (default 30 s, every scene; BUILD_DIR: build/default)
# Runs under xvfb-run (1200x800 window, software GL) when there is no display. SDL_AUDIODRIVER is left as
# it is, so the real audio path is measured unless the caller picks one.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build/default}"
seconds="${1:-30}"
shift || true
scenes=("$@")
[[ ${#scenes[@]} -gt 0 ]] || scenes=(bare consent menu loading salon banner)
game="$build/nailsalon"
bare="$build/bench/bare_sdl"
settle="${SETTLE_SECONDS:-6}"

for program in "$game" "$bare"; do
  if [[ ! -x "$program" ]]; then
    echo "cpu_share: $program is missing; build first: cmake --preset default && cmake --build --preset default" >&2
    exit 1
  fi
done
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "cpu_share: no display and no xvfb-run (Debian package 'xvfb')" >&2
    exit 1
  fi
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$seconds" "${scenes[@]}"
fi

work="$(mktemp -d)"
pid=""
cleanup() {
  if [[ -n "$pid" ]]; then kill "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

ticks=$(getconf CLK_TCK)
# utime + stime of a process (all its threads), in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null || echo 0; }
# The X server of this display, when it is a local Xvfb (its share is where the pixels go on screen).
display_number="${DISPLAY#*:}"
display_number="${display_number%%.*}"
xserver=$(pgrep -a -x Xvfb | awk -v d=":$display_number" '{ for (i = 3; i <= NF; i++) if ($i == d) { print $1; exit } }' || true)

# Settings with consent given, for the scenes after the dialog.
"$game" --headless --settings "$work/consented.sqlite" --script - <<<"setting Consent_Accepted 1" >/dev/null

# The loading screen fills in 5 s and then opens the menu: reopen it every 4 s for the whole span.
loading_script="$work/loading.script"
for ((i = 0; i < (seconds + settle) / 4 + 2; i++)); do printf 'wait 4\nload LoadingScene\n' >>"$loading_script"; done

run_one() {
  local name="$1"
  shift
  "$@" >"$work/$name.out" 2>"$work/$name.err" &
  pid=$!
  sleep "$settle"
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "cpu_share: $name ended early:" >&2
    cat "$work/$name.err" >&2
    exit 1
  fi
  local g0 x0 g1 x1 t0 t1
  t0=$(date +%s%N)
  g0=$(cpu_ticks "$pid")
  x0=$([[ -n "$xserver" ]] && cpu_ticks "$xserver" || echo 0)
  sleep "$seconds"
  g1=$(cpu_ticks "$pid")
  x1=$([[ -n "$xserver" ]] && cpu_ticks "$xserver" || echo 0)
  t1=$(date +%s%N)
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=""
  awk -v n="$name" -v g=$((g1 - g0)) -v x=$((x1 - x0)) -v hz="$ticks" -v ns=$((t1 - t0)) 'BEGIN {
    s = ns / 1e9
    printf "%-8s %7.1f %% of a core   (X server %5.1f %%)\n", n, 100 * g / hz / s, 100 * x / hz / s
  }' | tee -a "$work/results"
}

echo "CPU share over ${seconds} s, after ${settle} s to settle; SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-unset}"
for scene in "${scenes[@]}"; do
  case "$scene" in
    bare) run_one bare "$bare" --loop $((seconds + settle + 5)) ;;
    copy) run_one copy "$bare" --loop $((seconds + settle + 5)) --copy ;;
    consent) run_one consent "$game" --settings "$work/fresh.sqlite" ;;
    menu)
      cp "$work/consented.sqlite" "$work/menu.sqlite"
      run_one menu "$game" --settings "$work/menu.sqlite"
      ;;
    loading)
      cp "$work/consented.sqlite" "$work/loading.sqlite"
      run_one loading "$game" --scene LoadingScene --settings "$work/loading.sqlite" --script "$loading_script"
      ;;
    banner)
      cp "$work/consented.sqlite" "$work/banner.sqlite"
      printf 'ads FB fill off\nwait 4\nload selectionScene\nwait %d\n' $((seconds + settle + 5)) >"$work/banner.script"
      run_one banner "$game" --settings "$work/banner.sqlite" --script "$work/banner.script"
      ;;
    salon)
      cp "$work/consented.sqlite" "$work/salon.sqlite"
      run_one salon "$game" --scene decorationScene --settings "$work/salon.sqlite"
      ;;
    *)
      echo "cpu_share: unknown scene \"$scene\" (bare, copy, consent, menu, loading, salon, banner)" >&2
      exit 2
      ;;
  esac
done

bare_share=$(awk '$1 == "bare" { print $2 }' "$work/results")
if [[ -n "$bare_share" ]]; then
  awk -v b="$bare_share" '$1 != "bare" && b > 0 { printf "%-8s %5.2fx the bare loop\n", $1, $2 / b }' "$work/results"
fi
