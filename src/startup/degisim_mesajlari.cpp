/*
 * Builds the Turkish texts the user reads, keeping no state but two constant tables made on first
 * use. Most messages are lists of lines joined by Satirlar, with their paths passed through Yerel.
 * The clause dokunulmadi comes in without a capital or full stop, so that it can follow a
 * semicolon as it is or be made a sentence by Cumle. BilinenAdla works the other way: it takes a
 * finished reason apart and rewrites single lines.
 */
#include "startup/degisim_mesajlari.h"

#include <QDir>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <iterator>

#include "platform/db/status.h"
#include "platform/text/system_error.h"
#include "platform/ui/dialogs.h"

namespace startup {

namespace {

// What Dokunulmadi says, as a sentence of its own. A folder's path starts as it is written.
QString Cumle(const QString& dokunulmadi) {
  const QString hicbir = QStringLiteral("hiçbir");
  QString cumle = dokunulmadi;
  // Only the fixed wording is capitalised: "hiçbir dosyaya..." becomes "Hiçbir dosyaya...", while
  // a clause that opens with a path keeps its first letter, since changing it would name another
  // folder.
  if (cumle.startsWith(hicbir)) cumle.replace(0, 1, QStringLiteral("H"));
  return cumle + QLatin1Char('.');
}

// The second line of both refusals of a name the step needs.
QString AdiKaldirin(const QString& dokunulmadi) {
  return QStringLiteral("Dosya değişimi bu adı kullanır; onu kaldırıp yeniden deneyiniz. %1")
      .arg(Cumle(dokunulmadi));
}

}  // namespace

QString Yerel(const QString& yol) { return QDir::toNativeSeparators(yol); }

QString AdimBasarisiz(const QString& dosya, const char* adim) {
  return QStringLiteral("%1: %2 başarısız.").arg(dosya, QString::fromUtf8(adim));
}

QString AdimHataMesaji(const QString& dosya, const char* adim) {
  return AdimBasarisiz(dosya, adim) + QStringLiteral(" Dosya olduğu gibi bırakıldı.");
}

// Works line by line, and changes a line only when both its start (a working file's name) and its
// reason (a text in sistemin) match in full. Anything else passes through untouched.
QString BilinenAdla(const QString& neden, const QString& kopya, const QString& dosya) {
  // Every text the system's error codes read, and SQLite's own where it kept none.
  static const QSet<QString> sistemin = [] {
    QSet<QString> metinler{QString::fromUtf8(db::kIoMessage)};
    for (int kod = 1; kod < 256; ++kod) metinler.insert(text::SystemErrorText(kod));
    return metinler;
  }();
  const QString k = Yerel(kopya), d = Yerel(dosya);
  // The names are in native form, as the compared lines must be. The pair file's plain name is not
  // listed, because a line that starts with it already names the right file.
  const QString baslar[] = {k, k + QStringLiteral("-journal"), k + QStringLiteral("-wal"),
                            d + QStringLiteral("-journal"), d + QStringLiteral("-wal")};
  // The database layer's own form of a file it could not open or make: "<yol> (<neden>)" after
  // its verb.
  static const QString acilamadi[] = {QStringLiteral("Veritabanı açılamadı: "),
                                      QStringLiteral("Veritabanı oluşturulamadı: ")};
  QStringList satirlar = neden.split(ui::SatirSonu);
  for (QString& satir : satirlar)
    for (const QString& bas : baslar) {
      // The 2 counts the colon and the space. With the copy /y/a.yeni (9 characters) n is 11, so
      // "/y/a.yeni: R" turns into "/y/a: R" if R is a known reason. The colon in the match keeps
      // the copy's name from matching a line about its journal.
      if (const qsizetype n = bas.size() + 2;
          satir.startsWith(bas + QStringLiteral(": ")) && sistemin.contains(satir.mid(n))) {
        satir.replace(0, n, d + QStringLiteral(": "));
        break;
      }
      // Said as every other reason of the disk is: the pair file, then the reason.
      const auto fiil = std::find_if(std::begin(acilamadi), std::end(acilamadi), [&](const QString& f) {
        // Here the 2 counts the space and the opening bracket, and chopped(1) drops the closing
        // one, so that the bare reason is looked up.
        return satir.startsWith(f + bas + QStringLiteral(" (")) && satir.endsWith(u')') &&
               sistemin.contains(satir.mid(f.size() + bas.size() + 2).chopped(1));
      });
      if (fiil != std::end(acilamadi)) {
        satir = d + QStringLiteral(": ") + satir.mid(fiil->size() + bas.size() + 2).chopped(1);
        break;
      }
    }
  return satirlar.join(ui::SatirSonu);
}

QString Satirlar(const QStringList& satirlar) {
  QStringList dolu;
  // Callers can therefore pass an optional line without testing it; when all are empty the result
  // is empty too.
  for (const QString& s : satirlar)
    if (!s.isEmpty()) dolu << s;
  return dolu.join(ui::SatirSonu);
}

QString Sirala(const QStringList& adlar) {
  // No name gives an empty text and a single name comes back alone, so last() below is never
  // called on an empty list.
  if (adlar.size() < 2) return adlar.join(QString());
  // For A, B and C, mid(0, 2) gives "A, B", and the last name follows after " ve ".
  return adlar.mid(0, adlar.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" ve ") +
         adlar.last();
}

QString Dokunulmadi(const QString& klasor) {
  if (klasor.isEmpty()) return QStringLiteral("hiçbir dosyaya dokunulmadı");
  return QStringLiteral("%1 klasöründeki dosyalara dokunulmadı").arg(Yerel(klasor));
}

QString BaskaProgramdaAcikMesaji(const QString& yol, const QString& dokunulmadi) {
  return Satirlar(
      {QStringLiteral("%1 dosyası başka bir programda açık.").arg(Yerel(yol)),
       QStringLiteral("Lütfen o programı kapatıp yeniden deneyiniz; %1.").arg(dokunulmadi)});
}

QString DuzDosyaDegilMesaji(const QString& yol, const QString& dokunulmadi) {
  return Satirlar({QStringLiteral("%1 adını düz bir dosya değil, bir klasör, kısayol ya da özel "
                                  "bir dosya taşıyor.")
                       .arg(Yerel(yol)),
                   AdiKaldirin(dokunulmadi)});
}

QString AdKullanimdaMesaji(const QString& yol, const QString& dokunulmadi) {
  return Satirlar({QStringLiteral("%1 dosyası zaten var ve onu bu programın yaptığını gösteren "
                                  "bir kayıt yok.")
                       .arg(Yerel(yol)),
                   AdiKaldirin(dokunulmadi)});
}

QString AyniDosyaMesaji(const QString& okunan, const QString& yazilan, const QString& dokunulmadi) {
  // Both paths go in through one arg call, so a "%2" inside the first path is not taken for a
  // placeholder.
  return Satirlar({QStringLiteral("%1 ile %2 aynı dosya (bir kısayol, sabit bağlantı ya da "
                                  "bağlama üzerinden); bir dosya kendi yerine yazılamaz.")
                       .arg(Yerel(okunan), Yerel(yazilan)),
                   Cumle(dokunulmadi)});
}

QString KlasordeProgramAcikMesaji(const QString& klasor, const QString& dokunulmadi) {
  return Satirlar(
      {QStringLiteral("%1 klasöründe ya da o klasörle şu anda başka bir program çalışıyor.")
           .arg(Yerel(klasor)),
       QStringLiteral("Lütfen o program kapanınca ya da işini bitirince yeniden deneyiniz; %1.")
           .arg(dokunulmadi)});
}

QString KlasoreYazilamiyorMesaji(const QString& klasor, const QString& neden,
                                 const QString& dokunulmadi) {
  // An empty neden drops its line, leaving the folder line and the closing sentence.
  return Satirlar(
      {QStringLiteral("%1 klasörüne yazılamıyor.").arg(Yerel(klasor)), neden, Cumle(dokunulmadi)});
}

QString KlasorHataMesaji(const QString& bulunamayan, const char* kapanis) {
  QStringList s{QStringLiteral("Bir hata oluştu. Muhtemel sebepler:"),
                QStringLiteral("1 - Sürücü hazır değil ya da dolu olabilir"),
                QStringLiteral("2 - Girmiş olduğunuz klasör adı yanlış olabilir")};
  if (!bulunamayan.isEmpty()) s << QStringLiteral("%1 bulunamadı.").arg(Yerel(bulunamayan));
  s << QString::fromUtf8(kapanis);
  return Satirlar(s);
}

QString DiskeYazilamadiMesaji(const QString& klasor, const QString& neden) {
  return Satirlar(
      {QStringLiteral("%1 klasöründeki dosya adı değişikliği diske yazılamadı.").arg(Yerel(klasor)),
       neden});
}

}  // namespace startup
