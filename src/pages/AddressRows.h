#pragma once
// The address rows of the GPRS and Ethernet pages: an address in an edit of
// four groups of three digits, shown with dots and stored with commas, and,
// for a receiving server, its port beside it.
#include <QPoint>
#include <string_view>

#include "pages/Bindings.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace zhelvin {

// Shown and stored forms of an address edit. The mask keeps the groups in
// their places, so a group left blank is 0 wherever it stands (the text of
// such an edit, "1.2..", holds every separator).
extern const TextForm AddressForm;

// The edit of an address; digitsOnly puts the digit key filter on it.
QLineEdit* MakeAddressEdit(QWidget* parent, const char* objectName, bool digitsOnly, QPoint at);

// Where the parts of a server row stand in their group.
struct ServerColumns {
  int caption;
  int server;
  int portCaption;
  int port;
};

// One receiving server: the controls are E_<page>_Server<row>,
// E_<page>_Port<row> and their captions L_<page>_Server<row>, L_<page>_Port<row>.
struct ServerRowLayout {
  std::string_view page;
  int row;
  int instance;  // the "gs" instance
  std::string_view caption;
  std::string_view portCaption;
  int top;
};

struct TServerRow {
  QLabel* caption = nullptr;
  QLineEdit* server = nullptr;
  QLabel* portCaption = nullptr;
  TNumberBox port;
};

// Makes the row and binds its address and port to their "gs" instance.
TServerRow MakeServerRow(QWidget* parent, TBindings& bindings, const ServerRowLayout& layout, const ServerColumns& columns,
                         bool digitsOnly);

}  // namespace zhelvin
