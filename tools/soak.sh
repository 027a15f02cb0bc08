#!/usr/bin/env bash
# Random play through the real binary for a given time, recording its
# resident memory. Fails on any sanitizer report, on an error exit, on a
# script that ended before the time was up, or when memory after the
# warm-up grows past the bound.
#
# Usage: tools/soak.sh MINUTES [options]
#   --binary FILE     the game (default build/ci/app/dunewarden, the sanitizer build)
#   --seed N          seed of the random play and of the game (default 1)
#   --warmup S        seconds left out of the growth check (default: a fifth of the run, at most 180)
#   --bound MB        largest allowed growth after the warm-up (default 24)
#   --slope-bound MB  largest allowed slope, in MB a minute, over the second half of the time
#                     after the warm-up, where a steady keeping shows and a warm-up's filling
#                     caches no longer do (default: not checked)
#   --interval S      seconds between memory samples (default 5)
#   --out DIR         where the CSV, the script and the log go (default build/soak)
# The CSV (DIR/memory.csv) has one row a sample: seconds,rss_kb,lobby_visits.
set -euo pipefail
cd "$(dirname "$0")/.."

minutes="${1:?usage: tools/soak.sh MINUTES [--binary FILE] [--seed N] [--warmup S] [--bound MB] [--slope-bound MB] [--interval S] [--out DIR]}"
shift
binary=build/ci/app/dunewarden
seed=1
warmup=""
bound=24
slope_bound=""
interval=5
out=build/soak
while [ $# -gt 0 ]; do
  case "$1" in
    --binary) binary="$2"; shift 2 ;;
    --seed) seed="$2"; shift 2 ;;
    --warmup) warmup="$2"; shift 2 ;;
    --bound) bound="$2"; shift 2 ;;
    --slope-bound) slope_bound="$2"; shift 2 ;;
    --interval) interval="$2"; shift 2 ;;
    --out) out="$2"; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
if [ ! -x "$binary" ]; then
  echo "error: no game binary at $binary (cmake --build --preset ci -j 4)" >&2
  exit 2
fi
total=$(awk -v m="$minutes" 'BEGIN { printf "%d", m * 60 }')
if [ -z "$warmup" ]; then
  warmup=$(awk -v t="$total" 'BEGIN { w = int(t / 5); if (w > 180) w = 180; print w }')
fi

mkdir -p "$out"
rm -rf "$out/data"
csv="$out/memory.csv"
log="$out/game.log"
script="$out/script.txt"
# More cycles than the time allows even for the release build (about 10 a
# second here); the run is stopped when the time is up.
cycles=$(awk -v t="$total" 'BEGIN { print int(t * 30) + 60 }')
python3 tools/soak-script.py "$cycles" "$seed" >"$script"

# The sanitizer build stops at its first report; the report fails the soak.
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
nice -n 10 "$binary" --headless --data-dir "$out/data" --seed "$seed" --script "$script" \
  >"$out/stdout.txt" 2>"$log" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

echo "seconds,rss_kb,lobby_visits" >"$csv"
start=$(date +%s)
ended=""
while :; do
  now=$(date +%s)
  elapsed=$((now - start))
  rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
  if [ -z "$rss" ]; then
    ended=yes
    break
  fi
  visits=$(grep -c 'scene: loading Lobby' "$log" || true)
  echo "$elapsed,$rss,$visits" >>"$csv"
  if [ "$elapsed" -ge "$total" ]; then
    break
  fi
  sleep "$interval"
done

status=0
if [ -n "$ended" ]; then
  wait "$pid" || status=$?
else
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
fi
trap - EXIT

fail=0
if grep -Eq 'runtime error:|ERROR: AddressSanitizer|ERROR: LeakSanitizer|SUMMARY: [A-Za-z]*Sanitizer' "$log"; then
  echo "error: sanitizer report in $log:" >&2
  grep -E -m 5 'runtime error:|Sanitizer' "$log" >&2
  fail=1
fi
if [ -n "$ended" ]; then
  echo "error: the game stopped after $elapsed s of $total (exit $status; log $log)" >&2
  tail -n 5 "$log" >&2
  fail=1
fi

# Figures: memory at the start, at the end of the warm-up and at the end;
# the least-squares slope after the warm-up, and over the second half of the
# time after it (the late slope: a steady keeping goes on there, a warm-up's
# filling lists and allocator caches have mostly stopped); what each lobby
# visit after the warm-up added; the growth is the largest sample after the
# warm-up over the one at its end.
awk -F, -v warm="$warmup" -v bound="$bound" -v slopebound="$slope_bound" '
  function fit(n, sx, sy, sxx, sxy) {
    if (n > 1 && (n * sxx - sx * sx) != 0) return (n * sxy - sx * sy) / (n * sxx - sx * sx)
    return 0
  }
  NR == 1 { next }
  NR == 2 { first = $2 }
  { last = $2; visits = $3; t = $1 }
  $1 <= warm { atwarm = $2; warmvisits = $3 }
  $1 >= warm {
    n++; ts[n] = $1; rs[n] = $2
    sx += $1; sy += $2; sxx += $1 * $1; sxy += $1 * $2
    if ($2 > peak) peak = $2
  }
  END {
    if (atwarm == "") { atwarm = first; warmvisits = 0 }
    slope = fit(n, sx, sy, sxx, sxy)
    half = (warm + t) / 2
    for (i = 1; i <= n; i++) {
      if (ts[i] >= half) { m++; lx += ts[i]; ly += rs[i]; lxx += ts[i] * ts[i]; lxy += ts[i] * rs[i] }
    }
    late = fit(m, lx, ly, lxx, lxy) * 60 / 1024
    growth = (peak - atwarm) / 1024
    pervisit = "-"
    if (visits > warmvisits) pervisit = sprintf("%.2f", (last - atwarm) / (visits - warmvisits))
    printf "soak: %d s, %d lobby visits; RSS start %.1f MB, after warm-up (%d s) %.1f MB, end %.1f MB, peak after warm-up %.1f MB\n", \
      t, visits, first / 1024, warm, atwarm / 1024, last / 1024, peak / 1024
    printf "soak: slope after warm-up %.3f MB/min, from %d s %.3f MB/min; %s KB a lobby visit after warm-up; growth %.1f MB (bound %d MB)\n", \
      slope * 60 / 1024, half, late, pervisit, growth, bound
    if (n < 2) { print "error: no samples after the warm-up" > "/dev/stderr"; exit 1 }
    if (growth > bound) { print "error: memory grew past the bound after the warm-up" > "/dev/stderr"; exit 1 }
    if (slopebound != "" && m < 2) { print "error: too few samples for the late slope" > "/dev/stderr"; exit 1 }
    if (slopebound != "" && late > slopebound + 0) {
      printf "error: memory still grew %.3f MB/min from %d s (bound %s)\n", late, half, slopebound > "/dev/stderr"; exit 1
    }
  }' "$csv" || fail=1
echo "soak: samples in $csv, log in $log"
exit "$fail"
