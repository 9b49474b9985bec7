#!/usr/bin/env bash
# deb_install.sh BUILD_DIR APP_PREFIX "ICON_SIZES": builds the Debian package from the build
# folder with CPack, unpacks it into a scratch root with dpkg -x (no root needed) and checks
# that everything is where it belongs; then starts an unpacked program with a fresh home
# folder and checks that the user's kit folder is made from the demo content.
set -euo pipefail
build=$1 prefix=$2 sizes=${3//;/ }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 || { cat "$scratch/cpack.log"; fail "cpack"; }
debs=("$scratch"/out/*.deb)
[ -f "${debs[0]}" ] || fail "no .deb written"
deb=${debs[0]}
echo "package: $(basename "$deb")"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins; do
  case "$depends" in *"$lib"*) ;; *) fail "Depends does not name $lib" ;; esac
done

root="$scratch/root"
dpkg -x "$deb" "$root"
usr="$root/usr"
for p in animed spriteedit v4import v6import kitplay kitconv; do
  [ -x "$usr/bin/$p" ] || fail "usr/bin/$p missing"
done
for p in animed spriteedit v4import v6import kitplay; do
  [ -f "$usr/share/applications/$prefix$p.desktop" ] || fail "desktop entry of $p missing"
  [ -f "$usr/share/metainfo/$prefix$p.metainfo.xml" ] || fail "metainfo of $p missing"
  for s in $sizes; do
    icon="$usr/share/icons/hicolor/${s}x${s}/apps/$prefix$p.png"
    [ -f "$icon" ] || fail "icon $icon missing"
    head -c 8 "$icon" | cmp -s - <(printf '\x89PNG\r\n\x1a\n') || fail "$icon is not a PNG"
  done
done
[ -f "$usr/share/mime/packages/tilekit.xml" ] || fail "MIME types missing"
for f in Emerald.iml Emerald.bam objectlist.txt levels.map Tiles16.bmp Tiles32.bmp obj Gfx-ECS Gfx-AGA; do
  [ -f "$usr/share/tilekit/demo/$f" ] || fail "demo file $f missing"
done
# Nothing but the kit's own files: no tests, benchmarks or generators.
unexpected=$(cd "$usr/bin" && ls | grep -vxE 'animed|spriteedit|v4import|v6import|kitplay|kitconv' || true)
[ -z "$unexpected" ] || fail "unexpected programs: $unexpected"

"$usr/bin/kitconv" --help >"$scratch/help.txt" || fail "kitconv --help"
grep -q "usage: kitconv" "$scratch/help.txt" || fail "kitconv --help printed no usage"

# A first start from the menu: the home folder as working folder, nothing of the kit in it.
home="$scratch/home"
mkdir -p "$home"
(cd "$home" && HOME="$home" XDG_DATA_HOME= QT_QPA_PLATFORM=offscreen exec "$usr/bin/spriteedit") &
pid=$!
for _ in $(seq 1 100); do
  [ -f "$home/.local/share/tilekit/Emerald.iml" ] && break
  sleep 0.1
done
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
for f in Emerald.iml Emerald.bam levels.map Tiles16.bmp; do
  cmp -s "$usr/share/tilekit/demo/$f" "$home/.local/share/tilekit/$f" || fail "$f was not copied into the user's kit folder"
done
[ ! -e "$home/Sprite.bdi" ] || fail "spriteedit wrote its settings into the home folder"
echo "ok"
