/*
 * Checks the decoding of the pictures for loop and relay modes and the search for the folder that
 * holds them. One group collects picture names from the configuration and requires each file to
 * exist, decode and match its copy beside the programs. Another encodes small pictures with known
 * pixels, or damages a shipped one, and looks at what the decoder returns. The last builds
 * temporary folders to see which root the search picks. The shipped pictures and the build's
 * copies must be in place before the tests run.
 */
#include "platform/JpegImage.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <string>

#include <jpeglib.h>

#include "model/CommandDevice.h"
#include "format/FileRead.h"
#include "platform/ImageFolder.h"
#include "support/TempDir.h"

namespace zhelvin::platform {
namespace {

namespace fs = std::filesystem;

// Every picture name the configuration can give for a loop or a relay, whatever its mode.
std::set<std::string> PictureNames() {
  T_Command_DEVICE config;
  // Names go into a set, so modes that share a picture count once. Number 0 is asked for
  // separately, since the loop below sets modes for number 1 only.
  std::set<std::string> names{config.GetShleifImage(0)};
  for (int mode = -1; mode <= 20; ++mode) {
    config.SetValue(R_lm, 1, 1, mode);
    names.insert(config.GetShleifImage(1));
    config.SetValue(R_rm, 1, 1, mode);
    // An empty name means the relay has no picture for that mode. Kept in the set, it would be
    // looked up as a file and spoil the count.
    if (!config.GetReleImage(1).empty()) names.insert(config.GetReleImage(1));
  }
  return names;
}

TEST(ModePictures, EveryNamedPictureIsShippedAndDecodes) {
  const std::set<std::string> names = PictureNames();
  // Fatal, because the loop below proves something about every picture only if the set is
  // complete.
  ASSERT_EQ(names.size(), 15u + 11u);
  std::set<std::vector<std::uint8_t>> distinct;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const std::optional<RgbImage> image = DecodeJpegFile((fs::path(ZHELVIN_DATA_DIR) / name).string());
    ASSERT_TRUE(image.has_value());
    EXPECT_GE(image->width, 160);
    EXPECT_LE(image->width, 1024);
    EXPECT_GE(image->height, 80);
    EXPECT_LE(image->height, image->width);
    // Three bytes for each pixel and no padding between rows: a picture of 160 by 80 takes 38400
    // bytes.
    EXPECT_EQ(image->rgb.size(), static_cast<std::size_t>(image->width) * image->height * 3);
    const std::uint8_t* corner = image->rgb.data();
    // The first pixel's three channels must add up to more than 690, an average above 230.
    EXPECT_GT(corner[0] + corner[1] + corner[2], 3 * 230) << "the background is light";
    // Decoded pixels are compared, not files, so two files that differ only in their headers still
    // count as one drawing.
    distinct.insert(image->rgb);
  }
  EXPECT_EQ(distinct.size(), names.size()) << "no two modes share a drawing";
}

TEST(ModePictures, BuildCopiesThemBesideThePrograms) {
  for (const std::string& name : PictureNames()) {
    SCOPED_TRACE(name);
    const auto shipped = ReadFileBytes((fs::path(ZHELVIN_DATA_DIR) / name).string());
    const auto copied = ReadFileBytes((fs::path(ZHELVIN_PROGRAM_DIR) / name).string());
    // Without this check two missing files would both read as nothing and compare as equal.
    ASSERT_TRUE(copied.has_value());
    EXPECT_EQ(copied, shipped);
  }
}

// A small picture encoded here, so that the decoded pixels can be compared with known ones.
std::string EncodeJpeg(int width, int height, int components, const std::vector<std::uint8_t>& pixels) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  // libjpeg reports errors through this structure, so it has to be set before the compressor is
  // created.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  // A null buffer makes jpeg_mem_dest allocate one with malloc and enlarge it as needed. It then
  // belongs to the caller, and destroying the compressor does not release it.
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = components;
  info.in_color_space = components == 3 ? JCS_RGB : JCS_GRAYSCALE;
  // The defaults depend on the input colour space, so that must be set first; the quality comes
  // after, or the defaults would overwrite it.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 100, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // next_scanline moves on with each row written. In a colour picture 32 wide, row 2 starts at
    // byte 2 * 32 * 3 = 192. The cast is needed because libjpeg's row type is not const.
    JSAMPROW row = const_cast<JSAMPROW>(pixels.data() + info.next_scanline * width * components);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // Buffer and size are final only after jpeg_finish_compress, and the bytes must be copied before
  // the buffer is freed.
  std::string bytes(reinterpret_cast<const char*>(buffer), size);
  std::free(buffer);
  return bytes;
}

