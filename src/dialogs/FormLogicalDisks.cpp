/*
 * Offers the removable disks found at the moment of showing and gives back the root folder of the
 * selected one. FormShow fills disks_ and the list together and in the same order, and
 * SelectedDiskLetter relies on this: the number of a row is the index of its disk. The list stays
 * filled after closing, so the caller can ask for the folder then.
 */
#include "dialogs/FormLogicalDisks.h"

#include <QListWidget>
#include <algorithm>

#include "input/Fonts.h"
#include "input/GlyphPictures.h"
#include "dialogs/ModalRunner.h"
#include "model/Cp1251.h"
#include "platform/Win1251.h"

namespace zhelvin {

using namespace literals;
using platform::FromWin1251;

namespace {

constexpr int ClientWidth = 370;
constexpr int ClientHeight = 221;
constexpr int MaxClientWidth = 780;
constexpr int ListLeft = 8;
constexpr int ListFrame = 2 * ListLeft + 24;  // the list's frame and margins around a line

}  // namespace

TFormLogicalDisks::TFormLogicalDisks(QWidget* parent)
    : TGlyphDialog(parent,
                   {{DialogPicture(DialogGlyph::Cross), DialogPicture(DialogGlyph::Check)},
                    {"Отказаться"_w, "Выбрать"_w}},
                   Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("FormLogicalDisks"));
  setWindowTitle(FromWin1251("Выбор диска устройства:"_w));
  setFixedSize(ClientWidth, ClientHeight);
  ListBoxDisks = new QListWidget(this);
  ListBoxDisks->setObjectName(QStringLiteral("ListBoxDisks"));
  ListBoxDisks->setGeometry(ListLeft, 8, ClientWidth - 2 * ListLeft - 1, 153);
  ListBoxDisks->setFont(ArialFont(27, Bold));
  ListBoxDisks->setUniformItemSizes(true);
  BtnOK = AddButton("BtnOK", 2, ModalOk, QRect(8, 176, 160, 41));
  BtnOK->setDefault(true);
  BtnCancel = AddButton("BtnCancel", 1, ModalCancel, QRect(200, 176, 160, 41));
  SetCancelButton(BtnCancel);
  // "Отказаться" leaves no disk selected.
  connect(BtnCancel, &QPushButton::clicked, ListBoxDisks, &QListWidget::clearSelection);
}

void TFormLogicalDisks::FormShow() {
  // The list is rebuilt from this vector straight away; sorting or filtering one without the other
  // would make a row point to the wrong disk.
  disks_ = platform::RemovableDisks();
  ListBoxDisks->clear();
  for (const platform::TRemovableDisk& disk : disks_) {
    auto* line = new QListWidgetItem(QStringLiteral("Disk ") + disk.name + FromWin1251(" [сменный диск]"_w));
    line->setSizeHint(QSize(0, 32));
    ListBoxDisks->addItem(line);
  }
  // A mount folder is longer than a drive letter: the dialog widens to its longest line.
  int longest = 0;
  for (int row = 0; row < ListBoxDisks->count(); ++row)
    longest = std::max(longest, ListBoxDisks->fontMetrics().horizontalAdvance(ListBoxDisks->item(row)->text()));
  // A longest line of 300 pixels needs 340, so the width stays 370; one of 500 gives 540; one of
  // 900 is held at 780.
  const int width = std::clamp(longest + ListFrame, ClientWidth, MaxClientWidth);
  setFixedSize(width, ClientHeight);
  // The same margins as in the constructor, so the list follows the dialog's new width.
  ListBoxDisks->resize(width - 2 * ListLeft - 1, ListBoxDisks->height());
  if (parentWidget() != nullptr) move(parentWidget()->geometry().center() - rect().center());
  // The first disk is selected beforehand; with no disks "Выбрать" is disabled and only giving up
  // is left.
  if (!disks_.empty()) ListBoxDisks->setCurrentRow(0);
  BtnOK->setEnabled(!disks_.empty());
  BtnCancel->setFocus(Qt::OtherFocusReason);
}

// Gives an empty string after "Отказаться", whose click clears the selection.
QString TFormLogicalDisks::SelectedDiskLetter() const {
  const QList<QListWidgetItem*> selected = ListBoxDisks->selectedItems();
  if (selected.isEmpty()) return {};
  return disks_[static_cast<std::size_t>(ListBoxDisks->row(selected.first()))].folder;
}

}  // namespace zhelvin
