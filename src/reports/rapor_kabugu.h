#pragma once
// What the report menu needs of the main window, and the exam values its previews print. The
// shell implements RaporKabugu and hands it to RaporMenusu; previews read the values at the
// moment a button is clicked, so a confirmation or a constants form that changed them since
// counts at once.
#include <QString>

namespace reports {

// The current ÖSS exam: number as stored, institution, date and the question counts that its
// confirmation copied (each a text, "" when the constants leave it empty).
struct OssBilgisi {
  QString SinavNoOSS, KurumOSS, TarihOSS;
  QString SoruTur, SoruTar, SoruCog, SoruFel, SoruSoz1, SoruMat, SoruGeo, SoruFiz, SoruKim,
      SoruBiy, SoruSay1;
  QString SoruTur2, SoruCog2, SoruPsi2, SoruTar2, SoruUcog2, SoruSos2, SoruMan2, SoruSoz2,
      SoruMat2, SoruGeo2, SoruFiz2, SoruKim2, SoruBiy2, SoruSay2;
};

// The current DBS exam.
struct DbsBilgisi {
  QString SinavNoDBS, KurumDBS, TarihDBS, DersAdiDBS, SoruDBS;
};

class RaporKabugu {
 public:
  virtual ~RaporKabugu() = default;
  virtual OssBilgisi Oss() const = 0;
  virtual DbsBilgisi Dbs() const = 0;
  // Enables the two menu panels again (a list frame's close button).
  virtual void MenuKilidiAc() = 0;
};

}  // namespace reports
