// The lists across all exams: the history tables rebuilt from every listed exam in date order,
// all or nothing, and the four previews that list them per student and per class.
#include "reports/tum_sinavlar.h"

#include <QGuiApplication>
#include <QPushButton>

#include "gecmis_ornegi.h"
#include "reports/logo.h"
#include "reports/rapor_gorevleri.h"
#include "startup/oturum.h"
#include "support/bul.h"
#include "support/sahte_kabuk.h"

namespace raporlartest {
namespace {

using raporlar::TumSinavlarHataMesaji;
using raporlar::TumSinavlarListesiAc;
using raporlar::TumSinavlarTablosunuKur;
using sinav::SinavOgesi;
using sinav::SinavTuru;

// Tests enter exams through the base class helpers, then rebuild a history table directly or
// through Ac, which goes the way of the user and opens a preview. The direct way shows the rows
// and the result, the other also the messages and the cursor.
class TumSinavlar : public GecmisOrnegi {
 protected:
  // The shell is built on the session, so it comes after the base SetUp.
  void SetUp() override {
    GecmisOrnegi::SetUp();
    kabuk_ = std::make_unique<testsupport::SahteKabuk>(oturum);
    kabuk_->baglam.KurumOSS = "Özel Işık Dershanesi";
  }
  void TearDown() override {
    raporlar::LogoKuraliniKaydet(nullptr);  // a registration's rule asks this test's session
    GecmisOrnegi::TearDown();
    kabuk_.reset();
  }

  // Exam 1 is entered first but sat later than exam 3; exam 5 was never evaluated.
  void UcSinav() {
    // Each student is given as name, class, number and score. The students are in a different
    // order in the two exams, so the order of the copied rows can be traced back to its exam.
    OssSinavi("1", "01.02.2010", {{"ARI CAN", "10", "101", 300}, {"BAL ECE", "11", "102", 250}});
    OssSinavi("3", "01.01.2010", {{"BAL ECE", "11", "102", 260}, {"ARI CAN", "10", "101", 280},
                                  {"CİN ŞULE", "10", "103", 270}});
    // Only a constants row and no results: the exam is listed, but there is nothing to copy from
    // it.
    SabitEkle(oturum.TabloSabit.get(), "5", "01.03.2010");
  }

  // Makes the given type active, asks for the list and returns the window that stands under its
  // name afterwards. That can also be a window that was already open. Null means no such window
  // exists.
  report::PreviewWindow* Ac(SinavOgesi oge, bool grupBazinda) {
    kabuk_->aktif = oge;
    TumSinavlarListesiAc(*kabuk_, grupBazinda);
    // Fen and SBS share one pair of windows; the other types are looked up under the ÖSS names.
    const bool sbs = oge == SinavOgesi::Fen || oge == SinavOgesi::SBS;
    return report::PreviewWindow::Find(sbs ? (grupBazinda ? "PreListe3F" : "PreListe2F")
                                           : (grupBazinda ? "PreListe3" : "PreListe2"));
  }

