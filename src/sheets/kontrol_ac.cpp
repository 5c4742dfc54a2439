/*
 * Opens the check screen of a sheet type once start-up has opened that type's database and sheet
 * table; otherwise it tells the user and unlocks the menu. ÖSS has one frame that is made on first
 * use and kept. The other types have windows in slots by type, and a closed window is replaced by
 * a new one while hepsi_ still tracks the old.
 */
#include "sheets/kontrol_ac.h"

#include "platform/ui/dialogs.h"
#include "startup/oturum.h"

namespace sheets {

namespace {

bool TabloVar(const startup::Oturum& o, KagitTuru tur) {
  switch (tur) {
    case KagitTuru::OSS: return o.VeriTabaniYgs && o.TabloOSGECICI;
    case KagitTuru::YGS: return o.VeriTabaniYgs && o.TabloYGGecici;
    case KagitTuru::SBS: return o.VeriTabaniYgs && o.TabloFNGECICI;
    case KagitTuru::DBS: return o.VeriTabaniDbs && o.TabloDbsOSGECICI;
  }
  return false;
}

}  // namespace

KontrolAcici::KontrolAcici(KontrolBaglantisi baglanti) : baglanti_(std::move(baglanti)) {}

KontrolAcici::~KontrolAcici() {
  delete oss_.data();
  for (auto& p : hepsi_) delete p.data();
}

KontrolPenceresi* KontrolAcici::Pencere(KagitTuru tur) const {
  if (tur == KagitTuru::OSS) return nullptr;
  // The three slots leave ÖSS out, so type number 1 uses slot 0; ÖSS must be turned away before
  // this index is formed.
  KontrolPenceresi* p = pencereler_[int(tur) - 1].data();
  return p && !p->Kapandi() ? p : nullptr;
}

void KontrolAcici::KontrolAc(KagitTuru tur) {
  if (!baglanti_.oturum || !TabloVar(*baglanti_.oturum, tur)) {
    ui::Mesaj(baglanti_.anaPencere, QStringLiteral("Okunan kağıtların tablosu açılamadı."), ui::Icon::Warning);
    baglanti_.KilidiAc();
    return;
  }
  if (tur == KagitTuru::OSS) {
    if (!oss_) oss_ = new OSSKontrol(baglanti_);
    oss_->KontrolAc();
    return;
  }
  baglanti_.Kilitle();
  if (baglanti_.DurumYaz) baglanti_.DurumYaz(QString());
  QPointer<KontrolPenceresi>& p = pencereler_[int(tur) - 1];
  // A window closed a moment ago is only waiting for its deletion: "Kontrol" starts a new one.
  if (!p || p->Kapandi()) {
    switch (tur) {
      case KagitTuru::YGS: p = new frmYGSKontrol(baglanti_); break;
      case KagitTuru::SBS: p = new frmOSGECICI(baglanti_); break;
      default: p = new frmDBSGECICI(baglanti_); break;
    }
    hepsi_.push_back(p);
  }
  p->Goster();
}

}  // namespace sheets
