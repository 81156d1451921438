#pragma once
// Clicking a caption label moves the focus to the control it names.
class QLabel;
class QWidget;

namespace zhelvin {

// Makes the control the label's focus control and lets clicks on the label reach Event_LabelClick.
void BindLabel(QLabel* label, QWidget* control);

// Focuses the label's control when it is enabled and visible.
void Event_LabelClick(QLabel* label);

}  // namespace zhelvin