  std::unique_ptr<testsupport::SahteKabuk> kabuk_;
};

TEST_F(TumSinavlar, OssHistoryTakesEveryEvaluatedExamInDateOrder) {
  UcSinav();
  // A row left from an earlier history, which the rebuild has to remove.
  Ekle(oturum.TabloOssgenel.get(), {{"s_no", QString("9")}, {"Adi", QString("ESKİ SATIR")}});
  ASSERT_TRUE(TumSinavlarTablosunuKur(oturum, SinavTuru::OSS).tamam);
  // Exam 3 was sat on 01.01 and exam 1 on 01.02, so 3 comes first in spite of its higher number.
  // Exam 5 adds no rows. Inside an exam the students keep the order in which they were entered.
  EXPECT_EQ(Alan("ossgenel", "s_no"), QStringList({"3", "3", "3", "1", "1"}));
  EXPECT_EQ(Alan("ossgenel", "DERNO"), QStringList({"102", "101", "103", "101", "102"}));
  EXPECT_EQ(Alan("ossgenel", "Adi").at(2), "CİN ŞULE");
  EXPECT_EQ(Alan("ossgenel", "SAY1PUAN").at(3), "300");
  EXPECT_EQ(Alan("ossgenel", "EA2PUAN").at(0), "270");
  EXPECT_EQ(Alan("ossgenel", "gder_ea2").at(1), "2");
  EXPECT_EQ(Alan("ossgenel", "SAY1N").at(0), "18.75");
  // Only the listed fields travel.
  EXPECT_EQ(Alan("ossgenel", "KT"), QStringList({"", "", "", "", ""}));
  // The date order comes from this index of the constants table, and it is still selected after
  // the rebuild.
  EXPECT_EQ(oturum.TabloSabit->Index(), "TARIH");

  const QStringList ilk = Satirlar("ossgenel");
  // A second run must give the same rows, which shows that the table is refilled and not added to.
  ASSERT_TRUE(TumSinavlarTablosunuKur(oturum, SinavTuru::OSS).tamam);
  EXPECT_EQ(Satirlar("ossgenel"), ilk);
}

// The exams are entered in reverse, May before April, so the expected 1, 1, 2 can only come from
// the dates.
TEST_F(TumSinavlar, SbsHistoryIsMadeAnewWithTheResultsLayout) {
  SbsSinavi("2", "05.05.2010", {{"DEMİR İPEK", "5", "201", 410}});
  SbsSinavi("1", "05.04.2010", {{"DEMİR İPEK", "5", "201", 380}, {"EL ÖMER", "6", "202", 300}});
  // An old fengenel of another shape is replaced, not appended to.
  ASSERT_TRUE(oturum.TabloFengenel);
  Ekle(oturum.TabloFengenel.get(), {{"s_no", QString("9")}});
  ASSERT_TRUE(TumSinavlarTablosunuKur(oturum, SinavTuru::SBS).tamam);
  EXPECT_EQ(Alan("fengenel", "s_no"), QStringList({"1", "1", "2"}));
  // In this sample data the column is a quarter of the score: 380, 300 and 410 give 95, 75 and
  // 102.5.
  EXPECT_EQ(Alan("fengenel", "E_FENPUANT"), QStringList({"95", "75", "102.5"}));
  EXPECT_EQ(Alan("fengenel", "GrupAdi"), QStringList({"", "", ""}));
  const std::optional<db::TableDef> t = Ygs().GetTableDef("fengenel");
  ASSERT_TRUE(t);
  // The counts pin the layout of the new table. A field or index added to the results layout has
  // to be added here too.
  EXPECT_EQ(t->fields.size(), 103u);
  EXPECT_EQ(t->indexes.size(), 24u);
  // The session holds the new table again.
  ASSERT_TRUE(oturum.TabloFengenel);
  // Three rows seen through the session's own recordset show that it was reopened on the new table
  // and does not hold on to the replaced one.
  EXPECT_EQ(oturum.TabloFengenel->RecordCount(), 3);
  const QStringList ilk = Satirlar("fengenel");
  ASSERT_TRUE(TumSinavlarTablosunuKur(oturum, SinavTuru::SBS).tamam);
  EXPECT_EQ(Satirlar("fengenel"), ilk);
}

TEST_F(TumSinavlar, AHistoryWithoutAnEvaluatedExamSaysSoInsteadOfAnEmptyList) {
  // The old row must go even though no exam replaces it: the tables are expected to be empty at
  // the end, not to keep the old history.
  Ekle(oturum.TabloOssgenel.get(), {{"s_no", QString("9")}, {"DERNO", QString("1")}});
  // SBS lists an exam that was never evaluated; ÖSS lists none.
  SabitEkle(oturum.TabloSabit1.get(), "4", "01.03.2010");
  ui::ScopedScriptedDialogs dialogs;
  QStringList beklenen;
  for (SinavOgesi oge : {SinavOgesi::OSS, SinavOgesi::SBS}) {
    for (bool grupBazinda : {false, true}) {
      // The cursor is set before the call, as a caller that shows it is busy would do, so the
      // check below proves that this way out restores it.
      QGuiApplication::setOverrideCursor(Qt::WaitCursor);
      EXPECT_EQ(Ac(oge, grupBazinda), nullptr);
      EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
      // One message per request, so two types in two forms give four.
      beklenen << raporlar::GecmisteSinavYokMesaji();
    }
  }
  EXPECT_EQ(Alan("ossgenel", "s_no"), QStringList());
  EXPECT_EQ(Alan("fengenel", "s_no"), QStringList());
  EXPECT_EQ(dialogs->messages(), beklenen);
  EXPECT_EQ(dialogs->messages()[0].toStdString(),
            "Tüm sınavlar listesine girecek değerlendirilmiş sınav bulunamadı.\n"
            "Lütfen değerlendirme işleminden sonra döküm alın.");
}

// The rebuild is all or nothing. Exam 4 has the latest date, so the earlier exams and its first
// student are already copied when the second student fails, and all of that has to be undone.
TEST_F(TumSinavlar, ACopyFailingHalfWayKeepsThePreviousHistory) {
  struct Case {
    SinavOgesi oge;
    const char* tablo;
    const char* adim;
  } cases[] = {{SinavOgesi::OSS, "ossgenel", "oss4 kopyalanamadı"},
               {SinavOgesi::Fen, "fengenel", "fen4 kopyalanamadı"}};
  UcSinav();
  SbsSinavi("1", "01.02.2010", {{"ARI CAN", "10", "101", 300}});
  ASSERT_TRUE(TumSinavlarTablosunuKur(oturum, SinavTuru::OSS).tamam);
  ASSERT_TRUE(TumSinavlarTablosunuKur(oturum, SinavTuru::SBS).tamam);
  // A later exam whose first student copies and whose second has a name wider than the history.
  const std::vector<GecmisOgrencisi> genis = {{"KISA AD", "10", "104", 200},
                                              {"UZUNOĞLU KARAMANLIOĞLU AYŞE", "10", "105", 210}};
  OssSinavi("4", "01.06.2010", genis, 40);
  SbsSinavi("4", "01.06.2010", genis, 40);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tablo);
    // Taken after a successful rebuild, so the comparison is with a filled history and not with an
    // empty one.
    const QStringList once = Satirlar(c.tablo);
    ui::ScopedScriptedDialogs dialogs;
    EXPECT_EQ(Ac(c.oge, false), nullptr);
    EXPECT_EQ(dialogs->messages(), QStringList({TumSinavlarHataMesaji(c.adim)}));
    EXPECT_EQ(Satirlar(c.tablo), once);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  }
  EXPECT_EQ(TumSinavlarHataMesaji("fengenel silinemedi"),
            "Tüm sınavlar listesi hazırlanamadı: fengenel silinemedi.\nÖnceki liste değiştirilmedi.");
  // The session reopened the table that stood after the rollback.
  ASSERT_TRUE(oturum.TabloFengenel);
  // One SBS exam with one student was in the history before the failure.
  EXPECT_EQ(oturum.TabloFengenel->RecordCount(), 1);
}

