#include "pages/AddressRows.h"

#include <QLabel>
#include <QLineEdit>
#include <string>

#include "format/ShownForms.h"

namespace zhelvin {

namespace {

// A digit or a blank at every position.
const QString AddressMask = GroupsMask(InputOf(R_ip, 1).groups, '0');
constexpr int AddressWidth = 120;

// The edit's text ends with the separator when its last group is blank: that
// group counts as 0 like any other, instead of leaving the groups before it
// to be padded in front.
std::string StoredMaskedAddress(std::string_view shown) {
  std::string text(shown);
  if (!text.empty() && text.back() == '.') text.push_back('0');
  return StoredAddress(text);
}

std::string Name(std::string_view kind, std::string_view page, std::string_view role, int row) {
  // Name("E", "LAN", "Port", 2) gives "E_LAN_Port2".
  return std::string(kind) + "_" + std::string(page) + "_" + std::string(role) + std::to_string(row);
}

}  // namespace

const TextForm AddressForm = {ShownAddress, StoredMaskedAddress};

QLineEdit* MakeAddressEdit(QWidget* parent, const char* objectName, bool digitsOnly, QPoint at) {
  QLineEdit* edit = MakeMaskedEdit(parent, objectName, AddressMask, QRect(at, QSize(AddressWidth, EditHeight)));
  if (digitsOnly) AttachKeyFilter(edit, KeyFilter::Digital);
  return edit;
}

TServerRow MakeServerRow(QWidget* parent, TBindings& bindings, const ServerRowLayout& layout, const ServerColumns& columns,
                         bool digitsOnly) {
  TServerRow row;
  row.server = MakeAddressEdit(parent, Name("E", layout.page, "Server", layout.row).c_str(), digitsOnly,
                               QPoint(columns.server, layout.top));
  row.caption = MakeCaption(parent, Name("L", layout.page, "Server", layout.row).c_str(), layout.caption,
                            QPoint(columns.caption, layout.top + LabelDrop), row.server);
  const int portDigits = InputOf(R_gs, 2).length;
  row.port = MakeNumberEdit(parent, Name("E", layout.page, "Port", layout.row).c_str(), portDigits,
                            QRect(columns.port, layout.top, NumberEditWidth(portDigits), EditHeight));
  row.portCaption = MakeCaption(parent, Name("L", layout.page, "Port", layout.row).c_str(), layout.portCaption,
                                QPoint(columns.portCaption, layout.top + LabelDrop), row.port.edit);
  bindings.Text(row.server, {R_gs, layout.instance, 1}, AddressForm);
  bindings.Number(row.port, {R_gs, layout.instance, 2});
  return row;
}

}  // namespace zhelvin
