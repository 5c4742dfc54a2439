// The ÖSS report card Karne2 through PreKarne: one card per student in the sort order, the
// booklet's keys, counts, averages and slices, the question counts of the ÖSS exam, and the
// selection the missed-question list may leave behind.
#include "ornek_sinav.h"

#include "platform/report/layout.h"
#include "platform/ui/scripted_dialogs.h"
#include "reports/onizlemeler.h"
#include "sinav/sinav_baglami.h"

namespace raporlartest {
namespace {

using raporlar::OssKarne;
using raporlar::OssKarneBilgileri;
using raporlar::OssKarneGoster;
using raporlar::SiralamaListesi;

class OssKarnesi : public OrnekSinav {
 protected:
  report::PreviewWindow* Ac(const QString& metin, const QString& secimFormulu = QString()) {
    auto secim = Sira(SiralamaListesi::OSS, metin);
    secim.SecimFormulu = secimFormulu;
    return OssKarneGoster(OssKarne::Karne, baglam_, secim, klasor_.path());
  }
};

TEST_F(OssKarnesi, OneCardPerStudentInSortOrderWithTheExamTexts) {
  report::PreviewWindow* w = Ac("Öğrenci No");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->objectName(), "PreKarne");
  EXPECT_EQ(w->windowTitle(), "Karne");
  EXPECT_EQ(w->viewer()->PageCount(), 5);
  QStringList adlar;
  for (int i : {1, 3, 2, 4, 0}) adlar << OssOgrencileri()[size_t(i)].adi;
  EXPECT_EQ(Degerler(w, "{osmaster.Adi}"), adlar);
  const auto& layout = w->viewer()->Layout();
  EXPECT_EQ(layout.Texts("Text32").first(), "Özel Işık Dershanesi");
  EXPECT_EQ(layout.Texts("Text31").first(), "14.03.2010");
  EXPECT_EQ(layout.Texts("Text64").first(), "30");
  EXPECT_EQ(layout.Texts("Text67").first(), "");  // a count the constants leave empty
  EXPECT_EQ(layout.Texts("Text113").first(), "60");
  EXPECT_EQ(Degerler(w, "{@toplam}"), QStringList(5, "5"));
  // Every card shows the same whole-exam net average.
  double t = 0;
  for (int i = 0; i < 5; ++i) t += NetOf(i, AltTestler().indexOf("TUR1"));
  EXPECT_EQ(Degerler(w, "{@turnetort}"), QStringList(5, report::FormatNumber(t / 5, 2, false)));
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(OssKarnesi, KeysFollowTheBookletAndAnyOtherLetterTakesE) {
  report::PreviewWindow* w = Ac("Adı Soyadı");  // rows 4 (B), 1 (C), 3 (blank), 2 (E), 0 (A)
  ASSERT_NE(w, nullptr);
  const QList<QChar> kitapcik = {'B', 'C', 'E', 'E', 'A'};
  QStringList soz1, say1, soz2, say2;
  for (QChar k : kitapcik) {
    soz1 << Anahtar(0, 1, k) + Anahtar(1, 1, k);
    say1 << Anahtar(2, 1, k) + Anahtar(3, 1, k);
    soz2 << Anahtar(0, 2, k) + Anahtar(1, 2, k);
    say2 << Anahtar(2, 2, k) + Anahtar(3, 2, k);
  }
  EXPECT_EQ(Degerler(w, "{@sozelcev}"), soz1);
  EXPECT_EQ(Degerler(w, "{@saycev}"), say1);
  EXPECT_EQ(Degerler(w, "{@sozel2cev}"), soz2);
  EXPECT_EQ(Degerler(w, "{@say2cev}"), say2);
  EXPECT_EQ(Degerler(w, "{osmaster.C_Soz1}").first(), QString("ABCDEabcde").repeated(6));
}

TEST_F(OssKarnesi, GroupCountsAndSlicesAgainstTheBestScore) {
  report::PreviewWindow* w = Ac("Adı Soyadı");  // groups 10, 10, 11, 10, 11
  ASSERT_NE(w, nullptr);
  // Each card counts its whole group among the printed cards, whatever the sort.
  EXPECT_EQ(Degerler(w, "{@gruptoplam}"), QStringList({"3", "3", "2", "3", "2"}));
  // Sayısal-1: best 310,25 (row 1) gets 1, worst 198,75 (row 2) gets 100.
  auto dilim = [](double p) {
    return QString::number(qRound((310.25 - p) / ((310.25 - 198.75) / 100)));
  };
  QStringList beklenen;
  for (int i : {4, 1, 3, 2, 0}) {
    const double p = OssOgrencileri()[size_t(i)].puan[0];
    beklenen << (p == 310.25 ? "1" : dilim(p));
  }
  EXPECT_EQ(Degerler(w, "{@sayyuzde1}"), beklenen);
  EXPECT_EQ(beklenen[3], "100");
}

// An empty key field prints as blanks of its width: the other test of the line keeps its key
// and stays under its ruler.
TEST_F(OssKarnesi, AnEmptyKeyFieldLeavesTheOtherTestOfItsLine) {
  {
    auto k = ygs_->OpenRecordset("gecicicevap");
    ASSERT_TRUE(k);
    k->MoveFirst();
    ASSERT_TRUE(k->Edit().ok());
    ASSERT_TRUE(k->Set("SOS2B", db::Value()).ok());
    ASSERT_TRUE(k->Set("TUR1B", db::Value()).ok());
    ASSERT_TRUE(k->Update().ok());
  }
  report::PreviewWindow* w = Ac("Adı Soyadı");  // the first card is row 4, booklet B
  ASSERT_NE(w, nullptr);
  const QString bos(30, ' ');
  EXPECT_EQ(Degerler(w, "{@sozel2cev}").first(), Anahtar(0, 2, 'B') + bos);
  EXPECT_EQ(Degerler(w, "{@sozelcev}").first(), bos + Anahtar(1, 1, 'B'));
  EXPECT_EQ(Degerler(w, "{@say2cev}").first(), Anahtar(2, 2, 'B') + Anahtar(3, 2, 'B'));
}

TEST_F(OssKarnesi, OneStudentOrEqualScoresGiveSliceOne) {
  OssOgrenci o = OssOgrencileri()[0];
  OssYaz(*ygs_, "oss8", {o});
  baglam_.SinavNoOSS = "8";
  report::PreviewWindow* w = Ac("Adı Soyadı");
  ASSERT_NE(w, nullptr);
  for (const char* f : {"{@sayyuzde1}", "{@sozyuzde1}", "{@ea2yuzde1}"})
    EXPECT_EQ(Degerler(w, f), QStringList({"1"})) << f;
}

TEST_F(OssKarnesi, SelectionLeftByTheMissedQuestionListNarrowsCardsAndCounts) {
  report::PreviewWindow* w = Ac("Adı Soyadı", "{osmaster.Grno} = \"10\"");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->viewer()->PageCount(), 3);
  EXPECT_EQ(Degerler(w, "{@toplam}"), QStringList(3, "3"));
  EXPECT_EQ(w->report()->KayitSecimFormulu(), "{osmaster.Grno} = \"10\"");
  // The card leaves the formula for its owner to clear.
  w->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  report::PreviewWindow* hepsi = Ac("Adı Soyadı");
  ASSERT_NE(hepsi, nullptr);
  EXPECT_EQ(hepsi->viewer()->PageCount(), 5);
}

TEST_F(OssKarnesi, CardAfterAYgsConfirmationShowsTheOssCounts) {
  sinav::SinavBaglami baglam;
  baglam.SinavNoOSS = "7";
  baglam.KurumOSS = "Özel Işık Dershanesi";
  baglam.TarihOSS = "14.03.2010";
  baglam.Soru(sinav::SinavTuru::OSS)["SoruMat"] = "30";
  baglam.Soru(sinav::SinavTuru::OSS)["SoruTur"] = "25";
  // A YGS exam confirmed afterwards fills its own copy of the counts.
  baglam.SinavNoYGS = "2";
  baglam.Soru(sinav::SinavTuru::YGS)["SoruMat"] = "40";
  baglam.Soru(sinav::SinavTuru::YGS)["SoruTur"] = "40";
  const auto secim = Sira(SiralamaListesi::OSS, "Adı Soyadı");
  report::PreviewWindow* w = OssKarneGoster(OssKarne::Karne, baglam, secim, klasor_.path());
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->viewer()->Layout().Texts("Text69").first(), "30");
  EXPECT_EQ(w->viewer()->Layout().Texts("Text64").first(), "25");
  EXPECT_EQ(Degerler(w, "{@sozelcev}").last(), Anahtar(0, 1, 'A') + Anahtar(1, 1, 'A'));
}

