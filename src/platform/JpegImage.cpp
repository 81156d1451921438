#include "platform/JpegImage.h"

#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE declared first

#include <jpeglib.h>

#include "format/FileRead.h"

namespace zhelvin::platform {

namespace {

// Limits that keep a damaged or hostile file from exhausting memory; the
// mode pictures are a few kilobytes and a few hundred pixels wide.
constexpr std::size_t MaxFileBytes = 32u << 20;
constexpr std::uint64_t MaxPixels = 4096u * 4096u;

// libjpeg reports a fatal error by calling error_exit, whose default ends the
// process; ours jumps back to the decoding function instead.
struct ErrorTrap {
  jpeg_error_mgr manager;  // first member: libjpeg hands back a pointer to it
  std::jmp_buf jump;
};

[[noreturn]] void Escape(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorTrap*>(info->err)->jump, 1); }

// On corrupt data or a premature end libjpeg only warns and fills the rest
// with grey; such a picture is no picture, so warnings end the decoding too.
void EscapeOnWarning(j_common_ptr info, int level) {
  if (level < 0) Escape(info);
}

void Silent(j_common_ptr) {}

class Decompressor {
 public:
  Decompressor() {
    info_.err = jpeg_std_error(&trap_.manager);
    trap_.manager.error_exit = Escape;
    trap_.manager.emit_message = EscapeOnWarning;
    trap_.manager.output_message = Silent;
  }
  ~Decompressor() { jpeg_destroy_decompress(&info_); }  // safe also when creation never happened
  Decompressor(const Decompressor&) = delete;
  Decompressor& operator=(const Decompressor&) = delete;

  bool Decode(std::string_view bytes, RgbImage& image) { return DecodeTrapped(info_, trap_, bytes, image); }

 private:
  // Every libjpeg call that can fail runs inside this function, below its
  // setjmp. It keeps no object with a destructor and changes no local that is
  // read after a jump, so the long jump back skips nothing.
  static bool DecodeTrapped(jpeg_decompress_struct& info, ErrorTrap& trap, std::string_view bytes, RgbImage& image) {
    if (setjmp(trap.jump)) return false;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    if (static_cast<std::uint64_t>(info.image_width) * info.image_height > MaxPixels) return false;
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    if (info.output_components != 3) return false;  // a libjpeg built with 4-byte RGB pixels would overrun our rows
    image.width = static_cast<int>(info.output_width);
    image.height = static_cast<int>(info.output_height);
    const std::size_t stride = static_cast<std::size_t>(info.output_width) * 3;
    image.rgb.resize(stride * info.output_height);
    while (info.output_scanline < info.output_height) {
      JSAMPROW row = image.rgb.data() + stride * info.output_scanline;
      jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
  }

  jpeg_decompress_struct info_{};
  ErrorTrap trap_{};
};

}  // namespace

std::optional<RgbImage> DecodeJpeg(std::string_view bytes) {
  RgbImage image;
  if (bytes.empty() || !Decompressor().Decode(bytes, image)) return std::nullopt;
  return image;
}

std::optional<RgbImage> DecodeJpegFile(const std::string& path) {
  const FileRead file = ReadWholeFile(path, MaxFileBytes);
  if (file.status != FileReadStatus::Read) return std::nullopt;
  return DecodeJpeg(file.bytes);
}

}  // namespace zhelvin::platform
