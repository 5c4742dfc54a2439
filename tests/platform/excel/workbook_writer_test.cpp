/*
 * Writes small workbooks into a temporary folder and checks them by reading the files back.
 * WorkbookWriter collects rows through AddRow and puts them on disk in Commit, which returns an
 * empty string on success and a reason otherwise. XlsxOku then gives each row as a JSON array,
 * where a filled cell is a pair of type and value and an empty one is null. The failure test
 * compares raw bytes instead, since there the earlier file must not change at all.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/excel/workbook_writer.h"
#include "support/temp_folder.h"
#include "support/xlsx_oku.h"

namespace exceltest {
namespace {

// Gives an empty array when the file cannot be opened, so callers check for that before comparing
// contents.
QByteArray Icerik(const QString& yol) {
  QFile f(yol);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(WorkbookWriter, WritesNumbersTextsAndEmptyCellsThatASpreadsheetReadsBack) {
  testsupport::TempFolder klasor;
  const QString yol = klasor.file("kitap.xlsx");
  {
    excel::WorkbookWriter w(yol, QStringLiteral("Sonuc"));
    w.AddRow({QStringLiteral("Adı"), QStringLiteral("No"), 1.5});
    w.AddRow({QString::fromUtf8("ŞÜKRÜ ÇİĞDEM IŞIL"), QStringLiteral("00123"), std::monostate{}, 42.0, QString()});
    ASSERT_EQ(w.Commit(), QString());
  }
  const testsupport::XlsxSayfasi s = testsupport::XlsxOku(yol);
  ASSERT_TRUE(s.okundu) << s.hata.toStdString();
  EXPECT_EQ(s.sayfalar, QStringList{QStringLiteral("Sonuc")});
  ASSERT_EQ(s.satirlar.size(), 2);
  const QJsonArray r = s.satirlar[1].toArray();
  EXPECT_EQ(r[0].toArray()[1].toString(), QString::fromUtf8("ŞÜKRÜ ÇİĞDEM IŞIL"));
  // Type "s" shows that the number-like text stayed text; as a number it would lose its leading
  // zeros.
  EXPECT_EQ(r[1].toArray()[0].toString(), QStringLiteral("s"));
  EXPECT_EQ(r[1].toArray()[1].toString(), QStringLiteral("00123"));
  EXPECT_TRUE(r[2].isNull());
  EXPECT_EQ(r[3].toArray()[0].toString(), QStringLiteral("n"));
  EXPECT_DOUBLE_EQ(r[3].toArray()[1].toDouble(), 42);
  EXPECT_EQ(QDir(klasor.path()).entryList(QDir::Files), QStringList{QStringLiteral("kitap.xlsx")});
  EXPECT_TRUE(QFile::permissions(yol) & QFileDevice::ReadOther);  // not the private mode of a temporary file
}

// A write the library refuses (here a sheet name Excel forbids) leaves the earlier workbook as
// it was and no temporary file behind; so does a folder that does not exist.
TEST(WorkbookWriter, AFailedWriteLeavesTheEarlierFileUntouched) {
  testsupport::TempFolder klasor;
  const QString yol = klasor.file("kitap.xlsx");
  {
    excel::WorkbookWriter w(yol, QStringLiteral("Sonuc"));
    w.AddRow({QStringLiteral("eski")});
    ASSERT_EQ(w.Commit(), QString());
  }
  const QByteArray onceki = Icerik(yol);
  // Without this check, two failed reads would compare equal further down.
  ASSERT_FALSE(onceki.isEmpty());
  {
    excel::WorkbookWriter w(yol, QStringLiteral("a[b]"));
    w.AddRow({QStringLiteral("yeni")});
    EXPECT_FALSE(w.Commit().isEmpty());
  }
  EXPECT_EQ(Icerik(yol), onceki);
  EXPECT_EQ(QDir(klasor.path()).entryList(QDir::Files), QStringList{QStringLiteral("kitap.xlsx")});

  excel::WorkbookWriter yok(klasor.file("yok/kitap.xlsx"), QStringLiteral("Sonuc"));
  yok.AddRow({1.0});
  EXPECT_FALSE(yok.Commit().isEmpty());
}

}  // namespace
}  // namespace exceltest
