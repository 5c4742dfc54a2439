// A nearly full USB stick of 1 KiB blocks under the program folder or the backup folder: a
// restore, a backup copy, a compaction and the next start's settlement of a swap cut off there say
// that the disk is full, never die of a signal, and leave each pair whole and in one state. The
// disk fills the moment SQLite first lengthens a wal-index there, leaving room for SQLite's own
// lengthening (a write into the last byte of each 4 KiB page) but not for a whole region: what
// killed the program with SIGBUS, at every start after too. Each runs in a child process, so that a
// signal would be seen: a step on a session of its own, opened while the disk had room, or the
// start.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <csignal>
#include <functional>
#include <string>
#include <tuple>

#include "admin/admin_gorevleri.h"
#include "bakim_fixture.h"
#include "platform/ui/scripted_dialogs.h"
#include "startup/baslat.h"
#include "startup/cift_degisimi.h"
#include "startup/klasor_kilidi.h"
#include "startup/klasoru_hazirla.h"
#include "startup/oturum.h"
#include "support/alt_surec.h"
#include "support/kucuk_bloklu_disk.h"
#include "support/sahte_kabuk.h"
#include "support/temp_folder.h"

namespace admintest {
namespace {

using testsupport::AltSurecSonucu;
using testsupport::AltSurecte;

const QString kDoldu = QStringLiteral("Diskte yer kalmadı.");

// Blocks the disk leaves once SQLite is to lengthen a -shm on it: more than SQLite's own
// lengthening of one region takes, fewer than the whole region.
constexpr long long kKalan = 10;

class DoluBellekTemeli : public ::testing::Test {
 protected:
  explicit DoluBellekTemeli(testsupport::DosyaSistemi tur) : disk(tur) {}
  void SetUp() override {
    if (!disk.Sorun().isEmpty()) GTEST_SKIP() << Metin(disk.Sorun());
  }
  void TearDown() override { startup::BakimKancasiKur({}); }

  // A program folder `program` with exams 1 and 2 and a backup of it with exam 1 in `yedek`, all
  // closed.
  static void CiftleriHazirla(const QString& program, const QString& yedek) {
    ASSERT_TRUE(startup::KlasoruHazirla(program, QDir(program).filePath("yok")).ok());
    SinavEkle(program, "1");
    for (const char* ad : {"ygs.mdb", "dbs.mdb"})
      ASSERT_TRUE(QFile::copy(QDir(program).filePath(ad), QDir(yedek).filePath(ad)));
    SinavEkle(program, "2");
  }

  // In a child process: the start on `program` as the program makes it (app/program.cpp: the
  // folder's lock, the folder prepared, a cut-off swap settled first, then the session), the disk
  // set to fill (`kalan` blocks; none: it stays as it is) before it or, with `adim`, once it is
  // done; then `adim`. What the child showed: its messages, then its status lines; a failed
  // start's reason last.
  AltSurecSonucu Calistir(
      const QString& program,
      const std::function<void(testsupport::SahteKabuk&, ui::ScriptedDialogs&)>& adim = {},
      std::optional<long long> kalan = kKalan) {
    return AltSurecte([&] {
      ui::ScopedScriptedDialogs dialogs;
      if (kalan && !adim) disk.ShmBuyurkenDoldur(*kalan);
      const startup::KlasorKilidi kilit(program);
      QString bildirim;
      const db::Status hazirlik = startup::KlasoruHazirla(
          program, QDir(program).filePath("yok"), &bildirim, [](const QString&) { return false; });
      startup::Oturum oturum;
      const startup::BaslangicSonucu acilis =
          hazirlik ? startup::Baslat(oturum, program) : startup::BaslangicSonucu{};
      QStringList soylenen = dialogs->messages();
      if (!bildirim.isEmpty()) soylenen << bildirim;
      if (!hazirlik) return (soylenen << hazirlik.message()).join(u'\n');
      if (!acilis.tamam) return (soylenen << acilis.Mesaj()).join(u'\n');
      if (!adim) return soylenen.join(u'\n');
      testsupport::SahteKabuk kabuk{oturum};
      admin::GorevleriKaydet(kabuk);
      if (kalan) disk.ShmBuyurkenDoldur(*kalan);
      adim(kabuk, *dialogs);
      return (dialogs->messages() + kabuk.durumlar).join(u'\n');
    });
  }

