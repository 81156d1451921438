// The key loop around the decipherment, with the user's answers scripted.
#include <gtest/gtest.h>

#include <deque>

#include "format/CryptoContainer.h"
#include "support/CryptoFixtures.h"
#include "support/TestSupport.h"

namespace zhelvin {
namespace {

using namespace literals;

// Gives the scripted answers (nothing = cancel) and records every question and message.
class ScriptedPrompt : public KeyPrompt {
 public:
  explicit ScriptedPrompt(std::vector<std::optional<std::string>> answers) : answers_(answers.begin(), answers.end()) {}

  std::optional<std::string> AskKey(bool wrongKeyNote) override {
    calls.push_back(wrongKeyNote ? "ask, key wrong" : "ask");
    // Running out of answers fails the test and then cancels, so a loop that asks too often ends
    // instead of going on forever.
    if (answers_.empty()) {
      ADD_FAILURE() << "asked for a key more often than scripted";
      return std::nullopt;
    }
    auto answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  void ShowError(std::string_view error, std::string_view recommendation) override {
    calls.push_back("error " + std::string(error) + " | " + std::string(recommendation));
  }

  // Questions and messages share one list, so their order is compared too; a scripted answer that
  // is not asked for shows as a missing entry.
  std::vector<std::string> calls;

 private:
  // An empty optional is a cancel, an empty string a blank answer; the first ends the loop, the
  // second makes it ask again.
  std::deque<std::optional<std::string>> answers_;
};

const std::string Text = "Zhelvin-Config ZV4 soft v.3.0\r\nlm1-4.90\r\n";
const std::string Right = std::string("Ключ-1"_w);
const std::string Wrong = std::string("Ключ-2"_w);
// Built in the form ShowError records, error and recommendation joined by " | ".
const std::string SignatureError =
    "error " + std::string("Ошибка контрольной сигнатуры файла конфигурации - файл не относится к \"Желвин\" ППКОП 8 GSM/IP"_w) +
    " | " + std::string("Проверьте источник файла"_w);
// The blank at the end of the error belongs to the expected text, since the comparison is exact.
const std::string SizeError = "error " + std::string("Ошибка размера файла конфигурации - файл не верный "_w) + " | " +
                              std::string("Проверьте источник файла"_w);

TEST(OpenContainer, AsksUntilAKeyOpensTheFileOrTheUserGivesUp) {
  test::ContainerParts parts;
  parts.text = Text;
  parts.keyText = Right;
  const std::string container = test::MakeContainer(parts);
  const std::string notAContainer = "Zhelvin-Config ZV4 soft v.3.0\r\n";
  // Three bytes less leave the cipher text with a broken last block, a size error whatever the
  // key.
  const std::string cutShort = container.substr(0, container.size() - 3);
  const std::optional<std::string> cancel;

  // A blank answer is no attempt: the question comes again with the same note, and the result
  // stays that of the last real attempt. After a wrong key, a blank answer and a cancel the calls
  // are twice "ask, key wrong", the result is CryCheckSum and the key is still the wrong one; with
  // no key at all the same answers give twice "ask" and CryKeyTooShort.
  const struct {
    const char* name;
    std::string bytes;
    std::string key;
    std::vector<std::optional<std::string>> answers;
    CryLoadResult result;
    std::vector<std::string> calls;
    // The key is passed in and out: one that opens the file comes back without the blanks around
    // it, and a cancel leaves the last key tried.
    std::string keyAfter;
  } cases[] = {
      {"right key given", container, Right, {}, CryLoaded, {}, Right},
      {"right key given with blanks around", container, "  " + Right + " ", {}, CryLoaded, {}, Right},
      {"no key given", container, "", {Right}, CryLoaded, {"ask"}, Right},
      {"blank key given, answer with blanks", container, "   ", {" " + Right + "\t"}, CryLoaded, {"ask"}, Right},
      {"blank answer asks again", container, "", {"  ", Right}, CryLoaded, {"ask", "ask"}, Right},
      {"wrong key, then the right one", container, Wrong, {Right}, CryLoaded, {"ask, key wrong"}, Right},
      {"two wrong keys", container, Wrong, {Wrong, Right}, CryLoaded, {"ask, key wrong", "ask, key wrong"}, Right},
      {"wrong key, cancel", container, Wrong, {cancel}, CryCheckSum, {"ask, key wrong"}, Wrong},
      {"wrong key, blank answer, cancel", container, Wrong, {"", cancel}, CryCheckSum,
       {"ask, key wrong", "ask, key wrong"}, Wrong},
      {"no key, cancel", container, "", {cancel}, CryKeyTooShort, {"ask"}, ""},
      {"blank answer, cancel", container, "", {" ", cancel}, CryKeyTooShort, {"ask", "ask"}, ""},
      {"not a container", notAContainer, Right, {}, CrySignature, {SignatureError}, Right},
      // No key is asked for bytes that no key opens.
      {"not a container, no key yet", notAContainer, "", {}, CrySignature, {SignatureError}, ""},
      {"size error", cutShort, Right, {}, CrySize, {SizeError}, Right},
      {"size error, no key yet", cutShort, "", {}, CrySize, {SizeError}, ""},
      {"nothing read", "", "", {}, CrySignature, {SignatureError}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedPrompt prompt(c.answers);
    std::string key = c.key;
    std::string text = "stale";
    EXPECT_EQ(OpenContainer(c.bytes, key, prompt, text), c.result);
    EXPECT_EQ(prompt.calls, c.calls);
    EXPECT_EQ(key, c.keyAfter);
    // Any result but CryLoaded has to replace the stale text with an empty one.
    EXPECT_EQ(text, c.result == CryLoaded ? Text : "");
  }
}

}  // namespace
}  // namespace zhelvin
