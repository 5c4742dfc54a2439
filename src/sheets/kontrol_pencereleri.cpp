/*
 * Runs a check screen from the choice of file to the write back, as a frame in the main window for
 * OSSKontrol and as separate windows for the rest. Opening loads the file into a table and shows
 * its first sheet; closing writes the table back before the menu is unlocked. The windows share
 * KontrolPenceresi, whose hooks HerEtkinlesmede and YuklemeSonrasi let a window add steps before
 * and after the load. When nothing was loaded the write back is skipped.
 */
#include "sheets/kontrol_pencereleri.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/twips.h"
#include "sheets/kagit_izgarasi.h"
#include "startup/oturum.h"

namespace sheets {

namespace {

const QString kBilgiYok = QStringLiteral("Dosyada bilgi bulunmamaktadır");

void IlkKaydiGoster(KontrolMantigi& m) {
  m.Tablo().MoveFirst();
  if (m.Tablo().HasCurrent())
    m.KontrolKaydiGoster();
  else
    m.KontrolEkraniTemizle();  // no sheet: nothing for "Sil" or "Kaydet" to act on
}

}  // namespace

// --- ÖSS ------------------------------------------------------------------------------------------

OSSKontrol::OSSKontrol(const KontrolBaglantisi& b)
    : KontrolEkrani(b, OssKontrolTanimi(), startup::OssOptikKaydi(), *b.oturum->VeriTabaniYgs,
                    *b.oturum->TabloOSGECICI, FrmGrid(), b.govde, {}) {
  setObjectName(QStringLiteral("Frame2"));
  move(ui::TwipsRect(10, CerceveUst, 0, 0).topLeft());
  hide();
}

// The menu is locked before the file dialog opens, so each way out that does not leave the frame
// open has to unlock it again.
void OSSKontrol::KontrolAc() {
  baglanti_.Kilitle();
  if (baglanti_.DurumYaz) baglanti_.DurumYaz(QString());
  Mantik().YeniKayitModu = 0;
  Mantik().KontrolEkraniTemizle();
  EkranaYaz();
  // A cancelled dialog, a missing file and a failed load all end here, without a write back.
  if (DosyaSecVeYukle() != Acilis::Yuklendi) {
    Kapat();
    return;
  }
  Cerceve()->setTitle(Dosya());
  // This path does not show the frame, so there will be no "Çıkış" to release the menu; it is
  // released here.
  if (kayitSayisi_ == 0) {
    ui::Mesaj(window(), kBilgiYok);
    baglanti_.Baslik();
    baglanti_.KilidiAc();
    return;
  }
  move(ui::TwipsRect(10, CerceveUst, 0, 0).topLeft());
  show();
  raise();
  IlkKaydiGoster(Mantik());
  EkranaYaz();
  // The main menu stays locked until "Çıkış".
}

// Does not save anything itself; Image1_Click calls GeriYaz first, and a refusal there leaves the
// frame open and the menu locked.
void OSSKontrol::Kapat() {
  hide();
  baglanti_.KilidiAc();
  baglanti_.Baslik();
}

void OSSKontrol::Image1_Click() {
  if (GeriYaz()) Kapat();
}

void OSSKontrol::IzgaradanDonus(int konum) {
  // With false, a position that cannot be set leaves the cursor where it was; the windows pass
  // true and go to the last row.
  Mantik().KonumaGit(konum, false);
  EkranaYaz();
}

// --- The windows -----------------------------------------------------------------------------------

KontrolPenceresi::KontrolPenceresi(const KontrolBaglantisi& b, const QString& ad, unsigned renk,
                                   bool sabitKenar, KontrolTanimi tanim, startup::OptikDuzeni duzen,
                                   db::Database& veritabani, db::Recordset& tablo, const IzgaraTanimi& izgara)
    : KontrolEkrani(b, std::move(tanim), std::move(duzen), veritabani, tablo, izgara, b.anaPencere,
                    sabitKenar ? Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                     Qt::WindowCloseButtonHint
                               : Qt::Window) {
  setObjectName(ad);
  // Qt deletes the window after an accepted close, so a plain pointer to it must not be used after
  // that.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Okunan Kağıtların Kontrolü"));
  QPalette p = palette();
  p.setColor(QPalette::Window, ui::BgrColor(renk));
  setPalette(p);
  setAutoFillBackground(true);
  // Freezes the size the window has at this point, so any sizing has to be done earlier.
  if (sabitKenar) setFixedSize(size());
}

void KontrolPenceresi::Goster() {
  show();
  raise();
  activateWindow();
  if (!ilkAcilis_) return;  // back to the front: what the user typed stays
  // Cleared before the file dialog runs, so a second call while the dialog is open just raises the
  // window and does not load twice.
  ilkAcilis_ = false;
  acmaIptal_ = false;
  HerEtkinlesmede();
  if (DosyaSecVeYukle() != Acilis::Yuklendi) {
    acmaIptal_ = true;  // nothing loaded: closing must not write this table over the file
    EkranaYaz();
    close();
    return;
  }
  YuklemeSonrasi();
  EkranaYaz();
}

void KontrolPenceresi::YuklemeSonrasi() { IlkKaydiGoster(Mantik()); }

void KontrolPenceresi::IzgaradanDonus(int konum) {
  // Runs before the row is shown; in the other order frmYGSKontrol's hook would empty the boxes
  // just filled.
  HerEtkinlesmede();
  Mantik().KonumaGit(konum, true);
  EkranaYaz();
}

void KontrolPenceresi::Image1_Click() { close(); }

// GeriYaz comes first because it can keep the window open; the menu is released only once the
// close is certain. `yazildi_` keeps a repeated close event from writing the file again.
void KontrolPenceresi::closeEvent(QCloseEvent* event) {
  if (!acmaIptal_ && !yazildi_) {
    if (!GeriYaz()) {
      event->ignore();
      return;
    }
    yazildi_ = true;
  }
  event->accept();
  kapandi_ = true;
  unsetCursor();
  baglanti_.KilidiAc();
}

void KontrolPenceresi::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // Drops what was typed but not saved; the table itself is still written back, since close()
    // goes through closeEvent.
    Mantik().KontrolEkraniTemizle();
    EkranaYaz();
    close();
    return;
  }
  KontrolEkrani::keyPressEvent(event);
}

