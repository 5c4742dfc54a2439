// Another program at any moment of a maintenance step, and a disk that starts failing at any
// step: no row another program committed is lost, no database is left damaged, and the run never
// says the opposite of what the files hold. Whatever can refuse a step does so before the user is
// asked.
#include <sqlite3.h>

#include <QTest>
#include <atomic>
#include <map>
#include <mutex>
#include <ostream>
#include <vector>

#include "admin/dosya_duzenle.h"
#include "admin/yedekten_geri_yukle.h"
#include "bakim_fixture.h"
#include "startup/baska_surecte_acik.h"
#include "startup/klasor_kilidi.h"
#include "support/bozuk_disk.h"
#include "support/izleyici_sureci.h"
#include "support/kesik_yazar.h"

namespace admintest {
namespace {

using admin::AdimHataMesaji;
using startup::BakimAdimi;
using startup::BakimKancasiKur;
using testsupport::BozukDisk;
using testsupport::IzleyicininSatirlari;
using testsupport::IzleyiciSureci;
using testsupport::KesikTabloVar;

// A user's own file.
void Dosya(const QString& yol) {
  QFile f(yol);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("kullanicinin");
}

enum class Islem { GeriYukleme, Yedekleme, Sikistirma };

class DegisimAnlari : public BakimTesti {
 public:
  // A viewer that comes once ygs.mdb's compacted copy is checked and writes into ygs.mdb.
  void SikistirmadaYazar(std::unique_ptr<IzleyiciSureci>& izleyici) {
    BakimKancasiKur([&](BakimAdimi a, const QString&) {
      if (a == BakimAdimi::DogrulamaSonrasi && !izleyici)
        izleyici = std::make_unique<IzleyiciSureci>(Program("ygs.mdb"));
      return true;
    });
  }
  // A file of the program folder, or of the backup folder when written "/name".
  QString Yol(const char* ad) const { return ad[0] == '/' ? Yedek(ad + 1) : Program(ad); }
  void Calistir(Islem islem) {
    switch (islem) {
      case Islem::GeriYukleme:
        GeriYukle(yedek.path());
        break;
      case Islem::Yedekleme:
        Duzenle(yedek.path(), {ui::Answer::Yes});
        break;
      case Islem::Sikistirma:
        Duzenle(std::nullopt);
        break;
    }
  }
};

// --- A viewer that comes at a step ---------------------------------------------------------------

struct Gelen {
  const char* ad;
  Islem islem;
  BakimAdimi adim;
  const char* adimDosyasi;  // the file the step names
  const char* dosya;        // the one the viewer opens and writes
  bool bekle;     // the step holds no lock the viewer waits for: its rows are in before it goes on
  bool oldur;     // the viewer ends without closing once its rows are in
  QString mesaj;  // what the run says; empty: it says nothing, it finished
  const char* cift;  // what the swapped pair (or the compacted one) holds after
};

void PrintTo(const Gelen& g, std::ostream* os) { *os << g.ad; }

class Gelenler : public DegisimAnlari, public ::testing::WithParamInterface<Gelen> {};

// Whether a swap's step comes before the swap locks the file the viewer writes, a file of the
// pair or of the kept pair: the copies of the new content are written first.
bool KilittenOnce(const Gelen& g) {
  if (g.islem == Islem::Sikistirma) return false;
  const bool kaynak = (g.islem == Islem::GeriYukleme) == (g.dosya[0] == '/');
  const bool once =
      g.adim == BakimAdimi::IsaretlerArasi || g.adim == BakimAdimi::KayitSonrasi ||
      g.adim == BakimAdimi::YenilerArasi ||
      (g.adim == BakimAdimi::KopyaYarisi && QString::fromLatin1(g.adimDosyasi).endsWith(".yeni"));
  return once && !kaynak;
}

// A viewer may open and write any file of either pair at any step. What it commits is never lost
// and lands in the file it opened: in the content the file holds then, or, while the step holds
// the file's lock, in the new content once the step lets go. A viewer that opens the file before
// the lock and is not waited for writes once the step holds it, as it would on a busy machine:
// whether a write gets in first is a matter of timing. Every database stays whole, and the run
// says what happened.
TEST_P(Gelenler, NeverLoseTheirRowsAndTheRunSaysWhatHappened) {
  const Gelen& g = GetParam();
  OncekiCiftiHazirla();
  const QString yol = Yol(g.dosya), adimDosyasi = Yol(g.adimDosyasi);
  const bool soylenince = !g.bekle && KilittenOnce(g);
  bool yazdi = !soylenince;
  std::unique_ptr<IzleyiciSureci> izleyici;
  BakimKancasiKur([&](BakimAdimi a, const QString& dosya) {
    if (a == g.adim && !izleyici &&
        QFileInfo(dosya).absoluteFilePath() == QFileInfo(adimDosyasi).absoluteFilePath()) {
      izleyici = std::make_unique<IzleyiciSureci>(yol, IzleyiciSureci::Tur::Veritabani, g.bekle, 1,
                                                  soylenince);
      if (g.bekle) {
        EXPECT_TRUE(izleyici->Hazir());
      }
    }
    // Both pairs are locked by the time the copies are checked.
    if (a == BakimAdimi::SaklananlarOncesi && izleyici && !yazdi) {
      izleyici->Yaz();
      yazdi = true;
    }
    return true;
  });
  Calistir(g.islem);
  BakimKancasiKur({});
  ASSERT_TRUE(izleyici) << "the step never came";
  ASSERT_TRUE(yazdi) << "the pair's lock never came";
  EXPECT_TRUE(izleyici->Hazir()) << "the viewer's write waited for the lock and then went in";
  if (g.oldur) izleyici->Oldur();
  izleyici.reset();

  const QString mesaj = g.mesaj.contains("%1") ? g.mesaj.arg(yol) : g.mesaj;
  EXPECT_EQ(dialogs->messages(), mesaj.isEmpty() ? QStringList() : QStringList{mesaj});
  EXPECT_EQ(IzleyicininSatirlari(yol), 1) << "the viewer's row is in the file it wrote it to";
  switch (g.islem) {
    case Islem::GeriYukleme:
      EXPECT_EQ(kabuk.durum, g.mesaj.isEmpty() ? kGeriTamamlandi : kGeriTamamlanamadi);
      EXPECT_EQ(Cift(), g.cift);
      EXPECT_EQ(OncekiCift(), QString(g.cift) == "1 | 1" ? "1,3 | 1,3" : "1,2 | 1,2");
      EXPECT_EQ(YedekCifti(), "1 | 1");
      break;
    case Islem::Yedekleme:
      EXPECT_EQ(kabuk.durum, g.mesaj.isEmpty() ? kTamamlandi : kYedekYok);
      EXPECT_EQ(YedekCifti(), g.cift);
      EXPECT_EQ(Cift(), "1,3 | 1,3");
      break;
    case Islem::Sikistirma:
      EXPECT_EQ(kabuk.durum, g.mesaj.isEmpty() ? kTamamlandi : kTamamlanamadi);
      EXPECT_EQ(Cift(), "1,3 | 1,3");
      EXPECT_EQ(Icerik(Program("ossyedek.mdb")) + " | " + Icerik(Program("dbsyedek.mdb")), g.cift);
      break;
  }
  EXPECT_TRUE(AraDosyalar(ProgramKlasoru()).isEmpty()) << Metin(AraDosyalar(ProgramKlasoru()));
  EXPECT_TRUE(AraDosyalar(yedek.path()).isEmpty()) << Metin(AraDosyalar(yedek.path()));
  OturumAcik();
}

using A = BakimAdimi;
const QString kOnaYazildi = AdimHataMesaji("ygs.mdb", admin::kYerineKoyma) + ui::SatirSonu + "%1" +
                            " sıkıştırılırken başka bir program ona yazdı; lütfen o programı "
                            "kapatıp yeniden deneyiniz.";
INSTANTIATE_TEST_SUITE_P(
    Anlar, Gelenler,
    ::testing::Values(
        // The restore: a viewer on the program folder's pair lands in the new content.
        Gelen{"restore_the_live_file_once_locked", Islem::GeriYukleme, A::KayitSonrasi, "ygs.mdb",
              "ygs.mdb", false, false, QString(), "1 | 1"},
        Gelen{"restore_the_live_file_while_copying", Islem::GeriYukleme, A::KopyaYarisi,
              "ygs.onceki.mdb", "dbs.mdb", false, true, QString(), "1 | 1"},
        Gelen{"restore_the_live_file_before_it_is_written", Islem::GeriYukleme,
              A::OncekilerKonduktan, "ygs.mdb", "ygs.mdb", false, false, QString(), "1 | 1"},
        // Between the two files: the first holds its new content already, and is never undone.
        Gelen{"restore_the_first_file_between_the_two", Islem::GeriYukleme, A::CiftArasi, "dbs.mdb",
              "ygs.mdb", true, true, QString(), "1 | 1"},
        Gelen{"restore_the_second_file_between_the_two", Islem::GeriYukleme, A::CiftArasi,
              "dbs.mdb", "dbs.mdb", false, false, QString(), "1 | 1"},
        Gelen{"restore_the_kept_file", Islem::GeriYukleme, A::KayitSonrasi, "ygs.mdb",
              "ygs.onceki.mdb", false, false, QString(), "1 | 1"},
        // The source is read in one snapshot; a backup folder's files are in rollback-journal
        // mode, so a viewer's write waits until the restore has read them.
        Gelen{"restore_the_backups_file", Islem::GeriYukleme, A::KayitSonrasi, "ygs.mdb",
              "/ygs.mdb", false, true, QString(), "1 | 1"},
        // The backup copy.
        Gelen{"backup_the_backups_file_once_locked", Islem::Yedekleme, A::KayitSonrasi, "/ygs.mdb",
              "/dbs.mdb", false, false, QString(), "1,3 | 1,3"},
        Gelen{"backup_the_first_file_between_the_two", Islem::Yedekleme, A::CiftArasi, "/dbs.mdb",
              "/ygs.mdb", true, false, QString(), "1,3 | 1,3"},
        Gelen{"backup_the_program_folders_file", Islem::Yedekleme, A::KopyaYarisi, "/ygs.mdb",
              "ygs.mdb", true, true, QString(), "1,3 | 1,3"},
        // The compaction: a viewer that writes before the lock has nothing put in place; one that
        // comes after it lands in the compacted content.
        Gelen{"compaction_once_locked", Islem::Sikistirma, A::CanliOncesi, "ygs.mdb", "ygs.mdb",
              false, false, QString(), "1,3 | 1,3"},
        Gelen{"compaction_the_previous_copy", Islem::Sikistirma, A::KopyaYarisi, "ossyedek.mdb",
              "ossyedek.mdb", false, true, QString(), "1,3 | 1,3"}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

// A viewer on the file each step writes first, at every step of each step's run: it waits for
// the lock where the step holds it or is about to (not `bekle`), else its rows are in before the
// step goes on.
std::vector<Gelen> HerAdimda() {
  std::vector<Gelen> hepsi;
  const struct {
    const char* ad;
    BakimAdimi adim;
    const char* adimDosyasi;
    bool bekle;
  } geri[] = {{"restore_at_the_record", A::KayitSonrasi, "ygs.mdb", false},
              {"restore_at_the_copies_written", A::SaklananlarOncesi, "ygs.mdb.yeni", false},
              {"restore_between_the_new_copies", A::YenilerArasi, "dbs.mdb.yeni", false},
              {"restore_between_the_kept_files", A::SaklananlarArasi, "dbs.onceki.mdb", false},
              {"restore_at_the_last_commit", A::CiftSonrasi, "dbs.mdb", true}},
    yedek[] = {{"backup_at_the_record", A::KayitSonrasi, "/ygs.mdb", false},
               {"backup_while_copying", A::KopyaYarisi, "/ygs.mdb.yeni", false},
               {"backup_at_the_copies_written", A::SaklananlarOncesi, "/ygs.mdb.yeni", false},
               {"backup_between_the_new_copies", A::YenilerArasi, "/dbs.mdb.yeni", false},
               {"backup_before_the_first_file", A::OncekilerKonduktan, "/ygs.mdb", false},
               {"backup_at_the_last_commit", A::CiftSonrasi, "/dbs.mdb", true}};
  for (const auto& a : geri)
    hepsi.push_back({a.ad, Islem::GeriYukleme, a.adim, a.adimDosyasi, "ygs.mdb", a.bekle, false,
                     QString(), "1 | 1"});
  for (const auto& a : yedek)
    hepsi.push_back({a.ad, Islem::Yedekleme, a.adim, a.adimDosyasi, "/ygs.mdb", a.bekle, false,
                     QString(), "1,3 | 1,3"});
  // The compaction: before its lock, what the viewer writes has the copy refused; once locked, or
  // once the live file is compacted, it lands in the compacted content.
  hepsi.push_back({"compaction_before_the_copy", Islem::Sikistirma, A::SikistirmaOncesi, "ygs.mdb",
                   "ygs.mdb", true, false, kOnaYazildi, "1 | 1,3"});
  hepsi.push_back({"compaction_after_the_copy", Islem::Sikistirma, A::SikistirmaSonrasi,
                   "ossjafu.mdb", "ygs.mdb", true, false, kOnaYazildi, "1 | 1,3"});
  hepsi.push_back({"compaction_while_writing_the_live_file", Islem::Sikistirma, A::KopyaYarisi,
                   "ygs.mdb", "ygs.mdb", false, false, QString(), "1,3 | 1,3"});
  hepsi.push_back({"compaction_once_the_live_file_is_written", Islem::Sikistirma,
                   A::OncekiKopyaOncesi, "ossyedek.mdb", "ygs.mdb", true, false, QString(),
                   "1,3 | 1,3"});
  return hepsi;
}

INSTANTIATE_TEST_SUITE_P(HerAdim, Gelenler, ::testing::ValuesIn(HerAdimda()),
                         [](const auto& bilgi) { return std::string(bilgi.param.ad); });

// The compaction before the lock: what the run says names the file the viewer wrote.
TEST_F(DegisimAnlari, AViewerThatWritesBeforeTheCompactionsLockHasNothingPutInPlace) {
  OncekiCiftiHazirla();
  std::unique_ptr<IzleyiciSureci> izleyici;
  SikistirmadaYazar(izleyici);
  Duzenle(std::nullopt);
  BakimKancasiKur({});
  ASSERT_TRUE(izleyici && izleyici->Hazir());
  EXPECT_EQ(dialogs->messages(), QStringList{kOnaYazildi.arg(Program("ygs.mdb"))});
  EXPECT_EQ(kabuk.durum, kTamamlanamadi);
  izleyici.reset();
  EXPECT_EQ(IzleyicininSatirlari(Program("ygs.mdb")), 1);
  EXPECT_EQ(Cift(), "1,3 | 1,3");
  EXPECT_EQ(Icerik(Program("dbsyedek.mdb")), "1,3") << "dbs.mdb went on";
  EXPECT_TRUE(AraDosyalar(ProgramKlasoru()).isEmpty()) << Metin(AraDosyalar(ProgramKlasoru()));
  OturumAcik();
}

// Gives the prompts their scripted answers, and runs `once` right before the first input prompt.
class GirdidenOnce : public ui::ScriptedDialogs {
 public:
  explicit GirdidenOnce(std::function<void()> once) : once_(std::move(once)) {}
  std::optional<QString> Input(QWidget* parent, const QString& prompt, const QString& title,
                               const QString& defaultText) override {
    if (once_) std::exchange(once_, {})();
    return ui::ScriptedDialogs::Input(parent, prompt, title, defaultText);
  }

 private:
  std::function<void()> once_;
};

// The same compaction followed by the backup copy, the viewer gone by then: the run says that the
// backup folder holds a new backup all the same, in a message and in its status line.
TEST_F(DegisimAnlari, ABackupCopyAfterARefusedCompactionSaysItWroteTheBackup) {
  OncekiCiftiHazirla();
  std::unique_ptr<IzleyiciSureci> izleyici;
  SikistirmadaYazar(izleyici);
  auto ekran = std::make_unique<GirdidenOnce>([&] {
    ASSERT_TRUE(izleyici && izleyici->Hazir());
    izleyici.reset();
  });
  ui::ScriptedDialogs* e = ekran.get();
  e->Text(yedek.path()).Answer(ui::Answer::Yes);
  std::unique_ptr<ui::DialogService> onceki = ui::InstallDialogs(std::move(ekran));
  kabuk.gorevler.DosyaDuzenle();
  const QStringList mesajlar = e->messages();
  ui::InstallDialogs(std::move(onceki));
  BakimKancasiKur({});
  EXPECT_EQ(mesajlar, QStringList({kOnaYazildi.arg(Program("ygs.mdb")),
                                   QString::fromUtf8(admin::kYedeklendi).arg(yedek.path())}));
  EXPECT_EQ(kabuk.durum, QString::fromUtf8(admin::kDuzenlenemediYedekAlindi).arg(yedek.path()));
  EXPECT_EQ(YedekCifti(), "1,3 | 1,3");
  EXPECT_EQ(IzleyicininSatirlari(Yedek("ygs.mdb")), 1) << "the backup has the viewer's row";
  EXPECT_EQ(Icerik(Program("ossyedek.mdb")), "1") << "its compaction kept the old previous copy";
  OturumAcik();
}

// --- A failure between the pair's two commits ---------------------------------------------------

class IkinciKayitlar : public DegisimAnlari, public ::testing::WithParamInterface<bool> {};

// The first file of the pair holds the new content when the run fails, with a viewer waiting to
// write the second (an index and a row of its own): by a failure after which the run still holds
// that file's lock, or by the second commit's own sync, after which SQLite has let go of it. The
// run settles forward at once and says it finished; the viewer's row is never written over: it is
// in the new dbs.mdb, or, where it got in before the settlement took the lock again, in the kept
// dbs.onceki.mdb, which holds what dbs.mdb held before the restore.
TEST_P(IkinciKayitlar, AreSettledForwardAndTheWaitingViewerLosesNothing) {
  const bool diskte = GetParam();
  OncekiCiftiHazirla();
  std::unique_ptr<IzleyiciSureci> izleyici;
  std::atomic<bool> boz = false;
  BozukDisk disk(ProgramKlasoru(), [&](BozukDisk::Tur t) {
    return t == BozukDisk::Tur::Esitleme && boz.exchange(false);
  });
  BakimKancasiKur([&](BakimAdimi a, const QString&) {
    if (a != BakimAdimi::CiftArasi || izleyici) return true;
    izleyici = std::make_unique<IzleyiciSureci>(Program("dbs.mdb"), IzleyiciSureci::Tur::Veritabani,
                                                false);
    // Once it has the file open its write waits for the lock this run holds.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return startup::BaskaSurecteAcik({Program("dbs.mdb")}).has_value(); }, 30000));
    boz = diskte;
    return diskte;
  });
  GeriYukle(yedek.path());
  BakimKancasiKur({});
  EXPECT_FALSE(boz) << "the second commit made no sync";
  ASSERT_TRUE(izleyici);
  EXPECT_TRUE(izleyici->Hazir());
  izleyici.reset();
  EXPECT_TRUE(dialogs->messages().isEmpty()) << Metin(dialogs->messages());
  EXPECT_EQ(kabuk.durum, kGeriTamamlandi);
  EXPECT_EQ(Cift(), "1 | 1");
  EXPECT_EQ(OncekiCift(), "1,3 | 1,3");
  EXPECT_EQ(std::max(IzleyicininSatirlari(Program("dbs.mdb")),
                     IzleyicininSatirlari(Program("dbs.onceki.mdb"))),
            1);
  EXPECT_TRUE(AraDosyalar(ProgramKlasoru()).isEmpty()) << Metin(AraDosyalar(ProgramKlasoru()));
  OturumAcik();
}

INSTANTIATE_TEST_SUITE_P(Durumlar, IkinciKayitlar, ::testing::Bool(), [](const auto& bilgi) {
  return bilgi.param ? std::string("its_sync") : std::string("after_it");
});

// --- A viewer that keeps a write transaction ---------------------------------------------------

// Answers the restore's question, and lets a viewer in right then, after every look before it.
class SoruldugundaGelen : public ui::ScriptedDialogs {
 public:
  explicit SoruldugundaGelen(std::function<void()> gel) : gel_(std::move(gel)) {}
  ui::Answer Ask(QWidget* parent, const QString& text, const QString& title, bool withCancel,
                 ui::Answer defaultAnswer) override {
    if (gel_) std::exchange(gel_, {})();
    return ui::ScriptedDialogs::Ask(parent, text, title, withCancel, defaultAnswer);
  }

 private:
  std::function<void()> gel_;
};

// One that holds the write lock of a file the step writes, past the wait a write waits: the run is
// refused naming the file, and nothing is changed.
TEST_F(DegisimAnlari, AViewerThatKeepsWritingPastTheWaitHasTheRunRefusedNamingTheFile) {
  OncekiCiftiHazirla();
  std::unique_ptr<IzleyiciSureci> izleyici;
  auto soran = std::make_unique<SoruldugundaGelen>([&] {
    izleyici =
        std::make_unique<IzleyiciSureci>(Program("dbs.mdb"), IzleyiciSureci::Tur::YazmaIslemi);
  });
  ui::ScriptedDialogs* ekran = soran.get();
  ekran->Text(yedek.path()).Answer(ui::Answer::Yes);
  std::unique_ptr<ui::DialogService> onceki = ui::InstallDialogs(std::move(soran));
  kabuk.gorevler.YedektenGeriYukle();
  const QStringList mesajlar = ekran->messages();
  ui::InstallDialogs(std::move(onceki));
  ASSERT_TRUE(izleyici && izleyici->Hazir());
  ASSERT_EQ(mesajlar.size(), 1);
  EXPECT_EQ(mesajlar[0], AdimHataMesaji("dbs.mdb", admin::kGeriYukleme) + ui::SatirSonu +
                             Program("dbs.mdb") + ": " + QString::fromUtf8(db::kBusyMessage));
  EXPECT_EQ(kabuk.durum, kGeriTamamlanamadi);
  izleyici.reset();  // its transaction was never committed
  EXPECT_EQ(Cift(), "1,3 | 1,3");
  EXPECT_EQ(OncekiCift(), "1,2 | 1,2");
  EXPECT_TRUE(AraDosyalar(ProgramKlasoru()).isEmpty()) << Metin(AraDosyalar(ProgramKlasoru()));
  OturumAcik();
}

// --- A writer killed inside its commit (testsupport::KesilenYazar) -------------------------------

struct Kesik {
  const char* ad;
  Islem islem;
  const char* dosya;
};

void PrintTo(const Kesik& k, std::ostream* os) { *os << k.ad; }

class KesikYazarlar : public DegisimAnlari, public ::testing::WithParamInterface<Kesik> {};

// A source with such a journal is read as SQLite reads it, rolled back; a file the step writes
// with one beside it is rolled back before it is written. No uncommitted row is ever taken, no
// hot journal is left beside a file the step wrote, and the backup is not called damaged.
TEST_P(KesikYazarlar, HaveTheirJournalRolledBackNeverTaken) {
  const Kesik& k = GetParam();
  OncekiCiftiHazirla();
  ASSERT_TRUE(testsupport::KesilenYazar(Yol(k.dosya)));
  Calistir(k.islem);
  EXPECT_TRUE(dialogs->messages().isEmpty()) << Metin(dialogs->messages());
  for (const char* ad : {"ygs.mdb", "ygs.onceki.mdb", "/ygs.mdb"}) {
    EXPECT_FALSE(QFile::exists(Yol(ad) + "-journal")) << ad;
    EXPECT_FALSE(KesikTabloVar(Yol(ad))) << ad;
    EXPECT_NE(Icerik(Yol(ad)), "!") << ad;
  }
  if (k.islem == Islem::GeriYukleme) {
    EXPECT_EQ(Cift(), "1 | 1");
    EXPECT_EQ(OncekiCift(), "1,3 | 1,3");
  } else {
    EXPECT_EQ(YedekCifti(), "1,3 | 1,3");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Durumlar, KesikYazarlar,
    ::testing::Values(Kesik{"the_restores_source", Islem::GeriYukleme, "/ygs.mdb"},
                      Kesik{"the_restores_kept_file", Islem::GeriYukleme, "ygs.onceki.mdb"},
                      Kesik{"the_backup_copys_file", Islem::Yedekleme, "/ygs.mdb"}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

// --- Every refusal before the question ---------------------------------------------------------

struct Ret {
  const char* ad;
  bool geriYukleme;
  // Prepares the folders (or starts the other program) and returns the message expected.
  std::function<QString(DegisimAnlari&, std::unique_ptr<IzleyiciSureci>&)> hazirla;
};

void PrintTo(const Ret& r, std::ostream* os) { *os << r.ad; }

class Retler : public DegisimAnlari, public ::testing::WithParamInterface<Ret> {};

// What refuses the step is said before the user is asked to go on, and nothing is touched.
TEST_P(Retler, ComeBeforeTheQuestion) {
  const Ret& r = GetParam();
  OncekiCiftiHazirla();
  std::unique_ptr<IzleyiciSureci> baska;
  const QString mesaj = r.hazirla(*this, baska);
  if (baska) {
    ASSERT_TRUE(baska->Hazir());
  }
  const QStringList programOnce = QDir(ProgramKlasoru()).entryList(QDir::AllEntries | QDir::System);
  if (r.geriYukleme) {
    GeriYukle(yedek.path(), {});
    EXPECT_FALSE(Soruldu(admin::kGeriYuklemeSorusu));
    EXPECT_EQ(kabuk.durum, kGeriTamamlanamadi);
  } else {
    Duzenle(yedek.path(), {});
    EXPECT_FALSE(Soruldu(admin::kYedekUzerineYaz));
    EXPECT_EQ(kabuk.durum, kYedekYok);
  }
  EXPECT_EQ(dialogs->messages(), QStringList{mesaj});
  baska.reset();
  EXPECT_EQ(Cift(), "1,3 | 1,3");
  EXPECT_EQ(YedekCifti(), "1 | 1");
  if (r.geriYukleme) {
    EXPECT_EQ(QDir(ProgramKlasoru()).entryList(QDir::AllEntries | QDir::System), programOnce);
  }
  OturumAcik();
}

QString Kapanis(const char* kapanis) { return ui::SatirSonu + QString::fromUtf8(kapanis); }

INSTANTIATE_TEST_SUITE_P(
    Durumlar, Retler,
    ::testing::Values(
        Ret{"restore_a_viewer_on_the_live_file", true,
            [](DegisimAnlari& t, std::unique_ptr<IzleyiciSureci>& b) {
              b = std::make_unique<IzleyiciSureci>(t.Program("ygs.mdb"));
              return admin::BaskaProgramdaAcikMesaji(t.Program("ygs.mdb"));
            }},
        Ret{"restore_a_viewer_on_the_backup", true,
            [](DegisimAnlari& t, std::unique_ptr<IzleyiciSureci>& b) {
              b = std::make_unique<IzleyiciSureci>(t.Yedek("dbs.mdb"));
              return admin::BaskaProgramdaAcikMesaji(t.Yedek("dbs.mdb"));
            }},
        Ret{"restore_a_program_running_on_the_backup", true,
            [](DegisimAnlari& t, std::unique_ptr<IzleyiciSureci>& b) {
              b = std::make_unique<IzleyiciSureci>(t.Yedek(startup::kKilitDosyasi),
                                                   IzleyiciSureci::Tur::Kilit);
              return admin::KlasordeProgramAcikMesaji(t.yedek.path()) +
                     Kapanis(admin::kYedekGeriYuklenemedi);
            }},
        Ret{"restore_a_users_file_under_a_name_it_needs", true,
            [](DegisimAnlari& t, std::unique_ptr<IzleyiciSureci>&) {
              Dosya(t.Program("ygs.mdb.yeni"));
              return admin::AdKullanimdaMesaji(t.Program("ygs.mdb.yeni"));
            }},
        Ret{"restore_a_users_file_under_the_records_temporary_name", true,
            [](DegisimAnlari& t, std::unique_ptr<IzleyiciSureci>&) {
              Dosya(t.Program("cift_degisimi.txt.yeni"));
              return admin::AdKullanimdaMesaji(t.Program("cift_degisimi.txt.yeni"));
            }},
        Ret{"restore_an_unusable_record_in_the_backup", true,
            [](DegisimAnlari& t, std::unique_ptr<IzleyiciSureci>&) {
              QFile m(t.Yedek(startup::kCiftDegisimi));
              EXPECT_TRUE(m.open(QIODevice::WriteOnly));
              m.write("bozuk\n");
              return startup::KullanilamayanNiyetMesaji(
                         m.fileName(),
                         "Kaydın içeriği bozuk ya da bu programın yazdığı biçimde değil.") +
                     "\nBu klasördeki yedek geri yüklenemez. Başka bir yedek klasöründen geri "
                     "yükleyiniz ya da bu klasöre Dosya Düzenleme ile yeniden yedek alınız." +
                     Kapanis(admin::kYedekGeriYuklenemedi);
            }},
        // The backup copy runs after the compaction: what it refuses says the backup folder, not
        // every file, was left alone.
        Ret{"backup_a_viewer_on_the_backup", false,
            [](DegisimAnlari& t, std::unique_ptr<IzleyiciSureci>& b) {
              b = std::make_unique<IzleyiciSureci>(t.Yedek("ygs.mdb"));
              return admin::BaskaProgramdaAcikMesaji(t.Yedek("ygs.mdb"),
                                                     startup::Dokunulmadi(t.yedek.path()));
            }},
        Ret{"backup_a_users_file_under_the_records_temporary_name", false,
            [](DegisimAnlari& t, std::unique_ptr<IzleyiciSureci>&) {
              Dosya(t.Yedek("cift_degisimi.txt.yeni"));
              return admin::AdKullanimdaMesaji(t.Yedek("cift_degisimi.txt.yeni"),
                                               startup::Dokunulmadi(t.yedek.path()));
            }},
        // Another program reads the backup folder (a restore from it holds its lock shared).
        Ret{"backup_another_program_reading_the_backup_folder", false,
            [](DegisimAnlari& t, std::unique_ptr<IzleyiciSureci>& b) {
              b = std::make_unique<IzleyiciSureci>(t.Yedek(startup::kKilitDosyasi),
                                                   IzleyiciSureci::Tur::PaylasilanKilit);
              return admin::KlasordeProgramAcikMesaji(t.yedek.path(),
                                                      startup::Dokunulmadi(t.yedek.path())) +
                     Kapanis(admin::kYedekAlinamadi);
            }}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

// A leftover of the program's own under a record's temporary name, a writer cut off, goes; a
// user's file there refuses the step and stays.
TEST_F(DegisimAnlari, ARecordsTemporaryNameHoldsOnlyWhatTheProgramLeftThere) {
  OncekiCiftiHazirla();
  const QByteArray kayitMetni =
      startup::NiyetMetni(startup::YeniNiyet(startup::Saklama::Onceki, {5, 7}, {}, "/yedek"));
  const QByteArray sikistirma = "sikistirma\nygs.mdb\nossjafu.mdb\n";
  for (const auto& [ad, metin] : {std::pair{"cift_degisimi.txt.yeni", kayitMetni},
                                  std::pair{"sikistirma.txt.yeni", sikistirma}}) {
    SCOPED_TRACE(ad);
    QFile f(Program(ad));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(metin);
    f.close();
    dialogs->clear();
    if (QString::fromLatin1(ad).startsWith("cift")) {
      GeriYukle(yedek.path());
      EXPECT_EQ(kabuk.durum, kGeriTamamlandi);
    } else {
      Duzenle(std::nullopt);
      EXPECT_EQ(kabuk.durum, kTamamlandi);
    }
    EXPECT_TRUE(dialogs->messages().isEmpty()) << Metin(dialogs->messages());
    EXPECT_FALSE(QFile::exists(Program(ad)));
  }
  // The user's own file under the record's temporary name stays, and the compaction with it.
  Dosya(Program("sikistirma.txt.yeni"));
  dialogs->clear();
  Duzenle(std::nullopt);
  EXPECT_EQ(dialogs->messages(),
            QStringList{admin::AdKullanimdaMesaji(Program("sikistirma.txt.yeni"))});
  QFile f(Program("sikistirma.txt.yeni"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "kullanicinin");
  OturumAcik();
}

// --- A disk that starts failing ----------------------------------------------------------------

enum class Ariza { Yazma, Esitleme, Adlandirma };

struct Bozulma {
  Islem islem;
  Ariza ariza;
  int ilk;  // from this call on (1: the first)
};

void PrintTo(const Bozulma& b, std::ostream* os) {
  *os << int(b.islem) << '/' << int(b.ariza) << '/' << b.ilk;
}

class Bozulmalar : public DegisimAnlari, public ::testing::WithParamInterface<Bozulma> {};

// From the n-th write SQLite makes, or the n-th sync (of a database or of a folder), or the n-th
// rename of a record, every one fails, as on a disk that starts failing. The run says it finished
// only when the files hold the new pair; after it, and once a record left behind is settled, each
// pair is all old or all new, the kept pair and every previous copy are whole, and the same step
// run again finishes.
TEST_P(Bozulmalar, LoseNothingAndNeverSayTheOpposite) {
  const Bozulma& b = GetParam();
  OncekiCiftiHazirla();
  const QString hedefKlasor =
      QFileInfo(b.islem == Islem::Yedekleme ? yedek.path() : ProgramKlasoru()).canonicalFilePath();
  std::mutex kilit;
  int sayi = 0;
  bool bozuldu = false;
  const auto bozuk = [&] {
    const std::lock_guard<std::mutex> k(kilit);
    const bool bu = ++sayi >= b.ilk;
    bozuldu = bozuldu || bu;
    return bu;
  };
  const auto bizim = [&](const QString& yol) {
    const QFileInfo bilgi(yol);
    return QFileInfo(bilgi.isDir() ? yol : bilgi.absolutePath()).canonicalFilePath() == hedefKlasor;
  };
  {
    BozukDisk disk(hedefKlasor, [&](BozukDisk::Tur t) {
      const bool izlenen = (b.ariza == Ariza::Yazma && t == BozukDisk::Tur::Yazma) ||
                           (b.ariza == Ariza::Esitleme && t == BozukDisk::Tur::Esitleme);
      return izlenen && bozuk();
    });
    if (b.ariza == Ariza::Esitleme)
      startup::EsitlemeKancasiKur([&](const QString& k) { return !bizim(k) || !bozuk(); });
    if (b.ariza == Ariza::Adlandirma)
      startup::AdKancasiKur(
          [&](const QString&, const QString& h) { return !bizim(h) || !bozuk(); });
    Calistir(b.islem);
    startup::EsitlemeKancasiKur({});
    startup::AdKancasiKur({});
  }
  const QString basari = b.islem == Islem::GeriYukleme ? kGeriTamamlandi : kTamamlandi;
  const bool tamam = kabuk.durum == basari;
  EXPECT_TRUE(tamam || bozuldu) << Metin(dialogs->messages());
  if (!tamam) {
    EXPECT_FALSE(dialogs->messages().isEmpty()) << "a failure without a message";
  }
  const bool kayitKaldi = QFile::exists(QDir(hedefKlasor).filePath(startup::kCiftDegisimi));
  if (tamam) {
    EXPECT_FALSE(kayitKaldi) << "a run that said it finished left its record";
  }
  // What a message says each file holds, it holds.
  if (b.islem != Islem::Sikistirma)
    for (const QString& mesaj : dialogs->messages()) {
      const qsizetype bas = mesaj.indexOf(" klasöründe dosyalar şu hâlde:");
      if (bas < 0) continue;
      const QString yeni = b.islem == Islem::GeriYukleme ? "1" : "1,3";
      const QString eski = b.islem == Islem::GeriYukleme ? "1,3" : "1";
      const std::map<QString, QString> icerikler{{"yeni hâli", yeni},
                                                 {"eski hâli", eski},
                                                 {"dosyasının yeni hâli", yeni},
                                                 {"dosyasının eski hâli", eski},
                                                 {"değişmedi", "1,2"}};
      const QStringList satirlar = mesaj.mid(bas).split(ui::SatirSonu).mid(1);
      int denetlenen = 0;
      for (const QString& satir : satirlar) {
        const qsizetype iki = satir.indexOf(": ");
        if (iki < 0) break;
        const QString ad = satir.left(iki), hal = satir.mid(iki + 2);
        if (!ad.endsWith(".mdb") && !ad.endsWith(".mdb.yeni")) break;
        for (const auto& [son, icerik] : icerikler)
          if (hal == son || hal.endsWith(" " + son)) {
            EXPECT_EQ(Icerik(QDir(hedefKlasor).filePath(ad)), icerik) << Metin(satir);
            ++denetlenen;
            break;
          }
      }
      EXPECT_GT(denetlenen, 0) << Metin(mesaj);
    }
  switch (b.islem) {
    case Islem::GeriYukleme:
      if (tamam) {
        EXPECT_EQ(Cift(), "1 | 1") << "it said it finished";
      }
      break;
    case Islem::Yedekleme:
      if (tamam) {
        EXPECT_EQ(YedekCifti(), "1,3 | 1,3") << "it said it finished";
      }
      break;
    case Islem::Sikistirma:
      if (tamam) {
        EXPECT_EQ(Icerik(Program("ossyedek.mdb")) + " | " + Icerik(Program("dbsyedek.mdb")),
                  "1,3 | 1,3");
      }
      break;
  }

  startup::Cozum cozum;
  ASSERT_TRUE(startup::YarimKalanDegisimiBitir(hedefKlasor, &cozum).ok());
  EXPECT_EQ(cozum.vardi, kayitKaldi);
  switch (b.islem) {
    case Islem::GeriYukleme: {
      const QString cift = Cift();
      EXPECT_TRUE(cift == "1 | 1" || cift == "1,3 | 1,3") << Metin(cift);
      const QString onceki = OncekiCift();
      if (cift == "1 | 1") {
        EXPECT_EQ(onceki, "1,3 | 1,3");
      } else {
        EXPECT_TRUE(onceki == "1,2 | 1,2" || onceki == "1,3 | 1,3") << Metin(onceki);
      }
      break;
    }
    case Islem::Yedekleme: {
      EXPECT_EQ(Cift(), "1,3 | 1,3");
      const QString cift = YedekCifti();
      EXPECT_TRUE(cift == "1 | 1" || cift == "1,3 | 1,3") << Metin(cift);
      break;
    }
    case Islem::Sikistirma:
      EXPECT_EQ(Cift(), "1,3 | 1,3");
      for (const char* onceki : {"ossyedek.mdb", "dbsyedek.mdb"}) {
        const QString icerik = Icerik(Program(onceki));
        EXPECT_TRUE(icerik == "1" || icerik == "1,3") << onceki << ": " << Metin(icerik);
      }
      break;
  }

  // The same step again, on a sound disk, finishes.
  if (!oturum.VeriTabaniYgs) {
    ASSERT_TRUE(startup::VeritabanlariniAc(oturum).tamam);
  }
  dialogs->clear();
  Calistir(b.islem);
  EXPECT_EQ(kabuk.durum, basari) << Metin(dialogs->messages());
  switch (b.islem) {
    case Islem::GeriYukleme:
      EXPECT_EQ(Cift(), "1 | 1");
      break;
    case Islem::Yedekleme:
      EXPECT_EQ(YedekCifti(), "1,3 | 1,3");
      break;
    case Islem::Sikistirma:
      EXPECT_EQ(Icerik(Program("ossyedek.mdb")) + " | " + Icerik(Program("dbsyedek.mdb")),
                "1,3 | 1,3");
      break;
  }
  EXPECT_TRUE(AraDosyalar(ProgramKlasoru()).isEmpty()) << Metin(AraDosyalar(ProgramKlasoru()));
  EXPECT_TRUE(AraDosyalar(yedek.path()).isEmpty()) << Metin(AraDosyalar(yedek.path()));
}

// Each operation with each kind of failure from a spread of calls on: every rename of a record
// and every sync one by one (a restore makes 38, a backup copy 32, a compaction 30 on a sound
// disk), the writes (a thousand or two) further and further apart, and beyond the last, where
// nothing fails.
std::vector<Bozulma> TumBozulmalar() {
  std::vector<Bozulma> hepsi;
  const std::pair<Islem, int> esitlemeler[] = {
      {Islem::GeriYukleme, 38}, {Islem::Yedekleme, 32}, {Islem::Sikistirma, 30}};
  for (const auto& [islem, esitleme] : esitlemeler) {
    for (int ilk = 1; ilk <= 3; ++ilk) hepsi.push_back({islem, Ariza::Adlandirma, ilk});
    for (int ilk = 1; ilk <= esitleme + 1; ++ilk) hepsi.push_back({islem, Ariza::Esitleme, ilk});
    for (int ilk : {1, 2, 3, 5, 8, 13, 21, 34, 55, 89, 144, 233, 377, 610, 987, 1597, 4000})
      hepsi.push_back({islem, Ariza::Yazma, ilk});
  }
  return hepsi;
}

std::string BozulmaAdi(const ::testing::TestParamInfo<Bozulma>& bilgi) {
  const char* islemler[] = {"restore", "backup", "compaction"};
  const char* arizalar[] = {"_write_", "_sync_", "_rename_"};
  return std::string(islemler[int(bilgi.param.islem)]) + arizalar[int(bilgi.param.ariza)] +
         std::to_string(bilgi.param.ilk);
}

INSTANTIATE_TEST_SUITE_P(Adimlar, Bozulmalar, ::testing::ValuesIn(TumBozulmalar()), BozulmaAdi);

}  // namespace
}  // namespace admintest
