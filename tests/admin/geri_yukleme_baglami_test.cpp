// The main window hears of a restore only when the pair was replaced: it then shows the exam of
// the new pair, and a run that changed nothing must leave its exam alone.
#include "bakim_fixture.h"

namespace admintest {
namespace {

using startup::BakimAdimi;
using startup::BakimKancasiKur;

TEST_F(BakimTesti, OnlyARestoreThatReplacedThePairTellsTheMainWindow) {
  SinavEkle("1");
  Duzenle(yedek.path());
  SinavEkle("2");
  GeriYukle(std::nullopt, {});                      // the folder prompt cancelled
  GeriYukle(QStringLiteral("olmayan_klasor"), {});  // refused before the question
  GeriYukle(yedek.path(), {ui::Answer::No});
  BakimKancasiKur(Kanca(BakimAdimi::KayitSonrasi, "ygs.mdb"));
  GeriYukle(yedek.path());  // failed after "Evet", settled at once
  BakimKancasiKur({});
  ASSERT_EQ(Cift(), "1,2 | 1,2");
  EXPECT_EQ(kabuk.veritabaniDegisimleri, 0);

  GeriYukle(yedek.path());
  ASSERT_EQ(Cift(), "1 | 1");
  EXPECT_EQ(kabuk.veritabaniDegisimleri, 1);
  EXPECT_EQ(kabuk.durum, kGeriTamamlandi);
  EXPECT_FALSE(kabuk.kilitli);
}

}  // namespace
}  // namespace admintest
