#!/usr/bin/env bash
# Installs the Debian packages the program, its build and its tests need; does nothing when all
# are present. Runs as root, or through sudo when it is there.
set -euo pipefail
packages=(
  cmake g++ make pkg-config clang-format
  qt6-base-dev qt6-declarative-dev qt6-multimedia-dev qt6-speech-dev qt6-speech-flite-plugin
  libsqlite3-dev sqlite3 libhunspell-dev hunspell-en-us
  libgtest-dev libbenchmark-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav
  poppler-utils fonts-dejavu-core fonts-dejavu-extra sox
  xvfb xauth
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
