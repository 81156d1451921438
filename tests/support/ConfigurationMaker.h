#pragma once
// Random configurations for the tests, from one seeded generator: the same
// seed makes the same configurations again, so a failure names its seed
// (Seed()) and can be replayed. Each kind starts from the factory defaults
// and sets at random what one group of pages shows, including what the pages
// must keep although they could not enter it.
#include <initializer_list>
#include <random>
#include <string>

#include "model/CommandDevice.h"

namespace zhelvin::test {

class ConfigurationMaker {
 public:
  explicit ConfigurationMaker(unsigned seed);

  // "seed N", for the message of a failed check.
  std::string Seed() const;

  // A number from min to max, both included; one of the values.
  int Number(int min, int max);
  int Pick(std::initializer_list<int> values);

  // Common, Modes and Indication: texts of any byte a file can hold, longer
  // than the edits' limits, and numbers outside the spins' ranges.
  T_Command_DEVICE PanelWide();

  // Loops: every mode value and delay the model can hold, aliases beyond the
  // edit's limit, and partition lists with holes, repeats, strangers and a
  // loop listed in two partitions.
  T_Command_DEVICE Loops();

  // Relays: every mode value and time the model can hold and partition lists
  // with holes, repeats and numbers beyond the partitions.
  T_Command_DEVICE Relays();

  // Keys, SMS and SMS-K: names with and without type marks and longer than
  // the page types; codes; partition and key lists with holes, repeats and
  // numbers out of range; phones with and without numbers and message sets.
  T_Command_DEVICE KeysAndPhones();

  // GSM dialling: every kind, numbers empty, short and longer than the edit
  // takes, also on free phones.
  T_Command_DEVICE DialPhones();

  // A configuration text built from the command table: each row's parameters
  // at random values within (and now and then outside) their ranges, texts
  // with dots, commas, dashes and runs of blanks, Cyrillic letters, comments,
  // the three kinds of line ends, upper- and lower-case codes, instance
  // numbers with leading zeros, and lines in random order.
  std::string FileText();

 private:
  // A text of up to maxLength bytes from lowest..0xFF that `allowed` accepts.
  std::string Bytes(bool (*allowed)(int), int maxLength, int lowest);
  // A list of `length` entries at most, a quarter of them holes, each up to `largest`.
  void FillList(T_Command& list, int length, int largest);

  unsigned seed_;
  std::mt19937 random_;
};

}  // namespace zhelvin::test
