#include "pages/ModePicture.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <filesystem>

#include "model/Cp1251.h"
#include "platform/ImageFolder.h"
#include "platform/JpegImage.h"
#include "platform/Win1251.h"

namespace zhelvin {

using namespace literals;

namespace {

constexpr int LineHeight = 18;

QLabel* MakeCentred(QWidget* parent, const char* objectName, std::string_view text, const QRect& line) {
  auto* label = new QLabel(platform::FromWin1251(text), parent);
  label->setObjectName(QString::fromLatin1(objectName));
  label->setAlignment(Qt::AlignCenter);
  label->setGeometry(line);
  label->hide();
  return label;
}

// The picture keeps its colours when the group around it is disabled: an
// inactive loop or relay greys its controls, not the picture of its mode.
class PictureBox final : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    const QPixmap picture = pixmap();
    if (!picture.isNull()) QPainter(this).drawPixmap(rect(), picture);  // stretched to the box
  }
};

QRect Line(const QRect& box, int offset) {
  return {box.left(), box.center().y() - LineHeight / 2 + offset * LineHeight, box.width(), LineHeight};
}

// The decoded picture, or a null image when it cannot be shown whole.
QImage LoadPicture(const QString& programPath, const std::string& relativeName) {
  const std::filesystem::path root = platform::FindImageRoot(std::filesystem::path(programPath.toStdU16String()));
  const std::optional<platform::RgbImage> picture = platform::DecodeJpegFile((root / relativeName).string());
  if (!picture) return {};
  const QImage view(picture->rgb.data(), picture->width, picture->height, picture->width * 3, QImage::Format_RGB888);
  return view.copy();  // the view does not own the decoded pixels
}

}  // namespace

TModePicture::TModePicture(QWidget* parent, const ModePictureNames& names, const QRect& box)
    : image_(new PictureBox(parent)),
      before_(MakeCentred(parent, names.before, "Файл с изображением"_w, Line(box, -1))),
      fileName_(MakeCentred(parent, names.fileName, {}, Line(box, 0))),
      after_(MakeCentred(parent, names.after, "не найден"_w, Line(box, 1))) {
  image_->setObjectName(QString::fromLatin1(names.image));
  image_->setGeometry(box);
}

void TModePicture::Show(const QString& programPath, const std::string& relativeName) {
  shown_ = relativeName;
  const QImage picture = LoadPicture(programPath, relativeName);
  const bool missing = picture.isNull();
  if (missing)
    image_->clear();
  else
    image_->setPixmap(QPixmap::fromImage(picture));
  image_->setVisible(!missing);
  fileName_->setText(platform::FromWin1251(relativeName));
  for (QLabel* label : {before_, fileName_, after_}) label->setVisible(missing);
}

void TModePicture::Clear() {
  shown_.clear();
  image_->clear();
  image_->show();
  fileName_->clear();
  for (QLabel* label : {before_, fileName_, after_}) label->hide();
}

}  // namespace zhelvin
