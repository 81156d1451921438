#include "app/FileListPanel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>

#include "input/Colors.h"
#include "input/Fonts.h"
#include "input/GlyphPictures.h"
#include "input/Highlight.h"
#include "format/CryptoContainer.h"
#include "format/PlainFile.h"
#include "format/TextBuffer.h"
#include "format/TextHelpers.h"
#include "model/Cp1251.h"
#include "platform/FileSystem.h"
#include "format/FileRead.h"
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
constexpr int ButtonTop = 486;
constexpr int ButtonHeight = 67;

struct ButtonRow {
  TGlyphButton* TFileListPanel::*member;
  const char* name;
  int tag;
  int left;
  int width;
  std::string_view hint;
};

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

TFileListPanel::TFileListPanel(QWidget* window, const GlyphSet& glyphs, TLexPipe& lexer,
                               T_Command_DEVICE& previewConfig)
    : QWidget(window), lexer_(lexer), previewConfig_(previewConfig) {
  setObjectName(QStringLiteral("FileListPanel"));
  setGeometry(window->rect());
  CreateButtons(glyphs);  // first: the Tab key reaches the buttons before the list
  CreateList();
  TimerTestListConfig = new QTimer(this);
  TimerTestListConfig->setObjectName(QStringLiteral("TimerTestListConfig"));
  TimerTestListConfig->setInterval(TickMilliseconds);
  connect(TimerTestListConfig, &QTimer::timeout, this, &TFileListPanel::TimerTestListConfigTimer);
  hide();
}

void TFileListPanel::CreateList() {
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
  ListFileConfig->installEventFilter(this);
  connect(header, &QHeaderView::sectionClicked, this, &TFileListPanel::ListFileConfigColumnClick);
  connect(ListFileConfig, &QTableWidget::cellDoubleClicked, this, &TFileListPanel::ListFileConfigDblClick);
  connect(ListFileConfig, &QTableWidget::itemSelectionChanged, this, &TFileListPanel::ListFileConfigSelectItem);

  LabelPozList = new QLabel(this);
  LabelPozList->setObjectName(QStringLiteral("LabelPozList"));
  LabelPozList->setGeometry(328, 517, 177, 33);
  LabelPozList->setAlignment(Qt::AlignCenter);
  LabelPozList->setFont(ArialFont(27, Bold));
}

void TFileListPanel::CreateButtons(const GlyphSet& glyphs) {
  const ButtonRow rows[] = {
      {&TFileListPanel::B_CancelOpenList, "B_CancelOpenList", 8, 16, 137, "отменить выбор файла"_w},
      {&TFileListPanel::B_OpenLIst, "B_OpenLIst", 9, 167, 170, "Открыть выбранный файл"_w},
      {&TFileListPanel::B_OpenDirectly, "B_OpenDirectly", 10, 512, 275, "Открыть файл конфигурации принудительно"_w},
  };
  for (const ButtonRow& row : rows) {
    auto* button = new TGlyphButton(row.tag, GlyphLayout::PictureTop, glyphs, this);
    button->setObjectName(QString::fromLatin1(row.name));
    button->setGeometry(row.left, ButtonTop, row.width, ButtonHeight);
    button->setToolTip(FromWin1251(row.hint));
    button->setAutoDefault(false);
    this->*row.member = button;
  }
  connect(B_CancelOpenList, &QPushButton::clicked, this, &TFileListPanel::Cancelled);
  connect(B_OpenLIst, &QPushButton::clicked, this, &TFileListPanel::ListFileConfigDblClick);
  connect(B_OpenDirectly, &QPushButton::clicked, this, &TFileListPanel::OpenDirectlyRequested);
}

void TFileListPanel::Open(const QString& folder) {
  folder_ = folder;
  ListFileConfig->clearContents();
  ListFileConfig->setRowCount(0);
  listEntries_.clear();
  for (int column = 0; column < 4; ++column)
    ListFileConfig->horizontalHeaderItem(column)->setIcon(QPixmap::fromImage(ImageListConfigFile[ListHeadingUnsorted]));
  FindFileList(false);
  FindFileList(true);
  ShowListPosition();
  SetTextColour(LabelPozList, QColor(TextRed));
  show();
  raise();
  ListFileConfig->setFocus(Qt::OtherFocusReason);
  if (!listEntries_.empty()) ListFileConfig->setCurrentCell(0, 0);
  ListFileConfigSelectItem();
  TimerTestListConfig->start();
}

