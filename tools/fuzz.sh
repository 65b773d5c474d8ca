#!/usr/bin/env bash
# Builds the fuzz preset (clang, libFuzzer, ASan + UBSan) and runs every fuzz target for SECONDS
# (default 60), side by side, from its seeds in tests/fuzz/corpus. Inputs the fuzzers find go to a
# temporary folder (FUZZ_WORK, else a new one under TMPDIR, removed after a clean run), never into the
# tree. Fails when a target crashes, reports a sanitizer error, hangs or runs out of memory; the input
# that did it is kept and its path printed. Reproduce one with: build/fuzz/tests/fuzz/NAME_fuzzer FILE
set -euo pipefail

seconds="${1:-60}"
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || ((seconds < 1)); then
  echo "usage: tools/fuzz.sh [SECONDS]" >&2
  exit 2
fi

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --parallel "${FUZZ_JOBS:-$(nproc)}"

# A folder of our own goes again after a clean run; FUZZ_WORK is kept, so its corpus grows run by run.
if [[ -n "${FUZZ_WORK:-}" ]]; then
  work="$FUZZ_WORK"
  mkdir -p "$work"
else
  work="$(mktemp -d "${TMPDIR:-/tmp}/nailsalon-fuzz.XXXXXX")"
  remove_work=1
fi

# Settings stores to start from, made here rather than kept as binaries: a good one, one in WAL mode
# with a value of the wrong type, one of another program, and an empty file.
seeds="$work/settings-seeds"
rm -rf "$seeds"
mkdir -p "$seeds"
table="CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID"
sqlite3 "$seeds/good.sqlite" "$table; INSERT INTO settings VALUES ('Consent_Accepted', 1), ('volume', 80);"
sqlite3 "$seeds/wal.sqlite" "PRAGMA journal_mode = WAL; $table; INSERT INTO settings VALUES ('unlocked_3', 'yes');" >/dev/null
sqlite3 "$seeds/other.sqlite" "CREATE TABLE prefs (k, v); INSERT INTO prefs VALUES (1, 2);"
: >"$seeds/empty.sqlite"

# Dictionaries of the formats' words, from the content as it is now.
python3 tools/fuzz_dictionaries.py "$work"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
for symbolizer in /usr/lib/llvm-16/bin/llvm-symbolizer "$(command -v llvm-symbolizer || true)"; do
  if [[ -x "$symbolizer" ]]; then
    export ASAN_SYMBOLIZER_PATH="$symbolizer"
    break
  fi
done

# The longest input each takes: the seeds' sizes and a little more.
targets=(content plan script settings)
declare -A maxlen=([content]=32768 [plan]=32768 [script]=8192 [settings]=65536)
declare -A dict=([content]="-dict=$work/content.dict" [plan]="-dict=$work/content.dict" [script]="-dict=$work/script.dict" [settings]="")
declare -A seedDir=([content]=tests/fuzz/corpus/content [plan]=tests/fuzz/corpus/plan [script]=tests/fuzz/corpus/script [settings]="$seeds")

pids=()
for name in "${targets[@]}"; do
  mkdir -p "$work/$name/corpus"
  build/fuzz/tests/fuzz/"${name}"_fuzzer -max_total_time="$seconds" -timeout=30 -rss_limit_mb=3072 \
    -max_len="${maxlen[$name]}" -print_final_stats=1 ${dict[$name]:+"${dict[$name]}"} -artifact_prefix="$work/$name/" \
    "$work/$name/corpus" "${seedDir[$name]}" >"$work/$name/log" 2>&1 &
  pids+=("$!")
done

failed=()
for i in "${!targets[@]}"; do
  name="${targets[$i]}"
  if wait "${pids[$i]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$name/log")
    cov=$(grep -oE 'cov: [0-9]+' "$work/$name/log" | tail -1 || true)
    found=$(find "$work/$name/corpus" -type f | wc -l)
    echo "fuzz: $name: ok, ${seconds} s, ${runs:-?} runs, ${cov:-cov: ?}, $found new inputs"
  else
    failed+=("$name")
    echo "fuzz: $name: FAILED; log $work/$name/log" >&2
    grep -E '^(==[0-9]+==ERROR|SUMMARY|.*runtime error)' "$work/$name/log" | head -5 >&2 || true
    for input in "$work/$name"/crash-* "$work/$name"/leak-* "$work/$name"/timeout-* "$work/$name"/oom-*; do
      [[ -e "$input" ]] && echo "fuzz: $name: input kept: $input" >&2
    done
  fi
done

if ((${#failed[@]} > 0)); then
  echo "fuzz: failed: ${failed[*]}; everything is kept in $work" >&2
  exit 1
fi
if [[ -n "${remove_work:-}" ]]; then
  rm -rf "$work"
else
  echo "fuzz: corpus and logs in $work"
fi
