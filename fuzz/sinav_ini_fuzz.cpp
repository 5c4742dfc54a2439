// The settings file: whatever it holds, start-up and the general-settings dialog read it
// without crashing, and what the dialog writes reads back the same.
#include <cstdlib>

#include "gecici_dosya.h"

#include "startup/ayarlari_oku.h"
#include "startup/genel_ayarlar.h"
#include "startup/sinav_ini.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boyut) {
  const QString yol = GirdiDosyasi(veri, boyut, "sinav.ini");
  if (yol.isEmpty()) return 0;
  const std::optional<QStringList> satirlar = startup::SinavIniSatirlari(yol);
  (void)startup::AyarlariCoz(satirlar);
  if (!satirlar) return 0;
  const startup::GenelAyarlar a = startup::GenelAyarlariCoz(*satirlar);
  const QStringList yazilan = startup::GenelAyarSatirlari(a);
  if (startup::GenelAyarSatirlari(startup::GenelAyarlariCoz(yazilan)) != yazilan) std::abort();
  return 0;
}
