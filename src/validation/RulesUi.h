#pragma once
// What the validation rules need of the window: the error dialog, page
// redraws, the way to the control that must be fixed, and the GPRS "=" option.
// The main window implements it; the tests script it.
#include <string>
#include <string_view>

namespace zhelvin {

// How the error dialog is filled.
enum class ErrorForm {
  OfferDefault,    // "Установить \"по-умолчанию\"" and "Исправить"
  WithoutDefault,  // "Исправить" only (an error that offers no default)
  Plain,           // "Исправить" only, set up as a plain error message
};

// The dialog's modal results.
enum class Answer {
  Default = 1,  // "Установить \"по-умолчанию\""
  Cancel = 2,   // the dialog closed from its title bar
  Fix = 4,      // "Исправить"
};

// The control the user is led to. When `list` is given, its row `row`
// (0-based) is selected first and the page shows that row's values, as if
// the user had selected it (the Loops and Relays pages redraw themselves, the
// GSM dialling page keeps it as the list's remembered row); then `control`
// gets the focus.
struct ControlTarget {
  std::string_view page;  // objectName of the tab sheet, e.g. "TabShleifs"
  std::string control;    // objectName of the control, e.g. "E_Shleif_Delay"
  std::string_view list = {};  // objectName of the list, empty for none
  int row = -1;

  bool operator==(const ControlTarget&) const = default;
};

class RulesUi {
 public:
  virtual ~RulesUi() = default;

  // Shows the error dialog modally; texts are Windows-1251.
  virtual Answer ShowRuleError(std::string_view error, std::string_view recommendation, ErrorForm form) = 0;
  // Draws the page (objectName of its tab sheet) from the configuration again.
  virtual void RedrawPage(std::string_view page) = 0;
  // Whether the page is the active page of the window.
  virtual bool IsPageShown(std::string_view page) const = 0;
  // Makes target.page the active page and leads the user to the control.
  virtual void GotoItem(const ControlTarget& target) = 0;
  // The GPRS page's "=" option (CB_GPRS_Equal): SIM card 2 repeats the servers of SIM card 1.
  virtual bool IsGprsEqual() const = 0;
  virtual void ClearGprsEqual() = 0;
};

}  // namespace zhelvin
