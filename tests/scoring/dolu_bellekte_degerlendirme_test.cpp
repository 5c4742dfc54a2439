// An evaluation whose journal fills a USB stick of 1 KiB blocks just as its wal-index takes a
// new region (a large exam's results do): the disk is said to be full, the run rolls back and
// the results of the evaluation before stay; the process never dies of SIGBUS. It runs in a child
// process, so that a signal would be seen, on a session of its own.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <string>

#include "oss_fixture.h"
#include "support/alt_surec.h"
#include "support/kucuk_bloklu_disk.h"

namespace scoringtest {
namespace {

// The frames a WAL journal holds; a database page is 4 KiB.
qint64 Kareler(const QString& vt) { return (QFileInfo(vt + "-wal").size() - 32) / (4096 + 24); }

// Where the wal-index's first region ends: the frames it indexes.
constexpr qint64 kIlkBolge = 4062;

std::vector<Kagit> Sinif() {
  std::vector<Kagit> s;
  for (int i = 1; i <= 20; ++i)
    s.push_back({QStringLiteral("ÖĞRENCİ %1").arg(i), "101",
                 QStringLiteral("%1").arg(i, 5, 10, QChar('0')), "A", "ABCD", "ABCD", "ABCDE",
                 "ABCD", "ABCD", "ABC", "ABC", "ABC"});
  return s;
}

// On each file system a desktop or a stick has: where the wal-index lives in the program's memory
// (btrfs, ext4 without extents) the disk fills as the run first writes.
class DoluBellekteDegerlendirme : public ::testing::TestWithParam<testsupport::DosyaSistemi> {};

TEST_P(DoluBellekteDegerlendirme, AJournalThatFillsTheStickSaysTheDiskIsFullAndRollsBack) {
  const testsupport::DosyaSistemi tur = GetParam();
  const bool bellekte =
      tur == testsupport::DosyaSistemi::Btrfs || tur == testsupport::DosyaSistemi::Ext4Uzantisiz;
  testsupport::KucukBlokluDisk disk(
      tur, tur == testsupport::DosyaSistemi::Ext4 || tur == testsupport::DosyaSistemi::Ext4Uzantisiz
               ? 32768
               : 0);
  if (!disk.Sorun().isEmpty()) GTEST_SKIP() << disk.Sorun().toStdString();
  const QString yer = disk.Klasor(QStringLiteral("gecici"));
  const testsupport::AltSurecSonucu run = testsupport::AltSurecte([&]() -> QString {
    // The fixture's folder, and ygs.mdb in it, on the stick.
    qputenv("TMPDIR", QFile::encodeName(yer));
    OssOrtami o;
    if (!o.ok()) return "no fixture";
    o.SabitYaz("12");
    o.AnahtarYaz("12");
    if (o.Calistir("12", o.DosyaYaz(Sinif())).sonuc != DegerlendirmeSonucu::Tamamlandi)
      return "the first evaluation failed: " + o.dialogs->messages().join(u'/');
    const QStringList once = o.Goruntu();
    // The journal grown by another connection, never checkpointed, to just short of the
    // region's end.
    const QString vt = o.klasor.file("ygs.mdb");
    sqlite3_wal_autocheckpoint(o.oturum.VeriTabaniYgs->handle(), 0);
    sqlite3* h = nullptr;
    sqlite3_open_v2(QFile::encodeName(vt).constData(), &h, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_wal_autocheckpoint(h, 0);
    int rc = sqlite3_exec(h, "CREATE TABLE dolgu (x)", nullptr, nullptr, nullptr);
    while (rc == SQLITE_OK && Kareler(vt) < kIlkBolge - 300)
      rc = sqlite3_exec(h, "INSERT INTO dolgu VALUES (zeroblob(200 * 4096))", nullptr, nullptr,
                        nullptr);
    while (rc == SQLITE_OK && Kareler(vt) < kIlkBolge - 4)
      rc = sqlite3_exec(h, "INSERT INTO dolgu VALUES (1)", nullptr, nullptr, nullptr);
    const QString neden = QString::fromUtf8(sqlite3_errmsg(h));
    sqlite3_close(h);
    if (rc != SQLITE_OK) return neden;
    if (Kareler(vt) >= kIlkBolge) return "the journal is past the region";
    o.dialogs->clear();
    o.dialogs->Answer(ui::Answer::Yes);  // evaluated before: again
    // Fewer bytes than a region of the wal-index takes (32 KiB), more than SQLite's own
    // lengthening.
    disk.ShmBuyurkenDoldur(std::max(2LL, 10240 / disk.BlokBoyu()));
    const DegerlendirmeRaporu rapor = o.Calistir("12", o.DosyaYaz(Sinif(), "yeni.dat"));
    QStringList soylenen = o.dialogs->messages();
    if (rapor.sonuc != DegerlendirmeSonucu::Durdu && !(bellekte && soylenen.isEmpty()))
      soylenen << "not stopped";
    // Every table as the evaluation before left it, the file whole.
    if (o.Goruntu() != once) soylenen << "the tables changed";
    if (const db::Status s = o.oturum.VeriTabaniYgs->IntegrityCheck(); !s) soylenen << s.message();
    return soylenen.join(u'\n');
  });
  disk.Bosalt();
  ASSERT_TRUE(run.Bitti()) << run.Nasil();
  const std::string doldu = "Değerlendirme sonuçları kaydedilemedi.\nDiskte yer kalmadı.";
  // Without a -shm to grow the run may instead be done, the results the same sheets give again.
  if (bellekte && run.soylenen.isEmpty()) return;
  EXPECT_EQ(run.soylenen.toStdString(), doldu);
}

INSTANTIATE_TEST_SUITE_P(Diskler, DoluBellekteDegerlendirme,
                         ::testing::Values(testsupport::DosyaSistemi::Ext4,
                                           testsupport::DosyaSistemi::Ext4Uzantisiz,
                                           testsupport::DosyaSistemi::Btrfs),
                         [](const auto& p) { return std::string(testsupport::Ad(p.param)); });

}  // namespace
}  // namespace scoringtest
