#!/usr/bin/env bash
# Usage: check.sh HINTS COMMAND...   Passes if the command succeeds and prints exactly the file HINTS.
set -euo pipefail
"${@:2}" | diff -u "$1" -
