// A swap killed at any of its steps, after which another program changes the tables of one of its
// files (an index, a table, VACUUM, ANALYZE, PRAGMA optimize, even the schema version by hand)
// before anything settles it: the settlement still tells which of the swap's commits were made,
// leaves each pair one whole state with no journal of the swap's beside it, says which truly, and
// keeps what the other program wrote.
#include <sqlite3.h>

#include <QProcess>
#include <ostream>

#include "bakim_fixture.h"
#include "startup/cift_degisimi.h"
#include "support/izleyici_sureci.h"
#include "support/temp_folder.h"

namespace admintest {
namespace {

using startup::BakimAdimi;

struct Kesinti {
  const char* ad;
  bool geri;  // a restore; else the backup copy
  BakimAdimi adim;
  const char* dosya;                 // the file the step names; a backup folder's starts with "/"
  bool yeni;                         // the pair ends new
  const char* onceki = "1,2 | 1,2";  // a restore's kept pair once settled
};

void PrintTo(const Kesinti& k, std::ostream* os) { *os << k.ad; }

// What another program does to a file, through SQLite alone.
struct Degisiklik {
  const char* ad;
  const char* sql;  // nullptr: the schema version raised by one by hand
  bool tablo;       // leaves a table izleyici with one row
};
const Degisiklik kDegisiklikler[] = {
    {"an index", "CREATE INDEX izleyici_dizini ON sabit (s_no)", false},
    {"a table with a row", "CREATE TABLE izleyici (x); INSERT INTO izleyici VALUES (1)", true},
    {"VACUUM", "VACUUM", false},
    {"ANALYZE", "ANALYZE", false},
    {"PRAGMA optimize", "SELECT count(*) FROM sabit WHERE s_no = '1'; PRAGMA optimize=0x10002",
     false},
    {"the schema version raised by hand", nullptr, false},
};

void Degistir(const QString& yol, const Degisiklik& d) {
  sqlite3* ham = nullptr;
  ASSERT_EQ(sqlite3_open(QFile::encodeName(yol).constData(), &ham), SQLITE_OK);
  sqlite3_busy_timeout(ham, 5000);
  QByteArray sql = d.sql;
  if (!d.sql) {
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(ham, "PRAGMA schema_version", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    sql = "PRAGMA schema_version = " + QByteArray::number(sqlite3_column_int(st, 0) + 1);
    sqlite3_finalize(st);
  }
  EXPECT_EQ(sqlite3_exec(ham, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(ham);
  sqlite3_close(ham);
}

class KesikDegisimler : public BakimTesti, public ::testing::WithParamInterface<Kesinti> {};

TEST_P(KesikDegisimler, AreSettledByTheirMarksWhateverAnotherProgramDidSince) {
  const Kesinti& k = GetParam();
  OldurmeyeHazirla(k.geri);
  const QString kesik = DegisimdeOldur(k.geri, k.adim, k.dosya);
  ASSERT_TRUE(QFile::exists(QDir(kesik).filePath(startup::kCiftDegisimi)));

  const QString ciftYeni = k.geri ? "1 | 1" : "1,2 | 1,2";
  const QString ciftEski = k.geri ? "1,3 | 1,3" : "1 | 1";
  QStringList dosyalar{"ygs.mdb", "dbs.mdb"};
  if (k.geri)
    dosyalar << "ygs.onceki.mdb"
             << "dbs.onceki.mdb";
  for (const Degisiklik& d : kDegisiklikler)
    for (const QString& ad : dosyalar) {
      SCOPED_TRACE(QStringLiteral("%1 in %2").arg(QString::fromLatin1(d.ad), ad).toStdString());
      // Each on a copy of the folder as the kill left it, journals and all.
      testsupport::TempFolder k2;
      ASSERT_EQ(QProcess::execute("cp", {"-a", kesik + "/.", k2.path()}), 0);
      const QDir q(k2.path());
      const QString yol = q.filePath(ad);
      if (QFile::exists(yol)) {
        ASSERT_NO_FATAL_FAILURE(Degistir(yol, d));
      }
      startup::Cozum c;
      const db::Status s = startup::YarimKalanDegisimiBitir(k2.path(), &c);
      ASSERT_TRUE(s.ok()) << Metin(s.message());
      EXPECT_TRUE(c.vardi);
      EXPECT_EQ(c.yeni, k.yeni);
      const QString cift = Icerik(q.filePath("ygs.mdb")) + " | " + Icerik(q.filePath("dbs.mdb"));
      EXPECT_EQ(cift, k.yeni ? ciftYeni : ciftEski);
      EXPECT_TRUE(c.bildirim.startsWith(k.geri ? (k.yeni ? "Yarım kalan geri yükleme tamamlandı"
                                                         : "Yarım kalan geri yükleme geri alındı")
                                               : (k.yeni ? "Yarım kalan yedekleme tamamlandı"
                                                         : "Yarım kalan yedekleme geri alındı")))
          << Metin(c.bildirim);
      EXPECT_TRUE(AraDosyalar(k2.path()).isEmpty()) << Metin(AraDosyalar(k2.path()));
      // Nor a journal of the cut-off swap: each file holds all it has by itself.
      const QStringList gunlukler =
          q.entryList({"*-journal", "*-wal", "*-shm"}, QDir::Files | QDir::Hidden);
      EXPECT_TRUE(gunlukler.isEmpty()) << Metin(gunlukler);
      if (!k.geri) continue;
      EXPECT_EQ(Icerik(q.filePath("ygs.onceki.mdb")) + " | " + Icerik(q.filePath("dbs.onceki.mdb")),
                k.onceki);
      // What the other program wrote into a file of the pair is in that file, or, where the
      // settlement wrote the new content over it, in its kept file, which the notice names.
      if (d.tablo && !ad.contains("onceki")) {
        const QString saklanan = QString(ad).replace(".mdb", ".onceki.mdb");
        EXPECT_EQ(std::max(testsupport::IzleyicininSatirlari(yol),
                           testsupport::IzleyicininSatirlari(q.filePath(saklanan))),
                  1);
        if (testsupport::IzleyicininSatirlari(yol) != 1) {
          EXPECT_TRUE(c.bildirim.contains(saklanan)) << Metin(c.bildirim);
        }
      }
    }
}

using A = BakimAdimi;
INSTANTIATE_TEST_SUITE_P(
    Adimlar, KesikDegisimler,
    ::testing::Values(
        Kesinti{"geri_kayit_sonrasi", true, A::KayitSonrasi, "ygs.mdb", false},
        Kesinti{"geri_yeni_kopya_yarida", true, A::KopyaYarisi, "ygs.mdb.yeni", false},
        Kesinti{"geri_yeni_kopyalar_arasi", true, A::YenilerArasi, "dbs.mdb.yeni", false},
        Kesinti{"geri_saklanan_yarida", true, A::KopyaYarisi, "ygs.onceki.mdb", false},
        Kesinti{"geri_dosya_yarida", true, A::KopyaYarisi, "ygs.mdb", false},
        Kesinti{"geri_kopyalar_yazildi", true, A::SaklananlarOncesi, "ygs.mdb.yeni", false},
        Kesinti{"geri_saklananlar_arasi", true, A::SaklananlarArasi, "dbs.onceki.mdb", false,
                "1,3 | 1,3"},
        Kesinti{"geri_ilk_dosya_oncesi", true, A::OncekilerKonduktan, "ygs.mdb", false,
                "1,3 | 1,3"},
        Kesinti{"geri_iki_dosya_arasi", true, A::CiftArasi, "dbs.mdb", true, "1,3 | 1,3"},
        Kesinti{"geri_iki_dosyadan_sonra", true, A::CiftSonrasi, "dbs.mdb", true, "1,3 | 1,3"},
        Kesinti{"yedek_kayit_sonrasi", false, A::KayitSonrasi, "/ygs.mdb", false},
        Kesinti{"yedek_yeni_kopya_yarida", false, A::KopyaYarisi, "/ygs.mdb.yeni", false},
        Kesinti{"yedek_yeni_kopyalar_arasi", false, A::YenilerArasi, "/dbs.mdb.yeni", false},
        Kesinti{"yedek_kopyalar_yazildi", false, A::SaklananlarOncesi, "/ygs.mdb.yeni", false},
        Kesinti{"yedek_ilk_dosya_oncesi", false, A::OncekilerKonduktan, "/ygs.mdb", false},
        Kesinti{"yedek_dosyasi_yarida", false, A::KopyaYarisi, "/dbs.mdb", false},
        Kesinti{"yedek_iki_dosya_arasi", false, A::CiftArasi, "/dbs.mdb", true},
        Kesinti{"yedek_iki_dosyadan_sonra", false, A::CiftSonrasi, "/dbs.mdb", true}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

}  // namespace
}  // namespace admintest
