#!/bin/sh
# Makes the pictures of the user's guide (docs/images/*.png) from the real
# window: builds the program guide_screenshots (tests/docs/GuideScreenshots.cpp)
# into ./build, runs it on the offscreen platform over examples/ (the pages on
# examples/config.ini, the list state over the folder, the key dialog on
# examples/sklad.cry), then turns every picture into a palette PNG.
# Run it again whenever the window changes:
#
#   ./tools/screenshots.sh
#
# Needs a configured ./build (./tools/build.sh) and ImageMagick's convert
# (Debian package imagemagick). Takes a few seconds once the program is built.
set -eu
cd "$(dirname "$0")/.."

cmake --build build --target guide_screenshots
out=docs/images
rm -f "$out"/*.png
LANG=ru_RU.UTF-8 QT_QPA_PLATFORM=offscreen ./build/bin/guide_screenshots "$out" examples examples/sklad.cry
for picture in "$out"/*.png; do
  convert "$picture" -strip -dither None -colors 256 "PNG8:$picture"
done
ls -l "$out"
