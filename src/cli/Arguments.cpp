#include "cli/Arguments.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <map>
#include <string_view>
#include <utility>

#include "cli/CommandOptions.h"
#include "cli/Suggestion.h"
#include "cli/Translate.h"
#include "format/ItemNames.h"

namespace zhelvin::cli {

namespace {

constexpr const char* FileHelp = TrLater("A configuration file; \"-\": standard input.");
constexpr const char* FilesHelp = TrLater(
    "Configuration files and folders of them; \"-\": standard input. Each file is reported on a line of its own.");
// diff compares what a history entry kept, named by the entry's folder.
constexpr const char* ComparedFileHelp =
    TrLater("A configuration file; \"-\": standard input; a folder: the config.ini in it, as in a history entry.");

// A command's --help, its usage the command's synopses as --help lists them.
class CommandFormatter : public CLI::Formatter {
 public:
  explicit CommandFormatter(const Command& command) : command_(command) {}
  std::string make_usage(const CLI::App*, std::string) const override { return UsageLines(SynopsesOf(command_)); }

 private:
  const Command& command_;
};

// CLI11's own words in a command's --help, in the user's language; set before
// any option is added, as options take their group when they are added.
void TranslateHelp(CLI::App& app, const Command& command) {
  app.formatter(std::make_shared<CommandFormatter>(command));
  app.option_defaults()->group(Tr("Options"));
  app.set_help_flag("-h,--help", Tr("Print this help message and exit"));
  const auto& formatter = app.get_formatter();
  formatter->label("OPTIONS", Tr("OPTIONS"));
  formatter->label("Positionals", Tr("Positionals"));
}

// An option given once at most, with one value each time; given twice, it is reported.
CLI::Option* AddSingleOption(CLI::App& app, const std::string& name, const std::string& valueName,
                             std::vector<std::string>& values, const std::string& description) {
  return app.add_option(name, values, description)
      ->type_name(valueName)
      ->type_size(1)
      ->expected(1)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
      ->allow_extra_args(false);
}

// The values --format takes, by format.
constexpr std::pair<std::string_view, OutputFormat> Formats[] = {{"text", OutputFormat::Text},
                                                                 {"json", OutputFormat::Json}};

// What an option left without its value is told; empty for a name that is none of the options.
std::string MissingText(std::string_view option) {
  const std::string_view missing = MissingValueOf(option);
  return missing.empty() ? std::string() : Tr(missing);
}

// The value of an option given at most once, or the error; an empty value
// is no value.
std::optional<std::string> Single(const std::vector<std::string>& values, const std::string& name,
                                  std::string& error) {
  if (values.size() > 1 && error.empty()) error = Fill(Tr("%1 given twice"), {name});
  if (values.empty()) return std::nullopt;
  if (values.front().empty() && error.empty()) error = MissingText(name);
  return values.front();
}

// What CLI11 reports of a value left out ("--key: ..."), in the tool's words.
std::string MissingValue(const std::string& what) {
  const std::string missing = MissingText(std::string_view(what).substr(0, what.find(':')));
  return missing.empty() ? what : missing;
}

// "--key=" with nothing after the sign, before any "--": CLI11 would take the
// next argument as its value.
std::string EmptyJoinedValue(const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    if (arg == "--") break;
    if (arg.ends_with('='))
      if (std::string missing = MissingText(std::string_view(arg).substr(0, arg.size() - 1)); !missing.empty())
        return missing;
  }
  return {};
}

// The help of FILE and what follows it in a scripted edit.
std::string ItemsHelp(const Command& shape) {
  return std::string(Tr(FileHelp)) + " " +
         (shape.operands.find('=') == std::string_view::npos
              ? Tr("ITEM: an item by its readable name (sms.phone[3].number) or its raw one (sn3.2).")
              : Tr("ITEM=VALUE: the item and its new value as the page shows it (UTF-8)."));
}

// What the tool asks of itself instead of a command.
const std::map<std::string_view, Arguments::Request> Requests = {
    {"help", Arguments::Usage}, {"--help", Arguments::Usage}, {"-h", Arguments::ShortUsage},
    {"--version", Arguments::Version}};

std::vector<std::string> CommandNames() {
  std::vector<std::string> names;
  for (const Command& command : Commands) names.emplace_back(command.name);
  return names;
}

std::vector<std::string> OptionNames(const Command& command) {
  std::vector<std::string> names = {"--help"};
  for (const CommandOption& option : OptionsOf(command))
    for (std::string_view name : NamesOf(option)) names.emplace_back(name);
  return names;
}

// The message, and the known name the typed one may be a slip of.
std::string WithNearest(std::string message, std::string_view typed, const std::vector<std::string>& known) {
  if (const std::string nearest = NearestName(typed, known); !nearest.empty())
    message += Fill(Tr("; did you mean '%1'?"), {nearest});
  return message;
}

// The names of the items, for the help of the commands that take them.
std::string ItemNamesHelp() {
  std::string text = Tr("ITEM names: readable, then raw (letter case does not matter; N: the instance):");
  for (const ItemNamePattern& pattern : ItemNamePatterns()) {
    std::string line = "\n  " + pattern.readable;
    line.resize(std::max<std::size_t>(line.size() + 1, 36), ' ');
    line += pattern.raw;
    if (pattern.first != pattern.last) {
      line.resize(std::max<std::size_t>(line.size() + 1, 46), ' ');
      line += "N " + std::to_string(pattern.first) + ".." + std::to_string(pattern.last);
    }
    if (!pattern.editable) line += std::string(" ") + Tr("(read only)");
    text += line;
  }
  return text;
}

// What does not fit in a scripted edit: its items, -i, --csv. -i makes FILE the output.
std::string EditError(const Command& shape, Arguments& parsed) {
  if (!shape.operands.empty() && parsed.operands.empty())
    return shape.operands == "ITEM" ? Tr("no ITEM given") : Tr("no ITEM=VALUE given");
  if (shape.takesCsv && parsed.csv.empty()) return Tr("no CSV file given (--csv SITES.csv)");
  if (!parsed.inPlace) return {};
  if (!parsed.output.empty()) return Tr("give -i or -o OUT, not both");
  if (parsed.files.front() == "-") return Tr("-i needs a FILE to write over, not standard input");
  parsed.output = parsed.files.front();
  return {};
}

// The format --format names; the error when it names none.
OutputFormat FormatOf(const std::optional<std::string>& value, std::string& error) {
  if (!value) return OutputFormat::Text;
  for (const auto& [name, format] : Formats)
    if (*value == name) return format;
  if (error.empty()) error = Tr("--format takes text or json");
  return OutputFormat::Text;
}

// What a command that takes --check may not be given without it, or with it.
std::string CheckConflict(const Arguments& parsed) {
  if (!parsed.command->takesCheck) return {};
  if (!parsed.checkOnly && (parsed.files.size() > 1 || parsed.recursive))
    return Tr("several FILEs and -r need --check");
  if (parsed.checkOnly && !parsed.output.empty()) return Tr("--check writes nothing: leave out -o");
  return {};
}

}  // namespace

