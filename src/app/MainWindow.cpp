#include "app/MainWindow.h"

#include <QFileDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "app/FileListPanel.h"
#include "app/RulesAdapter.h"
#include "input/Colors.h"
#include "input/Fonts.h"
#include "input/GlyphPictures.h"
#include "input/Highlight.h"
#include "input/StaticText.h"
#include "app/Startup.h"
#include "dialogs/FormAbout.h"
#include "dialogs/FormCompare.h"
#include "dialogs/FormConfig.h"
#include "dialogs/FormError.h"
#include "dialogs/FormFindSetting.h"
#include "dialogs/FormHistory.h"
#include "dialogs/FormOk.h"
#include "dialogs/FormSetKeyFile.h"
#include "dialogs/ModalRunner.h"
#include "format/TakeBackForms.h"
#include "model/Cp1251.h"
#include "pages/TabDebug.h"
#include "platform/FileSystem.h"
#include "platform/Win1251.h"
#include "print/PrintConfigurationSheet.h"

namespace zhelvin {

using namespace literals;
using platform::FromWin1251;

namespace {

constexpr std::string_view TitlePrefix = "Конфигуратор ППКОП \"Желвин GSM/IP 16\" v.3.0.1.0   =>   "_w;
// The pages end at 8 + 473 = 481 and the buttons at 486 + 67 = 553 of a height of 558, which
// leaves 5 pixels above and below the row.
constexpr int ButtonTop = 486;
constexpr int ButtonHeight = 67;

// The caption list of the main window, caption N - 1 for tag N.
constexpr std::string_view MainCaptions[] = {
    "Открыть"_w,      "Печать"_w,        "В устройство..."_w, "Сохранить"_w,
    ""_w,             "По-умолчанию"_w,  "Настройки"_w,       "Отменить"_w,
    "Открыть файл"_w, "Выбрать файл \"в ручную\""_w, "Генерация ключа"_w, "Очистка ключа"_w,
};

// One button of the bottom row as data. The pointer to member lets a single loop create the
// buttons and still store each in its own field.
struct ButtonRow {
  TGlyphButton* TForm2::*member;  // the window's member that holds the button
  const char* name;
  int tag;
  int left;
  int width;
  std::string_view hint;
};

// The most of a version text the status line takes: a file's first line can be any length.
constexpr std::size_t ShownVersionLength = 200;

// The words of the status line. StatusDefaults ignores version and date; a mode that is neither
// StatusDefaults nor StatusDevice reads as a saved file. An empty version gives the fixed words
// alone, which FormatStaticTextStatus uses for measuring.
QString StatusText(int mode, const QString& version, const QString& date) {
  if (mode == StatusDefaults) return FromWin1251("Конфигурация \"по-умолчанию\""_w);
  const std::string_view opening = mode == StatusDevice ? "Конфигурация прибора ("_w : "Конфигурация сохраненная ("_w;
  return FromWin1251(opening) + version + FromWin1251(") от "_w) + date + FromWin1251(" года "_w);
}

}  // namespace

TForm2::TForm2(QString programPath, QStringList arguments, ModalRunner* runner)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      arguments_(std::move(arguments)),
      ownRunner_(runner == nullptr ? std::make_unique<ExecModalRunner>() : nullptr),
      runner_(runner == nullptr ? ownRunner_.get() : runner),
      pageContext_{document_.Config(), paramWork_},
      IL_Buttons{MainButtonPictures(), {std::begin(MainCaptions), std::end(MainCaptions)}},
      FormErrorMessage([this] { return new TFormErrorMessage(this); }),
      FormOkMessage([this] { return new TFormOkMessage(this); }),
      FormDialogSetKeyConfig([this] { return new TFormDialogSetKeyConfig(this); }),
      DialogConfig([this] { return new TDialogConfig(this, *runner_, *FormErrorMessage); }),
      MessageSaveEdits([this] { return MakeSaveEditsQuestion(); }),
      FormCompare([this] { return new TFormCompare(this); }),
      FormHistory([this] { return new TFormHistory(this); }),
      FormFindSetting([this] { return new TFormFindSetting(this); }),
      FormAbout([this] { return new TFormAbout(this); }) {
  paramWork_.ProgramPath = std::move(programPath);
  setObjectName(QStringLiteral("Form2"));
  setFixedSize(796, 558);
  setAcceptDrops(true);
  setFont(ArialFont(13));
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());

