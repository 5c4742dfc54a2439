// The mailing run of the e-mail window ("&Gönder").
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <vector>

#include "mail/e_posta.h"
#include "mail/e_posta_ayarlari.h"
#include "mail/posta_gonder.h"
#include "mail/sonuc_metni.h"
#include "platform/text/codepage.h"
#include "platform/text/dates.h"
#include "platform/ui/dialogs.h"
#include "startup/sinav_ini.h"

namespace mail {

namespace {

// Ends both closing texts, because list1_ can hold students even when no mail failed: those
// without a usable address are listed but not counted.
const QString kBitti = QStringLiteral("Gönderilmeyen listesini kontrol ediniz.");

// One results row of the walk and the parent found for it.
struct Ogrenci {
  QString no;
  // Taken during the walk so that the sending pass can return to this row after the recordset has
  // moved on to the end.
  db::Bookmark satir = 0;
  bool veliVar = false;
  QString soyadi;
  QString adres;
  bool gonderilecek = false;
};

QString Metin(const db::Value& v) { return db::IsNull(v) ? QString() : v.toString(); }

// A failure that will fail every mail after it too: the server, the connection or the login.
bool BaglantiHatasi(smtp::Failure f) {
  return f == smtp::Failure::Connect || f == smtp::Failure::Login || f == smtp::Failure::NoTls;
}

}  // namespace

// Looks up SinavNoSBS in SabitTablosu through the S_NO index and copies institution and date into
// baglam_. An early return or an empty value leaves the field as it was, so the mails then carry
// the text baglam_ already held.
void ePosta::KurumVeTarihiYenile() {
  db::Recordset* sabit = veri_.SabitTablosu.get();
  if (!sabit || !sabit->SetIndex(QStringLiteral("S_NO")).ok() || sabit->RecordCount() == 0) return;
  if (!sabit->Seek({baglam_.SinavNoSBS})) return;
  const QString kurum = Metin(sabit->Get(QStringLiteral("der_adi")));
  if (!kurum.isEmpty()) baglam_.KurumSBS = kurum;
  const db::Value tarih = sabit->Get(QStringLiteral("tarih"));
  if (db::IsNull(tarih)) return;
  // The column may hold a real date or plain text; only a real date goes through KisaTarih, text
  // is taken as stored.
  const QString t = tarih.typeId() == QMetaType::QDateTime ? text::KisaTarih(tarih.toDateTime()) : tarih.toString();
  if (!t.isEmpty()) baglam_.TarihSBS = t;
}

// Works in two passes. The first walks the results and notes each student's parent, so the number
// of mails is known before the user confirms; the second goes back to each row by bookmark, builds
// both texts, writes the files and sends.
void ePosta::Command2_Click() {
  // Only the emptiness test trims; the password goes to the server exactly as typed, blanks
  // included.
  const QString sifre = text1_[1]->text();
  if (sifre.trimmed().isEmpty()) {
    ui::Mesaj(this, QStringLiteral("Şifrenizi girmediniz"));
    return;
  }
  if (sinavTuruAdi_.isEmpty() || !veri_.SonucTablosu || !veri_.VeliTablosu) {
    ui::Mesaj(this, QStringLiteral("Gönderilecek SBS sınavı yok."));
    return;
  }
  list1_->clear();
  const QDir klasor(programKlasoru_);
  // The password, text1_[1], is left out of the saved lines. The file is positional, so the order
  // here has to stay as it is for whoever reads it.
  const QStringList ayarlar = {text1_[0]->text(), text1_[2]->text(), text1_[3]->text(),
                               text1_[4]->text(), text1_[5]->text(), check1_->isChecked() ? "1" : "0"};
  if (!startup::SinavIniSatirlariYaz(klasor.filePath(QString::fromLatin1(kEPostaIni)), ayarlar).ok())
    ui::Mesaj(this, QStringLiteral("ePosta.ini yazılamadı."));
  // Into the window's copy of the exam: the exam context may stand on another SBS exam by now.
  KurumVeTarihiYenile();

  // The walk in student-number order, with each student's parent.
  db::Recordset& sonuc = *veri_.SonucTablosu;
  db::Recordset& veli = *veri_.VeliTablosu;
  std::vector<Ogrenci> ogrenciler;
  // Without this index no parent is looked up, and every student of the walk ends up in list1_ as
  // not mailable.
  const bool derno = veli.SetIndex(QStringLiteral("Derno")).ok();
  if (sonuc.SetIndex(QStringLiteral("E_DERNO")).ok()) {
    for (sonuc.MoveFirst(); !sonuc.IsEOF(); sonuc.MoveNext()) {
      Ogrenci o;
      o.no = Metin(sonuc.Get(QStringLiteral("E_DERNO")));
      o.satir = sonuc.GetBookmark();
      if (derno && veli.RecordCount() > 0 && veli.Seek({o.no})) {
        o.veliVar = true;
        o.soyadi = Metin(veli.Get(QStringLiteral("Soyadi")));
        o.adres = Metin(veli.Get(QStringLiteral("ePostasi")));
      }
      // veliVar alone is not enough: a parent with an empty or malformed address is treated like a
      // missing one.
      o.gonderilecek = o.veliVar && AdresKullanilir(o.adres);
      ogrenciler.push_back(o);
    }
  }
  // With a count of 0 no question is asked, and the second pass merely fills list1_. Answering no
  // returns here, after the list was cleared and the settings were saved.
  const auto sayi = std::count_if(ogrenciler.begin(), ogrenciler.end(), [](const Ogrenci& o) { return o.gonderilecek; });
  // One click would otherwise mail every parent again.
  if (sayi > 0 && !ui::EvetMi(this, QString::number(sayi) + QStringLiteral(" veliye e-posta gönderilecek. Devam edilsin mi?")))
    return;

  SinavMetinleri sinav;
  sinav.sinavNo = baglam_.SinavNoSBS;
  sinav.sinavTuruAdi = sinavTuruAdi_;
  sinav.kurum = baglam_.KurumSBS;
  sinav.tarih = baglam_.TarihSBS;
  const sinav::SoruSayilari& soru = baglam_.Soru(sinav::SinavTuru::SBS);
  sinav.soruFen = soru[QStringLiteral("SoruFen")];
  sinav.soruMat = soru[QStringLiteral("SoruMat")];
  sinav.soruTur = soru[QStringLiteral("SoruTur")];
  sinav.soruSos = soru[QStringLiteral("SoruSos")];
  sinav.soruIng = soru[QStringLiteral("SoruIng")];
  sinav.ogrenciSayisi = sonuc.RecordCount();

  const Baglanti baglanti = BaglantiSec(check1_->isChecked(), text1_[3]->text());
  smtp::Account hesap;
  hesap.server = text1_[2]->text();
  hesap.port = baglanti.port;
  hesap.security = baglanti.guvenlik;
  hesap.user = text1_[0]->text();
  hesap.password = sifre;
  hesap.caFile = guvenilenSertifika_;

  int gonderilemeyen = 0;
  bool durdurmaSoruldu = false;
  bool durduruldu = false;
  for (std::size_t i = 0; i < ogrenciler.size() && !durduruldu; ++i) {
    const Ogrenci& o = ogrenciler[i];
    // Listed but not added to gonderilemeyen, which counts only mails that were due. With 10
    // students, 3 of them without an address and 1 failed mail, the list shows 4 and the label
    // says 1.
    if (!o.gonderilecek) {
      list1_->addItem(o.no);
      continue;
    }
    // SonucMetni and HtmlKarneOlustur read whatever row the recordset stands on, so it must be
    // moved before either is called; going on after a failure would send another student's
    // results.
    if (!sonuc.SetBookmark(o.satir).ok()) {
      list1_->addItem(o.no);
      ++gonderilemeyen;
      continue;
    }
    const QString durumMetni = o.no + QLatin1Char(' ') + o.adres;  // DurumMetni
    // Each attachment is sent as written to its file, even when the file could not be written,
    // so no mail ever carries an earlier student's file.
    Gonderilecek posta;
    posta.adres = o.adres;
    const QString metin = SonucMetni(sonuc, o.soyadi, sinav);
    text2_->setPlainText(metin);
    (void)startup::SinavIniSatirlariYaz(klasor.filePath(QString::fromLatin1(kSonucTxt)), {metin});
    // SonucMetni ends without a line break, so the attachment adds one; the mail body below uses
    // the text without it.
    posta.sonucTxt = text::ToCp1254(metin) + "\r\n";
    const QString karne = HtmlKarneOlustur(sonuc, sinav);
    text2_->setPlainText(karne);
    (void)startup::SinavIniSatirlariYaz(klasor.filePath(QString::fromLatin1(kSonucHtm)), {karne});
    posta.sonucHtm = text::ToCp1254(karne) + "\r\n";
    // No separator is needed: metin itself starts with two line breaks, which set it off from the
    // note.
    posta.govde = mesaj_->toPlainText() + metin;

    smtp::Result r = PostaGonder(hesap, text1_[4]->text(), text1_[5]->text(), posta);
    // Asked only with the SSL box off. With it on, NoTls falls through to the failure branch below
    // and the connection is never downgraded.
    if (r.failure == smtp::Failure::NoTls && !check1_->isChecked()) {
      // The server offers no STARTTLS and nothing was sent yet: the user decides, once.
      if (ui::EvetMi(this, QStringLiteral("Sunucu şifreli bağlantı sunmuyor. Şifreniz şifrelenmeden gönderilsin mi?"))) {
        // Set on the account shared by the whole loop, so the remaining mails also go without TLS
        // and the question does not come back for each one.
        hesap.security = smtp::Security::None;
        r = PostaGonder(hesap, text1_[4]->text(), text1_[5]->text(), posta);
      } else {
        durduruldu = true;
      }
    }
    if (durduruldu) {
      // Starts at i, since the current student's mail was not sent and is not listed yet.
      for (std::size_t j = i; j < ogrenciler.size(); ++j) {
        list1_->addItem(ogrenciler[j].no);
        if (ogrenciler[j].gonderilecek) ++gonderilemeyen;
      }
      break;
    }
    if (!r.ok()) {
      list1_->addItem(o.no);
      ++gonderilemeyen;
      const QString hata = QStringLiteral("Hata") + ui::SatirSonu + r.reason;
      // A failure particular to one mail is shown each time. A connection failure would repeat for
      // every student, so it asks once; after a no, later ones are only listed and counted.
      if (!BaglantiHatasi(r.failure)) {
        ui::Mesaj(this, hata);
      } else if (!durdurmaSoruldu) {
        durdurmaSoruldu = true;
        if (ui::EvetMi(this, hata + ui::SatirSonu + QStringLiteral("Gönderim durdurulsun mu?"))) {
          durduruldu = true;
          // Starts at i + 1, because the current student was listed and counted above; starting at
          // i would enter that one twice.
          for (std::size_t j = i + 1; j < ogrenciler.size(); ++j) {
            list1_->addItem(ogrenciler[j].no);
            if (ogrenciler[j].gonderilecek) ++gonderilemeyen;
          }
        }
      }
    }
    label2_->setText(durumMetni);
    // setText only schedules a paint; repaint draws the label now, while this handler is still
    // running.
    label2_->repaint();
  }
  hesap.password.fill(QLatin1Char('\0'));
  label2_->setText(gonderilemeyen == 0
                       ? QStringLiteral("Tüm mesajlar tamam. ") + kBitti
                       : QString::number(gonderilemeyen) + QStringLiteral(" e-posta gönderilemedi. ") + kBitti);
}

}  // namespace mail
