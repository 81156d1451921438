/*
 * Holds the command table and builds the usage texts from it. RunCli calls a row's run function
 * and reads its output flags, and CommandOptions.cpp picks the row's options by the others. A
 * row's usage text serves twice: SynopsesOf cuts the synopsis lines out of it for the "Usage:"
 * block at the top, and UsageText prints it whole further down. Texts are stored untranslated and
 * go through Tr each time a usage text is built, so the layout of a translation matters as much as
 * that of the English.
 */
#include "cli/Commands.h"

#include <algorithm>
#include <iterator>

#include "cli/Translate.h"

namespace zhelvin::cli {

namespace {

constexpr std::string_view Program = "zhelvincfg-cli";

// What follows the commands' lines in the usage: help and version.
constexpr std::string_view HelpSynopses[] = {"help [COMMAND]", "-h | --help | --version"};

// The short help (-h) after the usage: the commonest options and where to read on.
constexpr std::string_view ShortTail = TrLater(
    "\n"
    "Common options:\n"
    "  --key KEY, --key-file FILE\n"
    "                   The key of an enciphered (.cry) file, or a file whose\n"
    "                   first line it is; ZHELVINCFG_KEY when neither is given.\n"
    "  -o, --output OUT The file to write instead of standard output.\n"
    "  -r, --recursive  Walk the subfolders of the folders among the FILEs too.\n"
    "  --format json    One JSON object per file, one a line.\n"
    "  -0, --null       End each FILE of the line per file with a NUL byte.\n"
    "\n"
    "'zhelvincfg-cli --help' tells all; 'zhelvincfg-cli help COMMAND' tells a\n"
    "command's options.\n");

// Stands between the usage lines and the commands' own texts. It ends with the heading "Commands:"
// and a line end because UsageText appends the first command's usage directly after it. The
// numbers beside the statuses are plain text that repeats ExitCode in Cli.h: unreadable 3,
// signature 4, size 5, key 6. A change to the enum has to be made here by hand, and in the
// translations of this text.
constexpr std::string_view UsageHead = TrLater(
    "FILE is a plain configuration text (.ini, .gsm or any other name) or, when\n"
    "its name ends in \".cry\" (in any case), an enciphered configuration that is\n"
    "opened with KEY. \"-\" reads a plain text from standard input. Only regular\n"
    "files are read (links followed); diff takes a folder as the config.ini in\n"
    "it, and info, check and normalize --check as the files in it (below). A\n"
    "plain FILE of more than 1048576 bytes (1 MiB) is refused: a real\n"
    "configuration has under 10 KB. A text that ends at a NUL byte is read only\n"
    "up to it, as the configurator and the panel read it; normalize, sheet and\n"
    "diff then say so on standard error and go on.\n"
    "\n"
    "info, check and normalize --check take several FILEs and folders. A folder\n"
    "stands for the configuration files in it, in name order: the regular files\n"
    "(links followed) whose names end in .ini, .gsm or .cry in any letter case,\n"
    "as the configurator's open dialog offers them; with -r those of its\n"
    "subfolders too. Each file gets one line, \"FILE<TAB>STATUS\" and the\n"
    "command's fields, a file that fails among them; one FILE that is no folder\n"
    "is printed as the command describes. STATUS is ok, broken or warnings\n"
    "(check), differs (normalize --check), unreadable (3), signature (4), size (5)\n"
    "or key (6).\n"
    "\n"
    "Commands:\n");

// Follows the last command's usage directly, so it opens with an option line in the same two-blank
// layout. Its options are described a second time in the rows of CommandOptions.cpp, which feed a
// command's own options: a change to --force, say, touches both. The exit codes repeat ExitCode.
// Code 9 ranks out of numeric order: files with 0, 9 and 1 together give 1, as a broken rule
// outweighs a warning. 141 is 128 plus 13, the number of SIGPIPE.
constexpr std::string_view UsageTail = TrLater(
    "  -h               Show the usage lines and the commonest options.\n"
    "  --help, help     Show this text; help COMMAND (or COMMAND --help) shows the\n"
    "                   command's options.\n"
    "  --version        Show the tool's version.\n"
    "\n"
    "Key options (--key or --key-file; with neither, ZHELVINCFG_KEY):\n"
    "  --key KEY, --key=KEY\n"
    "                   The key of an enciphered file, in the terminal's encoding\n"
    "                   (UTF-8); every character must exist in Windows-1251. Blanks\n"
    "                   around it are dropped. The tool never asks for a key. A\n"
    "                   plain file is read without a key; the key is then ignored.\n"
    "                   Other users can see a key on the command line: prefer\n"
    "  --key-file FILE  the first line of FILE, a regular file (\"-\": standard\n"
    "                   input), of at most 4096 bytes, in UTF-8 (with or without\n"
    "                   a byte-order mark) or Windows-1251, or\n"
    "  ZHELVINCFG_KEY   the environment variable, used when neither option is given.\n"
    "  -o, --output OUT The file normalize, sheet or set writes, new or replaced\n"
    "                   whole: the output goes into a temporary file beside OUT\n"
    "                   that then takes its place, so a failed write leaves OUT as\n"
    "                   it was. An OUT that is a folder, FIFO, socket, device,\n"
    "                   dangling link or write-protected file, or in a folder that\n"
    "                   cannot be written, is refused with exit code 7 before any\n"
    "                   work. \"-o -\" writes to standard output.\n"
    "  -o, --output DIR The folder, already there, that template writes its files\n"
    "                   into, each as an OUT; a DIR that is no folder exits 7.\n"
    "  --csv SITES.csv  The table of sites template reads (\"-\": standard input).\n"
    "  --force          Let template replace the files already in DIR.\n"
    "  -r, --recursive  Walk the subfolders of every folder among the FILEs too.\n"
    "  -0, --null       In the line per file, a NUL byte instead of the TAB after\n"
    "                   FILE, so that a name that holds a TAB or a line end is\n"
    "                   read whole (as find -print0 writes names).\n"
    "  --format FORMAT  text (the default) or json: one JSON object per file, one\n"
    "                   line each (JSON Lines), its fields described in\n"
    "                   zhelvincfg-cli(1).\n"
    "  --show-secrets   diff shows the passwords and file keys as they are, not as\n"
    "                   asterisks.\n"
    "  --               Everything after it is a FILE, even when it starts with \"-\".\n"
    "\n"
    "An option without its value (\"--key=\", an empty OUT), \"-\" as both files\n"
    "of diff and a --panel ID that is no identifier are usage errors.\n"
    "\n"
    "Exit codes: 0 success; 1 (check) a rule is broken or the text ends at a NUL\n"
    "byte, (set, template) a rule is broken after the change, (diff) the\n"
    "configurations differ, (normalize --check) a file is not as saved; 2 usage\n"
    "error; 3 a file (or the key file) cannot be read or is not a regular file (a\n"
    "folder, FIFO, socket or device), or a folder of the history cannot be read;\n"
    "4 an enciphered file without the signature line; 5 an enciphered file of a\n"
    "wrong size, or a plain file over 1048576 bytes; 6 an enciphered file without a\n"
    "key, with a wrong key, or damaged; 7 the output cannot be written: standard\n"
    "output (a full disk, not a pipe its reader closed) or OUT (not a regular file,\n"
    "write-protected, a full disk, a file-size limit, a file template would replace\n"
    "without --force), OUT then left as it was; 8 OUT holds the output, but its\n"
    "disk did not confirm the write (check the disk); 9 (check) no rule is broken,\n"
    "but lines of the file are not carried as written; 10 (template) a line of\n"
    "SITES.csv is wrong; 141 standard output is a pipe its reader closed (head -1):\n"
    "the tool ends quietly, as a program SIGPIPE ends. A key file that is not a\n"
    "regular file or has a longer first line than 4096 bytes exits 3. Over several\n"
    "files the exit code is the highest of the files' codes, 9 counting above 0\n"
    "only: 0 when every file is fine, 9 when a file has warnings, 1 when a file\n"
    "breaks a rule (or is not as saved) and every file was read, 3 to 6 when a file\n"
    "was not read.\n"
    "Errors are written to standard error in UTF-8.\n");

}  // namespace

// Each command's run function, defined in its command's file; only this
// table calls them.
CommandFunction RunNormalize, RunInfo, RunCheck, RunSheet, RunDiff, RunHistory, RunGet, RunSet, RunTemplate;

// The order of the rows is the order of the commands in the usage texts. Designated initializers
// must follow the order of the members in Command, and a flag left out takes its default there. In
// a usage text a synopsis line starts with two blanks and the command's name, while its
// description is indented further; SynopsesOf tells them apart by that alone. needsOutput makes
// RunCli send the text of run to standard output even when OUT is given, and outputIsFolder makes
// it skip CheckOutputFile, which expects a file.
const std::vector<Command> Commands = {
    {.name = "normalize",
     .summary = TrLater("Writes the configuration of FILE as the configurator saves it."),
     .usage = TrLater(
         "  normalize [--key KEY] FILE [-o OUT]\n"
         "                   Read FILE as the configurator opens it (factory defaults,\n"
         "                   then every command the file holds) and write what saving\n"
         "                   it from the window with no edit writes: Windows-1251 bytes,\n"
         "                   CR LF after every line. Station and own addresses and\n"
         "                   access points are stored with commas, the identifier and\n"
         "                   the key parts as upper-case digits of their full width,\n"
         "                   GPRS (sm) as 1 or 0, the ban on arming without GPRS (ci)\n"
         "                   only while GPRS is on, phones called with a connection\n"
         "                   (dn) only in the message sets the data mode (ds) allows\n"
         "                   (others become set 1), and the dialling phones in the\n"
         "                   order of the GSM page, so the output reads back as the\n"
         "                   same configuration and normalize of it is itself. An\n"
         "                   enciphered file whose text holds no file key (ks 1) gets\n"
         "                   KEY as both file keys, as in the window. Writes to OUT\n"
         "                   instead of standard output.\n"
         "  normalize --check [-r] [--key KEY] FILE...\n"
         "                   Write nothing; tell of every file whether it is already\n"
         "                   what normalize writes of it (ok) or not (differs). Exits\n"
         "                   1 when one differs.\n"),
     .files = 1, .takesKey = true, .takesOutput = true, .needsOutput = false, .takesPanel = false,
     .takesMany = true, .takesCheck = true, .run = RunNormalize},
    {.name = "info",
     .summary = TrLater("Prints the device name and the identifier of FILE."),
     .usage = TrLater(
         "  info [-r] [--format json] FILE...\n"
         "                   Print the device name, a TAB and the identifier as the file\n"
         "                   list shows them, in UTF-8, the name without the blanks that\n"
         "                   pad it. For an enciphered file these come from its clear\n"
         "                   header; no key is needed.\n"),
     .files = 1, .takesKey = false, .takesOutput = false, .needsOutput = false, .takesPanel = false,
     .takesMany = true, .takesFormat = true, .run = RunInfo},
    {.name = "check",
     .summary = TrLater("Lists the rules the configuration of FILE breaks."),
     .usage = TrLater(
         "  check [-r] [--format json] [--key KEY] FILE...\n"
         "                   Open FILE as normalize does and run every rule the\n"
         "                   configurator checks before saving, asking nothing and\n"
         "                   changing nothing. Prints every broken rule, one line each\n"
         "                   in UTF-8: the page, the item (e.g. \"lm 4 value 2\"), the\n"
         "                   error and the recommendation, separated by TABs. A text\n"
         "                   that ends at a NUL byte is read only up to it, by the\n"
         "                   configurator and the panel alike; a line before the rules\n"
         "                   then tells so: \"Текст\", \"offset N\", \"the text ends at a\n"
         "                   NUL byte at offset N; the rest is not read\" and a\n"
         "                   recommendation, N counting the file's bytes from 0 (the\n"
         "                   deciphered text's for an enciphered file). Every line of\n"
         "                   the file that the configurator does not carry as written\n"
         "                   (a number out of range, a command it does not know, the\n"
         "                   rest of a line after a command, a command whose values do\n"
         "                   not fit, an instance set again further down, a list of\n"
         "                   more than 16 numbers) is a warning, listed before the\n"
         "                   rules: the page, \"line N\", why, and what saving writes\n"
         "                   instead; passwords and file keys show as asterisks. Exits\n"
         "                   1 when a rule is broken or the text ends at a NUL byte,\n"
         "                   else 9 when there is a warning (status warnings), else 0;\n"
         "                   a file with warnings only is read like any other. Over\n"
         "                   several files the field after the status is the number\n"
         "                   of those lines.\n"),
     .files = 1, .takesKey = true, .takesOutput = false, .needsOutput = false, .takesPanel = false,
     .takesMany = true, .takesFormat = true, .run = RunCheck},
    {.name = "sheet",
     .summary = TrLater("Writes the configuration sheet of FILE as a PDF."),
     .usage = TrLater(
         "  sheet [--key KEY] FILE -o OUT.pdf\n"
         "                   Open FILE as normalize does and write its configuration\n"
         "                   sheet, the record the configurator prints, to OUT.pdf as\n"
         "                   A4 pages with searchable text. The identifier is shown\n"
         "                   grouped (0000-0000-0000) and the print date is today's.\n"
         "                   No display is needed: the tool draws offscreen unless\n"
         "                   QT_QPA_PLATFORM names another Qt platform.\n"),
     .files = 1, .takesKey = true, .takesOutput = true, .needsOutput = true, .takesPanel = false,
     .run = RunSheet},
    {.name = "diff",
     .summary = TrLater("Lists the settings in which the configurations of FILE_A and FILE_B differ."),
     .usage = TrLater(
         "  diff [--format json] [--show-secrets] [--key KEY] FILE_A FILE_B\n"
         "                   Open both files as normalize does (with the same key) and\n"
         "                   print every setting in which the configurations, as saved,\n"
         "                   differ, one line each in UTF-8: the page, the item (as\n"
         "                   check names it), the line of FILE_A and the line of\n"
         "                   FILE_B, separated by TABs. Before them, every line of\n"
         "                   either file that the configurator does not carry as\n"
         "                   written (the lines check warns of): the page, \"line N of\n"
         "                   FILE: why\", the line as it stands on its file's side and\n"
         "                   on the other what the other file's configuration writes\n"
         "                   for it (nothing for a line of no command). Passwords and\n"
         "                   file keys show as asterisks, a changed one as a changed\n"
         "                   line; --show-secrets shows them as they are. Exits 0 when\n"
         "                   nothing is listed, 1 otherwise.\n"
         "                   A FILE that is a folder stands for the config.ini\n"
         "                   in it: the folder of a history entry, as history prints\n"
         "                   it, for the configuration that was on the panel's disk\n"
         "                   before that write; the configuration written then is the\n"
         "                   entry's written.ini.\n"),
     .files = 2, .takesKey = true, .takesOutput = false, .needsOutput = false, .takesPanel = false,
     .takesFormat = true, .takesShowSecrets = true, .run = RunDiff},
    {.name = "history",
     .summary = TrLater("Lists the device writes kept in the history, newest first, one line each: the time, the "
                        "panel, the alias and identifier before the write, those written, the number of changes and "
                        "the entry's folder, separated by TABs."),
     .usage = TrLater(
         "  history [--panel ID]\n"
         "                   List the device writes kept in the history (the folder\n"
         "                   zhelvincfg/history in $XDG_DATA_HOME, by default\n"
         "                   ~/.local/share), newest first, one line each in UTF-8,\n"
         "                   separated by TABs: the time of the write (the entry's\n"
         "                   name, YYYY-MM-DD_HH-MM-SS), the panel (the identifier of\n"
         "                   the configuration that was on the disk as twelve digits,\n"
         "                   or \"unknown\"), the alias and the identifier of that\n"
         "                   configuration, the alias and the identifier of the one\n"
         "                   written, the number of settings in which they differ (the\n"
         "                   lines diff prints), and the entry's folder. --panel ID\n"
         "                   lists that panel's entries only: ID as the panel field\n"
         "                   shows it or the identifier as info prints it\n"
         "                   (0000-0000-A17B), letter case ignored. An empty or\n"
         "                   missing history lists nothing and exits 0.\n"),
     .files = 0, .takesKey = false, .takesOutput = false, .needsOutput = false, .takesPanel = true,
     .run = RunHistory},
    // Scripted edits: single items by name, and configurations made from a template.
    {.name = "get",
     .summary = TrLater("Prints the values of ITEMs of the configuration of FILE, one a line."),
     .usage = TrLater(
         "  get [--key KEY] FILE ITEM...\n"
         "                   Open FILE as normalize does and print the value of every\n"
         "                   ITEM, one a line in the order asked, in UTF-8, as the page\n"
         "                   shows it: numbers in decimal, lists as numbers separated\n"
         "                   by commas (1,2,16), addresses with dots (192.168.001.010),\n"
         "                   access points with dots, the identifier and key parts in\n"
         "                   dash-separated groups, a key's learned code as asterisks.\n"
         "                   ITEM names a parameter of an instance of a command in the\n"
         "                   words of the pages, PAGE.OBJECT[N].PARAMETER\n"
         "                   (sms.phone[3].number, loops.loop[5].delay,\n"
         "                   mode.exit_delay), or by its code, CODE N.P (sn3.2, lm5.2,\n"
         "                   xo.1): P is 1 or 2, the parameter, and N the instance,\n"
         "                   left out where the command has one. The manual page lists\n"
         "                   every readable name; letter case does not matter.\n"),
     .files = 1, .takesKey = true, .takesOutput = false, .needsOutput = false, .takesPanel = false,
     .run = RunGet, .operands = "ITEM"},
    {.name = "set",
     .summary = TrLater("Changes ITEMs of the configuration of FILE and writes it as the configurator saves it."),
     .usage = TrLater(
         "  set [--key KEY] FILE ITEM=VALUE... [-o OUT | -i] [--no-check]\n"
         "                   Open FILE as normalize does, give every ITEM (as get names\n"
         "                   it) its VALUE, typed as get prints it, and write the\n"
         "                   configuration as normalize does: to standard output, to\n"
         "                   OUT, or with -i over FILE itself (never a .cry file; the\n"
         "                   tool writes plain texts only). A VALUE must be one the\n"
         "                   item's box on its page lets in: a number within the\n"
         "                   command's range, a text of the characters and length the\n"
         "                   box takes; one that is not, an unknown ITEM or one no page\n"
         "                   changes exits 2. Then every rule the configurator checks\n"
         "                   before saving runs: a broken rule is printed as check\n"
         "                   prints it and exits 1, unless --no-check. Nothing is\n"
         "                   written when the command fails.\n"),
     .files = 1, .takesKey = true, .takesOutput = true, .needsOutput = false, .takesPanel = false,
     .run = RunSet, .operands = "ITEM=VALUE", .takesInPlace = true, .takesNoCheck = true},
    {.name = "template",
     .summary = TrLater("Writes one configuration per site of a CSV table, made from the configuration of TEMPLATE."),
     .usage = TrLater(
         "  template [--key KEY] TEMPLATE --csv SITES.csv -o DIR [--no-check] [--force]\n"
         "                   Read SITES.csv (\"-\": standard input), a table as\n"
         "                   spreadsheets save it: a header line of ITEMs, then a line\n"
         "                   per site, the fields separated by commas, semicolons or\n"
         "                   TABs (whichever the header holds), in UTF-8 (with or\n"
         "                   without a byte-order mark) or Windows-1251. For every\n"
         "                   site, give the configuration of TEMPLATE the site's values\n"
         "                   as set does (an empty field keeps the template's), check\n"
         "                   the rules, and write it as saved into the folder DIR,\n"
         "                   named by the site's field of the column \"file\" or else\n"
         "                   as the configurator proposes (DO16_name_identifier.ini);\n"
         "                   print each file written. A field in double quotes may hold\n"
         "                   separators and doubled quotes. A file already in DIR is\n"
         "                   replaced only with --force. A site that fails is reported\n"
         "                   with its line and written nowhere; the others still are.\n"
         "                   Exits with the highest code of the sites; 10 when a line\n"
         "                   of SITES.csv is wrong (a value refused, a field too many\n"
         "                   or too few, a file name refused or taken).\n"),
     .files = 1, .takesKey = true, .takesOutput = true, .needsOutput = true, .takesPanel = false,
     .run = RunTemplate, .takesNoCheck = true, .takesCsv = true, .outputIsFolder = true, .takesForce = true},
};

// Gives null for a name no row has, so a caller tests the result before using it. The match is
// exact, letter case included: "info" is found, "Info" and "inf" are not.
const Command* FindCommand(std::string_view name) {
  const auto command = std::find_if(Commands.begin(), Commands.end(), [&](const Command& c) { return c.name == name; });
  // The address is that of the element in Commands itself, not of a copy. As the vector is const
  // and never grows, the pointer stays good for as long as the table lives, and the caller does
  // not free it.
  return command == Commands.end() ? nullptr : &*command;
}

// Reads the synopses back out of the usage text instead of keeping them in a list of their own, so
// a synopsis is written once. normalize yields two, its plain form and the one with --check, in
// the order of the text. A usage text without a matching line yields an empty vector, and the
// command is then absent from the "Usage:" block without any error.
std::vector<std::string> SynopsesOf(const Command& command) {
  std::vector<std::string> synopses;
  // The lines are sought in the translated text, so a translation has to keep the two blanks and
  // the command's name at the start of each synopsis; the arguments after it may be translated.
  const std::string usage = Tr(command.usage);
  const std::string start = "  " + std::string(command.name);
  // Walks the text line by line, with at on the first character of the current line. For history
  // the first line end is at 22, so the line is characters 0 to 21 and the next one starts at 23.
  for (std::size_t at = 0; at < usage.size();) {
    const std::size_t end = usage.find('\n', at);
    // When the last line has no line end, end is npos and end - at is still far larger than what
    // is left; substr cuts the count down to the rest of the text, so that line is taken whole.
    const std::string line = usage.substr(at, end - at);
    // The blank after the name keeps a longer word that merely begins with it from matching: "
    // set" must not take a line that starts with "  settings". The comparison with start alone
    // admits a synopsis without arguments. Description lines have a blank where the name would
    // begin and fail both tests, even when their first word is the command's name. substr(2) drops
    // the two blanks, which UsageLines puts back before the program's name.
    if (line == start || line.starts_with(start + " ")) synopses.push_back(line.substr(2));
    // Steps over the line end. A text that ends in one leaves at equal to its size, so the loop
    // stops without looking at an empty last line; without a line end, the size is set outright,
    // since npos + 1 would wrap to 0 and start the text again.
    at = end == std::string::npos ? usage.size() : end + 1;
  }
  return synopses;
}

// Takes synopses without indentation or program name, as SynopsesOf gives them. {"help [COMMAND]"}
// becomes the heading "Usage:" and the line "  zhelvincfg-cli help [COMMAND]", each with its line
// end. An empty list leaves the heading alone.
std::string UsageLines(const std::vector<std::string>& synopses) {
  // Only the heading is translated here; the synopses arrive already translated. The colon belongs
  // to the code, not to the text given to Tr.
  std::string text = Tr("Usage") + std::string(":\n");
  // Program is a string_view, which + does not join to a literal, hence the std::string made of
  // it.
  for (const std::string& synopsis : synopses) text += "  " + std::string(Program) + " " + synopsis + "\n";
  return text;
}

namespace {

// Every command's synopses, then those of help and version.
std::string AllUsageLines() {
  std::vector<std::string> synopses;
  // One command can add several lines, so the results are appended to one flat list. The table as
  // written gives ten synopses for nine commands, as normalize has two. The vector SynopsesOf
  // returns lives until the copy is done, and the strings are copied out of it.
  for (const Command& command : Commands) std::ranges::copy(SynopsesOf(command), std::back_inserter(synopses));
  // emplace_back builds the std::string in place; push_back would not accept a string_view, which
  // converts to a string only explicitly. These two lines belong to no row of the table and are
  // not translated.
  for (std::string_view synopsis : HelpSynopses) synopses.emplace_back(synopsis);
  return UsageLines(synopses);
}

}  // namespace

// The full help, which RunCli prints for Arguments::Usage. Its parts are joined with no separators
// but the one after the usage lines, so each stored text has to bring its own line ends.
std::string UsageText() {
  // UsageHead starts with text at once, so the blank line before it is added here.
  std::string text = AllUsageLines() + "\n" + Tr(UsageHead);
  // Prints the synopses a second time, now without the program's name and each above its
  // description. A usage text that did not end in a line end would run into the next command's
  // synopsis.
  for (const Command& command : Commands) text += Tr(command.usage);
  // UsageTail closes the text with a line end of its own, so RunCli adds none before handing it to
  // Deliver.
  return text += Tr(UsageTail);
}

// The same usage lines as the full help, but none of the commands' descriptions. No blank line is
// added here, because ShortTail begins with one, unlike UsageHead; a translation of ShortTail has
// to keep that first line end.
std::string ShortUsageText() { return AllUsageLines() + Tr(ShortTail); }

}  // namespace zhelvin::cli
