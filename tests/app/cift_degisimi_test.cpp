// A pair of databases is replaced both or neither: the real program killed at a step of a restore
// or of the backup copy of "Dosya Düzenleme" leaves a pair that is put right before anything
// reads it, and the next start says which way. A record of such a swap that was put on the disk by
// other means, or that does not fit the files, changes nothing. A viewer, a full disk, a
// write-protected drive and a second program on the same backup folder lose nothing either.
#include "startup/cift_degisimi.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "admin/bakim.h"
#include "admin/bakim_fixture.h"
#include "admin/dosya_duzenle.h"
#include "admin/yedekten_geri_yukle.h"
#include "app/deneme_calismasi.h"
#include "app/program.h"
#include "platform/db/backup.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/system_error.h"
#include "startup/degisim_mesajlari.h"
#include "startup/klasor_kilidi.h"
#include "startup/klasoru_hazirla.h"
#include "support/izleyici_sureci.h"
#include "support/kesik_yazar.h"
#include "support/temp_folder.h"

namespace apptest {
namespace {

using admintest::AraDosyalar;
using admintest::Cift;
using admintest::Icerik;
using admintest::SinavEkle;

// One run of the real program on `klasor` with the test switches `ortam`.
Calisma Calistir(const QString& klasor, std::map<QString, QString> ortam,
                 const QStringList& onek = {}) {
  ortam["SINAV_KLASORU"] = klasor;
  return DenemeCalistir(ortam, onek);
}

Calisma Baslat(const QString& klasor) { return Calistir(klasor, {{"SINAV_DENEME_BITIR", "1"}}); }

QByteArray Bayt(const QString& yol) {
  QFile f(yol);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A program folder with exams 1 and 2, the kept pair of an earlier restore holding exam 9, and a
// backup folder holding exam 1.
struct Klasorler {
  testsupport::TempFolder program, yedek;
  Klasorler() {
    testsupport::TempFolder onceki;
    EXPECT_TRUE(startup::KlasoruHazirla(onceki.path(), onceki.file("yok")).ok());
    SinavEkle(onceki.path(), "9");
    EXPECT_TRUE(startup::KlasoruHazirla(program.path(), program.file("yok")).ok());
    for (const char* ad : {"ygs", "dbs"})
      EXPECT_TRUE(QFile::copy(onceki.file(QString::fromLatin1(ad) + ".mdb"),
                              program.file(QString::fromLatin1(ad) + ".onceki.mdb")));
    SinavEkle(program.path(), "1");
    for (const char* ad : {"ygs.mdb", "dbs.mdb"})
      EXPECT_TRUE(QFile::copy(program.file(ad), yedek.file(ad)));
    SinavEkle(program.path(), "2");
  }
  QString Onceki() const {
    return Icerik(program.file("ygs.onceki.mdb")) + " | " + Icerik(program.file("dbs.onceki.mdb"));
  }
};

struct Kesinti {
  const char* ad;
  const char* denetim;    // Label18 "Yedekten Geri Yükle", Label17 "Dosya Düzenleme"
  const char* adim;       // where the process dies
  bool yedekte;           // the pair that is swapped is the backup folder's
  const char* kesikCift;  // "ygs | dbs" of the swapped pair right after the kill
  const char* sonCift;    // ... once it is settled
  const char* onceki;     // the program folder's kept pair then
  const char* bildirim;   // how what settles it says so
};

void PrintTo(const Kesinti& k, std::ostream* os) { *os << k.ad; }

class CiftDegisimi : public ::testing::TestWithParam<Kesinti> {};

TEST_P(CiftDegisimi, AKilledSwapIsSettledBeforeThePairIsReadAndSaysSo) {
  const Kesinti& k = GetParam();
  Klasorler f;
  const QString program = f.program.path(), yedek = f.yedek.path();
  const Calisma kesilen = Calistir(program, {{"SINAV_DENEME_TIKLA", k.denetim},
                                             {"SINAV_DENEME_METIN", yedek},
                                             {"SINAV_DENEME_OLDUR", k.adim}});
  ASSERT_EQ(kesilen.cikis, QProcess::CrashExit) << kesilen.cikti.toStdString();
  const QString cift = k.yedekte ? yedek : program;
  EXPECT_EQ(Cift(cift), k.kesikCift);

  const Calisma sonraki = Baslat(program);
  EXPECT_EQ(sonraki.cikis, QProcess::NormalExit);
  EXPECT_EQ(sonraki.kod, 0);
  const QString bildirim = QString::fromUtf8(k.bildirim).arg(cift);
  if (k.yedekte) {
    EXPECT_FALSE(sonraki.cikti.contains("MESAJ:")) << sonraki.cikti.toStdString();
  } else {
    EXPECT_EQ(sonraki.cikti.trimmed(), "MESAJ: " + bildirim);
  }
  EXPECT_EQ(Icerik(f.program.file("ygs.mdb")), Icerik(f.program.file("dbs.mdb")));
  EXPECT_TRUE(AraDosyalar(program).isEmpty()) << AraDosyalar(program).join(' ').toStdString();
  EXPECT_EQ(f.Onceki(), k.onceki);
  if (k.yedekte) {
    // The start never waits on a backup drive: the backup's own swap is settled by the next
    // step that reads that folder, here a restore, which says so and then brings back the whole
    // pair.
    EXPECT_EQ(Cift(yedek), k.kesikCift);
    EXPECT_TRUE(QFile::exists(f.yedek.file(startup::kCiftDegisimi)));
    const Calisma geri =
        Calistir(program, {{"SINAV_DENEME_TIKLA", "Label18"}, {"SINAV_DENEME_METIN", yedek}});
    EXPECT_EQ(geri.cikti.trimmed(), "MESAJ: " + bildirim) << geri.cikti.toStdString();
    EXPECT_EQ(Cift(program), k.sonCift);
  }
  EXPECT_EQ(Cift(cift), k.sonCift);
  EXPECT_TRUE(AraDosyalar(yedek).isEmpty()) << AraDosyalar(yedek).join(' ').toStdString();
}

const char kGeriAlindi[] =
    "Yarım kalan geri yükleme geri alındı: %1 klasöründeki ygs.mdb ile dbs.mdb geri yüklemeden "
    "önceki hâlinde.";
// The same once the kept pair was written: the earlier kept pair is gone.
const char kGeriAlindiKopyasi[] =
    "Yarım kalan geri yükleme geri alındı: %1 klasöründeki ygs.mdb ile dbs.mdb geri yüklemeden "
    "önceki hâlinde; ygs.onceki.mdb ile dbs.onceki.mdb onların kopyası.";
const char kTamamlandi[] =
    "Yarım kalan geri yükleme tamamlandı: %1 klasöründeki ygs.mdb ile dbs.mdb yedekteki hâlinde; "
    "önceki hâlleri ygs.onceki.mdb ile dbs.onceki.mdb dosyalarında.";
const char kYedekTamamlandi[] =
    "Yarım kalan yedekleme tamamlandı: %1 klasöründeki ygs.mdb ile dbs.mdb yeni yedeğin hâlinde.";
const char kYedekGeriAlindi[] =
    "Yarım kalan yedekleme geri alındı: %1 klasöründeki ygs.mdb ile dbs.mdb önceki yedeğin "
    "hâlinde.";

INSTANTIATE_TEST_SUITE_P(
    Kesintiler, CiftDegisimi,
    ::testing::Values(
        // Between the two files the first holds its new content and the second's is whole beside
        // it: both new, and the pair they replaced is the kept one.
        Kesinti{"geri_yukleme_iki_dosya_arasi", "Label18", "CiftArasi", false, "1 | 1,2", "1 | 1",
                "1,2 | 1,2", kTamamlandi},
        Kesinti{"yedekleme_iki_dosya_arasi", "Label17", "CiftArasi", true, "1,2 | 1", "1,2 | 1,2",
                "9 | 9", kYedekTamamlandi},
        // Before the first file is written nothing of the pair is new: both old. The kept pair
        // holds the pair's content once it was written, else the earlier one.
        Kesinti{"geri_yukleme_ilk_dosya_oncesi", "Label18", "OncekilerKonduktan", false,
                "1,2 | 1,2", "1,2 | 1,2", "1,2 | 1,2", kGeriAlindiKopyasi},
        Kesinti{"geri_yukleme_saklananlar_arasi", "Label18", "SaklananlarArasi", false, "1,2 | 1,2",
                "1,2 | 1,2", "1,2 | 1,2", kGeriAlindiKopyasi},
        Kesinti{"geri_yukleme_kopya_yarisi", "Label18", "KopyaYarisi", false, "1,2 | 1,2",
                "1,2 | 1,2", "9 | 9", kGeriAlindi},
        Kesinti{"yedekleme_ilk_dosya_oncesi", "Label17", "OncekilerKonduktan", true, "1 | 1",
                "1 | 1", "9 | 9", kYedekGeriAlindi}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

// A program folder copied (or moved) while its restore was cut off holds its own record: each
// copy settles its own pair, and neither touches the other.
TEST(CiftDegisimi, ACopiedFolderSettlesItsOwnPairAndNothingElse) {
  Klasorler f;
  const Calisma kesilen = Calistir(f.program.path(), {{"SINAV_DENEME_TIKLA", "Label18"},
                                                      {"SINAV_DENEME_METIN", f.yedek.path()},
                                                      {"SINAV_DENEME_OLDUR", "CiftArasi"}});
  ASSERT_EQ(kesilen.cikis, QProcess::CrashExit);
  testsupport::TempFolder kopya;
  ASSERT_EQ(QProcess::execute("cp", {"-a", f.program.path() + "/.", kopya.path()}), 0);

  const Calisma acilis = Baslat(kopya.path());
  EXPECT_EQ(acilis.cikti.trimmed(), "MESAJ: " + QString::fromUtf8(kTamamlandi).arg(kopya.path()));
  EXPECT_EQ(Cift(kopya.path()), "1 | 1");
  EXPECT_EQ(Icerik(kopya.file("ygs.onceki.mdb")), "1,2");
  EXPECT_TRUE(AraDosyalar(kopya.path()).isEmpty());
  EXPECT_EQ(Cift(f.program.path()), "1 | 1,2") << "the original waits for its own start";
  EXPECT_TRUE(QFile::exists(f.program.file(startup::kCiftDegisimi)));

  Baslat(f.program.path());
  EXPECT_EQ(Cift(f.program.path()), "1 | 1");
}

// What a folder holds, file by file: kind, permissions and bytes.
// What a database holds as SQLite reads it (its journals applied): its schema version, then every
// table with its rows.
QByteArray VeritabaniDokumu(const QString& yol) {
  sqlite3* ham = nullptr;
  QByteArray dokum;
  if (sqlite3_open_v2(QFile::encodeName(yol).constData(), &ham, SQLITE_OPEN_READWRITE, nullptr) ==
      SQLITE_OK) {
    const auto ekle = [](void* hedef, int n, char** degerler, char**) {
      for (int i = 0; i < n; ++i)
        *static_cast<QByteArray*>(hedef) += QByteArray(degerler[i] ? degerler[i] : "∅") + '|';
      *static_cast<QByteArray*>(hedef) += '\n';
      return 0;
    };
    sqlite3_exec(ham, "PRAGMA schema_version", ekle, &dokum, nullptr);
    QByteArray tablolar;
    sqlite3_exec(ham, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", ekle,
                 &tablolar, nullptr);
    for (const QByteArray& tablo : tablolar.split('\n'))
      if (!tablo.isEmpty())
        sqlite3_exec(ham, ("SELECT * FROM \"" + tablo.chopped(1) + "\"").constData(), ekle, &dokum,
                     nullptr);
  }
  sqlite3_close(ham);
  return dokum;
}

// What a folder holds, file by file: kind, permissions and bytes; a database by what it holds as
// SQLite reads it, since reading it may write what its journal holds into it.
std::map<QString, QByteArray> Durum(const QString& klasor) {
  std::map<QString, QByteArray> d;
  QDirIterator it(klasor, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString yol = it.next();
    if (it.fileName() == QLatin1String(startup::kKilitDosyasi)) continue;  // each run's own
    if (yol.endsWith("-wal") || yol.endsWith("-shm")) continue;            // SQLite's
    struct stat bilgi {};
    ::lstat(QFile::encodeName(yol).constData(), &bilgi);
    QByteArray icerik = QByteArray::number(bilgi.st_mode, 8) + ":";
    if (S_ISREG(bilgi.st_mode)) {
      QFile f(yol);
      if (f.open(QIODevice::ReadOnly)) icerik += f.readAll();
      if (icerik.mid(icerik.indexOf(':') + 1).startsWith(QByteArray("SQLite format 3\0", 16)))
        icerik = "veritabani:" + VeritabaniDokumu(yol);
    }
    d[yol] = icerik;
  }
  return d;
}

// The question that ends what the start says about a pair it cannot vouch for, where "Evet" first
// copies the kept pair of `klasor` aside (`oncesi`: what the record tells it is), then removes the
// record and the copies `giden`.
QString Soru(const QString& klasor, bool oncesi, const QString& giden) {
  return QStringLiteral(
             "Program ygs.mdb ile dbs.mdb bu hâlleriyle açılsın mı? Evet derseniz ygs.onceki.mdb "
             "ile dbs.onceki.mdb%1 %2/onceki_cift klasörüne kopyalanır, ardından değişimin kaydı "
             "ile yanındaki %3 kaldırılır; Hayır derseniz program kapanır ve hiçbir dosyaya "
             "dokunulmaz.")
      .arg(oncesi ? QStringLiteral(", geri yüklemeden önceki hâl,") : QString(), klasor, giden);
}
// What the user can do once the program is open: restore the backup the record names, or, where
// no record tells, both files from one backup.
const char kYenidenGeriYukle[] =
    "Program açıldıktan sonra Yedekten Geri Yükle ile %1 klasöründeki yedeği yeniden geri "
    "yükleyiniz; iki dosya o zaman aynı yedekten gelir.";
const char kAyniYedektenGeriYukle[] =
    "Program açıldıktan sonra Yedekten Geri Yükle ile ikisini de aynı yedekten geri yükleyiniz.";

// Why the files are in no state the swap leaves: `dosya` is in a state of its own.
QString BaskaHal(const char* dosya) {
  return QStringLiteral(
             "Klasördeki %1 ve yanındaki dosyalar, kaydın anlattığı değişimin bırakabileceği "
             "durumda değil.")
      .arg(dosya);
}

// Or dbs.mdb.yeni, which the swap writes before ygs.mdb, is not its copy (`hali`; empty: gone)
// beside a ygs.mdb holding the new content: both readings, neither asserted.
QString YenisiYok(const QString& hali) {
  return QStringLiteral(
             "%1; oysa değişim ygs.mdb dosyasını ondan sonra yazar ve o yazılmış görünüyor. "
             "dbs.mdb.yeni kesintiden sonra %2, ygs.mdb başka bir yerden kopyalanmış ya da bu "
             "klasör değişim sürerken alınmış bir kopya olabilir; program hangisi olduğunu "
             "bilemediği için değişimi ne tamamlayabilir ne de geri alabilir.")
      .arg(hali.isEmpty() ? QStringLiteral("dbs.mdb.yeni klasörde yok")
                          : "Klasördeki dbs.mdb.yeni " + hali,
           hali.isEmpty() ? QStringLiteral("silinmiş ya da taşınmış")
                          : QStringLiteral("yerine konmuş ya da değiştirilmiş"));
}

// The refusal of a record whose files are in no state its swap leaves, for the reason `neden`,
// with what each file holds.
QString Uymuyor(const QString& klasor, const QString& neden, const QStringList& satirlar) {
  return (QStringList{"Yarım kalmış bir veritabanı değişimi tamamlanamadı: " + klasor +
                          "/cift_degisimi.txt",
                      neden, klasor + " klasöründe dosyalar şu hâlde:"} +
          satirlar + QStringList{"Hiçbir dosyaya dokunulmadı."})
      .join('\n');
}

// A record that is there but cannot be used, or whose files are in no state its swap leaves, is
// put to the user at the start with what each file holds and what to do: on "Hayır" the program
// ends and every file stays as it is, in the program folder and wherever the record points; on
// "Evet" the record and the copies beside the pair go, the pair is marked as one, and the next
// start says nothing. A record the system will not let be read stops the start until it can be.
struct KullanilamayanKayit {
  const char* ad;
  std::function<void(const QString& record, const QString& yan, const QByteArray& kesilenin)> koy;
  QString neden;         // a record that cannot be used, for this reason
  QString uymayan = {};  // else why the files do not fit, and what each holds
  QStringList satirlar = {};
  // The backup folder the record names: none, the cut-off restore's own, or another.
  enum class Kaynak { Yok, Kendi, Baska } kaynak = Kaynak::Yok;
  bool yetkisiz = false;  // run without the power to read past permissions: no question
  bool acilir = true;     // the pair taken as it is, start-up opens it
  bool oncesi = false;    // the record tells the kept pair holds the state before the restore
  const char* giden = "ygs.mdb.yeni ve dbs.mdb.yeni";  // the copies "Evet" removes
  QString red = {};  // nothing is asked, for this reason: "Evet" could not end in a whole start
};

void PrintTo(const KullanilamayanKayit& k, std::ostream* os) { *os << k.ad; }

void Yaz(const QString& yol, const QByteArray& metin) {
  QFile f(yol);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(metin);
}

class KullanilamayanKayitlar : public ::testing::TestWithParam<KullanilamayanKayit> {};

TEST_P(KullanilamayanKayitlar, ArePutToTheUserAndTouchNothingUntilTheUserSaysSo) {
  const KullanilamayanKayit& d = GetParam();
  // Without user namespaces, root reads past any permission and the unreadable case can't be made.
  if (d.yetkisiz) {
    QProcess ad_alani;
    ad_alani.start(QStringLiteral("unshare"), {"-U", "true"});
    if (!ad_alani.waitForFinished(10000) || ad_alani.exitStatus() != QProcess::NormalExit ||
        ad_alani.exitCode() != 0)
      GTEST_SKIP() << "no user namespaces here";
  }
  // A restore cut off between its two files, whose record is then lost or spoilt; a folder beside
  // it holds files of the same names.
  Klasorler f;
  const QString program = f.program.path();
  Calistir(program, {{"SINAV_DENEME_TIKLA", "Label18"},
                     {"SINAV_DENEME_METIN", f.yedek.path()},
                     {"SINAV_DENEME_OLDUR", "CiftArasi"}});
  ASSERT_EQ(Cift(program), "1 | 1,2");
  const QString record = f.program.file(startup::kCiftDegisimi);
  const QByteArray kesilenin = Bayt(record);
  ASSERT_TRUE(startup::NiyetiCoz(kesilenin));
  ASSERT_TRUE(QFile::remove(record));
  testsupport::TempFolder yan;
  for (const char* ad :
       {"ygs.mdb", "dbs.mdb", "ygs.mdb.yeni", "dbs.mdb.yeni", "ygs.onceki.mdb", "dbs.onceki.mdb"})
    ASSERT_TRUE(QFile::copy(f.program.file("dbs.mdb"), yan.file(ad)));
  ASSERT_NO_FATAL_FAILURE(d.koy(record, yan.path(), kesilenin));
  const std::map<QString, QByteArray> once = Durum(program), yanOnce = Durum(yan.path());
  const QStringList onek = d.yetkisiz ? QStringList{"unshare", "-U"} : QStringList{};

  const QString mesaj = !d.uymayan.isEmpty() ? Uymuyor(program, d.uymayan, d.satirlar)
                                             : startup::KullanilamayanNiyetMesaji(record, d.neden);
  const Calisma hayir =
      Calistir(program, {{"SINAV_DENEME_BITIR", "1"}, {"SINAV_DENEME_ACILIS", "Hayır"}}, onek);
  EXPECT_EQ(hayir.cikis, QProcess::NormalExit);
  EXPECT_EQ(hayir.kod, 1);
  const QString hazirlanamadi = "MESAJ: " + QString::fromUtf8(app::kKlasorHazirlanamadi) + "\n";
  if (d.yetkisiz) {
    EXPECT_EQ(hayir.cikti.trimmed(),
              hazirlanamadi + mesaj + "\n" +
                  "Sorun giderilince (sürücüde yer açılınca, yazma koruması kalkınca, dosyaya "
                  "erişim izni verilince) yeniden deneyiniz; değişim o zaman tamamlanır.");
  } else if (!d.red.isEmpty()) {
    EXPECT_EQ(hayir.cikti.trimmed(), hazirlanamadi + mesaj + "\n\n" + d.red.arg(program));
  } else {
    using K = KullanilamayanKayit::Kaynak;
    const QString sonra = d.kaynak == K::Yok
                              ? QString::fromUtf8(kAyniYedektenGeriYukle)
                              : QString::fromUtf8(kYenidenGeriYukle)
                                    .arg(d.kaynak == K::Kendi ? f.yedek.path() : QString("/yedek"));
    const QString geri =
        QStringLiteral(
            " %1 dönmek için ise Yedekten Geri Yükle ile %2/onceki_cift klasörünü "
            "geri yükleyiniz.")
            .arg(d.oncesi ? QStringLiteral("Geri yüklemeden önceki hâle")
                          : QStringLiteral("ygs.onceki.mdb ile dbs.onceki.mdb'deki çifte"),
                 program);
    EXPECT_EQ(hayir.cikti.trimmed(), "SORU: " + mesaj + "\n\n" + sonra + geri + "\n\n" +
                                         Soru(program, d.oncesi, QString::fromUtf8(d.giden)));
  }
  EXPECT_TRUE(Durum(program) == once) << "the program folder changed";
  EXPECT_TRUE(Durum(yan.path()) == yanOnce) << "the folder beside it changed";
  if (d.yetkisiz) {
    QFile::setPermissions(record, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return;
  }

  // The user's word: the start goes on with the pair as it is, which it marks as one. A start
  // that asked nothing refuses again.
  const Calisma evet =
      Calistir(program, {{"SINAV_DENEME_BITIR", "1"}, {"SINAV_DENEME_ACILIS", "Evet"}});
  if (!d.red.isEmpty()) {
    EXPECT_EQ(evet.cikti, hayir.cikti);
    EXPECT_TRUE(Durum(program) == once) << "the program folder changed";
    return;
  }
  EXPECT_TRUE(AraDosyalar(program).isEmpty()) << AraDosyalar(program).join(' ').toStdString();
  EXPECT_FALSE(startup::AyriCift(program));
  EXPECT_TRUE(Durum(yan.path()) == yanOnce) << "the folder beside it changed";
  // The kept pair, the state before the cut-off restore, is whole in a backup folder of its own.
  const QString oncekiCift = f.program.file("onceki_cift");
  EXPECT_EQ(Cift(oncekiCift), "1,2 | 1,2");
  EXPECT_FALSE(startup::AyriCift(oncekiCift));
  const Calisma sonraki = Baslat(program);
  if (!d.acilir) {
    // A ygs.mdb that holds dbs.mdb's tables is start-up's to refuse, as any other.
    EXPECT_EQ(evet.kod, 1);
    EXPECT_TRUE(evet.cikti.trimmed().endsWith("MESAJ: Önemli Bir dosya silinmiş\nsabit1"))
        << evet.cikti.toStdString();
    EXPECT_EQ(sonraki.cikti.trimmed(), "MESAJ: Önemli Bir dosya silinmiş\nsabit1");
    return;
  }
  EXPECT_EQ(evet.kod, 0) << evet.cikti.toStdString();
  EXPECT_EQ(Cift(program), "1 | 1,2");
  EXPECT_EQ(sonraki.kod, 0);
  EXPECT_TRUE(sonraki.cikti.trimmed().isEmpty()) << sonraki.cikti.toStdString();
}

const QString kBozuk =
    QStringLiteral("Kaydın içeriği bozuk ya da bu programın yazdığı biçimde değil.");
const QString kDuzDegil = QStringLiteral("Kayıt düz bir dosya değil.");
// What the cut-off restore's files hold once dbs.mdb.yeni is no copy of its own.
const QStringList kYenisiYok{"ygs.mdb: yeni hâli",
                             "ygs.mdb.yeni: ygs.mdb dosyasının yeni hâli",
                             "ygs.onceki.mdb: ygs.mdb dosyasının eski hâli",
                             "dbs.mdb: eski hâli",
                             "dbs.mdb.yeni: yok",
                             "dbs.onceki.mdb: dbs.mdb dosyasının eski hâli"};

INSTANTIATE_TEST_SUITE_P(
    Kayitlar, KullanilamayanKayitlar,
    ::testing::Values(
        // What the versions before wrote: the files' schema versions, which any program's index
        // or VACUUM moves, or marks that do not tell which file a mark was written as.
        KullanilamayanKayit{
            "as_the_version_with_schema_versions_wrote_it",
            [](const QString& m, const QString&, const QByteArray&) {
              Yaz(m, "geri_yukleme\nygs.onceki.mdb 3\nygs.mdb 5\ndbs.onceki.mdb 3\ndbs.mdb 5\n");
            },
            kBozuk},
        KullanilamayanKayit{"as_the_version_before_wrote_it",
                            [](const QString& m, const QString&, const QByteArray&) {
                              Yaz(m, "geri_yukleme 1103 -20417\n");
                            },
                            kBozuk},
        KullanilamayanKayit{"naming_files_of_another_folder",
                            [](const QString& m, const QString& yan, const QByteArray&) {
                              Yaz(m, ("geri_yukleme " + yan + "/ygs.mdb 1 2\n").toUtf8());
                            },
                            kBozuk},
        KullanilamayanKayit{"empty",
                            [](const QString& m, const QString&, const QByteArray&) {
                              QFile(m).open(QIODevice::WriteOnly);
                            },
                            kBozuk},
        KullanilamayanKayit{"cut_off",
                            [](const QString& m, const QString&, const QByteArray& k) {
                              Yaz(m, k.left(k.size() / 2));
                            },
                            kBozuk},
        KullanilamayanKayit{"garbage",
                            [](const QString& m, const QString&, const QByteArray&) {
                              Yaz(m, QByteArray("\0\xff\xfe ileri\r\n", 10).repeated(300));
                            },
                            kBozuk},
        KullanilamayanKayit{"unreadable",
                            [](const QString& m, const QString&, const QByteArray& k) {
                              Yaz(m, k);
                              QFile(m).setPermissions({});
                            },
                            text::SystemErrorText(EACCES),
                            nullptr,
                            {},
                            KullanilamayanKayit::Kaynak::Yok,
                            true},
        KullanilamayanKayit{"a_pipe_which_a_plain_open_would_wait_on_for_ever",
                            [](const QString& m, const QString&, const QByteArray&) {
                              ASSERT_EQ(::mkfifo(QFile::encodeName(m).constData(), 0644), 0);
                            },
                            kDuzDegil},
        KullanilamayanKayit{"a_folder",
                            [](const QString& m, const QString&, const QByteArray&) {
                              ASSERT_TRUE(QDir().mkpath(m));
                            },
                            kDuzDegil,
                            nullptr,
                            {},
                            KullanilamayanKayit::Kaynak::Yok,
                            false,
                            true,
                            false,
                            "",
                            QStringLiteral("%1/cift_degisimi.txt adını bir klasör taşıyor; "
                                           "program bu adı değişimin kaydı için kullanır. "
                                           "Klasörü oradan kaldırıp programı yeniden açınız.")},
        KullanilamayanKayit{"a_link_to_a_record_elsewhere",
                            [](const QString& m, const QString& yan, const QByteArray& k) {
                              Yaz(yan + "/cift_degisimi.txt", k);
                              ASSERT_TRUE(QFile::link(yan + "/cift_degisimi.txt", m));
                            },
                            kDuzDegil},
        // Written as this program writes it, but not for the files the folder holds. The first
        // file holds its new content: the second's, beside it, is what finishes the swap.
        KullanilamayanKayit{"its_own_its_copy_of_the_new_dbs_gone",
                            [](const QString& m, const QString&, const QByteArray& k) {
                              Yaz(m, k);
                              ASSERT_TRUE(
                                  QFile::remove(QFileInfo(m).dir().filePath("dbs.mdb.yeni")));
                            },
                            QString(), YenisiYok(QString()), kYenisiYok,
                            KullanilamayanKayit::Kaynak::Kendi, false, true, true, "ygs.mdb.yeni"},
        KullanilamayanKayit{
            "its_own_beside_a_stray_dbs_mdb_yeni_of_another_pair",
            [](const QString& m, const QString& yan, const QByteArray& k) {
              Yaz(m, k);
              const QString yeni = QFileInfo(m).dir().filePath("dbs.mdb.yeni");
              ASSERT_TRUE(QFile::remove(yeni) && QFile::copy(yan + "/dbs.mdb", yeni));
            },
            QString(), YenisiYok("dbs.mdb dosyasının yeni hâli değil"),
            QStringList{"ygs.mdb: yeni hâli", "ygs.mdb.yeni: ygs.mdb dosyasının yeni hâli",
                        "ygs.onceki.mdb: ygs.mdb dosyasının eski hâli", "dbs.mdb: eski hâli",
                        "dbs.mdb.yeni: bu değişimin bırakmadığı bir hâli",
                        "dbs.onceki.mdb: dbs.mdb dosyasının eski hâli"},
            KullanilamayanKayit::Kaynak::Kendi, false, true, true},
        // The sqlite3 shell's .restore of the wrong copy: ygs.mdb holds dbs.mdb's new content,
        // which bears the mark of the file it was written as.
        KullanilamayanKayit{
            "its_own_the_wrong_copy_restored_into_ygs_mdb",
            [](const QString& m, const QString&, const QByteArray& k) {
              Yaz(m, k);
              const QDir d = QFileInfo(m).dir();
              std::unique_ptr<db::Database> kaynak =
                  db::Database::OpenSnapshot(d.filePath("dbs.mdb.yeni"));
              ASSERT_TRUE(kaynak);
              std::unique_ptr<db::Backup> kopya = db::Backup::Begin(*kaynak, d.filePath("ygs.mdb"));
              ASSERT_TRUE(kopya && kopya->Commit().ok());
            },
            QString(), BaskaHal("ygs.mdb"),
            QStringList{"ygs.mdb: bu değişimin bırakmadığı bir hâli",
                        "ygs.mdb.yeni: ygs.mdb dosyasının yeni hâli",
                        "ygs.onceki.mdb: ygs.mdb dosyasının eski hâli", "dbs.mdb: eski hâli",
                        "dbs.mdb.yeni: dbs.mdb dosyasının yeni hâli",
                        "dbs.onceki.mdb: dbs.mdb dosyasının eski hâli"},
            KullanilamayanKayit::Kaynak::Kendi, false, false, true},
        KullanilamayanKayit{"the_record_of_another_swap_its_marks_none_of_these_files",
                            [](const QString& m, const QString&, const QByteArray&) {
                              Yaz(m, startup::NiyetMetni(startup::YeniNiyet(
                                         startup::Saklama::Onceki, {5, 7}, {}, "/yedek")));
                            },
                            QString(), BaskaHal("ygs.mdb"),
                            QStringList{"ygs.mdb: bu değişimin bırakmadığı bir hâli",
                                        "ygs.mdb.yeni: bu değişimin bırakmadığı bir hâli",
                                        "ygs.onceki.mdb: bu değişimin bırakmadığı bir hâli",
                                        "dbs.mdb: bu değişimin bırakmadığı bir hâli",
                                        "dbs.mdb.yeni: bu değişimin bırakmadığı bir hâli",
                                        "dbs.onceki.mdb: bu değişimin bırakmadığı bir hâli"},
                            KullanilamayanKayit::Kaynak::Baska}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

TEST(CiftDegisimi, ARecordThatCannotBeUsedIsNamedWithTheReason) {
  EXPECT_EQ(startup::KullanilamayanNiyetMesaji("/k/cift_degisimi.txt", kDuzDegil),
            "Yarım kalmış bir veritabanı değişimi tamamlanamadı: /k/cift_degisimi.txt\n"
            "Kayıt düz bir dosya değil.\n"
            "Hiçbir dosyaya dokunulmadı.");
}

// The same record in a backup folder refuses a restore from that folder, saying what to do; a
// backup copy into it gives it up and writes its pair anew, since that replaces the pair whole.
TEST(CiftDegisimi, ABackupFoldersRecordThatCannotBeUsedRefusesTheRestoreAndTakesTheBackup) {
  Klasorler f;
  QFile m(f.yedek.file(startup::kCiftDegisimi));
  ASSERT_TRUE(m.open(QIODevice::WriteOnly));
  m.write("bozuk\n");
  m.close();
  const QString mesaj = startup::KullanilamayanNiyetMesaji(m.fileName(), kBozuk);
  const std::map<QString, QByteArray> yedekOnce = Durum(f.yedek.path());
  const Calisma geri = Calistir(f.program.path(), {{"SINAV_DENEME_TIKLA", "Label18"},
                                                   {"SINAV_DENEME_METIN", f.yedek.path()}});
  EXPECT_TRUE(geri.cikti.contains(
      "MESAJ: " + mesaj +
      "\nBu klasördeki yedek geri yüklenemez. Başka bir yedek klasöründen geri yükleyiniz ya da "
      "bu klasöre Dosya Düzenleme ile yeniden yedek alınız.\nYedek geri yüklenemedi\n"))
      << geri.cikti.toStdString();
  EXPECT_EQ(Cift(f.program.path()), "1,2 | 1,2");
  EXPECT_TRUE(Durum(f.yedek.path()) == yedekOnce);

  // The notice names what went: the record alone, then the record with the copy a cut-off backup
  // copy had begun beside ygs.mdb.
  for (const bool kopyali : {false, true}) {
    SCOPED_TRACE(kopyali);
    if (kopyali) {
      ASSERT_TRUE(m.open(QIODevice::WriteOnly));
      m.write("bozuk\n");
      m.close();
      QFile kopya(f.yedek.file("ygs.mdb.yeni"));
      ASSERT_TRUE(kopya.open(QIODevice::WriteOnly));
    }
    const Calisma duzenle = Calistir(f.program.path(), {{"SINAV_DENEME_TIKLA", "Label17"},
                                                        {"SINAV_DENEME_METIN", f.yedek.path()}});
    EXPECT_EQ(duzenle.cikti.trimmed(),
              "MESAJ: " + QString(mesaj).remove("\nHiçbir dosyaya dokunulmadı.") +
                  "\nBu yedeklemenin kaydı" +
                  (kopyali ? QStringLiteral(" ile yanındaki ygs.mdb.yeni") : QString()) +
                  " kaldırıldı; " + f.yedek.path() +
                  " klasöründeki ygs.mdb ile dbs.mdb'nin yerine yeni yedek yazılınca klasörde "
                  "yeniden eksiksiz bir yedek olur. Yeni yedek yazılmazsa bu iki dosya olduğu "
                  "gibi kalır; Yedekten Geri Yükle onları ancak birbirine aitlerse geri yükler.");
    EXPECT_EQ(Cift(f.program.path()), "1,2 | 1,2");
    EXPECT_EQ(Cift(f.yedek.path()), "1,2 | 1,2");
    EXPECT_TRUE(AraDosyalar(f.yedek.path()).isEmpty());
  }
}

// A restore whose copy fills the disk says why. The program folder is a small file system of its
// own in a mount namespace; the backup's ygs.mdb is larger than the room left on it.
TEST(CiftDegisimi, ARestoreThatFillsTheDiskGivesTheSystemsReason) {
  QProcess deneme;
  deneme.start(QStringLiteral("unshare"), {"-Urm", "sh", "-c", "mount -t tmpfs none /tmp"});
  if (!deneme.waitForFinished(10000) || deneme.exitStatus() != QProcess::NormalExit ||
      deneme.exitCode() != 0)
    GTEST_SKIP() << "no mount namespaces here";
  Klasorler f;
  {
    // The copy fails before anything looks inside it, so any 4 MB will do.
    sqlite3* ham = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(f.yedek.file("ygs.mdb")).constData(), &ham),
              SQLITE_OK);
    EXPECT_EQ(
        sqlite3_exec(ham, "CREATE TABLE dolgu(x); INSERT INTO dolgu VALUES (zeroblob(4000000));",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(ham);
  }
  ASSERT_GT(QFileInfo(f.yedek.file("ygs.mdb")).size(), 3 << 20);
  testsupport::TempFolder disk, sonra;
  qint64 boyut = 0;
  for (const QString& ad : QDir(f.program.path()).entryList(QDir::Files))
    boyut += QFileInfo(f.program.file(ad)).size();
  // Room for the files, the journals of a session and a little more; not for the backup's copy.
  const QString komut = QStringLiteral(
                            "mount -t tmpfs -o size=%1 none \"$0\" && cp -a \"$1\"/. \"$0\" && "
                            "SINAV_KLASORU=\"$0\" \"$3\"; cp \"$0\"/ygs.mdb \"$0\"/dbs.mdb \"$2\"; "
                            "ls \"$0\" > \"$2/liste\"")
                            .arg(boyut + (1 << 20));
  QProcess surec;
  QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
  e.insert("QT_QPA_PLATFORM", "offscreen");
  e.insert("SINAV_DENEME_TIKLA", "Label18");
  e.insert("SINAV_DENEME_METIN", f.yedek.path());
  surec.setProcessEnvironment(e);
  surec.start("unshare", {"-Urm", "sh", "-c", komut, disk.path(), f.program.path(), sonra.path(),
                          QStringLiteral(SINAV_DENEME_PROGRAMI)});
  ASSERT_TRUE(surec.waitForFinished(120000));
  const QString cikti = QString::fromUtf8(surec.readAllStandardOutput());
  // The copy of the new content is what does not fit, beside the pair; the reason names the file
  // it is for.
  EXPECT_EQ(cikti.trimmed(),
            "MESAJ: ygs.mdb: geri yükleme başarısız. Dosya olduğu gibi bırakıldı.\n" + disk.path() +
                "/ygs.mdb: " + text::SystemErrorText(ENOSPC))
      << surec.readAllStandardError().toStdString();
  EXPECT_EQ(Cift(sonra.path()), "1,2 | 1,2");
  QFile liste(sonra.file("liste"));
  ASSERT_TRUE(liste.open(QIODevice::ReadOnly));
  EXPECT_FALSE(liste.readAll().contains(".yeni")) << "the cut copy is gone";
}

// Another program, a database viewer, with the file open in WAL mode and rows of its own in the
// journal, not yet written into the file.
class Izleyici {
 public:
  explicit Izleyici(const QString& yol) {
    EXPECT_EQ(sqlite3_open(QFile::encodeName(yol).constData(), &db_), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db_,
                           "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; "
                           "CREATE TABLE izleyici(x); INSERT INTO izleyici VALUES (1);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(db_);
    EXPECT_GT(QFileInfo(yol + "-wal").size(), 0);
  }
  ~Izleyici() { sqlite3_close(db_); }
  Izleyici(const Izleyici&) = delete;
  Izleyici& operator=(const Izleyici&) = delete;

 private:
  sqlite3* db_ = nullptr;
};

int MesajSayisi(const Calisma& c) { return int(c.cikti.count("MESAJ: ")); }

// Another program that has a file open is named before the user is asked, and the step is not
// taken. The step would lose nothing of what that program writes, but the user learns which
// program to close.
TEST(CiftDegisimi, AFileAnotherProgramHasOpenRefusesTheStepAndTouchesNothing) {
  struct Durum_ {
    const char* ad;
    const char* denetim;  // Label18 "Yedekten Geri Yükle", Label17 "Dosya Düzenleme"
    bool yedekte;         // the file held is the backup folder's
    const char* dosya;
  } const durumlar[] = {
      {"restore, ygs.mdb held", "Label18", false, "ygs.mdb"},
      {"restore, dbs.mdb held", "Label18", false, "dbs.mdb"},
      {"restore, the kept ygs.onceki.mdb it replaces held", "Label18", false, "ygs.onceki.mdb"},
      {"compaction, ygs.mdb held", "Label17", false, "ygs.mdb"},
      {"backup copy, the backup's dbs.mdb held", "Label17", true, "dbs.mdb"},
      // A file another program writes is never copied: the restore's source is looked at too.
      {"restore, the backup's ygs.mdb held", "Label18", true, "ygs.mdb"},
  };
  for (const Durum_& d : durumlar) {
    SCOPED_TRACE(d.ad);
    Klasorler f;
    const QString program = f.program.path(), yedek = f.yedek.path();
    const QString tutulan = (d.yedekte ? f.yedek : f.program).file(d.dosya);
    Calisma c;
    {
      Izleyici izleyici(tutulan);
      c = Calistir(program, {{"SINAV_DENEME_TIKLA", d.denetim}, {"SINAV_DENEME_METIN", yedek}});
    }
    // The backup copy comes after the compaction: it says the backup folder was left alone.
    const bool yedekleme = d.yedekte && QLatin1String(d.denetim) == "Label17";
    const QString mesaj = admin::BaskaProgramdaAcikMesaji(
        tutulan, yedekleme ? startup::Dokunulmadi(yedek) : startup::Dokunulmadi());
    EXPECT_TRUE(c.cikti.contains("MESAJ: " + mesaj + "\n")) << c.cikti.toStdString();
    EXPECT_EQ(MesajSayisi(c), 1) << c.cikti.toStdString();
    // The compaction of a free program folder goes on; only the copy into the backup is refused.
    EXPECT_EQ(Cift(program), "1,2 | 1,2");
    EXPECT_EQ(QFile::exists(f.program.file("ossyedek.mdb")),
              d.yedekte && QLatin1String(d.denetim) == "Label17");
    EXPECT_EQ(f.Onceki(), "9 | 9");
    EXPECT_EQ(Cift(yedek), "1 | 1");
    EXPECT_TRUE(AraDosyalar(program).isEmpty()) << AraDosyalar(program).join(' ').toStdString();
    EXPECT_TRUE(AraDosyalar(yedek).isEmpty()) << AraDosyalar(yedek).join(' ').toStdString();
  }
}

// The files a viewer that ended without closing leaves: `yol` without the viewer's rows, and
// beside it the journal that holds them.
void IzleyiciBiraktiysa(const QString& yol) {
  testsupport::TempFolder alinan;
  const QStringList ekler{"", "-wal", "-shm"};
  {
    Izleyici izleyici(yol);
    for (const QString& ek : ekler) ASSERT_TRUE(QFile::copy(yol + ek, alinan.file("d" + ek)));
  }
  for (const QString& ek : ekler) {
    QFile::remove(yol + ek);
    ASSERT_TRUE(QFile::copy(alinan.file("d" + ek), yol + ek));
  }
}

// A file a step replaces first gets what a viewer left in its journal, so that the journal never
// stays beside the file that takes its place (SQLite would read it into the wrong file).
TEST(CiftDegisimi, AJournalAViewerLeftBesideAReplacedFileIsNeverLeftBesideItsReplacement) {
  struct Durum_ {
    const char* ad;
    const char* denetim;
    bool yedekte;
    const char* dosya;  // replaced by a file that holds exams 1 and 2
  } const durumlar[] = {
      {"the backup's ygs.mdb, by the backup copy", "Label17", true, "ygs.mdb"},
      {"the kept ygs.onceki.mdb, by a restore", "Label18", false, "ygs.onceki.mdb"},
      {"the previous copy ossyedek.mdb, by the compaction", "Label17", false, "ossyedek.mdb"},
  };
  for (const Durum_& d : durumlar) {
    SCOPED_TRACE(d.ad);
    Klasorler f;
    const QString program = f.program.path(), yedek = f.yedek.path();
    const QString yol = (d.yedekte ? f.yedek : f.program).file(d.dosya);
    // A file unlike the one that replaces it, so that its journal read into that one would show.
    if (!QFile::exists(yol)) {
      ASSERT_TRUE(QFile::copy(f.yedek.file("ygs.mdb"), yol));
    }
    IzleyiciBiraktiysa(yol);
    const Calisma c =
        Calistir(program, {{"SINAV_DENEME_TIKLA", d.denetim}, {"SINAV_DENEME_METIN", yedek}});
    EXPECT_EQ(MesajSayisi(c), 0) << c.cikti.toStdString();
    EXPECT_FALSE(QFile::exists(yol + "-wal"));
    EXPECT_FALSE(QFile::exists(yol + "-shm"));
    EXPECT_EQ(Icerik(yol), "1,2");
  }
}

// A backup whose ygs.mdb a viewer changed and then left without closing, its rows only in the
// journal beside the file: the restore brings back the file with those rows, not the file alone.
TEST(CiftDegisimi, ARestoreBringsBackWhatAViewerLeftInTheBackupsJournal) {
  Klasorler f;
  const QString program = f.program.path();
  IzleyiciBiraktiysa(f.yedek.file("ygs.mdb"));
  const Calisma c = Calistir(
      program, {{"SINAV_DENEME_TIKLA", "Label18"}, {"SINAV_DENEME_METIN", f.yedek.path()}});
  EXPECT_EQ(MesajSayisi(c), 0) << c.cikti.toStdString();
  EXPECT_EQ(Cift(program), "1 | 1");
  EXPECT_EQ(testsupport::IzleyicininSatirlari(f.program.file("ygs.mdb")), 1)
      << "the viewer's committed row came with the file";
  EXPECT_FALSE(QFile::exists(f.yedek.file("ygs.mdb-wal")));
  EXPECT_TRUE(AraDosyalar(program).isEmpty()) << AraDosyalar(program).join(' ').toStdString();
}

// A disk that fails every write from the moment the second file of the pair is to be written:
// the restore can be settled neither at once nor by an undo. Its record stays, the message says
// what each file holds, the program ends without opening the pair, and the next start finishes
// the swap and says so; no copy is ever lost.
TEST(CiftDegisimi, ASwapWhoseDiskFailsHalfWayKeepsItsRecordAndTheNextStartFinishesIt) {
  Klasorler f;
  const QString program = f.program.path();
  const Calisma c = Calistir(program, {{"SINAV_DENEME_TIKLA", "Label18"},
                                       {"SINAV_DENEME_METIN", f.yedek.path()},
                                       {"SINAV_DENEME_BOZ", "CiftArasi"}});
  const QString hata = text::SystemErrorText(EIO);
  // The second file's commit failed; before writing it again the settlement keeps what it holds
  // in its kept file, which the disk does not take either.
  EXPECT_EQ(c.cikti.trimmed(),
            "MESAJ: dbs.mdb: geri yükleme başarısız.\n" + program + "/dbs.mdb: " + hata +
                "\nYarım kalmış bir veritabanı değişimi tamamlanamadı: " + program +
                "/cift_degisimi.txt\n" + program + "/dbs.onceki.mdb: " + hata + "\n" + program +
                " klasöründe dosyalar şu hâlde:\n"
                "ygs.mdb: yeni hâli\n"
                "ygs.mdb.yeni: ygs.mdb dosyasının yeni hâli\n"
                "ygs.onceki.mdb: ygs.mdb dosyasının eski hâli\n"
                "dbs.mdb: eski hâli\n"
                "dbs.mdb.yeni: dbs.mdb dosyasının yeni hâli\n"
                "dbs.onceki.mdb: dbs.mdb dosyasının eski hâli\n"
                "Program kapatılacak; yeniden açıldığında yarım kalan değişim tamamlanır ya da "
                "geri alınır.");
  EXPECT_EQ(Cift(program), "1 | 1,2");
  EXPECT_TRUE(QFile::exists(f.program.file(startup::kCiftDegisimi)));
  EXPECT_EQ(f.Onceki(), "1,2 | 1,2");

  const Calisma sonraki = Baslat(program);
  EXPECT_EQ(sonraki.cikti.trimmed(), "MESAJ: " + QString::fromUtf8(kTamamlandi).arg(program));
  EXPECT_EQ(Cift(program), "1 | 1");
  EXPECT_EQ(f.Onceki(), "1,2 | 1,2") << "the old pair is kept";
  EXPECT_TRUE(AraDosyalar(program).isEmpty()) << AraDosyalar(program).join(' ').toStdString();
}

// "eski" is what a Turkish user calls an old copy. Files the program did not make stay where they
// are, through starts, restores and backups; a file that bears a name the swap makes its own
// files under refuses the swap and stays too.
TEST(CiftDegisimi, FilesTheProgramDidNotMakeAreNeverRemoved) {
  Klasorler f;
  const QString program = f.program.path(), yedek = f.yedek.path();
  std::map<QString, QByteArray> kendi;
  for (const testsupport::TempFolder* k : {&f.program, &f.yedek})
    for (const char* ad : {"ygs.mdb.eski", "dbs.mdb.eski"}) {
      const QString yol = k->file(ad);
      ASSERT_TRUE(QFile::copy(k->file(QString(ad).chopped(5)), yol));
      kendi[yol] = Bayt(yol);
    }
  const auto yerinde = [&] {
    for (const auto& [yol, icerik] : kendi) EXPECT_EQ(Bayt(yol), icerik) << yol.toStdString();
  };
  EXPECT_EQ(MesajSayisi(Baslat(program)), 0);
  yerinde();
  const Calisma geri =
      Calistir(program, {{"SINAV_DENEME_TIKLA", "Label18"}, {"SINAV_DENEME_METIN", yedek}});
  EXPECT_EQ(MesajSayisi(geri), 0) << geri.cikti.toStdString();
  EXPECT_EQ(Cift(program), "1 | 1");
  yerinde();
  const Calisma duzenle =
      Calistir(program, {{"SINAV_DENEME_TIKLA", "Label17"}, {"SINAV_DENEME_METIN", yedek}});
  EXPECT_EQ(MesajSayisi(duzenle), 0) << duzenle.cikti.toStdString();
  EXPECT_EQ(Cift(yedek), "1 | 1");
  yerinde();

  QFile baska(f.program.file("ygs.mdb.yeni"));
  ASSERT_TRUE(baska.open(QIODevice::WriteOnly));
  baska.write("kullanicinin dosyasi");
  baska.close();
  EXPECT_EQ(MesajSayisi(Baslat(program)), 0);
  const Calisma reddedilen =
      Calistir(program, {{"SINAV_DENEME_TIKLA", "Label18"}, {"SINAV_DENEME_METIN", yedek}});
  EXPECT_EQ(reddedilen.cikti.trimmed(), "MESAJ: " + admin::AdKullanimdaMesaji(baska.fileName()));
  EXPECT_EQ(Bayt(baska.fileName()), "kullanicinin dosyasi");
  EXPECT_EQ(Cift(program), "1 | 1");
  yerinde();

  // A user's old copy of the previous copy is no name the compaction uses: it stays through one.
  const QString eskiKopya = f.program.file("ossyedek.mdb.eski");
  ASSERT_TRUE(QFile::copy(f.program.file("ossyedek.mdb"), eskiKopya));
  kendi[eskiKopya] = Bayt(eskiKopya);
  const Calisma sikistirilan = Calistir(program, {{"SINAV_DENEME_TIKLA", "Label17"}});
  EXPECT_EQ(MesajSayisi(sikistirilan), 0) << sikistirilan.cikti.toStdString();
  yerinde();

  // Nor is "ossyedek.mdb.yeni", what a user may call a new one: the compaction writes its previous
  // copy through SQLite, under no second name.
  const QString yeniKopya = f.program.file("ossyedek.mdb.yeni");
  ASSERT_TRUE(QFile::copy(f.program.file("ossyedek.mdb"), yeniKopya));
  kendi[yeniKopya] = Bayt(yeniKopya);
  const Calisma yeniyle = Calistir(program, {{"SINAV_DENEME_TIKLA", "Label17"}});
  EXPECT_EQ(MesajSayisi(yeniyle), 0) << yeniyle.cikti.toStdString();
  EXPECT_EQ(Cift(program), "1 | 1");
  yerinde();
}

// A backup folder that is another program folder, with the program running on it: neither a
// restore from it nor a backup into it touches it. Once that program has ended, it takes the
// backup again.
TEST(CiftDegisimi, AFolderARunningProgramHoldsIsNoBackupFolder) {
  Klasorler f;
  const QString program = f.program.path(), yedek = f.yedek.path();
  ASSERT_EQ(MesajSayisi(Baslat(yedek)), 0);  // seeded once, so that the running one writes nothing
  // What the folder holds that its program does not change while it runs.
  const auto dosyalar = [&] {
    std::map<QString, QByteArray> d = Durum(yedek);
    std::erase_if(
        d, [](const auto& g) { return g.first.endsWith("-wal") || g.first.endsWith("-shm"); });
    return d;
  };
  const std::map<QString, QByteArray> once = dosyalar();
  QProcess calisan;
  QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
  e.insert("SINAV_KLASORU", yedek);
  e.insert("QT_QPA_PLATFORM", "offscreen");
  calisan.setProcessEnvironment(e);
  calisan.start(QStringLiteral(SINAV_DENEME_PROGRAMI));
  ASSERT_TRUE(QTest::qWaitFor([&] { return startup::KilitTutuluyor(yedek); }, 60000));

  const QString acik = admin::KlasordeProgramAcikMesaji(yedek);
  const Calisma geri =
      Calistir(program, {{"SINAV_DENEME_TIKLA", "Label18"}, {"SINAV_DENEME_METIN", yedek}});
  EXPECT_EQ(geri.cikti.trimmed(),
            "MESAJ: " + acik + "\n" + QString::fromUtf8(admin::kYedekGeriYuklenemedi));
  const Calisma duzenle =
      Calistir(program, {{"SINAV_DENEME_TIKLA", "Label17"}, {"SINAV_DENEME_METIN", yedek}});
  // The backup copy comes after the compaction: only the backup folder was left alone.
  EXPECT_EQ(duzenle.cikti.trimmed(),
            "MESAJ: " + admin::KlasordeProgramAcikMesaji(yedek, startup::Dokunulmadi(yedek)) +
                "\n" + QString::fromUtf8(admin::kYedekAlinamadi));
  EXPECT_TRUE(dosyalar() == once) << "the running program's folder changed";
  EXPECT_EQ(Cift(program), "1,2 | 1,2");
  EXPECT_EQ(calisan.state(), QProcess::Running);

  calisan.kill();
  ASSERT_TRUE(calisan.waitForFinished(10000));
  const Calisma sonra =
      Calistir(program, {{"SINAV_DENEME_TIKLA", "Label17"}, {"SINAV_DENEME_METIN", yedek}});
  EXPECT_EQ(MesajSayisi(sonra), 0) << sonra.cikti.toStdString();
  EXPECT_EQ(Cift(yedek), "1,2 | 1,2");
}

// Two program folders backing up into one backup folder at the same moment: the one that comes
// second waits for the first, or is refused saying that another program works with that folder.
// The backup folder always ends with one program's whole pair, and no program says it wrote a
// backup it did not.
// Twenty rounds in all, five in each of four tests of their own, so that each stays short on a
// busy machine.
class IkiProgram : public ::testing::TestWithParam<int> {};

TEST_P(IkiProgram, BackingUpIntoOneFolderNeverMixTheirPairs) {
  testsupport::TempFolder birinci, ikinci, yedek;
  for (const testsupport::TempFolder* k : {&birinci, &ikinci})
    ASSERT_TRUE(startup::KlasoruHazirla(k->path(), k->file("yok")).ok());
  SinavEkle(birinci.path(), "1");
  SinavEkle(ikinci.path(), "2");
  const QString ret = "MESAJ: " + admin::KlasordeProgramAcikMesaji(
                                      yedek.path(), startup::Dokunulmadi(yedek.path()));
  for (int tur = 0; tur < 5; ++tur) {
    SCOPED_TRACE(GetParam() * 5 + tur);
    std::array<std::unique_ptr<QProcess>, 2> surecler;
    const std::array<const testsupport::TempFolder*, 2> klasorler{&birinci, &ikinci};
    for (size_t i = 0; i < surecler.size(); ++i) {
      surecler[i] = std::make_unique<QProcess>();
      QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
      e.insert("SINAV_KLASORU", klasorler[i]->path());
      e.insert("QT_QPA_PLATFORM", "offscreen");
      e.insert("SINAV_DENEME_TIKLA", "Label17");
      e.insert("SINAV_DENEME_METIN", yedek.path());
      surecler[i]->setProcessEnvironment(e);
      surecler[i]->start(QStringLiteral(SINAV_DENEME_PROGRAMI));
    }
    std::array<QString, 2> cikti;
    for (size_t i = 0; i < surecler.size(); ++i) {
      ASSERT_TRUE(surecler[i]->waitForFinished(120000));
      cikti[i] = QString::fromUtf8(surecler[i]->readAllStandardOutput()).trimmed();
    }
    // Each either wrote its backup, saying nothing, or was refused before anything was touched.
    std::array<bool, 2> yazdi{};
    for (size_t i = 0; i < cikti.size(); ++i) {
      yazdi[i] = cikti[i].isEmpty();
      if (!yazdi[i]) {
        EXPECT_TRUE(cikti[i].startsWith(ret)) << cikti[i].toStdString();
      }
    }
    EXPECT_TRUE(yazdi[0] || yazdi[1]) << "neither wrote its backup";
    const QString cift = Cift(yedek.path());
    const QString birincinin = Cift(birinci.path()), ikincinin = Cift(ikinci.path());
    EXPECT_TRUE((yazdi[0] && cift == birincinin) || (yazdi[1] && cift == ikincinin))
        << cift.toStdString();
    EXPECT_TRUE(AraDosyalar(yedek.path()).isEmpty())
        << AraDosyalar(yedek.path()).join(' ').toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Turlar, IkiProgram, ::testing::Range(0, 4));

// Runs the program on `program` with the backup folder `yedek` write-protected, as a stick with
// its switch on: `yedek` is bound read-only onto itself in a mount namespace of its own. nullopt
// where this system makes no such namespaces.
std::optional<QString> KorumaliYedekle(const QString& program, const QString& yedek,
                                       const char* denetim) {
  QProcess deneme;
  deneme.start(
      QStringLiteral("unshare"),
      {"-Urm", "sh", "-c", "mount --bind \"$0\" \"$0\" && mount -o remount,ro,bind \"$0\"", yedek});
  if (!deneme.waitForFinished(10000) || deneme.exitStatus() != QProcess::NormalExit ||
      deneme.exitCode() != 0)
    return std::nullopt;
  QProcess surec;
  QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
  e.insert("SINAV_KLASORU", program);
  e.insert("QT_QPA_PLATFORM", "offscreen");
  e.insert("SINAV_DENEME_TIKLA", denetim);
  e.insert("SINAV_DENEME_METIN", yedek);
  surec.setProcessEnvironment(e);
  surec.start("unshare",
              {"-Urm", "sh", "-c",
               "mount --bind \"$0\" \"$0\" && mount -o remount,ro,bind \"$0\" && exec \"$1\"",
               yedek, QStringLiteral(SINAV_DENEME_PROGRAMI)});
  EXPECT_TRUE(surec.waitForFinished(120000));
  return QString::fromUtf8(surec.readAllStandardOutput()).trimmed();
}

// A restore from a write-protected backup folder reads it through SQLite as it is, a journal of a
// viewer with its index beside the file included; where SQLite cannot read a file whole there (a
// writer's hot journal it cannot roll back), the restore is refused naming the file before the
// question, nothing touched. A backup copy into such a folder is refused before the question,
// naming the folder and the system's reason.
TEST(CiftDegisimi, AWriteProtectedBackupFolderIsReadAsItIsAndNeverWritten) {
  {
    Klasorler f;
    const std::map<QString, QByteArray> once = Durum(f.yedek.path());
    const std::optional<QString> c = KorumaliYedekle(f.program.path(), f.yedek.path(), "Label18");
    if (!c) GTEST_SKIP() << "no mount namespaces here";
    EXPECT_TRUE(c->isEmpty()) << c->toStdString();
    EXPECT_EQ(Cift(f.program.path()), "1 | 1");
    EXPECT_EQ(f.Onceki(), "1,2 | 1,2");
    EXPECT_TRUE(Durum(f.yedek.path()) == once);
  }
  {
    // A viewer's rows in the -wal beside the backup's file, with its -shm.
    Klasorler f;
    IzleyiciBiraktiysa(f.yedek.file("ygs.mdb"));
    const std::optional<QString> c = KorumaliYedekle(f.program.path(), f.yedek.path(), "Label18");
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->isEmpty()) << c->toStdString();
    EXPECT_EQ(Cift(f.program.path()), "1 | 1");
    EXPECT_EQ(testsupport::IzleyicininSatirlari(f.program.file("ygs.mdb")), 1)
        << "the viewer's committed row came with the file";
  }
  {
    // A writer killed inside its commit left a hot journal there.
    Klasorler f;
    const QString yol = f.yedek.file("ygs.mdb");
    ASSERT_TRUE(testsupport::KesilenYazar(yol));
    ASSERT_TRUE(QFile::exists(yol + "-journal"));
    ASSERT_EQ(MesajSayisi(Baslat(f.program.path())), 0);  // a first start makes its own tables
    const std::map<QString, QByteArray> programOnce = Durum(f.program.path());
    const std::optional<QString> c = KorumaliYedekle(f.program.path(), f.yedek.path(), "Label18");
    ASSERT_TRUE(c);
    EXPECT_EQ(*c,
              "MESAJ: ygs.mdb: doğrulama başarısız. Dosya olduğu gibi bırakıldı.\nVeritabanı "
              "açılamadı: " +
                  yol + " (yanındaki günlük dosyası bu klasöre yazılamadığı için işlenemiyor)");
    EXPECT_FALSE(c->contains(QString::fromUtf8(admin::kGeriYuklemeSorusu)));
    EXPECT_TRUE(Durum(f.program.path()) == programOnce) << "the program folder changed";
    EXPECT_TRUE(QFile::exists(yol + "-journal")) << "the hot journal is the drive's own";
  }
  {
    Klasorler f;
    const std::map<QString, QByteArray> once = Durum(f.yedek.path());
    const std::optional<QString> c = KorumaliYedekle(f.program.path(), f.yedek.path(), "Label17");
    ASSERT_TRUE(c);
    EXPECT_EQ(*c,
              "MESAJ: " +
                  startup::KlasoreYazilamiyorMesaji(f.yedek.path(), text::SystemErrorText(EROFS),
                                                    startup::Dokunulmadi(f.yedek.path())) +
                  "\n" + QString::fromUtf8(admin::kYedekAlinamadi));
    EXPECT_TRUE(Durum(f.yedek.path()) == once);
    EXPECT_TRUE(QFile::exists(f.program.file("ossyedek.mdb"))) << "the compaction ran";
  }
}

}  // namespace
}  // namespace apptest
