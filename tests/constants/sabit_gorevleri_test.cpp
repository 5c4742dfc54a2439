// The folder's entries in the shell's registry.
#include <QAbstractButton>
#include <QLabel>
#include <QPointer>

#include "constants/gen_sabit.h"
#include "constants/sabit_gorevleri.h"
#include "constants/sabit_penceresi.h"
#include "sabit_oturumu.h"
#include "support/bul.h"

namespace constantstest {
namespace {

using constants::GenSabit;
using constants::SabitPenceresi;
using sinav::SinavTuru;
using testsupport::Bul;

// Opens the constants windows through the entries that GorevleriKaydet registers with the fake
// shell, not through their constructors. SetUp lets the base build the tables and recordsets first
// and registers the entries after it. A test sets the exam number in the shell's context, calls an
// entry and looks for the new window below the shell's own window. Each test deletes the windows
// it opened.
class SabitGorevleriTest : public SabitOturumu {
 protected:
  void SetUp() override {
    SabitOturumu::SetUp();
    constants::GorevleriKaydet(kabuk);
  }
};

TEST_F(SabitGorevleriTest, SabitOpensTheTypesFormOnTheExamNumberOfTheContext) {
  const std::pair<SinavTuru, const char*> formlar[] = {
      {SinavTuru::OSS, "frmSABITLER"}, {SinavTuru::YGS, "frmSABITY"},   {SinavTuru::SBS, "frmSABITfen"},
      {SinavTuru::LYS1, "frmSABITL1"}, {SinavTuru::LYS2, "frmSABITL2"}, {SinavTuru::LYS3, "frmSABITL3"},
      {SinavTuru::LYS4, "frmSABITL4"}, {SinavTuru::DBS, "frmSABITd"},   {SinavTuru::TANI, "TaniSabit"}};
  // Every type gets a different number, 1 for OSS up to 9 for TANI, so a window that read another
  // type's number fails the SinavNo check.
  int no = 1;
  for (const auto& [tur, ad] : formlar) kabuk.baglam.SinavNo(tur) = QString::number(no++);
  for (const auto& [tur, ad] : formlar) {
    ASSERT_TRUE(kabuk.gorevler.SabitlerAc[tur]) << ad;
    kabuk.gorevler.SabitlerAc[tur]();
    QPointer<SabitPenceresi> p = Bul<SabitPenceresi>(kabuk.Pencere(), ad);
    ASSERT_TRUE(p) << ad;
    EXPECT_EQ(p->Tur(), tur);
    EXPECT_EQ(p->SinavNo(), kabuk.baglam.SinavNo(tur));
    EXPECT_TRUE(p->isVisible());
    // Each form has its own table: the row is added where its evaluator will look.
    EXPECT_EQ(sinav::SabitTablosu(oturum, tur)->RecordCount(), 1) << ad;
    delete p;
  }
}

TEST_F(SabitGorevleriTest, EveryCaptionOfTheNewFormsFitsItsControl) {
  const SinavTuru turler[] = {SinavTuru::SBS, SinavTuru::LYS1, SinavTuru::LYS2, SinavTuru::LYS3,
                              SinavTuru::LYS4, SinavTuru::DBS, SinavTuru::TANI};
  for (SinavTuru tur : turler) {
    kabuk.baglam.SinavNo(tur) = "1";
    kabuk.gorevler.SabitlerAc[tur]();
    // The search names no window, so the delete that ends each pass matters: a window left over
    // could be found instead of the current one.
    QPointer<SabitPenceresi> p = kabuk.Pencere()->findChild<SabitPenceresi*>();
    ASSERT_TRUE(p);
    for (QLabel* l : p->findChildren<QLabel*>())
      EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width())
          << p->objectName().toStdString() << ": " << l->text().toStdString();
    // The '&' marks the shortcut key and is not drawn, so it is not measured. A caption 60 pixels
    // wide needs a button of at least 68.
    for (QAbstractButton* b : p->findChildren<QAbstractButton*>())
      EXPECT_LE(b->fontMetrics().horizontalAdvance(QString(b->text()).remove('&')) + 8, b->width())
          << p->objectName().toStdString() << ": " << b->text().toStdString();
    delete p;
  }
}

TEST_F(SabitGorevleriTest, GeneralSettingsCloseIntoTheActivationStepWithoutUnlocking) {
  ASSERT_TRUE(kabuk.gorevler.GenSabit);
  kabuk.gorevler.GenSabit();
  QPointer<GenSabit> p = Bul<GenSabit>(kabuk.Pencere(), "GenSabit");
  ASSERT_TRUE(p);
  p->close();
  EXPECT_EQ(kabuk.etkinlesmeler, 1);
  // Closing a constants window raises both counters; this window must raise only the activation
  // one.
  EXPECT_EQ(kabuk.kilitAcmalar, 0);
  delete p;
}

}  // namespace
}  // namespace constantstest
