// What is done to a cut-off swap's files before it is settled: a file put in rollback-journal
// mode or replaced by a tool's copy of itself, a torn copy beside the pair, a file moved away and
// put back, a kept file deleted or re-marked, the pair copied away without its record. The
// settlement ends in one whole pair, or refuses with what each file holds and touches nothing; a
// pair of two swaps is never used or restored without a word, and the advice given, followed,
// ends in a whole pair and loses no whole state. A file the swap's order of writes could not have
// left as it found it is told apart; the start's "Evet" does all it says or, killed, is asked
// again; a pair file that is no database is never opened as it is.
#include <sqlite3.h>
#include <sys/stat.h>

#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <csignal>
#include <map>
#include <mutex>
#include <ostream>
#include <tuple>

#include "bakim_fixture.h"
#include "platform/db/backup.h"
#include "platform/text/system_error.h"
#include "startup/baslat.h"
#include "startup/cift_degisimi.h"
#include "startup/klasor_kilidi.h"
#include "startup/klasoru_hazirla.h"
#include "support/bozuk_disk.h"
#include "support/izleyici_sureci.h"
#include "support/temp_folder.h"

namespace admintest {
namespace {

using startup::BakimAdimi;

// Runs `sql` on the database `yol` as another program does, through SQLite alone.
void Sql(const QString& yol, const char* sql) {
  sqlite3* ham = nullptr;
  ASSERT_EQ(sqlite3_open(QFile::encodeName(yol).constData(), &ham), SQLITE_OK);
  sqlite3_busy_timeout(ham, 5000);
  EXPECT_EQ(sqlite3_exec(ham, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(ham);
  sqlite3_close(ham);
}

// Every file of a folder with its bytes: what a refusal must leave as it is. A -shm is SQLite's
// index of a -wal, which any reader may write.
std::map<QString, QByteArray> Dosyalar(const QString& klasor) {
  std::map<QString, QByteArray> d;
  QDirIterator it(klasor, QDir::Files | QDir::Hidden | QDir::System);
  while (it.hasNext()) {
    const QString yol = it.next();
    if (it.fileName() == QLatin1String(startup::kKilitDosyasi) || yol.endsWith("-shm")) continue;
    QFile f(yol);
    d[it.fileName()] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?");
  }
  return d;
}

// Moves the database `ad` of `klasor` (with its journals) into `hedef`, or back.
void Tasi(const QString& klasor, const QString& hedef, const char* ad) {
  for (const char* ek : {"", "-wal", "-shm", "-journal"}) {
    const QString kaynak = QDir(klasor).filePath(QString::fromLatin1(ad) + ek);
    if (QFile::exists(kaynak)) {
      ASSERT_TRUE(QFile::rename(kaynak, QDir(hedef).filePath(QString::fromLatin1(ad) + ek)));
    }
  }
}

enum class Sonuc { Ileri, Geri, Ret };

// The reason, and the state line of `once`, for a file of the pair that reads as the swap found
// it while `sonra`, which the swap writes (`isaret`: only marks) after it, shows that write: both
// readings, neither asserted.
QString SiraDisiNedeni(const QString& once, const QString& sonra, bool isaret = false) {
  return QStringLiteral(
             "Klasördeki %1 değişimden önceki hâli gibi görünüyor; oysa değişim %2 dosyasını "
             "ondan sonra %3 ve o %4 görünüyor. %1 kesintiden sonra yerine konmuş ya da "
             "değiştirilmiş, %2 başka bir yerden kopyalanmış ya da bu klasör değişim sürerken "
             "alınmış bir kopya olabilir; program hangisi olduğunu bilemediği için değişimi ne "
             "tamamlayabilir ne de geri alabilir.")
      .arg(once, sonra, isaret ? "işaretler" : "yazar", isaret ? "işaretlenmiş" : "yazılmış");
}
QString SiraDisiSatiri(const QString& once, const QString& sonra, bool isaret = false) {
  return QStringLiteral(
             "%1: değişimden önceki hâli gibi görünüyor, ama değişimin ondan sonra %3 %2 %4 "
             "görünüyor: %1 yerine konmuş ya da %2 başka bir yerden kopyalanmış olabilir")
      .arg(once, sonra, isaret ? "işaretlediği" : "yazdığı", isaret ? "işaretlenmiş" : "yazılmış");
}

struct Mudahale {
  const char* ad;
  bool geri;  // a restore; else the backup copy
  BakimAdimi adim;
  const char* dosya;  // the file the step names; a backup folder's starts with "/"
  // What another program or the user does to the cut-off folder `k`; `yan` is a folder beside.
  std::function<void(const QDir& k, const QString& yan)> yap;
  Sonuc sonuc;
  QString bildirim;              // Ileri, Geri: how the notice ends; Ret: the reason's line
  const char* onceki = nullptr;  // a restore's kept pair once settled
  // Ret: what puts the files right again, after which the settlement goes the way `sonraki` says.
  std::function<void(const QDir& k, const QString& yan)> duzelt = {};
  Sonuc sonraki = Sonuc::Ileri;
  const char* izleyici = nullptr;  // the file that holds the row another program wrote
};

void PrintTo(const Mudahale& m, std::ostream* os) { *os << m.ad; }

class Mudahaleler : public BakimTesti, public ::testing::WithParamInterface<Mudahale> {};

TEST_P(Mudahaleler, EndInOneWholePairOrARefusalThatTouchesNothing) {
  const Mudahale& m = GetParam();
  OldurmeyeHazirla(m.geri);
  const QString klasor = DegisimdeOldur(m.geri, m.adim, m.dosya);
  ASSERT_TRUE(QFile::exists(QDir(klasor).filePath(startup::kCiftDegisimi)));
  testsupport::TempFolder yan;
  ASSERT_NO_FATAL_FAILURE(m.yap(QDir(klasor), yan.path()));
  const QString yeni = m.geri ? "1 | 1" : "1,2 | 1,2";
  const QString eski = m.geri ? "1,3 | 1,3" : "1 | 1";

  const auto coz = [&](Sonuc beklenen, const QString& bildirim) {
    const std::map<QString, QByteArray> once = Dosyalar(klasor);
    startup::Cozum c;
    const db::Status s = startup::YarimKalanDegisimiBitir(klasor, &c);
    if (beklenen == Sonuc::Ret) {
      EXPECT_FALSE(s.ok());
      EXPECT_EQ(c.engel, startup::Engel::Uymuyor);
      EXPECT_TRUE(s.message().contains("\n" + bildirim + "\n")) << Metin(s.message());
      EXPECT_TRUE(s.message().endsWith("Hiçbir dosyaya dokunulmadı.")) << Metin(s.message());
      EXPECT_TRUE(Dosyalar(klasor) == once) << "a refusal changed a file";
      return;
    }
    ASSERT_TRUE(s.ok()) << Metin(s.message());
    EXPECT_EQ(c.yeni, beklenen == Sonuc::Ileri);
    EXPECT_EQ(admintest::Cift(klasor), beklenen == Sonuc::Ileri ? yeni : eski);
    if (!bildirim.isEmpty()) {
      EXPECT_TRUE(c.bildirim.endsWith(bildirim)) << Metin(c.bildirim);
    }
    EXPECT_TRUE(AraDosyalar(klasor).isEmpty()) << Metin(AraDosyalar(klasor));
    // Settled, the pair is one swap's by its marks too.
    EXPECT_FALSE(startup::AyriCift(klasor));
    if (m.geri && m.onceki) {
      EXPECT_EQ(OncekiCift(), m.onceki);
    }
  };
  coz(m.sonuc, m.bildirim);
  if (m.geri && m.izleyici) {
    EXPECT_EQ(testsupport::IzleyicininSatirlari(QDir(klasor).filePath(m.izleyici)), 1);
  }
  if (m.sonuc != Sonuc::Ret || !m.duzelt) return;
  ASSERT_NO_FATAL_FAILURE(m.duzelt(QDir(klasor), yan.path()));
  coz(m.sonraki, QString());
}

const QString kTamamlandi = QStringLiteral(
    "yedekteki hâlinde; önceki hâlleri ygs.onceki.mdb ile dbs.onceki.mdb dosyalarında.");
const QString kGeriAlindi = QStringLiteral("geri yüklemeden önceki hâlinde.");
const QString kKopyasi = QStringLiteral(
    "geri yüklemeden önceki hâlinde; ygs.onceki.mdb ile dbs.onceki.mdb onların kopyası.");

using A = BakimAdimi;
INSTANTIATE_TEST_SUITE_P(
    Dosyalar, Mudahaleler,
    ::testing::Values(
        // A restore cut off between the pair's two commits; then dbs.mdb is taken out of WAL
        // mode, and a viewer writes a row into it: the settlement keeps that row in the kept file
        // before it writes the new content, as it does in WAL mode.
        Mudahale{"a_pair_file_in_rollback_journal_mode",
                 true,
                 A::CiftArasi,
                 "dbs.mdb",
                 [](const QDir& k, const QString&) {
                   Sql(k.filePath("dbs.mdb"),
                       "PRAGMA journal_mode=delete; CREATE TABLE izleyici (x); "
                       "INSERT INTO izleyici VALUES (1)");
                 },
                 Sonuc::Ileri,
                 kTamamlandi,
                 "1,3 | 1,3",
                 {},
                 Sonuc::Ileri,
                 "dbs.onceki.mdb"},
        // A tool's compacted copy of dbs.mdb put in its place: the mark goes with it.
        Mudahale{"a_pair_file_replaced_by_a_tools_copy_of_itself", true, A::CiftArasi, "dbs.mdb",
                 [](const QDir& k, const QString& yan) {
                   const QString kopya = QDir(yan).filePath("dbs.mdb");
                   Sql(k.filePath("dbs.mdb"), ("VACUUM INTO '" + kopya.toUtf8() + "'").constData());
                   for (const char* ek : {"", "-wal", "-shm"})
                     QFile::remove(k.filePath(QStringLiteral("dbs.mdb") + ek));
                   ASSERT_TRUE(QFile::copy(kopya, k.filePath("dbs.mdb")));
                 },
                 Sonuc::Ileri, kTamamlandi, "1,3 | 1,3"},
        // A tool gives dbs.mdb another page size: the copy beside it takes that size, so that the
        // file stays in WAL mode and is read past the settlement's lock to be kept.
        Mudahale{"a_pair_file_given_another_page_size",
                 true,
                 A::CiftArasi,
                 "dbs.mdb",
                 [](const QDir& k, const QString&) {
                   Sql(k.filePath("dbs.mdb"),
                       "PRAGMA journal_mode=delete; PRAGMA page_size=1024; VACUUM; "
                       "CREATE TABLE izleyici (x); INSERT INTO izleyici VALUES (1)");
                 },
                 Sonuc::Ileri,
                 kTamamlandi,
                 "1,3 | 1,3",
                 {},
                 Sonuc::Ileri,
                 "dbs.onceki.mdb"},
        // A copy of the new content that is no database (torn by a copy of the folder made while
        // the swap ran) beside a pair still old: the swap's own leftover.
        Mudahale{"a_torn_copy_beside_an_old_pair", true, A::YenilerArasi, "dbs.mdb.yeni",
                 [](const QDir& k, const QString&) {
                   QFile f(k.filePath("dbs.mdb.yeni"));
                   ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                   f.write(QByteArray(5000, '\x5a'));
                 },
                 Sonuc::Geri, kGeriAlindi, "1,2 | 1,2"},
        Mudahale{"a_half_written_copy_whose_journal_was_lost", false, A::KopyaYarisi,
                 "/ygs.mdb.yeni",
                 [](const QDir& k, const QString&) {
                   QFile::remove(k.filePath("ygs.mdb.yeni-journal"));
                   QFile f(k.filePath("ygs.mdb.yeni"));
                   ASSERT_TRUE(f.open(QIODevice::ReadWrite));
                   ASSERT_TRUE(f.resize(f.size() / 2 + 1));
                 },
                 Sonuc::Geri, QStringLiteral("önceki yedeğin hâlinde.")},
        // ygs.mdb, already holding the backup, moved away: nothing may go until it is back, or
        // the pair would be mixed once it is.
        Mudahale{
            "the_new_ygs_mdb_moved_away_and_put_back", true, A::CiftArasi, "dbs.mdb",
            [](const QDir& k, const QString& yan) { Tasi(k.path(), yan, "ygs.mdb"); }, Sonuc::Ret,
            QStringLiteral("ygs.mdb klasörde yok; kaydın anlattığı değişim onu bulmalıydı."),
            "1,3 | 1,3", [](const QDir& k, const QString& yan) { Tasi(yan, k.path(), "ygs.mdb"); },
            Sonuc::Ileri},
        Mudahale{
            "the_old_dbs_mdb_moved_away_and_put_back", true, A::OncekilerKonduktan, "ygs.mdb",
            [](const QDir& k, const QString& yan) { Tasi(k.path(), yan, "dbs.mdb"); }, Sonuc::Ret,
            QStringLiteral("dbs.mdb klasörde yok; kaydın anlattığı değişim onu bulmalıydı."),
            "1,3 | 1,3", [](const QDir& k, const QString& yan) { Tasi(yan, k.path(), "dbs.mdb"); },
            Sonuc::Geri},
        // A kept file deleted after the pair's first commit: the notice names only the kept file
        // that holds what the restore replaced.
        Mudahale{"a_kept_file_deleted", true, A::CiftArasi, "dbs.mdb",
                 [](const QDir& k, const QString&) {
                   ASSERT_TRUE(QFile::remove(k.filePath("ygs.onceki.mdb")));
                 },
                 Sonuc::Ileri,
                 QStringLiteral("yedekteki hâlinde; dbs.mdb dosyasının önceki hâli dbs.onceki.mdb "
                                "dosyasında."),
                 "! | 1,3"},
        // Cut between the kept pair's commits, then a viewer sets the header field on the kept
        // file already written: the kept pair is never left of two times.
        Mudahale{"a_kept_file_re_marked", true, A::SaklananlarArasi, "dbs.onceki.mdb",
                 [](const QDir& k, const QString&) {
                   Sql(k.filePath("ygs.onceki.mdb"), "PRAGMA user_version = 424242");
                 },
                 Sonuc::Geri, kKopyasi, "1,3 | 1,3"},
        // Cut between the marks a restore writes into the pair: the one written is taken back,
        // and the pair reads as one swap's again.
        Mudahale{"cut_between_the_pairs_marks", true, A::IsaretlerArasi, "dbs.mdb",
                 [](const QDir&, const QString&) {}, Sonuc::Geri, kGeriAlindi, "1,2 | 1,2"},
        // The wrong copy restored into ygs.mdb by hand (the sqlite3 shell's .restore of
        // dbs.mdb.yeni): ygs.mdb bears the mark of the file that content was written as.
        Mudahale{"the_other_files_copy_in_ygs_mdb", true, A::CiftArasi, "dbs.mdb",
                 [](const QDir& k, const QString&) {
                   const std::optional<db::Mark> m = db::ReadMark(k.filePath("dbs.mdb.yeni"));
                   ASSERT_TRUE(m && m->database);
                   Sql(k.filePath("ygs.mdb"),
                       ("PRAGMA user_version = " + QByteArray::number(m->value)).constData());
                 },
                 Sonuc::Ret,
                 QStringLiteral("Klasördeki ygs.mdb ve yanındaki dosyalar, kaydın anlattığı "
                                "değişimin bırakabileceği durumda değil.")}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

// A backup copy cut off between its two files, the stick pulled out: someone copies only ygs.mdb
// and dbs.mdb off it and restores from that copy. The files bear the marks of two times: the
// restore is refused before the question, and the program folder stays as it was.
TEST_F(BakimTesti, APairOfTwoBackupsCopiedAwayFromTheirRecordIsNeverRestored) {
  OldurmeyeHazirla(false);
  AdimdaOldur(BakimAdimi::CiftArasi, "/dbs.mdb", [&] { Duzenle(yedek.path(), {ui::Answer::Yes}); });
  ASSERT_EQ(YedekCifti(), "1,2 | 1");
  testsupport::TempFolder kopya;
  for (const char* ad : {"ygs.mdb", "dbs.mdb"}) ASSERT_TRUE(QFile::copy(Yedek(ad), kopya.file(ad)));
  startup::VeritabanlariniAc(oturum);
  dialogs->clear();
  GeriYukle(kopya.path());
  ASSERT_EQ(dialogs->prompts().size(), 2u) << "the restore asked: " << Metin(dialogs->messages());
  EXPECT_EQ(dialogs->messages(),
            QStringList{kopya.path() +
                        " klasöründeki ygs.mdb ile dbs.mdb birbirine ait değil: dosyalardaki "
                        "işaretler ikisinin aynı geri yüklemede ya da yedeklemede yazılmadığını "
                        "gösteriyor.\nBu klasördeki yedek geri yüklenemez; içindeki dosyalar "
                        "olduğu gibi kalır. Başka bir yedek klasöründen geri yükleyiniz ve bir "
                        "sonraki yedeği başka bir klasöre alınız.\nYedek geri yüklenemedi"});
  for (const QString& m : dialogs->messages()) {
    EXPECT_FALSE(m.contains("bütün")) << "no word that the two files may be whole";
  }
  EXPECT_EQ(Cift(), "1,2 | 1,2");
  // The backup folder itself, with its record, settles and restores whole.
  dialogs->clear();
  GeriYukle(yedek.path());
  EXPECT_EQ(kabuk.durum, kGeriTamamlandi) << Metin(dialogs->messages());
  EXPECT_EQ(Cift(), "1,2 | 1,2");
  EXPECT_EQ(YedekCifti(), "1,2 | 1,2");
}

// What the start says of a pair it cannot vouch for, and what it does at the user's word.
struct Acilis {
  const char* ad;
  // What is done to the program folder `k` after a restore from `yedek` was cut off between the
  // pair's two commits.
  std::function<void(const QDir& k)> yap;
  bool kayitli;   // the record is there: the question begins with it, else with the pair
  bool kayitAdi;  // the advice names the backup folder the cut-off restore came from
};

void PrintTo(const Acilis& a, std::ostream* os) { *os << a.ad; }

class Acilislar : public BakimTesti, public ::testing::WithParamInterface<Acilis> {};

// The refusal's advice followed word for word: "Hayır" touches nothing; "Evet" opens the pair as it
// is, and restoring the backup the advice names brings a whole pair; the next start is silent.
TEST_P(Acilislar, AskBeforeGoingOnAndTheirAdviceEndsInAWholePair) {
  const Acilis& a = GetParam();
  OldurmeyeHazirla(true);
  AdimdaOldur(BakimAdimi::CiftArasi, "dbs.mdb", [&] { GeriYukle(yedek.path()); });
  ASSERT_EQ(Cift(), "1 | 1,3");
  ASSERT_NO_FATAL_FAILURE(a.yap(QDir(ProgramKlasoru())));
  const std::map<QString, QByteArray> once = Dosyalar(ProgramKlasoru());
  QStringList sorulan;
  const auto sor = [&sorulan](bool cevap) {
    return [&sorulan, cevap](const QString& mesaj) {
      sorulan << mesaj;
      return cevap;
    };
  };

  const db::Status hayir =
      startup::KlasoruHazirla(ProgramKlasoru(), klasor.file("yok"), nullptr, sor(false));
  ASSERT_EQ(sorulan.size(), 1);
  EXPECT_FALSE(hayir.ok());
  EXPECT_EQ(hayir.message(), sorulan[0]);
  EXPECT_TRUE(sorulan[0].startsWith(
      a.kayitli ? QStringLiteral("Yarım kalmış bir veritabanı değişimi tamamlanamadı: ")
                : ProgramKlasoru() + " klasöründeki ygs.mdb ile dbs.mdb birbirine ait değil"))
      << Metin(sorulan[0]);
  EXPECT_TRUE(sorulan[0].contains(
      a.kayitAdi ? "Yedekten Geri Yükle ile " + yedek.path() +
                       " klasöründeki yedeği yeniden "
                       "geri yükleyiniz"
                 : QStringLiteral("Yedekten Geri Yükle ile ikisini de aynı yedekten")))
      << Metin(sorulan[0]);
  EXPECT_FALSE(sorulan[0].contains("birbirine uymuyorsa")) << "no judging whether files fit";
  EXPECT_FALSE(sorulan[0].contains("yukarıdaki")) << "no lines that were not printed";
  EXPECT_TRUE(Dosyalar(ProgramKlasoru()) == once) << "Hayır changed a file";

  sorulan.clear();
  ASSERT_TRUE(startup::KlasoruHazirla(ProgramKlasoru(), klasor.file("yok"), nullptr, sor(true)));
  EXPECT_EQ(sorulan.size(), 1);
  EXPECT_TRUE(AraDosyalar(ProgramKlasoru()).isEmpty()) << Metin(AraDosyalar(ProgramKlasoru()));
  EXPECT_EQ(Cift(), "1 | 1,3") << "the pair is taken as it is";
  sorulan.clear();
  ASSERT_TRUE(startup::KlasoruHazirla(ProgramKlasoru(), klasor.file("yok"), nullptr, sor(false)));
  EXPECT_TRUE(sorulan.isEmpty()) << "asked again: " << Metin(sorulan);

  ASSERT_TRUE(startup::VeritabanlariniAc(oturum).tamam);
  dialogs->clear();
  GeriYukle(yedek.path());
  EXPECT_EQ(kabuk.durum, kGeriTamamlandi) << Metin(dialogs->messages());
  EXPECT_EQ(Cift(), "1 | 1");
  // The state before the cut-off restore, which the kept pair held whole, is still whole: the
  // restore kept the pair of two times it replaced, but not over it.
  const QString oncekiCift = Program("onceki_cift");
  EXPECT_EQ(admintest::Cift(oncekiCift), "1,3 | 1,3");
  EXPECT_FALSE(startup::AyriCift(oncekiCift));
  dialogs->clear();
  GeriYukle(oncekiCift);
  EXPECT_EQ(kabuk.durum, kGeriTamamlandi) << Metin(dialogs->messages());
  EXPECT_EQ(Cift(), "1,3 | 1,3");
}

INSTANTIATE_TEST_SUITE_P(
    Cevaplar, Acilislar,
    ::testing::Values(
        // Another program sets the header field of dbs.mdb: the files fit no state the record
        // tells.
        Acilis{"a_re_marked_file",
               [](const QDir& k) { Sql(k.filePath("dbs.mdb"), "PRAGMA user_version = 77"); }, true,
               true},
        // The record an earlier version wrote, which cannot be told safely.
        Acilis{"an_earlier_versions_record",
               [](const QDir& k) {
                 QFile f(k.filePath(startup::kCiftDegisimi));
                 ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                 f.write("geri_yukleme 1103 -20417\n");
               },
               true, false},
        // The earlier advice followed: the record and the copies beside the pair moved away by
        // hand. The marks still tell the pair is of two times.
        // A copy of the new content torn beside ygs.mdb, which already holds its new content.
        Acilis{"a_torn_copy_beside_the_new_ygs_mdb",
               [](const QDir& k) {
                 QFile f(k.filePath("dbs.mdb.yeni"));
                 ASSERT_TRUE(f.open(QIODevice::ReadWrite));
                 ASSERT_TRUE(f.resize(f.size() / 2));
               },
               true, true},
        // The record removed by hand, the swap's copies left beside the pair: they go with "Evet",
        // so that the restore the advice asks for is not refused for their names.
        Acilis{
            "the_record_removed_by_hand",
            [](const QDir& k) { ASSERT_TRUE(QFile::remove(k.filePath(startup::kCiftDegisimi))); },
            false, false},
        Acilis{"the_record_and_the_copies_removed_by_hand",
               [](const QDir& k) {
                 for (const char* ad : {startup::kCiftDegisimi, "ygs.mdb.yeni", "dbs.mdb.yeni"})
                   ASSERT_TRUE(QFile::remove(k.filePath(ad)));
               },
               false, false}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

// --- Files "Evet" could not open --------------------------------------------------------------

struct VeritabaniOlmayan {
  const char* ad;
  const char* dosya;  // the file of the pair made no database
  QByteArray icerik;  // what it then holds
};

void PrintTo(const VeritabaniOlmayan& v, std::ostream* os) { *os << v.ad; }

class VeritabaniOlmayanlar : public BakimTesti,
                             public ::testing::WithParamInterface<VeritabaniOlmayan> {};

// A restore cut off between the pair's commits whose record a viewer's header field on dbs.mdb
// keeps from fitting, then a file of the pair that holds no database: opened as it is, it would
// stop every start. The start refuses without asking, names the copies that hold the file's
// content, and touches nothing, again at every start.
TEST_P(VeritabaniOlmayanlar, AreNeverPutToTheUserAndLoseNoCopy) {
  const VeritabaniOlmayan& v = GetParam();
  OldurmeyeHazirla(true);
  AdimdaOldur(BakimAdimi::CiftArasi, "dbs.mdb", [&] { GeriYukle(yedek.path()); });
  Sql(Program("dbs.mdb"), "PRAGMA user_version = 77");
  for (const char* ek : {"", "-wal", "-shm"}) QFile::remove(Program(v.dosya) + ek);
  {
    QFile f(Program(v.dosya));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(v.icerik);
  }
  const std::map<QString, QByteArray> once = Dosyalar(ProgramKlasoru());
  const QString ad = QString::fromLatin1(v.dosya);
  const QString beklenen =
      QStringLiteral(
          "%1 bir veritabanı değil ya da bozuk; program onunla açılamaz. Yeni hâli "
          "%2.yeni, eski hâli %3 dosyasında. Bu dosyaları silmeyiniz, yerlerini "
          "değiştirmeyiniz; yardım isteyiniz.")
          .arg(Program(v.dosya), ad, QString(ad).replace(".mdb", ".onceki.mdb"));
  for (int acilis = 0; acilis < 2; ++acilis) {
    int soruldu = 0;
    const db::Status s = startup::KlasoruHazirla(ProgramKlasoru(), klasor.file("yok"), nullptr,
                                                 [&](const QString&) { return ++soruldu, true; });
    EXPECT_FALSE(s.ok());
    EXPECT_EQ(soruldu, 0);
    EXPECT_TRUE(s.message().endsWith("\n\n" + beklenen)) << Metin(s.message());
    EXPECT_TRUE(Dosyalar(ProgramKlasoru()) == once) << "a file changed";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Dosyalar, VeritabaniOlmayanlar,
    ::testing::Values(VeritabaniOlmayan{"dbs_mdb_other_bytes", "dbs.mdb",
                                        QByteArray("bir veritabanı değil\n").repeated(400)},
                      VeritabaniOlmayan{"ygs_mdb_other_bytes", "ygs.mdb",
                                        QByteArray("\x5a\xa5", 2).repeated(3000)},
                      VeritabaniOlmayan{"dbs_mdb_empty", "dbs.mdb", QByteArray()}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

// --- A kill at every write of "Evet" ------------------------------------------------------------

// The folders "Evet" keeps the kept pair in, made whole ("onceki_cift", "onceki_cift_2", …): one
// a kill cut off under its temporary name is passed over by the next "Evet".
QStringList OncekiCiftler(const QString& klasor) {
  QStringList adlar = QDir(klasor).entryList({"onceki_cift*"}, QDir::Dirs | QDir::NoDotAndDotDot);
  adlar.removeIf([](const QString& ad) { return ad.endsWith(".yeni"); });
  return adlar;
}

// The records "Evet" writes beside a folder before it claims its name, and what a writer cut off
// leaves of one.
QStringList AlmaKayitlari(const QString& klasor) {
  return QDir(klasor).entryList({"onceki_cift*.txt", "onceki_cift*.txt.yeni"},
                                QDir::AllEntries | QDir::Hidden | QDir::System);
}

// "Evet" killed at every sync it makes (SQLite's, a folder's), at its rename and at every removal
// of a name, with the cut-off restore's record beside the pair and with the record removed by
// hand: the next start asks again, or opens a pair the restore the advice names then takes at the
// first try; its "Evet" ends in the pair as it is, every copy of the swap gone, the state before
// the cut-off restore whole in a folder of its own. With a record nothing of the swap goes before
// ygs.mdb bears the mark that makes the pair one; with none, the copies go before it.
// The kill points taken by turns, every sixth in a test of its own, so that each stays short on
// a busy machine.
class EvetKesintisi : public BakimTesti,
                      public ::testing::WithParamInterface<std::tuple<bool, int>> {};

TEST_P(EvetKesintisi, KilledAnywhereAsksAgainOrOpensAPairTheRestoreTakes) {
  const auto [kayitli, ilk] = GetParam();
  OldurmeyeHazirla(true);
  AdimdaOldur(BakimAdimi::CiftArasi, "dbs.mdb", [&] { GeriYukle(yedek.path()); });
  if (kayitli)
    Sql(Program("dbs.mdb"), "PRAGMA user_version = 77");
  else
    ASSERT_TRUE(QFile::remove(Program(startup::kCiftDegisimi)));
  ASSERT_EQ(Cift(), "1 | 1,3");
  ASSERT_TRUE(QFile::exists(Program("ygs.mdb.yeni")) && QFile::exists(Program("dbs.mdb.yeni")));
  testsupport::TempFolder kopya;
  ASSERT_EQ(QProcess::execute("cp", {"-a", ProgramKlasoru() + "/.", kopya.path()}), 0);
  const auto evet = [&](int* soruldu) {
    return startup::KlasoruHazirla(ProgramKlasoru(), klasor.file("yok"), nullptr,
                                   [soruldu](const QString&) { return ++*soruldu, true; });
  };
  // A kill point: each sync SQLite makes in the folder, which ends a commit or a step of one, each
  // write of a folder to the disk, each rename, each removal; `oldur` says which to die at.
  const auto kancalar = [&](const std::function<bool()>& oldur) {
    startup::EsitlemeKancasiKur([oldur](const QString&) {
      if (oldur()) std::raise(SIGKILL);
      return true;
    });
    startup::AdKancasiKur([oldur](const QString&, const QString&) {
      if (oldur()) std::raise(SIGKILL);
      return true;
    });
    startup::SilmeKancasiKur([oldur](const QString&) {
      if (oldur()) std::raise(SIGKILL);
      return true;
    });
    return std::make_unique<testsupport::BozukDisk>(
        ProgramKlasoru(), [oldur](testsupport::BozukDisk::Tur tur) {
          if (tur == testsupport::BozukDisk::Tur::Esitleme && oldur()) std::raise(SIGKILL);
          return false;
        });
  };
  const auto kancasiz = [] {
    startup::EsitlemeKancasiKur({});
    startup::AdKancasiKur({});
    startup::SilmeKancasiKur({});
  };
  int sayi = 0;
  {
    std::mutex kilit;
    const std::unique_ptr<testsupport::BozukDisk> disk = kancalar([&] {
      const std::lock_guard<std::mutex> k(kilit);
      ++sayi;
      return false;
    });
    int soruldu = 0;
    ASSERT_TRUE(evet(&soruldu).ok());
    ASSERT_EQ(soruldu, 1);
  }
  kancasiz();
  ASSERT_GT(sayi, 3);
  for (int n = 1 + ilk; n <= sayi; n += 6) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(QDir(ProgramKlasoru()).removeRecursively());
    ASSERT_EQ(QProcess::execute("cp", {"-a", kopya.path() + "/.", ProgramKlasoru()}), 0);
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
          std::mutex kilit;
          int gorulen = 0;
          const std::unique_ptr<testsupport::BozukDisk> disk = kancalar([&] {
            const std::lock_guard<std::mutex> k(kilit);
            return ++gorulen == n;
          });
          int soruldu = 0;
          evet(&soruldu);
          std::_Exit(0);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    const std::optional<db::Mark> ygs = db::ReadMark(Program("ygs.mdb")),
                                  dbs = db::ReadMark(Program("dbs.mdb"));
    ASSERT_TRUE(ygs && dbs);
    const bool ikisi =
        QFile::exists(Program("ygs.mdb.yeni")) && QFile::exists(Program("dbs.mdb.yeni"));
    const bool biri =
        QFile::exists(Program("ygs.mdb.yeni")) || QFile::exists(Program("dbs.mdb.yeni"));
    // With a record a copy of the swap is gone only once the pair is one; with none, a pair made
    // one has no copy beside it to stop the restore.
    if (kayitli && !ikisi) {
      EXPECT_EQ(ygs->value, dbs->value);
    }
    if (!kayitli && ygs->value == dbs->value) {
      EXPECT_FALSE(biri);
    }
    // A copy of the kept pair cut off under its temporary name stays, the user's to remove; the
    // next "Evet" passes it over. The record of a claim goes, whatever a cut-off left of it.
    const QStringList yarim =
        AraDosyalar(ProgramKlasoru()).filter(QRegularExpression("^onceki_cift(_[0-9]+)?\\.yeni$"));
    // Asked again wherever the pair is not yet one or its record is still there.
    const bool birCift =
        ygs->value == dbs->value && !QFile::exists(Program(startup::kCiftDegisimi));
    int soruldu = 0;
    const db::Status s = evet(&soruldu);
    ASSERT_TRUE(s.ok()) << Metin(s.message());
    EXPECT_EQ(soruldu, birCift ? 0 : 1);
    EXPECT_EQ(AraDosyalar(ProgramKlasoru()), yarim) << Metin(AraDosyalar(ProgramKlasoru()));
    EXPECT_EQ(AlmaKayitlari(ProgramKlasoru()), QStringList()) << "a claim's record stayed";
    EXPECT_FALSE(startup::AyriCift(ProgramKlasoru()));
    EXPECT_EQ(Cift(), "1 | 1,3");
    const QStringList oncekiler = OncekiCiftler(ProgramKlasoru());
    ASSERT_FALSE(oncekiler.isEmpty());
    for (const QString& ad : oncekiler) {
      EXPECT_EQ(admintest::Cift(Program(ad.toUtf8().constData())), "1,3 | 1,3") << Metin(ad);
    }
    soruldu = 0;
    ASSERT_TRUE(evet(&soruldu).ok());
    EXPECT_EQ(soruldu, 0) << "asked again once done";
    // The restore the advice names works at the first try, and so does one of the kept state.
    ASSERT_TRUE(startup::VeritabanlariniAc(oturum).tamam);
    dialogs->clear();
    GeriYukle(yedek.path());
    EXPECT_EQ(kabuk.durum, kGeriTamamlandi) << Metin(dialogs->messages());
    EXPECT_EQ(Cift(), "1 | 1");
    dialogs->clear();
    GeriYukle(Program(oncekiler[0].toUtf8().constData()));
    EXPECT_EQ(kabuk.durum, kGeriTamamlandi) << Metin(dialogs->messages());
    EXPECT_EQ(Cift(), "1,3 | 1,3");
    admin::VeritabanlariniKapat(oturum);
  }
}

INSTANTIATE_TEST_SUITE_P(Sira, EvetKesintisi,
                         ::testing::Combine(::testing::Bool(), ::testing::Range(0, 6)),
                         [](const auto& bilgi) {
                           return std::string(std::get<0>(bilgi.param) ? "kayitli" : "kayitsiz") +
                                  "_" + std::to_string(std::get<1>(bilgi.param));
                         });

// --- Names "Evet" would use, taken by the user ------------------------------------------------

struct AlinmisAd {
  const char* ad;
  std::function<void(const QDir& k)> yap;  // what the user has in the program folder `k`
};

void PrintTo(const AlinmisAd& a, std::ostream* os) { *os << a.ad; }

class AlinmisAdlar : public BakimTesti, public ::testing::WithParamInterface<AlinmisAd> {};

// A file or folder of the user's under a name "Evet" makes the kept pair's folder under is passed
// over like a taken "onceki_cift": nothing of it, nor in it, is touched, and the question names the
// folder that is used.
TEST_P(AlinmisAdlar, ArePassedOverAndLeftUntouched) {
  OldurmeyeHazirla(true);
  AdimdaOldur(BakimAdimi::CiftArasi, "dbs.mdb", [&] { GeriYukle(yedek.path()); });
  Sql(Program("dbs.mdb"), "PRAGMA user_version = 77");
  ASSERT_NO_FATAL_FAILURE(GetParam().yap(QDir(ProgramKlasoru())));
  const auto kullanicinin = [&] {
    std::map<QString, QByteArray> d;
    for (const char* ad : {"onceki_cift", "onceki_cift.yeni", "onceki_cift.txt"}) {
      const QString yol = Program(ad);
      const QFileInfo bilgi(yol);
      if (bilgi.isSymLink())
        d[ad] = "-> " + QFile::encodeName(bilgi.symLinkTarget());
      else if (bilgi.isDir())
        for (const auto& [dosya, icerik] : Dosyalar(yol)) d[QString(ad) + "/" + dosya] = icerik;
      else if (bilgi.exists())
        d[ad] = Dosyalar(ProgramKlasoru())[ad];
    }
    return d;
  };
  const std::map<QString, QByteArray> once = kullanicinin();
  ASSERT_FALSE(once.empty());
  QStringList sorulan;
  const db::Status s = startup::KlasoruHazirla(ProgramKlasoru(), klasor.file("yok"), nullptr,
                                               [&](const QString& soru) {
                                                 sorulan << soru;
                                                 return true;
                                               });
  ASSERT_TRUE(s.ok()) << Metin(s.message());
  ASSERT_EQ(sorulan.size(), 1);
  const QString kullanilan = Program("onceki_cift_2");
  EXPECT_TRUE(sorulan[0].contains(kullanilan + " klasörüne kopyalanır")) << Metin(sorulan[0]);
  EXPECT_TRUE(kullanicinin() == once) << "a file or folder of the user's changed";
  EXPECT_EQ(admintest::Cift(kullanilan), "1,3 | 1,3");
  EXPECT_EQ(Cift(), "1 | 1,3");
  for (const QString& m : dialogs->messages()) {
    EXPECT_FALSE(m.contains("hata kodu")) << Metin(m);
  }
}

// A database the user keeps in a folder of that name.
void KullaniciKlasoru(const QDir& k, const char* ad) {
  ASSERT_TRUE(k.mkdir(ad));
  for (const char* dosya : {"ygs.mdb", "dbs.mdb"})
    ASSERT_TRUE(QFile::copy(k.filePath(dosya), k.filePath(QString(ad) + "/" + dosya)));
  QFile notlar(k.filePath(QString(ad) + "/notlar.txt"));
  ASSERT_TRUE(notlar.open(QIODevice::WriteOnly));
  notlar.write("kullanıcının notları\n");
}

INSTANTIATE_TEST_SUITE_P(Adlar, AlinmisAdlar,
                         ::testing::Values(AlinmisAd{"a_folder_of_the_users_with_files",
                                                     [](const QDir& k) {
                                                       KullaniciKlasoru(k, "onceki_cift.yeni");
                                                       KullaniciKlasoru(k, "onceki_cift");
                                                     }},
                                           AlinmisAd{"a_file_of_the_users",
                                                     [](const QDir& k) {
                                                       QFile f(k.filePath("onceki_cift.yeni"));
                                                       ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                                                       f.write("kullanıcının dosyası\n");
                                                     }},
                                           AlinmisAd{"a_link_to_nowhere",
                                                     [](const QDir& k) {
                                                       ASSERT_TRUE(QFile::link(
                                                           k.filePath("yok"),
                                                           k.filePath("onceki_cift.yeni")));
                                                     }},
                                           // Under the name of the record "Evet" writes before
                                           // it claims a folder's name.
                                           AlinmisAd{"a_file_of_the_users_at_the_records_name",
                                                     [](const QDir& k) {
                                                       QFile f(k.filePath("onceki_cift.txt"));
                                                       ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                                                       f.write("kullanıcının notları\n");
                                                     }}),
                         [](const auto& bilgi) { return std::string(bilgi.param.ad); });

// On a file system with no rename that refuses to replace, "Evet" claims the kept pair's folder's
// name before it moves the whole folder onto it: a folder the user makes there at that instant
// cannot be made, and one the user fills meanwhile is neither emptied nor replaced, the refusal
// said in Turkish.
struct Araya {
  const char* ad;
  // What the user does at the name `hedef` the moment before the move; true where it was done.
  std::function<bool(const QString& hedef)> yap;
  bool kabul;  // "Evet" does all it says
};

void PrintTo(const Araya& a, std::ostream* os) { *os << a.ad; }

class AdAlma : public BakimTesti, public ::testing::WithParamInterface<Araya> {};

TEST_P(AdAlma, NeverTakesANameMadeMeanwhile) {
  const Araya& a = GetParam();
  OldurmeyeHazirla(true);
  AdimdaOldur(BakimAdimi::CiftArasi, "dbs.mdb", [&] { GeriYukle(yedek.path()); });
  Sql(Program("dbs.mdb"), "PRAGMA user_version = 77");
  const QString ad = Program("onceki_cift");
  int sorulma = 0;
  bool yapildi = false;
  startup::AlmaKancasiKur([&](const QString& hedef) {
    if (hedef == ad) yapildi = a.yap(hedef);
  });
  const auto evet = [&] {
    return startup::KlasoruHazirla(ProgramKlasoru(), klasor.file("yok"), nullptr,
                                   [&](const QString&) {
                                     ++sorulma;
                                     return true;
                                   });
  };
  const db::Status s = evet();
  startup::AlmaKancasiKur({});
  EXPECT_EQ(sorulma, 1);
  if (a.kabul) {
    ASSERT_TRUE(s.ok()) << Metin(s.message());
    EXPECT_FALSE(yapildi) << "a name the program had claimed was made by someone else";
    EXPECT_EQ(admintest::Cift(ad), "1,3 | 1,3");
    EXPECT_EQ(Cift(), "1 | 1,3");
    EXPECT_FALSE(QFileInfo::exists(ad + ".yeni"));
    EXPECT_EQ(AlmaKayitlari(ProgramKlasoru()), QStringList()) << "the claim's record stayed";
    return;
  }
  ASSERT_TRUE(yapildi);
  EXPECT_FALSE(s.ok());
  EXPECT_EQ(s.message(), Program("onceki_cift") + ": " + text::SystemErrorText(ENOTEMPTY));
  EXPECT_EQ(AlmaKayitlari(ProgramKlasoru()), QStringList()) << "the claim's record stayed";
  EXPECT_FALSE(s.message().contains("hata kodu")) << Metin(s.message());
  // What the user put there stays, and nothing of the pair is in it; the next start asks again.
  EXPECT_EQ(QDir(ad).entryList(QDir::Files | QDir::Hidden), QStringList{"notlar.txt"});
  EXPECT_FALSE(QFileInfo::exists(ad + ".yeni"));
  sorulma = 0;
  ASSERT_TRUE(evet().ok());
  EXPECT_EQ(sorulma, 1);
  EXPECT_EQ(admintest::Cift(Program("onceki_cift_2")), "1,3 | 1,3");
}

INSTANTIATE_TEST_SUITE_P(
    Adlar, AdAlma,
    ::testing::Values(Araya{"nothing_made", [](const QString&) { return false; }, true},
                      Araya{"an_empty_folder_made",
                            [](const QString& hedef) {
                              return ::mkdir(QFile::encodeName(hedef).constData(), 0755) == 0;
                            },
                            true},
                      // The folder that has appeared at the name (the program's claim) filled.
                      Araya{"a_file_put_into_the_folder_there",
                            [](const QString& hedef) {
                              QFile f(QDir(hedef).filePath("notlar.txt"));
                              if (!f.open(QIODevice::WriteOnly)) return false;
                              return f.write("kullanıcının notları\n") > 0;
                            },
                            false}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

// "Evet" killed between claiming the name of the kept pair's folder and moving the folder onto
// it, where no rename refuses to replace: the empty claim it leaves under a name to restore from
// goes at the next start, answered "Hayır" or "Evet", known for the program's own by the record
// written before the claim; an empty folder of the user's under the first name stays, and so does
// the whole copy under its temporary name, which "Evet" passes over.
class KesikAlma : public BakimTesti, public ::testing::WithParamInterface<bool> {};

TEST_P(KesikAlma, TheNextStartRemovesTheEmptyClaimAndNoFolderOfTheUsers) {
  const bool evet = GetParam();
  OldurmeyeHazirla(true);
  AdimdaOldur(BakimAdimi::CiftArasi, "dbs.mdb", [&] { GeriYukle(yedek.path()); });
  Sql(Program("dbs.mdb"), "PRAGMA user_version = 77");
  // Made as the claim is, so that only the record tells the two apart.
  const QString kullanicinin = Program("onceki_cift"), alinan = Program("onceki_cift_2");
  ASSERT_EQ(::mkdir(QFile::encodeName(kullanicinin).constData(), 0700), 0);
  const auto sor = [](bool cevap) { return [cevap](const QString&) { return cevap; }; };
  GTEST_FLAG_SET(death_test_style, "fast");
  EXPECT_EXIT(
      {
        startup::AlmaKancasiKur([&](const QString& hedef) {
          if (hedef == alinan) std::raise(SIGKILL);
        });
        startup::KlasoruHazirla(ProgramKlasoru(), klasor.file("yok"), nullptr, sor(true));
        std::_Exit(0);
      },
      ::testing::KilledBySignal(SIGKILL), "");
  const QDir::Filters hepsi = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
  struct stat bilgi {};
  ASSERT_EQ(::lstat(QFile::encodeName(alinan).constData(), &bilgi), 0);
  ASSERT_TRUE(S_ISDIR(bilgi.st_mode));
  ASSERT_EQ(bilgi.st_mode & 07777, 0700u);
  ASSERT_TRUE(QDir(alinan).entryList(hepsi).isEmpty());
  ASSERT_EQ(admintest::Cift(alinan + ".yeni"), "1,3 | 1,3");
  ASSERT_EQ(AlmaKayitlari(ProgramKlasoru()), QStringList{"onceki_cift_2.txt"});
  std::map<QString, QByteArray> once = Dosyalar(ProgramKlasoru());
  once.erase("onceki_cift_2.txt");

  QStringList sorulan;
  const db::Status s =
      startup::KlasoruHazirla(ProgramKlasoru(), klasor.file("yok"), nullptr,
                              [&](const QString& soru) { return sorulan << soru, evet; });
  ASSERT_EQ(sorulan.size(), 1);
  EXPECT_FALSE(QFileInfo::exists(alinan)) << "the empty claim stayed";
  EXPECT_EQ(AlmaKayitlari(ProgramKlasoru()), QStringList());
  EXPECT_TRUE(QFileInfo(kullanicinin).isDir()) << "the user's empty folder went";
  EXPECT_TRUE(QDir(kullanicinin).entryList(hepsi).isEmpty());
  EXPECT_EQ(admintest::Cift(alinan + ".yeni"), "1,3 | 1,3");
  if (!evet) {
    EXPECT_FALSE(s.ok());
    EXPECT_TRUE(Dosyalar(ProgramKlasoru()) == once) << "a file changed";
    return;
  }
  ASSERT_TRUE(s.ok()) << Metin(s.message());
  const QString sonraki = Program("onceki_cift_3");
  EXPECT_TRUE(sorulan[0].contains(sonraki + " klasörüne kopyalanır")) << Metin(sorulan[0]);
  EXPECT_EQ(admintest::Cift(sonraki), "1,3 | 1,3");
  EXPECT_EQ(Cift(), "1 | 1,3");
  EXPECT_FALSE(startup::AyriCift(ProgramKlasoru()));
}

INSTANTIATE_TEST_SUITE_P(Cevaplar, KesikAlma, ::testing::Bool(),
                         [](const auto& bilgi) { return bilgi.param ? "evet" : "hayir"; });

// The record of a claim that cannot be written stops "Evet" before the claim, naming the folder
// it was making with the system's reason, and leaves neither that folder nor its copy nor the
// record; the next start asks again.
TEST_F(BakimTesti, AClaimWhoseRecordCannotBeWrittenIsNotMade) {
  OldurmeyeHazirla(true);
  AdimdaOldur(BakimAdimi::CiftArasi, "dbs.mdb", [&] { GeriYukle(yedek.path()); });
  Sql(Program("dbs.mdb"), "PRAGMA user_version = 77");
  startup::AdKancasiKur([](const QString& kaynak, const QString&) {
    return !kaynak.endsWith("onceki_cift.txt.yeni");
  });
  int soruldu = 0;
  const auto evet = [&] {
    return startup::KlasoruHazirla(ProgramKlasoru(), klasor.file("yok"), nullptr,
                                   [&](const QString&) { return ++soruldu, true; });
  };
  const db::Status s = evet();
  startup::AdKancasiKur({});
  EXPECT_EQ(soruldu, 1);
  EXPECT_EQ(s.message(), Program("onceki_cift") + ": " + text::SystemErrorText(EIO));
  EXPECT_EQ(OncekiCiftler(ProgramKlasoru()), QStringList());
  EXPECT_EQ(AraDosyalar(ProgramKlasoru()).filter(QRegularExpression("^onceki_cift")),
            QStringList());
  EXPECT_EQ(AlmaKayitlari(ProgramKlasoru()), QStringList());
  soruldu = 0;
  ASSERT_TRUE(evet().ok());
  EXPECT_EQ(soruldu, 1);
  EXPECT_EQ(admintest::Cift(Program("onceki_cift")), "1,3 | 1,3");
}

// --- A file put back, or the other written ahead -----------------------------------------------

struct Arkadan {
  const char* ad;
  bool geri;  // a restore; else the backup copy
  BakimAdimi adim;
  const char* dosya;  // the file the step names; a backup folder's starts with "/"
  // What the user does to the cut-off folder `k`, whose record is `n`.
  std::function<void(const QDir& k, const startup::CiftNiyeti& n)> yap;
};

void PrintTo(const Arkadan& a, std::ostream* os) { *os << a.ad; }

class OnceYazilan : public BakimTesti, public ::testing::WithParamInterface<Arkadan> {};

// ygs.mdb reads as the swap found it beside a dbs.mdb holding the new content: ygs.mdb put back,
// or dbs.mdb written ahead by hand, or a copy of the folder taken while the swap ran. The order
// of writes cannot tell which: the reason and ygs.mdb's line name both files and assert neither,
// and nothing is touched.
TEST_P(OnceYazilan, NamesBothFilesAndAssertsNeitherReading) {
  const Arkadan& a = GetParam();
  OldurmeyeHazirla(a.geri);
  const QString klasor = DegisimdeOldur(a.geri, a.adim, a.dosya);
  QFile kayit(QDir(klasor).filePath(startup::kCiftDegisimi));
  ASSERT_TRUE(kayit.open(QIODevice::ReadOnly));
  const std::optional<startup::CiftNiyeti> n = startup::NiyetiCoz(kayit.readAll());
  ASSERT_TRUE(n);
  ASSERT_NO_FATAL_FAILURE(a.yap(QDir(klasor), *n));
  const std::map<QString, QByteArray> once = Dosyalar(klasor);
  startup::Cozum c;
  const db::Status s = startup::YarimKalanDegisimiBitir(klasor, &c);
  EXPECT_FALSE(s.ok());
  EXPECT_EQ(c.engel, startup::Engel::Uymuyor);
  EXPECT_TRUE(s.message().contains("\n" + SiraDisiNedeni("ygs.mdb", "dbs.mdb") + "\n"))
      << Metin(s.message());
  EXPECT_TRUE(s.message().contains("\n" + SiraDisiSatiri("ygs.mdb", "dbs.mdb") + "\n"))
      << Metin(s.message());
  EXPECT_TRUE(s.message().contains("\ndbs.mdb: yeni hâli\n")) << Metin(s.message());
  EXPECT_FALSE(s.message().contains("olmalı")) << Metin(s.message());
  EXPECT_TRUE(Dosyalar(klasor) == once) << "a refusal changed a file";
}

INSTANTIATE_TEST_SUITE_P(
    Kesintiler, OnceYazilan,
    ::testing::Values(
        // The restore had written both files; ygs.mdb is then put back as it was before it, the
        // mark it bore with it.
        Arkadan{"a_restore_done_then_ygs_mdb_put_back", true, A::CiftSonrasi, "dbs.mdb",
                [](const QDir& k, const startup::CiftNiyeti& n) {
                  for (const char* ek : {"", "-wal", "-shm"})
                    QFile::remove(k.filePath(QStringLiteral("ygs.mdb") + ek));
                  ASSERT_TRUE(QFile::copy(k.filePath("ygs.onceki.mdb"), k.filePath("ygs.mdb")));
                  Sql(k.filePath("ygs.mdb"),
                      ("PRAGMA user_version = " + QByteArray::number(*n.hedef[0])).constData());
                }},
        // The backup copy had written both copies and neither file; the user then finishes it
        // by hand, dbs.mdb alone.
        Arkadan{"a_backup_finished_by_hand_for_dbs_mdb", false, A::OncekilerKonduktan, "/ygs.mdb",
                [](const QDir& k, const startup::CiftNiyeti&) {
                  for (const char* ek : {"", "-journal"})
                    QFile::remove(k.filePath(QStringLiteral("dbs.mdb") + ek));
                  ASSERT_TRUE(QFile::copy(k.filePath("dbs.mdb.yeni"), k.filePath("dbs.mdb")));
                }}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

// A backup copy cut off while it wrote the backup folder's pair, whose files are then touched so
// that nothing settles it: the next backup copy gives it up, and answered "Hayır" to writing over,
// leaves the pair as it is and no journal of the cut-off write beside it, so that the folder does
// not read as a backup cut off, and each file holds all it has by itself.
TEST_F(BakimTesti, AGivenUpBackupAnsweredNoLeavesThePairAndNoJournal) {
  OldurmeyeHazirla(false);
  const QString k = DegisimdeOldur(false, BakimAdimi::OncekilerKonduktan, "/ygs.mdb");
  ASSERT_TRUE(QFile::exists(k + "/dbs.mdb-journal"));
  Sql(k + "/ygs.mdb", "PRAGMA user_version = 77");
  const int dbsIsareti = db::ReadMark(k + "/dbs.mdb")->value;
  ASSERT_TRUE(QFile::exists(k + "/dbs.mdb-journal"));
  startup::VeritabanlariniAc(oturum);
  dialogs->clear();
  Duzenle(yedek.path(), {ui::Answer::No});
  const QStringList m = dialogs->messages();
  ASSERT_FALSE(m.isEmpty());
  EXPECT_TRUE(m.last().endsWith(
      "klasöründeki ygs.mdb ile dbs.mdb'nin yerine yeni yedek yazılınca klasörde yeniden eksiksiz "
      "bir yedek olur. Yeni yedek yazılmazsa bu iki dosya olduğu gibi kalır; Yedekten Geri Yükle "
      "onları ancak birbirine aitlerse geri yükler."))
      << Metin(m);
  EXPECT_TRUE(Soruldu("Yedek klasöründe ygs.mdb ve dbs.mdb var. Üzerlerine yazılsın mı?"));
  EXPECT_TRUE(AraDosyalar(k).isEmpty()) << Metin(AraDosyalar(k));
  const QStringList gunlukler =
      QDir(k).entryList({"*-journal", "*-wal", "*-shm"}, QDir::Files | QDir::Hidden);
  EXPECT_TRUE(gunlukler.isEmpty()) << Metin(gunlukler);
  // Read only now: a reader of SQLite's may take a journal away itself.
  EXPECT_EQ(db::ReadMark(k + "/ygs.mdb")->value, 77);
  EXPECT_EQ(db::ReadMark(k + "/dbs.mdb")->value, dbsIsareti);
  EXPECT_EQ(admintest::Cift(k), "1 | 1");
}

// The journal mode SQLite reads in the header of the database `yol`.
QString GunlukKipi(const QString& yol) {
  sqlite3* ham = nullptr;
  QString kip;
  if (sqlite3_open_v2(QFile::encodeName(yol).constData(), &ham, SQLITE_OPEN_READONLY, nullptr) ==
      SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(ham, "PRAGMA journal_mode", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
      kip = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
  }
  sqlite3_close(ham);
  return kip;
}

// A backup folder whose pair is in WAL mode, as the way back to a kept pair makes one (its two
// files copied into a new folder), and a backup copy into it cut off at a write SQLite makes in
// the folder once ygs.mdb has left WAL mode: dbs.mdb's, as it leaves WAL mode too.
class WalKipindeKesinti : public BakimTesti {
 protected:
  // Kills the backup copy into `donus` at the `yazma`-th such write (1: the first).
  void Oldur(const testsupport::TempFolder& donus, int yazma) {
    OldurmeyeHazirla(true);
    admin::VeritabanlariniKapat(oturum);
    for (const char* ad : {"ygs", "dbs"}) {
      const QString kopya = donus.file(QString::fromLatin1(ad) + ".mdb");
      ASSERT_TRUE(QFile::copy(Program((std::string(ad) + ".onceki.mdb").c_str()), kopya));
      ASSERT_EQ(GunlukKipi(kopya), "wal");
    }
    ASSERT_EQ(admintest::Cift(donus.path()), "1,2 | 1,2");
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
          startup::VeritabanlariniAc(oturum);
          bool sonraki = false;
          int yazilan = 0;
          startup::BakimKancasiKur([&](BakimAdimi a, const QString&) {
            sonraki = sonraki || a == BakimAdimi::IsaretlerArasi;
            return true;
          });
          const testsupport::BozukDisk disk(donus.path(), [&](testsupport::BozukDisk::Tur tur) {
            if (sonraki && tur == testsupport::BozukDisk::Tur::Yazma && ++yazilan == yazma)
              std::raise(SIGKILL);
            return false;
          });
          Duzenle(donus.path(), {ui::Answer::Yes});
          std::_Exit(0);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    ASSERT_TRUE(QFile::exists(donus.file(startup::kCiftDegisimi)));
  }

  // Settles the cut-off backup copy of `donus`, by a restore from that folder (`geri`) or by the
  // next backup answered "Hayır" to writing over: the pair is as it was, and no journal stays.
  void Yerlestir(const testsupport::TempFolder& donus, bool geri) {
    ASSERT_TRUE(startup::VeritabanlariniAc(oturum).tamam);
    dialogs->clear();
    if (geri) {
      GeriYukle(donus.path());
      EXPECT_EQ(kabuk.durum, kGeriTamamlandi) << Metin(dialogs->messages());
      EXPECT_EQ(Cift(), "1,2 | 1,2");
    } else {
      Duzenle(donus.path(), {ui::Answer::No});
      EXPECT_TRUE(Soruldu("Yedek klasöründe ygs.mdb ve dbs.mdb var. Üzerlerine yazılsın mı?"));
    }
    const QStringList m = dialogs->messages();
    EXPECT_TRUE(std::any_of(m.begin(), m.end(), [&](const QString& x) {
      return x.contains("Yarım kalan yedekleme geri alındı: " + donus.path());
    })) << Metin(m);
    admin::VeritabanlariniKapat(oturum);
    EXPECT_TRUE(AraDosyalar(donus.path()).isEmpty()) << Metin(AraDosyalar(donus.path()));
    const QStringList gunlukler =
        QDir(donus.path()).entryList({"*-journal", "*-wal", "*-shm"}, QDir::Files | QDir::Hidden);
    EXPECT_TRUE(gunlukler.isEmpty()) << Metin(gunlukler);
    EXPECT_EQ(admintest::Cift(donus.path()), "1,2 | 1,2");
  }
};

// Cut off the moment SQLite made dbs.mdb's -journal: an empty one, which no commit in WAL mode
// takes away.
class WalKipindekiYedek : public WalKipindeKesinti, public ::testing::WithParamInterface<bool> {};

TEST_P(WalKipindekiYedek, CutOffLeavingWalModeIsSettledWithNoEmptyJournalLeft) {
  const testsupport::TempFolder donus;
  ASSERT_NO_FATAL_FAILURE(Oldur(donus, 1));
  const QString gunluk = donus.file("dbs.mdb-journal");
  ASSERT_TRUE(QFileInfo(gunluk).isFile());
  ASSERT_EQ(QFileInfo(gunluk).size(), 0);
  Yerlestir(donus, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Yerlesenler, WalKipindekiYedek, ::testing::Bool(), [](const auto& bilgi) {
  return bilgi.param ? "a_restore_from_it" : "the_next_backup_answered_no";
});

// Cut off after SQLite wrote the header of dbs.mdb's -journal, or a page record too, before the
// journal's sync: the header's magic and page count are still zeros, so SQLite never rolls it
// back, nor does a commit in WAL mode take it away; it goes as an empty one does. Cut off once
// the header is whole, the journal is hot: SQLite rolls it back, and the pair is as it was all
// the same.
struct GunlukBasligi {
  const char* ad;
  int yazma;      // the write the copy is killed at
  qint64 boy;     // what the -journal then holds
  bool sifirlar;  // whether its magic and page count are zeros
  bool geri;      // settled by a restore from the folder; else by the next backup answered "Hayır"
};

void PrintTo(const GunlukBasligi& g, std::ostream* os) { *os << g.ad; }

class SifirBaslikliGunluk : public WalKipindeKesinti,
                            public ::testing::WithParamInterface<GunlukBasligi> {};

TEST_P(SifirBaslikliGunluk, IsRemovedByTheSettlementAndThePairStaysWhole) {
  const GunlukBasligi& g = GetParam();
  const testsupport::TempFolder donus;
  ASSERT_NO_FATAL_FAILURE(Oldur(donus, g.yazma));
  QFile gunluk(donus.file("dbs.mdb-journal"));
  ASSERT_TRUE(gunluk.open(QIODevice::ReadOnly));
  ASSERT_EQ(gunluk.size(), g.boy);
  const QByteArray baslik = gunluk.read(12);
  gunluk.close();
  // SQLite's journal magic, whole only once the journal's pages are on the disk.
  EXPECT_EQ(baslik.left(8).toHex(), g.sifirlar ? "0000000000000000" : "d9d505f920a163d7");
  if (g.sifirlar) {
    EXPECT_EQ(baslik.mid(8), QByteArray(4, '\0'));
  }
  Yerlestir(donus, g.geri);
}

INSTANTIATE_TEST_SUITE_P(
    Yazmalar, SifirBaslikliGunluk,
    ::testing::Values(
        GunlukBasligi{"its_header_the_next_backup_answered_no", 2, 512, true, false},
        GunlukBasligi{"its_header_a_restore_from_it", 2, 512, true, true},
        GunlukBasligi{"a_page_number", 3, 516, true, false},
        GunlukBasligi{"a_page_without_its_checksum", 4, 4612, true, false},
        GunlukBasligi{"a_whole_page_the_next_backup_answered_no", 5, 4616, true, false},
        GunlukBasligi{"a_whole_page_a_restore_from_it", 5, 4616, true, true},
        GunlukBasligi{"the_magic_once_synced_hot", 6, 4616, false, false}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

// --- The compaction's copy put in place of ygs.mdb ----------------------------------------------

struct Geriye {
  const char* ad;
  BakimAdimi adim;    // where the restore was cut off
  const char* dosya;  // the file that step names
  Sonuc sonuc;
};

void PrintTo(const Geriye& g, std::ostream* os) { *os << g.ad; }

class SikistirmaKopyasi : public BakimTesti, public ::testing::WithParamInterface<Geriye> {};

// "Dosya Düzenleme", rows written, a restore cut off, then the compaction's ossyedek.mdb copied
// over ygs.mdb: it bears the mark ygs.mdb bore when the restore began. Beside a dbs.mdb the
// restore has marked, that is no state a kill leaves (a restore marks ygs.mdb first), and it is
// refused; cut off before dbs.mdb's mark, no mark can tell, and it settles.
TEST_P(SikistirmaKopyasi, InPlaceOfYgsMdbIsToldApartWhereTheWriteOrderTellsIt) {
  const Geriye& g = GetParam();
  OldurmeyeHazirla(true);
  Duzenle(std::nullopt);
  ASSERT_EQ(kabuk.durum, QString::fromUtf8(admin::kDuzenlemeTamamlandi))
      << Metin(dialogs->messages());
  SinavEkle("4");
  AdimdaOldur(g.adim, g.dosya, [&] { GeriYukle(yedek.path()); });
  for (const char* ek : {"", "-wal", "-shm"}) QFile::remove(Program("ygs.mdb") + ek);
  ASSERT_TRUE(QFile::copy(Program("ossyedek.mdb"), Program("ygs.mdb")));
  const std::map<QString, QByteArray> once = Dosyalar(ProgramKlasoru());
  startup::Cozum c;
  const db::Status s = startup::YarimKalanDegisimiBitir(ProgramKlasoru(), &c);
  if (g.sonuc == Sonuc::Ret) {
    EXPECT_FALSE(s.ok());
    EXPECT_EQ(c.engel, startup::Engel::Uymuyor);
    // The reason says why the program cannot settle, and ygs.mdb's line says what its mark tells,
    // not that it holds the old content.
    // dbs.mdb bears the mark a restore first gives the pair: marked, its content as it was.
    EXPECT_TRUE(s.message().contains("\n" + SiraDisiNedeni("ygs.mdb", "dbs.mdb", true) + "\n"))
        << Metin(s.message());
    EXPECT_TRUE(s.message().contains("\n" + SiraDisiSatiri("ygs.mdb", "dbs.mdb", true) + "\n"))
        << Metin(s.message());
    EXPECT_TRUE(s.message().contains("\ndbs.mdb: eski hâli\n")) << Metin(s.message());
    EXPECT_FALSE(s.message().contains("ygs.mdb: eski hâli")) << Metin(s.message());
    EXPECT_TRUE(Dosyalar(ProgramKlasoru()) == once) << "a refusal changed a file";
    return;
  }
  ASSERT_TRUE(s.ok()) << Metin(s.message());
  EXPECT_FALSE(c.yeni);
  EXPECT_EQ(Cift(), "1,3 | 1,3,4");
  EXPECT_TRUE(AraDosyalar(ProgramKlasoru()).isEmpty()) << Metin(AraDosyalar(ProgramKlasoru()));
}

INSTANTIATE_TEST_SUITE_P(
    Kesintiler, SikistirmaKopyasi,
    ::testing::Values(
        Geriye{"cut_between_the_pairs_commits", BakimAdimi::CiftArasi, "dbs.mdb", Sonuc::Ret},
        Geriye{"cut_after_both_marks", BakimAdimi::KayitSonrasi, "ygs.mdb", Sonuc::Ret},
        Geriye{"cut_between_the_pairs_marks", BakimAdimi::IsaretlerArasi, "dbs.mdb", Sonuc::Geri}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

// --- A copy that cannot be removed --------------------------------------------------------------

// A restore whose pair holds its new content, cut off before its copies went; one copy then cannot
// be removed (the drive turned read-only, the file made immutable): the settlement names that copy
// with the system's reason, and the lines say it is still there; once it can go, it goes.
TEST_F(BakimTesti, ACopyThatCannotBeRemovedIsNamedWithItsOwnReason) {
  OldurmeyeHazirla(true);
  AdimdaOldur(BakimAdimi::CiftSonrasi, "dbs.mdb", [&] { GeriYukle(yedek.path()); });
  const QString kopya = Program("dbs.mdb.yeni");
  if (QProcess::execute("chattr", {"+i", kopya}) != 0) GTEST_SKIP() << "no immutable files here";
  startup::Cozum c;
  const db::Status s = startup::YarimKalanDegisimiBitir(ProgramKlasoru(), &c);
  QProcess::execute("chattr", {"-i", kopya});
  EXPECT_FALSE(s.ok());
  EXPECT_EQ(c.engel, startup::Engel::Surucu);
  EXPECT_TRUE(s.message().contains("\n" + kopya + ": " + text::SystemErrorText(EPERM) + "\n"))
      << Metin(s.message());
  EXPECT_TRUE(s.message().contains("\ndbs.mdb.yeni: dbs.mdb dosyasının yeni hâli\n"))
      << Metin(s.message());
  EXPECT_FALSE(s.message().contains(text::SystemErrorText(ENOENT))) << Metin(s.message());
  ASSERT_TRUE(startup::YarimKalanDegisimiBitir(ProgramKlasoru(), &c).ok());
  EXPECT_EQ(Cift(), "1 | 1");
  EXPECT_TRUE(AraDosyalar(ProgramKlasoru()).isEmpty()) << Metin(AraDosyalar(ProgramKlasoru()));
}

// --- A kill at every write of the marks --------------------------------------------------------

// A swap killed at every write and sync SQLite makes before it begins its copies, the marks' own
// included: the next start, or the next restore of the backup folder, settles it silently into
// the pair as it was, never told a pair of two swaps, and a restore afterwards finishes.
class IsaretYazimi : public BakimTesti, public ::testing::WithParamInterface<bool> {};

TEST_P(IsaretYazimi, KilledAtAnyWriteLeavesAPairOfOneSwap) {
  const bool geri = GetParam();
  OldurmeyeHazirla(geri);
  const QString klasor = geri ? ProgramKlasoru() : yedek.path();
  const auto calistir = [&] {
    if (geri)
      GeriYukle(yedek.path());
    else
      Duzenle(yedek.path(), {ui::Answer::Yes});
  };
  // How many writes and syncs of the folder come before the copies: a run stopped there, which
  // settles itself back, counts them.
  int sayi = 0;
  {
    std::mutex kilit;
    int gorulen = 0;
    bool sayiliyor = true;
    admin::VeritabanlariniKapat(oturum);
    testsupport::BozukDisk disk(klasor, [&](testsupport::BozukDisk::Tur) {
      const std::lock_guard<std::mutex> k(kilit);
      if (sayiliyor) ++gorulen;
      return false;
    });
    startup::BakimKancasiKur([&](BakimAdimi a, const QString&) {
      if (a != BakimAdimi::KayitSonrasi) return true;
      const std::lock_guard<std::mutex> k(kilit);
      sayiliyor = false;
      sayi = gorulen;
      return false;
    });
    ASSERT_TRUE(startup::VeritabanlariniAc(oturum).tamam);
    calistir();
    startup::BakimKancasiKur({});
    admin::VeritabanlariniKapat(oturum);
  }
  ASSERT_EQ(admintest::Cift(klasor), geri ? "1,3 | 1,3" : "1 | 1");
  ASSERT_GT(sayi, 0);
  for (int n = 1; n <= sayi; ++n) {
    SCOPED_TRACE(n);
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
          std::mutex kilit;
          int gorulen = 0;
          testsupport::BozukDisk disk(klasor, [&](testsupport::BozukDisk::Tur) {
            const std::lock_guard<std::mutex> k(kilit);
            if (++gorulen == n) std::raise(SIGKILL);
            return false;
          });
          startup::VeritabanlariniAc(oturum);
          calistir();
          std::_Exit(0);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    // Settled by the next start or the next restore from that folder, silently or with a notice,
    // never with a question; the pair is then of one swap.
    startup::Cozum c;
    const db::Status s = startup::YarimKalanDegisimiBitir(klasor, &c);
    ASSERT_TRUE(s.ok()) << Metin(s.message());
    EXPECT_FALSE(startup::AyriCift(klasor));
    EXPECT_FALSE(startup::AyriCift(ProgramKlasoru()));
    EXPECT_TRUE(AraDosyalar(klasor).isEmpty()) << Metin(AraDosyalar(klasor));
    const QString cift = admintest::Cift(klasor);
    EXPECT_TRUE(cift == (geri ? "1,3 | 1,3" : "1 | 1")) << Metin(cift);
  }
  // And a restore from the backup folder finishes.
  ASSERT_TRUE(startup::VeritabanlariniAc(oturum).tamam);
  dialogs->clear();
  GeriYukle(yedek.path());
  EXPECT_EQ(kabuk.durum, kGeriTamamlandi) << Metin(dialogs->messages());
  EXPECT_EQ(Cift(), "1 | 1");
}

INSTANTIATE_TEST_SUITE_P(Islemler, IsaretYazimi, ::testing::Values(true),
                         [](const auto& bilgi) { return bilgi.param ? "restore" : "backup_copy"; });

}  // namespace
}  // namespace admintest
