// The folder's entry in the shell's registry.
#include <gtest/gtest.h>

#include "anahtar_fixture.h"
#include "keys/anahtar_gorevleri.h"
#include "support/bul.h"
#include "support/sahte_kabuk.h"

namespace keystest {
namespace {

using sinav::SinavOgesi;
using testsupport::Bul;

// Registers the key entries on a fake shell, then calls the registered function as the shell
// would, with Fen active and only the SBS number set. The SBS frame must appear, the shell must
// lock and one empty status text must be recorded.
class AnahtarGorevleriTesti : public OturumTesti {
 protected:
  testsupport::SahteKabuk kabuk{oturum};
};

TEST_F(AnahtarGorevleriTesti, CevapOpensTheFrameOfTheActiveItem) {
  keys::GorevleriKaydet(kabuk);
  ASSERT_TRUE(kabuk.gorevler.CevapAnahtariAc);
  kabuk.Pencere()->show();
  kabuk.baglam.SinavNoSBS = "5";
  kabuk.aktif = SinavOgesi::Fen;
  kabuk.gorevler.CevapAnahtariAc();
  EXPECT_TRUE(Bul(kabuk.Govde(), "Frame6")->isVisible());
  EXPECT_FALSE(Bul(kabuk.Govde(), "Frame1")->isVisible());
  EXPECT_TRUE(kabuk.kilitli);
  EXPECT_EQ(kabuk.durumlar, QStringList{QString()});
}

}  // namespace
}  // namespace keystest
