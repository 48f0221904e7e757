#!/usr/bin/env bash
# Installs what is missing, builds, places the sample question bank in Documents when none is
# there, and starts the program (under a virtual display when the machine has none).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
# Only what the program needs: itself (with its pictures, sound and dictionary, which it depends
# on) and the tool that makes the sample bank; the tests and benchmarks are scripts/test.sh's.
bash scripts/build.sh veltrane make-bank
# The program's Documents folder, found as Qt finds it: XDG_DOCUMENTS_DIR in user-dirs.dirs, else
# ~/Documents (xdg-user-dir would answer the home folder itself when the entry is missing).
documents_folder() {
  local line
  line="$(grep -s '^XDG_DOCUMENTS_DIR=' "${XDG_CONFIG_HOME:-$HOME/.config}/user-dirs.dirs" | tail -n 1 || true)"
  line="${line#XDG_DOCUMENTS_DIR=}"
  line="${line%\"}"
  line="${line#\"}"
  line="${line//\$HOME/$HOME}"
  echo "${line:-$HOME/Documents}"
}
docs="$(documents_folder)"
bank="$docs/Marrowvale Data/QR5D.rsd"
if [ ! -e "$bank" ]; then
  mkdir -p "$(dirname "$bank")"
  build/tools/make-bank --out "$bank"
  echo "Placed the sample question bank at $bank"
fi
export QT_MEDIA_BACKEND=gstreamer
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1600x1000x24" build/veltrane
fi
exec build/veltrane
