/*
 * Prepares and opens the preview of student answers for the active exam type. SoruAnaliziOgrenci
 * first lets the menu refresh the sort choice, then asks OgrenciCevaplariBilgileri for the
 * description of the preview and shows it if there is one. The two supported types share the
 * window setup but differ in tables, text objects and use of the selection formula.
 */
#include "reports/ogrenci_cevaplari.h"

#include <QGuiApplication>

#include "platform/ui/dialogs.h"
#include "reports/rapor_menusu.h"
#include "reports/tanimlar.h"
#include "shell/kabuk.h"
#include "sinav/sinav_baglami.h"
#include "sinav/sinav_turu.h"
#include "startup/oturum.h"

namespace raporlar {

using sinav::SinavTuru;

QString EksikTabloMesaji(const QString& tablo) {
  return report::DegerlendirilmemisMesaji() + ui::SatirSonu + tablo +
         QStringLiteral(" tablosu açılamadı.");
}

std::optional<report::PreviewFacts> OgrenciCevaplariBilgileri(SinavTuru tur,
                                                              const sinav::SinavBaglami& baglam,
                                                              const RaporSecimleri& secimler,
                                                              const QString& programKlasoru) {
  // With other types turned away here, a false oss below can be read as SBS.
  if (tur != SinavTuru::OSS && tur != SinavTuru::SBS) return std::nullopt;
  const bool oss = tur == SinavTuru::OSS;
  report::PreviewFacts f;
  f.window = oss ? QStringLiteral("PreFrekOgr") : QStringLiteral("PreFrekOgrF");
  f.caption = QStringLiteral("Soru Analizi");
  f.definition = TanimYolu(oss ? QStringLiteral("FrekOgr") : QStringLiteral("FrekOgrF"));
  f.programFolder = programKlasoru;
  f.database = QStringLiteral("ygs.mdb");
  if (oss) {
    // Storage order whatever the sort choice; the key row is opened after the test, as the ÖSS
    // cards open it: the ÖSS confirmation and key save keep it on the ÖSS exam's keys.
    f.tables = {{"oss" + baglam.SinavNoOSS, QString(), 1, false, QString()},
                {QStringLiteral("GeciciCevap"), QString(), 2, true, QString()}};
    f.texts = {{QStringLiteral("Text32"), baglam.KurumOSS},
               {QStringLiteral("Text31"), baglam.TarihOSS}};
    // The selection formula is passed on in this branch alone; the SBS report takes the sort index
    // instead and leaves the selection at its default.
    f.selection = secimler.SecimFormulu;
  } else {
    f.tables = {{"fen" + baglam.SinavNoSBS, secimler.SiralamaAlani, 1, false, QString()},
                {QStringLiteral("gruplar"), QString(), 2, false, QString(),
                 EksikTabloMesaji(QStringLiteral("Gruplar"))}};
    f.texts = {{QStringLiteral("Text40"), baglam.KurumSBS},
               {QStringLiteral("Text41"), baglam.TarihSBS}};
  }
  return f;
}

void SoruAnaliziOgrenci(shell::Kabuk& kabuk, RaporMenusu& menu) {
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  const SinavTuru tur = kabuk.AktifTur();
  // Must come before the facts are built: they copy SiralamaAlani out of Secimler(), so a later
  // sort would not reach the SBS preview.
  if (tur == SinavTuru::OSS) menu.SiralamaOSS();
  if (tur == SinavTuru::SBS) menu.SiralamaSBS();
  // An unsupported type gives nullopt and skips the preview but still reaches the loop below,
  // which takes the hourglass away again.
  if (const auto f = OgrenciCevaplariBilgileri(tur, kabuk.Baglam(), Secimler(),
                                               kabuk.Oturum().programKlasoru)) {
    report::PreviewWindow::Show(*f, nullptr);
  }
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

}  // namespace raporlar
