#include "reports/matbu_karneler.h"

namespace raporlar {
namespace {

// Every object of the card's band, the hidden carriers included: Field1 to Field159, then the
// text objects. An object added to the card moves only once it is added here.
std::vector<QString> MatbuKarneNesneleri() {
  std::vector<QString> v;
  for (int i = 1; i <= 159; ++i) v.push_back(QString("Field%1").arg(i));
  for (int i : {2, 6, 20, 31, 32, 38, 39, 40, 53, 64, 65, 66, 67, 69, 70, 71, 72, 193, 194, 195})
    v.push_back(QString("Text%1").arg(i));
  return v;
}

// The earlier card moves its whole band but the averages Field140 to Field150, which stay where
// the chart band's values were placed; Field105 moves with the card.
std::vector<QString> EskiKarneNesneleri() {
  std::vector<QString> v;
  for (int i = 1; i <= 139; ++i) v.push_back(QString("Field%1").arg(i));
  for (int i = 1; i <= 23; ++i) v.push_back(QString("Text%1").arg(i));
  return v;
}

KartHizasi OssMatbu(const char* tanim) {
  return {tanim, "Section3", "Field102", MatbuKarneNesneleri(), "Section3", "Field103",
          "Section10", "Field104", "Picture1", "sablon.bmp"};
}

}  // namespace

const std::vector<KartHizasi>& OssMatbuKarneHizalari() {
  static const std::vector<KartHizasi> v = {
      OssMatbu("KarneMatbu"),
      OssMatbu("KarneMatbu2"),
      // The chart band under the card takes the typed height; the card's own band keeps its.
      {"KarneMatbueskigrafik", "Section3", "Field102", EskiKarneNesneleri(), "Section7",
       "Field104", "Section10", "Field103", "Picture1", "sablon.bmp"},
  };
  return v;
}

void OssMatbuKarneleriniKaydet() {
  for (const KartHizasi& h : OssMatbuKarneHizalari()) KartHizasiniKaydet(h);
}

}  // namespace raporlar
