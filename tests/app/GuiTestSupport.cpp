/*
 * Supplies what the window tests share: scripted answers to dialogs, readers of what widgets show,
 * configuration files on disk and the start of the main window. A test queues answers with Then();
 * when the window asks its runner for a dialog, ShowModal takes the front answer, runs it on the
 * spot and keeps the dialog's name and texts for later checks. The order of queueing must
 * therefore match the order in which the dialogs appear. The file helpers build on one another,
 * from a configuration object through its text to bytes written.
 */
#include "app/GuiTestSupport.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSettings>
#include <QSlider>
#include <QTableWidget>
#include <QTest>

#include "app/Startup.h"
#include "format/TextBuffer.h"
#include "platform/ParamWork.h"
#include "platform/Win1251.h"
#include "support/CryptoFixtures.h"

namespace zhelvin::test {

namespace {

QString VisibleTexts(const QDialog& dialog) {
  QStringList texts;
  // isHidden() is true only for a label hidden itself, so the labels still count after the answer
  // has closed the dialog; isVisible() would then drop them all.
  for (const QLabel* label : dialog.findChildren<QLabel*>())
    if (!label->isHidden() && !label->text().isEmpty()) texts << label->text();
  return texts.join(QLatin1Char('|'));
}

}  // namespace

void TypeText(QWidget* widget, const QString& text) {
  // Going through UCS-4 keeps a character outside the BMP in one key event instead of two
  // surrogate halves.
  for (const char32_t character : text.toUcs4())
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString::fromUcs4(&character, 1), Qt::NoModifier);
}

QStringList ShownControls(const QWidget& page) {
  QStringList shown;
  for (const QWidget* control : page.findChildren<QWidget*>()) {
    if (control->objectName().isEmpty()) continue;
    // isVisibleTo(&page) tells whether the control would show if the page did, so a page that is
    // not in front can be read too. An enabled but hidden control at 8,4 gives "name 10 8,4 " and
    // its font.
    QString line = control->objectName() + QLatin1Char(' ') +
                   QString::number(control->isEnabled()) + QString::number(control->isVisibleTo(&page)) + QLatin1Char(' ') +
                   QString::number(control->x()) + QLatin1Char(',') + QString::number(control->y()) + QLatin1Char(' ') +
                   control->font().toString();
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) line += QLatin1Char(' ') + edit->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
      line += QLatin1Char(' ') + button->text() + QString::number(button->isChecked());
    if (const auto* box = qobject_cast<const QComboBox*>(control)) line += QLatin1Char(' ') + box->currentText();
    if (const auto* slider = qobject_cast<const QSlider*>(control)) line += QLatin1Char(' ') + QString::number(slider->value());
    if (const auto* list = qobject_cast<const QListWidget*>(control)) {
      line += QStringLiteral(" row ") + QString::number(list->currentRow());
      // The number after a row's text is its Qt::CheckState: 0 unticked, 1 partly, 2 ticked.
      for (int row = 0; row < list->count(); ++row)
        line += QLatin1Char(' ') + list->item(row)->text() + QString::number(list->item(row)->checkState());
    }
    shown << line;
  }
  return shown;
}

Answer Press(const char* buttonName) {
  // The name is copied into the answer at once, so the caller may pass a pointer into a temporary.
  return [name = QString::fromLatin1(buttonName)](QDialog& dialog) {
    dialog.show();
    auto* button = dialog.findChild<QAbstractButton*>(name);
    // The -1 marks a script that met the wrong dialog. A disabled button gets past this check, but
    // its click does nothing.
    if (button == nullptr || !button->isVisible()) {
      dialog.done(-1);
      return -1;
    }
    button->click();
    return dialog.result();
  };
}

Answer EnterKey(const QString& key) {
  return [key](QDialog& dialog) {
    dialog.show();
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("EditKEYConfig"));
    // Only for a dialog that has both EditKEYConfig and BtnOK; neither lookup is checked.
    edit->clear();
    TypeText(edit, key);
    dialog.findChild<QAbstractButton*>(QStringLiteral("BtnOK"))->click();
    return dialog.result();
  };
}

Answer CloseBox() {
  return [](QDialog& dialog) {
    dialog.show();
    dialog.close();
    return dialog.result();
  };
}

std::optional<QStringList> ComparisonRows(const QDialog& dialog) {
  const auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("TableDifferences"));
  // No table gives nullopt, while a table without rows gives an empty list.
  if (table == nullptr) return std::nullopt;
  QStringList rows;
  for (int row = 0; row < table->rowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < table->columnCount(); ++column) cells << table->item(row, column)->text();
    rows << cells.join(QLatin1Char('|'));
  }
  return rows;
}

Answer ChooseFile(const QString& fileName) {
  return [fileName](QDialog& dialog) {
    // The cast is unchecked: this answer must be queued where a QFileDialog comes up.
    auto& files = static_cast<QFileDialog&>(dialog);
    files.show();
    files.selectFile(fileName);
    files.QDialog::accept();  // as the user's confirmed choice: no overwrite question of the file dialog's own
    return files.result();
  };
}

