#pragma once
// The Qt Test classes of a test program. Each class adds itself with
// ZHELVIN_TEST_CLASS(Class) after its definition; the program runs the one
// named first on its command line, the rest being Qt Test's own options:
//
//   <program> <Class> [Qt Test options and test functions]
#include <QObject>
#include <memory>

namespace zhelvin::test {

using MakeTestObject = std::unique_ptr<QObject> (*)();

// Adds the class under its name; returns true, so that a static can hold the call.
bool AddTestClass(const char* name, MakeTestObject make);

}  // namespace zhelvin::test

#define ZHELVIN_TEST_CLASS(Class)                                                             \
  [[maybe_unused]] static const bool Class##Added = ::zhelvin::test::AddTestClass(            \
      #Class, []() -> std::unique_ptr<QObject> { return std::make_unique<Class>(); });
