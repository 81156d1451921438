#!/bin/sh
# The window's tests under Wine draw on one X server (Xvfb) of their own, in
# a Wine prefix of their own whose desktop lives on that server:
#
#   WineDisplay.sh start|stop FOLDER WINE-RUN
#   WineDisplay.sh run FOLDER WINE-RUN PROGRAM TEST-CLASS
#
# start makes the server and the prefix (with the font replacements the
# build's own prefix has), run runs a class of a Qt Test program there, stop
# ends both.
# start ends with 77 (skipped) when Xvfb is not installed.
set -u
action=$1
folder=$2
wine_run=$3
shift 3
ZHELVIN_WINEPREFIX="$folder/wine"
export ZHELVIN_WINEPREFIX
wineserver=$(dirname "$(sed -n 's/^exec "\(.*\)" "\$@"$/\1/p' "$wine_run")")/wineserver

case $action in
start)
  command -v Xvfb >/dev/null 2>&1 || { echo "skipped: Xvfb is not installed"; exit 77; }
  mkdir -p "$folder"
  rm -f "$folder/display"
  # Nothing of the server's holds the caller's output open: CTest waits for that.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$folder/display" </dev/null >/dev/null 2>"$folder/server.log" &
  echo $! >"$folder/server.pid"
  for _ in $(seq 100); do
    [ -s "$folder/display" ] && break
    sleep 0.1
  done
  [ -s "$folder/display" ] || { cat "$folder/server.log"; echo "Xvfb did not start"; exit 1; }
  DISPLAY=":$(cat "$folder/display")"
  export DISPLAY
  # A Wine server for the whole run, and the desktop it starts, likewise
  # apart from the caller's output.
  WINEPREFIX="$ZHELVIN_WINEPREFIX" "$wineserver" -p </dev/null >/dev/null 2>&1
  "$wine_run" cmd /c exit </dev/null >/dev/null 2>&1
  for font in "Arial=Liberation Sans" "Courier New=Liberation Mono"; do
    "$wine_run" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${font%%=*}" /d "${font#*=}" /f </dev/null >/dev/null 2>&1
  done
  ;;
run)
  # Qt Test's own output under Wine reaches no pipe: it writes into a file,
  # shown afterwards.
  DISPLAY=":$(cat "$folder/display")"
  export DISPLAY
  log="$folder/$(basename "$1" .exe)-$2.txt"
  rm -f "$log"
  "$wine_run" "$@" -o "$log,txt"
  code=$?
  cat "$log" 2>/dev/null
  exit $code
  ;;
stop)
  WINEPREFIX="$ZHELVIN_WINEPREFIX" "$wineserver" -k 2>/dev/null
  [ -s "$folder/server.pid" ] && kill "$(cat "$folder/server.pid")" 2>/dev/null
  rm -f "$folder/server.pid" "$folder/display"
  ;;
esac
