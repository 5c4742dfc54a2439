/*
 * Runs the life of a modeless check window: Goster() shows it and, the first time, has a sheet
 * file loaded, and closeEvent() writes the table back before letting the window go. What differs
 * between the exams goes to the base class through the constructor: box definition, reader layout,
 * database, sheet table and picker grid. Subclasses can also hook into the sequence, with
 * HerEtkinlesmede() running before the load or a move and YuklemeSonrasi() after a successful
 * load. closeEvent() reads acmaIptal_ and yazildi_ to decide whether there is still something to
 * write.
 */
#include "sheets/kontrol_penceresi.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <algorithm>

#include "platform/ui/caption_colour.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/twips.h"
#include "sheets/son_kontrol_izgaralari.h"
#include "shell/kabuk.h"
#include "startup/oturum.h"
#include "platform/ui/window_position.h"

namespace sheets {

// The hooks are not called from here: a virtual call in a base constructor does not reach a
// subclass override, so they wait for Goster().
KontrolPenceresi::KontrolPenceresi(shell::Kabuk& kabuk, const QString& ad, unsigned renk, bool sabitKenar,
                                   KontrolTanimi tanim, startup::OptikDuzeni duzen, db::Database& veritabani,
                                   db::Recordset& tablo, const ui::GridDefinition& izgara)
    : KontrolEkrani(kabuk, std::move(tanim), std::move(duzen), veritabani, tablo, izgara, kabuk.Pencere(),
                    sabitKenar ? Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                     Qt::WindowCloseButtonHint
                               : Qt::Window) {
  setObjectName(ad);
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Okunan Kağıtların Kontrolü"));
  QPalette p = palette();
  p.setColor(QPalette::Window, ui::BgrColor(renk));
  setPalette(p);
  setAutoFillBackground(true);
  // Captions without a colour of their own take one that reads on the window.
  if (!Tanim().yaziRengi && Tanim().duzenAciklamasi.isEmpty())
    ui::ColourCaptions(this, ui::ReadableTextColour(ui::BgrColor(renk)));
  if (sabitKenar) {
    setFixedSize(size());
    ui::CentreOnMainScreen(this);
  } else {
    // Left to the system, it may open at a corner with its lower edge off the screen, and its
    // file dialog with it.
    ui::CentreOnMainWindow(this);
  }
}

void KontrolPenceresi::Goster() {
  show();
  raise();
  activateWindow();
  if (!ilkAcilis_) return;  // back to the front: what the user typed stays
  // Cleared before the file dialog runs, so a further Goster() arriving meanwhile only raises the
  // window and cannot start a second load.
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

void KontrolPenceresi::YuklemeSonrasi() { IlkKaydiGoster(); }

// Any clearing comes before the move; the other way round, YGS would empty the sheet just picked.
void KontrolPenceresi::IzgaradanDonus(int konum) {
  HerEtkinlesmede();
  Mantik().KonumaGit(konum, true);
  EkranaYaz();
}

void KontrolPenceresi::Image1_Click() { close(); }

// When the write fails the event is ignored, so the window stays open, is not deleted and the menu
// stays locked. yazildi_ is set only after a write succeeds: a failed close can be tried again,
// and a repeated close event does not write twice.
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
  kabuk_.MenuKilidiAc();
}

// Escape also ends in close(), so the write back and the unlocking in closeEvent() still apply.
void KontrolPenceresi::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    Mantik().KontrolEkraniTemizle();
    EkranaYaz();
    close();
    return;
  }
  KontrolEkrani::keyPressEvent(event);
}

// The session's database and table pointers are dereferenced while the base is being built, so
// both must be set before the window is created. The same holds for the other subclasses.
frmYGSKontrol::frmYGSKontrol(shell::Kabuk& kabuk)
    : KontrolPenceresi(kabuk, QStringLiteral("frmYGSKontrol"), 0x808000, false, YgsKontrolTanimi(),
                       startup::YgsOptikKaydi(), *kabuk.Oturum().VeriTabaniYgs, *kabuk.Oturum().TabloYGGecici,
                       FrmGridY()) {
  Cerceve()->setObjectName(QStringLiteral("Frame2"));
}

void frmYGSKontrol::HerEtkinlesmede() {
  Mantik().YeniKayitModu = 0;
  Mantik().KontrolEkraniTemizle();
}

void frmYGSKontrol::YuklemeSonrasi() {
  Cerceve()->setTitle(Dosya());
  if (kayitSayisi_ > 0) {
    IlkKaydiGoster();
    return;
  }
  // The menu stays locked: an evaluation run now could refill YGGecici under this window, and
  // its close would then write those rows over this file.
  ui::Mesaj(this, metin::BilgiYok);
}

frmOSGECICI::frmOSGECICI(shell::Kabuk& kabuk)
    : KontrolPenceresi(kabuk, QStringLiteral("frmOSGECICI"), 0x0000C0, true, SbsKontrolTanimi(),
                       startup::SbsOptikKaydi(), *kabuk.Oturum().VeriTabaniYgs, *kabuk.Oturum().TabloFNGECICI,
                       FrmGridF()) {}

frmDBSGECICI::frmDBSGECICI(shell::Kabuk& kabuk)
    : KontrolPenceresi(kabuk, QStringLiteral("frmDBSGECICI"), 0xC0C000, true,
                       DbsKontrolTanimi(kabuk.Oturum().ayarlar.OgrenciNoUzunlugu),
                       startup::DbsOptikKaydi(kabuk.Oturum().ayarlar.OgrenciNoUzunlugu),
                       *kabuk.Oturum().VeriTabaniDbs, *kabuk.Oturum().TabloDbsOSGECICI, FrmGridD()) {}

namespace {

// The four LYS subclasses pass 1 to 4; the default branch serves 1.
db::Recordset& LysTablosu(startup::Oturum& o, int lys) {
  switch (lys) {
    case 2: return *o.TabloL2Gecici;
    case 3: return *o.TabloL3Gecici;
    case 4: return *o.TabloL4Gecici;
    default: return *o.TabloL1Gecici;
  }
}

// The index is the number less one, so 3 gives renkler[2], 0x808080. The clamp keeps another
// number inside the array.
unsigned LysRengi(int lys) {
  static const unsigned renkler[] = {0x00C000, 0xC000C0, 0x808080, 0x00C0C0};
  return renkler[std::clamp(lys, 1, 4) - 1];
}

}  // namespace

// One number picks name, colour, boxes, layout and table together, so they stay matched: 2 gives
// frmLYS2Kontrol, 0xC000C0 and TabloL2Gecici.
LysKontrolPenceresi::LysKontrolPenceresi(shell::Kabuk& kabuk, int lys)
    : KontrolPenceresi(kabuk, QStringLiteral("frmLYS%1Kontrol").arg(lys), LysRengi(lys), true, LysKontrolTanimi(lys),
                       startup::LysOptikKaydi(lys), *kabuk.Oturum().VeriTabaniYgs,
                       LysTablosu(kabuk.Oturum(), lys), FrmGridLT()) {}

frmTaniKontrol::frmTaniKontrol(shell::Kabuk& kabuk)
    : KontrolPenceresi(kabuk, QStringLiteral("frmTaniKontrol"), 0xC00000, true, TaniKontrolTanimi(),
                       startup::TaniOptikKaydi(), *kabuk.Oturum().VeriTabaniYgs, *kabuk.Oturum().TabloTGecici,
                       FrmGridLT()) {}

}  // namespace sheets
