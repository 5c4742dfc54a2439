#include "constants/sabit_penceresi.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QShowEvent>

#include "platform/ui/dialogs.h"
#include "sinav/baglam_yukle.h"

namespace constants {

namespace {

// Tells the user why the row was not stored; true when it was.
bool KayitBasarili(QWidget* pencere, const KayitSonucu& sonuc) {
  switch (sonuc.durum) {
    case KayitSonucu::Durum::SatirYok:
      ui::Mesaj(pencere,
                QString::fromUtf8("Bu sınavın sabit kaydı bulunamadı (silinmiş olabilir).\n"
                                  "Bilgiler kaydedilmedi."),
                ui::Icon::Critical);
      return false;
    case KayitSonucu::Durum::Hata: {
      if (sonuc.status.busy()) {
        ui::Mesaj(pencere, QString::fromUtf8(db::kBusyMessage), ui::Icon::Critical);
        return false;
      }
      // The database's reason on its own line, as every other save gives it: a full disk says so.
      QString metin = QString::fromUtf8("Bilgiler kaydedilemedi.");
      if (!sonuc.status.message().isEmpty()) metin += ui::SatirSonu + sonuc.status.message();
      ui::Mesaj(pencere,
                metin + ui::SatirSonu +
                    QString::fromUtf8("Kayıtlı bilgiler değiştirilmedi; yazdıklarınız pencerede "
                                      "duruyor. Sorunu giderip yeniden kaydedin."),
                ui::Icon::Critical);
      return false;
    }
    case KayitSonucu::Durum::Kaydedildi:
      break;
  }
  return true;
}

}  // namespace

SabitPenceresi::SabitPenceresi(shell::Kabuk& kabuk, sinav::SinavTuru tur, const QString& sinavNo,
                               QWidget* parent)
    : QDialog(parent), kabuk_(kabuk), tur_(tur), sinavNo_(sinavNo) {
  setWindowTitle(QString::fromUtf8("Sabitlerin Girilmesi"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
}

SabitPenceresi::~SabitPenceresi() = default;

startup::Oturum& SabitPenceresi::Oturum() const { return kabuk_.Oturum(); }

db::Recordset* SabitPenceresi::Tablo() const { return sinav::SabitTablosu(kabuk_.Oturum(), tur_); }

void SabitPenceresi::showEvent(QShowEvent* event) {
  // Not on every show: the window is shown again after a minimize, and must keep the typing.
  if (!yuklendi_) {
    yuklendi_ = true;
    Yukle();
    db::Recordset* tablo = Tablo();
    yeniSinavSatiri_ = tablo && SabitSatiriBul(*tablo, sinavNo_) && YeniSinavSatiri(*tablo);
  }
  QDialog::showEvent(event);
}

void SabitPenceresi::Kaydet() {
  db::Recordset* tablo = Tablo();
  if (!tablo) {
    ui::Mesaj(this,
              sinav::BaslikOneki(tur_) +
                  QString::fromUtf8("sabit tablosu açılamadı; bilgiler kaydedilemedi."),
              ui::Icon::Critical);
    return;
  }
  KaydaHazirla();
  const KayitSonucu sonuc =
      SabitSatiriniYaz(*tablo, sinavNo_, yeniSinavSatiri_,
                       [this, tablo](KayitSonucu& s) { AlanlariYaz(*tablo, s); });
  if (!KayitBasarili(this, sonuc)) return;
  // Every count, from the row as stored, so a card printed next carries them all.
  bool sayilarYazildi = true;
  if (SabitSatiriBul(*tablo, sinavNo_))
    sayilarYazildi = sinav::SoruSayilariniYukle(Oturum(), *tablo, kabuk_.Baglam(), tur_);
  BaglamaYaz();
  if (!sayilarYazildi)
    ui::Mesaj(this,
              QString::fromUtf8("Sabit değerler kaydedildi, ancak karnelerin okuduğu geçici cevap "
                                "satırı yazılamadı."),
              ui::Icon::Warning);
  if (!sonuc.reddedilenler.isEmpty()) {
    ui::Mesaj(this, ReddedilenlerMesaji(sonuc.reddedilenler), ui::Icon::Warning);
    // The user mends the first of them next; a total the form computes is mended through the
    // boxes it adds up.
    for (int indeks : sonuc.reddedilenKutular)
      if (QLineEdit* kutu = Kutu(indeks);
          kutu && kutu->isEnabled() && !kutu->isReadOnly() && kutu->focusPolicy() != Qt::NoFocus) {
        kutu->setFocus();
        break;
      }
    return;
  }
  close();
}

void SabitPenceresi::reject() { close(); }

void SabitPenceresi::closeEvent(QCloseEvent* event) {
  if (!kapandi_) {
    kapandi_ = true;
    kabuk_.MenuKilidiAc();
    kabuk_.Etkinlestir();
  }
  // Not QDialog::closeEvent: it would go round through reject() again.
  event->accept();
}

}  // namespace constants
