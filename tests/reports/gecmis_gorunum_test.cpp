// The history lists and the group graphs as printed documents: their PDFs keep the Turkish
// letters and headings. SINAV_RAPOR_ORNEK_KLASORU keeps the PDFs and a PNG of each first page
// there, to look at them.
#include <QProcess>
#include <QTemporaryDir>

#include "gecmis_ornegi.h"
#include "platform/report/render.h"
#include "reports/grup_grafikleri.h"
#include "reports/tum_sinavlar.h"
#include "support/sahte_kabuk.h"

namespace raporlartest {
namespace {

using raporlar::GrupGrafigi;
using sinav::SinavOgesi;

// Runs the external pdftotext tool: -layout keeps the columns where they stand on the page, and
// the last "-" sends the text to standard output, which is decoded as UTF-8. If the tool can't
// start or takes over 30 seconds, nothing is reported here; the result is empty or partial, and
// the caller's contains checks fail instead.
QString PdfMetni(const QString& pdf) {
  QProcess p;
  p.start("pdftotext", {"-layout", pdf, "-"});
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

class GecmisGorunumu : public GecmisOrnegi {
 protected:
  // Every numeric field of a row gets a value of its own, so that each column shows something.
  void Doldur(const QString& tablo) {
    auto rs = Ygs().OpenRecordset(tablo);
    ASSERT_TRUE(rs);
    int satir = 0;
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext(), ++satir) {
      ASSERT_TRUE(rs->Edit().ok());
      for (int i = 0; i < rs->FieldCount(); ++i) {
        const db::FieldDef& f = rs->FieldAt(i);
        // Fields that already hold a value are skipped, so the scores the exam helpers wrote stay
        // as they are.
        if (f.type != db::FieldType::Single || !db::IsNull(rs->Get(i))) continue;
        const QString ad = f.name.toLower();
        // Plain values run from 1 to 20 and shift with row and column: row 1, field 5 gives (7 +
        // 15) % 20 + 1 = 3.
        double v = (satir * 7 + i * 3) % 20 + 1;
        // Scores run from 180.125 to 499.125; row 1, field 5 gives 180 + 92 + 0.125 = 272.125,
        // which a float holds exactly. This test has to come before the one for "n", because
        // "puan" ends in "n" too.
        if (ad.endsWith("puan") || ad.endsWith("puant")) v = 180 + (satir * 37 + i * 11) % 320 + 0.125;
        else if (ad.endsWith("n")) v = v - 0.75;
        rs->Set(i, float(v));
      }
      ASSERT_TRUE(rs->Update().ok());
    }
  }
};

TEST_F(GecmisGorunumu, HistoryListsAndGraphsExportReadablePdf) {
  const std::vector<GecmisOgrencisi> ogr = {
      {"ÇELİK ŞÜKRÜ", "10", "101", 310}, {"ÖZTÜRK İPEK", "10", "103", 290},
      {"GÜNEŞ ÜMİT", "11", "102", 275},  {"AKSOY IŞIL", "11", "104", 260}};
  OssSinavi("2", "10.01.2010", ogr);
  OssSinavi("5", "14.02.2010", ogr);
  SbsSinavi("1", "05.04.2010", ogr);
  SbsSinavi("3", "05.05.2010", ogr);
  // The exam helpers above create these tables, so filling comes after them. A failed ASSERT
  // inside Doldur leaves that helper but not this test.
  for (const char* t : {"oss2", "oss5", "fen1", "fen3"}) Doldur(t);
  auto gruplar = Ygs().OpenRecordset("Gruplar");
  // Group 11 gets no name here. The name of group 10 is what the last case looks for in its PDF.
  Ekle(gruplar.get(), {{"E_GrNo", QString("10")}, {"E_GrAd", QString("10-A Şubesi")}});
  testsupport::SahteKabuk kabuk(oturum);
  kabuk.baglam.SinavNoOSS = "5";
  kabuk.baglam.KurumOSS = "Özel Işık Dershanesi";
  kabuk.baglam.TarihOSS = "14.02.2010";
  kabuk.baglam.SinavNoSBS = "3";
  kabuk.baglam.KurumSBS = "Gündüz İlköğretim Okulu";
  kabuk.baglam.TarihSBS = "05.05.2010";

  QTemporaryDir gecici;
  // Without the variable the PDFs go to the temporary folder, which is deleted when `gecici` goes
  // out of scope at the end of the test.
  const QString klasor = qEnvironmentVariableIsSet("SINAV_RAPOR_ORNEK_KLASORU")
                             ? qEnvironmentVariable("SINAV_RAPOR_ORNEK_KLASORU")
                             : gecici.path();
  // `pencere` serves as the window name to find, the PDF's file name and the label of a failure;
  // `metin` is UTF-8 text that the PDF must contain.
  struct Case {
    SinavOgesi oge;
    std::function<void()> ac;
    const char* pencere;
    const char* metin;
  } cases[] = {
      {SinavOgesi::OSS, [&] { raporlar::TumSinavlarListesiAc(kabuk, false); }, "PreListe2",
       "EŞİT AĞIRLIKLI"},
      {SinavOgesi::OSS, [&] { raporlar::TumSinavlarListesiAc(kabuk, true); }, "PreListe3",
       "ÖZTÜRK İPEK"},
      {SinavOgesi::SBS, [&] { raporlar::TumSinavlarListesiAc(kabuk, false); }, "PreListe2F",
       "SOSYAL BİLGİLER"},
      {SinavOgesi::SBS, [&] { raporlar::TumSinavlarListesiAc(kabuk, true); }, "PreListe3F",
       "GÜNEŞ ÜMİT"},
      {SinavOgesi::OSS, [&] { raporlar::GrupGrafigiAc(kabuk, GrupGrafigi::Dersler); }, "preGenel",
       "Coğrafya"},
      {SinavOgesi::OSS, [&] { raporlar::GrupGrafigiAc(kabuk, GrupGrafigi::Puanlar); }, "preToplam",
       "Eşit Ağırlıklı Puan 1'e Göre Grup Grafiği"},
      {SinavOgesi::SBS, [&] { raporlar::GrupGrafigiAc(kabuk, GrupGrafigi::Dersler); },
       "preGenelF", "Derslere Göre Karşılaştırmalı Grup Grafiği"},
      {SinavOgesi::SBS, [&] { raporlar::GrupGrafigiAc(kabuk, GrupGrafigi::Sinavlar); },
       "preGenelF2", "Sınavlara Göre Karşılaştırmalı Grup-Ders Grafiği"},
      {SinavOgesi::SBS, [&] { raporlar::GrupGrafigiAc(kabuk, GrupGrafigi::Puanlar); },
       "preToplamF", "10-A Şubesi"},
  };
  // The order of the cases matters: the SBS lists fill the exam history that the preGenelF2 graph
  // reads, so they have to run before it.
  for (const auto& c : cases) {
    // The openers take no exam type of their own; they go by the shell's active item, so it is set
    // first.
    kabuk.aktif = c.oge;
    c.ac();
    report::PreviewWindow* w = report::PreviewWindow::Find(c.pencere);
    ASSERT_NE(w, nullptr) << c.pencere;
    const QString pdf = klasor + "/" + c.pencere + ".pdf";
    ASSERT_TRUE(w->viewer()->ExportPdf(pdf).ok()) << c.pencere;
    const QString metin = PdfMetni(pdf);
    EXPECT_TRUE(metin.contains(QString::fromUtf8(c.metin))) << c.pencere;
    // The SBS history lists and preGenel set no institution.
    const bool kurumlu = QString(c.pencere) != "preGenel" &&
                         !(QString(c.pencere).startsWith("PreListe") && c.oge == SinavOgesi::SBS);
    if (kurumlu) {
      EXPECT_TRUE(metin.contains(c.oge == SinavOgesi::OSS ? kabuk.baglam.KurumOSS
                                                          : kabuk.baglam.KurumSBS))
          << c.pencere;
    }
    if (qEnvironmentVariableIsSet("SINAV_RAPOR_ORNEK_KLASORU"))
      report::RenderPage(w->viewer()->Layout(), 0, 110).save(klasor + "/" + c.pencere + ".png");
    // Closing comes last because the PNG above is still drawn from this window's viewer.
    w->close();
  }
  EXPECT_TRUE(mesajlar_->messages().isEmpty());
}

}  // namespace
}  // namespace raporlartest
