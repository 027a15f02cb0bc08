#!/usr/bin/env bash
# Builds the libFuzzer targets (the fuzz preset, clang) and runs each for a
# fixed time on a scratch copy of its seed corpus in tests/fuzz/corpus.
# Usage: tools/run-fuzzers.sh [SECONDS_EACH] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-15}"
shift || true
jobs="${JOBS:-6}"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"

declare -A corpus=([FuzzScriptLines]=script [FuzzTextLoader]=text [FuzzSavedValues]=saved
  [FuzzAccessReply]=access [FuzzPrivacyReply]=privacy)
# The library's targets run the whole library per input: the entropic
# schedule's bookkeeping over their large coverage would cost more than the
# runs themselves.
declare -A options=([FuzzAccessReply]=-entropic=0 [FuzzPrivacyReply]=-entropic=0)
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(FuzzScriptLines FuzzTextLoader FuzzSavedValues FuzzAccessReply FuzzPrivacyReply)
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for t in "${targets[@]}"; do
  seeds="tests/fuzz/corpus/${corpus[$t]}"
  mkdir -p "$work/$t"
  echo "== $t for ${seconds}s (seeds: $seeds)"
  # New inputs go to the scratch folder; the seeds in the tree stay as they are.
  status=0
  # shellcheck disable=SC2086 # the options are words
  "build/fuzz/tests/fuzz/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
    ${options[$t]:-} -print_final_stats=1 -artifact_prefix="$work/$t-" "$work/$t" "$seeds" \
    >"$work/$t.log" 2>&1 || status=$?
  tail -n 12 "$work/$t.log"
  if [ "$status" -ne 0 ] || ls "$work/$t-"* >/dev/null 2>&1; then
    echo "--- $t output:" >&2
    tail -n 60 "$work/$t.log" >&2
    mkdir -p build/fuzz/crashes
    cp "$work/$t-"* build/fuzz/crashes/ 2>/dev/null || true
    echo "error: $t found a failing input; kept in build/fuzz/crashes" >&2
    exit 1
  fi
done
