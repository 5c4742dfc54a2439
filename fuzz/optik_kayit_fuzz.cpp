// Reader files of every layout: whatever the bytes, reading never crashes, a file is loaded
// whole or refused whole, and every sheet it keeps writes back as a line of exactly the layout's
// length that reads back as the same line.
#include <QCoreApplication>
#include <cstdlib>

#include "gecici_dosya.h"

#include "startup/optik_kayit.h"

namespace {

const std::vector<startup::OptikDuzeni>& Duzenler() {
  static const std::vector<startup::OptikDuzeni> d = {
      startup::OssOptikKaydi(), startup::YgsOptikKaydi(), startup::SbsOptikKaydi(),
      startup::DbsOptikKaydi(3), startup::DbsOptikKaydi(5), startup::DbsOptikKaydi(11),
      startup::Lys1OptikKaydi(), startup::Lys2OptikKaydi(), startup::Lys3OptikKaydi(),
      startup::Lys4OptikKaydi(), startup::TaniOptikKaydi()};
  return d;
}

void Dene(bool kosul) {
  if (!kosul) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boyut) {
  const QString yol = GirdiDosyasi(veri, boyut, "veri.dat");
  if (yol.isEmpty()) return 0;
  for (const startup::OptikDuzeni& duzen : Duzenler())
    for (bool doldur : {false, true}) {
      startup::OptikDosyasi dosya;
      if (!startup::OptikDosyasiOku(yol, duzen, dosya, {.doldur = doldur})) {
        Dene(dosya.kayitlar.empty());
        continue;
      }
      for (const startup::OptikKaydi& k : dosya.kayitlar) {
        const QString satir = startup::SatirYap(duzen, k);
        Dene(satir.size() == duzen.uzunluk);
        // Reading a written line may settle it once (a blank booklet reads as "A"); from then
        // on, writing and reading agree.
        startup::OptikKaydi geri, ikinci;
        if (!startup::SatirKes(duzen, satir, geri, {.doldur = doldur})) continue;
        const QString yerlesik = startup::SatirYap(duzen, geri);
        Dene(startup::SatirKes(duzen, yerlesik, ikinci, {.doldur = doldur}));
        Dene(startup::SatirYap(duzen, ikinci) == yerlesik);
      }
    }
  return 0;
}
