// The two import windows on a real program folder: what reaches the tables, the settings files
// and the input file, and what is refused without changing anything.
#include "admin/transfer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "admin/transfer_y.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/codepage.h"
#include "platform/ui/scripted_dialogs.h"
#include "startup/duzenler.h"
#include "support/bul.h"
#include "support/oturum_testi.h"
#include "support/pencere_sigmasi.h"

namespace admintest {
namespace {

using testsupport::Bul;

class Aktarim : public testsupport::OturumTesti {
 protected:
  // Writes the bytes as given, with no change of line ends. Opening with WriteOnly empties an
  // existing file, so the loops below can reuse one name for case after case.
  QString Yaz(const char* ad, const QByteArray& icerik) {
    QFile f(klasor.file(ad));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(icerik);
    return f.fileName();
  }
  QByteArray Oku(const QString& yol) {
    QFile f(yol);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
  }
  // Rows of a table of `veritabani`, each as its fields joined by "|".
  QStringList Satirlar(const char* veritabani, const char* tablo, QStringList alanlar) {
    // A connection of its own reads what reached the file, whatever the window or the session
    // holds in memory. Padding blanks are kept in the joined fields, so the expected strings must
    // include them.
    auto db = db::Database::Open(klasor.file(veritabani));
    auto rs = db->OpenRecordset(tablo);
    QStringList sonuc;
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) {
      QStringList degerler;
      for (const QString& a : alanlar) degerler << rs->Get(a).toString();
      sonuc << degerler.join('|');
    }
    return sonuc;
  }
  QStringList Ogrenciler() { return Satirlar("dbs.mdb", "Ogrenci", {"E_Grno", "E_DERNO", "E_Adi"}); }
  // Puts in the student who shows whether an old list survived. The recordset and the connection
  // close on return, before a window works on the table.
  void EskiOgrenci() {
    auto db = db::Database::Open(klasor.file("dbs.mdb"));
    auto rs = db->OpenRecordset("Ogrenci");
    ASSERT_TRUE(rs->AddNew().ok());
    ASSERT_TRUE(rs->Set("E_Grno", "901").ok());
    ASSERT_TRUE(rs->Set("E_DERNO", "00001").ok());
    ASSERT_TRUE(rs->Set("E_Adi", "ESKİ").ok());
    ASSERT_TRUE(rs->Update().ok());
  }

  // Fills Text2(0), Text2(1) and so on as first and last column of group, number, name and
  // surname, counted from 1. {1, 2, 4, 4, 6, 8} means group 1-2, number 4, name 6-8; the surname
  // boxes then stay as the window made them.
  std::unique_ptr<admin::transfer> Pencere(const QString& dosya, std::initializer_list<int> sutunlar) {
    auto p = std::make_unique<admin::transfer>(klasor.path(), nullptr);
    int i = 0;
    for (int s : sutunlar) Bul<QLineEdit>(p.get(), QStringLiteral("Text2(%1)").arg(i++))->setText(QString::number(s));
    Bul<QLineEdit>(p.get(), "Text1")->setText(dosya);
    return p;
  }
  void Tikla(QWidget* p, const char* ad) { Bul<QPushButton>(p, ad)->click(); }

