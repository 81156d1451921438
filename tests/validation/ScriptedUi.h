/*
 * Plays the user in tests: each error dialog takes the next answer off the front of a queue given
 * at construction, while redraws, jumps and the clearing of the GPRS flag are only noted down. The
 * calls list holds the order across these different kinds of call, and shown and gotos keep the
 * details of two of them. The const queries answer from public fields that a test may set
 * beforehand, and they leave no trace in calls.
 */
#pragma once
// The window side of the validation rules for the tests: answers the error
// dialog from a script and records every call.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "validation/RulesUi.h"

namespace zhelvin::test {

struct ShownError {
  std::string error;
  std::string recommendation;
  ErrorForm form;
};

class ScriptedUi : public RulesUi {
 public:
  explicit ScriptedUi(std::deque<Answer> script = {}) : answers(std::move(script)) {}

  Answer ShowRuleError(std::string_view error, std::string_view recommendation, ErrorForm form) override {
    shown.push_back({std::string(error), std::string(recommendation), form});
    calls.push_back("error");
    if (answers.empty()) {
      // ADD_FAILURE marks the test as failed but does not leave the function, so the caller still
      // gets an answer and runs on.
      ADD_FAILURE() << "an error dialog more than the script answers";
      return Answer::Cancel;
    }
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void RedrawPage(std::string_view page) override { calls.push_back("redraw " + std::string(page)); }
  bool IsPageShown(std::string_view page) const override { return page == shownPage; }
  void GotoItem(const ControlTarget& target) override {
    gotos.push_back(target);
    calls.push_back("goto " + std::string(target.page));
  }
  bool IsGprsEqual() const override { return gprsEqual; }
  void ClearGprsEqual() override {
    gprsEqual = false;
    calls.push_back("clear =");
  }

  std::deque<Answer> answers;
  std::string shownPage = "TabCommon";
  bool gprsEqual = false;

  std::vector<ShownError> shown;
  std::vector<ControlTarget> gotos;
  std::vector<std::string> calls;  // "error", "redraw TabPK4", "goto TabShleifs", "clear ="
};

}  // namespace zhelvin::test
