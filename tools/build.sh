#!/bin/sh
# Installs the Debian packages the project needs (only those missing), then
# configures and builds everything into ./build. Extra arguments go to cmake.
set -eu
cd "$(dirname "$0")/.."

packages="cmake ninja-build g++ lld clang libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev
  libjpeg-dev nlohmann-json3-dev qt6-base-dev qt6-qpa-plugins qt6-translations-l10n libgl-dev fonts-liberation xvfb xauth libx11-6 poppler-utils
  librsvg2-bin desktop-file-utils appstream dpkg-dev file"
# A small window manager for the tests of the window on an X server of their own.
packages="$packages openbox"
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

cmake -S . -B build -G Ninja "$@"
cmake --build build
