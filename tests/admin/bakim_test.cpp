// Compaction with backup and restore from a backup: the live pair is whole and never mixed after
// any failure or kill, failures say so, and the session works on afterwards.
#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ostream>

#include "admin/dosya_duzenle.h"
#include "admin/yedekten_geri_yukle.h"
#include "bakim_fixture.h"
#include "startup/baslat.h"
#include "startup/cift_degisimi.h"

namespace admintest {
namespace {

using admin::AdimHataMesaji;
using startup::BakimAdimi;
using startup::BakimKancasiKur;

// What a swap of the pair leaves on its way: its marker, the new files not yet renamed, the
// current files' second names.
QStringList DegisimArtiklari(const QString& klasor) {
  QStringList kalan;
  for (const QString& ad :
       QDir(klasor).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::System))
    if (ad.startsWith(startup::kCiftDegisimi) || ad.endsWith(".eski.yeni") ||
        QStringList{"ygs.mdb.yeni", "dbs.mdb.yeni", "ygs.onceki.mdb.yeni", "dbs.onceki.mdb.yeni"}
            .contains(ad))
      kalan << ad;
  return kalan;
}

// --- Compaction --------------------------------------------------------------------------------

TEST_F(BakimTesti, CompactionKeepsThePreviousFilesAndCopiesBothToTheBackupFolder) {
  SinavEkle("1");
  Duzenle(yedek.path());
  EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join('|').toStdString();
  EXPECT_EQ(Cift(), "1 | 1");
  EXPECT_EQ(Icerik(Program("ossyedek.mdb")), "1");
  EXPECT_EQ(Icerik(Program("dbsyedek.mdb")), "1");
  EXPECT_EQ(YedekCifti(), "1 | 1");
  EXPECT_EQ(kabuk.durumlar, QStringList({QString::fromUtf8(admin::kDuzenlemeYapiliyor), kTamamlandi}));
  EXPECT_FALSE(kabuk.kilitli);
  EXPECT_EQ(kabuk.kilitlemeler, 1);
  EXPECT_TRUE(AraDosyalar(klasor.path()).isEmpty()) << AraDosyalar(klasor.path()).join(' ').toStdString();
  EXPECT_TRUE(AraDosyalar(yedek.path()).isEmpty());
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

TEST_F(BakimTesti, AFolderThatCannotTakeTheBackupIsAFailureAfterTheCompaction) {
  SinavEkle("1");
  for (const QString& girilen : {yedek.file("yok"), klasor.path(), QStringLiteral(".")}) {
    dialogs->clear();
    Duzenle(girilen);
    const QString mesaj = QStringList{"Bir hata oluştu. Muhtemel sebepler:", "1 - Sürücü hazır değil ya da dolu olabilir",
                                      "2 - Girmiş olduğunuz klasör adı yanlış olabilir",
                                      "Dosya düzenlendi ancak yedek alınamadı"}
                              .join(ui::SatirSonu);
    EXPECT_EQ(dialogs->messages(), QStringList{mesaj}) << girilen.toStdString();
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
    EXPECT_EQ(kabuk.durumlar.mid(kabuk.durumlar.size() - 2), QStringList({kTamamlanamadi, kGeriTamamlanamadi}));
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
  EXPECT_TRUE(dialogs->messages().back().startsWith(QString::fromUtf8(startup::kOnemliDosyaSilinmis)));
  EXPECT_EQ(kabuk.programBitirmeler, 1);
  EXPECT_NE(kabuk.durum, kTamamlandi);
  EXPECT_TRUE(kabuk.kilitli);  // nothing may run on the closed session
}

TEST_F(BakimTesti, ACompactedCopyThatLostARowIsNeverPutInPlace) {
  SinavEkle("1");
  Duzenle(std::nullopt);
  SinavEkle("2");
  // Something spoils the compacted copy between its writing and its verification.
  BakimKancasiKur([ilk = true](BakimAdimi adim, const QString& yol) mutable {
    if (adim != BakimAdimi::SikistirmaSonrasi || !std::exchange(ilk, false)) return true;
    std::unique_ptr<db::Database> vt = db::Database::Open(yol);
    std::unique_ptr<db::Recordset> sabit = vt->OpenRecordset("sabit");
    sabit->MoveLast();
    return sabit->Delete().ok();
  });
  dialogs->clear();
  Duzenle(std::nullopt);
  EXPECT_EQ(dialogs->messages(), QStringList{AdimHataMesaji("ygs.mdb", admin::kDogrulama)});
  EXPECT_EQ(Cift(), "1,2 | 1,2");
  EXPECT_EQ(Icerik(Program("ossyedek.mdb")), "1");
  EXPECT_EQ(Icerik(Program("dbsyedek.mdb")), "1,2");
  EXPECT_EQ(kabuk.durum, kTamamlanamadi);
}

// --- Injected failures ----------------------------------------------------------------------------

struct Hata {
  const char* ad;
  BakimAdimi adim;
  const char* dosya;      // the file the failing step names
  const char* mesajDosyasi;
  const char* mesajAdimi;
  bool ygsEski, dbsEski;  // that database's compaction failed: its previous copy stays old
  bool yedekEski;         // the copies in the backup folder stay the old pair
  bool engel = false;     // a folder where the copy would go: the swap refuses it by name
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
  if (QString::fromUtf8(h.ad) == "salt okunur hedef") {
    // Where the copy would go, something the program cannot write over.
    ASSERT_TRUE(QDir(yedek.path()).mkpath("ygs.mdb.yeni/dolu"));
  } else {
    BakimKancasiKur(Kanca(h.adim, QString::fromUtf8(h.dosya)));
  }
  Duzenle(yedek.path(), {ui::Answer::Yes});

  const QString beklenen = h.engel ? admin::DuzDosyaDegilMesaji(Yedek("ygs.mdb.yeni"))
                                   : AdimHataMesaji(h.mesajDosyasi, h.mesajAdimi);
  EXPECT_TRUE(dialogs->messages().contains(beklenen))
      << dialogs->messages().join('|').toStdString();
  // Compacted, only the copy failing: the line says so, as the message does.
  EXPECT_EQ(kabuk.durum, h.ygsEski || h.dbsEski ? kTamamlanamadi : kYedekYok);
  EXPECT_FALSE(kabuk.durumlar.contains(kTamamlandi));
  EXPECT_FALSE(kabuk.kilitli);
  EXPECT_EQ(Cift(), "1,2 | 1,2");
  EXPECT_EQ(Icerik(Program("ossyedek.mdb")), h.ygsEski ? "1" : "1,2");
  EXPECT_EQ(Icerik(Program("dbsyedek.mdb")), h.dbsEski ? "1" : "1,2");
  EXPECT_EQ(YedekCifti(), h.yedekEski ? "1 | 1" : "1,2 | 1,2");
  EXPECT_TRUE(AraDosyalar(klasor.path()).isEmpty()) << AraDosyalar(klasor.path()).join(' ').toStdString();
  QStringList yedekteKalan = AraDosyalar(yedek.path());
  yedekteKalan.removeAll("ygs.mdb.yeni");  // the planted obstacle
  EXPECT_TRUE(yedekteKalan.isEmpty()) << yedekteKalan.join(' ').toStdString();
  OturumAcik();
}

using A = BakimAdimi;
INSTANTIATE_TEST_SUITE_P(
    Adimlar, DuzenlemeHatasi,
    ::testing::Values(Hata{"ygs sikistirma oncesi", A::SikistirmaOncesi, "ygs.mdb", "ygs.mdb",
                           admin::kSikistirma, true, false, false},
                      Hata{"dbs sikistirma oncesi", A::SikistirmaOncesi, "dbs.mdb", "dbs.mdb",
                           admin::kSikistirma, false, true, false},
                      Hata{"sikistirma sonrasi", A::SikistirmaSonrasi, "ossjafu.mdb", "ygs.mdb",
                           admin::kSikistirma, true, false, false},
                      Hata{"dogrulama sonrasi", A::DogrulamaSonrasi, "ossjafu.mdb", "ygs.mdb",
                           admin::kDogrulama, true, false, false},
                      Hata{"ygs adlandirmalar arasi", A::AdlandirmaOncesi, "ygs.mdb", "ygs.mdb",
                           admin::kYerineKoyma, true, false, false},
                      Hata{"dbs adlandirmalar arasi", A::AdlandirmaOncesi, "dbs.mdb", "dbs.mdb",
                           admin::kYerineKoyma, false, true, false},
                      // The live file is compacted already: it gets its earlier state back.
                      Hata{"ygs onceki kopya oncesi", A::AdlandirmalarArasi, "ossyedek.mdb",
                           "ygs.mdb", admin::kYedekleme, true, false, false},
                      Hata{"dbs onceki kopya oncesi", A::AdlandirmalarArasi, "dbsyedek.mdb",
                           "dbs.mdb", admin::kYedekleme, false, true, false},
                      Hata{"ygs kopyasi yarida", A::KopyaYarisi, "ygs.mdb.yeni", "ygs.mdb",
                           admin::kYedekleme, false, false, true},
                      Hata{"dbs kopyasi yarida", A::KopyaYarisi, "dbs.mdb.yeni", "dbs.mdb",
                           admin::kYedekleme, false, false, true},
                      Hata{"yedekte ilk ad", A::OncekilerKonduktan, "ygs.mdb", "ygs.mdb",
                           admin::kYerineKoyma, false, false, true},
                      Hata{"yedekte iki ad arasi", A::CiftArasi, "dbs.mdb", "dbs.mdb",
                           admin::kYerineKoyma, false, false, true},
                      Hata{"salt okunur hedef", A::KopyaYarisi, "", "ygs.mdb", admin::kYedekleme,
                           false, false, true, true}),
    [](const auto& bilgi) {
      std::string ad = bilgi.param.ad;
      for (char& c : ad)
        if (c == ' ') c = '_';
      return ad;
    });

// --- Restore ----------------------------------------------------------------------------------------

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
  EXPECT_EQ(Icerik(Program("ygs.onceki.mdb")) + " | " + Icerik(Program("dbs.onceki.mdb")), "1,2 | 1,2");
  EXPECT_EQ(Icerik(Program("ossyedek.mdb")), "1");  // untouched
  EXPECT_EQ(YedekCifti(), "1 | 1");
  EXPECT_EQ(kabuk.durumlar.mid(kabuk.durumlar.size() - 2),
            QStringList({QString::fromUtf8(admin::kGeriYukleniyor), kGeriTamamlandi}));
  EXPECT_EQ(kabuk.baglam.SinavNoOSS, baglamOncesi);
  EXPECT_FALSE(kabuk.kilitli);
  EXPECT_TRUE(AraDosyalar(klasor.path()).isEmpty());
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
  EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(" | ").toStdString();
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
  // A name of the program folder the swap refuses because something not a plain file bears it.
  const char* duzDegil = nullptr;
};

void PrintTo(const GeriYuklemeHatasi& h, std::ostream* os) { *os << h.ad; }

class GeriYuklemeHatalari : public BakimTesti, public ::testing::WithParamInterface<GeriYuklemeHatasi> {};

TEST_P(GeriYuklemeHatalari, RestoreNothingAndSaySo) {
  // An earlier restore, whose kept pair outlives every restore that fails.
  OncekiCiftiHazirla();
  GetParam().hazirla(*this);
  GeriYukle(yedek.path());
  QString mesaj = GetParam().mesaj;
  if (GetParam().duzDegil) mesaj = admin::DuzDosyaDegilMesaji(Program(GetParam().duzDegil));
  if (GetParam().neden)
    mesaj += "\n" + QString::fromUtf8(GetParam().neden).arg(Yedek(GetParam().yedekDosyasi));
  EXPECT_EQ(dialogs->messages(), QStringList{mesaj})
      << dialogs->messages().join(" | ").toStdString();
  EXPECT_EQ(Cift(), "1,3 | 1,3");
  EXPECT_EQ(kabuk.durum, kGeriTamamlanamadi);
  EXPECT_FALSE(kabuk.kilitli);
  EXPECT_EQ(OncekiCift(), "1,2 | 1,2");
  QStringList kalan = AraDosyalar(klasor.path());
  kalan.removeAll("dbs.mdb.yeni");  // the planted obstacle
  EXPECT_TRUE(kalan.isEmpty()) << kalan.join(' ').toStdString();
  OturumAcik();
}

// Changes a database file as another tool would, behind the catalogue.
void Sql(const QString& yol, const char* sql) {
  sqlite3* ham = nullptr;
  ASSERT_EQ(sqlite3_open(yol.toUtf8().constData(), &ham), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(ham, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(ham);
  sqlite3_close(ham);
}

const QString kGeriYuklenemedi = QStringList{"Bir hata oluştu. Muhtemel sebepler:",
                                             "1 - Sürücü hazır değil ya da dolu olabilir",
                                             "2 - Girmiş olduğunuz klasör adı yanlış olabilir",
                                             "Yedek geri yüklenemedi"}
                                     .join(ui::SatirSonu);

INSTANTIATE_TEST_SUITE_P(
    Durumlar, GeriYuklemeHatalari,
    ::testing::Values(
        GeriYuklemeHatasi{"yalniz_ygs", [](BakimTesti& t) { QFile::remove(t.Yedek("dbs.mdb")); },
                          kGeriYuklenemedi},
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
        GeriYuklemeHatasi{"dbs_cevap_yok",
                          [](BakimTesti& t) {
                            ASSERT_TRUE(db::Database::Open(t.Yedek("dbs.mdb"))->DeleteTable("cevap").ok());
                          },
                          AdimHataMesaji("dbs.mdb", admin::kDogrulama), "dbs.mdb",
                          "%1: cevap tablosu yok"},
        GeriYuklemeHatasi{"kagit_tablosunda_fazla_alan",
                          [](BakimTesti& t) {
                            Sql(t.Yedek("ygs.mdb"), "ALTER TABLE OSGECICI ADD COLUMN fazla TEXT");
                          },
                          AdimHataMesaji("ygs.mdb", admin::kDogrulama), "ygs.mdb",
                          "%1: OSGECICI tablosunda fazladan fazla alanı var"},
        GeriYuklemeHatasi{
            "ygs_kopyasi_yarida",
            [](BakimTesti&) { BakimKancasiKur(Kanca(BakimAdimi::KopyaYarisi, "ygs.mdb.yeni")); },
            AdimHataMesaji("ygs.mdb", admin::kYerineKoyma)},
        GeriYuklemeHatasi{
            "dbs_kopyasi_yarida",
            [](BakimTesti&) { BakimKancasiKur(Kanca(BakimAdimi::KopyaYarisi, "dbs.mdb.yeni")); },
            AdimHataMesaji("dbs.mdb", admin::kYerineKoyma)},
        GeriYuklemeHatasi{
            "ilk_ad_oncesi",
            [](BakimTesti&) { BakimKancasiKur(Kanca(BakimAdimi::OncekilerKonduktan, "ygs.mdb")); },
            AdimHataMesaji("ygs.mdb", admin::kYerineKoyma)},
        GeriYuklemeHatasi{
            "iki_ad_arasi",
            [](BakimTesti&) { BakimKancasiKur(Kanca(BakimAdimi::CiftArasi, "dbs.mdb")); },
            AdimHataMesaji("dbs.mdb", admin::kYerineKoyma)},
        GeriYuklemeHatasi{"yazilamayan_hedef",
                          [](BakimTesti& t) {
                            ASSERT_TRUE(QDir(t.ProgramKlasoru()).mkpath("dbs.mdb.yeni/dolu"));
                          },
                          QString(), nullptr, nullptr, "dbs.mdb.yeni"}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

// --- Hard kills -----------------------------------------------------------------------------------

struct Oldurme {
  const char* ad;
  bool geriYukleme;  // the restore; else the compaction with backup
  BakimAdimi adim;
  const char* dosya;
};

void PrintTo(const Oldurme& o, std::ostream* os) { *os << o.ad; }

class Oldurmeler : public BakimTesti, public ::testing::WithParamInterface<Oldurme> {};

TEST_P(Oldurmeler, LeaveBothDatabasesWholeEachOldOrNew) {
  GTEST_FLAG_SET(death_test_style, "fast");  // the child works on this test's folders
  const Oldurme& o = GetParam();
  SinavEkle("1");
  Duzenle(yedek.path());
  SinavEkle("2");
  if (o.geriYukleme) {
    // An earlier restore, whose kept pair stays until this one has put its own in place.
    GeriYukle(yedek.path());
    ASSERT_EQ(OncekiCift(), "1,2 | 1,2");
    SinavEkle("3");
  }
  // The child opens the session of its own; the parent holds no connection across the fork.
  admin::VeritabanlariniKapat(oturum);
  EXPECT_EXIT(
      {
        startup::VeritabanlariniAc(oturum);
        BakimKancasiKur(Kanca(o.adim, QString::fromUtf8(o.dosya), true));
        if (o.geriYukleme) GeriYukle(yedek.path());
        else Duzenle(yedek.path(), {ui::Answer::Yes});
        std::_Exit(0);
      },
      ::testing::KilledBySignal(SIGKILL), "");

  // A compaction cut off within a database leaves its record, which names what it made on its
  // way; the backup copy starts once both records are gone.
  const bool sikistirirkenKesildi =
      !o.geriYukleme && o.adim != BakimAdimi::KopyaYarisi && o.adim != BakimAdimi::CiftArasi;
  EXPECT_EQ(QFileInfo::exists(Program(admin::kSikistirmaKaydi)), sikistirirkenKesildi);

  // The next start first finishes or undoes a swap the kill cut off, and removes what the swap
  // left on its way, also a copy made before its marker; the pair is never mixed.
  ASSERT_TRUE(startup::YarimKalanDegisimiBitir(ProgramKlasoru()).ok());
  EXPECT_TRUE(DegisimArtiklari(ProgramKlasoru()).isEmpty())
      << DegisimArtiklari(ProgramKlasoru()).join(' ').toStdString();
  const QString ygs = Icerik(Program("ygs.mdb")), dbs = Icerik(Program("dbs.mdb"));
  const QStringList olabilir = o.geriYukleme ? QStringList{"1", "1,3"} : QStringList{"1,2"};
  EXPECT_TRUE(olabilir.contains(ygs)) << ygs.toStdString();
  EXPECT_EQ(ygs, dbs);
  if (o.geriYukleme) {
    EXPECT_EQ(OncekiCift(), ygs == "1" ? "1,3 | 1,3" : "1,2 | 1,2");
    if (o.adim == BakimAdimi::CiftArasi) {
      EXPECT_EQ(ygs, "1") << "the verified second file is put beside the first";
    }
  }
  // The start never looks at a backup drive: a swap cut off there (its marker is written before
  // its copies) waits for the next step that reads or writes that folder.
  const bool yedekteKesildi =
      !o.geriYukleme && (o.adim == BakimAdimi::CiftArasi || o.adim == BakimAdimi::KopyaYarisi);
  EXPECT_EQ(QFileInfo::exists(Yedek(startup::kCiftDegisimi)), yedekteKesildi);
  if (!yedekteKesildi) {
    EXPECT_EQ(Icerik(Yedek("ygs.mdb")), Icerik(Yedek("dbs.mdb")))
        << "the backup pair is one pair too";
  }
  EXPECT_NE(Icerik(Program("ossyedek.mdb")), "!");
  EXPECT_NE(Icerik(Program("dbsyedek.mdb")), "!");

  // The program starts on what is left, and the same step run again finishes it.
  const startup::BaslangicSonucu sonuc = startup::VeritabanlariniAc(oturum);
  ASSERT_TRUE(sonuc.tamam) << sonuc.Mesaj().toStdString();
  if (o.geriYukleme) {
    GeriYukle(yedek.path());
    EXPECT_EQ(kabuk.durum, kGeriTamamlandi);
    EXPECT_EQ(Cift(), "1 | 1");
    EXPECT_EQ(OncekiCift(), ygs == "1" ? "1 | 1" : "1,3 | 1,3");
  } else {
    // The next compaction removes what the record names and keeps the pair as it found it.
    Duzenle(yedek.path(), {ui::Answer::Yes});
    EXPECT_EQ(kabuk.durum, kTamamlandi);
    EXPECT_EQ(Cift(), "1,2 | 1,2");
    EXPECT_EQ(Icerik(Program("ossyedek.mdb")) + " | " + Icerik(Program("dbsyedek.mdb")),
              "1,2 | 1,2");
    EXPECT_EQ(YedekCifti(), "1,2 | 1,2");
  }
  EXPECT_TRUE(AraDosyalar(klasor.path()).isEmpty()) << AraDosyalar(klasor.path()).join(' ').toStdString();
  EXPECT_TRUE(AraDosyalar(yedek.path()).isEmpty()) << AraDosyalar(yedek.path()).join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Adimlar, Oldurmeler,
    ::testing::Values(Oldurme{"sikistirma_oncesi", false, A::SikistirmaOncesi, "ygs.mdb"},
                      Oldurme{"sikistirma_sonrasi", false, A::SikistirmaSonrasi, "ossjafu.mdb"},
                      Oldurme{"dogrulama_sonrasi", false, A::DogrulamaSonrasi, "ossjafu.mdb"},
                      Oldurme{"adlandirmalar_arasi", false, A::AdlandirmaOncesi, "ygs.mdb"},
                      Oldurme{"onceki_kopya_oncesi", false, A::AdlandirmalarArasi, "ossyedek.mdb"},
                      Oldurme{"dbs_sikistirma_oncesi", false, A::SikistirmaOncesi, "dbs.mdb"},
                      Oldurme{"dbs_adlandirmalar_arasi", false, A::AdlandirmaOncesi, "dbs.mdb"},
                      Oldurme{"dbs_onceki_kopya_oncesi", false, A::AdlandirmalarArasi,
                              "dbsyedek.mdb"},
                      Oldurme{"yedek_kopyasi_yarida", false, A::KopyaYarisi, "dbs.mdb.yeni"},
                      Oldurme{"yedekte_iki_ad_arasi", false, A::CiftArasi, "dbs.mdb"},
                      Oldurme{"geri_kopya_yarida", true, A::KopyaYarisi, "ygs.mdb.yeni"},
                      Oldurme{"geri_ilk_ad_oncesi", true, A::OncekilerKonduktan, "ygs.mdb"},
                      Oldurme{"geri_iki_ad_arasi", true, A::CiftArasi, "dbs.mdb"}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

// --- A swap that cannot finish
// ----------------------------------------------------------------------

// Renames that fail as on a disk that starts failing: from the first one onto `ilk` (a bare name,
// or a full path) on, every rename onto one of the names `sonra` (every rename, when it is empty).
startup::AdKancasi BozulanAdlar(QString ilk, QStringList sonra = {}) {
  return [ilk, sonra, bozuk = false](const QString&, const QString& hedef) mutable {
    const QString ad = QFileInfo(hedef).fileName();
    bozuk = bozuk || ad == ilk || hedef == ilk;
    return !bozuk || (!sonra.isEmpty() && !sonra.contains(ad));
  };
}

struct Yarim {
  const char* ad;
  QString ilk;
  QStringList sonra;
  const char* kesikCift;  // "ygs | dbs" the restore leaves
  bool yarimMesaji;       // the pair may be half-changed; else the kept files' names failed
  const char* sonCift;    // once the next start has resolved it
  const char* sonOnceki;
};

void PrintTo(const Yarim& y, std::ostream* os) { *os << y.ad; }

class YarimKalanlar : public BakimTesti, public ::testing::WithParamInterface<Yarim> {};

// A restore whose swap can neither finish nor be undone, or whose kept files cannot take their
// names, never says it finished: its marker stays, every copy is kept, the message says so, and
// the program ends without opening the pair. The next start puts the pair right.
TEST_P(YarimKalanlar, KeepTheMarkerAndEveryCopyAndEndTheProgram) {
  const Yarim& y = GetParam();
  OncekiCiftiHazirla();
  startup::AdKancasiKur(BozulanAdlar(y.ilk, y.sonra));
  GeriYukle(yedek.path());
  startup::AdKancasiKur({});

  const QString kapanis = QString::fromUtf8(admin::kDegisimSonrakiAcilista);
  const QString mesaj =
      y.yarimMesaji
          ? QStringList{"dbs.mdb yerine konamadı ve ygs.mdb eski hâline döndürülemedi.",
                        ProgramKlasoru() +
                            " klasöründeki ygs.mdb ile dbs.mdb yarı yarıya değiştirilmiş olabilir:",
                        "ygs.mdb: yerine konan yeni dosya",
                        "ygs.onceki.mdb.yeni: ygs.mdb dosyasının eski hâli",
                        "dbs.mdb: eski hâli, değişmedi",
                        "dbs.mdb.yeni: yerine konamayan yeni dosya",
                        "Hiçbir dosya silinmedi.",
                        kapanis}
                .join(ui::SatirSonu)
          : "Yarım kalan dosya değişimi tamamlanamadı: " + Program("ygs.onceki.mdb") +
                ui::SatirSonu + kapanis;
  EXPECT_EQ(dialogs->messages(), QStringList{mesaj});
  EXPECT_EQ(kabuk.durum, kGeriTamamlanamadi);
  EXPECT_EQ(kabuk.programBitirmeler, 1);
  EXPECT_TRUE(kabuk.kilitli) << "nothing may run on the closed session";
  EXPECT_FALSE(oturum.VeriTabaniYgs) << "the pair is not opened";
  EXPECT_TRUE(QFile::exists(Program(startup::kCiftDegisimi)));
  EXPECT_EQ(Cift(), y.kesikCift);

  ASSERT_TRUE(startup::YarimKalanDegisimiBitir(ProgramKlasoru()).ok());
  EXPECT_EQ(Cift(), y.sonCift);
  EXPECT_EQ(OncekiCift(), y.sonOnceki);
  EXPECT_TRUE(DegisimArtiklari(ProgramKlasoru()).isEmpty())
      << DegisimArtiklari(ProgramKlasoru()).join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Adlar, YarimKalanlar,
    ::testing::Values(
        // The undo's marker cannot be written either: the marker left says "finish".
        Yarim{"geri_alma_yazilamadi", "dbs.mdb", {}, "1 | 1,3", true, "1 | 1", "1,3 | 1,3"},
        // The undo is written but the first file cannot go back: the next start undoes it.
        Yarim{"ilki_geri_konamadi",
              "dbs.mdb",
              {"dbs.mdb", "ygs.mdb"},
              "1 | 1,3",
              true,
              "1,3 | 1,3",
              "1,2 | 1,2"},
        Yarim{"saklananlar_konamadi", "ygs.onceki.mdb", {}, "1 | 1", false, "1 | 1", "1,3 | 1,3"}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

// The same in a backup folder: the program folder's pair was never touched, so the session goes
// on; the backup folder's marker waits for the next step that uses that folder.
TEST_F(BakimTesti, ABackupCopyThatCanNeitherFinishNorBeUndoneLeavesItsMarkerThere) {
  SinavEkle("1");
  Duzenle(yedek.path());
  SinavEkle("2");
  dialogs->clear();
  startup::AdKancasiKur(BozulanAdlar(Yedek("dbs.mdb")));
  Duzenle(yedek.path(), {ui::Answer::Yes});
  startup::AdKancasiKur({});
  ASSERT_EQ(dialogs->messages().size(), 1);
  EXPECT_TRUE(dialogs->messages()[0].startsWith(
      "dbs.mdb yerine konamadı ve ygs.mdb eski hâline döndürülemedi." + ui::SatirSonu +
      yedek.path() + " klasöründeki ygs.mdb ile dbs.mdb yarı yarıya değiştirilmiş olabilir:"))
      << dialogs->messages()[0].toStdString();
  EXPECT_TRUE(dialogs->messages()[0].endsWith(ui::SatirSonu +
                                              QString::fromUtf8(admin::kYedekteDegisimKaldi)));
  EXPECT_EQ(kabuk.durum, kYedekYok);
  EXPECT_EQ(kabuk.programBitirmeler, 0);
  OturumAcik();
  EXPECT_EQ(YedekCifti(), "1,2 | 1");
  EXPECT_TRUE(QFile::exists(Yedek(startup::kCiftDegisimi)));

  // The next backup finishes the one cut off, then writes its own.
  SinavEkle("3");
  dialogs->clear();
  Duzenle(yedek.path(), {ui::Answer::Yes});
  EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join('|').toStdString();
  EXPECT_EQ(YedekCifti(), "1,2,3 | 1,2,3");
  EXPECT_TRUE(AraDosyalar(yedek.path()).isEmpty())
      << AraDosyalar(yedek.path()).join(' ').toStdString();
}

// --- Names the swap must have to itself
// ---------------------------------------------------------------

struct Engel {
  const char* ad;
  const char* dosya;  // in the program folder
  std::function<void(const QString& yol)> koy;
  bool duzDegil;  // refused as no plain file; else as a file no marker names as the swap's
};

void PrintTo(const Engel& e, std::ostream* os) { *os << e.ad; }

class Engeller : public BakimTesti, public ::testing::WithParamInterface<Engel> {};

// Before its first copy the restore makes sure that every name it replaces holds a plain file or
// nothing, and that the names it makes its own files under are free: otherwise it says which and
// touches nothing, so that it never reports a swap it could not finish.
TEST_P(Engeller, RefuseTheRestoreBeforeItTouchesAnything) {
  const Engel& e = GetParam();
  OncekiCiftiHazirla();
  const QString yol = Program(e.dosya);
  QFile::remove(yol);
  e.koy(yol);
  struct stat once {};
  ASSERT_EQ(::lstat(QFile::encodeName(yol).constData(), &once), 0);
  dialogs->clear();
  GeriYukle(yedek.path());
  EXPECT_EQ(dialogs->messages(), QStringList{e.duzDegil ? admin::DuzDosyaDegilMesaji(yol)
                                                        : admin::AdKullanimdaMesaji(yol)});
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
                      Engel{"a_journal_of_the_new_name", "dbs.mdb.yeni-wal", Dosya, false},
                      Engel{"a_users_second_name", "ygs.onceki.mdb.yeni", Dosya, false}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

// --- Names the compaction must have to itself
// ------------------------------------------------------------------------

class DuzenlemeEngelleri : public BakimTesti, public ::testing::WithParamInterface<Engel> {};

// A user's file under a name the compaction makes its own files under ("ossyedek.mdb.yeni" is what
// a Turkish user may call a new copy), which no record of an earlier run names as that run's,
// stays as it is: the whole run is refused before it touches anything, and runs once the name
// is free.
TEST_P(DuzenlemeEngelleri, RefuseTheCompactionBeforeItTouchesAnything) {
  const Engel& e = GetParam();
  SinavEkle("1");
  Duzenle(yedek.path());
  SinavEkle("2");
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
  EXPECT_EQ(Icerik(Program("ossyedek.mdb")) + " | " + Icerik(Program("dbsyedek.mdb")), "1 | 1");
  EXPECT_EQ(YedekCifti(), "1 | 1");
  OturumAcik();

  ASSERT_TRUE(QFileInfo(yol).isDir() ? QDir(yol).removeRecursively() : QFile::remove(yol));
  dialogs->clear();
  Duzenle(yedek.path(), {ui::Answer::Yes});
  EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join('|').toStdString();
  EXPECT_EQ(kabuk.durum, kTamamlandi);
  EXPECT_EQ(Icerik(Program("ossyedek.mdb")) + " | " + Icerik(Program("dbsyedek.mdb")), "1,2 | 1,2");
  EXPECT_TRUE(AraDosyalar(klasor.path()).isEmpty())
      << AraDosyalar(klasor.path()).join(' ').toStdString();
}

void Baglanti(const QString& yol) { ASSERT_TRUE(QFile::link(yol + ".yok", yol)); }

INSTANTIATE_TEST_SUITE_P(
    Adlar, DuzenlemeEngelleri,
    ::testing::Values(
        Engel{"a_users_ossyedek_mdb_yeni", "ossyedek.mdb.yeni", Dosya, false},
        Engel{"a_users_dbsyedek_mdb_yeni", "dbsyedek.mdb.yeni", Dosya, false},
        Engel{"a_users_ossjafu_mdb", "ossjafu.mdb", Dosya, false},
        Engel{"a_journal_of_the_compacted_name", "ossjafu.mdb-wal", Dosya, false},
        Engel{"a_folder_under_the_compacted_name", "ossjafu.mdb", Klasor, true},
        Engel{"a_users_file_under_the_records_name", admin::kSikistirmaKaydi, Dosya, false},
        Engel{"a_link_under_the_records_name", admin::kSikistirmaKaydi, Baglanti, true}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

// The record a killed run leaves names what that run made for its own database, no more: a
// user's file under the other database's names refuses the next run, which then leaves what the
// killed run made too; once the name is free the run removes those and compacts.
TEST_F(BakimTesti, AKilledCompactionsRecordNamesOnlyWhatItsRunMade) {
  GTEST_FLAG_SET(death_test_style, "fast");  // the child works on this test's folders
  SinavEkle("1");
  Duzenle(std::nullopt);
  SinavEkle("2");
  admin::VeritabanlariniKapat(oturum);
  EXPECT_EXIT(
      {
        startup::VeritabanlariniAc(oturum);
        BakimKancasiKur(Kanca(BakimAdimi::AdlandirmaOncesi, "ygs.mdb", true));
        Duzenle(std::nullopt);
        std::_Exit(0);
      },
      ::testing::KilledBySignal(SIGKILL), "");
  const QStringList kalan{"ossjafu.mdb", "ossyedek.mdb.yeni", admin::kSikistirmaKaydi};
  ASSERT_EQ(AraDosyalar(klasor.path()), kalan);
  ASSERT_TRUE(startup::VeritabanlariniAc(oturum).tamam);

  const QString kendi = Program("dbsyedek.mdb.yeni");
  Dosya(kendi);
  dialogs->clear();
  Duzenle(std::nullopt);
  EXPECT_EQ(dialogs->messages(), QStringList{admin::AdKullanimdaMesaji(kendi)});
  EXPECT_EQ(kabuk.durum, kTamamlanamadi);
  EXPECT_EQ(AraDosyalar(klasor.path()), QStringList{"dbsyedek.mdb.yeni"} + kalan);
  EXPECT_EQ(Icerik(Program("ossyedek.mdb")), "1") << "the previous copy before the kill";

  ASSERT_TRUE(QFile::remove(kendi));
  dialogs->clear();
  Duzenle(std::nullopt);
  EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join('|').toStdString();
  EXPECT_EQ(kabuk.durum, kTamamlandi);
  EXPECT_EQ(Cift(), "1,2 | 1,2");
  EXPECT_EQ(Icerik(Program("ossyedek.mdb")) + " | " + Icerik(Program("dbsyedek.mdb")), "1,2 | 1,2");
  EXPECT_TRUE(AraDosyalar(klasor.path()).isEmpty())
      << AraDosyalar(klasor.path()).join(' ').toStdString();
  OturumAcik();
}

}  // namespace
}  // namespace admintest
