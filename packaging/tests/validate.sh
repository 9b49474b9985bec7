#!/usr/bin/env bash
# validate.sh FILE...: every .desktop file passes desktop-file-validate and every metainfo
# file passes appstreamcli validate, offline. Any message of either checker fails the test.
set -u
status=0
for f in "$@"; do
  case "$f" in
    *.desktop) out=$(desktop-file-validate "$f" 2>&1); rc=$? ;;
    *.metainfo.xml) out=$(appstreamcli validate --no-net --no-color --pedantic "$f" 2>&1); rc=$? ;;
    *) echo "validate.sh: what kind of file is $f?"; status=1; continue ;;
  esac
  if [ $rc -ne 0 ] || { [[ "$f" == *.desktop ]] && [ -n "$out" ]; }; then
    echo "FAILED: $f"; echo "$out"; status=1
  else
    echo "ok: $f"
  fi
done
exit $status