  using Adim = std::function<void(testsupport::SahteKabuk&, ui::ScriptedDialogs&)>;
  // A restore from `yedek`, answered "Evet".
  static Adim GeriYukleme(const QString& yedek) {
    return [yedek](testsupport::SahteKabuk& kabuk, ui::ScriptedDialogs& d) {
      d.Text(yedek);
      d.Answer(ui::Answer::Yes);
      kabuk.gorevler.YedektenGeriYukle();
    };
  }
  // A compaction with a backup copy into `yedek`, answered "Evet"; none: with no backup.
  static Adim Sikistirma(std::optional<QString> yedek) {
    return [yedek](testsupport::SahteKabuk& kabuk, ui::ScriptedDialogs& d) {
      d.Text(yedek);
      if (yedek) d.Answer(ui::Answer::Yes);
      kabuk.gorevler.DosyaDuzenle();
    };
  }
  // A restore of `program` from `yerel` killed between the pair's two files, on a disk with room.
  void GeriYuklemeyiKes(const QString& program) {
    const AltSurecSonucu kesilen = Calistir(
        program,
        [&](testsupport::SahteKabuk& kabuk, ui::ScriptedDialogs& d) {
          startup::BakimKancasiKur(Kanca(startup::BakimAdimi::CiftArasi, "dbs.mdb", true));
          GeriYukleme(yerel.path())(kabuk, d);
        },
        std::nullopt);
    ASSERT_EQ(kesilen.sinyal, SIGKILL) << kesilen.Nasil();
  }

