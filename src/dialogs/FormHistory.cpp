/*
 * Lists the kept device writes as a tree, one heading per panel with its writes below, and tells
 * the caller which write was picked. FormShow reads the history folder again and rebuilds the
 * whole tree. Every write's line carries its folder as hidden data in the time column;
 * SelectedEntryFolder returns that folder, and EnableButtons uses it to decide whether an entry
 * can be opened or compared. Tree items do not outlive a rebuild, so the selection is carried over
 * by folder.
 */
#include "dialogs/FormHistory.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <map>

#include "dialogs/ModalRunner.h"
#include "format/WriteHistory.h"
#include "input/Colors.h"
#include "input/Fonts.h"
#include "input/GlyphPictures.h"
#include "model/Cp1251.h"
#include "platform/FileSystem.h"
#include "platform/Win1251.h"

namespace zhelvin {

using namespace literals;
using platform::FromWin1251;

namespace {

constexpr int ClientWidth = 780;
constexpr int ClientHeight = 440;
constexpr int ButtonTop = 390;
constexpr int ButtonWidth = 170;
// B_CompareFile starts at 8 + 2 * (170 + 12) = 372 and so ends at 590, one ButtonGap before
// B_Close at 602. A wider button eats into that gap.
constexpr int CompareFileWidth = 218;  // its longer caption
constexpr int ButtonGap = 12;
constexpr int ButtonHeight = 41;
constexpr int TreeHeight = 340;

enum Column { ColumnTime, ColumnOld, ColumnWritten, ColumnChanges, ColumnCount };
// Holds a width for each column before ColumnChanges, which takes the rest. The constructor's loop
// runs up to ColumnChanges, so a column added before it needs a width here too.
constexpr int ColumnWidths[] = {180, 235, 235};

// AddButton picks from these by position, counted from 1: B_Close is 1 although it stands last in
// the window.
GlyphSet HistoryGlyphs() {
  return {{DialogPicture(DialogGlyph::Cross), DialogPicture(DialogGlyph::Folder), DialogPicture(DialogGlyph::Compare),
           DialogPicture(DialogGlyph::Compare)},
          {"Закрыть"_w, "Открыть"_w, "Сравнить"_w, "Сравнить с файлом..."_w}};
}

// The entry's name "2026-12-16_17-05-03" (with "-2" after it for a second
// write in that second) as "16.12.2026 17:05:03".
QString ShownTime(const std::string& name) {
  const QString text = QString::fromStdString(name);
  const QDateTime time = QDateTime::fromString(text.left(19), QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
  // A name that does not begin with a valid time is shown as it is.
  if (!time.isValid()) return text;
  // What follows the 19 characters of the time is kept, its dashes turned to spaces:
  // "2026-12-16_17-05-03-2" becomes "16.12.2026 17:05:03 2".
  return time.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) + text.mid(19).replace(QLatin1Char('-'), QLatin1Char(' '));
}

// "Склад (0000-0000-12AB)", or the identifier alone when there is no alias.
QString Panel(const std::string& alias, const std::string& identifier) {
  if (alias.empty()) return QString::fromStdString(identifier);
  // The alias is Windows-1251 text and needs its own conversion; fromStdString would read its
  // bytes as UTF-8.
  return FromWin1251(alias) + QStringLiteral(" (") + QString::fromStdString(identifier) + QLatin1Char(')');
}

// Gets the first entry met for a panel, so the heading bears the latest alias, while the lines
// below show the alias each write recorded.
QString PanelHeading(const HistoryEntry& newest) {
  if (newest.panel == UnknownPanel) return FromWin1251("Прибор без идентификатора"_w);
  return FromWin1251("Прибор "_w) + Panel(newest.alias, newest.identifier);
}

}  // namespace

TFormHistory::TFormHistory(QWidget* parent)
    : TGlyphDialog(parent, HistoryGlyphs(),
                   Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("FormHistory"));
  setWindowTitle(FromWin1251("История записей в прибор"_w));
  setFixedSize(ClientWidth, ClientHeight);

  TreeHistory = new QTreeWidget(this);
  TreeHistory->setObjectName(QStringLiteral("TreeHistory"));
  TreeHistory->setGeometry(8, 8, ClientWidth - 16, TreeHeight);
  TreeHistory->setFont(ArialFont(13));
  TreeHistory->setColumnCount(ColumnCount);
  TreeHistory->setHeaderLabels({FromWin1251("Время записи"_w), FromWin1251("Было в приборе"_w),
                                FromWin1251("Записано"_w), FromWin1251("Изменений"_w)});
  for (int column = 0; column < ColumnChanges; ++column) TreeHistory->setColumnWidth(column, ColumnWidths[column]);
  TreeHistory->header()->setStretchLastSection(true);
  TreeHistory->setRootIsDecorated(false);
  // Stops the user from folding a panel; expandAll in FormShow still opens them.
  TreeHistory->setItemsExpandable(false);
  TreeHistory->setSelectionMode(QAbstractItemView::SingleSelection);

  // Lies over the middle of the tree: created after it with the same parent, it is stacked above.
  // FormShow shows it for an empty history.
  L_Empty = new QLabel(FromWin1251("В прибор ещё ничего не записывалось: история пуста"_w), this);
  L_Empty->setObjectName(QStringLiteral("L_Empty"));
  L_Empty->setGeometry(8, 8 + TreeHeight / 2 - 15, ClientWidth - 16, 30);
  L_Empty->setAlignment(Qt::AlignCenter);
  L_Empty->setFont(ArialFont(17, Bold | Italic));
  SetTextColour(L_Empty, QColor(CaptionMaroon));