  CreatePages();
  CreateButtons();
  CreateUndoShortcuts();
  focusConventions_ = std::make_unique<FocusConventions>(this, [this](QWidget* control) {
    for (TParamPage* page : pages_)
      if (page != nullptr && page->isAncestorOf(control)) page->RememberControl(control);
  });
  CreateSaveDialogs();
  setWindowTitle(FromWin1251(TitlePrefix));
}

// Defined here because the unique_ptr members need the complete types of ModalRunner and
// TRulesAdapter, which the header only declares.
TForm2::~TForm2() = default;

void TForm2::CreatePages() {
  PagesParam = new QTabWidget(this);
  PagesParam->setObjectName(QStringLiteral("PagesParam"));
  PagesParam->setGeometry(5, 8, 785, 473);
  // Thirteen tabs fit the fixed width in one row with narrower margins.
  PagesParam->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 4px 7px; }"));
  pageContext_.Glyphs = &IL_Buttons;
  // The other tabs hold an empty sheet until their pages are made (EnsurePages).
  for (int id = 0; id < PageCount; ++id) {
    QWidget* sheet = id == FirstShownPage ? (pages_[id] = PageTable[id](pageContext_).release()) : new QWidget;
    PagesParam->addTab(sheet, FromWin1251(PageCatalogue[id].caption));
  }

  TabDebug = new TTabDebug(document_.TextBuffer());
  PagesParam->addTab(TabDebug, FromWin1251("Текст"_w));
  PagesParam->setTabVisible(PagesParam->indexOf(TabDebug), ParseCommandLine(arguments_).debug);
  PagesParam->hide();
  connect(PagesParam, &QTabWidget::currentChanged, this, [this](int index) {
    if (swappingSheets_) return;
    if (index < PageCount && pages_[index] == nullptr) EnsurePages();
    if (auto* page = qobject_cast<TParamPage*>(PagesParam->widget(index))) RestorePageFocus(*page);
  });

  // The history command stays out of the bottom row: a small button in the
  // corner of the tabs, which hides with the pages in the list state.
  B_History = new QToolButton(PagesParam);
  B_History->setObjectName(QStringLiteral("B_History"));
  B_History->setIcon(QIcon(QPixmap::fromImage(HistoryCommandPicture())));
  B_History->setAutoRaise(true);
  B_History->setIconSize(QSize(20, 20));
  B_History->setFocusPolicy(Qt::NoFocus);
  B_History->setToolTip(FromWin1251("История записей в прибор (Ctrl+H)"_w));
  PagesParam->setCornerWidget(B_History, Qt::TopRightCorner);
  connect(B_History, &QToolButton::clicked, this, &TForm2::B_HistoryClick);
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_H), this), &QShortcut::activated, this,
          &TForm2::B_HistoryClick);

  StaticTextStatus = new TStaticText(pages_[PageCommon]);
  StaticTextStatus->setObjectName(QStringLiteral("StaticTextStatus"));
  StaticTextStatus->setGeometry(8, 4, 761, 25);
  StaticTextStatus->setFont(ArialFont(15, Bold | Italic));
}

