/*
 * Copies the ÖSS and DBS exam values out of the exam context into structs returned by value. The
 * question counts are looked up by text key, one key per field, so a renamed key must be changed
 * here as well; the compiler does not check it.
 */
#include "reports/baglam_okuma.h"

#include "sinav/sinav_baglami.h"

namespace reports {

OssBilgisi OssBilgisiOku(const sinav::SinavBaglami& baglam) {
  const sinav::SoruSayilari& s = baglam.Soru(sinav::SinavTuru::OSS);
  OssBilgisi o;
  o.SinavNoOSS = baglam.SinavNoOSS;
  o.KurumOSS = baglam.KurumOSS;
  o.TarihOSS = baglam.TarihOSS;
  o.SoruTur = s["SoruTur"];
  o.SoruTar = s["SoruTar"];
  o.SoruCog = s["SoruCog"];
  o.SoruFel = s["SoruFel"];
  o.SoruSoz1 = s["SoruSoz1"];
  o.SoruMat = s["SoruMat"];
  o.SoruGeo = s["SoruGeo"];
  o.SoruFiz = s["SoruFiz"];
  o.SoruKim = s["SoruKim"];
  o.SoruBiy = s["SoruBiy"];
  o.SoruSay1 = s["SoruSay1"];
  o.SoruTur2 = s["SoruTur2"];
  o.SoruCog2 = s["SoruCog2"];
  o.SoruPsi2 = s["SoruPsi2"];
  o.SoruTar2 = s["SoruTar2"];
  o.SoruUcog2 = s["SoruUcog2"];
  o.SoruSos2 = s["SoruSos2"];
  o.SoruMan2 = s["SoruMan2"];
  o.SoruSoz2 = s["SoruSoz2"];
  o.SoruMat2 = s["SoruMat2"];
  o.SoruGeo2 = s["SoruGeo2"];
  o.SoruFiz2 = s["SoruFiz2"];
  o.SoruKim2 = s["SoruKim2"];
  o.SoruBiy2 = s["SoruBiy2"];
  o.SoruSay2 = s["SoruSay2"];
  return o;
}

DbsBilgisi DbsBilgisiOku(const sinav::SinavBaglami& baglam) {
  // Filled by position, not by name: number, institution, date, lesson name, question count.
  // Reordering the members of DbsBilgisi would mix up the texts without a compile error.
  return {baglam.SinavNoDBS, baglam.KurumDBS, baglam.TarihDBS, baglam.DersAdiDBS,
          baglam.Soru(sinav::SinavTuru::DBS)["SoruDBS"]};
}

}  // namespace reports
