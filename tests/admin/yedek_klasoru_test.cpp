// What a backup folder may hold when a restore reads it or the backup copy writes it: files of
// another page size or journal mode, a reader inside a transaction, a link to a file the swap
// writes, journal names that are no files, what a writer cut off under a record's temporary name;
// and a record that cannot be written.
#include <fcntl.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "admin/dosya_duzenle.h"
#include "admin/yedekten_geri_yukle.h"
#include "bakim_fixture.h"
#include "platform/db/status.h"
#include "platform/text/system_error.h"
#include "startup/degisim_mesajlari.h"
#include "startup/klasor_kilidi.h"
#include "startup/sikistirma.h"

namespace admintest {
namespace {

using startup::BakimAdimi;
using startup::BakimKancasiKur;

QByteArray Bayt(const QString& yol) {
  QFile f(yol);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Yaz(const QString& yol, const QByteArray& metin) {
  QFile f(yol);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_EQ(f.write(metin), metin.size());
}

// A connection of another program's own, through SQLite alone.
class Ham {
 public:
  explicit Ham(const QString& yol) {
    acik_ = sqlite3_open_v2(QFile::encodeName(yol).constData(), &db_, SQLITE_OPEN_READWRITE,
                            nullptr) == SQLITE_OK;
  }
  ~Ham() { sqlite3_close_v2(db_); }
  Ham(const Ham&) = delete;
  Ham& operator=(const Ham&) = delete;
  bool acik() const { return acik_; }
  bool Calistir(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  // The exam numbers of `sabit`, as Icerik gives them.
  QString Sinavlar() {
    QStringList nolar;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT s_no FROM sabit ORDER BY rowid", -1, &st, nullptr) !=
        SQLITE_OK)
      return QStringLiteral("!");
    while (sqlite3_step(st) == SQLITE_ROW)
      nolar << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    return nolar.join(u',');
  }

 private:
  sqlite3* db_ = nullptr;
  bool acik_ = false;
};

// What the file's header says, read as bytes so that nothing opens it: its page size, and
// whether it is in WAL mode.
int SayfaBoyu(const QString& yol) {
  const QByteArray b = Bayt(yol).left(100);
  if (b.size() < 100) return 0;
  const int boy = (uchar(b[16]) << 8) | uchar(b[17]);
  return boy == 1 ? 65536 : boy;
}
bool WalKipinde(const QString& yol) {
  const QByteArray b = Bayt(yol).left(100);
  return b.size() == 100 && b[18] == 2;
}

// The database rewritten with pages of `boy` bytes, as another tool may leave it; in WAL mode
// with `wal`, as an older version of the program left a backup.
void SayfaBoyunuDegistir(const QString& yol, int boy, bool wal) {
  Ham h(yol);
  ASSERT_TRUE(h.acik());
  ASSERT_TRUE(h.Calistir("PRAGMA journal_mode=DELETE"));
  ASSERT_TRUE(h.Calistir(QByteArray("PRAGMA page_size=" + QByteArray::number(boy)).constData()));
  ASSERT_TRUE(h.Calistir("VACUUM"));
  if (wal) {
    ASSERT_TRUE(h.Calistir("PRAGMA journal_mode=WAL"));
  }
}

// A viewer that ended without closing: a row it committed is in a -wal beside the file, with
// its -shm, never written into the file.
void WalBirak(const QString& yol) {
  const QStringList ekler{QString(), QStringLiteral("-wal"), QStringLiteral("-shm")};
  testsupport::TempFolder alinan;
  {
    Ham izleyici(yol);
    ASSERT_TRUE(
        izleyici.Calistir("PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; "
                          "CREATE TABLE izleyici (x); INSERT INTO izleyici VALUES (1)"));
    for (const QString& ek : ekler) ASSERT_TRUE(QFile::copy(yol + ek, alinan.file(u'd' + ek)));
  }
  for (const QString& ek : ekler) {
    QFile::remove(yol + ek);
    ASSERT_TRUE(QFile::copy(alinan.file(u'd' + ek), yol + ek));
  }
}

enum class Islem { GeriYukleme, Yedekleme, Sikistirma };

class YedekKlasoru : public BakimTesti {
 public:
  // A file of the program folder, or of the backup folder when written "/name".
  QString Yol(const char* ad) const { return ad[0] == '/' ? Yedek(ad + 1) : Program(ad); }
  // Runs the step; `evet` answers its question.
  void Calistir(Islem islem, bool evet = true) {
    switch (islem) {
      case Islem::GeriYukleme:
        if (evet)
          GeriYukle(yedek.path());
        else
          GeriYukle(yedek.path(), {});
        break;
      case Islem::Yedekleme:
        if (evet)
          Duzenle(yedek.path(), {ui::Answer::Yes});
        else
          Duzenle(yedek.path());
        break;
      case Islem::Sikistirma:
        Duzenle(std::nullopt);
        break;
    }
  }
  // The status line of a step that finished, or of one that was refused.
  static QString Durum(Islem islem, bool tamam) {
    switch (islem) {
      case Islem::GeriYukleme:
        return tamam ? kGeriTamamlandi : kGeriTamamlanamadi;
      case Islem::Yedekleme:
        return tamam ? kTamamlandi : kYedekYok;
      case Islem::Sikistirma:
        break;
    }
    return tamam ? kTamamlandi : kTamamlanamadi;
  }
  // What a refusal of the step says it left alone.
  QString Dokunulmadi(Islem islem) const {
    return islem == Islem::Yedekleme ? startup::Dokunulmadi(yedek.path()) : startup::Dokunulmadi();
  }
  // Neither folder holds anything a step makes on its way.
  void AraDosyaYok() {
    EXPECT_TRUE(AraDosyalar(ProgramKlasoru()).isEmpty()) << Metin(AraDosyalar(ProgramKlasoru()));
    EXPECT_TRUE(AraDosyalar(yedek.path()).isEmpty()) << Metin(AraDosyalar(yedek.path()));
  }
};

// --- Page sizes and journal modes ---------------------------------------------------------------

struct SayfaBoyu_ {
  const char* ad;
  Islem islem;
  bool wal;  // the backup folder's files in WAL mode
};

void PrintTo(const SayfaBoyu_& s, std::ostream* os) { *os << s.ad; }

class SayfaBoylari : public YedekKlasoru, public ::testing::WithParamInterface<SayfaBoyu_> {};

// SQLite's backup cannot change a page size in WAL mode: a backup folder whose files have pages of
// another size than the program's restores all the same, its copies beside the pair given the
// program folder's page size, and takes a new backup.
TEST_P(SayfaBoylari, OfTheBackupFolderNeitherStopARestoreNorABackupCopy) {
  const SayfaBoyu_& s = GetParam();
  OncekiCiftiHazirla();
  const int programinki = SayfaBoyu(Program("ygs.mdb"));
  ASSERT_NE(programinki, 8192);
  for (const char* ad : {"ygs.mdb", "dbs.mdb"})
    ASSERT_NO_FATAL_FAILURE(SayfaBoyunuDegistir(Yedek(ad), 8192, s.wal));
  ASSERT_EQ(SayfaBoyu(Yedek("dbs.mdb")), 8192);
  ASSERT_EQ(WalKipinde(Yedek("ygs.mdb")), s.wal);
  Calistir(s.islem);
  EXPECT_TRUE(dialogs->messages().isEmpty()) << Metin(dialogs->messages());
  EXPECT_EQ(kabuk.durum, Durum(s.islem, true));
  if (s.islem == Islem::GeriYukleme) {
    EXPECT_EQ(Cift(), "1 | 1");
    EXPECT_EQ(OncekiCift(), "1,3 | 1,3");
    // The program folder's files keep their page size and their WAL mode, in which the restore
    // reads them past its own lock.
    EXPECT_EQ(SayfaBoyu(Program("ygs.mdb")), programinki);
    EXPECT_TRUE(WalKipinde(Program("ygs.mdb")));
  } else {
    for (const char* ad : {"ygs.mdb", "dbs.mdb"}) {
      EXPECT_EQ(SayfaBoyu(Yedek(ad)), programinki) << ad;
      EXPECT_FALSE(WalKipinde(Yedek(ad))) << ad;
    }
    EXPECT_EQ(YedekCifti(), "1,3 | 1,3");
    EXPECT_EQ(Cift(), "1,3 | 1,3");
  }
  AraDosyaYok();
  OturumAcik();
}

INSTANTIATE_TEST_SUITE_P(
    Durumlar, SayfaBoylari,
    ::testing::Values(SayfaBoyu_{"restore_from_rollback_journal_files", Islem::GeriYukleme, false},
                      SayfaBoyu_{"restore_from_wal_files", Islem::GeriYukleme, true},
                      SayfaBoyu_{"backup_into_wal_files_of_an_older_version", Islem::Yedekleme,
                                 true},
                      SayfaBoyu_{"backup_into_rollback_journal_files", Islem::Yedekleme, false}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

// A backup is carried away file by file (a stick, a share): each file of it holds the whole
// backup by itself, even where a viewer had left a journal beside the file it replaced.
TEST_F(YedekKlasoru, ABackupCopyLeavesEachFileHoldingItsBackupByItself) {
  OncekiCiftiHazirla();
  for (const char* ad : {"ygs.mdb", "dbs.mdb"}) ASSERT_NO_FATAL_FAILURE(WalBirak(Yedek(ad)));
  Calistir(Islem::Yedekleme);
  EXPECT_TRUE(dialogs->messages().isEmpty()) << Metin(dialogs->messages());
  EXPECT_EQ(kabuk.durum, kTamamlandi);
  for (const char* ad : {"ygs.mdb", "dbs.mdb"}) {
    SCOPED_TRACE(ad);
    const QString yol = Yedek(ad);
    for (const char* ek : {"-wal", "-shm", "-journal"}) EXPECT_FALSE(QFile::exists(yol + ek)) << ek;
    EXPECT_FALSE(WalKipinde(yol));
    testsupport::TempFolder tasinan;
    ASSERT_TRUE(QFile::copy(yol, tasinan.file(ad)));
    EXPECT_EQ(Icerik(tasinan.file(ad)), "1,3");
  }
  AraDosyaYok();
}

// A reader of the backup's file inside a transaction, in rollback-journal mode: the backup copy
// marks that file first and locks it once its copies of the new content are made, so a reader
// that comes and goes in between is no hindrance; one there when the copy needs the file, and
// past the wait, has the run refused naming the file, the backup folder holding its old pair.
struct Okuyucu {
  const char* ad;
  std::optional<BakimAdimi> gelis;  // nullopt: before the run
  std::optional<BakimAdimi> gidis;  // nullopt: after the run
};

void PrintTo(const Okuyucu& o, std::ostream* os) { *os << o.ad; }

class Okuyucular : public YedekKlasoru, public ::testing::WithParamInterface<Okuyucu> {};

TEST_P(Okuyucular, OfTheBackupsFileDelayTheCopyOrRefuseItNamingTheFile) {
  const Okuyucu& o = GetParam();
  OncekiCiftiHazirla();
  ASSERT_FALSE(WalKipinde(Yedek("ygs.mdb")));
  std::unique_ptr<Ham> okuyucu;
  QStringList okunan;  // what the reader read while it held its transaction
  const auto gel = [&] {
    okuyucu = std::make_unique<Ham>(Yedek("ygs.mdb"));
    EXPECT_TRUE(okuyucu->Calistir("BEGIN"));
    okunan << okuyucu->Sinavlar();
  };
  const auto git = [&] {
    if (!okuyucu) return;
    okunan << okuyucu->Sinavlar();
    EXPECT_TRUE(okuyucu->Calistir("COMMIT"));
    okuyucu.reset();
  };
  if (!o.gelis) gel();
  BakimKancasiKur([&](BakimAdimi a, const QString&) {
    if (o.gelis && a == *o.gelis && !okuyucu && okunan.isEmpty()) gel();
    if (o.gidis && a == *o.gidis) git();
    return true;
  });
  Calistir(Islem::Yedekleme);
  BakimKancasiKur({});
  const bool tamam = o.gidis.has_value();
  git();
  EXPECT_EQ(okunan, QStringList({"1", "1"})) << "the reader kept its snapshot";
  if (tamam) {
    EXPECT_TRUE(dialogs->messages().isEmpty()) << Metin(dialogs->messages());
  } else {
    EXPECT_EQ(dialogs->messages(),
              QStringList{admin::AdimHataMesaji("ygs.mdb", admin::kYedekleme) + ui::SatirSonu +
                          Yedek("ygs.mdb") + ": " + QString::fromUtf8(db::kBusyMessage)});
  }
  EXPECT_EQ(kabuk.durum, Durum(Islem::Yedekleme, tamam));
  for (const char* ad : {"ygs.mdb", "dbs.mdb"}) {
    EXPECT_FALSE(QFile::exists(Yedek(ad) + "-journal")) << ad;
    EXPECT_FALSE(WalKipinde(Yedek(ad))) << ad;
  }
  EXPECT_EQ(YedekCifti(), tamam ? "1,3 | 1,3" : "1 | 1");
  EXPECT_EQ(Cift(), "1,3 | 1,3");
  AraDosyaYok();
  OturumAcik();
}

INSTANTIATE_TEST_SUITE_P(
    Durumlar, Okuyucular,
    ::testing::Values(Okuyucu{"gone_before_the_backups_files_are_locked", BakimAdimi::KayitSonrasi,
                              BakimAdimi::YenilerArasi},
                      Okuyucu{"from_before_the_run_to_its_end", std::nullopt, std::nullopt},
                      Okuyucu{"from_the_record_to_the_end_of_the_run", BakimAdimi::KayitSonrasi,
                              std::nullopt}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

// --- Refusals before the question -------------------------------------------------------------

enum class Bag { Sembolik, Sabit, Klasor };

struct Engel {
  const char* ad;
  Islem islem;
  const char* dosya;  // the name that is taken ("/name": in the backup folder)
  Bag bag;
  const char* hedef = nullptr;  // where a link leads
  // The refusal: AyniDosyaMesaji(okunan, yazilan) when they are given, else
  // DuzDosyaDegilMesaji(dosya).
  const char* okunan = nullptr;
  const char* yazilan = nullptr;
};

void PrintTo(const Engel& e, std::ostream* os) { *os << e.ad; }

class YedekEngelleri : public YedekKlasoru, public ::testing::WithParamInterface<Engel> {};

// Every name in a folder but the lock, and the journals of the session's own connections.
QStringList Adlar(const QString& klasor) {
  QStringList adlar =
      QDir(klasor).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
  for (const char* ad :
       {"ygs.mdb-wal", "ygs.mdb-shm", "dbs.mdb-wal", "dbs.mdb-shm", startup::kKilitDosyasi})
    adlar.removeAll(QString::fromLatin1(ad));
  return adlar;
}

// A source that is a file the swap writes, reached under another name, would be copied into
// itself; a journal name that holds a folder or a link is read, or written, by SQLite as no
// journal can be. Either refuses the step before the question, naming it, and touches nothing;
// once the name is free again the step runs.
TEST_P(YedekEngelleri, RefuseTheStepBeforeTheQuestionAndTouchNothing) {
  const Engel& e = GetParam();
  OncekiCiftiHazirla();
  const QString yol = Yol(e.dosya);
  testsupport::TempFolder kenar;  // the file the link replaces, put back afterwards
  if (QFile::exists(yol)) {
    ASSERT_TRUE(QFile::rename(yol, kenar.file("dosya")));
  }
  switch (e.bag) {
    case Bag::Sembolik:
      ASSERT_TRUE(QFile::link(Yol(e.hedef), yol));
      break;
    case Bag::Sabit:
      ASSERT_EQ(
          ::link(QFile::encodeName(Yol(e.hedef)).constData(), QFile::encodeName(yol).constData()),
          0);
      break;
    case Bag::Klasor:
      ASSERT_TRUE(QDir().mkdir(yol));
      break;
  }
  struct stat once {};
  ASSERT_EQ(::lstat(QFile::encodeName(yol).constData(), &once), 0);
  const QStringList programOnce = Adlar(ProgramKlasoru()), yedekOnce = Adlar(yedek.path());

  Calistir(e.islem, false);
  EXPECT_EQ(dialogs->messages(),
            QStringList{e.okunan ? startup::AyniDosyaMesaji(Yol(e.okunan), Yol(e.yazilan),
                                                            Dokunulmadi(e.islem))
                                 : startup::DuzDosyaDegilMesaji(yol, Dokunulmadi(e.islem))});
  EXPECT_FALSE(
      Soruldu(e.islem == Islem::GeriYukleme ? admin::kGeriYuklemeSorusu : admin::kYedekUzerineYaz));
  EXPECT_EQ(kabuk.durum, Durum(e.islem, false));
  struct stat sonra {};
  ASSERT_EQ(::lstat(QFile::encodeName(yol).constData(), &sonra), 0);
  EXPECT_EQ(sonra.st_ino, once.st_ino);
  EXPECT_EQ(sonra.st_mode, once.st_mode);
  // The compaction before the backup copy has its own names, as it always does.
  if (e.islem == Islem::GeriYukleme) {
    EXPECT_EQ(Adlar(ProgramKlasoru()), programOnce);
  }
  EXPECT_EQ(Adlar(yedek.path()), yedekOnce);
  OturumAcik();

  // Read only once the name is free: SQLite would read a link's file under the wrong journals.
  ASSERT_TRUE(e.bag == Bag::Klasor ? QDir().rmdir(yol) : QFile::remove(yol));
  if (QFile::exists(kenar.file("dosya"))) {
    ASSERT_TRUE(QFile::rename(kenar.file("dosya"), yol));
  }
  EXPECT_EQ(Cift(), "1,3 | 1,3");
  EXPECT_EQ(OncekiCift(), "1,2 | 1,2");
  EXPECT_EQ(YedekCifti(), "1 | 1");
  dialogs->clear();
  Calistir(e.islem);
  EXPECT_TRUE(dialogs->messages().isEmpty()) << Metin(dialogs->messages());
  EXPECT_EQ(kabuk.durum, Durum(e.islem, true));
  if (e.islem == Islem::GeriYukleme) {
    EXPECT_EQ(Cift(), "1 | 1");
  } else {
    EXPECT_EQ(YedekCifti(), "1,3 | 1,3");
  }
  AraDosyaYok();
}

INSTANTIATE_TEST_SUITE_P(
    AyniDosya, YedekEngelleri,
    ::testing::Values(Engel{"restore_a_link_to_the_live_file", Islem::GeriYukleme, "/ygs.mdb",
                            Bag::Sembolik, "ygs.mdb", "/ygs.mdb", "ygs.mdb"},
                      Engel{"restore_a_hard_link_to_the_live_file", Islem::GeriYukleme, "/dbs.mdb",
                            Bag::Sabit, "dbs.mdb", "/dbs.mdb", "dbs.mdb"},
                      Engel{"restore_a_hard_link_to_the_other_live_file", Islem::GeriYukleme,
                            "/ygs.mdb", Bag::Sabit, "dbs.mdb", "/ygs.mdb", "dbs.mdb"},
                      Engel{"restore_a_link_to_a_kept_file", Islem::GeriYukleme, "/dbs.mdb",
                            Bag::Sembolik, "dbs.onceki.mdb", "/dbs.mdb", "dbs.onceki.mdb"},
                      // The backup's file is the live one: the copy would read what it writes.
                      Engel{"backup_a_hard_link_to_the_live_file", Islem::Yedekleme, "/ygs.mdb",
                            Bag::Sabit, "ygs.mdb", "ygs.mdb", "/ygs.mdb"}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

INSTANTIATE_TEST_SUITE_P(
    Gunlukler, YedekEngelleri,
    ::testing::Values(
        Engel{"restore_a_folder_named_as_a_wal", Islem::GeriYukleme, "/ygs.mdb-wal", Bag::Klasor},
        Engel{"restore_a_folder_named_as_a_journal", Islem::GeriYukleme, "/dbs.mdb-journal",
              Bag::Klasor},
        Engel{"restore_a_link_named_as_a_shm", Islem::GeriYukleme, "/ygs.mdb-shm", Bag::Sembolik,
              "/yok"},
        // The journal names of a file the swap writes over, there already: SQLite opens a -wal
        // beside a file whatever its mode, and writes a rollback-journal file through its
        // -journal; unchecked, the step fails after the question ("... dosya açılamıyor").
        Engel{"backup_a_folder_named_as_a_journal", Islem::Yedekleme, "/dbs.mdb-journal",
              Bag::Klasor},
        Engel{"backup_a_folder_named_as_a_wal", Islem::Yedekleme, "/ygs.mdb-wal", Bag::Klasor},
        Engel{"restore_a_folder_named_as_a_kept_files_wal", Islem::GeriYukleme,
              "ygs.onceki.mdb-wal", Bag::Klasor}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

// Runs `denetle` in a child process with user and mount namespaces of its own, after `bagla` made
// its mounts there (false: it could not), so that nobody else sees them: what did not hold, empty
// when all did; nullopt where this system makes no such namespaces or mounts.
std::optional<std::string> AdAlanindaCocukta(const std::function<bool()>& bagla,
                                             const std::function<std::string()>& denetle) {
  int uclar[2];
  if (::pipe2(uclar, O_CLOEXEC) != 0) return "no pipe";
  const std::string uid = std::to_string(::geteuid()), gid = std::to_string(::getegid());
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(uclar[0]);
    const auto bitir = [&](int kod, const std::string& metin) {
      for (size_t yazilan = 0; yazilan < metin.size();) {
        const ssize_t n = ::write(uclar[1], metin.data() + yazilan, metin.size() - yazilan);
        if (n <= 0) break;
        yazilan += size_t(n);
      }
      ::_exit(kod);
    };
    const auto yaz = [](const char* yol, const std::string& metin) {
      const int fd = ::open(yol, O_WRONLY | O_CLOEXEC);
      const bool tamam =
          fd >= 0 && ::write(fd, metin.data(), metin.size()) == ssize_t(metin.size());
      if (fd >= 0) ::close(fd);
      return tamam;
    };
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) bitir(77, "unshare");
    yaz("/proc/self/setgroups", "deny");
    if (!yaz("/proc/self/uid_map", "0 " + uid + " 1") ||
        !yaz("/proc/self/gid_map", "0 " + gid + " 1"))
      bitir(77, "id map");
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 || !bagla())
      bitir(77, "mount");
    const std::string sorun = denetle();
    bitir(sorun.empty() ? 0 : 1, sorun);
  }
  ::close(uclar[1]);
  if (pid < 0) {
    ::close(uclar[0]);
    return "no fork";
  }
  std::string metin;
  char tampon[4096];
  for (ssize_t n; (n = ::read(uclar[0], tampon, sizeof tampon)) > 0;)
    metin.append(tampon, size_t(n));
  ::close(uclar[0]);
  int durum = 0;
  ::waitpid(pid, &durum, 0);
  if (WIFEXITED(durum) && WEXITSTATUS(durum) == 77) return std::nullopt;
  if (!WIFEXITED(durum) || WEXITSTATUS(durum) != 0)
    return metin.empty() ? std::string("the child failed") : metin;
  return std::string();
}

// AdAlanindaCocukta where the file `kaynak` is bound over `hedef`.
std::optional<std::string> BaglanmisCocukta(const QString& kaynak, const QString& hedef,
                                            const std::function<std::string()>& denetle) {
  const QByteArray k = QFile::encodeName(kaynak), h = QFile::encodeName(hedef);
  return AdAlanindaCocukta(
      [&] { return ::mount(k.constData(), h.constData(), nullptr, MS_BIND, nullptr) == 0; },
      denetle);
}

// The third way one file bears two names: the live ygs.mdb bound over the backup's.
TEST_F(YedekKlasoru, ABackupFileThatIsTheLiveOneThroughABindMountIsRefusedBeforeTheQuestion) {
  OncekiCiftiHazirla();
  const std::optional<std::string> sorun =
      BaglanmisCocukta(Program("ygs.mdb"), Yedek("ygs.mdb"), [&]() -> std::string {
        GeriYukle(yedek.path(), {});
        const QStringList beklenen{startup::AyniDosyaMesaji(Yedek("ygs.mdb"), Program("ygs.mdb"))};
        if (dialogs->messages() != beklenen) return "said: " + Metin(dialogs->messages());
        if (Soruldu(admin::kGeriYuklemeSorusu)) return "asked";
        if (kabuk.durum != kGeriTamamlanamadi) return "status: " + Metin(kabuk.durum);
        return {};
      });
  if (!sorun) GTEST_SKIP() << "no mount namespaces here";
  EXPECT_TRUE(sorun->empty()) << *sorun;
  EXPECT_EQ(Cift(), "1,3 | 1,3");
  EXPECT_EQ(OncekiCift(), "1,2 | 1,2");
  EXPECT_EQ(YedekCifti(), "1 | 1");
  AraDosyaYok();
}

// --- What a writer cut off under a record's temporary name -------------------------------------

struct Kalinti {
  std::string ad;
  Islem islem;
  const char* dosya;  // "/name": in the backup folder
  QByteArray metin;
  bool bizim;  // a beginning of what the program writes there
};

void PrintTo(const Kalinti& k, std::ostream* os) { *os << k.ad; }

class Kalintilar : public YedekKlasoru, public ::testing::WithParamInterface<Kalinti> {};

// A record is written under its temporary name first, so a run cut off there leaves nothing, or
// the beginning of the record: that goes and the step runs. Anything else there is a user's file,
// which refuses the step, naming it, and stays as it is.
TEST_P(Kalintilar, OfTheProgramGoAndAUsersFileStays) {
  const Kalinti& k = GetParam();
  SinavEkle("1");
  Duzenle(yedek.path());
  SinavEkle("2");
  dialogs->clear();
  const QString yol = Yol(k.dosya);
  ASSERT_NO_FATAL_FAILURE(Yaz(yol, k.metin));
  Calistir(k.islem, k.bizim);
  if (k.bizim) {
    EXPECT_TRUE(dialogs->messages().isEmpty()) << Metin(dialogs->messages());
    EXPECT_FALSE(QFile::exists(yol));
  } else {
    EXPECT_EQ(dialogs->messages(),
              QStringList{admin::AdKullanimdaMesaji(yol, Dokunulmadi(k.islem))});
    EXPECT_EQ(Bayt(yol), k.metin);
  }
  EXPECT_EQ(kabuk.durum, Durum(k.islem, k.bizim));
  switch (k.islem) {
    case Islem::GeriYukleme:
      EXPECT_EQ(Cift(), k.bizim ? "1 | 1" : "1,2 | 1,2");
      break;
    case Islem::Yedekleme:
      EXPECT_EQ(YedekCifti(), k.bizim ? "1,2 | 1,2" : "1 | 1");
      break;
    case Islem::Sikistirma:
      EXPECT_EQ(Icerik(Program("ossyedek.mdb")), k.bizim ? "1,2" : "1");
      break;
  }
  if (k.bizim) AraDosyaYok();
  OturumAcik();
}

// What a cut-off writer leaves is told from anything else by its beginning alone (the texts
// themselves: tests/startup/cift_kaydi_test.cpp); here each place and step that frees the name.
std::vector<Kalinti> TumKalintilar() {
  std::vector<Kalinti> hepsi;
  const struct {
    const char* ad;
    Islem islem;
    const char* dosya;
  } yerler[] = {{"restore", Islem::GeriYukleme, "cift_degisimi.txt.yeni"},
                {"backup", Islem::Yedekleme, "/cift_degisimi.txt.yeni"}};
  for (const auto& y : yerler) {
    const std::string ad = y.ad;
    hepsi.push_back({ad + "_empty", y.islem, y.dosya, QByteArray(), true});
    hepsi.push_back({ad + "_the_kind_and_a_mark", y.islem, y.dosya, "geri_yukleme 123", true});
    // Either kind: the record's temporary name is one for both.
    hepsi.push_back({ad + "_all_but_its_newline", y.islem, y.dosya, "yedekleme -5 7", true});
    hepsi.push_back({ad + "_a_users_file", y.islem, y.dosya, "kullanicinin", false});
  }
  const char* dosya = "sikistirma.txt.yeni";
  hepsi.push_back({"compaction_empty", Islem::Sikistirma, dosya, QByteArray(), true});
  hepsi.push_back({"compaction_cut_off_in_a_name", Islem::Sikistirma, dosya,
                   "sikistirma\nygs.mdb\nossj", true});
  hepsi.push_back({"compaction_a_users_file", Islem::Sikistirma, dosya, "kullanicinin", false});
  hepsi.push_back({"compaction_a_record_and_more", Islem::Sikistirma, dosya,
                   "sikistirma\nygs.mdb\nossjafu.mdb\nx", false});
  return hepsi;
}

INSTANTIATE_TEST_SUITE_P(Metinler, Kalintilar, ::testing::ValuesIn(TumKalintilar()),
                         [](const auto& bilgi) { return bilgi.param.ad; });

// --- A record that cannot be written or removed -------------------------------------------------

// How the record's writing fails, as a failing disk's does (EIO): its rename, or the write of the
// folder to the disk after the rename, which leaves the record under its name.
enum class KayitHatasi { AdDegisimi, KlasorEsitleme };

struct YazilamayanKayit_ {
  const char* ad;
  Islem islem;
  KayitHatasi hata;
};

void PrintTo(const YazilamayanKayit_& y, std::ostream* os) { *os << y.ad; }

class YazilamayanKayit : public YedekKlasoru,
                         public ::testing::WithParamInterface<YazilamayanKayit_> {};

// The step is refused naming what the user knows (the pair, or the database being compacted)
// and the system's reason alone, never the record or its temporary name; nothing of the step is
// made, a record that reached its name goes again, and the next run goes.
TEST_P(YazilamayanKayit, NamesThePairAndTheReasonAndLeavesThePairAsItWas) {
  const YazilamayanKayit_& y = GetParam();
  OncekiCiftiHazirla();
  const QString kayit = y.islem == Islem::Sikistirma ? QString::fromUtf8(admin::kSikistirmaKaydi)
                                                     : QString::fromLatin1(startup::kCiftDegisimi);
  int denenen = 0;
  bool esitlenecek = false;  // the record was just renamed; the folder's write is next
  startup::AdKancasiKur([&](const QString&, const QString& hedef) {
    if (QFileInfo(hedef).fileName() != kayit) return true;
    ++denenen;
    esitlenecek = y.hata == KayitHatasi::KlasorEsitleme;
    return y.hata != KayitHatasi::AdDegisimi;
  });
  startup::EsitlemeKancasiKur([&](const QString&) { return !std::exchange(esitlenecek, false); });
  Calistir(y.islem);
  startup::AdKancasiKur({});
  startup::EsitlemeKancasiKur({});
  const QString neden = text::SystemErrorText(EIO);
  switch (y.islem) {
    case Islem::GeriYukleme:
    case Islem::Yedekleme: {
      EXPECT_EQ(denenen, 1);
      const char* adim = y.islem == Islem::GeriYukleme ? admin::kGeriYukleme : admin::kYedekleme;
      EXPECT_EQ(dialogs->messages(),
                QStringList{"ygs.mdb ile dbs.mdb: " + QString::fromUtf8(adim) + " başarısız.\n" +
                            neden + "\nygs.mdb ile dbs.mdb olduğu gibi bırakıldı."});
      break;
    }
    case Islem::Sikistirma:
      // Each database's compaction writes a record of its own.
      EXPECT_EQ(denenen, 2);
      EXPECT_EQ(
          dialogs->messages(),
          QStringList({"ygs.mdb: sıkıştırma başarısız. Dosya olduğu gibi bırakıldı.\n" + neden,
                       "dbs.mdb: sıkıştırma başarısız. Dosya olduğu gibi bırakıldı.\n" + neden}));
      // The previous copy is as the earlier compaction left it.
      EXPECT_EQ(Icerik(Program("ossyedek.mdb")), "1");
      break;
  }
  EXPECT_EQ(kabuk.durum, Durum(y.islem, false));
  EXPECT_EQ(kabuk.programBitirmeler, 0);
  EXPECT_EQ(Cift(), "1,3 | 1,3");
  EXPECT_EQ(OncekiCift(), "1,2 | 1,2");
  EXPECT_EQ(YedekCifti(), "1 | 1");
  AraDosyaYok();
  OturumAcik();

  dialogs->clear();
  Calistir(y.islem);
  EXPECT_TRUE(dialogs->messages().isEmpty()) << Metin(dialogs->messages());
  switch (y.islem) {
    case Islem::GeriYukleme:
      EXPECT_EQ(Cift(), "1 | 1");
      break;
    case Islem::Yedekleme:
      EXPECT_EQ(YedekCifti(), "1,3 | 1,3");
      break;
    case Islem::Sikistirma:
      EXPECT_EQ(Icerik(Program("ossyedek.mdb")), "1,3");
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Islemler, YazilamayanKayit,
    ::testing::Values(
        YazilamayanKayit_{"restore_rename", Islem::GeriYukleme, KayitHatasi::AdDegisimi},
        YazilamayanKayit_{"restore_folder_sync", Islem::GeriYukleme, KayitHatasi::KlasorEsitleme},
        YazilamayanKayit_{"backup_rename", Islem::Yedekleme, KayitHatasi::AdDegisimi},
        YazilamayanKayit_{"backup_folder_sync", Islem::Yedekleme, KayitHatasi::KlasorEsitleme},
        YazilamayanKayit_{"compaction_rename", Islem::Sikistirma, KayitHatasi::AdDegisimi},
        YazilamayanKayit_{"compaction_folder_sync", Islem::Sikistirma,
                          KayitHatasi::KlasorEsitleme}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

// A cut-off compaction's record whose removal fails refuses the next one naming the database the
// record is of and the system's reason, with nothing touched; once it can go, the next runs.
TEST_F(YedekKlasoru, ACompactionRecordThatCannotBeRemovedGivesTheReason) {
  SinavEkle("1");
  const QString kayit = Program(admin::kSikistirmaKaydi);
  ASSERT_NO_FATAL_FAILURE(Yaz(kayit, "sikistirma\nygs.mdb\nossjafu.mdb\n"));
  startup::SilmeKancasiKur(
      [&](const QString& yol) { return QFileInfo(yol).fileName() != admin::kSikistirmaKaydi; });
  Calistir(Islem::Sikistirma);
  startup::SilmeKancasiKur({});
  EXPECT_EQ(dialogs->messages(),
            QStringList{"ygs.mdb: sıkıştırma başarısız. Dosya olduğu gibi bırakıldı.\n" +
                        text::SystemErrorText(EIO)});
  EXPECT_EQ(kabuk.durum, Durum(Islem::Sikistirma, false));
  EXPECT_TRUE(QFile::exists(kayit));
  EXPECT_FALSE(QFile::exists(Program("ossyedek.mdb")));

  dialogs->clear();
  Calistir(Islem::Sikistirma);
  EXPECT_TRUE(dialogs->messages().isEmpty()) << Metin(dialogs->messages());
  EXPECT_EQ(Icerik(Program("ossyedek.mdb")), "1");
  AraDosyaYok();
}

// On a full disk the compaction's record takes no byte: the compaction is refused naming the
// database and the disk's reason alone, touches nothing, and leaves nothing beside the database.
// The program folder is a copy on a tmpfs of a child's own, filled to its last page.
TEST_F(YedekKlasoru, ACompactionWhoseRecordFindsNoRoomSaysTheDiskIsFull) {
  testsupport::TempFolder disk;
  const QByteArray kok = QFile::encodeName(disk.path());
  const QByteArray boy =
      "size=" + QByteArray::number(QFileInfo(Program("ygs.mdb")).size() + (256 << 10));
  const std::optional<std::string> sorun = AdAlanindaCocukta(
      [&] { return ::mount("none", kok.constData(), "tmpfs", 0, boy.constData()) == 0; },
      [&]() -> std::string {
        const QString ygs = disk.file("ygs.mdb");
        if (!QFile::copy(Program("ygs.mdb"), ygs)) return "no copy";
        const QByteArray once = Bayt(ygs);
        QFile dolgu(disk.file("dolgu"));
        if (!dolgu.open(QIODevice::WriteOnly)) return "no filler";
        const QByteArray sayfa(4096, 'x');
        while (dolgu.write(sayfa) == sayfa.size() && dolgu.flush()) {
        }
        dolgu.close();
        bool cagrildi = false;
        const startup::SikistirmaSonucu sonuc =
            startup::Sikistir(disk.path(), startup::kSikistirilanlar[0],
                              [&](db::Database&, const QString&, QString*) -> const char* {
                                cagrildi = true;
                                return admin::kSikistirma;
                              });
        const QString beklenen = "ygs.mdb: sıkıştırma başarısız. Dosya olduğu gibi bırakıldı.\n" +
                                 text::SystemErrorText(ENOSPC);
        if (sonuc.tamam || sonuc.mesaj != beklenen) return "said: " + Metin(sonuc.mesaj);
        if (cagrildi) return "compacted";
        if (Bayt(ygs) != once) return "ygs.mdb changed";
        const QStringList kalan = QDir(disk.path()).entryList(QDir::Files | QDir::Hidden);
        if (kalan != QStringList({"dolgu", "ygs.mdb"})) return "left: " + Metin(kalan);
        return {};
      });
  if (!sorun) GTEST_SKIP() << "no mount namespaces here";
  EXPECT_TRUE(sorun->empty()) << *sorun;
}

}  // namespace
}  // namespace admintest
