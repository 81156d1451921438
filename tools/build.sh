#!/bin/sh
# Installs the Debian packages the project needs (only those missing), then
# configures and builds everything into ./build. Extra arguments go to cmake.
set -eu
cd "$(dirname "$0")/.."

packages="cmake ninja-build g++ lld clang libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev
  libjpeg-dev nlohmann-json3-dev qt6-base-dev qt6-qpa-plugins qt6-translations-l10n libgl-dev fonts-liberation xvfb xauth libx11-6 poppler-utils
  librsvg2-bin desktop-file-utils appstream dpkg-dev file"
# The command-line tool's message catalogues, and the Russian locale its tests
# run it under (the C library's own messages, strerror's, in Russian too).
packages="$packages gettext locales libc-l10n"
# A small window manager for the tests of the window on an X server of their own.
packages="$packages openbox"
# The file-type and application databases the install test asks what a file
# manager offers for the installed examples.
packages="$packages shared-mime-info libglib2.0-bin"
# The shells whose completion files the tests parse.
packages="$packages zsh fish"
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  echo "Installing:$missing"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
fi

if ! locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$'; then
  echo "Generating the ru_RU.UTF-8 locale"
  localedef -i ru_RU -c -f UTF-8 -A /usr/share/locale/locale.alias ru_RU.UTF-8
fi

cmake -S . -B build -G Ninja "$@"
cmake --build build
