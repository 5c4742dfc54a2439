#include "startup/cifti_degistir.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cerrno>
#include <future>
#include <limits>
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
#include "startup/klasor_kilidi.h"

namespace startup {

namespace {

// "ygs.mdb", "dbs.mdb": the names the user knows the pair by.
QString Ad(size_t i) { return CiftAdlari(Saklama::Eski)[i].hedef; }

// The refusal of a source SQLite cannot read whole, or that is no database of the program.
QString OkunamayanKaynak(size_t i, const db::Status& durum) {
  return Satirlar({AdimHataMesaji(Ad(i), kDogrulama), durum.message()});
}

// The files of a swap, in the folders they lie in (`saklanan` empty for the backup copy).
struct Yollar {
  std::array<QString, 2> kaynak, yeni, hedef, saklanan;
  Yollar(const QString& kaynakKlasoru, const QString& klasor, Saklama saklama) {
    const std::array<Degisim, 2> cift = CiftAdlari(saklama);
    for (size_t i = 0; i < cift.size(); ++i) {
      kaynak[i] = QDir(kaynakKlasoru).filePath(cift[i].hedef);
      yeni[i] = QDir(klasor).filePath(cift[i].yeni);
      hedef[i] = QDir(klasor).filePath(cift[i].hedef);
      if (!cift[i].saklanan.isEmpty()) saklanan[i] = QDir(klasor).filePath(cift[i].saklanan);
    }
  }
};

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

  // Exclusive first, for whatever a cut-off swap there needs; a restore then only reads.
  kilit_ = std::make_unique<YedekKilidi>(yedek, YedekKilidi::Tur::Ozel);
  if (!kilit_->Alindi())
    return kapat(kilit_->Tutuluyor() ? KlasordeProgramAcikMesaji(yedek, dokunulmadi)
                                     : KilitHatasiMesaji(yedek, kilit_->Neden()));
  if (::access(QFile::encodeName(klasor_).constData(), W_OK) != 0)
    return kapat(KlasoreYazilamiyorMesaji(klasor_, text::SystemErrorText(errno), dokunulmadi));
  for (const QString& k : {kaynak_, klasor_}) {
    Cozum cozum;
    if (const db::Status s = YarimKalanDegisimiBitir(k, &cozum); !s) return kapat(s.message());
    if (!cozum.bildirim.isEmpty()) bildirimler_ << cozum.bildirim;
  }
  if (onceki && !kilit_->Paylas())
    return kapat(KilitHatasiMesaji(yedek, text::SystemErrorText(errno)));

  const Yollar y(kaynak_, klasor_, saklama_);
  for (const QString& yol : y.kaynak)
    if (!QFileInfo(yol).isFile()) return KlasorHataMesaji(yol, kapanis);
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
  const auto bizim = [](const QByteArray& metin) { return NiyetiCoz(metin).has_value(); };
  if (std::optional<QString> red = GeciciAdRed(
          QDir(klasor_).filePath(QString::fromLatin1(kCiftDegisimi)), bizim, dokunulmadi))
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
  // Each source twice in one snapshot, one for its checks and one for its copies, so that both run
  // at once; and the pair's files as they stood when locked.
  std::array<std::unique_ptr<db::Database>, 2> kaynak, denetlenen, eski;
  // Into the pair's files, into the copies of the new content beside them, into the kept pair;
  // and the kept pair's copies once committed, closed in the background.
  std::array<std::unique_ptr<db::Backup>, 2> hedef, yeni, saklanan;
  std::future<void> kapanis;
  db::Status durum;

  for (size_t i = 0; i < kaynak.size(); ++i) {
    std::vector<std::unique_ptr<db::Database>> iki =
        db::Database::OpenSnapshots(y.kaynak[i], 2, &durum);
    if (iki.empty()) return {false, OkunamayanKaynak(i, durum), false};
    denetlenen[i] = std::move(iki[0]);
    kaynak[i] = std::move(iki[1]);
  }

  // Once the record is written, a failure is resolved from the files as the next start would
  // resolve a crash: everything this run holds is let go first, which rolls back what it has not
  // committed.
  bool kayitVar = false;
  const auto sonlandir = [&](size_t i, const char* hangi, const QString& neden) -> CiftSonucu {
    if (kapanis.valid()) kapanis.wait();
    for (auto* kopyalar : {&saklanan, &yeni, &hedef})
      for (std::unique_ptr<db::Backup>& k : *kopyalar) k.reset();
    for (auto* okunanlar : {&eski, &kaynak, &denetlenen})
      for (std::unique_ptr<db::Database>& o : *okunanlar) o.reset();
    if (!kayitVar) return {false, Satirlar({AdimHataMesaji(Ad(i), hangi), neden}), false};
    Cozum cozum;
    const db::Status s = YarimKalanDegisimiBitir(klasor_, &cozum);
    if (!s) {
      QStringList satirlar{AdimBasarisiz(Ad(i), hangi), neden, s.message()};
      const QStringList neYerde = NeYerde(klasor_);
      if (!neYerde.isEmpty())
        satirlar << QStringLiteral("%1 klasöründe dosyalar şu hâlde:").arg(Yerel(klasor_))
                 << neYerde;
      return {false, Satirlar(satirlar), true};
    }
    // Once the first file of the pair held its new content, the second got it from its copy: the
    // swap ended whole after all.
    if (cozum.yeni) return {};
    if (!cozum.saklandi) return {false, Satirlar({AdimHataMesaji(Ad(i), hangi), neden}), false};
    return {
        false,
        Satirlar({AdimBasarisiz(Ad(i), hangi), neden,
                  QStringLiteral("ygs.mdb ile dbs.mdb olduğu gibi bırakıldı; ygs.onceki.mdb ile "
                                 "dbs.onceki.mdb onların kopyası.")}),
        false};
  };
  const auto bitir = [&](size_t i, const QString& neden) { return sonlandir(i, adim, neden); };

