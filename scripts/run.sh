#!/usr/bin/env bash
# Set up a machine of this kind, build the game and run its main job: the runner plays from the
# build's first scene. Extra arguments go to the runner (default: autoplay of the main road).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build="${TARMAC_BUILD_DIR:-build/release}"
generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
cmake -S . -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DTARMAC_TESTS=OFF
cmake --build "$build" -j "$(nproc)" --target tarmac
if [ $# -eq 0 ]; then
  save="$(mktemp -d)"
  trap 'rm -rf "$save"' EXIT
  set -- autoplay --save "$save" --seed 1
fi
"$build/app/tarmac" "$@"
