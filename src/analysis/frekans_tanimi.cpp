/*
 * Builds one constant list of analysis definitions on first use and finds entries in it by exam
 * type and group flag. The section helpers supply the field names that the counting run reads.
 * Sections are matched by position throughout: question counts, marks, keys and output rows share
 * one index, so the order given here is also the order of the stored rows.
 */
#include "analysis/frekans_tanimi.h"

namespace analysis {

using sinav::SinavTuru;
using startup::Veritabani;

namespace {

std::vector<FrekansBolumu> OssBolumleri() {
  return {{QStringLiteral("Sözel - 1"), "C_Soz1", "D_Soz1", {}},
          {QStringLiteral("Sayısal - 1"), "C_Say1", "D_Say1", {}},
          {QStringLiteral("Sözel - 2"), "C_Soz2", "D_Soz2", {}},
          {QStringLiteral("Sayısal - 2"), "C_Say2", "D_Say2", {}}};
}

std::vector<FrekansBolumu> SbsBolumleri() {
  // The key field has to end in the booklet letter: the reader drops the last character and
  // appends A or B, so `FenCevA` also yields `FenCevB`.
  return {{QStringLiteral("Fen Bilgisi"), "E_CEVFEN", "FenCevA", "FenSS"},
          {QStringLiteral("Matematik"), "E_CEVMAT", "MatCevA", "MatSS"},
          {QStringLiteral("Türkçe"), "E_CEVTUR", "TurCevA", "TurSS"},
          {QStringLiteral("Sosyal Bilgiler"), "E_CEVSOS", "SosCevA", "SosSS"},
          {QStringLiteral("Yabancı Dil"), "E_CEVING", "IngCevA", "ingss"}};
}

const std::vector<FrekansTanimi>& Tanimlar() {
  // Built once and not changed afterwards, so the pointers that `FrekansTanimiBul` hands out into
  // this vector stay valid.
  static const std::vector<FrekansTanimi> v = [] {
    std::vector<FrekansTanimi> t;
    // ÖSS: 60 questions per section whatever the counts; the key rides on the results row.
    for (bool grup : {false, true})
      t.push_back({SinavTuru::OSS, grup, grup ? "Frekans1" : "Frekans", Veritabani::Ygs, "oss",
                   "KT", "Grno", OssBolumleri(), SoruSiniri::Sabit, 60,
                   AnahtarKaynagi::SonucSatiri, true, true, "ABCDE", true, !grup});
    // SBS: the whole exam stops each subject at its count (at most 30), per group all 30.
    t.push_back({SinavTuru::SBS, false, "Frekansf", Veritabani::Ygs, "fen", "E_KT", "E_Grno",
                 SbsBolumleri(), SoruSiniri::Sabit1, 30, AnahtarKaynagi::Cevap1, false, false,
                 "AB", true, true});
    // With a fixed count the `sabit1` fields such as `FenSS` go unread: five subjects of 30 give
    // 150 rows for each group and booklet pair.
    t.push_back({SinavTuru::SBS, true, "Frekans1f", Veritabani::Ygs, "fen", "E_KT", "E_Grno",
                 SbsBolumleri(), SoruSiniri::Sabit, 30, AnahtarKaynagi::Cevap1, false, false,
                 "AB", false, false});
    // DBS: one lesson, questions 1 to SoruDBS, keys of the exam context.
    for (bool grup : {false, true})
      t.push_back({SinavTuru::DBS, grup, grup ? "Frekans1" : "Frekans", Veritabani::Dbs, "oss",
                   "E_KT", "E_Grno", {{QString(), "E_CEVSOS", QString(), QString()}},
                   SoruSiniri::SoruDBS, 0, AnahtarKaynagi::DbsBaglami, true, true, "ABCDE", true,
                   !grup});
    return t;
  }();
  return v;
}

}  // namespace

const FrekansTanimi* FrekansTanimiBul(SinavTuru tur, bool grup) {
  for (const FrekansTanimi& t : Tanimlar())
    if (t.tur == tur && t.grup == grup) return &t;
  return nullptr;
}

}  // namespace analysis
