// A pair of databases is replaced both or neither: the real program killed between the two
// renames of a restore or of the backup copy of "Dosya Düzenleme" leaves a pair that is put right
// before anything reads it. A marker of such a swap that was put on the disk by other means, or
// that the disk no longer gives back whole, changes nothing.
#include "startup/cift_degisimi.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <functional>
#include <map>

#include "admin/bakim_fixture.h"
#include "app/program.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/system_error.h"
#include "startup/klasor_kilidi.h"
#include "startup/klasoru_hazirla.h"
#include "support/temp_folder.h"

namespace apptest {
namespace {

using admintest::Icerik;

void SinavEkle(const QString& klasor, const char* no) {
  for (const char* ad : {"ygs.mdb", "dbs.mdb"}) {
    std::unique_ptr<db::Database> vt =
        db::Database::Open(QDir(klasor).filePath(QString::fromLatin1(ad)));
    ASSERT_TRUE(vt);
    std::unique_ptr<db::Recordset> sabit = vt->OpenRecordset(QStringLiteral("sabit"));
    ASSERT_TRUE(sabit && sabit->AddNew().ok() && sabit->Set("s_no", QString::fromLatin1(no)).ok() &&
                sabit->Update().ok());
  }
}

// One run of the real program on `klasor` with the test switches `ortam`; its standard output.
// `onek`: a command and its arguments that end by running the program named last.
struct Calisma {
  QProcess::ExitStatus cikis;
  int kod;
  QString cikti;
};
Calisma Calistir(const QString& klasor, const std::map<QString, QString>& ortam,
                 const QStringList& onek = {}) {
  QProcess surec;
  QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
  e.insert("SINAV_KLASORU", klasor);
  e.insert("QT_QPA_PLATFORM", "offscreen");
  for (const auto& [ad, deger] : ortam) e.insert(ad, deger);
  surec.setProcessEnvironment(e);
  const QString program = QStringLiteral(SINAV_DENEME_PROGRAMI);
  surec.setProgram(onek.isEmpty() ? program : onek.first());
  if (!onek.isEmpty()) surec.setArguments(onek.mid(1) << program);
  surec.start();
  EXPECT_TRUE(surec.waitForFinished(120000)) << "the program did not end";
  if (surec.state() != QProcess::NotRunning) {
    surec.kill();
    surec.waitForFinished(10000);
  }
  return {surec.exitStatus(), surec.exitCode(), QString::fromUtf8(surec.readAllStandardOutput())};
}

Calisma Baslat(const QString& klasor) { return Calistir(klasor, {{"SINAV_DENEME_BITIR", "1"}}); }

// The files a swap makes on its way, which a resolved one leaves none of.
QStringList AraDosyalar(const QString& klasor) {
  QStringList kalan;
  for (const QString& ad : QDir(klasor).entryList(QDir::Files))
    if (ad.endsWith(".yeni") || ad.endsWith(".eski") || ad == startup::kCiftDegisimi) kalan << ad;
  return kalan;
}

QString Cift(const QString& klasor) {
  return Icerik(QDir(klasor).filePath("ygs.mdb")) + " | " +
         Icerik(QDir(klasor).filePath("dbs.mdb"));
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
  const char* sonCift;    // ... once it is resolved
  const char* onceki;     // the program folder's kept pair then
};

void PrintTo(const Kesinti& k, std::ostream* os) { *os << k.ad; }

class CiftDegisimi : public ::testing::TestWithParam<Kesinti> {};

TEST_P(CiftDegisimi, AKilledSwapIsFinishedOrUndoneBeforeThePairIsRead) {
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
  EXPECT_FALSE(sonraki.cikti.contains("MESAJ:")) << sonraki.cikti.toStdString();
  EXPECT_EQ(Icerik(f.program.file("ygs.mdb")), Icerik(f.program.file("dbs.mdb")));
  EXPECT_TRUE(AraDosyalar(program).isEmpty()) << AraDosyalar(program).join(' ').toStdString();
  EXPECT_EQ(f.Onceki(), k.onceki);
  if (k.yedekte) {
    // The start never waits on a backup drive: the backup's own swap is resolved by the next
    // step that reads that folder, here a restore, which then brings back the whole pair.
    EXPECT_EQ(Cift(yedek), k.kesikCift);
    EXPECT_TRUE(QFile::exists(f.yedek.file(startup::kCiftDegisimi)));
    const Calisma geri =
        Calistir(program, {{"SINAV_DENEME_TIKLA", "Label18"}, {"SINAV_DENEME_METIN", yedek}});
    EXPECT_FALSE(geri.cikti.contains("MESAJ:")) << geri.cikti.toStdString();
    EXPECT_EQ(Cift(program), k.sonCift);
  }
  EXPECT_EQ(Cift(cift), k.sonCift);
  EXPECT_TRUE(AraDosyalar(yedek).isEmpty()) << AraDosyalar(yedek).join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Kesintiler, CiftDegisimi,
    ::testing::Values(
        // Between the renames the first file is new and the second, verified, is at hand: both
        // new, and the pair they replaced becomes the kept one.
        Kesinti{"geri_yukleme_iki_ad_arasi", "Label18", "CiftArasi", false, "1 | 1,2", "1 | 1",
                "1,2 | 1,2"},
        Kesinti{"yedekleme_iki_ad_arasi", "Label17", "CiftArasi", true, "1,2 | 1", "1,2 | 1,2",
                "9 | 9"},
        // Before the first rename nothing is in place yet: both old, the copies gone, the
        // earlier kept pair still there.
        Kesinti{"geri_yukleme_ilk_ad_oncesi", "Label18", "OncekilerKonduktan", false, "1,2 | 1,2",
                "1,2 | 1,2", "9 | 9"},
        // Before the marker: the copies lie there full size, and go.
        Kesinti{"geri_yukleme_kopya_yarisi", "Label18", "KopyaYarisi", false, "1,2 | 1,2",
                "1,2 | 1,2", "9 | 9"}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

// A program folder copied (or moved) while its restore was cut off holds its own marker: each
// copy resolves its own pair, and neither touches the other.
TEST(CiftDegisimi, ACopiedFolderResolvesItsOwnPairAndNothingElse) {
  Klasorler f;
  const Calisma kesilen = Calistir(f.program.path(), {{"SINAV_DENEME_TIKLA", "Label18"},
                                                      {"SINAV_DENEME_METIN", f.yedek.path()},
                                                      {"SINAV_DENEME_OLDUR", "CiftArasi"}});
  ASSERT_EQ(kesilen.cikis, QProcess::CrashExit);
  testsupport::TempFolder kopya;
  ASSERT_EQ(QProcess::execute("cp", {"-a", f.program.path() + "/.", kopya.path()}), 0);

  const Calisma acilis = Baslat(kopya.path());
  EXPECT_FALSE(acilis.cikti.contains("MESAJ:")) << acilis.cikti.toStdString();
  EXPECT_EQ(Cift(kopya.path()), "1 | 1");
  EXPECT_EQ(Icerik(kopya.file("ygs.onceki.mdb")), "1,2");
  EXPECT_TRUE(AraDosyalar(kopya.path()).isEmpty());
  EXPECT_EQ(Cift(f.program.path()), "1 | 1,2") << "the original waits for its own start";
  EXPECT_TRUE(QFile::exists(f.program.file(startup::kCiftDegisimi)));

  Baslat(f.program.path());
  EXPECT_EQ(Cift(f.program.path()), "1 | 1");
}

// What a folder holds, file by file: kind, permissions and bytes.
std::map<QString, QByteArray> Durum(const QString& klasor) {
  std::map<QString, QByteArray> d;
  QDirIterator it(klasor, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString yol = it.next();
    if (it.fileName() == QLatin1String(startup::kKilitDosyasi)) continue;  // each run's own
    struct stat bilgi {};
    ::lstat(QFile::encodeName(yol).constData(), &bilgi);
    QByteArray icerik = QByteArray::number(bilgi.st_mode, 8) + ":";
    if (S_ISREG(bilgi.st_mode)) {
      QFile f(yol);
      if (f.open(QIODevice::ReadOnly)) icerik += f.readAll();
    }
    d[yol] = icerik;
  }
  return d;
}

// A marker that is there but cannot be used stops the start with its message and leaves every
// file as it is, in the program folder and wherever the marker points.
TEST(CiftDegisimi, AMarkerThatCannotBeUsedStopsTheStartAndTouchesNothing) {
  const QString bozuk =
      QStringLiteral("Kaydın içeriği bozuk ya da bu programın yazdığı biçimde değil.");
  const QString duzDegil = QStringLiteral("Kayıt düz bir dosya değil.");
  const QByteArray gecerli = startup::NiyetMetni({startup::Saklama::Onceki, {true, true}, false});
  struct Durum_ {
    const char* ad;
    std::function<void(const QString& marker, const QString& yan)> koy;
    QString neden;
    bool yetkisiz = false;  // run without the power to read past permissions
  } const durumlar[] = {
      {"naming files of another folder, as the old marker did",
       [](const QString& m, const QString& yan) {
         QFile f(m);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.write(
             QStringLiteral(
                 "ileri\n0\n1\n%1/ygs.mdb.yeni\n%1/ygs.mdb\n%1/ygs.onceki.mdb\n1\n%1/dbs.mdb.yeni\n"
                 "%1/dbs.mdb\n%1/dbs.onceki.mdb\n")
                 .arg(yan)
                 .toUtf8());
       },
       bozuk},
      {"naming the live pair as a finished swap's kept files",
       [](const QString& m, const QString&) {
         QFile f(m);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.write("ileri\nygs.mdb.yeni\nygs.mdb\nygs.mdb\n1\ndbs.mdb.yeni\ndbs.mdb\ndbs.mdb\n1\n");
       },
       bozuk},
      {"empty", [](const QString& m, const QString&) { QFile(m).open(QIODevice::WriteOnly); },
       bozuk},
      {"cut off",
       [&gecerli](const QString& m, const QString&) {
         QFile f(m);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.write(gecerli.left(gecerli.size() / 2));
       },
       bozuk},
      {"garbage",
       [](const QString& m, const QString&) {
         QFile f(m);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.write(QByteArray("\0\xff\xfe ileri\r\n", 10).repeated(300));
       },
       bozuk},
      {"unreadable",
       [&gecerli](const QString& m, const QString&) {
         QFile f(m);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.write(gecerli);
         f.close();
         f.setPermissions({});
       },
       text::SystemErrorText(EACCES), true},
      {"a pipe, which a plain open would wait on for ever",
       [](const QString& m, const QString&) {
         ASSERT_EQ(::mkfifo(QFile::encodeName(m).constData(), 0644), 0);
       },
       duzDegil},
      {"a folder", [](const QString& m, const QString&) { ASSERT_TRUE(QDir().mkpath(m)); },
       duzDegil},
      {"a link to a marker elsewhere",
       [&gecerli](const QString& m, const QString& yan) {
         QFile f(yan + "/cift_degisimi.txt");
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.write(gecerli);
         f.close();
         ASSERT_TRUE(QFile::link(f.fileName(), m));
       },
       duzDegil},
  };
  // Without user namespaces, root reads past any permission and the unreadable case can't be made.
  QProcess ad_alani;
  ad_alani.start(QStringLiteral("unshare"), {"-U", "true"});
  const bool yetkisizOlur = ad_alani.waitForFinished(10000) &&
                            ad_alani.exitStatus() == QProcess::NormalExit &&
                            ad_alani.exitCode() == 0;
  for (const Durum_& d : durumlar) {
    SCOPED_TRACE(d.ad);
    if (d.yetkisiz && !yetkisizOlur) continue;
    // A restore cut off between its renames, whose marker is then lost or spoilt; a folder beside
    // it holds files of the same names.
    Klasorler f;
    const QString program = f.program.path();
    Calistir(program, {{"SINAV_DENEME_TIKLA", "Label18"},
                       {"SINAV_DENEME_METIN", f.yedek.path()},
                       {"SINAV_DENEME_OLDUR", "CiftArasi"}});
    ASSERT_EQ(Cift(program), "1 | 1,2");
    const QString marker = f.program.file(startup::kCiftDegisimi);
    ASSERT_TRUE(QFile::remove(marker));
    testsupport::TempFolder yan;
    for (const char* ad :
         {"ygs.mdb", "dbs.mdb", "ygs.mdb.yeni", "dbs.mdb.yeni", "ygs.onceki.mdb", "dbs.onceki.mdb"})
      ASSERT_TRUE(QFile::copy(f.program.file("dbs.mdb"), yan.file(ad)));
    d.koy(marker, yan.path());
    const std::map<QString, QByteArray> once = Durum(program), yanOnce = Durum(yan.path());

    const Calisma c = Calistir(program, {{"SINAV_DENEME_BITIR", "1"}},
                               d.yetkisiz ? QStringList{"unshare", "-U"} : QStringList{});
    EXPECT_EQ(c.cikis, QProcess::NormalExit);
    EXPECT_EQ(c.kod, 1);
    EXPECT_EQ(c.cikti.trimmed(), "MESAJ: " + QString::fromUtf8(app::kKlasorHazirlanamadi) + "\n" +
                                     startup::KullanilamayanNiyetMesaji(marker, d.neden));
    EXPECT_TRUE(Durum(program) == once) << "the program folder changed";
    EXPECT_TRUE(Durum(yan.path()) == yanOnce) << "the folder beside it changed";
    QFile::setPermissions(marker, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }
  EXPECT_EQ(
      startup::KullanilamayanNiyetMesaji("/k/cift_degisimi.txt", "Kayıt düz bir dosya değil."),
      "Yarım kalmış bir veritabanı değişiminin kaydı kullanılamıyor: /k/cift_degisimi.txt\n"
      "Kayıt düz bir dosya değil.\n"
      "Bu klasördeki ygs.mdb ile dbs.mdb yarı yarıya değiştirilmiş olabilir; hiçbir dosyaya "
      "dokunulmadı.\n"
      "Çifti denetleyip bu dosyayı kaldırdıktan sonra yeniden deneyiniz.");
}

// The same marker in a backup folder refuses that folder, for the restore and for the backup copy,
// and the program folder's pair stays as it was.
TEST(CiftDegisimi, ABackupFoldersMarkerThatCannotBeUsedRefusesThatFolder) {
  Klasorler f;
  QFile m(f.yedek.file(startup::kCiftDegisimi));
  ASSERT_TRUE(m.open(QIODevice::WriteOnly));
  m.write("bozuk\n");
  m.close();
  const QString mesaj = startup::KullanilamayanNiyetMesaji(
      m.fileName(),
      QStringLiteral("Kaydın içeriği bozuk ya da bu programın yazdığı biçimde değil."));
  const std::map<QString, QByteArray> yedekOnce = Durum(f.yedek.path());
  const Calisma geri = Calistir(f.program.path(), {{"SINAV_DENEME_TIKLA", "Label18"},
                                                   {"SINAV_DENEME_METIN", f.yedek.path()}});
  EXPECT_TRUE(geri.cikti.contains("MESAJ: " + mesaj + "\nYedek geri yüklenemedi\n"))
      << geri.cikti.toStdString();
  const Calisma duzenle = Calistir(f.program.path(), {{"SINAV_DENEME_TIKLA", "Label17"},
                                                      {"SINAV_DENEME_METIN", f.yedek.path()}});
  EXPECT_TRUE(
      duzenle.cikti.contains("MESAJ: " + mesaj + "\nDosya düzenlendi ancak yedek alınamadı\n"))
      << duzenle.cikti.toStdString();
  EXPECT_EQ(Cift(f.program.path()), "1,2 | 1,2");
  EXPECT_TRUE(Durum(f.yedek.path()) == yedekOnce);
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
  EXPECT_EQ(cikti.trimmed(),
            "MESAJ: ygs.mdb: yerine koyma başarısız. Dosya olduğu gibi bırakıldı.\n" +
                text::SystemErrorText(ENOSPC))
      << surec.readAllStandardError().toStdString();
  EXPECT_EQ(Cift(sonra.path()), "1,2 | 1,2");
  QFile liste(sonra.file("liste"));
  ASSERT_TRUE(liste.open(QIODevice::ReadOnly));
  EXPECT_FALSE(liste.readAll().contains(".yeni")) << "the cut copy is gone";
}

}  // namespace
}  // namespace apptest
