#!/usr/bin/env bash
# Fails when a C++ file of the tree differs from what the repo's
# .clang-format makes of it, and lists those files. `make format` fixes them.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(find app engine platform game content scenarios tests bench tools \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 -n 64 -P 4 clang-format --dry-run --Werror 2>&1 || true)
bad=$(printf '%s\n' "$out" | grep -oE '^[^: ]+\.(cpp|h):[0-9]+:[0-9]+: error' | cut -d: -f1 | sort -u || true)
if [ -n "$bad" ] || printf '%s\n' "$out" | grep -q 'error:'; then
  printf 'not formatted: %s\n' $bad >&2
  echo "run: make format" >&2
  exit 1
fi
