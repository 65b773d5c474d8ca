#!/usr/bin/env bash
# Makes the decoration scene's sounds into content/sounds/decoration/ with
# espeak-ng (the voice) and sox (everything else). The results are committed,
# so the game builds without either tool; rerun this after changing a sound.
# Output is repeatable: espeak-ng is deterministic and sox runs with -R.
# A sound cannot carry a comment, so content/sounds/decoration/GENERATED.md is
# written too, naming this tool. With CONTENT_OUT set, everything goes to
# $CONTENT_OUT/sounds/decoration/ instead.
#
#   callout_0..8.ogg  short friendly voice lines (each at most 1.5 s)
#   fanfare.ogg       happy fanfare when the fifth nail is done (~1.5 s)
#   shutter.ogg       camera shutter for the photo (~0.3 s)
#   sparkle.ogg       short twinkle (~0.4 s)
#
# The button click is the shared content/sounds/click.ogg; no copy is made here.
# Needs: sox with Ogg Vorbis support and espeak-ng
# (apt-get install -y sox libsox-fmt-all espeak-ng).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="${CONTENT_OUT:-${here}/../content}/sounds/decoration"
rate=22050        # what the game ships
synth_rate=44100
quality=3
max_voice=1.5     # seconds; longer lines are sped up (pitch kept) to fit

for tool in sox espeak-ng; do
  if ! command -v "${tool}" >/dev/null 2>&1; then
    echo "make_decoration_sounds: ${tool} not found (apt-get install -y sox libsox-fmt-all espeak-ng)" >&2
    exit 1
  fi
done
if ! sox -h 2>/dev/null | grep -q 'vorbis'; then
  echo "make_decoration_sounds: this sox cannot write Ogg Vorbis (apt-get install -y libsox-fmt-all)" >&2
  exit 1
fi

work="$(mktemp -d)"
trap 'rm -rf "${work}"' EXIT
mkdir -p "${out}"

# shellcheck source=tools/sound_kit.sh
source "${here}/sound_kit.sh"
sxn() { sox -R -V1 -r "${synth_rate}" -c 1 -n "$@"; }

# ---------------------------------------------------------------- voice callouts
# A bright, friendly voice; sox then trims the silence, warms it a little
# (low shelf, soft top), adds a small room and normalises to -3 dBFS peak.
lines=(
  "Let's paint this nail!"
  "Pretty!"
  "Great colour!"
  "Lovely!"
  "So cute!"
  "Beautiful!"
  "What's next?"
  "Ooh, nice colour!"
  "Pick a nail!"
)
for i in "${!lines[@]}"; do
  espeak-ng -v en-us+f3 -s 150 -p 62 -a 160 -w "${work}/raw${i}.wav" "${lines[$i]}"
  sx "${work}/raw${i}.wav" "${float[@]}" "${work}/dry${i}.wav" \
     rate -v "${synth_rate}" silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse \
     highpass 90 bass +3 180 treble -2 6000
  len="$(soxi -D "${work}/dry${i}.wav")"
  # room for the reverb tail inside the limit
  tempo="$(awk -v l="${len}" -v m="${max_voice}" 'BEGIN { t = l / (m - 0.27); printf "%.3f", (t > 1 ? t : 1) }')"
  sx "${work}/dry${i}.wav" "${float[@]}" "${work}/wet${i}.wav" \
     tempo -s "${tempo}" pad 0.02 0.18 reverb 22 50 40 channels 1
  # fade the tail out (reversed, so no end position has to be known)
  sx "${work}/wet${i}.wav" "${float[@]}" "${work}/voice${i}.wav" \
     fade q 0.01 reverse fade q 0.12 reverse gain -n -3
  ship "${work}/voice${i}.wav" "callout_${i}"
done

