// "Öğrenci" of the question analysis: FrekOgr on the small ÖSS exam oss7 (storage order, the
// booklet's keys, question and blank counts from the keys, rulers over the answers), FrekOgrF on
// a small fen5, the command through Frame21, and the working key row after a YGS confirmation.
#include "ornek_sinav.h"

#include <QComboBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "platform/report/layout.h"
#include "platform/ui/scripted_dialogs.h"
#include "reports/ogrenci_cevaplari.h"
#include "reports/rapor_gorevleri.h"
#include "reports/logo.h"
#include "sinav/baglam_yukle.h"
#include "startup/oturum.h"
#include "startup/sbs_tablosu.h"
#include "support/bul.h"
#include "support/oturum_testi.h"
#include "support/sahte_kabuk.h"

namespace raporlartest {
namespace {

using raporlar::OgrenciCevaplariBilgileri;
using sinav::SinavTuru;
using testsupport::Bul;

const QString kBirler = "123456789012345678901234567890123456789012345678901234567890";

class OgrenciCevaplari : public OrnekSinav {
 protected:
  report::PreviewWindow* Ac(SinavTuru tur, const QString& sira = QString(),
                            const QString& index = QString()) {
    raporlar::RaporSecimleri s;
    s.SiralamaAlani = index;
    if (!sira.isEmpty())
      raporlar::Sirala(tur == SinavTuru::OSS ? raporlar::SiralamaListesi::OSS
                                             : raporlar::SiralamaListesi::SBS,
                       sira, s);
    const auto f = OgrenciCevaplariBilgileri(tur, baglam_, s, klasor_.path());
    return f ? report::PreviewWindow::Show(*f) : nullptr;
  }

