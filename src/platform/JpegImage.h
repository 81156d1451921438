#pragma once
// Decoding the JPEG pictures of the loop and relay modes into plain pixels.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zhelvin::platform {

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // width * height pixels of R, G, B bytes, rows top to bottom
};

// The picture in the file, or nothing when the file is missing or unreadable,
// is not a JPEG picture, or is damaged or cut short: a picture that cannot be
// shown whole is treated as absent.
std::optional<RgbImage> DecodeJpegFile(const std::string& path);

// The same for the bytes of a file already read.
std::optional<RgbImage> DecodeJpeg(std::string_view bytes);

}  // namespace zhelvin::platform
