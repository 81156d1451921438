// Plain labels are exactly as large as a label sized by Qt to its text:
// blanks, tabs, several lines, an ampersand, no text at all, in the fonts the
// pages and dialogs use and in the application's font (pages are built before
// they join the window), and again in the window's font once they join it.
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <optional>

#include "app/Startup.h"
#include "app/TestClasses.h"
#include "input/Controls.h"
#include "input/Fonts.h"
#include "model/Cp1251.h"
#include "platform/Win1251.h"

using namespace zhelvin;
using namespace zhelvin::literals;

class LabelSizeTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ApplyProgramStyle(); }

  void label_is_as_large_as_its_text_data() {
    QTest::addColumn<QByteArray>("text");
    const std::string_view texts[] = {
        ""_w, " "_w, "   Активность"_w, "Задержка, сек.:"_w, "Первая строка\nвторая"_w, "\t1"_w, "A&B"_w, "№ Ёё "_w,
    };
    const std::pair<const char*, std::optional<QFont>> fonts[] = {
        {"application", std::nullopt},
        {"Arial 13", ArialFont(13)},
        {"Arial 13 bold", ArialFont(13, Bold)},
        {"Courier New 19 bold", CourierFont(19, Bold)},
    };
    QTest::addColumn<std::optional<QFont>>("font");
    for (const auto& [fontName, font] : fonts)
      for (std::size_t i = 0; i < std::size(texts); ++i)
        QTest::addRow("%s, text %zu", fontName, i) << QByteArray(texts[i].data(), qsizetype(texts[i].size())) << font;
  }

  void label_is_as_large_as_its_text() {
    QFETCH(QByteArray, text);
    QFETCH(std::optional<QFont>, font);
    QWidget page;
    if (font) page.setFont(*font);
    QLabel* label = MakeLabel(&page, "L_Made", text.toStdString(), QPoint(3, 4));
    QLabel sized(platform::FromWin1251(text.toStdString()), &page);
    sized.adjustSize();
    QCOMPARE(label->geometry(), QRect(QPoint(3, 4), sized.size()));
  }

  // A page is made on its own, in the application's font, then joins the
  // window and takes its Arial: its labels fit the font they are drawn with,
  // whether the system's default font is narrower (Windows', Wine's) or wider.
  void label_fits_the_font_it_is_drawn_with_data() {
    QTest::addColumn<QFont>("applicationFont");
    QTest::newRow("narrower") << ArialFont(9);
    QTest::newRow("wider") << CourierFont(19, Bold);
  }

  void label_fits_the_font_it_is_drawn_with() {
    QFETCH(QFont, applicationFont);
    const std::string_view text = "Ключ шифрования конфигурации:"_w;
    const QFont systemFont = QApplication::font();
    QApplication::setFont(applicationFont);
    QWidget window;
    window.setFont(ArialFont(13));
    auto* page = new QWidget;
    QLabel* label = MakeLabel(page, "L_Made", text, QPoint(3, 4));
    page->setParent(&window);
    QApplication::setFont(systemFont);
    QLabel sized(platform::FromWin1251(text), &window);
    sized.adjustSize();
    QCOMPARE(label->size(), sized.size());
  }
};

ZHELVIN_TEST_CLASS(LabelSizeTest)
#include "LabelSize.test.moc"