  // Takes the place of the real dialogs for the length of a test: it hands out the queued answers
  // and records the prompts and messages.
  ui::ScopedScriptedDialogs dialoglar;
};

TEST_F(Aktarim, ListIsImportedAndItsColumnsKept) {
  // Grup 1-3, Numara 5-9, Ad 11-25, Soyad 26-40.
  auto satir = [](const char* grup, const char* no, const char* ad, const char* soyad) {
    return QString::fromUtf8(grup).leftJustified(4) + QString::fromUtf8(no).leftJustified(6) +
           QString::fromUtf8(ad).leftJustified(15) + QString::fromUtf8(soyad);
  };
  const QString dosya =
      Yaz("liste.txt", text::ToCp1254(satir("9A", "123", "ALİ", "VELİ") + "\r\n\r\n" +
                                      satir("10B", "7", "AYŞE", "KAYA") + "\r\n"));
  auto p = Pencere(dosya, {1, 3, 5, 9, 11, 25, 26, 40});
  Bul<QRadioButton>(p.get(), "Option1(1)")->setChecked(true);  // Ayrı
  Tikla(p.get(), "Command1");
  // The sample is cut by columns and not trimmed: columns 11 to 25 give "ALİ" and twelve blanks.
  EXPECT_EQ(Bul<QLabel>(p.get(), "Label3(2)")->text(), QStringLiteral("ALİ            "));
  Tikla(p.get(), "Command2");
  EXPECT_EQ(dialoglar->messages(), QStringList{"Dosya aktarma işlemi sona erdi"});
  // Group 9A becomes 901 and 10B becomes 100, the number is filled with zeros to five digits, and
  // name and surname are trimmed, joined by one blank and padded to twenty characters.
  EXPECT_EQ(Ogrenciler(), (QStringList{QStringLiteral("901|00123|ALİ VELİ            "),
                                       QStringLiteral("100|00007|AYŞE KAYA           ")}))
      << "the blank line makes no student";
  // The first line is the chosen option, the other eight are the column boxes in order.
  EXPECT_EQ(Oku(klasor.file("Aktar.ini")), " 1 \r\n 1 \r\n 3 \r\n 5 \r\n 9 \r\n 11 \r\n 25 \r\n 26 \r\n 40 \r\n");

  // Added to, twice; and a new window reads the columns back.
  Tikla(p.get(), "Command2");
  // A second import needs no new check while the file name stays the same, and with this option it
  // adds to the table: two students become four.
  EXPECT_EQ(Ogrenciler().size(), 4);
  admin::transfer yeni(klasor.path(), nullptr);
  EXPECT_TRUE(Bul<QRadioButton>(&yeni, "Option1(1)")->isChecked());
  // Text2(5) is the last column of the name, the sixth of the eight numbers kept.
  EXPECT_EQ(Bul<QLineEdit>(&yeni, "Text2(5)")->text(), "25");
}

// Command1 is the check (Kontrol) and Command2 the import (Aktar). The import wants a name, and
// then the very name that was last checked; a name never checked gets the same message as a
// changed one.
TEST_F(Aktarim, AktarIsRefusedWithoutANameOrAfterTheNameChanged) {
  const QString dosya = Yaz("liste.txt", "9A 1 ALI\r\n");
  auto p = Pencere("", {1, 2, 4, 4, 6, 8});
  Tikla(p.get(), "Command2");
  Bul<QLineEdit>(p.get(), "Text1")->setText(dosya);
  Tikla(p.get(), "Command2");  // never checked
  Tikla(p.get(), "Command1");
  // No file of this name exists, yet the message is about the changed name, so that test comes
  // before the file is opened.
  Bul<QLineEdit>(p.get(), "Text1")->setText(dosya + "x");
  Tikla(p.get(), "Command2");
  const QString degisti = QStringLiteral("Kontrol düğmesine bastıktan sonra dosya adını değiştirdiniz.\n"
                                         "Lütfen Kontrol düğmesine tekrar basınız");
  EXPECT_EQ(dialoglar->messages(), (QStringList{"Dosya adını giriniz", degisti, degisti}));
  EXPECT_TRUE(Ogrenciler().isEmpty());
  // The column settings are not written by a refused import, nor by the check that succeeded.
  EXPECT_FALSE(QFile::exists(klasor.file("Aktar.ini")));
}

TEST_F(Aktarim, FilesThatAreNoListChangeNothing) {
  EskiOgrenci();
  // The length is given because the bytes hold zeros, at which a plain C string would end.
  const QString ikili = Yaz("resim.bmp", QByteArray("BM\0\0\x10", 5) + QByteArray(2000, 'x'));
  const QString silinen = Yaz("liste.txt", "9A 1 ALI\r\n");
  // A list whose first thousand bytes are clean, with binary bytes after them.
  const QByteArray kuyruklu =
      QByteArray("9A 1 ALI\r\n").repeated(120) + QByteArray("\x01\0\xff\0", 4) + "9B 2 VELI\r\n";
  // The ten-byte line repeated 120 times puts the binary bytes at offset 1200, so a look at the
  // beginning alone would take this file for text.
  const QString kuyruk = Yaz("kuyruk.txt", kuyruklu);
  const QString sonradan = Yaz("sonradan.txt", "9A 1 ALI\r\n");
  const struct {
    QString dosya;
    bool kontrolSonraSil;
    QString mesaj;
    QByteArray kontrolSonra;  // written over the file after Kontrol
  } durumlar[] = {
      {ikili, false, "Dosya bir metin dosyası değil.", {}},
      {klasor.file("dbs.mdb"), false, "Dosya bir metin dosyası değil.", {}},
      {silinen, true, "Dosya Hatası   !!!", {}},
      {kuyruk, false, "Dosya bir metin dosyası değil.", {}},
      {sonradan, false, "Dosya bir metin dosyası değil.", kuyruklu},
  };
  // All cases share one table, so the old student has to survive every round. The first, second
  // and fourth files are refused by the check itself; the other two pass it and are refused by the
  // import, which therefore has to read the file again.
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.dosya.toStdString());
    dialoglar->clear();
    const QByteArray once = QFile::exists(d.dosya) ? Oku(d.dosya) : QByteArray();
    auto p = Pencere(d.dosya, {1, 2, 4, 4, 6, 8});
    // With this option an import deletes the old list, so a refusal that came after the deletion
    // would show in the table.
    Bul<QRadioButton>(p.get(), "Option1(2)")->setChecked(true);  // Eski Bilgiler Silinsin
    Tikla(p.get(), "Command1");
    if (d.kontrolSonraSil) {
      ASSERT_TRUE(QFile::remove(d.dosya));
      Tikla(p.get(), "Command2");
    }
    if (!d.kontrolSonra.isEmpty()) {
      ASSERT_TRUE(dialoglar->messages().isEmpty());
      Yaz("sonradan.txt", d.kontrolSonra);
      // Yes is queued so that the old student cannot owe his survival to a refused question.
      dialoglar->Answer(ui::Answer::Yes);
      Tikla(p.get(), "Command2");
    }
    // value(0) gives an empty string when there was no message, so the comparison fails cleanly
    // where an index would be out of range.
    EXPECT_EQ(dialoglar->messages().value(0), d.mesaj) << d.dosya.toStdString();
    EXPECT_EQ(dialoglar->messages().size(), 1) << dialoglar->messages().join(" | ").toStdString();
    if (!d.kontrolSonraSil) {
      EXPECT_EQ(Oku(d.dosya), d.kontrolSonra.isEmpty() ? once : d.kontrolSonra);
    }
    EXPECT_EQ(Ogrenciler(), QStringList{QStringLiteral("901|00001|ESKİ")});
  }
}

