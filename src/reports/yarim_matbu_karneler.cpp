#include "reports/yarim_matbu_karneler.h"

#include <QApplication>

#include "reports/rapor_menusu.h"
#include "reports/tanimlar.h"
#include "shell/kabuk.h"
#include "sinav/sinav_baglami.h"
#include "startup/oturum.h"

namespace raporlar {
namespace {

using sinav::SinavTuru;

// The lower card of a sheet ends where its note Text2 ends: 7192 + 240.
constexpr int kCiftKartYuksekligi = 7432;

std::vector<QString> Adlar(const char* on, std::initializer_list<std::pair<int, int>> araliklar) {
  std::vector<QString> v;
  for (auto [ilk, son] : araliklar)
    for (int i = ilk; i <= son; ++i) v.push_back(QString("%1%2").arg(on).arg(i));
  return v;
}

std::vector<QString> Birlestir(std::vector<QString> a, const std::vector<QString>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Every object of each card's band, the hidden carriers and the texts nothing fills included;
// the YGS card also moves Text9 of its hidden page header. An object added to a card moves
// only once it is added here.
std::vector<QString> YgsNesneleri() {
  return Birlestir(Adlar("Field", {{1, 74}, {102, 102}, {104, 104}, {136, 140}}),
                   Adlar("Text", {{1, 9}, {15, 15}, {20, 22}, {24, 27}, {30, 33}, {42, 42},
                                  {64, 73}, {76, 76}}));
}

// The texts of the four LYS cards: the LYS2 and LYS4 cards add Text1, the third row's label.
std::vector<QString> LysMetinleri(bool ucDers) {
  return Birlestir(ucDers ? Adlar("Text", {{1, 1}}) : std::vector<QString>(),
                   Adlar("Text", {{2, 2}, {5, 6}, {20, 20}, {31, 32}, {42, 42}, {64, 67},
                                  {69, 72}, {76, 76}}));
}

std::vector<QString> LysNesneleri(int lys) {
  switch (lys) {
    case 1:
      return Birlestir(Adlar("Field", {{37, 38}, {63, 64}, {70, 71}, {74, 86}, {102, 102},
                                       {104, 104}}),
                       LysMetinleri(false));
    case 3:
      return Birlestir(Adlar("Field", {{1, 6}, {9, 14}, {37, 38}, {63, 64}, {70, 71},
                                       {74, 74}, {102, 102}, {104, 104}}),
                       LysMetinleri(false));
    default: {
      // LYS2 and LYS4 differ only in the nine results fields: Field9..17 and Field18..26.
      const int ilk = lys == 2 ? 9 : 18;
      return Birlestir(Adlar("Field", {{1, 8}, {ilk, ilk + 8}, {37, 38}, {63, 64}, {70, 71},
                                       {74, 74}, {102, 102}, {104, 104}}),
                       LysMetinleri(true));
    }
  }
}

KartHizasi YarimKart(const QString& tanim, std::vector<QString> nesneler) {
  KartHizasi h{tanim,       "Section3", "Field102", std::move(nesneler), "Section3",
               "Field104",  "",         "",         "",                  ""};
  h.kayitNoTasiyici = "Field74";
  h.ciftYukseklik = kCiftKartYuksekligi;
  return h;
}

// The objects of each card that print the type's question counts, and the counts, in the
// order they are set.
std::vector<std::pair<QString, QString>> LysSayilari(int lys) {
  switch (lys) {
    case 1: return {{"Text64", "SoruMat"}, {"Text69", "SoruGeo"}};
    case 2: return {{"Text64", "SoruFiz"}, {"Text69", "SoruKim"}, {"Text20", "SoruBiy"}};
    case 3: return {{"Text64", "SoruTDE"}, {"Text69", "SoruCog"}};
    default: return {{"Text66", "SoruTar"}, {"Text67", "SoruCog2"}, {"Text70", "SoruFel"}};
  }
}

SinavTuru LysTuru(int lys) {
  static const SinavTuru turler[] = {SinavTuru::LYS1, SinavTuru::LYS2, SinavTuru::LYS3,
                                     SinavTuru::LYS4};
  return turler[lys - 1];
}

const QString& Kurum(const sinav::SinavBaglami& b, int lys) {
  const QString* v[] = {&b.KurumLYS1, &b.KurumLYS2, &b.KurumLYS3, &b.KurumLYS4};
  return *v[lys - 1];
}

const QString& Tarih(const sinav::SinavBaglami& b, int lys) {
  const QString* v[] = {&b.TarihLYS1, &b.TarihLYS2, &b.TarihLYS3, &b.TarihLYS4};
  return *v[lys - 1];
}

bool GecerliLys(int lys) { return lys >= 1 && lys <= 4; }

}  // namespace

const std::vector<KartHizasi>& YarimMatbuKarneHizalari() {
  static const std::vector<KartHizasi> v = {
      YarimKart("KarneYGSyarimMatbu", YgsNesneleri()),
      YarimKart("KarneLYS1yarimMatbu", LysNesneleri(1)),
      YarimKart("KarneLYS2yarimMatbu", LysNesneleri(2)),
      YarimKart("KarneLYS3yarimMatbu", LysNesneleri(3)),
      YarimKart("KarneLYS4yarimMatbu", LysNesneleri(4)),
  };
  return v;
}

void YarimMatbuKarneleriniKaydet() {
  for (const KartHizasi& h : YarimMatbuKarneHizalari()) KartHizasiniKaydet(h);
}

QString LysYarimKarnePenceresi(int lys) { return QString("PreKarneLYS%1yarimMatbu").arg(lys); }
QString LysYarimKarneTanimi(int lys) { return QString("KarneLYS%1yarimMatbu").arg(lys); }

report::PreviewFacts LysYarimKarneBilgileri(int lys, const sinav::SinavBaglami& baglam,
                                            const RaporSecimleri& secimler,
                                            const QString& programKlasoru) {
  report::PreviewFacts f;
  if (!GecerliLys(lys)) return f;
  const SinavTuru tur = LysTuru(lys);
  f.window = LysYarimKarnePenceresi(lys);
  f.caption = "Karne";
  f.definition = TanimYolu(LysYarimKarneTanimi(lys));
  f.programFolder = programKlasoru;
  f.database = "ygs.mdb";
  // The exam number as it stands: no number chosen looks for the table "lys<k>" itself.
  f.tables.push_back({QString("lys%1").arg(lys) + baglam.SinavNo(tur), secimler.SiralamaAlani});
  f.texts = {{"Text32", Kurum(baglam, lys)}};
  // Each count as the type's own copy holds it, its leading blank included.
  const sinav::SoruSayilari& soru = baglam.Soru(tur);
  for (const auto& [nesne, ad] : LysSayilari(lys)) f.texts.emplace_back(nesne, soru[ad]);
  f.texts.emplace_back("Text31", Tarih(baglam, lys));
  f.selection = secimler.SecimFormulu;
  f.modal = true;
  return f;
}

report::PreviewWindow* LysYarimKarneGoster(int lys, const sinav::SinavBaglami& baglam,
                                           const RaporSecimleri& secimler,
                                           const QString& programKlasoru, QWidget* sahip) {
  if (!GecerliLys(lys) || !TanimVar(LysYarimKarneTanimi(lys))) return nullptr;
  return report::PreviewWindow::Show(
      LysYarimKarneBilgileri(lys, baglam, secimler, programKlasoru), sahip);
}

report::PreviewWindow* LysYarimKarneAc(shell::Kabuk& kabuk, int lys, QWidget* sahip) {
  return LysYarimKarneGoster(lys, kabuk.Baglam(), Secimler(), kabuk.Oturum().programKlasoru,
                             sahip);
}

void LysYarimKarneleriniKaydet(RaporMenusu& menu, shell::Kabuk& kabuk) {
  shell::Kabuk* k = &kabuk;
  for (int lys = 1; lys <= 4; ++lys) {
    // Until a card's definition is there its button does nothing at all.
    if (!TanimVar(LysYarimKarneTanimi(lys))) continue;
    // The chooser's button runs the routine: the window active then is the chooser, which
    // the preview is modal to.
    menu.Kaydet(LysYarimKarnePenceresi(lys),
                [k, lys] { LysYarimKarneAc(*k, lys, QApplication::activeWindow()); });
  }
}

}  // namespace raporlar
