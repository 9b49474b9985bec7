#!/usr/bin/env bash
# Installs lintian when it is missing; only the packaging script and its test need it.
set -euo pipefail
command -v lintian >/dev/null && exit 0
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
echo "Installing lintian" >&2
"${sudo_cmd[@]}" apt-get update -qq >&2
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends lintian >/dev/null
