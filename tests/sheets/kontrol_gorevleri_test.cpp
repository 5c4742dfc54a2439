// The folder's entry in the shell's registry.
#include <gtest/gtest.h>

#include "ortam.h"
#include "sheets/kontrol_gorevleri.h"
#include "support/bul.h"

namespace sheetstest {
namespace {

using sinav::SinavOgesi;
using testsupport::Bul;

TEST(KontrolGorevleri, KontrolOpensTheScreenOfTheActiveType) {
  Ortam o;
  ASSERT_TRUE(o.ok());
  ui::ScopedScriptedDialogs d;
  sheets::GorevleriKaydet(o.kabuk);
  ASSERT_TRUE(o.kabuk.gorevler.KontrolAc);
  // LYS and TANI ask for their file in their own window; a cancel closes it and unlocks the menu.
  const std::pair<SinavOgesi, const char*> lysTani[] = {{SinavOgesi::LYS1, "frmLYS1Kontrol"},
                                                        {SinavOgesi::LYS4, "frmLYS4Kontrol"},
                                                        {SinavOgesi::tani, "frmTaniKontrol"}};
  for (const auto& [oge, ad] : lysTani) {
    o.kabuk.aktif = oge;
    d->Text(QString());
    o.kabuk.gorevler.KontrolAc();
    EXPECT_FALSE(o.kabuk.kilitli) << ad;
  }
  EXPECT_EQ(o.kabuk.kilitlemeler, 3);
  EXPECT_EQ(d->prompts().size(), 3u);
  EXPECT_TRUE(d->messages().empty());
  o.kabuk.aktif = SinavOgesi::LYS2;
  d->Text(o.Dosya({}, "lys2.dat"));
  o.kabuk.gorevler.KontrolAc();
  EXPECT_TRUE(Bul(o.kabuk.Pencere(), "frmLYS2Kontrol")->isVisible());
  EXPECT_TRUE(o.kabuk.kilitli);
  Bul(o.kabuk.Pencere(), "frmLYS2Kontrol")->close();
  EXPECT_FALSE(o.kabuk.kilitli);

  // `Fen` is an SBS item: its window stays open over an empty file, the menu locked.
  o.kabuk.aktif = SinavOgesi::Fen;
  d->Text(o.Dosya({}, "fen.dat"));
  o.kabuk.gorevler.KontrolAc();
  EXPECT_TRUE(Bul(o.kabuk.Pencere(), "frmOSGECICI")->isVisible());
  EXPECT_TRUE(o.kabuk.kilitli);

  // ÖSS loads into its frame on the body; a file without sheets leaves it hidden.
  o.kabuk.aktif = SinavOgesi::OSS;
  d->Text(o.Dosya({}, "oss.dat"));
  o.kabuk.gorevler.KontrolAc();
  EXPECT_EQ(d->messages().last(), sheets::metin::BilgiYok);
  EXPECT_TRUE(Bul(o.kabuk.Govde(), "Frame2")->isHidden());
}

}  // namespace
}  // namespace sheetstest
