#pragma once
// The configurator's page on which each command row is edited, by caption.
#include <string_view>

namespace zhelvin {

// The caption (Windows-1251) of the page that edits the row; rows that no
// page edits (the header, the version line, the read permission and the
// rows the window keeps as read) fall to "Текст", the page of the text.
std::string_view PageCaptionOfRow(int row);

}  // namespace zhelvin
