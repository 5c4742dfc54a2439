// The LYS chooser and general lists: the type colour, the sort of Combo14 for every print, the
// lists of the four types reading their results table by position, the printed-form card
// reached through the menu's registry, the modal previews and the menu lock on every way out.
#include "ornek_sinav.h"

#include <QComboBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTest>

#include "platform/report/definition.h"
#include "platform/ui/scripted_dialogs.h"
#include "reports/logo.h"
#include "reports/lys_karneler.h"
#include "reports/lys_listeleri.h"
#include "reports/rapor_gorevleri.h"
#include "reports/rapor_menusu.h"
#include "reports/tanimlar.h"
#include "startup/oturum.h"
#include "support/bul.h"
#include "support/sahte_kabuk.h"

namespace raporlartest {
namespace {

using raporlar::LYSKarneler;
using sinav::SinavTuru;
using testsupport::Bul;

// A student's position in the list below is the i that D, Y and N take, so expected marks follow
// from the position alone.
struct LysOgrenci {
  QString adi, grno, derno;
};
// By name 1, 2, 0; by number 0, 2, 1.
const std::vector<LysOgrenci>& LysOgrencileri() {
  // Table order 0, 1, 2 matches neither sort, so a list that ignored the choice would fail. The
  // names also need Turkish collation: by plain character code Ö comes after Z and the order would
  // be 1, 0, 2 instead of 1, 2, 0.
  static const std::vector<LysOgrenci> v = {
      {"ZENGİN AYŞE", "12", "501"}, {"BAŞ ÇAĞAN", "11", "503"}, {"ÖNAL İREM", "12", "502"}};
  return v;
}
// Right answers of student i in subject s. With three students and at most three subjects the
// values 10 to 18 are all different, so a swapped row or column shows up at once.
int D(int i, int s) { return 10 + 3 * i + s; }
int Y(int i, int s) { return i + s; }
// Net marks: a quarter point off for each wrong answer. The 4.0 keeps the division fractional:
// student 1 in subject 0 has 13 - 1 / 4.0 = 12.75, where integer division would leave 13.
double N(int i, int s) { return D(i, s) - Y(i, s) / 4.0; }

// Each type's subject stems in the results table and in its list.
struct LysTuruVerisi {
  // The three lists run in parallel: entry s of tablo, liste and basliklar is the same subject,
  // and s is also the subject number given to D, Y and N. Keep their lengths and order equal.
  int lys;
  QStringList tablo;  // MAT -> MATD, MATY, MATN
  // Table name the list's own definition uses in its field names, as in "{LYS3Master.e_adi}"; it
  // is not the name of the results table.
  QString tanimTablosu;
  QStringList liste;  // e_mat -> e_matd ...
  QStringList basliklar;
};
const std::vector<LysTuruVerisi>& Turler() {
  // Types 1 and 3 have two subjects, types 2 and 4 have three; the check of the third average
  // relies on this.
  static const std::vector<LysTuruVerisi> v = {
      {1, {"MAT", "GEO"}, "LYSMaster", {"e_mat", "e_geo"}, {"MATEMATİK", "GEOMETRİ"}},
      {2, {"Fiz", "Kim", "Biy"}, "LYS2Master", {"e_Fiz", "e_Kim", "e_Biy"},
       {"FİZİK", "KİMYA", "BİYOLOJİ"}},
      {3, {"TDE", "Cog"}, "LYS3Master", {"e_TDE", "e_Cog"}, {"T.D. EDEBİYATI", "COĞRAFYA 1"}},
      {4, {"Tar", "Cog2", "Fel"}, "LYS4Master", {"e_Tar", "e_Cog2", "e_Fel"},
       {"TARİH", "COĞRAFYA 2", "FELSEFE"}}};
  return v;
}
// The LYS3 answer block is 56 marks long, longer than the list's declared 50.
QString Cevap56(int i) { return QString("ABCDEabcde").repeated(6).left(55) + QChar('0' + i); }

// Gives each LYS type a results table holding the same three students and points the report
// context at those four exams. Tests change the context afterwards to reach other cases.
class LysListeleri : public OrnekSinav {
 protected:
  void SetUp() override {
    OrnekSinav::SetUp();
    for (const LysTuruVerisi& t : Turler()) {
      // Type number followed by exam number, which is the type plus 10: type 3 gives "lys313". The
      // SinavNoLYS values set below must agree with this, or the list finds no results.
      const QString tablo = QString("lys%1%2").arg(t.lys).arg(t.lys + 10);
      ASSERT_TRUE(startup::TabloOlustur(*ygs_, startup::LysSonucDuzeni(t.lys, tablo)).ok());
      auto rs = ygs_->OpenRecordset(tablo);
      ASSERT_TRUE(rs);
      for (int i = 0; i < int(LysOgrencileri().size()); ++i) {
        const LysOgrenci& o = LysOgrencileri()[size_t(i)];
        ASSERT_TRUE(rs->AddNew().ok());
        rs->Set("s_no", QString::number(t.lys + 10));
        rs->Set("Adi", o.adi);
        rs->Set("Grno", o.grno);
        rs->Set("DERNO", o.derno);
        for (int s = 0; s < t.tablo.size(); ++s) {
          rs->Set(t.tablo[s] + "D", D(i, s));
          rs->Set(t.tablo[s] + "Y", Y(i, s));
          rs->Set(t.tablo[s] + "N", N(i, s));
        }
        // The last of the 56 marks is the student's index, so a block cut at 50 loses it and the
        // three students' texts become identical.
        if (t.lys == 3) rs->Set("C_Say1", Cevap56(i));
        ASSERT_TRUE(rs->Update().ok());
      }
    }
    baglam_.SinavNoLYS1 = "11";
    baglam_.SinavNoLYS2 = "12";
    baglam_.SinavNoLYS3 = "13";
    baglam_.SinavNoLYS4 = "14";
    baglam_.KurumLYS3 = "Işık Fen Lisesi";
    baglam_.TarihLYS3 = "20.06.2010";
  }
  // Turns an expected order of student indexes into the names a list should print.
  static QStringList Adlar(std::initializer_list<int> sira) {
    QStringList v;
    for (int i : sira) v << LysOgrencileri()[size_t(i)].adi;
    return v;
  }
};

// Column names in the results table (MATD) and in the list (e_matd) differ, so the values can only
// land correctly if columns are matched by position. Each type is printed in number order and
// compared subject by subject with D, Y and N.
TEST_F(LysListeleri, EveryTypeReadsItsResultsByPositionUnderTheListsOwnNames) {
  for (const LysTuruVerisi& t : Turler()) {
    SCOPED_TRACE(t.lys);
    raporlar::RaporSecimleri s;
    raporlar::SiralaLys("Öğrenci No", s);
    report::PreviewWindow* w =
        raporlar::LysListeGoster(t.lys, baglam_, s, klasor_.path(), nullptr);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), QString("PreListeL%1DYN").arg(t.lys));
    const QString T = t.tanimTablosu;
    EXPECT_EQ(Degerler(w, "{" + T + ".e_adi}"), Adlar({0, 2, 1}));
    EXPECT_EQ(Degerler(w, "{" + T + ".e_derno}"), QStringList({"501", "502", "503"}));
    EXPECT_EQ(Degerler(w, "{" + T + ".e_grno}"), QStringList({"12", "12", "11"}));
    const auto& l = w->viewer()->Layout();
    for (int sub = 0; sub < t.liste.size(); ++sub) {
      QStringList d, y, n;
      // Student indexes in number order, 501, 502, 503, the same order as the names checked above.
      for (int i : {0, 2, 1}) {
        d << QString::number(D(i, sub));
        y << QString::number(Y(i, sub));
        n << report::FormatNumber(N(i, sub), 2, false);
      }
      EXPECT_EQ(Degerler(w, "{" + T + "." + t.liste[sub] + "d}"), d);
      EXPECT_EQ(Degerler(w, "{" + T + "." + t.liste[sub] + "y}"), y);
      EXPECT_EQ(Degerler(w, "{" + T + "." + t.liste[sub] + "n}"), n);
      EXPECT_TRUE(l.Dump().filter("\"" + t.basliklar[sub] + "\"").size() == 1) << t.basliklar[sub].toStdString();
    }
    // Averages over every student: rights 10+s, 13+s, 16+s.
    EXPECT_EQ(l.Texts(Nesne(*w->report(), "{@MatDort}")), QStringList({"13,00"}));
    // All four lists keep the formula names MatDort and GeoYort for their first and second
    // subject, whatever it is; in LYS3 they cover TDE and Cog. The second subject's wrong answers
    // are 1, 2 and 3, hence 2,00.
    EXPECT_EQ(l.Texts(Nesne(*w->report(), "{@GeoYort}")), QStringList({"2,00"}));
    // The third subject's formula is named after the subject, so it is chosen by type; null skips
    // the check for the types with two. The nets 11.5, 14.25 and 17 average 14.25.
    const char* ucuncu = t.lys == 2 ? "{@BiyNort}" : t.lys == 4 ? "{@FelNort}" : nullptr;
    if (ucuncu) {
      EXPECT_EQ(l.Texts(Nesne(*w->report(), ucuncu)),
                QStringList({report::FormatNumber((N(0, 2) + N(1, 2) + N(2, 2)) / 3, 2, false)}));
    }
    w->close();
  }
}

