/*
 * Turns the plural formula of a catalogue header into a small expression tree and evaluates that
 * tree for a count. Parse cuts the header into a form count and a formula text, and the
 * recursive-descent parser builds nodes from the text, with null meaning a syntax error that
 * travels up to Parse. FormFor later walks the finished tree and forces the result into the range
 * of forms. The rule and the tree are replaced together, only when the whole header is good.
 */
#include "platform/PluralRule.h"

#include <cctype>
#include <string>
#include <vector>

namespace platform {

// Not uses only a; Binary uses a and b; Choice uses a as the test, b when it is nonzero and c when
// it is zero. Evaluate dereferences these children unchecked, so the parser must not build a node
// with one missing.
struct PluralRule::Node {
  enum class Kind { Number, N, Not, Binary, Choice } kind = Kind::Number;
  long long number = 0;
  std::string op;  // the binary operator
  std::shared_ptr<const Node> a, b, c;
};

namespace {

using Node = PluralRule::Node;
using NodePtr = std::shared_ptr<const Node>;

// Recursive descent over the C grammar gettext's formulas use, lowest precedence first.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  NodePtr Whole() {
    NodePtr node = Choice();
    Skip();
    // Leftover text makes the formula invalid, so "n 1" gives null, while whatever follows a ';'
    // is ignored.
    return at_ == text_.size() || text_[at_] == ';' ? node : nullptr;
  }

 private:
  void Skip() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_])) != 0) ++at_;
  }
  // Moves past the token only on a match; a failed try skips blanks at most, so callers can try
  // one token after another.
  bool Take(std::string_view token) {
    Skip();
    if (text_.substr(at_, token.size()) != token) return false;
    // "<" must not take the first half of "<=", nor "!" of "!=", nor "=" ... of "==".
    if (token.size() == 1 && at_ + 1 < text_.size() && text_[at_ + 1] == '=' &&
        (token == "<" || token == ">" || token == "!")) {
      return false;
    }
    at_ += token.size();
    return true;
  }
  static NodePtr Binary(std::string op, NodePtr a, NodePtr b) {
    if (!a || !b) return nullptr;
    auto node = std::make_shared<Node>();
    node->kind = Node::Kind::Binary;
    node->op = std::move(op);
    node->a = std::move(a);
    node->b = std::move(b);
    return node;
  }
  NodePtr Choice() {
    NodePtr test = Level(0);
    if (!test || !Take("?")) return test;
    // Both branches recurse into Choice, so "n==1 ? 0 : n==2 ? 1 : 2" nests its second test in the
    // else branch.
    NodePtr yes = Choice();
    if (!Take(":")) return nullptr;
    NodePtr no = Choice();
    if (!yes || !no) return nullptr;
    auto node = std::make_shared<Node>();
    node->kind = Node::Kind::Choice;
    node->a = test;
    node->b = yes;
    node->c = no;
    return node;
  }
  // Binary levels, loosest first; each is left-associative.
  NodePtr Level(std::size_t level) {
    static const std::vector<std::vector<std::string_view>> kLevels = {
        {"||"}, {"&&"}, {"==", "!="}, {"<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};
    if (level == kLevels.size()) return Unary();
    NodePtr left = Level(level + 1);
    // Folding each new operand into left gives left associativity: 10-4-3 becomes (10-4)-3, which
    // is 3. A missing right operand makes left null and ends the loop.
    for (bool more = true; left && more;) {
      more = false;
      for (std::string_view op : kLevels[level]) {
        if (Take(op)) {
          left = Binary(std::string(op), left, Level(level + 1));
          more = true;
          break;
        }
      }
    }
    return left;
  }
  NodePtr Unary() {
    if (Take("!")) {
      NodePtr inner = Unary();
      if (!inner) return nullptr;
      auto node = std::make_shared<Node>();
      node->kind = Node::Kind::Not;
      node->a = inner;
      return node;
    }
    if (Take("(")) {
      NodePtr inner = Choice();
      return Take(")") ? inner : nullptr;
    }
    Skip();
    auto node = std::make_shared<Node>();
    if (at_ < text_.size() && text_[at_] == 'n') {
      ++at_;
      node->kind = Node::Kind::N;
      return node;
    }
    if (at_ >= text_.size() || std::isdigit(static_cast<unsigned char>(text_[at_])) == 0) {
      return nullptr;
    }
    while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_])) != 0) {
      node->number = node->number * 10 + (text_[at_++] - '0');
    }
    return node;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

long long Evaluate(const Node& node, long long n) {
  switch (node.kind) {
    case Node::Kind::Number: return node.number;
    case Node::Kind::N: return n;
    case Node::Kind::Not: return Evaluate(*node.a, n) == 0 ? 1 : 0;
    case Node::Kind::Choice:
      return Evaluate(*node.a, n) != 0 ? Evaluate(*node.b, n) : Evaluate(*node.c, n);
    case Node::Kind::Binary: break;
  }
  const long long a = Evaluate(*node.a, n);
  // && and || do not evaluate their right side when the left decides.
  if (node.op == "&&") return a != 0 && Evaluate(*node.b, n) != 0 ? 1 : 0;
  if (node.op == "||") return a != 0 || Evaluate(*node.b, n) != 0 ? 1 : 0;
  const long long b = Evaluate(*node.b, n);
  if (node.op == "==") return a == b ? 1 : 0;
  if (node.op == "!=") return a != b ? 1 : 0;
  if (node.op == "<") return a < b ? 1 : 0;
  if (node.op == "<=") return a <= b ? 1 : 0;
  if (node.op == ">") return a > b ? 1 : 0;
  if (node.op == ">=") return a >= b ? 1 : 0;
  if (node.op == "+") return a + b;
  if (node.op == "-") return a - b;
  if (node.op == "*") return a * b;
  if (node.op == "/") return b != 0 ? a / b : 0;  // a bad formula, not a crash
  return b != 0 ? a % b : 0;
}

}  // namespace

PluralRule::PluralRule() = default;
PluralRule::~PluralRule() = default;
// Copies share one tree, which works because nodes are const once parsed.
PluralRule::PluralRule(const PluralRule&) = default;
PluralRule& PluralRule::operator=(const PluralRule&) = default;

bool PluralRule::Parse(std::string_view header) {
  const auto count = header.find("nplurals=");
  // The search starts after "nplurals=", which is 9 characters long; the 7 added further down is
  // the length of "plural=".
  const auto formula = header.find("plural=", count == std::string_view::npos ? 0 : count + 9);
  if (count == std::string_view::npos || formula == std::string_view::npos) return false;
  int forms = 0;
  for (std::size_t i = count + 9;
       i < header.size() && std::isdigit(static_cast<unsigned char>(header[i])) != 0; ++i) {
    forms = forms * 10 + (header[i] - '0');
  }
  NodePtr parsed = Parser(header.substr(formula + 7)).Whole();
  if (forms < 1 || forms > 6 || !parsed) return false;
  forms_ = forms;
  formula_ = std::move(parsed);
  return true;
}

int PluralRule::FormFor(long long count) const {
  const long long form = formula_ ? Evaluate(*formula_, count) : (count != 1 ? 1 : 0);
  // A form outside the range falls back to 0: with 2 forms and the formula "n", a count of 5 gives
  // 0.
  return form < 0 || form >= forms_ ? 0 : static_cast<int>(form);
}

}  // namespace platform
