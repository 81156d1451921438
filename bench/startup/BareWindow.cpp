// A bare Qt Widgets window of the configurator's size and kinds, for the
// start-up comparison (side_by_side.py): a page control of twelve
// tabs holding as many check boxes, labels, edits, radio buttons, drop-downs,
// group boxes, lists, spin buttons and push buttons as the configurator's
// main window does, in the same style. It reads no file and draws no picture.
// With --count it prints how many widgets it holds once shown, and ends.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>

namespace {

// The main window's controls by kind (its dialogs are not counted: they are
// made when first asked for).
struct Kind {
  int count;
  QWidget* (*make)(QWidget* parent, int n);
};

const Kind Kinds[] = {
    {168, [](QWidget* p, int n) -> QWidget* { return new QCheckBox(QStringLiteral("Флажок %1").arg(n), p); }},
    {161, [](QWidget* p, int n) -> QWidget* { return new QLabel(QStringLiteral("Надпись %1:").arg(n), p); }},
    {99, [](QWidget* p, int n) -> QWidget* { return new QLineEdit(QString::number(n), p); }},
    {79, [](QWidget* p, int n) -> QWidget* { return new QRadioButton(QStringLiteral("Выбор %1").arg(n), p); }},
    {25, [](QWidget* p, int n) -> QWidget* {
       auto* box = new QComboBox(p);
       box->addItems({QStringLiteral("Первый %1").arg(n), QStringLiteral("Второй"), QStringLiteral("Третий")});
       return box;
     }},
    {26, [](QWidget* p, int n) -> QWidget* { return new QGroupBox(QStringLiteral("Группа %1").arg(n), p); }},
    {7, [](QWidget* p, int n) -> QWidget* {
       auto* list = new QListWidget(p);
       for (int row = 1; row <= 16; ++row) list->addItem(QStringLiteral("Строка %1.%2").arg(n).arg(row));
       return list;
     }},
    {15, [](QWidget* p, int) -> QWidget* { return new QSpinBox(p); }},
    {6, [](QWidget* p, int n) -> QWidget* { return new QPushButton(QStringLiteral("Кнопка %1").arg(n), p); }},
};

constexpr int Pages = 12;

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setPalette(QApplication::style()->standardPalette());
  QWidget window;
  window.resize(796, 555);
  auto* pages = new QTabWidget(&window);
  pages->setGeometry(5, 5, 786, 480);
  QWidget* tabs[Pages];
  for (int page = 0; page < Pages; ++page) {
    tabs[page] = new QWidget;
    pages->addTab(tabs[page], QStringLiteral("Страница %1").arg(page + 1));
  }
  int placed = 0;
  for (const Kind& kind : Kinds)
    for (int n = 0; n < kind.count; ++n, ++placed) {
      QWidget* control = kind.make(tabs[placed % Pages], n);
      const int slot = placed / Pages;
      control->setGeometry(8 + (slot % 3) * 250, 8 + (slot / 3) * 24, 240, 22);
    }
  window.show();
  if (app.arguments().contains(QStringLiteral("--count")))
    QTimer::singleShot(0, [] {
      std::printf("%lld\n", static_cast<long long>(QApplication::allWidgets().size()));
      QApplication::quit();
    });
  return QApplication::exec();
}
