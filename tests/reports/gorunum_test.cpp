// The printed documents: PDFs of a list and a card keep the Turkish letters and the heading.
// SINAV_RAPOR_ORNEK_KLASORU keeps the PDFs there, to look at them page by page.
#include "ornek_sinav.h"

#include <QProcess>
#include <QTemporaryDir>

#include "platform/report/render.h"
#include "reports/onizlemeler.h"

namespace {

using namespace raportest;

QString PdfMetni(const QString& pdf) {
  QProcess p;
  p.start("pdftotext", {"-layout", pdf, "-"});
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

class Gorunum : public OrnekSinav {};

TEST_F(Gorunum, ListsAndCardsExportReadablePdf) {
  QTemporaryDir gecici;
  const QString klasor = qEnvironmentVariableIsSet("SINAV_RAPOR_ORNEK_KLASORU")
                             ? qEnvironmentVariable("SINAV_RAPOR_ORNEK_KLASORU")
                             : gecici.path();
  struct Case {
    const char* ad;
    std::function<report::PreviewWindow*()> ac;
    const char* metin;
  } cases[] = {
      {"Liste", [&] { return reports::OssListeGoster(reports::OssListe::Genel, false, oss_,
                                                     Sira(reports::SiralamaListesi::OSS, "Adı Soyadı"),
                                                     klasor_.path()); }, "ÖZTÜRK İPEK"},
      {"Liste1", [&] { return reports::OssListeGoster(reports::OssListe::Genel, true, oss_,
                                                      Sira(reports::SiralamaListesi::OSS, "Grup No (Sözel - 1)"),
                                                      klasor_.path()); }, "11-Fen Şubesi"},
      {"CryTum", [&] { return reports::OssListeGoster(reports::OssListe::TumDersler, false, oss_,
                                                      Sira(reports::SiralamaListesi::OSS, "Adı Soyadı"),
                                                      klasor_.path()); }, "ÇELİK ŞÜKRÜ"},
      {"CryTum2", [&] { return reports::OssListeGoster(reports::OssListe::Bolum1, false, oss_,
                                                       Sira(reports::SiralamaListesi::OSS, "Adı Soyadı"),
                                                       klasor_.path()); }, "Coğrafya"},
      {"CrySozel2", [&] { return reports::OssListeGoster(reports::OssListe::Sozel2, false, oss_,
                                                         Sira(reports::SiralamaListesi::OSS, "Sözel Puan - 2"),
                                                         klasor_.path()); }, "Sosyoloji"},
      {"CryEA2", [&] { return reports::OssListeGoster(reports::OssListe::EsitAgirlik, false, oss_,
                                                      Sira(reports::SiralamaListesi::OSS, "Adı Soyadı"),
                                                      klasor_.path()); }, "Eşit Ağırlık - 2"},
      {"Karne2", [&] { return reports::OssKarneGoster(reports::OssKarne::Karne, oss_,
                                                      Sira(reports::SiralamaListesi::OSS, "Adı Soyadı"),
                                                      klasor_.path()); }, "ÖSS SINAV KARNESİ"},
      {"ListeD", [&] { return reports::DbsListeGoster(reports::DbsListe::Liste, false, dbs_bilgi_,
                                                      Sira(reports::SiralamaListesi::DBS, "Puan"),
                                                      klasor_.path()); }, "İNCE ÖMER"},
      {"ListeD1No", [&] { return reports::DbsListeGoster(reports::DbsListe::Numara, true, dbs_bilgi_,
                                                         Sira(reports::SiralamaListesi::DBS, "Grup No"),
                                                         klasor_.path()); }, "Grubu"},
      {"KarneD2", [&] { return reports::DbsKarneGoster(reports::DbsKarne::Grafikli, dbs_bilgi_,
                                                       Sira(reports::SiralamaListesi::DBS, "Adı Soyadı"),
                                                       klasor_.path()); }, "GRUP TOPLAMI"},
  };
  for (const auto& c : cases) {
    report::PreviewWindow* w = c.ac();
    ASSERT_NE(w, nullptr) << c.ad;
    const QString pdf = klasor + "/" + c.ad + ".pdf";
    ASSERT_TRUE(w->viewer()->ExportPdf(pdf).ok()) << c.ad;
    const QString metin = PdfMetni(pdf);
    EXPECT_TRUE(metin.contains(QString::fromUtf8(c.metin))) << c.ad;
    EXPECT_TRUE(metin.contains(w->objectName().startsWith("PreListeD") || w->objectName().startsWith("PreKarneD")
                                   ? dbs_bilgi_.KurumDBS : oss_.KurumOSS)) << c.ad;
    w->close();
  }
}

}  // namespace