TEST_F(OssKarnesi, NotEvaluatedGivesTheMessageAndPrintedFormCardsOpenTheirDefinitions) {
  ui::ScopedScriptedDialogs dialogs;
  baglam_.SinavNoOSS = "12";
  EXPECT_EQ(Ac("Adı Soyadı"), nullptr);
  EXPECT_EQ(dialogs->messages(), QStringList({report::DegerlendirilmemisMesaji()}));
  baglam_.SinavNoOSS = "7";
  // A missing key table is not reported: the cards print blank key lines (every key field
  // reads as empty, and an empty key prints as blanks of its width).
  ASSERT_TRUE(ygs_->DeleteTable("gecicicevap").ok());
  report::PreviewWindow* w = Ac("Adı Soyadı");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Degerler(w, "{@sozelcev}").first(), QString(60, ' '));
  EXPECT_EQ(dialogs->messages().size(), 1);
  // The printed-form cards open on their definitions with the same binding.
  const auto secim = Sira(SiralamaListesi::OSS, "Adı Soyadı");
  for (auto k : {OssKarne::Matbu, OssKarne::MatbuGrafikli}) {
    report::PreviewWindow* m = OssKarneGoster(k, baglam_, secim, klasor_.path());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->facts().texts.size(), 11u);
    EXPECT_EQ(m->facts().tables.size(), 2u);
    EXPECT_EQ(Degerler(m, "{osmaster.Adi}").size(), 5);
  }
  EXPECT_EQ(dialogs->messages().size(), 1);
}

}  // namespace
}  // namespace raporlartest
