// The key loop around the decipherment, with the user's answers scripted.
#include <gtest/gtest.h>

#include <deque>

#include "format/CryptoContainer.h"
#include "support/CryptoFixtures.h"
#include "support/TempDir.h"
#include "support/TestSupport.h"

namespace zhelvin {
namespace {

using namespace literals;

// Gives the scripted answers (nothing = cancel) and records every question and message.
class ScriptedPrompt : public KeyPrompt {
 public:
  explicit ScriptedPrompt(std::vector<std::optional<std::string>> answers) : answers_(answers.begin(), answers.end()) {}

  // Records the question before looking for an answer, so an unplanned one shows in calls as well.
  // With the script used up it fails the test and cancels, which lets the key loop end instead of
  // asking forever.
  std::optional<std::string> AskKey(bool wrongKeyNote) override {
    calls.push_back(wrongKeyNote ? "ask, key wrong" : "ask");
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

  std::vector<std::string> calls;

 private:
  std::deque<std::optional<std::string>> answers_;
};

const std::string Text = "Zhelvin-Config ZV4 soft v.3.0\r\nlm1-4.90\r\n";
const std::string Right = std::string("Ключ-1"_w);
const std::string Wrong = std::string("Ключ-2"_w);
// Spelled exactly as ShowError records it, with " | " between error and recommendation.
const std::string SignatureError =
    "error " + std::string("Ошибка контрольной сигнатуры файла конфигурации - файл не относится к \"Желвин\" ППКОП 8 GSM/IP"_w) +
    " | " + std::string("Проверьте источник файла"_w);
const std::string SizeError = "error " + std::string("Ошибка размера файла конфигурации - файл не верный "_w) + " | " +
                              std::string("Проверьте источник файла"_w);

// Blanks around a key are dropped, and a blank answer asks again without counting as wrong; once a
// key has failed, the wrong-key note stays on through blank answers. A size error needs no right
// key, because the size is checked before the check sum, which is where a wrong key shows.
TEST(CryptoLoadFromFile, AsksUntilAKeyOpensTheFileOrTheUserGivesUp) {
  test::ContainerParts parts;
  parts.text = Text;
  parts.keyText = Right;
  const std::string container = test::MakeContainer(parts);
  const std::string notAContainer = "Zhelvin-Config ZV4 soft v.3.0\r\n";
  // Three bytes less leave the last 8-byte block incomplete, which is a size error whatever the
  // key.
  const std::string cutShort = container.substr(0, container.size() - 3);
  const std::optional<std::string> cancel;

  const struct {
    const char* name;
    std::string bytes;
    std::string key;
    std::vector<std::optional<std::string>> answers;
    bool loaded;
    std::vector<std::string> calls;
    // An entered key is handed back only when it opened the file. After a cancel or an error the
    // caller's key is as it was given, even if another answer was entered meanwhile.
    std::string keyAfter;
  } cases[] = {
      {"right key given", container, Right, {}, true, {}, Right},
      {"right key given with blanks around", container, "  " + Right + " ", {}, true, {}, Right},
      {"no key given", container, "", {Right}, true, {"ask"}, Right},
      {"blank key given, answer with blanks", container, "   ", {" " + Right + "\t"}, true, {"ask"}, Right},
      {"blank answer asks again", container, "", {"  ", Right}, true, {"ask", "ask"}, Right},
      {"wrong key, then the right one", container, Wrong, {Right}, true, {"ask, key wrong"}, Right},
      {"two wrong keys", container, Wrong, {Wrong, Right}, true, {"ask, key wrong", "ask, key wrong"}, Right},
      {"wrong key, cancel", container, Wrong, {cancel}, false, {"ask, key wrong"}, Wrong},
      {"wrong key, blank answer, cancel", container, Wrong, {"", cancel}, false,
       {"ask, key wrong", "ask, key wrong"}, Wrong},
      {"no key, cancel", container, "", {cancel}, false, {"ask"}, ""},
      {"not a container", notAContainer, Right, {}, false, {SignatureError}, Right},
      {"not a container, no key yet", notAContainer, "", {Right}, false, {"ask", SignatureError}, ""},
      {"size error", cutShort, Right, {}, false, {SizeError}, Right},
      {"wrong key, then a size error is still found", cutShort, Wrong, {}, false, {SizeError}, Wrong},
  };
  const test::TempDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = dir.Write("case.cry", c.bytes);
    ScriptedPrompt prompt(c.answers);
    std::string key = c.key;
    std::string text = "stale";
    EXPECT_EQ(CryptoLoadFromFile(file, key, prompt, text), c.loaded);
    // The whole record is compared, so a question or message too many, too few or out of order
    // fails the case.
    EXPECT_EQ(prompt.calls, c.calls);
    EXPECT_EQ(key, c.keyAfter);
    // Failure has to clear the old content too.
    EXPECT_EQ(text, c.loaded ? Text : "");
  }
}

// With a key already given no question is asked: the missing file goes straight to the error, as a
// file with the wrong signature does.
TEST(CryptoLoadFromFile, MissingFileShowsTheSignatureError) {
  const test::TempDir dir;
  ScriptedPrompt prompt({});
  std::string key = Right;
  std::string text;
  EXPECT_FALSE(CryptoLoadFromFile((dir.Path() / "missing.cry").string(), key, prompt, text));
  EXPECT_EQ(prompt.calls, std::vector<std::string>{SignatureError});
}

}  // namespace
}  // namespace zhelvin
