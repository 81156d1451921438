/*
 * Looks up the texts the canvas has recorded, either by exact bytes or by page and bottom edge.
 */
#include "RecordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zhelvin::test {

const DrawnText& RecordingCanvas::Find(std::string_view text) const {
  // The expectation below does not end the test, so a missing text still needs an object that
  // outlives the call; its page is -1.
  static const DrawnText none{-1, -1, -1, {}, TextStyle::Normal};
  const auto matches = std::count_if(texts.begin(), texts.end(), [&](const DrawnText& t) { return t.text == text; });
  EXPECT_EQ(matches, 1) << "drawn texts \"" << text << "\"";
  const auto found = std::find_if(texts.begin(), texts.end(), [&](const DrawnText& t) { return t.text == text; });
  return found == texts.end() ? none : *found;
}

std::vector<DrawnText> RecordingCanvas::TextsOnLine(int page, int y) const {
  std::vector<DrawnText> line;
  std::copy_if(texts.begin(), texts.end(), std::back_inserter(line),
               [&](const DrawnText& t) { return t.page == page && t.y == y; });
  // Texts at the same x may come out in either order.
  std::sort(line.begin(), line.end(), [](const DrawnText& a, const DrawnText& b) { return a.x < b.x; });
  return line;
}

}  // namespace zhelvin::test
