#include "keys/cevap_anahtari_girisi.h"

#include "keys/dbs_anahtar_cercevesi.h"
#include "keys/oss_anahtar_cercevesi.h"
#include "keys/sbs_anahtar_cercevesi.h"
#include "keys/ygs_anahtar_cercevesi.h"
#include "sinav/sinav_baglami.h"

namespace keys {

CevapAnahtariGirisi::CevapAnahtariGirisi(startup::Oturum& oturum, sinav::SinavBaglami& baglam,
                                         KabukIslemleri islemler, QWidget* govde)
    : baglam_(baglam),
      islemler_(islemler),
      frame1_(new OssAnahtarCercevesi(oturum, baglam, islemler, govde)),
      frame23_(new YgsAnahtarCercevesi(oturum, baglam, islemler, govde)),
      frame6_(new SbsAnahtarCercevesi(oturum, baglam, islemler, govde)),
      frame8_(new DbsAnahtarCercevesi(oturum, baglam, islemler, govde)) {}

void CevapAnahtariGirisi::CevapAnahtariAc(sinav::SinavOgesi aktif) {
  if (islemler_.DurumTemizle) islemler_.DurumTemizle();
  const sinav::SinavTuru tur = sinav::OgeTuru(aktif);
  if (baglam_.SinavNo(tur).isEmpty()) return;
  switch (tur) {
    case sinav::SinavTuru::OSS: frame1_->Ac(); break;
    case sinav::SinavTuru::YGS: frame23_->Ac(); break;
    case sinav::SinavTuru::SBS: frame6_->Ac(); break;
    case sinav::SinavTuru::DBS: frame8_->Ac(); break;
    case sinav::SinavTuru::TANI:
      if (islemler_.TaniCevapAc) {
        if (islemler_.MenuKilitle) islemler_.MenuKilitle();
        islemler_.TaniCevapAc();
      }
      break;
    default:  // LYS1..LYS4
      if (islemler_.LysCevapAc) {
        const int lys = sinav::LysNo(tur);
        baglam_.LYSTuru = lys;
        if (islemler_.MenuKilitle) islemler_.MenuKilitle();
        islemler_.LysCevapAc(lys);
      }
      break;
  }
}

}  // namespace keys
