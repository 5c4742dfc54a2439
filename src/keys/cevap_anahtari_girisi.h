#pragma once
// The "Cevap" entry of the main window's left menu panel (CevapAnahtariAc): opens the key entry
// of the active exam type for its current exam. ÖSS, YGS, SBS and DBS get their task frame on the
// shell's body (built here once, hidden until opened); LYS1..LYS4 and TANI get their own windows
// through the hooks LysCevapAc and TaniCevapAc. With no exam number for the active type nothing
// opens, nothing is said and the panels stay unlocked.
#include <functional>

#include "sinav/sinav_turu.h"

namespace shell {
class Kabuk;
}

namespace keys {

class OssAnahtarCercevesi;
class YgsAnahtarCercevesi;
class SbsAnahtarCercevesi;
class DbsAnahtarCercevesi;

class CevapAnahtariGirisi {
 public:
  // The frames become children of the shell's body, which owns them. `kabuk` must outlive this
  // object and the frames.
  explicit CevapAnahtariGirisi(shell::Kabuk& kabuk);

  // CevapAnahtariAc for the item of menu `Sinav` that bears the check mark (`Fen` and `SBS`
  // alike open the SBS frame). Empties the status line first, in every case.
  void CevapAnahtariAc(sinav::SinavOgesi aktif);

  // The windows of the other types: shown modeless for LYS type 1..4 (LYSCevap) and for TANI
  // (TaniCevap), with the panels locked before; the keys registration fills them with
  // AnahtarPenceresi::Ac. A hook left empty opens nothing and leaves the panels unlocked.
  std::function<void(int lys)> LysCevapAc;
  std::function<void()> TaniCevapAc;

  OssAnahtarCercevesi* Frame1() const { return frame1_; }
  YgsAnahtarCercevesi* Frame23() const { return frame23_; }
  SbsAnahtarCercevesi* Frame6() const { return frame6_; }
  DbsAnahtarCercevesi* Frame8() const { return frame8_; }

 private:
  shell::Kabuk& kabuk_;
  OssAnahtarCercevesi* frame1_;
  YgsAnahtarCercevesi* frame23_;
  SbsAnahtarCercevesi* frame6_;
  DbsAnahtarCercevesi* frame8_;
};

}  // namespace keys
