// The list state of opening: the file list over the list folder, its
// examination in the background, sorting, and opening entries of both kinds.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <sys/stat.h>

#include "app/FileListPanel.h"
#include "app/TestClasses.h"
#include "input/Colors.h"
#include "input/GlyphPictures.h"
#include "app/GuiTestSupport.h"
#include "app/WindowFixture.h"
#include "app/Startup.h"
#include "model/Cp1251.h"
#include "platform/Win1251.h"

using namespace zhelvin;
using namespace zhelvin::test;
using namespace zhelvin::literals;

namespace {

const QString Unknown = QStringLiteral("??????????|????" "-????" "-????");  // split: "??-" is a trigraph

QTableWidget* List(const TForm2& window) { return Control<QTableWidget>(window, "ListFileConfig"); }

// Alias and identifier of a row as shown.
QString Shown(const TForm2& window, int row) {
  return List(window)->item(row, 1)->text() + "|" + List(window)->item(row, 2)->text();
}

QString FileName(const TForm2& window, int row) { return List(window)->item(row, 3)->text(); }

QStringList FileNames(const TForm2& window) {
  QStringList names;
  for (int row = 0; row < List(window)->rowCount(); ++row) names << FileName(window, row);
  return names;
}

int Unexamined(const TForm2& window) {
  int count = 0;
  for (int row = 0; row < List(window)->rowCount(); ++row) count += Shown(window, row) == Unknown ? 1 : 0;
  return count;
}

QColor PositionColour(const TForm2& window) {
  return Control<QLabel>(window, "LabelPozList")->palette().color(QPalette::WindowText);
}

bool SamePicture(const QIcon& icon, ListPicture picture) {
  const QImage expected = FileListPictures()[picture].convertToFormat(QImage::Format_ARGB32);
  return !icon.isNull() && icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32) == expected;
}

QList<ListPicture> Headings(const TForm2& window) {
  QList<ListPicture> pictures;
  for (int column = 0; column < 4; ++column) {
    const QIcon icon = List(window)->horizontalHeaderItem(column)->icon();
    for (const ListPicture picture : {ListHeadingUnsorted, ListHeadingAscending, ListHeadingDescending})
      if (SamePicture(icon, picture)) {
        pictures << picture;
        break;
      }
  }
  return pictures;
}

void ClickHeading(const TForm2& window, int column) {
  QHeaderView* header = List(window)->horizontalHeader();
  const QPoint centre(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
}

void Click(const TForm2& window, const char* button) { Control<QAbstractButton>(window, button)->click(); }

bool InListState(const TForm2& window) {
  return List(window)->isVisible() && Control(window, "B_CancelOpenList")->isVisible() &&
         !Control(window, "PagesParam")->isVisible() && !Control(window, "B_Open")->isVisible();
}

bool InPagesState(const TForm2& window) {
  return !List(window)->isVisible() && !Control(window, "B_CancelOpenList")->isVisible() &&
         !Control(window, "LabelPozList")->isVisible() && Control(window, "PagesParam")->isVisible() &&
         Control(window, "B_Open")->isVisible() && !Control<QTimer>(window, "TimerTestListConfig")->isActive();
}

}  // namespace

class FileListTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ApplyProgramStyle(); }

  void init() {
    fixture_ = std::make_unique<WindowFixture>();
    list_ = std::make_unique<QTemporaryDir>();
    platform::TParamWork settings;
    settings.ListModeOpenSave = true;
    settings.ListPathSave = list_->path() + "/";
    platform::WriteParamWork(settings);
  }

  void cleanup() {
    FinishWindow(fixture_);
    list_.reset();
  }

  void twelve_of_each_kind_nine_examined_at_once_the_rest_by_ticks() {
    for (int i = 1; i <= 12; ++i) {
      const QString number = QString::asprintf("%02d", i);
      WritePlainConfig(InList("p" + number + ".ini"), ("P" + number).toStdString(), "12AB");
      WriteCryptoConfig(InList("c" + number + ".cry"), PlainConfigText("x", "1"), "key1",
                        ("Crypt" + number + "   ").toStdString(), ("0000000000" + number).toStdString());
    }
    WriteBytes(InList("notes.txt"), "not listed");
    OpenList();

    QVERIFY(InListState(*fixture_->window));
    QCOMPARE(List(*fixture_->window)->rowCount(), 24);
    QCOMPARE(FileName(*fixture_->window, 0), QStringLiteral("p01.ini"));
    QCOMPARE(FileName(*fixture_->window, 12), QStringLiteral("c01.cry"));
    QCOMPARE(Shown(*fixture_->window, 8), QStringLiteral("P09|12AB-0000-0000"));
    QCOMPARE(Shown(*fixture_->window, 9), Unknown);
    QCOMPARE(Shown(*fixture_->window, 20), QStringLiteral("Crypt09   |0000-0000-0009"));
    QCOMPARE(Shown(*fixture_->window, 21), Unknown);
    QCOMPARE(Unexamined(*fixture_->window), 6);
    QVERIFY(List(*fixture_->window)->item(0, 0)->icon().isNull());
    QVERIFY(SamePicture(List(*fixture_->window)->item(12, 0)->icon(), ListKindEnciphered));
    QCOMPARE(Headings(*fixture_->window), QList<ListPicture>(4, ListHeadingUnsorted));
    QCOMPARE(Control<QLabel>(*fixture_->window, "LabelPozList")->text(), QStringLiteral("1 из 24"));
    QCOMPARE(PositionColour(*fixture_->window), QColor(Qt::red));
    QVERIFY(Control<QTimer>(*fixture_->window, "TimerTestListConfig")->isActive());

    // Two entries per tick, from the top; the tick that finds fewer than two stops the timer.
    for (const int left : {4, 2, 0}) {
      Panel()->TimerTestListConfigTimer();
      QCOMPARE(Unexamined(*fixture_->window), left);
      QVERIFY(Control<QTimer>(*fixture_->window, "TimerTestListConfig")->isActive());
    }
    QCOMPARE(Shown(*fixture_->window, 11), QStringLiteral("P12|12AB-0000-0000"));
    QCOMPARE(Shown(*fixture_->window, 23), QStringLiteral("Crypt12   |0000-0000-0012"));
    Panel()->TimerTestListConfigTimer();
    QVERIFY(!Control<QTimer>(*fixture_->window, "TimerTestListConfig")->isActive());
    QCOMPARE(PositionColour(*fixture_->window), HotLightColor());

    // The first heading click of the run sorts descending, the next one ascending.
    ClickHeading(*fixture_->window, 3);
    QCOMPARE(FileName(*fixture_->window, 0), QStringLiteral("p12.ini"));
    QCOMPARE(FileName(*fixture_->window, 23), QStringLiteral("c01.cry"));
    QCOMPARE(Headings(*fixture_->window),
             (QList<ListPicture>{ListHeadingUnsorted, ListHeadingUnsorted, ListHeadingUnsorted, ListHeadingDescending}));
    ClickHeading(*fixture_->window, 1);
    QCOMPARE(Shown(*fixture_->window, 0), QStringLiteral("Crypt01   |0000-0000-0001"));
    QCOMPARE(Shown(*fixture_->window, 23), QStringLiteral("P12|12AB-0000-0000"));
    QCOMPARE(Headings(*fixture_->window),
             (QList<ListPicture>{ListHeadingUnsorted, ListHeadingAscending, ListHeadingUnsorted, ListHeadingUnsorted}));
    // The selected entry stays selected while the rows move.
    QCOMPARE(List(*fixture_->window)->currentRow(), 12);
    QCOMPARE(FileName(*fixture_->window, 12), QStringLiteral("p01.ini"));
  }

  void examination_continues_on_real_ticks() {
    for (int i = 1; i <= 12; ++i) WritePlainConfig(InList(QString::asprintf("f%02d.ini", i)), "A", "1");
    OpenList();
    QCOMPARE(Unexamined(*fixture_->window), 3);
    QTRY_VERIFY(!Control<QTimer>(*fixture_->window, "TimerTestListConfig")->isActive());
    QCOMPARE(Unexamined(*fixture_->window), 0);
  }

  void sorting_by_each_column_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("descending");
    QTest::newRow("kind") << 0 << QStringList{"b.cry", "a.ini", "c.ini"};
    QTest::newRow("alias, letter case ignored") << 1 << QStringList{"b.cry", "c.ini", "a.ini"};
    QTest::newRow("identifier") << 2 << QStringList{"a.ini", "b.cry", "c.ini"};
    QTest::newRow("file name") << 3 << QStringList{"c.ini", "b.cry", "a.ini"};
  }

  void sorting_by_each_column() {
    QFETCH(int, column);
    QFETCH(QStringList, descending);
    WritePlainConfig(InList("a.ini"), "Альфа"_w, "F");
    WritePlainConfig(InList("c.ini"), "бета"_w, "1");
    WriteCryptoConfig(InList("b.cry"), PlainConfigText("x", "1"), "key1", std::string("ВЕТЕР     "_w), "A00000000000");
    OpenList();
    ClickHeading(*fixture_->window, column);
    QCOMPARE(FileNames(*fixture_->window), descending);
    ClickHeading(*fixture_->window, column);
    if (column != 0) std::reverse(descending.begin(), descending.end());
    else descending = QStringList{"a.ini", "c.ini", "b.cry"};  // equal kinds keep their order
    QCOMPARE(FileNames(*fixture_->window), descending);
  }

  void enter_opens_the_selected_plain_entry() {
    WritePlainConfig(InList("one.ini"), "One", "1");
    WritePlainConfig(InList("two.ini"), "Two", "2");
    OpenList();
    List(*fixture_->window)->setCurrentCell(1, 0);
    QCOMPARE(Control<QLabel>(*fixture_->window, "LabelPozList")->text(), QStringLiteral("2 из 2"));
    QTest::keyClick(List(*fixture_->window), Qt::Key_Return);

    QVERIFY(InPagesState(*fixture_->window));
    QCOMPARE(fixture_->window->MainConfig().Text(R_oa, 0, 1), "Two");
    QVERIFY(StatusText(*fixture_->window).startsWith(QStringLiteral("Конфигурация сохраненная (")));
    QVERIFY(fixture_->window->windowTitle().endsWith(list_->path() + "/two.ini"));
  }

  void double_click_and_the_open_button_open_entries() {
    WritePlainConfig(InList("one.ini"), "One", "1");
    OpenList();
    QTableWidget* list = List(*fixture_->window);
    const QRect cell = list->visualItemRect(list->item(0, 3));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QVERIFY(InPagesState(*fixture_->window));
    QCOMPARE(fixture_->window->MainConfig().Text(R_oa, 0, 1), "One");

    Control<QLineEdit>(*fixture_->window, "E_SMS_Name")->setText(QStringLiteral("Two"));  // the device's name edited
    fixture_->runner.Then(Press("B_DiscardEdits"));  // the edit above would be lost
    Click(*fixture_->window, "B_Open");
    Click(*fixture_->window, "B_OpenLIst");
    QCOMPARE(fixture_->window->MainConfig().Text(R_oa, 0, 1), "One");
  }

  void escape_leaves_the_list_and_loads_nothing() {
    WritePlainConfig(InList("one.ini"), "One", "1");
    OpenList();
    const std::string buffer = fixture_->window->TextBuffer();
    QTest::keyClick(List(*fixture_->window), Qt::Key_Escape);
    QVERIFY(InPagesState(*fixture_->window));
    QCOMPARE(fixture_->window->MainConfig().Text(R_oa, 0, 1), "");
    // Browsing read the file into the preview only: buffer and configuration untouched.
    QCOMPARE(fixture_->window->TextBuffer(), buffer);
  }

  void enciphered_entry_with_a_wrong_key_then_the_right_one() {
    WriteCryptoConfig(InList("a.cry"), PlainConfigText("Crypted", "1"), "key1");
    WriteCryptoConfig(InList("b.cry"), PlainConfigText("Second", "2"), "key1");
    OpenList();
    QColor duringLoad;
    fixture_->runner.Then([&](QDialog& dialog) {
      duringLoad = List(*fixture_->window)->palette().color(QPalette::Base);
      return EnterKey(QStringLiteral("wrong"))(dialog);
    });
    fixture_->runner.Then(EnterKey(QStringLiteral("key1")));
    QTest::keyClick(List(*fixture_->window), Qt::Key_Return);

    QCOMPARE(fixture_->runner.Shown().size(), std::size_t{2});
    QVERIFY(!fixture_->runner.Shown()[0].texts.contains(QStringLiteral("(текущий ключ не верный)")));
    QVERIFY(fixture_->runner.Shown()[1].texts.contains(QStringLiteral("(текущий ключ не верный)")));
    QCOMPARE(duringLoad, WindowColor());
    QCOMPARE(List(*fixture_->window)->palette().color(QPalette::Base), QColor(FocusYellow));
    QVERIFY(InPagesState(*fixture_->window));
    QCOMPARE(fixture_->window->MainConfig().Text(R_oa, 0, 1), "Crypted");
    QVERIFY(StatusText(*fixture_->window).startsWith(QStringLiteral("Конфигурация прибора (")));

    // The accepted key is tried first for the next enciphered entry: no question.
    fixture_->runner.Clear();
    Click(*fixture_->window, "B_Open");
    List(*fixture_->window)->setCurrentCell(1, 0);
    QTest::keyClick(List(*fixture_->window), Qt::Key_Return);
    QCOMPARE(fixture_->runner.Shown().size(), std::size_t{0});
    QCOMPARE(fixture_->window->MainConfig().Text(R_oa, 0, 1), "Second");
  }

  void cancelled_key_keeps_the_list_and_the_configuration() {
    WritePlainConfig(InList("plain.ini"), "Plain", "1");
    WriteCryptoConfig(InList("a.cry"), PlainConfigText("Crypted", "1"), "key1");
    OpenList();
    const QString status = StatusText(*fixture_->window);
    const QString title = fixture_->window->windowTitle();
    List(*fixture_->window)->setCurrentCell(1, 0);
    fixture_->runner.Then(Press("BtnCancel"));
    QTest::keyClick(List(*fixture_->window), Qt::Key_Return);
    QVERIFY(InListState(*fixture_->window));
    QCOMPARE(fixture_->window->MainConfig().Text(R_oa, 0, 1), "");
    QCOMPARE(StatusText(*fixture_->window), status);
    QCOMPARE(fixture_->window->windowTitle(), title);
  }

  void entry_that_cannot_be_read_is_reported_and_the_list_stays() {
    WritePlainConfig(InList("gone.ini"), "Gone", "1");
    OpenList();
    QVERIFY(QFile::remove(InList("gone.ini")));
    fixture_->runner.Then(Press("B_Cancel"));
    QTest::keyClick(List(*fixture_->window), Qt::Key_Return);
    QCOMPARE(fixture_->runner.Shown().back().texts,
             QStringLiteral("Ошибка:|Ошибка открытия файла|Рекомендация:|Проверьте наличие файла"));
    QVERIFY(InListState(*fixture_->window));
    QCOMPARE(fixture_->window->MainConfig().Text(R_oa, 0, 1), "");
  }

  // Special and huge files in the list folder never hang or crash the window:
  // only regular files are listed, a file too large to be a configuration
  // stays unexamined, and opening it says why while nothing loaded changes.
  void hostile_files_in_the_list_folder_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("listed");
    QTest::newRow("FIFO") << "fifo" << false;
    QTest::newRow("link to /dev/zero") << "zero" << false;
    QTest::newRow("folder named x.ini") << "folder" << false;
    QTest::newRow("dangling link") << "dangling" << false;
    QTest::newRow("sparse file just over 1 MiB") << "huge" << true;
  }

  void hostile_files_in_the_list_folder() {
    QFETCH(QString, kind);
    QFETCH(bool, listed);
    const QString name = InList("x.ini");
    if (kind == "fifo") QCOMPARE(mkfifo(QFile::encodeName(name).constData(), 0600), 0);
    if (kind == "zero") QVERIFY(QFile::link("/dev/zero", name));
    if (kind == "folder") QVERIFY(QDir().mkdir(name));
    if (kind == "dangling") QVERIFY(QFile::link(InList("nowhere"), name));
    if (kind == "huge") {
      QFile file(name);
      QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(1048577));
    }
    OpenList();
    while (Control<QTimer>(*fixture_->window, "TimerTestListConfig")->isActive()) Panel()->TimerTestListConfigTimer();
    QCOMPARE(List(*fixture_->window)->rowCount(), listed ? 1 : 0);
    if (!listed) return;
    QCOMPARE(Shown(*fixture_->window, 0), Unknown);
    fixture_->runner.Then(Press("B_Cancel"));
    QTest::keyClick(List(*fixture_->window), Qt::Key_Return);
    QVERIFY(fixture_->runner.Shown().back().texts.startsWith(QStringLiteral("Ошибка:|Ошибка открытия файла|Рекомендация:|Файл больше 1 МБ")));
    QVERIFY(InListState(*fixture_->window));
    QCOMPARE(fixture_->window->MainConfig().Text(R_oa, 0, 1), "");
  }

  void unrecognised_files_show_empty_alias_and_zero_identifier() {
    WriteBytes(InList("junk.ini"), "hello world\r\n");
    WriteBytes(InList("junk.cry"), "no signature here at all, long enough to pass the header size\r\n");
    OpenList();
    QCOMPARE(Shown(*fixture_->window, 0), QStringLiteral("|0000-0000-0000"));
    QCOMPARE(Shown(*fixture_->window, 1), QStringLiteral("|0000-0000-0000"));
  }

  void empty_folder_gives_an_empty_list() {
    OpenList();
    QVERIFY(InListState(*fixture_->window));
    QCOMPARE(Control<QLabel>(*fixture_->window, "LabelPozList")->text(), QStringLiteral("0 из 0"));
    QVERIFY(!Control(*fixture_->window, "B_OpenLIst")->isEnabled());
    Panel()->TimerTestListConfigTimer();
    QVERIFY(!Control<QTimer>(*fixture_->window, "TimerTestListConfig")->isActive());
    Click(*fixture_->window, "B_OpenLIst");
    QVERIFY(InListState(*fixture_->window));
  }

  void choosing_by_hand_leaves_the_list_for_the_open_dialog() {
    WritePlainConfig(InList("one.ini"), "One", "1");
    WritePlainConfig(InList("other.gsm"), "Other", "1");
    OpenList();
    fixture_->runner.Then(ChooseFile(list_->path() + "/other.gsm"));
    Click(*fixture_->window, "B_OpenDirectly");
    QCOMPARE(fixture_->runner.Shown().back().name, QStringLiteral("OpenDialog1"));
    QVERIFY(InPagesState(*fixture_->window));
    QCOMPARE(fixture_->window->MainConfig().Text(R_oa, 0, 1), "Other");
  }

  void read_only_state_survives_the_list() {
    WritePlainConfig(InList("one.ini"), "One", "1");
    WriteBytes(InList("lock.txt"), "");
    OpenList();
    fixture_->runner.Then(Press("B_Continue"));
    QTest::keyClick(List(*fixture_->window), Qt::Key_Return);
    QVERIFY(StatusText(*fixture_->window).endsWith(QStringLiteral("(только чтение)")));
    QVERIFY(!Control(*fixture_->window, "B_SaveToDevice")->isVisible());
    Click(*fixture_->window, "B_Open");
    Click(*fixture_->window, "B_CancelOpenList");
    QVERIFY(!Control(*fixture_->window, "B_SaveToDevice")->isVisible());
  }

 private:
  QString InList(const QString& name) const { return list_->path() + "/" + name; }
  TFileListPanel* Panel() const { return fixture_->window->findChild<TFileListPanel*>(QStringLiteral("FileListPanel")); }

  void OpenList() {
    fixture_->Start();
    Click(*fixture_->window, "B_Open");
  }

  std::unique_ptr<QTemporaryDir> list_;
  std::unique_ptr<WindowFixture> fixture_;
};

ZHELVIN_TEST_CLASS(FileListTest)
#include "FileList.test.moc"
