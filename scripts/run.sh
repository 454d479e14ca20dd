#!/usr/bin/env bash
# The main job on a fresh Debian machine: installs what is missing, builds the release preset
# (which also compiles the sample work), imports Debian's GCIDE dictionary into a cache once,
# then opens the reader window (lyn) on it when a display is available (DISPLAY set); without
# one it says so and opens the interactive reader when standard input and output are
# terminals, or otherwise shows a short demonstration (a lookup, a search with highlights, an
# article).
#
#   scripts/run.sh
#
# The imported work is kept in $ZT_CACHE (default ${XDG_CACHE_HOME:-~/.cache}/zt) and made again
# only when it is missing, no longer opens or was imported by an older build.
set -euo pipefail
cd "$(dirname "$0")/.."

# Packages of this run only; scripts/setup.sh installs those of the build.
RUN_PACKAGES=(dict-gcide)
GCIDE_INDEX=/usr/share/dictd/gcide.index
GCIDE_DICT=/usr/share/dictd/gcide.dict.dz

install_run_packages() {
  local missing=() p
  for p in "${RUN_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "run: installing ${missing[*]}"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -q \
    --no-install-recommends "${missing[@]}"
}

scripts/setup.sh release
install_run_packages

zt=build/release/tools/zt/cli/zt
sample=build/release/samples/cuisine
cache=${ZT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zt}
gcide=$cache/gcide
# What an import of GCIDE makes changes now and then (checksums, GCIDE's real letters,
# terminated media, autocomplete tables, the articles' titles): the cached work records the
# revision it was imported at, and one of an earlier revision is made again, so that the reader
# shows what this build imports.
import_revision=6
if ! "$zt" info "$gcide" >/dev/null 2>&1 ||
  [ "$(cat "$gcide.revision" 2>/dev/null)" != "$import_revision" ]; then
  echo "run: importing GCIDE into $gcide (once)"
  mkdir -p "$cache"
  rm -rf "$gcide" "$gcide.revision"
  "$zt" import dictd "$GCIDE_INDEX" "$GCIDE_DICT" "$gcide"
  echo "$import_revision" >"$gcide.revision"
fi

# The works the reader window's menu lists (the preference reader.works of the profile lyn runs,
# docs/reader-window.md): the sample work and GCIDE, added when missing.
register_works() {
  local profile=${XDG_DATA_HOME:-$HOME/.local/share}/ztreader/profiles/${ZT_PROFILE:-default}
  mkdir -p "$profile"
  python3 - "$profile/prefs.json" "$@" <<'PY'
import json, os, sys
path = sys.argv[1]
prefs = {}
if os.path.exists(path):
    with open(path) as f:
        prefs = json.load(f)
try:
    works = json.loads(prefs.get("reader.works", "[]"))
except ValueError:
    works = []
for directory in map(os.path.abspath, sys.argv[2:]):
    if all(work.get("directory") != directory for work in works):
        works.append({"directory": directory, "title": ""})
prefs["reader.works"] = json.dumps(works)
with open(path + ".tmp", "w") as f:
    json.dump(prefs, f, indent=2)
os.replace(path + ".tmp", path)
PY
}
register_works "$sample" "$gcide"

if [ -n "${DISPLAY:-}" ]; then
  exec env ZT_XPCOM_COMPONENT_PATH="$PWD/build/release/components" \
    ZT_COM_PATH="$PWD/build/release/ztcomponents" build/release/launcher/lyn "$gcide"
fi
echo "run: no display (DISPLAY is not set): reading GCIDE without the window"

if [ -t 0 ] && [ -t 1 ]; then
  exec "$zt" read "$gcide"
fi

show() {
  echo
  echo "\$ zt $*"
  "$zt" "$@"
}
show lookup "$gcide" lexicograph --mode begins --limit 5
show search "$gcide" '"reference book"' --limit 3
show show "$gcide" lexicographer --query 'dictionary or dictionaries'
echo
echo "\$ printf 'crème\\n/butter and lemon\\n1\\n' | zt read $sample"
printf 'crème\n/butter and lemon\n1\n' | "$zt" read "$sample"
