#include "pages/AddressRows.h"

#include <QLabel>
#include <QLineEdit>
#include <string>

#include "format/ShownForms.h"

namespace zhelvin {

namespace {

const QString AddressMask = QStringLiteral("000.000.000.000;_");
constexpr int AddressWidth = 120;
constexpr int PortDigits = 5;

// The edit's text ends with the separator when its last group is blank: that
// group counts as 0 like any other, instead of leaving the groups before it
// to be padded in front.
std::string StoredMaskedAddress(std::string_view shown) {
  std::string text(shown);
  if (!text.empty() && text.back() == '.') text.push_back('0');
  return StoredAddress(text);
}

std::string Name(std::string_view kind, std::string_view page, std::string_view role, int row) {
  return std::string(kind) + "_" + std::string(page) + "_" + std::string(role) + std::to_string(row);
}

}  // namespace

const TextForm AddressForm = {ShownAddress, StoredMaskedAddress};

QLineEdit* MakeAddressEdit(QWidget* parent, const char* objectName, bool digitsOnly, QPoint at) {
  QLineEdit* edit = MakeMaskedEdit(parent, objectName, AddressMask, QRect(at, QSize(AddressWidth, EditHeight)));
  if (digitsOnly) AttachKeyFilter(edit, KeyFilter::Digital);
  return edit;
}

TServerRow MakeServerRow(QWidget* parent, TBindings& bindings, const ServerRowSpec& spec, const ServerColumns& columns,
                         bool digitsOnly) {
  TServerRow row;
  row.server = MakeAddressEdit(parent, Name("E", spec.page, "Server", spec.row).c_str(), digitsOnly,
                               QPoint(columns.server, spec.top));
  row.caption = MakeCaption(parent, Name("L", spec.page, "Server", spec.row).c_str(), spec.caption,
                            QPoint(columns.caption, spec.top + LabelDrop), row.server);
  row.port = MakeNumberEdit(parent, Name("E", spec.page, "Port", spec.row).c_str(), PortDigits,
                            QRect(columns.port, spec.top, NumberEditWidth(PortDigits), EditHeight));
  row.portCaption = MakeCaption(parent, Name("L", spec.page, "Port", spec.row).c_str(), spec.portCaption,
                                QPoint(columns.portCaption, spec.top + LabelDrop), row.port.edit);
  bindings.Text(row.server, AddressMask.size(), {R_gs, spec.instance, 1}, AddressForm);
  bindings.Number(row.port, {R_gs, spec.instance, 2});
  return row;
}

}  // namespace zhelvin
