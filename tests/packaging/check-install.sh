#!/usr/bin/env bash
# Installs the build into a temporary root the way a distribution would (prefix /usr, DESTDIR),
# checks the layout, validates the desktop entry and the metainfo, and runs the installed program.
#   check-install.sh BUILD_DIR APP_ID VERSION SOURCE_ASSETS_DIR
# Exits 77 (skipped) only when everything ran but desktop-file-validate is not on this machine.
set -euo pipefail
build=$1 id=$2 version=$3 source_assets=$4

work=$(mktemp -d "${TMPDIR:-/tmp}/whirl-install-XXXXXX")
trap 'rm -rf "$work"' EXIT
root=$work/root
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

DESTDIR=$root cmake --install "$build" --prefix /usr >"$work/install.log" || { cat "$work/install.log"; exit 1; }
usr=$root/usr

[ -x "$usr/bin/whirl" ] || fail "bin/whirl is missing or not executable"
for asset in scene.json tuning.json catalogue.json Names.txt playerData.json Languages/EN.json shaders/lit.vert; do
  [ -f "$usr/share/whirl/assets/$asset" ] || fail "share/whirl/assets/$asset is missing"
done
[ -f "$usr/share/applications/$id.desktop" ] || fail "share/applications/$id.desktop is missing"
[ -f "$usr/share/metainfo/$id.metainfo.xml" ] || fail "share/metainfo/$id.metainfo.xml is missing"
[ -f "$usr/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "the scalable icon is missing"
[ -f "$usr/share/doc/whirl/copyright" ] || fail "share/doc/whirl/copyright is missing"
for size in 16 24 32 48 64 128 256; do
  png=$usr/share/icons/hicolor/${size}x${size}/apps/$id.png
  if [ ! -f "$png" ]; then fail "the ${size}px icon is missing"; continue; fi
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  read -r w0 w1 w2 w3 h0 h1 h2 h3 < <(od -An -tu1 -j16 -N8 "$png")
  width=$(((w0 << 24) | (w1 << 16) | (w2 << 8) | w3)) height=$(((h0 << 24) | (h1 << 16) | (h2 << 8) | h3))
  [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "the ${size}px icon is ${width}x${height}"
done

appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli rejects the metainfo"
grep -qx "Icon=$id" "$usr/share/applications/$id.desktop" || fail "the desktop entry does not name the icon $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$usr/share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo does not launch $id.desktop"

shown=$("$usr/bin/whirl" --version) || fail "whirl --version failed"
[[ "$shown" == *"$version"* ]] || fail "whirl --version says '$shown', not $version"

# The installed program must find the installed assets, not the source tree it was built from:
# where we may (root), the source tree's folder is hidden under an empty one for this run only.
run=("$usr/bin/whirl" --headless --run-for 3 --data-dir "$work/data")
if unshare --mount true 2>/dev/null; then
  run=(unshare --mount sh -c 'mount -t tmpfs whirl-hidden "$0" && exec "$@"' "$source_assets" "${run[@]}")
else
  echo "note: cannot hide $source_assets here (not root); the run may use it"
fi
if HOME=$work/home XDG_CONFIG_HOME= XDG_STATE_HOME= "${run[@]}" >"$work/run.log" 2>&1; then
  grep -q "New User" "$work/run.log" || fail "the headless run did not boot a new user"
  [ -f "$work/data/playerData.json" ] || fail "the headless run left no record in its data folder"
else
  cat "$work/run.log"
  fail "the installed whirl --headless --run-for 3 failed"
fi

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$usr/share/applications/$id.desktop" || fail "desktop-file-validate rejects the entry"
elif [ "$failures" -eq 0 ]; then
  echo "SKIPPED: desktop-file-validate is not installed (scripts/install-deps installs it)"
  exit 77
fi

[ "$failures" -eq 0 ] && echo "installed layout, metadata and program: all good"
exit $((failures > 0))
