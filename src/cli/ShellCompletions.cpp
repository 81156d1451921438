// Writes the shell completions of zhelvincfg-cli (bash, zsh, fish) into the
// folder named on its command line, made from the command table: a command
// or option added to the table is completed without another edit. Run when
// the tool is built; the descriptions fish shows are the table's English.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CommandOptions.h"
#include "cli/Commands.h"

namespace zhelvin::cli {
namespace {

// The blank goes in front of a word only once there is text, so an empty list gives an empty
// string and two words give one blank between them.
std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

// The same list fills the scripts' command variable in all three shells.
std::string CommandNames() {
  std::vector<std::string> names;
  for (const Command& command : Commands) names.emplace_back(command.name);
  return Joined(names);
}

// The names of the command's options; with a kind, of those whose value is
// of that kind only.
std::string OptionNames(const Command& command, std::optional<OptionValue> kind = std::nullopt) {
  // Without a kind all options pass the test; with one, an option adds all its spellings or none,
  // so a short and a long name are completed alike.
  std::vector<std::string> names;
  for (const CommandOption& option : OptionsOf(command))
    if (!kind || option.value == *kind)
      for (std::string_view name : NamesOf(option)) names.emplace_back(name);
  return Joined(names);
}

// Every option whose value is one of some words, once: "--format) text json".
std::vector<CommandOption> ChoiceOptions() {
  // The scripts choose these words by the option alone, not by the command. Options with the same
  // names therefore share one entry, the first one met, and commands that share such an option
  // must offer the same choices.
  std::vector<CommandOption> options;
  for (const Command& command : Commands)
    for (const CommandOption& option : OptionsOf(command))
      if (option.value == OptionValue::Choice && std::none_of(options.begin(), options.end(), [&](const auto& known) {
            return known.names == option.names;
          }))
        options.push_back(option);
  return options;
}

// Fills in the first place of the mark only. The mark must be in the text: otherwise find gives
// npos and replace throws std::out_of_range.
void Replace(std::string& text, std::string_view mark, const std::string& with) {
  text.replace(text.find(mark), mark.size(), with);
}

// A case per command, setting its options and those followed by a file, a
// folder or a typed word: lists between `open` and `close`.
std::string CommandCases(const std::string& open, const std::string& close) {
  // The delimiters decide what the shell gets: quotes make one string for bash, parentheses an
  // array for zsh. A command without options of some kind still sets that list, to an empty one,
  // so the tests further down the script can rely on it.
  std::string cases;
  for (const Command& command : Commands)
    cases += "    " + std::string(command.name) + ") options=" + open + OptionNames(command) + " --help" + close +
             " fileOptions=" + open + OptionNames(command, OptionValue::File) + close + " folderOptions=" + open +
             OptionNames(command, OptionValue::Folder) + close + " typedOptions=" + open +
             OptionNames(command, OptionValue::Word) + close + " ;;\n";
  return cases;
}

// The script with the commands, their cases and the options of some words filled in.
std::string Filled(std::string script, const std::string& cases, const std::string& choices) {
  // The script is a copy of its own, changed in place. Each mark stands in it once, as Replace
  // fills no second one.
  Replace(script, "@COMMANDS@", CommandNames());
  Replace(script, "@CASES@", cases);
  Replace(script, "@CHOICES@", choices);
  return script;
}

// The script first looks at the word before the cursor: an option with fixed choices offers those,
// a typed word offers nothing, a file or folder option offers paths. Only then does it look at the
// current word, where a leading dash asks for options and anything else for configuration files.
std::string Bash() {
  // The marks for cases and choices share a line with the text after them, because the inserted
  // text ends its own lines. With nothing inserted, the script's next line simply starts there.
  std::string script = R"(# bash completion for zhelvincfg-cli                     -*- shell-script -*-
# Made from the tool's command table when the tool is built.

_zhelvincfg_cli() {
  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
  local commands="@COMMANDS@"
  if ((COMP_CWORD == 1)); then
    COMPREPLY=($(compgen -W "$commands --help --version" -- "$cur"))
    return
  fi
  # The command's options, and those followed by a file, a folder or a typed word.
  local options fileOptions folderOptions typedOptions
  case ${COMP_WORDS[1]} in
@CASES@    *) return ;;
  esac
  case $prev in
@CHOICES@  esac
  if [[ " $typedOptions " == *" $prev "* ]]; then
    return
  elif [[ " $fileOptions " == *" $prev "* ]]; then
    COMPREPLY=($(compgen -f -- "$cur"))
    return
  elif [[ " $folderOptions " == *" $prev "* ]]; then
    COMPREPLY=($(compgen -d -- "$cur"))
    return
  fi
  if [[ $cur == -* ]]; then
    COMPREPLY=($(compgen -W "$options" -- "$cur"))
    return
  fi
  # The files the configurator opens, in any letter case, and folders.
  local extglob
  extglob=$(shopt -p extglob)
  shopt -s extglob
  COMPREPLY=($(compgen -f -X '!*.@([iI][nN][iI]|[gG][sS][mM]|[cC][rR][yY])' -- "$cur") $(compgen -d -- "$cur"))
  eval "$extglob"
}
complete -o filenames -F _zhelvincfg_cli zhelvincfg-cli
)";
  // The names are pasted as they stand in front of the parenthesis, so their spelling in the table
  // has to be a valid shell case pattern.
  std::string choices;
  for (const CommandOption& option : ChoiceOptions())
    choices += "    " + std::string(option.names) + ")\n      COMPREPLY=($(compgen -W \"" + std::string(option.choices) +
               "\" -- \"$cur\"))\n      return ;;\n";
  // As the lists are strings here, the script searches them with blanks on both sides, so that an
  // option does not match as a part of a longer one.
  return Filled(script, CommandCases("\"", "\""), choices);
}

