#!/usr/bin/env bash
# user_install.sh BUILD_DIR: installs the kit into a scratch prefix as a user does
# (cmake --install, no DESTDIR) and checks that the MIME and desktop databases under the prefix
# were refreshed, for each tool that is installed; a staged install (DESTDIR) must leave them.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

cmake --install "$build" --prefix "$scratch/prefix" >"$scratch/install.log" 2>&1 || { cat "$scratch/install.log"; fail "install"; }
share="$scratch/prefix/share"
[ -f "$share/man/man1/kitconv.1.gz" ] || fail "man pages missing"
[ -f "$share/doc/tilekit/copyright" ] || fail "copyright missing"
if command -v update-mime-database >/dev/null; then
  [ -f "$share/mime/mime.cache" ] || fail "the MIME database was not refreshed"
  grep -q "application/x-tilekit-image-library" "$share/mime/globs" || fail "the MIME database lacks the kit's types"
fi
if command -v update-desktop-database >/dev/null; then
  [ -f "$share/applications/mimeinfo.cache" ] || fail "the desktop database was not refreshed"
fi

DESTDIR="$scratch/stage" cmake --install "$build" --prefix /usr >"$scratch/stage.log" 2>&1 || { cat "$scratch/stage.log"; fail "staged install"; }
[ -f "$scratch/stage/usr/share/mime/packages/tilekit.xml" ] || fail "staged install wrote no MIME types"
[ ! -e "$scratch/stage/usr/share/mime/mime.cache" ] || fail "a staged install refreshed the MIME database"
[ ! -e "$scratch/stage/usr/share/applications/mimeinfo.cache" ] || fail "a staged install refreshed the desktop database"
echo "ok"
