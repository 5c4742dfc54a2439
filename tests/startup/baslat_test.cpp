// Seeding and the start-up sequence over real database files in a fresh folder.
#include "startup/baslat.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cerrno>
#include <functional>

#include <QDir>
#include <QFile>

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "startup/tablo_olustur.h"
#include "startup/duzenler.h"
#include "platform/text/system_error.h"
#include "startup/klasoru_hazirla.h"
#include "startup/konular_hazirla.h"
#include "support/temp_folder.h"

namespace startuptest {
namespace {

using namespace startup;

// Seeds a fresh folder with databases, runs the start-up on it and checks both the session it
// fills and the files it leaves behind. Hazirla comes first in most tests; a test then damages,
// deletes or alters something through its own connection, and Calistir starts a session on the
// result. Connections are opened in inner blocks so that they are closed before the next step
// works on the same files. Failures are read from the result, where eksik names the file or table
// at fault and Mesaj gives the text for the user.
class Baslangic : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(klasor_.ok());
    // The working directory belongs to the whole process, so it is noted here and put back in
    // TearDown; otherwise one test could leave later ones in a folder that is already gone.
    onceki_ = QDir::currentPath();
  }
  void TearDown() override { QDir::setCurrent(onceki_); }

  QString Yol(const QString& ad) const { return klasor_.file(ad); }
  // The source folder does not exist, so no seed files are copied and just the databases are made;
  // preparing must still succeed.
  void Hazirla() { ASSERT_TRUE(KlasoruHazirla(klasor_.path(), klasor_.file("kaynak-yok")).ok()); }
  // Reports the reason a database did not open but returns the null pointer, so a caller that goes
  // on to use it should assert first.
  std::unique_ptr<db::Database> Ac(const QString& ad) {
    db::Status s;
    auto v = db::Database::Open(Yol(ad), &s);
    EXPECT_TRUE(v) << s.message().toStdString();
    return v;
  }
  // Runs the start-up on the test folder with a session owned by the caller, whose recordsets stay
  // open until that session goes out of scope.
  BaslangicSonucu Calistir(Oturum& oturum) { return Baslat(oturum, klasor_.path()); }

  testsupport::TempFolder klasor_;
  QString onceki_;
};

// The layout stored in the database equals the layout as data, field by field and in order.
void AyniDuzen(const db::TableDef& beklenen, const db::Database& veritabani) {
  SCOPED_TRACE(beklenen.name.toStdString());
  const std::optional<db::TableDef> gercek = veritabani.GetTableDef(beklenen.name);
  ASSERT_TRUE(gercek);
  // Asserted rather than expected, because the loop below uses the same index for both lists and
  // would run past the end of a shorter one.
  ASSERT_EQ(gercek->fields.size(), beklenen.fields.size());
  for (std::size_t i = 0; i < beklenen.fields.size(); ++i) {
    const db::FieldDef &b = beklenen.fields[i], &g = gercek->fields[i];
    EXPECT_TRUE(db::SameName(g.name, b.name)) << i << " " << g.name.toStdString();
    EXPECT_EQ(g.type, b.type) << b.name.toStdString();
    // The size is compared for text fields alone, where it is part of the layout.
    if (b.type == db::FieldType::Text) {
      EXPECT_EQ(g.size, b.size) << b.name.toStdString();
    }
    EXPECT_EQ(g.allowZeroLength, b.allowZeroLength) << b.name.toStdString();
    EXPECT_EQ(g.defaultZero, b.defaultZero) << b.name.toStdString();
  }
  ASSERT_EQ(gercek->indexes.size(), beklenen.indexes.size());
  for (std::size_t i = 0; i < beklenen.indexes.size(); ++i) {
    EXPECT_TRUE(db::SameName(gercek->indexes[i].name, beklenen.indexes[i].name));
    ASSERT_EQ(gercek->indexes[i].fields.size(), beklenen.indexes[i].fields.size());
    for (qsizetype k = 0; k < beklenen.indexes[i].fields.size(); ++k)
      EXPECT_TRUE(db::SameName(gercek->indexes[i].fields[k], beklenen.indexes[i].fields[k]));
  }
}

