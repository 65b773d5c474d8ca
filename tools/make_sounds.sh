#!/usr/bin/env bash
# Synthesises the menu and loading sounds into content/sounds/ with sox.
# The results are committed, so the game builds without sox; rerun this after
# changing a sound. Output is repeatable: sox runs with -R (fixed random seed
# for the plucked notes and the Ogg stream serial). A sound cannot carry a
# comment, so content/sounds/GENERATED.md is written too, naming this tool.
# With CONTENT_OUT set, everything goes to $CONTENT_OUT/sounds/ instead.
#
#   click.ogg       soft pop for buttons (~0.1 s)
#   chime.ogg       short happy three-note chime
#   menu_music.ogg  gentle 8-bar loop in C major, exactly 16 s, peaks near -12 dBFS
#
# Needs: sox with Ogg Vorbis support (apt-get install -y sox libsox-fmt-all).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="${CONTENT_OUT:-${here}/../content}/sounds"
rate=22050        # what the game ships
synth_rate=44100  # what sox's pluck needs; everything is made at this rate first
quality=3

if ! command -v sox >/dev/null 2>&1; then
  echo "make_sounds: sox not found (apt-get install -y sox libsox-fmt-all)" >&2
  exit 1
fi
if ! sox -h 2>/dev/null | grep -q 'vorbis'; then
  echo "make_sounds: this sox cannot write Ogg Vorbis (apt-get install -y libsox-fmt-all)" >&2
  exit 1
fi

work="$(mktemp -d)"
trap 'rm -rf "${work}"' EXIT
mkdir -p "${out}"

# Intermediates are 32-bit float, but sox still clips at full scale, so every
# mix below keeps its sum under 1 and the last step normalises.
# shellcheck source=tools/sound_kit.sh
source "${here}/sound_kit.sh"
# sxn CHANNELS OUTFILE EFFECTS...: render from nothing; the rate must be set on
# the null input, or sample counts in the effects are read at sox's default rate.
sxn() { local ch="$1"; shift; sox -R -V1 -r "${synth_rate}" -c "${ch}" -n "$@"; }

# note NAME -> frequency in Hz (equal temperament, A4 = 440); "r" is a rest.
freq() {
  awk -v n="$1" 'BEGIN {
    split("C C# D D# E F F# G G# A A# B", names, " ")
    letter = substr(n, 1, length(n) - 1); oct = substr(n, length(n))
    for (i = 1; i <= 12; ++i) if (names[i] == letter) semi = i - 1
    midi = (oct + 1) * 12 + semi
    printf "%.3f", 440 * 2 ^ ((midi - 69) / 12)
  }'
}

# ---------------------------------------------------------------- click
# A quick downward sine sweep with a touch of filtered noise: a soft "pop".
sxn 1 "${float[@]}" "${work}/pop.wav" synth 0.09 sine 900:260 fade q 0.002 0.09 0.075
sxn 1 "${float[@]}" "${work}/tap.wav" synth 0.02 pinknoise fade q 0.001 0.02 0.018 lowpass 2500 vol 0.25 pad 0 0.07
sx -m -v 0.5 "${work}/pop.wav" -v 0.5 "${work}/tap.wav" "${float[@]}" "${work}/click.wav" gain -n -9
ship "${work}/click.wav" click

# ---------------------------------------------------------------- chime
# Three bell notes (C6 E6 G6) rising, each a sine plus a quieter bright partial.
bell() { # bell FREQ START OUTFILE
  local f="$1" start="$2" file="$3" len=0.9
  sxn 1 "${float[@]}" "${work}/b1.wav" synth "${len}" sine "${f}" fade h 0.008 fade l 0 "${len}" 0.88
  sxn 1 "${float[@]}" "${work}/b2.wav" synth "${len}" sine "$(awk -v f="${f}" 'BEGIN{printf "%.3f", f*2.76}')" \
     fade h 0.006 fade l 0 "${len}" 0.6 vol 0.22
  sx -m -v 0.6 "${work}/b1.wav" -v 0.6 "${work}/b2.wav" "${float[@]}" "${file}" pad "${start}" 0
}
bell "$(freq C6)" 0.00 "${work}/c1.wav"
bell "$(freq E6)" 0.09 "${work}/c2.wav"
bell "$(freq G6)" 0.18 "${work}/c3.wav"
sx -m -v 0.33 "${work}/c1.wav" -v 0.33 "${work}/c2.wav" -v 0.33 "${work}/c3.wav" "${float[@]}" "${work}/chime.wav" \
   fade q 0 0 0.2 gain -n -8
