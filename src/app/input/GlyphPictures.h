#pragma once
// The pictures of the glyph buttons, drawn by the program itself. Each lies on
// the normal button face, the colour its top-left pixel gives as transparent;
// make them after the program's style is set.
#include <QImage>
#include <vector>

namespace zhelvin {

// The main window's ten 90 x 32 pictures, picture N - 1 for tag N.
std::vector<QImage> MainButtonPictures();

// The 24 x 22 pictures of the dialogs' buttons.
enum class DialogGlyph { Check, Cross, Reset, Pencil };
QImage DialogPicture(DialogGlyph glyph);

// The 16 x 16 pictures of the file list (ImageListConfigFile), on a transparent background.
enum ListPicture {
  ListKindPlain = 0,         // empty
  ListKindEnciphered = 1,    // a golden key
  ListHeadingUnsorted = 2,   // empty
  ListHeadingAscending = 3,  // a black triangle pointing up
  ListHeadingDescending = 4, // a black triangle pointing down
};
std::vector<QImage> FileListPictures();

}  // namespace zhelvin
