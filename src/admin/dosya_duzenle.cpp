#include "admin/dosya_duzenle.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

#include "admin/bakim.h"
#include "admin/bakim_adimi.h"
#include "admin/dogrulama.h"
#include "admin/dosya_islemleri.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "shell/kabuk.h"
#include "startup/kayit_dosyasi.h"
#include "startup/oturum.h"

namespace admin {

namespace {

struct Sikistirilan {
  const char* ad;
  const char* yedekAdi;
};
constexpr Sikistirilan kSikistirilanlar[] = {{"ygs.mdb", "ossyedek.mdb"}, {"dbs.mdb", "dbsyedek.mdb"}};

// The names one database's compaction makes its files under, by bare name: the compacted file,
// the live file's second name, and the old previous copy's while it is replaced.
QStringList AraAdlar(const Sikistirilan& s) {
  const QString yedek = QString::fromUtf8(s.yedekAdi);
  return {QString::fromUtf8(kSikistirilmis), yedek + QStringLiteral(".yeni"),
          yedek + QStringLiteral(".eski")};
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

// Makes the names a compaction makes its files under free for it: those the record of an earlier
// run names go with their journals, then that record. Anything else under one of them, or under
// the record's name, refuses the compaction before it touches anything. nullopt when the names
// are free; else the message that refuses.
std::optional<QString> AraAdlariHazirla(const QString& klasor) {
  const QString kayit = KayitYolu(klasor);
  const Sikistirilan* kaydedilen = nullptr;
  if (QFileInfo::exists(kayit) || QFileInfo(kayit).isSymLink()) {
    QString neden;  // a record that cannot be read is none of ours either
    const std::optional<QByteArray> metin = startup::KaydiOku(kayit, neden);
    for (const Sikistirilan& s : kSikistirilanlar)
      if (metin && *metin == KayitMetni(s)) kaydedilen = &s;
    if (!kaydedilen) return AlinmisAd(klasor, {QString::fromLatin1(kSikistirmaKaydi)});
  }
  const QStringList kaydinAdlari = kaydedilen ? AraAdlar(*kaydedilen) : QStringList();
  QStringList digerleri;
  for (const Sikistirilan& s : kSikistirilanlar)
    for (const QString& ad : AraAdlar(s))
      if (!kaydinAdlari.contains(ad) && !digerleri.contains(ad)) digerleri << ad;
  if (const std::optional<QString> red = AlinmisAd(klasor, digerleri)) return red;
  if (!kaydedilen) return std::nullopt;
  bool tamam = true;
  for (const QString& ad : kaydinAdlari)
    tamam = VeritabaniDosyasiniSil(QDir(klasor).filePath(ad)) && tamam;
  if (!tamam || !startup::KaydiSil(kayit))
    return AdimHataMesaji(QString::fromUtf8(kaydedilen->ad), kSikistirma);
  return std::nullopt;
}

startup::Veritabani Turu(const QString& ad) {
  for (const VeritabaniDosyasi& v : kVeritabanlari)
    if (ad == QString::fromUtf8(v.ad)) return v.tur;
  return startup::Veritabani::Ygs;
}

// Copies both databases to the backup folder `girilen`: both copies complete and verified under
// temporary names, then both renamed into place. False after a failure, whose message it shows.
bool YedegeKopyala(shell::Kabuk& kabuk, const QString& girilen) {
  QWidget* pencere = kabuk.Pencere();
  const QString programKlasoru = kabuk.Oturum().programKlasoru;
  const QString klasorYolu = YedekKlasoru(girilen, programKlasoru);
  if (klasorYolu.isEmpty()) {
    ui::Mesaj(pencere, KlasorHataMesaji(kYedekAlinamadi));
    return false;
  }
  // Another program folder is that program's own while it runs: not even its marker is resolved.
  if (const std::optional<QString> red = CalisanProgramKlasoru(klasorYolu, kYedekAlinamadi)) {
    ui::Mesaj(pencere, *red);
    return false;
  }
  // A swap of this folder's pair cut off earlier is resolved before the folder is written to.
  if (const std::optional<QString> red = YedekKlasorunuHazirla(klasorYolu, kYedekAlinamadi)) {
    ui::Mesaj(pencere, *red);
    return false;
  }
  const QDir klasor(klasorYolu), kaynak(programKlasoru);
  bool varOlan = false;
  for (const VeritabaniDosyasi& v : kVeritabanlari)
    varOlan = varOlan || QFileInfo::exists(klasor.filePath(QString::fromUtf8(v.ad)));
  if (varOlan && !ui::EvetMi(pencere, QString::fromUtf8(kYedekUzerineYaz))) return true;

  // The marker lives beside the pair it swaps: a start of the program never waits on this drive.
  CiftNiyeti niyet;
  if (const std::optional<QString> red = DegisimiBaslat(klasorYolu, Saklama::Eski, niyet)) {
    ui::Mesaj(pencere, *red);
    return false;
  }
  const QString kalanMesaji = QString::fromUtf8(kYedekteDegisimKaldi);
  const std::array<Degisim, 2> cift = startup::CiftAdlari(Saklama::Eski);
  for (size_t i = 0; i < cift.size(); ++i) {
    const QString ad = QString::fromUtf8(kVeritabanlari[i].ad);
    const QString yeni = klasor.filePath(cift[i].yeni);
    const char* hata = nullptr;
    if (!Kopyala(kaynak.filePath(ad), yeni))
      hata = kYedekleme;
    else if (!VeritabaniSaglam(yeni, kVeritabanlari[i].tur))
      hata = kDogrulama;
    if (hata) {
      const QString mesaj = AdimHataMesaji(ad, hata);
      ui::Mesaj(pencere,
                KopyalariBirak(klasorYolu, niyet) ? mesaj : mesaj + ui::SatirSonu + kalanMesaji);
      return false;
    }
  }
  const CiftSonucu sonuc = CiftiYerineKoy(klasorYolu, niyet);
  if (!sonuc.tamam)
    ui::Mesaj(pencere, sonuc.kayitKaldi ? sonuc.mesaj + ui::SatirSonu + kalanMesaji : sonuc.mesaj);
  return sonuc.tamam;
}

}  // namespace

const char* VeritabaniSikistir(const QString& klasorYolu, const char* ad, const char* yedekAdi,
                               QString* neden) {
  const QDir klasor(klasorYolu);
  const QString kaynak = klasor.filePath(QString::fromUtf8(ad));
  const QString sikistirilmis = klasor.filePath(QString::fromUtf8(kSikistirilmis));
  const QString yedek = klasor.filePath(QString::fromUtf8(yedekAdi));
  const QString eskiYedek = yedek + QStringLiteral(".eski");
  const QString yeniYedek = yedek + QStringLiteral(".yeni");
  const Sikistirilan sikistirilan{ad, yedekAdi};
  const QString kayit = KayitYolu(klasorYolu);
  if (const std::optional<QString> red = AraAdlariHazirla(klasorYolu)) {
    if (neden) *neden = *red;
    return kSikistirma;
  }
  // Written before the first of its names is made: only this record tells the next run that the
  // files under them are this run's, whatever step the run is cut off at.
  if (!startup::KaydiYaz(kayit, KayitMetni(sikistirilan))) return kSikistirma;
  // The record goes once none of its names is left; else the next run removes what is.
  auto kaydiKapat = [&] {
    if (!AlinmisAd(klasorYolu, AraAdlar(sikistirilan))) startup::KaydiSil(kayit);
  };
  auto birak = [&](const char* adim) {
    VeritabaniDosyasiniSil(sikistirilmis);
    VeritabaniDosyasiniSil(yeniYedek);
    kaydiKapat();
    return adim;
  };

  TabloSayilari sayilar;
  {
    std::unique_ptr<db::Database> veritabani = db::Database::Open(kaynak);
    if (!veritabani) return birak(kSikistirma);
    std::optional<TabloSayilari> okunan = TabloSayilariniOku(*veritabani);
    if (!okunan || !AdimGecer(BakimAdimi::SikistirmaOncesi, kaynak) ||
        !veritabani->CompactTo(sikistirilmis).ok())
      return birak(kSikistirma);
    sayilar = std::move(*okunan);
  }
  if (!DosyayiEsitle(sikistirilmis) || !AdimGecer(BakimAdimi::SikistirmaSonrasi, sikistirilmis))
    return birak(kSikistirma);
  if (!VeritabaniSaglam(sikistirilmis, Turu(QString::fromUtf8(ad)), &sayilar) ||
      !AdimGecer(BakimAdimi::DogrulamaSonrasi, sikistirilmis))
    return birak(kDogrulama);

  // A viewer opened meanwhile would have its journal left beside the compacted file; one that
  // ended without closing left its journal beside the previous copy, which is replaced next.
  if (const std::optional<QString> acik =
          BaskaProgramdaAcik(klasorYolu, {QString::fromUtf8(ad), QString::fromUtf8(yedekAdi)})) {
    if (neden) *neden = BaskaProgramdaAcikMesaji(*acik);
    return birak(kYerineKoyma);
  }
  for (const QString& yol : {kaynak, yedek})
    if (QFileInfo::exists(yol) && !db::Database::FoldJournal(yol)) {
      if (neden) *neden = GunlukKatilamadiMesaji(yol);
      return birak(kYerineKoyma);
    }

  // The previous copy: the live file under a second name, renamed over the old copy, which is
  // itself kept under another name until the compacted file has taken its place.
  const bool yedekVardi = QFileInfo::exists(yedek);
  if ((yedekVardi && !IkinciAd(yedek, eskiYedek)) || !IkinciAd(kaynak, yeniYedek) ||
      !YerineKoy(yeniYedek, yedek)) {
    VeritabaniDosyasiniSil(eskiYedek);
    return birak(kYedekleme);
  }
  if (!AdimGecer(BakimAdimi::YedekKonduktan, kaynak) || !YerineKoy(sikistirilmis, kaynak)) {
    if (yedekVardi) YerineKoy(eskiYedek, yedek);
    else VeritabaniDosyasiniSil(yedek);
    return birak(kYerineKoyma);
  }
  VeritabaniDosyasiniSil(eskiYedek);
  kaydiKapat();
  return nullptr;
}

void DosyaDuzenle(shell::Kabuk& kabuk) {
  kabuk.MenuKilitle();
  startup::Oturum& oturum = kabuk.Oturum();
  const auto reddet = [&kabuk](const QString& mesaj) {
    ui::Mesaj(kabuk.Pencere(), mesaj);
    kabuk.DurumYaz(QString::fromUtf8(kDuzenlemeTamamlanamadi), true);
    kabuk.MenuKilidiAc();
  };
  if (BaskaBaglantiVar(oturum)) return reddet(QString::fromUtf8(kBaskaPenceredeAcik));
  QStringList dosyalar;
  for (const Sikistirilan& s : kSikistirilanlar)
    dosyalar << QString::fromUtf8(s.ad) << QString::fromUtf8(s.yedekAdi);
  if (const std::optional<QString> acik = BaskaProgramdaAcik(oturum.programKlasoru, dosyalar))
    return reddet(BaskaProgramdaAcikMesaji(*acik));
  // Both databases' names are looked at before the first is compacted: a refusal touches nothing.
  if (const std::optional<QString> red = AraAdlariHazirla(oturum.programKlasoru))
    return reddet(*red);
  kabuk.DurumYaz(QString::fromUtf8(kDuzenlemeYapiliyor), true);
  VeritabanlariniKapat(oturum);

  bool hepsi = true, yedek = true;
  for (const Sikistirilan& s : kSikistirilanlar) {
    QString neden;
    if (const char* adim = VeritabaniSikistir(oturum.programKlasoru, s.ad, s.yedekAdi, &neden)) {
      hepsi = false;
      QString mesaj = AdimHataMesaji(QString::fromUtf8(s.ad), adim);
      if (!neden.isEmpty()) mesaj += ui::SatirSonu + neden;
      ui::Mesaj(kabuk.Pencere(), mesaj);
    }
  }

  const std::optional<QString> girilen =
      ui::Dialogs().Input(kabuk.Pencere(), QString::fromUtf8(kYedekKlasoruSor), QString(), QString());
  if (girilen && !girilen->isEmpty() && !YedegeKopyala(kabuk, *girilen)) yedek = false;

  if (!VeritabanlariniYenidenAc(kabuk)) return;
  // The line says what the messages said: compacted files are compacted, whatever the copy did.
  const char* durum = !hepsi  ? kDuzenlemeTamamlanamadi
                      : yedek ? kDuzenlemeTamamlandi
                              : kDuzenlendiYedekYok;
  kabuk.DurumYaz(QString::fromUtf8(durum), true);
  kabuk.MenuKilidiAc();
}

}  // namespace admin
