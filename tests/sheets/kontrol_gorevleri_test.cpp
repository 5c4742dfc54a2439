// The folder's entry in the shell's registry.
#include <gtest/gtest.h>

#include "ortam.h"
#include "sheets/kontrol_gorevleri.h"
#include "support/bul.h"

namespace sheetstest {
namespace {

using sinav::SinavOgesi;
using testsupport::Bul;

TEST(KontrolGorevleri, KontrolOpensTheScreenOfTheActiveTypeAndNoneForTheOthers) {
  Ortam o;
  ASSERT_TRUE(o.ok());
  ui::ScopedScriptedDialogs d;
  sheets::GorevleriKaydet(o.kabuk);
  ASSERT_TRUE(o.kabuk.gorevler.KontrolAc);
  for (SinavOgesi oge : {SinavOgesi::LYS1, SinavOgesi::LYS4, SinavOgesi::tani}) {
    o.kabuk.aktif = oge;
    o.kabuk.gorevler.KontrolAc();
  }
  EXPECT_EQ(o.kabuk.kilitlemeler, 0);
  EXPECT_TRUE(d->prompts().empty());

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
