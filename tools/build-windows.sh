#!/bin/sh
# Builds the window, zhelvincfg-cli.exe and their tests for 64-bit Windows
# into ./build-windows with MinGW-w64, over Qt for Windows built once from
# Debian's source (tools/build-qt-windows.sh); CTest runs the tests under Wine:
#   ./tools/build-windows.sh && ctest --test-dir build-windows --output-on-failure --no-tests=error -j2
# The programs with everything they load at run time go into
# ./build-windows/deploy. Installs the Debian packages that are missing first
# (as root). Extra arguments go to cmake.
set -eu
cd "$(dirname "$0")/.."

# The cross compiler and Wine; CMake, the message catalogues (msgfmt), the
# headers-only CLI11 and nlohmann-json, GoogleTest's sources, the host Qt's
# tools and Russian texts, the icon's renderer, the fonts and the X server
# the window's tests draw on are the Linux build's too.
packages="cmake ninja-build g++-mingw-w64-x86-64-posix wine64 gettext libcli11-dev nlohmann-json3-dev googletest
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n librsvg2-bin fonts-liberation xvfb xauth"
. tools/install-missing.sh
install_missing $packages

qt=$(tools/build-qt-windows.sh)

# Qt's moc, rcc and uic are the host Qt's; the pictures are decoded with
# Qt's own libjpeg, installed with that Qt.
cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/MinGW-w64.cmake -DZHELVIN_WINDOW=ON -DZHELVIN_BENCH=OFF \
  -DZHELVIN_QT_WINDOWS="$qt" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DJPEG_INCLUDE_DIR="$qt/jpeg/include" -DJPEG_LIBRARY="$qt/jpeg/lib/libjpeg.a" "$@"
cmake --build build-windows
rm -rf build-windows/deploy
cmake --install build-windows --prefix build-windows/deploy
# Wine makes its prefix on its first start (some seconds): once here, before
# the tests start several programs at a time.
build-windows/wine-run cmd /c exit
# Wine has neither Arial nor Courier New, the fonts of the window and of the
# sheet: the Liberation fonts of the same measures stand in for them, as
# fontconfig has them stand in on Linux.
for font in "Arial=Liberation Sans" "Courier New=Liberation Mono"; do
  build-windows/wine-run reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${font%%=*}" /d "${font#*=}" /f >/dev/null
done
