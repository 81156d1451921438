#pragma once
// The configurator's page on which each command instance is edited, by caption.
#include <string_view>

namespace zhelvin {

// The caption (Windows-1251) of the page that edits the instance (by its
// number) of the row; rows that no page edits (the header, the version line,
// the read permission and the rows the window keeps as read) fall to
// "Текст", the page of the text.
std::string_view PageCaptionOf(int row, int number);

}  // namespace zhelvin
