#!/usr/bin/env bash
# Runs the program given as $1 (the Mesa comparison) on a private Xvfb,
# which is stopped however the program ends.
set -euo pipefail
source "$(dirname "$0")/../../scripts/xvfb.sh"
trap stop_xvfb EXIT
start_xvfb
"$1"
