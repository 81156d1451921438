#!/bin/sh
# Builds Qt for 64-bit Windows with MinGW-w64 from Debian's own source of the
# host Qt's version (qt6-base, Debian's patches applied), with only what the
# window and its tests need, and installs it into a cache folder named by the
# version and the configure options. A folder already there is reused; a
# changed option builds another. Prints the folder on standard output, all
# else on standard error:
#   qt=$(tools/build-qt-windows.sh)   (ZHELVIN_QT_CACHE: where the folders go,
#                                      ~/.cache/zhelvincfg unless set)
# Takes CMAKE_BUILD_PARALLEL_LEVEL processors (4 unless set).
set -eu
exec 3>&1 1>&2
cd "$(dirname "$0")/.."
root=$(pwd)

. tools/install-missing.sh
# dpkg-dev unpacks the source and applies Debian's patches; the host Qt
# gives moc, rcc and uic to the cross build.
install_missing cmake ninja-build g++-mingw-w64-x86-64-posix dpkg-dev xz-utils qt6-base-dev qt6-base-dev-tools

version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
upstream=${version%%+*}
upstream=${upstream#*:}

# Only the modules and plugins the window needs; Qt's own copies of the
# libraries (nothing of MinGW's beyond its C and C++ runtime). Debian's
# source has no wintab header, hence no tablet events.
options="-release -opensource -confirm-license -nomake examples -nomake tests
  -no-opengl -no-dbus -no-icu -no-openssl -no-glib -no-fontconfig
  -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre 
  -no-feature-network -no-feature-sql -no-feature-xml -no-feature-concurrent
  -no-feature-tabletevent -no-feature-vulkan"
stamp=$(printf '%s\n' "$version" $options | sha256sum | cut -c1-12)
cache=${ZHELVIN_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zhelvincfg}
prefix=$cache/qt-$upstream-mingw64-$stamp
if [ -f "$prefix/lib/cmake/Qt6/Qt6Config.cmake" ]; then
  echo "$prefix" >&3
  exit
fi

work=$cache/work-$stamp
rm -rf "$work"
mkdir -p "$work"
cd "$work"

# Debian's source through an apt configuration of its own, made from the
# system's lists with source lines in place of binary ones: the system's
# configuration is left as it is.
apt=$work/apt
mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial"
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] && sed 's/^Types:.*/Types: deb-src/' "$f" > "$apt/sources.list.d/$(basename "$f")"
done
: > "$apt/sources.list"
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$f" ] && sed -n 's/^deb[[:space:]]/deb-src /p' "$f" >> "$apt/sources.list"
done
aptget() {
  apt-get -q -o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts="$apt/sources.list.d" \
    -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache" -o APT::Sandbox::User=root "$@"
}
aptget update -qq
aptget source -qq "qt6-base=$version"
src=$(find . -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)

# The cross compiler for Qt's libraries: its DLLs share the C++ runtime's DLLs
# with the programs that load them.
cat > toolchain.cmake <<EOF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF

mkdir build
cd build
# shellcheck disable=SC2086
"../$src/configure" -prefix "$prefix.part" -xplatform win32-g++ -qt-host-path /usr $options -- \
  -G Ninja -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
cmake --build . --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-4}"
cmake --install .
# Qt's own libjpeg, which its shared libraries keep inside: the window decodes
# its pictures with it.
mkdir -p "$prefix.part/jpeg/include" "$prefix.part/jpeg/lib"
cp lib/libQt6BundledLibjpeg.a "$prefix.part/jpeg/lib/libjpeg.a"
for header in jpeglib.h jconfig.h jmorecfg.h jerror.h; do
  cp "../$src/src/3rdparty/libjpeg/src/$header" "$prefix.part/jpeg/include/"
done
cp "../$src/src/3rdparty/libjpeg/LICENSE" "$prefix.part/jpeg/"
cd "$root"
# The finished folder appears at once, under its name: an interrupted build
# leaves no half-made Qt to be reused.
rm -rf "$prefix"
mv "$prefix.part" "$prefix"
rm -rf "$work"
echo "$prefix" >&3
