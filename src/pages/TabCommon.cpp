#include "pages/TabCommon.h"

#include <QLabel>
#include <QLineEdit>

#include "model/Cp1251.h"

namespace zhelvin {

using namespace literals;

namespace {

// The values index the areas array in the constructor, so both must keep the same order.
enum Area { OnPage, InPhones, InBalance };

struct TextField {
  ConfigItem item;
  const char* edit;
  const char* label;
  std::string_view caption;
  Area area;
  int top;
  int editLeft;
  int editWidth;
};

struct NumberField {
  ConfigItem item;
  const char* edit;
  const char* upDown;
  const char* label;
  std::string_view caption;
  const char* unitLabel;
  std::string_view unit;
  int top;
};

constexpr int BalanceEditLeft = 340;
constexpr int BalanceLabelLeft = 12;

const TextField TextFields[] = {
    {{R_ks, 1, 1}, "E_Common_KEY", "L_Common_KEY", "Ключ шифрования конфигурации :"_w, OnPage, 45, 240, 260},
    {{R_ks, 2, 1}, "E_Common_KEYOld", "L_Common_KEYOld", "\"Старый\" ключ (для смены ключа):"_w, OnPage, 73, 240,
     260},
    {{R_Password, 0, 1}, "E_Common_Password", "L_Common_Password", "Пароль удаленного управления    :"_w, OnPage, 101,
     240, 70},
    {{R_ph, 1, 1}, "E_Common_PhoneNumber1", "L_Common_PhoneNumber1", "Номер телефона SIM-карты №1:"_w, InPhones, 24,
     240, 140},
    {{R_ph, 2, 1}, "E_Common_PhoneNumber2", "L_Common_PhoneNumber2", "Номер телефона SIM-карты №2:"_w, InPhones, 52,
     240, 140},
    {{R_cb, 1, 2}, "E_Common_BalancePhone1", "L_Common_BalancePhone1",
     "Код запроса баланса SIM-карты №1                 :"_w, InBalance, 24, BalanceEditLeft, 140},
    {{R_cb, 2, 2}, "E_Common_BalancePhone2", "L_Common_BalancePhone2",
     "Код запроса баланса SIM-карты №2                 :"_w, InBalance, 128, BalanceEditLeft, 140},
};

const NumberField NumberFields[] = {
    {{R_cb, 1, 1}, "E_Common_BalanceDelay1", "UD_Common_BalanceDelay1", "L_Common_BalanceDelay1_1",
     "период опроса баланса SIM-карты №1 (0..48):"_w, "L_Common_BalanceDelay1_2", " час."_w, 52},
    {{R_ct, 1, 1}, "E_Common_BalanceVal1", "UD_Common_BalanceVal1", "L_Common_BalanceVal1_1",
     "Порог оповещения о низком балансе счета   :"_w, "L_Common_BalanceVal1_2", " единиц тарификации"_w, 80},
    {{R_cb, 2, 1}, "E_Common_BalanceDelay2", "UD_Common_BalanceDelay2", "L_Common_BalanceDelay2_1",
     "Период опроса баланса SIM-карты №2 (0..48):"_w, "L_Common_BalanceDelay2_2", " час."_w, 156},
    {{R_ct, 2, 1}, "E_Common_BalanceVal2", "UD_Common_BalanceVal2", "L_Common_BalanceVal2_1",
     "Порог оповещения о низком балансе счета   :"_w, "L_Common_BalanceVal2_2", " единиц тарификации"_w, 184},
};

}  // namespace

TTabCommon::TTabCommon(PageContext& context) : TParamPage(PageCommon, context) {
  QWidget* areas[] = {
      this,
      new TCaptionGroupBox(this, "GB_Common_Phones",
                           "Номера используемых SIM-карт (для справки, прибором в работе не используются)"_w,
                           QRect(8, 132, 761, 84)),
      new TCaptionGroupBox(this, "GB_Common_Balance", "Контроль баланса"_w, QRect(8, 224, 761, 216)),
  };
  const auto createText = [&](const TextField& field) {
    QWidget* parent = areas[field.area];
    QLineEdit* edit = MakeItemEdit(parent, field.edit, InputOf(field.item.row, field.item.param),
                                   QRect(field.editLeft, field.top, field.editWidth, EditHeight));
    const int labelLeft = field.area == OnPage ? 16 : BalanceLabelLeft;
    MakeCaption(parent, field.label, field.caption, QPoint(labelLeft, field.top + LabelDrop), edit);
    Bindings().Text(edit, field.item);
  };
  const auto createNumber = [&](const NumberField& field) {
    const TNumberRow row =
        MakeNumberRow(areas[InBalance], {field.label, field.caption, BalanceLabelLeft, field.edit, field.upDown,
                                         InputOf(field.item.row, field.item.param).length,
                                         QPoint(BalanceEditLeft, field.top), field.unitLabel, field.unit});
    Bindings().Number(row.box, field.item);
  };
  // Created in the order of the page, which is also the order of the Tab key:
  // SIM 1's balance controls above the line, SIM 2's below it.
  for (const TextField& field : TextFields)
    if (field.item.row != R_cb) createText(field);
  for (int sim = 1; sim <= 2; ++sim) {
    for (const TextField& field : TextFields)
      if (field.item.row == R_cb && field.item.number == sim) createText(field);
    for (const NumberField& field : NumberFields)
      if (field.item.number == sim) createNumber(field);
  }
  QLabel* line = MakeLabel(areas[InBalance], "L_Common_BalanceLine", std::string(118, '_'), QPoint(BalanceLabelLeft, 100));
  // Underscores lie below the text's descent: the label is made tall enough to show them.
  line->resize(line->width(), line->height() + 6);

  ShowAsterisks(findChild<QLineEdit*>(QStringLiteral("E_Common_Password")));
}

void TTabCommon::Redraw_Common() { DrawBindings(); }

void TTabCommon::UnLoad_Common(T_Command_DEVICE& target) const { StoreBindings(target); }

}  // namespace zhelvin
