// Overall and group ranks computed in memory, and that they are those of the index walks.
#include "scoring/siralama.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/turkish.h"
#include "startup/duzenler.h"
#include "startup/tablo_olustur.h"
#include "support/temp_folder.h"

namespace scoringtest {
namespace {

using scoring::DereceAdimi;
using scoring::DereceleriHesapla;
using scoring::GrupKarsilastirmasi;
using scoring::SiralamaSutunu;

class Siralama : public ::testing::Test {
 protected:
  // Adds a row: name, group, SAY1PUAN (nullopt: empty).
  void Ekle(const QString& ad, const QString& grup, std::optional<double> puan) {
    adlar_ << ad;
    sutunlar_[0].degerler.push_back(puan ? db::Value(*puan) : db::Value());
    sutunlar_[1].degerler.push_back(grup);
  }
  // Rank fields of every row by name.
  std::map<QString, std::pair<int, int>> Dereceler() {
    std::map<QString, std::pair<int, int>> m;
    for (qsizetype i = 0; i < adlar_.size(); ++i)
      m[adlar_[i]] = {dereceler_[0][size_t(i)], dereceler_[1][size_t(i)]};
    return m;
  }
  db::Status Hesapla(const std::vector<DereceAdimi>& adimlar) {
    return DereceleriHesapla(adimlar, sutunlar_, dereceler_);
  }
  db::Status Sirala() {
    return Hesapla({{"SAY1PUAN", "der_say1", ""}, {"SAY1PUAN", "gder_say1", "Grno"}});
  }

