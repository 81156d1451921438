#!/bin/sh
# Installs the Debian packages the project needs (only those missing), then
# configures and builds everything into ./build. Extra arguments go to cmake.
#
# tools/build.sh --program [cmake arguments]: only the programs, into
# ./build-program, without the tests and benchmarks and the packages only they
# need, and with the compiler and linker flags Debian builds its packages with
# (all of dpkg-buildflags' hardening); `cpack` in build-program then makes the
# Debian package.
set -eu
cd "$(dirname "$0")/.."

program_only=false
if [ "${1:-}" = "--program" ]; then
  program_only=true
  shift
fi

packages="cmake ninja-build g++ lld libcli11-dev libjpeg-dev nlohmann-json3-dev qt6-base-dev qt6-qpa-plugins
  qt6-translations-l10n libgl-dev fonts-liberation librsvg2-bin gettext dpkg-dev file cmark-gfm"
# What only the tests and benchmarks need: the test and benchmark libraries,
# clang for the fuzz targets, the desktop files' validators and the file-type
# and application databases, an X server with a small window manager, PDF tools,
# the Russian locale the command-line tool's tests run under (the C library's
# own messages, strerror's, in Russian too), the shells whose completion
# files the tests parse, and the tools that make and mount a FAT disk image
# (the kernel's vfat where it is, else through FUSE).
test_packages="clang libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev
  desktop-file-utils appstream shared-mime-info libglib2.0-bin xvfb xauth libx11-6 openbox poppler-utils
  locales libc-l10n zsh fish dosfstools fusefat"
$program_only || packages="$packages $test_packages"
. tools/install-missing.sh
install_missing $packages

if $program_only; then
  # CMake takes no CPPFLAGS of its own: they go in front of the compiler flags.
  eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
  # Debian's flags choose the optimisation and the debug information alone.
  cmake -S . -B build-program -G Ninja -DBUILD_TESTING=OFF -DZHELVIN_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="$CPPFLAGS $CXXFLAGS" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-DNDEBUG \
    -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" "$@"
  cmake --build build-program
  exit
fi

if ! locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$'; then
  echo "Generating the ru_RU.UTF-8 locale"
  localedef -i ru_RU -c -f UTF-8 -A /usr/share/locale/locale.alias ru_RU.UTF-8
fi

cmake -S . -B build -G Ninja "$@"
cmake --build build
