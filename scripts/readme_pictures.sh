#!/usr/bin/env bash
# Takes the README's pictures with the real renderer.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p docs/pictures

# picture NAME SCENE COMMAND...
picture() {
  printf '%s\n' "${@:3}" "shot build/$1.png" | build/release/bin/rehearse "$2" --touch --console >/dev/null
  convert "build/$1.png" -resize 800x500 -strip -quality 85 "docs/pictures/$1.jpg"
}

picture menu Cover 'click Start'
picture titration HX0 'play 21' 'click GKP_ZM_1' 'wait 4.4'
picture spectrophotometry 5 'play 150' 'wait 1'
picture alkalinity JT3 'play 12' 'wait 1'