  // The pair's files are locked before anything reads what they hold, so that nobody commits to
  // them in between: what they hold now is what is kept, and what another program writes from
  // here on waits and lands in the new content.
  CiftNiyeti niyet{saklama_, {}};
  for (size_t i = 0; i < hedef.size(); ++i) {
    if (!Var(y.hedef[i])) continue;
    hedef[i] = db::Backup::Begin(*kaynak[i], y.hedef[i], &durum);
    if (!hedef[i]) return bitir(i, durum.message());
    niyet.dosyalar[i].hedef = hedef[i]->VersionBefore();
  }
  for (size_t i = 0; i < saklanan.size() && onceki; ++i) {
    eski[i] = db::Database::OpenSnapshot(y.hedef[i], &durum);
    if (!eski[i]) return bitir(i, durum.message());
    if (!Var(y.saklanan[i])) continue;
    saklanan[i] = db::Backup::Begin(*eski[i], y.saklanan[i], &durum);
    if (!saklanan[i]) return bitir(i, durum.message());
    niyet.dosyalar[i].saklanan = saklanan[i]->VersionBefore();
  }
  // The record before the first file is made or committed; where its writing failed, one may
  // still stand.
  if (!NiyetiYaz(klasor_, niyet)) {
    kayitVar = Var(QDir(klasor_).filePath(QString::fromLatin1(kCiftDegisimi)));
    return bitir(0, QString());
  }
  kayitVar = true;
  for (size_t i = 0; i < hedef.size(); ++i) {
    if (!hedef[i]) hedef[i] = db::Backup::Begin(*kaynak[i], y.hedef[i], &durum);
    if (hedef[i]) yeni[i] = db::Backup::Begin(*kaynak[i], y.yeni[i], &durum);
    if (hedef[i] && yeni[i] && onceki && !saklanan[i])
      saklanan[i] = db::Backup::Begin(*eski[i], y.saklanan[i], &durum);
    if (!hedef[i] || !yeni[i] || (onceki && !saklanan[i])) return bitir(i, durum.message());
  }
  if (!AdimGecer(BakimAdimi::KayitSonrasi, y.hedef[0])) return bitir(0, QString());

  // Each source is checked on a thread of its own while here its content is written beside the
  // pair, the pair's content into the kept pair, and, where readers of the pair's files read past
  // the lock (WAL), the new content into the pair itself; nothing is committed unless both pass.
  std::array<std::future<std::optional<QString>>, 2> sorunlar;
  for (size_t i = 0; i < sorunlar.size(); ++i)
    sorunlar[i] = std::async(std::launch::async,
                             [&denetim, &denetlenen, i] { return denetim(i, *denetlenen[i]); });
  const bool onceden =
      std::all_of(hedef.begin(), hedef.end(), [](const auto& h) { return h->Wal(); });
  std::vector<std::pair<size_t, db::Backup*>> kopyalar;
  for (size_t i = 0; i < yeni.size(); ++i) kopyalar.push_back({i, yeni[i].get()});
  for (size_t i = 0; i < saklanan.size() && onceki; ++i) kopyalar.push_back({i, saklanan[i].get()});
  for (size_t i = 0; i < hedef.size() && onceden; ++i) kopyalar.push_back({i, hedef[i].get()});
  std::optional<std::pair<size_t, db::Status>> kopyaHatasi;
  for (const auto& [i, kopya] : kopyalar)
    if (db::Status s = SayfalariYaz(*kopya); !s) {
      kopyaHatasi = {i, s};
      break;
    }
  std::array<std::optional<QString>, 2> sorun;
  for (size_t i = 0; i < sorunlar.size(); ++i) sorun[i] = sorunlar[i].get();
  for (std::unique_ptr<db::Database>& o : denetlenen) o.reset();
  for (size_t i = 0; i < sorun.size(); ++i)
    if (sorun[i]) return sonlandir(i, kDogrulama, *sorun[i]);
  if (kopyaHatasi) return bitir(kopyaHatasi->first, kopyaHatasi->second.message());

  // The commits, in the order the record is read in: the new content beside the pair, the kept
  // pair, then the pair itself.
  if (!AdimGecer(BakimAdimi::SaklananlarOncesi, y.yeni[0])) return bitir(0, QString());
  for (size_t i = 0; i < yeni.size(); ++i) {
    if (db::Status s = yeni[i]->Commit(); !s) return bitir(i, s.message());
    yeni[i].reset();
    if (i == 0 && !AdimGecer(BakimAdimi::YenilerArasi, y.yeni[1])) return bitir(1, QString());
  }
  for (size_t i = 0; i < saklanan.size() && onceki; ++i) {
    if (db::Status s = saklanan[i]->Commit(); !s) return bitir(i, s.message());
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
    if (db::Status s = hedef[i]->Commit(); !s) return bitir(i, s.message());
    if (i == 0 && !AdimGecer(BakimAdimi::CiftArasi, y.hedef[1])) return bitir(1, QString());
  }
  if (!AdimGecer(BakimAdimi::CiftSonrasi, y.hedef[1])) return bitir(1, QString());
  for (std::unique_ptr<db::Backup>& k : hedef) k.reset();
  for (std::unique_ptr<db::Database>& o : kaynak) o.reset();
  kapanis.wait();

  // The pair is new: the copies beside it go, then the record.
  bool temiz = true;
  for (const QString& yol : y.yeni) temiz = VeritabaniDosyasiniSil(yol) && temiz;
  if (!temiz || !NiyetiSil(klasor_)) return bitir(1, text::SystemErrorText(errno));
  return {};
}

}  // namespace startup
