#!/usr/bin/env bash
# Runs a command in a private X server with a window manager, on Qt's xcb platform.
# Usage: in_xsession.sh COMMAND [ARGS...]
set -uo pipefail
source "$(dirname "$0")/xsession.sh"
xsession_start
QT_QPA_PLATFORM=xcb "$@"
