#!/usr/bin/env bash
# Frame times around the switch into the decoration scene and during the zoom onto a nail, in a real window.
# Each run: main menu -> accept -> play -> loading screen (5 s) -> decoration scene -> choose nail N -> zoom.
# The game writes one line a frame (NAILSALON_FRAME_TIMES: frame, milliseconds of events + engine frame + draw +
# present, game time, scene); this script reports the longest frames of each phase:
#   loading  the loading screen's frames (the warm-up runs here)
#   switch   the last loading-screen frame and the first 10 frames of the decoration scene
#   scene    the rest of the decoration scene before the nail is chosen
#   zoom     the 1.5 s after the nail is chosen (the zoom lasts 1 s)
# Target: no frame over 50 ms in any phase.
#
# Usage: bench/scene_load_frames.sh [NAIL...]   (default: nails 1 and 3, one run each; nail 1 zooms the most)
# BUILD_DIR defaults to build/default. Runs under xvfb-run when there is no display.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build/default}"
game="$build/nailsalon"
if [[ ! -x "$game" ]]; then
  echo "scene_load_frames: $game is missing; build first: cmake --preset default && cmake --build --preset default" >&2
  exit 1
fi
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "scene_load_frames: no display and no xvfb-run (Debian package 'xvfb')" >&2
    exit 1
  fi
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@"
fi
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

nails=("$@")
[[ ${#nails[@]} -gt 0 ]] || nails=(1 3)

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Game seconds the script waits in all; the frame limit ends the run a little after it (60 frames a second at most).
script_seconds=10
frames=$(((script_seconds + 2) * 60))

# max MS over the frames of a phase, as "max_ms (frame N)".
longest() { awk '{ if ($2 > m) { m = $2; f = $1 } } END { if (f) printf "%6.1f ms (frame %d)", m, f; else printf "%6s", "-" }'; }

printf '%-5s %-24s %-24s %-24s %-24s\n' nail loading switch scene zoom
for nail in "${nails[@]}"; do
  cat >"$work/script" <<EOF
wait 0.5
call menuController clickOnAcceptButton
wait 1
call menuController playBtnFun
wait 6.5
print zoomed_Object
call decorationController nailSelectedFun $nail
wait 2
EOF
  NAILSALON_FRAME_TIMES="$work/frames" "$game" --scene mainScene --script "$work/script" --fps 60 \
    --frames "$frames" --settings "$work/settings.sqlite" >"$work/out" 2>"$work/err" || {
    echo "scene_load_frames: the game failed:" >&2
    cat "$work/err" >&2
    exit 1
  }
  # The game time at which the nail was chosen: the print just before the call.
  chosen=$(awk '$2 == "print" { print $1; exit }' "$work/out")
  switch=$(awk '$4 == "decorationScene" { print $1; exit }' "$work/frames")
  if [[ -z "$chosen" || -z "$switch" ]]; then
    echo "scene_load_frames: the run did not reach the decoration scene; its output:" >&2
    cat "$work/out" "$work/err" >&2
    exit 1
  fi
  loading=$(awk '$4 == "LoadingScene"' "$work/frames" | longest)
  around=$(awk -v s="$switch" '$1 >= s - 1 && $1 < s + 10' "$work/frames" | longest)
  scene=$(awk -v s="$switch" -v c="$chosen" '$1 >= s + 10 && $3 <= c' "$work/frames" | longest)
  zoom=$(awk -v c="$chosen" '$3 > c && $3 <= c + 1.5' "$work/frames" | longest)
  printf '%-5s %-24s %-24s %-24s %-24s\n' "$nail" "$loading" "$around" "$scene" "$zoom"
done
