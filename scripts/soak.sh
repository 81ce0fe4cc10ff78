#!/usr/bin/env bash
# Usage: soak.sh SEEDS EVENTS
# Every experiment must reach its end despite five stray clicks, for seeds 1 to SEEDS (every other seed with
# fingers on a phone as well); and every scene must survive EVENTS random events under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."

runs() {
  for hints in tests/walkthroughs/*.hints; do
    scene=$(basename "$hints" .hints)
    echo "build/sanitize/bin/rehearse $scene --fuzz $2"
    for seed in $(seq "$1"); do
      echo "build/release/bin/rehearse $scene --strays 5 --seed $seed"
      ((seed % 2)) || echo "build/release/bin/rehearse $scene --strays 5 --seed $seed --touch --size 915x412"
    done
  done
  for menu in Cover HX_Zhu asd2_2; do echo "build/sanitize/bin/rehearse $menu --fuzz $2"; done
}

runs "$@" | xargs -P "$(nproc)" -I {} sh -c 'said=$({} 2>&1 >/dev/null) || { printf "FAILED: %s\n%s\n" "{}" "$said"; exit 1; }'
echo "All $(runs "$@" | wc -l) runs with strays and random events came through."
