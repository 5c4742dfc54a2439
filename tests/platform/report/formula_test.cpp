// The formula language on its own: parsing, operators, Null rules and the text functions.
#include "platform/report/formula.h"

#include <gtest/gtest.h>

using report::Evaluate;
using report::Node;
using report::ParseFormula;

namespace {

// Fields read from a map "table.field"; everything print-time is absent.
class FakeContext : public report::EvalContext {
 public:
  // Keys must be inserted in lower case, because FieldValue lower-cases the name it looks up:
  // {gecicicevap.TUR1C} finds "gecicicevap.tur1c".
  QHash<QString, QVariant> fields;
  QHash<QString, QVariant> vars;
  QVariant FieldValue(const Node& f) override {
    // A key that was never inserted gives an invalid QVariant, which is the Null that the
    // osmaster.yok cases rest on.
    return fields.value((f.name + "." + f.field).toLower());
  }
  QVariant FormulaValue(const Node&) override { return QVariant(); }
  QVariant ParameterValue(const QString& name) override {
    return name == "UstDeger" ? QVariant("500") : QVariant();
  }
  QVariant& Variable(const QString& name, const QString&) override {
    // A name first seen starts at 0.0, whatever its declared type. The reference returned points
    // into the hash, so it should be used before another name is inserted.
    if (!vars.contains(name.toLower())) vars.insert(name.toLower(), 0.0);
    return vars[name.toLower()];
  }
  QVariant SummaryValue(const Node&) override { return QVariant(); }
  QVariant PreviousValue(const Node&) override { return QVariant(); }
  QVariant GroupNameValue(const Node&) override { return QVariant(); }
  int RecordNumber() override { return 3; }
  int PageNumber() override { return 2; }
};

// A failed parse yields an invalid value, the same as Null, but the check on the error text has
// failed the test by then, so it cannot pass for an expected Null.
QVariant Eval(const QString& text, FakeContext& c) {
  QString error;
  auto node = ParseFormula(text, &error);
  EXPECT_TRUE(error.isEmpty()) << text.toStdString() << ": " << error.toStdString();
  return node ? Evaluate(*node, c) : QVariant();
}

struct Case {
  const char* formula;
  QVariant expected;  // invalid: Null
};

TEST(Formula, EvaluatesTheLanguageOfTheDefinitions) {
  // One context serves all the cases, so a variable stored by one is still there for those after
  // it.
  FakeContext c;
  c.fields.insert("osmaster.kt", "C");
  // Mid counts from 1: position 2 is "B" and position 8 is "b". They differ only in case and count
  // as unequal, so {osmaster.kt} alone decides the two NOT cases.
  c.fields.insert("osmaster.e_cevsos", "ABCDE abcde");
  c.fields.insert("osmaster.say1puan", 250.0);
  c.fields.insert("gecicicevap.tur1c", "ABC");
  c.fields.insert("gecicicevap.sos1c", "DE");
  c.fields.insert("osmaster.dfen", "  ABCD  ");
  // A comparison with Null is Null, and so is its "not"; "or" with a true side is still true,
  // "and" with a false side still false, and "if" takes the else branch.
  const Case cases[] = {
      {"1 + 2 * 3", 7.0},
      {"(1 + 2) * 3", 9.0},
      {"-4 / 2", -2.0},
      {"7 / 0", QVariant()},
      {"{osmaster.kt} = 'C'", true},
      {"{osmaster.kt} <> \"C\"", false},
      {"{osmaster.kt}='A' and NOT(Mid({osmaster.e_cevsos},2,1)= Mid({osmaster.e_cevsos},8,1))",
       false},
      {"{osmaster.kt}='C' and NOT(Mid({osmaster.e_cevsos},2,1)= Mid({osmaster.e_cevsos},8,1))",
       true},
      {"{gecicicevap.TUR1C} + {gecicicevap.SOS1C}", "ABCDE"},
      {"if {osmaster.kt} = \"A\" then 1\nelse if {osmaster.kt} = \"C\" then 3\nelse 5", 3.0},
      {"Mid({osmaster.e_cevsos},1,3)", "ABC"},
      {"Mid({osmaster.e_cevsos},7)", "abcde"},
      {"Mid({osmaster.e_cevsos},20,3)", ""},
      {"Length (trim({osmaster.dfen}))", 4.0},
      {"length(trim({osmaster.DFEN}))", 4.0},
      {"Round(2.5)", 3.0},
      {"Round(-2.5)", -3.0},
      {"Round(2.675, 2)", 2.68},
      {"IsNull({osmaster.yok})", true},
      {"IsNull({osmaster.kt})", false},
      {"{osmaster.yok} + 1", QVariant()},
      {"{osmaster.yok} = 1", QVariant()},
      {"if {osmaster.yok} > 0 then 1 else 2", 2.0},
      {"not ({osmaster.yok} = 1)", QVariant()},
      {"{osmaster.yok} = 1 or 2 > 1", true},
      {"{osmaster.yok} = 1 and 2 > 3", false},
      {"'a' + 1", QVariant()},
      {"RecordNumber - 1 + 1", 3.0},
      {"OnFirstRecord", false},
      {"PageNumber", 2.0},
      {"{?UstDeger}", "500"},
      {"numberVar x := 4; x * 2", 8.0},
      {"'it''s'", "it's"},
      {"// a comment line\n12", 12.0},
      {"if {osmaster.say1puan} > 0 then\n{osmaster.say1puan}\nelse\n0", 250.0},
  };
  for (const Case& t : cases) {
    QVariant got = Eval(t.formula, c);
    // Null is told by validity, so the empty string that Mid gives past the end of the text does
    // not count as Null.
    if (!t.expected.isValid()) {
      EXPECT_FALSE(got.isValid()) << t.formula << " gave " << got.toString().toStdString();
    } else {
      EXPECT_EQ(got, t.expected) << t.formula << " gave " << got.toString().toStdString();
    }
  }
}

TEST(Formula, VariablesKeepTheirValueAcrossEvaluations) {
  FakeContext c;
  auto node =
      ParseFormula("if OnFirstRecord then\nnumberVar kkk :=1\nelse\nnumberVar kkk", nullptr);
  ASSERT_TRUE(node);
  // Set by hand as if an earlier record had left it: a result of 0 would mean the variable was
  // reset, 1 that the first-record branch ran.
  c.vars.insert("kkk", 7.0);
  EXPECT_EQ(Evaluate(*node, c), 7.0);  // record 3: not the first, the variable is read
}

TEST(Formula, RejectsTextThatDoesNotParse) {
  const char* bad[] = {"1 +", "if 1 then", "{osmaster.}",    "Mid('a')",    "Foo(1)", "'open",
                       "{@}", "1 2",       "numberVar := 3", "Previous(1)", "(1 + 2"};
  for (const char* text : bad) {
    // Fresh for each text, so that one message cannot vouch for the next.
    QString error;
    EXPECT_EQ(ParseFormula(text, &error), nullptr) << text;
    EXPECT_FALSE(error.isEmpty()) << text;
  }
  // A blank formula gives no node and yet is no error, so a caller must look at the error text to
  // tell the two apart; the old text has to be cleared for that.
  QString error = "stale";
  EXPECT_EQ(ParseFormula("   ", &error), nullptr);
  EXPECT_TRUE(error.isEmpty());
}

}  // namespace