TEST_F(TumSinavlar, OssListsGroupAStudentsExamsInDateOrder) {
  UcSinav();
  report::PreviewWindow* w = Ac(SinavOgesi::OSS, false);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Liste");
  EXPECT_EQ(Degerler(w, "{Osmaster.DERNO}"), QStringList({"101", "102", "103"}));
  // The students follow their numbers and each has the exams by date: 101 has 3 and 1, 102 has 3
  // and 1, 103 has only 3.
  EXPECT_EQ(Degerler(w, "{Osmaster.s_no}"), QStringList({"3", "1", "3", "1", "3"}));
  EXPECT_EQ(Degerler(w, "{Osmaster.SAY1PUAN}"),
            QStringList({"280,000", "300,000", "260,000", "250,000", "270,000"}));
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  report::PreviewWindow* g = Ac(SinavOgesi::OSS, true);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(Degerler(g, "{Osmaster.Grno}"), QStringList({"10", "11"}));
  // With classes on top, 101 and 103 of class 10 come first with 3, 1 and 3, then 102 of class 11
  // with 3 and 1.
  EXPECT_EQ(Degerler(g, "{Osmaster.s_no}"), QStringList({"3", "1", "3", "3", "1"}));
}

// Both SBS windows group by class and then by student, so one set of expected values serves the
// two. Class 6 is entered first, to show that the order comes from the grouping and not from the
// rows.
TEST_F(TumSinavlar, SbsListsGroupByClassThenStudent) {
  SbsSinavi("1", "05.04.2010", {{"EL ÖMER", "6", "202", 300}, {"DEMİR İPEK", "5", "201", 380}});
  SbsSinavi("2", "05.05.2010", {{"DEMİR İPEK", "5", "201", 410}, {"AY SU", "5", "200", 350}});
  for (bool grup : {false, true}) {
    report::PreviewWindow* w = Ac(SinavOgesi::SBS, grup);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Degerler(w, "{Osmaster.E_Grno}"), QStringList({"5", "6"}));
    EXPECT_EQ(Degerler(w, "{Osmaster.E_DERNO}"), QStringList({"200", "201", "202"}));
    // Student 200 sat only exam 2, 201 sat 1 and 2, and 202 only 1.
    EXPECT_EQ(Degerler(w, "{Osmaster.s_no}"), QStringList({"2", "1", "2", "1"}));
    EXPECT_EQ(Degerler(w, "{Osmaster.E_TOPPUAN}"),
              QStringList({"350,000", "380,000", "410,000", "300,000"}));
  }
}

