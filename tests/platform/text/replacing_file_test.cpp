// A file put in place whole or not at all: how each way of failing leaves the target and its
// folder, and the reason the user reads for it.
#include "platform/text/replacing_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <cerrno>
#include <functional>

#include "platform/text/system_error.h"
#include "support/temp_folder.h"

namespace {

QByteArray Icerik(const QString& yol) {
  QFile f(yol);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList Dosyalar(const QString& klasor) {
  return QDir(klasor).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
}

TEST(ReplacingFile, AWholeFileTakesTheNameAsAnOrdinaryFileAndNothingIsLeftBeside) {
  testsupport::TempFolder klasor;
  const QString yol = klasor.file("liste.pdf");
  {
    QFile eski(yol);
    ASSERT_TRUE(eski.open(QIODevice::WriteOnly));
    eski.write("eski ve daha uzun bir içerik");
  }
  text::ReplacingFile f(yol);
  EXPECT_EQ(QFileInfo(f.TempPath()).absolutePath(), QFileInfo(yol).absolutePath());
  ASSERT_NE(f.Device(), nullptr);
  EXPECT_EQ(f.Device()->write("yeni"), 4);
  EXPECT_EQ(Icerik(yol), "eski ve daha uzun bir içerik");  // untouched until the commit
  QString denetlenen;
  ASSERT_TRUE(f.Commit([&](const QString& t) {
    denetlenen = Icerik(t);
    return QString();
  }));
  EXPECT_EQ(denetlenen, "yeni");
  EXPECT_EQ(Icerik(yol), "yeni");
  EXPECT_FALSE(f.Failed());
  EXPECT_EQ(f.Reason(), QString());
  EXPECT_EQ(Dosyalar(klasor.path()), QStringList{"liste.pdf"});
  EXPECT_TRUE(QFile::permissions(yol) & QFileDevice::ReadOther);  // not a temporary file's mode

  // A file someone made read-only for the others keeps that mode when it is replaced.
  ASSERT_TRUE(QFile::setPermissions(yol, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
  text::ReplacingFile ikinci(yol);
  ikinci.Device()->write("üçüncü");
  ASSERT_TRUE(ikinci.Commit());
  EXPECT_EQ(Icerik(yol), "üçüncü");
  EXPECT_EQ(QFile::permissions(yol) & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
            QFileDevice::Permissions());
}

// Every failure: the earlier file stays byte for byte, no temporary file is left, and the reason
// is the system's sentence or, where the system gave none, that the file came out short.
TEST(ReplacingFile, EveryFailureKeepsTheEarlierFileAndGivesItsReason) {
  struct Durum {
    const char* ad;
    const char* hedef;                              // in the folder; a folder "klasor" stands there
    std::function<bool(text::ReplacingFile&)> yaz;  // Commit's result
    QString neden;
  };
  const auto eksik = [](const QString&) { return QStringLiteral("no end marker"); };
  const Durum durumlar[] = {
      {"the check finds the file short", "liste.pdf",
       [&](text::ReplacingFile& f) {
         f.Device()->write("yarım");
         return f.Commit(eksik);
       },
       QString::fromUtf8(text::ReplacingFile::kIncomplete)},
      {"a writer's own failure", "liste.pdf",
       [](text::ReplacingFile& f) {
         f.Device()->write("yarım");
         f.Fail(ENOSPC, "no room");
         f.Fail(EIO, "later");  // only the first counts
         return f.Commit();
       },
       text::SystemErrorText(ENOSPC)},
      {"dropped before the commit", "liste.pdf",
       [](text::ReplacingFile& f) { return f.Device()->write("yarım") < 0; }, QString()},
      {"a folder that does not exist", "yok/liste.pdf",
       [](text::ReplacingFile& f) { return f.Device() != nullptr || f.Commit(); },
       text::SystemErrorText(ENOENT)},
      {"a folder bears the name", "klasor",
       [](text::ReplacingFile& f) {
         f.Device()->write("yeni");
         return f.Commit();
       },
       text::SystemErrorText(EISDIR)},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    testsupport::TempFolder klasor;
    ASSERT_TRUE(QDir(klasor.path()).mkdir("klasor"));
    const QString yol = klasor.file("liste.pdf");
    {
      QFile eski(yol);
      ASSERT_TRUE(eski.open(QIODevice::WriteOnly));
      eski.write("önceki");
    }
    {
      text::ReplacingFile f(klasor.file(d.hedef));
      EXPECT_FALSE(d.yaz(f));
      EXPECT_EQ(f.Reason(), d.neden);
      if (f.Failed()) {
        EXPECT_FALSE(f.What().isEmpty());
        if (f.Device()) {
          EXPECT_EQ(f.Device()->write("sonra"), -1);  // nothing after a failure
        }
      }
    }
    EXPECT_EQ(Icerik(yol), "önceki");
    EXPECT_EQ(Dosyalar(klasor.path()), QStringList({"klasor", "liste.pdf"}));
    EXPECT_TRUE(QDir(klasor.file("klasor")).isEmpty());
  }
}

}  // namespace
