/*
 * Turns a TANI exam's lesson slots and the chosen sort into the facts a preview prints from.
 * TaniDersleriniOku first fills the context with lesson names and question counts, and SiralaTani
 * puts the sort index into the choices; TaniListeBilgileri then takes both as they stand, so these
 * two must have run before it. The lesson number, 0 for all lessons, selects the window, the
 * definition, the header texts and the fields of the blank rule. That rule runs later, while the
 * report formats its lines, and takes the question counts from the header texts set here.
 */
#include "reports/tani_listeleri.h"

#include <QDir>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/report/formula.h"
#include "platform/report/report.h"
#include "platform/text/basic.h"
#include "reports/tanimlar.h"
#include "sinav/sinav_baglami.h"

namespace raporlar {
namespace {

using sinav::SinavTuru;

// One lesson slot: the count the header shows, and the rank indexes of the sort.
struct Yer {
  // Key into the context's question counts; TaniDersleriniOku writes under the same keys, so both
  // places must change together.
  const char* soru;
  const char* sira;
  const char* grup;
};

// The number is clamped, so nothing is read past the table: 0 gives lesson 1 and 7 gives lesson 4.
// Callers must therefore sort out 0, the list of all lessons, before they ask.
const Yer& DersYeri(int ders) {
  static const Yer yerler[] = {{"SoruTur", "der_tur", "GrupTur"},
                               {"SoruMat", "der_mat", "GrupMat"},
                               {"SoruFen", "der_fen", "GrupFen"},
                               {"SoruSos", "der_sos", "GrupSos"}};
  return yerler[std::clamp(ders, 1, 4) - 1];
}

// What the blank rule reads and writes for one lesson of a list.
struct BosYeri {
  const char* sayi;    // the count text in the header
  const char* gizli;   // the hidden right-plus-wrong field of the line
  const char* bos;     // the blank text of the line
};

// The three names of an entry belong to one lesson. In the all-lessons list Text8, Text39, Text40
// and Text41 must stay with the lessons whose counts TaniListeBilgileri writes there, or blanks
// would be worked out from another lesson's count.
std::vector<BosYeri> BosYerleri(int ders) {
  if (ders == 0) {
    return {{"Text8", "Field11", "Text10"},
            {"Text39", "Field13", "Text45"},
            {"Text40", "Field14", "Text46"},
            {"Text41", "Field15", "Text47"}};
  }
  return {{"Text8", "Field11", "Text10"}};
}

}  // namespace

// `gruplu` has no effect for 0, since the list of all lessons has one form only.
QString TaniListePenceresi(int ders, bool gruplu) {
  return ders == 0 ? QStringLiteral("PreListeT")
                   : QStringLiteral("PreListeT%1%2").arg(ders).arg(gruplu ? "G" : "");
}

QString TaniListeTanimi(int ders, bool gruplu) {
  return ders == 0 ? QStringLiteral("ListeT")
                   : QStringLiteral("ListeT%1%2").arg(ders).arg(gruplu ? "G" : "");
}

QString TaniBasligi(const sinav::SinavBaglami& baglam) {
  return baglam.TarihTANI + " tarihinde yapılan " + baglam.SinavNoTANI.trimmed() +
         " numaralı sınav";
}

// SeciliDers must still hold the lesson's digit here: "3" gives k = 3, while a lesson name or "12"
// gives 0 and a rank sort then keeps the index set before. TaniListeBilgileri later prints the
// same field as the lesson's name, so the name may go in only after the sort.
void SiralaTani(const QString& metin, RaporSecimleri& secimler, bool tumDersler) {
  const QString& ders = secimler.SeciliDers;
  const int k = ders.size() == 1 && ders[0] >= QLatin1Char('1') && ders[0] <= QLatin1Char('4')
                    ? ders[0].digitValue()
                    : 0;
  if (metin == QStringLiteral("Adı Soyadı")) {
    secimler.SiralamaAlani = QStringLiteral("E_Adi");
    secimler.GrupluSiralama = 0;
  } else if (metin == QStringLiteral("Öğrenci No")) {
    secimler.SiralamaAlani = QStringLiteral("E_DERNO");
    secimler.GrupluSiralama = 0;
  } else if (metin == QStringLiteral("Puan")) {
    // `tumDersler` is tested first, so a digit left in SeciliDers cannot pull the all-lessons list
    // to one lesson's rank.
    if (tumDersler) secimler.SiralamaAlani = QStringLiteral("der_top");
    else if (k) secimler.SiralamaAlani = DersYeri(k).sira;
    secimler.GrupluSiralama = 0;
  } else if (metin == QStringLiteral("Puan (Grup)")) {
    if (tumDersler) secimler.SiralamaAlani = QStringLiteral("GrupTop");
    else if (k) secimler.SiralamaAlani = DersYeri(k).grup;
    secimler.GrupluSiralama = 1;
  } else if (metin == QStringLiteral("TC Kimlik No")) {
    // Identity numbers mix the classes: the plain lists, whose one averages line covers all.
    secimler.SiralamaAlani = QStringLiteral("E_TC");
    secimler.GrupluSiralama = 0;
  }
  secimler.SiralamaBasligi = metin;
}

// With "20" in the header, 17 right plus wrong gives "3" and 22 gives "0". An empty header text
// counts as 0 questions and so gives "0", not an empty text.
QString BosSayisi(const QString& sayiMetni, const QVariant& dogruArtiYanlis) {
  if (report::IsNullValue(dogruArtiYanlis) || !report::IsNumberValue(dogruArtiYanlis)) {
    return QString();
  }
  const double bos = std::max(0.0, text::Val(sayiMetni) - report::NumberOf(dogruArtiYanlis));
  // A whole result goes through an integer so that it prints without a fraction; anything else,
  // such as 2.5, keeps its decimals.
  if (bos == std::floor(bos)) return QString::number(qint64(bos));
  return text::Str(bos).trimmed();
}

QString TaniDersBasligi(int ders, const QString& ad) {
  return QStringLiteral("&Liste\n") + (ad.isEmpty() ? QStringLiteral("%1.Ders").arg(ders) : ad);
}

void TaniDersleriniOku(const QString& programKlasoru, sinav::SinavBaglami& baglam) {
  std::unique_ptr<db::Database> v =
      db::Database::Open(QDir(programKlasoru).filePath(QStringLiteral("ygs.mdb")));
  if (!v) return;
  std::unique_ptr<db::Recordset> rs = v->OpenRecordset(QStringLiteral("sabit7"));
  // Each check comes before the first write to the context, so a failed open, index or search
  // leaves the former names and counts together.
  if (!rs || !rs->SetIndex(QStringLiteral("S_NO")).ok() || !rs->Seek({baglam.SinavNoTANI})) return;
  QString* adlar[] = {&baglam.TaniDers1, &baglam.TaniDers2, &baglam.TaniDers3, &baglam.TaniDers4};
  for (int k = 1; k <= 4; ++k) {
    const db::Value ad = rs->Get(QStringLiteral("Ders%1").arg(k));
    if (!db::IsNull(ad)) *adlar[k - 1] = ad.toString();
  }
  sinav::SoruSayilari& soru = baglam.Soru(SinavTuru::TANI);
  // The order of these pairs is free, because each names both its source field and its key; the
  // lesson names above depend on their position instead.
  const std::pair<const char*, const char*> sayilar[] = {
      {"FenSS", "SoruFen"}, {"MatSS", "SoruMat"}, {"TurSS", "SoruTur"}, {"SosSS", "SoruSos"}};
  for (const auto& [alan, ad] : sayilar) {
    const db::Value s = rs->Get(QString::fromLatin1(alan));
    // As stored: the number's own text, without the leading blank of a count text.
    soru[QString::fromLatin1(ad)] =
        db::IsNull(s) ? QString()
                      : (s.typeId() == QMetaType::QString ? s.toString()
                                                          : text::Str(s.toDouble()).trimmed());
  }
}

report::PreviewFacts TaniListeBilgileri(int ders, bool gruplu, const sinav::SinavBaglami& baglam,
                                        const RaporSecimleri& secimler,
                                        const QString& programKlasoru) {
  report::PreviewFacts f;
  f.window = TaniListePenceresi(ders, gruplu);
  f.caption = QStringLiteral("Liste");
  f.definition = TanimYolu(TaniListeTanimi(ders, gruplu));
  f.programFolder = programKlasoru;
  f.database = QStringLiteral("ygs.mdb");
  f.clearErrorAfterFolder = true;
  // The exam number as held, untrimmed: it names the table. Nothing else is bound.
  f.tables.push_back({"tani" + baglam.SinavNoTANI, secimler.SiralamaAlani});
  const sinav::SoruSayilari& soru = baglam.Soru(SinavTuru::TANI);
  f.texts = {{"Text19", baglam.KurumTANI}, {"Text31", secimler.SiralamaBasligi}};
  if (ders == 0) {
    f.texts.insert(f.texts.end(), {{"Text7", baglam.TaniDers1},
                                   {"Text2", baglam.TaniDers2},
                                   {"Text11", baglam.TaniDers3},
                                   {"Text12", baglam.TaniDers4},
                                   {"Text8", soru["SoruTur"]},
                                   {"Text39", soru["SoruMat"]},
                                   {"Text40", soru["SoruFen"]},
                                   {"Text41", soru["SoruSos"]}});
  } else {
    // Printed as it stands, so SeciliDers must hold the lesson's name by now and no longer the
    // digit used for sorting.
    f.texts.emplace_back("Text5", secimler.SeciliDers);
    f.texts.emplace_back("Text8", soru[QString::fromLatin1(DersYeri(ders).soru)]);
  }
  f.texts.emplace_back("Text32", TaniBasligi(baglam));
  f.readRecords = true;
  f.modal = true;
  // The blank rule, on every detail line of this window's report.
  f.ownSteps = [ders](report::PreviewWindow& w) {
    // Runs after this function has returned, which is why the lesson number is captured by value.
    // The field names are built once per report and kept in the inner handler, not rebuilt for
    // each line.
    if (!w.report()) return;
    w.report()->OnFormat(QStringLiteral("Section3"), [yerler = BosYerleri(ders)](
                                                         report::FormatContext& c) {
      for (const BosYeri& y : yerler) {
        c.SetText(QString::fromLatin1(y.bos),
                  BosSayisi(c.MetinDegeri(QString::fromLatin1(y.sayi)).value_or(QString()),
                            c.AlanDegeri(QString::fromLatin1(y.gizli))));
      }
    });
  };
  return f;
}

report::PreviewWindow* TaniListeGoster(int ders, bool gruplu, const sinav::SinavBaglami& baglam,
                                       const RaporSecimleri& secimler,
                                       const QString& programKlasoru, QWidget* sahip) {
  return report::PreviewWindow::Show(
      TaniListeBilgileri(ders, gruplu, baglam, secimler, programKlasoru), sahip);
}

}  // namespace raporlar
