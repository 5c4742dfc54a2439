#include "startup/cifti_degistir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cerrno>
#include <future>
#include <utility>
#include <vector>

#include "platform/db/backup.h"
#include "platform/db/database.h"
#include "platform/text/system_error.h"
#include "platform/ui/dialogs.h"
#include "startup/bakim_adimi.h"
#include "startup/baska_surecte_acik.h"
#include "startup/degisim_denetimi.h"
#include "startup/degisim_mesajlari.h"
#include "startup/dosya_adimlari.h"
#include "startup/kayit_dosyasi.h"
#include "startup/klasor_kilidi.h"

namespace startup {

namespace {

// "ygs.mdb", "dbs.mdb": the names the user knows the pair by.
QString Ad(size_t i) { return CiftAdlari(Saklama::Eski)[i].hedef; }
// Both, for a failure of a step that is for the pair as a whole.
constexpr char kCiftAdi[] = "ygs.mdb ile dbs.mdb";

// The refusal of a source SQLite cannot read whole, or that is no database of the program.
QString OkunamayanKaynak(size_t i, const db::Status& durum) {
  return Satirlar({AdimHataMesaji(Ad(i), kDogrulama), durum.message()});
}

// The files of a swap, the sources in their own folder.
struct Yollar : CiftYollari {
  std::array<QString, 2> kaynak;
  Yollar(const QString& kaynakKlasoru, const QString& klasor, Saklama saklama)
      : CiftYollari(klasor, saklama) {
    for (size_t i = 0; i < kaynak.size(); ++i) kaynak[i] = QDir(kaynakKlasoru).filePath(Ad(i));
  }
};

// What the user can do about a backup folder whose pair cannot be used: restore another one,
// or (`geriYukleme` false: the folder was to take a backup) choose another folder.
QString UymayanYedekMesaji(bool geriYukleme) {
  return geriYukleme ? QStringLiteral(
                           "Bu klasördeki yedek geri yüklenemez. Başka bir yedek klasöründen "
                           "geri yükleyiniz ya da bu klasöre Dosya Düzenleme ile yeniden yedek "
                           "alınız.")
                     : QStringLiteral(
                           "Bu klasörde yarım kalmış bir geri yükleme var; yedek için başka bir "
                           "klasör seçiniz.");
}

// What the user can do about a backup whose two files bear marks of two swaps, true of every such
// backup: a cut-off backup's two files copied away alone are of two times, while an earlier
// version of the program, cut off between its two marks, left such a pair whole; none is written
// over unasked.
constexpr char kAyriYedek[] =
    "Bu klasördeki yedek geri yüklenemez; içindeki dosyalar olduğu gibi kalır. Başka bir yedek "
    "klasöründen geri yükleyiniz ve bir sonraki yedeği başka bir klasöre alınız.";

// What a cut-off swap of the program folder found in the middle of a session leaves to the start.
constexpr char kAcilistaSorulur[] =
    "Programı kapatıp yeniden açınız; açılışta bu dosyalarla ne yapılacağı sorulur.";

// The notice of a cut-off backup copy given up so that this one writes the folder anew, naming
// the copies beside its record that went.
QString YedegiBirakmaMesaji(const QString& klasor, const QStringList& giden) {
  return QStringLiteral(
             "Bu yedeklemenin kaydı%1 kaldırıldı; %2 klasöründeki ygs.mdb ile dbs.mdb'nin yerine "
             "yeni yedek yazılınca klasörde yeniden eksiksiz bir yedek olur. Yeni yedek "
             "yazılmazsa bu iki dosya olduğu gibi kalır; Yedekten Geri Yükle onları ancak "
             "birbirine aitlerse geri yükler.")
      .arg(giden.isEmpty() ? QString() : QStringLiteral(" ile yanındaki ") + Sirala(giden),
           Yerel(klasor));
}

// A file as the system knows it, whatever name it is reached by.
std::optional<std::pair<dev_t, ino_t>> Dugum(const QString& yol) {
  struct stat bilgi {};
  if (::stat(QFile::encodeName(yol).constData(), &bilgi) != 0) return std::nullopt;
  return std::pair{bilgi.st_dev, bilgi.st_ino};
}

}  // namespace

CiftiDegistirme::CiftiDegistirme(QString kaynak, QString klasor, Saklama saklama)
    : kaynak_(std::move(kaynak)), klasor_(std::move(klasor)), saklama_(saklama) {}

CiftiDegistirme::~CiftiDegistirme() = default;

std::optional<QString> CiftiDegistirme::Denetle(const char* kapanis) {
  const bool onceki = saklama_ == Saklama::Onceki;
  const QString& yedek = onceki ? kaynak_ : klasor_;
  const QString dokunulmadi = onceki ? Dokunulmadi() : Dokunulmadi(klasor_);
  const auto kapat = [kapanis](const QString& mesaj) {
    return mesaj + ui::SatirSonu + QString::fromUtf8(kapanis);
  };

  // A restore only reads the backup folder, beside others that read it too; settling a cut-off
  // swap there writes it.
  const QString yedekKaydi = QDir(yedek).filePath(QString::fromLatin1(kCiftDegisimi));
  const auto kilitle = [&](YedekKilidi::Tur tur) {
    kilit_.reset();
    kilit_ = std::make_unique<YedekKilidi>(yedek, tur);
    return kilit_->Alindi();
  };
  if (kilitle(onceki ? YedekKilidi::Tur::Paylasilan : YedekKilidi::Tur::Ozel) && onceki &&
      Var(yedekKaydi))
    kilitle(YedekKilidi::Tur::Ozel);
  if (!kilit_->Alindi())
    return kapat(kilit_->Tutuluyor() ? KlasordeProgramAcikMesaji(yedek, dokunulmadi)
                                     : KilitHatasiMesaji(yedek, kilit_->Neden()));
  if (::access(QFile::encodeName(klasor_).constData(), W_OK) != 0)
    return kapat(KlasoreYazilamiyorMesaji(klasor_, text::SystemErrorText(errno), dokunulmadi));
  for (const QString& k : {kaynak_, klasor_}) {
    Cozum cozum;
    const db::Status s = YarimKalanDegisimiBitir(k, &cozum);
    if (!cozum.bildirim.isEmpty()) bildirimler_ << cozum.bildirim;
    if (s || cozum.engel != Engel::Uymuyor) {
      if (!s) return kapat(s.message());
      continue;
    }
    // The backup copy writes its folder's pair anew: a cut-off backup copy there that cannot be
    // settled is given up, its copies and record gone, the pair left for this one to replace.
    if (!onceki && k == klasor_ && !cozum.geriYukleme) {
      QStringList giden;
      if (const db::Status b = DegisimiBirak(k, &giden); !b)
        return kapat(Satirlar({s.message(), b.message()}));
      // What each file held, without the line that nothing was touched: its copies are gone.
      QString durum = s.message();
      if (const QString son = ui::SatirSonu + QString::fromUtf8(kHicbirDosyaya);
          durum.endsWith(son))
        durum.chop(son.size());
      bildirimler_ << Satirlar({durum, YedegiBirakmaMesaji(k, giden)});
      continue;
    }
    return kapat(Satirlar({s.message(), k == yedek ? UymayanYedekMesaji(onceki)
                                                   : QString::fromUtf8(kAcilistaSorulur)}));
  }
  if (onceki && !kilit_->Paylas())
    return kapat(KilitHatasiMesaji(yedek, text::SystemErrorText(errno)));

  const Yollar y(kaynak_, klasor_, saklama_);
  for (const QString& yol : y.kaynak)
    if (!QFileInfo(yol).isFile()) return KlasorHataMesaji(yol, kapanis);
  // SQLite reads and writes the journals beside every file it opens: each a plain file or nothing.
  for (const std::array<QString, 2>* yollar : {&y.kaynak, &y.hedef, &y.saklanan})
    for (const QString& yol : *yollar)
      for (const QString& gunluk : Gunlukleriyle(yol).mid(1))
        if (bool duz = true; !yol.isEmpty() && Var(gunluk, &duz) && !duz)
          return DuzDosyaDegilMesaji(gunluk, dokunulmadi);
  for (size_t i = 0; i < y.hedef.size(); ++i) {
    // Whatever the swap writes, it writes through SQLite.
    if (std::optional<QString> red = YazilacakAdRed(y.hedef[i], dokunulmadi)) return red;
    // A restore replaces the program folder's pair, which is whole while the program runs.
    if (onceki && !Var(y.hedef[i])) return AdimHataMesaji(Ad(i), kGeriYukleme);
    if (onceki)
      if (std::optional<QString> red = YazilacakAdRed(y.saklanan[i], dokunulmadi)) return red;
    if (std::optional<QString> red =
            AlinmisAd(klasor_, {QFileInfo(y.yeni[i]).fileName()}, dokunulmadi))
      return red;
  }
  // A source reached through a link to a file the swap writes would be copied into itself.
  for (const QString& okunan : y.kaynak)
    for (const std::array<QString, 2>* yazilanlar : {&y.hedef, &y.saklanan})
      for (const QString& yazilan : *yazilanlar)
        if (!yazilan.isEmpty() && Dugum(yazilan) && Dugum(okunan) == Dugum(yazilan))
          return AyniDosyaMesaji(okunan, yazilan, dokunulmadi);
  // Two files that no one swap wrote are no backup to restore.
  if (onceki)
    if (const std::optional<QString> ayri = AyriCift(kaynak_))
      return kapat(Satirlar({*ayri, QString::fromUtf8(kAyriYedek)}));
  if (std::optional<QString> red = GeciciAdRed(
          QDir(klasor_).filePath(QString::fromLatin1(kCiftDegisimi)), NiyetBasi, dokunulmadi))
    return red;

  // Naming the program that has a file open helps the user; the swap itself does not rely on it.
  QStringList bakilanlar;
  for (const std::array<QString, 2>* yollar : {&y.kaynak, &y.hedef, &y.saklanan})
    for (const QString& yol : *yollar)
      if (!yol.isEmpty()) bakilanlar << Gunlukleriyle(yol);
  if (const std::optional<QString> acik = BaskaSurecteAcik(bakilanlar))
    return BaskaProgramdaAcikMesaji(*acik, dokunulmadi);

  for (size_t i = 0; i < y.kaynak.size(); ++i) {
    db::Status durum;
    if (!db::Database::OpenSnapshot(y.kaynak[i], &durum)) return OkunamayanKaynak(i, durum);
  }
  return std::nullopt;
}

CiftSonucu CiftiDegistirme::Degistir(const char* adim, const KopyaDenetimi& denetim) {
  const bool onceki = saklama_ == Saklama::Onceki;
  const Yollar y(kaynak_, klasor_, saklama_);
  // Each source twice in one snapshot, one for its checks and one for its copy, so that both run
  // at once; the copies of the new content once whole, the sources of the pair's; the pair's
  // files as they stood when locked, the sources of the kept pair.
  std::array<std::unique_ptr<db::Database>, 2> kaynak, denetlenen, yeniKaynak, eski;
  // Into the copies beside the pair, into the pair's files, into the kept pair.
  std::array<std::unique_ptr<db::Backup>, 2> yeni, hedef, saklanan;
  std::array<std::future<std::optional<QString>>, 2> sorunlar;
  std::future<void> kapanis;  // the kept pair's copies closing, once committed
  db::Status durum;

  for (size_t i = 0; i < kaynak.size(); ++i) {
    std::vector<std::unique_ptr<db::Database>> iki =
        db::Database::OpenSnapshots(y.kaynak[i], 2, &durum);
    if (iki.empty()) return {false, OkunamayanKaynak(i, durum), false};
    denetlenen[i] = std::move(iki[0]);
    kaynak[i] = std::move(iki[1]);
  }

  // What each file bore when the run began: the record names it, so that the files tell apart
  // what the run did from what it found. The program folder's pair is in WAL mode, as the program
  // leaves it, so that this run reads it past its own lock; the copies of the new content then take
  // its page size.
  OncekiIsaretler hedefOnce, saklananOnce;
  std::array<int, 2> sayfa{};
  const auto okunamadi = [&](size_t i, const QString& neden) {
    return CiftSonucu{false, Satirlar({AdimHataMesaji(Ad(i), adim), neden}), false};
  };
  for (size_t i = 0; i < hedef.size(); ++i) {
    const std::optional<db::Mark> m = db::ReadMark(y.hedef[i], &durum);
    if (!m) return okunamadi(i, durum.message());
    // The swap writes a file of the pair through SQLite: one that holds no database is refused,
    // and a restore replaces a pair that is there.
    if (m->foreign || (onceki && !m->database))
      return okunamadi(
          i, QStringLiteral("%1: dosya bir veritabanı değil ya da bozuk").arg(Yerel(y.hedef[i])));
    if (m->database) hedefOnce[i] = m->value;
    if (!onceki) continue;
    sayfa[i] = m->pageSize;
    const std::optional<db::Mark> s = db::ReadMark(y.saklanan[i], &durum);
    if (!s) return okunamadi(i, durum.message());
    if (s->database) saklananOnce[i] = s->value;
  }

  // What each file holds, as far as this run has made it so.
  const CiftNiyeti niyet = YeniNiyet(saklama_, hedefOnce, saklananOnce, kaynak_);
  CiftHali hal;
  hal.hedef = hal.yeni = hal.saklanan = {Hal::Degismedi, Hal::Degismedi};
  // The file whose write is under way, by its place in `hal`.
  std::optional<std::pair<CiftDosyalari, size_t>> belirsiz;
  const auto isle = [&](CiftDosyalari dosyalar, size_t i) { belirsiz = {dosyalar, i}; };
  bool kayitVar = false;
  // The disk's reason names the pair file a copy or a journal was written for: the user knows no
  // other. A check's other reasons are about the copy itself and keep its name.
  const auto bilinen = [&](QString neden) {
    for (size_t j = 0; j < y.hedef.size(); ++j)
      neden = BilinenAdla(neden, y.yeni[j], y.hedef[j]);
    return neden;
  };
  const auto sonlandir = [&](size_t i, const char* hangi, const QString& ham) -> CiftSonucu {
    const QString neden = bilinen(ham);
    for (std::future<std::optional<QString>>& s : sorunlar)
      if (s.valid()) s.wait();
    if (kapanis.valid()) kapanis.wait();
    // Let go of all but the pair's own locks, which roll back what is not committed.
    for (auto* kopyalar : {&saklanan, &yeni})
      for (std::unique_ptr<db::Backup>& k : *kopyalar) k.reset();
    for (auto* okunanlar : {&eski, &kaynak, &denetlenen})
      for (std::unique_ptr<db::Database>& o : *okunanlar) o.reset();
    const QString basarisiz = AdimBasarisiz(Ad(i), hangi);
    // A folder that is gone (a stick pulled out, the folder deleted) took its files and the record
    // with it: there is nothing there to finish or undo.
    if (!Var(klasor_))
      return {false, Satirlar({basarisiz, QStringLiteral("%1 klasörü yok.").arg(Yerel(klasor_))}),
              false};
    if (!kayitVar) return {false, Satirlar({AdimHataMesaji(Ad(i), hangi), neden}), false};
    // A write that failed may have been made all the same, if only its last sync failed: that
    // file alone is read (this run may still hold the other's lock); the run knows the rest.
    if (belirsiz) {
      const auto [dosyalar, j] = *belirsiz;
      (hal.*dosyalar)[j].reset();
      hal = HaliOku(klasor_, niyet, &hal);
    }
    for (std::unique_ptr<db::Database>& o : yeniKaynak) o.reset();
    Cozum cozum;
    const db::Status s = Yerlestir(klasor_, niyet, hal, &hedef, &cozum);
    if (!s) return {false, Satirlar({basarisiz, neden, bilinen(s.message())}), true};
    // Once the first file of the pair held its new content, the second got it: the swap ended
    // whole after all.
    if (cozum.yeni) return {};
    if (!cozum.saklandi) return {false, Satirlar({AdimHataMesaji(Ad(i), hangi), neden}), false};
    return {false,
            Satirlar({basarisiz, neden,
                      QStringLiteral("ygs.mdb ile dbs.mdb olduğu gibi bırakıldı; ygs.onceki.mdb "
                                     "ile dbs.onceki.mdb onların kopyası.")}),
            false};
  };
  const auto bitir = [&](size_t i, const QString& neden) { return sonlandir(i, adim, neden); };

  // The record before the first file is written; where its writing failed, one may still stand.
  if (QString neden; !NiyetiYaz(klasor_, niyet, &neden)) {
    // Nothing is written yet: a record that reached its name all the same goes again. The
    // message names the pair the step was for; the record is no file the user knows.
    const QString kayit = QDir(klasor_).filePath(QString::fromLatin1(kCiftDegisimi));
    const bool kaldi = Var(kayit) && !KaydiSil(kayit);
    const QString cift = QString::fromUtf8(kCiftAdi);
    return {false,
            Satirlar({AdimBasarisiz(cift, adim), neden,
                      cift + QStringLiteral(" olduğu gibi bırakıldı.")}),
            kaldi};
  }
  kayitVar = true;
  // A restore's pair files carry the swap's old mark from here on, which only this run's copies
  // of them take into the kept pair; a backup folder's keep their marks and are left in
  // rollback-journal mode.
  for (size_t i = 0; i < hedef.size(); ++i) {
    if (!niyet.hedef[i]) continue;
    isle(&CiftHali::hedef, i);
    if (db::Status s = onceki ? db::WriteMark(y.hedef[i], Isaret(niyet.eski, i), db::Journal::Wal)
                              : db::SetJournalMode(y.hedef[i], db::Journal::Rollback);
        !s)
      return bitir(i, s.message());
    belirsiz.reset();
    hal.hedef[i] = onceki ? Hal::Eski : Hal::Degismedi;
    if (i == 0 && !AdimGecer(BakimAdimi::IsaretlerArasi, y.hedef[1])) return bitir(1, QString());
  }
  if (!AdimGecer(BakimAdimi::KayitSonrasi, y.hedef[0])) return bitir(0, QString());

  // Each source is checked on a thread of its own while here its content is written beside the
  // pair, the pair is locked, its content written into the kept pair, and the new content into
  // the pair itself; nothing of the pair or the kept pair is committed unless both pass.
  for (size_t i = 0; i < sorunlar.size(); ++i)
    sorunlar[i] = std::async(std::launch::async,
                             [&denetim, &denetlenen, i] { return denetim(i, *denetlenen[i]); });
  std::optional<std::pair<size_t, db::Status>> kopyaHatasi;
  const auto kopyala = [&](size_t i, db::Status s) {
    if (!s && !kopyaHatasi) kopyaHatasi = {i, s};
    return s.ok();
  };
  for (size_t i = 0; i < yeni.size() && !kopyaHatasi; ++i) {
    yeni[i] = db::Backup::Begin(*kaynak[i], y.yeni[i], &durum);
    if (kopyala(i, yeni[i] ? SayfalariYaz(*yeni[i]) : durum) &&
        (isle(&CiftHali::yeni, i), kopyala(i, yeni[i]->Commit(Isaret(niyet.yeni, i), sayfa[i])))) {
      belirsiz.reset();
      hal.yeni[i] = Hal::Yeni;
      yeni[i].reset();
      kaynak[i].reset();
      yeniKaynak[i] = db::Database::OpenSnapshot(y.yeni[i], &durum);
      if (kopyala(i, yeniKaynak[i] ? db::Status::Ok() : durum) && i == 0 &&
          !AdimGecer(BakimAdimi::YenilerArasi, y.yeni[1]))
        kopyala(1, db::Status::Error(QString()));
    }
  }
  // The pair's files are locked before anything reads what they hold, so that nobody commits to
  // them in between: what they hold now is what is kept, and what another program writes from
  // here on waits and lands in the new content.
  for (size_t i = 0; i < hedef.size() && !kopyaHatasi; ++i) {
    hedef[i] = db::Backup::Begin(std::move(yeniKaynak[i]), y.hedef[i], &durum);
    kopyala(i, hedef[i] ? db::Status::Ok() : durum);
  }
  for (size_t i = 0; i < saklanan.size() && onceki && !kopyaHatasi; ++i) {
    eski[i] = db::Database::OpenSnapshot(y.hedef[i], &durum);
    if (eski[i]) saklanan[i] = db::Backup::Begin(*eski[i], y.saklanan[i], &durum);
    kopyala(i, saklanan[i] ? SayfalariYaz(*saklanan[i]) : durum);
  }
  // The pair's own pages too, where no reader of this run stands in their way: in WAL mode
  // others read past the lock; a backup folder's files only others read, who wait meanwhile.
  const bool onceden =
      !kopyaHatasi &&
      (!onceki || std::all_of(hedef.begin(), hedef.end(), [](const auto& h) { return h->Wal(); }));
  for (size_t i = 0; i < hedef.size() && onceden && !kopyaHatasi; ++i)
    kopyala(i, SayfalariYaz(*hedef[i]));
  std::array<std::optional<QString>, 2> sorun;
  for (size_t i = 0; i < sorunlar.size(); ++i) sorun[i] = sorunlar[i].get();
  for (std::unique_ptr<db::Database>& o : denetlenen) o.reset();
  for (size_t i = 0; i < sorun.size(); ++i)
    if (sorun[i]) return sonlandir(i, kDogrulama, *sorun[i]);
  if (kopyaHatasi) return bitir(kopyaHatasi->first, kopyaHatasi->second.message());

  // The commits, in the order the files are read in: the kept pair, then the pair itself.
  if (!AdimGecer(BakimAdimi::SaklananlarOncesi, y.yeni[0])) return bitir(0, QString());
  for (size_t i = 0; i < saklanan.size() && onceki; ++i) {
    isle(&CiftHali::saklanan, i);
    if (db::Status s = saklanan[i]->Commit(); !s) return bitir(i, s.message());
    belirsiz.reset();
    hal.saklanan[i] = Hal::Eski;
    if (i == 0 && !AdimGecer(BakimAdimi::SaklananlarArasi, y.saklanan[1]))
      return bitir(1, QString());
  }
  // Closing a copy writes its journal back into its file: the kept pair's is done meanwhile.
  kapanis = std::async(std::launch::async, [&saklanan] {
    for (std::unique_ptr<db::Backup>& k : saklanan) k.reset();
  });
  // The pair's readers let go before its files are written.
  for (std::unique_ptr<db::Database>& o : eski) o.reset();
  if (!AdimGecer(BakimAdimi::OncekilerKonduktan, y.hedef[0])) return bitir(0, QString());
  for (size_t i = 0; i < hedef.size() && !onceden; ++i)
    if (db::Status s = SayfalariYaz(*hedef[i]); !s) return bitir(i, s.message());
  for (size_t i = 0; i < hedef.size(); ++i) {
    isle(&CiftHali::hedef, i);
    const db::Status s = hedef[i]->Commit();
    hedef[i].reset();
    if (!s) return bitir(i, s.message());
    belirsiz.reset();
    hal.hedef[i] = Hal::Yeni;
    if (i == 0 && !AdimGecer(BakimAdimi::CiftArasi, y.hedef[1])) return bitir(1, QString());
  }
  if (!AdimGecer(BakimAdimi::CiftSonrasi, y.hedef[1])) return bitir(1, QString());
  kapanis.wait();

  // The pair is new: the copies beside it go, then the record.
  bool temiz = true;
  for (const QString& yol : y.yeni) temiz = VeritabaniDosyasiniSil(yol) && temiz;
  if (!temiz || !KaydiSil(QDir(klasor_).filePath(QString::fromLatin1(kCiftDegisimi))))
    return bitir(1, text::SystemErrorText(errno));
  return {};
}

}  // namespace startup
