/*
 * Turns a graph command and the active exam type into the facts of one preview: window, caption,
 * definition, tables and heading texts. GrupGrafigiAc takes type, context and folder from the
 * shell, has GrupGrafigiBilgileri build the facts and shows the window if there are any. The
 * choice itself opens nothing, so it can be called without a window.
 */
#include "reports/grup_grafikleri.h"

#include <QGuiApplication>

#include "reports/onizlemeler.h"
#include "reports/tanimlar.h"
#include "reports/tum_sinavlar.h"
#include "shell/kabuk.h"
#include "sinav/sinav_baglami.h"
#include "startup/oturum.h"

namespace raporlar {

using sinav::SinavTuru;

QString SbsBasligi(const sinav::SinavBaglami& baglam) {
  return baglam.TarihSBS + " Tarihinde yapılan " + baglam.SinavNoSBS.trimmed() +
         " numaralı Deneme Sınavı";
}

std::optional<report::PreviewFacts> GrupGrafigiBilgileri(GrupGrafigi grafik, SinavTuru tur,
                                                         const sinav::SinavBaglami& baglam,
                                                         const QString& programKlasoru) {
  struct Onizleme {
    const char* pencere;
    const char* baslik;
    const char* tanim;
  };
  // Starts with null pointers. Each branch below either fills all three or returns, so a new
  // GrupGrafigi value needs a case in both switches before the pointers are read.
  Onizleme o{};
  if (tur == SinavTuru::OSS) {
    switch (grafik) {
      case GrupGrafigi::Dersler: o = {"preGenel", "Derslere Göre Grafik", "GenelGrafik"}; break;
      case GrupGrafigi::Puanlar:
        o = {"preToplam", "Toplam Puana Göre Grafik", "ToplamGrafik"};
        break;
      case GrupGrafigi::Sinavlar: return std::nullopt;
    }
  } else if (tur == SinavTuru::SBS) {
    switch (grafik) {
      case GrupGrafigi::Dersler: o = {"preGenelF", "Genel Grafik", "GenelGrafikF"}; break;
      case GrupGrafigi::Sinavlar: o = {"preGenelF2", "Genel Grafik", "GenelGrafikF2"}; break;
      case GrupGrafigi::Puanlar: o = {"preToplamF", "Genel Grafik", "ToplamGrafikF"}; break;
    }
  } else {
    return std::nullopt;
  }
  report::PreviewFacts f;
  f.window = o.pencere;
  f.caption = o.baslik;
  f.definition = TanimYolu(o.tanim);
  f.programFolder = programKlasoru;
  f.database = "ygs.mdb";
  // No index anywhere: the reports gather their own groups.
  const QString tablo = tur == SinavTuru::OSS                ? "oss" + baglam.SinavNoOSS
                        : grafik == GrupGrafigi::Sinavlar ? QString("fengenel")
                                                             : "fen" + baglam.SinavNoSBS;
  // Dersler and Puanlar read the table of the current exam, for number 12 "oss12" or "fen12".
  // Sinavlar reads the shared history table instead, which may not have been made yet, so its
  // entry also carries messages for the user.
  if (grafik == GrupGrafigi::Sinavlar) {
    // The history is made by the all-exams lists only: without it there is nothing to chart.
    f.tables.push_back({tablo, QString(), 1, false, QString(), GecmisHazirlanmamisMesaji(),
                        GecmisHazirlanmamisMesaji()});
  } else {
    f.tables.push_back({tablo, QString(), 1, false, QString()});
  }
  // The text names belong to the chosen definition, so the same heading goes to Text2 in one
  // report and Text6 in another.
  if (tur == SinavTuru::OSS) {
    if (grafik == GrupGrafigi::Dersler)
      f.texts = {{"Text1", OssBasligi(baglam)}, {"Text2", OssBasligi(baglam)}};
    else
      f.texts = {{"Text5", baglam.KurumOSS}, {"Text6", OssBasligi(baglam)}};
    return f;
  }
  switch (grafik) {
    case GrupGrafigi::Dersler:
      f.texts = {{"Text19", baglam.KurumSBS}, {"Text6", SbsBasligi(baglam)}};
      break;
    case GrupGrafigi::Sinavlar: f.texts = {{"Text19", baglam.KurumSBS}}; break;
    case GrupGrafigi::Puanlar:
      // This graph alone needs a second table; it is added after the results table pushed above.
      f.tables.push_back({"gruplar", QString(), 2, false, QString()});
      f.texts = {{"Text19", baglam.KurumSBS}, {"Text31", SbsBasligi(baglam)}};
      break;
  }
  return f;
}

void GrupGrafigiAc(shell::Kabuk& kabuk, GrupGrafigi grafik) {
  kabuk.DurumYaz(QString(), true);
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
  // An empty result is a normal case, such as ÖSS with Sinavlar: the status line and pointer are
  // reset, but no window opens.
  const std::optional<report::PreviewFacts> f =
      GrupGrafigiBilgileri(grafik, kabuk.AktifTur(), kabuk.Baglam(), kabuk.Oturum().programKlasoru);
  if (f) report::PreviewWindow::Show(*f);
}

}  // namespace raporlar
