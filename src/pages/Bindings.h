#pragma once
// The binding kit of the form pages: a page declares which control mirrors
// which configuration value, and the page draws and takes back all of them
// in one go. Hand-written code is left for what a page does beyond mirroring.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "input/Controls.h"
#include "model/CommandDevice.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QSlider;

namespace zhelvin {

// One value of the configuration: command row, instance number (0 for a
// command with a single instance) and parameter 1 or 2. A number parameter
// is the instance's value, a text parameter its text.
struct ConfigItem {
  Row row;
  int number;
  int param;
};

// The instance of a control that edits whichever instance the page has
// chosen: the record its list selects, or the partition a loop is put in.
inline constexpr int AnyInstance = -1;

// A text shown in another form than the configuration stores it (addresses,
// access-point names). Either both conversions are given or none.
struct TextForm {
  std::string (*shown)(std::string_view stored) = nullptr;
  std::string (*stored)(std::string_view shown) = nullptr;
};

// The range of a page's up-down where it is not the command table's range.
struct SpinRange {
  int min;
  int max;
};

// When a switch shows its value as checked; it always stores 1 or 0.
enum class SwitchSense { One, NotZero };

class TBindings {
 public:
  // A text edit of at most the item's length (format/ItemNames.h); a longer
  // stored text is shown whole.
  void Text(QLineEdit* edit, ConfigItem item, TextForm form = {});
  // A numeric edit; its up-down, if it has one, takes the parameter's range
  // from the command table unless the page gives its own. An empty box, or a
  // pasted text that is no whole number, stores 0.
  void Number(const TNumberBox& box, ConfigItem item, std::optional<SpinRange> spin = std::nullopt);
  void Switch(QCheckBox* box, ConfigItem item, SwitchSense sense = SwitchSense::One);
  // Radio buttons whose ids are the stored values; a value without a button
  // shows the button `otherwise`.
  void Choice(QButtonGroup* group, ConfigItem item, int otherwise);
  // A drop-down whose item index is the stored value. A value outside the
  // list shows item `otherwise`; with -1 it shows none and is then kept as stored.
  void DropDown(QComboBox* list, ConfigItem item, int otherwise = -1);
  // A track bar at the stored value.
  void Slider(QSlider* slider, ConfigItem item);

  // A control that edits the item by the page's own code, which draws and
  // stores it; its number may be AnyInstance.
  void Edits(QObject* control, ConfigItem item);
  // A control that shows the item and never changes it.
  void Shows(QObject* control, ConfigItem item);

  void Draw(const T_Command_DEVICE& config) const;
  void Store(T_Command_DEVICE& config) const;

  // Every control of the page with the item it mirrors, edits or shows.
  struct Bound {
    QObject* control;
    ConfigItem item;
    bool edits;
  };
  std::vector<Bound> BoundControls() const;

 private:
  struct TextBinding {
    QLineEdit* edit;
    int limit;
    TextForm form;
  };
  struct NumberBinding {
    TNumberBox box;
    std::optional<SpinRange> spin;
  };
  struct SwitchBinding {
    QCheckBox* box;
    SwitchSense sense;
  };
  struct ChoiceBinding {
    QButtonGroup* group;
    int otherwise;
  };
  struct DropDownBinding {
    QComboBox* list;
    int otherwise;
  };
  struct SliderBinding {
    QSlider* slider;
  };
  using Control = std::variant<TextBinding, NumberBinding, SwitchBinding, ChoiceBinding, DropDownBinding, SliderBinding>;
  struct Binding {
    Control control;
    ConfigItem item;
  };

  std::vector<Binding> bindings_;
  std::vector<Bound> ownCode_;  // drawn and stored by the page
};

}  // namespace zhelvin
