#!/usr/bin/env bash
# Usage: check_apk.sh APK   Checks all that can be checked without a device.
set -euo pipefail

apksigner verify "$1"
zipalign -c -p 4 "$1"
facts=$(aapt dump badging "$1" && aapt dump xmltree "$1" AndroidManifest.xml && aapt list "$1")

for wanted in "application-label:'水质分析虚拟实验室'" "launchable-activity: name='org.waterlab.MainActivity'" \
  "icon='res/drawable" "android.hardware.screen.landscape" 'hardwareAccelerated.*0xffffffff' \
  'configChanges' '^classes.dex$' '^assets/waterlab.html$'; do
  grep -q -- "$wanted" <<<"$facts" || { echo "The package lacks $wanted" >&2; exit 1; }
done
if grep uses-permission <<<"$facts"; then
  echo "The package must ask for no permission" >&2
  exit 1
fi
echo "The package is signed, and its manifest is as it should be."
