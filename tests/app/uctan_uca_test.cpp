// The whole road of one ÖSS exam through the real main window with every feature wired in:
// seeded program folder, start-up, exam number, reader file, "Kontrol", "Değerlendirme".
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QTest>

#include "app/ozellikler.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/ui/scripted_dialogs.h"
#include "shell/ana.h"
#include "startup/klasoru_hazirla.h"
#include "startup/baslat.h"
#include "support/bul.h"
#include "support/oss_kagitlari.h"
#include "support/temp_folder.h"

namespace {

QString Pad(const QString& s, int n) { return s + QString(n - s.size(), QLatin1Char(' ')); }

class UctanUca : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(klasor.ok());
    startup::KlasoruHazirla(klasor.path());
    const startup::BaslangicSonucu sonuc = startup::Baslat(oturum, klasor.path());
    ASSERT_TRUE(sonuc.tamam) << sonuc.Mesaj().toStdString();
    oturum.ayarlar.IlkSinavTuru = 1;
    ana = std::make_unique<shell::Ana>(oturum);
    app::OzellikleriBagla(*ana);
    ana->show();
  }
  void TearDown() override { ana.reset(); }

  template <typename T = QWidget>
  T* W(const char* ad) {
    return testsupport::Bul<T>(ana.get(), QString::fromLatin1(ad));
  }
  void Tikla(const char* ad) { QTest::mouseClick(W(ad), Qt::LeftButton); }

  // Constants and keys of a tiny exam, stored as the forms store them.
  void SabitVeAnahtarYaz(const QString& no) {
    db::Recordset& s = *oturum.TabloSabit;
    ASSERT_TRUE(s.AddNew());
    const std::map<QString, db::Value> v = {
        {"s_no", no},     {"dy", 4.0},      {"MatSS", 4.0}, {"geoss", 0.0},   {"fizikss", 0.0},
        {"kimyass", 0.0}, {"biyoss", 0.0},  {"TurSS", 4.0}, {"tarss", 0.0},   {"Cogss", 0.0},
        {"felss", 0.0},   {"formulmu", 0},  {"OobpSec", 0}, {"OObp", 0.0},    {"der_adi", "Deneme"}};
    for (const auto& [alan, deger] : v) ASSERT_TRUE(s.Set(alan, deger)) << alan.toStdString();
    ASSERT_TRUE(s.Update());

    db::Recordset& c = *oturum.TabloCevap;
    c.SetIndex("S_No");
    if (c.Seek({no})) {
      ASSERT_TRUE(c.Edit());
    } else {
      ASSERT_TRUE(c.AddNew());
      ASSERT_TRUE(c.Set("S_No", no));
    }
    ASSERT_TRUE(c.Set("Tur1A", Pad("ABCD", 30)));
    ASSERT_TRUE(c.Set("Mat1A", Pad("ABCD", 30)));
    ASSERT_TRUE(c.Update());
  }

  // Reader file: three sheets of booklet A in group 1.
  QString DosyaYaz() {
    const QString dosya = testsupport::UcOssKagidiYaz(klasor.file("sinav.dat"));
    EXPECT_FALSE(dosya.isEmpty());
    return dosya;
  }

  testsupport::TempFolder klasor;
  startup::Oturum oturum;
  ui::ScopedScriptedDialogs dialoglar;
  std::unique_ptr<shell::Ana> ana;
};

TEST_F(UctanUca, OssExamIsCheckedAndEvaluatedThroughTheMainWindow) {
  SabitVeAnahtarYaz("7");
  const QString dosya = DosyaYaz();

  // The first activation asks for the ÖSS exam number.
  ASSERT_TRUE(W("Frame13")->isVisible());
  W<QComboBox>("Combo12")->setEditText("7");
  Tikla("Command44");
  EXPECT_EQ(ana->Baglam().SinavNoOSS, "7");
  EXPECT_TRUE(W("Frame18")->isEnabled());

  // "Kontrol" loads the reader file into OSGECICI and shows the ÖSS check frame.
  dialoglar->Text(dosya);
  Tikla("Image25");
  EXPECT_EQ(oturum.TabloOSGECICI->RecordCount(), 3);
  EXPECT_FALSE(W("Frame18")->isEnabled()) << "the check screen keeps the panels locked";

  // "Değerlendirme" with the panels unlocked scores the same file into oss7.
  ana->MenuKilidiAc();
  dialoglar->Text(dosya);
  Tikla("Image26");
  EXPECT_EQ(W<QLabel>("staLabel")->text(), QStringLiteral("Değerlendirme işlemi tamamlandı. "))
      << dialoglar->messages().join(" | ").toStdString();
  EXPECT_TRUE(W("Frame18")->isEnabled());
  EXPECT_FALSE(W("Frame5")->isVisible());

  auto sonuc = oturum.VeriTabaniYgs->OpenRecordset("oss7");
  ASSERT_NE(sonuc, nullptr);
  EXPECT_EQ(sonuc->RecordCount(), 3);
  ASSERT_TRUE(sonuc->FindFirst({db::WhereEqual("DERNO", "00001")}));
  EXPECT_EQ(sonuc->Get("Adi").toString().trimmed(), QStringLiteral("AYŞE YILMAZ"));

  // "Karne ve Listeler" shows the ÖSS list frame with the panels locked until it closes.
  Tikla("Image27");
  EXPECT_TRUE(W("Frame3")->isVisible());
  EXPECT_FALSE(W("Frame18")->isEnabled());
}

TEST_F(UctanUca, EvaluationWithoutConstantsStopsAndLeavesThePanelsUsable) {
  W<QComboBox>("Combo12")->setEditText("8");
  Tikla("Command44");
  Tikla("Image26");
  EXPECT_FALSE(W("Frame5")->isVisible());
  EXPECT_FALSE(oturum.VeriTabaniYgs->HasTable("oss8"));
  EXPECT_NE(W<QLabel>("staLabel")->text(), QStringLiteral("Değerlendirme işlemi tamamlandı. "));
}

}  // namespace
