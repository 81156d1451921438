#pragma once
// The window a window test drives: a settings store and a work folder of its
// own, the dialogs answered from a script, and the window started in the work
// folder as the program entry starts it.
#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "app/GuiTestSupport.h"

namespace zhelvin::test {

struct WindowFixture {
  // An empty settings store and the work folder current; the window waits for
  // Start, so that the test can lay out its files and settings first.
  WindowFixture();
  // Closes the window, then gives back the settings store and the current folder used before.
  ~WindowFixture();
  WindowFixture(const WindowFixture&) = delete;
  WindowFixture& operator=(const WindowFixture&) = delete;

  // Starts the window, after closing one started before.
  TForm2& Start(const QStringList& arguments = {});

  // Members in the order they are needed: the window goes first, the settings last.
  const std::optional<QByteArray> previousConfigHome =
      qEnvironmentVariableIsSet("XDG_CONFIG_HOME") ? std::optional(qgetenv("XDG_CONFIG_HOME")) : std::nullopt;
  QTemporaryDir settings;
  WorkFolder work;
  ScriptedRunner runner;
  std::unique_ptr<TForm2> window;
};

// Closes the window and leaves its work folder, then fails the test when a
// dialog found no answer or an answer was left over.
void FinishWindow(std::unique_ptr<WindowFixture>& fixture);

}  // namespace zhelvin::test
