// The folder's entries in the shell's registry.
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

class SabitGorevleriTest : public SabitOturumu {
 protected:
  void SetUp() override {
    SabitOturumu::SetUp();
    constants::GorevleriKaydet(kabuk);
  }
};

TEST_F(SabitGorevleriTest, SabitOpensTheTypesFormOnTheExamNumberOfTheContext) {
  kabuk.baglam.SinavNoOSS = "3";
  kabuk.baglam.SinavNoYGS = "4";
  const std::pair<SinavTuru, const char*> formlar[] = {{SinavTuru::OSS, "frmSABITLER"},
                                                       {SinavTuru::YGS, "frmSABITY"}};
  for (const auto& [tur, ad] : formlar) {
    ASSERT_TRUE(kabuk.gorevler.SabitlerAc[tur]) << ad;
    kabuk.gorevler.SabitlerAc[tur]();
    QPointer<SabitPenceresi> p = Bul<SabitPenceresi>(kabuk.Pencere(), ad);
    ASSERT_TRUE(p) << ad;
    EXPECT_EQ(p->Tur(), tur);
    EXPECT_EQ(p->SinavNo(), kabuk.baglam.SinavNo(tur));
    EXPECT_TRUE(p->isVisible());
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
  EXPECT_EQ(kabuk.kilitAcmalar, 0);
  delete p;
}

}  // namespace
}  // namespace constantstest
