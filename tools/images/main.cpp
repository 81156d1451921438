// Draws the mode pictures and writes them as JPEG files into the folder given
// on the command line (the repository's data/Image).
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include <jpeglib.h>

#include "Pictures.h"
#include "Symbols.h"

namespace {

constexpr int Quality = 92;

bool WriteJpeg(const std::filesystem::path& path, const pictures::Canvas& canvas) {
  std::FILE* file = std::fopen(path.string().c_str(), "wb");
  if (!file) return false;
  const std::vector<std::uint8_t> rgb = canvas.Rgb();

  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);  // our own input: any fault here is a bug worth stopping on
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = static_cast<JDIMENSION>(canvas.Width());
  info.image_height = static_cast<JDIMENSION>(canvas.Height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, Quality, TRUE);
  info.optimize_coding = TRUE;
  for (int c = 0; c < 3; ++c)  // full colour resolution: thin coloured lines stay crisp
    info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
  jpeg_start_compress(&info, TRUE);
  const std::size_t stride = static_cast<std::size_t>(canvas.Width()) * 3;
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(rgb.data() + info.next_scanline * stride);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " <output folder>\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  for (const auto& list : {pictures::LoopPictures(), pictures::RelayPictures()})
    for (const pictures::Picture& picture : list) {
      pictures::Canvas canvas(pictures::PictureWidth, pictures::PictureHeight, pictures::palette::Paper);
      canvas.SetOrigin(pictures::DrawingOrigin);
      picture.draw(canvas);
      if (!WriteJpeg(folder / picture.file, canvas)) {
        std::cerr << "cannot write " << (folder / picture.file).string() << "\n";
        return 1;
      }
    }
  return 0;
}
