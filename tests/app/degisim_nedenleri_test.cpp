// Why a swap of the database pair stopped, as its message says: a backup copy onto a drive with
// little room, or onto one whose writes fail, gives the drive's reason and never that another
// program uses a file, lists the files it knows as they are, and never says that nothing was
// touched once it wrote a file; with room again, the backup copy finishes. A cut-off swap whose
// settlement another program's write stops says to close that program, and settles once it has.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "admin/bakim_fixture.h"
#include "admin/dosya_duzenle.h"
#include "admin/yedekten_geri_yukle.h"
#include "app/deneme_calismasi.h"
#include "app/program.h"
#include "platform/db/status.h"
#include "platform/text/system_error.h"
#include "startup/cift_degisimi.h"
#include "startup/klasoru_hazirla.h"
#include "support/bozuk_disk.h"
#include "support/izleyici_sureci.h"
#include "support/temp_folder.h"

namespace apptest {
namespace {

using admintest::AraDosyalar;
using admintest::Cift;
using admintest::Metin;
using admintest::SinavEkle;
using startup::BakimAdimi;

const QString kHicbiri = QStringLiteral("Hiçbir dosyaya dokunulmadı.");
const QString kYer = text::SystemErrorText(ENOSPC);
const QString kKaldi = QString::fromUtf8(admin::kYedekteDegisimKaldi);

Calisma Calistir(const std::map<QString, QString>& ortam, const QStringList& onek = {}) {
  return DenemeCalistir(ortam, onek);
}

// The messages a run showed, each whole.
QStringList Mesajlar(const QString& cikti) {
  QStringList mesajlar;
  for (const QString& metin : cikti.split(QStringLiteral("MESAJ: ")).mid(1))
    mesajlar << metin.trimmed();
  return mesajlar;
}

// What a failed backup copy into `klasor` says, line by line: every failure names its file there
// with one of `nedenler`, never another program's lock; a file is unknown only where it is the one
// whose write failed: the one the first line names, or its copy.
void NedenleriDenetle(const QString& mesaj, const QString& klasor, const QStringList& nedenler) {
  EXPECT_FALSE(mesaj.contains(QString::fromUtf8(db::kBusyMessage))) << Metin(mesaj);
  const QStringList satirlar = mesaj.split('\n');
  const QString basarisiz = satirlar.first().section(QStringLiteral(": "), 0, 0);
  for (const QString& satir : satirlar) {
    if (satir.startsWith(klasor + '/')) {
      EXPECT_TRUE(nedenler.contains(satir.section(QStringLiteral(": "), 1))) << Metin(satir);
    }
    // The run knows what it wrote: only the file whose write failed may be unknown, and that
    // is said as what happened to it.
    EXPECT_FALSE(satir.endsWith(QStringLiteral(": okunamıyor"))) << Metin(mesaj);
    if (satir.endsWith(QStringLiteral(": yazımı yarıda kaldı"))) {
      EXPECT_TRUE(satir == basarisiz + ": yazımı yarıda kaldı" ||
                  satir == basarisiz + ".yeni: yazımı yarıda kaldı")
          << Metin(mesaj);
    }
  }
}

// A table `dolgu` of one blob of `bayt` bytes in the database `yol`.
void Doldur(const QString& yol, int bayt) {
  sqlite3* ham = nullptr;
  ASSERT_EQ(sqlite3_open(QFile::encodeName(yol).constData(), &ham), SQLITE_OK);
  const QByteArray sql = "CREATE TABLE dolgu(x); INSERT INTO dolgu VALUES (zeroblob(" +
                         QByteArray::number(bayt) + "));";
  EXPECT_EQ(sqlite3_exec(ham, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(ham);
}

// What a viewer that put the file `yol` in WAL mode and wrote `bayt` bytes of rows leaves when it
// ends without closing: the rows only in the -wal beside the file, with its -shm.
void IzleyiciBirakti(const QString& yol, int bayt) {
  testsupport::TempFolder alinan;
  const QStringList ekler{"", "-wal", "-shm"};
  {
    sqlite3* ham = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(yol).constData(), &ham), SQLITE_OK);
    const QByteArray sql =
        "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; CREATE TABLE izleyici(x); "
        "INSERT INTO izleyici VALUES (zeroblob(" +
        QByteArray::number(bayt) + "));";
    EXPECT_EQ(sqlite3_exec(ham, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    for (const QString& ek : ekler) ASSERT_TRUE(QFile::copy(yol + ek, alinan.file("d" + ek)));
    sqlite3_close(ham);
  }
  for (const QString& ek : ekler) {
    QFile::remove(yol + ek);
    ASSERT_TRUE(QFile::copy(alinan.file("d" + ek), yol + ek));
  }
}

void Kopyala(const QString& kaynak, const QString& hedef) {
  ASSERT_EQ(QProcess::execute("cp", {"-a", kaynak + "/.", hedef}), 0);
}

// What the files of `klasor` take on a tmpfs: whole pages of 4 KiB.
qint64 Sayfalar(const QString& klasor) {
  qint64 toplam = 0;
  for (const QFileInfo& b : QDir(klasor).entryInfoList(QDir::Files | QDir::Hidden))
    toplam += (b.size() + 4095) / 4096 * 4096;
  return toplam;
}

qint64 Boy(const QString& klasor, const char* ad) {
  return QFileInfo(QDir(klasor).filePath(ad)).size();
}

bool AdAlaniVar() {
  QProcess deneme;
  deneme.start(QStringLiteral("unshare"), {"-Urm", "sh", "-c", "mount -t tmpfs none /tmp"});
  return deneme.waitForFinished(10000) && deneme.exitStatus() == QProcess::NormalExit &&
         deneme.exitCode() == 0;
}

// A program folder holding exams 1 and 2 and a dbs.mdb 1,600 KiB larger, more than a commit
// of ygs.mdb lets go of, and a backup folder `yedek` holding the pair as it was with exam 1.
void BuyukCiftVeYedegi(const testsupport::TempFolder& program,
                       const testsupport::TempFolder& yedek) {
  ASSERT_TRUE(startup::KlasoruHazirla(program.path(), program.file("yok")).ok());
  SinavEkle(program.path(), "1");
  for (const char* ad : {"ygs.mdb", "dbs.mdb"})
    ASSERT_TRUE(QFile::copy(program.file(ad), yedek.file(ad)));
  SinavEkle(program.path(), "2");
  Doldur(program.file("dbs.mdb"), 1600 << 10);
}

// Runs the program with `ortam` in a user and mount namespace where `disk` is a tmpfs of `boyut`
// bytes holding what `icerik` holds; with `oldur`, it is killed at that step. What the drive holds
// afterwards is copied into `cikan`.
// `secenek`: more of the tmpfs's mount options.
Calisma TmpfsteCalistir(const QString& disk, qint64 boyut, const QString& icerik,
                        const QString& cikan, std::map<QString, QString> ortam,
                        const char* oldur = nullptr, const QString& secenek = QString()) {
  const QString komut =
      QStringLiteral(
          "mount -t tmpfs -o size=%1%2 none \"$0\" && cp -a \"$1\"/. \"$0\" && \"$3\"; "
          "cp -a \"$0\"/. \"$2\"")
          .arg((boyut + 4095) / 4096 * 4096)
          .arg(secenek.isEmpty() ? QString() : QLatin1Char(',') + secenek);
  if (oldur) ortam["SINAV_DENEME_OLDUR"] = QString::fromLatin1(oldur);
  return Calistir(ortam, {"unshare", "-Urm", "sh", "-c", komut, disk, icerik, cikan});
}

// --- A backup folder on a drive with little room -----------------------------------------------

// What the files need, to size the drive by.
struct Olcu {
  qint64 yedek = 0;         // the backup folder's files as they are
  qint64 gunluk = 0;        // the viewer's -wal among them, which the backup copy takes in first
  qint64 ygs = 0, dbs = 0;  // the program folder's pair, which the copies take
  // A run on a roomy drive killed at a step: what the drive held then, and a copy of its files.
  qint64 dolu = 0;
  QString kesik;
};

struct Oda {
  const char* ad;
  const char* olcum;  // the step the roomy run is killed at, where the size needs one
  std::function<qint64(const Olcu&)> boyut;
  const char* dosya;  // the file whose write does not fit, as the message names it; none: all fit
  bool yeni;          // the backup folder holds the new pair, once a record left is settled
  QString mesaj = {};  // the whole message, for a write that names no file
};

void PrintTo(const Oda& o, std::ostream* os) { *os << o.ad; }

// A program folder holding exams 1 and 2 and a large dbs.mdb, and a backup folder holding exam 1,
// in whose ygs.mdb a viewer left its rows in the journal.
class DarDisk : public ::testing::TestWithParam<Oda> {
 protected:
  void SetUp() override {
    if (!AdAlaniVar()) GTEST_SKIP() << "no mount namespaces here";
    // The copy of dbs.mdb needs more room than ygs.mdb's commit lets go of.
    ASSERT_NO_FATAL_FAILURE(BuyukCiftVeYedegi(program, yedek));
    IzleyiciBirakti(yedek.file("ygs.mdb"), 300 << 10);
    olcu.yedek = Sayfalar(yedek.path());
    olcu.gunluk = Boy(yedek.path(), "ygs.mdb-wal");
    olcu.ygs = Boy(program.path(), "ygs.mdb");
    olcu.dbs = Boy(program.path(), "dbs.mdb");
  }

  // The backup copy of "Dosya Düzenleme" into a backup folder on a tmpfs of `boyut` bytes of its
  // own, holding what `yedek` holds.
  Calisma Yedekle(qint64 boyut, const QString& cikan, const char* oldur = nullptr) {
    return TmpfsteCalistir(disk.path(), boyut, yedek.path(), cikan,
                           {{"SINAV_KLASORU", program.path()},
                            {"SINAV_DENEME_TIKLA", "Label17"},
                            {"SINAV_DENEME_METIN", disk.path()}},
                           oldur);
  }

  testsupport::TempFolder program, yedek, disk, sonra, kesik;
  Olcu olcu;
};

// For each size: the message gives the drive's reason alone, says that nothing was touched only
// where the folder is as it was, and keeps the record exactly where it says so; the folder holds
// one whole pair, old or new, once that record is settled; and with room, the backup copy
// finishes.
TEST_P(DarDisk, GivesTheDrivesReasonAndFinishesOnceThereIsRoom) {
  const Oda& o = GetParam();
  if (o.olcum) {
    Yedekle(olcu.yedek + 4 * (olcu.ygs + olcu.dbs), kesik.path(), o.olcum);
    ASSERT_TRUE(QFile::exists(kesik.file(startup::kCiftDegisimi))) << "the step never came";
    olcu.dolu = Sayfalar(kesik.path());
    olcu.kesik = kesik.path();
  }
  // The old pair and the new; `yedek` is not looked at, which would take in the viewer's journal.
  const QString eski = "1 | 1", yeni = "1,2 | 1,2";

  const Calisma c = Yedekle(o.boyut(olcu), sonra.path());
  const QStringList mesajlar = Mesajlar(c.cikti);
  const bool kaldi = QFile::exists(sonra.file(startup::kCiftDegisimi));
  if (!o.mesaj.isEmpty()) {
    EXPECT_EQ(mesajlar, QStringList{o.mesaj});
  } else if (!o.dosya) {
    EXPECT_TRUE(mesajlar.isEmpty()) << Metin(mesajlar);
  } else {
    ASSERT_EQ(mesajlar.size(), 1) << Metin(c.cikti);
    EXPECT_TRUE(mesajlar[0].contains(disk.path() + "/" + o.dosya + ": " + kYer))
        << Metin(mesajlar[0]);
  }
  for (const QString& mesaj : mesajlar) {
    NedenleriDenetle(mesaj, disk.path(), {kYer});
    if (mesaj.contains(kHicbiri)) {
      EXPECT_TRUE(AraDosyalar(sonra.path()).isEmpty()) << Metin(mesaj);
      EXPECT_EQ(Cift(sonra.path()), eski) << Metin(mesaj);
    }
    EXPECT_EQ(mesaj.endsWith(kKaldi), kaldi) << Metin(mesaj);
  }

  if (kaldi) {
    // Settled as the next step on that folder would, on a copy.
    testsupport::TempFolder kopya;
    Kopyala(sonra.path(), kopya.path());
    const db::Status s = startup::YarimKalanDegisimiBitir(kopya.path());
    ASSERT_TRUE(s.ok()) << Metin(s.message());
    EXPECT_EQ(Cift(kopya.path()), o.yeni ? yeni : eski);
  } else {
    EXPECT_TRUE(AraDosyalar(sonra.path()).isEmpty()) << Metin(AraDosyalar(sonra.path()));
    EXPECT_EQ(Cift(sonra.path()), o.yeni ? yeni : eski);
  }

  // The same folder on a drive with room.
  const Calisma tekrar = Calistir({{"SINAV_KLASORU", program.path()},
                                   {"SINAV_DENEME_TIKLA", "Label17"},
                                   {"SINAV_DENEME_METIN", sonra.path()}});
  // A record left is settled first, which is said.
  const QString bildirim =
      o.yeni ? "Yarım kalan yedekleme tamamlandı" : "Yarım kalan yedekleme geri alındı";
  for (const QString& mesaj : Mesajlar(tekrar.cikti)) {
    EXPECT_TRUE(kaldi && mesaj.startsWith(bildirim)) << Metin(mesaj);
  }
  EXPECT_EQ(Cift(sonra.path()), yeni);
  EXPECT_TRUE(AraDosyalar(sonra.path()).isEmpty()) << Metin(AraDosyalar(sonra.path()));
}

// The sizes, from what each step of the backup copy needs on top of the steps before it.
INSTANTIATE_TEST_SUITE_P(
    Boyutlar, DarDisk,
    ::testing::Values(
        // The record is no file the user knows: the message names the pair.
        Oda{"no_room_for_the_record", nullptr, [](const Olcu& o) { return o.yedek; }, nullptr,
            false,
            "ygs.mdb ile dbs.mdb: yedekleme başarısız.\n" + kYer +
                "\nygs.mdb ile dbs.mdb olduğu gibi bırakıldı."},
        // Leaving WAL mode writes what the viewer left in the -wal into ygs.mdb, beside it.
        Oda{"no_room_to_take_in_the_viewers_journal", nullptr,
            [](const Olcu& o) { return o.yedek + o.gunluk / 2; }, "ygs.mdb", false},
        Oda{"no_room_for_the_copy_of_ygs", nullptr,
            [](const Olcu& o) { return o.yedek + (o.gunluk + o.ygs) / 2; }, "ygs.mdb", false},
        // The copy, whole, is a WAL file as its source is: leaving WAL mode needs its -shm.
        Oda{"no_room_for_the_journal_change_of_the_copy_of_ygs", "YenilerArasi",
            [](const Olcu& o) { return o.dolu + (16 << 10); }, "ygs.mdb", false},
        Oda{"no_room_for_the_copy_of_dbs", "YenilerArasi",
            [](const Olcu& o) { return o.dolu + o.dbs / 2; }, "dbs.mdb", false},
        // Before its commit each file of the pair keeps what it holds in its journal.
        Oda{"no_room_for_the_journal_of_ygs", "YenilerArasi",
            [](const Olcu& o) {
              return o.dolu + o.dbs +
                     std::min(Boy(o.kesik, "ygs.mdb"), Boy(o.kesik, "ygs.mdb.yeni")) / 2;
            },
            "ygs.mdb", false},
        // ygs.mdb holds the new pair's half and its journal is gone: dbs.mdb's commit needs the
        // room its file grows by, more than that journal took.
        Oda{"no_room_to_commit_dbs", "YenilerArasi",
            [](const Olcu& o) {
              const qint64 eskiYgs = Boy(o.kesik, "ygs.mdb"),
                           yeniYgs = Boy(o.kesik, "ygs.mdb.yeni"),
                           eskiDbs = Boy(o.kesik, "dbs.mdb");
              const qint64 once = o.dolu + o.dbs + std::min(eskiDbs, o.dbs);
              return once + (std::min(eskiYgs, yeniYgs) + o.dbs - eskiDbs +
                             std::min<qint64>(0, yeniYgs - eskiYgs)) /
                                2;
            },
            "dbs.mdb", true},
        Oda{"room_for_everything", nullptr,
            [](const Olcu& o) { return o.yedek + 2 * (o.ygs + o.dbs) + (1 << 20); }, nullptr,
            true}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

// --- A restore into a program folder with little room --------------------------------------------

// The drive fills while the restore commits the second kept file, and rewriting the kept pair,
// which settles the run at once, fails on it again. The message gives the drive's reason and
// says what each file holds; only that kept file's write was cut off: the pair still holds what
// it held, whatever its journals on the full drive. With room, the next restore settles the
// record and finishes.
TEST(DarProgramKlasoru, OnlyTheKeptFileBeingWrittenIsSaidToBeCutOff) {
  if (!AdAlaniVar()) GTEST_SKIP() << "no mount namespaces here";
  testsupport::TempFolder program, yedek, disk, kesik, sonra, kopya;
  // dbs.onceki.mdb's commit then needs far more room than anything the run lets go of.
  ASSERT_NO_FATAL_FAILURE(BuyukCiftVeYedegi(program, yedek));

  // The restore into a program folder on a tmpfs of `boyut` bytes holding what `program` holds.
  const auto geriYukle = [&](qint64 boyut, const QString& cikan, const char* oldur = nullptr) {
    return TmpfsteCalistir(disk.path(), boyut, program.path(), cikan,
                           {{"SINAV_KLASORU", disk.path()},
                            {"SINAV_DENEME_TIKLA", "Label18"},
                            {"SINAV_DENEME_METIN", yedek.path()}},
                           oldur);
  };
  // What the drive holds once ygs.onceki.mdb is committed, dbs.onceki.mdb's commit next.
  geriYukle(4 * Sayfalar(program.path()), kesik.path(), "SaklananlarArasi");
  ASSERT_TRUE(QFile::exists(kesik.file(startup::kCiftDegisimi))) << "the step never came";

  const Calisma c =
      geriYukle(Sayfalar(kesik.path()) + Boy(program.path(), "dbs.mdb") / 2, sonra.path());
  const QStringList mesajlar = Mesajlar(c.cikti);
  ASSERT_EQ(mesajlar.size(), 1) << Metin(c.cikti);
  const QString& mesaj = mesajlar[0];
  EXPECT_TRUE(mesaj.contains(disk.path() + "/dbs.onceki.mdb: " + kYer)) << Metin(mesaj);
  NedenleriDenetle(mesaj, disk.path(), {kYer});
  const QStringList satirlar = mesaj.split('\n');
  for (const char* satir : {"ygs.mdb: eski hâli", "dbs.mdb: eski hâli",
                            "ygs.onceki.mdb: ygs.mdb dosyasının eski hâli"}) {
    EXPECT_TRUE(satirlar.contains(QString::fromUtf8(satir))) << satir << "\n" << Metin(mesaj);
  }
  for (const QString& satir : satirlar) {
    if (satir.endsWith(QStringLiteral(": yazımı yarıda kaldı"))) {
      EXPECT_EQ(satir, QStringLiteral("dbs.onceki.mdb: yazımı yarıda kaldı")) << Metin(mesaj);
    }
  }
  EXPECT_TRUE(QFile::exists(sonra.file(startup::kCiftDegisimi)));
  // Looked at on a copy: opening the pair would take away what the full drive left beside it.
  Kopyala(sonra.path(), kopya.path());
  EXPECT_EQ(Cift(kopya.path()), "1,2 | 1,2");

  const Calisma tekrar = Calistir({{"SINAV_KLASORU", sonra.path()},
                                   {"SINAV_DENEME_TIKLA", "Label18"},
                                   {"SINAV_DENEME_METIN", yedek.path()}});
  const QStringList bildirimler = Mesajlar(tekrar.cikti);
  ASSERT_EQ(bildirimler.size(), 1) << Metin(tekrar.cikti);
  EXPECT_TRUE(bildirimler[0].startsWith("Yarım kalan geri yükleme geri alındı"))
      << Metin(bildirimler[0]);
  EXPECT_EQ(Cift(sonra.path()), "1 | 1");
  EXPECT_EQ(admintest::Icerik(sonra.file("ygs.onceki.mdb")) + " | " +
                admintest::Icerik(sonra.file("dbs.onceki.mdb")),
            "1,2 | 1,2");
  EXPECT_TRUE(AraDosyalar(sonra.path()).isEmpty()) << Metin(AraDosyalar(sonra.path()));
}

// --- A drive with no file left to make ----------------------------------------------------------

// Where the drive with few inodes is: under a backup folder the backup copy of "Dosya Düzenleme"
// writes, or under the program folder, which a restore writes and the compaction before a backup
// copy compacts.
enum class Dugumlu { Yedek, GeriYukleme, Sikistirma };

struct AzDugum {
  Dugumlu yer;
  int bos;  // the inodes left once the folder's files are on it
};

void PrintTo(const AzDugum& a, std::ostream* os) {
  *os << (a.yer == Dugumlu::Yedek         ? "backup"
          : a.yer == Dugumlu::GeriYukleme ? "restore"
                                          : "compaction")
      << "_" << a.bos;
}

// A program folder holding exams 1 and 2 and a large dbs.mdb, and a WAL-mode backup folder
// holding exam 1.
class DugumsuzDisk : public ::testing::TestWithParam<AzDugum> {
 protected:
  void SetUp() override {
    if (!AdAlaniVar()) GTEST_SKIP() << "no mount namespaces here";
    ASSERT_NO_FATAL_FAILURE(BuyukCiftVeYedegi(program, yedek));
  }
  testsupport::TempFolder program, yedek, disk, sonra, hedef;
};

// Every file a step makes takes an inode, SQLite's journals too: a tmpfs with a few left runs out
// at each of them in turn, as ext4 with every inode used does. What cannot be made gives the
// disk's reason, naming the pair file a working copy or journal was for, never that a file cannot
// be opened; and the folder holds one whole pair, old or new, once a record left is settled.
TEST_P(DugumsuzDisk, SaysTheDiskIsFullNamingThePairFile) {
  const AzDugum& a = GetParam();
  const QString& icerik = a.yer == Dugumlu::Yedek ? yedek.path() : program.path();
  // The mount point and each file copied onto it take one.
  const int dugum = 1 + int(QDir(icerik).entryList(QDir::Files | QDir::Hidden).size()) + a.bos;
  const std::map<QString, QString> ortam =
      a.yer == Dugumlu::Yedek
          ? std::map<QString, QString>{{"SINAV_KLASORU", program.path()},
                                       {"SINAV_DENEME_TIKLA", "Label17"},
                                       {"SINAV_DENEME_METIN", disk.path()}}
      : a.yer == Dugumlu::GeriYukleme
          ? std::map<QString, QString>{{"SINAV_KLASORU", disk.path()},
                                       {"SINAV_DENEME_TIKLA", "Label18"},
                                       {"SINAV_DENEME_METIN", yedek.path()}}
          : std::map<QString, QString>{{"SINAV_KLASORU", disk.path()},
                                       {"SINAV_DENEME_TIKLA", "Label17"},
                                       {"SINAV_DENEME_METIN", hedef.path()}};
  const Calisma c = TmpfsteCalistir(disk.path(), 64 << 20, icerik, sonra.path(), ortam, nullptr,
                                    QStringLiteral("nr_inodes=%1").arg(dugum));
  bool basarisiz = false;
  for (const QString& mesaj : Mesajlar(c.cikti)) {
    EXPECT_FALSE(mesaj.contains(QStringLiteral("açılamıyor"))) << Metin(mesaj);
    NedenleriDenetle(mesaj, disk.path(), {kYer});
    if (!mesaj.contains(QStringLiteral("başarısız")) &&
        !mesaj.contains(QStringLiteral("başlatılamadı")))
      continue;
    basarisiz = true;
    EXPECT_TRUE(mesaj.contains(kYer)) << Metin(mesaj);
    for (const QString& satir : mesaj.split('\n'))
      if (satir.contains(kYer)) {
        EXPECT_FALSE(satir.contains(QStringLiteral(".yeni")) || satir.contains("ossjafu.mdb"))
            << Metin(mesaj);
      }
  }
  // The last inodes left are those a run that fits needs.
  EXPECT_EQ(basarisiz, a.bos < (a.yer == Dugumlu::Yedek         ? 6
                                : a.yer == Dugumlu::GeriYukleme ? 13
                                                                : 9))
      << Metin(c.cikti);

  const QString klasor = sonra.path();
  QString cift = Cift(klasor);
  if (QFile::exists(QDir(klasor).filePath(startup::kCiftDegisimi))) {
    // Settled as the next step on that folder would, on a copy with room.
    testsupport::TempFolder kopya;
    Kopyala(klasor, kopya.path());
    const db::Status s = startup::YarimKalanDegisimiBitir(kopya.path());
    ASSERT_TRUE(s.ok()) << Metin(s.message());
    cift = Cift(kopya.path());
  }
  EXPECT_TRUE(cift == "1 | 1" || cift == "1,2 | 1,2") << Metin(cift);
}

INSTANTIATE_TEST_SUITE_P(Dugumler, DugumsuzDisk,
                         ::testing::ValuesIn([] {
                           std::vector<AzDugum> d;
                           for (int bos = 1; bos <= 6; ++bos) d.push_back({Dugumlu::Yedek, bos});
                           for (int bos = 1; bos <= 13; ++bos)
                             d.push_back({Dugumlu::GeriYukleme, bos});
                           for (int bos = 5; bos <= 9; ++bos)
                             d.push_back({Dugumlu::Sikistirma, bos});
                           return d;
                         }()),
                         [](const auto& bilgi) {
                           std::ostringstream os;
                           PrintTo(bilgi.param, &os);
                           return os.str();
                         });

// --- A backup folder on a drive whose writes fail ------------------------------------------------

// SQLite's own I/O reason, where it kept no system error to give.
const QString kDiskHatasi = QString::fromUtf8(db::kIoMessage);

struct Bozulma {
  const char* ad;
  // Every write into the backup folder fails from the (c + fark)-th on, c being the writes a
  // sound run had made when it came to the step `adim` of the file `dosya` (0 without one).
  std::optional<BakimAdimi> adim;
  const char* dosya;
  int fark;
  const char* bozulan;  // the file whose write failed, as the message names it: a copy by its
                        // pair file, the disk's reason being the same
};

void PrintTo(const Bozulma& b, std::ostream* os) { *os << b.ad; }

// A program folder holding exams 1 and 3 and a backup folder holding exam 1, in whose ygs.mdb a
// viewer left its rows in the journal.
class BozukYedek : public admintest::BakimTesti, public ::testing::WithParamInterface<Bozulma> {
 protected:
  void SetUp() override {
    BakimTesti::SetUp();
    OncekiCiftiHazirla();
    IzleyiciBirakti(Yedek("ygs.mdb"), 64 << 10);
  }
};

// The run gives the drive's reason, never another program's lock, and never says that nothing
// was touched where it changed a file of the backup folder.
TEST_P(BozukYedek, GivesTheDrivesReasonAndNeverSaysNothingWasTouched) {
  const Bozulma& b = GetParam();
  int ilk = b.fark;
  if (b.adim) {
    // Counted on a copy of the folder, which the same backup copy writes alike.
    testsupport::TempFolder deneme;
    Kopyala(yedek.path(), deneme.path());
    std::optional<int> sayi;
    {
      testsupport::BozukDisk sayac(deneme.path(), testsupport::BozukDisk::Tur::Yazma);
      startup::BakimKancasiKur([&](BakimAdimi a, const QString& dosya) {
        if (a == *b.adim && QFileInfo(dosya).fileName() == QLatin1String(b.dosya) && !sayi)
          sayi = sayac.Sayi();
        return true;
      });
      Duzenle(deneme.path(), {ui::Answer::Yes});
      startup::BakimKancasiKur({});
    }
    ASSERT_TRUE(sayi) << "the step never came";
    ASSERT_EQ(kabuk.durum, admintest::kTamamlandi) << Metin(dialogs->messages());
    ilk += *sayi;
    dialogs->clear();
  }

  bool bozuldu = false;
  {
    testsupport::BozukDisk disk(yedek.path(), testsupport::BozukDisk::Tur::Yazma, ilk);
    Duzenle(yedek.path(), {ui::Answer::Yes});
    bozuldu = disk.Bozuldu();
  }
  ASSERT_TRUE(bozuldu) << "no write failed";
  EXPECT_EQ(kabuk.durum, admintest::kYedekYok);
  const QStringList mesajlar = dialogs->messages();
  ASSERT_EQ(mesajlar.size(), 1) << Metin(mesajlar);
  EXPECT_TRUE(mesajlar[0].contains(Yedek(b.bozulan) + ": ")) << Metin(mesajlar[0]);
  NedenleriDenetle(mesajlar[0], yedek.path(), {text::SystemErrorText(EIO), kDiskHatasi});
  if (mesajlar[0].contains(kHicbiri)) {
    EXPECT_TRUE(AraDosyalar(yedek.path()).isEmpty()) << Metin(mesajlar[0]);
    EXPECT_EQ(YedekCifti(), "1 | 1") << Metin(mesajlar[0]);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Yazmalar, BozukYedek,
    ::testing::Values(
        Bozulma{"taking_in_the_viewers_journal", std::nullopt, nullptr, 1, "ygs.mdb"},
        Bozulma{"the_copy_of_ygs", BakimAdimi::KayitSonrasi, "ygs.mdb", 1, "ygs.mdb"},
        // The copy's commit ends with its journal-mode change, then its mark.
        Bozulma{"the_journal_change_of_the_copy_of_ygs", BakimAdimi::YenilerArasi, "dbs.mdb.yeni",
                -10, "ygs.mdb"},
        Bozulma{"the_mark_of_the_copy_of_ygs", BakimAdimi::YenilerArasi, "dbs.mdb.yeni", -6,
                "ygs.mdb"},
        Bozulma{"the_last_write_of_the_copy_of_ygs", BakimAdimi::YenilerArasi, "dbs.mdb.yeni", 0,
                "ygs.mdb"},
        Bozulma{"the_copy_of_dbs", BakimAdimi::YenilerArasi, "dbs.mdb.yeni", 1, "dbs.mdb"},
        Bozulma{"the_journal_of_dbs", BakimAdimi::SaklananlarOncesi, "ygs.mdb.yeni", 0, "dbs.mdb"},
        Bozulma{"the_commit_of_ygs", BakimAdimi::OncekilerKonduktan, "ygs.mdb", 1, "ygs.mdb"},
        Bozulma{"the_last_write_of_ygs", BakimAdimi::CiftArasi, "dbs.mdb", 0, "ygs.mdb"},
        Bozulma{"the_commit_of_dbs", BakimAdimi::CiftArasi, "dbs.mdb", 1, "dbs.mdb"},
        Bozulma{"the_last_write_of_dbs", BakimAdimi::CiftSonrasi, "dbs.mdb", 0, "dbs.mdb"}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

// --- A program that holds a file of a cut-off swap ----------------------------------------------

struct Tutan {
  const char* ad;
  const char* denetim;  // the swap cut off between the pair's files: Label18 a restore, Label17
                        // the backup copy; the next start, or the next restore from that backup
                        // folder, settles it
  const char* kesik;    // "ygs | dbs" of the swapped pair right after the kill
  const char* son;      // ... once it is settled
  const char* bildirim;
};

void PrintTo(const Tutan& t, std::ostream* os) { *os << t.ad; }

class TutulanDosya : public ::testing::TestWithParam<Tutan> {};

// A viewer holding a write transaction on dbs.mdb, which the settlement must write: the settlement
// waits for it as long as a write waits, then says to close that program, not what to do about
// the drive, and keeps the record and the copies. Once the viewer has ended, it finishes.
TEST_P(TutulanDosya, HasTheUserCloseTheProgramAndSettlesOnceItHas) {
  const Tutan& t = GetParam();
  const bool yedekte = QLatin1String(t.denetim) == "Label17";
  testsupport::TempFolder program, yedek;
  ASSERT_TRUE(startup::KlasoruHazirla(program.path(), program.file("yok")).ok());
  SinavEkle(program.path(), "1");
  for (const char* ad : {"ygs.mdb", "dbs.mdb"})
    ASSERT_TRUE(QFile::copy(program.file(ad), yedek.file(ad)));
  SinavEkle(program.path(), "2");
  const std::map<QString, QString> baslangic{{"SINAV_KLASORU", program.path()},
                                             {"SINAV_DENEME_BITIR", "1"}};
  const std::map<QString, QString> geriYukleme{{"SINAV_KLASORU", program.path()},
                                               {"SINAV_DENEME_TIKLA", "Label18"},
                                               {"SINAV_DENEME_METIN", yedek.path()}};
  const Calisma kesilen = Calistir({{"SINAV_KLASORU", program.path()},
                                    {"SINAV_DENEME_TIKLA", t.denetim},
                                    {"SINAV_DENEME_METIN", yedek.path()},
                                    {"SINAV_DENEME_OLDUR", "CiftArasi"}});
  ASSERT_EQ(kesilen.cikis, QProcess::CrashExit) << Metin(kesilen.cikti);
  const testsupport::TempFolder& cift = yedekte ? yedek : program;
  ASSERT_EQ(Cift(cift.path()), t.kesik);
  const QString programCifti = Cift(program.path());

  auto izleyici = std::make_unique<testsupport::IzleyiciSureci>(
      cift.file("dbs.mdb"), testsupport::IzleyiciSureci::Tur::YazmaIslemi);
  ASSERT_TRUE(izleyici->Hazir());
  const Calisma tutulurken = Calistir(yedekte ? geriYukleme : baslangic);
  const QStringList mesajlar = Mesajlar(tutulurken.cikti);
  ASSERT_EQ(mesajlar.size(), 1) << Metin(tutulurken.cikti);
  const QString sonu =
      "\nDosyayı açık tutan programı kapatıp yeniden deneyiniz; değişim o zaman tamamlanır." +
      (yedekte ? "\n" + QString::fromUtf8(admin::kYedekGeriYuklenemedi) : QString());
  EXPECT_TRUE(mesajlar[0].endsWith(sonu)) << Metin(mesajlar[0]);
  EXPECT_TRUE(mesajlar[0].contains("\n" + cift.file("dbs.mdb") + ": " +
                                   QString::fromUtf8(db::kBusyMessage) + "\n"))
      << Metin(mesajlar[0]);
  EXPECT_FALSE(mesajlar[0].contains("Sorun giderilince")) << Metin(mesajlar[0]);
  if (!yedekte) {
    EXPECT_TRUE(mesajlar[0].startsWith(QString::fromUtf8(app::kKlasorHazirlanamadi)));
    EXPECT_EQ(tutulurken.kod, 1) << "the start went on with a mixed pair";
  }
  izleyici.reset();
  EXPECT_TRUE(QFile::exists(cift.file(startup::kCiftDegisimi)));
  EXPECT_TRUE(QFile::exists(cift.file("ygs.mdb.yeni")));
  EXPECT_TRUE(QFile::exists(cift.file("dbs.mdb.yeni")));
  EXPECT_EQ(Cift(cift.path()), t.kesik);
  EXPECT_EQ(Cift(program.path()), programCifti);

  const Calisma sonra = Calistir(yedekte ? geriYukleme : baslangic);
  EXPECT_EQ(sonra.cikti.trimmed(), "MESAJ: " + QString::fromUtf8(t.bildirim).arg(cift.path()));
  EXPECT_EQ(Cift(cift.path()), t.son);
  EXPECT_TRUE(AraDosyalar(cift.path()).isEmpty()) << Metin(AraDosyalar(cift.path()));
  if (yedekte) {
    EXPECT_EQ(Cift(program.path()), t.son) << "the restore went on from the settled backup";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kesikler, TutulanDosya,
    ::testing::Values(
        Tutan{"the_program_folders_pair_at_the_start", "Label18", "1 | 1,2", "1 | 1",
              "Yarım kalan geri yükleme tamamlandı: %1 klasöründeki ygs.mdb ile dbs.mdb "
              "yedekteki hâlinde; önceki hâlleri ygs.onceki.mdb ile dbs.onceki.mdb dosyalarında."},
        Tutan{"a_backup_folders_pair_at_a_restore_from_it", "Label17", "1,2 | 1", "1,2 | 1,2",
              "Yarım kalan yedekleme tamamlandı: %1 klasöründeki ygs.mdb ile dbs.mdb yeni "
              "yedeğin hâlinde."}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

// --- A backup folder that goes, or one SQLite cannot reach ---------------------------------------

class KaybolanYedek : public admintest::BakimTesti,
                      public ::testing::WithParamInterface<BakimAdimi> {};

// The backup folder removed (a stick pulled out, the folder deleted) while the backup copy writes
// it: the message says the folder is gone, and promises nothing of a change in a folder that is
// not there.
TEST_P(KaybolanYedek, SaysTheFolderIsGoneAndPromisesNothing) {
  OncekiCiftiHazirla();
  startup::BakimKancasiKur([&](BakimAdimi a, const QString&) {
    if (a == GetParam()) {
      EXPECT_TRUE(QDir(yedek.path()).removeRecursively());
    }
    return true;
  });
  Duzenle(yedek.path(), {ui::Answer::Yes});
  startup::BakimKancasiKur({});
  EXPECT_EQ(kabuk.durum, admintest::kYedekYok);
  const QStringList mesajlar = dialogs->messages();
  ASSERT_EQ(mesajlar.size(), 1) << Metin(mesajlar);
  const QStringList satirlar = mesajlar[0].split('\n');
  ASSERT_EQ(satirlar.size(), 2) << Metin(mesajlar[0]);
  EXPECT_TRUE(satirlar[0] == "ygs.mdb: yedekleme başarısız." ||
              satirlar[0] == "dbs.mdb: yedekleme başarısız.")
      << Metin(satirlar[0]);
  EXPECT_EQ(satirlar[1], yedek.path() + " klasörü yok.");
  EXPECT_EQ(Cift(), "1,3 | 1,3");
  EXPECT_TRUE(AraDosyalar(ProgramKlasoru()).isEmpty()) << Metin(AraDosyalar(ProgramKlasoru()));
}

INSTANTIATE_TEST_SUITE_P(Adimlar, KaybolanYedek,
                         ::testing::Values(BakimAdimi::KayitSonrasi, BakimAdimi::YenilerArasi,
                                           BakimAdimi::SaklananlarOncesi, BakimAdimi::CiftArasi,
                                           BakimAdimi::CiftSonrasi));

// Folders whose files' paths are as long as SQLite opens a database at, and a byte longer: the
// backup copy, the restore and the start's set-up of veli.mdb work up to the limit, and past it
// say so and touch nothing.
using UzunYol = admintest::BakimTesti;

// A folder under `kok`, made, whose file `ad` has a full path of `n` bytes; one of its own for
// each name.
QString UzunKlasor(const QString& kok, const QString& ad, qsizetype n) {
  QString klasor = QDir(kok).canonicalPath() + QStringLiteral("/çok_uzun_") + ad;
  for (;;) {
    const qsizetype kalan = n - QFile::encodeName(klasor + u'/' + ad).size();
    if (kalan == 0) break;
    qsizetype parca = std::min<qsizetype>(kalan - 1, 200);
    if (kalan - parca - 1 == 1) --parca;  // no room would be left for one more "/x"
    klasor += u'/' + QString(parca, u'k');
  }
  EXPECT_TRUE(QDir().mkpath(klasor));
  return klasor;
}

TEST_F(UzunYol, UpToTheLongestPathSqliteOpensEveryStepWorksAndPastItSaysSo) {
  OncekiCiftiHazirla();
  for (const qsizetype n : {504, 505, 512, 513}) {
    SCOPED_TRACE(n);
    const bool sigar = n <= 504;
    // The message names the file and why.
    const auto reddetti = [](const QString& mesaj, const QString& yol) {
      return mesaj.contains(yol) &&
             mesaj.contains(QStringLiteral("dosyanın yolu çok uzun: %1 bayt, bir veritabanının "
                                           "yolu en çok 504 bayt olabilir")
                                .arg(QFile::encodeName(yol).size()));
    };

    // The backup copy's first new file is ygs.mdb.yeni.
    const QString yedekKlasoru = UzunKlasor(yedek.path(), "ygs.mdb.yeni", n);
    dialogs->clear();
    Duzenle(yedekKlasoru, {ui::Answer::Yes});
    if (sigar) {
      EXPECT_EQ(kabuk.durum, admintest::kTamamlandi) << Metin(dialogs->messages());
      EXPECT_EQ(admintest::Cift(yedekKlasoru), "1,3 | 1,3");
    } else {
      EXPECT_EQ(kabuk.durum, admintest::kYedekYok);
      ASSERT_EQ(dialogs->messages().size(), 1) << Metin(dialogs->messages());
      EXPECT_TRUE(reddetti(dialogs->messages()[0], yedekKlasoru + "/ygs.mdb.yeni"))
          << Metin(dialogs->messages());
      EXPECT_TRUE(QDir(yedekKlasoru).entryList(QDir::Files).filter(".mdb").isEmpty())
          << Metin(QDir(yedekKlasoru).entryList(QDir::Files));
    }

    // A restore reads the backup's ygs.mdb first; a pair copied there whole by other means.
    const QString geriKlasoru = UzunKlasor(yedek.path(), "ygs.mdb", n);
    for (const char* ad : {"ygs.mdb", "dbs.mdb"})
      ASSERT_TRUE(QFile::copy(Yedek(ad), geriKlasoru + "/" + QString::fromLatin1(ad)));
    ASSERT_EQ(YedekCifti(), "1 | 1");
    dialogs->clear();
    GeriYukle(geriKlasoru);
    if (sigar) {
      EXPECT_EQ(kabuk.durum, admintest::kGeriTamamlandi) << Metin(dialogs->messages());
      EXPECT_EQ(Cift(), "1 | 1");
      // Back to the pair the next lengths start from.
      SinavEkle("3");
      ASSERT_EQ(Cift(), "1,3 | 1,3");
    } else {
      EXPECT_EQ(kabuk.durum, admintest::kGeriTamamlanamadi);
      ASSERT_EQ(dialogs->messages().size(), 1) << Metin(dialogs->messages());
      EXPECT_TRUE(reddetti(dialogs->messages()[0], geriKlasoru + "/ygs.mdb"))
          << Metin(dialogs->messages());
      EXPECT_EQ(Cift(), "1,3 | 1,3");
    }

    // A program folder without veli.mdb makes it under a name of its own first.
    const QString programKlasoru = UzunKlasor(yedek.path(), "veli.mdb.kurulum", n);
    for (const char* ad : {"ygs.mdb", "dbs.mdb"})
      ASSERT_TRUE(QFile::copy(Yedek(ad), programKlasoru + "/" + QString::fromLatin1(ad)));
    const db::Status s = startup::KlasoruHazirla(programKlasoru, klasor.file("yok"));
    EXPECT_EQ(s.ok(), sigar) << Metin(s.message());
    EXPECT_EQ(QFileInfo::exists(programKlasoru + "/veli.mdb"), sigar);
    if (!sigar) {
      EXPECT_TRUE(reddetti(s.message(), programKlasoru + "/veli.mdb.kurulum"));
    }
  }
}

}  // namespace
}  // namespace apptest
