#pragma once
// The words a page shows for an item: the label of the control that edits
// it (a control's accessible name before all), and a chosen number in the form its control shows it (the radio
// button's, the drop-down's or the switch's own text). The comparison of
// configurations and the search for a setting name items by them.
#include <QString>

class QObject;

namespace zhelvin {

// The control's label as the page shows it, without its colon: its
// accessible name where the page gives one (a grid's control, labelled by its
// column's heading), a check box's or radio button's own text, the caption
// bound to an edit, the group box it stands in. A label of no letters (a
// number) follows its group's title. Empty when the page shows none.
QString ControlLabel(const QObject* control);

// The title of the group box the control stands in (a choice group's, its
// buttons'), empty when it stands in none.
QString GroupLabel(const QObject* control);

// The choice the control shows for the value, empty when the control shows
// numbers as numbers (an edit, a list of records).
QString ShownChoice(const QObject* control, int value);

}  // namespace zhelvin