// Returns -1 for a table that does not open, so a missing table is not mistaken for an empty one,
// which gives 0.
int SatirSayisi(db::Database& v, const QString& tablo) {
  auto r = v.OpenRecordset(tablo);
  return r ? r->RecordCount() : -1;
}

TEST_F(Baslangic, FreshFolderIsSeededAndStartsWithEveryTableInItsLayout) {
  Hazirla();
  {
    Oturum oturum;
    const BaslangicSonucu sonuc = Calistir(oturum);
    ASSERT_TRUE(sonuc.tamam) << sonuc.Mesaj().toStdString();
    EXPECT_EQ(oturum.programKlasoru, QDir(klasor_.path()).absolutePath());
    EXPECT_TRUE(oturum.TabloFengenel && oturum.TabloSabit1 && oturum.TabloDbsOssgenel);
    EXPECT_TRUE(oturum.TabloOSGECICI && oturum.TabloTGecici && oturum.TabloL4Gecici);
    EXPECT_FALSE(oturum.TabloDbsOgrenci);  // made at this start, opened by its users later
    EXPECT_EQ(oturum.KabulSiklari[0], "A");
    EXPECT_EQ(oturum.KabulSiklari[14], "DE");
    EXPECT_EQ(oturum.ayarlar.IlkSinavTuru, 1);
    EXPECT_TRUE(QFileInfo::exists(Yol("sinav.ini")));
    // The working key rows are there to be edited in place.
    EXPECT_EQ(oturum.TabloGecicicevap->RecordCount(), 1);
    EXPECT_EQ(oturum.TabloGecicicevapf->RecordCount(), 1);
    EXPECT_EQ(oturum.TabloDbsGecicicevap->RecordCount(), 1);
    EXPECT_TRUE(oturum.TabloGecicicevap->HasCurrent());
  }
  // The session has ended by now, so these checks see what was stored in the files and not what an
  // open session holds.
  auto ygs = Ac("ygs.mdb");
  auto dbs = Ac("dbs.mdb");
  auto veli = Ac("veli.mdb");
  ASSERT_TRUE(ygs && dbs && veli);
  for (Veritabani v : {Veritabani::Ygs, Veritabani::Dbs, Veritabani::Veli}) {
    db::Database& veritabani = v == Veritabani::Ygs ? *ygs : v == Veritabani::Dbs ? *dbs : *veli;
    for (const db::TableDef& duzen : SevkTablolari(v)) AyniDuzen(duzen, veritabani);
  }
  // These layouts are not part of the seed; finding them here shows that the start-up made them.
  for (const db::TableDef& duzen : LysTaniTablolari()) AyniDuzen(duzen, *ygs);
  AyniDuzen(KonularDuzeni("KonularY", "E_Grno"), *ygs);
  AyniDuzen(OgrenciDuzeni(), *dbs);
  // The rows are the fixed topics that the start-up adds, five in one table and four in the other.
  EXPECT_EQ(SatirSayisi(*ygs, "Konular"), 5);
  EXPECT_EQ(SatirSayisi(*ygs, "KonularY"), 4);
  EXPECT_EQ(SatirSayisi(*dbs, "Ogrenci"), 0);
  EXPECT_EQ(SatirSayisi(*ygs, "gecicioss2"), 0);
}

TEST_F(Baslangic, Sabit1IsReadByPositionAfterSeeding) {
  Hazirla();
  auto ygs = Ac("ygs.mdb");
  ASSERT_TRUE(ygs);
  auto r = ygs->OpenRecordset("sabit1");
  ASSERT_TRUE(r);
  // The count is asserted first because index 79 is the last valid position. A field inserted or
  // removed anywhere earlier would move those after it, and code that reads by position would
  // silently use the wrong column.
  ASSERT_EQ(r->FieldCount(), 80);
  EXPECT_EQ(r->FieldAt(8).name, "s_no");
  EXPECT_EQ(r->FieldAt(33).name, "funit1");
  EXPECT_EQ(r->FieldAt(34).type, db::FieldType::Integer);
  EXPECT_EQ(r->FieldAt(57).name, "funit1sB");
  EXPECT_EQ(r->FieldAt(72).name, "EBMFASP");
  EXPECT_EQ(r->FieldAt(79).name, "ingss");
  // A row written by position lands on the named field.
  ASSERT_TRUE(r->AddNew().ok());
  ASSERT_TRUE(r->Set("s_no", QString("1")).ok());
  // Written by position and read back by name below: position 34 must be funit1s, one past funit1.
  ASSERT_TRUE(r->Set(34, 12).ok());
  ASSERT_TRUE(r->Update().ok());
  r->MoveFirst();
  EXPECT_EQ(r->Get("funit1s").toInt(), 12);
}

