// PluralRule: which plural form of a catalogue entry a count takes, from the catalogue's
// "Plural-Forms:" header ("nplurals=2; plural=(n != 1);").
//
// Owns: the number of forms and the parsed formula (a C expression in n: ?:, ||, &&, ==, !=,
// <, <=, >, >=, +, -, *, /, %, !, parentheses and whole numbers).
// Depends on: the standard library only.
// Never: throws on a bad header: a formula that does not parse is the English rule (one form
// for 1, the other for every other count), and Parse says so by returning false.
// Design decision: the formula is parsed once into a small tree and evaluated per count, so a
// new language with three or four forms needs only its catalogue, never code.
#pragma once

#include <memory>
#include <string_view>

namespace platform {

class PluralRule {
 public:
  PluralRule();  // English: nplurals=2; plural=(n != 1)
  ~PluralRule();
  PluralRule(const PluralRule&);
  PluralRule& operator=(const PluralRule&);

  // Reads the header's value ("nplurals=3; plural=..."); false keeps the English rule.
  bool Parse(std::string_view header);
  int forms() const { return forms_; }
  // The form for `count`: 0 to forms() - 1.
  int FormFor(long long count) const;

  struct Node;

 private:
  int forms_ = 2;
  std::shared_ptr<const Node> formula_;  // null: the English rule
};

}  // namespace platform
