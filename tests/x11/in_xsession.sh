#!/usr/bin/env bash
# Runs a command in a private X server with a window manager, on Qt's xcb platform. The command
# gets the window manager's process id in PROPWRIGHT_WM_PID, so that a test can hold it back
# (SIGSTOP) and let it go on (SIGCONT) to order its answers.
# Usage: in_xsession.sh COMMAND [ARGS...]
set -uo pipefail
source "$(dirname "$0")/xsession.sh"
xsession_start
PROPWRIGHT_WM_PID=$WM_PID QT_QPA_PLATFORM=xcb "$@"