TEST_F(Baslangic, SeededDefaultsOfFrequencyCountsAndParentsTable) {
  Hazirla();
  {
    auto ygs = Ac("ygs.mdb");
    auto r = ygs->OpenRecordset("Frekansf");
    ASSERT_TRUE(r);
    ASSERT_TRUE(r->AddNew().ok());
    ASSERT_TRUE(r->Set("Kitap", QString("A")).ok());
    ASSERT_TRUE(r->Update().ok());
    r->MoveFirst();
    // Only Kitap was set. The count and the percentage start at zero rather than Null, while
    // SoruNo, which has no such default, stays Null.
    EXPECT_EQ(r->Get("a").toDouble(), 0.0);
    EXPECT_FALSE(db::IsNull(r->Get("yuzdeG")));
    EXPECT_TRUE(db::IsNull(r->Get("SoruNo")));
  }
  auto veli = Ac("veli.mdb");
  auto r = veli->OpenRecordset("veli");
  ASSERT_TRUE(r);
  ASSERT_TRUE(r->AddNew().ok());
  EXPECT_TRUE(r->Set("Derno", QString("12")).ok());
  EXPECT_TRUE(r->Set("Soyadi", QString("")).ok());
  EXPECT_TRUE(r->Set("ePostasi", QString("")).ok());
  // The layout allows empty text in Soyadi and ePostasi but not in Adi. The refused value leaves
  // the new row usable, as the Update after it succeeds.
  EXPECT_FALSE(r->Set("Adi", QString("")).ok());
  ASSERT_TRUE(r->Update().ok());
}

TEST_F(Baslangic, MissingGroupOneTableEndsStartUpNamingIt) {
  Hazirla();
  {
    auto ygs = Ac("ygs.mdb");
    // The database itself still opens, so the result must name the table and not ygs.mdb.
    ASSERT_TRUE(ygs->DeleteTable("cevap2").ok());
  }
  Oturum oturum;
  const BaslangicSonucu sonuc = Calistir(oturum);
  EXPECT_FALSE(sonuc.tamam);
  EXPECT_EQ(sonuc.eksik, "cevap2");
  EXPECT_EQ(sonuc.Mesaj(), QString::fromUtf8("Önemli Bir dosya silinmiş\ncevap2"));
  // Nothing after the check runs: no group-2 recordset, no settings file.
  EXPECT_FALSE(oturum.TabloOSGECICI);
  EXPECT_FALSE(QFileInfo::exists(Yol("sinav.ini")));
}

TEST_F(Baslangic, MissingLysTableIsCreatedAndNoMessage) {
  Hazirla();
  {
    auto ygs = Ac("ygs.mdb");
    ASSERT_FALSE(ygs->HasTable("sabit5"));  // start-up's to make, not the seed's
  }
  Oturum oturum;
  EXPECT_TRUE(Calistir(oturum).tamam);
  EXPECT_TRUE(oturum.TabloSabit5);
  // The recordset is open in the same start that made the table, and its field count shows that it
  // has the full layout.
  EXPECT_EQ(oturum.TabloSabit5->FieldCount(), 29);
}