TEST_F(TumSinavlar, SbsRebuildWithItsListOpenLeavesTheListAsItWas) {
  SbsSinavi("1", "05.04.2010", {{"DEMİR İPEK", "5", "201", 380}});
  report::PreviewWindow* w = Ac(SinavOgesi::SBS, false);
  ASSERT_NE(w, nullptr);
  // The complete layout as text, so any change in the open window would be noticed.
  const QStringList once = w->viewer()->Layout().Dump();
  SbsSinavi("2", "05.05.2010", {{"DEMİR İPEK", "5", "201", 410}});
  ui::ScopedScriptedDialogs dialogs;
  // Asked for as Fen while the window was opened as SBS: the two share it, so the same window
  // comes back. The table behind it is rebuilt all the same, as the two exams below show.
  EXPECT_EQ(Ac(SinavOgesi::Fen, false), w);
  EXPECT_TRUE(dialogs->messages().isEmpty());
  EXPECT_EQ(Alan("fengenel", "s_no"), QStringList({"1", "2"}));
  EXPECT_EQ(w->viewer()->Layout().Dump(), once);
  // Closed and asked for again, it lists the new history.
  w->close();
  // The closed window has to be really gone, or the next request would find it again with its old
  // contents.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  report::PreviewWindow* yeni = Ac(SinavOgesi::SBS, false);
  ASSERT_NE(yeni, nullptr);
  EXPECT_EQ(Degerler(yeni, "{Osmaster.s_no}"), QStringList({"1", "2"}));
}

TEST_F(TumSinavlar, Frame22ButtonsRunTheRegisteredRoutinesOfTheActiveType) {
  UcSinav();
  SbsSinavi("1", "05.04.2010", {{"DEMİR İPEK", "5", "201", 380}});
  kabuk_->Pencere()->show();
  raporlar::GorevleriKaydet(*kabuk_);
  kabuk_->gorevler.GrafikVeListelerAc();
  // The frame is opened again for each click, after the active type is set, and the button is
  // looked up in the shell's body each time.
  auto tikla = [&](SinavOgesi oge, const char* dugme) {
    kabuk_->aktif = oge;
    kabuk_->gorevler.GrafikVeListelerAc();
    testsupport::Bul<QPushButton>(kabuk_->Govde(), dugme)->click();
  };
  // Another type: nothing is rebuilt or opened, and the per-group request leaves nothing behind.
  const QStringList once = Satirlar("ossgenel");
  for (SinavOgesi oge : {SinavOgesi::ygs, SinavOgesi::DBS, SinavOgesi::LYS2, SinavOgesi::tani})
    for (const char* d : {"Command77", "Command78", "Command74", "Command75", "Command76"})
      tikla(oge, d);
  EXPECT_EQ(Satirlar("ossgenel"), once);
  EXPECT_TRUE(report::PreviewWindow::Find("PreListe3") == nullptr &&
              report::PreviewWindow::Find("PreListe2") == nullptr);
  // Leftover status text, which running a list has to clear.
  kabuk_->durum = "eski";
  tikla(SinavOgesi::OSS, "Command78");
  EXPECT_EQ(kabuk_->durum, "");
  EXPECT_NE(report::PreviewWindow::Find("PreListe2"), nullptr);
  // Command78 opens the list per student and Command77 the one per class. Checking that the other
  // window is absent shows that the two requests are not mixed up.
  EXPECT_EQ(report::PreviewWindow::Find("PreListe3"), nullptr);
  tikla(SinavOgesi::OSS, "Command77");
  EXPECT_NE(report::PreviewWindow::Find("PreListe3"), nullptr);
  tikla(SinavOgesi::Fen, "Command77");
  EXPECT_NE(report::PreviewWindow::Find("PreListe3F"), nullptr);
  // The per-class request opens its own window only; the per-student one appears with the next
  // click.
  EXPECT_EQ(report::PreviewWindow::Find("PreListe2F"), nullptr);
  tikla(SinavOgesi::SBS, "Command78");
  EXPECT_NE(report::PreviewWindow::Find("PreListe2F"), nullptr);
}

}  // namespace
}  // namespace raporlartest