  // fen5: three students of groups 10 and 11, booklets A and B, Matematik key of 25 questions.
  void FenYaz() {
    ASSERT_TRUE(startup::SBSTablosuOlustur(*ygs_, "fen5").ok());
    auto rs = ygs_->OpenRecordset("fen5");
    struct F {
      const char *adi, *grno, *derno, *kt;
      int md, my;
    } satirlar[] = {{"ŞEN ÇAĞLA", "11", "203", "B", 20, 3},
                    {"ÖZ İLKER", "10", "201", "A", 15, 10},
                    {"AKIN GÜL", "12", "202", "A", 25, 0}};
    for (const F& f : satirlar) {
      ASSERT_TRUE(rs->AddNew().ok());
      rs->Set("s_no", QString("5"));
      rs->Set("E_Adi", QString(f.adi));
      rs->Set("E_Grno", QString(f.grno));
      rs->Set("E_DERNO", QString(f.derno));
      rs->Set("E_KT", QString(f.kt));
      rs->Set("E_MD", f.md);
      rs->Set("E_MY", f.my);
      rs->Set("E_MN", f.md - f.my / 3.0);
      rs->Set("E_CEVMAT", QString("abcdE").repeated(5));
      rs->Set("DMAT", QString(f.kt[0] == 'A' ? "ABCDE" : "EDCBA").repeated(5) + "     ");
      rs->Set("DFEN", QString("A").repeated(30));
      ASSERT_TRUE(rs->Update().ok());
    }
    baglam_.SinavNoSBS = "5";
    baglam_.KurumSBS = "Atatürk Ortaokulu";
    baglam_.TarihSBS = "20.05.2012";
  }
};

TEST_F(OgrenciCevaplari, OssPrintsInStorageOrderUnderTheKeysOfEachBooklet) {
  report::PreviewWindow* w = Ac(SinavTuru::OSS, "Adı Soyadı");  // the sort changes nothing
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->objectName(), "PreFrekOgr");
  EXPECT_EQ(w->windowTitle(), "Soru Analizi");
  QStringList adlar;
  for (const OssOgrenci& o : OssOgrencileri()) adlar << o.adi;
  EXPECT_EQ(Degerler(w, "{osmaster.Adi}"), adlar);
  // Groups 11, 10, 10, 11, 10 arrive as four runs; each header counts its run.
  EXPECT_EQ(Degerler(w, "{osmaster.Grno}"), QStringList({"11", "10", "11", "10"}));
  EXPECT_EQ(Degerler(w, "{@gruptoplam}"), QStringList({"1", "2", "1", "1"}));
  // Booklets A, C, E, blank, B: a new booklet header in every run; the blank one keys as E.
  const QList<QChar> kitapcik = {'A', 'C', 'E', 'E', 'B'};
  QStringList soz1, say2;
  for (QChar k : kitapcik) {
    soz1 << Anahtar(0, 1, k) + Anahtar(1, 1, k);
    say2 << Anahtar(2, 2, k) + Anahtar(3, 2, k);
  }
  EXPECT_EQ(Degerler(w, "{@sozelcev}"), soz1);
  EXPECT_EQ(Degerler(w, "{@SayCev2}"), say2);
  EXPECT_EQ(Degerler(w, "{osmaster.C_Say1}").first(), QString("EDCBAedcba").repeated(6));
  const auto& l = w->viewer()->Layout();
  EXPECT_EQ(l.Texts("Text32").first(), "Özel Işık Dershanesi");
  EXPECT_EQ(l.Texts("Text31").first(), "14.03.2010");
  EXPECT_EQ(Degerler(w, "{@toplam}").first(), "5");
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(OgrenciCevaplari, QuestionAndBlankCountsComeFromTheTrimmedKeys) {
  // Booklet A: a Türkçe key of 20 letters padded to 30 and a Sosyal key of 25: the gap inside
  // the Sözel key counts, the blanks after its last letter do not.
  {
    auto k = ygs_->OpenRecordset("gecicicevap");
    ASSERT_TRUE(k->Edit().ok());
    k->Set("TUR1A", QString("ABCDE").repeated(4) + QString(10, ' '));
    k->Set("SOS1A", QString("EDCBA").repeated(5) + QString(5, ' '));
    ASSERT_TRUE(k->Update().ok());
    auto rs = ygs_->OpenRecordset("oss7");
    ASSERT_TRUE(rs->Edit().ok());  // the first row, booklet A
    rs->Set("SOZ1D", 30);
    rs->Set("SOZ1Y", 10);
    ASSERT_TRUE(rs->Update().ok());
  }
  report::PreviewWindow* w = Ac(SinavTuru::OSS);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Degerler(w, "{@sozfark}").first(), "15");
  // The page header takes its counts from the page's first student, booklet A.
  EXPECT_EQ(Degerler(w, "{@sozsoru}").first(), "55");
  EXPECT_EQ(Degerler(w, "{@saysoru}").first(), "60");
  // Booklet C's row: 60 questions, right and wrong from the results.
  const int d = Dogru(1, AltTestler().indexOf("SAY1")), y = Yanlis(1, AltTestler().indexOf("SAY1"));
  EXPECT_EQ(Degerler(w, "{@sayfark}").at(1), QString::number(60 - d - y));
}

TEST_F(OgrenciCevaplari, RulersKeysAndAnswersShareOneEdgeAndOneFixedPitch) {
  report::PreviewWindow* w = Ac(SinavTuru::OSS);
  ASSERT_NE(w, nullptr);
  const report::ReportLayout& l = w->viewer()->Layout();
  const report::ReportDefinition& def = w->report()->Definition();
  // The units rulers of the booklet header and of the detail, and what prints under them.
  QStringList kolon = {Nesne(*w->report(), "{@sozelcev}"), Nesne(*w->report(), "{@SayCev2}"),
                       Nesne(*w->report(), "{osmaster.C_Soz1}"),
                       Nesne(*w->report(), "{osmaster.C_Say2}")};
  for (const auto& s : def.sections)
    for (const auto& o : s.objects)
      if (o.text == kBirler || o.text.trimmed().startsWith("1         2")) kolon << o.name;
  ASSERT_EQ(kolon.size(), 8);
  std::optional<int> sol;
  for (const QString& ad : kolon) {
    const auto items = l.Find(ad);
    ASSERT_FALSE(items.empty()) << ad.toStdString();
    for (const report::LayoutItem* i : items) {
      if (!sol) sol = i->rect.left();
      EXPECT_EQ(i->rect.left(), *sol) << ad.toStdString();
      const report::FontDef& f = l.fonts[size_t(i->font)];
      EXPECT_EQ(f.family, "Courier New") << ad.toStdString();
      EXPECT_EQ(f.size, 8) << ad.toStdString();
      // Room for 60 characters of 96 twips.
      EXPECT_GE(i->rect.width(), 60 * 96) << ad.toStdString();
    }
  }
}

TEST_F(OgrenciCevaplari, SbsPrintsInTheSortOrderWithTheGroupNames) {
  FenYaz();
  report::PreviewWindow* w = Ac(SinavTuru::SBS, "Öğrenci No");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->objectName(), "PreFrekOgrF");
  EXPECT_EQ(Degerler(w, "{osmaster.e_derno}"), QStringList({"201", "202", "203"}));
  // Group 12 has no name: its student prints with an empty one.
  EXPECT_EQ(Degerler(w, "{gruplar.E_GrAd}"), QStringList({"10-A Sınıfı", "", "11-Fen Şubesi"}));
  EXPECT_EQ(Degerler(w, "{osmaster.dmat}").first(), QString("ABCDE").repeated(5) + "     ");
  // 25 questions: blanks are what neither right nor wrong took.
  EXPECT_EQ(Degerler(w, "{@matbos}"), QStringList({"0", "0", "2"}));
  EXPECT_EQ(Degerler(w, "{@matsoru}").first(), "25");
  EXPECT_EQ(Degerler(w, "{@fensoru}").first(), "30");
  const auto& l = w->viewer()->Layout();
  EXPECT_EQ(l.Texts("Text40").first(), "Atatürk Ortaokulu");
  EXPECT_EQ(l.Texts("Text41").first(), "20.05.2012");
  EXPECT_EQ(Degerler(w, "{@TOPLAM}").first(), "3");
}