TEST_F(LysListeleri, TheLongAnswerBlockOfLys3IsReadWhole) {
  // The list does not print the marks; a copy of its definition that does shows the column
  // the position binding hands over.
  auto tanim = report::LoadDefinition(raporlar::TanimYolu("ListeL3DYN"));
  ASSERT_TRUE(tanim);
  report::ObjectDef cevap;
  cevap.name = "Field999";
  cevap.type = report::ObjectType::Field;
  cevap.value = "{LYS3Master.e_CSay1}";
  cevap.width = 9000;
  cevap.height = 220;
  // Section3 is printed once per student, so the added field yields one text for each record.
  for (auto& s : tanim->sections)
    if (s.name == "Section3") s.objects.push_back(cevap);
  auto rapor = report::Report::FromDefinition(tanim);
  ASSERT_TRUE(rapor);
  auto rs = ygs_->OpenRecordset("lys313");
  // The index on the recordset sets the order of the rows, which is why the expected blocks come
  // as students 1, 2, 0.
  ASSERT_TRUE(rs && rs->SetIndex("Adi").ok());
  ASSERT_TRUE(rapor->RaporTablosunaBagla(*rs, 1).ok());
  EXPECT_EQ(rapor->Format().Texts("Field999"), QStringList({Cevap56(1), Cevap56(2), Cevap56(0)}));
}

