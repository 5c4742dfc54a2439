// A new TANI exam whose constants are typed into its form with lesson 1 alone filled: the lessons
// left empty are stored as lessons not used, so that the evaluation gives every student a total
// and an overall percentage.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "constants/tani_sabit.h"
#include "scoring/dbs_tani_fixture.h"
#include "support/bul.h"

namespace scoringtest {
namespace {

// Boxes of lessons 1..4: name, count, weight.
constexpr int kDersler[4][3] = {{11, 2, 13}, {10, 1, 14}, {9, 0, 15}, {8, 3, 12}};

TEST(YeniTaniSinavi, LessonsLeftEmptyAreNotUsedAndEveryStudentGetsATotal) {
  DbsTaniOrtami o;
  ASSERT_TRUE(o.ok());
  QStringList olaylar;
  Kabuk kabuk(o.oturum, olaylar);
  QPointer<constants::TaniSabit> form = new constants::TaniSabit(kabuk, "5");
  form->show();
  const auto yaz = [&](int kutu, const QString& metin) {
    QTest::keyClicks(testsupport::Bul<QLineEdit>(form, QString("txtFields(%1)").arg(kutu)), metin);
  };
  yaz(5, "05.03.2009");
  yaz(6, "OKUL");
  yaz(7, "4");
  yaz(kDersler[0][0], QString::fromUtf8("TÜRKÇE"));
  yaz(kDersler[0][1], "20");
  yaz(kDersler[0][2], "2,5");
  QTest::mouseClick(testsupport::Bul<QPushButton>(form, "Command1"), Qt::LeftButton);
  ASSERT_TRUE(form.isNull() || !form->isVisible()) << o.dialogs->messages().join('|').toStdString();
  delete form;

  const auto sabitler = o.Kayitlar(*o.oturum.VeriTabaniYgs, "sabit7");
  ASSERT_EQ(sabitler.size(), 1u);
  for (const char* alan : {"MatSS", "FenSS", "SosSS", "KAT2", "KAT3", "KAT4"}) {
    EXPECT_FALSE(db::IsNull(sabitler[0].at(alan))) << alan;
    EXPECT_DOUBLE_EQ(sabitler[0].at(alan).toDouble(), 0) << alan;
  }

  o.TaniAnahtarYaz("5", 'A', {QString(20, 'A'), "", "", ""});
  const TaniKagit k = {QString::fromUtf8("AYŞE YILMAZ"),
                       "00001",
                       "12345678901",
                       "A",
                       {QString(12, 'A') + QString(8, 'B'), "", "", ""},
                       "101"};
  const DegerlendirmeRaporu rapor = o.Tani(o.TaniDosyaYaz({TaniSatiri(k)}));
  ASSERT_EQ(rapor.sonuc, DegerlendirmeSonucu::Tamamlandi)
      << o.dialogs->messages().join(" / ").toStdString();
  const auto sonuclar = o.Kayitlar(*o.oturum.VeriTabaniYgs, "tani5");
  ASSERT_EQ(sonuclar.size(), 1u);
  // 12 right, 8 wrong at 4 wrong a right: net 10, of 20 questions, at 2.5 points each.
  const std::map<QString, double> sayilar = {
      {"E_TN", 10}, {"E_TURPUAN", 25}, {"turbas", 50}, {"E_TOPPUAN", 25}, {"topbas", 50}};
  for (const auto& [alan, deger] : sayilar) {
    ASSERT_FALSE(db::IsNull(sonuclar[0].at(alan))) << alan.toStdString();
    EXPECT_DOUBLE_EQ(sonuclar[0].at(alan).toDouble(), deger) << alan.toStdString();
  }
}

}  // namespace
}  // namespace scoringtest
