#include "dialogs/FormPathTree.h"

#include <QHeaderView>
#include <QIcon>
#include <QPixmap>
#include <QScrollBar>
#include <QTreeWidget>
#include <algorithm>

#include "input/Fonts.h"
#include "input/GlyphPictures.h"
#include "input/StaticText.h"
#include "dialogs/ModalRunner.h"
#include "model/Cp1251.h"
#include "platform/FileSystem.h"
#include "platform/Win1251.h"

namespace zhelvin {

using namespace literals;
using platform::FromWin1251;

namespace {

constexpr int PathRole = Qt::UserRole;
const QString NoPath = QStringLiteral("<none>");

// The picture of a node, and another while it is selected.
QIcon NodeIcon(const std::vector<QImage>& pictures, TreePicture normal, TreePicture selected) {
  QIcon icon(QPixmap::fromImage(pictures[normal]));
  icon.addPixmap(QPixmap::fromImage(pictures[selected]), QIcon::Selected);
  return icon;
}

TreePicture DrivePicture(platform::DriveType type) {
  switch (type) {
    case platform::DriveType::Removable:
      return TreeRemovable;
    case platform::DriveType::Fixed:
      return TreeFixed;
    case platform::DriveType::Network:
      return TreeNetwork;
    case platform::DriveType::Cd:
      return TreeCd;
    case platform::DriveType::Ram:
      break;
  }
  return TreeOtherDrive;
}

void SetExpandable(QTreeWidgetItem* node, bool expandable) {
  node->setChildIndicatorPolicy(expandable ? QTreeWidgetItem::ShowIndicator
                                           : QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

// The view scrolls sideways as far as it takes to show the node's picture and
// name, with the branch line before them.
void ScrollSidewaysTo(QTreeWidget* tree, QTreeWidgetItem* node) {
  tree->header()->resizeSections(QHeaderView::ResizeToContents);  // the column takes in the nodes just read
  const QRect place = tree->visualItemRect(node);  // from the node's picture to the column's end
  constexpr int pictureAndMargins = 16 + 12;
  const int start = place.left() - tree->indentation();
  const int end = place.left() + pictureAndMargins + tree->fontMetrics().horizontalAdvance(node->text(0));
  QScrollBar* sideways = tree->horizontalScrollBar();
  if (start < 0)
    sideways->setValue(sideways->value() + start);
  else if (end > tree->viewport()->width())
    sideways->setValue(sideways->value() + std::min(start, end - tree->viewport()->width()));
}

}  // namespace

TFormSelectPathTree::TFormSelectPathTree(QWidget* parent, const std::vector<platform::TDrive>& drives)
    : TGlyphDialog(parent,
                   {{DialogPicture(DialogGlyph::Cross), DialogPicture(DialogGlyph::Check)},
                    {"Отказаться"_w, "Применить"_w}},
                   Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("FormSelectPathTree"));
  setWindowTitle(FromWin1251("Выбор папки для размещения файлов конфигурации"_w));
  setFixedSize(785, 552);

  TV_Path = new QTreeWidget(this);
  TV_Path->setObjectName(QStringLiteral("TV_Path"));
  TV_Path->setGeometry(8, 8, 769, 425);
  TV_Path->setFont(ArialFont(19));
  TV_Path->setIndentation(19);
  TV_Path->setHeaderHidden(true);
  TV_Path->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The column is as wide as its widest node, at least as wide as the view: a
  // node deeper than the view is wide lies in the column all the same (the
  // view scrolls sideways to it), so that the keys can select it.
  QHeaderView* column = TV_Path->header();
  column->setStretchLastSection(false);
  column->setSectionResizeMode(QHeaderView::ResizeToContents);
  column->setMinimumSectionSize(TV_Path->viewport()->width());
  const std::vector<QImage> pictures = FolderTreePictures();
  folderIcon_ = NodeIcon(pictures, TreeClosedFolder, TreeOpenFolder);
  for (const platform::TDrive& drive : drives) {
    auto* node = new QTreeWidgetItem(TV_Path, {drive.name});
    node->setData(0, PathRole, drive.folder);
    const TreePicture picture = DrivePicture(drive.type);
    node->setIcon(0, NodeIcon(pictures, picture, picture));
    SetExpandable(node, true);
  }
  connect(TV_Path, &QTreeWidget::itemExpanded, this, &TFormSelectPathTree::TV_PathExpanding);
  connect(TV_Path, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* current) { TV_PathChange(current); });

  StaticText_TempPath = new TStaticText(NoPath, this);
  StaticText_TempPath->setObjectName(QStringLiteral("StaticText_TempPath"));
  StaticText_TempPath->setGeometry(8, 440, 769, 49);
  StaticText_TempPath->setFont(ArialFont(16, Bold));
  StaticText_TempPath->setWordWrap(true);
  StaticText_TempPath->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  BtnOK = AddButton("BtnOK", 2, ModalNone, QRect(16, 496, 249, 40));
  BtnOK->setToolTip(FromWin1251("Применить сделанные настройки"_w));
  BtnOK->setDefault(true);
  connect(BtnOK, &QPushButton::clicked, this, &TFormSelectPathTree::BtnOKClick);
  BtnCancel = AddButton("BtnCancel", 1, ModalCancel, QRect(528, 496, 241, 40));
  BtnCancel->setToolTip(FromWin1251("Отменить изменения настроек"_w));
  SetCancelButton(BtnCancel);
}

void TFormSelectPathTree::FormShow() { BtnCancel->setFocus(Qt::OtherFocusReason); }

void TFormSelectPathTree::TV_PathExpanding(QTreeWidgetItem* node) {
  qDeleteAll(node->takeChildren());
  const QString path = node->data(0, PathRole).toString();
  const QStringList folders = platform::SubFolders(path);
  if (folders.isEmpty()) {
    SetExpandable(node, false);
    node->setExpanded(false);
    return;
  }
  for (const QString& name : folders) {
    auto* child = new QTreeWidgetItem(node, {name});
    const QString childPath = path + name + QLatin1Char('/');
    child->setData(0, PathRole, childPath);
    child->setIcon(0, folderIcon_);
    SetExpandable(child, platform::HasSubFolder(childPath));
  }
}

void TFormSelectPathTree::TV_PathChange(QTreeWidgetItem* node) {
  StaticText_TempPath->setText(node != nullptr ? node->data(0, PathRole).toString() : NoPath);
  if (node != nullptr) ScrollSidewaysTo(TV_Path, node);
}

void TFormSelectPathTree::BtnOKClick() {
  // Before any folder is chosen the path line holds no folder: the caller's one stays.
  if (TV_Path->currentItem() != nullptr) selectedPath_ = StaticText_TempPath->text();
  done(ModalOk);
}

}  // namespace zhelvin