  testsupport::KucukBlokluDisk disk;
  testsupport::TempFolder yerel;  // on the computer's own disk
};

class DoluUsbBellek : public DoluBellekTemeli {
 protected:
  DoluUsbBellek() : DoluBellekTemeli(testsupport::DosyaSistemi::Ext4) {}
};

// The pair of `klasor` is whole and of one state: both files open and pass the check (Cift),
// their marks are of one swap or of none, and no swap's record or copy is left.
void TekHalde(const QString& klasor) {
  EXPECT_FALSE(startup::AyriCift(klasor)) << Metin(*startup::AyriCift(klasor));
  EXPECT_TRUE(AraDosyalar(klasor).isEmpty()) << Metin(AraDosyalar(klasor));
}

TEST_F(DoluUsbBellek, ARestoreOntoItSaysTheDiskIsFullAndKeepsThePair) {
  const QString program = disk.Klasor("sinav");
  ASSERT_NO_FATAL_FAILURE(CiftleriHazirla(program, yerel.path()));
  const AltSurecSonucu geri = Calistir(program, GeriYukleme(yerel.path()));
  disk.Bosalt();
  ASSERT_TRUE(geri.Bitti()) << geri.Nasil();
  EXPECT_TRUE(geri.soylenen.contains(kDoldu)) << geri.Nasil();
  EXPECT_EQ(Cift(program), "1,2 | 1,2");
  // Whatever the restore could not settle on the full disk, the next start with room does.
  const AltSurecSonucu sonraki = Calistir(program, {}, std::nullopt);
  ASSERT_TRUE(sonraki.Bitti()) << sonraki.Nasil();
  EXPECT_EQ(Cift(program), "1,2 | 1,2") << sonraki.Nasil();
  TekHalde(program);
}

TEST_F(DoluUsbBellek, ABackupCopyOntoItSaysTheDiskIsFullAndKeepsTheBackup) {
  const QString yedek = disk.Klasor("yedek");
  ASSERT_NO_FATAL_FAILURE(CiftleriHazirla(yerel.path(), yedek));
  const AltSurecSonucu yedekleme = Calistir(yerel.path(), Sikistirma(yedek));
  disk.Bosalt();
  ASSERT_TRUE(yedekleme.Bitti()) << yedekleme.Nasil();
  EXPECT_TRUE(yedekleme.soylenen.contains(kDoldu)) << yedekleme.Nasil();
  EXPECT_EQ(Cift(yedek), "1 | 1");
  EXPECT_EQ(Cift(yerel.path()), "1,2 | 1,2");
  TekHalde(yedek);
}

TEST_F(DoluUsbBellek, ACompactionOnItSaysTheDiskIsFullAndKeepsThePair) {
  const QString program = disk.Klasor("sinav");
  ASSERT_NO_FATAL_FAILURE(CiftleriHazirla(program, yerel.path()));
  const AltSurecSonucu sikistirma = Calistir(program, Sikistirma(std::nullopt));
  disk.Bosalt();
  ASSERT_TRUE(sikistirma.Bitti()) << sikistirma.Nasil();
  EXPECT_TRUE(sikistirma.soylenen.contains(kDoldu)) << sikistirma.Nasil();
  EXPECT_EQ(Cift(program), "1,2 | 1,2");
  TekHalde(program);
}

// A restore cut off between the pair's two files, on a stick with room; the stick is nearly full
// when the program starts again.
TEST_F(DoluUsbBellek, TheStartsSettlementOfASwapCutOffThereSaysTheDiskIsFull) {
  const QString program = disk.Klasor("sinav");
  ASSERT_NO_FATAL_FAILURE(CiftleriHazirla(program, yerel.path()));
  ASSERT_NO_FATAL_FAILURE(GeriYuklemeyiKes(program));
  ASSERT_TRUE(QFile::exists(QDir(program).filePath(startup::kCiftDegisimi)));

  const AltSurecSonucu acilis = Calistir(program);
  disk.Bosalt();
  ASSERT_TRUE(acilis.Bitti()) << acilis.Nasil();
  EXPECT_TRUE(acilis.soylenen.contains(kDoldu)) << acilis.Nasil();
  // With room again the next start settles it: the pair holds the backup.
  const AltSurecSonucu sonraki = Calistir(program, {}, std::nullopt);
  ASSERT_TRUE(sonraki.Bitti()) << sonraki.Nasil();
  EXPECT_EQ(Cift(program), "1 | 1") << sonraki.Nasil();
  TekHalde(program);
}

// The other file systems of a desktop or a stick, each filled to a band of levels the moment
// SQLite is to lengthen a wal-index there (btrfs and xfs: blocks of 4 KiB given back once nothing
// more went in). On btrfs, where every write through a map needs new room, and on ext4 without
// extents, which cannot allocate ahead, the wal-index lives in the program's memory; xfs
// allocates ahead as ext4 does. Each step ends, saying the disk is full or done, and the pair is
// whole and in one state.
class DoluDosyaSistemi
    : public DoluBellekTemeli,
      public ::testing::WithParamInterface<std::tuple<testsupport::DosyaSistemi, long long>> {
 protected:
  DoluDosyaSistemi() : DoluBellekTemeli(std::get<0>(GetParam())) {}
  static long long Kalan() { return std::get<1>(GetParam()); }
};

TEST_P(DoluDosyaSistemi, ARestoreEndsAndThePairIsTheOneOrTheOther) {
  const QString program = disk.Klasor("sinav");
  ASSERT_NO_FATAL_FAILURE(CiftleriHazirla(program, yerel.path()));
  const AltSurecSonucu geri = Calistir(program, GeriYukleme(yerel.path()), Kalan());
  disk.Bosalt();
  ASSERT_TRUE(geri.Bitti()) << geri.Nasil();
  const bool doldu = geri.soylenen.contains(kDoldu);
  EXPECT_EQ(Cift(program), doldu ? "1,2 | 1,2" : "1 | 1") << geri.Nasil();
  const AltSurecSonucu sonraki = Calistir(program, {}, std::nullopt);
  ASSERT_TRUE(sonraki.Bitti()) << sonraki.Nasil();
  EXPECT_EQ(Cift(program), doldu ? "1,2 | 1,2" : "1 | 1") << sonraki.Nasil();
  TekHalde(program);
}

TEST_P(DoluDosyaSistemi, ABackupCopyEndsAndTheBackupIsTheOldOrTheNew) {
  const QString yedek = disk.Klasor("yedek");
  ASSERT_NO_FATAL_FAILURE(CiftleriHazirla(yerel.path(), yedek));
  const AltSurecSonucu yedekleme = Calistir(yerel.path(), Sikistirma(yedek), Kalan());
  disk.Bosalt();
  ASSERT_TRUE(yedekleme.Bitti()) << yedekleme.Nasil();
  const bool doldu = yedekleme.soylenen.contains(kDoldu);
  EXPECT_EQ(Cift(yedek), doldu ? "1 | 1" : "1,2 | 1,2") << yedekleme.Nasil();
  EXPECT_EQ(Cift(yerel.path()), "1,2 | 1,2");
  TekHalde(yedek);
}

TEST_P(DoluDosyaSistemi, ACompactionEndsAndKeepsThePair) {
  const QString program = disk.Klasor("sinav");
  ASSERT_NO_FATAL_FAILURE(CiftleriHazirla(program, yerel.path()));
  const AltSurecSonucu sikistirma = Calistir(program, Sikistirma(std::nullopt), Kalan());
  disk.Bosalt();
  ASSERT_TRUE(sikistirma.Bitti()) << sikistirma.Nasil();
  EXPECT_EQ(Cift(program), "1,2 | 1,2") << sikistirma.Nasil();
  TekHalde(program);
}

TEST_P(DoluDosyaSistemi, TheStartsSettlementOfASwapCutOffThereEnds) {
  const QString program = disk.Klasor("sinav");
  ASSERT_NO_FATAL_FAILURE(CiftleriHazirla(program, yerel.path()));
  ASSERT_NO_FATAL_FAILURE(GeriYuklemeyiKes(program));
  const AltSurecSonucu acilis = Calistir(program, {}, Kalan());
  disk.Bosalt();
  ASSERT_TRUE(acilis.Bitti()) << acilis.Nasil();
  // Settled then or at the next start with room: the pair holds the backup.
  const AltSurecSonucu sonraki = Calistir(program, {}, std::nullopt);
  ASSERT_TRUE(sonraki.Bitti()) << sonraki.Nasil();
  EXPECT_EQ(Cift(program), "1 | 1") << sonraki.Nasil();
  TekHalde(program);
}

INSTANTIATE_TEST_SUITE_P(
    Diskler, DoluDosyaSistemi,
    ::testing::Combine(::testing::Values(testsupport::DosyaSistemi::Btrfs,
                                         testsupport::DosyaSistemi::Ext4Uzantisiz,
                                         testsupport::DosyaSistemi::Xfs),
                       ::testing::Values(0LL, 10LL, 40LL)),
    [](const auto& p) {
      return std::string(testsupport::Ad(std::get<0>(p.param))) + "_" +
             std::to_string(std::get<1>(p.param));
    });

}  // namespace
}  // namespace admintest
