#!/usr/bin/env bash
# Synthesises the hand selection and treat scenes' sounds into content/sounds/flow/ with sox.
# The results are committed, so the game builds without sox; rerun this after changing a sound. Output is
# repeatable (sox -R: fixed random seed for the noise and the Ogg stream serial). A sound cannot carry a
# comment, so content/sounds/flow/GENERATED.md is written too, naming this tool.
# With CONTENT_OUT set, everything goes to $CONTENT_OUT/sounds/flow/ instead.
#
#   page_whoosh.ogg  airy swish of a page sliding by (~0.4 s)
#   munch.ogg        two crunchy bites (~0.35 s)
#   happy_chime.ogg  bright rising four-note "thank you" chime (~1.2 s)
#
# Needs: sox with Ogg Vorbis support (apt-get install -y sox libsox-fmt-all).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="${CONTENT_OUT:-${here}/../content}/sounds/flow"
rate=22050
synth_rate=44100
quality=3

if ! command -v sox >/dev/null 2>&1; then
  echo "make_flow_sounds: sox not found (apt-get install -y sox libsox-fmt-all)" >&2
  exit 1
fi

work="$(mktemp -d)"
trap 'rm -rf "${work}"' EXIT
mkdir -p "${out}"

# shellcheck source=tools/sound_kit.sh
source "${here}/sound_kit.sh"
sxn() { sox -R -V1 -r "${synth_rate}" -c 1 -n "$@"; }

# ---------------------------------------------------------------- page whoosh
# Pink noise swelling and fading through a band-pass that sweeps upwards in four steps.
sxn "${float[@]}" "${work}/n.wav" synth 0.42 pinknoise
for i in 0 1 2 3; do
  centre=$((700 + i * 650))
  sx "${work}/n.wav" "${float[@]}" "${work}/w${i}.wav" trim "$(awk -v i="${i}" 'BEGIN{printf "%.3f", i*0.105}')" 0.105 \
     sinc -n 255 "$((centre - 400))-$((centre + 400))"
done
sx "${work}/w0.wav" "${work}/w1.wav" "${work}/w2.wav" "${work}/w3.wav" "${float[@]}" "${work}/whoosh.wav" \
   fade q 0.14 0.42 0.24 gain -n -10
ship "${work}/whoosh.wav" page_whoosh

# ---------------------------------------------------------------- munch
# Each bite: a short burst of brown noise (the crunch) over a low thump.
bite() { # bite START OUTFILE
  sxn "${float[@]}" "${work}/crunch.wav" synth 0.12 brownnoise fade q 0.004 0.12 0.09 lowpass 1800 tremolo 55 70
  sxn "${float[@]}" "${work}/thump.wav" synth 0.1 sine 180:90 fade q 0.003 0.1 0.08
  sx -m -v 0.6 "${work}/crunch.wav" -v 0.5 "${work}/thump.wav" "${float[@]}" "$2" pad "$1" 0
}
bite 0.00 "${work}/b1.wav"
bite 0.19 "${work}/b2.wav"
sx -m -v 0.5 "${work}/b1.wav" -v 0.45 "${work}/b2.wav" "${float[@]}" "${work}/munch.wav" gain -n -8
ship "${work}/munch.wav" munch

# ---------------------------------------------------------------- happy chime
# G5 C6 E6 G6, each a sine with a bright partial, ringing out together.
note() { # note FREQ START OUTFILE
  local len=1.0
  sxn "${float[@]}" "${work}/s1.wav" synth "${len}" sine "$1" fade h 0.006 fade l 0 "${len}" 0.9
  sxn "${float[@]}" "${work}/s2.wav" synth "${len}" sine "$(awk -v f="$1" 'BEGIN{printf "%.3f", f*3.0}')" \
     fade h 0.004 fade l 0 "${len}" 0.5 vol 0.18
  sx -m -v 0.6 "${work}/s1.wav" -v 0.6 "${work}/s2.wav" "${float[@]}" "$3" pad "$2" 0
}
note 783.991 0.00 "${work}/h1.wav"
note 1046.502 0.08 "${work}/h2.wav"
note 1318.510 0.16 "${work}/h3.wav"
note 1567.982 0.24 "${work}/h4.wav"
sx -m -v 0.25 "${work}/h1.wav" -v 0.25 "${work}/h2.wav" -v 0.25 "${work}/h3.wav" -v 0.25 "${work}/h4.wav" \
   "${float[@]}" "${work}/happy.wav" fade q 0 0 0.3 gain -n -8
ship "${work}/happy.wav" happy_chime

write_generated_list tools/make_flow_sounds.sh

for f in page_whoosh munch happy_chime; do
  printf '%-16s %s samples at %s Hz\n' "${f}.ogg" "$(soxi -s "${out}/${f}.ogg")" "$(soxi -r "${out}/${f}.ogg")"
done