TEST_F(Aktarim, OldListGoesOnlyWhenConfirmedAndOnlyWithTheWholeNewOne) {
  EskiOgrenci();
  const QString dosya = Yaz("liste.txt", "9A 2 YENİ\r\n9B 3 DAHA\r\n");
  auto p = Pencere(dosya, {1, 2, 4, 4, 6, 9});
  Bul<QRadioButton>(p.get(), "Option1(2)")->setChecked(true);
  // One check serves both imports below, since the file name does not change in between.
  Tikla(p.get(), "Command1");

  dialoglar->Answer(ui::Answer::No);
  Tikla(p.get(), "Command2");
  EXPECT_EQ(dialoglar->prompts().back().text, "Eski öğrenci listesi silinecek. Devam edilsin mi?");
  EXPECT_EQ(Ogrenciler().size(), 1);

  // The table refuses the new rows after the old ones were deleted: all of it is undone.
  auto dbs = db::Database::Open(klasor.file("dbs.mdb"));
  // The session's own recordset on the table is let go before the table is dropped and made again
  // with a narrower field.
  oturum.TabloDbsOgrenci.reset();
  // The name field is cut to three characters: "ESK" fits, "YENİ" does not, so the import fails at
  // its first new row, when the old list is already deleted inside the transaction.
  db::TableDef dar = startup::OgrenciDuzeni();
  for (db::FieldDef& f : dar.fields)
    if (f.name == "E_Adi") f.size = 3;
  ASSERT_TRUE(dbs->DeleteTable("Ogrenci").ok());
  ASSERT_TRUE(dbs->AppendTable(dar).ok());
  {
    auto rs = dbs->OpenRecordset("Ogrenci");
    ASSERT_TRUE(rs->AddNew().ok());
    ASSERT_TRUE(rs->Set("E_Adi", "ESK").ok());
    ASSERT_TRUE(rs->Update().ok());
  }
  // The test's connection is closed too, so that it cannot stand in the way of the window's write.
  dbs.reset();
  dialoglar->clear();
  dialoglar->Answer(ui::Answer::Yes);
  Tikla(p.get(), "Command2");
  // Only the beginning is compared, because the reason for the failure follows it.
  EXPECT_TRUE(dialoglar->messages().value(0).startsWith("Öğrenci listesi kaydedilemedi")) << dialoglar->messages().join('|').toStdString();
  EXPECT_EQ(Satirlar("dbs.mdb", "Ogrenci", {"E_Adi"}), QStringList{"ESK"});
}

