#pragma once
// Where what the sheet drew on a recording canvas lies, and the faults a
// reader would see: texts over texts, texts crossed by lines, anything off
// the page.
#include <string>
#include <vector>

#include "RecordingCanvas.h"

namespace zhelvin::test {

// A rectangle of one page in device pixels, right and bottom edges excluded.
struct InkBox {
  int page;
  int left, top, right, bottom;
  std::string what;  // for messages (UTF-8)
};

// The ink of the texts: one box per word, from the top of the tallest
// letters to the foot of the descenders.
std::vector<InkBox> TextInk(const DrawnText& text);
std::vector<InkBox> TextInk(const RecordingCanvas& canvas);

// Every line, and every edge of a frame, as wide as its pen.
std::vector<InkBox> LineInk(const RecordingCanvas& canvas);

// One message for every pair of overlapping words, every word a line runs
// through or touches, every text that follows another on its line without a
// blank between them, and every word or line not wholly on its page.
std::vector<std::string> LayoutFaults(const RecordingCanvas& canvas);

}  // namespace zhelvin::test
