// A swap of the database pair, and a compaction, look for another program at the moment they act:
// a viewer that comes to a file while the copies are made, or in the instant before the renames,
// never has its journal read as the new file's, and the run never says it finished. Whatever can
// refuse a step does so before the user is asked. A disk that stops taking renames or syncs at any
// step loses no file, and the run that met it says so.
#include <sqlite3.h>

#include <ostream>
#include <vector>

#include "admin/dosya_duzenle.h"
#include "admin/yedekten_geri_yukle.h"
#include "bakim_fixture.h"
#include "startup/cift_degisimi.h"
#include "startup/klasor_kilidi.h"
#include "support/izleyici_sureci.h"

namespace admintest {
namespace {

using admin::AdimHataMesaji;
using startup::BakimAdimi;
using startup::BakimKancasiKur;
using testsupport::IzleyiciSureci;


// Whether the database at `yol` holds the row a viewer wrote (its journal read too).
bool IzleyicininSatiri(const QString& yol) {
  sqlite3* ham = nullptr;
  bool var = false;
  if (sqlite3_open_v2(QFile::encodeName(yol).constData(), &ham, SQLITE_OPEN_READWRITE, nullptr) ==
      SQLITE_OK)
    var = sqlite3_exec(ham, "SELECT x FROM izleyici", nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(ham);
  return var;
}

// A user's own file.
void Dosya(const QString& yol) {
  QFile f(yol);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("kullanicinin");
}

class DegisimAnlari : public BakimTesti {
 public:
  // Whether a prompt with the text `metin` was shown.
  bool Soruldu(const char* metin) {
    for (const ui::Prompt& p : dialogs->prompts())
      if (p.text == QString::fromUtf8(metin)) return true;
    return false;
  }
};

// --- A viewer that comes while the copies are made ---------------------------------------------

struct Gelen {
  const char* ad;
  bool geriYukleme;  // the restore; else the backup copy of "Dosya Düzenleme"
  BakimAdimi adim;   // where the viewer comes
  const char* dosya;
  bool yedekte;              // the file it opens is the backup folder's
  bool oldur;                // it ends without closing, its journal left beside the file
  const char* mesajDosyasi;  // the file the message names, in the same folder
  bool geriAlindi;           // the renames were made, then undone
};

void PrintTo(const Gelen& g, std::ostream* os) { *os << g.ad; }

class Gelenler : public DegisimAnlari, public ::testing::WithParamInterface<Gelen> {};

// The copies take seconds for a large folder. A viewer that opens a file the swap replaces in
// that time is found at the last look and the swap is refused; one that opens it in the instant
// between that look and the renames is found right after them, and the swap is undone, so that
// its journal is beside its own file again. Either way the folder is as it was, the viewer's row
// is in its file, and the run does not say it finished.
TEST_P(Gelenler, HaveTheSwapRefusedOrUndoneAndKeepTheirRows) {
  const Gelen& g = GetParam();
  OncekiCiftiHazirla();
  const QString yol = g.yedekte ? Yedek(g.dosya) : Program(g.dosya);
  std::unique_ptr<IzleyiciSureci> izleyici;
  BakimKancasiKur([&](BakimAdimi a, const QString&) {
    if (a == g.adim && !izleyici) {
      izleyici = std::make_unique<IzleyiciSureci>(yol);
      EXPECT_TRUE(izleyici->hazir());
      if (g.oldur) izleyici->Oldur();
    }
    return true;
  });
  if (g.geriYukleme) {
    GeriYukle(yedek.path());
  } else {
    Duzenle(yedek.path(), {ui::Answer::Yes});
  }
  BakimKancasiKur({});
  ASSERT_TRUE(izleyici);
  const QString adi = (g.yedekte ? yedek : klasor).file(g.mesajDosyasi);
  EXPECT_EQ(dialogs->messages(),
            QStringList{g.geriAlindi ? startup::DegisimSirasindaAcildiMesaji(adi)
                                     : admin::BaskaProgramdaAcikMesaji(adi)});
  EXPECT_EQ(kabuk.durum, g.geriYukleme ? kGeriTamamlanamadi : kYedekYok);
  izleyici.reset();
  EXPECT_TRUE(IzleyicininSatiri(yol)) << "the viewer's row is in the file it wrote it for";
  EXPECT_EQ(Cift(), "1,3 | 1,3");
  EXPECT_EQ(OncekiCift(), "1,2 | 1,2");
  EXPECT_EQ(YedekCifti(), "1 | 1");
  EXPECT_TRUE(AraDosyalar(ProgramKlasoru()).isEmpty())
      << AraDosyalar(ProgramKlasoru()).join(' ').toStdString();
  EXPECT_TRUE(AraDosyalar(yedek.path()).isEmpty()) << AraDosyalar(yedek.path()).join(' ').toStdString();
  OturumAcik();
}

using A = BakimAdimi;
INSTANTIATE_TEST_SUITE_P(
    Anlar, Gelenler,
    ::testing::Values(Gelen{"restore_while_copying", true, A::KopyaYarisi, "ygs.mdb", false, false,
                            "ygs.mdb", false},
                      Gelen{"restore_while_copying_the_kept_file", true, A::KopyaYarisi,
                            "dbs.onceki.mdb", false, false, "dbs.onceki.mdb", false},
                      Gelen{"backup_while_copying", false, A::KopyaYarisi, "dbs.mdb", true, false,
                            "dbs.mdb", false},
                      Gelen{"restore_before_the_renames", true, A::OncekilerKonduktan, "ygs.mdb",
                            false, false, "ygs.mdb", true},
                      Gelen{"restore_before_the_renames_journal_left", true, A::OncekilerKonduktan,
                            "ygs.mdb", false, true, "ygs.mdb-wal", true},
                      Gelen{"backup_before_the_renames", false, A::OncekilerKonduktan, "ygs.mdb",
                            true, false, "ygs.mdb", true},
                      Gelen{"backup_before_the_renames_journal_left", false, A::OncekilerKonduktan,
                            "dbs.mdb", true, true, "dbs.mdb-wal", true}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

// A viewer that came and went while the copies were made, leaving its journal, has its rows
// written into the file it opened before the swap looks at it last; the swap then goes on, and
// the rows are in the kept pair.
TEST_F(DegisimAnlari, AViewerGoneBeforeTheLastLookHasItsRowsKept) {
  OncekiCiftiHazirla();
  bool geldi = false;
  BakimKancasiKur([&](BakimAdimi a, const QString&) {
    if (a == BakimAdimi::KopyaYarisi && !geldi) {
      geldi = true;
      IzleyiciSureci izleyici(Program("ygs.mdb"));
      EXPECT_TRUE(izleyici.hazir());
      izleyici.Oldur();
    }
    return true;
  });
  GeriYukle(yedek.path());
  EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join('|').toStdString();
  EXPECT_EQ(kabuk.durum, kGeriTamamlandi);
  EXPECT_EQ(Cift(), "1 | 1");
  EXPECT_EQ(OncekiCift(), "1,3 | 1,3");
  EXPECT_TRUE(IzleyicininSatiri(Program("ygs.onceki.mdb")));
  EXPECT_FALSE(QFile::exists(Program("ygs.onceki.mdb-wal")));
  OturumAcik();
}

// The compaction looks right before and right after the rename of the live file: a viewer that
// comes in between has the live file put back.
TEST_F(DegisimAnlari, AViewerThatComesToTheLiveFileBeforeItIsReplacedHasItPutBack) {
  SinavEkle("1");
  Duzenle(std::nullopt);
  SinavEkle("2");
  dialogs->clear();
  std::unique_ptr<IzleyiciSureci> izleyici;
  BakimKancasiKur([&](BakimAdimi a, const QString& yol) {
    if (a == BakimAdimi::AdlandirmaOncesi && !izleyici) {
      izleyici = std::make_unique<IzleyiciSureci>(yol);
      EXPECT_TRUE(izleyici->hazir());
    }
    return true;
  });
  Duzenle(std::nullopt);
  BakimKancasiKur({});
  ASSERT_TRUE(izleyici);
  EXPECT_EQ(dialogs->messages(),
            QStringList{AdimHataMesaji("ygs.mdb", admin::kYerineKoyma) + ui::SatirSonu +
                        startup::DegisimSirasindaAcildiMesaji(Program("ygs.mdb"))});
  EXPECT_EQ(kabuk.durum, QString::fromUtf8(admin::kDuzenlemeTamamlanamadi));
  izleyici.reset();
  EXPECT_TRUE(IzleyicininSatiri(Program("ygs.mdb")));
  EXPECT_EQ(Cift(), "1,2 | 1,2");
  EXPECT_EQ(Icerik(Program("ossyedek.mdb")), "1") << "the previous copy stays as it was";
  EXPECT_EQ(Icerik(Program("dbsyedek.mdb")), "1,2") << "dbs.mdb went on";
  EXPECT_TRUE(AraDosyalar(ProgramKlasoru()).isEmpty())
      << AraDosyalar(ProgramKlasoru()).join(' ').toStdString();
  OturumAcik();
}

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
    ASSERT_TRUE(baska->hazir());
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
    ::testing::Values(Ret{"restore_a_viewer_on_the_live_file", true,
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
                      Ret{"restore_a_users_file_under_the_markers_temporary_name", true,
                          [](DegisimAnlari& t, std::unique_ptr<IzleyiciSureci>&) {
                            Dosya(t.Program("cift_degisimi.txt.yeni"));
                            return admin::AdKullanimdaMesaji(t.Program("cift_degisimi.txt.yeni"));
                          }},
                      Ret{"restore_an_unusable_marker_in_the_backup", true,
                          [](DegisimAnlari& t, std::unique_ptr<IzleyiciSureci>&) {
                            QFile m(t.Yedek(startup::kCiftDegisimi));
                            EXPECT_TRUE(m.open(QIODevice::WriteOnly));
                            m.write("bozuk\n");
                            return startup::KullanilamayanNiyetMesaji(
                                       m.fileName(),
                                       "Kaydın içeriği bozuk ya da bu programın yazdığı biçimde "
                                       "değil.") +
                                   Kapanis(admin::kYedekGeriYuklenemedi);
                          }},
                      Ret{"backup_a_viewer_on_the_backup", false,
                          [](DegisimAnlari& t, std::unique_ptr<IzleyiciSureci>& b) {
                            b = std::make_unique<IzleyiciSureci>(t.Yedek("ygs.mdb"));
                            return admin::BaskaProgramdaAcikMesaji(t.Yedek("ygs.mdb"));
                          }},
                      Ret{"backup_a_users_file_under_the_markers_temporary_name", false,
                          [](DegisimAnlari& t, std::unique_ptr<IzleyiciSureci>&) {
                            Dosya(t.Yedek("cift_degisimi.txt.yeni"));
                            return admin::AdKullanimdaMesaji(t.Yedek("cift_degisimi.txt.yeni"));
                          }}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

// A leftover of the program's own under a record's temporary name, a writer cut off, goes; a
// user's file there refuses the step and stays.
TEST_F(DegisimAnlari, ARecordsTemporaryNameHoldsOnlyWhatTheProgramLeftThere) {
  OncekiCiftiHazirla();
  const QByteArray marker =
      startup::NiyetMetni({startup::Saklama::Onceki, startup::Evre::Kopya, {}});
  const QByteArray kayit = "sikistirma\nygs.mdb\nossjafu.mdb\nossyedek.mdb.yeni\n";
  for (const auto& [ad, metin] :
       {std::pair{"cift_degisimi.txt.yeni", marker}, std::pair{"sikistirma.txt.yeni", kayit}}) {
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
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join('|').toStdString();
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

// --- A marker whose new file has another program's journal beside it ---------------------------

// The kill between a restore's renames leaves the first new file in place and a marker that says
// to finish. Another program that wrote to the old file in that instant left its journal beside
// the new one: the next start undoes the swap instead, so the journal is read into its own file.
TEST_F(DegisimAnlari, AJournalBesideANewFileHasTheCutOffSwapUndone) {
  GTEST_FLAG_SET(death_test_style, "fast");  // the child works on this test's folders
  OncekiCiftiHazirla();
  admin::VeritabanlariniKapat(oturum);
  EXPECT_EXIT(
      {
        startup::VeritabanlariniAc(oturum);
        BakimKancasiKur(Kanca(BakimAdimi::CiftArasi, "dbs.mdb", true));
        GeriYukle(yedek.path());
        std::_Exit(0);
      },
      ::testing::KilledBySignal(SIGKILL), "");
  ASSERT_EQ(Cift(), "1 | 1,3");
  // What the viewer wrote for the old ygs.mdb, now under its second name, without changing it.
  testsupport::TempFolder baska;
  const QString eski = Program("ygs.onceki.mdb.yeni");
  ASSERT_TRUE(QFile::copy(eski, baska.file("d")));
  {
    IzleyiciSureci izleyici(baska.file("d"));
    ASSERT_TRUE(izleyici.hazir());
    izleyici.Oldur();
  }
  for (const char* ek : {"-wal", "-shm"})
    ASSERT_TRUE(QFile::copy(baska.file("d") + ek, Program("ygs.mdb") + ek));

  ASSERT_TRUE(startup::YarimKalanDegisimiBitir(ProgramKlasoru()).ok());
  EXPECT_EQ(Cift(), "1,3 | 1,3");
  EXPECT_EQ(OncekiCift(), "1,2 | 1,2");
  EXPECT_TRUE(IzleyicininSatiri(Program("ygs.mdb")));
  EXPECT_TRUE(AraDosyalar(ProgramKlasoru()).isEmpty())
      << AraDosyalar(ProgramKlasoru()).join(' ').toStdString();
}

// --- A disk that stops taking renames or syncs --------------------------------------------------

enum class Islem { GeriYukleme, Yedekleme, Sikistirma };

struct Bozulma {
  Islem islem;
  bool esitleme;  // the folder syncs fail; else the renames
  int ilk;        // from this call on (1: the first)
};

void PrintTo(const Bozulma& b, std::ostream* os) {
  *os << int(b.islem) << (b.esitleme ? "/sync/" : "/rename/") << b.ilk;
}

class Bozulmalar : public DegisimAnlari, public ::testing::WithParamInterface<Bozulma> {};

// From the n-th rename or folder sync on, every one fails, as on a disk that starts failing. The
// run says it finished only when none failed; after it, and once a marker left behind is
// resolved, each pair is all old or all new, the kept pair and every previous copy are whole, and
// the same step run again finishes.
TEST_P(Bozulmalar, LoseNothingAndNeverReportSuccess) {
  const Bozulma& b = GetParam();
  OncekiCiftiHazirla();
  const QString hedefKlasor =
      QFileInfo(b.islem == Islem::Yedekleme ? yedek.path() : ProgramKlasoru()).canonicalFilePath();
  int sayi = 0;
  bool bozuldu = false;
  const auto bozuk = [&](const QString& yol) {
    const QFileInfo bilgi(yol);
    if (QFileInfo(bilgi.isDir() ? yol : bilgi.absolutePath()).canonicalFilePath() != hedefKlasor)
      return false;
    bozuldu = bozuldu || ++sayi >= b.ilk;
    return sayi >= b.ilk;
  };
  if (b.esitleme)
    startup::EsitlemeKancasiKur([&](const QString& k) { return !bozuk(k); });
  else
    startup::AdKancasiKur([&](const QString&, const QString& hedef) { return !bozuk(hedef); });
  switch (b.islem) {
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
  startup::EsitlemeKancasiKur({});
  startup::AdKancasiKur({});
  const QString basari = b.islem == Islem::GeriYukleme ? kGeriTamamlandi : kTamamlandi;
  const bool tamam = kabuk.durum == basari;
  EXPECT_FALSE(tamam && bozuldu) << "a run that met a failure said it finished";
  EXPECT_TRUE(tamam || bozuldu) << dialogs->messages().join('|').toStdString();
  if (bozuldu) {
    EXPECT_FALSE(dialogs->messages().isEmpty()) << "a failure without a message";
  }

  ASSERT_TRUE(startup::YarimKalanDegisimiBitir(hedefKlasor).ok());
  if (b.islem != Islem::Sikistirma) {
    EXPECT_TRUE(AraDosyalar(hedefKlasor).isEmpty()) << AraDosyalar(hedefKlasor).join(' ').toStdString();
  }
  switch (b.islem) {
    case Islem::GeriYukleme: {
      const QString cift = Cift();
      EXPECT_TRUE(cift == "1 | 1" || cift == "1,3 | 1,3") << cift.toStdString();
      EXPECT_EQ(OncekiCift(), cift == "1 | 1" ? "1,3 | 1,3" : "1,2 | 1,2");
      if (tamam) {
        EXPECT_EQ(cift, "1 | 1");
      }
      break;
    }
    case Islem::Yedekleme: {
      EXPECT_EQ(Cift(), "1,3 | 1,3");
      const QString cift = YedekCifti();
      EXPECT_TRUE(cift == "1 | 1" || cift == "1,3 | 1,3") << cift.toStdString();
      if (tamam) {
        EXPECT_EQ(cift, "1,3 | 1,3");
      }
      break;
    }
    case Islem::Sikistirma:
      EXPECT_EQ(Cift(), "1,3 | 1,3");
      for (const char* onceki : {"ossyedek.mdb", "dbsyedek.mdb"}) {
        const QString icerik = Icerik(Program(onceki));
        EXPECT_TRUE(icerik == "1" || icerik == "1,3") << onceki << ": " << icerik.toStdString();
      }
      break;
  }

  // The same step again, on a sound disk, finishes.
  if (!oturum.VeriTabaniYgs) {
    ASSERT_TRUE(startup::VeritabanlariniAc(oturum).tamam);
  }
  dialogs->clear();
  switch (b.islem) {
    case Islem::GeriYukleme:
      GeriYukle(yedek.path());
      EXPECT_EQ(Cift(), "1 | 1");
      break;
    case Islem::Yedekleme:
      Duzenle(yedek.path(), {ui::Answer::Yes});
      EXPECT_EQ(YedekCifti(), "1,3 | 1,3");
      break;
    case Islem::Sikistirma:
      Duzenle(std::nullopt);
      EXPECT_EQ(Icerik(Program("ossyedek.mdb")) + " | " + Icerik(Program("dbsyedek.mdb")),
                "1,3 | 1,3");
      break;
  }
  EXPECT_EQ(kabuk.durum, basari) << dialogs->messages().join('|').toStdString();
  EXPECT_TRUE(AraDosyalar(ProgramKlasoru()).isEmpty())
      << AraDosyalar(ProgramKlasoru()).join(' ').toStdString();
  EXPECT_TRUE(AraDosyalar(yedek.path()).isEmpty()) << AraDosyalar(yedek.path()).join(' ').toStdString();
}

// Each from every rename, and every sync, the step makes when nothing fails.
std::vector<Bozulma> TumBozulmalar() {
  struct Sayi {
    Islem islem;
    int ad, esitleme;
  } const sayilar[] = {
      {Islem::GeriYukleme, 6, 7}, {Islem::Yedekleme, 4, 5}, {Islem::Sikistirma, 6, 8}};
  std::vector<Bozulma> hepsi;
  for (const Sayi& s : sayilar)
    for (bool esitleme : {false, true})
      for (int ilk = 1; ilk <= (esitleme ? s.esitleme : s.ad); ++ilk)
        hepsi.push_back({s.islem, esitleme, ilk});
  return hepsi;
}

std::string BozulmaAdi(const ::testing::TestParamInfo<Bozulma>& bilgi) {
  const char* islemler[] = {"restore", "backup", "compaction"};
  return std::string(islemler[int(bilgi.param.islem)]) +
         (bilgi.param.esitleme ? "_sync_" : "_rename_") + std::to_string(bilgi.param.ilk);
}

INSTANTIATE_TEST_SUITE_P(Adimlar, Bozulmalar, ::testing::ValuesIn(TumBozulmalar()), BozulmaAdi);

// The case as a user met it: a compaction whose renames fail from the third on. The live file of
// ygs.mdb is compacted already when the previous copy cannot take its name, nor the live file go
// back; the earlier previous copy, the only copy of the state before the last compaction, stays,
// and the next run puts the pre-compaction state in its place.
TEST_F(DegisimAnlari, ACompactionWhoseRenamesFailFromTheThirdOnKeepsTheEarlierPreviousCopy) {
  SinavEkle("1");
  Duzenle(std::nullopt);
  SinavEkle("2");
  dialogs->clear();
  int sayi = 0;
  startup::AdKancasiKur([&](const QString&, const QString&) { return ++sayi < 3; });
  Duzenle(std::nullopt);
  startup::AdKancasiKur({});
  ASSERT_EQ(dialogs->messages().size(), 2) << dialogs->messages().join('|').toStdString();
  EXPECT_EQ(dialogs->messages()[0],
            QStringList({"ossyedek.mdb yerine konamadı ve ygs.mdb eski hâline döndürülemedi.",
                         "ygs.mdb: sıkıştırılmış yeni dosya",
                         "ossyedek.mdb.yeni: ygs.mdb dosyasının sıkıştırılmadan önceki hâli; bir "
                         "sonraki Dosya Düzenleme onu ossyedek.mdb yapar",
                         "ossyedek.mdb: önceki kopya, değişmedi", "Hiçbir dosya silinmedi."})
                .join(ui::SatirSonu));
  EXPECT_TRUE(dialogs->messages()[1].startsWith(AdimHataMesaji("dbs.mdb", admin::kSikistirma)));
  EXPECT_EQ(kabuk.durum, QString::fromUtf8(admin::kDuzenlemeTamamlanamadi));
  EXPECT_EQ(Cift(), "1,2 | 1,2");
  EXPECT_EQ(Icerik(Program("ossyedek.mdb")), "1");
  EXPECT_EQ(Icerik(Program("ossyedek.mdb.yeni")), "1,2");
  EXPECT_EQ(Icerik(Program("dbsyedek.mdb")), "1");
  OturumAcik();

  dialogs->clear();
  Duzenle(std::nullopt);
  EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join('|').toStdString();
  EXPECT_EQ(kabuk.durum, kTamamlandi);
  EXPECT_EQ(Icerik(Program("ossyedek.mdb")) + " | " + Icerik(Program("dbsyedek.mdb")), "1,2 | 1,2");
  EXPECT_TRUE(AraDosyalar(ProgramKlasoru()).isEmpty())
      << AraDosyalar(ProgramKlasoru()).join(' ').toStdString();
}

}  // namespace
}  // namespace admintest
