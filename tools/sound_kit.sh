# Shared by the sound tools (tools/make_*sounds.sh), which source it after setting `out` (the folder the
# sounds go to), `rate` (the shipped sample rate), `synth_rate` and `quality` (Ogg Vorbis quality).
# shellcheck shell=bash

# Intermediate files stay 32-bit float so mixing many parts loses nothing.
float=(-r "${synth_rate}" -c 1 -e floating-point -b 32)
# sox with a fixed random seed (repeatable noise and Ogg stream serials), quiet.
sx() { sox -R -V1 "$@"; }
# ship FILE NAME: resample to the shipped rate and encode as NAME.ogg in `out`.
shipped=()
ship() {
  sx "$1" -r "${rate}" -c 1 -C "${quality}" "${out}/$2.ogg" rate -v "${rate}"
  shipped+=("$2.ogg")
}
# write_generated_list TOOL [NOTE]: the folder's GENERATED.md, naming the tool and every sound it shipped.
write_generated_list() {
  {
    echo "# Generated sounds"
    echo
    echo "Made by $1; edit the tool, not these files:"
    echo
    printf -- '- %s\n' "${shipped[@]}"
    if [[ -n "${2:-}" ]]; then
      echo
      echo "$2"
    fi
  } >"${out}/GENERATED.md"
}
