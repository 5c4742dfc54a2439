// The printed documents: PDFs of a list and a card keep the Turkish letters and the heading.
// SINAV_RAPOR_ORNEK_KLASORU keeps the PDFs there, to look at them page by page.
#include "ornek_sinav.h"

#include <QProcess>
#include <QTemporaryDir>

#include "platform/report/render.h"
#include "reports/onizlemeler.h"

namespace raporlartest {
namespace {

using raporlar::DbsKarne;
using raporlar::DbsKarneGoster;
using raporlar::DbsListe;
using raporlar::DbsListeGoster;
using raporlar::OssKarne;
using raporlar::OssKarneGoster;
using raporlar::OssListe;
using raporlar::OssListeGoster;
using raporlar::SiralamaListesi;

// The text comes from the external pdftotext tool, whose -layout option keeps words in their place
// on the page and whose "-" argument writes to standard output. Neither a failed start nor the 30
// second limit is reported here: the caller then gets empty or partial text, and its contains
// checks fail.
QString PdfMetni(const QString& pdf) {
  QProcess p;
  p.start("pdftotext", {"-layout", pdf, "-"});
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Adds nothing to its base; it gives the suite a name of its own, while `baglam_` and `klasor_`
// are inherited.
class Gorunum : public OrnekSinav {};

TEST_F(Gorunum, ListsAndCardsExportReadablePdf) {
  QTemporaryDir gecici;
  // Two folders with similar names are in play: `klasor` receives the exported PDFs, while the
  // base's `klasor_` is what the report openers are given. The temporary folder goes away with
  // `gecici`, so without the variable no PDF outlives the test.
  const QString klasor = qEnvironmentVariableIsSet("SINAV_RAPOR_ORNEK_KLASORU")
                             ? qEnvironmentVariable("SINAV_RAPOR_ORNEK_KLASORU")
                             : gecici.path();
  // Here `ac` returns the window itself, so no search by name is needed, and `ad` is just the
  // PDF's file name and the label of a failure. `metin` is UTF-8 text the PDF must contain. The
  // two cases that pass true also choose an order by group number, and look for text that belongs
  // to a group.
  struct Case {
    const char* ad;
    std::function<report::PreviewWindow*()> ac;
    const char* metin;
  } cases[] = {
      {"Liste", [&] { return OssListeGoster(OssListe::Genel, false, baglam_,
                                            Sira(SiralamaListesi::OSS, "Adı Soyadı"),
                                            klasor_.path()); }, "ÖZTÜRK İPEK"},
      {"Liste1", [&] { return OssListeGoster(OssListe::Genel, true, baglam_,
                                             Sira(SiralamaListesi::OSS, "Grup No (Sözel - 1)"),
                                             klasor_.path()); }, "11-Fen Şubesi"},
      {"CryTum", [&] { return OssListeGoster(OssListe::TumDersler, false, baglam_,
                                             Sira(SiralamaListesi::OSS, "Adı Soyadı"),
                                             klasor_.path()); }, "ÇELİK ŞÜKRÜ"},
      {"CryTum2", [&] { return OssListeGoster(OssListe::Bolum1, false, baglam_,
                                              Sira(SiralamaListesi::OSS, "Adı Soyadı"),
                                              klasor_.path()); }, "Coğrafya"},
      {"CrySozel2", [&] { return OssListeGoster(OssListe::Sozel2, false, baglam_,
                                                Sira(SiralamaListesi::OSS, "Sözel Puan - 2"),
                                                klasor_.path()); }, "Sosyoloji"},
      {"CryEA2", [&] { return OssListeGoster(OssListe::EsitAgirlik, false, baglam_,
                                             Sira(SiralamaListesi::OSS, "Adı Soyadı"),
                                             klasor_.path()); }, "Eşit Ağırlık - 2"},
      {"Karne2", [&] { return OssKarneGoster(OssKarne::Karne, baglam_,
                                             Sira(SiralamaListesi::OSS, "Adı Soyadı"),
                                             klasor_.path()); }, "ÖSS SINAV KARNESİ"},
      {"ListeD", [&] { return DbsListeGoster(DbsListe::Liste, false, baglam_,
                                             Sira(SiralamaListesi::DBS, "Puan"),
                                             klasor_.path()); }, "İNCE ÖMER"},
      {"ListeD1No", [&] { return DbsListeGoster(DbsListe::Numara, true, baglam_,
                                                Sira(SiralamaListesi::DBS, "Grup No"),
                                                klasor_.path()); }, "Grubu"},
      {"KarneD2", [&] { return DbsKarneGoster(DbsKarne::Grafikli, baglam_,
                                              Sira(SiralamaListesi::DBS, "Adı Soyadı"),
                                              klasor_.path()); }, "GRUP TOPLAMI"},
  };
  for (const auto& c : cases) {
    report::PreviewWindow* w = c.ac();
    // An ASSERT, since the lines below use the pointer; a failure here also ends the remaining
    // cases.
    ASSERT_NE(w, nullptr) << c.ad;
    const QString pdf = klasor + "/" + c.ad + ".pdf";
    ASSERT_TRUE(w->viewer()->ExportPdf(pdf).ok()) << c.ad;
    const QString metin = PdfMetni(pdf);
    EXPECT_TRUE(metin.contains(QString::fromUtf8(c.metin))) << c.ad;
    // The institution to expect is chosen by the window's object name, not by a field of the case.
    // A DBS case whose window name had neither prefix would be compared with the ÖSS institution,
    // so new DBS cases must fit one of the two.
    const bool dbs = w->objectName().startsWith("PreListeD") ||
                     w->objectName().startsWith("PreKarneD");
    EXPECT_TRUE(metin.contains(dbs ? baglam_.KurumDBS : baglam_.KurumOSS)) << c.ad;
    // The object name and the viewer are read above, so the window is closed as the last step of a
    // case.
    w->close();
  }
}

}  // namespace
}  // namespace raporlartest
