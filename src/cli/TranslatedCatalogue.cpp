/*
 * Looks messages up in one table in memory, which UseMessages replaces as a whole.
 */
#include <utility>

#include "cli/MoCatalogue.h"
#include "cli/Translate.h"

namespace zhelvin::cli {

namespace {

Messages& InUse() {
  static Messages messages;
  return messages;
}

}  // namespace

void UseMessages(Messages messages) { InUse() = std::move(messages); }

const char* Translated(const char* english) {
  const Messages& messages = InUse();
  const auto found = messages.find(std::string_view(english));
  // A found pointer leads into the table and holds until UseMessages replaces it.
  return found == messages.end() ? english : found->second.c_str();
}

}  // namespace zhelvin::cli