TEST_F(OgrenciCevaplari, AMissingTableGivesItsMessageAndNoWindow) {
  FenYaz();
  struct Case {
    std::function<void()> hazirla;
    SinavTuru tur;
    const char* index;
    QString mesaj;
  } cases[] = {
      {[&] { baglam_.SinavNoOSS = "8"; }, SinavTuru::OSS, "", report::DegerlendirilmemisMesaji()},
      // An index of the ÖSS table, which fen5 lacks.
      {[] {}, SinavTuru::SBS, "GrupSoz1", report::DegerlendirilmemisMesaji()},
      {[&] { ASSERT_TRUE(ygs_->DeleteTable("Gruplar").ok()); }, SinavTuru::SBS, "E_DERNO",
       report::DegerlendirilmemisMesaji() + "\nGruplar tablosu açılamadı."},
  };
  for (const Case& c : cases) {
    ui::ScopedScriptedDialogs dialogs;
    c.hazirla();
    EXPECT_EQ(Ac(c.tur, QString(), c.index), nullptr) << c.index;
    EXPECT_EQ(dialogs->messages(), QStringList({c.mesaj})) << c.index;
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  }
}

TEST_F(OgrenciCevaplari, Command73OpensThePreviewOfTheActiveType) {
  FenYaz();
  startup::Oturum oturum;
  oturum.programKlasoru = klasor_.path();
  testsupport::SahteKabuk kabuk(oturum);
  kabuk.baglam = baglam_;
  raporlar::GorevleriKaydet(kabuk);
  struct Case {
    sinav::SinavOgesi oge;
    const char* pencere;
  } cases[] = {{sinav::SinavOgesi::OSS, "PreFrekOgr"},
               {sinav::SinavOgesi::SBS, "PreFrekOgrF"},
               {sinav::SinavOgesi::DBS, nullptr},
               {sinav::SinavOgesi::ygs, nullptr}};
  for (const Case& c : cases) {
    kabuk.aktif = c.oge;
    kabuk.gorevler.SoruAnalizleriAc();
    QTest::mouseClick(Bul<QPushButton>(kabuk.Govde(), "Command73"), Qt::LeftButton);
    EXPECT_FALSE(Bul(kabuk.Govde(), "Frame21")->isVisible());
    if (c.pencere) {
      report::PreviewWindow* w = report::PreviewWindow::Find(c.pencere);
      ASSERT_NE(w, nullptr) << c.pencere;
      delete w;
    }
    for (QWidget* w : QApplication::topLevelWidgets())
      EXPECT_FALSE(qobject_cast<report::PreviewWindow*>(w) && w->isVisible());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  }
  // The SBS window takes the SBS frame's sort choice.
  Bul<QComboBox>(kabuk.Govde(), "Combo4")->setCurrentText("Öğrenci No");
  kabuk.aktif = sinav::SinavOgesi::SBS;
  kabuk.gorevler.SoruAnalizleriAc();
  QTest::mouseClick(Bul<QPushButton>(kabuk.Govde(), "Command73"), Qt::LeftButton);
  report::PreviewWindow* w = report::PreviewWindow::Find("PreFrekOgrF");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Degerler(w, "{osmaster.e_derno}"), QStringList({"201", "202", "203"}));
  raporlar::LogoKuraliniKaydet(nullptr);
}

