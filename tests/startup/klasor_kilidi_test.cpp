// A look at whether a program runs on a folder (a restore or a backup copy asking it of a backup
// folder) never turns away a program that starts on that folder at the same moment, while a
// program that runs there still turns the next one away.
#include "startup/klasor_kilidi.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <atomic>
#include <optional>
#include <thread>

#include "support/temp_folder.h"

namespace {

using startup::KlasorKilidi;

// How many descriptors of this process lead to the file `yol`.
int Tanimlayicilar(const QString& yol) {
  struct stat dosya {};
  if (::stat(QFile::encodeName(yol).constData(), &dosya) != 0) return 0;
  int sayi = 0;
  DIR* d = ::opendir("/proc/self/fd");
  while (const dirent* e = d ? ::readdir(d) : nullptr) {
    struct stat bilgi {};
    if (::fstatat(dirfd(d), e->d_name, &bilgi, 0) == 0 && bilgi.st_ino == dosya.st_ino &&
        bilgi.st_dev == dosya.st_dev)
      ++sayi;
  }
  if (d) ::closedir(d);
  return sayi;
}

TEST(KlasorKilidi, ALookAtTheLockNeverTurnsAStartingProgramAway) {
  for (int i = 0; i < 20; ++i) {
    testsupport::TempFolder klasor;
    // The look, caught at its moment: a shared lock on a description of its own, let go once the
    // starting program has opened the file to lock it.
    const QString yol = klasor.file(startup::kKilitDosyasi);
    const int bakis = ::open(QFile::encodeName(yol).constData(), O_RDONLY | O_CREAT, 0644);
    ASSERT_GE(bakis, 0);
    ASSERT_EQ(::flock(bakis, LOCK_SH), 0);
    std::optional<KlasorKilidi::Durum> durum;
    std::atomic<bool> bitti = false;
    std::thread baslayan([&] {
      durum = KlasorKilidi(klasor.path()).durum();
      bitti = true;
    });
    while (!bitti && Tanimlayicilar(yol) < 2) {
    }
    ::close(bakis);
    baslayan.join();
    ASSERT_TRUE(durum);
    EXPECT_EQ(*durum, KlasorKilidi::Durum::Alindi) << "round " << i;
  }

  testsupport::TempFolder klasor;
  const KlasorKilidi calisan(klasor.path());
  ASSERT_EQ(calisan.durum(), KlasorKilidi::Durum::Alindi);
  EXPECT_TRUE(startup::KilitTutuluyor(klasor.path()));
  const KlasorKilidi ikinci(klasor.path());
  EXPECT_EQ(ikinci.durum(), KlasorKilidi::Durum::ZatenAcik);
  EXPECT_EQ(ikinci.Mesaj(), QString::fromUtf8(startup::kZatenAcik));
}

}  // namespace
