/*
 * Assembles the three SBS report cards: which tables each one binds, which header texts it shows
 * and which message a missing companion table gives. Ad maps a card to its window and definition;
 * SbsKarneBilgileri combines that with the exam context into a PreviewFacts, and SbsKarneGoster
 * hands this to the preview window. The first two cards share one short path, while the detailed
 * card adds a table and a date for each earlier exam slot.
 */
#include "reports/sbs_karneleri.h"

#include "platform/text/basic.h"
#include "reports/rapor_menusu.h"
#include "reports/tanimlar.h"
#include "shell/kabuk.h"
#include "sinav/sinav_baglami.h"
#include "startup/oturum.h"

namespace raporlar {
namespace {

using sinav::SinavTuru;

struct KarneAdi {
  const char* pencere;
  const char* tanim;
};

KarneAdi Ad(SbsKarne karne) {
  switch (karne) {
    case SbsKarne::Fen: return {"PreKarneF", "KarneFen3"};
    case SbsKarne::Toplam: return {"PreKarneF6", "KarneFen6"};
    case SbsKarne::Detay: return {"PreKarneDetayF", "KarneFen"};
  }
  // Reached only by a value outside the enumerators; it falls back to the Fen card, so callers get
  // usable names in every case.
  return {"PreKarneF", "KarneFen3"};
}

// Unlike the companions of the SBS lists, which may fail to open and leave names blank, these are
// required and carry their own message naming the table.
report::PreviewTable EslikTablosu(const QString& tablo, const QString& index, int no) {
  return {tablo, index, no, false, QString(), EslikTablosuMesaji(tablo)};
}

}  // namespace

QString SbsKarnePenceresi(SbsKarne karne) { return Ad(karne).pencere; }
QString SbsKarneTanimi(SbsKarne karne) { return Ad(karne).tanim; }

// The order matters: SbsKarneBilgileri takes the first four pairs, the question counts, by
// position for the total card.
std::vector<std::pair<QString, QString>> SbsKarneBasliklari(const sinav::SinavBaglami& baglam) {
  // The SBS copy of the counts: a TANI or YGS confirmation since never reaches an SBS card.
  const sinav::SoruSayilari& soru = baglam.Soru(SinavTuru::SBS);
  return {{"Text36", soru["SoruFen"]}, {"Text37", soru["SoruMat"]},
          {"Text38", soru["SoruTur"]}, {"Text39", soru["SoruSos"]},
          {"Text40", baglam.KurumSBS},  {"Text41", baglam.TarihSBS}};
}

// Val reads an empty count as 0, and Str puts a blank before a non-negative number, which trimmed
// removes. Counts of 20, 20, 20, 20 and 10 give "90".
QString ToplamSoruSayisi(const sinav::SoruSayilari& soru) {
  double t = 0;
  for (const char* ad : {"SoruFen", "SoruMat", "SoruTur", "SoruSos", "SoruIng"})
    t += text::Val(soru[ad]);
  return text::Str(t).trimmed();
}

QString EslikTablosuMesaji(const QString& tablo) {
  return report::DegerlendirilmemisMesaji() + "\n" + tablo;
}

QString OncekiSinavMesaji(const QString& sinavNo) {
  return sinavNo + " nolu sınav değerlendirilmemiş. Lütfen değerlendirme işleminden sonra döküm alın";
}

report::PreviewFacts SbsKarneBilgileri(SbsKarne karne, const sinav::SinavBaglami& baglam,
                                       const RaporSecimleri& secimler,
                                       const QString& programKlasoru) {
  const KarneAdi ad = Ad(karne);
  report::PreviewFacts f;
  f.window = ad.pencere;
  f.caption = "Karne";
  f.definition = TanimYolu(ad.tanim);
  f.programFolder = programKlasoru;
  f.database = "ygs.mdb";
  const auto baslik = SbsKarneBasliklari(baglam);
  // The exam number as held, untrimmed: it names the table.
  const QString tablo = "fen" + baglam.SinavNoSBS;
  if (karne != SbsKarne::Detay) {
    f.tables.push_back({tablo, secimler.SiralamaAlani, 1});
    f.tables.push_back(EslikTablosu("gruplar", QString(), 2));
    if (karne == SbsKarne::Fen) {
      f.texts = baslik;
    } else {
      const sinav::SoruSayilari& soru = baglam.Soru(SinavTuru::SBS);
      // Only the four counts are copied, because the total card puts the English count and the sum
      // before institution and date, which are then added by hand.
      f.texts.assign(baslik.begin(), baslik.begin() + 4);
      f.texts.emplace_back("Text46", soru["SoruIng"]);
      f.texts.emplace_back("Text54", ToplamSoruSayisi(soru));
      f.texts.emplace_back("Text40", baglam.KurumSBS);
      f.texts.emplace_back("Text41", baglam.TarihSBS);
      f.readRecords = true;
    }
    return f;
  }
  // The detailed card takes no sort: the cards come as the table stores them.
  f.tables.push_back({tablo, QString(), 1});
  const char* tarihNesneleri[] = {"Text57", "Text58", "Text59"};
  // k runs from 1 because the context's slots are read at 1 to 3, while the name array starts at
  // 0. Slot 2 uses Text58 and table number 3.
  for (int k = 1; k <= 3; ++k) {
    const QString& no = baglam.OncekiSinavNo[size_t(k)];
    if (no.isEmpty()) {
      // An empty slot still binds a table, so the numbering has no gap and the tables after the
      // loop can keep their fixed numbers 5 and 6. Its date text is set to empty.
      f.tables.push_back(EslikTablosu("gecicioss" + QString::number(k), QString(), 1 + k));
      f.texts.emplace_back(tarihNesneleri[k - 1], QString());
    } else {
      f.tables.push_back({"fen" + no, QString(), 1 + k, false, QString(), OncekiSinavMesaji(no)});
      f.texts.emplace_back(tarihNesneleri[k - 1], baglam.OncekiSinavTarih[size_t(k)]);
    }
  }
  f.tables.push_back(EslikTablosu("Gruplar", "E_Grno", 5));
  f.tables.push_back(EslikTablosu("sabit1", "S_NO", 6));
  // The current exam's date appears twice on this card: here, and in Text41 from the shared header
  // set.
  f.texts.emplace_back("Text60", baglam.TarihSBS);
  f.texts.insert(f.texts.end(), baslik.begin(), baslik.end());
  return f;
}

report::PreviewWindow* SbsKarneGoster(SbsKarne karne, const sinav::SinavBaglami& baglam,
                                      const RaporSecimleri& secimler,
                                      const QString& programKlasoru) {
  return report::PreviewWindow::Show(SbsKarneBilgileri(karne, baglam, secimler, programKlasoru));
}

void SbsKarneleriniKaydet(RaporMenusu& menu, shell::Kabuk& kabuk) {
  shell::Kabuk* k = &kabuk;
  for (SbsKarne karne : {SbsKarne::Fen, SbsKarne::Toplam}) {
    menu.Kaydet(Ad(karne).pencere, [k, karne] {
      SbsKarneGoster(karne, k->Baglam(), Secimler(), k->Oturum().programKlasoru);
    });
  }
}

}  // namespace raporlar
