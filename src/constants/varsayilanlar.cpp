/*
 * Turns settings already read from sinav.ini into texts for the constants forms, which place them
 * in their boxes themselves. The number of lines the file had decides what may be used. The ÖSS
 * defaults judge each line separately, while an SBS or TANI set is given whole or not at all.
 */
#include "constants/varsayilanlar.h"

#include "constants/sayi_metni.h"

namespace constants {

namespace {

constexpr int kOrtalamaUzunlugu = 6, kSinirUzunlugu = 7, kKurumUzunlugu = 50;

// Boxes (mean, deviation) of the settings rows "Sözel", "Sayısal", "Türkçe", "Sosyal",
// "Matematik", "Fen Bilgisi" of each part.
constexpr int kBirinciBolum[6][2] = {{16, 15}, {18, 17}, {20, 19}, {24, 23}, {22, 21}, {26, 25}};
// The pairs cannot be computed from the row: "Sosyal", fourth, goes to boxes 71 and 70, but
// "Matematik", fifth, to 69 and 68.
constexpr int kIkinciBolum[6][2] = {{63, 62}, {65, 64}, {67, 66}, {71, 70}, {69, 68}, {73, 72}};
constexpr int kSinirlar1[6] = {27, 28, 29, 30, 31, 32};
constexpr int kSinirlar2[6] = {74, 75, 76, 77, 78, 79};

}  // namespace

std::vector<std::pair<int, QString>> OssVarsayilanlari(
    const std::optional<startup::OkunanGenelAyarlar>& dosya) {
  const startup::GenelAyarlar bos;
  const startup::GenelAyarlar& a = dosya ? dosya->ayarlar : bos;
  // No file: every box of the table is emptied, as if every line were there and empty.
  const int satirSayisi = dosya ? dosya->satirSayisi : 56;
  std::vector<std::pair<int, QString>> kutular;
  // Lines count from 1. A file of 10 lines sets all of the first part (2 to 7) and the first three
  // rows of the second (8 to 10), but no bounds and no institution.
  auto var = [satirSayisi](int satir) { return satir <= satirSayisi; };
  for (int i = 0; i < 6; ++i) {
    if (var(2 + i)) {
      kutular.emplace_back(kBirinciBolum[i][0], Kes(a.oss1[std::size_t(i)].ortalama, kOrtalamaUzunlugu));
      kutular.emplace_back(kBirinciBolum[i][1], Kes(a.oss1[std::size_t(i)].sapma, kOrtalamaUzunlugu));
    }
  }
  for (int i = 0; i < 6; ++i) {
    if (var(8 + i)) {
      kutular.emplace_back(kIkinciBolum[i][0], Kes(a.oss2[std::size_t(i)].ortalama, kOrtalamaUzunlugu));
      kutular.emplace_back(kIkinciBolum[i][1], Kes(a.oss2[std::size_t(i)].sapma, kOrtalamaUzunlugu));
    }
  }
  for (int i = 0; i < 6; ++i) {
    if (var(18)) kutular.emplace_back(kSinirlar1[i], Kes(a.donustur1[std::size_t(i)], kSinirUzunlugu));
  }
  for (int i = 0; i < 6; ++i) {
    if (var(19)) kutular.emplace_back(kSinirlar2[i], Kes(a.donustur2[std::size_t(i)], kSinirUzunlugu));
  }
  if (var(20)) kutular.emplace_back(12, Kes(a.kurumAdi, kKurumUzunlugu));
  return kutular;
}

QString VarsayilanKurum(const std::optional<startup::OkunanGenelAyarlar>& dosya) {
  if (!dosya || dosya->satirSayisi < 20) return QString();
  return Kes(dosya->ayarlar.kurumAdi, kKurumUzunlugu);
}

std::optional<SbsVarsayilani> SbsVarsayilanlari(
    const std::optional<startup::OkunanGenelAyarlar>& dosya, int sinif) {
  static const int kSonSatir[3] = {28, 43, 47};
  // The order of the tests matters: the grade must be in range before it indexes kSonSatir, and
  // the file present before its line count is read.
  if (sinif < 6 || sinif > 8 || !dosya || dosya->satirSayisi < kSonSatir[sinif - 6]) return std::nullopt;
  const startup::SbsSinifAyarlari& s = dosya->ayarlar.sbs[std::size_t(sinif - 6)];
  SbsVarsayilani v;
  // Fixed order of the grid rows: a caller knows a lesson only by its position.
  v.dersler = {s.fen, s.mat, s.tur, s.sos, s.ing};
  v.kurum = dosya->ayarlar.kurumAdi;
  v.sinirlar = {s.enKucukTmAsp, s.enBuyukTmAsp, s.enKucukMfAsp, s.enBuyukMfAsp};
  return v;
}

std::optional<TaniVarsayilani> TaniVarsayilanlari(
    const std::optional<startup::OkunanGenelAyarlar>& dosya, int set) {
  // Each set needs only its own last line: a file of 54 lines gives set 1 but not set 2.
  if ((set != 1 && set != 2) || !dosya || dosya->satirSayisi < (set == 1 ? 52 : 56)) return std::nullopt;
  TaniVarsayilani v;
  v.kurum = dosya->ayarlar.kurumAdi;
  v.dersler = set == 1 ? dosya->ayarlar.taniVarsayilan1 : dosya->ayarlar.taniVarsayilan2;
  return v;
}

}  // namespace constants