struct Swatch {
  const char* name;
  int components;
  std::array<std::uint8_t, 3> left, right;  // the colour of each half (grey pictures use the first byte)
};

class DecodesPixels : public testing::TestWithParam<Swatch> {};

TEST_P(DecodesPixels, HalvesKeepTheirColoursAndPlaces) {
  const Swatch& s = GetParam();
  // The halves meet at x = 16, on the edge of a JPEG block, so the two colours do not mix inside
  // one block.
  constexpr int width = 32, height = 16;
  std::vector<std::uint8_t> pixels;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < s.components; ++c) pixels.push_back((x < width / 2 ? s.left : s.right)[c]);

  const std::optional<RgbImage> image = DecodeJpeg(EncodeJpeg(width, height, s.components, pixels));
  ASSERT_TRUE(image.has_value());
  ASSERT_EQ(image->width, width);
  ASSERT_EQ(image->height, height);
  // One point near each corner, at least ten pixels from the seam, where smoothing of the colour
  // channels could blur the halves.
  for (auto [x, y] : {std::pair{2, 2}, std::pair{29, 13}, std::pair{5, 14}, std::pair{27, 1}}) {
    const std::array<std::uint8_t, 3>& expected = x < width / 2 ? s.left : s.right;
    // Grey pictures are checked on three channels too: they must decode to RGB with the one grey
    // value repeated. Pixel 29,13 starts at byte (13 * 32 + 29) * 3 = 1335. The tolerance of 12
    // leaves room for JPEG's loss.
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(image->rgb[(y * width + x) * 3 + c], expected[s.components == 3 ? c : 0], 12)
          << "pixel " << x << "," << y << " channel " << c;
  }
}

INSTANTIATE_TEST_SUITE_P(JpegImage, DecodesPixels,
                         testing::Values(Swatch{"Colour", 3, {220, 30, 30}, {30, 40, 200}},
                                         Swatch{"Grey", 1, {40, 40, 40}, {230, 230, 230}}),
                         [](const auto& info) { return std::string(info.param.name); });

std::string Shipped(const std::string& name) {
  return *ReadFileBytes((fs::path(ZHELVIN_DATA_DIR) / ImageFolder / name).string());
}

// The picture with the size in its frame header replaced.
std::string WithSize(std::string jpeg, int width, int height) {
  // After the two marker bytes come two of length and one of precision, so the height is at
  // offsets 5 and 6 and the width at 7 and 8, high byte first. A width of 320 becomes the bytes 1
  // and 64.
  const std::size_t frame = jpeg.find("\xFF\xC0");
  jpeg[frame + 5] = static_cast<char>(height >> 8), jpeg[frame + 6] = static_cast<char>(height);
  jpeg[frame + 7] = static_cast<char>(width >> 8), jpeg[frame + 8] = static_cast<char>(width);
  return jpeg;
}

std::string RandomBytes(std::size_t count) {
  // The fixed seed gives the same bytes in every run, so a failure can be repeated.
  std::mt19937 generator(5);
  std::string bytes;
  for (std::size_t i = 0; i < count; ++i) bytes += static_cast<char>(generator());
  return bytes;
}