void TForm2::CreateButtons() {
  const ButtonRow rows[] = {
      {&TForm2::B_Open, "B_Open", 1, 10, 100, "Открыть файл конфигурации (Ctrl+O)"_w},
      {&TForm2::B_Print, "B_Print", 2, 115, 100, "Печать формуляра конфигурации устройства"_w},
      {&TForm2::B_SaveToDevice, "B_SaveToDevice", 3, 220, 130, "Запись конфигурации в устройство"_w},
      {&TForm2::B_Save, "B_Save", 4, 355, 100, "Сохранить конфигурацию в файл (Ctrl+S)"_w},
      {&TForm2::B_Default, "B_Default", 6, 565, 120, "Сброс конфигурации \"по-умолчанию\""_w},
      {&TForm2::B_Config, "B_Config", 7, 690, 100, "Настройки параметров работы программы"_w},
  };
  for (const ButtonRow& row : rows) {
    auto* button = new TGlyphButton(row.tag, GlyphLayout::PictureTop, IL_Buttons, this);
    button->setObjectName(QString::fromLatin1(row.name));
    button->setGeometry(row.left, ButtonTop, row.width, ButtonHeight);
    button->setToolTip(FromWin1251(row.hint));
    button->setAutoDefault(false);
    this->*row.member = button;
  }
  // The print button stays hidden; Ctrl+P prints, as in every desktop program.
  B_Print->hide();
  connect(B_Print, &QPushButton::clicked, this, &TForm2::B_PrintClick);
  connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this, &TForm2::B_PrintClick);
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), this), &QShortcut::activated, this,
          &TForm2::B_CompareFileClick);
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this), &QShortcut::activated, this,
          &TForm2::B_FindSettingClick);
  // The usual keys of a desktop program press the buttons, seen or not
  // (none in the list state, where the buttons are hidden).
  for (const auto& [keys, button] : {std::pair{QKeySequence(QKeySequence::Open), B_Open},
                                      std::pair{QKeySequence(QKeySequence::Save), B_Save}})
    connect(new QShortcut(keys, this), &QShortcut::activated, button, [button] {
      if (button->isVisible()) button->click();
    });
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this), &QShortcut::activated, this, &QWidget::close);
  connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, &TForm2::ShowGuide);
  connect(new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1), this), &QShortcut::activated, this, &TForm2::ShowAbout);
  connect(B_Open, &QPushButton::clicked, this, &TForm2::B_OpenClick);
  connect(B_Default, &QPushButton::clicked, this, &TForm2::B_DefaultClick);
  connect(B_Config, &QPushButton::clicked, this, &TForm2::B_ConfigClick);
  connect(B_Save, &QPushButton::clicked, this, &TForm2::B_SaveClick);
  connect(B_SaveToDevice, &QPushButton::clicked, this, &TForm2::B_SaveToDeviceClick);
}

TFileListPanel& TForm2::FileListPanel() {
  if (fileListPanel_ != nullptr) return *fileListPanel_;
  // The panel gets a lexer and a configuration of its own, apart from those of the open document.
  fileListPanel_ = new TFileListPanel(this, IL_Buttons, lexer_, previewConfig_);
  connect(fileListPanel_, &TFileListPanel::OpenRequested, this, &TForm2::OpenFromList);
  connect(fileListPanel_, &TFileListPanel::Cancelled, this, &TForm2::CloseFileList);
  // The list is closed first, so the pages and the bottom row are back before the modal file
  // dialog appears, and remain if the user cancels it.
  connect(fileListPanel_, &TFileListPanel::OpenDirectlyRequested, this, [this] {
    CloseFileList();
    OpenFileDirectly();
  });
  // The call in FormShow was made before this panel existed, so its buttons need one of their own.
  DrawButtonFaces(fileListPanel_);
  return *fileListPanel_;
}

QFileDialog& TForm2::OpenDialog() {
  if (OpenDialog1 != nullptr) return *OpenDialog1;
  OpenDialog1 = new QFileDialog(this);
  OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
  // Qt's own dialog: the same on every platform, and a modal dialog like the others.
  OpenDialog1->setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
  OpenDialog1->setFileMode(QFileDialog::ExistingFile);
  OpenDialog1->setAcceptMode(QFileDialog::AcceptOpen);
  OpenDialog1->setDefaultSuffix(QStringLiteral("ini"));
  // Each entry's own patterns follow its text, which names them for the user.
  const QStringList filters = {
      FromWin1251("Конфигурация прибора (*.ini)"_w) + QStringLiteral(" (*.ini)"),
      FromWin1251("Конфигурация GSM-прибора (*.gsm)"_w) + QStringLiteral(" (*.gsm)"),
      FromWin1251("Шифрованная конфигурация (*.cry)"_w) + QStringLiteral(" (*.cry)"),
      FromWin1251("Все поддерживаемые форматы (*.ini, *.gsm, *.cry)"_w) + QStringLiteral(" (*.ini *.gsm *.cry)"),
  };
  OpenDialog1->setNameFilters(filters);
  OpenDialog1->selectNameFilter(filters.last());
  ShowRecentFoldersIn(*OpenDialog1);
  return *OpenDialog1;
}

// The zero timer lets the show event finish before FormShow runs, as that may open modal dialogs.
// Two showings in quick succession can queue it twice; its own check of started_ drops the second.
void TForm2::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!started_) QTimer::singleShot(0, this, &TForm2::FormShow);
}

void TForm2::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (pagesComplete_ || latePagesQueued_) return;
  latePagesQueued_ = true;
  QTimer::singleShot(0, this, &TForm2::EnsurePages);
}