// In the PDF every key and answer string starts at the left edge of a units ruler and keeps its
// pitch, so each character stands under its question number. SINAV_RAPOR_ORNEK_KLASORU keeps the
// PDFs there.
TEST_F(OgrenciCevaplari, InThePdfEachCharacterStandsUnderItsQuestionNumber) {
  FenYaz();
  QTemporaryDir gecici;
  const QString klasor = qEnvironmentVariableIsSet("SINAV_RAPOR_ORNEK_KLASORU")
                             ? qEnvironmentVariable("SINAV_RAPOR_ORNEK_KLASORU")
                             : gecici.path();
  struct Case {
    SinavTuru tur;
    const char* ad;
    QString ruler;
    QStringList dizgiler;  // keys and answers printed on page 1
  } cases[] = {
      {SinavTuru::OSS, "FrekOgr", kBirler,
       {Anahtar(0, 1, 'A') + Anahtar(1, 1, 'A'), QString("ABCDEabcde").repeated(6)}},
      {SinavTuru::SBS, "FrekOgrF", kBirler.left(30),
       {QString("A").repeated(30), QString("ABCDE").repeated(5), QString("abcdE").repeated(5)}},
  };
  struct Kelime {
    double sol, sag;
    QString metin;
  };
  for (const Case& c : cases) {
    report::PreviewWindow* w = Ac(c.tur, c.tur == SinavTuru::SBS ? "Öğrenci No" : "");
    ASSERT_NE(w, nullptr) << c.ad;
    const QString pdf = klasor + "/" + c.ad + ".pdf";
    ASSERT_TRUE(w->viewer()->ExportPdf(pdf).ok()) << c.ad;
    QProcess p;
    p.start("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    std::vector<Kelime> kelimeler;
    const QRegularExpression re(
        R"re(<word xMin="([0-9.]+)" yMin="[0-9.]+" xMax="([0-9.]+)" yMax="[0-9.]+">([^<]*)</word>)re");
    for (auto it = re.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); it.hasNext();) {
      const auto m = it.next();
      kelimeler.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3)});
    }
    std::vector<Kelime> cetveller;
    for (const Kelime& k : kelimeler)
      if (k.metin == c.ruler) cetveller.push_back(k);
    ASSERT_FALSE(cetveller.empty()) << c.ad;
    const double aralik = (cetveller[0].sag - cetveller[0].sol) / c.ruler.size();
    for (const QString& aranan : c.dizgiler) {
      int bulunan = 0;
      for (const Kelime& k : kelimeler) {
        if (k.metin != aranan) continue;
        ++bulunan;
        bool altinda = false;
        for (const Kelime& r : cetveller) altinda = altinda || std::abs(r.sol - k.sol) < 0.01;
        EXPECT_TRUE(altinda) << c.ad << " " << aranan.toStdString() << " at " << k.sol;
        EXPECT_NEAR((k.sag - k.sol) / aranan.size(), aralik, 0.01) << c.ad;
      }
      EXPECT_GT(bulunan, 0) << c.ad << " " << aranan.toStdString();
    }
    delete w;
  }
}

// The confirmed session: the ÖSS confirmation writes the working key row, a YGS one leaves it.
class OgrenciCevaplariOturumu : public testsupport::OturumTesti {};

TEST_F(OgrenciCevaplariOturumu, TheKeysStayTheOssExamsAfterAYgsConfirmation) {
  Ekle(oturum.TabloCevap.get(), {{"S_No", QString("12")},
                                 {"Tur1B", QString("ABCDE").repeated(6)},
                                 {"Sos1B", QString("EDCBA").repeated(6)}});
  Ekle(oturum.TabloSabit2.get(), {{"S_NO", QString("3")}});
  ASSERT_TRUE(startup::TabloOlustur(*oturum.VeriTabaniYgs, startup::OssSonucDuzeni("oss12")).ok());
  Ekle(oturum.VeriTabaniYgs->OpenRecordset("oss12").get(),
       {{"Adi", QString("ÇAĞLAYAN MÜŞERREF")}, {"KT", QString("B")}, {"Grno", QString("7")}});
  sinav::SinavBaglami baglam;
  baglam.SinavNoOSS = "12";
  sinav::BaglamYukle(oturum, baglam, SinavTuru::OSS);
  baglam.SinavNoYGS = "3";
  sinav::BaglamYukle(oturum, baglam, SinavTuru::YGS);
  const auto f = OgrenciCevaplariBilgileri(SinavTuru::OSS, baglam, raporlar::RaporSecimleri(),
                                           oturum.programKlasoru);
  ASSERT_TRUE(f);
  report::PreviewWindow* w = report::PreviewWindow::Show(*f);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Degerler(w, "{@sozelcev}"),
            QStringList({QString("ABCDE").repeated(6) + QString("EDCBA").repeated(6)}));
  delete w;
  QDir::setCurrent(QDir::tempPath());
}

}  // namespace
}  // namespace raporlartest
