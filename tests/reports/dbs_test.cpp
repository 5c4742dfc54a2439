// The DBS lists, cards and "Liste &Dosya" on the small DBS exam of dbs.mdb.
#include "ornek_sinav.h"

#include <QProcess>
#include <QTemporaryDir>
#include <cerrno>

#include "platform/report/layout.h"
#include "platform/report/viewer.h"
#include "platform/text/system_error.h"
#include "platform/ui/scripted_dialogs.h"
#include "reports/onizlemeler.h"
#include "support/kucuk_tmpfs.h"

namespace raporlartest {
namespace {

using raporlar::DbsKarne;
using raporlar::DbsKarneGoster;
using raporlar::DbsListe;
using raporlar::DbsListeDosyasiHazirla;
using raporlar::DbsListeGoster;
using raporlar::RaporSecimleri;
using raporlar::SiralamaListesi;

// Adds nothing to the inherited fixture. The expected values below rest on its four students: 10
// and 13 in group 8 with 61 and 45 points, 11 and 12 in group 9 with 72.5 and 88.25 between them.
// A change to that data shifts the orders and averages in these tests.
class DbsRaporlari : public OrnekSinav {};

TEST_F(DbsRaporlari, ListsFollowTheSortAndPrintTheirHeading) {
  // metin picks the sort and is also the caption expected in Text25; pencere is the window's
  // objectName, which differs by list kind and by grouping; numaralar is the student order on the
  // page.
  struct Case {
    DbsListe liste;
    const char* metin;
    const char* pencere;
    QStringList numaralar;
  } cases[] = {
      {DbsListe::Liste, "Puan", "PreListeD", {"11", "12", "10", "13"}},
      {DbsListe::Liste, "Adı Soyadı", "PreListeD", {"10", "11", "12", "13"}},
      {DbsListe::Numara, "Öğrenci No", "PreListeDNo", {"10", "11", "12", "13"}},
      // Group 9 came first in the table, but the index orders by group number, then rank.
      {DbsListe::Numara, "Grup No", "PreListeD1No", {"10", "13", "11", "12"}},
      {DbsListe::Liste, "Grup No", "PreListeD1", {"10", "13", "11", "12"}},
  };
  for (const auto& c : cases) {
    const auto secim = Sira(SiralamaListesi::DBS, c.metin);
    report::PreviewWindow* w =
        DbsListeGoster(c.liste, secim.GrupluListe == 1, baglam_, secim, klasor_.path());
    ASSERT_NE(w, nullptr) << c.metin;
    EXPECT_EQ(w->objectName(), c.pencere);
    EXPECT_EQ(w->windowTitle(), "Liste");
    // The two list kinds print from different tables, and the table's name is part of the field
    // name searched for in the layout.
    const QString tablo = c.liste == DbsListe::Liste ? "DBSMASTER" : "osmaster";
    EXPECT_EQ(Degerler(w, "{" + tablo + ".e_derno}"), c.numaralar) << c.metin;
    // The record number runs on through the groups: the second group of a grouped list goes on
    // with 3 and does not restart at 1.
    EXPECT_EQ(Degerler(w, "RecordNumber"), QStringList({"1", "2", "3", "4"}));
    const auto& layout = w->viewer()->Layout();
    // The heading texts are printed once for each group, so a list grouped into 8 and 9 holds each
    // of them twice.
    const int bloklar = secim.GrupluListe ? 2 : 1;
    EXPECT_EQ(layout.Texts("Text19"), QStringList(bloklar, "Gündüz Öğretim Kurumu"));
    EXPECT_EQ(layout.Texts("Text17"), QStringList(bloklar, "Coğrafya"));
    EXPECT_EQ(layout.Texts("Text25"), QStringList(bloklar, c.metin));
    EXPECT_EQ(layout.Texts("Text23"),
              QStringList(bloklar, "02.04.2010 Tarihinde yapılan 3 numaralı Ders Başarı Sınavı"));
    if (secim.GrupluListe) {
      EXPECT_EQ(Degerler(w, "{" + tablo + ".e_grno}"), QStringList({"8", "9"}));  // "Grubu" lines
      // Group 8 gives (61 + 45) / 2 = 53 and group 9 gives (72.5 + 88.25) / 2 = 80.375, both
      // formatted to three decimals.
      EXPECT_EQ(Degerler(w, "{@sozpuanort}"),
                QStringList({report::FormatNumber((61.0 + 45.0) / 2, 3, false),
                             report::FormatNumber((72.5 + 88.25) / 2, 3, false)}));
    } else {
      // Without groups there is a single average over all four students: 110 / 4 = 27.5, shown
      // with two decimals.
      EXPECT_EQ(Degerler(w, "{@sozdogort}"),
                QStringList({report::FormatNumber((30 + 25 + 35 + 20) / 4.0, 2, false)}));
    }
    w->close();
    // No event loop runs between the cases, so a deletion that close() leaves for later is carried
    // out here, before the next case opens its window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(DbsRaporlari, CardsShowTheBookletKeyCountsAndTheExamTexts) {
  const auto secim = Sira(SiralamaListesi::DBS, "Adı Soyadı");  // 10 (C), 11 (D), 12 (A), 13 (X)
  report::PreviewWindow* w = DbsKarneGoster(DbsKarne::Karne, baglam_, secim, klasor_.path());
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->objectName(), "PreKarneD");
  EXPECT_EQ(w->windowTitle(), "Karne");
  QStringList ilk, ikinci;
  // One key for each card, in the order of the sort. Student 13 carries X, for which there is no
  // key of its own here: the card is expected to show the key of E.
  for (QChar k : {QChar('C'), QChar('D'), QChar('A'), QChar('E')}) {
    // The card prints the key in two fields: the first 60 answers in {@sozelcev} and the rest in
    // {@saycev}.
    ilk << DbsAnahtar(k).left(60);
    ikinci << DbsAnahtar(k).mid(60);
  }
  EXPECT_EQ(Degerler(w, "{@sozelcev}"), ilk);
  EXPECT_EQ(Degerler(w, "{@saycev}"), ikinci);
  // Ten characters six times over make the 60 of one field; the lower-case letters must come
  // through as they are.
  EXPECT_EQ(Degerler(w, "{@OgrCevap2}").first(), QString("ABCDEabcde").repeated(6));
  EXPECT_EQ(Degerler(w, "{@toplam}"), QStringList(4, "4"));
  // Groups by name order: 8, 9, 9, 8; each card counts its whole group, whatever the sort.
  EXPECT_EQ(Degerler(w, "{@gruptoplam}"), QStringList({"2", "2", "2", "2"}));
  const auto& layout = w->viewer()->Layout();
  EXPECT_EQ(layout.Texts("Text6").first(), "Coğrafya");
  EXPECT_EQ(layout.Texts("Text9").first(), "3");
  EXPECT_EQ(layout.Texts("Text32").first(), "Gündüz Öğretim Kurumu");
  EXPECT_EQ(layout.Texts("Text64").first(), "120");
  EXPECT_EQ(layout.Texts("Text31").first(), "02.04.2010");
}

TEST_F(DbsRaporlari, ChartCardComparesTheStudentWithGroupAndExam) {
  const auto secim = Sira(SiralamaListesi::DBS, "Grup No");
  report::PreviewWindow* w = DbsKarneGoster(DbsKarne::Grafikli, baglam_, secim, klasor_.path());
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->objectName(), "PreKarneD2");
  const auto grafikler = w->viewer()->Layout().Find("Graph1");
  ASSERT_EQ(grafikler.size(), 4u);  // one after each card
  const auto& ilk = grafikler.front()->chart->bars;  // student 10 of group 8
  ASSERT_EQ(ilk.size(), 3u);
  // The bars stand in the order student, group, exam: 61, then 106 / 2 = 53, then 266.75 / 4 =
  // 66.6875.
  EXPECT_DOUBLE_EQ(ilk[0].second, 61.0);
  EXPECT_DOUBLE_EQ(ilk[1].second, (61.0 + 45.0) / 2);
  EXPECT_DOUBLE_EQ(ilk[2].second, (72.5 + 61.0 + 88.25 + 45.0) / 4);
}

TEST_F(DbsRaporlari, NotEvaluatedOrNoNumberGivesTheMessageAndNoWindow) {
  // The empty text is an exam without a number; "4" is a number other than that of the evaluated
  // sample exam, which is 3.
  for (const char* no : {"", "4"}) {
    ui::ScopedScriptedDialogs dialogs;
    // A copy, so that the fixture's own context keeps its exam number for the check after the
    // loop.
    sinav::SinavBaglami baglam = baglam_;
    baglam.SinavNoDBS = no;
    const auto secim = Sira(SiralamaListesi::DBS, "Adı Soyadı");
    EXPECT_EQ(DbsListeGoster(DbsListe::Liste, false, baglam, secim, klasor_.path()), nullptr);
    EXPECT_EQ(DbsKarneGoster(DbsKarne::Karne, baglam, secim, klasor_.path()), nullptr);
    EXPECT_EQ(DbsListeDosyasiHazirla(baglam, secim, klasor_.path()), nullptr);
    EXPECT_EQ(raporlar::DbsListeDosyasiYaz(nullptr, baglam, secim, klasor_.path()), "");
    // No save dialog for an exam that has no list.
    EXPECT_EQ(dialogs->messages(), QStringList(4, report::DegerlendirilmemisMesaji())) << no;
    // prompts() counts save dialogs as well as messages. Four prompts beside four messages
    // therefore prove that DbsListeDosyasiYaz stopped before asking for a file name.
    EXPECT_EQ(dialogs->prompts().size(), 4u);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  }
  // An ÖSS index left by the last sort of another frame is missing too.
  ui::ScopedScriptedDialogs dialogs;
  // Filled by hand instead of through Sira. The exam in baglam_ is a good one this time, so the
  // null result and the message come from the sort field alone.
  RaporSecimleri s;
  s.SiralamaAlani = "Adi";
  EXPECT_EQ(DbsListeGoster(DbsListe::Numara, false, baglam_, s, klasor_.path()), nullptr);
  EXPECT_EQ(dialogs->messages().size(), 1);
}

TEST_F(DbsRaporlari, ListFilePreparesTheReportWithoutWindowOrFile) {
  // Files and top-level windows are noted before the first round and compared after the last, so
  // one left behind by either report shows up.
  const QStringList onceki = QDir(klasor_.path()).entryList(QDir::Files);
  const int pencereler = QApplication::topLevelWidgets().size();
  for (const char* metin : {"Puan", "Grup No"}) {
    const auto secim = Sira(SiralamaListesi::DBS, metin);
    // Set here as a caller would have it during the work. The null check at the end of the round
    // requires the cursor to have been taken off again by then.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    auto rapor = DbsListeDosyasiHazirla(baglam_, secim, klasor_.path());
    ASSERT_TRUE(rapor);
    // The definition's name is the preview window's objectName without "Pre": ListeD1 for the
    // grouped list, ListeD for the plain one.
    EXPECT_EQ(rapor->Definition().name, secim.GrupluListe ? "ListeD1" : "ListeD");
    EXPECT_EQ(rapor->SelectedCount(), 4);
    const auto layout = rapor->Format();
    EXPECT_EQ(layout.Texts("Text25").first(), metin);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  }
  EXPECT_EQ(QApplication::topLevelWidgets().size(), pencereler);
  EXPECT_EQ(QDir(klasor_.path()).entryList(QDir::Files), onceki);
}

// "Liste &Dosya" writes the list, as sorted, to the PDF file named in the save dialog, which
// offers the exam's own file name in the program folder, and says where it wrote it.
TEST_F(DbsRaporlari, ListFileWritesTheSortedListToTheNamedPdf) {
  // Lies apart from klasor_, the folder the save dialog offers, so the test also shows that the
  // name given in the dialog decides where the file goes.
  QTemporaryDir hedef;
  const struct {
    const char* sira;
    QStringList adlar;   // in the order printed
    const char* baslik;  // the grouped list heads each class
  } cases[] = {
      {"Puan", {"İNCE ÖMER", "ŞAHİN GÖKÇE", "ERDOĞAN ÇAĞRI", "UÇAR IRMAK"}, "Ortalamalar"},
      {"Grup No", {"ERDOĞAN ÇAĞRI", "UÇAR IRMAK", "İNCE ÖMER", "ŞAHİN GÖKÇE"}, "Grubu"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sira);
    const QString dosya = hedef.filePath(QString("liste %1.pdf").arg(c.sira));
    ui::ScopedScriptedDialogs dialogs;
    // A save dialog takes its file name from the same scripted texts as an input box.
    dialogs->Text(dosya);
    EXPECT_EQ(raporlar::DbsListeDosyasiYaz(nullptr, baglam_, Sira(SiralamaListesi::DBS, c.sira),
                                           klasor_.path()),
              dosya);
    // The save dialog comes first and the message about the written file second; kayit below
    // relies on that order.
    ASSERT_EQ(dialogs->prompts().size(), 2u);
    const ui::Prompt& kayit = dialogs->prompts()[0];
    EXPECT_EQ(kayit.kind, ui::Prompt::Kind::SaveFile);
    EXPECT_EQ(kayit.text, "DBS Listesini Kaydet");
    EXPECT_EQ(kayit.start, QDir(klasor_.path()).filePath("DBS_Listesi_3.pdf"));
    ASSERT_EQ(kayit.filters.size(), 1u);
    EXPECT_EQ(kayit.filters[0].pattern, "*.pdf");
    EXPECT_EQ(kayit.defaultText, "pdf");
    EXPECT_EQ(dialogs->messages(),
              QStringList({"DBS listesi PDF dosyası olarak yazıldı:\n" + dosya}));
    // Reads the text back out of the finished PDF. The pdftotext program has to be installed, or
    // the wait below fails; "-" sends its text to standard output.
    QProcess p;
    p.start("pdftotext", {"-layout", dosya, "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString metin = QString::fromUtf8(p.readAllStandardOutput());
    // Each name is searched for from the place of the one before it, so a name printed too early
    // is not found. yer moves only on a hit: a start of -1 would mean the last character and make
    // the later names fail too.
    qsizetype yer = 0;
    for (const QString& ad : c.adlar) {
      const qsizetype bulunan = metin.indexOf(ad, yer);
      EXPECT_GT(bulunan, -1) << ad.toStdString() << " in its place";
      if (bulunan >= 0) yer = bulunan;
    }
    EXPECT_TRUE(metin.contains(QString::fromUtf8(c.baslik)));
    EXPECT_TRUE(metin.contains("Gündüz Öğretim Kurumu"));
    EXPECT_TRUE(metin.contains(c.sira));  // the sort's caption
  }
  // Cancelled: nothing written, nothing said.
  {
    ui::ScopedScriptedDialogs dialogs;
    dialogs->Text(std::nullopt);
    const QStringList once = QDir(klasor_.path()).entryList(QDir::Files);
    EXPECT_EQ(raporlar::DbsListeDosyasiYaz(nullptr, baglam_, Sira(SiralamaListesi::DBS, "Puan"),
                                           klasor_.path()),
              "");
    EXPECT_TRUE(dialogs->messages().isEmpty());
    EXPECT_EQ(QDir(klasor_.path()).entryList(QDir::Files), once);
  }
  // A folder that does not exist: the message names the file.
  {
    ui::ScopedScriptedDialogs dialogs;
    const QString yok = hedef.filePath("yok/liste.pdf");
    dialogs->Text(yok);
    EXPECT_EQ(raporlar::DbsListeDosyasiYaz(nullptr, baglam_, Sira(SiralamaListesi::DBS, "Puan"),
                                           klasor_.path()),
              "");
    // The expected text is built by the program's own message function, so the next check spells
    // out one sentence of it to catch a change in the wording.
    EXPECT_EQ(dialogs->messages(), QStringList({report::PdfYazilamadiMesaji(
                                       yok, QString::fromUtf8("Dosya ya da klasör bulunamadı."))}));
    EXPECT_TRUE(dialogs->messages()[0].contains("\nBu adla bir dosya oluşturulmadı.\n"));
    EXPECT_FALSE(QFile::exists(yok));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  }
}


// "Liste &Dosya" on a nearly full disk, at every level of free space short of the list's PDF:
// the message names the file and the disk's reason, the earlier list stays byte for byte and
// nothing is left beside it; given the room, the list is written and said so. In a child process
// on a small tmpfs of its own.
TEST_F(DbsRaporlari, ListFileOnANearlyFullDiskSaysTheDiskIsFullAndKeepsTheEarlierList) {
  // Its folder is where the child process has its small disk, 2 << 20 bytes or 2 MiB in size.
  QTemporaryDir disk;
  QString neden;
  // The function returns the first thing that went wrong as text, or an empty text for success.
  // Test macros are not used inside it, since a failure recorded in a child process would not
  // reach this one.
  const auto sonuc = testsupport::KucukTmpfsta(
      disk.path(), 2 << 20,
      [&]() -> QString {
        const QString dosya = QDir(disk.path()).filePath("DBS_Listesi_3.pdf");
        const QString dolgu = QDir(disk.path()).filePath("dolgu");
        const auto secim = Sira(SiralamaListesi::DBS, "Puan");
        // Writes the list once with dialogs of its own, so that each try has exactly one file name
        // to give and soylenen holds the messages of that try only.
        auto yaz = [&](QStringList* soylenen) {
          ui::ScopedScriptedDialogs dialogs;
          dialogs->Text(dosya);
          const QString yazilan =
              raporlar::DbsListeDosyasiYaz(nullptr, baglam_, secim, klasor_.path());
          *soylenen = dialogs->messages();
          return yazilan;
        };
        QStringList soylenen;
        // The first write has the whole disk. Its bytes are the reference for the earlier list and
        // set how far the loop below goes.
        if (yaz(&soylenen) != dosya) return "no list on an empty disk: " + soylenen.join(" | ");
        QFile f(dosya);
        if (!f.open(QIODevice::ReadOnly)) return "no list";
        const QByteArray onceki = f.readAll();
        f.close();
        const QStringList dolu{report::PdfYazilamadiMesaji(dosya, text::SystemErrorText(ENOSPC))};
        // Goes up in steps of 4096 bytes while the free space is still less than the list. A list
        // of 10000 bytes would be tried with 0, 4096 and 8192 bytes free.
        for (qint64 kalan = 0; kalan < onceki.size(); kalan += 4096) {
          const QString nerede = QString(" with %1 bytes free").arg(kalan);
          if (!testsupport::DolguylaBirak(dolgu, kalan)) return "cannot fill" + nerede;
          if (!yaz(&soylenen).isEmpty()) return "wrote" + nerede;
          if (soylenen != dolu) return "said " + soylenen.join(" | ") + nerede;
          // Opened anew by name in each round, so a file put in the list's place would be read
          // too, not just one changed in place.
          if (!f.open(QIODevice::ReadOnly) || f.readAll() != onceki) return "the list changed" + nerede;
          f.close();
          // Hidden files are listed as well, so that a half-written temporary file whose name
          // begins with a dot is not missed.
          const QStringList kalanlar = QDir(disk.path()).entryList(QDir::Files | QDir::Hidden);
          if (kalanlar != QStringList({"DBS_Listesi_3.pdf", "dolgu"}))
            return "left " + kalanlar.join(' ') + nerede;
        }
        // Leaves at least three blocks more than the list fills: 10000 bytes take 3 blocks, and
        // 10000 / 4096 + 4 gives 6, or 24576 bytes. The earlier list is still on the disk and
        // takes its own space.
        if (!testsupport::DolguylaBirak(dolgu, (onceki.size() / 4096 + 4) * 4096)) return "cannot empty";
        if (yaz(&soylenen) != dosya ||
            soylenen != QStringList{raporlar::DbsListeDosyasiYazildiMesaji(dosya)})
          return "with room said " + soylenen.join(" | ");
        return {};
      },
      &neden);
  // No result means that the small disk could not be set up, which says nothing about the list, so
  // the test is skipped and gives the reason.
  if (!sonuc) GTEST_SKIP() << "no small disk here: " << neden.toStdString();
  // Checked before the text, because a child that died on the way could leave soylenen empty, and
  // empty is what counts as success below.
  ASSERT_TRUE(sonuc->Bitti()) << sonuc->Nasil();
  EXPECT_EQ(sonuc->soylenen.toStdString(), "");
}

}  // namespace
}  // namespace raporlartest