void TForm2::FormShow() {
  if (started_) return;
  started_ = true;
  paramWork_ = platform::ReadParamWork(paramWork_.ProgramPath);
  if (!platform::ParamWorkStoreUsable()) {
    FormErrorMessage->SetMessages("Файл настроек программы не является обычным файлом: настройки не прочитаны"_w,
                                  std::string("Программа работает с настройками по умолчанию и не изменяет файл\n"_w) +
                                      platform::ToWin1251(platform::ParamWorkStoreName()),
                                  true, false);
    runner_->ShowModal(*FormErrorMessage);
  }
  document_.ResetToDefaults();
  FormatStaticTextStatus(QString(), StatusDefaults, {}, QString());

  QString fileName = ParseCommandLine(arguments_).fileName;
  if (fileName.isEmpty()) {
    const QString ini = QStringLiteral("./config.ini");
    fileName = platform::NameExists(ini) ? ini : QStringLiteral("./config.cry");
  }
  // Only a name that stands for nothing is a missing file; a folder or a FIFO
  // is opened like any file, which says why it cannot be read.
  if (platform::NameExists(fileName)) {
    if (!OpenConfigFile(fileName, StatusFile, {})) {
      LoadDefaults();
      SetTitle(QString());
    }
  } else {
    LoadDefaults();
    FormatStaticTextStatus(fileName, StatusDefaults, {}, QString());
    SetTitle(fileName);
  }
  SetPagesVisible(true);
  DrawButtonFaces(this);
  facesDrawn_ = true;
}

// Sets the read-only state as well as the text: each call decides anew from lock.txt, and an empty
// name means not locked. A locked folder brings up a modal message on every call. The folder and
// "lock.txt" are joined directly, so FolderOf has to end in a separator.
void TForm2::FormatStaticTextStatus(const QString& fileName, int mode, std::string_view version, const QString& date) {
  const bool locked = !fileName.isEmpty() && platform::FileExists(platform::FolderOf(fileName) + QStringLiteral("lock.txt"));
  if (locked) {
    FormErrorMessage->SetMessages("Прибор находится во взятом состоянии, редактирование параметров невозможно"_w,
                                  "Для изменения параметров работы прибора необходимо снять его с охраны"_w, true,
                                  false);
    runner_->ShowModal(*FormErrorMessage);
    B_SaveToDevice->hide();
    // Disabling is what ButtonVisible checks later; hiding alone would be undone on the return
    // from the list state.
    B_SaveToDevice->setEnabled(false);
  } else {
    B_SaveToDevice->setEnabled(true);
    B_SaveToDevice->show();
  }
  const QString readOnly = locked ? FromWin1251("(только чтение)"_w) : QString();
  // The cut comes before measuring, so the tooltip is limited to these 200 characters as well.
  const QString shownVersion = FromWin1251(version.substr(0, ShownVersionLength));
  const QString whole = StatusText(mode, shownVersion, date) + readOnly;
  // A version too long for the line is cut short with an ellipsis; the tooltip holds it whole.
  const QFontMetrics metrics = StaticTextStatus->fontMetrics();
  QString text = whole;
  if (metrics.horizontalAdvance(whole) > StaticTextStatus->width()) {
    // Only the version is shortened, so the date and the read-only mark stay readable. If the
    // other words take 600 of the 761 pixels, the version gets 161; if they alone exceed the
    // width, room is 0 rather than negative.
    const int others = metrics.horizontalAdvance(StatusText(mode, {}, date) + readOnly);
    const int room = std::max(0, StaticTextStatus->width() - others);
    text = StatusText(mode, metrics.elidedText(shownVersion, Qt::ElideRight, room), date) + readOnly;
  }
  SetTextColour(StaticTextStatus, QColor(locked ? TextRed : TextGreen));
  StaticTextStatus->setText(text);
  // No tooltip when the line already shows everything; setting it empty also clears one left by an
  // earlier, longer version.
  StaticTextStatus->setToolTip(text == whole ? QString() : whole);
}

void TForm2::SetTitle(const QString& fileName) { setWindowTitle(FromWin1251(TitlePrefix) + fileName); }

std::string_view TForm2::VersionText() const { return MainConfig().Text(R_Zhelvin, 0, 1); }

RulesUi& TForm2::Rules() {
  EnsurePages();
  if (rulesAdapter_ == nullptr) rulesAdapter_ = std::make_unique<TRulesAdapter>(*this, *FormErrorMessage, *runner_);
  return *rulesAdapter_;
}

