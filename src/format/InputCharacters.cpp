/*
 * Decides whether a Windows-1251 code may be entered under a key filter, by scanning one flat
 * table of inclusive code ranges in which a filter can own several rows.
 */
#include "format/InputCharacters.h"

namespace zhelvin {

namespace {

constexpr int Backspace = 8;

// A single character is a row with first equal to last. A gap between rows is what refuses a
// character: FileName takes 32..33 and 35..41, so the double quote (34) is refused.
struct CodeRange {
  KeyFilter filter;
  int first;
  int last;
};

// The codes each filter accepts besides backspace.
constexpr CodeRange AcceptedCodes[] = {
    {KeyFilter::Digital, '0', '9'},
    {KeyFilter::Hex, '0', '9'},         {KeyFilter::Hex, 'A', 'F'},        {KeyFilter::Hex, 'a', 'f'},
    {KeyFilter::PhoneNumber, '#', '#'}, {KeyFilter::PhoneNumber, '*', '+'}, {KeyFilter::PhoneNumber, '0', '9'},
    {KeyFilter::Text, '0', '9'},        {KeyFilter::Text, 65, 255},
    {KeyFilter::Key, ' ', ' '},         {KeyFilter::Key, '0', '9'},        {KeyFilter::Key, 65, 122},
    {KeyFilter::Key, 192, 255},
    {KeyFilter::FileName, ' ', '!'},    {KeyFilter::FileName, '#', ')'},   {KeyFilter::FileName, '+', '.'},
    {KeyFilter::FileName, '0', '9'},    {KeyFilter::FileName, ';', ';'},   {KeyFilter::FileName, '=', '='},
    {KeyFilter::FileName, '@', '['},    {KeyFilter::FileName, ']', '{'},   {KeyFilter::FileName, '}', 255},
};

}  // namespace

bool KeyFilterAccepts(KeyFilter filter, int code) {
  if (code == Backspace) return true;
  // No range starts below 32, so -1 matches nothing and needs no test of its own.
  for (const CodeRange& range : AcceptedCodes)
    if (range.filter == filter && code >= range.first && code <= range.last) return true;
  return false;
}

}  // namespace zhelvin