TEST_F(LysListeleri, TheListExportsAReadablePdf) {
  // SINAV_RAPOR_ORNEK_KLASORU keeps the PDF there, to look at it.
  QTemporaryDir gecici;
  // Without the variable the PDF goes to the temporary folder, which is removed when the test
  // ends.
  const QString klasor = qEnvironmentVariableIsSet("SINAV_RAPOR_ORNEK_KLASORU")
                             ? qEnvironmentVariable("SINAV_RAPOR_ORNEK_KLASORU")
                             : gecici.path();
  baglam_.KurumLYS4 = "Işık Fen Lisesi";
  baglam_.TarihLYS4 = "27.06.2010";
  raporlar::RaporSecimleri s;
  raporlar::SiralaLys("Adı Soyadı", s);
  report::PreviewWindow* w = raporlar::LysListeGoster(4, baglam_, s, klasor_.path(), nullptr);
  ASSERT_NE(w, nullptr);
  const QString pdf = klasor + "/ListeL4DYN.pdf";
  ASSERT_TRUE(w->viewer()->ExportPdf(pdf).ok());
  QProcess p;
  // Needs pdftotext on the path; "-" sends the text to standard output. If the program cannot run,
  // the text is empty and each expected phrase below is reported as not found.
  p.start("pdftotext", {"-layout", pdf, "-"});
  p.waitForFinished(30000);
  const QString metin = QString::fromUtf8(p.readAllStandardOutput());
  for (const char* beklenen : {"Işık Fen Lisesi", "numaralı LYS4 Sınavı", "SIRALAMA ŞEKLİ",
                               "COĞRAFYA 2", "FELSEFE", "ÖNAL İREM", "ORTALAMALAR"})
    EXPECT_TRUE(metin.contains(QString::fromUtf8(beklenen))) << beklenen;
}

