#pragma once
// The "Cevap" entry of the main window's left menu panel (CevapAnahtariAc): opens the key entry
// of the active exam type for its current exam. ÖSS, YGS, SBS and DBS get their task frame on the
// main window (built here once, hidden until opened); LYS1..LYS4 and TANI get their own windows
// through the callbacks. With no exam number for the active type nothing opens, nothing is said
// and the panels stay unlocked.
//
// Wiring, once the main window stands:
//   keys::CevapAnahtariGirisi giris(oturum, ana.Baglam(), islemler, ana.Govde());
//   ana.GorevKaydi().CevapAnahtariAc = [&] { giris.CevapAnahtariAc(ana.AktifOge()); };
#include "keys/kabuk_islemleri.h"
#include "sinav/sinav_turu.h"

class QWidget;

namespace startup {
struct Oturum;
}
namespace sinav {
class SinavBaglami;
}

namespace keys {

class AnahtarCercevesi;
class OssAnahtarCercevesi;
class YgsAnahtarCercevesi;
class SbsAnahtarCercevesi;
class DbsAnahtarCercevesi;

class CevapAnahtariGirisi {
 public:
  // The frames become children of `govde` (the main window's body), which owns them. `oturum`
  // and `baglam` must outlive this object and the frames.
  CevapAnahtariGirisi(startup::Oturum& oturum, sinav::SinavBaglami& baglam, KabukIslemleri islemler, QWidget* govde);

  // CevapAnahtariAc for the item of menu `Sinav` that bears the check mark (`Fen` and `SBS`
  // alike open the SBS frame).
  void CevapAnahtariAc(sinav::SinavOgesi aktif);

  OssAnahtarCercevesi* Frame1() const { return frame1_; }
  YgsAnahtarCercevesi* Frame23() const { return frame23_; }
  SbsAnahtarCercevesi* Frame6() const { return frame6_; }
  DbsAnahtarCercevesi* Frame8() const { return frame8_; }

 private:
  sinav::SinavBaglami& baglam_;
  KabukIslemleri islemler_;
  OssAnahtarCercevesi* frame1_;
  YgsAnahtarCercevesi* frame23_;
  SbsAnahtarCercevesi* frame6_;
  DbsAnahtarCercevesi* frame8_;
};

}  // namespace keys
