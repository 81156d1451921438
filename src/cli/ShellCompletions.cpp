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
#include "format/ItemNames.h"

namespace zhelvin::cli {
namespace {

std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

std::vector<std::string> Quoted(std::vector<std::string> words, const std::string& quote) {
  for (std::string& word : words) word = quote + word + quote;
  return words;
}

std::string CommandNames() {
  std::vector<std::string> names;
  for (const Command& command : Commands) names.emplace_back(command.name);
  return Joined(names);
}

// The names of the command's options; with a kind, of those whose value is
// of that kind only.
std::string OptionNames(const Command& command, std::optional<OptionValue> kind = std::nullopt) {
  std::vector<std::string> names;
  for (const CommandOption& option : OptionsOf(command))
    if (!kind || option.value == *kind)
      for (std::string_view name : NamesOf(option)) names.emplace_back(name);
  return Joined(names);
}

// Every option whose value is one of some words, once: "--format) text json".
std::vector<CommandOption> ChoiceOptions() {
  // Options are the same when their names text is equal, and the first one found is kept. The
  // generated case looks at the option alone, not at the command, so options that share names
  // across commands must offer the same choices.
  std::vector<CommandOption> options;
  for (const Command& command : Commands)
    for (const CommandOption& option : OptionsOf(command))
      if (option.value == OptionValue::Choice && std::none_of(options.begin(), options.end(), [&](const auto& known) {
            return known.names == option.names;
          }))
        options.push_back(option);
  return options;
}

// Where history keeps its panels' folders, as a shell names it.
const std::string HistoryFolder = "${XDG_DATA_HOME:-$HOME/.local/share}/zhelvincfg/history";

// Replaces the first occurrence only. The mark must be in the text: find would otherwise give
// npos, for which replace throws std::out_of_range.
void Replace(std::string& text, std::string_view mark, const std::string& with) {
  text.replace(text.find(mark), mark.size(), with);
}

// The ITEMs that follow the command's FILE, by their readable names: every
// item for a command that reads them, those a page changes for one that
// gives them values. None for a command without ITEMs.
std::vector<std::string> ItemNames(const Command& command) {
  std::vector<std::string> names;
  // An '=' in the operands text marks a command that gives values; ItemSuffix makes the same test,
  // so the names offered and the suffix agree.
  const bool setting = command.operands.find('=') != std::string_view::npos;
  if (!command.operands.empty())
    for (const ItemAddress& item : AllItems())
      if (!setting || InputOf(item).editable) names.push_back(ReadableItemName(item));
  return names;
}

// What follows an ITEM typed: "=" and its value, or nothing.
std::string ItemSuffix(const Command& command) {
  return command.operands.find('=') == std::string_view::npos ? "" : "=";
}

// A case per command, setting its options, those followed by a file, a
// folder, a typed word, a panel or one of some words, and its ITEMs: lists
// between `open` and `close`, each ITEM between `quote`s.
std::string CommandCases(const std::string& open, const std::string& close, const std::string& quote) {
  std::string cases;
  for (const Command& command : Commands) {
    // Builds one shell assignment: items with the words a b becomes items="a b" for bash and
    // items=(a b) for zsh. The names used below must match the variables both scripts declare
    // local.
    const auto list = [&](const std::string& name, const std::string& words) {
      return " " + name + "=" + open + words + close;
    };
    // The options are listed again by kind of value, because the scripts choose what to offer from
    // the kind of the option before the cursor. Each case ends with a line break, since the
    // script's catch-all case follows the mark on the same line.
    cases += "    " + std::string(command.name) + ")" + list("options", OptionNames(command) + " --help") +
             list("fileOptions", OptionNames(command, OptionValue::File)) +
             list("folderOptions", OptionNames(command, OptionValue::Folder)) +
             list("typedOptions", OptionNames(command, OptionValue::Word)) +
             list("panelOptions", OptionNames(command, OptionValue::Panel)) +
             list("choiceOptions", OptionNames(command, OptionValue::Choice)) + "\n      " +
             list("items", Joined(Quoted(ItemNames(command), quote))) + list("itemSuffix", ItemSuffix(command)) + " ;;\n";
  }
  return cases;
}

// The script with the commands, their cases and the options of some words filled in.
std::string Filled(std::string script, const std::string& cases, const std::string& choices) {
  // All four marks must stand in the script, once each, because Replace changes one occurrence and
  // throws when there is none.
  Replace(script, "@COMMANDS@", CommandNames());
  Replace(script, "@CASES@", cases);
  Replace(script, "@CHOICES@", choices);
  Replace(script, "@HISTORY@", HistoryFolder);
  return script;
}

// The script tests in a fixed order: a command as first word, the value of the option before the
// cursor, an option, an ITEM once FILE is given, and else a file. The value comes before the dash
// test, since a word after a valued option is its value even when it starts with a dash.
std::string Bash() {
  // In this raw string a closing bracket followed directly by a double quote would end the text.
  // The blanks around $prev and the lists make whole words match: -o is not found inside --output.
  // If -o takes a value, the words -o OUT FILE after the command count as one: -o skips OUT, and
  // FILE makes given 1, so ITEMs come next. extglob is put back as the user had it.
  std::string script = R"(# bash completion for zhelvincfg-cli                     -*- shell-script -*-
# Made from the tool's command table when the tool is built.

_zhelvincfg_cli() {
  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
  local commands="@COMMANDS@"
  # Each line of what compgen offers is one word, blanks and all.
  if ((COMP_CWORD == 1)); then
    mapfile -t COMPREPLY < <(compgen -W "$commands help -h --help --version" -- "$cur")
    return
  fi
  # The command's options, those followed by a file, a folder, a typed word, a
  # panel or one of some words, and the ITEMs after its FILE.
  local options fileOptions folderOptions typedOptions panelOptions choiceOptions items itemSuffix
  case ${COMP_WORDS[1]} in
    help) ((COMP_CWORD == 2)) && mapfile -t COMPREPLY < <(compgen -W "$commands" -- "$cur"); return ;;
@CASES@    *) return ;;
  esac
  case $prev in
@CHOICES@  esac
  if [[ " $typedOptions " == *" $prev "* ]]; then
    return
  elif [[ " $panelOptions " == *" $prev "* ]]; then
    local panel panels=()
    for panel in "@HISTORY@"/*/; do
      [[ -d $panel ]] && panel=${panel%/} && panels+=("${panel##*/}")
    done
    mapfile -t COMPREPLY < <(compgen -W "${panels[*]}" -- "$cur")
    return
  elif [[ " $fileOptions " == *" $prev "* ]]; then
    mapfile -t COMPREPLY < <(compgen -f -- "$cur")
    return
  elif [[ " $folderOptions " == *" $prev "* ]]; then
    mapfile -t COMPREPLY < <(compgen -d -- "$cur")
    return
  fi
  if [[ $cur == -* ]]; then
    mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
    return
  fi
  # The words before this one that are no option nor an option's value: once
  # FILE is among them, ITEMs follow.
  local i given=0 valued=" $fileOptions $folderOptions $typedOptions $panelOptions $choiceOptions "
  for ((i = 2; i < COMP_CWORD; ++i)); do
    if [[ $valued == *" ${COMP_WORDS[i]} "* ]]; then
      ((++i))
    elif [[ ${COMP_WORDS[i]} != -* ]]; then
      ((++given))
    fi
  done
  if [[ -n $items ]] && ((given > 0)); then
    mapfile -t COMPREPLY < <(compgen -W "$items" -S "$itemSuffix" -- "$cur")
    [[ -n $itemSuffix ]] && compopt -o nospace
    return
  fi
  # The files the configurator opens, in any letter case, and folders.
  local extglob
  extglob=$(shopt -p extglob)
  shopt -s extglob
  mapfile -t COMPREPLY < <(compgen -f -X '!*.@([iI][nN][iI]|[gG][sS][mM]|[cC][rR][yY])' -- "$cur"; compgen -d -- "$cur")
  eval "$extglob"
}
complete -o filenames -F _zhelvincfg_cli zhelvincfg-cli
)";
  // The names text becomes the case pattern as it stands, so it must be one that both bash and zsh
  // accept.
  std::string choices;
  for (const CommandOption& option : ChoiceOptions())
    choices += "    " + std::string(option.names) + ")\n      mapfile -t COMPREPLY < <(compgen -W \"" +
               std::string(option.choices) + "\" -- \"$cur\")\n      return ;;\n";
  return Filled(script, CommandCases("\"", "\"", ""), choices);
}

