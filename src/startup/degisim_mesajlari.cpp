#include "startup/degisim_mesajlari.h"

#include <QDir>
#include <QStringList>

#include "platform/ui/dialogs.h"

namespace startup {

namespace {

QString Satirlar(const QStringList& satirlar) { return satirlar.join(ui::SatirSonu); }

// The second line of both refusals of a name the step needs.
QString AdiKaldirin() {
  return QStringLiteral(
      "Dosya değişimi bu adı kullanır; onu kaldırıp yeniden deneyiniz. "
      "Hiçbir dosyaya dokunulmadı.");
}

}  // namespace

QString Yerel(const QString& yol) { return QDir::toNativeSeparators(yol); }

QString AdimHataMesaji(const QString& dosya, const char* adim) {
  return QStringLiteral("%1: %2 başarısız. Dosya olduğu gibi bırakıldı.")
      .arg(dosya, QString::fromUtf8(adim));
}

QString BaskaProgramdaAcikMesaji(const QString& yol) {
  return Satirlar({QStringLiteral("%1 dosyası başka bir programda açık.").arg(Yerel(yol)),
                   QStringLiteral("Lütfen o programı kapatıp yeniden deneyiniz; hiçbir dosyaya "
                                  "dokunulmadı.")});
}

QString DuzDosyaDegilMesaji(const QString& yol) {
  return Satirlar({QStringLiteral("%1 adını düz bir dosya değil, bir klasör, kısayol ya da özel "
                                  "bir dosya taşıyor.")
                       .arg(Yerel(yol)),
                   AdiKaldirin()});
}

QString AdKullanimdaMesaji(const QString& yol) {
  return Satirlar({QStringLiteral("%1 dosyası zaten var ve onu bu programın yaptığını gösteren "
                                  "bir kayıt yok.")
                       .arg(Yerel(yol)),
                   AdiKaldirin()});
}

QString GunlukKatilamadiMesaji(const QString& yol) {
  return Satirlar({QStringLiteral("%1 dosyasının yanındaki günlük dosyası (-wal, -shm) "
                                  "veritabanına katılamadı.")
                       .arg(Yerel(yol)),
                   QStringLiteral("Hiçbir dosyaya dokunulmadı.")});
}

QString KlasordeProgramAcikMesaji(const QString& klasor) {
  return Satirlar({QStringLiteral("%1 klasöründe program şu anda açık.").arg(Yerel(klasor)),
                   QStringLiteral("Lütfen önce o programı kapatınız; bu klasördeki dosyalara "
                                  "dokunulmadı.")});
}

QString DegisimSirasindaAcildiMesaji(const QString& yol) {
  return Satirlar(
      {QStringLiteral("%1 dosyası değişim sırasında başka bir programda açıldı.").arg(Yerel(yol)),
       QStringLiteral("Değişim geri alındı, dosyalar eski hâlinde. Lütfen o programı kapatıp "
                      "yeniden deneyiniz.")});
}

QString SonradanAcildiMesaji(const QString& yol) {
  return Satirlar(
      {QStringLiteral("%1 dosyası değişim sırasında başka bir programda açıldı.").arg(Yerel(yol)),
       QStringLiteral("Yeni dosyalar yerine kondu; o program bu dosyanın eski hâlini kullanıyor, "
                      "yazdıkları ona gider. Lütfen o programı kapatınız.")});
}

QString AcildiCumlesi(const QString& yol) {
  return QStringLiteral("%1 dosyası değişim sırasında başka bir programda açıldı").arg(Yerel(yol));
}

QString DiskeYazilmadiCumlesi(const QString& ad) {
  return QStringLiteral("%1 yerine kondu, ancak klasör diske yazılamadı").arg(ad);
}

QString DiskeYazilamadiMesaji(const QString& klasor, const QString& neden) {
  return Satirlar(
      {QStringLiteral("%1 klasöründeki dosya adı değişikliği diske yazılamadı.").arg(Yerel(klasor)),
       neden});
}

}  // namespace startup
