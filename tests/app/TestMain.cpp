// The entry of a test program holding several Qt Test classes: runs the class
// named by the first argument on an application of its own, as QTEST_MAIN
// does for a program of one class, so that each class keeps its own process,
// environment and CTest entry.
#include <QApplication>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "app/TestClasses.h"

namespace zhelvin::test {

namespace {

std::map<std::string, MakeTestObject>& Classes() {
  static std::map<std::string, MakeTestObject> classes;
  return classes;
}

}  // namespace

bool AddTestClass(const char* name, MakeTestObject make) {
  // Two classes of one name in a program: the program could run only one of them.
  if (!Classes().emplace(name, make).second) {
    std::fprintf(stderr, "test class %s added twice\n", name);
    std::abort();
  }
  return true;
}

}  // namespace zhelvin::test

int main(int argc, char* argv[]) {
  const auto& classes = zhelvin::test::Classes();
  const auto found = argc > 1 ? classes.find(argv[1]) : classes.end();
  if (found == classes.end()) {
    std::fprintf(stderr, "usage: %s <test class> [Qt Test options]\ntest classes:\n", argv[0]);
    for (const auto& [name, make] : classes) std::fprintf(stderr, "  %s\n", name.c_str());
    return 2;
  }
  // The class name leaves the arguments: Qt Test reads what follows it.
  std::vector<char*> arguments{argv[0]};
  arguments.insert(arguments.end(), argv + 2, argv + argc);
  int count = static_cast<int>(arguments.size());
  arguments.push_back(nullptr);

  QApplication application(count, arguments.data());
  application.setAttribute(Qt::AA_Use96Dpi, true);
  const auto object = found->second();
  return QTest::qExec(object.get(), count, arguments.data());
}
