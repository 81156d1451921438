/*
 * Filters one static table of options by the flags of a command's row in the command table, so
 * that a command and its options cannot drift apart. Each row of the table pairs a test on the
 * command with the option it admits, and the order of the rows is the order OptionsOf gives.
 * MissingValueOf searches the same table by name without knowing the command, and splits the names
 * through NamesOf.
 */
#include "cli/CommandOptions.h"

#include "cli/Translate.h"

namespace zhelvin::cli {

namespace {

// Every option, and which rows take it.
const struct {
  // The lambdas below capture nothing, so each converts to this plain function pointer.
  bool (*takenBy)(const Command& command);
  // A row whose value is None carries a flag member and no missing text; a row that takes a value
  // carries the text and leaves flag null.
  CommandOption option;
} Options[] = {
    {[](const Command& c) { return c.takesKey; },
     {"--key", "KEY", OptionValue::Word, {}, TrLater("The key of an enciphered file (UTF-8)."), TrLater("--key needs a value")}},
    {[](const Command& c) { return c.takesKey; },
     {"--key-file", "FILE", OptionValue::File, {}, TrLater("A file whose first line is the key; \"-\": standard input."),
      TrLater("--key-file needs a file name")}},
    {[](const Command& c) { return c.takesOutput && !c.outputIsFolder; },
     {"-o,--output", "OUT", OptionValue::File, {}, TrLater("The file to write instead of standard output."),
      TrLater("-o needs a file name")}},
    {[](const Command& c) { return c.takesOutput && c.outputIsFolder; },
     {"-o,--output", "DIR", OptionValue::Folder, {}, TrLater("The folder, already there, to write the files into."),
      TrLater("-o needs a file name")}},
    {[](const Command& c) { return c.takesPanel; },
     {"--panel", "ID", OptionValue::Panel, {},
      TrLater("Only this panel's entries: its folder as history prints it (00000000A17B, unknown) or its "
              "identifier as info prints it (0000-0000-A17B)."),
      TrLater("--panel needs a panel identifier")}},
    {[](const Command& c) { return c.takesMany; },
     {"-r,--recursive", {}, OptionValue::None, {}, TrLater("Walk the subfolders of the folders too."), {}, &Arguments::recursive}},
    {[](const Command& c) { return c.takesMany; },
     {"-0,--null", {}, OptionValue::None, {},
      TrLater("End each FILE of the line per file with a NUL byte instead of a TAB, for names with TABs or line ends."),
      {}, &Arguments::null}},
    {[](const Command& c) { return c.takesCheck; },
     {"--check", {}, OptionValue::None, {},
      TrLater("Write nothing; tell of each file whether it is already as saved."), {}, &Arguments::checkOnly}},
    {[](const Command& c) { return c.takesShowSecrets; },
     {"--show-secrets", {}, OptionValue::None, {},
      TrLater("Show the passwords and file keys as they are, not as asterisks."), {}, &Arguments::showSecrets}},
    {[](const Command& c) { return c.takesFormat; },
     {"--format", "FORMAT", OptionValue::Choice, "text json",
      TrLater("text (the default) or json: one JSON object per file, one line each."),
      TrLater("--format needs text or json")}},
    {[](const Command& c) { return c.takesInPlace; },
     {"-i,--in-place", {}, OptionValue::None, {}, TrLater("Write the result over FILE itself (not a .cry)."), {}, &Arguments::inPlace}},
    {[](const Command& c) { return c.takesNoCheck; },
     {"--no-check", {}, OptionValue::None, {}, TrLater("Write even when a rule of the panel is broken."), {}, &Arguments::noCheck}},
    {[](const Command& c) { return c.takesForce; },
     {"--force", {}, OptionValue::None, {}, TrLater("Replace the files of DIR that a site's file name names."), {},
      &Arguments::force}},
    {[](const Command& c) { return c.takesCsv; },
     {"--csv", "SITES.csv", OptionValue::File, {},
      TrLater("The sites: a header line of ITEMs, then one line per site; \"-\": standard input."),
      TrLater("--csv needs a file name")}},
};

}  // namespace

// For set this gives --key, --key-file, -o, -i and --no-check, in that order. The two -o rows test
// outputIsFolder in opposite ways, so a command gets one of them at most.
std::vector<CommandOption> OptionsOf(const Command& command) {
  std::vector<CommandOption> options;
  for (const auto& [takenBy, option] : Options)
    if (takenBy(command)) options.push_back(option);
  return options;
}

// The first row with the name wins. "-o" stands in two rows, for OUT and for DIR, so their missing
// texts have to stay the same.
std::string_view MissingValueOf(std::string_view name) {
  for (const auto& [takenBy, option] : Options)
    for (std::string_view known : NamesOf(option))
      if (known == name) return option.missing;
  return {};
}

std::vector<std::string_view> NamesOf(const CommandOption& option) {
  std::vector<std::string_view> names;
  // "-o,--output" has its comma at 2: the first pass takes "-o" and leaves "--output", the second
  // finds no comma, takes the whole rest and ends the loop. Blanks are not trimmed, so the table
  // writes none around the comma. The views point into the text behind option.names and copy
  // nothing.
  for (std::string_view rest = option.names; !rest.empty();) {
    const std::size_t comma = rest.find(',');
    names.push_back(rest.substr(0, comma));
    rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
  }
  return names;
}

}  // namespace zhelvin::cli