  QStringList adlar_;
  std::vector<SiralamaSutunu> sutunlar_ = {{"SAY1PUAN", db::FieldType::Single, {}},
                                           {"Grno", db::FieldType::Text, {}}};
  std::vector<std::vector<int>> dereceler_;
};

TEST_F(Siralama, EqualScoresConsecutiveLaterSheetFirst) {
  Ekle("a", "101", 250);
  Ekle("b", "101", 250);
  Ekle("c", "101", 180);
  ASSERT_TRUE(Sirala());
  auto d = Dereceler();
  EXPECT_EQ(d["b"], std::make_pair(1, 1));
  EXPECT_EQ(d["a"], std::make_pair(2, 2));
  EXPECT_EQ(d["c"], std::make_pair(3, 3));
}

TEST_F(Siralama, GroupsInterleavedAndEmptyScoreLast) {
  Ekle("p", "102", 200);
  Ekle("q", "101", 290);
  Ekle("r", "101", std::nullopt);
  Ekle("s", "102", 260);
  Ekle("t", "101", 150);
  Ekle("u", "103", 100);  // a group of one
  ASSERT_TRUE(Sirala());
  auto d = Dereceler();
  EXPECT_EQ(d["q"], std::make_pair(1, 1));
  EXPECT_EQ(d["s"], std::make_pair(2, 1));
  EXPECT_EQ(d["p"], std::make_pair(3, 2));
  EXPECT_EQ(d["t"], std::make_pair(4, 2));
  EXPECT_EQ(d["u"], std::make_pair(5, 1));
  EXPECT_EQ(d["r"], std::make_pair(6, 3));
}

TEST_F(Siralama, RanksOverwriteAndEmptyTableIsFine) {
  ASSERT_TRUE(Sirala());  // no rows: nothing to do
  Ekle("a", "101", 10);
  ASSERT_TRUE(Sirala());
  Ekle("b", "101", 20);
  ASSERT_TRUE(Sirala());
  auto d = Dereceler();
  EXPECT_EQ(d["b"], std::make_pair(1, 1));
  EXPECT_EQ(d["a"], std::make_pair(2, 2));
}

TEST_F(Siralama, MissingFieldFails) {
  Ekle("a", "101", 10);
  EXPECT_FALSE(Hesapla({{"YokBoyle", "der_say1", ""}}));
  EXPECT_FALSE(Hesapla({{"SAY1PUAN", "gder_say1", "yok_alan"}}));
  EXPECT_TRUE(dereceler_.empty());
}

// Two scores that differ as doubles but not as the Singles they are stored as tie: the later
// row ranks first, as the score index holds them.
TEST_F(Siralama, ScoresCompareAsStored) {
  Ekle("once", "101", 250.00000002);
  Ekle("sonra", "101", 250.00000001);
  ASSERT_TRUE(Sirala());
  EXPECT_EQ(Dereceler()["sonra"], std::make_pair(1, 1));
  sutunlar_[0].tur = db::FieldType::Double;
  ASSERT_TRUE(Sirala());
  EXPECT_EQ(Dereceler()["once"], std::make_pair(1, 1));
}

struct GrupCase {
  const char* ad;
  GrupKarsilastirmasi karsilastirma;
  db::FieldType tur;
  std::vector<db::Value> gruplar;  // rows from the best score down
  std::vector<int> grupDereceleri;
};

TEST(GrupDereceleri, GroupsAreThoseTheIndexOrders) {
  using K = GrupKarsilastirmasi;
  using T = db::FieldType;
  const db::Value bos;
  const GrupCase cases[] = {
      {"case is no group", K::Harmanlama, T::Text, {"12a", "12A", "12a", "12B"}, {1, 2, 3, 1}},
      {"other numbers are other groups", K::Harmanlama, T::Text, {"101", "102", "101"}, {1, 1, 2}},
      {"Turkish i and I", K::Harmanlama, T::Text, {"ı", "I", "i", "İ", "I"}, {1, 2, 1, 2, 3}},
      {"Null apart from a blank", K::Harmanlama, T::Text, {bos, " ", bos, " "}, {1, 1, 2, 2}},
      {"blanks count", K::Harmanlama, T::Text, {"12", "12 ", "12"}, {1, 1, 2}},
      {"accent apart", K::Harmanlama, T::Text, {"a", "â", "A"}, {1, 1, 2}},
      // The index holds "05", "5", "5.0", "6": one class numbered in that order.
      {"numeric text by value", K::Sayisal, T::Text, {"5", "05", "6", "5.0"}, {2, 1, 1, 3}},
      {"numeric field as stored", K::Sayisal, T::Single, {1.0, 1.00000001, 2.0, bos}, {1, 2, 1, 1}},
      // Index order " ", "   ", "07 ", "7", "7A"/"7a": three runs of one value each.
      {"other texts by their trimmed text", K::Sayisal, T::Text,
       {"7", "7A", "   ", "07 ", "7a", " "}, {2, 1, 2, 1, 2, 1}},
      {"only whole numbers by value", K::Sayisal, T::Text, {"7.5", "7.50", "7", "-0", "0"},
       {1, 1, 1, 1, 2}},
  };
  for (const GrupCase& c : cases) {
    SCOPED_TRACE(c.ad);
    const size_t n = c.gruplar.size();
    std::vector<SiralamaSutunu> sutunlar = {{"puan", T::Single, {}}, {"grup", c.tur, c.gruplar}};
    for (size_t i = 0; i < n; ++i) sutunlar[0].degerler.push_back(double(n - i));
    std::vector<std::vector<int>> d;
    ASSERT_TRUE(DereceleriHesapla({{"puan", "gder", "grup", c.karsilastirma}}, sutunlar, d));
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0], c.grupDereceleri);
  }
}

