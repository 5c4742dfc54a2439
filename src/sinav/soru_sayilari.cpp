/*
 * Holds, for each exam type, the table that ties a count's name in the context to its field in the
 * constants row, and looks up stored count texts by name. SoruSayisiTablosu selects the table;
 * code that copies counts walks its rows in order and stores each text in a SoruSayilari under the
 * row's name. The same name can occur in several tables with different fields, so a name means
 * something only together with its type.
 */
#include "sinav/soru_sayilari.h"

namespace sinav {

namespace {

// Rows that stop after the field name take the defaults, part 1 and no total. The four rows marked
// true are totals, so adding up a whole part without skipping them would count its questions
// twice.
const std::vector<SoruSayisiTanimi> kOss = {{"SoruMat", "MatSS"},
                                            {"SoruGeo", "geoss"},
                                            {"SoruFiz", "fizikss"},
                                            {"SoruKim", "kimyass"},
                                            {"SoruBiy", "biyoss"},
                                            {"SoruTur", "TurSS"},
                                            {"SoruTar", "tarss"},
                                            {"SoruCog", "Cogss"},
                                            {"SoruFel", "felss"},
                                            {"SoruSoz1", "Soz1ss", 1, true},
                                            {"SoruSay1", "Say1ss", 1, true},
                                            {"SoruMat2", "Mat2", 2},
                                            {"SoruGeo2", "Geo2", 2},
                                            {"SoruFiz2", "fiz2", 2},
                                            {"SoruKim2", "kim2", 2},
                                            {"SoruBiy2", "biy2", 2},
                                            {"SoruTur2", "Tur2", 2},
                                            {"SoruCog2", "Cog2", 2},
                                            {"SoruPsi2", "Psi2", 2},
                                            {"SoruTar2", "Tar2", 2},
                                            {"SoruUcog2", "Ucog2", 2},
                                            {"SoruSos2", "Sos2", 2},
                                            {"SoruMan2", "Man2", 2},
                                            {"SoruSoz2", "Soz2ss", 2, true},
                                            {"SoruSay2", "Say2ss", 2, true}};

// The same eleven names and fields as part 1 of ÖSS, kept as a separate table so that either type
// can change alone.
const std::vector<SoruSayisiTanimi> kYgs = {
    {"SoruMat", "MatSS"},           {"SoruGeo", "geoss"},
    {"SoruFiz", "fizikss"},         {"SoruKim", "kimyass"},
    {"SoruBiy", "biyoss"},          {"SoruTur", "TurSS"},
    {"SoruTar", "tarss"},           {"SoruCog", "Cogss"},
    {"SoruFel", "felss"},           {"SoruSoz1", "Soz1ss", 1, true},
    {"SoruSay1", "Say1ss", 1, true}};

const std::vector<SoruSayisiTanimi> kLys1 = {{"SoruMat", "MatSS"}, {"SoruGeo", "GeoSS"}};
const std::vector<SoruSayisiTanimi> kLys2 = {
    {"SoruFiz", "FizSS"}, {"SoruKim", "KimSS"}, {"SoruBiy", "BiySS"}};
const std::vector<SoruSayisiTanimi> kLys3 = {{"SoruTDE", "TDESS"}, {"SoruCog", "CogSS"}};
// The 2 in SoruCog2 is no part number here: the row stays in part 1 and reads Cog2SS, while the
// ÖSS row of that name is in part 2 and reads Cog2.
const std::vector<SoruSayisiTanimi> kLys4 = {
    {"SoruTar", "TarSS"}, {"SoruCog2", "Cog2SS"}, {"SoruFel", "FelSS"}};

const std::vector<SoruSayisiTanimi> kSbs = {{"SoruMat", "MatSS"},
                                            {"SoruFen", "FenSS"},
                                            {"SoruTur", "TurSS"},
                                            {"SoruSos", "SosSS"},
                                            {"SoruIng", "ingss"}};
const std::vector<SoruSayisiTanimi> kTani = {
    {"SoruMat", "MatSS"}, {"SoruFen", "FenSS"}, {"SoruTur", "TurSS"}, {"SoruSos", "SosSS"}};
// The single DBS count comes from SosSS, the field name that SBS and TANI use for SoruSos.
const std::vector<SoruSayisiTanimi> kDbs = {{"SoruDBS", "SosSS"}};

}  // namespace

// The reference stays valid for the whole run, but the tables are filled during static
// initialisation, so an initialiser of a global in another source file must not rely on them.
const std::vector<SoruSayisiTanimi>& SoruSayisiTablosu(SinavTuru t) {
  switch (t) {
    case SinavTuru::OSS:
      return kOss;
    case SinavTuru::YGS:
      return kYgs;
    case SinavTuru::LYS1:
      return kLys1;
    case SinavTuru::LYS2:
      return kLys2;
    case SinavTuru::LYS3:
      return kLys3;
    case SinavTuru::LYS4:
      return kLys4;
    case SinavTuru::SBS:
      return kSbs;
    case SinavTuru::TANI:
      return kTani;
    case SinavTuru::DBS:
      return kDbs;
  }
  return kOss;
}

const QString& SoruSayilari::operator[](const QString& ad) const {
  // Static because the function returns a reference, which must outlive the call when the name is
  // not found.
  static const QString bos;
  // constFind leaves the hash unchanged on a miss, whereas the non-const operator inserts an empty
  // text under the name.
  const auto it = metinler_.constFind(ad);
  return it == metinler_.cend() ? bos : *it;
}

}  // namespace sinav
