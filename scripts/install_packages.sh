#!/usr/bin/env bash
# Installs what is missing of the named groups of packages.
set -euo pipefail

declare -A groups=(
  [build]="g++ cmake ninja-build ccache python3 fonttools fonts-noto-cjk fonts-noto-core libglm-dev libstb-dev nlohmann-json3-dev"
  [desktop]="libsdl2-dev libgles-dev libegl-dev libgl1-mesa-dri libcli11-dev"
  [test]="libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool"
  [style]="clang-format clang-tidy"
  [pictures]="imagemagick"
  [web]="emscripten"
  [browser]="chromium"
  [android]="aapt apksigner zipalign libsmali-java android-framework-res"
)

wanted=()
for group in build "$@"; do
  read -ra packages <<<"${groups[$group]}"
  wanted+=("${packages[@]}")
done
if [[ " $* " == *" browser "* ]] && ! command -v npm >/dev/null; then wanted+=(npm); fi

if ! command -v apt-get >/dev/null; then
  echo "This is not Debian or Ubuntu. The build needs your system's equivalents of: ${wanted[*]}" >&2
  exit 0
fi

missing=()
for package in "${wanted[@]}"; do
  [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing: ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
