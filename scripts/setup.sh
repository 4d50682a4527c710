#!/usr/bin/env bash
# Installs every Debian package that building, playing and testing Quillmere needs.
# Does nothing when they are all present. Runs apt-get as root, or through sudo.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config ccache
  clang libclang-rt-dev clang-format  # the sanitizer build, the fuzz targets, the layout check
  qt6-base-dev qt6-image-formats-plugins libgl-dev
  qt6-l10n-tools qt6-translations-l10n  # lupdate/lrelease for the game's translations; Qt's own
  libavformat-dev libavcodec-dev libswscale-dev libavutil-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-texgyre fonts-liberation2
  unrtf
  xvfb xauth
  qt6-wayland weston adwaita-qt6
  dbus at-spi2-core python3-pyatspi openbox
  dpkg-dev file desktop-file-utils appstream lintian
  patchelf  # the portable folder's run paths
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "These packages are missing and I am not root (and there is no sudo): ${missing[*]}" >&2
  exit 1
fi
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
