// What the pages let into the configuration's items, seen in the real window:
// for every item the tool names, the controls the pages bind to it are there
// exactly when the item is not read only, its edits hold the item's length,
// and of all Windows-1251 characters they take those the item's input takes
// and no other. And every command instance stands in the page catalogue
// under the page whose controls edit or show it.
#include <QLineEdit>
#include <QTest>
#include <set>

#include "PageTestSupport.h"
#include "app/TestClasses.h"
#include "format/ItemNames.h"
#include "model/Cp1251.h"
#include "support/TestSupport.h"

using namespace zhelvin;
using namespace zhelvin::test;

namespace {

struct BoundOnPage {
  PageId page;
  TBindings::Bound bound;
};

std::vector<BoundOnPage> EveryBoundControl(TForm2& window) {
  std::vector<BoundOnPage> all;
  for (const PageEntry& entry : PageCatalogue)
    for (const TBindings::Bound& bound : window.Page(entry.id)->BoundControls()) all.push_back({entry.id, bound});
  return all;
}

bool BindsItem(const ConfigItem& bound, const ItemAddress& item) {
  return bound.row == item.row && bound.param == item.param &&
         (bound.number == AnyInstance || bound.number == item.number);
}

QString CharacterOfCode(int code) {
  const char32_t character = cp1251::ToCodePoint(static_cast<unsigned char>(code));
  return QString::fromUcs4(&character, 1);
}

// Whether the character of the code, typed into the emptied edit, is taken.
bool TakesTyped(QLineEdit* edit, int code) {
  edit->setText({});
  edit->setCursorPosition(0);
  const QString before = edit->displayText();
  TypeText(edit, CharacterOfCode(code));
  return edit->displayText() != before;
}

// The edit as the user finds it when its page lets it be edited.
void Reachable(QLineEdit* edit, QWidget* page) {
  for (QWidget* widget = edit; widget != nullptr && widget != page; widget = widget->parentWidget())
    widget->setEnabled(true);
}

QString ItemText(const ItemAddress& item) {
  return QString::fromStdString(ReadableItemName(item) + " (" + RawItemName(item) + ")");
}

}  // namespace

class ItemInputsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { window_ = std::make_unique<PageWindow>(); }
  void cleanup() { window_.reset(); }

  void every_item_is_edited_as_its_input_says() {
    const std::vector<BoundOnPage> bound = EveryBoundControl(window_->Window());
    std::set<QObject*> checked;
    for (const ItemAddress& item : AllItems()) {
      const ItemInput input = InputOf(item);
      const QString name = ItemText(item);
      std::vector<BoundOnPage> editing;
      for (const BoundOnPage& control : bound)
        if (control.bound.edits && BindsItem(control.bound.item, item)) editing.push_back(control);
      QVERIFY2(editing.empty() != input.editable,
               qPrintable(name + (input.editable ? ": no page edits it" : ": read only, yet a page edits it")));
      bool typed = false;
      for (const BoundOnPage& control : editing) {
        auto* edit = qobject_cast<QLineEdit*>(control.bound.control);
        if (edit == nullptr) continue;
        typed = true;
        if (checked.insert(edit).second) CheckEdit(item, input, control.page, edit);
      }
      if (!typed) QVERIFY2(input.length == 0, qPrintable(name + ": a length, but no edit to type it into"));
    }
  }

  void every_row_stands_under_the_page_that_binds_it() {
    std::set<std::pair<PageId, int>> boundRows;
    for (const BoundOnPage& control : EveryBoundControl(window_->Window())) {
      const ConfigItem& item = control.bound.item;
      boundRows.insert({control.page, item.row});
      const TParamImage& image = CommandTable[item.row];
      const int first = item.number == AnyInstance ? image.first : item.number;
      const int last = item.number == AnyInstance ? image.last : item.number;
      for (int number = first; number <= last; ++number) {
        const PageId listed = PageOfInstance(item.row, number);
        QVERIFY2(listed == control.page,
                 qPrintable(QStringLiteral("%1 %2 is bound on %3, listed under %4")
                                .arg(QString::fromLatin1(image.code.data(), image.code.size()))
                                .arg(number)
                                .arg(QString::fromLatin1(PageCatalogue[control.page].name))
                                .arg(listed == PageCount ? QStringLiteral("none")
                                                         : QString::fromLatin1(PageCatalogue[listed].name))));
      }
    }
    for (const PageEntry& entry : PageCatalogue)
      for (const Row row : entry.rows)
        QVERIFY2(boundRows.count({entry.id, row}) == 1,
                 qPrintable(QString::fromLatin1(CommandTable[row].code.data(), CommandTable[row].code.size()) +
                            ": listed under " + QString::fromLatin1(entry.name) + ", which neither edits nor shows it"));
  }

 private:
  void CheckEdit(const ItemAddress& item, const ItemInput& input, PageId page, QLineEdit* edit) {
    const QString name = ItemText(item) + " in " + edit->objectName();
    window_->Draw(Defaults(), {page});
    window_->Show(page);
    Reachable(edit, window_->Window().Page(page));
    QVERIFY2(edit->maxLength() == input.length,
             qPrintable(name + ": holds " + QString::number(edit->maxLength()) + " characters, the item " +
                        QString::number(input.length)));
    for (int code = ' '; code < 256; ++code)
      QVERIFY2(TakesTyped(edit, code) == InputAccepts(input, code),
               qPrintable(name + QStringLiteral(": \"%1\" (code %2) ").arg(CharacterOfCode(code)).arg(code) +
                          (InputAccepts(input, code) ? "refused" : "taken")));
    if (input.marks.empty()) return;
    // Behind a type mark the edit keeps one character less.
    T_Command_DEVICE marked = Defaults();
    marked.SetText(item.row, item.number, item.param, std::string(1, input.marks.front()));
    window_->Draw(marked, {page});
    QVERIFY2(edit->maxLength() == input.length - 1, qPrintable(name + ": marked, holds as much"));
  }

  std::unique_ptr<PageWindow> window_;
};

ZHELVIN_TEST_CLASS(ItemInputsTest)
#include "ItemInputs.test.moc"
