#pragma once
// The pictures of the loop and relay modes, by file name.
#include <functional>
#include <string_view>
#include <vector>

#include "Canvas.h"

namespace pictures {

inline constexpr int PictureWidth = 320;
inline constexpr int PictureHeight = 160;
// The drawings are laid out in a 320 x 140 area; this centres them.
inline constexpr Point DrawingOrigin{0, 10};

struct Picture {
  std::string_view file;
  std::function<void(Canvas&)> draw;
};

std::vector<Picture> LoopPictures();
std::vector<Picture> RelayPictures();

}  // namespace pictures
