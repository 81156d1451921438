#pragma once
// Short labels on the pictures, in a built-in 5 x 7 bitmap font that holds
// only the letters the labels use (Latin and Cyrillic capitals, digits).
#include <string_view>

#include "Canvas.h"

namespace pictures {

// Draws the UTF-8 text centred on centre, each font dot a square of dot pixels.
// A letter the font lacks stops the generator: every label must stay readable.
void Label(Canvas& canvas, Point centre, std::string_view utf8, double dot, Color c);

}  // namespace pictures
