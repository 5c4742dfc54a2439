// The main window after the session reopened on another pair of databases, as a restore leaves
// it: each type shows the exam the new pair holds, or asks for a number as at the start.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QTest>
#include <memory>
#include <ostream>

#include "oturum_fixture.h"
#include "platform/db/database.h"
#include "platform/ui/scripted_dialogs.h"
#include "shell/ana.h"
#include "support/bul.h"
#include "support/temp_folder.h"

namespace shelltest {
namespace {

using sinav::SinavTuru;

// The new pair holds one ÖSS exam and one DBS exam; the window showed ÖSS 2 and had DBS 9.
struct Degisim {
  const char* ad;
  const char* ossNo;
  const char* dbsNo;
  // After the change, with ÖSS active; a null count or subject: the number is asked for.
  const char* ossBaslik;
  const char* ossMat;
  // After choosing DBS.
  const char* dbsBaslik;
  const char* dbsDers;
};

void PrintTo(const Degisim& d, std::ostream* os) { *os << d.ad; }

class VeritabaniDegisimi : public OturumTesti, public ::testing::WithParamInterface<Degisim> {
 protected:
  void SetUp() override {
    OturumTesti::SetUp();
    ASSERT_TRUE(yeni.ok());
    Ekle(oturum.TabloSabit.get(), {{"s_no", "2"}, {"Aciklama", "2. DENEME"}, {"MatSS", 40}});
    Ekle(oturum.TabloDbsSabit.get(), {{"s_no", "9"}, {"Ders8", "Kimya"}, {"Ders1", "Kimya"}});
    oturum.ayarlar.IlkSinavTuru = 1;
    ana = std::make_unique<shell::Ana>(oturum);
    ana->show();
    Onayla("2");
    TurTikla(7);
    Onayla("9");
    TurTikla(0);
    ana->GorevKaydi().SinavNoOnaylandi.push_back([this] { ++onaylar; });
  }
  void TearDown() override { ana.reset(); }

  // Puts a pair holding ÖSS exam `ossNo` and DBS exam `dbsNo`, each with other constants than
  // the old pair's, in place of the session's pair and reopens it as a restore does.
  void CiftiDegistir(const char* ossNo, const char* dbsNo) {
    for (auto [ad, tur] : {std::pair{"ygs.mdb", startup::Veritabani::Ygs},
                           std::pair{"dbs.mdb", startup::Veritabani::Dbs}})
      ASSERT_TRUE(startup::VeritabaniKur(yeni.file(ad), tur).ok());
    {
      std::unique_ptr<db::Database> ygs = db::Database::Open(yeni.file("ygs.mdb"));
      std::unique_ptr<db::Database> dbs = db::Database::Open(yeni.file("dbs.mdb"));
      ASSERT_TRUE(ygs && dbs);
      Ekle(ygs->OpenRecordset("sabit").get(),
           {{"s_no", QString::fromLatin1(ossNo)}, {"Aciklama", "Yeni deneme"}, {"MatSS", 30}});
      Ekle(dbs->OpenRecordset("sabit").get(),
           {{"s_no", QString::fromLatin1(dbsNo)}, {"Ders8", "Fizik"}, {"Ders1", "Fizik"}});
    }
    oturum.KayitKumeleriniKapat();
    oturum.VeriTabaniYgs.reset();
    oturum.VeriTabaniDbs.reset();
    for (const char* ad : {"ygs.mdb", "dbs.mdb"}) {
      ASSERT_TRUE(QFile::remove(klasor.file(ad)));
      ASSERT_TRUE(QFile::copy(yeni.file(ad), klasor.file(ad)));
    }
    const startup::BaslangicSonucu sonuc = startup::VeritabanlariniAc(oturum);
    ASSERT_TRUE(sonuc.tamam) << sonuc.Mesaj().toStdString();
    ana->VeritabaniDegisti();
  }

  template <typename T = QWidget>
  T* W(const char* ad) {
    return testsupport::Bul<T>(ana.get(), QString::fromLatin1(ad));
  }
  void TurTikla(int i) {
    QTest::mouseClick(W(QString("Label58(%1)").arg(i).toLatin1().constData()), Qt::LeftButton);
  }
  void Onayla(const char* no) {
    W<QComboBox>("Combo12")->setEditText(QString::fromLatin1(no));
    QTest::mouseClick(W("Command44"), Qt::LeftButton);
  }
  QString IlkSatir() { return W<QComboBox>("Combo12")->itemText(0); }
  bool Soruldu() { return W("Frame13")->isVisible(); }

  testsupport::TempFolder yeni;
  ui::ScopedScriptedDialogs dialoglar;
  std::unique_ptr<shell::Ana> ana;
  int onaylar = 0;
};

TEST_P(VeritabaniDegisimi, EachTypeShowsTheNewPairsExamOrAsksForANumber) {
  const Degisim& d = GetParam();
  ASSERT_NO_FATAL_FAILURE(CiftiDegistir(d.ossNo, d.dbsNo));
  const sinav::SinavBaglami& b = ana->Baglam();
  EXPECT_EQ(ana->windowTitle(), QString::fromUtf8(d.ossBaslik));
  if (d.ossMat) {
    EXPECT_FALSE(Soruldu());
    EXPECT_FALSE(ana->MenuKilitli());
    EXPECT_EQ(b.Soru(SinavTuru::OSS)["SoruMat"], QString::fromLatin1(d.ossMat));
    EXPECT_EQ(onaylar, 1);  // as a confirmation of the number
  } else {
    // As at the start: the frame lists the new pair's exams and nothing keeps the old number.
    ASSERT_TRUE(Soruldu());
    EXPECT_TRUE(ana->MenuKilitli());
    EXPECT_TRUE(IlkSatir().startsWith(QString::fromLatin1(d.ossNo))) << IlkSatir().toStdString();
    EXPECT_EQ(b.SinavNoOSS, "");
    EXPECT_EQ(onaylar, 0);
    QTest::mouseClick(W("Command45"), Qt::LeftButton);
  }

  TurTikla(7);
  EXPECT_EQ(ana->windowTitle(), QString::fromUtf8(d.dbsBaslik));
  if (d.dbsDers) {
    EXPECT_FALSE(Soruldu());
    EXPECT_EQ(b.DersAdiDBS, QString::fromUtf8(d.dbsDers));
  } else {
    ASSERT_TRUE(Soruldu());
    EXPECT_TRUE(IlkSatir().startsWith(QString::fromLatin1(d.dbsNo))) << IlkSatir().toStdString();
    EXPECT_EQ(b.SinavNoDBS, "");
  }
  EXPECT_TRUE(dialoglar->prompts().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Durumlar, VeritabaniDegisimi,
    ::testing::Values(Degisim{"ikisi_de_var", "2", "9", "ÖSS  Sınav no: 2 : Yeni deneme", " 30",
                              "DBS  Sınav no: 9 : ", "Fizik"},
                      Degisim{"yalniz_gosterilen_var", "2", "8", "ÖSS  Sınav no: 2 : Yeni deneme",
                              " 30", "DBS  Sınav no girilmedi", nullptr},
                      Degisim{"yalniz_oteki_turunki_var", "5", "9", "ÖSS  Sınav no girilmedi",
                              nullptr, "DBS  Sınav no: 9 : ", "Fizik"},
                      Degisim{"hicbiri_yok", "5", "8", "ÖSS  Sınav no girilmedi", nullptr,
                              "DBS  Sınav no girilmedi", nullptr}),
    [](const ::testing::TestParamInfo<Degisim>& i) { return std::string(i.param.ad); });

}  // namespace
}  // namespace shelltest
