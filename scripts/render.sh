#!/usr/bin/env bash
# Renders a form description to a PNG, as a person would see the window:
#   scripts/render.sh <form .dfm> <out.png> [CHS|CHT|ENG]
# With an interface, the window shows as a user of that interface sees it, with the sample
# installation's language files.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" release >/dev/null
# The GB/BIG5 library the code converter loads by name.
export PAVANE_LIBRARY_PATH="$root/build/release/outside"
if (($# == 3)); then
  exec "$root/build/release/tools/pavane-render" "$1" "$2" "$root/sample/installation/client" "$3"
fi
exec "$root/build/release/tools/pavane-render" "$@"
