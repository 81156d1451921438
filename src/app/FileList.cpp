// The list state: every configuration file of the list folder with its
// device alias and identifier, examined in the background of the window.
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>

#include "app/input/Colors.h"
#include "app/input/Fonts.h"
#include "app/input/GlyphPictures.h"
#include "app/input/Highlight.h"
#include "app/MainWindow.h"
#include "dialogs/FormSetKeyFile.h"
#include "format/CryptoContainer.h"
#include "format/TextBuffer.h"
#include "format/TextHelpers.h"
#include "model/Cp1251.h"
#include "platform/FileSystem.h"
#include "platform/Files.h"
#include "platform/Win1251.h"

namespace zhelvin {

using namespace literals;
using platform::FromWin1251;

namespace {

constexpr int ColumnWidths[] = {25, 140, 185, 780};
constexpr std::string_view UnknownAlias = "??????????";
constexpr std::string_view UnknownIdentifier = "????" "-????" "-????";  // split: "??-" would be a trigraph
// Entries examined while the list is built, of each kind; the timer does the rest.
constexpr int ExaminedAtOnce = 9;
constexpr int ExaminedPerTick = 2;
constexpr int TickMilliseconds = 50;
// Only the clear header of an enciphered file is read for the list.
constexpr std::size_t CryptoHeaderBytes = 100;

std::string Upper(std::string_view text) { return platform::ToWin1251(FromWin1251(text).toUpper()); }

// -1, 0 or +1 as the first entry is smaller, equal or greater by the column.
template <class Entry>
int CompareEntries(const Entry& a, const Entry& b, int column) {
  if (column == 0) return (a.kind > b.kind) - (a.kind < b.kind);
  const auto key = [column](const Entry& e) {
    return Upper(column == 1 ? e.alias : column == 2 ? e.identifier : platform::ToWin1251(e.fileName));
  };
  const int order = key(a).compare(key(b));
  return (order > 0) - (order < 0);
}

}  // namespace

void TForm2::CreateFileList() {
  ImageListConfigFile = FileListPictures();
  ListFileConfig = new QTableWidget(0, 4, this);
  ListFileConfig->setObjectName(QStringLiteral("ListFileConfig"));
  ListFileConfig->setGeometry(5, 0, 785, 481);
  ListFileConfig->setShowGrid(true);
  ListFileConfig->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListFileConfig->setSelectionMode(QAbstractItemView::SingleSelection);
  ListFileConfig->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListFileConfig->setIconSize(QSize(16, 16));
  ListFileConfig->setWordWrap(false);
  ListFileConfig->verticalHeader()->hide();
  ListFileConfig->verticalHeader()->setDefaultSectionSize(20);
  QHeaderView* header = ListFileConfig->horizontalHeader();
  const std::string_view headings[] = {""_w, "Псевдоним"_w, "Идентификатор"_w, "Файл"_w};
  for (int column = 0; column < 4; ++column) {
    auto* heading = new QTableWidgetItem(FromWin1251(headings[column]));
    heading->setTextAlignment(column == 2 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    ListFileConfig->setHorizontalHeaderItem(column, heading);
    ListFileConfig->setColumnWidth(column, ColumnWidths[column]);
  }
  // The column-resize guard: the widths stay as set.
  header->setSectionResizeMode(QHeaderView::Fixed);
  header->setStretchLastSection(false);
  header->setSectionsClickable(true);
  ListFileConfig->hide();
  ListFileConfig->installEventFilter(this);
  connect(header, &QHeaderView::sectionClicked, this, &TForm2::ListFileConfigColumnClick);
  connect(ListFileConfig, &QTableWidget::cellDoubleClicked, this, &TForm2::ListFileConfigDblClick);
  connect(ListFileConfig, &QTableWidget::itemSelectionChanged, this, &TForm2::ListFileConfigSelectItem);

  LabelPozList = new QLabel(this);
  LabelPozList->setObjectName(QStringLiteral("LabelPozList"));
  LabelPozList->setGeometry(328, 517, 177, 33);
  LabelPozList->setAlignment(Qt::AlignCenter);
  LabelPozList->setFont(ArialFont(27, Bold));
  for (QWidget* control : std::initializer_list<QWidget*>{B_CancelOpenList, B_OpenLIst, B_OpenDirectly, LabelPozList})
    control->hide();
  connect(B_CancelOpenList, &QPushButton::clicked, this, &TForm2::B_CancelOpenListClick);
  connect(B_OpenLIst, &QPushButton::clicked, this, &TForm2::ListFileConfigDblClick);
  connect(B_OpenDirectly, &QPushButton::clicked, this, &TForm2::B_OpenDirectlyClick);

  TimerTestListConfig = new QTimer(this);
  TimerTestListConfig->setObjectName(QStringLiteral("TimerTestListConfig"));
  TimerTestListConfig->setInterval(TickMilliseconds);
  connect(TimerTestListConfig, &QTimer::timeout, this, &TForm2::TimerTestListConfigTimer);
}

void TForm2::OpenFileList() {
  ListFileConfig->clearContents();
  ListFileConfig->setRowCount(0);
  listEntries_.clear();
  for (int column = 0; column < 4; ++column)
    ListFileConfig->horizontalHeaderItem(column)->setIcon(QPixmap::fromImage(ImageListConfigFile[ListHeadingUnsorted]));
  FindFileList(paramWork_.ListPathSave, false);
  FindFileList(paramWork_.ListPathSave, true);
  ShowListPosition();
  SetTextColour(LabelPozList, QColor(TextRed));
}

void TForm2::ShowFileList() {
  ListFileConfig->show();
  ListFileConfig->setFocus(Qt::OtherFocusReason);
  if (!listEntries_.empty()) ListFileConfig->setCurrentCell(0, 0);
  ListFileConfigSelectItem();
}

void TForm2::FindFileList(const QString& folder, bool enciphered) {
  int count = 0;
  for (const QString& name : platform::FilesWithExtension(folder, enciphered ? QStringLiteral("cry") : QStringLiteral("ini"))) {
    const int row = static_cast<int>(listEntries_.size());
    listEntries_.push_back({enciphered ? 1 : 0, -1, name, std::string(UnknownAlias), std::string(UnknownIdentifier)});
    ListFileConfig->insertRow(row);
    const bool examineNow = ++count <= ExaminedAtOnce;
    if (enciphered)
      TestCryptoFile(folder, name, examineNow, row);
    else
      TestNormalFile(folder, name, examineNow, row);
  }
}

void TForm2::TestNormalFile(const QString& folder, const QString& fileName, bool examineNow, int row) {
  ListEntry& entry = listEntries_[static_cast<std::size_t>(row)];
  entry.kind = 0;
  if (examineNow) {
    // Browsing reads into the preview configuration only: the edited
    // configuration, the text buffer and the pages stay as they are.
    if (const auto bytes = platform::ReadFileBytes(platform::NativePath(platform::JoinFolder(folder, fileName)))) {
      LoadConfigText(lexer_, ToTextBuffer(*bytes), previewConfig_, {});
      entry.alias = previewConfig_.Text(R_oa, 0, 1);
      entry.identifier = FormatIdentifier(previewConfig_.Text(R_gi, 0, 1));
    }
    // A file that cannot be read keeps its question marks; opening it tells why.
    entry.examined = 0;
  }
  ShowListEntry(row);
}

void TForm2::TestCryptoFile(const QString& folder, const QString& fileName, bool examineNow, int row) {
  ListEntry& entry = listEntries_[static_cast<std::size_t>(row)];
  entry.kind = 1;
  if (examineNow) {
    const auto bytes = platform::ReadFileBytes(platform::NativePath(platform::JoinFolder(folder, fileName)),
                                               CryptoHeaderBytes);
    const CryptoHeader header = ReadCryptoHeader(bytes.value_or(std::string()));
    entry.alias = header.deviceName;
    entry.identifier = header.identifier;
    entry.examined = 0;
  }
  ShowListEntry(row);
}

void TForm2::ShowListEntry(int row) {
  const ListEntry& entry = listEntries_[static_cast<std::size_t>(row)];
  auto* kind = new QTableWidgetItem();
  if (entry.kind == 1) kind->setIcon(QPixmap::fromImage(ImageListConfigFile[ListKindEnciphered]));
  ListFileConfig->setItem(row, 0, kind);
  ListFileConfig->setItem(row, 1, new QTableWidgetItem(FromWin1251(entry.alias)));
  auto* identifier = new QTableWidgetItem(FromWin1251(entry.identifier));
  identifier->setTextAlignment(Qt::AlignCenter);
  ListFileConfig->setItem(row, 2, identifier);
  ListFileConfig->setItem(row, 3, new QTableWidgetItem(entry.fileName));
}

void TForm2::ShowListPosition() {
  const int position = ListFileConfig->selectionModel()->hasSelection() ? ListFileConfig->currentRow() + 1 : 0;
  LabelPozList->setText(QString::number(position) + FromWin1251(" из "_w) + QString::number(ListFileConfig->rowCount()));
}

void TForm2::TimerTestListConfigTimer() {
  int examined = 0;
  for (std::size_t row = 0; row < listEntries_.size() && examined < ExaminedPerTick; ++row) {
    const ListEntry& entry = listEntries_[row];
    if (entry.examined != -1) continue;
    if (entry.kind == 1)
      TestCryptoFile(paramWork_.ListPathSave, entry.fileName, true, static_cast<int>(row));
    else
      TestNormalFile(paramWork_.ListPathSave, entry.fileName, true, static_cast<int>(row));
    ++examined;
  }
  if (examined < ExaminedPerTick) {
    TimerTestListConfig->stop();
    SetTextColour(LabelPozList, HotLightColor());
  }
}

void TForm2::ListFileConfigSelectItem() {
  ShowListPosition();
  B_OpenLIst->setEnabled(ListFileConfig->selectionModel()->hasSelection());
}

void TForm2::ListFileConfigColumnClick(int column) {
  sortDirection_ = -sortDirection_;
  const int selected = ListFileConfig->selectionModel()->hasSelection() ? ListFileConfig->currentRow() : -1;
  const QString selectedName = selected >= 0 ? listEntries_[static_cast<std::size_t>(selected)].fileName : QString();
  std::stable_sort(listEntries_.begin(), listEntries_.end(), [this, column](const ListEntry& a, const ListEntry& b) {
    return sortDirection_ * CompareEntries(a, b, column) < 0;
  });
  {
    const QSignalBlocker quiet(ListFileConfig);
    for (int row = 0; row < ListFileConfig->rowCount(); ++row) ShowListEntry(row);
  }
  for (int row = 0; row < ListFileConfig->rowCount(); ++row)
    if (listEntries_[static_cast<std::size_t>(row)].fileName == selectedName) ListFileConfig->setCurrentCell(row, 0);
  for (int heading = 0; heading < 4; ++heading) {
    const int picture = heading != column ? ListHeadingUnsorted
                        : sortDirection_ > 0 ? ListHeadingAscending
                                             : ListHeadingDescending;
    ListFileConfig->horizontalHeaderItem(heading)->setIcon(QPixmap::fromImage(ImageListConfigFile[picture]));
  }
  ListFileConfigSelectItem();
}

void TForm2::ListFileConfigDblClick() {
  if (!ListFileConfig->selectionModel()->hasSelection()) return;
  const ListEntry entry = listEntries_[static_cast<std::size_t>(ListFileConfig->currentRow())];
  const QString fileName = platform::JoinFolder(paramWork_.ListPathSave, entry.fileName);
  if (entry.kind == 1) {
    std::string key = FormDialogSetKeyConfig->LastConfigKey();
    HighlightControl(ListFileConfig, HighlightSet, WindowColor());
    const bool opened = OpenEnciphered(fileName, key);
    HighlightControl(ListFileConfig, HighlightEnter);
    if (!opened) return;
    LoadFormFromFile(key);
    FormatStaticTextStatus(fileName, StatusDevice, VersionText(), platform::FileDateText(fileName));
  } else {
    if (!ReadPlainFile(fileName)) {
      ShowOpenError();
      return;
    }
    LoadFormFromFile({});
    FormatStaticTextStatus(fileName, StatusFile, VersionText(), platform::FileDateText(fileName));
  }
  SetTitle(fileName);
  Redraw_All();
  ListFileConfig->hide();
  ButtonVisible(true);
}

void TForm2::B_CancelOpenListClick() {
  ListFileConfig->hide();
  ButtonVisible(true);
}

void TForm2::B_OpenDirectlyClick() {
  ListFileConfig->hide();
  ButtonVisible(true);
  OpenFileDirectly();
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
  // Enter in the list opens the selected entry (ListFileConfigKeyPress, character 13).
  if (watched == ListFileConfig && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      ListFileConfigDblClick();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace zhelvin