// Columns 1-3 of "10A1ALI" are the group, 4 the number and 5-7 the name. 10A and 10B both turn
// into code 100, so the two classes could not be told apart in the table; the import asks first,
// and No leaves the table empty.
TEST_F(Aktarim, SharedGroupCodesAreAskedAbout) {
  const QString dosya = Yaz("liste.txt", "10A1ALI\r\n10B2VELI\r\n");
  auto p = Pencere(dosya, {1, 3, 4, 4, 5, 9});
  Tikla(p.get(), "Command1");
  dialoglar->Answer(ui::Answer::No);
  Tikla(p.get(), "Command2");
  EXPECT_EQ(dialoglar->prompts().back().text,
            "Şu şubeler aynı grup kodunu alıyor:\n100: 10A, 10B\nAktarmaya devam edilsin mi?");
  EXPECT_TRUE(Ogrenciler().isEmpty());
}

// Whatever its line ends and letters, the list the user chose is read, never written: the same
// bytes stay on disk, the students arrive with their letters right, and the message says the
// import ended, not that a file was turned.
TEST_F(Aktarim, TheChosenFileIsReadAsItIsAndNeverWritten) {
  // The bytes 9E and 98 are Ş and İ in the Turkish DOS code page. They are added as single chars
  // because in a literal the hex escape would take in the E that follows.
  const QByteArray dos = QByteArray("9A 1 ") + char(0x9E) + "ENOL\n9B 2 VEL" + char(0x98) + "\n";
  const QString utf8 = QStringLiteral("9A 1 ŞENOL\n9B 2 VELİ\n");
  const struct {
    const char* ad;
    QByteArray icerik;
  } cases[] = {
      {"DOS letters, bare LF", dos},
      {"code page 1254, CR LF", text::ToCp1254(QStringLiteral("9A 1 ŞENOL\r\n9B 2 VELİ\r\n"))},
      {"UTF-8, bare LF", utf8.toUtf8()},
      {"UTF-8, CR LF", QString(utf8).replace("\n", "\r\n").toUtf8()},
      {"UTF-8 with its mark", "\xEF\xBB\xBF" + utf8.toUtf8()},
      // Lists put together from files of both kinds: each line is read as what it is.
      {"UTF-8 with a line in code page 1254",
       QStringLiteral("9A 1 ŞENOL\r\n").toUtf8() + text::ToCp1254(QStringLiteral("9B 2 VELİ\r\n"))},
      {"code page 1254 with a UTF-8 line, its mark in front",
       "\xEF\xBB\xBF" + QStringLiteral("9A 1 ŞENOL\r\n").toUtf8() +
           text::ToCp1254(QStringLiteral("9B 2 VELİ\r\n"))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ad);
    dialoglar->clear();
    const QString dosya = Yaz("liste.txt", c.icerik);
    // Columns count characters, not bytes: 6 to 10 hold "ŞENOL", which takes six bytes in UTF-8. A
    // mark at the start of the file is not counted either, or the group would not begin at column
    // 1.
    auto p = Pencere(dosya, {1, 2, 4, 4, 6, 10});
    Bul<QRadioButton>(p.get(), "Option1(2)")->setChecked(true);  // the old list goes
    dialoglar->Answer(ui::Answer::Yes);
    Tikla(p.get(), "Command1");
    EXPECT_EQ(Bul<QLabel>(p.get(), "Label3(2)")->text(), QStringLiteral("ŞENOL"));
    Tikla(p.get(), "Command2");
    EXPECT_EQ(dialoglar->messages(), QStringList{QStringLiteral("Dosya aktarma işlemi sona erdi")});
    // The bytes are compared after both the check and the import, so neither may turn the line
    // ends or the letters on disk.
    EXPECT_EQ(Oku(dosya), c.icerik);
    EXPECT_EQ(Ogrenciler(), (QStringList{QStringLiteral("901|00001|ŞENOL               "),
                                         QStringLiteral("902|00002|VELİ                ")}));
  }
}

