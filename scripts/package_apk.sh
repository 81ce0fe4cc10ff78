#!/usr/bin/env bash
# Usage: package_apk.sh PAGE FOLDER   Wraps the web build as FOLDER/waterlab.apk.
# It is signed with the key store WATERLAB_KEYSTORE, whose password is WATERLAB_KEYSTORE_PASSWORD; without
# them, with a throw-away key that is made in FOLDER.
set -euo pipefail

page=$(realpath "$1")
source=$(realpath "$(dirname "$0")/../src/platform/android")
keystore=${WATERLAB_KEYSTORE:+$(realpath "$WATERLAB_KEYSTORE")}
mkdir -p "$2/assets"
cd "$2"

if [[ -z $keystore ]]; then
  keystore=throwaway.keystore
  [[ -f throwaway.password ]] || (umask 077 && od -An -N16 -tx1 /dev/urandom | tr -d ' \n' >throwaway.password)
  WATERLAB_KEYSTORE_PASSWORD=$(<throwaway.password)
  export WATERLAB_KEYSTORE_PASSWORD
  [[ -f $keystore ]] || keytool -genkeypair -keystore $keystore -storepass:env WATERLAB_KEYSTORE_PASSWORD \
    -alias waterlab -keyalg RSA -keysize 2048 -validity 10000 -dname "CN=waterlab throw-away key"
fi
: "${WATERLAB_KEYSTORE_PASSWORD:?is needed with WATERLAB_KEYSTORE}"

rm -f classes.dex waterlab.apk
cp "$page" assets/waterlab.html
smali assemble --api 24 -o classes.dex "$source/smali"
aapt package -f -0 arsc -M "$source/AndroidManifest.xml" -S "$source/res" -A assets \
  -I /usr/share/android-framework-res/framework-res.apk -F unaligned.apk
aapt add unaligned.apk classes.dex >/dev/null
zipalign -f -p 4 unaligned.apk unsigned.apk
apksigner sign --ks "$keystore" --ks-pass env:WATERLAB_KEYSTORE_PASSWORD --out waterlab.apk unsigned.apk
rm unaligned.apk unsigned.apk
echo "Built $2/waterlab.apk"