// The chooser as the user reaches it, on a fake main window.
class LysSecici : public LysListeleri {
 protected:
  // The base must run first: it fills baglam_, which is then copied into the shell. From here on
  // tests have to change kabuk_.baglam, since that is the context the chooser works with.
  void SetUp() override {
    LysListeleri::SetUp();
    oturum_.programKlasoru = klasor_.path();
    kabuk_.baglam = baglam_;
    kabuk_.baglam.LYSTuru = 3;
    kabuk_.Pencere()->show();
  }
  void TearDown() override {
    // A test that stopped early may leave the chooser open; it goes, with the previews it owns,
    // while the shell and the tables still exist.
    if (LYSKarneler* w = LYSKarneler::Acik()) delete w;
    raporlar::LogoKuraliniKaydet(nullptr);
    LysListeleri::TearDown();
  }
  // "Karne ve Listeler" of the main window: locks, then the registered opener.
  LYSKarneler* Ac() {
    // The opener exists only after GorevleriKaydet, so tests call that first. The lock is taken
    // here, not by the opener, and the chooser's closing has to release it.
    kabuk_.MenuKilitle();
    kabuk_.gorevler.KarneVeListelerAc[SinavTuru::LYS3]();
    return LYSKarneler::Acik();
  }
  startup::Oturum oturum_;
  // Built from oturum_, so it must stay declared after it; it is then also destroyed first.
  testsupport::SahteKabuk kabuk_{oturum_};
};

TEST_F(LysSecici, TheListOpensModalInTheComboOrderAndTheComboComesBackToNames) {
  raporlar::GorevleriKaydet(kabuk_);
  LYSKarneler* c = Ac();
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->isVisible());
  EXPECT_EQ(c->windowModality(), Qt::WindowModal);
  EXPECT_EQ(c->parentWidget(), kabuk_.Pencere());
  EXPECT_EQ(c->windowTitle(), "Karne ve Listeler");
  // The chooser is not its own child, so it is taken directly while the other two are looked up by
  // name.
  for (const char* ad : {"LYSKarneler", "Frame19", "Label1(39)"}) {
    QWidget* w = QString(ad) == "LYSKarneler" ? c : Bul(c, ad);
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor(0x80, 0x80, 0x80)) << ad;
  }
  auto* combo = Bul<QComboBox>(c, "Combo14");
  EXPECT_EQ(combo->currentText(), "Adı Soyadı");

  combo->setCurrentText("Öğrenci No");
  // The preview is window modal but does not block the click, so the test goes on and finds it by
  // its object name.
  Bul<QPushButton>(c, "Command88(0)")->click();
  report::PreviewWindow* w = report::PreviewWindow::Find("PreListeL3DYN");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowModality(), Qt::WindowModal);
  EXPECT_EQ(w->parentWidget(), c);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(raporlar::Secimler().SiralamaAlani, "DERNO");
  const auto& l = w->viewer()->Layout();
  EXPECT_EQ(l.Texts("Text19"), QStringList({"Işık Fen Lisesi"}));
  EXPECT_EQ(l.Texts("Text32"), QStringList({"Öğrenci No"}));
  EXPECT_EQ(l.Texts("Text31"), QStringList({"20.06.2010 Tarihinde yapılan 13 numaralı LYS3 Sınavı"}));
  EXPECT_EQ(Degerler(w, "{LYS3Master.e_adi}"), Adlar({0, 2, 1}));
  EXPECT_EQ(Degerler(w, "RecordNumber"), QStringList({"1", "2", "3"}));
  // Destroying the preview is what brings the chooser back; the combo is already reset when delete
  // returns, with no event loop run in between.
  delete w;
  // Back from the preview: "Adı Soyadı" again, and the next print sorts by name.
  EXPECT_EQ(combo->currentText(), "Adı Soyadı");
  EXPECT_TRUE(c->isVisible());
  // Closing a preview must not release the menu; that waits for the chooser itself to close.
  EXPECT_TRUE(kabuk_.kilitli);
  Bul<QPushButton>(c, "Command88(0)")->click();
  w = report::PreviewWindow::Find("PreListeL3DYN");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Degerler(w, "{LYS3Master.e_adi}"), Adlar({1, 2, 0}));
  EXPECT_EQ(raporlar::Secimler().SiralamaBasligi, "Adı Soyadı");
}

