#!/usr/bin/env bash
# The instructions each downward step of the endless descent executes
# (BM_EndlessDescentStep with the store in memory, under callgrind): the
# step's own work, counted the same on any machine and in any load, where
# the benchmark's times move with the machine.
#
# Usage: tools/row-instructions.sh [BENCH_BINARY]
#   BENCH_BINARY  default build/release/bench/dunewarden_bench (a Release build
#                 with -DDW_BENCH=ON)
# Prints the mean, the median, the 90th and 99th percentiles and the largest
# count, and the metres of the five largest. Takes about two minutes.
set -euo pipefail
cd "$(dirname "$0")/.."

bench="${1:-build/release/bench/dunewarden_bench}"
command -v valgrind >/dev/null || {
    echo "row-instructions: valgrind is needed" >&2
    exit 1
}
[ -x "$bench" ] || {
    echo "row-instructions: no benchmark binary at $bench" >&2
    exit 1
}
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

# Counting only inside the step, one dump as each next step begins: dump k
# holds step k - 1.
valgrind --tool=callgrind --callgrind-out-file="$out/steps" \
    '--toggle-collect=dw::PlayerMover::Move(*' \
    '--dump-before=dw::InfinityPedometer::PlusScore*' \
    "$bench" --benchmark_filter='BM_EndlessDescentStep/0' >"$out/log" 2>&1 || {
    echo "row-instructions: the run failed; its log follows" >&2
    cat "$out/log" >&2
    exit 1
}

python3 - "$out" <<'EOF'
import glob
import os
import sys

counts = []
for path in glob.glob(os.path.join(sys.argv[1], "steps.*")):
    suffix = path.rsplit(".", 1)[1]
    if not suffix.isdigit() or int(suffix) < 2:
        continue
    with open(path) as f:
        for line in f:
            if line.startswith(("summary:", "totals:")):
                counts.append((int(line.split()[1]), int(suffix) - 1))
                break
if not counts:
    sys.exit("row-instructions: callgrind wrote no step counts")
values = sorted(c for c, _ in counts)
n = len(values)
print(f"steps {n}  mean {sum(values) / n:,.0f}  median {values[n // 2]:,}  "
      f"p90 {values[int(n * 0.9)]:,}  p99 {values[int(n * 0.99)]:,}  largest {values[-1]:,}")
print("largest at metres " + ", ".join(f"{m} ({c:,})" for c, m in sorted(counts, reverse=True)[:5]))
EOF
