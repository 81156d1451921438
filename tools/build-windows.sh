#!/bin/sh
# Builds the core and zhelvincfg-cli.exe for 64-bit Windows into
# ./build-windows with MinGW-w64 (statically linked: the .exe runs alone),
# with the core's tests and the tool's, which CTest runs under Wine:
#   ./tools/build-windows.sh && ctest --test-dir build-windows --output-on-failure --no-tests=error -j2
# Installs the Debian packages that are missing first (as root). The window
# needs Qt for Windows, which Debian has not: README.md, "Windows".
# Extra arguments go to cmake.
set -eu
cd "$(dirname "$0")/.."

# The cross compiler and Wine; CMake, the message catalogues (msgfmt), the
# headers-only CLI11 and nlohmann-json and GoogleTest's sources are the Linux
# build's too.
packages="cmake ninja-build g++-mingw-w64-x86-64-posix wine64 gettext libcli11-dev nlohmann-json3-dev googletest"
. tools/install-missing.sh
install_missing $packages

cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/MinGW-w64.cmake -DZHELVIN_WINDOW=OFF "$@"
cmake --build build-windows
# Wine makes its prefix on its first start (some seconds): once here, before
# the tests start several programs at a time.
build-windows/wine-run cmd /c exit
