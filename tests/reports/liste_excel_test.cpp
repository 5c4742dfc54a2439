// "Liste Excel" of the Fen and SBS list frame, clicked as a user clicks it, on a results table
// made by the test; the workbook is read back with openpyxl as a spreadsheet program reads it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <string>
#include <sys/stat.h>

#include "platform/text/system_error.h"
#include "platform/ui/scripted_dialogs.h"
#include "reports/liste_excel.h"
#include "reports/rapor_gorevleri.h"
#include "reports/logo.h"
#include "startup/duzenler.h"
#include "startup/sbs_tablosu.h"
#include "support/bul.h"
#include "support/kucuk_disk.h"
#include "support/oturum_testi.h"
#include "support/sahte_kabuk.h"
#include "support/xlsx_oku.h"

namespace raporlartest {
namespace {

const QString kDegerlendirilmemis =
    QStringLiteral("Bu sınav değerlendirilmemiş. Lütfen değerlendirme işleminden sonra döküm alın");

struct Ogrenci {
  const char *adi, *grno, *derno, *tel;
  double fn, toppuan;
  int derTop, gderTur;
};

// Group 2 and 1 interleaved, so a group sort has something to gather; a number with leading zeros.
const Ogrenci kOgrenciler[] = {
    {"ŞAHİN ÇİĞDEM", "2", "00123", "5321234567", 12.5, 420.25, 2, 1},
    {"AKIN IŞIL", "1", "00045", "", 8.75, 310.5, 3, 2},
    {"ÖZGÜR ÜMİT", "2", "00200", "5551112233", 15, 455, 1, 3},
    {"BULUT İPEK", "1", "00007", "0212123456", 4.25, 250.75, 4, 4},
};

class ListeExcel : public testsupport::OturumTesti {
 protected:
  void SetUp() override {
    OturumTesti::SetUp();
    kabuk = std::make_unique<testsupport::SahteKabuk>(oturum);
    kabuk->Pencere()->show();
    raporlar::GorevleriKaydet(*kabuk);
    kabuk->baglam.SinavNoSBS = QStringLiteral("12");
    yol = QDir(oturum.programKlasoru).filePath(QStringLiteral("sonuc.xlsx"));
  }
  void TearDown() override { raporlar::LogoKuraliniKaydet(nullptr); }

  // The file's own name, with the folder it stands in.
  QString Olusturuldu() const {
    return QStringLiteral("sonuc.xlsx isimli Excel dosyası %1 klasöründe oluşturuldu.")
        .arg(QDir::toNativeSeparators(oturum.programKlasoru));
  }