// Follows the same order of tests as Bash, but with real arrays. zsh counts from 1, so the command
// is $words[2] and the count of given words starts at 3, where bash starts at 2.
std::string Zsh() {
  // The (Ie) subscript gives the index of an exactly equal element, or 0 when there is none, so
  // the arithmetic test is true just for a listed option. In the panels' pattern, N lets an empty
  // history give no names instead of an error, / keeps folders and :t cuts the path off.
  std::string script = R"(#compdef zhelvincfg-cli
# zsh completion for zhelvincfg-cli, made from the tool's command table when
# the tool is built.

_zhelvincfg-cli() {
  local -a commands options fileOptions folderOptions typedOptions panelOptions choiceOptions items
  local itemSuffix
  commands=(@COMMANDS@)
  if (( CURRENT == 2 )); then
    compadd -- $commands help -h --help --version
    return
  fi
  # The command's options, those followed by a file, a folder, a typed word, a
  # panel or one of some words, and the ITEMs after its FILE.
  case $words[2] in
    help) (( CURRENT == 3 )) && compadd -- $commands; return ;;
@CASES@    *) return 1 ;;
  esac
  local prev=$words[CURRENT-1]
  case $prev in
@CHOICES@  esac
  if (( ${typedOptions[(Ie)$prev]} )); then
    return
  elif (( ${panelOptions[(Ie)$prev]} )); then
    local -a panels
    panels=("@HISTORY@"/*(N/:t))
    compadd -- $panels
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
    return
  fi
  # The words before this one that are no option nor an option's value: once
  # FILE is among them, ITEMs follow.
  local -a valued
  valued=($fileOptions $folderOptions $typedOptions $panelOptions $choiceOptions)
  local -i i given=0
  for (( i = 3; i < CURRENT; ++i )); do
    if (( ${valued[(Ie)$words[i]]} )); then
      (( ++i ))
    elif [[ $words[i] != -* ]]; then
      (( ++given ))
    fi
  done
  if (( $#items && given > 0 )); then
    compadd -S "$itemSuffix" -- $items
  else
    # The files the configurator opens, in any letter case, and folders.
    _files -g '*.(#i)(ini|gsm|cry)(-.)'
  fi
}

_zhelvincfg-cli "$@"
)";
  std::string choices;
  for (const CommandOption& option : ChoiceOptions())
    choices += "    " + std::string(option.names) + ") compadd -- " + std::string(option.choices) + "; return ;;\n";
  // Unquoted, zsh would take the brackets of an ITEM for a pattern.
  return Filled(script, CommandCases("(", ")", "'"), choices);
}

// A text in fish's single quotes.
std::string FishQuoted(std::string_view text) {
  std::string quoted = "'";
  for (const char c : text) {
    // Inside fish's single quotes the quote and the backslash are the characters to escape:
    // command's becomes 'command\'s'.
    if (c == '\'' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "'";
}

// What fish shows beside a command or option: its help, without the full stop
// (fish shortens what does not fit).
std::string_view Described(std::string_view help) {
  if (help.ends_with('.')) help.remove_suffix(1);
  return help;
}

// fish's words for an option's names and its value.
std::string FishOption(const CommandOption& option) {
  std::string words;
  // Two dashes are tested first, as a long name starts with one dash as well: -o and --output give
  // -s o and -l output.
  for (std::string_view name : NamesOf(option))
    words += name.starts_with("--") ? " -l " + std::string(name.substr(2)) : " -s " + std::string(name.substr(1));
  // The script turns file names off for the whole tool with -f, so an option with a file needs -F
  // to bring them back. -x joins -r and -f: a value is required and files are not offered.
  switch (option.value) {
    case OptionValue::None: break;
    case OptionValue::File: words += " -r -F"; break;
    case OptionValue::Folder: words += " -x -a '(__fish_complete_directories)'"; break;
    case OptionValue::Word: words += " -x"; break;
    case OptionValue::Panel: words += " -x -a '(__zhelvincfg_cli_panels)'"; break;
    case OptionValue::Choice: words += " -x -a " + FishQuoted(option.choices); break;
  }
  return words;
}

// The names of every option followed by a value, once each.
std::string ValuedOptionNames() {
  // One list serves all commands here, unlike the lists per command in bash and zsh. A name must
  // therefore take a value in each command that has it or in none, or the word after it is
  // miscounted.
  std::vector<std::string> names;
  for (const Command& command : Commands)
    for (const CommandOption& option : OptionsOf(command))
      if (option.value != OptionValue::None)
        for (std::string_view name : NamesOf(option))
          if (std::find(names.begin(), names.end(), name) == names.end()) names.emplace_back(name);
  return Joined(names);
}

std::string Fish() {
  const std::string tool = "complete -c zhelvincfg-cli";
  std::string script = "# fish completion for zhelvincfg-cli, made from the tool's command table when\n"
                       "# the tool is built.\n\nset -l commands " +
                       CommandNames() + "\n\n" + tool + " -f\n";
  // $commands is local to the script while it is loaded, so the conditions name it in double
  // quotes: fish then puts the names in at once, and the stored condition does not need the
  // variable when it runs at completion time.
  const std::string beforeCommand = tool + " -n \"not __fish_seen_subcommand_from $commands help\"";
  for (const Command& command : Commands)
    script += beforeCommand + " -a " + std::string(command.name) + " -d " + FishQuoted(Described(command.summary)) + "\n";
  script += beforeCommand + " -a help -d 'Show the usage, or a command\\'s options'\n";
  script += beforeCommand + " -s h -d 'Show the usage lines and the commonest options'\n";
  script += beforeCommand + " -l help -d 'Show the usage'\n";
  script += beforeCommand + " -l version -d 'Show the version'\n";
  script += tool + " -n \"__fish_seen_subcommand_from help; and not __fish_seen_subcommand_from $commands\" -a \"$commands\"\n\n";
  script += tool + " -n \"__fish_seen_subcommand_from $commands\" -l help -d 'Show the command\\'s options'\n";
  // commandline -opc leaves out the word being completed, and the slice from 3 drops the tool and
  // the command. For -o OUT FILE, -o sets skip to 1, OUT sets it back to 0 and FILE returns 0,
  // which fish takes as true. While FILE itself is being typed the answer is still false.
  script += R"(# The panels of the history: its folders' names.
function __zhelvincfg_cli_panels
    set -l data ~/.local/share
    set -q XDG_DATA_HOME; and set data $XDG_DATA_HOME
    for folder in $data/zhelvincfg/history/*/
        basename $folder
    end
end
# Whether the command's FILE stands before the word completed: a word after
# the command that is no option nor an option's value.
function __zhelvincfg_cli_file_given
    set -l valued )" + ValuedOptionNames() + R"(
    set -l skip 0
    for token in (commandline -opc)[3..-1]
        if test $skip = 1
            set skip 0
        else if contains -- $token $valued
            set skip 1
        else if not string match -q -- '-*' $token
            return 0
        end
    end
    return 1
end
# The files the configurator opens, in any letter case, and folders.
function __zhelvincfg_cli_configurations
    for name in (commandline -ct | string unescape)*
        if test -d $name
            echo $name/
        else if string match -qri '\.(ini|gsm|cry)$' -- $name
            echo $name
        end
    end
end
)";
  for (const Command& command : Commands) {
    const std::string name(command.name);
    for (const CommandOption& option : OptionsOf(command))
      script += tool + " -n '__fish_seen_subcommand_from " + name + "'" + FishOption(option) + " -d " +
                FishQuoted(Described(option.help)) + "\n";
    // Its files, and after FILE its ITEMs.
    std::vector<std::string> items = ItemNames(command);
    // With ITEMs, files are offered until FILE is given; without them the condition is the command
    // alone, so a command with several files gets them each time.
    if (command.files > 0)
      script += tool + " -n '__fish_seen_subcommand_from " + name +
                (items.empty() ? "" : "; and not __zhelvincfg_cli_file_given") +
                "' -a '(__zhelvincfg_cli_configurations)'\n";
    if (!items.empty()) {
      for (std::string& item : items) item += ItemSuffix(command);
      script += tool + " -n '__fish_seen_subcommand_from " + name + "; and __zhelvincfg_cli_file_given' -a " +
                FishQuoted(Joined(items)) + "\n";
    }
  }
  return script;
}

}  // namespace
}  // namespace zhelvin::cli

// Exits with 2 for wrong arguments and 1 for a failed write; files written before the failure
// stay. The folder must already exist, because ofstream makes none.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " FOLDER\n";
    return 2;
  }
  const std::string folder = argv[1];
  // zsh loads completions from files whose names start with an underscore, so that name must keep
  // it.
  const struct {
    const char* name;
    std::string (*script)();
  } files[] = {{"zhelvincfg-cli.bash", zhelvin::cli::Bash},
               {"_zhelvincfg-cli", zhelvin::cli::Zsh},
               {"zhelvincfg-cli.fish", zhelvin::cli::Fish}};
  for (const auto& file : files) {
    // Binary mode keeps each line end a single line feed on every platform; the shells would take
    // a carriage return as part of the text.
    std::ofstream out(folder + "/" + file.name, std::ios::binary);
    out << file.script();
    // A file that could not be opened shows here too: writing to its stream sets the error state,
    // which flush does not clear.
    if (!out.flush()) {
      std::cerr << "cannot write " << folder << "/" << file.name << "\n";
      return 1;
    }
  }
  return 0;
}
