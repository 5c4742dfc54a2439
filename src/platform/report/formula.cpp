/*
 * Turns report formula text into a tree of nodes and computes that tree's value against an
 * EvalContext. ParseFormula runs the Lexer over the whole text first, then hands the token list to
 * the recursive-descent Parser, whose rules call each other from the loosest binding down to
 * single operands. Evaluate later walks the finished tree, asking the context for fields,
 * parameters, variables, summaries and record or page numbers. Bad syntax stops parsing with a
 * message and position, whereas unsuitable values at evaluation time give an empty QVariant that
 * mostly spreads through the enclosing expression.
 */
#include "platform/report/formula.h"

#include <QColor>
#include <QDateTime>
#include <algorithm>
#include <cmath>

namespace report {
namespace {

enum class Tok { End, Number, String, Brace, Ident, Op };

// Default values describe the end marker, so the lexer can push an untouched token when the text
// runs out. The position is a zero-based index into the formula; messages add one to it.
struct Token {
  Tok type = Tok::End;
  QString text;
  double number = 0;
  int pos = 0;
};

// Splits the text in a single forward pass. It keeps a reference to the string, so the string must
// outlive the lexer.
class Lexer {
 public:
  explicit Lexer(const QString& s) : s_(s) {}

  // On success the list ends with exactly one End token, so it is never empty, and Parser::Peek
  // depends on that. On failure the tokens read so far stay in the output and the caller has to
  // discard them.
  bool Run(std::vector<Token>* out, QString* error) {
    while (true) {
      SkipBlanks();
      Token t;
      t.pos = i_;
      if (i_ >= s_.size()) {
        out->push_back(t);
        return true;
      }
      const QChar c = s_[i_];
      // A dot starts a number only when a digit follows, so .5 is a number while a lone dot ends
      // up as an unexpected character.
      if (c.isDigit() || (c == '.' && i_ + 1 < s_.size() && s_[i_ + 1].isDigit())) {
        int start = i_;
        while (i_ < s_.size() && (s_[i_].isDigit() || s_[i_] == '.')) ++i_;
        bool ok = false;
        t.type = Tok::Number;
        // The scan above takes any run of digits and dots, so 1.2.3 arrives here whole and is
        // refused by the conversion instead of being split into two numbers.
        t.number = s_.mid(start, i_ - start).toDouble(&ok);
        if (!ok) return Fail(error, start, "bad number");
      } else if (c == '"' || c == '\'') {
        // A doubled quote stands for one quote inside the text.
        ++i_;
        QString text;
        while (true) {
          if (i_ >= s_.size()) return Fail(error, t.pos, "text not closed");
          if (s_[i_] == c) {
            // This look-ahead has to come before the closing case: 'it''s' yields it's, because
            // the first inner quote sees another quote after it and both are consumed as one
            // character.
            if (i_ + 1 < s_.size() && s_[i_ + 1] == c) {
              text += c;
              i_ += 2;
              continue;
            }
            ++i_;
            break;
          }
          text += s_[i_++];
        }
        t.type = Tok::String;
        t.text = text;
      } else if (c == '{') {
        // Braces do not nest: the first closing brace ends the reference. Blanks just inside the
        // braces are dropped, so { a.b } and {a.b} give the same token.
        int close = s_.indexOf('}', i_);
        if (close < 0) return Fail(error, i_, "'{' not closed");
        t.type = Tok::Brace;
        t.text = s_.mid(i_ + 1, close - i_ - 1).trimmed();
        i_ = close + 1;
      } else if (c.isLetter() || c == '_') {
        int start = i_;
        while (i_ < s_.size() && (s_[i_].isLetterOrNumber() || s_[i_] == '_')) ++i_;
        t.type = Tok::Ident;
        t.text = s_.mid(start, i_ - start);
      } else {
        static const char* two[] = {":=", "<>", "<=", ">="};
        t.type = Tok::Op;
        // Two-character operators are tried before single ones, otherwise <= would be read as <
        // followed by =. A colon is valid only as part of :=, since it is missing from the
        // single-character set.
        for (const char* op : two) {
          if (s_.mid(i_, 2) == QLatin1String(op)) t.text = QLatin1String(op);
        }
        if (t.text.isEmpty()) {
          if (QString("+-*/=<>(),;").contains(c)) {
            t.text = c;
          } else {
            return Fail(error, i_, QString("unexpected character '%1'").arg(c));
          }
        }
        i_ += t.text.size();
      }
      out->push_back(t);
    }
  }

