#!/bin/bash
# Photographs the game window after a scripted play:
#   window_shot.sh BUILD_DIR SEED_SCRIPT CLICKS FRAMES OUT.png
# SEED_SCRIPT is a headless script run first on a fresh data directory (its
# `pref set` lines seed the store); CLICKS is a window_drive.py file played
# into the window while it runs FRAMES frames before the screenshot.
set -e
build=$1 seed=$2 clicks=$3 frames=$4 out=$5
here=$(cd "$(dirname "$0")" && pwd)
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$build/app/dunewarden" --headless --data-dir "$data" --script "$seed" 2>/dev/null
export SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c \
    "'$build/app/dunewarden' --window 540x960 --data-dir '$data' --frames $frames --screenshot '$out' &
     sleep 1.5; python3 '$here/window_drive.py' '$clicks'; wait"
