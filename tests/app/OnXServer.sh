#!/bin/sh
# Runs a test program on an X server of its own (Xvfb), with the named window
# manager running or with none, on Qt's X11 platform:
#
#   OnXServer.sh none|<window manager> <program> [arguments]
#
# Ends with the program's code, or with 77 (skipped) when Xvfb or the window
# manager is not installed.
set -u
manager=$1
shift
command -v Xvfb >/dev/null 2>&1 || { echo "skipped: Xvfb is not installed"; exit 77; }
if [ "$manager" != none ] && ! command -v "$manager" >/dev/null 2>&1; then
  echo "skipped: $manager is not installed"
  exit 77
fi

work=$(mktemp -d)
server=""
wm=""
finish() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT

# The server picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/server.log" &
server=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { cat "$work/server.log"; echo "Xvfb did not start"; exit 1; }
DISPLAY=":$(cat "$work/display")"
export DISPLAY

if [ "$manager" != none ]; then
  HOME="$work" "$manager" >"$work/manager.log" 2>&1 &
  wm=$!
  sleep 1  # time to take over the screen
fi

QT_QPA_PLATFORM=xcb "$@"
exit $?