void TForm2::B_PrintClick() {
  UnLoad_All();
  // The sheet shows what saving would write; the configuration itself stays as the pages left it.
  T_Command_DEVICE sheet = document_.SavedForm();
  PrintConfigurationSheet(sheet, platform::FileNameMaskOf(paramWork_), *runner_, this);
}

void TForm2::B_ConfigClick() {
  DialogConfig->SetParamWork(paramWork_);
  // The dialog edits its own settings; leaving it with another answer keeps paramWork_ as it was.
  if (runner_->ShowModal(*DialogConfig) == ModalOk) paramWork_ = DialogConfig->ParamWork();
}

void TForm2::B_DefaultClick() {
  FormOkMessage->SetMessages("Вы хотите \"сбросить\" настройки в значение \"по-умолчанию\"?"_w,
                             "(все введённые значения параметров будут потеряны)"_w, true);
  if (runner_->ShowModal(*FormOkMessage) != ModalOk) return;
  SetPagesVisible(false);
  document_.ResetToDefaults();
  Redraw_All();
  // The reset is one step, of no control.
  editPending_ = true;
  editedControl_ = nullptr;
  RecordEdit();
  FormatStaticTextStatus(QString(), StatusDefaults, {}, QString());
  SetTitle(QString());
  SetPagesVisible(true);
}

void TForm2::SetPagesVisible(bool visible) {
  const bool showing = visible && PagesParam->isHidden();
  PagesParam->setVisible(visible);
  // Showing the page control shows its current page again, which restores that page's focus.
  if (showing)
    if (auto* page = qobject_cast<TParamPage*>(PagesParam->currentWidget())) RestorePageFocus(*page);
}

void TForm2::RestorePageFocus(TParamPage& page) {
  if (page.RestoreFocus()) return;
  if (QWidget* focused = focusWidget(); focused != nullptr && !PagesParam->isAncestorOf(focused))
    focused->clearFocus();
}

void TForm2::Redraw_All() {
  // A page not made yet is drawn when it is made.
  for (const PageId id : RedrawOrder)
    if (pages_[id] != nullptr) pages_[id]->Redraw();
  pagesDrawn_ = true;
}

void TForm2::UnLoad_All() {
  EnsurePages();
  for (const PageId id : UnLoadOrder) pages_[id]->UnLoad();
}

T_Command_DEVICE TForm2::TakenBack() {
  EnsurePages();
  T_Command_DEVICE copy = MainConfig();
  for (const PageId id : UnLoadOrder) pages_[id]->UnLoadInto(copy);
  return copy;
}

std::string TForm2::TextToSave() { return SavedText(TakenBack()); }

// Switches the window between its pages and the file list, which takes their place.
// FormatStaticTextStatus must have set the device button's enabled state before.
void TForm2::ButtonVisible(bool pagesState) {
  for (QWidget* control : std::initializer_list<QWidget*>{B_Open, B_Save, B_Default, B_Config})
    control->setVisible(pagesState);
  SetPagesVisible(pagesState);
  // A disabled device button belongs to the read-only state and stays hidden.
  if (B_SaveToDevice->isEnabled()) B_SaveToDevice->setVisible(pagesState);
  B_Print->hide();
}

void TForm2::GotoItem(QWidget* page, QWidget* control) {
  // Walks forward over the visible tabs as the user would; a page without a
  // visible tab is never reached, and then nothing is focused.
  for (int steps = PagesParam->count(); PagesParam->currentWidget() != page && steps > 0; --steps) {
    int next = PagesParam->currentIndex();
    // Wraps round and skips hidden tabs: with 5 tabs, tab 3 current and tab 4 hidden, next goes to
    // 4 and then to 0. Coming back to the current index ends the search when no other tab is
    // visible.
    do next = (next + 1) % PagesParam->count();
    while (!PagesParam->isTabVisible(next) && next != PagesParam->currentIndex());
    PagesParam->setCurrentIndex(next);
  }
  if (PagesParam->currentWidget() != page || control == nullptr) return;
  // Right after a dialog (the rules' "Исправить") the window need not be the
  // active one again, and a control focused in an inactive window is neither
  // highlighted nor typed into until something activates the window: it asks
  // for that itself, as a window manager would.
  activateWindow();
  // Comes after the page change, whose RestoreFocus has put the focus on the page's remembered
  // control; the requested one must have the last word.
  control->setFocus(Qt::OtherFocusReason);
}

}  // namespace zhelvin
