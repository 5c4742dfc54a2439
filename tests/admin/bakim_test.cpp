// Compaction with backup and restore from a backup: the live pair is whole and never mixed after
// any failure or kill, failures say what the files hold, and the session works on afterwards.
#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ostream>

#include "admin/dosya_duzenle.h"
#include "admin/yedekten_geri_yukle.h"
#include "bakim_fixture.h"
#include "startup/baslat.h"
#include "support/bozuk_disk.h"

namespace admintest {
namespace {

using admin::AdimHataMesaji;
using startup::BakimAdimi;
using startup::BakimKancasiKur;
using testsupport::BozukDisk;

const QString kDegismedi = QStringLiteral(
    "ygs.mdb ile dbs.mdb olduğu gibi bırakıldı; ygs.onceki.mdb ile dbs.onceki.mdb onların "
    "kopyası.");

// --- Compaction --------------------------------------------------------------------------------

TEST_F(BakimTesti, CompactionKeepsThePreviousFilesAndCopiesBothToTheBackupFolder) {
  SinavEkle("1");
  Duzenle(yedek.path());
  EXPECT_TRUE(dialogs->messages().isEmpty()) << Metin(dialogs->messages());
  EXPECT_EQ(Cift(), "1 | 1");
  EXPECT_EQ(Icerik(Program("ossyedek.mdb")), "1");
  EXPECT_EQ(Icerik(Program("dbsyedek.mdb")), "1");
  EXPECT_EQ(YedekCifti(), "1 | 1");
  EXPECT_EQ(kabuk.durumlar,
            QStringList({QString::fromUtf8(admin::kDuzenlemeYapiliyor), kTamamlandi}));
  EXPECT_FALSE(kabuk.kilitli);
  EXPECT_EQ(kabuk.kilitlemeler, 1);
  EXPECT_TRUE(AraDosyalar(klasor.path()).isEmpty()) << Metin(AraDosyalar(klasor.path()));
  EXPECT_TRUE(AraDosyalar(yedek.path()).isEmpty()) << Metin(AraDosyalar(yedek.path()));
  OturumAcik();

  // The second run replaces the previous copies with the database as the first run left it, and
  // asks before it writes over the copies in the backup folder.
  SinavEkle("2");
  Duzenle(yedek.path(), {ui::Answer::Yes});
  EXPECT_EQ(dialogs->prompts().back().text, QString::fromUtf8(admin::kYedekUzerineYaz));
  EXPECT_EQ(Icerik(Program("ossyedek.mdb")), "1,2");
  EXPECT_EQ(Icerik(Program("dbsyedek.mdb")), "1,2");
  EXPECT_EQ(YedekCifti(), "1,2 | 1,2");
  EXPECT_EQ(kabuk.durum, kTamamlandi);
}

TEST_F(BakimTesti, CancelOrNoAtTheBackupStillCompactsAndCopiesNothing) {
  SinavEkle("1");
  Duzenle(std::nullopt);
  Duzenle(QString());
  EXPECT_TRUE(dialogs->messages().isEmpty());
  EXPECT_EQ(Icerik(Program("ossyedek.mdb")), "1");
  EXPECT_EQ(Cift(), "1 | 1");
  EXPECT_EQ(kabuk.durum, kTamamlandi);
  EXPECT_TRUE(QDir(yedek.path()).isEmpty());

  // Copies already in the backup folder stay when the user says "Hayır".
  ASSERT_TRUE(QFile::copy(Program("ossyedek.mdb"), Yedek("ygs.mdb")));
  SinavEkle("2");
  Duzenle(yedek.path(), {ui::Answer::No});
  EXPECT_EQ(Icerik(Yedek("ygs.mdb")), "1");
  EXPECT_FALSE(QFileInfo::exists(Yedek("dbs.mdb")));
  EXPECT_EQ(kabuk.durum, kTamamlandi);
}

// A folder that does not exist is named; the program folder itself is no backup folder.
TEST_F(BakimTesti, AFolderThatCannotTakeTheBackupIsAFailureAfterTheCompaction) {
  SinavEkle("1");
  for (const QString& girilen : {yedek.file("yok"), klasor.path(), QStringLiteral(".")}) {
    dialogs->clear();
    Duzenle(girilen);
    QStringList satirlar{
        "Bir hata oluştu. Muhtemel sebepler:", "1 - Sürücü hazır değil ya da dolu olabilir",
        "2 - Girmiş olduğunuz klasör adı yanlış olabilir"};
    if (girilen.endsWith("yok")) satirlar << yedek.file("yok") + " bulunamadı.";
    satirlar << "Dosya düzenlendi ancak yedek alınamadı";
    EXPECT_EQ(dialogs->messages(), QStringList{satirlar.join(ui::SatirSonu)}) << Metin(girilen);
    EXPECT_EQ(kabuk.durum, kYedekYok) << "the line says what the message says";
    EXPECT_EQ(Cift(), "1 | 1");
    EXPECT_EQ(Icerik(Program("ossyedek.mdb")), "1");
  }
  OturumAcik();
}

TEST_F(BakimTesti, AnotherConnectionOnADatabaseRefusesBothSteps) {
  SinavEkle("1");
  for (const char* ad : {"ygs.mdb", "dbs.mdb"}) {
    std::unique_ptr<db::Database> onizleme = db::Database::Open(Program(ad));  // a preview's own
    ASSERT_TRUE(onizleme);
    dialogs->clear();
    kabuk.gorevler.DosyaDuzenle();
    kabuk.gorevler.YedektenGeriYukle();
    const QString red = QString::fromUtf8(admin::kBaskaPenceredeAcik);
    EXPECT_EQ(dialogs->messages(), QStringList({red, red})) << ad;
    EXPECT_EQ(dialogs->pendingAnswers(), 0);
    EXPECT_EQ(kabuk.durumlar.mid(kabuk.durumlar.size() - 2),
              QStringList({kTamamlanamadi, kGeriTamamlanamadi}));
    EXPECT_FALSE(QFileInfo::exists(Program("ossyedek.mdb")));
    EXPECT_FALSE(kabuk.kilitli);
    // The session was never closed.
    EXPECT_TRUE(oturum.TabloSabit && oturum.TabloSabit->IsOpen());
  }
}

TEST_F(BakimTesti, SharedRecordsetsWorkOnTheNewFilesWithoutARestart) {
  Duzenle(std::nullopt);
  OturumAcik();
  // The YGS key frame's table is `cevap2` of the new ygs.mdb: a row written through the session
  // is in the file.
  db::Recordset* cevap2 = oturum.TabloCevap2.get();
  EXPECT_EQ(cevap2->TableName().toLower(), "cevap2");
  Ekle(cevap2, {{"S_No", QStringLiteral("77")}});
  std::unique_ptr<db::Database> ayri = db::Database::Open(Program("ygs.mdb"));
  std::unique_ptr<db::Recordset> okunan = ayri->OpenRecordset("cevap2");
  EXPECT_TRUE(okunan->FindFirst({db::WhereEqual("S_No", QStringLiteral("77"))}));
}

TEST_F(BakimTesti, AReopeningThatFailsShowsTheStartUpMessageAndEndsTheProgram) {
  // Something outside the program takes ygs.mdb away while the backup is written.
  BakimKancasiKur([this](BakimAdimi adim, const QString&) {
    if (adim == BakimAdimi::KopyaYarisi && QFileInfo::exists(Program("ygs.mdb")))
      QFile::rename(Program("ygs.mdb"), Program("baska.mdb"));
    return true;
  });
  Duzenle(yedek.path());
  ASSERT_FALSE(dialogs->messages().isEmpty());
  EXPECT_TRUE(
      dialogs->messages().back().startsWith(QString::fromUtf8(startup::kOnemliDosyaSilinmis)));
  EXPECT_EQ(kabuk.programBitirmeler, 1);
  EXPECT_NE(kabuk.durum, kTamamlandi);
  EXPECT_TRUE(kabuk.kilitli);  // nothing may run on the closed session
}

// A compacted copy that does not hold every row of the database is never put in place, and the
// message says why: the copy lost a row, or another program wrote between the count and the copy.
TEST_F(BakimTesti, ACompactedCopyThatLostARowIsNeverPutInPlace) {
  SinavEkle("1");
  Duzenle(std::nullopt);
  SinavEkle("2");
  const struct {
    const char* ad;
    BakimAdimi adim;
    bool canli;  // the row goes from the live file, by another program; else from the copy
    QString neden;
  } durumlar[] = {
      {"the copy spoilt", BakimAdimi::SikistirmaSonrasi, false,
       Program("ossjafu.mdb") + ": tabloları ya da satırları kaynaktakilerle aynı değil"},
      {"another program writing", BakimAdimi::SikistirmaOncesi, true,
       Program("ygs.mdb") + " sıkıştırılırken başka bir program ona yazdı; lütfen o programı "
                            "kapatıp yeniden deneyiniz."},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    BakimKancasiKur([&d, ilk = true](BakimAdimi adim, const QString& yol) mutable {
      if (adim != d.adim || !std::exchange(ilk, false)) return true;
      sqlite3* ham = nullptr;
      const bool tamam =
          sqlite3_open(QFile::encodeName(yol).constData(), &ham) == SQLITE_OK &&
          sqlite3_exec(ham, "DELETE FROM sabit WHERE rowid = (SELECT max(rowid) FROM sabit)",
                       nullptr, nullptr, nullptr) == SQLITE_OK;
      sqlite3_close(ham);
      return tamam;
    });
    dialogs->clear();
    Duzenle(std::nullopt);
    EXPECT_EQ(dialogs->messages(),
              QStringList{AdimHataMesaji("ygs.mdb", admin::kDogrulama) + "\n" + d.neden});
    EXPECT_EQ(Icerik(Program("ygs.mdb")), d.canli ? "1" : "1,2");
    EXPECT_EQ(Icerik(Program("ossyedek.mdb")), "1");
    EXPECT_EQ(Icerik(Program("dbsyedek.mdb")), "1,2");
    EXPECT_EQ(kabuk.durum, kTamamlanamadi);
    EXPECT_TRUE(AraDosyalar(ProgramKlasoru()).isEmpty()) << Metin(AraDosyalar(ProgramKlasoru()));
  }
}

// --- Injected failures
// ----------------------------------------------------------------------------

struct Hata {
  const char* ad;
  BakimAdimi adim;
  const char* dosya;      // the file the failing step names; a backup folder's file starts with "/"
  QString mesaj;          // the message it leaves
  bool ygsEski, dbsEski;  // that database's compaction failed: its previous copy stays old
  bool yedekEski;         // the copies in the backup folder stay the old pair
};

void PrintTo(const Hata& h, std::ostream* os) { *os << h.ad; }

class DuzenlemeHatasi : public BakimTesti, public ::testing::WithParamInterface<Hata> {};

TEST_P(DuzenlemeHatasi, LeavesBothDatabasesWholeAndSaysSo) {
  const Hata& h = GetParam();
  SinavEkle("1");
  Duzenle(yedek.path());
  ASSERT_EQ(kabuk.durum, kTamamlandi);
  SinavEkle("2");
  dialogs->clear();
  kabuk.durumlar.clear();
  QString dosya = QString::fromUtf8(h.dosya);
  if (dosya.startsWith('/')) dosya = Yedek(h.dosya + 1);
  BakimKancasiKur(Kanca(h.adim, dosya));
  Duzenle(yedek.path(), {ui::Answer::Yes});

  if (!h.mesaj.isEmpty()) {
    EXPECT_TRUE(dialogs->messages().contains(h.mesaj)) << Metin(dialogs->messages());
  } else {
    EXPECT_TRUE(dialogs->messages().isEmpty()) << Metin(dialogs->messages());
  }
  EXPECT_EQ(dialogs->messages().size(),
            (h.mesaj.isEmpty() ? 0 : 1) + ((h.ygsEski || h.dbsEski) && !h.yedekEski ? 1 : 0))
      << Metin(dialogs->messages());
  // Compacted, only the copy failing: the line says so, as the message does. A compaction that
  // failed says whether the backup folder got a new backup all the same.
  const bool yedekAlindi = !h.yedekEski, sikistirilamadi = h.ygsEski || h.dbsEski;
  const QString yedegeYazildi =
      QString::fromUtf8(admin::kDuzenlenemediYedekAlindi).arg(yedek.path());
  EXPECT_EQ(kabuk.durum,
            sikistirilamadi
                ? (yedekAlindi ? yedegeYazildi : QString::fromUtf8(admin::kDuzenlenemediYedekYok))
            : yedekAlindi ? kTamamlandi
                          : kYedekYok);
  EXPECT_EQ(dialogs->messages().contains(QString::fromUtf8(admin::kYedeklendi).arg(yedek.path())),
            sikistirilamadi && yedekAlindi)
      << Metin(dialogs->messages());
  EXPECT_FALSE(kabuk.kilitli);
  EXPECT_EQ(Cift(), "1,2 | 1,2");
  EXPECT_EQ(Icerik(Program("ossyedek.mdb")), h.ygsEski ? "1" : "1,2");
  EXPECT_EQ(Icerik(Program("dbsyedek.mdb")), h.dbsEski ? "1" : "1,2");
  EXPECT_EQ(YedekCifti(), h.yedekEski ? "1 | 1" : "1,2 | 1,2");
  EXPECT_TRUE(AraDosyalar(klasor.path()).isEmpty()) << Metin(AraDosyalar(klasor.path()));
  EXPECT_TRUE(AraDosyalar(yedek.path()).isEmpty()) << Metin(AraDosyalar(yedek.path()));
  OturumAcik();
}

using A = BakimAdimi;
QString Sikistirildi(const char* ad, const char* yedek) {
  return QStringLiteral(
             "%1 sıkıştırıldı, ancak önceki kopyası %2 yazılamadı; %2 bir önceki Dosya "
             "Düzenleme'deki hâlinde kaldı.")
      .arg(ad, yedek);
}
INSTANTIATE_TEST_SUITE_P(
    Adimlar, DuzenlemeHatasi,
    ::testing::Values(
        Hata{"ygs sikistirma oncesi", A::SikistirmaOncesi, "ygs.mdb",
             AdimHataMesaji("ygs.mdb", admin::kSikistirma), true, false, false},
        Hata{"dbs sikistirma oncesi", A::SikistirmaOncesi, "dbs.mdb",
             AdimHataMesaji("dbs.mdb", admin::kSikistirma), false, true, false},
        Hata{"sikistirma sonrasi", A::SikistirmaSonrasi, "ossjafu.mdb",
             AdimHataMesaji("ygs.mdb", admin::kSikistirma), true, false, false},
        Hata{"dogrulama sonrasi", A::DogrulamaSonrasi, "ossjafu.mdb",
             AdimHataMesaji("ygs.mdb", admin::kDogrulama), true, false, false},
        Hata{"ygs canli oncesi", A::CanliOncesi, "ygs.mdb",
             AdimHataMesaji("ygs.mdb", admin::kYerineKoyma), true, false, false},
        Hata{"dbs canli oncesi", A::CanliOncesi, "dbs.mdb",
             AdimHataMesaji("dbs.mdb", admin::kYerineKoyma), false, true, false},
        Hata{"ygs canli kopyasi yarida", A::KopyaYarisi, "ygs.mdb",
             AdimHataMesaji("ygs.mdb", admin::kYerineKoyma), true, false, false},
        // The live file is compacted already: only its previous copy keeps its old state.
        Hata{"ygs onceki kopya oncesi", A::OncekiKopyaOncesi, "ossyedek.mdb",
             Sikistirildi("ygs.mdb", "ossyedek.mdb"), true, false, false},
        Hata{"dbs onceki kopya oncesi", A::OncekiKopyaOncesi, "dbsyedek.mdb",
             Sikistirildi("dbs.mdb", "dbsyedek.mdb"), false, true, false},
        Hata{"dbs onceki kopyasi yarida", A::KopyaYarisi, "dbsyedek.mdb",
             Sikistirildi("dbs.mdb", "dbsyedek.mdb"), false, true, false},
        // The backup copy: before the first file of the backup folder holds its new content,
        // that folder's pair stays the old one.
        Hata{"yedekte kayit sonrasi", A::KayitSonrasi, "/ygs.mdb",
             AdimHataMesaji("ygs.mdb", admin::kYedekleme), false, false, true},
        Hata{"yedek kopyasi yarida", A::KopyaYarisi, "/dbs.mdb",
             AdimHataMesaji("dbs.mdb", admin::kYedekleme), false, false, true},
        Hata{"yedekte kopyalar yazildiktan sonra", A::SaklananlarOncesi, "/ygs.mdb.yeni",
             AdimHataMesaji("ygs.mdb", admin::kYedekleme), false, false, true},
        Hata{"yedekte yeni kopyalar arasi", A::YenilerArasi, "/dbs.mdb.yeni",
             AdimHataMesaji("dbs.mdb", admin::kYedekleme), false, false, true},
        Hata{"yedekte ilk dosya oncesi", A::OncekilerKonduktan, "/ygs.mdb",
             AdimHataMesaji("ygs.mdb", admin::kYedekleme), false, false, true},
        // Once the first file holds its new content the second gets it from its copy: the copy
        // ends whole and says nothing of the failure it got over.
        Hata{"yedekte iki dosya arasi", A::CiftArasi, "/dbs.mdb", QString(), false, false, false},
        Hata{"yedekte iki dosyadan sonra", A::CiftSonrasi, "/dbs.mdb", QString(), false, false,
             false}),
    [](const auto& bilgi) {
      std::string ad = bilgi.param.ad;
      for (char& c : ad)
        if (c == ' ') c = '_';
      return ad;
    });

// A name the backup copy writes its copy of the new content under holds a folder: refused by
// name, before the question, saying only the backup folder was left alone (the compaction ran).
TEST_F(BakimTesti, ABackupCopyWhoseNameIsAFolderIsRefusedAndSaysWhatWasLeftAlone) {
  SinavEkle("1");
  Duzenle(yedek.path());
  SinavEkle("2");
  ASSERT_TRUE(QDir(yedek.path()).mkpath("ygs.mdb.yeni/dolu"));
  dialogs->clear();
  Duzenle(yedek.path(), {ui::Answer::Yes});
  EXPECT_EQ(dialogs->messages(), QStringList{admin::DuzDosyaDegilMesaji(
                                     Yedek("ygs.mdb.yeni"), startup::Dokunulmadi(yedek.path()))});
  EXPECT_FALSE(Soruldu(admin::kYedekUzerineYaz));
  EXPECT_EQ(kabuk.durum, kYedekYok);
  EXPECT_EQ(Icerik(Program("ossyedek.mdb")), "1,2") << "compacted all the same";
  EXPECT_EQ(YedekCifti(), "1 | 1");
}

// --- Restore
// ----------------------------------------------------------------------------------------

TEST_F(BakimTesti, ARestoreRightAfterABackupGivesBackTheCompactedDatabases) {
  SinavEkle("1");
  Duzenle(yedek.path());
  SinavEkle("2");
  const QString baglamOncesi = kabuk.baglam.SinavNoOSS = "2";
  dialogs->clear();
  GeriYukle(yedek.path());
  EXPECT_EQ(dialogs->prompts().at(0).text, QString::fromUtf8(admin::kGeriYukleKlasoruSor));
  EXPECT_EQ(dialogs->prompts().at(1).text, QString::fromUtf8(admin::kGeriYuklemeSorusu));
  EXPECT_TRUE(dialogs->messages().isEmpty());
  EXPECT_EQ(Cift(), "1 | 1");
  EXPECT_EQ(OncekiCift(), "1,2 | 1,2");
  EXPECT_EQ(Icerik(Program("ossyedek.mdb")), "1");  // untouched
  EXPECT_EQ(YedekCifti(), "1 | 1");
  EXPECT_EQ(kabuk.durumlar.mid(kabuk.durumlar.size() - 2),
            QStringList({QString::fromUtf8(admin::kGeriYukleniyor), kGeriTamamlandi}));
  EXPECT_EQ(kabuk.baglam.SinavNoOSS, baglamOncesi);
  EXPECT_FALSE(kabuk.kilitli);
  EXPECT_TRUE(AraDosyalar(klasor.path()).isEmpty()) << Metin(AraDosyalar(klasor.path()));
  OturumAcik();
  // The session reads the restored file.
  oturum.TabloSabit->MoveLast();
  EXPECT_EQ(oturum.TabloSabit->Get("s_no").toString(), "1");
}

// The restore asks of a backup what start-up asks, no more: tables start-up makes itself when they
// are missing (an LYS table, a sheet table) do not refuse it.
TEST_F(BakimTesti, ARestoreTakesABackupWithoutTheTablesStartUpMakesItself) {
  SinavEkle("1");
  Duzenle(yedek.path());
  {
    std::unique_ptr<db::Database> ygs = db::Database::Open(Yedek("ygs.mdb"));
    ASSERT_TRUE(ygs);
    ASSERT_TRUE(ygs->DeleteTable("sabit5").ok());
    ASSERT_TRUE(ygs->DeleteTable("OSGECICI").ok());
  }
  SinavEkle("2");
  dialogs->clear();
  GeriYukle(yedek.path());
  EXPECT_TRUE(dialogs->messages().isEmpty()) << Metin(dialogs->messages());
  EXPECT_EQ(Cift(), "1 | 1");
  EXPECT_EQ(kabuk.durum, kGeriTamamlandi);
  OturumAcik();
  EXPECT_TRUE(oturum.TabloSabit5 && oturum.TabloSabit5->IsOpen());
}

TEST_F(BakimTesti, CancelOrNoAtTheRestoreChangesNothing) {
  SinavEkle("1");
  Duzenle(yedek.path());
  SinavEkle("2");
  dialogs->clear();
  GeriYukle(std::nullopt, {});
  GeriYukle(QString(), {});
  GeriYukle(yedek.path(), {ui::Answer::No});
  EXPECT_TRUE(dialogs->messages().isEmpty());
  EXPECT_EQ(Cift(), "1,2 | 1,2");
  EXPECT_FALSE(QFileInfo::exists(Program("ygs.onceki.mdb")));
  EXPECT_EQ(kabuk.durum, kGeriTamamlandi);
  OturumAcik();
}

struct GeriYuklemeHatasi {
  const char* ad;
  std::function<void(BakimTesti&)> hazirla;  // spoils the backup folder or arms a hook
  QString mesaj;
  // A backup file refused by the checks: its name and the reason line, with %1 for its path.
  const char* yedekDosyasi = nullptr;
  const char* neden = nullptr;
  // The kept pair after the failure: the earlier one, unless the content of the pair was written
  // into it before the failure.
  const char* onceki = "1,2 | 1,2";
  // The message names a backup file that is not there; or only begins with `mesaj`.
  const char* bulunamayan = nullptr;
  bool yalnizBasi = false;
  // A name of the program folder that holds no plain file, refused as such.
  const char* duzDegil = nullptr;
};

void PrintTo(const GeriYuklemeHatasi& h, std::ostream* os) { *os << h.ad; }

class GeriYuklemeHatalari : public BakimTesti,
                            public ::testing::WithParamInterface<GeriYuklemeHatasi> {};

QString GeriYuklenemedi(const QString& bulunamayan) {
  return QStringList{
      "Bir hata oluştu. Muhtemel sebepler:", "1 - Sürücü hazır değil ya da dolu olabilir",
      "2 - Girmiş olduğunuz klasör adı yanlış olabilir", bulunamayan + " bulunamadı.",
      "Yedek geri yüklenemedi"}
      .join(ui::SatirSonu);
}

QString Basarisiz(const char* dosya) { return admin::AdimHataMesaji(dosya, admin::kGeriYukleme); }

TEST_P(GeriYuklemeHatalari, RestoreNothingAndSaySo) {
  // An earlier restore, whose kept pair outlives every restore that fails before the pair's
  // content is written into it.
  OncekiCiftiHazirla();
  GetParam().hazirla(*this);
  GeriYukle(yedek.path());
  QDir(Program("dbs.onceki.mdb-wal")).removeRecursively();  // a planted obstacle
  QString mesaj = GetParam().mesaj;
  if (GetParam().bulunamayan) mesaj = GeriYuklenemedi(Yedek(GetParam().bulunamayan));
  if (GetParam().duzDegil) mesaj = admin::DuzDosyaDegilMesaji(Program(GetParam().duzDegil));
  if (GetParam().neden)
    mesaj += "\n" + QString::fromUtf8(GetParam().neden).arg(Yedek(GetParam().yedekDosyasi));
  if (GetParam().yalnizBasi) {
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_TRUE(dialogs->messages()[0].startsWith(mesaj)) << Metin(dialogs->messages());
  } else {
    EXPECT_EQ(dialogs->messages(), QStringList{mesaj}) << Metin(dialogs->messages());
  }
  EXPECT_EQ(Cift(), "1,3 | 1,3");
  EXPECT_EQ(kabuk.durum, kGeriTamamlanamadi);
  EXPECT_FALSE(kabuk.kilitli);
  EXPECT_EQ(OncekiCift(), GetParam().onceki);
  EXPECT_TRUE(AraDosyalar(klasor.path()).isEmpty()) << Metin(AraDosyalar(klasor.path()));
  OturumAcik();
}

// Changes a database file as another tool would, behind the catalogue.
void Sql(const QString& yol, const char* sql) {
  sqlite3* ham = nullptr;
  ASSERT_EQ(sqlite3_open(yol.toUtf8().constData(), &ham), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(ham, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(ham);
  sqlite3_close(ham);
}

INSTANTIATE_TEST_SUITE_P(
    Durumlar, GeriYuklemeHatalari,
    ::testing::Values(
        GeriYuklemeHatasi{"yalniz_ygs", [](BakimTesti& t) { QFile::remove(t.Yedek("dbs.mdb")); },
                          QString(), nullptr, nullptr, "1,2 | 1,2", "dbs.mdb"},
        GeriYuklemeHatasi{"veritabani_olmayan_dbs",
                          [](BakimTesti& t) {
                            QFile f(t.Yedek("dbs.mdb"));
                            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                            f.write("bu bir veritabani degil");
                          },
                          AdimHataMesaji("dbs.mdb", admin::kDogrulama), "dbs.mdb",
                          "Veritabanı açılamadı: %1 (dosya bir veritabanı değil)"},
        // What start-up refuses is refused before anything is swapped, naming file, table and
        // field.
        GeriYuklemeHatasi{
            "sabitte_dy_yok",
            [](BakimTesti& t) { Sql(t.Yedek("ygs.mdb"), "ALTER TABLE sabit DROP COLUMN dy"); },
            AdimHataMesaji("ygs.mdb", admin::kDogrulama), "ygs.mdb",
            "%1: sabit tablosunda dy alanı yok"},
        GeriYuklemeHatasi{
            "dbs_cevap_yok",
            [](BakimTesti& t) {
              ASSERT_TRUE(db::Database::Open(t.Yedek("dbs.mdb"))->DeleteTable("cevap").ok());
            },
            AdimHataMesaji("dbs.mdb", admin::kDogrulama), "dbs.mdb", "%1: cevap tablosu yok"},
        GeriYuklemeHatasi{"kagit_tablosunda_fazla_alan",
                          [](BakimTesti& t) {
                            Sql(t.Yedek("ygs.mdb"), "ALTER TABLE OSGECICI ADD COLUMN fazla TEXT");
                          },
                          AdimHataMesaji("ygs.mdb", admin::kDogrulama), "ygs.mdb",
                          "%1: OSGECICI tablosunda fazladan fazla alanı var"},
        // Failures at each step before the pair is written: whatever was not committed is as
        // it was.
        GeriYuklemeHatasi{
            "kayit_sonrasi",
            [](BakimTesti&) { BakimKancasiKur(Kanca(BakimAdimi::KayitSonrasi, "ygs.mdb")); },
            Basarisiz("ygs.mdb")},
        GeriYuklemeHatasi{
            "saklanan_kopyasi_yarida",
            [](BakimTesti&) { BakimKancasiKur(Kanca(BakimAdimi::KopyaYarisi, "ygs.onceki.mdb")); },
            Basarisiz("ygs.mdb")},
        GeriYuklemeHatasi{"kopyalar_yazildiktan_sonra",
                          [](BakimTesti&) {
                            BakimKancasiKur(Kanca(BakimAdimi::SaklananlarOncesi, "ygs.mdb.yeni"));
                          },
                          Basarisiz("ygs.mdb")},
        GeriYuklemeHatasi{
            "yeni_kopyalar_arasi",
            [](BakimTesti&) { BakimKancasiKur(Kanca(BakimAdimi::YenilerArasi, "dbs.mdb.yeni")); },
            Basarisiz("dbs.mdb")},
        // Once the pair's content is in part of the kept pair, the kept pair takes it whole.
        GeriYuklemeHatasi{
            "saklananlar_arasi",
            [](BakimTesti&) {
              BakimKancasiKur(Kanca(BakimAdimi::SaklananlarArasi, "dbs.onceki.mdb"));
            },
            admin::AdimBasarisiz("dbs.mdb", admin::kGeriYukleme) + ui::SatirSonu + kDegismedi,
            nullptr, nullptr, "1,3 | 1,3"},
        GeriYuklemeHatasi{
            "ilk_dosya_oncesi",
            [](BakimTesti&) { BakimKancasiKur(Kanca(BakimAdimi::OncekilerKonduktan, "ygs.mdb")); },
            admin::AdimBasarisiz("ygs.mdb", admin::kGeriYukleme) + ui::SatirSonu + kDegismedi,
            nullptr, nullptr, "1,3 | 1,3"},
        // The pair's pages are written while the sources are checked, before any commit.
        GeriYuklemeHatasi{
            "ilk_dosyanin_kopyasi_yarida",
            [](BakimTesti&) { BakimKancasiKur(Kanca(BakimAdimi::KopyaYarisi, "ygs.mdb")); },
            Basarisiz("ygs.mdb")},
        // A kept file SQLite cannot write into, its -wal name a folder: refused before the
        // question, naming it.
        GeriYuklemeHatasi{"yazilamayan_saklanan",
                          [](BakimTesti& t) {
                            ASSERT_TRUE(QDir(t.ProgramKlasoru()).mkpath("dbs.onceki.mdb-wal/dolu"));
                          },
                          QString(), nullptr, nullptr, "1,2 | 1,2", nullptr, false,
                          "dbs.onceki.mdb-wal"}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

// A failure once the first file holds its new content: the second gets it from its copy, and the
// restore ends whole as if nothing had failed.
class AradaHatalar : public BakimTesti, public ::testing::WithParamInterface<BakimAdimi> {};

TEST_P(AradaHatalar, AreGotOverAndTheRestoreEndsWhole) {
  OncekiCiftiHazirla();
  BakimKancasiKur(Kanca(GetParam(), "dbs.mdb"));
  GeriYukle(yedek.path());
  EXPECT_TRUE(dialogs->messages().isEmpty()) << Metin(dialogs->messages());
  EXPECT_EQ(kabuk.durum, kGeriTamamlandi);
  EXPECT_EQ(Cift(), "1 | 1");
  EXPECT_EQ(OncekiCift(), "1,3 | 1,3");
  EXPECT_TRUE(AraDosyalar(klasor.path()).isEmpty()) << Metin(AraDosyalar(klasor.path()));
  OturumAcik();
}

INSTANTIATE_TEST_SUITE_P(Adimlar, AradaHatalar,
                         ::testing::Values(BakimAdimi::CiftArasi, BakimAdimi::CiftSonrasi));

// --- Hard kills
// -----------------------------------------------------------------------------------

enum class Islem { GeriYukleme, Yedekleme, Sikistirma };

struct Oldurme {
  const char* ad;
  Islem islem;
  BakimAdimi adim;
  const char* dosya;                 // a backup folder's file starts with "/"
  bool yeni;                         // the swapped pair ends new; else old
  const char* onceki = "1,2 | 1,2";  // a restore's kept pair once it is resolved
};

void PrintTo(const Oldurme& o, std::ostream* os) { *os << o.ad; }

class Oldurmeler : public BakimTesti, public ::testing::WithParamInterface<Oldurme> {};

TEST_P(Oldurmeler, LeaveEveryPairWholeAndTheNextStepFinishes) {
  const Oldurme& o = GetParam();
  const bool geri = o.islem == Islem::GeriYukleme;
  OldurmeyeHazirla(geri);
  DegisimdeOldur(geri, o.adim, o.dosya);

  // A compaction cut off leaves its record, which names what it made on its way.
  EXPECT_EQ(QFileInfo::exists(Program(admin::kSikistirmaKaydi)), o.islem == Islem::Sikistirma);
  // The next start first settles a swap the kill cut off, and removes what the swap made on its
  // way; each pair is whole.
  startup::Cozum cozum;
  ASSERT_TRUE(startup::YarimKalanDegisimiBitir(ProgramKlasoru(), &cozum).ok());
  EXPECT_EQ(cozum.vardi, geri);
  if (geri) {
    EXPECT_EQ(cozum.yeni, o.yeni);
    EXPECT_EQ(Cift(), o.yeni ? "1 | 1" : "1,3 | 1,3");
    EXPECT_EQ(OncekiCift(), o.onceki);
    EXPECT_TRUE(AraDosyalar(ProgramKlasoru()).isEmpty()) << Metin(AraDosyalar(ProgramKlasoru()));
  } else {
    EXPECT_EQ(Cift(), "1,2 | 1,2");
    EXPECT_NE(Icerik(Program("ossyedek.mdb")), "!");
    EXPECT_NE(Icerik(Program("dbsyedek.mdb")), "!");
  }
  // A backup folder's swap is settled by the next step that uses that folder, never at start.
  EXPECT_EQ(QFileInfo::exists(Yedek(startup::kCiftDegisimi)), o.islem == Islem::Yedekleme);

  const startup::BaslangicSonucu sonuc = startup::VeritabanlariniAc(oturum);
  ASSERT_TRUE(sonuc.tamam) << Metin(sonuc.Mesaj());
  if (o.islem == Islem::Yedekleme) {
    // The restore that reads the backup folder settles it first and says which pair it holds.
    GeriYukle(yedek.path());
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_TRUE(dialogs->messages().back().startsWith(o.yeni ? "Yarım kalan yedekleme tamamlandı"
                                                             : "Yarım kalan yedekleme geri alındı"))
        << Metin(dialogs->messages());
    EXPECT_EQ(Cift(), o.yeni ? "1,2 | 1,2" : "1 | 1");
  } else if (geri) {
    GeriYukle(yedek.path());
    EXPECT_EQ(Cift(), "1 | 1");
  } else {
    Duzenle(std::nullopt);
    EXPECT_EQ(Icerik(Program("ossyedek.mdb")) + " | " + Icerik(Program("dbsyedek.mdb")),
              "1,2 | 1,2");
  }
  EXPECT_EQ(kabuk.durum, geri || o.islem == Islem::Yedekleme ? kGeriTamamlandi : kTamamlandi)
      << Metin(dialogs->messages());
  EXPECT_TRUE(AraDosyalar(klasor.path()).isEmpty()) << Metin(AraDosyalar(klasor.path()));
  EXPECT_TRUE(AraDosyalar(yedek.path()).isEmpty()) << Metin(AraDosyalar(yedek.path()));
}

INSTANTIATE_TEST_SUITE_P(
    Adimlar, Oldurmeler,
    ::testing::Values(
        Oldurme{"sikistirma_oncesi", Islem::Sikistirma, A::SikistirmaOncesi, "ygs.mdb", false},
        Oldurme{"sikistirma_sonrasi", Islem::Sikistirma, A::SikistirmaSonrasi, "ossjafu.mdb",
                false},
        Oldurme{"dogrulama_sonrasi", Islem::Sikistirma, A::DogrulamaSonrasi, "ossjafu.mdb", false},
        Oldurme{"canli_oncesi", Islem::Sikistirma, A::CanliOncesi, "ygs.mdb", false},
        Oldurme{"canli_kopyasi_yarida", Islem::Sikistirma, A::KopyaYarisi, "ygs.mdb", false},
        Oldurme{"onceki_kopya_oncesi", Islem::Sikistirma, A::OncekiKopyaOncesi, "ossyedek.mdb",
                false},
        Oldurme{"onceki_kopyasi_yarida", Islem::Sikistirma, A::KopyaYarisi, "ossyedek.mdb", false},
        Oldurme{"dbs_canli_oncesi", Islem::Sikistirma, A::CanliOncesi, "dbs.mdb", false},
        Oldurme{"dbs_onceki_kopya_oncesi", Islem::Sikistirma, A::OncekiKopyaOncesi, "dbsyedek.mdb",
                false},
        Oldurme{"yedek_kayit_sonrasi", Islem::Yedekleme, A::KayitSonrasi, "/ygs.mdb", false},
        Oldurme{"yedek_kopyalar_yazildi", Islem::Yedekleme, A::SaklananlarOncesi, "/ygs.mdb.yeni",
                false},
        Oldurme{"yedek_yeni_kopyalar_arasi", Islem::Yedekleme, A::YenilerArasi, "/dbs.mdb.yeni",
                false},
        Oldurme{"yedek_ilk_dosya_oncesi", Islem::Yedekleme, A::OncekilerKonduktan, "/ygs.mdb",
                false},
        Oldurme{"yedek_dosyasi_yarida", Islem::Yedekleme, A::KopyaYarisi, "/dbs.mdb", false},
        Oldurme{"yedek_iki_dosya_arasi", Islem::Yedekleme, A::CiftArasi, "/dbs.mdb", true},
        Oldurme{"yedek_iki_dosyadan_sonra", Islem::Yedekleme, A::CiftSonrasi, "/dbs.mdb", true},
        Oldurme{"geri_kayit_sonrasi", Islem::GeriYukleme, A::KayitSonrasi, "ygs.mdb", false},
        Oldurme{"geri_saklanan_yarida", Islem::GeriYukleme, A::KopyaYarisi, "ygs.onceki.mdb",
                false},
        Oldurme{"geri_kopyalar_yazildi", Islem::GeriYukleme, A::SaklananlarOncesi, "ygs.mdb.yeni",
                false},
        Oldurme{"geri_yeni_kopyalar_arasi", Islem::GeriYukleme, A::YenilerArasi, "dbs.mdb.yeni",
                false},
        Oldurme{"geri_saklananlar_arasi", Islem::GeriYukleme, A::SaklananlarArasi, "dbs.onceki.mdb",
                false, "1,3 | 1,3"},
        Oldurme{"geri_ilk_dosya_oncesi", Islem::GeriYukleme, A::OncekilerKonduktan, "ygs.mdb",
                false, "1,3 | 1,3"},
        Oldurme{"geri_dosya_yarida", Islem::GeriYukleme, A::KopyaYarisi, "ygs.mdb", false},
        Oldurme{"geri_iki_dosya_arasi", Islem::GeriYukleme, A::CiftArasi, "dbs.mdb", true,
                "1,3 | 1,3"},
        Oldurme{"geri_iki_dosyadan_sonra", Islem::GeriYukleme, A::CiftSonrasi, "dbs.mdb", true,
                "1,3 | 1,3"}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

// --- A swap whose disk stops taking writes
// ----------------------------------------------------------

struct Yarim {
  const char* ad;
  BakimAdimi adim;  // from here on every write fails
  const char* dosya;
  const char* sonCift;  // once the next start has settled it
  const char* sonOnceki;
};

void PrintTo(const Yarim& y, std::ostream* os) { *os << y.ad; }

class YarimKalanlar : public BakimTesti, public ::testing::WithParamInterface<Yarim> {};

// A restore whose disk stops taking writes half way cannot be settled when it fails either: it
// never says it finished, its record stays, the message says what each file holds, and the
// program ends without opening the pair. The next start, on a sound disk, settles it.
TEST_P(YarimKalanlar, KeepTheRecordSayWhatEachFileHoldsAndEndTheProgram) {
  const Yarim& y = GetParam();
  OncekiCiftiHazirla();
  {
    BozukDisk disk(ProgramKlasoru(), BozukDisk::Tur::Yazma);
    BakimKancasiKur([&](BakimAdimi a, const QString& yol) {
      if (a == y.adim && QFileInfo(yol).fileName() == y.dosya) disk.Boz();
      return true;
    });
    GeriYukle(yedek.path());
    BakimKancasiKur({});
  }
  ASSERT_EQ(dialogs->messages().size(), 1);
  const QString& mesaj = dialogs->messages()[0];
  EXPECT_TRUE(mesaj.startsWith(admin::AdimBasarisiz("dbs.mdb", admin::kGeriYukleme)))
      << Metin(mesaj);
  EXPECT_TRUE(mesaj.contains("Yarım kalmış bir veritabanı değişimi tamamlanamadı: " +
                             Program(startup::kCiftDegisimi)))
      << Metin(mesaj);
  EXPECT_TRUE(mesaj.contains(ProgramKlasoru() + " klasöründe dosyalar şu hâlde:")) << Metin(mesaj);
  EXPECT_TRUE(mesaj.endsWith(ui::SatirSonu + QString::fromUtf8(admin::kDegisimSonrakiAcilista)))
      << Metin(mesaj);
  EXPECT_EQ(kabuk.durum, kGeriTamamlanamadi);
  EXPECT_EQ(kabuk.programBitirmeler, 1);
  EXPECT_TRUE(kabuk.kilitli) << "nothing may run on the closed session";
  EXPECT_FALSE(oturum.VeriTabaniYgs) << "the pair is not opened";
  EXPECT_TRUE(QFile::exists(Program(startup::kCiftDegisimi)));

  startup::Cozum cozum;
  ASSERT_TRUE(startup::YarimKalanDegisimiBitir(ProgramKlasoru(), &cozum).ok());
  EXPECT_EQ(Cift(), y.sonCift);
  EXPECT_EQ(OncekiCift(), y.sonOnceki);
  EXPECT_TRUE(AraDosyalar(ProgramKlasoru()).isEmpty()) << Metin(AraDosyalar(ProgramKlasoru()));
}

INSTANTIATE_TEST_SUITE_P(
    Adimlar, YarimKalanlar,
    ::testing::Values(
        // The first file holds its new content: the second gets it at the next start.
        Yarim{"ikinci_dosya_yazilamadi", BakimAdimi::CiftArasi, "dbs.mdb", "1 | 1", "1,3 | 1,3"},
        // Half the kept pair holds the pair's content: the other half gets it at the next start.
        Yarim{"ikinci_saklanan_yazilamadi", BakimAdimi::SaklananlarArasi, "dbs.onceki.mdb",
              "1,3 | 1,3", "1,3 | 1,3"}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

// The same in a backup folder: the program folder's pair was never touched, so the session goes
// on; the backup folder's record waits for the next step that uses that folder, which settles it
// and says so.
TEST_F(BakimTesti, ABackupCopyWhoseDiskFailsHalfWayLeavesItsRecordThere) {
  SinavEkle("1");
  Duzenle(yedek.path());
  SinavEkle("2");
  dialogs->clear();
  {
    BozukDisk disk(yedek.path(), BozukDisk::Tur::Yazma);
    BakimKancasiKur([&](BakimAdimi a, const QString&) {
      if (a == BakimAdimi::CiftArasi) disk.Boz();
      return true;
    });
    Duzenle(yedek.path(), {ui::Answer::Yes});
    BakimKancasiKur({});
  }
  ASSERT_EQ(dialogs->messages().size(), 1);
  EXPECT_TRUE(dialogs->messages()[0].startsWith(admin::AdimBasarisiz("dbs.mdb", admin::kYedekleme)))
      << Metin(dialogs->messages());
  EXPECT_TRUE(dialogs->messages()[0].endsWith(ui::SatirSonu +
                                              QString::fromUtf8(admin::kYedekteDegisimKaldi)));
  EXPECT_EQ(kabuk.durum, kYedekYok);
  EXPECT_EQ(kabuk.programBitirmeler, 0);
  OturumAcik();
  EXPECT_TRUE(QFile::exists(Yedek(startup::kCiftDegisimi)));

  // The next backup finishes the one cut off, says so, then writes its own.
  SinavEkle("3");
  dialogs->clear();
  Duzenle(yedek.path(), {ui::Answer::Yes});
  EXPECT_EQ(dialogs->messages(),
            QStringList{"Yarım kalan yedekleme tamamlandı: " + yedek.path() +
                        " klasöründeki ygs.mdb ile dbs.mdb yeni yedeğin hâlinde."});
  EXPECT_EQ(YedekCifti(), "1,2,3 | 1,2,3");
  EXPECT_EQ(kabuk.durum, kTamamlandi);
  EXPECT_TRUE(AraDosyalar(yedek.path()).isEmpty()) << Metin(AraDosyalar(yedek.path()));
}

// --- Names the swap must have to itself
// ---------------------------------------------------------------

struct Engel {
  const char* ad;
  const char* dosya;  // in the program folder
  std::function<void(const QString& yol)> koy;
  bool duzDegil;  // refused as no plain file; else as a file no record names as the swap's
  const char* kaldir = nullptr;  // a file removed first
};

void PrintTo(const Engel& e, std::ostream* os) { *os << e.ad; }

class Engeller : public BakimTesti, public ::testing::WithParamInterface<Engel> {};

// Before anything is touched the restore makes sure that every name it writes holds a plain file
// or nothing, that no journal of another file lies beside a name it makes a file under, and that
// the names of its own copies are free: otherwise it says which and touches nothing.
TEST_P(Engeller, RefuseTheRestoreBeforeItTouchesAnything) {
  const Engel& e = GetParam();
  OncekiCiftiHazirla();
  if (e.kaldir) {
    ASSERT_TRUE(QFile::remove(Program(e.kaldir)));
  }
  const QString yol = Program(e.dosya);
  QFile::remove(yol);
  e.koy(yol);
  struct stat once {};
  ASSERT_EQ(::lstat(QFile::encodeName(yol).constData(), &once), 0);
  dialogs->clear();
  GeriYukle(yedek.path());
  EXPECT_EQ(dialogs->messages(), QStringList{e.duzDegil ? admin::DuzDosyaDegilMesaji(yol)
                                                        : admin::AdKullanimdaMesaji(yol)});
  EXPECT_FALSE(Soruldu(admin::kGeriYuklemeSorusu));
  EXPECT_EQ(kabuk.durum, kGeriTamamlanamadi);
  EXPECT_EQ(Cift(), "1,3 | 1,3");
  struct stat sonra {};
  ASSERT_EQ(::lstat(QFile::encodeName(yol).constData(), &sonra), 0);
  EXPECT_EQ(sonra.st_ino, once.st_ino);
  EXPECT_EQ(sonra.st_mode, once.st_mode);
  EXPECT_FALSE(QFile::exists(Program(startup::kCiftDegisimi)));
  EXPECT_TRUE(startup::YarimKalanDegisimiBitir(ProgramKlasoru()).ok());
  OturumAcik();
}

void Klasor(const QString& yol) { ASSERT_TRUE(QDir().mkpath(yol)); }
void Dosya(const QString& yol) {
  QFile f(yol);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("kullanicinin");
}

INSTANTIATE_TEST_SUITE_P(
    Adlar, Engeller,
    ::testing::Values(Engel{"kept_name_a_folder", "ygs.onceki.mdb", Klasor, true},
                      Engel{"kept_name_a_link", "dbs.onceki.mdb",
                            [](const QString& yol) { ASSERT_TRUE(QFile::link(yol + ".yok", yol)); },
                            true},
                      Engel{"a_users_ygs_mdb_yeni", "ygs.mdb.yeni", Dosya, false},
                      Engel{"a_journal_of_the_new_copys_name", "dbs.mdb.yeni-wal", Dosya, false},
                      // SQLite would read it into the kept file the restore makes there.
                      Engel{"a_stray_journal_where_a_kept_file_is_made", "dbs.onceki.mdb-journal",
                            Dosya, false, "dbs.onceki.mdb"}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

// --- Names the compaction must have to itself
// ------------------------------------------------------------------------

class DuzenlemeEngelleri : public BakimTesti, public ::testing::WithParamInterface<Engel> {};

// A user's file under a name the compaction makes its own files under, which no record of an
// earlier run names as that run's, stays as it is: the whole run is refused before it touches
// anything, and runs once the name is free.
TEST_P(DuzenlemeEngelleri, RefuseTheCompactionBeforeItTouchesAnything) {
  const Engel& e = GetParam();
  SinavEkle("1");
  Duzenle(yedek.path());
  SinavEkle("2");
  if (e.kaldir) {
    ASSERT_TRUE(QFile::remove(Program(e.kaldir)));
  }
  const QString yol = Program(e.dosya);
  e.koy(yol);
  struct stat once {};
  ASSERT_EQ(::lstat(QFile::encodeName(yol).constData(), &once), 0);
  const QStringList adlarOnce =
      QDir(klasor.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
  dialogs->clear();
  Duzenle(yedek.path(), {ui::Answer::Yes});

  EXPECT_EQ(dialogs->messages(), QStringList{e.duzDegil ? admin::DuzDosyaDegilMesaji(yol)
                                                        : admin::AdKullanimdaMesaji(yol)});
  EXPECT_EQ(dialogs->pendingAnswers(), 2) << "the backup folder is not asked for";
  EXPECT_EQ(kabuk.durum, kTamamlanamadi);
  EXPECT_FALSE(kabuk.kilitli);
  struct stat sonra {};
  ASSERT_EQ(::lstat(QFile::encodeName(yol).constData(), &sonra), 0);
  EXPECT_EQ(sonra.st_ino, once.st_ino);
  EXPECT_EQ(sonra.st_mode, once.st_mode);
  if (S_ISREG(sonra.st_mode)) {
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "kullanicinin");
  }
  EXPECT_EQ(QDir(klasor.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
            adlarOnce);
  EXPECT_EQ(Cift(), "1,2 | 1,2");
  EXPECT_EQ(YedekCifti(), "1 | 1");
  OturumAcik();

  ASSERT_TRUE(QFileInfo(yol).isDir() ? QDir(yol).removeRecursively() : QFile::remove(yol));
  dialogs->clear();
  Duzenle(yedek.path(), {ui::Answer::Yes});
  EXPECT_TRUE(dialogs->messages().isEmpty()) << Metin(dialogs->messages());
  EXPECT_EQ(kabuk.durum, kTamamlandi);
  EXPECT_EQ(Icerik(Program("ossyedek.mdb")) + " | " + Icerik(Program("dbsyedek.mdb")), "1,2 | 1,2");
  EXPECT_TRUE(AraDosyalar(klasor.path()).isEmpty()) << Metin(AraDosyalar(klasor.path()));
}

void Baglanti(const QString& yol) { ASSERT_TRUE(QFile::link(yol + ".yok", yol)); }

INSTANTIATE_TEST_SUITE_P(
    Adlar, DuzenlemeEngelleri,
    ::testing::Values(
        Engel{"a_users_ossjafu_mdb", "ossjafu.mdb", Dosya, false},
        Engel{"a_journal_of_the_compacted_name", "ossjafu.mdb-wal", Dosya, false},
        Engel{"a_folder_under_the_compacted_name", "ossjafu.mdb", Klasor, true},
        Engel{"a_users_file_under_the_records_name", admin::kSikistirmaKaydi, Dosya, false},
        Engel{"a_link_under_the_records_name", admin::kSikistirmaKaydi, Baglanti, true},
        Engel{"a_folder_under_a_previous_copys_name", "dbsyedek.mdb", Klasor, true, "dbsyedek.mdb"},
        // SQLite would read it into the previous copy the compaction makes there.
        Engel{"a_stray_journal_where_a_previous_copy_is_made", "ossyedek.mdb-wal", Dosya, false,
              "ossyedek.mdb"}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

// The record a killed run leaves names what that run made: the next run removes it and compacts,
// and a user's file under a name the compaction does not use ("ossyedek.mdb.yeni" is what a
// Turkish user may call a new copy) stays.
TEST_F(BakimTesti, AKilledCompactionsLeftoversGoAndAUsersFileStays) {
  GTEST_FLAG_SET(death_test_style, "fast");  // the child works on this test's folders
  SinavEkle("1");
  Duzenle(std::nullopt);
  SinavEkle("2");
  admin::VeritabanlariniKapat(oturum);
  EXPECT_EXIT(
      {
        startup::VeritabanlariniAc(oturum);
        BakimKancasiKur(Kanca(BakimAdimi::CanliOncesi, "ygs.mdb", true));
        Duzenle(std::nullopt);
        std::_Exit(0);
      },
      ::testing::KilledBySignal(SIGKILL), "");
  const QStringList kalan{"ossjafu.mdb", "ossjafu.mdb-shm", "ossjafu.mdb-wal",
                          admin::kSikistirmaKaydi};
  ASSERT_EQ(AraDosyalar(klasor.path()), kalan);
  ASSERT_TRUE(startup::VeritabanlariniAc(oturum).tamam);

  const QString kendi = Program("ossyedek.mdb.yeni");
  Dosya(kendi);
  dialogs->clear();
  Duzenle(std::nullopt);
  EXPECT_TRUE(dialogs->messages().isEmpty()) << Metin(dialogs->messages());
  EXPECT_EQ(kabuk.durum, kTamamlandi);
  EXPECT_EQ(Cift(), "1,2 | 1,2");
  EXPECT_EQ(Icerik(Program("ossyedek.mdb")) + " | " + Icerik(Program("dbsyedek.mdb")), "1,2 | 1,2");
  EXPECT_EQ(AraDosyalar(klasor.path()), QStringList{"ossyedek.mdb.yeni"});
  QFile f(kendi);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "kullanicinin");
  OturumAcik();
}

}  // namespace
}  // namespace admintest
