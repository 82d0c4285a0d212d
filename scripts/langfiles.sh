#!/usr/bin/env bash
# Writes the sample installation's language files from form descriptions: for each form class
# MultiLanguage/CHS (GB2312), CHT (BIG5 through Kvlanguage) and ENG (from its .ENG.txt).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" release >/dev/null
export PAVANE_LIBRARY_PATH="$root/build/release/outside"
tool="$root/build/release/tools/pavane-langfile"
out="$root/sample/installation/client/MultiLanguage"
mkdir -p "$out/CHS" "$out/CHT" "$out/ENG"
# write <description> <form class> <English texts>
write() {
  "$tool" "$root/$1" CHS "$out/CHS/$2.Lng"
  "$tool" "$root/$1" CHT "$out/CHT/$2.Lng"
  "$tool" "$root/$1" ENG "$out/ENG/$2.Lng" "$root/$3"
}
write sample/forms/Conditions.dfm TfrmConditions sample/forms/Conditions.ENG.txt
write forms/KvForm.dfm TKvForm forms/KvForm.ENG.txt
