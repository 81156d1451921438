/*
 * Copies the JPEG files of the source data folder into the Image folder under a program folder,
 * leaving out or damaging the named ones. A failed QVERIFY leaves this function but not the
 * calling test.
 */
#include "PictureFolder.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace zhelvin::test {

void PlacePictures(const QString& programFolder, const QStringList& spoiltNames, Spoilt how) {
  const QDir source(QStringLiteral(ZHELVIN_DATA_DIR "/Image"));
  QDir target(programFolder);
  QVERIFY(target.mkpath(QStringLiteral("Image")));
  target.cd(QStringLiteral("Image"));
  for (const QString& name : source.entryList({QStringLiteral("*.jpg")}, QDir::Files)) {
    // QFile::copy refuses to overwrite, and a picture meant to be missing must not survive from
    // earlier.
    QFile::remove(target.filePath(name));
    if (!spoiltNames.contains(name)) {
      QVERIFY(QFile::copy(source.filePath(name), target.filePath(name)));
      continue;
    }
    if (how == Spoilt::Missing) continue;
    QFile original(source.filePath(name));
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();
    QFile spoilt(target.filePath(name));
    QVERIFY(spoilt.open(QIODevice::WriteOnly));
    spoilt.write(how == Spoilt::CutShort ? bytes.left(bytes.size() / 2) : QByteArray("GIF89a not a JPEG picture"));
  }
}

}  // namespace zhelvin::test