// Lists joined from files of several editors: CR LF, CR and LF each end a line, so every student
// of every part arrives, in the order of the file.
TEST_F(Aktarim, ListsJoinedWithOtherLineEndsKeepEveryStudent) {
  // Five lines numbered from `bas`, each ended by `son`: parca(1, ...) gives "9A 01 ÖĞRENCİ01" to
  // "9A 05 ÖĞRENCİ05", with the number in columns 4-5 and the name in 7-15.
  const auto parca = [](int bas, const char* son) {
    QByteArray b;
    for (int i = bas; i < bas + 5; ++i)
      b += QStringLiteral("9A %1 ÖĞRENCİ%1").arg(i, 2, 10, QLatin1Char('0')).toUtf8() + son;
    return b;
  };
  const struct {
    const char* ad;
    QByteArray icerik;
  } cases[] = {
      {"CR LF, then LF", parca(1, "\r\n") + parca(6, "\n")},
      {"LF, then CR LF", parca(1, "\n") + parca(6, "\r\n")},
      {"CR, then LF, the last line without its end", parca(1, "\r") + parca(6, "\n").chopped(1)},
      {"code page 1254 with CR LF, then UTF-8 with LF",
       text::ToCp1254(QString::fromUtf8(parca(1, "\r\n"))) + parca(6, "\n")},
  };
  QStringList beklenen;
  // "901|00001|" takes ten characters and the padded name twenty, hence the 30. The order matters:
  // the rows must come in the order of the file, across the seam between its two parts.
  for (int i = 1; i <= 10; ++i)
    beklenen << QStringLiteral("901|%1|ÖĞRENCİ%2")
                    .arg(i, 5, 10, QLatin1Char('0'))
                    .arg(i, 2, 10, QLatin1Char('0'))
                    .leftJustified(30);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ad);
    dialoglar->clear();
    auto p = Pencere(Yaz("liste.txt", c.icerik), {1, 2, 4, 5, 7, 15});
    Bul<QRadioButton>(p.get(), "Option1(2)")->setChecked(true);
    dialoglar->Answer(ui::Answer::Yes);
    Tikla(p.get(), "Command1");
    EXPECT_EQ(Bul<QLabel>(p.get(), "Label3(2)")->text(), QStringLiteral("ÖĞRENCİ01"));
    Tikla(p.get(), "Command2");
    EXPECT_EQ(dialoglar->messages(), QStringList{QStringLiteral("Dosya aktarma işlemi sona erdi")});
    EXPECT_EQ(Ogrenciler(), beklenen);
  }
}