// DBS group ranks, worked by hand from the group index: codes in text order, a new class where
// the code differs as a whole number from the current class's.
TEST(GrupDereceleri, WholeNumberClassesAreRunsOfTheIndex) {
  const struct {
    const char* ad;
    std::vector<db::Value> gruplar;  // rows from the best score down
    std::vector<int> grupDereceleri;
  } cases[] = {
      // Index: "07" (2nd best), "7" (best): one class, "07" numbered first.
      {"7 and 07 side by side", {"7", "07"}, {2, 1}},
      // Index: "07", "10", "7": "10" parts them, three classes of one.
      {"10 between 07 and 7", {"07", "10", "7"}, {1, 1, 1}},
      // Index: "05" (3rd), "5" (best), "6" (2nd): "05" and "5" one class.
      {"05 before 5, 6 apart", {"5", "6", "05"}, {2, 1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ad);
    const size_t n = c.gruplar.size();
    std::vector<SiralamaSutunu> sutunlar = {{"E_SOSPUAN", db::FieldType::Single, {}},
                                            {"E_Grno", db::FieldType::Text, c.gruplar}};
    for (size_t i = 0; i < n; ++i) sutunlar[0].degerler.push_back(double(100 - 10 * int(i)));
    std::vector<std::vector<int>> d;
    ASSERT_TRUE(DereceleriHesapla({{"E_SOSPUAN", "der_sos", ""},
                                   {"E_SOSPUAN", "gder_sos", "E_Grno", GrupKarsilastirmasi::Sayisal}},
                                  sutunlar, d));
    ASSERT_EQ(d.size(), 2u);
    std::vector<int> genel(n);
    for (size_t i = 0; i < n; ++i) genel[i] = int(i + 1);
    EXPECT_EQ(d[0], genel);
    EXPECT_EQ(d[1], c.grupDereceleri);
  }
}

// A stored DBS table whose numeric group codes are written several ways: the group ranks are the
// walk through its own GrupSos index, a new class where the code's whole number changes.
TEST(DereceleriHesapla, DbsGroupRanksAreThoseOfTheGroupIndexWalk) {
  testsupport::TempFolder klasor;
  auto vt = db::Database::Create(klasor.file("dbs.mdb"));
  ASSERT_TRUE(vt);
  ASSERT_TRUE(startup::TabloOlustur(*vt, startup::DbsSonucDuzeni("oss1")));
  auto t = vt->OpenRecordset("oss1");
  ASSERT_TRUE(t);
  const QStringList kodlar = {"7", "07", "007", "10", "5", "05", "6", "1", "01", "100"};
  std::mt19937 r(5);
  std::vector<SiralamaSutunu> sutunlar = {{"E_SOSPUAN", db::FieldType::Single, {}},
                                          {"E_Grno", db::FieldType::Text, {}}};
  const int n = 200;
  for (int i = 0; i < n; ++i) {
    const double puan = double(r() % 40);
    const QString& g = kodlar[qsizetype(r() % uint32_t(kodlar.size()))];
    sutunlar[0].degerler.push_back(puan);
    sutunlar[1].degerler.push_back(g);
    ASSERT_TRUE(t->AddNew());
    ASSERT_TRUE(t->Set("E_DERNO", QString::number(i)));
    ASSERT_TRUE(t->Set("E_SOSPUAN", puan));
    ASSERT_TRUE(t->Set("E_Grno", g));
    ASSERT_TRUE(t->Update());
  }
  std::vector<std::vector<int>> d;
  ASSERT_TRUE(DereceleriHesapla({{"E_SOSPUAN", "der_sos", ""},
                                 {"E_SOSPUAN", "gder_sos", "E_Grno", GrupKarsilastirmasi::Sayisal}},
                                sutunlar, d));
  ASSERT_TRUE(t->SetIndex(""));
  for (t->MoveFirst(); !t->IsEOF(); t->MoveNext()) {
    ASSERT_TRUE(t->Edit());
    ASSERT_TRUE(t->Set("der_sos", d[0][size_t(t->Get("E_DERNO").toInt())]));
    ASSERT_TRUE(t->Update());
  }
  std::vector<int> grup(static_cast<size_t>(n));
  ASSERT_TRUE(t->SetIndex("GrupSos"));
  int derece = 0;
  int simdiki = 0;
  for (t->MoveFirst(); !t->IsEOF(); t->MoveNext()) {
    const int kod = t->Get("E_Grno").toString().toInt();
    derece = derece > 0 && kod == simdiki ? derece + 1 : 1;
    simdiki = kod;
    grup[size_t(t->Get("E_DERNO").toInt())] = derece;
  }
  EXPECT_EQ(d[1], grup);
}

// A stored table with ties, empty scores and groups that differ in case only: the ranks in
// memory are the positions of the table's own index walks.
TEST(DereceleriHesapla, RanksAreThoseOfTheIndexWalks) {
  testsupport::TempFolder klasor;
  auto vt = db::Database::Create(klasor.file("ygs.mdb"));
  ASSERT_TRUE(vt);
  ASSERT_TRUE(startup::TabloOlustur(*vt, startup::OssSonucDuzeni("oss1")));
  auto t = vt->OpenRecordset("oss1");
  ASSERT_TRUE(t);
  const std::vector<std::optional<double>> puanlar = {250.00000002, 250.00000001, 180, 180,
                                                      100.5,        std::nullopt, 0};
  const std::vector<db::Value> gruplar = {"12a", "12A", "101", "102", "ı", "I", "İ", db::Value()};
  std::mt19937 r(3);
  std::vector<SiralamaSutunu> sutunlar = {{"SAY1PUAN", db::FieldType::Single, {}},
                                          {"Grno", db::FieldType::Text, {}}};
  for (int i = 0; i < 300; ++i) {
    const auto& p = puanlar[r() % puanlar.size()];
    const db::Value& g = gruplar[r() % gruplar.size()];
    sutunlar[0].degerler.push_back(p ? db::Value(*p) : db::Value());
    sutunlar[1].degerler.push_back(g);
    ASSERT_TRUE(t->AddNew());
    ASSERT_TRUE(t->Set("DERNO", QString::number(i)));
    if (p) {
      ASSERT_TRUE(t->Set("SAY1PUAN", *p));
    }
    ASSERT_TRUE(t->Set("Grno", g));
    ASSERT_TRUE(t->Update());
  }
  std::vector<std::vector<int>> d;
  ASSERT_TRUE(DereceleriHesapla({{"SAY1PUAN", "der_say1", ""}, {"SAY1PUAN", "gder_say1", "Grno"}},
                                sutunlar, d));

  // The walks: the score index from its last row, then the group index from its first row,
  // counting again where the group changes by the database's own comparison.
  std::vector<int> genel(300), grup(300);
  ASSERT_TRUE(t->SetIndex("Say1PUAN"));
  int derece = 1;
  for (t->MoveLast(); !t->IsBOF(); t->MovePrevious())
    genel[size_t(t->Get("DERNO").toInt())] = derece++;
  EXPECT_EQ(d[0], genel);
  ASSERT_TRUE(t->SetIndex(""));
  for (t->MoveFirst(); !t->IsEOF(); t->MoveNext()) {
    ASSERT_TRUE(t->Edit());
    ASSERT_TRUE(t->Set("der_say1", genel[size_t(t->Get("DERNO").toInt())]));
    ASSERT_TRUE(t->Update());
  }
  ASSERT_TRUE(t->SetIndex("GrupSay1"));
  db::Value onceki;
  derece = 0;
  for (t->MoveFirst(); !t->IsEOF(); t->MoveNext()) {
    const db::Value g = t->Get("Grno");
    const bool ayni = derece > 0 && db::IsNull(g) == db::IsNull(onceki) &&
                      (db::IsNull(g) || text::TurkishEqual(g.toString(), onceki.toString()));
    derece = ayni ? derece + 1 : 1;
    onceki = g;
    grup[size_t(t->Get("DERNO").toInt())] = derece;
  }
  EXPECT_EQ(d[1], grup);
}

}  // namespace
}  // namespace scoringtest
