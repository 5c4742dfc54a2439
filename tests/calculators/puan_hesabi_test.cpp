// The "Puan Hesabı" frames driven as a user drives them: nets typed into the boxes, "Hesapla"
// clicked, the results read back from the boxes, messages answered by the scripted dialogs.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "calculators/hesap_gorevleri.h"
#include "calculators/puan_hesabi.h"
#include "platform/text/basic.h"
#include "platform/ui/scripted_dialogs.h"
#include "support/bul.h"
#include "support/oturum_testi.h"
#include "support/sahte_kabuk.h"

namespace calculatorstest {
namespace {

using sinav::SinavOgesi;

class PuanHesabi : public testsupport::OturumTesti {
 protected:
  void SetUp() override {
    OturumTesti::SetUp();
    kabuk = std::make_unique<testsupport::SahteKabuk>(oturum);
    calculators::GorevleriKaydet(*kabuk);
    kabuk->Pencere()->show();
  }

  void Ac(SinavOgesi oge) {
    kabuk->aktif = oge;
    kabuk->gorevler.PuanHesabiAc();
  }
  QWidget* Cerceve(const char* ad) { return testsupport::Bul(kabuk->Govde(), QString::fromLatin1(ad)); }
  QLineEdit* Kutu(const char* cerceve, int sira) {
    return testsupport::Bul<QLineEdit>(Cerceve(cerceve), QStringLiteral("Text1(%1)").arg(sira));
  }
  void Tikla(const char* cerceve, const char* dugme) {
    QTest::mouseClick(testsupport::Bul<QPushButton>(Cerceve(cerceve), QString::fromLatin1(dugme)), Qt::LeftButton);
  }
  // The value a result box shows; NaN for an empty box.
  double Deger(const char* cerceve, int sira) {
    const QString t = Kutu(cerceve, sira)->text();
    if (t.isEmpty()) return std::nan("");
    return text::ParseFormNumber(t).value_or(-1e9);
  }

  // SBS exam 12: every subject mean 10, deviation 5, Katsayı 1 10, Artım 50, MF and TM weight 1,
  // both pairs of bounds 150 and 350.
  void SbsSabitleri() {
    kabuk->baglam.SinavNoSBS = QStringLiteral("12");
    std::vector<std::pair<const char*, db::Value>> alanlar = {{"s_no", QStringLiteral("12")}};
    for (const char* d : {"f", "m", "t", "s", "i"}) {
      const QString k = QString::fromLatin1(d);
      static std::vector<QByteArray> adlar;  // the pairs keep their names' storage
      for (const QString& ad : {k + "sap", QString(k == "s" ? "s_ort" : k + "ort"), k + "kat1", k + "art",
                                k + "kat2", k + "kat3"})
        adlar.push_back(ad.toLatin1());
      const size_t n = adlar.size();
      const double degerler[6] = {10, 5, 10, 50, 1, 1};
      for (size_t i = 0; i < 6; ++i) alanlar.push_back({adlar[n - 6 + i].constData(), degerler[i]});
    }
    for (const char* s : {"EKMFASP", "EKTMASP"}) alanlar.push_back({s, 150.0});
    for (const char* s : {"EBMFASP", "EBTMASP"}) alanlar.push_back({s, 350.0});
    db::Recordset* rs = oturum.TabloSabit1.get();
    ASSERT_TRUE(rs->AddNew().ok());
    for (const auto& [a, v] : alanlar) ASSERT_TRUE(rs->Set(QString::fromLatin1(a), v).ok()) << a;
    ASSERT_TRUE(rs->Update().ok());
  }
  void SbsAlanYaz(const char* alan, const db::Value& deger) {
    db::Recordset* rs = oturum.TabloSabit1.get();
    ASSERT_TRUE(rs->SetIndex(QStringLiteral("S_NO")).ok());
    ASSERT_TRUE(rs->Seek({QStringLiteral("12")}));
    ASSERT_TRUE(rs->Edit().ok());
    ASSERT_TRUE(rs->Set(QString::fromLatin1(alan), deger).ok());
    ASSERT_TRUE(rs->Update().ok());
  }

