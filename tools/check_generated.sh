#!/usr/bin/env bash
# Runs every content generator (tools/make_*.py, tools/make_*.sh) into a scratch folder and fails when the
# files under content/ are not what the tools make now: a tool was changed and not rerun, an output was edited
# by hand, a file is missing, or a file that a tool used to make (or that says a tool made it) is left over.
# Compares with the working tree and changes nothing in it. Takes a few seconds.
#
# Sounds: sox and espeak-ng make the same bytes on every run with the same package versions, so with the
# versions that made the committed sounds (Debian 12's, listed below) sounds are compared byte for byte. Other
# versions may encode the same sound differently, so there only the list of sound files is compared, and a
# note says so.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "${root}"

sound_packages=(sox libsox3 libsox-fmt-base libvorbis0a libvorbisenc2 libogg0 espeak-ng libespeak-ng1 espeak-ng-data)
sounds_made_with="espeak-ng=1.51+dfsg-10+deb12u2 espeak-ng-data=1.51+dfsg-10+deb12u2 \
libespeak-ng1=1.51+dfsg-10+deb12u2 libogg0=1.3.5-3 libsox-fmt-base=14.4.2+git20190427-3.5 \
libsox3=14.4.2+git20190427-3.5 libvorbis0a=1.3.7-1 libvorbisenc2=1.3.7-1 sox=14.4.2+git20190427-3.5"
# Folders that only tools write to: any other file in them is left over.
generated_dirs=(content/sprites/decoration content/sounds)

for cmd in python3 sox soxi espeak-ng; do
  if ! command -v "${cmd}" >/dev/null 2>&1; then
    echo "check_generated: ${cmd} not found (tools/install_deps.sh installs it)" >&2
    exit 1
  fi
done

scratch="$(mktemp -d)"
trap 'rm -rf "${scratch}"' EXIT

# Every generator runs at once, each into its own folder, so each fresh file is known by the tool that made it.
tools=()
for tool in tools/make_*.py tools/make_*.sh; do
  [[ -e "${tool}" ]] || continue
  name="$(basename "${tool}")"
  tools+=("${name}")
  mkdir -p "${scratch}/${name}/content"
  case "${tool}" in
    *.py) runner=(python3 -B) ;;
    *) runner=(bash) ;;
  esac
  (if CONTENT_OUT="${scratch}/${name}/content" "${runner[@]}" "${tool}" >"${scratch}/${name}.log" 2>&1; then
    echo 0 >"${scratch}/${name}.rc"
  else
    echo $? >"${scratch}/${name}.rc"
  fi) &
done
wait

problems=()
for name in "${tools[@]}"; do
  if [[ "$(cat "${scratch}/${name}.rc")" != 0 ]]; then
    echo "check_generated: tools/${name} failed:" >&2
    tail -n 20 "${scratch}/${name}.log" >&2
    problems+=("tools/${name} failed")
  fi
done

byte_sounds=1
sounds_here="$(dpkg-query -W -f='${Package}=${Version} ' "${sound_packages[@]}" 2>/dev/null || true)"
if [[ "${sounds_here% }" != "${sounds_made_with}" ]]; then
  byte_sounds=0
  echo "check_generated: note: sounds checked by file list only; these sox/espeak-ng packages are not the ones" \
    "that made the committed sounds (${sounds_made_with})" >&2
fi

declare -A maker=()
for name in "${tools[@]}"; do
  while IFS= read -r -d '' fresh; do
    rel="${fresh#"${scratch}/${name}/"}"
    if [[ -n "${maker[${rel}]:-}" ]]; then
      problems+=("${rel}: made by both tools/${maker[${rel}]} and tools/${name}")
      continue
    fi
    maker["${rel}"]="${name}"
    if [[ ! -f "${rel}" ]]; then
      problems+=("missing  ${rel}  (tools/${name} makes it)")
    elif [[ "${byte_sounds}" == 0 && "${rel}" =~ \.(ogg|wav)$ ]]; then
      :
    elif ! cmp -s "${fresh}" "${rel}"; then
      if [[ "${rel}" =~ \.(ogg|wav)$ ]]; then
        problems+=("changed  ${rel}  (tools/${name}; binary)")
      else
        lines="$(diff "${rel}" "${fresh}" | grep -c '^[<>]' || true)"
        problems+=("changed  ${rel}  (tools/${name}; ${lines} changed lines)")
      fi
    fi
  done < <(find "${scratch}/${name}/content" -type f -print0 | sort -z)
done

# Left over: files in the generated folders, or files anywhere in content/ that say a tool made them, that no
# tool made this time.
while IFS= read -r -d '' rel; do
  [[ -f "${rel}" && -z "${maker[${rel}]:-}" ]] || continue
  owned=0
  for dir in "${generated_dirs[@]}"; do
    [[ "${rel}" == "${dir}/"* ]] && owned=1
  done
  if ((owned)) || grep -qE 'made by tools/|"generatedBy"' "${rel}" 2>/dev/null; then
    problems+=("stale    ${rel}  (no tool makes it now)")
  fi
done < <(git ls-files -z --cached --others --exclude-standard -- content)

if ((${#problems[@]} > 0)); then
  echo "check_generated: content/ differs from what the tools make:" >&2
  printf '  %s\n' "${problems[@]}" >&2
  echo "Edit the tool, not its output; rerun the tools named above and commit what they write" \
    "(git diff then shows the change). Delete stale files." >&2
  exit 1
fi
echo "check_generated: content/ is what tools/make_* make (${#maker[@]} files from ${#tools[@]} tools)"
