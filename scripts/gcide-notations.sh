#!/usr/bin/env bash
# Surveys the bracketed notations of Debian's GCIDE ("[e^]", "[ae]", "[root]"): every short
# bracketed name that holds no space, with the number of times it occurs, and "rendered" when
# the dictd importer's table (tools/zt/source/detail/ztGcideNotations.cpp) turns it into its letters.
# Bracketed texts that are no notation (labels such as "[Obs.]", sources such as "[PJC]",
# numbers, words) are listed too, so what the table leaves out can be checked.
#
#   scripts/gcide-notations.sh [GCIDE.dict.dz]
set -euo pipefail
cd "$(dirname "$0")/.."
dict=${1:-/usr/share/dictd/gcide.dict.dz}
table=tools/zt/source/detail/ztGcideNotations.cpp

names=$(grep -o '{"\([^"\\]\|\\.\)*", ' "$table" | sed 's/^{"//; s/", $//; s/\\"/"/g')
zcat -f "$dict" | grep -o '\[[^][[:space:]]\{1,8\}\]' | sort | uniq -c | sort -k1,1nr -k2 |
  while read -r count token; do
    name=${token:1:${#token}-2}
    if grep -qxF -- "$name" <<<"$names"; then
      printf '%8d  %-12s rendered\n' "$count" "$token"
    else
      printf '%8d  %s\n' "$count" "$token"
    fi
  done