  // ÖSS exam 7: every mean 15, deviation 5 (both parts), every pair of bounds 50 and 150.
  void OssSabitleri(double sozUst = 150) {
    kabuk->baglam.SinavNoOSS = QStringLiteral("7");
    db::Recordset* rs = oturum.TabloSabit.get();
    ASSERT_TRUE(rs->AddNew().ok());
    ASSERT_TRUE(rs->Set(QStringLiteral("s_no"), QStringLiteral("7")).ok());
    for (const char* bolum : {"", "2"})
      for (const char* ders : {"TUR", "SOS", "MAT", "FEN"}) {
        ASSERT_TRUE(rs->Set(QStringLiteral("%1%2_ORT").arg(ders, bolum), 15.0).ok());
        ASSERT_TRUE(rs->Set(QStringLiteral("%1%2_SAP").arg(ders, bolum), 5.0).ok());
      }
    for (const char* a : {"Sozsay", "Saysay", "Easay", "Soz2say", "Say2say", "Ea2say"})
      ASSERT_TRUE(rs->Set(QString::fromLatin1(a), 50.0).ok());
    for (const char* u : {"Sozsoz", "Saysoz", "Easoz", "Soz2soz", "Say2soz", "Ea2soz"})
      ASSERT_TRUE(rs->Set(QString::fromLatin1(u), QByteArray(u) == "Sozsoz" ? sozUst : 150.0).ok());
    ASSERT_TRUE(rs->Update().ok());
  }

  std::unique_ptr<testsupport::SahteKabuk> kabuk;
  ui::ScopedScriptedDialogs dialoglar;
};

// Fen net, expected Fen MF point, the other subjects' point, MF total.
struct SbsDurumu {
  const char* fen;
  double fenPuani, digerPuan, toplam;
};

TEST_F(PuanHesabi, SbsNetsGiveTheSubjectPointsAndUnclampedTotals) {
  SbsSabitleri();
  Ac(SinavOgesi::SBS);
  ASSERT_TRUE(Cerceve("Frame10")->isVisible());
  EXPECT_EQ(Cerceve("Frame10")->pos(), QPoint(ui::Px(360), ui::Px(shell::Kabuk::CerceveUst)));
  EXPECT_EQ(kabuk->kilitlemeler, 0);  // a look, not a task: the panels stay as they are
  const SbsDurumu durumlar[] = {
      {"20", 70, 30, 180},
      {"12.5", 55, 30, 150},  // a dot is the decimal point, not a thousands separator
      {"12,5", 55, 30, 150},
      {"120", 270, 30, 580},  // above 500: not clamped
  };
  for (const SbsDurumu& d : durumlar) {
    SCOPED_TRACE(d.fen);
    Kutu("Frame10", 0)->setText(QString::fromLatin1(d.fen));
    Tikla("Frame10", "Command31");
    EXPECT_DOUBLE_EQ(Deger("Frame10", 5), d.fenPuani);
    EXPECT_DOUBLE_EQ(Deger("Frame10", 25), d.fenPuani);
    for (int diger : {6, 7, 8, 31, 26, 27, 28, 30}) EXPECT_DOUBLE_EQ(Deger("Frame10", diger), d.digerPuan) << diger;
    EXPECT_DOUBLE_EQ(Deger("Frame10", 4), d.toplam);
    EXPECT_DOUBLE_EQ(Deger("Frame10", 29), d.toplam);
  }
  EXPECT_TRUE(dialoglar->messages().isEmpty()) << dialoglar->messages().join('|').toStdString();
  EXPECT_EQ(Kutu("Frame10", 4)->text(), QStringLiteral("580,000"));

  // A constant emptied on the constants form: the next click leaves no earlier result standing.
  SbsAlanYaz("fsap", db::Value());
  Tikla("Frame10", "Command31");
  EXPECT_TRUE(Kutu("Frame10", 5)->text().isEmpty());
  EXPECT_TRUE(Kutu("Frame10", 25)->text().isEmpty());
  EXPECT_TRUE(Kutu("Frame10", 4)->text().isEmpty());
  EXPECT_TRUE(Kutu("Frame10", 29)->text().isEmpty());
  EXPECT_DOUBLE_EQ(Deger("Frame10", 6), 30);  // the other subjects still show theirs

  // Opening again empties every box.
  Ac(SinavOgesi::Fen);
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 25, 26, 27, 28, 29, 30, 31, 32})
    EXPECT_TRUE(Kutu("Frame10", i)->text().isEmpty()) << i;
}

TEST_F(PuanHesabi, SbsRefusalsChangeNoBox) {
  Ac(SinavOgesi::SBS);
  Kutu("Frame10", 5)->setText(QStringLiteral("eski"));
  Tikla("Frame10", "Command31");  // no exam number
  SbsSabitleri();
  kabuk->baglam.SinavNoSBS = QStringLiteral("13");
  Tikla("Frame10", "Command31");  // no row for the exam
  kabuk->baglam.SinavNoSBS = QStringLiteral("12");
  SbsAlanYaz("EBMFASP", 150.0);
  Tikla("Frame10", "Command31");
  SbsAlanYaz("EBMFASP", 350.0);
  SbsAlanYaz("EBTMASP", 150.0);
  Tikla("Frame10", "Command31");
  EXPECT_EQ(dialoglar->messages(),
            QStringList({QStringLiteral("Sınav numarası girilmemiş"),
                         QStringLiteral("Bu sınava ait sabit değerler girilmemiş.\nBilgileri girdikten sonra tekrar değerlendirin."),
                         QStringLiteral("En Küçük ve En Büyük MF_ASP değerlerini kontrol edin"),
                         QStringLiteral("En Küçük ve En Büyük TM_ASP değerlerini kontrol edin")}));
  EXPECT_EQ(Kutu("Frame10", 5)->text(), QStringLiteral("eski"));
  EXPECT_EQ(kabuk->kilitAcmalar, 1);  // only after the constants message
}