// Follows the same order of tests as the bash script. zsh counts the words from 1 with the program
// as the first, so the command is word 2 here where bash has index 1. The lists are arrays, and
// the (Ie) subscript gives the index of an exact match, or 0, which counts as false.
std::string Zsh() {
  std::string script = R"(#compdef zhelvincfg-cli
# zsh completion for zhelvincfg-cli, made from the tool's command table when
# the tool is built.

_zhelvincfg-cli() {
  local -a commands options fileOptions folderOptions typedOptions
  commands=(@COMMANDS@)
  if (( CURRENT == 2 )); then
    compadd -- $commands --help --version
    return
  fi
  # The command's options, and those followed by a file, a folder or a typed word.
  case $words[2] in
@CASES@    *) return 1 ;;
  esac
  local prev=$words[CURRENT-1]
  case $prev in
@CHOICES@  esac
  if (( ${typedOptions[(Ie)$prev]} )); then
    return
  elif (( ${fileOptions[(Ie)$prev]} )); then
    _files
    return
  elif (( ${folderOptions[(Ie)$prev]} )); then
    _files -/
    return
  fi
  if [[ $PREFIX == -* ]]; then
    compadd -- $options
  else
    # The files the configurator opens, in any letter case, and folders.
    _files -g '*.(#i)(ini|gsm|cry)(-.)'
  fi
}

_zhelvincfg-cli "$@"
)";
  // The choices are pasted without quotes, so that compadd takes them as separate candidates.
  std::string choices;
  for (const CommandOption& option : ChoiceOptions())
    choices += "    " + std::string(option.names) + ") compadd -- " + std::string(option.choices) + "; return ;;\n";
  return Filled(script, CommandCases("(", ")"), choices);
}