TEST_F(LysSecici, ThePrintedFormCardRunsTheRoutineOfTheActiveTypeOwnedByTheChooser) {
  raporlar::RaporMenusu menu(kabuk_);
  LYSKarneler* c = LYSKarneler::Ac(kabuk_, menu);
  ASSERT_NE(c, nullptr);
  // Nothing registered: nothing at all, and the pointer is normal.
  Bul<QPushButton>(c, "Command88(12)")->click();
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  int cagri = 0;
  QWidget* sahip = nullptr;
  QString alan;
  menu.Kaydet("PreKarneLYS3yarimMatbu", [&] {
    // Runs inside the button's click, so it records what holds at that moment: the chooser is
    // open, the sort choice is already stored and the wait pointer is up.
    ++cagri;
    sahip = LYSKarneler::Acik();
    alan = raporlar::Secimler().SiralamaAlani;
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);  // the chooser's hourglass
  });
  // Adding 100 tells the routines apart: 1 means type 3 alone ran, 100 type 2 alone, 101 both.
  menu.Kaydet("PreKarneLYS2yarimMatbu", [&] { cagri += 100; });
  Bul<QComboBox>(c, "Combo14")->setCurrentText("Öğrenci No");
  Bul<QPushButton>(c, "Command88(12)")->click();
  EXPECT_EQ(cagri, 1);
  EXPECT_EQ(sahip, c);
  EXPECT_EQ(alan, "DERNO");
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  // No LYS type active: the print buttons do nothing, "&Kapat" still closes and unlocks.
  kabuk_.baglam.LYSTuru = 0;
  Bul<QPushButton>(c, "Command88(12)")->click();
  Bul<QPushButton>(c, "Command88(0)")->click();
  EXPECT_EQ(cagri, 1);
  EXPECT_EQ(report::PreviewWindow::Find("PreListeL3DYN"), nullptr);
  // This chooser was opened directly, without MenuKilitle, so the lock is set by hand to make the
  // unlocking visible.
  kabuk_.kilitli = true;
  Bul<QPushButton>(c, "Command88(2)")->click();
  // The closed window is deleted through a posted event. No event loop runs here, so the event is
  // delivered by hand before Acik() is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(LYSKarneler::Acik(), nullptr);
  EXPECT_FALSE(kabuk_.kilitli);
  EXPECT_EQ(kabuk_.etkinlesmeler, 1);
}

TEST_F(LysSecici, AnExamNotEvaluatedLeavesTheChooserOpenAndEveryCloseUnlocks) {
  raporlar::GorevleriKaydet(kabuk_);
  ui::ScopedScriptedDialogs dialogs;
  // SetUp made only lys313 for type 3, so exam 99 has no results table and counts as not
  // evaluated.
  kabuk_.baglam.SinavNoLYS3 = "99";
  LYSKarneler* c = Ac();
  ASSERT_NE(c, nullptr);
  Bul<QPushButton>(c, "Command88(0)")->click();
  EXPECT_EQ(dialogs->messages(), QStringList({report::DegerlendirilmemisMesaji()}));
  EXPECT_EQ(report::PreviewWindow::Find("PreListeL3DYN"), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(c->isVisible());
  EXPECT_TRUE(kabuk_.kilitli);
  // The title bar and Esc end the task as "&Kapat" does.
  c->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(kabuk_.kilitli);
  EXPECT_EQ(LYSKarneler::Acik(), nullptr);
  c = Ac();
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(kabuk_.kilitli);
  QTest::keyClick(c, Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(kabuk_.kilitli);
  EXPECT_EQ(LYSKarneler::Acik(), nullptr);
  // One unlock for each of the two closes: the later deletion of the window must not release the
  // menu a second time.
  EXPECT_EQ(kabuk_.kilitAcmalar, 2);
}

}  // namespace
}  // namespace raporlartest
