/*
 * Builds and runs the check screen that the sheet types share, from a definition of its boxes and
 * a layout of the reader's file. A chosen file is loaded into the sheet table, the user walks and
 * corrects the rows, and the table is written back over the file. The rules live in
 * KontrolMantigi, which keeps its own copy of the box texts. So a button first reads the widgets
 * into the logic, lets it act, then writes its texts and button states back. The sheet on screen
 * can also be stored as the answer key of its booklet.
 */
#include "sheets/kontrol_ekrani.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/db/status.h"
#include "platform/text/codepage.h"
#include "platform/text/routines.h"
#include "platform/text/ruler.h"
#include "platform/text/turkish.h"
#include "platform/ui/button_caption.h"
#include "platform/ui/caption_colour.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/twips.h"
#include "sheets/anahtar_yaz.h"
#include "sheets/kagit_dosyasi.h"
#include "sheets/son_kontrol_izgaralari.h"
#include "shell/kabuk.h"
#include "sinav/sinav_baglami.h"
#include "startup/oturum.h"

namespace sheets {

namespace {

const QString kFiltre = QStringLiteral("Veri Dosyaları (*.dat)|*.dat|; (*.txt)|*.txt|");

// Layout in twips: captions, then boxes, the buttons in a column on the right.
constexpr int kEtiketSol = 120, kKutuSol = 2000, kSatir = 330, kIlkSatir = 1080;
// In twips, 15 to a pixel at 96 dpi: 105 is 7 pixels, so an answer box of 50 characters takes 5250
// twips before its margin.
constexpr int kKarakter = 105;  // one character of the fixed-pitch answer font
constexpr int kHarf = 120;      // a capital of the proportional font, as a name's letters average

QFont CevapYazisi() {
  QFont f(QStringLiteral("Courier New"));
  f.setPointSizeF(8.25);
  f.setStyleHint(QFont::Monospace);
  return f;
}

struct ResimTanimi {
  int no;
  const char* baslik;
};
constexpr ResimTanimi kResimler[] = {{2, "İlk Kayıt"}, {3, "Önceki"},   {4, "Sonraki"},   {5, "Son Kayıt"},
                                     {7, "Yeni Kayıt"}, {8, "Kaydet"},   {9, "Temizle"},   {10, "Sil"},
                                     {11, "Tablo"},     {1, "Çıkış"}};

// What a key typed into an answer box becomes: the key alphabet's capital (i and ı are I), as
// the file's code page holds it; a character the code page lacks is a "?" in the file anyway.
QString AnahtarHarfi(const QString& yazilan) {
  // Only the first byte is used, so the text must hold one character, as eventFilter makes sure.
  const QByteArray kod = text::ToCp1254(yazilan);
  return text::FromCp1254(QByteArray(1, char(text::BuyukHarf(static_cast<unsigned char>(kod[0])))));
}

// And in a name's or any other text's box: the Turkish capital (i is İ, ı is I). A letter whose
// capital the code page lacks stays as typed, as in the answer boxes.
QString MetinHarfi(const QString& yazilan) {
  // The first round trip shows the letter as the file will hold it. The second tests the capital:
  // ƒ stays ƒ, because Ƒ is not in code page 1254.
  const QString harf = text::FromCp1254(text::ToCp1254(yazilan));
  const QString buyuk = text::TurkishUpper(harf);
  return text::FromCp1254(text::ToCp1254(buyuk)) == buyuk ? buyuk : harf;
}

// Switched by the show, clear and navigation steps; the others are always visible.
bool Degisken(int no) { return no != 1 && no != 9 && no != 11; }

}  // namespace

KontrolEkrani::KontrolEkrani(shell::Kabuk& kabuk, KontrolTanimi tanim, startup::OptikDuzeni duzen,
                             db::Database& veritabani, db::Recordset& tablo, const ui::GridDefinition& izgara,
                             QWidget* parent, Qt::WindowFlags bayraklar)
    : QWidget(parent, bayraklar),
      kabuk_(kabuk),
      tanim_(std::move(tanim)),
      duzen_(std::move(duzen)),
      veritabani_(veritabani),
      tablo_(tablo),
      izgara_(izgara) {
  // Takes the members, not the parameters: tanim has been moved from by now. The logic must exist
  // before EkranaYaz, which asks it for every text and button state.
  mantik_ = std::make_unique<KontrolMantigi>(tanim_, tablo_);
  KontrolleriKur();
  EkranaYaz();
}

KontrolEkrani::~KontrolEkrani() = default;

// Lays the screen out from the definition in one pass: boxes downwards on the left, the button
// column beside them, then the legend if there is one. The running heights ust and dugmeUst decide
// the size of the frame at the end, so a control added here must advance one of them.
void KontrolEkrani::KontrolleriKur() {
  cerceve_ = new QGroupBox(this);
  int ust = kIlkSatir;
  int enGenis = 0;
  for (const KutuTanimi& k : tanim_.kutular) enGenis = std::max(enGenis, k.uzunluk * kKarakter + 120);
  // The buttons stand clear of the widest box and the "Ara" beside it. A longest box of 50
  // characters gives 5370 twips and a column at 2000 + 5370 + 1500 = 8870; one of 30 gives 6770,
  // so the minimum of 8400 holds.
  const int dugmeSol = std::max(8400, kKutuSol + enGenis + 1500);
  for (const KutuTanimi& k : tanim_.kutular) {
    if (k.cetvelli) {
      const text::RulerLines cizgiler = text::Ruler(k.uzunluk);
      // A definition may bring its own tens line, for instance where the numbering is not the
      // plain count; the units line always comes from Ruler.
      const QString onlar = k.cetvelOnlari.isEmpty() ? cizgiler.tens : k.cetvelOnlari;
      for (const QString& satir : {onlar, cizgiler.units}) {
        auto* cetvel = new QLabel(satir, cerceve_);
        cetvel->setFont(CevapYazisi());
        cetvel->setGeometry(ui::TwipsRect(kKutuSol + 60, ust, enGenis, 240));
        ust += 240;
      }
    }
    auto* etiket = new QLabel(k.baslik, cerceve_);
    etiket->setGeometry(ui::TwipsRect(kEtiketSol, ust, kKutuSol - kEtiketSol - 60, 285));
    auto* kutu = new QLineEdit(cerceve_);
    kutu->setObjectName(tanim_.KutuAdi(k.no));
    // Keeps typed text within the length the definition gives the box.
    kutu->setMaxLength(k.uzunluk);
    // Sized for at least three characters, so a box for a single letter is still wide enough to
    // click: 3 * 120 + 120 = 480 twips in the proportional font.
    const int genislik = std::max(k.uzunluk, 3) * (k.cevap ? kKarakter : kHarf) + 120;
    kutu->setGeometry(ui::TwipsRect(kKutuSol, ust, genislik, 285));
    if (k.cevap) kutu->setFont(CevapYazisi());
    // Sends the box's key presses through eventFilter, which handles Escape and the capitals.
    kutu->installEventFilter(this);
    etiket->setBuddy(kutu);
    kutular_[k.no] = kutu;
    // "Ara" beside the number box (Image6) and beside the name box (Image12).
    if (k.no == tanim_.noKutusu || k.no == tanim_.adKutusu) {
      const int no = k.no == tanim_.noKutusu ? 6 : 12;
      auto* ara = new QPushButton(QStringLiteral("Ara"), cerceve_);
      ara->setObjectName(QStringLiteral("Image%1").arg(no));
      ara->setGeometry(ui::TwipsRect(kKutuSol + genislik + 120, ust, 700, 285));
      // Kept in the same map as the column buttons, so the loop below connects them and EkranaYaz
      // shows or hides them by number too.
      resimler_[no] = ara;
    }
    ust += kSatir;
  }
  int dugmeUst = kIlkSatir;
  for (const ResimTanimi& r : kResimler) {
    auto* d = new QPushButton(QString::fromUtf8(r.baslik), cerceve_);
    d->setObjectName(QStringLiteral("Image%1").arg(r.no));
    d->setGeometry(ui::TwipsRect(dugmeSol, dugmeUst, 1335, 315));
    resimler_[r.no] = d;
    dugmeUst += 375;
  }
  auto* command24 = new QPushButton(QStringLiteral("&Cevap Anahtarı Olarak Ata"), cerceve_);
  command24->setObjectName(QStringLiteral("Command24"));
  if (tanim_.tur == sinav::SinavTuru::OSS)
    command24->setGeometry(ui::TwipsRect(6720, 360, 1335, 615));
  else
    command24->setGeometry(ui::TwipsRect(dugmeSol, dugmeUst + 120, 1335, 615));
  ui::WrapButtonCaption(command24);  // two lines high, as designed
  connect(command24, &QPushButton::clicked, this, [this] { Command24_Click(); });

  for (auto& [no, dugme] : resimler_) {
    // Copied because the lambda runs long after this loop and needs the number by value.
    const int n = no;
    connect(dugme, &QPushButton::clicked, this, [this, n] {
      // A hidden picture cannot be clicked.
      if (Degisken(n) && !mantik_->Gorunur(n)) return;
      switch (n) {
        case 1: Image1_Click(); break;
        case 2: Image2_Click(); break;
        case 3: Image3_Click(); break;
        case 4: Image4_Click(); break;
        case 5: Image5_Click(); break;
        case 6: Image6_Click(); break;
        case 7: Image7_Click(); break;
        case 8: Image8_Click(); break;
        case 9: Image9_Click(); break;
        case 10: Image10_Click(); break;
        case 11: Image11_Click(); break;
        case 12: Image12_Click(); break;
      }
    });
  }
  // The taller of the two columns sets the height. With ten buttons dugmeUst ends at 1080 + 10 *
  // 375 = 4830; the key button below them ends at 4830 + 120 + 615 = 5565, inside the 5730 allowed
  // here.
  const int yukseklik = std::max(ust, dugmeUst + 900) + 240;
  cerceve_->setGeometry(ui::TwipsRect(0, 0, dugmeSol + 1335 + 240, yukseklik));
  if (!tanim_.duzenAciklamasi.isEmpty()) {
    // The layout legend, right of the buttons: what a line of the reader's file holds.
    auto* cerceve = new QGroupBox(cerceve_);
    auto* aciklama = new QLabel(tanim_.duzenAciklamasi, cerceve);
    aciklama->setObjectName(QStringLiteral("Label3"));
    // Sized in twips, not by the font at hand: the application font may still change.
    const int satirlar = int(tanim_.duzenAciklamasi.count(QLatin1Char('\n'))) + 1;
    aciklama->setGeometry(ui::TwipsRect(120, 240, 2400, satirlar * 240 + 120));
    aciklama->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QPoint ic = aciklama->pos();
    // The label's left offset serves as the margin on the left, right and bottom, while its top
    // offset leaves room above the text.
    cerceve->setGeometry(QRect(ui::TwipsRect(dugmeSol + 1335 + 240, kIlkSatir, 0, 0).topLeft(),
                               aciklama->size() + QSize(2 * ic.x(), ic.y() + ic.x())));
    // The frame only grows here: a short legend leaves the height set by the boxes and buttons.
    cerceve_->resize(std::max(cerceve_->width(), cerceve->geometry().right() + ic.x()),
                     std::max(cerceve_->height(), cerceve->geometry().bottom() + ic.x()));
  }
  // A colour of zero is applied only on a screen with a legend; the other screens with zero keep
  // the captions they have.
  if (tanim_.yaziRengi || !tanim_.duzenAciklamasi.isEmpty())
    ui::ColourCaptions(cerceve_, ui::BgrColor(tanim_.yaziRengi));
  // Comes last, as the legend may have widened the frame.
  resize(cerceve_->size());
}

QLineEdit* KontrolEkrani::KutuKontrolu(int no) const {
  auto it = kutular_.find(no);
  return it == kutular_.end() ? nullptr : it->second;
}

QPushButton* KontrolEkrani::Dugme(const QString& ad) const { return findChild<QPushButton*>(ad); }

// The one way from the logic to the widgets. Call it after any step that changes the logic, or the
// next EkrandanOku will read the old texts back over the new ones.
void KontrolEkrani::EkranaYaz() {
  for (auto& [no, kutu] : kutular_) {
    const QString metin = mantik_->Kutu(no);
    // Setting a text moves the cursor to the end and drops the undo history, so a box that already
    // shows the right text is left alone.
    if (kutu->text() != metin) kutu->setText(metin);
  }
  for (auto& [no, dugme] : resimler_)
    if (Degisken(no)) dugme->setVisible(mantik_->Gorunur(no));
}

// Changes the logic's side only; the widgets follow at the next EkranaYaz. An empty table has no
// current row after MoveFirst and gives a cleared screen.
void KontrolEkrani::IlkKaydiGoster() {
  tablo_.MoveFirst();
  if (tablo_.HasCurrent())
    mantik_->KontrolKaydiGoster();
  else
    mantik_->KontrolEkraniTemizle();
}

// Must run before the logic acts, since typing changes the widgets alone and the logic would
// otherwise work on the texts of the last EkranaYaz.
void KontrolEkrani::EkrandanOku() {
  for (auto& [no, kutu] : kutular_) mantik_->KutuYaz(no, kutu->text());
}

// An empty result means there is nothing to tell.
void KontrolEkrani::Bildir(const Sonuc& sonuc) {
  if (!sonuc) return;
  ui::Dialogs().Message(window(), sonuc->metin, sonuc->baslik, sonuc->ikon);
}

bool KontrolEkrani::eventFilter(QObject* nesne, QEvent* olay) {
  auto* kutu = qobject_cast<QLineEdit*>(nesne);
  if (!kutu || olay->type() != QEvent::KeyPress) return QWidget::eventFilter(nesne, olay);
  auto* tus = static_cast<QKeyEvent*>(olay);
  // Escape in a box never reaches the window, so it does not close it.
  if (tus->key() == Qt::Key_Escape) return true;
  // Enter, Backspace and the arrows carry no printable character and go on to the box unchanged.
  if (tanim_.buyukHarf && tus->text().size() == 1 && tus->text()[0].isPrint()) {
    const KutuTanimi* k = nullptr;
    for (const auto& [no, kutusu] : kutular_)
      if (kutusu == kutu) k = tanim_.Kutu(no);
    const QString yeni = k && k->cevap ? AnahtarHarfi(tus->text()) : MetinHarfi(tus->text());
    if (yeni != tus->text()) {
      // Inserting puts the capital over a selection and respects the maximum length as typing
      // does. The key is then swallowed, or the small letter would follow it in.
      kutu->insert(yeni);
      return true;
    }
  }
  return QWidget::eventFilter(nesne, olay);
}

// Tells the caller apart four endings: Iptal when no file was chosen, Yok when it does not exist,
// Hata when the load failed and was reported here, Yuklendi when the table holds the file's
// sheets. The path stays in dosya_, where GeriYaz later writes.
KontrolEkrani::Acilis KontrolEkrani::DosyaSecVeYukle() {
  dosya_ = diyalog_->ShowOpen(window(), QStringLiteral("Dosya Aç"), QString(), kFiltre, 2048);
  if (dosya_.isEmpty()) return Acilis::Iptal;
  if (!QFileInfo(dosya_).isFile()) {
    ui::Mesaj(window(), dosya_ + QStringLiteral(" isimli dosya bulunamadı"));
    return Acilis::Yok;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const YuklemeSonucu sonuc = KagitlariYukle(veritabani_, tablo_, duzen_, dosya_,
                                             kabuk_.Oturum().ayarlar.OgrenciNoUzunlugu);
  // Restored before the switch, so no message appears under the wait cursor.
  QApplication::restoreOverrideCursor();
  switch (sonuc.durum) {
    case YuklemeSonucu::Tamam:
      kayitSayisi_ = sonuc.kayitSayisi;
      return Acilis::Yuklendi;
    case YuklemeSonucu::YabanciDosya:
      ui::Mesaj(window(), sonuc.neden, ui::Icon::Warning);
      return Acilis::Hata;
    case YuklemeSonucu::Okunamadi:
      ui::Mesaj(window(),
                dosya_ + QStringLiteral(" isimli dosya okunamadı. Dosya başka bir programca kullanılıyor "
                                        "olabilir; hiçbir şey değiştirilmedi."),
                ui::Icon::Warning);
      return Acilis::Hata;
    case YuklemeSonucu::Yazilamadi:
      // A busy database gets its own short message in place of the longer one below. The reason is
      // searched, not compared, so text around the busy message does not matter.
      if (sonuc.neden.contains(QString::fromUtf8(db::kBusyMessage))) {
        ui::Mesaj(window(), QString::fromUtf8(db::kBusyMessage), ui::Icon::Warning);
        return Acilis::Hata;
      }
      // The remaining storing failures go on to the message after the switch.
      break;
  }
  // Closing now would write a table that does not match the file over the reader's file.
  // The table's reason on its own line, as the evaluation gives it: a full disk says so.
  ui::Mesaj(window(),
            QStringLiteral("Dosyadaki kağıtların hepsi tabloya yazılamadı; dosya yüklenmedi.") +
                ui::SatirSonu + sonuc.neden + ui::SatirSonu +
                QStringLiteral("Ekran, dosyaya hiçbir şey yazmadan kapanacak."),
            ui::Icon::Warning);
  return Acilis::Hata;
}

// True means the screen may close: the file was written, or it was not and the user chose to close
// all the same. On a "no" the table still holds the corrections, so writing can be tried again.
// Needs a loaded table, since its rows replace the contents of dosya_.
bool KontrolEkrani::GeriYaz() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const db::Status s = KagitlariYaz(tablo_, duzen_, dosya_);
  QApplication::restoreOverrideCursor();
  if (s) {
    mantik_->KontrolEkraniTemizle();
    EkranaYaz();
    return true;
  }
  // The old file is still whole; the corrections live only in the table until it is refilled.
  return ui::EvetMi(window(), dosya_ + QStringLiteral(" dosyasına yazılamadı; dosya eski hâliyle duruyor ve "
                                                      "bu ekrandaki düzeltmeler dosyaya geçmedi.") +
                                  ui::SatirSonu + s.message() + ui::SatirSonu +
                                  QStringLiteral("Ekran yine de kapatılsın mı?"));
}

// In this and the handlers below, the message comes last, so the screen behind it already shows
// the outcome. The result is held in s because EkranaYaz has to run in between.
void KontrolEkrani::Image2_Click() { EkrandanOku(); Sonuc s = mantik_->IlkKayit(); EkranaYaz(); Bildir(s); }
void KontrolEkrani::Image3_Click() { EkrandanOku(); Sonuc s = mantik_->Onceki(); EkranaYaz(); Bildir(s); }
void KontrolEkrani::Image4_Click() { EkrandanOku(); Sonuc s = mantik_->Sonraki(); EkranaYaz(); Bildir(s); }
void KontrolEkrani::Image5_Click() { EkrandanOku(); Sonuc s = mantik_->SonKayit(); EkranaYaz(); Bildir(s); }
void KontrolEkrani::Image6_Click() { EkrandanOku(); Sonuc s = mantik_->NumaraAra(); EkranaYaz(); Bildir(s); }
void KontrolEkrani::Image12_Click() { EkrandanOku(); Sonuc s = mantik_->AdAra(); EkranaYaz(); Bildir(s); }
void KontrolEkrani::Image8_Click() { EkrandanOku(); Sonuc s = mantik_->Kaydet(); EkranaYaz(); Bildir(s); }

void KontrolEkrani::Image7_Click() {
  EkrandanOku();
  mantik_->YeniKayit();
  EkranaYaz();
  // The definition's adKutusu must be the number of one of its boxes, or this lookup gives a null
  // widget.
  kutular_[tanim_.adKutusu]->setFocus();
}

void KontrolEkrani::Image9_Click() {
  EkrandanOku();
  mantik_->Temizle();
  EkranaYaz();
  kutular_[tanim_.adKutusu]->setFocus();
}

// Asks first and deletes only on a "yes"; the screen is refreshed either way. Command24_Click also
// ends here after storing a key.
void KontrolEkrani::Image10_Click() {
  EkrandanOku();
  const QString soru = mantik_->SilSorusu();
  if (ui::Dialogs().Ask(window(), soru, QString(), false, ui::Answer::Yes) == ui::Answer::Yes) mantik_->Sil();
  EkranaYaz();
}

void KontrolEkrani::Image11_Click() {
  EkrandanOku();
  // Only for definitions that ask for it; the others open the grid on an empty table as well.
  if (tanim_.bosTablodaIzgaraAcilmaz && tablo_.RecordCount() == 0) return;
  // The grid starts at the logic's position, and the position it returns goes to IzgaradanDonus to
  // be shown.
  const int konum = ui::PickFromGrid(window(), izgara_, tablo_, mantik_->Konum());
  IzgaradanDonus(konum);
}

// Stores the boxes as they stand on screen, so corrections not yet saved to the sheet's row go
// into the key too. The booklet and the exam number are checked first, because AnahtarYaz relies
// on both, and the sheet is offered for deletion only after the key is stored.
void KontrolEkrani::Command24_Click() {
  EkrandanOku();
  const QString kitapcik = mantik_->Kutu(tanim_.kitapcikKutusu);
  if (!KitapcikGecerli(tanim_.tur, kitapcik)) {
    // The other types return without a message.
    if (tanim_.tur == sinav::SinavTuru::OSS || tanim_.tur == sinav::SinavTuru::YGS)
      ui::Mesaj(window(), QStringLiteral("Kitapçık türünü kontrol edin"));
    return;
  }
  const QString sinavNo = kabuk_.Baglam().SinavNo(tanim_.tur);
  if (sinavNo.isEmpty()) {
    ui::Mesaj(window(), QStringLiteral("Sınav no girilmedi"));
    return;
  }
  startup::Oturum& o = kabuk_.Oturum();
  // Both targets start out null. A type that sets no gecici has no working row to write, and a key
  // table that is not open makes AnahtarYaz fail, which ends in the message below.
  AnahtarHedefi hedef;
  switch (tanim_.tur) {
    case sinav::SinavTuru::OSS:
      hedef.cevap = o.TabloCevap.get();
      hedef.gecici = o.TabloGecicicevap.get();
      // Points at the exam context's own counts; they are read during the AnahtarYaz call below.
      hedef.sorular = &kabuk_.Baglam().Soru(sinav::SinavTuru::OSS);
      break;
    case sinav::SinavTuru::YGS: hedef.cevap = o.TabloCevap2.get(); break;
    case sinav::SinavTuru::SBS: hedef.cevap = o.TabloCevap1.get(); break;
    case sinav::SinavTuru::DBS:
      hedef.cevap = o.TabloDbsCevap.get();
      hedef.gecici = o.TabloDbsGecicicevap.get();
      break;
    case sinav::SinavTuru::LYS1: hedef.cevap = o.TabloCevap3.get(); break;
    case sinav::SinavTuru::LYS2: hedef.cevap = o.TabloCevap4.get(); break;
    case sinav::SinavTuru::LYS3: hedef.cevap = o.TabloCevap5.get(); break;
    case sinav::SinavTuru::LYS4: hedef.cevap = o.TabloCevap6.get(); break;
    case sinav::SinavTuru::TANI: hedef.cevap = o.TabloCevap7.get(); break;
  }
  const db::Status s =
      AnahtarYaz(tanim_.tur, sinavNo, kitapcik, [this](int no) { return mantik_->Kutu(no); }, hedef);
  if (!s) {
    // The key sheet is not offered for deletion while it is the only copy of the key.
    ui::Mesaj(window(), QStringLiteral("Cevap anahtarı yazılamadı; kağıt silinmedi."), ui::Icon::Warning);
    return;
  }
  // The delete removes the current row: offer it only while that row is the sheet on screen.
  if (!mantik_->KayitGosteriliyor()) {
    // No row can be deleted in this case, so the success message is shown by itself.
    ui::Mesaj(window(), metin::AtamaTamam);
    return;
  }
  // Set before the call, as the success text is left to the logic and no message of its own is
  // shown on this path.
  mantik_->BekleyenDurum = metin::AtamaTamam + ui::SatirSonu;
  Image10_Click();
}

}  // namespace sheets