ship "${work}/chime.wav" chime

# ---------------------------------------------------------------- menu music
# 8 bars of 4/4, progression C Am F G C Am F-G C. Every voice is built from
# whole eighth notes of an exact number of samples, so the voices line up and
# the loop is exactly 64 eighths long with no gap or overlap at the seam.
eighth=11025                        # samples: 0.25 s at 44100 Hz, 120 bpm
part=0
render_voice() { # render_voice KIND OUTFILE "NOTE:EIGHTHS ..."
  local kind="$1" file="$2" list=() n len samples f
  for n in $3; do
    len="${n##*:}"; n="${n%%:*}"
    samples=$((len * eighth))
    part=$((part + 1))
    local p="${work}/p${part}.wav"
    if [[ "${n}" == r ]]; then
      sxn 1 "${float[@]}" "${p}" trim 0 "${samples}s"
    else
      case "${kind}" in
        melody)
          f="$(freq "${n}")"
          sxn 1 "${float[@]}" "${p}" synth "${samples}s" pluck "${f}" fade q 0.004 "${samples}s" 0.05 ;;
        bass)
          f="$(freq "${n}")"
          sxn 1 "${float[@]}" "${p}" synth "${samples}s" sine "${f}" fade h 0.02 "${samples}s" 0.3 ;;
        chord) # n is ROOT-THIRD-FIFTH
          local a b c
          IFS=- read -r a b c <<<"${n}"
          sxn 3 "${p%.wav}_3.wav" synth "${samples}s" \
             sine "$(freq "${a}")" sine "$(freq "${b}")" sine "$(freq "${c}")" remix -
          sx "${p%.wav}_3.wav" "${float[@]}" "${p}" fade q 0.01 "${samples}s" 0.2 ;;
      esac
    fi
    list+=("${p}")
  done
  sx "${list[@]}" "${file}"
}

melody="E4:1 G4:1 C5:2 B4:1 A4:1 G4:2
        A4:1 C5:1 E5:2 D5:1 C5:1 A4:2
        F4:1 A4:1 C5:2 A4:1 F4:1 A4:2
        G4:1 A4:1 B4:2 D5:2 r:2
        E4:1 G4:1 C5:2 E5:1 D5:1 C5:2
        C5:1 B4:1 A4:2 E4:2 A4:2
        F4:1 A4:1 C5:2 D5:1 B4:1 G4:1 B4:1
        C5:4 G4:2 r:2"
bass="C3:4 G2:4  A2:4 E2:4  F2:4 C3:4  G2:4 D3:4
      C3:4 G2:4  A2:4 E2:4  F2:4 G2:4  C3:4 G2:4"
# soft off-beat chords on beats 2 and 4
chords=""
for ch in C4-E4-G4 A3-C4-E4 F3-A3-C4 G3-B3-D4 C4-E4-G4 A3-C4-E4 F3-A3-C4:G3-B3-D4 C4-E4-G4; do
  first="${ch%%:*}"; second="${ch##*:}"
  chords+="r:2 ${first}:2 r:2 ${second}:2 "
done

render_voice melody "${work}/melody.wav" "${melody}"
render_voice bass "${work}/bass.wav" "${bass}"
render_voice chord "${work}/chords.wav" "${chords}"

sx -m -v 0.35 "${work}/melody.wav" -v 0.2 "${work}/bass.wav" -v 0.05 "${work}/chords.wav" \
   "${float[@]}" "${work}/dry.wav"
# Soften and add a little room. The loop is played twice through the filters
# and only the second pass is kept, so its start already carries the tail of
# its own end: the seam is seamless.
loop_samples=$((64 * eighth))
sx "${work}/dry.wav" "${work}/dry.wav" "${float[@]}" "${work}/music.wav" \
   lowpass 3200 reverb 35 50 60 channels 1 trim "${loop_samples}s" "${loop_samples}s" gain -n -12
ship "${work}/music.wav" menu_music

write_generated_list tools/make_sounds.sh "The sounds in decoration/ are listed in decoration/GENERATED.md."

for f in click chime menu_music; do
  printf '%-16s %s samples at %s Hz\n' "${f}.ogg" "$(soxi -s "${out}/${f}.ogg")" "$(soxi -r "${out}/${f}.ogg")"
done
