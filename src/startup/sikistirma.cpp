#include "startup/sikistirma.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <cerrno>

#include "platform/db/database.h"
#include "platform/text/system_error.h"
#include "platform/ui/dialogs.h"
#include "startup/bakim_adimi.h"
#include "startup/baska_surecte_acik.h"
#include "startup/degisim_denetimi.h"
#include "startup/degisim_mesajlari.h"
#include "startup/dosya_adimlari.h"
#include "startup/kayit_dosyasi.h"

namespace startup {

namespace {

QString Satirlar(const QStringList& satirlar) { return satirlar.join(ui::SatirSonu); }

// The live file's second name while its compacted copy takes its place.
QString IkinciAdi(const Sikistirilan& s) {
  return QString::fromUtf8(s.yedekAdi) + QStringLiteral(".yeni");
}

// The names one database's compaction makes its files under, by bare name.
QStringList AraAdlar(const Sikistirilan& s) {
  return {QString::fromUtf8(kSikistirilmis), IkinciAdi(s)};
}

// The record a compaction writes before it makes any of those names: the database, then the
// names, one a line.
QByteArray KayitMetni(const Sikistirilan& s) {
  QByteArray metin = QByteArrayLiteral("sikistirma\n") + s.ad + '\n';
  for (const QString& ad : AraAdlar(s)) metin += ad.toLatin1() + '\n';
  return metin;
}

QString KayitYolu(const QString& klasor) {
  return QDir(klasor).filePath(QString::fromLatin1(kSikistirmaKaydi));
}

// One database's files during its compaction.
struct Yollar {
  QString canli, sikistirilmis, yedek, ikinci;
  Yollar(const QString& klasor, const Sikistirilan& s)
      : canli(QDir(klasor).filePath(QString::fromUtf8(s.ad))),
        sikistirilmis(QDir(klasor).filePath(QString::fromUtf8(kSikistirilmis))),
        yedek(QDir(klasor).filePath(QString::fromUtf8(s.yedekAdi))),
        ikinci(QDir(klasor).filePath(IkinciAdi(s))) {}
};

// Nothing renamed yet: the live file's second name goes before the compacted copy, so that a run
// cut off in between never reads as one whose live file was replaced.
bool AraDosyalariSil(const Yollar& y) {
  return VeritabaniDosyasiniSil(y.ikinci) && VeritabaniDosyasiniSil(y.sikistirilmis);
}

// The live file is compacted and its earlier state waits under its second name: that takes the
// previous copy's name. What a viewer that ended left beside the previous copy goes into it first.
bool OncekiKopyayiKoy(const Yollar& y) {
  return db::Database::FoldJournal(y.yedek) && YerineKoy(y.ikinci, y.yedek);
}

// "The live file is compacted but its earlier state could not take the previous copy's name, nor
// could the live file be put back": which file holds what.
QString YarimMesaji(const QString& neden, const Sikistirilan& s) {
  const QString ad = QString::fromUtf8(s.ad), yedek = QString::fromUtf8(s.yedekAdi);
  return Satirlar({QStringLiteral("%1 ve %2 eski hâline döndürülemedi.").arg(neden, ad),
                   QStringLiteral("%1: sıkıştırılmış yeni dosya").arg(ad),
                   QStringLiteral("%1: %2 dosyasının sıkıştırılmadan önceki hâli; bir sonraki "
                                  "Dosya Düzenleme onu %3 yapar")
                       .arg(IkinciAdi(s), ad, yedek),
                   QStringLiteral("%1: önceki kopya, değişmedi").arg(yedek),
                   QStringLiteral("Hiçbir dosya silinmedi.")});
}

}  // namespace

std::optional<QString> SikistirmaAdlariniHazirla(const QString& klasor) {
  const QString kayit = KayitYolu(klasor);
  const auto kaydinMetni = [](const QByteArray& metin) {
    for (const Sikistirilan& s : kSikistirilanlar)
      if (metin == KayitMetni(s)) return &s;
    return static_cast<const Sikistirilan*>(nullptr);
  };
  const Sikistirilan* kaydedilen = nullptr;
  if (Var(kayit)) {
    QString neden;  // a record that cannot be read is none of ours either
    const std::optional<QByteArray> metin = KaydiOku(kayit, neden);
    if (metin) kaydedilen = kaydinMetni(*metin);
    if (!kaydedilen) return AdRed(kayit);
  }
  if (std::optional<QString> red = GeciciAdRed(
          kayit, [&](const QByteArray& metin) { return kaydinMetni(metin) != nullptr; }))
    return red;
  const QStringList kaydinAdlari = kaydedilen ? AraAdlar(*kaydedilen) : QStringList();
  QStringList digerleri;
  for (const Sikistirilan& s : kSikistirilanlar)
    for (const QString& ad : AraAdlar(s))
      if (!kaydinAdlari.contains(ad) && !digerleri.contains(ad)) digerleri << ad;
  if (std::optional<QString> red = AlinmisAd(klasor, digerleri)) return red;
  if (!kaydedilen) return std::nullopt;

  // The run the record is of was cut off. With its compacted copy still there (or the second name
  // still one with the live file) the live file was not replaced: what the run made goes. Without
  // it the live file is the compacted one, and its earlier state, the only copy of it, is put in
  // place as the previous copy.
  const Yollar y(klasor, *kaydedilen);
  const std::optional<Dugum> ikinci = DugumuBul(y.ikinci);
  const bool yerindeDegil = Var(y.sikistirilmis) || (ikinci && ikinci == DugumuBul(y.canli));
  const bool tamam = yerindeDegil ? AraDosyalariSil(y) : !Var(y.ikinci) || OncekiKopyayiKoy(y);
  if (!tamam || !KaydiSil(kayit))
    return AdimHataMesaji(QString::fromUtf8(kaydedilen->ad), kSikistirma);
  return std::nullopt;
}

SikistirmaSonucu Sikistir(const QString& klasor, const Sikistirilan& s,
                          const Sikistirici& sikistirici) {
  const QString ad = QString::fromUtf8(s.ad), yedekAdi = QString::fromUtf8(s.yedekAdi);
  const Yollar y(klasor, s);
  const QString kayit = KayitYolu(klasor);
  const auto basarisiz = [&](const char* adim, const QString& neden = QString()) {
    QString mesaj = AdimHataMesaji(ad, adim);
    if (!neden.isEmpty()) mesaj += ui::SatirSonu + neden;
    return SikistirmaSonucu{false, mesaj};
  };
  if (const std::optional<QString> red = SikistirmaAdlariniHazirla(klasor))
    return basarisiz(kSikistirma, *red);
  // Written before the first of its names is made: only this record tells the next run that the
  // files under them are this run's, whatever step the run is cut off at.
  if (!KaydiYaz(kayit, KayitMetni(s))) return basarisiz(kSikistirma);
  // The record goes once none of its names is left; else the next run resolves what is.
  const auto kaydiKapat = [&] { return !AlinmisAd(klasor, AraAdlar(s)) && KaydiSil(kayit); };
  const auto birak = [&](const char* adim, const QString& neden = QString()) {
    if (AraDosyalariSil(y)) kaydiKapat();
    return basarisiz(adim, neden);
  };

  if (const char* adim = sikistirici(y.canli, y.sikistirilmis)) return birak(adim);

  // Right before the renames: a viewer opened meanwhile would have its journal left beside the
  // compacted file; one that ended without closing left its journal beside a file replaced next.
  if (const std::optional<QString> acik = BaskaProgramdaAcik(klasor, {ad, yedekAdi}))
    return birak(kYerineKoyma, BaskaProgramdaAcikMesaji(*acik));
  for (const QString& yol : {y.canli, y.yedek})
    if (Var(yol) && !db::Database::FoldJournal(yol))
      return birak(kYerineKoyma, GunlukKatilamadiMesaji(yol));
  // Held open until the last look, so that their numbers stay theirs.
  const TutulanDosya eskiCanli(y.canli), eskiYedek(y.yedek);
  if (!IkinciAd(y.canli, y.ikinci)) return birak(kYedekleme);
  if (!AdimGecer(BakimAdimi::AdlandirmaOncesi, y.canli)) return birak(kYerineKoyma);
  AdDegisimi sonuc = AdiDegistir(y.sikistirilmis, y.canli);
  int hata = errno;
  if (sonuc == AdDegisimi::Olmadi) return birak(kYerineKoyma);

  // The live file is the compacted one: undone by putting its earlier state back. `mesaj` says it
  // all when that ends; `neden` starts the sentence of one that does not.
  const auto geriAl = [&](const QString& mesaj, const QString& neden) {
    const AdDegisimi geri = AdiDegistir(y.ikinci, y.canli);
    const int geriHata = errno;
    if (geri == AdDegisimi::Olmadi) return SikistirmaSonucu{false, YarimMesaji(neden, s)};
    if (geri == AdDegisimi::DiskeYazilmadi)
      return SikistirmaSonucu{
          false, Satirlar({mesaj, DiskeYazilamadiMesaji(klasor, text::SystemErrorText(geriHata))})};
    kaydiKapat();
    return SikistirmaSonucu{false, mesaj};
  };
  if (sonuc == AdDegisimi::DiskeYazilmadi)
    return geriAl(Satirlar({AdimHataMesaji(ad, kYerineKoyma),
                            DiskeYazilamadiMesaji(klasor, text::SystemErrorText(hata))}),
                  DiskeYazilmadiCumlesi(ad));
  // Right after the rename: a program that came to the live file in between is writing to its
  // earlier state, and its journal lies beside the compacted file.
  const auto geldi = [&](const QString& yol) {
    return geriAl(Satirlar({AdimHataMesaji(ad, kYerineKoyma), DegisimSirasindaAcildiMesaji(yol)}),
                  AcildiCumlesi(yol));
  };
  if (eskiCanli.dugum() && BaskaSurecteAcik(std::vector<Dugum>{*eskiCanli.dugum()}))
    return geldi(y.canli);
  for (const QString& yol : Gunlukleriyle(y.canli).mid(1))
    if (Var(yol)) return geldi(yol);
  if (const std::optional<QString> acik = BaskaProgramdaAcik(klasor, {yedekAdi}))
    return geldi(*acik);

  // The previous copy last: until now the old one is as it was.
  if (!AdimGecer(BakimAdimi::AdlandirmalarArasi, y.yedek))
    return geriAl(AdimHataMesaji(ad, kYedekleme),
                  QStringLiteral("%1 yerine konamadı").arg(yedekAdi));
  sonuc = AdiDegistir(y.ikinci, y.yedek);
  hata = errno;
  if (sonuc == AdDegisimi::Olmadi)
    return geriAl(AdimHataMesaji(ad, kYedekleme),
                  QStringLiteral("%1 yerine konamadı").arg(yedekAdi));
  const bool kapandi = kaydiKapat();
  const int kapanisHatasi = errno;
  if (sonuc == AdDegisimi::DiskeYazilmadi)
    return {
        false,
        Satirlar(
            {QStringLiteral("%1 sıkıştırıldı ve önceki hâli %2 dosyasına kondu.").arg(ad, yedekAdi),
             DiskeYazilamadiMesaji(klasor, text::SystemErrorText(hata))})};
  // The old previous copy is gone once replaced: a program that came to it can only be told of.
  if (eskiYedek.dugum() && BaskaSurecteAcik(std::vector<Dugum>{*eskiYedek.dugum()}))
    return {false, SonradanAcildiMesaji(y.yedek)};
  for (const QString& yol : Gunlukleriyle(y.yedek).mid(1))
    if (Var(yol)) return {false, SonradanAcildiMesaji(yol)};
  // The record gone but not on the disk: after a power cut the next run finds nothing to do.
  if (!kapandi) return {false, DiskeYazilamadiMesaji(klasor, text::SystemErrorText(kapanisHatasi))};
  return {};
}

}  // namespace startup
