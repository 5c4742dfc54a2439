// Two schools restoring from one backup folder at the same moment, the real program run twice as
// processes: a restore only reads that folder and holds its lock shared, so neither waits for the
// other's lock; one that finds the other reading a backup file is refused before its question,
// naming that file, as for any other program that has it open. Neither ever ends with a pair
// that is not whole.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <array>
#include <memory>

#include "admin/bakim.h"
#include "admin/bakim_fixture.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "startup/klasoru_hazirla.h"
#include "support/temp_folder.h"

namespace apptest {
namespace {

using admintest::AraDosyalar;
using admintest::Cift;
using admintest::Icerik;
using admintest::SinavEkle;

std::string Yazi(const QString& s) { return s.toStdString(); }

// The program run on `klasor` clicking `denetim`, its input box answered `metin`, its questions
// "Evet"; started, not waited for.
std::unique_ptr<QProcess> Baslat(const QString& klasor, const char* denetim, const QString& metin) {
  auto surec = std::make_unique<QProcess>();
  QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
  e.insert("SINAV_KLASORU", klasor);
  e.insert("QT_QPA_PLATFORM", "offscreen");
  e.insert("SINAV_DENEME_TIKLA", denetim);
  e.insert("SINAV_DENEME_METIN", metin);
  surec->setProcessEnvironment(e);
  surec->start(QStringLiteral(SINAV_DENEME_PROGRAMI));
  return surec;
}

// What it wrote (its messages), once it ended as a program ends.
QString Bitir(QProcess& surec) {
  EXPECT_TRUE(surec.waitForFinished(120000)) << "the program did not end";
  EXPECT_EQ(surec.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(surec.exitCode(), 0);
  return QString::fromUtf8(surec.readAllStandardOutput()).trimmed();
}

TEST(YanYanaGeriYukleme, TwoProgramsRestoringFromOneFolderAtOnceNeverLeaveAPairHalfRestored) {
  std::array<testsupport::TempFolder, 2> programlar;
  testsupport::TempFolder yedek;
  for (const testsupport::TempFolder& p : programlar)
    ASSERT_TRUE(startup::KlasoruHazirla(p.path(), p.file("yok")).ok());
  // The backup, of a school's pair with exam 1, as "Dosya Düzenleme" writes it.
  SinavEkle(programlar[0].path(), "1");
  const QString yedekleme = Bitir(*Baslat(programlar[0].path(), "Label17", yedek.path()));
  ASSERT_TRUE(yedekleme.isEmpty()) << Yazi(yedekleme);

  for (int tur = 0; tur < 4; ++tur) {
    SCOPED_TRACE(tur);
    // Each school has written an exam of its own since: the restore takes it back to the backup.
    SinavEkle(programlar[0].path(), "2");
    SinavEkle(programlar[1].path(), "3");
    const std::array<QString, 2> once{Cift(programlar[0].path()), Cift(programlar[1].path())};
    std::array<std::unique_ptr<QProcess>, 2> surecler;
    for (size_t i = 0; i < surecler.size(); ++i)
      surecler[i] = Baslat(programlar[i].path(), "Label18", yedek.path());
    int geriYuklenen = 0;
    for (size_t i = 0; i < surecler.size(); ++i) {
      SCOPED_TRACE(i);
      const QString cikti = Bitir(*surecler[i]);
      const QString cift = Cift(programlar[i].path());
      if (cikti.isEmpty()) {
        ++geriYuklenen;
        EXPECT_EQ(cift, "1 | 1");
      } else {
        bool adlandi = false;
        for (const char* ad : {"ygs.mdb", "dbs.mdb"})
          adlandi = adlandi || cikti == "MESAJ: " + admin::BaskaProgramdaAcikMesaji(yedek.file(ad));
        EXPECT_TRUE(adlandi) << Yazi(cikti);
        EXPECT_EQ(cift, once[i]) << "a refused restore touches nothing";
      }
      EXPECT_TRUE(AraDosyalar(programlar[i].path()).isEmpty())
          << Yazi(AraDosyalar(programlar[i].path()).join(' '));
    }
    EXPECT_GE(geriYuklenen, 1);
    EXPECT_TRUE(AraDosyalar(yedek.path()).isEmpty()) << Yazi(AraDosyalar(yedek.path()).join(' '));
  }
  EXPECT_EQ(Cift(yedek.path()), "1 | 1");
}

}  // namespace
}  // namespace apptest
