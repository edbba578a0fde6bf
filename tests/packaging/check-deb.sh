#!/usr/bin/env bash
# Makes the .deb with CPack and reads its control fields and its files back.
#   check-deb.sh BUILD_DIR APP_ID VERSION
set -euo pipefail
build=$1 id=$2 version=$3

work=$(mktemp -d "${TMPDIR:-/tmp}/whirl-deb-XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb=$work/whirl_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { cat "$work/cpack.log"; ls "$work"; echo "FAIL: no $(basename "$deb")"; exit 1; }

dpkg-deb -I "$deb"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = whirl ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Homepage)" ] || fail "no Homepage"
[ -n "$(field Description)" ] || fail "no Description"
depends=", $(field Depends),"
# libegl1 and the font by hand; libgles2, libsdl2 and libc only if dpkg-shlibdeps read the binary.
for needed in libegl1 fonts-dejavu-core libgles2 libsdl2-2.0-0 libc6; do
  [[ "$depends" =~ [,\ ]$needed[\ ,] ]] || fail "Depends lacks $needed: $depends"
done
repeated=$(field Depends | tr ',' '\n' | awk '{print $1}' | sort | uniq -d)
[ -z "$repeated" ] || fail "Depends names more than once: $repeated"

dpkg-deb -c "$deb" | awk '{print $NF}' >"$work/files"
for file in ./usr/bin/whirl ./usr/share/whirl/assets/scene.json ./usr/share/whirl/assets/Languages/EN.json \
  "./usr/share/applications/$id.desktop" "./usr/share/metainfo/$id.metainfo.xml" \
  "./usr/share/icons/hicolor/scalable/apps/$id.svg" "./usr/share/icons/hicolor/48x48/apps/$id.png" \
  ./usr/share/doc/whirl/copyright; do
  grep -qxF "$file" "$work/files" || fail "the package lacks $file"
done
if grep -v '^\./usr/' "$work/files" | grep -qv '^\./$'; then fail "files outside /usr: $(grep -v '^\./usr/' "$work/files")"; fi

[ "$failures" -eq 0 ] && echo "$(basename "$deb"): all good"
exit $((failures > 0))