  L_Folder = new QLabel(this);
  L_Folder->setObjectName(QStringLiteral("L_Folder"));
  L_Folder->setGeometry(8, 8 + TreeHeight + 8, ClientWidth - 16, 20);
  L_Folder->setFont(ArialFont(13));
  L_Folder->setTextInteractionFlags(Qt::TextSelectableByMouse);

  B_OpenEntry = AddButton("B_OpenEntry", 2, ModalOk, QRect(8, ButtonTop, ButtonWidth, ButtonHeight));
  B_OpenEntry->setToolTip(FromWin1251("Открыть прежнюю конфигурацию прибора в окне программы"_w));
  B_CompareEntry =
      AddButton("B_CompareEntry", 3, Compare, QRect(8 + ButtonWidth + ButtonGap, ButtonTop, ButtonWidth, ButtonHeight));
  B_CompareEntry->setToolTip(FromWin1251("Сравнить прежнюю конфигурацию прибора с открытой в окне"_w));
  B_CompareFile = AddButton("B_CompareFile", 4, CompareFile,
                            QRect(8 + 2 * (ButtonWidth + ButtonGap), ButtonTop, CompareFileWidth, ButtonHeight));
  B_CompareFile->setToolTip(FromWin1251("Сравнить открытую в окне конфигурацию с файлом (Ctrl+D)"_w));
  B_Close = AddButton("B_Close", 1, ModalCancel,
                      QRect(ClientWidth - 8 - ButtonWidth, ButtonTop, ButtonWidth, ButtonHeight));
  SetCancelButton(B_Close);
  connect(TreeHistory, &QTreeWidget::itemSelectionChanged, this, &TFormHistory::EnableButtons);
  connect(TreeHistory, &QTreeWidget::itemDoubleClicked, this, [this] {
    // Goes through the button, so a double click ends the dialog just as "Открыть" does and does
    // nothing while that is disabled.
    if (B_OpenEntry->isEnabled()) B_OpenEntry->click();
  });
}

QString TFormHistory::SelectedEntryFolder() const {
  const QList<QTreeWidgetItem*> selected = TreeHistory->selectedItems();
  return selected.isEmpty() ? QString() : selected.first()->data(ColumnTime, Qt::UserRole).toString();
}

void TFormHistory::EnableButtons() {
  // B_CompareFile is left alone, as it needs no entry.
  const bool entry = !SelectedEntryFolder().isEmpty();
  B_OpenEntry->setEnabled(entry);
  B_CompareEntry->setEnabled(entry);
}

void TFormHistory::FormShow() {
  const QString root = platform::WriteHistoryFolder();
  // Must be read before clear(), which deletes the items that hold the folders.
  const QString wasSelected = SelectedEntryFolder();
  TreeHistory->clear();
  // The entries come newest first; a panel's heading stands above its newest one.
  const std::vector<HistoryEntry> entries = ListHistory(platform::NativePath(root));
  QTreeWidgetItem* toSelect = nullptr;
  std::map<std::string, QTreeWidgetItem*> panels;
  for (const HistoryEntry& entry : entries) {
    // A reference to the map's slot, null for a panel not met before, so the assignment below also
    // records the heading. Headings stand in order of first appearance, not of the map's keys:
    // writes to A, B, A give A with two lines, then B.
    QTreeWidgetItem*& heading = panels[entry.panel];
    if (heading == nullptr) {
      heading = new QTreeWidgetItem(TreeHistory, {PanelHeading(entry)});
      // Works only on an item already in a tree, which the constructor above sees to.
      heading->setFirstColumnSpanned(true);
      // Leaves out ItemIsSelectable, so a heading cannot become the selected entry.
      heading->setFlags(Qt::ItemIsEnabled);
      QFont bold = TreeHistory->font();
      bold.setBold(true);
      heading->setFont(ColumnTime, bold);
      heading->setForeground(ColumnTime, QColor(CaptionMaroon));
    }
    // The path's bytes are in the encoding of file names, which decodeName undoes.
    const QString folder = QFile::decodeName(QByteArray::fromStdString(entry.folder.string()));
    auto* line = new QTreeWidgetItem(heading, {ShownTime(entry.time), Panel(entry.alias, entry.identifier),
                                               Panel(entry.writtenAlias, entry.writtenIdentifier),
                                               QString::number(entry.changes)});
    line->setData(ColumnTime, Qt::UserRole, folder);
    line->setToolTip(ColumnTime, QDir::toNativeSeparators(folder));
    // The first line, the newest write, is taken at once and replaced if the former choice turns
    // up. With a, b, c listed and b selected before, it goes a, b and stays b; if b is gone, it
    // stays a.
    if (folder == wasSelected || toSelect == nullptr) toSelect = line;
  }
  TreeHistory->expandAll();
  if (toSelect != nullptr) TreeHistory->setCurrentItem(toSelect);
  L_Empty->setVisible(entries.empty());
  L_Folder->setText(FromWin1251("Папка истории: "_w) + QDir::toNativeSeparators(root));
  // With no entries nothing gets selected and no signal can be relied on to disable the buttons.
  EnableButtons();
  if (parentWidget() != nullptr) move(parentWidget()->geometry().center() - rect().center());
  (entries.empty() ? static_cast<QWidget*>(B_Close) : TreeHistory)->setFocus(Qt::OtherFocusReason);
}

}  // namespace zhelvin
