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
enum class DialogGlyph { Check, Cross, Reset, Pencil, Folder, Compare };
QImage DialogPicture(DialogGlyph glyph);

// The 20 x 20 picture of the window's history command (a clock turned back),
// on a transparent background.
QImage HistoryCommandPicture();

// The 16 x 16 pictures of the file list (ImageListConfigFile), on a transparent background.
enum ListPicture {
  ListKindPlain = 0,         // empty
  ListKindEnciphered = 1,    // a golden key
  ListHeadingUnsorted = 2,   // empty
  ListHeadingAscending = 3,  // a black triangle pointing up
  ListHeadingDescending = 4, // a black triangle pointing down
};
std::vector<QImage> FileListPictures();

// The 16 x 16 pictures of the folder tree, on a transparent background.
enum TreePicture {
  TreeClosedFolder = 0,  // a folder
  TreeOpenFolder = 1,    // the selected folder
  TreeRemovable = 2,     // a floppy disk
  TreeFixed = 3,         // a hard disk
  TreeNetwork = 4,       // a drive on a cable
  TreeCd = 5,            // a disc
  TreeOtherDrive = 6,    // a memory module: RAM disks and drives of no known type
};
std::vector<QImage> FolderTreePictures();

}  // namespace zhelvin