frmYGSKontrol::frmYGSKontrol(const KontrolBaglantisi& b)
    : KontrolPenceresi(b, QStringLiteral("frmYGSKontrol"), 0x808000, false, YgsKontrolTanimi(),
                       startup::YgsOptikKaydi(), *b.oturum->VeriTabaniYgs, *b.oturum->TabloYGGecici, FrmGridY()) {
  Cerceve()->setObjectName(QStringLiteral("Frame2"));
}

void frmYGSKontrol::HerEtkinlesmede() {
  Mantik().YeniKayitModu = 0;
  Mantik().KontrolEkraniTemizle();
}

// With no sheets the boxes need no clearing, as HerEtkinlesmede already emptied them before the
// load.
void frmYGSKontrol::YuklemeSonrasi() {
  Cerceve()->setTitle(Dosya());
  if (kayitSayisi_ > 0) {
    IlkKaydiGoster(Mantik());
    return;
  }
  // The menu stays locked: an evaluation run now could refill YGGecici under this window, and
  // its close would then write those rows over this file.
  ui::Mesaj(this, kBilgiYok);
}

// Uses the same database as OSSKontrol and frmYGSKontrol, but a table of its own.
frmOSGECICI::frmOSGECICI(const KontrolBaglantisi& b)
    : KontrolPenceresi(b, QStringLiteral("frmOSGECICI"), 0x0000C0, true, SbsKontrolTanimi(),
                       startup::SbsOptikKaydi(), *b.oturum->VeriTabaniYgs, *b.oturum->TabloFNGECICI, FrmGridF()) {}

// The student number length goes into both the boxes and the file layout; the two must agree, or
// the columns read would not match those shown.
frmDBSGECICI::frmDBSGECICI(const KontrolBaglantisi& b)
    : KontrolPenceresi(b, QStringLiteral("frmDBSGECICI"), 0xC0C000, true,
                       DbsKontrolTanimi(b.oturum->ayarlar.OgrenciNoUzunlugu),
                       startup::DbsOptikKaydi(b.oturum->ayarlar.OgrenciNoUzunlugu), *b.oturum->VeriTabaniDbs,
                       *b.oturum->TabloDbsOSGECICI, FrmGridD()) {}

}  // namespace sheets