# ---------------------------------------------------------------- fanfare
# Ta-da: three quick rising notes and a held major chord, with a brassy
# (filtered saw + square) tone and a little room.
note() { # note FREQ LEN START OUTFILE
  sxn "${float[@]}" "${work}/n_saw.wav" synth "$2" sawtooth "$1" fade q 0.01 "$2" 0.12 lowpass 2400
  sxn "${float[@]}" "${work}/n_sq.wav" synth "$2" square "$1" fade q 0.01 "$2" 0.12 lowpass 1800 vol 0.4
  sx -m -v 0.6 "${work}/n_saw.wav" -v 0.4 "${work}/n_sq.wav" "${float[@]}" "$4" pad "$3" 0
}
note 523.25 0.13 0.00 "${work}/f1.wav"   # C5
note 659.26 0.13 0.14 "${work}/f2.wav"   # E5
note 783.99 0.13 0.28 "${work}/f3.wav"   # G5
note 1046.50 1.05 0.42 "${work}/f4.wav"  # C6, held
note 659.26 1.05 0.42 "${work}/f5.wav"   # E5 under it
note 783.99 1.05 0.42 "${work}/f6.wav"   # G5 under it
sx -m -v 0.3 "${work}/f1.wav" -v 0.3 "${work}/f2.wav" -v 0.3 "${work}/f3.wav" -v 0.3 "${work}/f4.wav" \
   -v 0.18 "${work}/f5.wav" -v 0.18 "${work}/f6.wav" "${float[@]}" "${work}/fan_dry.wav"
sx "${work}/fan_dry.wav" "${float[@]}" "${work}/fanfare.wav" \
   tremolo 6 18 reverb 30 50 60 channels 1 trim 0 1.55 fade q 0 1.55 0.35 gain -n -3
ship "${work}/fanfare.wav" fanfare

# ---------------------------------------------------------------- shutter
# Two short bursts of filtered noise: the blade opening, then closing.
sxn "${float[@]}" "${work}/s1.wav" synth 0.025 whitenoise fade q 0.001 0.025 0.02 bandpass 3200 1.2q
sxn "${float[@]}" "${work}/s2.wav" synth 0.05 whitenoise fade q 0.001 0.05 0.04 bandpass 1800 1.0q pad 0.09 0
sxn "${float[@]}" "${work}/s3.wav" synth 0.06 sine 140:90 fade q 0.002 0.06 0.05 pad 0.09 0
sx -m -v 0.55 "${work}/s1.wav" -v 0.5 "${work}/s2.wav" -v 0.3 "${work}/s3.wav" "${float[@]}" "${work}/shut_dry.wav"
sx "${work}/shut_dry.wav" "${float[@]}" "${work}/shutter.wav" pad 0 0.14 reverb 15 50 30 channels 1 trim 0 0.3 \
   fade q 0 0.3 0.08 gain -n -4
ship "${work}/shutter.wav" shutter

# ---------------------------------------------------------------- sparkle
# Four quick high bell notes going up, each ringing briefly.
bellnote() { # bellnote FREQ START OUTFILE
  sxn "${float[@]}" "${work}/b1.wav" synth 0.22 sine "$1" fade h 0.003 0.22 0.2
  sxn "${float[@]}" "${work}/b2.wav" synth 0.22 sine "$(awk -v f="$1" 'BEGIN{printf "%.2f", f*2.76}')" \
     fade h 0.002 0.22 0.21 vol 0.25
  sx -m -v 0.6 "${work}/b1.wav" -v 0.6 "${work}/b2.wav" "${float[@]}" "$3" pad "$2" 0
}
bellnote 2093.00 0.00 "${work}/k1.wav"   # C7
bellnote 2637.02 0.05 "${work}/k2.wav"   # E7
bellnote 3135.96 0.10 "${work}/k3.wav"   # G7
bellnote 4186.01 0.15 "${work}/k4.wav"   # C8
sx -m -v 0.3 "${work}/k1.wav" -v 0.3 "${work}/k2.wav" -v 0.3 "${work}/k3.wav" -v 0.3 "${work}/k4.wav" \
   "${float[@]}" "${work}/spark_dry.wav"
sx "${work}/spark_dry.wav" "${float[@]}" "${work}/sparkle.wav" pad 0 0.1 reverb 25 40 50 channels 1 \
   trim 0 0.4 fade q 0 0.4 0.15 gain -n -6
ship "${work}/sparkle.wav" sparkle

write_generated_list tools/make_decoration_sounds.sh

for f in "${out}"/*.ogg; do
  printf '%-16s %6.3f s at %s Hz\n' "$(basename "${f}")" "$(soxi -D "${f}")" "$(soxi -r "${f}")"
done