// A text in fish's single quotes.
std::string FishQuoted(std::string_view text) {
  std::string quoted = "'";
  for (const char c : text) {
    // These two are the only characters fish treats specially inside single quotes: it's becomes
    // 'it\'s'.
    if (c == '\'' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "'";
}

// What fish shows beside a command or option: its help, without the full stop
// (fish shortens what does not fit).
std::string_view Described(std::string_view help) {
  // Takes off one stop at the very end; those between sentences stay.
  if (help.ends_with('.')) help.remove_suffix(1);
  return help;
}

// fish's words for an option's names and its value.
std::string FishOption(const CommandOption& option) {
  std::string words;
  // fish wants the names without their dashes: --format becomes -l format, and -o becomes -s o.
  for (std::string_view name : NamesOf(option))
    words += name.starts_with("--") ? " -l " + std::string(name.substr(2)) : " -s " + std::string(name.substr(1));
  // Fish turns file completion off for the whole tool, so a file option needs -F to bring it back
  // beside -r, which demands a value. The others use -x, which demands a value and offers no
  // files.
  switch (option.value) {
    case OptionValue::None: break;
    case OptionValue::File: words += " -r -F"; break;
    case OptionValue::Folder: words += " -x -a '(__fish_complete_directories)'"; break;
    case OptionValue::Word: words += " -x"; break;
    case OptionValue::Choice: words += " -x -a " + FishQuoted(option.choices); break;
  }
  return words;
}

// Unlike the other two, this script is no function with tests but a list of complete lines, each
// with its own condition: no command typed yet, some command typed, or one particular command
// typed.
std::string Fish() {
  const std::string tool = "complete -c zhelvincfg-cli";
  std::string script = "# fish completion for zhelvincfg-cli, made from the tool's command table when\n"
                       "# the tool is built.\n\nset -l commands " +
                       CommandNames() + "\n\n" + tool + " -f\n";
  const std::string beforeCommand = tool + " -n \"not __fish_seen_subcommand_from $commands\"";
  for (const Command& command : Commands)
    script += beforeCommand + " -a " + std::string(command.name) + " -d " + FishQuoted(Described(command.summary)) + "\n";
  script += beforeCommand + " -l help -d 'Show the usage'\n";
  script += beforeCommand + " -l version -d 'Show the version'\n\n";
  script += tool + " -n \"__fish_seen_subcommand_from $commands\" -l help -d 'Show the command\\'s options'\n";
  std::vector<std::string> takingFiles;
  for (const Command& command : Commands) {
    for (const CommandOption& option : OptionsOf(command))
      script += tool + " -n '__fish_seen_subcommand_from " + std::string(command.name) + "'" + FishOption(option) +
                " -d " + FishQuoted(Described(option.help)) + "\n";
    // Only commands that take files are offered configurations as plain arguments; for the others
    // fish shows just their options.
    if (command.files > 0) takingFiles.emplace_back(command.name);
  }
  // The function expands the word being typed as a wildcard. Folders get a slash at the end, so
  // that the user can go on into them, and files pass only with one of the three endings.
  script += R"(# The files the configurator opens, in any letter case, and folders.
function __zhelvincfg_cli_configurations
    for name in (commandline -ct)*
        if test -d $name
            echo $name/
        else if string match -qri '\.(ini|gsm|cry)$' -- $name
            echo $name
        end
    end
end
)";
  script += tool + " -n '__fish_seen_subcommand_from " + Joined(takingFiles) +
            "' -a '(__zhelvincfg_cli_configurations)'\n";
  return script;
}

}  // namespace
}  // namespace zhelvin::cli

// The folder must exist already, since opening a file does not create it. Returns 2 for a wrong
// call and 1 at the first script that cannot be written; scripts written before it stay.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " FOLDER\n";
    return 2;
  }
  const std::string folder = argv[1];
  // zsh finds a completion function by its file name, so the underscore in front belongs to the
  // name.
  const struct {
    const char* name;
    std::string (*script)();
  } files[] = {{"zhelvincfg-cli.bash", zhelvin::cli::Bash},
               {"_zhelvincfg-cli", zhelvin::cli::Zsh},
               {"zhelvincfg-cli.fish", zhelvin::cli::Fish}};
  for (const auto& file : files) {
    // Binary mode keeps the line ends as LF on Windows too, as the shells need them.
    std::ofstream out(folder + "/" + file.name, std::ios::binary);
    out << file.script();
    // Flushing brings out errors still held back by the buffer, and a file that did not open fails
    // here as well.
    if (!out.flush()) {
      std::cerr << "cannot write " << folder << "/" << file.name << "\n";
      return 1;
    }
  }
  return 0;
}
