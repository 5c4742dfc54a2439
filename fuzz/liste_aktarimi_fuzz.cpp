// The column-set imports: whatever a class list or answer file holds, its lines are read and cut
// without crashing, every student row has its fixed widths, the first-line check agrees with the
// line reader, and reading never changes the file.
#include <cstdlib>

#include "gecici_dosya.h"

#include "admin/liste_aktarimi.h"
#include "admin/ogrenci_aktarimi.h"
#include "admin/ygs_aktarimi.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boyut) {
  if (boyut < 8) return 0;
  // The first eight bytes choose the columns; the rest is the file.
  admin::OgrenciSutunlari sutunlar;
  for (size_t i = 0; i < 4; ++i) sutunlar[i] = {int(int8_t(veri[2 * i])), int(int8_t(veri[2 * i + 1]))};
  const QByteArray icerik(reinterpret_cast<const char*>(veri + 8), qsizetype(boyut - 8));
  const QStringList satirlar = admin::Satirlar(icerik);

  const admin::OgrenciListesi liste =
      admin::OgrenciSatirlari(satirlar, sutunlar, veri[0] & 1, QString::fromUtf8(admin::kVarsayilanSiralama));
  for (const admin::OgrenciSatiri& o : liste.satirlar)
    if (o.grNo.size() != 3 || o.derno.size() != 5 || o.adi.size() != 20) std::abort();
  (void)admin::CakismaSorusu(liste);

  admin::YgsSutunlari ygs;
  for (size_t i = 0; i < ygs.size(); ++i) ygs[i] = sutunlar[i % 4];
  for (const admin::YgsSatiri& r : admin::YgsSatirlari(satirlar, ygs, veri[1] & 1))
    if (r.alanlar.size() != 10 || r.alanlar[0].second.size() != 5 || r.alanlar[1].second.size() != 18) std::abort();

  const QString yol = GirdiDosyasi(veri + 8, boyut - 8, "liste.txt");
  if (yol.isEmpty()) return 0;
  const admin::IlkSatir ilk = admin::IlkSatiriOku(yol);
  if (ilk.durum == admin::DosyaDurumu::Tamam) {
    if (ilk.satir.size() > 1000) std::abort();
    if (ilk.satir != satirlar.value(0).left(1000)) std::abort();
    const admin::Cetvel c = admin::CetvelYap(int(ilk.satir.size()));
    (void)admin::CetvelGoster(ilk.satir, c, int(veri[2]));
    QByteArray sonra;
    if (admin::DosyaOku(yol, &sonra) != admin::DosyaDurumu::Tamam || sonra != icerik) std::abort();
  }
  return 0;
}
