#!/usr/bin/env bash
# Checks that every tracked .cpp and .h file is formatted as .clang-format says, and lists the ones that are
# not. Changes no file: to fix one, run clang-format -i on it. The style is set for clang-format 14
# (tools/install_deps.sh installs it); other versions may format some lines differently.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "${root}"

if command -v clang-format-14 >/dev/null 2>&1; then
  format=clang-format-14
elif command -v clang-format >/dev/null 2>&1; then
  format=clang-format
else
  echo "check_format: clang-format not found (tools/install_deps.sh installs it)" >&2
  exit 1
fi
if ! "${format}" --version | grep -q 'version 14\.'; then
  echo "check_format: note: $("${format}" --version) is not clang-format 14; its results may differ" >&2
fi

# Tracked files that are still there (a file deleted but not yet committed is skipped).
files=()
while IFS= read -r -d '' file; do
  [[ -f "${file}" ]] && files+=("${file}")
done < <(git ls-files -z -- '*.cpp' '*.h')
if ((${#files[@]} == 0)); then
  echo "check_format: no tracked .cpp or .h files" >&2
  exit 1
fi

log="$(mktemp)"
trap 'rm -f "${log}"' EXIT
status=0
printf '%s\0' "${files[@]}" | xargs -0 "${format}" --dry-run --Werror 2>"${log}" || status=$?
if ((status == 0)); then
  echo "check_format: all ${#files[@]} tracked C++ files are formatted"
  exit 0
fi

mapfile -t unformatted < <(sed -nE 's/^(.+):[0-9]+:[0-9]+: error: code should be clang-formatted.*/\1/p' "${log}" |
  sort -u)
if ((${#unformatted[@]} == 0)); then
  # clang-format failed for another reason (an unreadable file, a broken .clang-format): show why.
  echo "check_format: ${format} failed:" >&2
  cat "${log}" >&2
  exit 1
fi
echo "check_format: ${#unformatted[@]} of ${#files[@]} tracked C++ files are not formatted:" >&2
printf '  %s\n' "${unformatted[@]}" >&2
grep -E '^(error|Error)|: error:' "${log}" | grep -v 'code should be clang-formatted' >&2 || true
echo "Fix with: ${format} -i FILE..." >&2
exit 1
