// A pair of databases is replaced both or neither: the real program killed between the two
// renames of a restore or of the backup copy of "Dosya Düzenleme" leaves a pair that its next
// start puts right before it opens anything.
#include "startup/cift_degisimi.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>

#include "admin/bakim_fixture.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "startup/klasoru_hazirla.h"
#include "support/temp_folder.h"

namespace apptest {
namespace {

using admintest::Icerik;

void SinavEkle(const QString& klasor, const char* no) {
  for (const char* ad : {"ygs.mdb", "dbs.mdb"}) {
    std::unique_ptr<db::Database> vt =
        db::Database::Open(QDir(klasor).filePath(QString::fromLatin1(ad)));
    ASSERT_TRUE(vt);
    std::unique_ptr<db::Recordset> sabit = vt->OpenRecordset(QStringLiteral("sabit"));
    ASSERT_TRUE(sabit && sabit->AddNew().ok() && sabit->Set("s_no", QString::fromLatin1(no)).ok() &&
                sabit->Update().ok());
  }
}

// One run of the real program on `klasor` with the test switches `ortam`; its standard output.
struct Calisma {
  QProcess::ExitStatus cikis;
  int kod;
  QString cikti;
};
Calisma Calistir(const QString& klasor, const std::map<QString, QString>& ortam) {
  QProcess surec;
  QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
  e.insert("SINAV_KLASORU", klasor);
  e.insert("QT_QPA_PLATFORM", "offscreen");
  for (const auto& [ad, deger] : ortam) e.insert(ad, deger);
  surec.setProcessEnvironment(e);
  surec.setProgram(QStringLiteral(SINAV_DENEME_PROGRAMI));
  surec.start();
  EXPECT_TRUE(surec.waitForFinished(120000));
  return {surec.exitStatus(), surec.exitCode(), QString::fromUtf8(surec.readAllStandardOutput())};
}

// The files a swap makes on its way, which a resolved one leaves none of.
QStringList AraDosyalar(const QString& klasor) {
  QStringList kalan;
  for (const QString& ad : QDir(klasor).entryList(QDir::Files))
    if (ad.endsWith(".yeni") || ad.endsWith(".eski") || ad == startup::kCiftDegisimi) kalan << ad;
  return kalan;
}

struct Kesinti {
  const char* ad;
  const char* denetim;    // Label18 "Yedekten Geri Yükle", Label17 "Dosya Düzenleme"
  const char* adim;       // where the process dies
  bool yedekte;           // the pair that is swapped is the backup folder's
  const char* kesikCift;  // "ygs | dbs" of the swapped pair right after the kill
  const char* sonCift;    // ... after the next start
};

void PrintTo(const Kesinti& k, std::ostream* os) { *os << k.ad; }

class CiftDegisimi : public ::testing::TestWithParam<Kesinti> {};

// Before: the backup holds exam 1, the program folder exams 1 and 2.
TEST_P(CiftDegisimi, AKilledSwapIsFinishedOrUndoneAtTheNextStart) {
  const Kesinti& k = GetParam();
  testsupport::TempFolder program, yedek;
  ASSERT_TRUE(startup::KlasoruHazirla(program.path(), program.file("yok")).ok());
  SinavEkle(program.path(), "1");
  for (const char* ad : {"ygs.mdb", "dbs.mdb"})
    ASSERT_TRUE(QFile::copy(program.file(ad), yedek.file(ad)));
  SinavEkle(program.path(), "2");

  const Calisma kesilen = Calistir(program.path(), {{"SINAV_DENEME_TIKLA", k.denetim},
                                                    {"SINAV_DENEME_METIN", yedek.path()},
                                                    {"SINAV_DENEME_OLDUR", k.adim}});
  ASSERT_EQ(kesilen.cikis, QProcess::CrashExit) << kesilen.cikti.toStdString();
  const testsupport::TempFolder& cift = k.yedekte ? yedek : program;
  const auto Cift = [&] {
    return Icerik(cift.file("ygs.mdb")) + " | " + Icerik(cift.file("dbs.mdb"));
  };
  EXPECT_EQ(Cift(), k.kesikCift);

  const Calisma sonraki = Calistir(program.path(), {{"SINAV_DENEME_BITIR", "1"}});
  EXPECT_EQ(sonraki.cikis, QProcess::NormalExit);
  EXPECT_EQ(sonraki.kod, 0);
  EXPECT_FALSE(sonraki.cikti.contains("MESAJ:")) << sonraki.cikti.toStdString();
  EXPECT_EQ(Cift(), k.sonCift);
  EXPECT_EQ(Icerik(program.file("ygs.mdb")), Icerik(program.file("dbs.mdb")));
  EXPECT_TRUE(AraDosyalar(program.path()).isEmpty())
      << AraDosyalar(program.path()).join(' ').toStdString();
  EXPECT_TRUE(AraDosyalar(yedek.path()).isEmpty())
      << AraDosyalar(yedek.path()).join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Kesintiler, CiftDegisimi,
    ::testing::Values(
        // Between the renames the first file is new and the second, verified, is at hand: both new.
        Kesinti{"geri_yukleme_iki_ad_arasi", "Label18", "CiftArasi", false, "1 | 1,2", "1 | 1"},
        Kesinti{"yedekleme_iki_ad_arasi", "Label17", "CiftArasi", true, "1,2 | 1", "1,2 | 1,2"},
        // Before the first rename nothing is in place yet: both old, the copies gone.
        Kesinti{"geri_yukleme_ilk_ad_oncesi", "Label18", "OncekilerKonduktan", false, "1,2 | 1,2",
                "1,2 | 1,2"}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

}  // namespace
}  // namespace apptest