int ScriptedRunner::ShowModal(QDialog& dialog) {
  shown_.push_back({dialog.objectName(), QString()});
  // Stays the result when the script has run out, so the calling code goes on as if cancelled
  // instead of waiting for a user.
  int result = ModalCancel;
  if (answers_.empty()) {
    ++unanswered_;
  } else {
    const Answer answer = std::move(answers_.front());
    answers_.pop_front();
    result = answer(dialog);
  }
  // The texts as the user saw them (the showing sets some of them up).
  shown_.back().texts = VisibleTexts(dialog);
  // An answer may leave the dialog open; it must not stay on the screen over the window.
  if (dialog.isVisible()) dialog.hide();
  return result;
}

void UseTestSettings(const QString& folder) {
#ifdef Q_OS_WIN
  // The user's registry key is the one store there is (in the Wine prefix of
  // the window's tests): emptied.
  Q_UNUSED(folder);
  QSettings(platform::ParamWorkStoreName(), QSettings::NativeFormat).clear();
#else
  // Set before the store's name is asked for below, and left set for the rest of the process.
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));
  QFile::remove(platform::ParamWorkStoreName());
#endif
}

std::string PlainConfigText(std::string_view alias, std::string_view identifier) {
  T_Command_DEVICE config;
  config.SetDefaults();
  config.SetText(R_oa, 0, 1, std::string(alias));
  config.SetText(R_gi, 0, 1, std::string(identifier));
  return WriteConfigText(config);
}

QByteArray Bytes(const QString& fileName) {
  QFile file(fileName);
  // An existing but empty file gives an empty array, which differs from the marker.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QByteArray Bytes(std::string_view text) { return QByteArray(text.data(), static_cast<qsizetype>(text.size())); }

T_Command_DEVICE ValidConfig(std::string_view alias, std::string_view identifier) {
  T_Command_DEVICE config;
  config.SetDefaults();
  // This text is the one difference from the configuration behind PlainConfigText.
  config.SetText(R_ks, 1, 1, "KEY");
  config.SetText(R_oa, 0, 1, std::string(alias));
  config.SetText(R_gi, 0, 1, std::string(identifier));
  return config;
}

void WriteBytes(const QString& fileName, std::string_view bytes) {
  QFile file(fileName);
  // On failure the macro records it and returns from this helper only; the calling test runs on.
  // Opening without the Text flag keeps line ends as given.
  QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(fileName));
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

void WritePlainConfig(const QString& fileName, std::string_view alias, std::string_view identifier) {
  WriteBytes(fileName, PlainConfigText(alias, identifier));
}

void WriteCryptoConfig(const QString& fileName, const std::string& text, const std::string& key,
                       const std::string& deviceName, const std::string& identifier) {
  ContainerParts parts;
  parts.text = text;
  parts.keyText = key;
  parts.deviceName = deviceName;
  parts.identifier = identifier;
  WriteBytes(fileName, MakeContainer(parts));
}

WorkFolder::WorkFolder() : previous_(QDir::currentPath()) { QDir::setCurrent(folder_.path()); }

// The body runs before folder_ is destroyed, so the process has left the folder by the time it is
// removed.
WorkFolder::~WorkFolder() { QDir::setCurrent(previous_); }

QString WorkFolder::Path(const QString& name) const { return folder_.path() + QLatin1Char('/') + name; }

void WaitActive(QWidget* window) {
  // qFail records the failure without leaving the function, so callers continue with an inactive
  // window.
  if (!QTest::qWaitForWindowActive(window))
    QTest::qFail(QByteArray(window->metaObject()->className()).append(" did not become active").constData(), __FILE__,
                 __LINE__);
}

std::unique_ptr<TForm2> StartWindow(const QStringList& arguments, ModalRunner* runner, const QString& programPath) {
  // Installed before the window is built, so that texts Qt translates during construction are
  // already covered.
  InstallQtTranslation();
  auto window = std::make_unique<TForm2>(programPath, arguments, runner);
  window->show();
  window->activateWindow();
  WaitActive(window.get());
  // Called by hand once the window is active; the wait for the pages follows because tests look up
  // controls on them.
  window->FormShow();
  // The pages the first paint did not show are made right after it.
  if (!QTest::qWaitFor([&] { return window->PagesComplete(); }))
    QTest::qFail("the pages were not all made", __FILE__, __LINE__);
  return window;
}

QString StatusText(const TForm2& window) {
  return window.findChild<QLabel*>(QStringLiteral("StaticTextStatus"))->text();
}

QColor StatusColour(const TForm2& window) {
  return window.findChild<QLabel*>(QStringLiteral("StaticTextStatus"))->palette().color(QPalette::WindowText);
}

}  // namespace zhelvin::test