// A long first line under its rulers, and samples as long as their fields, fit their labels.
TEST_F(Aktarim, RulersAndSamplesFitTheWindow) {
  // The text fills columns 1 to 39 and wide W's go on to 120. The columns below cut samples that
  // fill their fields: name 1-20, surname 21-30, group 31-33, number 35-39.
  const QString uzun = QStringLiteral("ŞÜKRÜYE ÇİĞDEM KARAAĞAÇLIOĞLU 12B 98765 ").leftJustified(120, QLatin1Char('W'));
  auto p = Pencere(Yaz("liste.txt", text::ToCp1254(uzun + "\r\n")), {31, 33, 35, 39, 1, 20, 21, 30});
  Bul<QRadioButton>(p.get(), "Option1(1)")->setChecked(true);
  p->show();
  Tikla(p.get(), "Command1");
  // The label holds 70 characters, although the line has 120.
  EXPECT_EQ(Bul<QLabel>(p.get(), "Label2(1)")->text().size(), 70);
  EXPECT_EQ(testsupport::SigmayanYazilar(p.get(), "transfer"), QStringList());

  // Thirty characters and then fifty E's put an answer block in columns 31 to 80, the widest
  // sample of that window. The string is a variable because the window can change it, as the last
  // test shows.
  QString veri = Yaz("ygs.txt", text::ToCp1254(uzun.left(30) + QString(50, 'E') + "\r\n"));
  admin::transferY y(klasor.path(), veri, nullptr);
  Bul<QLineEdit>(&y, "Text2(14)")->setText("31");
  Bul<QLineEdit>(&y, "Text2(15)")->setText("80");
  y.show();
  EXPECT_EQ(Bul<QLabel>(&y, "Label3(7)")->text(), QString(50, 'E'));
  EXPECT_EQ(testsupport::SigmayanYazilar(&y, "transferY"), QStringList())
      << testsupport::SigmayanYazilar(&y, "transferY").join("\n").toStdString();
}

class YgsAktarimi : public Aktarim {
 protected:
  // Hides the base's Pencere and takes pairs: pair n, from 0, fills Text2(2n) and Text2(2n+1), so
  // the eighth pair sets boxes 14 and 15. {0, 0} marks a field the file does not have.
  // `veriDosyasi` must be set before the call.
  std::unique_ptr<admin::transferY> Pencere(std::initializer_list<std::pair<int, int>> sutunlar) {
    auto p = std::make_unique<admin::transferY>(klasor.path(), veriDosyasi, nullptr);
    int i = 0;
    for (auto [bas, bit] : sutunlar) {
      Bul<QLineEdit>(p.get(), QStringLiteral("Text2(%1)").arg(i++))->setText(QString::number(bas));
      Bul<QLineEdit>(p.get(), QStringLiteral("Text2(%1)").arg(i++))->setText(QString::number(bit));
    }
    p->Etkinlestir();
    return p;
  }
  QStringList Kagitlar() {
    return Satirlar("ygs.mdb", "YGGecici", {"E_Derno", "E_Adi", "E_GrNo", "E_Kt", "E_CevSoz1"});
  }
  // Belongs to the test, but the window works on this very string and empties it on Command3.
  QString veriDosyasi;
};