TEST_F(PuanHesabi, OssNetsGiveTheSixScores) {
  OssSabitleri();
  Ac(SinavOgesi::OSS);
  ASSERT_TRUE(Cerceve("Frame16")->isVisible());
  EXPECT_FALSE(Cerceve("Frame10")->isVisible());
  // Türkçe 20, Sosyal 15, Matematik 10, Fen 15 give the standard scores 60, 50, 40, 50.
  Kutu("Frame16", 19)->setText(QStringLiteral("20"));
  Kutu("Frame16", 18)->setText(QStringLiteral("15"));
  Kutu("Frame16", 17)->setText(QStringLiteral("10,0"));
  Kutu("Frame16", 16)->setText(QStringLiteral("15.0"));
  Tikla("Frame16", "Command46");
  EXPECT_TRUE(dialoglar->messages().isEmpty()) << dialoglar->messages().join('|').toStdString();
  const std::pair<int, double> beklenen[] = {{14, 234}, {13, 206}, {12, 218}, {11, 139}, {15, 131}, {20, 134}};
  for (const auto& [kutu, puan] : beklenen) EXPECT_NEAR(Deger("Frame16", kutu), puan, 1e-9) << kutu;

  // High nets: clamped to 300. "Temizle" empties every box.
  Kutu("Frame16", 19)->setText(QStringLiteral("90"));
  Tikla("Frame16", "Command46");
  EXPECT_DOUBLE_EQ(Deger("Frame16", 14), 300);
  Tikla("Frame16", "Command55");
  for (int i = 11; i <= 24; ++i) EXPECT_TRUE(Kutu("Frame16", i)->text().isEmpty()) << i;
}

// The user reads the results and types the nets: results are read-only, never disabled, so they
// print in the normal text colour instead of the grey of a disabled box.
TEST_F(PuanHesabi, ResultsAreReadOnlyBoxesInTheNormalTextColour) {
  struct Durum {
    SinavOgesi oge;
    const char* cerceve;
    std::vector<int> sonuclar, netler;
  } durumlar[] = {
      {SinavOgesi::SBS, "Frame10", {4, 5, 6, 7, 8, 25, 26, 27, 28, 29, 30, 31}, {0, 1, 2, 3, 32}},
      {SinavOgesi::OSS, "Frame16", {11, 12, 13, 14, 15, 20}, {16, 17, 18, 19, 21, 22, 23, 24}},
  };
  for (const Durum& d : durumlar) {
    Ac(d.oge);
    for (int i : d.sonuclar) {
      EXPECT_TRUE(Kutu(d.cerceve, i)->isReadOnly()) << d.cerceve << " " << i;
      EXPECT_TRUE(Kutu(d.cerceve, i)->isEnabled()) << d.cerceve << " " << i;
    }
    for (int i : d.netler) EXPECT_FALSE(Kutu(d.cerceve, i)->isReadOnly()) << d.cerceve << " " << i;
  }
}

TEST_F(PuanHesabi, OssRefusals) {
  Ac(SinavOgesi::OSS);
  Tikla("Frame16", "Command46");  // no ÖSS exam: the row is not found
  EXPECT_EQ(kabuk->sabitlerAcmalar, 1);
  OssSabitleri(50);  // SÖZ-1 bounds equal
  Kutu("Frame16", 14)->setText(QStringLiteral("eski"));
  Tikla("Frame16", "Command46");
  EXPECT_EQ(dialoglar->messages(),
            QStringList({QStringLiteral("Bu sınava ait sabit değerler girilmemiş\nBilgileri girdikten sonra tekrar değerlendirin."),
                         QStringLiteral("1. Bölüm Sözel puanının en düşük ve en yüksek değerleri eşit olamaz.")}));
  EXPECT_EQ(Kutu("Frame16", 14)->text(), QStringLiteral("eski"));
  EXPECT_EQ(kabuk->sabitlerAcmalar, 1);
}

TEST(PuanMetni, ThreeDecimalsWithACommaAndNoLeadingZero) {
  EXPECT_EQ(calculators::PuanMetni(70), QStringLiteral("70,000"));
  EXPECT_EQ(calculators::PuanMetni(0.5), QStringLiteral(",500"));
  EXPECT_EQ(calculators::PuanMetni(-0.25), QStringLiteral("-,250"));
  EXPECT_EQ(calculators::PuanMetni(123.45678), QStringLiteral("123,457"));
}

}  // namespace
}  // namespace calculatorstest
