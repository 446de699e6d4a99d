#!/usr/bin/env bash
# Runs every generator in tools/ on a scratch copy of the working tree and fails on any file it
# would change, add or remove, so that generated content never drifts from its generator: after
# changing a generator, run it from the repository root and commit its output with it.
# Usage: bash scripts/check-generated.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# The tree as it stands: tracked files and new ones git does not ignore (no build folders).
git ls-files -z --cached --others --exclude-standard --deduplicate |
  tar --null --files-from=- --ignore-failed-read -cf - 2>/dev/null | tar -xf - -C "$scratch"
cd "$scratch"
# A file of the designers' own among the emitter templates: generators write what they own and
# leave everything else where it is.
mkdir -p content/resources/Emitters
echo '{}' > content/resources/Emitters/ArtistsOwn.json
git init -q . && git add -A

status=0
for generator in tools/*.py; do
  if ! python3 "$generator" > generator.log 2>&1; then
    echo "check-generated: $generator failed:" >&2
    cat generator.log >&2
    status=1
  fi
  rm -f generator.log
done

# What the generators changed against the copy: edited or removed files, then new ones.
changes="$(git diff --name-status; git ls-files --others --exclude-standard | sed 's/^/A\t/')"
if [ -n "$changes" ]; then
  echo "check-generated: the generators in tools/ do not reproduce the tree; regenerate and commit:" >&2
  echo "$changes" >&2
  status=1
fi
[ "$status" -eq 0 ] && echo "check-generated: every generator in tools/ reproduces its output"
exit "$status"