 private:
  // Blanks and // comments may alternate, hence the loop. Since this runs before each token, two
  // adjacent slashes always start a comment outside quotes and braces and never become two
  // division operators.
  void SkipBlanks() {
    while (i_ < s_.size()) {
      if (s_[i_].isSpace()) {
        ++i_;
      } else if (s_.mid(i_, 2) == QLatin1String("//")) {
        while (i_ < s_.size() && s_[i_] != '\n') ++i_;
      } else {
        break;
      }
    }
  }
  bool Fail(QString* error, int pos, const QString& what) {
    if (error) *error = QString("%1 at %2").arg(what).arg(pos + 1);
    return false;
  }
  const QString& s_;
  int i_ = 0;
};

bool Is(const QString& a, const char* b) {
  return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// An invalid QVariant means the name is not a colour, which lets Parser::Word go on to its other
// readings of the word.
QVariant ColourConstant(const QString& name) {
  static const struct {
    const char* name;
    int r, g, b;
  } kColours[] = {{"Black", 0, 0, 0},     {"White", 255, 255, 255}, {"Silver", 192, 192, 192},
                  {"Red", 255, 0, 0},     {"Green", 0, 128, 0},     {"Blue", 0, 0, 255},
                  {"Gray", 128, 128, 128}};
  for (const auto& c : kColours) {
    if (Is(name, c.name)) return QVariant(QColor(c.r, c.g, c.b));
  }
  return QVariant();
}

bool IsVarType(const QString& s) {
  return Is(s, "numberVar") || Is(s, "stringVar") || Is(s, "booleanVar");
}
bool IsScope(const QString& s) { return Is(s, "global") || Is(s, "local") || Is(s, "shared"); }

// These words cannot serve as variable names. Function names are not among them: Round is a call
// only when an opening parenthesis follows, and otherwise an ordinary variable.
bool IsKeyword(const QString& s) {
  static const char* kWords[] = {"if", "then", "else", "and", "or", "not", "true", "false"};
  for (const char* w : kWords) {
    if (Is(s, w)) return true;
  }
  return IsVarType(s) || IsScope(s);
}

// Each rule returns null once ok_ is false. A node may briefly hold a null child after a failed
// sub-rule, but the ok_ test before returning keeps such a node from reaching the caller.
class Parser {
 public:
  explicit Parser(std::vector<Token> tokens) : t_(std::move(tokens)) {}

  NodePtr Parse(QString* error) {
    NodePtr node = Sequence();
    // Sequence stops at the first token it cannot use, so leftovers such as the second 2 in "1 + 2
    // 2" have to be caught here.
    if (ok_ && Peek().type != Tok::End) Fail("unexpected '" + Peek().text + "'");
    if (!ok_) {
      if (error) *error = error_;
      return nullptr;
    }
    return node;
  }

 private:
  const Token& Peek(int ahead = 0) const {
    // Looking past the end gives the End token again, so the rules can look ahead without checking
    // bounds. Next likewise refuses to step beyond it.
    size_t k = std::min(p_ + size_t(ahead), t_.size() - 1);
    return t_[k];
  }
  bool PeekOp(const char* op) const {
    return Peek().type == Tok::Op && Peek().text == QLatin1String(op);
  }
  bool PeekWord(const char* w) const { return Peek().type == Tok::Ident && Is(Peek().text, w); }
  void Next() {
    if (p_ < t_.size() - 1) ++p_;
  }
  void Expect(const char* op) {
    if (PeekOp(op)) {
      Next();
    } else {
      Fail(QString("'%1' expected").arg(op));
    }
  }
  // Only the first failure is kept, since later ones would merely follow from it. The null result
  // lets a rule fail and return in one statement.
  NodePtr Fail(const QString& what) {
    if (ok_) {
      ok_ = false;
      error_ = QString("%1 at %2").arg(what).arg(Peek().pos + 1);
    }
    return nullptr;
  }
  static NodePtr Make(NodeKind kind) {
    auto n = std::make_unique<Node>();
    n->kind = kind;
    return n;
  }

  // Statements are separated by semicolons and the value of the last one becomes the result. A
  // single statement is returned without a Sequence wrapper, so a simple formula has its own
  // expression as the root.
  NodePtr Sequence() {
    auto seq = Make(NodeKind::Sequence);
    seq->kids.push_back(Statement());
    while (ok_ && PeekOp(";")) {
      Next();
      if (Peek().type == Tok::End) break;  // a trailing ";" is allowed
      seq->kids.push_back(Statement());
    }
    if (!ok_) return nullptr;
    if (seq->kids.size() == 1) return std::move(seq->kids[0]);
    return seq;
  }

  NodePtr Statement() {
    if (!ok_) return nullptr;
    if (PeekWord("if")) {
      Next();
      auto n = Make(NodeKind::If);
      // The condition is parsed with Or, so an assignment can appear in it only inside
      // parentheses.
      n->kids.push_back(Or());
      if (!PeekWord("then")) return Fail("'then' expected");
      Next();
      // A branch is one statement, so in "if a then x := 1; y := 2" the second assignment runs
      // whatever the condition gives. An else belongs to the nearest open if, because the inner
      // Statement call sees it first.
      n->kids.push_back(Statement());
      if (PeekWord("else")) {
        Next();
        n->kids.push_back(Statement());
      }
      return ok_ ? std::move(n) : nullptr;
    }
    if (Peek().type == Tok::Ident && (IsVarType(Peek().text) || IsScope(Peek().text))) {
      if (IsScope(Peek().text)) Next();
      if (!(Peek().type == Tok::Ident && IsVarType(Peek().text)))
        return Fail("variable type expected");
      // Cutting the three letters of "Var" turns numberVar into "number", the spelling that
      // DefaultOf compares with.
      QString type = Peek().text.left(Peek().text.size() - 3).toLower();  // number, string, boolean
      Next();
      if (Peek().type != Tok::Ident || IsKeyword(Peek().text))
        return Fail("variable name expected");
      QString name = Peek().text;
      Next();
      if (PeekOp(":=")) {
        Next();
        auto n = Make(NodeKind::Assign);
        n->name = name;
        n->field = type;
        n->kids.push_back(Statement());
        return ok_ ? std::move(n) : nullptr;
      }
      // A declaration without a value becomes a Variable node carrying its type, so evaluating it
      // asks the context for that variable along with the type.
      auto n = Make(NodeKind::Variable);
      n->name = name;
      n->field = type;
      return n;
    }
    // Two tokens are needed to tell an assignment from an expression that begins with a variable.
    // The right side is again a Statement, so a := b := 1 sets both, starting with b.
    if (Peek().type == Tok::Ident && !IsKeyword(Peek().text) && Peek(1).type == Tok::Op &&
        Peek(1).text == ":=") {
      auto n = Make(NodeKind::Assign);
      n->name = Peek().text;
      Next();
      Next();
      n->kids.push_back(Statement());
      return ok_ ? std::move(n) : nullptr;
    }
    return Or();
  }

  NodePtr BinaryNode(const QString& op, NodePtr a, NodePtr b) {
    auto n = Make(NodeKind::Binary);
    n->op = op;
    n->kids.push_back(std::move(a));
    n->kids.push_back(std::move(b));
    return n;
  }

  // Or, And, NotExpr, Compare, Additive, Multiplicative and Unary form the precedence ladder,
  // loosest first. The binary loops wrap the tree built so far as the left child, so 10 - 4 - 3
  // becomes (10 - 4) - 3 and gives 3.
  NodePtr Or() {
    NodePtr left = And();
    while (ok_ && PeekWord("or")) {
      Next();
      left = BinaryNode("or", std::move(left), And());
    }
    return ok_ ? std::move(left) : nullptr;
  }
  NodePtr And() {
    NodePtr left = NotExpr();
    while (ok_ && PeekWord("and")) {
      Next();
      left = BinaryNode("and", std::move(left), NotExpr());
    }
    return ok_ ? std::move(left) : nullptr;
  }
  // Since "not" sits above comparison, not a = b means not (a = b).
  NodePtr NotExpr() {
    if (PeekWord("not")) {
      Next();
      auto n = Make(NodeKind::Not);
      n->kids.push_back(NotExpr());
      return ok_ ? std::move(n) : nullptr;
    }
    return Compare();
  }
  // At most one comparison is taken per level. In a < b < c the second < is left over and ends as
  // a syntax error, unless parentheses group the parts.
  NodePtr Compare() {
    NodePtr left = Additive();
    static const char* kOps[] = {"=", "<>", "<", ">", "<=", ">="};
    for (const char* op : kOps) {
      if (ok_ && PeekOp(op)) {
        Next();
        return BinaryNode(QLatin1String(op), std::move(left), Additive());
      }
    }
    return ok_ ? std::move(left) : nullptr;
  }
  NodePtr Additive() {
    NodePtr left = Multiplicative();
    while (ok_ && (PeekOp("+") || PeekOp("-"))) {
      QString op = Peek().text;
      Next();
      left = BinaryNode(op, std::move(left), Multiplicative());
    }
    return ok_ ? std::move(left) : nullptr;
  }
  NodePtr Multiplicative() {
    NodePtr left = Unary();
    while (ok_ && (PeekOp("*") || PeekOp("/"))) {
      QString op = Peek().text;
      Next();
      left = BinaryNode(op, std::move(left), Unary());
    }
    return ok_ ? std::move(left) : nullptr;
  }
  // Minus applies to the operand before any multiplication, so -2 * 3 is (-2) * 3. A leading plus
  // is consumed without creating a node.
  NodePtr Unary() {
    if (PeekOp("-")) {
      Next();
      auto n = Make(NodeKind::Negate);
      n->kids.push_back(Unary());
      return ok_ ? std::move(n) : nullptr;
    }
    if (PeekOp("+")) Next();
    return Primary();
  }

  NodePtr Primary() {
    if (!ok_) return nullptr;
    const Token tok = Peek();
    switch (tok.type) {
      case Tok::Number: {
        Next();
        auto n = Make(NodeKind::Literal);
        n->literal = tok.number;
        return n;
      }
      case Tok::String: {
        Next();
        auto n = Make(NodeKind::Literal);
        n->literal = tok.text;
        return n;
      }
      case Tok::Brace:
        Next();
        return Reference(tok.text);
      case Tok::Op:
        if (tok.text == "(") {
          Next();
          // Parentheses hold a full Statement, so an if or an assignment can be used as an
          // operand, but not a semicolon-separated list.
          NodePtr inner = Statement();
          Expect(")");
          return ok_ ? std::move(inner) : nullptr;
        }
        return Fail("unexpected '" + tok.text + "'");
      case Tok::Ident:
        return Word();
      case Tok::End:
        return Fail("unexpected end of formula");
    }
    return Fail("unexpected token");
  }

  // The first character picks the kind: @ for a formula, ? for a parameter, anything else for a
  // field. Fields split at the first dot, so {a.b.c} gives name "a" and field "b.c"; a dot at
  // either end is refused.
  NodePtr Reference(const QString& text) {
    if (text.startsWith('@')) {
      auto n = Make(NodeKind::FormulaRef);
      n->name = text.mid(1).trimmed();
      if (n->name.isEmpty()) return Fail("formula name expected");
      return n;
    }
    if (text.startsWith('?')) {
      auto n = Make(NodeKind::Parameter);
      n->name = text.mid(1).trimmed();
      if (n->name.isEmpty()) return Fail("parameter name expected");
      return n;
    }
    int dot = text.indexOf('.');
    if (dot <= 0 || dot == text.size() - 1) return Fail("field reference {table.field} expected");
    auto n = Make(NodeKind::Field);
    n->name = text.left(dot).trimmed();
    n->field = text.mid(dot + 1).trimmed();
    return n;
  }

  // The order of the tests decides what a word means. The literals true and false must come before
  // the keyword check, which would reject them, and a word becomes a variable only when nothing
  // else matched.
  NodePtr Word() {
    const QString word = Peek().text;
    Next();
    if (Is(word, "true") || Is(word, "false")) {
      auto n = Make(NodeKind::Literal);
      n->literal = Is(word, "true");
      return n;
    }
    if (Is(word, "RecordNumber") || Is(word, "OnFirstRecord") || Is(word, "PageNumber")) {
      auto n = Make(NodeKind::Special);
      // Evaluate compares these names in lower case, so the spelling is normalised here.
      n->name = word.toLower();
      return n;
    }
    QVariant colour = ColourConstant(word);
    if (colour.isValid()) {
      auto n = Make(NodeKind::Literal);
      n->literal = colour;
      return n;
    }
    if (IsKeyword(word)) return Fail("unexpected '" + word + "'");
    if (PeekOp("(")) {
      static const struct {
        const char* name;
        int min, max;
      } kFunctions[] = {{"Average", 1, 2},  {"Count", 1, 2},    {"Maximum", 1, 2},
                        {"Minimum", 1, 2},  {"Round", 1, 2},    {"Mid", 2, 3},
                        {"Length", 1, 1},   {"Trim", 1, 1},     {"IsNull", 1, 1},
                        {"Previous", 1, 1}, {"GroupName", 1, 1}};
      const auto* fn = std::find_if(std::begin(kFunctions), std::end(kFunctions),
                                    [&](const auto& f) { return Is(word, f.name); });
      if (fn == std::end(kFunctions)) return Fail("unknown function '" + word + "'");
      Next();
      auto n = Make(NodeKind::Call);
      // The table's spelling replaces the user's, because CallFunction compares names
      // case-sensitively: ROUND(1) is stored as Round.
      n->name = QLatin1String(fn->name);
      if (!PeekOp(")")) {
        n->kids.push_back(Statement());
        while (ok_ && PeekOp(",")) {
          Next();
          n->kids.push_back(Statement());
        }
      }
      Expect(")");
      if (!ok_) return nullptr;
      // CallFunction indexes its arguments without checking, so these limits protect it. A
      // function added to the table needs a minimum that covers each argument it reads
      // unconditionally.
      if (int(n->kids.size()) < fn->min || int(n->kids.size()) > fn->max) {
        return Fail(QString("wrong number of arguments to %1").arg(n->name));
      }
      // The context receives this argument as a node and not as a value, so it has to be something
      // that can be looked up for another record or group. Reading the first child relies on the
      // count check above.
      if ((n->name == "Previous" || n->name == "GroupName") &&
          n->kids[0]->kind != NodeKind::Field && n->kids[0]->kind != NodeKind::FormulaRef) {
        return Fail(n->name + " takes a field");
      }
      return n;
    }
    auto n = Make(NodeKind::Variable);
    n->name = word;
    return n;
  }

  std::vector<Token> t_;
  size_t p_ = 0;
  bool ok_ = true;
  QString error_;
};

// Gives a negative, zero or positive result for two numbers, texts, booleans or date-times.
// Different numeric types compare as doubles and text compares case-sensitively. Any other pairing
// clears the flag, so 1 = "1" evaluates to empty, not false.
int Compare(const QVariant& a, const QVariant& b, bool* comparable) {
  *comparable = true;
  if (IsNumberValue(a) && IsNumberValue(b)) {
    double x = NumberOf(a), y = NumberOf(b);
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  if (a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString) {
    return a.toString().compare(b.toString());
  }
  if (a.typeId() == QMetaType::Bool && b.typeId() == QMetaType::Bool) {
    return int(a.toBool()) - int(b.toBool());
  }
  if (a.typeId() == QMetaType::QDateTime && b.typeId() == QMetaType::QDateTime) {
    auto x = a.toDateTime(), y = b.toDateTime();
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  *comparable = false;
  return 0;
}

// Serves as a type test: the result is valid only for text, so callers can refuse other types
// without converting them.
QVariant Text(const QVariant& v) { return v.typeId() == QMetaType::QString ? v : QVariant(); }

// Round half away from zero, as the report formulas expect ("halves going upward").
double RoundAway(double x, int digits) {
  const double scale = std::pow(10.0, digits);
  const double scaled = x * scale;
  // Guard against 2.675 being 2.67499999...: nudge by a relative epsilon.
  const double nudged = scaled + std::copysign(std::abs(scaled) * 1e-12, scaled);
  return std::round(nudged) / scale;
}

QVariant CallFunction(const Node& n, EvalContext& c) {
  const QString& f = n.name;
  // These three cases come before any argument is evaluated, because the context needs the node
  // itself to work over other records or groups, not the value for the current one.
  if (IsSummaryFunction(f)) return c.SummaryValue(n);
  if (f == "Previous") return c.PreviousValue(*n.kids[0]);
  if (f == "GroupName") return c.GroupNameValue(*n.kids[0]);
  QVariant a = Evaluate(*n.kids[0], c);
  // Has to precede the general empty check below, which would otherwise swallow the one case where
  // this function returns true.
  if (f == "IsNull") return IsNullValue(a);
  if (IsNullValue(a)) return QVariant();
  if (f == "Round") {
    if (!IsNumberValue(a)) return QVariant();
    int digits = 0;
    if (n.kids.size() > 1) {
      QVariant d = Evaluate(*n.kids[1], c);
      if (!IsNumberValue(d)) return QVariant();
      digits = int(NumberOf(d));
    }
    return RoundAway(NumberOf(a), digits);
  }
  if (f == "Length")
    return a.typeId() == QMetaType::QString ? QVariant(double(a.toString().size())) : QVariant();
  if (f == "Trim") {
    if (a.typeId() != QMetaType::QString) return QVariant();
    QString s = a.toString();
    // Strips only the space character; tabs and line breaks stay, unlike with QString::trimmed.
    int b = 0, e = s.size();
    while (b < e && s[b] == ' ') ++b;
    while (e > b && s[e - 1] == ' ') --e;
    return s.mid(b, e - b);
  }
  if (f == "Mid") {
    if (a.typeId() != QMetaType::QString) return QVariant();
    QVariant start = Evaluate(*n.kids[1], c);
    if (!IsNumberValue(start)) return QVariant();
    // Formula positions start at 1 and QString's at 0. A length of -1 makes QString::mid run to
    // the end of the text.
    qsizetype from = qsizetype(NumberOf(start)) - 1;
    qsizetype len = -1;
    if (n.kids.size() > 2) {
      QVariant l = Evaluate(*n.kids[2], c);
      if (!IsNumberValue(l)) return QVariant();
      len = std::max<qsizetype>(0, qsizetype(NumberOf(l)));
    }
    // A start before the text uses up part of the length: Mid("abcdef", 0, 3) has from -1 and
    // length 3, which becomes from 0 and length 2, giving "ab". The clamp to zero matters because
    // a negative length would mean the whole rest.
    if (from < 0) {
      if (len >= 0) len = std::max<qsizetype>(0, len + from);
      from = 0;
    }
    return a.toString().mid(from, len);
  }
  return QVariant();
}

QVariant BinaryOp(const Node& n, EvalContext& c) {
  const QString& op = n.op;
  if (op == "and" || op == "or") {
    QVariant a = Evaluate(*n.kids[0], c);
    const bool isAnd = op == "and";
    // One test serves both operators: a false left side settles "and", a true one settles "or".
    // The right side is then not evaluated, so assignments inside it do not happen.
    if (!IsNullValue(a) && IsTrue(a) != isAnd) return !isAnd;  // short circuit
    QVariant b = Evaluate(*n.kids[1], c);
    if (!IsNullValue(b) && IsTrue(b) != isAnd) return !isAnd;
    // Reached only when neither side settled the result, so an empty side leaves it unknown: empty
    // and true is empty, while empty and false was already answered with false.
    if (IsNullValue(a) || IsNullValue(b)) return QVariant();
    return isAnd;
  }
  QVariant a = Evaluate(*n.kids[0], c);
  QVariant b = Evaluate(*n.kids[1], c);
  if (IsNullValue(a) || IsNullValue(b)) return QVariant();
  if (op == "+") {
    // Plus adds two numbers or joins two texts. A mix such as "No. " + 5 is not converted and
    // gives empty.
    if (IsNumberValue(a) && IsNumberValue(b)) return NumberOf(a) + NumberOf(b);
    if (Text(a).isValid() && Text(b).isValid()) return a.toString() + b.toString();
    return QVariant();
  }
  if (op == "-" || op == "*" || op == "/") {
    if (!IsNumberValue(a) || !IsNumberValue(b)) return QVariant();
    double x = NumberOf(a), y = NumberOf(b);
    if (op == "-") return x - y;
    if (op == "*") return x * y;
    if (y == 0) return QVariant();  // division by zero prints empty rather than inf
    return x / y;
  }
  bool comparable = false;
  int cmp = Compare(a, b, &comparable);
  if (!comparable) return QVariant();
  if (op == "=") return cmp == 0;
  if (op == "<>") return cmp != 0;
  if (op == "<") return cmp < 0;
  if (op == ">") return cmp > 0;
  if (op == "<=") return cmp <= 0;
  if (op == ">=") return cmp >= 0;
  return QVariant();
}

// Supplies what a variable holds after an empty value is assigned to it. Any type other than
// string or boolean counts as number.
QVariant DefaultOf(const QString& type) {
  if (type == "string") return QString();
  if (type == "boolean") return false;
  return 0.0;
}

}  // namespace

bool IsSummaryFunction(const QString& name) {
  return Is(name, "Average") || Is(name, "Count") || Is(name, "Maximum") || Is(name, "Minimum");
}

// Blank text returns null with an empty error, and a syntax error returns null with a message, so
// callers who need to tell them apart must pass an error string. Text holding only a // comment is
// not blank and fails with an unexpected end.
NodePtr ParseFormula(const QString& text, QString* error) {
  if (error) error->clear();
  if (text.trimmed().isEmpty()) return nullptr;
  std::vector<Token> tokens;
  Lexer lexer(text);
  if (!lexer.Run(&tokens, error)) return nullptr;
  Parser parser(std::move(tokens));
  return parser.Parse(error);
}

bool IsNullValue(const QVariant& v) { return !v.isValid() || v.isNull(); }

// Booleans and numeric-looking text do not count as numbers, so true + 1 and "5" * 2 both evaluate
// to empty.
bool IsNumberValue(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
      return !v.isNull();
    default:
      return false;
  }
}

// Returns 0 for anything that is not a number, which cannot be told from a real zero; the
// arithmetic code therefore checks IsNumberValue first.
double NumberOf(const QVariant& v) { return IsNumberValue(v) ? v.toDouble() : 0.0; }

// Non-zero numbers count as true. Text, dates and empty values count as false, so callers that
// treat empty separately test IsNullValue beforehand.
bool IsTrue(const QVariant& v) {
  if (v.typeId() == QMetaType::Bool) return v.toBool();
  if (IsNumberValue(v)) return NumberOf(v) != 0;
  return false;
}

// Expects a tree shaped as the Parser builds it, since children are dereferenced without checks.
// Evaluation can change state: assignments write into the context, so the order in which children
// are visited matters.
QVariant Evaluate(const Node& n, EvalContext& c) {
  switch (n.kind) {
    case NodeKind::Literal:
      return n.literal;
    case NodeKind::Field:
      return c.FieldValue(n);
    case NodeKind::FormulaRef:
      return c.FormulaValue(n);
    case NodeKind::Parameter:
      return c.ParameterValue(n.name);
    case NodeKind::Variable:
      return c.Variable(n.name, n.field);
    case NodeKind::Assign: {
      // The right side is computed before the slot is fetched, so x := x + 1 reads the old value
      // first. Returning the stored value is what lets assignments be chained or used inside
      // expressions.
      QVariant v = Evaluate(*n.kids[0], c);
      QVariant& slot = c.Variable(n.name, n.field);
      slot = IsNullValue(v) ? DefaultOf(n.field.isEmpty() ? "number" : n.field) : v;
      return slot;
    }
    case NodeKind::Negate: {
      QVariant v = Evaluate(*n.kids[0], c);
      return IsNumberValue(v) ? QVariant(-NumberOf(v)) : QVariant();
    }
    case NodeKind::Not: {
      QVariant v = Evaluate(*n.kids[0], c);
      return IsNullValue(v) ? QVariant() : QVariant(!IsTrue(v));
    }
    case NodeKind::Binary:
      return BinaryOp(n, c);
    case NodeKind::If: {
      QVariant cond = Evaluate(*n.kids[0], c);
      // An empty condition takes the else branch, and without an else the result is empty. Only
      // the chosen branch is evaluated, so assignments in the other one have no effect.
      if (!IsNullValue(cond) && IsTrue(cond)) return Evaluate(*n.kids[1], c);
      return n.kids.size() > 2 ? Evaluate(*n.kids[2], c) : QVariant();
    }
    case NodeKind::Call:
      return CallFunction(n, c);
    case NodeKind::Special:
      if (n.name == "recordnumber") return double(c.RecordNumber());
      if (n.name == "onfirstrecord") return c.RecordNumber() == 1;
      return double(c.PageNumber());
    case NodeKind::Sequence: {
      QVariant last;
      // Every statement runs for its effect on variables, but only the last value is kept, even
      // when it is empty.
      for (const auto& kid : n.kids) last = Evaluate(*kid, c);
      return last;
    }
  }
  return QVariant();
}

}  // namespace report
