#!/usr/bin/env bash
# lintian.sh BUILD_DIR: builds the Debian package from the build folder with CPack and runs
# lintian over it; any error fails the test. Warnings and notes are shown, not counted.
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
"$here/ensure-lintian.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 || { cat "$scratch/cpack.log"; exit 1; }
debs=("$scratch"/out/*.deb)
[ -f "${debs[0]}" ] || { echo "FAILED: no .deb written"; exit 1; }
status=0
lintian --fail-on error --tag-display-limit 0 "${debs[0]}" || status=$?
[ $status -eq 0 ] && echo "lintian: no error"
exit $status
