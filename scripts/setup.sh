#!/usr/bin/env bash
# Installs the Debian packages the build needs. Safe to run again: it installs only what is
# missing, and only touches apt when running as root. `--fuzz` adds what the fuzz build
# (scripts/fuzz.sh) needs: clang 14 and its runtime libraries, libFuzzer among them.
set -euo pipefail

# python3 runs the content generators in tools/, which the tests check against the tree.
packages=(cmake g++ ninja-build pkg-config libsqlite3-dev libcurl4-openssl-dev nlohmann-json3-dev
          libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev python3)
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang-14 libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
else
  echo "setup: missing packages: ${missing[*]}" >&2
  echo "setup: run: sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
