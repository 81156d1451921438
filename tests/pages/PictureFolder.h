#pragma once
// The mode pictures in a program folder of the test, with some of them
// missing or spoilt, so that the pages' picture areas can be checked.
#include <QString>
#include <QStringList>

namespace zhelvin::test {

// How a picture file is spoilt.
enum class Spoilt { Missing, CutShort, NotJpeg };

// Fills <programFolder>/Image with the program's pictures; the named ones are spoilt as asked.
void PlacePictures(const QString& programFolder, const QStringList& spoiltNames = {}, Spoilt how = Spoilt::Missing);

}  // namespace zhelvin::test
