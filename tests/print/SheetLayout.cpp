/*
 * Turns recorded drawing calls into rectangles of ink and compares them to find what would spoil a
 * printed sheet. Texts become one box per word, lines and frame edges one box per stroke, and a
 * few rectangle tests on these boxes give the messages. A blank inside a text therefore counts as
 * free space. The checks only read the canvas, so they belong after the drawing is finished.
 */
#include "SheetLayout.h"

#include <algorithm>

#include "cli/Utf8.h"

namespace zhelvin::test {

namespace {

// The glyphs of the sheet's font at 250 dots per inch: capitals and digits
// reach 4 pixels below the top of the line, descenders end 3 pixels above
// its bottom.
constexpr int InkBelowLineTop = 4;
// A text with its bottom at y 100 has ink from 100 - 43 + 4 = 61 to 100 - 3 = 97.
constexpr int InkAboveLineBottom = 3;

// The room a line leaves to the glyphs on either side of it, and the
// smallest blank that parts two texts on one line: half a character.
constexpr int LineClearance = 2;
// Integer division makes this 11 pixels.
constexpr int BlankBetweenTexts = RecordingCanvas::CharWidth / 2;

// Grows sideways only, so the clearance does not apply above or below a word.
InkBox Widened(InkBox box, int by) {
  box.left -= by;
  box.right += by;
  return box;
}

// All comparisons are strict because right and bottom are excluded: a box ending at 10 and one
// starting at 10 do not overlap.
bool Overlap(const InkBox& a, const InkBox& b) {
  return a.page == b.page && a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool OnPage(const InkBox& box, const RecordingCanvas& canvas) {
  return box.left >= 0 && box.top >= 0 && box.right <= canvas.PageWidth() && box.bottom <= canvas.PageHeight();
}

std::string Describe(const InkBox& box) {
  return "\"" + box.what + "\" (page " + std::to_string(box.page + 1) + ", " + std::to_string(box.left) + "," +
         std::to_string(box.top) + "-" + std::to_string(box.right) + "," + std::to_string(box.bottom) + ")";
}

InkBox Stroke(int page, int x1, int y1, int x2, int y2, int pen, std::string what) {
  // The odd pixel of the pen goes right and down: at y 100 a pen of 3 covers 99 to 102, the end
  // excluded, and a pen of 2 covers 99 to 101.
  const int half = pen / 2;
  return {page,         std::min(x1, x2) - half, std::min(y1, y2) - half, std::max(x1, x2) + pen - half,
          std::max(y1, y2) + pen - half, std::move(what)};
}

}  // namespace

std::vector<InkBox> TextInk(const DrawnText& text) {
  constexpr int w = RecordingCanvas::CharWidth;
  const std::string& s = text.text;
  std::vector<InkBox> words;
  for (std::size_t start = s.find_first_not_of(' '); start != std::string::npos;
       start = s.find_first_not_of(' ', start)) {
    // The last word has no blank after it; the minimum turns the failed search into the end of the
    // text. A text of blanks alone never gets here and yields no boxes.
    const std::size_t end = std::min(s.find(' ', start), s.size());
    words.push_back({text.page, text.x + static_cast<int>(start) * w,
                     text.y - RecordingCanvas::LineHeight + InkBelowLineTop, text.x + static_cast<int>(end) * w,
                     text.y - InkAboveLineBottom, cli::Cp1251ToUtf8(s.substr(start, end - start))});
    start = end;
  }
  return words;
}

std::vector<InkBox> TextInk(const RecordingCanvas& canvas) {
  std::vector<InkBox> boxes;
  for (const DrawnText& text : canvas.texts)
    for (InkBox& word : TextInk(text)) boxes.push_back(std::move(word));
  return boxes;
}

std::vector<InkBox> LineInk(const RecordingCanvas& canvas) {
  std::vector<InkBox> boxes;
  for (const DrawnShape& s : canvas.shapes) {
    if (s.kind == DrawnShape::Line) boxes.push_back(Stroke(s.page, s.x1, s.y1, s.x2, s.y2, s.penWidth, "line"));
    // Shades are passed over here, so a text lying on a shade is no fault.
    if (s.kind != DrawnShape::Frame) continue;
    boxes.push_back(Stroke(s.page, s.x1, s.y1, s.x2, s.y1, s.penWidth, "frame's top"));
    boxes.push_back(Stroke(s.page, s.x1, s.y2, s.x2, s.y2, s.penWidth, "frame's bottom"));
    boxes.push_back(Stroke(s.page, s.x1, s.y1, s.x1, s.y2, s.penWidth, "frame's left edge"));
    boxes.push_back(Stroke(s.page, s.x2, s.y1, s.x2, s.y2, s.penWidth, "frame's right edge"));
  }
  return boxes;
}

std::vector<std::string> LayoutFaults(const RecordingCanvas& canvas) {
  const std::vector<InkBox> texts = TextInk(canvas);
  const std::vector<InkBox> lines = LineInk(canvas);
  std::vector<std::string> faults;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    for (std::size_t j = i + 1; j < texts.size(); ++j)
      if (Overlap(texts[i], texts[j])) faults.push_back(Describe(texts[i]) + " overlaps " + Describe(texts[j]));
    // A word ending at 50 is widened to 52, so a vertical stroke starting at 51 is reported and
    // one starting at 52 is not.
    for (const InkBox& line : lines)
      if (Overlap(Widened(texts[i], LineClearance), line))
        faults.push_back(Describe(texts[i]) + " is crossed or touched by a " + Describe(line));
  }
  // Two texts side by side on a line read as one unless a blank parts them.
  std::vector<std::vector<InkBox>> words;
  // Texts without ink are left out, which keeps back() and front() below valid.
  for (const DrawnText& text : canvas.texts)
    if (std::vector<InkBox> ink = TextInk(text); !ink.empty()) words.push_back(std::move(ink));
  for (const std::vector<InkBox>& left : words)
    for (const std::vector<InkBox>& right : words) {
      const InkBox& end = left.back();
      const InkBox& start = right.front();
      // Each pair comes up in both orders and the comparison of left edges keeps the one that
      // reads left to right. A gap of 10 pixels is reported, one of 11 passes.
      if (&left != &right && Overlap(Widened(end, BlankBetweenTexts), start) && end.left < start.left)
        faults.push_back(Describe(end) + " runs into " + Describe(start) + " without a blank");
    }
  for (const std::vector<InkBox>* boxes : {&texts, &lines})
    for (const InkBox& box : *boxes)
      if (!OnPage(box, canvas)) faults.push_back(Describe(box) + " leaves the page");
  return faults;
}

}  // namespace zhelvin::test
