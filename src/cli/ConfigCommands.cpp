#include "cli/ConfigCommands.h"

#include <ostream>
#include <string>
#include <vector>

#include "cli/OpenConfig.h"
#include "cli/Translate.h"
#include "cli/Utf8.h"
#include "format/CryptoContainer.h"
#include "format/FileRead.h"
#include "format/TakeBackForms.h"
#include "format/TextBuffer.h"
#include "format/TextHelpers.h"
#include "validation/BrokenRules.h"

namespace zhelvin::cli {

int RunNormalize(const Invocation& invocation, const Console& console, std::ostream& out) {
  OpenedConfig opened;
  if (const int code = OpenConfigFile(invocation.files[0], invocation.key, console.in, opened, console.err);
      code != ExitOk)
    return code;
  ReportEndingNul(invocation.files[0], opened, console.err);
  NormaliseAsSaved(opened.config);
  out << WriteConfigText(opened.config);
  return ExitOk;
}

int RunInfo(const Invocation& invocation, const Console& console, std::ostream& out) {
  const std::string& file = invocation.files[0];
  if (IsEncipheredFileName(file)) {
    const FileRead read = ReadFileStart(file, CryptoHeaderReadLimit);
    if (const int code = ExitOfRead(file, read.status, console.err); code != ExitOk) return code;
    const CryptoHeader header = ReadCryptoHeader(read.bytes);
    out << Cp1251ToUtf8(header.deviceName) << '\t' << header.identifier << '\n';
    return ExitOk;
  }
  OpenedConfig opened;
  if (const int code = OpenConfigFile(file, {}, console.in, opened, console.err); code != ExitOk) return code;
  out << Cp1251ToUtf8(opened.config.Text(R_oa, 0, 1)) << '\t' << FormatIdentifier(opened.config.Text(R_gi, 0, 1))
      << '\n';
  return ExitOk;
}

int RunCheck(const Invocation& invocation, const Console& console, std::ostream& out) {
  OpenedConfig opened;
  if (const int code = OpenConfigFile(invocation.files[0], invocation.key, console.in, opened, console.err);
      code != ExitOk)
    return code;
  // The text cut short at a NUL byte comes first: the rules below judge only what was read.
  if (const auto offset = opened.endingNul)
    out << "Текст\t" << Tr("offset ") << *offset << '\t' << EndingNulText(*offset) << '\t' << Tr(EndingNulAdvice)
        << '\n';
  const std::vector<BrokenRule> broken = ListBrokenRules(opened.config);
  for (const BrokenRule& rule : broken)
    out << Cp1251ToUtf8(rule.page) << '\t' << rule.item << '\t' << Cp1251ToUtf8(rule.error) << '\t'
        << Cp1251ToUtf8(rule.recommendation) << '\n';
  return broken.empty() && !opened.endingNul ? ExitOk : ExitRulesBroken;
}

}  // namespace zhelvin::cli