TEST(JpegImage, DamagedOrForeignFilesGiveNothing) {
  const std::string good = Shipped("Guard.jpg");
  std::string endInsideData = good;
  endInsideData.replace(good.size() * 2 / 3, 2, "\xFF\xD9");
  // The bytes contain zeros, so the length is passed along; without it the string would end at the
  // first one.
  const std::string png("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x06\0\0\0\x1F\x15\xC4\x89"
                        "\0\0\0\nIDATx\x9C\x63\0\x01\0\0\x05\0\x01\r\n-\xB4\0\0\0\0IEND\xAE\x42\x60\x82",
                        67);
  // libjpeg by itself only warns about data that ends early and fills in the rest. The cut
  // pictures therefore give nothing only if the decoder refuses such a result, even when just the
  // two bytes of the end marker are gone.
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"cut after the headers", good.substr(0, 700)},
      {"cut in the middle", good.substr(0, good.size() / 2)},
      {"cut before the end marker", good.substr(0, good.size() - 2)},
      {"end marker inside the picture data", endInsideData},
      {"start and end markers only", "\xFF\xD8\xFF\xD9"},
      {"zero height", WithSize(good, 320, 0)},
      {"huge size", WithSize(good, 65000, 65000)},
      {"random bytes", RandomBytes(4096)},
      {"random bytes after a JPEG start", "\xFF\xD8\xFF" + RandomBytes(4096)},
      {"PNG picture", png},
      {"text", "not a picture\r\n"},
  };
  const test::TempDir dir;
  // The undamaged picture decodes from the same folder, so the refusals below come from the damage
  // and not from the way files are read.
  ASSERT_TRUE(DecodeJpegFile(dir.Write("good.jpg", good)).has_value());
  for (const auto& [what, bytes] : cases) {
    EXPECT_FALSE(DecodeJpeg(bytes).has_value()) << what;
    EXPECT_FALSE(DecodeJpegFile(dir.Write("case.jpg", bytes)).has_value()) << what;
  }
  EXPECT_FALSE(DecodeJpegFile((dir.Path() / "missing.jpg").string()).has_value());
  EXPECT_FALSE(DecodeJpegFile(dir.Path().string()).has_value()) << "a folder";
}

TEST(JpegImage, PictureOverThePixelLimitGivesNothing) {
  // Sound but larger than any picture we show (16 megapixels): decoding it would take memory for nothing.
  constexpr int width = 4097, height = 4096;
  const std::string jpeg = EncodeJpeg(width, height, 1, std::vector<std::uint8_t>(std::size_t{width} * height, 200));
  EXPECT_FALSE(DecodeJpeg(jpeg).has_value());
}

TEST(ImageFolder, ProgramFolderFirstThenInstalledFolder) {
  struct Case {
    const char* what;
    bool besideProgram, installed;
    bool expectInstalled;
  };
  const Case cases[] = {
      {"both", true, true, false},
      {"beside the program only", true, false, false},
      {"installed only", false, true, true},
      {"neither: missing pictures are reported beside the program", false, false, false},
  };
  for (const Case& c : cases) {
    // New folders for each case, so that nothing made for an earlier one is found.
    const test::TempDir program, installed;
    if (c.besideProgram) fs::create_directory(program.Path() / ImageFolder);
    if (c.installed) fs::create_directory(installed.Path() / ImageFolder);
    EXPECT_EQ(FindImageRoot(program.Path(), installed.Path()), c.expectInstalled ? installed.Path() : program.Path())
        << c.what;
  }
}

TEST(ImageFolder, AFileNamedImageIsNotTheFolder) {
  const test::TempDir program, installed;
  // The name exists beside the program, but as a file: the search must ask for a folder and go on
  // to the installed one.
  program.Write(ImageFolder, "");
  fs::create_directory(installed.Path() / ImageFolder);
  EXPECT_EQ(FindImageRoot(program.Path(), installed.Path()), installed.Path());
}

TEST(ImageFolder, BuiltProgramsFindTheirCopies) {
  EXPECT_EQ(FindImageRoot(ZHELVIN_PROGRAM_DIR), fs::path(ZHELVIN_PROGRAM_DIR));
}

TEST(ImageFolder, InstalledProgramFindsTheDataFolderOfItsOwnPrefix) {
  // Any prefix: the lookup goes from the program's folder, as the program gives it (with a trailing slash).
  const test::TempDir prefix;
  // Joining an empty name adds the trailing slash.
  const fs::path program = prefix.Path() / "bin" / "";
  // The expected path is normalised because paths are compared as text: one that still held ".."
  // would differ from the same folder written without it.
  const fs::path data = (program / ZHELVIN_DATA_DIR_FROM_PROGRAM).lexically_normal();
  fs::create_directories(data / ImageFolder);
  EXPECT_EQ(FindImageRoot(program), data);
}

}  // namespace
}  // namespace zhelvin::platform
