#include "startup/cifti_degistir.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <cerrno>
#include <future>
#include <vector>

#include "platform/db/database.h"
#include "platform/text/system_error.h"
#include "platform/ui/dialogs.h"
#include "startup/bakim_adimi.h"
#include "startup/baska_surecte_acik.h"
#include "startup/degisim_denetimi.h"
#include "startup/degisim_mesajlari.h"
#include "startup/dosya_adimlari.h"

namespace startup {

namespace {

QString Satirlar(const QStringList& satirlar) { return satirlar.join(ui::SatirSonu); }

// "ygs.mdb", "dbs.mdb": the names the user knows the pair by.
QString Ad(size_t i) { return CiftAdlari(Saklama::Eski)[i].hedef; }

QStringList Kaynaklar() { return {Ad(0), Ad(1)}; }

// The files a swap replaces, by bare name, whose journals are looked at with them.
QStringList Degisenler(Saklama saklama) {
  QStringList adlar;
  for (const Degisim& d : CiftAdlari(saklama)) {
    adlar << d.hedef;
    if (!d.saklanan.isEmpty()) adlar << d.saklanan;
  }
  return adlar;
}

// The files of both pairs a swap reads: the source pair, then the files it replaces.
QStringList Dosyalar(const QString& kaynak, const QString& klasor, Saklama saklama) {
  QStringList yollar;
  for (const QString& ad : Kaynaklar()) yollar << QDir(kaynak).filePath(ad);
  for (const QString& ad : Degisenler(saklama)) yollar << QDir(klasor).filePath(ad);
  return yollar;
}

// Those that another program must not hold, with their journals.
QStringList Bakilanlar(const QString& kaynak, const QString& klasor, Saklama saklama) {
  QStringList yollar;
  for (const QString& yol : Dosyalar(kaynak, klasor, saklama)) yollar << Gunlukleriyle(yol);
  return yollar;
}

// A plain file as it stands, to tell whether anything wrote it since: which file it is, its size
// and when it was last written. A second name given to it changes none of these.
struct Damga {
  Dugum dugum;
  qint64 boyut = 0, saniye = 0, nanosaniye = 0;
  friend bool operator==(const Damga&, const Damga&) = default;
};

std::optional<Damga> DamgaAl(const QString& yol) {
  struct stat bilgi {};
  if (::lstat(QFile::encodeName(yol).constData(), &bilgi) != 0 || !S_ISREG(bilgi.st_mode))
    return std::nullopt;
  return Damga{{bilgi.st_dev, bilgi.st_ino},
               qint64(bilgi.st_size),
               qint64(bilgi.st_mtim.tv_sec),
               qint64(bilgi.st_mtim.tv_nsec)};
}

// Whether the SQLite file at `yol` is in WAL mode (bytes 18 and 19 of its header are 2): opening
// one that is not writes its header.
bool WalKipinde(const QString& yol) {
  QFile f(yol);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray bas = f.read(20);
  return bas.size() == 20 && bas[18] == 2 && bas[19] == 2;
}

// What a file the swap replaces holds, read while the copies are written.
struct Okunan {
  QString yol;
  bool saklanan = false;       // a restore's earlier kept file, which the swap replaces last
  std::optional<Damga> damga;  // as it stood when it was read; nullopt: no file
  std::optional<DosyaIzi> iz;
  QString neden;  // why a file that is there could not be read
};

Okunan Oku(const QString& yol, bool saklanan) {
  Okunan o{yol, saklanan, DamgaAl(yol), std::nullopt, QString()};
  if (o.damga) o.iz = IziniAl(yol, &o.neden);
  return o;
}

// "The pair may be half-changed": the undo the swap needed (`neden`) could not put back the files
// still new (`konmus`). Which file holds what, every copy kept.
QString YarimCiftMesaji(const QString& klasor, const CiftNiyeti& niyet,
                        const std::array<bool, 2>& konmus, const QString& neden) {
  const std::array<Degisim, 2> adlar = CiftAdlari(niyet.saklama);
  QStringList yeniKalan;
  for (size_t i = 0; i < adlar.size(); ++i)
    if (konmus[i]) yeniKalan << adlar[i].hedef;
  QStringList s{
      QStringLiteral("%1 ve %2 eski hâline döndürülemedi.").arg(neden, yeniKalan.join(" ile ")),
      QStringLiteral("%1 klasöründeki ygs.mdb ile dbs.mdb yarı yarıya değiştirilmiş olabilir:")
          .arg(Yerel(klasor))};
  for (size_t i = 0; i < adlar.size(); ++i) {
    const Degisim& d = adlar[i];
    const bool eskisiVardi = niyet.dosyalar[i].hedef.has_value();
    if (konmus[i]) {
      s << QStringLiteral("%1: yerine konan yeni dosya").arg(d.hedef);
      if (eskisiVardi) s << QStringLiteral("%1: %2 dosyasının eski hâli").arg(d.ikinci, d.hedef);
    } else {
      if (eskisiVardi) s << QStringLiteral("%1: eski hâli, değişmedi").arg(d.hedef);
      s << QStringLiteral("%1: yerine konamayan yeni dosya").arg(d.yeni);
    }
  }
  s << QStringLiteral("Hiçbir dosya silinmedi.");
  return Satirlar(s);
}

}  // namespace

std::optional<QString> CiftDegisiminiDenetle(const QString& kaynak, const QString& klasor,
                                             Saklama saklama) {
  const QDir k(klasor);
  const std::array<Degisim, 2> adlar = CiftAdlari(saklama);
  // What the swap replaces holds a plain file or nothing; what it makes its files under is free,
  // journals too (a stray one would be read into the file put there).
  for (const Degisim& d : adlar) {
    for (const QString& ad : {d.hedef, d.saklanan}) {
      if (ad.isEmpty()) continue;
      const QString yol = k.filePath(ad);
      bool duz = false;
      if (Var(yol, &duz) && !duz) return DuzDosyaDegilMesaji(yol);
      if (!Var(yol))
        for (const QString& gunluk : Gunlukleriyle(yol).mid(1))
          if (std::optional<QString> red = AdRed(gunluk)) return red;
    }
    if (std::optional<QString> red = AlinmisAd(klasor, {d.yeni, d.ikinci})) return red;
  }
  const auto niyetMi = [](const QByteArray& metin) { return NiyetiCoz(metin).has_value(); };
  if (std::optional<QString> red =
          GeciciAdRed(k.filePath(QString::fromLatin1(kCiftDegisimi)), niyetMi))
    return red;
  // A restore replaces the program folder's pair, which is whole while the program runs.
  if (saklama == Saklama::Onceki)
    for (size_t i = 0; i < adlar.size(); ++i)
      if (!Var(k.filePath(adlar[i].hedef))) return AdimHataMesaji(Ad(i), kYedekleme);
  if (const std::optional<QString> acik = BaskaSurecteAcik(Bakilanlar(kaynak, klasor, saklama)))
    return BaskaProgramdaAcikMesaji(*acik);
  // No program has them open: a journal beside one is what a viewer that ended left, and its rows
  // are the file's.
  for (const QString& yol : Dosyalar(kaynak, klasor, saklama))
    if (Var(yol) && !db::Database::FoldJournal(yol)) return GunlukKatilamadiMesaji(yol);
  return std::nullopt;
}

CiftSonucu CiftiDegistir(const QString& kaynak, const QString& klasor, Saklama saklama,
                         const char* kopyaAdimi, const KopyaDenetimi& denetim) {
  if (const std::optional<QString> red = CiftDegisiminiDenetle(kaynak, klasor, saklama))
    return {false, *red, false};
  const QDir k(klasor);
  const std::array<Degisim, 2> adlar = CiftAdlari(saklama);
  struct Yollar {
    QString kaynak, yeni, hedef, ikinci, saklanan;  // `saklanan` empty for the backup copies
  };
  std::array<Yollar, 2> y;
  for (size_t i = 0; i < y.size(); ++i)
    y[i] = {QDir(kaynak).filePath(adlar[i].hedef), k.filePath(adlar[i].yeni),
            k.filePath(adlar[i].hedef), k.filePath(adlar[i].ikinci),
            adlar[i].saklanan.isEmpty() ? QString() : k.filePath(adlar[i].saklanan)};

  // The marker first: only it tells the next start that the copies made next are this swap's.
  CiftNiyeti niyet{saklama, Evre::Kopya, {}};
  if (!NiyetiYaz(klasor, niyet))
    return {false, AdimHataMesaji(Ad(0), kYedekleme), !NiyetiSil(klasor)};

  // What the files the swap replaces hold is read beside the copies, not in a pass of its own; so
  // is each copy's print, beside its check.
  std::vector<std::pair<QString, bool>> okunacak;
  for (const Yollar& d : y) {
    okunacak.push_back({d.hedef, false});
    if (!d.saklanan.isEmpty()) okunacak.push_back({d.saklanan, true});
  }
  std::vector<std::future<Okunan>> okumalar;
  for (const auto& [yol, saklanan] : okunacak)
    okumalar.push_back(std::async(std::launch::async, Oku, yol, saklanan));
  // Nothing renamed yet: what this run made goes, then the marker. The kept pair of the swap
  // before stays. When something cannot go, the marker stays and names it for the next run.
  const auto birak = [&](const QString& mesaj) {
    for (std::future<Okunan>& o : okumalar)
      if (o.valid()) o.wait();
    return CiftSonucu{false, mesaj, !DegisimiBirak(klasor, niyet)};
  };

  // A source another program writes while it is copied is not taken: it was looked at just now,
  // and is looked at again once the copies are made.
  std::array<std::optional<Damga>, 2> kaynakDamgasi;
  for (size_t i = 0; i < y.size(); ++i) kaynakDamgasi[i] = DamgaAl(y[i].kaynak);
  for (size_t i = 0; i < y.size(); ++i) {
    QString neden;
    if (!Kopyala(y[i].kaynak, y[i].yeni, &neden)) {
      QString mesaj = AdimHataMesaji(Ad(i), kopyaAdimi);
      if (!neden.isEmpty()) mesaj += ui::SatirSonu + neden;
      return birak(mesaj);
    }
    // Its print is read back from the disk's cache while the copy is checked, which only reads a
    // file in WAL mode; opening one that is not writes its header, and it is read again after.
    const bool wal = WalKipinde(y[i].yeni);
    std::future<Okunan> izi = std::async(std::launch::async, Oku, y[i].yeni, false);
    const std::optional<QString> sorun = denetim(i, y[i].yeni);
    Okunan kopyaIzi = izi.get();
    if (sorun) {
      QString mesaj = AdimHataMesaji(Ad(i), kDogrulama);
      if (!sorun->isEmpty()) mesaj += ui::SatirSonu + *sorun;
      return birak(mesaj);
    }
    if (!wal) kopyaIzi = Oku(y[i].yeni, false);
    if (!kopyaIzi.iz) return birak(Satirlar({AdimHataMesaji(Ad(i), kopyaAdimi), kopyaIzi.neden}));
    niyet.dosyalar[i].yeni = kopyaIzi.iz;
  }

  // A file written since it was read (a viewer came and went while the copies were made) is read
  // again, with what that viewer left in its journal.
  std::vector<Okunan> okunan;
  for (std::future<Okunan>& o : okumalar) okunan.push_back(o.get());
  if (const std::optional<QString> acik = BaskaSurecteAcik(Bakilanlar(kaynak, klasor, saklama)))
    return birak(BaskaProgramdaAcikMesaji(*acik));
  for (size_t i = 0; i < y.size(); ++i)
    if (GunlukVar(y[i].kaynak) || DamgaAl(y[i].kaynak) != kaynakDamgasi[i])
      return birak(BaskaProgramdaAcikMesaji(y[i].kaynak));
  for (Okunan& o : okunan) {
    if (GunlukVar(o.yol) && !db::Database::FoldJournal(o.yol))
      return birak(GunlukKatilamadiMesaji(o.yol));
    if (DamgaAl(o.yol) != o.damga) o = Oku(o.yol, o.saklanan);
    if (o.damga && !o.iz)
      return birak(Satirlar({AdimHataMesaji(QFileInfo(o.yol).fileName(), kYedekleme), o.neden}));
  }
  for (size_t i = 0, j = 0; i < y.size(); ++i) {
    niyet.dosyalar[i].hedef = okunan[j++].iz;
    if (!y[i].saklanan.isEmpty()) niyet.dosyalar[i].saklanan = okunan[j++].iz;
  }
  niyet.evre = Evre::Ileri;
  if (!NiyetiYaz(klasor, niyet)) return birak(AdimHataMesaji(Ad(0), kYedekleme));
  for (size_t i = 0; i < y.size(); ++i)
    if (niyet.dosyalar[i].hedef && !IkinciAd(y[i].hedef, y[i].ikinci))
      return birak(AdimHataMesaji(Ad(i), kYedekleme));

  // The last look, right before the first rename: no other program has come to a file the renames
  // replace, and none of them was written since it was read. Each one is known again by the
  // system's number for it, whatever name it bears after the renames.
  if (const std::optional<QString> acik = BaskaProgramdaAcik(klasor, Degisenler(saklama)))
    return birak(BaskaProgramdaAcikMesaji(*acik));
  std::vector<TutulanDosya> tutulanlar;
  std::vector<Dugum> eskiler, eskiSaklananlar;
  QStringList eskiAdlari, saklananAdlari;
  for (const Okunan& o : okunan) {
    if (GunlukVar(o.yol) || DamgaAl(o.yol) != o.damga)
      return birak(BaskaProgramdaAcikMesaji(o.yol));
    if (!o.damga) continue;
    tutulanlar.emplace_back(o.yol);
    if (tutulanlar.back().dugum() != o.damga->dugum) return birak(BaskaProgramdaAcikMesaji(o.yol));
    eskiler.push_back(o.damga->dugum);
    eskiAdlari << o.yol;
    if (o.saklanan) {
      eskiSaklananlar.push_back(o.damga->dugum);
      saklananAdlari << o.yol;
    }
  }

  // Undoes the renames done so far, the second file first. `mesaj` says it all when the undo
  // ends; `neden` starts the sentence of one that does not.
  std::array<bool, 2> konmus{};
  const auto geriAl = [&](const QString& mesaj, const QString& neden) {
    niyet.evre = Evre::Geri;
    bool temiz = NiyetiYaz(klasor, niyet);
    for (size_t i = konmus.size(); temiz && i-- > 0;)
      if (konmus[i]) {
        temiz = GeriKoy(klasor, niyet, i);
        // A put-back the disk did not take has still been made.
        konmus[i] = niyet.dosyalar[i].hedef ? Var(y[i].ikinci) : Var(y[i].hedef);
      }
    if (konmus[0] || konmus[1])
      return CiftSonucu{false, YarimCiftMesaji(klasor, niyet, konmus, neden), true};
    if (!temiz) return CiftSonucu{false, mesaj, true};
    return birak(mesaj);
  };

  for (size_t i = 0; i < y.size(); ++i) {
    const BakimAdimi adim = i == 0 ? BakimAdimi::OncekilerKonduktan : BakimAdimi::CiftArasi;
    const AdDegisimi sonuc =
        AdimGecer(adim, y[i].hedef) ? AdiDegistir(y[i].yeni, y[i].hedef) : AdDegisimi::Olmadi;
    const int hata = errno;
    if (sonuc == AdDegisimi::Olmadi) {
      if (i == 0) return birak(AdimHataMesaji(Ad(0), kYerineKoyma));
      return geriAl(AdimHataMesaji(Ad(1), kYerineKoyma),
                    QStringLiteral("%1 yerine konamadı").arg(Ad(1)));
    }
    konmus[i] = true;
    if (sonuc == AdDegisimi::DiskeYazilmadi)
      return geriAl(Satirlar({AdimHataMesaji(Ad(i), kYerineKoyma),
                              DiskeYazilamadiMesaji(klasor, text::SystemErrorText(hata))}),
                    DiskeYazilmadiCumlesi(Ad(i)));
  }

  // Right after the renames: a program that came to a replaced file in between, or wrote a journal
  // beside a new file, has the swap undone, and its journal is beside its own file again.
  if (const std::optional<size_t> j = BaskaSurecteAcik(eskiler))
    return geriAl(DegisimSirasindaAcildiMesaji(eskiAdlari[*j]), AcildiCumlesi(eskiAdlari[*j]));
  for (const Okunan& o : okunan)
    for (const QString& gunluk : Gunlukleriyle(o.yol).mid(1))
      if (Var(gunluk)) return geriAl(DegisimSirasindaAcildiMesaji(gunluk), AcildiCumlesi(gunluk));

  // The pair is new. Kept files that cannot take their names keep the marker, and the next start
  // puts them in place.
  if (const db::Status s = CiftiTamamla(klasor, niyet); !s) return {false, s.message(), true};
  // A kept file replaced last is gone once replaced: a program that came to it meanwhile can only
  // be told of.
  if (const std::optional<size_t> j = BaskaSurecteAcik(eskiSaklananlar))
    return {false, SonradanAcildiMesaji(saklananAdlari[*j]), false};
  for (const Yollar& d : y)
    if (!d.saklanan.isEmpty())
      for (const QString& gunluk : Gunlukleriyle(d.saklanan).mid(1))
        if (Var(gunluk)) return {false, SonradanAcildiMesaji(gunluk), false};
  return {};
}

}  // namespace startup