TEST_F(Baslangic, MissingOgrenciAndSheetTablesAreCreated) {
  Hazirla();
  {
    Oturum ilk;
    // A first start is needed because the seed does not contain these tables; without it there
    // would be nothing to delete below.
    ASSERT_TRUE(Calistir(ilk).tamam);
  }
  {
    auto dbs = Ac("dbs.mdb");
    ASSERT_TRUE(dbs->DeleteTable("Ogrenci").ok());
    ASSERT_TRUE(dbs->DeleteTable("OSGECICI").ok());
    auto ygs = Ac("ygs.mdb");
    ASSERT_TRUE(ygs->DeleteTable("FNGECICI").ok());
  }
  Oturum oturum;
  ASSERT_TRUE(Calistir(oturum).tamam);
  ASSERT_TRUE(oturum.TabloFNGECICI);
  ASSERT_TRUE(oturum.TabloDbsOSGECICI);
  EXPECT_EQ(oturum.TabloFNGECICI->FieldCount(), 12);
  EXPECT_EQ(oturum.TabloDbsOSGECICI->FieldCount(), 5);
  // Being created again does not mean being opened: this recordset stays null after a start, and
  // the table is checked through the database instead.
  EXPECT_FALSE(oturum.TabloDbsOgrenci);
  AyniDuzen(OgrenciDuzeni(), *oturum.VeriTabaniDbs);
  AyniDuzen(FnGeciciDuzeni(), *oturum.VeriTabaniYgs);
}

TEST_F(Baslangic, ExistingTablesAndRowsAreLeftUnaltered) {
  Hazirla();
  {
    auto ygs = Ac("ygs.mdb");
    // A sabit3 of one field differs from the layout the start-up would create. Since it is added
    // through the database class, its definition is recorded with it, and the start-up accepts it
    // as it stands; a change made behind that record is refused, as a later test shows.
    db::TableDef eski;
    eski.name = "sabit3";
    eski.Text("S_NO", 4);
    ASSERT_TRUE(ygs->AppendTable(eski).ok());
    auto r = ygs->OpenRecordset("sabit3");
    ASSERT_TRUE(r->AddNew().ok());
    ASSERT_TRUE(r->Set("S_NO", QString("7")).ok());
    ASSERT_TRUE(r->Update().ok());
    // A fixed topic renamed by the user keeps its name.
    auto konular = ygs->OpenRecordset("Konular");
    // Seek looks the value up in the current index, so the index has to be chosen first.
    ASSERT_TRUE(konular->SetIndex("E_GrNo").ok());
    ASSERT_TRUE(konular->Seek({QString("F")}));
    ASSERT_TRUE(konular->Edit().ok());
    ASSERT_TRUE(konular->Set("E_GrAd", QString("Fen Bilimleri")).ok());
    ASSERT_TRUE(konular->Update().ok());
  }
  // The second start finds everything already made. Rows added on each start instead of only when
  // missing would show as doubled topics or a second working key row.
  for (int kez = 0; kez < 2; ++kez) {
    Oturum oturum;
    ASSERT_TRUE(Calistir(oturum).tamam);
    ASSERT_EQ(oturum.TabloSabit3->FieldCount(), 1);
    EXPECT_EQ(oturum.TabloSabit3->RecordCount(), 1);
    EXPECT_EQ(oturum.TabloGecicicevap->RecordCount(), 1);
  }
  auto ygs = Ac("ygs.mdb");
  EXPECT_EQ(SatirSayisi(*ygs, "Konular"), 5);
  EXPECT_EQ(SatirSayisi(*ygs, "KonularY"), 4);
  auto konular = ygs->OpenRecordset("Konular");
  ASSERT_TRUE(konular->SetIndex("E_GrNo").ok());
  ASSERT_TRUE(konular->Seek({QString("F")}));
  EXPECT_EQ(konular->Get("E_GrAd").toString(), "Fen Bilimleri");
}

TEST_F(Baslangic, EmptyWorkingKeyTableGetsItsRow) {
  Hazirla();
  {
    auto dbs = Ac("dbs.mdb");
    auto r = dbs->OpenRecordset("gecicicevap");
    // Delete acts on the current row, so the recordset is placed on it first. This was the seeded
    // row, and the table is now empty.
    r->MoveFirst();
    ASSERT_TRUE(r->Delete().ok());
  }
  Oturum oturum;
  ASSERT_TRUE(Calistir(oturum).tamam);
  // Exactly one row is put back, since the loading of an exam edits this row in place and needs
  // one to be there.
  EXPECT_EQ(oturum.TabloDbsGecicicevap->RecordCount(), 1);
}