void TFileListPanel::Close() {
  TimerTestListConfig->stop();
  hide();
}

void TFileListPanel::FindFileList(bool enciphered) {
  int count = 0;
  for (const QString& name :
       platform::FilesWithExtension(folder_, enciphered ? QStringLiteral("cry") : QStringLiteral("ini"))) {
    const int row = static_cast<int>(listEntries_.size());
    listEntries_.push_back({enciphered ? 1 : 0, false, name, std::string(UnknownAlias), std::string(UnknownIdentifier)});
    ListFileConfig->insertRow(row);
    if (++count <= ExaminedAtOnce) Examine(listEntries_.back());
    ShowListEntry(row);
  }
}

void TFileListPanel::Examine(ListEntry& entry) {
  if (entry.kind == 1)
    TestCryptoFile(entry);
  else
    TestNormalFile(entry);
  entry.examined = true;
}

void TFileListPanel::TestNormalFile(ListEntry& entry) {
  // Browsing reads into the preview configuration only: the edited
  // configuration, the text buffer and the pages stay as they are. A file
  // that cannot be read, or is too large to be a configuration, keeps its
  // question marks; opening it tells why.
  const FileRead read = ReadPlainFile(platform::NativePath(platform::JoinFolder(folder_, entry.fileName)));
  if (read.status != FileReadStatus::Read) return;
  LoadConfigText(lexer_, ToTextBuffer(read.bytes), previewConfig_, {});
  entry.alias = previewConfig_.Text(R_oa, 0, 1);
  entry.identifier = FormatIdentifier(previewConfig_.Text(R_gi, 0, 1));
}

void TFileListPanel::TestCryptoFile(ListEntry& entry) {
  const auto bytes =
      ReadFileBytes(platform::NativePath(platform::JoinFolder(folder_, entry.fileName)), CryptoHeaderBytes);
  const CryptoHeader header = ReadCryptoHeader(bytes.value_or(std::string()));
  entry.alias = header.deviceName;
  entry.identifier = header.identifier;
}

void TFileListPanel::ShowListEntry(int row) {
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

void TFileListPanel::ShowListPosition() {
  const int position = ListFileConfig->selectionModel()->hasSelection() ? ListFileConfig->currentRow() + 1 : 0;
  LabelPozList->setText(QString::number(position) + FromWin1251(" из "_w) + QString::number(ListFileConfig->rowCount()));
}

void TFileListPanel::TimerTestListConfigTimer() {
  int examined = 0;
  for (std::size_t row = 0; row < listEntries_.size() && examined < ExaminedPerTick; ++row) {
    if (listEntries_[row].examined) continue;
    Examine(listEntries_[row]);
    ShowListEntry(static_cast<int>(row));
    ++examined;
  }
  if (examined < ExaminedPerTick) {
    TimerTestListConfig->stop();
    SetTextColour(LabelPozList, HotLightColor());
  }
}

void TFileListPanel::ListFileConfigSelectItem() {
  ShowListPosition();
  B_OpenLIst->setEnabled(ListFileConfig->selectionModel()->hasSelection());
}

void TFileListPanel::ListFileConfigColumnClick(int column) {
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

void TFileListPanel::ListFileConfigDblClick() {
  if (!ListFileConfig->selectionModel()->hasSelection()) return;
  const ListEntry entry = listEntries_[static_cast<std::size_t>(ListFileConfig->currentRow())];
  const bool enciphered = entry.kind == 1;
  // While the window asks for an enciphered file's key, the list wears its normal colour.
  if (enciphered) HighlightControl(ListFileConfig, HighlightSet, WindowColor());
  emit OpenRequested(platform::JoinFolder(folder_, entry.fileName), enciphered);
  if (enciphered) HighlightControl(ListFileConfig, HighlightEnter);
}

void TFileListPanel::keyPressEvent(QKeyEvent* event) {
  // "Отменить" is the window's cancel button while the list is shown: Esc presses it.
  if (event->key() == Qt::Key_Escape && B_CancelOpenList->isEnabled()) {
    B_CancelOpenList->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

bool TFileListPanel::eventFilter(QObject* watched, QEvent* event) {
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
