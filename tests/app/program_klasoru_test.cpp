// A program folder named in SINAV_KLASORU that is not there (a USB stick not plugged in, a mount
// point left behind) is said and never made: an empty folder seeded there without a word would
// have the staff work in it and back it up over the school's backup.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <functional>

#include "app/deneme_calismasi.h"
#include "support/temp_folder.h"

namespace apptest {
namespace {

// Every name under `klasor`, recursively: what a refusal must leave as it was.
QStringList Adlar(const QString& klasor) {
  QStringList adlar;
  QDirIterator it(klasor, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) adlar << QDir(klasor).relativeFilePath(it.next());
  adlar.sort();
  return adlar;
}

struct Adlandirilan {
  const char* ad;
  const char* klasor;                           // SINAV_KLASORU, under the test's own folder
  std::function<void(const QString& kok)> yap;  // what is there beforehand
  const char* mesaj;                            // what the program says: %1 the folder
};

void PrintTo(const Adlandirilan& a, std::ostream* os) { *os << a.ad; }

const char kBulunamadi[] =
    "Program klasörü bulunamadı: %1\nKlasör bir USB bellekteyse bellek takılı olmayabilir: "
    "belleği takıp programı yeniden açınız. Bellek takılıysa ya da klasör bilgisayarın kendi "
    "diskindeyse programı kuran kişiye başvurunuz.";

class EksikKlasor : public ::testing::TestWithParam<Adlandirilan> {};

TEST_P(EksikKlasor, IsSaidAndNothingIsMade) {
  const Adlandirilan& a = GetParam();
  testsupport::TempFolder kok;
  a.yap(kok.path());
  const QStringList once = Adlar(kok.path());
  const QString klasor = kok.file(QString::fromUtf8(a.klasor));
  const Calisma c = DenemeCalistir({{"SINAV_KLASORU", klasor}, {"SINAV_DENEME_BITIR", "1"}});
  // The parent may have been made read-only: let the folder's removal through again.
  ::chmod(QFile::encodeName(kok.file("medya")).constData(), 0755);
  EXPECT_EQ(c.cikis, QProcess::NormalExit);
  EXPECT_EQ(c.kod, 1);
  EXPECT_EQ(c.cikti.trimmed(), "MESAJ: " + QString::fromUtf8(a.mesaj).arg(klasor));
  EXPECT_EQ(Adlar(kok.path()), once) << "a start on a missing folder made something";
}

INSTANTIATE_TEST_SUITE_P(
    Klasorler, EksikKlasor,
    ::testing::Values(
        Adlandirilan{"missing_in_a_writable_folder", "medya/USB/sinav",
                     [](const QString& k) { ASSERT_TRUE(QDir(k).mkpath("medya/USB")); },
                     kBulunamadi},
        Adlandirilan{"missing_in_a_read_only_folder", "medya/sinav",
                     [](const QString& k) {
                       ASSERT_TRUE(QDir(k).mkpath("medya"));
                       ASSERT_EQ(::chmod(QFile::encodeName(k + "/medya").constData(), 0555), 0);
                     },
                     kBulunamadi},
        Adlandirilan{"its_parent_missing_too", "medya/USB/sinav", [](const QString&) {},
                     kBulunamadi},
        Adlandirilan{"a_link_to_a_stick_not_plugged_in", "sinav",
                     [](const QString& k) {
                       ASSERT_TRUE(QFile::link(k + "/medya/USB/sinav", k + "/sinav"));
                     },
                     kBulunamadi},
        Adlandirilan{"a_file_in_its_place", "sinav",
                     [](const QString& k) {
                       QFile f(k + "/sinav");
                       ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                     },
                     "Program klasörü olarak verilen %1 bir klasör değil.\nProgramı kuran "
                     "kişiye başvurunuz."}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

// The folder that is there is used, and the default folder is still made and seeded at its first
// start: only a named one is never made.
TEST(ProgramKlasoru, AFolderThatIsThereAndTheDefaultOneAreSeeded) {
  testsupport::TempFolder kok;
  ASSERT_TRUE(QDir(kok.path()).mkpath("sinav"));
  const Calisma adlandirilan =
      DenemeCalistir({{"SINAV_KLASORU", kok.file("sinav")}, {"SINAV_DENEME_BITIR", "1"}});
  EXPECT_EQ(adlandirilan.kod, 0) << adlandirilan.cikti.toStdString();
  EXPECT_TRUE(QFileInfo::exists(kok.file("sinav/ygs.mdb")));

  const Calisma varsayilan = DenemeCalistir(
      {{"SINAV_KLASORU", ""}, {"XDG_DATA_HOME", kok.file("veri")}, {"SINAV_DENEME_BITIR", "1"}});
  EXPECT_EQ(varsayilan.kod, 0) << varsayilan.cikti.toStdString();
  EXPECT_TRUE(QFileInfo::exists(kok.file("veri/sinav/ygs.mdb")));
  EXPECT_TRUE(QFileInfo::exists(kok.file("veri/sinav/dbs.mdb")));
}

}  // namespace
}  // namespace apptest