TEST_F(Baslangic, FolderCases) {
  struct Durum {
    const char* ad;
    bool ygsKalsin, dbsKalsin;
    bool tamam;
    const char* eksik;
  } const durumlar[] = {
      {"both", true, true, true, ""},
      {"only ygs", true, false, false, "dbs.mdb"},
      {"only dbs", false, true, false, "ygs.mdb"},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    // Each case has its own folder, because a start in the shared one would leave files behind for
    // the next case.
    testsupport::TempFolder klasor;
    ASSERT_TRUE(KlasoruHazirla(klasor.path(), klasor.file("yok")).ok());
    if (!d.ygsKalsin) {
      ASSERT_TRUE(QFile::remove(klasor.file("ygs.mdb")));
    }
    if (!d.dbsKalsin) {
      ASSERT_TRUE(QFile::remove(klasor.file("dbs.mdb")));
    }
    // One database without the other is never seeded over.
    KlasoruHazirla(klasor.path(), klasor.file("yok"));
    // The second preparation must not make up for the removed file: a new empty database beside an
    // old one would look like a complete pair and hide the loss.
    EXPECT_EQ(QFileInfo::exists(klasor.file("ygs.mdb")), d.ygsKalsin);
    EXPECT_EQ(QFileInfo::exists(klasor.file("dbs.mdb")), d.dbsKalsin);
    Oturum oturum;
    const BaslangicSonucu sonuc = Baslat(oturum, klasor.path());
    EXPECT_EQ(sonuc.tamam, d.tamam);
    EXPECT_EQ(sonuc.eksik, QString(d.eksik));
    if (!d.tamam) {
      // The settings file is written after the databases have been opened, so a start that fails
      // earlier leaves none.
      EXPECT_FALSE(QFileInfo::exists(klasor.file("sinav.ini")));
    }
  }
}