Arguments ParseArguments(const std::vector<std::string>& args) {
  Arguments parsed;
  if (args.empty()) {
    parsed.error = Tr("no command given");
    return parsed;
  }
  // help, -h and --help alone, or before a command as "help COMMAND"; --version alone.
  if (const auto request = Requests.find(args[0]); request != Requests.end()) {
    const bool takesCommand = request->second != Arguments::Version;
    if (args.size() > (takesCommand ? 2u : 1u)) {
      parsed.error = Fill(Tr("unexpected argument '%1'"), {args.back()});
      return parsed;
    }
    if (args.size() == 1) {
      parsed.request = request->second;
      return parsed;
    }
    return ParseArguments({args[1], "--help"});
  }
  const Command* shape = FindCommand(args[0]);
  if (shape == nullptr) {
    parsed.error = WithNearest(Fill(Tr("unknown command '%1'"), {args[0]}), args[0], CommandNames());
    return parsed;
  }
  parsed.command = shape;

  CLI::App app{Tr(shape->summary), "zhelvincfg-cli " + std::string(shape->name)};
  // "/x" is a file name on every system, never an option (CLI11 would take it for one on Windows).
  app.allow_windows_style_options(false);
  TranslateHelp(app, *shape);
  app.allow_extras();  // reported below in the tool's words
  // A valued option's values, by its names; a flag goes straight into parsed.
  std::map<std::string_view, std::vector<std::string>> values;
  for (const CommandOption& option : OptionsOf(*shape)) {
    const std::string names(option.names);
    if (option.flag != nullptr)
      app.add_flag(names, parsed.*option.flag, Tr(option.help));
    else
      AddSingleOption(app, names, std::string(option.valueName), values[option.names], Tr(option.help));
  }
  if (shape->takesKey)
    app.footer(Tr("With neither --key nor --key-file, the key is ZHELVINCFG_KEY from the environment."));
  if (!shape->operands.empty())
    app.add_option("FILE " + std::string(shape->operands), parsed.files, ItemsHelp(*shape))->type_name("");
  else if (shape->files > 0)
    app.add_option(shape->files == 2 ? "FILE_A FILE_B" : shape->takesCsv ? "TEMPLATE" : "FILE", parsed.files,
                   Tr(shape->files == 2 ? ComparedFileHelp : shape->takesMany ? FilesHelp : FileHelp))
        ->type_name("");
  if (!shape->operands.empty() || shape->takesCsv) app.footer(app.get_footer() + "\n\n" + ItemNamesHelp());
  parsed.error = EmptyJoinedValue(args);
  if (!parsed.error.empty()) return parsed;
  try {
    std::vector<std::string> reversed(args.rbegin(), args.rend() - 1);
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    parsed.request = Arguments::CommandHelp;
    parsed.help = app.help();
    return parsed;
  } catch (const CLI::ParseError& e) {
    parsed.error = MissingValue(e.what());
    return parsed;
  }

  std::vector<std::string> extras = app.remaining();
  std::erase(extras, "--");
  if (!shape->operands.empty() && parsed.files.size() > static_cast<std::size_t>(shape->files)) {
    parsed.operands.assign(parsed.files.begin() + shape->files, parsed.files.end());
    parsed.files.resize(static_cast<std::size_t>(shape->files));
  }
  if (!extras.empty() && extras.front().size() > 1 && extras.front().starts_with('-'))
    parsed.error = WithNearest(Fill(Tr("unknown option '%1'"), {extras.front()}), extras.front(), OptionNames(*shape));
  else if (!extras.empty())
    parsed.error = Fill(Tr("unexpected argument '%1'"), {extras.front()});
  else if (!shape->takesMany && parsed.files.size() > static_cast<std::size_t>(shape->files))
    parsed.error = Fill(Tr("unexpected argument '%1'"), {parsed.files[static_cast<std::size_t>(shape->files)]});
  parsed.key = Single(values["--key"], "--key", parsed.error);
  parsed.keyFile = Single(values["--key-file"], "--key-file", parsed.error);
  parsed.output = Single(values["-o,--output"], "-o", parsed.error).value_or(std::string{});
  parsed.panel = Single(values["--panel"], "--panel", parsed.error);
  parsed.csv = Single(values["--csv"], "--csv", parsed.error).value_or(std::string{});
  parsed.format = FormatOf(Single(values["--format"], "--format", parsed.error), parsed.error);
  if (parsed.error.empty()) parsed.error = CheckConflict(parsed);
  if (parsed.error.empty() && parsed.files.size() < static_cast<std::size_t>(shape->files))
    parsed.error = parsed.files.empty() ? Tr("no file given") : Tr("two files are needed");
  if (parsed.error.empty()) parsed.error = EditError(*shape, parsed);
  if (parsed.error.empty() && shape->needsOutput && parsed.output.empty())
    parsed.error = Tr("no output file given (-o OUT)");
  if (parsed.error.empty() && parsed.key && parsed.keyFile) parsed.error = Tr("give the key once: --key or --key-file");
  if (parsed.error.empty() && parsed.keyFile == "-" && std::count(parsed.files.begin(), parsed.files.end(), "-") > 0)
    parsed.error = Tr("standard input cannot hold both the key and the file");
  if (parsed.error.empty() && parsed.csv == "-" && (parsed.keyFile == "-" || parsed.files.front() == "-"))
    parsed.error = Tr("standard input can be read only once: give \"-\" for --csv or for one other file, not both");
  if (parsed.error.empty() && std::count(parsed.files.begin(), parsed.files.end(), "-") > 1)
    parsed.error = Tr("standard input can be read only once: give \"-\" as one FILE at most");
  return parsed;
}

}  // namespace zhelvin::cli
