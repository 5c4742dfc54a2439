/*
 * Describes the general list of one LYS type and opens it as a preview. The small helpers derive
 * window name, definition, institution, date and heading from the type number and the exam
 * context; LysListeBilgileri collects them in a PreviewFacts, and LysListeGoster checks the type
 * and shows it. SiralaLys has to run first, because the sort index and its heading are read from
 * the RaporSecimleri it fills.
 */
#include "reports/lys_listeleri.h"

#include "reports/tanimlar.h"
#include "sinav/sinav_baglami.h"

namespace raporlar {
namespace {

using sinav::SinavTuru;

// Type 1 gives LYS1 and type 4 gives LYS1 + 3, so the enum must keep the four in a row. The range
// is not checked here.
SinavTuru LysTuru(int lys) { return SinavTuru(int(SinavTuru::LYS1) + lys - 1); }

// The type's institution and date (the context lends them by type only to its writers).
const QString& Kurum(const sinav::SinavBaglami& b, int lys) {
  // The default branch serves type 4, but any other number would land there too; LysListeGoster
  // turns those away beforehand.
  switch (lys) {
    case 1: return b.KurumLYS1;
    case 2: return b.KurumLYS2;
    case 3: return b.KurumLYS3;
    default: return b.KurumLYS4;
  }
}
const QString& Tarih(const sinav::SinavBaglami& b, int lys) {
  switch (lys) {
    case 1: return b.TarihLYS1;
    case 2: return b.TarihLYS2;
    case 3: return b.TarihLYS3;
    default: return b.TarihLYS4;
  }
}

}  // namespace

QString LysListePenceresi(int lys) { return QStringLiteral("PreListeL%1DYN").arg(lys); }
QString LysListeTanimi(int lys) { return QStringLiteral("ListeL%1DYN").arg(lys); }

QString LysBasligi(const sinav::SinavBaglami& baglam, int lys) {
  // The number is trimmed for reading here, unlike in the table name. The arg call applies to the
  // last literal alone, so a percent sign in the date or number is not taken for a placeholder.
  return Tarih(baglam, lys) + " Tarihinde yapılan " + baglam.SinavNo(LysTuru(lys)).trimmed() + QStringLiteral(" numaralı LYS%1 Sınavı").arg(lys);
}

void SiralaLys(const QString& metin, RaporSecimleri& secimler) {
  if (metin == QStringLiteral("Adı Soyadı")) secimler.SiralamaAlani = QStringLiteral("Adi");
  else if (metin == QStringLiteral("Öğrenci No")) secimler.SiralamaAlani = QStringLiteral("DERNO");
  secimler.SiralamaBasligi = metin;
}

report::PreviewFacts LysListeBilgileri(int lys, const sinav::SinavBaglami& baglam,
                                       const RaporSecimleri& secimler,
                                       const QString& programKlasoru) {
  // For type 2 and exam number "15" the window is PreListeL2DYN, the definition ListeL2DYN and the
  // table lys215: the type digit first, then the number.
  const SinavTuru t = LysTuru(lys);
  report::PreviewFacts f;
  f.window = LysListePenceresi(lys);
  f.caption = QStringLiteral("Liste");
  f.definition = TanimYolu(LysListeTanimi(lys));
  f.programFolder = programKlasoru;
  f.database = QStringLiteral("ygs.mdb");
  f.clearErrorAfterFolder = true;
  // The exam number as held, untrimmed: it names the table. Nothing else is bound.
  f.tables.push_back({QStringLiteral("lys%1").arg(lys) + baglam.SinavNo(t), secimler.SiralamaAlani});
  f.texts = {{"Text19", Kurum(baglam, lys)},
             {"Text32", secimler.SiralamaBasligi},
             {"Text31", LysBasligi(baglam, lys)}};
  f.readRecords = true;
  f.modal = true;
  return f;
}

report::PreviewWindow* LysListeGoster(int lys, const sinav::SinavBaglami& baglam,
                                      const RaporSecimleri& secimler,
                                      const QString& programKlasoru, QWidget* sahip) {
  if (lys < 1 || lys > 4) return nullptr;
  return report::PreviewWindow::Show(LysListeBilgileri(lys, baglam, secimler, programKlasoru),
                                     sahip);
}

}  // namespace raporlar
