#pragma once
// A program folder with both databases, a backup folder beside it, the folder's tools registered
// on a fake shell, and the means to read back what the files hold.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>

#include "admin/admin_gorevleri.h"
#include "admin/bakim.h"
#include "admin/dosya_duzenle.h"
#include "admin/yedekten_geri_yukle.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/ui/scripted_dialogs.h"
#include "startup/bakim_adimi.h"
#include "startup/cift_degisimi.h"
#include "startup/dosya_adimlari.h"
#include "support/oturum_testi.h"
#include "support/sahte_kabuk.h"

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace admintest {

// A text as a test prints it.
inline std::string Metin(const QString& s) { return s.toStdString(); }
inline std::string Metin(const QStringList& s) { return s.join(" | ").toStdString(); }

// What a database file holds, as far as the tests tell states apart: the exam numbers of its
// constants table `sabit`, in insertion order ("5,7"); "!" when the file is missing, does not
// open or fails the consistency check.
inline QString Icerik(const QString& yol) {
  if (!QFileInfo::exists(yol)) return QStringLiteral("!");
  std::unique_ptr<db::Database> vt = db::Database::Open(yol);
  if (!vt || !vt->IntegrityCheck().ok()) return QStringLiteral("!");
  std::unique_ptr<db::Recordset> sabit = vt->OpenRecordset(QStringLiteral("sabit"));
  if (!sabit) return QStringLiteral("!");
  QStringList nolar;
  for (sabit->MoveFirst(); !sabit->IsEOF(); sabit->MoveNext())
    nolar << sabit->Get("s_no").toString();
  return nolar.join(u',');
}

// Appends a constants row with exam number `no` to both databases of the folder `klasor`.
inline void SinavEkle(const QString& klasor, const char* no) {
  for (const char* ad : {"ygs.mdb", "dbs.mdb"}) {
    std::unique_ptr<db::Database> vt =
        db::Database::Open(QDir(klasor).filePath(QString::fromLatin1(ad)));
    ASSERT_TRUE(vt);
    std::unique_ptr<db::Recordset> sabit = vt->OpenRecordset(QStringLiteral("sabit"));
    ASSERT_TRUE(sabit && sabit->AddNew().ok() && sabit->Set("s_no", QString::fromLatin1(no)).ok() &&
                sabit->Update().ok());
  }
}

// What the pair of the folder `klasor` holds, "ygs | dbs".
inline QString Cift(const QString& klasor) {
  return Icerik(QDir(klasor).filePath("ygs.mdb")) + " | " +
         Icerik(QDir(klasor).filePath("dbs.mdb"));
}

// Files the steps make on their way, journals too, which a finished run leaves none of.
inline QStringList AraDosyalar(const QString& klasor) {
  QStringList kalan;
  for (const QString& ad : QDir(klasor).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
    if (ad.startsWith("ossjafu.mdb") || ad.contains(".yeni") ||
        ad.startsWith(startup::kCiftDegisimi) || ad.startsWith(admin::kSikistirmaKaydi))
      kalan << ad;
  return kalan;
}

// The status lines the steps end with.
inline const QString kTamamlandi = QString::fromUtf8(admin::kDuzenlemeTamamlandi);
inline const QString kTamamlanamadi = QString::fromUtf8(admin::kDuzenlemeTamamlanamadi);
inline const QString kYedekYok = QString::fromUtf8(admin::kDuzenlendiYedekYok);
inline const QString kGeriTamamlandi = QString::fromUtf8(admin::kGeriYuklemeTamamlandi);
inline const QString kGeriTamamlanamadi = QString::fromUtf8(admin::kGeriYuklemeTamamlanamadi);

class BakimTesti : public testsupport::OturumTesti {
 public:
  void SetUp() override {
    OturumTesti::SetUp();
    ASSERT_TRUE(yedek.ok());
    admin::GorevleriKaydet(kabuk);
  }
  void TearDown() override {
    startup::BakimKancasiKur({});
    startup::AdKancasiKur({});
    startup::SilmeKancasiKur({});
  }

  QString ProgramKlasoru() const { return klasor.path(); }
  QString Program(const char* ad) const { return klasor.file(QString::fromUtf8(ad)); }
  QString Yedek(const char* ad) const { return yedek.file(QString::fromUtf8(ad)); }

  // Appends a constants row with exam number `no` to ÖSS (ygs.mdb) and DBS (dbs.mdb) through the
  // session's recordsets.
  void SinavEkle(const char* no) {
    Ekle(oturum.TabloSabit.get(), {{"s_no", QString::fromLatin1(no)}});
    Ekle(oturum.TabloDbsSabit.get(), {{"s_no", QString::fromLatin1(no)}});
  }
  // The content of both databases of the program folder, "ygs | dbs".
  QString Cift() const { return Icerik(Program("ygs.mdb")) + " | " + Icerik(Program("dbs.mdb")); }
  QString YedekCifti() const { return Icerik(Yedek("ygs.mdb")) + " | " + Icerik(Yedek("dbs.mdb")); }
  // The pair a restore kept of the files it replaced.
  QString OncekiCift() const {
    return Icerik(Program("ygs.onceki.mdb")) + " | " + Icerik(Program("dbs.onceki.mdb"));
  }

  // Runs a compaction whose backup prompt gets `klasorAdi` (nullopt: Cancel).
  void Duzenle(std::optional<QString> klasorAdi, std::initializer_list<ui::Answer> cevaplar = {}) {
    dialogs->Text(std::move(klasorAdi));
    for (ui::Answer c : cevaplar) dialogs->Answer(c);
    kabuk.gorevler.DosyaDuzenle();
  }
  void GeriYukle(std::optional<QString> klasorAdi,
                 std::initializer_list<ui::Answer> cevaplar = {ui::Answer::Yes}) {
    dialogs->Text(std::move(klasorAdi));
    for (ui::Answer c : cevaplar) dialogs->Answer(c);
    kabuk.gorevler.YedektenGeriYukle();
  }

  // A program folder with exams 1 and 3 whose kept pair (an earlier restore's) holds 1 and 2, and
  // a backup folder holding 1; the prompts and status lines so far forgotten.
  void OncekiCiftiHazirla() {
    SinavEkle("1");
    Duzenle(yedek.path());
    SinavEkle("2");
    GeriYukle(yedek.path());
    ASSERT_EQ(Cift(), "1 | 1");
    SinavEkle("3");
    dialogs->clear();
    kabuk.durumlar.clear();
  }

  // The folders a kill is tried on: exams 1 and 2 in the program folder, 1 in the backup folder;
  // for a restore (`geri`) also an earlier restore's kept pair (1,2) and exam 3 written since.
  void OldurmeyeHazirla(bool geri) {
    SinavEkle("1");
    Duzenle(yedek.path());
    SinavEkle("2");
    if (!geri) return;
    // An earlier restore, whose kept pair stays until this one writes the pair's content into it.
    GeriYukle(yedek.path());
    ASSERT_EQ(OncekiCift(), "1,2 | 1,2");
    SinavEkle("3");
  }

  // Runs `calistir` in a child process, on a session of its own, killed at the step `adim` of the
  // file `dosya` (a backup folder's written "/name"); the parent's session is closed meanwhile.
  void AdimdaOldur(startup::BakimAdimi adim, const char* dosya,
                   const std::function<void()>& calistir);

  // After OldurmeyeHazirla(geri): a restore (`geri`) or a backup copy answered "Evet", killed at
  // the step `adim` of `dosya`; the folder of the swap that was cut off.
  QString DegisimdeOldur(bool geri, startup::BakimAdimi adim, const char* dosya) {
    AdimdaOldur(adim, dosya, [&] {
      if (geri)
        GeriYukle(yedek.path());
      else
        Duzenle(yedek.path(), {ui::Answer::Yes});
    });
    return geri ? ProgramKlasoru() : yedek.path();
  }

  // Whether a prompt with the text `metin` was shown.
  bool Soruldu(const char* metin) {
    for (const ui::Prompt& p : dialogs->prompts())
      if (p.text == QString::fromUtf8(metin)) return true;
    return false;
  }

  // Every shared recordset start-up opens is open on the files of the program folder.
  void OturumAcik() {
    for (db::Recordset* rs :
         {oturum.TabloFengenel.get(), oturum.TabloSabit.get(), oturum.TabloDbsSabit.get(),
          oturum.TabloSabit2.get(), oturum.TabloSabit7.get(), oturum.TabloCevap.get(),
          oturum.TabloDbsCevap.get(), oturum.TabloCevap2.get(), oturum.TabloCevap7.get(),
          oturum.TabloFrekans1f.get(), oturum.TabloOssgenel.get(), oturum.TabloDbsOssgenel.get(),
          oturum.TabloOSGECICI.get(), oturum.TabloDbsOgrenci.get(), oturum.TabloTGecici.get()}) {
      ASSERT_NE(rs, nullptr);
      EXPECT_TRUE(rs->IsOpen()) << rs->TableName().toStdString();
    }
    ASSERT_TRUE(oturum.VeriTabaniYgs && oturum.VeriTabaniDbs);
    EXPECT_EQ(QFileInfo(oturum.VeriTabaniYgs->Path()).canonicalFilePath(),
              QFileInfo(Program("ygs.mdb")).canonicalFilePath());
  }

  testsupport::TempFolder yedek;
  testsupport::SahteKabuk kabuk{oturum};
  ui::ScopedScriptedDialogs dialogs;
};

// A hook that fails (or, with `oldur`, kills the process at) the first step `adim` whose file is
// `dosya` (a bare name, or a full path); the other steps go on.
inline startup::BakimKancasi Kanca(startup::BakimAdimi adim, QString dosya, bool oldur = false) {
  auto kalan = std::make_shared<int>(1);
  return [adim, dosya, oldur, kalan](startup::BakimAdimi a, const QString& yol) {
    const bool o = QFileInfo(dosya).isAbsolute()
                       ? QFileInfo(yol).absoluteFilePath() == QFileInfo(dosya).absoluteFilePath()
                       : QFileInfo(yol).fileName() == dosya;
    if (a != adim || !o || *kalan == 0) return true;
    --*kalan;
    if (oldur) raise(SIGKILL);
    return false;
  };
}

inline void BakimTesti::AdimdaOldur(startup::BakimAdimi adim, const char* dosya,
                                    const std::function<void()>& calistir) {
  GTEST_FLAG_SET(death_test_style, "fast");  // the child works on this test's folders
  const QString yol = dosya[0] == '/' ? Yedek(dosya + 1) : QString::fromUtf8(dosya);
  // The child opens the session of its own; the parent holds no connection across the fork.
  admin::VeritabanlariniKapat(oturum);
  EXPECT_EXIT(
      {
        startup::VeritabanlariniAc(oturum);
        startup::BakimKancasiKur(Kanca(adim, yol, true));
        calistir();
        std::_Exit(0);
      },
      ::testing::KilledBySignal(SIGKILL), "");
}

}  // namespace admintest
