/*
 * Describes the configuration check as constant data, one table of rules per page, gathered in
 * RuleGroups. A rule joins the instances to walk, the test that judges them, the texts and dialog
 * form for a failure, and the control where it is fixed. WalkGroup runs through a group, while
 * AdviceText and FixTarget turn a failed rule and its instance number into what the user sees. The
 * slot of a rule must be the one its test judges, because limits and default are looked up by it.
 * The Loops group is walked by instance with the range of its first rule, so its rules must share
 * one range.
 */
#include "validation/RuleTables.h"

#include "model/Cp1251.h"
#include "model/PageCatalogue.h"
#include "validation/Predicates.h"

namespace zhelvin {
using namespace literals;

namespace {

// Single-instance items are walked with their instance number 0.
template <bool (*Check)(const T_Command_DEVICE&)>
bool Single(const T_Command_DEVICE& config, int) {
  // The test is a template argument, so each instantiation is a plain function that fits the
  // ItemCheck pointer of a rule. The instance number is dropped here.
  return Check(config);
}

constexpr Advice Fixed(std::string_view text) { return {text}; }
// Carries no limits itself: AdviceText reads them from the command table for the rule that shows
// the advice. With table limits 0..99, a lowShift of 1 prints "1..99". Mind the order, as the
// field lowShift comes before tail but the parameter comes after it.
constexpr Advice Range(std::string_view text, std::string_view tail = {}, int lowShift = 0) {
  return {text, true, lowShift, tail};
}

// Name and caption are taken from the page catalogue at compile time, so the id is the one thing
// to keep right here.
constexpr RulePage RulePageOf(PageId id, bool redrawOnlyWhenShown) {
  return {PageCatalogue[id].name, PageCatalogue[id].caption, redrawOnlyWhenShown};
}

// RuleGroup stores a reference to its page, so these must be objects that outlive the tables, not
// temporaries. The flag is true for the pages that redraw only while shown.
constexpr RulePage kIndicPage = RulePageOf(PageIndic, false);
constexpr RulePage kLoopsPage = RulePageOf(PageShleifs, true);
constexpr RulePage kRelaysPage = RulePageOf(PageRele, true);
constexpr RulePage kSmsPage = RulePageOf(PageSMS, false);
constexpr RulePage kSmskPage = RulePageOf(PageSMSK, false);
constexpr RulePage kDialPage = RulePageOf(PageGSM, false);
constexpr RulePage kPk4Page = RulePageOf(PagePK4, false);
constexpr RulePage kGprsPage = RulePageOf(PageGPRS, false);
constexpr RulePage kLanPage = RulePageOf(PageLAN, false);
constexpr RulePage kCommonPage = RulePageOf(PageCommon, false);
constexpr RulePage kModePage = RulePageOf(PageMode, false);

// Last instance of the three phone tables. Check_DialGSM_Full loops over its own constant of the
// same value, so the two must change together.
constexpr int kPhones = 9;
constexpr std::string_view kPhonesError = "Не заданы номера для задействованных телефонов."_w;
constexpr Advice kPhonesAdvice = Fixed("Необходимо задать номера для используемых телефонов"_w);
constexpr std::string_view kServerError = "Недопустимый IP-адрес сервера для приема сообщений."_w;
// Fixed text, because the limit of 255 is set in IsValidAddress and not in the command table.
constexpr Advice kAddressAdvice = Fixed("Элементы IP-адреса должны находится в диапазоне 0..255"_w);
constexpr std::string_view kPortError = "Недопустимый номер порта сервера для приема сообщений."_w;
constexpr Advice kPortAdvice = Range("Порт может быть задан в диапазоне "_w);
// Shared by both duty periods, yet each shows its own limits, since AdviceText looks them up by
// the slot of the rule.
constexpr Advice kDutyPeriodAdvice = Range("Период отправки сообщений может быть задан в диапазоне "_w, " секунд"_w);

// A phone of the GSM dialling page is shown in the list of its kind's group,
// at its row among the phones of that group.
struct DialList {
  std::string_view name;
  // Both ends belong to the list.
  int lowKind;
  int highKind;
};
// The free list must stay last, as DialListOf falls back on the last entry. The kind ranges do not
// overlap, so the order of the other two does not matter.
constexpr std::array<DialList, 3> kDialLists = {{
    {"ListGSM_Connect", 1, 4},
    {"ListGSM_Dial", 5, 7},
    {"ListGSM_Free", 0, 0},
}};

// Returns a reference into kDialLists, never a copy: PlaceDialPhone compares addresses to see
// whether two phones share a list.
const DialList& DialListOf(int kind) {
  for (const DialList& list : kDialLists)
    if (kind >= list.lowKind && kind <= list.highKind) return list;
  return kDialLists.back();  // the page shows any other kind as a free phone
}

ControlTarget PlaceDialPhone(const T_Command_DEVICE& config, int phone) {
  const DialList& list = DialListOf(config.Value(R_dn, phone, 1));
  int row = 0;
  // Counts the lower-numbered phones in the same list. With kinds 5, 2, 6, 5 for phones 1 to 4,
  // phone 4 follows phones 1 and 3 in ListGSM_Dial and so gets row 2.
  for (int before = 1; before < phone; ++before)
    if (&DialListOf(config.Value(R_dn, before, 1)) == &list) ++row;
  // The list serves as the control too, so the focus lands on the selected phone's list.
  return {kDialPage.name, std::string(list.name), list.name, row};
}

// A range of 0..0 walks a rule once, with the number 0 that Single ignores. Only the duty period
// shifts its low limit, because its test accepts 0 or min + 1 upwards, while the indicator time
// uses the table range as it is.
const Rule kIndicRules[] = {
    {.row = R_om, .slot = Slot::Value1, .first = 0, .last = 0,
     .passes = Single<Check_RezervAndSignal_DutyDelay>,
     .error = "Недопустимая величина периода формирования сообщений \"Дежурный режим\""_w,
     .advice = Range("Период формирования сообщений должен находится в диапазоне "_w, " часов"_w, 1),
     .form = ErrorForm::OfferDefault, .control = "E_Indic_DutyDelay"},
    {.row = R_el, .slot = Slot::Value1, .first = 0, .last = 0,
     .passes = Single<Check_RezervAndSignal_ExtIndic>,
     .error = "Недопустимая величина времени работы выносного индикатора"_w,
     .advice = Range("Время работы выносного индикатора должно находится в диапазоне "_w, "сек."_w),
     .form = ErrorForm::OfferDefault, .control = "E_Indic_ExtIndic"},
};

// Walked loop by loop: delay, partition, keys of loop 1, then of loop 2, ...
const Rule kLoopRules[] = {
    {.row = R_lm, .slot = Slot::Value2, .first = 1, .last = T_Command_DEVICE::Loops,
     .passes = Check_Shleif_Delay,
     .error = "Недопустимая величина времени задержки сработки по шлейфу."_w,
     .advice = Range("Задержка сработки по шлейфу может быть задана в диапазоне "_w, " секунд"_w),
     .form = ErrorForm::OfferDefault, .control = "E_Shleif_Delay", .list = "L_Shleif_Shleifs"},
    {.row = R_lm, .slot = Slot::Value1, .first = 1, .last = T_Command_DEVICE::Loops,
     .passes = Check_Shleif_Zone,
     .error = "Для раздела задано больше одного управляющего шлейфа."_w,
     .advice = Fixed("Измените тип шлейфа или номер закрепленного раздела"_w),
     .form = ErrorForm::WithoutDefault, .control = "CB_Shleif_Zone", .list = "L_Shleif_Shleifs"},
    {.row = R_lm, .slot = Slot::Value1, .first = 1, .last = T_Command_DEVICE::Loops,
     .passes = Check_Shleif_Key,
     .error = "Для управления разделом задан ключ и управляющий шлейф."_w,
     .advice = Fixed("Одновременное управление разделом при помощи шлейфа и ключа недопустимо"_w),
     .form = ErrorForm::WithoutDefault, .control = "CB_Shleif_Zone", .list = "L_Shleif_Shleifs"},
};

// One edit box serves all relays, so the list row is selected before it gets the focus: relay 3
// selects row 2 of L_Rele_Reles.
const Rule kRelayRules[] = {
    {.row = R_rm, .slot = Slot::Value2, .first = 1, .last = T_Command_DEVICE::Relays,
     .passes = Check_Rele_Delay,
     .error = "Недопустимая величина времени работы реле."_w,
     .advice = Range("Время работы может быть задано в диапазоне "_w, " секунд"_w),
     .form = ErrorForm::OfferDefault, .control = "E_Rele_Delay", .list = "L_Rele_Reles"},
};

// The slot is text 2, the number to be typed in, although the test also reads value 1 to see
// whether the phone is used.
const Rule kSmsRules[] = {
    {.row = R_sn, .slot = Slot::Text2, .first = 1, .last = kPhones, .passes = Check_SMS_Phone,
     .error = kPhonesError, .advice = kPhonesAdvice, .form = ErrorForm::WithoutDefault,
     .control = "EditSMSPhoneNumber", .list = "ListSMSPhones"},
};

const Rule kSmskRules[] = {
    {.row = R_su, .slot = Slot::Text2, .first = 1, .last = kPhones, .passes = Check_SMSK_Phone,
     .error = kPhonesError, .advice = kPhonesAdvice, .form = ErrorForm::WithoutDefault,
     .control = "EditSMSK_PhoneNumber", .list = "ListSMSK_Phones"},
};

// Missing numbers are reported before the incomplete set. The first rule leaves its control empty
// because FixTarget returns the result of place before it reads control. The second judges all
// phones at once and leads to row 0 of ListGSM_Dial.
const Rule kDialRules[] = {
    {.row = R_dn, .slot = Slot::Text2, .first = 1, .last = kPhones, .passes = Check_DialGSM_Phone,
     .error = kPhonesError, .advice = kPhonesAdvice, .form = ErrorForm::WithoutDefault,
     .control = {}, .place = PlaceDialPhone},
    // Over the kinds of all nine phones; named without an instance.
    {.row = R_dn, .slot = Slot::Value1, .first = 0, .last = 0, .passes = Single<Check_DialGSM_Full>,
     .error = "Не задан полный набор телефонов для передачи сообщений по дозвону без соединения."_w,
     .advice = Fixed("Желательно задать не менее одного телефона для каждого основного типа сообщений "
                     "(Взятия, Снятия, Дежурные режимы, Тревоги)"_w),
     .form = ErrorForm::WithoutDefault, .control = "ListGSM_Dial", .list = "ListGSM_Dial"},
};

// Go by the slot in the two `gt` rules, as the names run crosswise: value 1, the waiting time, has
// Check_PK4_NoAnswer and E_PK4_Answer; value 2, the number of missing answers, has
// Check_PK4_WaitAns and E_PK4_NoAnswer.
const Rule kPk4Rules[] = {
    {.row = R_gd, .slot = Slot::Value1, .first = 0, .last = 0, .passes = Single<Check_PK4_Duty1>,
     .error = "Недопустимая величина периода отправки сообщений дежурного режим первого типа "
              "(без подтверждения пульта)."_w,
     .advice = kDutyPeriodAdvice, .form = ErrorForm::OfferDefault, .control = "E_PK4_Duty1"},
    {.row = R_gd, .slot = Slot::Value2, .first = 0, .last = 0, .passes = Single<Check_PK4_Duty2>,
     .error = "Недопустимая величина периода отправки сообщений дежурного режим второго типа "
              "(с подтверждением от пульта)."_w,
     .advice = kDutyPeriodAdvice, .form = ErrorForm::OfferDefault, .control = "E_PK4_Duty2"},
    {.row = R_gt, .slot = Slot::Value1, .first = 0, .last = 0, .passes = Single<Check_PK4_NoAnswer>,
     .error = "Недопустимая величина времени ожидания ответа на переданное сообщение."_w,
     .advice = Range("Время ожидания может быть задано в диапазоне "_w, " секунд"_w),
     .form = ErrorForm::OfferDefault, .control = "E_PK4_Answer"},
    {.row = R_gt, .slot = Slot::Value2, .first = 0, .last = 0, .passes = Single<Check_PK4_WaitAns>,
     .error = "Недопустимая величина числа неответов на переданное сообщение, после которого происходит "
              "снижение темпа повторов сообщения."_w,
     .advice = Range("Допустимое число неответов может быть задано в диапазоне "_w),
     .form = ErrorForm::OfferDefault, .control = "E_PK4_NoAnswer"},
};

// All six addresses are walked before the first port, and none of them while value 1 of `sm` is 0.
// Only the port rule offers a default, so only it needs followsGprsEqual.
const Rule kGprsRules[] = {
    {.row = R_gs, .slot = Slot::Text1, .first = 1, .last = 6, .passes = Check_GPRS_Server,
     .error = kServerError, .advice = kAddressAdvice, .form = ErrorForm::WithoutDefault,
     .control = "E_GPRS_Server", .numbered = true},
    {.row = R_gs, .slot = Slot::Value2, .first = 1, .last = 6, .passes = Check_GPRS_Port,
     .error = kPortError, .advice = kPortAdvice, .form = ErrorForm::OfferDefault,
     .control = "E_GPRS_Port", .numbered = true, .followsGprsEqual = true},
};

// The three `ip` instances have a rule each because their texts and controls differ. The servers
// share the `gs` tests with the GPRS page, but numbering starts at the rule's first instance:
// server 7 leads to E_LAN_Server1, server 9 to E_LAN_Server3.
const Rule kLanRules[] = {
    {.row = R_ip, .slot = Slot::Text1, .first = 1, .last = 1, .passes = Check_LAN_IP,
     .error = "Недопустимый IP-адрес устройства."_w, .advice = kAddressAdvice,
     .form = ErrorForm::WithoutDefault, .control = "E_LAN_IP"},
    {.row = R_ip, .slot = Slot::Text1, .first = 2, .last = 2, .passes = Check_LAN_IP,
     .error = "Недопустимый IP-адрес шлюза."_w, .advice = kAddressAdvice,
     .form = ErrorForm::WithoutDefault, .control = "E_LAN_GateWay"},
    {.row = R_ip, .slot = Slot::Text1, .first = 3, .last = 3, .passes = Check_LAN_IP,
     .error = "Недопустимая маска устройства."_w,
     .advice = Fixed("Элементы маски должны находится в диапазоне 0..255"_w),
     .form = ErrorForm::WithoutDefault, .control = "E_LAN_Mask"},
    {.row = R_gs, .slot = Slot::Text1, .first = 7, .last = 9, .passes = Check_GPRS_Server,
     .error = kServerError, .advice = kAddressAdvice, .form = ErrorForm::WithoutDefault,
     .control = "E_LAN_Server", .numbered = true},
    {.row = R_gs, .slot = Slot::Value2, .first = 7, .last = 9, .passes = Check_GPRS_Port,
     .error = kPortError, .advice = kPortAdvice, .form = ErrorForm::OfferDefault,
     .control = "E_LAN_Port", .numbered = true},
};

// The period test accepts the table's min, while the advice starts at min + 1 and explains 0 in
// its tail. The key rule walks instance 1, not 0, so that a listing can name the instance; Single
// drops the number and the test reads instance 1 itself.
const Rule kCommonRules[] = {
    {.row = R_cb, .slot = Slot::Value1, .first = 1, .last = 2, .passes = Check_Common_BalanceDelay,
     .error = "Недопустимая величина периода проверки баланса"_w,
     .advice = Range("Период проверки баланса должен находится в диапазоне "_w,
                     " часов, 0 - баланс не проверяется"_w, 1),
     .form = ErrorForm::OfferDefault, .control = "E_Common_BalanceDelay", .numbered = true},
    {.row = R_cb, .slot = Slot::Text2, .first = 1, .last = 2, .passes = Check_Common_BalancePhones,
     .error = "Не заданы команды для выполнения контроля баланса"_w,
     .advice = Fixed("При установленном ненулевом периоде контроля баланса должна быть задана команды, "
                     "соответсвтующая GSM-оператору, предоставившему SIM-карту"_w),
     .form = ErrorForm::Plain, .control = "E_Common_BalancePhone", .numbered = true},
    {.row = R_ct, .slot = Slot::Value1, .first = 1, .last = 2, .passes = Check_Common_BalanceValue,
     .error = "Недопустимая величина порога оповещения о недостаточном балансе"_w,
     .advice = Range("Значение порога оповещения должно находится в диапазоне "_w, " единиц тарификации"_w),
     .form = ErrorForm::OfferDefault, .control = "E_Common_BalanceVal", .numbered = true},
    {.row = R_ks, .slot = Slot::Text1, .first = 1, .last = 1, .passes = Single<Check_Common_KeyCrypto>,
     .error = "Не задан ключ шифрования файла конфигурации"_w,
     .advice = Fixed("Для защиты информации в приборе следует задать ключ шифрования"_w),
     .form = ErrorForm::Plain, .control = "E_Common_KEY"},
};

// The delay is judged only while value 1 of `cm` selects the timed return to the main card;
// otherwise its rule passes whatever value 2 holds.
const Rule kModeRules[] = {
    {.row = R_ca, .slot = Slot::Value1, .first = 0, .last = 0, .passes = Single<Check_Mode_SIMCount>,
     .error = "Недопустимое число неудачных попыток связи перед переключением на другую SIM-карту"_w,
     .advice = Range("Число попыток переключения должно находится в диапазоне "_w),
     .form = ErrorForm::OfferDefault, .control = "E_Mode_SIM_CountConect"},
    {.row = R_cm, .slot = Slot::Value2, .first = 0, .last = 0, .passes = Single<Check_Mode_SIMDelay>,
     .error = "Недопустимая величина задержки перед переключением на основную SIM-карту."_w,
     .advice = Range("Величина задержки должна находится в диапазоне "_w, " минут"_w),
     .form = ErrorForm::OfferDefault, .control = "E_Mode_SIMDelay"},
    {.row = R_xo, .slot = Slot::Value1, .first = 0, .last = 0, .passes = Single<Check_Mode_ExitDelay>,
     .error = "Недопустимая величина времени на выход."_w,
     .advice = Range("Время на выход может быть задано в диапазоне "_w, " секунд"_w),
     .form = ErrorForm::OfferDefault, .control = "E_Mode_ExitDelay"},
};

}  // namespace

// Check_RezervAndSignal, Check_Shleifs, ... Check_Common, then Check_Mode.
const std::array<RuleGroup, RuleGroupCount> RuleGroups = {{
    {kIndicPage, kIndicRules},
    {kLoopsPage, kLoopRules, true},
    {kRelaysPage, kRelayRules},
    {kSmsPage, kSmsRules},
    {kSmskPage, kSmskRules},
    {kDialPage, kDialRules},
    {kPk4Page, kPk4Rules},
    {kGprsPage, kGprsRules, false, R_sm},
    {kLanPage, kLanRules, false, R_ie},
    {kCommonPage, kCommonRules},
    {kModePage, kModeRules},
}};

}  // namespace zhelvin
