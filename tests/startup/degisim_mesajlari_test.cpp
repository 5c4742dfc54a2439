// A step's working copy or journal that the disk or the system stopped is named by the pair file
// it was for, in the one form every such reason has; a reason about the file itself, or about
// another file, keeps its name.
#include <gtest/gtest.h>

#include <cerrno>

#include "platform/text/system_error.h"
#include "startup/degisim_mesajlari.h"

namespace {

TEST(BilinenAdla, TheDisksReasonForAWorkingFileNamesThePairFile) {
  const QString kopya = QStringLiteral("/okul/ygs.mdb.yeni"), dosya = QStringLiteral("/okul/ygs.mdb");
  const QString yer = text::SystemErrorText(ENOSPC), kota = text::SystemErrorText(EDQUOT),
                salt = text::SystemErrorText(EROFS);
  const struct {
    const char* durum;
    QString neden, beklenen;
  } durumlar[] = {
      {"the copy's write", kopya + ": " + yer, dosya + ": " + yer},
      {"the copy's journal, over its quota", kopya + "-journal: " + kota, dosya + ": " + kota},
      {"the pair file's own -wal", dosya + "-wal: " + yer, dosya + ": " + yer},
      {"a copy the layer could not open",
       "Veritabanı açılamadı: " + kopya + " (" + yer + ")", dosya + ": " + yer},
      {"a copy the layer could not make", "Veritabanı oluşturulamadı: " + kopya + " (" + salt + ")",
       dosya + ": " + salt},
      {"one line of several",
       "ygs.mdb: doğrulama başarısız.\nVeritabanı açılamadı: " + kopya + " (" + kota + ")",
       "ygs.mdb: doğrulama başarısız.\n" + dosya + ": " + kota},
      // What the copy holds is about the copy.
      {"a copy that is no database", "Veritabanı açılamadı: " + kopya + " (dosya bir veritabanı değil)",
       "Veritabanı açılamadı: " + kopya + " (dosya bir veritabanı değil)"},
      {"a copy's path too long", kopya + ": dosyanın yolu çok uzun: 600 bayt",
       kopya + ": dosyanın yolu çok uzun: 600 bayt"},
      // A name that only begins as the copy's is another file's.
      {"another file", "Veritabanı açılamadı: " + kopya + "2 (" + yer + ")",
       "Veritabanı açılamadı: " + kopya + "2 (" + yer + ")"},
      {"another file's journal", kopya + "2-journal: " + yer, kopya + "2-journal: " + yer},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.durum);
    EXPECT_EQ(startup::BilinenAdla(d.neden, kopya, dosya).toStdString(), d.beklenen.toStdString());
  }
}

}  // namespace