TEST_F(Baslangic, DamagedDatabaseGivesTheMessage) {
  Hazirla();
  {
    QFile dosya(Yol("dbs.mdb"));
    ASSERT_TRUE(dosya.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // 4096 bytes of x lack the header that marks an SQLite file, so opening has to fail.
    dosya.write(QByteArray(4096, 'x'));
  }
  // SQLite may replay a write-ahead log it finds beside a database. Leftovers from the seeding are
  // removed so that the damaged file is judged by its own content.
  QFile::remove(Yol("dbs.mdb-wal"));
  QFile::remove(Yol("dbs.mdb-shm"));
  Oturum oturum;
  const BaslangicSonucu sonuc = Calistir(oturum);
  EXPECT_FALSE(sonuc.tamam);
  EXPECT_EQ(sonuc.eksik, "dbs.mdb");
  // The damaged file is not replaced by a new one.
  QFile dosya(Yol("dbs.mdb"));
  // The bytes are compared since a start that made a new dbs.mdb would destroy whatever could
  // still be recovered from the old one.
  ASSERT_TRUE(dosya.open(QIODevice::ReadOnly));
  EXPECT_EQ(dosya.readAll(), QByteArray(4096, 'x'));
}

// A database that is gone is "deleted"; one that is there but does not open says why.
TEST_F(Baslangic, StartUpMessageNamesTheReason) {
  struct Durum {
    const char* ad;
    const char* dosya;
    std::function<void(const QString&)> boz;
    const char* ilkSatir;
    const char* ikinciSatirIcerir;
  };
  // Returns a function that overwrites a file with the given bytes. The bytes are captured by
  // value because the temporary passed in is gone by the time a case runs the function.
  const auto yaz = [](const QByteArray& icerik) {
    return [icerik](const QString& yol) {
      QFile f(yol);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(icerik);
    };
  };
  const Durum durumlar[] = {
      {"missing", "ygs.mdb", [](const QString& yol) { ASSERT_TRUE(QFile::remove(yol)); },
       "Önemli Bir dosya silinmiş", "ygs.mdb"},
      {"not a database", "dbs.mdb", yaz(QByteArray(4096, 'x')), "Program başlatılamadı.", "dbs.mdb"},
      {"empty file", "ygs.mdb", yaz(QByteArray()), "Program başlatılamadı.", "veritabanı değil"},
      {"foreign SQLite file", "dbs.mdb",
       [](const QString& yol) {
         ASSERT_TRUE(QFile::remove(yol));
         // The result is a valid SQLite file that this program did not make. SQLite opens it
         // without complaint, as it does an empty file, so both cases depend on the program's own
         // check.
         sqlite3* ham = nullptr;
         ASSERT_EQ(sqlite3_open(yol.toUtf8().constData(), &ham), SQLITE_OK);
         sqlite3_exec(ham, "CREATE TABLE t(a)", nullptr, nullptr, nullptr);
         sqlite3_close(ham);
       },
       "Program başlatılamadı.", "veritabanı değil"},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    testsupport::TempFolder klasor;
    ASSERT_TRUE(KlasoruHazirla(klasor.path(), klasor.file("yok")).ok());
    // The file is spoiled after a normal preparation, so the other database is intact and the
    // start can fail on this file alone.
    d.boz(klasor.file(d.dosya));
    QFile::remove(klasor.file(QString(d.dosya) + "-wal"));
    QFile::remove(klasor.file(QString(d.dosya) + "-shm"));
    Oturum oturum;
    const BaslangicSonucu sonuc = Baslat(oturum, klasor.path());
    ASSERT_FALSE(sonuc.tamam);
    // The file is named in eksik for all four cases; what separates a missing file from one that
    // does not open is the first line of the message.
    EXPECT_EQ(sonuc.eksik, QString(d.dosya));
    const QStringList satirlar = sonuc.Mesaj().split('\n');
    // Asserted before the second line is used, as a message of one line would make satirlar[1]
    // invalid.
    ASSERT_EQ(satirlar.size(), 2) << sonuc.Mesaj().toStdString();
    EXPECT_EQ(satirlar[0], QString::fromUtf8(d.ilkSatir));
    EXPECT_TRUE(satirlar[1].contains(QString::fromUtf8(d.ikinciSatirIcerir))) << satirlar[1].toStdString();
  }
}

// A table changed by another tool (a field dropped or added) is no deleted file: start-up stops
// naming the file, the table and the field, and writes nothing; a table that is gone keeps its
// message.
TEST_F(Baslangic, ChangedTablesStopStartUpNamingTableAndField) {
  struct Durum {
    const char* dosya;
    const char* sql;
    const char* tablo;
    const char* mesaj;
  } const durumlar[] = {
      {"ygs.mdb", "ALTER TABLE sabit DROP COLUMN dy", "sabit",
       "Program başlatılamadı.\nygs.mdb: sabit tablosunda dy alanı yok"},
      {"dbs.mdb", "ALTER TABLE cevap ADD COLUMN fazla TEXT", "cevap",
       "Program başlatılamadı.\ndbs.mdb: cevap tablosunda fazladan fazla alanı var"},
      {"ygs.mdb", "ALTER TABLE OSGECICI ADD COLUMN fazla TEXT", "OSGECICI",
       "Program başlatılamadı.\nygs.mdb: OSGECICI tablosunda fazladan fazla alanı var"},
      // Dropped by the other tool: really missing, whatever the catalogue still says.
      {"ygs.mdb", "DROP TABLE cevap2", "cevap2", "Önemli Bir dosya silinmiş\ncevap2"},
      {"dbs.mdb", "ALTER TABLE Ogrenci DROP COLUMN s_no", "Ogrenci",
       "Program başlatılamadı.\ndbs.mdb: Ogrenci tablosunda s_no alanı yok"},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.sql);
    testsupport::TempFolder klasor;
    ASSERT_TRUE(KlasoruHazirla(klasor.path(), klasor.file("yok")).ok());
    {
      Oturum ilk;  // makes the sheet tables and the student list
      ASSERT_TRUE(Baslat(ilk, klasor.path()).tamam);
    }
    // The first start wrote this file. It is removed so that its absence at the end proves the
    // second start stopped before writing settings.
    QFile::remove(klasor.file("sinav.ini"));
    sqlite3* ham = nullptr;
    // The change goes through SQLite directly, past the program's database class, so the recorded
    // definition of the table stays as it was and no longer agrees with the table. That
    // disagreement is what the start-up has to find.
    ASSERT_EQ(sqlite3_open(klasor.file(d.dosya).toUtf8().constData(), &ham), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(ham, d.sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(ham);
    sqlite3_close(ham);

    Oturum oturum;
    const BaslangicSonucu sonuc = Baslat(oturum, klasor.path());
    EXPECT_FALSE(sonuc.tamam);
    // The result carries just the table name; the file and the field appear in the message. A
    // dropped table is the exception, with the message of a deleted file.
    EXPECT_EQ(sonuc.eksik, QString::fromUtf8(d.tablo));
    EXPECT_EQ(sonuc.Mesaj(), QString::fromUtf8(d.mesaj));
    EXPECT_FALSE(QFileInfo::exists(klasor.file("sinav.ini")));
    // The table is left as the other tool made it, never made anew.
    std::unique_ptr<db::Database> vt = db::Database::Open(klasor.file(d.dosya));
    ASSERT_TRUE(vt);
    // The altered table refuses to open here too, so the check belongs to opening a recordset and
    // is not limited to the start-up.
    EXPECT_EQ(vt->OpenRecordset(QString::fromUtf8(d.tablo)), nullptr);
  }
}

TEST_F(Baslangic, SeedFilesAreCopiedWithoutOverwriting) {
  const QString kaynak = Yol("kaynak");
  ASSERT_TRUE(QDir().mkpath(kaynak + "/Temalar/Doga"));
  auto yaz = [](const QString& yol, const QByteArray& icerik) {
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(icerik);
  };
  yaz(kaynak + "/Temalar/Doga/resimoss.jpg", "doga");
  yaz(kaynak + "/logo.bmp", "yeni logo");
  const QString program = Yol("program");
  ASSERT_TRUE(QDir().mkpath(program));
  // The program folder already has a logo with other content than the source, so the check below
  // can tell which of the two survived.
  yaz(program + "/logo.bmp", "kendi logom");

  ASSERT_TRUE(KlasoruHazirla(program, kaynak).ok());
  QFile tema(program + "/Temalar/Doga/resimoss.jpg");
  ASSERT_TRUE(tema.open(QIODevice::ReadOnly));
  // The theme lies two folders deep and neither exists in the program folder, so copying has to
  // create them.
  EXPECT_EQ(tema.readAll(), "doga");
  QFile logo(program + "/logo.bmp");
  ASSERT_TRUE(logo.open(QIODevice::ReadOnly));
  EXPECT_EQ(logo.readAll(), "kendi logom");
  EXPECT_TRUE(QFileInfo(program + "/Temalar/Doga/resimoss.jpg").isWritable());
}

// A seed file that cannot be written is named where it was to go, with the system's reason, not
// by the resource it comes from.
TEST_F(Baslangic, ASeedFileThatCannotBeWrittenIsNamedWhereItWasToGo) {
  const QString kaynak = Yol("kaynak");
  ASSERT_TRUE(QDir().mkpath(kaynak + "/Temalar/Doga"));
  {
    QFile f(kaynak + "/Temalar/Doga/resimoss.jpg");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("doga");
  }
  const QString program = Yol("program");
  ASSERT_TRUE(QDir().mkpath(program));
  {
    QFile engel(program + "/Temalar");  // a file where the folder of themes goes
    // Opening for writing is enough to create the empty file. With it in place, the folder
    // Temalar/Doga cannot be made.
    ASSERT_TRUE(engel.open(QIODevice::WriteOnly));
  }
  const db::Status s = KlasoruHazirla(program, kaynak);
  // ENOTDIR is the system's error for a path in which a part that should be a folder is a file.
  // The message names the full target path on its first line and gives the system's text on the
  // second.
  EXPECT_EQ(s.message(), program + "/Temalar/Doga/resimoss.jpg dosyası yazılamadı.\n" +
                             text::SystemErrorText(ENOTDIR));
}

TEST_F(Baslangic, ParentsDatabaseIsCreatedOnlyWhenMissing) {
  Hazirla();
  {
    auto veli = Ac("veli.mdb");
    auto r = veli->OpenRecordset("veli");
    ASSERT_TRUE(r->AddNew().ok());
    ASSERT_TRUE(r->Set("Derno", QString("5")).ok());
    ASSERT_TRUE(r->Update().ok());
  }
  Hazirla();
  auto veli = Ac("veli.mdb");
  // A database created anew by the second preparation would have no rows, so the one row shows
  // that the file was kept.
  EXPECT_EQ(SatirSayisi(*veli, "veli"), 1);
}

TEST_F(Baslangic, KonularGivesSubjectsByCodeNumber) {
  // A separate database with an empty Konular table is used, so that the test controls which rows
  // exist before the topics are prepared.
  auto ygs = db::Database::Create(Yol("t.mdb"));
  ASSERT_TRUE(ygs);
  ASSERT_TRUE(TabloOlustur(*ygs, KonularDuzeni("Konular")).ok());
  // Codes 1 to 8 give Türkçe, 9 to 26 Matematik, 27 to 43 Fen and 44 to 51 Sosyal; both ends of
  // each band are tested. 8.5 is already above 8 and falls in Matematik. 0, 52 and the non-numeric
  // A1 get no subject. A subject already stored stays, even where the code says otherwise: 12 lies
  // in the Matematik band but keeps Fen, and a single blank counts as stored.
  struct Durum {
    const char* kod;
    const char* ders;  // stored before; nullptr for none
    const char* beklenen;
  } const durumlar[] = {
      {"1", nullptr, "Türkçe"},     {"8", nullptr, "Türkçe"},  {"9", nullptr, "Matematik"},
      {"26", nullptr, "Matematik"}, {"27", nullptr, "Fen"},    {"43", nullptr, "Fen"},
      {"44", nullptr, "Sosyal"},    {"51", nullptr, "Sosyal"}, {"8.5", nullptr, "Matematik"},
      {"0", nullptr, ""},           {"52", nullptr, ""},       {"A1", nullptr, ""},
      {"12", "Fen", "Fen"},         {"13", " ", " "},
  };
  {
    auto r = ygs->OpenRecordset("Konular");
    for (const Durum& d : durumlar) {
      ASSERT_TRUE(r->AddNew().ok());
      ASSERT_TRUE(r->Set("E_GrNo", QString(d.kod)).ok());
      // Without a subject the field is left unset, which is the state that the preparation fills
      // in.
      if (d.ders) {
        ASSERT_TRUE(r->Set("E_Ders", QString::fromUtf8(d.ders)).ok());
      }
      ASSERT_TRUE(r->Update().ok());
    }
  }
  KonularHazirla(*ygs);
  auto r = ygs->OpenRecordset("Konular");
  ASSERT_TRUE(r->SetIndex("E_GrNo").ok());
  // The 14 rows of the table above plus the five fixed topics, 19 in all: none of the existing
  // rows is replaced or doubled.
  EXPECT_EQ(r->RecordCount(), int(std::size(durumlar)) + 5);
  for (const Durum& d : durumlar) {
    ASSERT_TRUE(r->Seek({QString(d.kod)})) << d.kod;
    EXPECT_EQ(r->Get("E_Ders").toString(), QString::fromUtf8(d.beklenen)) << d.kod;
  }
  ASSERT_TRUE(r->Seek({QString("I")}));
  // "Yab. Dil Diğer" has 14 characters, but the stored name is 25 wide, so the expected text has
  // to go through SabitKonuAdi as well.
  EXPECT_EQ(r->Get("E_GrAd").toString(), SabitKonuAdi(QString::fromUtf8("Yab. Dil Diğer")));
  EXPECT_EQ(r->Get("E_GrAd").toString().size(), 25);
  EXPECT_EQ(r->Get("E_Ders").toString(), "Yab. Dil");
}

}  // namespace
}  // namespace startuptest
