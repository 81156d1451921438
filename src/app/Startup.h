#pragma once
// What the program entry needs before the main window exists: whether there
// is a screen at all, the program's look, and the command line.
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

namespace zhelvin {

// "--help" or "--version" as the first argument: the text to print before
// exiting, with no window and no display needed; nothing otherwise.
std::optional<std::string> InformationText(int argc, const char* const* argv);

// The program's version, "3.0.1".
QString ProgramVersion();

// The user's guide as HTML, where the program is installed with it (or built
// beside it): the folder above the program's own, share/doc/zhelvincfg.
QString GuideFile();

// The application's name, version, desktop entry and window icon.
void SetApplicationIdentity();

// A display to show windows on: DISPLAY, WAYLAND_DISPLAY or an explicit
// QT_QPA_PLATFORM; on Windows always.
bool HasDisplay();

// The exit status of a run whose window had no display to show on.
inline constexpr int NoDisplayStatus = 1;

// Tells the user on standard error that the window has no display, and how to go on.
void ReportNoDisplay(const char* why);

// Until the application is made: a display named but unreachable (an X
// server that is not there, a Wayland session without the platform plugin)
// ends the program with ReportNoDisplay and NoDisplayStatus, where Qt would
// abort. Qt's own warnings before it pass as they were.
class NoDisplayGuard {
 public:
  NoDisplayGuard();
  ~NoDisplayGuard();
  NoDisplayGuard(const NoDisplayGuard&) = delete;
  NoDisplayGuard& operator=(const NoDisplayGuard&) = delete;
};

// The Fusion style with its own palette, so the colours look alike everywhere.
void ApplyProgramStyle();

// Qt's own texts (the open dialog, the edit boxes' context menus) in Russian,
// from the system's Qt translations; installed once per run.
void InstallQtTranslation();

struct CommandLine {
  bool debug = false;  // "-debug": the page "Текст" is shown
  QString fileName;    // the start-up file; empty when none is named
};

// At most two arguments are looked at: [-debug] [file], "-debug" in any letter case.
CommandLine ParseCommandLine(const QStringList& arguments);

}  // namespace zhelvin
