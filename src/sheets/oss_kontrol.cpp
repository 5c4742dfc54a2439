#include "sheets/oss_kontrol.h"

#include <QPalette>

#include "platform/ui/dialogs.h"
#include "platform/ui/twips.h"
#include "sheets/son_kontrol_izgaralari.h"
#include "shell/kabuk.h"
#include "sinav/sinav_turu.h"
#include "startup/oturum.h"

namespace sheets {

OssKontrol::OssKontrol(shell::Kabuk& kabuk)
    : KontrolEkrani(kabuk, OssKontrolTanimi(), startup::OssOptikKaydi(), *kabuk.Oturum().VeriTabaniYgs,
                    *kabuk.Oturum().TabloOSGECICI, FrmGrid(), kabuk.Govde(), {}) {
  setObjectName(QStringLiteral("Frame2"));
  // A framed area on the main window's body: it paints its own background, so its labels never
  // stand on the theme picture.
  QPalette p = palette();
  p.setColor(QPalette::Window, ui::BgrColor(sinav::TurRengi(sinav::SinavTuru::OSS)));
  setPalette(p);
  setAutoFillBackground(true);
  hide();
}

void OssKontrol::KontrolAc() {
  kabuk_.MenuKilitle();
  kabuk_.DurumYaz(QString());
  Mantik().YeniKayitModu = 0;
  Mantik().KontrolEkraniTemizle();
  EkranaYaz();
  if (DosyaSecVeYukle() != Acilis::Yuklendi) {
    Kapat();
    return;
  }
  Cerceve()->setTitle(Dosya());
  if (kayitSayisi_ == 0) {
    ui::Mesaj(window(), metin::BilgiYok);
    kabuk_.BaslikGuncelle();
    kabuk_.MenuKilidiAc();
    return;
  }
  kabuk_.CerceveYerlestir(this, 10);
  IlkKaydiGoster();
  EkranaYaz();
  // The main menu stays locked until "Çıkış".
}

void OssKontrol::Kapat() {
  hide();
  kabuk_.MenuKilidiAc();
  kabuk_.BaslikGuncelle();
}

void OssKontrol::Image1_Click() {
  if (GeriYaz()) Kapat();
}

void OssKontrol::IzgaradanDonus(int konum) {
  Mantik().KonumaGit(konum, false);
  EkranaYaz();
}

}  // namespace sheets
