/*
 * Routes the left menu's key command by exam type: four frames built with this object, or a hook
 * for the other types. The status line is emptied before the exam number is tested, so old text
 * goes even when nothing opens.
 */
#include "keys/cevap_anahtari_girisi.h"

#include "keys/dbs_anahtar_cercevesi.h"
#include "keys/oss_anahtar_cercevesi.h"
#include "keys/sbs_anahtar_cercevesi.h"
#include "keys/ygs_anahtar_cercevesi.h"
#include "shell/kabuk.h"
#include "sinav/sinav_baglami.h"

namespace keys {

CevapAnahtariGirisi::CevapAnahtariGirisi(shell::Kabuk& kabuk)
    : kabuk_(kabuk),
      frame1_(new OssAnahtarCercevesi(kabuk)),
      frame23_(new YgsAnahtarCercevesi(kabuk)),
      frame6_(new SbsAnahtarCercevesi(kabuk)),
      frame8_(new DbsAnahtarCercevesi(kabuk)) {}

void CevapAnahtariGirisi::CevapAnahtariAc(sinav::SinavOgesi aktif) {
  kabuk_.DurumYaz(QString(), true);
  const sinav::SinavTuru tur = sinav::OgeTuru(aktif);
  sinav::SinavBaglami& baglam = kabuk_.Baglam();
  if (baglam.SinavNo(tur).isEmpty()) return;
  switch (tur) {
    case sinav::SinavTuru::OSS: frame1_->Ac(); break;
    case sinav::SinavTuru::YGS: frame23_->Ac(); break;
    case sinav::SinavTuru::SBS: frame6_->Ac(); break;
    case sinav::SinavTuru::DBS: frame8_->Ac(); break;
    case sinav::SinavTuru::TANI:
      if (TaniCevapAc) {
        // Locking stays inside the hook test, so an empty hook cannot leave the panels locked with
        // no window open.
        kabuk_.MenuKilitle();
        TaniCevapAc();
      }
      break;
    default:  // LYS1..LYS4
      if (LysCevapAc) {
        const int lys = sinav::LysNo(tur);
        // Set before the hook runs, so code it calls can already read the LYS number from the
        // context.
        baglam.LYSTuru = lys;
        kabuk_.MenuKilitle();
        LysCevapAc(lys);
      }
      break;
  }
}

}  // namespace keys
