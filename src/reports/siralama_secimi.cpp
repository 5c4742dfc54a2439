/*
 * Translates the text picked in a sort list into an index name and a group flag, and keeps the
 * result for the reports. Sirala looks the text up in the table of the given list and writes to a
 * RaporSecimleri, normally the single one that Secimler hands out. Because that object is shared,
 * a choice made for one exam type stays in force for the others until the next one replaces it.
 */
#include "reports/siralama_secimi.h"

namespace raporlar {

// Built at the first call, so it does not depend on the order in which other static objects are
// set up.
RaporSecimleri& Secimler() {
  static RaporSecimleri secimler;
  return secimler;
}

// The first call builds all four tables, whichever list is asked for; the returned reference stays
// valid for the rest of the run.
const std::vector<SiralamaGirdisi>& SiralamaGirdileri(SiralamaListesi liste) {
  static const std::vector<SiralamaGirdisi> oss = {
      {"Adı Soyadı", "Adi", 0},
      {"Öğrenci No", "DERNO", 0},
      {"Grup No (Sözel - 1)", "GrupSoz1", 1},
      {"Grup No (Sayısal - 1)", "GrupSay1", 1},
      {"Grup No (Eşit Ağırlıklı - 1)", "GrupEa1", 1},
      {"Sözel Puan - 1", "der_soz1", 0},
      {"Sayısal Puan - 1", "der_say1", 0},
      {"Eşit Ağırlıklı Puan - 1", "der_ea1", 0},
      {"Grup No (Sözel - 2)", "GrupSoz2", 1},
      {"Grup No (Sayısal - 2)", "GrupSay2", 1},
      {"Grup No (Eşit Ağırlıklı - 2)", "GrupEa2", 1},
      {"Sözel Puan - 2", "der_soz2", 0},
      {"Sayısal Puan - 2", "der_say2", 0},
      {"Eşit Ağırlıklı Puan - 2", "der_ea2", 0},
  };
  static const std::vector<SiralamaGirdisi> dbs = {
      {"Adı Soyadı", "E_Adi", 0},
      {"Öğrenci No", "E_DERNO", 0},
      {"Puan", "der_sos", 0},
      {"Grup No", "GrupSos", 1},
  };
  static const std::vector<SiralamaGirdisi> sbs = {
      {"Adı Soyadı", "E_Adi", 0},
      {"Öğrenci No", "E_DERNO", 0},
      {"Grup No (Fen Bilgisi)", "GrupFen", 1},
      {"Grup No (Matematik)", "GrupMat", 1},
      {"Grup No (Türkçe)", "GrupTur", 1},
      {"Grup No (Sosyal Bilgiler)", "GrupSos", 1},
      {"Grup No (Toplam)", "GrupTop", 1},
      {"Fen Bilgisi Puanı", "der_fen", 0},
      // The school order mixes the classes, so the lists open without their class blocks; the
      // school list groups by school whatever the sort.
      {"Grup 2 (Okul)", "E_Gr2", 0},
      {"Matematik Puanı", "der_mat", 0},
      {"Türkçe Puanı", "der_tur", 0},
      {"Sosyal Bilgiler Puanı", "der_sos", 0},
      {"Fen Ağırlıklı Toplam Puan", "der_top", 0},
      {"Toplam Ağırlıklı Puan", "E_Top_Der", 0},
  };
  static const std::vector<SiralamaGirdisi> ygs = [] {
    std::vector<SiralamaGirdisi> v = {{"Adı Soyadı", "Adi", 0}, {"Öğrenci No", "DERNO", 0}};
    // Two fixed entries and two runs of six make 14. For k = 3 the runs add "YGS3 Puanı" on der3
    // with flag 0 and "YGS3 Puanı (Grup)" on gder3 with flag 1.
    for (int k = 1; k <= 6; ++k)
      v.push_back({QString("YGS%1 Puanı").arg(k), QString("der%1").arg(k), 0});
    for (int k = 1; k <= 6; ++k)
      v.push_back({QString("YGS%1 Puanı (Grup)").arg(k), QString("gder%1").arg(k), 1});
    return v;
  }();
  switch (liste) {
    case SiralamaListesi::OSS: return oss;
    case SiralamaListesi::DBS: return dbs;
    case SiralamaListesi::SBS: return sbs;
    case SiralamaListesi::YGS: return ygs;
  }
  return oss;
}

void Sirala(SiralamaListesi liste, const QString& metin, RaporSecimleri& secimler) {
  // Cleared before the search so that a flag from an earlier choice cannot survive a text without
  // a match. After "Grup No (Matematik)" an unknown text leaves the index GrupMat but sets the
  // flag to 0.
  secimler.GrupluListe = 0;
  for (const auto& girdi : SiralamaGirdileri(liste)) {
    if (girdi.metin == metin) {
      secimler.SiralamaAlani = girdi.alan;
      secimler.GrupluListe = girdi.gruplu;
      break;
    }
  }
  secimler.SiralamaBasligi = metin;
}

}  // namespace raporlar
