// Every rule broken alone: what the error dialog shows, where "Исправить"
// leads, and what the listing for the command-line tool says.
#include <gtest/gtest.h>

#include <functional>

#include "Printers.h"
#include "ScriptedUi.h"
#include "ValidConfig.h"
#include "validation/BrokenRules.h"
#include "validation/CheckAll.h"

namespace zhelvin {
namespace {
using namespace literals;

// One broken rule with its expected outcome in two shapes. The texts serve both tests, page and
// item belong to the listing, and form and fix belong to the dialog.
struct MessageCase {
  const char* name;
  // Applied to a valid configuration and must break exactly one rule, because both tests expect a
  // single finding.
  std::function<void(T_Command_DEVICE&)> breakIt;
  std::string_view page;
  // Names the R_ row, the item number and the slot: "lm 4 value 2" is value slot 2 of item 4 in
  // R_lm. The number is left out for item 0, as in "om value 1", and for a rule about a whole
  // table, as in "dn value 1".
  std::string item;
  std::string_view error;
  std::string_view recommendation;
  ErrorForm form;
  // The control that should be reached after the Fix answer. Where a list is named, its row counts
  // from 0, so loop 4 is row 3.
  ControlTarget fix;
};

void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

// Texts shared by several cases. They are compared exactly with what the rules produce, so a
// change of wording has to be made on both sides.
constexpr std::string_view kPhones = "Не заданы номера для задействованных телефонов."_w;
constexpr std::string_view kPhonesAdvice = "Необходимо задать номера для используемых телефонов"_w;
constexpr std::string_view kServer = "Недопустимый IP-адрес сервера для приема сообщений."_w;
constexpr std::string_view kAddressAdvice = "Элементы IP-адреса должны находится в диапазоне 0..255"_w;
constexpr std::string_view kPort = "Недопустимый номер порта сервера для приема сообщений."_w;
constexpr std::string_view kPortAdvice = "Порт может быть задан в диапазоне 1..65535"_w;
constexpr std::string_view kDutyAdvice = "Период отправки сообщений может быть задан в диапазоне 10..900 секунд"_w;

// Edits the device at once instead of returning a closure, since the cases here are already
// lambdas.
void ControlLoop(T_Command_DEVICE& c, int loop, int partition) {
  c.SetValue(R_lm, loop, 1, 15);
  c.SetShleifZone(loop, partition);
}

// A kind other than 0 with an empty number gives a phone that is in use but cannot be dialled,
// which is what the two missing-number cases need.
void Dial(T_Command_DEVICE& c, int phone, int kind, std::string number) {
  c.SetValue(R_dn, phone, 1, kind);
  c.SetText(R_dn, phone, 2, std::move(number));
}

// Where a rule applies only under a certain mode, the edit sets that mode as well as the bad
// value. Where one bad value could upset a second rule, the edit also satisfies that one, so that
// a single finding remains.
const MessageCase kCases[] = {
    {"DutyPeriod", [](auto& c) { c.SetValue(R_om, 0, 1, 49); }, "Индикация"_w, "om value 1",
     "Недопустимая величина периода формирования сообщений \"Дежурный режим\""_w,
     "Период формирования сообщений должен находится в диапазоне 1..48 часов"_w, ErrorForm::OfferDefault,
     {"TabRezervAndSignal", "E_Indic_DutyDelay"}},
    {"ExtIndicator", [](auto& c) { c.SetValue(R_el, 0, 1, 0); }, "Индикация"_w, "el value 1",
     "Недопустимая величина времени работы выносного индикатора"_w,
     "Время работы выносного индикатора должно находится в диапазоне 1..999сек."_w, ErrorForm::OfferDefault,
     {"TabRezervAndSignal", "E_Indic_ExtIndic"}},
    {"LoopDelay",
     [](auto& c) {
       // Mode 1 is one of those whose delay is checked; in a mode without a delay the 0 below
       // would be ignored.
       c.SetValue(R_lm, 4, 1, 1);
       c.SetValue(R_lm, 4, 2, 0);
     },
     "Шлейфы"_w, "lm 4 value 2", "Недопустимая величина времени задержки сработки по шлейфу."_w,
     "Задержка сработки по шлейфу может быть задана в диапазоне 1..180 секунд"_w, ErrorForm::OfferDefault,
     {"TabShleifs", "E_Shleif_Delay", "L_Shleif_Shleifs", 3}},
    {"LoopPartition",
     [](auto& c) {
       // Both loops take part in the clash, but only the lower one is reported: item "lm 2", list
       // row 1. Reporting loop 9 as well would give two findings.
       ControlLoop(c, 2, 3);
       ControlLoop(c, 9, 3);
     },
     "Шлейфы"_w, "lm 2 value 1", "Для раздела задано больше одного управляющего шлейфа."_w,
     "Измените тип шлейфа или номер закрепленного раздела"_w, ErrorForm::WithoutDefault,
     {"TabShleifs", "CB_Shleif_Zone", "L_Shleif_Shleifs", 1}},
    {"LoopKey",
     [](auto& c) {
       // Loop 6 is the only control loop put in partition 2, so the clash is with key 4 alone. The
       // finding is filed under the loop, at row 5, and not under the key.
       ControlLoop(c, 6, 2);
       c.SetKeyZone(4, 2, true);
     },
     "Шлейфы"_w, "lm 6 value 1", "Для управления разделом задан ключ и управляющий шлейф."_w,
     "Одновременное управление разделом при помощи шлейфа и ключа недопустимо"_w, ErrorForm::WithoutDefault,
     {"TabShleifs", "CB_Shleif_Zone", "L_Shleif_Shleifs", 5}},
    {"RelayTime",
     [](auto& c) {
       // The relay must be in use for its time to count, hence mode 1. The time of 1000 is one
       // above the limit.
       c.SetValue(R_rm, 2, 1, 1);
       c.SetValue(R_rm, 2, 2, 1000);
     },
     "Реле"_w, "rm 2 value 2", "Недопустимая величина времени работы реле."_w,
     "Время работы может быть задано в диапазоне 1..999 секунд"_w, ErrorForm::OfferDefault,
     {"TabRele", "E_Rele_Delay", "L_Rele_Reles", 1}},
    {"SmsPhone", [](auto& c) { c.SetValue(R_sn, 5, 1, 2); }, "SMS"_w, "sn 5 text 2", kPhones, kPhonesAdvice,
     ErrorForm::WithoutDefault, {"TabSMS", "EditSMSPhoneNumber", "ListSMSPhones", 4}},
    {"SmskPhone", [](auto& c) { c.At(R_su, 3).SetListItem(1, 4); }, "SMS-К"_w, "su 3 text 2", kPhones,
     kPhonesAdvice, ErrorForm::WithoutDefault, {"TabSMSK", "EditSMSK_PhoneNumber", "ListSMSK_Phones", 2}},
    {"ConnectedDialPhone",
     [](auto& c) {
       // The expected row is a position in the list of connected phones, not the phone number.
       // Phones 1, 2 and 4 are on it, so phone 4 is at row 2.
       Dial(c, 1, 2, "+71");
       Dial(c, 2, 3, "+72");
       Dial(c, 4, 1, "");
     },
     "GSM-дозвон"_w, "dn 4 text 2", kPhones, kPhonesAdvice, ErrorForm::WithoutDefault,
     {"TabDialGSM", "ListGSM_Connect", "ListGSM_Connect", 2}},
    {"DialPhoneWithoutConnection",
     [](auto& c) {
       // Kinds 7, 5 and 6 plus connected phone 2 make a complete set, which leaves the missing
       // number as the only broken rule. Phones 1, 3 and 5 fill the other list, so phone 5 is at
       // row 2 and phone 2 is not counted.
       Dial(c, 1, 7, "+71");
       Dial(c, 2, 2, "+72");
       Dial(c, 3, 5, "+73");
       Dial(c, 5, 6, "");
     },
     "GSM-дозвон"_w, "dn 5 text 2", kPhones, kPhonesAdvice, ErrorForm::WithoutDefault,
     {"TabDialGSM", "ListGSM_Dial", "ListGSM_Dial", 2}},
    {"IncompleteDialSet", [](auto& c) { Dial(c, 3, 5, "+73"); }, "GSM-дозвон"_w, "dn value 1",
     "Не задан полный набор телефонов для передачи сообщений по дозвону без соединения."_w,
     "Желательно задать не менее одного телефона для каждого основного типа сообщений (Взятия, Снятия, "
     "Дежурные режимы, Тревоги)"_w,
     ErrorForm::WithoutDefault, {"TabDialGSM", "ListGSM_Dial", "ListGSM_Dial", 0}},
    {"DutyType1", [](auto& c) { c.SetValue(R_gd, 0, 1, 9); }, "IP/UDP"_w, "gd value 1",
     "Недопустимая величина периода отправки сообщений дежурного режим первого типа (без подтверждения "
     "пульта)."_w,
     kDutyAdvice, ErrorForm::OfferDefault, {"TabPK4", "E_PK4_Duty1"}},
    {"DutyType2", [](auto& c) { c.SetValue(R_gd, 0, 2, 901); }, "IP/UDP"_w, "gd value 2",
     "Недопустимая величина периода отправки сообщений дежурного режим второго типа (с подтверждением от "
     "пульта)."_w,
     kDutyAdvice, ErrorForm::OfferDefault, {"TabPK4", "E_PK4_Duty2"}},
    {"AnswerWait", [](auto& c) { c.SetValue(R_gt, 0, 1, 61); }, "IP/UDP"_w, "gt value 1",
     "Недопустимая величина времени ожидания ответа на переданное сообщение."_w,
     "Время ожидания может быть задано в диапазоне 5..60 секунд"_w, ErrorForm::OfferDefault,
     {"TabPK4", "E_PK4_Answer"}},
    {"NoAnswers", [](auto& c) { c.SetValue(R_gt, 0, 2, 0); }, "IP/UDP"_w, "gt value 2",
     "Недопустимая величина числа неответов на переданное сообщение, после которого происходит снижение "
     "темпа повторов сообщения."_w,
     "Допустимое число неответов может быть задано в диапазоне 1..100"_w, ErrorForm::OfferDefault,
     {"TabPK4", "E_PK4_NoAnswer"}},
    {"GprsServer",
     [](auto& c) {
       c.SetValue(R_sm, 0, 1, 1);
       // Only the last group is out of range, by one. The control name carries the item number,
       // here 5.
       c.SetText(R_gs, 5, 1, "192.168.001.256");
     },
     "GPRS"_w, "gs 5 text 1", kServer, kAddressAdvice, ErrorForm::WithoutDefault, {"TabGPRS", "E_GPRS_Server5"}},
    {"GprsPort",
     [](auto& c) {
       c.SetValue(R_sm, 0, 1, 1);
       // Port 0 lies just below the accepted range. Unlike a bad address, a bad port is shown in
       // the form that offers a default.
       c.SetValue(R_gs, 2, 2, 0);
     },
     "GPRS"_w, "gs 2 value 2", kPort, kPortAdvice, ErrorForm::OfferDefault, {"TabGPRS", "E_GPRS_Port2"}},
    {"LanAddress",
     [](auto& c) {
       c.SetValue(R_ie, 0, 1, 1);
       // Items 1, 2 and 3 of R_ip are the device address, the gateway and the mask. Each has its
       // own error text and control, so they need separate cases.
       c.SetText(R_ip, 1, 1, "256,000,000,001");
     },
     "Ethernet"_w, "ip 1 text 1", "Недопустимый IP-адрес устройства."_w, kAddressAdvice, ErrorForm::WithoutDefault,
     {"TabLAN", "E_LAN_IP"}},
    {"LanGateway",
     [](auto& c) {
       c.SetValue(R_ie, 0, 1, 1);
       c.SetText(R_ip, 2, 1, "192,168,001,999");
     },
     "Ethernet"_w, "ip 2 text 1", "Недопустимый IP-адрес шлюза."_w, kAddressAdvice, ErrorForm::WithoutDefault,
     {"TabLAN", "E_LAN_GateWay"}},
    {"LanMask",
     [](auto& c) {
       c.SetValue(R_ie, 0, 1, 1);
       // The mask goes through the same kind of range check as the addresses but has its own
       // recommendation, not kAddressAdvice.
       c.SetText(R_ip, 3, 1, "255,255,256,000");
     },
     "Ethernet"_w, "ip 3 text 1", "Недопустимая маска устройства."_w,
     "Элементы маски должны находится в диапазоне 0..255"_w, ErrorForm::WithoutDefault, {"TabLAN", "E_LAN_Mask"}},
    {"LanServer",
     [](auto& c) {
       c.SetValue(R_ie, 0, 1, 1);
       // R_gs serves both pages. On the Ethernet page the controls are numbered from their own
       // start, so item 8 leads to E_LAN_Server2 and item 9, in the next case, to E_LAN_Port3.
       c.SetText(R_gs, 8, 1, "400,000,000,001");
     },
     "Ethernet"_w, "gs 8 text 1", kServer, kAddressAdvice, ErrorForm::WithoutDefault, {"TabLAN", "E_LAN_Server2"}},
    {"LanPort",
     [](auto& c) {
       c.SetValue(R_ie, 0, 1, 1);
       c.SetValue(R_gs, 9, 2, 70000);
     },
     "Ethernet"_w, "gs 9 value 2", kPort, kPortAdvice, ErrorForm::OfferDefault, {"TabLAN", "E_LAN_Port3"}},
    {"BalancePeriod",
     [](auto& c) {
       c.SetValue(R_cb, 2, 1, 49);
       // The command is needed because a period of 49 is not 0: without it the rule about a
       // missing balance command would be broken too, and both tests would see two findings.
       c.SetText(R_cb, 2, 2, "*100#");
     },
     "Общие"_w, "cb 2 value 1",
     "Недопустимая величина периода проверки баланса"_w,
     "Период проверки баланса должен находится в диапазоне 1..48 часов, 0 - баланс не проверяется"_w,
     ErrorForm::OfferDefault, {"TabCommon", "E_Common_BalanceDelay2"}},
    {"BalanceCommand", [](auto& c) { c.SetValue(R_cb, 1, 1, 12); }, "Общие"_w, "cb 1 text 2",
     "Не заданы команды для выполнения контроля баланса"_w,
     "При установленном ненулевом периоде контроля баланса должна быть задана команды, соответсвтующая "
     "GSM-оператору, предоставившему SIM-карту"_w,
     ErrorForm::Plain, {"TabCommon", "E_Common_BalancePhone1"}},
    {"BalanceThreshold", [](auto& c) { c.SetValue(R_ct, 2, 1, 0); }, "Общие"_w, "ct 2 value 1",
     "Недопустимая величина порога оповещения о недостаточном балансе"_w,
     "Значение порога оповещения должно находится в диапазоне 1..255 единиц тарификации"_w,
     ErrorForm::OfferDefault, {"TabCommon", "E_Common_BalanceVal2"}},
    {"ConfigurationKey", [](auto& c) { c.SetText(R_ks, 1, 1, ""); }, "Общие"_w, "ks 1 text 1",
     "Не задан ключ шифрования файла конфигурации"_w,
     "Для защиты информации в приборе следует задать ключ шифрования"_w, ErrorForm::Plain,
     {"TabCommon", "E_Common_KEY"}},
    {"SimAttempts", [](auto& c) { c.SetValue(R_ca, 0, 1, 0); }, "Режимы"_w, "ca value 1",
     "Недопустимое число неудачных попыток связи перед переключением на другую SIM-карту"_w,
     "Число попыток переключения должно находится в диапазоне 1..20"_w, ErrorForm::OfferDefault,
     {"TabMode", "E_Mode_SIM_CountConect"}},
    {"SimReturnDelay",
     [](auto& c) {
       // The delay is judged only in mode 2, so this line is what makes the 0 below count as an
       // error.
       c.SetValue(R_cm, 0, 1, 2);
       c.SetValue(R_cm, 0, 2, 0);
     },
     "Режимы"_w, "cm value 2", "Недопустимая величина задержки перед переключением на основную SIM-карту."_w,
     "Величина задержки должна находится в диапазоне 1..120 минут"_w, ErrorForm::OfferDefault,
     {"TabMode", "E_Mode_SIMDelay"}},
    {"ExitDelay", [](auto& c) { c.SetValue(R_xo, 0, 1, 0); }, "Режимы"_w, "xo value 1",
     "Недопустимая величина времени на выход."_w, "Время на выход может быть задано в диапазоне 1..180 секунд"_w,
     ErrorForm::OfferDefault, {"TabMode", "E_Mode_ExitDelay"}},
};

class RuleMessage : public testing::TestWithParam<MessageCase> {
 protected:
  // Builds a new device on each call, so the two tests of a case start from the same state and
  // cannot affect each other.
  T_Command_DEVICE Broken() const {
    // Starts from ValidConfig because the whole set of rules is run, and a rule broken beforehand
    // would add a finding of its own.
    T_Command_DEVICE config = test::ValidConfig();
    GetParam().breakIt(config);
    return config;
  }
};

// Covers the interactive path: the rule is shown, the scripted user picks Fix, and the check has
// to stop at the right control and return false.
TEST_P(RuleMessage, FixLeadsToTheControl) {
  const MessageCase& c = GetParam();
  T_Command_DEVICE config = Broken();
  // Holds a single answer, as just one dialog is expected.
  test::ScriptedUi ui({Answer::Fix});
  EXPECT_FALSE(Check_All(config, ui));
  // An ASSERT, because the lines below index shown[0] and must not run on an empty vector.
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].error, c.error);
  EXPECT_EQ(ui.shown[0].recommendation, c.recommendation);
  EXPECT_EQ(ui.shown[0].form, c.form);
  EXPECT_EQ(ui.gotos, std::vector<ControlTarget>{c.fix});
  // Pins down the order and the full set of calls: the error comes first, then one jump. For
  // LoopDelay that is "error" followed by "goto TabShleifs".
  EXPECT_EQ(ui.calls, (std::vector<std::string>{"error", "goto " + std::string(c.fix.page)}));
}

// Covers the path without a dialog. It takes its texts from the same case as the test above, so
// dialog and listing cannot drift apart unnoticed.
TEST_P(RuleMessage, ListedForTheTool) {
  const MessageCase& c = GetParam();
  const BrokenRule expected{c.page, c.item, c.error, std::string(c.recommendation)};
  // Comparing whole vectors also catches an extra rule, not just a wrong or missing one.
  EXPECT_EQ(ListBrokenRules(Broken()), std::vector<BrokenRule>{expected});
}

// Each entry of kCases yields two tests, such as
// EveryRule/RuleMessage.ListedForTheTool/DutyPeriod, so a new rule needs only a new entry with a
// unique name.
INSTANTIATE_TEST_SUITE_P(EveryRule, RuleMessage, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zhelvin
