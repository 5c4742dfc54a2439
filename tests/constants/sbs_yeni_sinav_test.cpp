// A new SBS exam beside one with bounds, from its constants window through its evaluation: it
// takes the first exam's units but not its bounds, so saved without "Hesapla" it cannot be
// scored with the bounds of other counts; after "Hesapla" a full sheet scores 500.
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "constants/frm_sabitfen.h"
#include "scoring/sbs_fixture.h"
#include "sbs_izgarasi.h"
#include "support/bul.h"

namespace constantstest {
namespace {

using constants::frmSABITfen;
using scoringtest::DegerlendirmeSonucu;
using scoringtest::Otuz;
using testsupport::Bul;


class SbsYeniSinav : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(o.sbsOk()); }
  void TearDown() override { delete pencere; }

  void Ac(const QString& sinavNo) {
    delete pencere;
    pencere = new frmSABITfen(kabuk, sinavNo);
    pencere->show();
  }
  QLineEdit* Kutu(int i) { return Bul<QLineEdit>(pencere, QString("txtFields(%1)").arg(i)); }
  void Tikla(const char* ad) { QTest::mouseClick(Bul<QPushButton>(pencere, ad), Qt::LeftButton); }
  bool Kapandi() const { return pencere.isNull() || !pencere->isVisible(); }

  scoringtest::SbsOrtami o;
  testsupport::SahteKabuk kabuk{o.oturum};
  QPointer<frmSABITfen> pencere;
};

TEST_F(SbsYeniSinav, TakesTheUnitsNotTheBoundsAndIsNotScoredUntilHesapla) {
  o.SbsSabitYaz("1");  // 20 questions a subject, bounds 150 and 350, unit limits 10, 20, 30
  Ac("12");
  EXPECT_EQ(Kutu(9)->text(), "10") << "the first exam's units";
  EXPECT_EQ(Kutu(43)->text(), "30");
  for (int i = 44; i <= 47; ++i) EXPECT_EQ(Kutu(i)->text(), "") << i;

  // Ten questions a subject, the worked exam's grid, saved without "Hesapla".
  Kutu(5)->setText("05.03.2009");
  Kutu(6)->setText("KURUM");
  Kutu(7)->setText("4");
  for (int d = 0; d < 5; ++d) {
    Kutu(kSayiKutulari[d])->setText("10");
    const char* const hucre[6] = {"10", "5", "10", "50", "1", "1"};
    for (int s = 0; s < 6; ++s)
      Bul<QLineEdit>(pencere, QString("Text1(%1)").arg(kHucreler[d][s]))->setText(hucre[s]);
  }
  Tikla("Command1");
  ASSERT_TRUE(Kapandi()) << o.dialogs->messages().join('|').toStdString();
  EXPECT_TRUE(o.dialogs->messages().isEmpty()) << o.dialogs->messages().join('|').toStdString();

  const QString a = Otuz({{1, 10, 'A'}});
  o.SbsAnahtarYaz("12", 'A', {a, a, a, a, a});
  const QString dosya = o.SbsDosyaYaz({{"AYŞE YILMAZ", "101", "00001", "A", {a, a, a, a, a}}});
  o.dialogs->clear();
  EXPECT_NE(o.SbsCalistir("12", dosya).sonuc, DegerlendirmeSonucu::Tamamlandi);
  // The four bounds "Hesapla" fills, each named.
  const QStringList satirlar = {"Bu sınavın sabit değerlerinde şu kutular boş:", "En Küçük MF_ASP",
                                "En Büyük MF_ASP",  "En Küçük TM_ASP", "En Büyük TM_ASP",
                                "Sabit'te doldurup tekrar değerlendirin."};
  EXPECT_EQ(o.dialogs->messages(), QStringList{satirlar.join(ui::SatirSonu)});
  {
    const auto sonuclar = o.oturum.VeriTabaniYgs->OpenRecordset("fen12");
    EXPECT_TRUE(!sonuclar || sonuclar->RecordCount() == 0) << "no sheet scored";
  }

  Ac("12");
  Tikla("Command4");
  EXPECT_EQ(Kutu(44)->text(), "150");
  EXPECT_EQ(Kutu(45)->text(), "250");
  Tikla("Command1");
  ASSERT_TRUE(Kapandi()) << o.dialogs->messages().join('|').toStdString();
  o.dialogs->clear();
  o.dialogs->Text(QStringLiteral("0"));  // no extra points
  const auto rapor = o.SbsCalistir("12", dosya);
  ASSERT_EQ(rapor.sonuc, DegerlendirmeSonucu::Tamamlandi)
      << o.dialogs->messages().join('|').toStdString();
  EXPECT_EQ(o.Satirlar("fen12", {"E_TOPPUAN", "E_TOPPUANT"}), QStringList{"500|500"});
}

}  // namespace
}  // namespace constantstest