  void Tablo(std::initializer_list<int> sira) {
    ASSERT_TRUE(startup::SBSTablosuOlustur(*oturum.VeriTabaniYgs, QStringLiteral("fen12")).ok());
    auto rs = oturum.VeriTabaniYgs->OpenRecordset(QStringLiteral("fen12"));
    ASSERT_NE(rs, nullptr);
    for (int i : sira) {
      const Ogrenci& o = kOgrenciler[i];
      Ekle(rs.get(), {{"s_no", QStringLiteral("12")},
                      {"E_Adi", QString::fromUtf8(o.adi)},
                      {"E_Grno", QString::fromLatin1(o.grno)},
                      {"E_DERNO", QString::fromLatin1(o.derno)},
                      {"E_TelNo", *o.tel ? db::Value(QString::fromLatin1(o.tel)) : db::Value()},
                      {"E_FN", o.fn},
                      {"E_TOPPUAN", o.toppuan},
                      {"der_top", o.derTop},
                      {"gder_tur", o.gderTur},
                      {"gder_sos", 99}});
    }
  }
  void Disa(const char* siralama) {
    testsupport::Bul<QComboBox>(kabuk->Govde(), QStringLiteral("Combo4"))->setCurrentText(QString::fromUtf8(siralama));
    QTest::mouseClick(testsupport::Bul<QPushButton>(kabuk->Govde(), QStringLiteral("Command32")), Qt::LeftButton);
  }
  testsupport::XlsxSayfasi Oku() {
    testsupport::XlsxSayfasi s = testsupport::XlsxOku(yol);
    EXPECT_TRUE(s.okundu) << s.hata.toStdString();
    return s;
  }
  // Names of the student rows, in sheet order.
  static QStringList Adlar(const testsupport::XlsxSayfasi& s) {
    QStringList a;
    for (int i = 1; i < s.satirlar.size(); ++i) a << s.satirlar[i].toArray()[0].toArray()[1].toString();
    return a;
  }
  static QByteArray Icerik(const QString& yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  std::unique_ptr<testsupport::SahteKabuk> kabuk;
  ui::ScopedScriptedDialogs dialoglar;
  QString yol;
};

TEST_F(ListeExcel, ColumnsAreTheFieldsAfterTheExamNumberUpToTheLastGroupRank) {
  const QStringList alanlar = raporlar::ExcelAlanlari();
  ASSERT_EQ(alanlar.size(), 31);
  EXPECT_EQ(alanlar.first(), QStringLiteral("E_Adi"));
  EXPECT_EQ(alanlar.last(), QStringLiteral("gder_tur"));
  EXPECT_EQ(raporlar::ExcelBasliklari().size(), 31);
}

TEST_F(ListeExcel, OneRowPerStudentInTheOrderOfTheSortChoice) {
  Tablo({0, 1, 2, 3});
  Disa("Öğrenci No");
  EXPECT_EQ(dialoglar->messages(), QStringList{Olusturuldu()});
  const testsupport::XlsxSayfasi s = Oku();
  EXPECT_EQ(s.genislik, 31);
  ASSERT_EQ(s.satirlar.size(), 5);
  const QJsonArray baslik = s.satirlar[0].toArray();
  for (int c = 0; c < 31; ++c) EXPECT_EQ(baslik[c].toArray()[1].toString(), raporlar::ExcelBasliklari()[c]) << c;
  EXPECT_EQ(Adlar(s), QStringList({QString::fromUtf8("BULUT İPEK"), QString::fromUtf8("AKIN IŞIL"),
                                   QString::fromUtf8("ŞAHİN ÇİĞDEM"), QString::fromUtf8("ÖZGÜR ÜMİT")}));
  // ŞAHİN ÇİĞDEM: texts stay texts with their zeros, numbers are numbers, empty stays empty.
  ASSERT_EQ(s.satirlar.size(), 5);
  const QJsonArray r = s.satirlar[3].toArray();
  auto hucre = [&](const char* alan) { return r[raporlar::ExcelAlanlari().indexOf(QString::fromLatin1(alan))]; };
  EXPECT_EQ(hucre("E_DERNO").toArray(), QJsonArray({"s", "00123"}));
  EXPECT_EQ(hucre("E_TelNo").toArray(), QJsonArray({"s", "5321234567"}));
  EXPECT_EQ(hucre("E_Grno").toArray(), QJsonArray({"s", "2"}));
  EXPECT_EQ(hucre("E_FN").toArray(), QJsonArray({"n", 12.5}));
  EXPECT_EQ(hucre("E_TOPPUAN").toArray(), QJsonArray({"n", 420.25}));
  EXPECT_EQ(hucre("gder_tur").toArray(), QJsonArray({"n", 1}));
  EXPECT_TRUE(hucre("E_TC").isNull());
  EXPECT_TRUE(s.satirlar[2].toArray()[3].isNull());  // AKIN IŞIL has no telephone number
  // Neither the exam number nor gder_sos (99 in every row) reaches the sheet.
  for (int i = 1; i < s.satirlar.size(); ++i) {
    const QJsonArray satir = s.satirlar[i].toArray();
    for (const QJsonValue& h : satir) {
      const QJsonArray hucre = h.toArray();
      if (hucre.isEmpty()) continue;
      EXPECT_NE(hucre[1].toDouble(), 99);
      EXPECT_NE(hucre[1].toString(), QStringLiteral("12"));
    }
  }
}

TEST_F(ListeExcel, AGroupSortGathersTheGroupsAndASecondExportKeepsNothingOfTheFirst) {
  Tablo({0, 1, 2, 3});
  Disa("Grup No (Toplam)");
  EXPECT_EQ(Adlar(Oku()), QStringList({QString::fromUtf8("AKIN IŞIL"), QString::fromUtf8("BULUT İPEK"),
                                       QString::fromUtf8("ÖZGÜR ÜMİT"), QString::fromUtf8("ŞAHİN ÇİĞDEM")}));
  // The exam evaluated again with fewer students: the workbook holds those alone.
  ASSERT_TRUE(oturum.VeriTabaniYgs->DeleteTable(QStringLiteral("fen12")).ok());
  Tablo({2});
  Disa("Adı Soyadı");
  EXPECT_EQ(Adlar(Oku()), QStringList{QString::fromUtf8("ÖZGÜR ÜMİT")});
  // No students: the heading row alone.
  ASSERT_TRUE(oturum.VeriTabaniYgs->DeleteTable(QStringLiteral("fen12")).ok());
  Tablo({});
  Disa("Adı Soyadı");
  EXPECT_EQ(Oku().satirlar.size(), 1);
  EXPECT_EQ(dialoglar->messages(), QStringList({Olusturuldu(), Olusturuldu(), Olusturuldu()}));
}

TEST_F(ListeExcel, NotEvaluatedAndUnwritableFolderSayWhyAndKeepTheEarlierWorkbook) {
  Disa("Adı Soyadı");  // no fen12
  kabuk->baglam.SinavNoSBS.clear();
  Disa("Adı Soyadı");
  EXPECT_EQ(dialoglar->messages(), QStringList({kDegerlendirilmemis, kDegerlendirilmemis}));
  EXPECT_FALSE(QFile::exists(yol));

  kabuk->baglam.SinavNoSBS = QStringLiteral("12");
  Tablo({0, 1});
  Disa("Adı Soyadı");
  const QByteArray onceki = Icerik(yol);
  ASSERT_FALSE(onceki.isEmpty());
  dialoglar->clear();
  const QString klasor = oturum.programKlasoru;
  ASSERT_EQ(chmod(QFile::encodeName(klasor).constData(), 0555), 0);
  const bool yazilabilir = QFile(QDir(klasor).filePath("deneme")).open(QIODevice::WriteOnly);
  if (!yazilabilir) {
    Disa("Öğrenci No");
    EXPECT_EQ(dialoglar->messages(),
              QStringList{QStringLiteral("sonuc.xlsx isimli Excel dosyası yazılamadı.\n") + text::SystemErrorText(EACCES) +
                          QStringLiteral("\nÖnceki dosya değiştirilmedi.")});
    EXPECT_EQ(Icerik(yol), onceki);
  }
  ASSERT_EQ(chmod(QFile::encodeName(klasor).constData(), 0755), 0);
  QFile::remove(QDir(klasor).filePath("deneme"));
  if (yazilabilir) GTEST_SKIP() << "the folder stays writable for this user (root); the writer's own test covers a failed write";
}

// The export's own routine on a folder that is not a folder: it fails with its message.
TEST_F(ListeExcel, AFolderThatCannotHoldTheFileGivesTheWriteMessage) {
  Tablo({0});
  QString hata;
  EXPECT_EQ(raporlar::SbsExcelYaz(*oturum.VeriTabaniYgs, QStringLiteral("12"), QStringLiteral("E_Adi"),
                                  QDir(oturum.programKlasoru).filePath(QStringLiteral("ygs.mdb/sonuc.xlsx")), &hata),
            raporlar::ExcelSonucu::Yazilamadi);
  EXPECT_FALSE(hata.isEmpty());
}


// "Liste Excel" on a nearly full program folder's disk, at the levels of free space short of the
// workbook: the message gives the disk's reason on its own line and says the earlier workbook
// stayed, which it did, byte for byte, with nothing left beside it. In a child process on a small
// disk of its own, of each kind, the program folder moved there.
class ListeExcelDoluDisk : public ListeExcel,
                           public ::testing::WithParamInterface<testsupport::DiskTuru> {};

TEST_P(ListeExcelDoluDisk, TheMessageSaysTheDiskIsFullAndTheEarlierWorkbookStays) {
  Tablo({0, 1, 2, 3});
  testsupport::KucukDisk disk(GetParam(), 1 << 20);
  QString neden;
  const auto sonuc = disk.Calistir(
      [&](const QString& klasor) -> QString {
        oturum.programKlasoru = klasor;
        yol = QDir(klasor).filePath(QStringLiteral("sonuc.xlsx"));
        Disa("Adı Soyadı");
        const QByteArray onceki = Icerik(yol);
        if (onceki.isEmpty()) return "no workbook on an empty disk";
        const QString beklenen = QStringLiteral("sonuc.xlsx isimli Excel dosyası yazılamadı.\n") +
                                 text::SystemErrorText(ENOSPC) +
                                 QStringLiteral("\nÖnceki dosya değiştirilmedi.");
        for (const qint64 kalan : disk.Duzeyler(onceki.size())) {
          const QString nerede = QStringLiteral(" with %1 bytes free").arg(kalan);
          dialoglar->clear();
          if (!disk.Birak(kalan)) return "cannot fill" + nerede;
          Disa("Öğrenci No");
          if (dialoglar->messages() != QStringList{beklenen})
            return "said " + dialoglar->messages().join(" | ") + nerede;
          if (Icerik(yol) != onceki) return "the workbook changed" + nerede;
          const QStringList kalanlar = QDir(klasor).entryList(QDir::Files | QDir::Hidden);
          if (kalanlar != QStringList({"sonuc.xlsx"})) return "left " + kalanlar.join(' ') + nerede;
        }
        return {};
      },
      &neden);
  if (!sonuc) GTEST_SKIP() << "no small disk here: " << neden.toStdString();
  ASSERT_TRUE(sonuc->Bitti()) << sonuc->Nasil();
  EXPECT_EQ(sonuc->soylenen.toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Diskler, ListeExcelDoluDisk, ::testing::ValuesIn(testsupport::kDiskTurleri),
                         [](const auto& p) { return std::string(testsupport::Ad(p.param)); });

}  // namespace
}  // namespace raporlartest
