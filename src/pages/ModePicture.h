#pragma once
// The picture of the selected loop's or relay's mode, or, in its place, three
// labels that name the picture file the program could not show.
#include <QRect>
#include <QString>
#include <string>

class QLabel;
class QWidget;

namespace zhelvin {

struct ModePictureNames {
  const char* image;     // the picture box
  const char* before;    // "Файл с изображением"
  const char* fileName;  // the picture's name
  const char* after;     // "не найден"
};

class TModePicture {
 public:
  // The picture box fills the rectangle; the labels are centred in it, hidden until a picture is missing.
  TModePicture(QWidget* parent, const ModePictureNames& names, const QRect& box);

  // Shows the picture named relative to the pictures' folder of the program
  // folder (programPath ends with a separator). A file that is missing,
  // unreadable, damaged or not a JPEG picture is named by the labels instead.
  void Show(const QString& programPath, const std::string& relativeName);
  // The name last shown, empty while none has been.
  const std::string& ShownName() const { return shown_; }
  // As before any picture was shown: an empty box and no label.
  void Clear();

 private:
  std::string shown_;
  QLabel* image_;
  QLabel* before_;
  QLabel* fileName_;
  QLabel* after_;
};

}  // namespace zhelvin
