#pragma once
// Helpers of the window tests: a modal runner that answers the dialogs from
// a script, a settings store of the test's own, and configuration files.
#include <QDialog>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/MainWindow.h"
#include "dialogs/ModalRunner.h"

namespace zhelvin::test {

// One answer to a modal dialog: does what a user would and returns the modal result.
using Answer = std::function<int(QDialog&)>;

// Shows the dialog (without a modal loop of its own), clicks the named button.
Answer Press(const char* buttonName);
// Types the key (UTF-8) into the key dialog's edit, replacing its text, and confirms it.
Answer EnterKey(const QString& key);
// Closes the dialog through its close box.
Answer CloseBox();
// Chooses the file in the open dialog.
Answer ChooseFile(const QString& fileName);
// The rows of the comparison dialog's table as "page|item|before|after"; none
// when the dialog is another one.
std::optional<QStringList> ComparisonRows(const QDialog& dialog);

// Types the text key by key, as a keyboard with any layout would.
void TypeText(QWidget* widget, const QString& text);

// What every named control of the page shows, one line each: enabled and
// visible, place, font, and its text, tick, item, position, or selected row and rows.
QStringList ShownControls(const QWidget& page);

// The child control of that objectName; ends the test program when there is none.
template <class T = QWidget>
T* Control(const QWidget& parent, const QString& name) {
  T* control = parent.findChild<T*>(name);
  if (control == nullptr) qFatal("no control %s", qPrintable(name));
  return control;
}

// The window's title before the name of its file.
inline const QString TitlePrefix = QStringLiteral("Конфигуратор ППКОП \"Желвин GSM/IP 16\" v.3.0.1.0   =>   ");

// What the window showed: the dialog's name and its texts joined by "|".
struct ShownDialog {
  QString name;
  QString texts;
};

class ScriptedRunner final : public ModalRunner {
 public:
  void Then(Answer answer) { answers_.push_back(std::move(answer)); }
  int ShowModal(QDialog& dialog) override;

  const std::vector<ShownDialog>& Shown() const { return shown_; }
  // Dialogs shown when no answer was left (each answered with 2).
  int Unanswered() const { return unanswered_; }
  std::size_t AnswersLeft() const { return answers_.size(); }
  void Clear() { shown_.clear(); }

 private:
  std::deque<Answer> answers_;
  std::vector<ShownDialog> shown_;
  int unanswered_ = 0;
};

// Points the per-user settings store into a folder of the test (as the
// user's configuration folder) and empties it; on Windows empties the
// registry key (the window's tests under Wine take turns with it).
void UseTestSettings(const QString& folder);

// A plain configuration file: the factory defaults with the alias and identifier set.
void WritePlainConfig(const QString& fileName, std::string_view alias, std::string_view identifier);
// The configuration text of such a file (Windows-1251).
std::string PlainConfigText(std::string_view alias, std::string_view identifier);
// An enciphered container of the text under the key, with the clear name and identifier.
void WriteCryptoConfig(const QString& fileName, const std::string& text, const std::string& key,
                       const std::string& deviceName = "Device 01 ", const std::string& identifier = "0123456789AB");
void WriteBytes(const QString& fileName, std::string_view bytes);
// A file's bytes, or "<missing>" when it cannot be read.
QByteArray Bytes(const QString& fileName);
QByteArray Bytes(std::string_view text);

// A configuration that passes every rule: the factory defaults with a file
// key, the alias and the identifier.
T_Command_DEVICE ValidConfig(std::string_view alias = "Shop", std::string_view identifier = "0000000012AB");

// A temporary folder that is the current folder while the object lives.
class WorkFolder {
 public:
  WorkFolder();
  ~WorkFolder();
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;

  // The folder with a trailing separator, followed by the name.
  QString Path(const QString& name = {}) const;

 private:
  QTemporaryDir folder_;
  QString previous_;
};

// Waits until the window is the active one; fails the test when it does not become so.
void WaitActive(QWidget* window);

// The window as the program entry makes it, shown and active, with its start-up done.
std::unique_ptr<TForm2> StartWindow(const QStringList& arguments, ModalRunner* runner, const QString& programPath);

// The status line's text and colour.
QString StatusText(const TForm2& window);
QColor StatusColour(const TForm2& window);

}  // namespace zhelvin::test
