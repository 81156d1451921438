#pragma once
// The look of a page at the window's fixed size: what a person would see cut
// off or lying over something else.
#include <QStringList>

class QWidget;

namespace zhelvin::test {

// One line per fault among the named controls of the page and of its group
// boxes: a control that reaches beyond its parent, two controls that overlap,
// or a caption longer than its control shows. None for a page that looks finished.
QStringList LayoutFaults(const QWidget& page);

}  // namespace zhelvin::test