TEST_F(YgsAktarimi, AnswerBlocksKeepTheirPlacesAndMisfitsAreListed) {
  // A sheet of an earlier run, which a successful import has to replace.
  Ekle(oturum.TabloYGGecici.get(), {{"E_Derno", "99999"}});
  // Ad 1-10, Soyad -, Grup 11-12, No 13-15, Kitapçık 16-17, Bölüm -, TC -, Türkçe 18-67 (50),
  // Matematik -, Sosyal 68-117.
  const QString tr = QStringLiteral("AB C  ").leftJustified(50);
  // The leading blank is an unanswered question. If the blocks were trimmed before joining, D
  // would move up to the first place.
  const QString sos = QStringLiteral(" DE").leftJustified(50);
  veriDosyasi = Yaz("ygs.txt", text::ToCp1254(QStringLiteral("ALİ KAYA  9A123A ") + tr + sos + "\r\n" +
                                              QStringLiteral("VELİ      9B 45BB") + tr + sos + "\r\n"));
  auto p = Pencere({{1, 10}, {0, 0}, {11, 12}, {13, 15}, {16, 17}, {0, 0}, {0, 0}, {18, 67}, {0, 0}, {68, 117}});
  EXPECT_TRUE(dialoglar->messages().isEmpty()) << dialoglar->messages().join('|').toStdString();
  p->Command2_Click();
  // Lines are counted from 1, and the misfit costs the sheet only that field: the second student
  // is still stored, with an empty booklet.
  EXPECT_EQ(dialoglar->messages(), QStringList{QStringLiteral("Şu değerler alanına sığmadığı için boş bırakıldı:\n"
                                                              "2. satır E_Kt: BB")})
      << dialoglar->messages().join("/").toStdString();
  const QStringList k = Kagitlar();
  ASSERT_EQ(k.size(), 2) << "the old sheet is gone";
  EXPECT_EQ(k[0], QStringLiteral("00123|ALİ KAYA          |9A|A|") + tr + sos) << k[0].toStdString();
  // The fifth field is the joined answers. The second block begins at 50 although the first ends
  // in blanks, and the absent block between them takes no room.
  EXPECT_EQ(k[0].section('|', 4).mid(50, 3), " DE");
  EXPECT_EQ(k[1].section('|', 3, 3), "") << "a booklet of two letters is not stored";
  EXPECT_EQ(veriDosyasi, klasor.file("ygs.txt"));
  EXPECT_EQ(Oku(klasor.file("DegYGS.ini")).count("\r\n"), 27);
}

TEST_F(YgsAktarimi, ABareLineFeedFileIsReadInMemoryAndLeftAsItIs) {
  const QByteArray icerik = QStringLiteral("ALİ KAYA  9A123A\nVELİ      9B 45B\n").toUtf8();
  veriDosyasi = Yaz("ygs.txt", icerik);
  // Five pairs leave the answer columns as the window set them. The number in columns 13-15 of the
  // second line is " 45", which arrives as 00045.
  auto p = Pencere({{1, 10}, {0, 0}, {11, 12}, {13, 15}, {16, 16}});
  p->Command2_Click();
  EXPECT_TRUE(dialoglar->messages().isEmpty()) << dialoglar->messages().join('|').toStdString();
  EXPECT_EQ(Oku(veriDosyasi), icerik);
  const QStringList k = Kagitlar();
  ASSERT_EQ(k.size(), 2);
  EXPECT_TRUE(k[0].startsWith(QStringLiteral("00123|ALİ KAYA          |9A|A|"))) << k[0].toStdString();
  EXPECT_TRUE(k[1].startsWith(QStringLiteral("00045|VELİ              |9B|B|"))) << k[1].toStdString();
}

TEST_F(YgsAktarimi, AFileThatCannotBeReadLeavesTheSheetsAndCikisForgetsTheFile) {
  Ekle(oturum.TabloYGGecici.get(), {{"E_Derno", "99999"}});
  veriDosyasi = klasor.file("yok.txt");
  auto p = Pencere({{1, 10}});
  // The missing file is reported while the window is being set up, before any button is pressed.
  EXPECT_EQ(dialoglar->messages(), QStringList{"Dosya bulunamadı"});
  p->Command2_Click();
  // The import reports its own failure and does so before touching the table, so the old sheet is
  // still there.
  EXPECT_EQ(dialoglar->messages().value(1), "Dosya Hatası   !!!");
  EXPECT_EQ(Kagitlar().size(), 1);

  auto q = Pencere({{1, 10}});
  // Command3 leaves without importing: it clears the caller's file name and keeps the sheets.
  q->Command3_Click();
  EXPECT_TRUE(veriDosyasi.isEmpty());
  EXPECT_EQ(Kagitlar().size(), 1);
}

}  // namespace
}  // namespace admintest
