/*
 * Opens the check screen of a sheet type from the program's shell. A type passes two gates, that
 * it has a screen and that its sheet table is open, before the menu is locked or a window made.
 * ÖSS then goes to its single frame; the other types go to a window slot that is refilled after
 * its window closes. Each new screen is given the shared file dialog before it is shown.
 */
#include "sheets/kontrol_acici.h"

#include "platform/ui/dialogs.h"
#include "shell/kabuk.h"
#include "startup/oturum.h"

namespace sheets {

namespace {

using sinav::SinavTuru;

// Guards the slot lookups and the switches in KontrolAc: a number outside 1 to kTurSayisi ends
// there without touching the menu.
bool EkraniVar(SinavTuru tur) { return int(tur) >= 1 && int(tur) <= sinav::kTurSayisi; }

bool TabloVar(const startup::Oturum& o, SinavTuru tur) {
  switch (tur) {
    case SinavTuru::OSS: return o.VeriTabaniYgs && o.TabloOSGECICI;
    case SinavTuru::YGS: return o.VeriTabaniYgs && o.TabloYGGecici;
    case SinavTuru::SBS: return o.VeriTabaniYgs && o.TabloFNGECICI;
    case SinavTuru::DBS: return o.VeriTabaniDbs && o.TabloDbsOSGECICI;
    case SinavTuru::LYS1: return o.VeriTabaniYgs && o.TabloL1Gecici;
    case SinavTuru::LYS2: return o.VeriTabaniYgs && o.TabloL2Gecici;
    case SinavTuru::LYS3: return o.VeriTabaniYgs && o.TabloL3Gecici;
    case SinavTuru::LYS4: return o.VeriTabaniYgs && o.TabloL4Gecici;
    case SinavTuru::TANI: return o.VeriTabaniYgs && o.TabloTGecici;
  }
  return false;
}

}  // namespace

KontrolAcici::KontrolAcici(shell::Kabuk& kabuk) : kabuk_(kabuk) {}

KontrolAcici::~KontrolAcici() {
  delete oss_.data();
  // A QPointer turns null when its window is deleted elsewhere, so windows already gone cost
  // nothing here and closed ones still waiting are freed once.
  for (auto& p : hepsi_) delete p.data();
}

KontrolPenceresi* KontrolAcici::Pencere(SinavTuru tur) const {
  if (tur == SinavTuru::OSS) return nullptr;
  KontrolPenceresi* p = pencereler_[tur].data();
  return p && !p->Kapandi() ? p : nullptr;
}

void KontrolAcici::KontrolAc(SinavTuru tur) {
  if (!EkraniVar(tur)) return;
  if (!TabloVar(kabuk_.Oturum(), tur)) {
    ui::Mesaj(kabuk_.Pencere(), QStringLiteral("Okunan kağıtların tablosu açılamadı."), ui::Icon::Warning);
    kabuk_.MenuKilidiAc();
    return;
  }
  if (tur == SinavTuru::OSS) {
    if (!oss_) {
      oss_ = new OssKontrol(kabuk_);
      oss_->DosyaDiyaloguKullan(diyalog_);
    }
    oss_->KontrolAc();
    return;
  }
  kabuk_.MenuKilitle();
  kabuk_.DurumYaz(QString());
  QPointer<KontrolPenceresi>& p = pencereler_[tur];
  // A window closed a moment ago is only waiting for its deletion: "Kontrol" starts a new one.
  if (!p || p->Kapandi()) {
    switch (tur) {
      case SinavTuru::YGS: p = new frmYGSKontrol(kabuk_); break;
      case SinavTuru::SBS: p = new frmOSGECICI(kabuk_); break;
      case SinavTuru::LYS1: p = new frmLYS1Kontrol(kabuk_); break;
      case SinavTuru::LYS2: p = new frmLYS2Kontrol(kabuk_); break;
      case SinavTuru::LYS3: p = new frmLYS3Kontrol(kabuk_); break;
      case SinavTuru::LYS4: p = new frmLYS4Kontrol(kabuk_); break;
      case SinavTuru::TANI: p = new frmTaniKontrol(kabuk_); break;
      // Only DBS arrives here: ÖSS has returned above, and TabloVar is false for a type it does
      // not list.
      default: p = new frmDBSGECICI(kabuk_); break;
    }
    p->DosyaDiyaloguKullan(diyalog_);
    hepsi_.push_back(p);
  }
  p->Goster();
}

}  // namespace sheets
