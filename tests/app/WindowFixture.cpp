/*
 * Runs a window test on a temporary settings store and puts the earlier configuration variable
 * back when the fixture ends.
 */
#include "app/WindowFixture.h"

#include <QTest>

namespace zhelvin::test {

WindowFixture::WindowFixture() { UseTestSettings(settings.path()); }

WindowFixture::~WindowFixture() {
  window.reset();
  if (previousConfigHome)
    qputenv("XDG_CONFIG_HOME", *previousConfigHome);
  else
    qunsetenv("XDG_CONFIG_HOME");
}

TForm2& WindowFixture::Start(const QStringList& arguments) {
  window.reset();
  window = StartWindow(arguments, &runner, work.Path());
  return *window;
}

void FinishWindow(std::unique_ptr<WindowFixture>& fixture) {
  // The counts are read before the reset, since the runner is a member of the fixture and dies
  // with it.
  const int unanswered = fixture->runner.Unanswered();
  const std::size_t answersLeft = fixture->runner.AnswersLeft();
  fixture.reset();
  QCOMPARE(unanswered, 0);
  QCOMPARE(answersLeft, std::size_t{0});
}

}  // namespace zhelvin::test
