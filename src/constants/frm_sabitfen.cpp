/*
 * Runs the constants form of an SBS exam: numbered text boxes, a grid of five subjects with six
 * cells each, and a formula label per subject. An SbsKutulari value carries the texts between the
 * widgets and the code that reads, checks and stores them: Kutular() collects it and KutulariYaz()
 * puts it back. Loading and the default buttons both change such a value and write it back whole.
 * Every edit passes through two change handlers, which keep the save button and the formulas in
 * step with the boxes.
 */
#include "constants/frm_sabitfen.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "constants/pencere_araclari.h"
#include "constants/sayi_metni.h"
#include "constants/sbs_sinirlari.h"
#include "constants/varsayilanlar.h"
#include "platform/text/basic.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/twips.h"
#include "sinav/soru_sayilari.h"
#include "startup/oturum.h"
#include "startup/sinav_ini.h"

namespace constants {

namespace {

using sinav::SinavTuru;

constexpr unsigned kSbsRengi = 0x0000C0;
constexpr unsigned kSari = 0x00FFFF;
constexpr int kHucreUzunlugu = 6;
constexpr int kIzgaraUst = 2500;

// The grid's rows from top to bottom: subjects by their place in SbsDersleri().
constexpr int kIzgaraSirasi[kSbsDersSayisi] = {2, 1, 0, 3, 4};

// Overwrites the thirty grid cells, the institution (box 6) and the four bounds, and leaves every
// other text in k alone. v.dersler is read in the order of SbsDersleri(), which differs from the
// order of the rows on screen.
void VarsayilaniKoy(SbsKutulari& k, const SbsVarsayilani& v) {
  for (std::size_t d = 0; d < std::size_t(kSbsDersSayisi); ++d)
    for (std::size_t s = 0; s < 6; ++s) k.hucre[std::size_t(SbsDersleri()[d].hucreler[s])] = v.dersler[d][s];
  k.txt[6] = v.kurum;
  for (std::size_t i = 0; i < 4; ++i) k.txt[std::size_t(kSbsSinirKutusu) + i] = v.sinirlar[i];
}

}  // namespace

frmSABITfen::frmSABITfen(shell::Kabuk& kabuk, const QString& sinavNo, QWidget* parent)
    : SabitPenceresi(kabuk, SinavTuru::SBS, sinavNo, parent) {
  setObjectName("frmSABITfen");
  setWindowFlags(Qt::Window);
  KontrolleriKur();
  // Set after the resize in KontrolleriKur, so that size remains the one the window returns to
  // when it is restored.
  setWindowState(Qt::WindowMaximized);
}

frmSABITfen::~frmSABITfen() = default;

// Maps one number range onto two arrays: numbers from kSbsHucreKutusu up are grid cells, so
// kSbsHucreKutusu + 3 gives text1_[3], and lower ones are text boxes. A number outside both arrays
// gives null, and so does a slot for which no box was built.
QLineEdit* frmSABITfen::Kutu(int indeks) const {
  if (indeks >= kSbsHucreKutusu) {
    const int hucre = indeks - kSbsHucreKutusu;
    return hucre < kSbsHucreSayisi ? text1_[std::size_t(hucre)] : nullptr;
  }
  return indeks >= 0 && indeks < kSbsKutuSayisi ? txtFields_[std::size_t(indeks)] : nullptr;
}

void frmSABITfen::KontrolleriKur() {
  resize(ui::Px(15000), ui::Px(6600));
  Renklendir(this, kSbsRengi, kSari);
  UstKur();
  IzgaraKur();
  UniteleriKur();
  struct Dugmesi {
    const char* ad;
    const char* baslik;
    void (frmSABITfen::*tiklama)();
  };
  const Dugmesi dugmeler[] = {{"Command1", "Kay&det", &frmSABITfen::Command1_Click},
                              {"Command3", "&Varsayılan 6", &frmSABITfen::Command3_Click},
                              {"Command6", "V&arsayılan 7", &frmSABITfen::Command6_Click},
                              {"Command7", "Va&rsayılan 8", &frmSABITfen::Command7_Click},
                              {"Command2", "Çı&kış", &frmSABITfen::Command2_Click}};
  int left = 120;
  for (const Dugmesi& d : dugmeler) {
    QPushButton* b = Dugme(this, d.ad, QString::fromUtf8(d.baslik), left, 5000, 1600);
    connect(b, &QPushButton::clicked, this, d.tiklama);
    // The first button of the table becomes command1_, so "Kay&det" must stay at its head.
    if (!command1_) command1_ = b;
    left += 1780;
  }
  command1_->setDefault(true);
  command1_->setEnabled(false);
  // Connected after the three builders, when the boxes exist. txtFields_ has unused numbers and
  // needs the null test; text1_ has none here or in Kutular(), so IzgaraKur must fill every cell.
  for (QLineEdit* k : txtFields_)
    if (k) connect(k, &QLineEdit::textChanged, this, &frmSABITfen::txtFields_Change);
  for (QLineEdit* k : text1_) connect(k, &QLineEdit::textChanged, this, &frmSABITfen::Text1_Change);
}

void frmSABITfen::UstKur() {
  // Builds one captioned row and files the box under its number. The box starts 100 after its
  // caption: a caption at 120 and 2900 wide puts it at 3120. Positions are relative to p, which
  // lets the same helper fill the bounds frame.
  auto satir = [this](QWidget* p, int kutu, const char* baslik, int uzunluk, int labelLeft,
                      int labelWidth, int top, int width) {
    Etiket(p, DiziAdi("lblLabels", kutu), QString::fromUtf8(baslik), labelLeft, top + 30, labelWidth);
    txtFields_[std::size_t(kutu)] =
        constants::Kutu(p, DiziAdi("txtFields", kutu), uzunluk, labelLeft + labelWidth + 100, top, width);
  };
  satir(this, 4, "Sınav Numarası", 4, 120, 2900, 120, 600);
  satir(this, 5, "Tarih", 10, 120, 2900, 500, 1400);
  satir(this, 6, "Kurum Adı", 50, 120, 2900, 880, 3200);
  satir(this, 7, "Kaç Yanlış 1 Doğruyu Götürsün?", 1, 120, 2900, 1260, 400);
  // The exam number is the row's key: typed over, the save would move the row to another number.
  txtFields_[4]->setReadOnly(true);
  txtFields_[4]->setFocusPolicy(Qt::NoFocus);
  // Listed in screen order; the box numbers follow another order, and 49 stands apart from 0 to 3.
  const std::pair<int, const char*> sayilar[] = {{2, "Türkçe Soru Sayısı"},
                                                 {1, "Matematik Soru Sayısı"},
                                                 {0, "Fen Bilgisi Soru Sayısı"},
                                                 {3, "Sosyal Soru Sayısı"},
                                                 {49, "Y. Dil Soru Sayısı"}};
  int top = 120;
  for (const auto& [kutu, baslik] : sayilar) {
    satir(this, kutu, baslik, 3, 6600, 2300, top, 500);
    top += 380;
  }

  auto* sinirlar = new QGroupBox(this);
  sinirlar->setObjectName("Frame5");
  sinirlar->setGeometry(ui::TwipsRect(9800, 60, 3600, 2100));
  const char* const basliklar[] = {"En Küçük TM_ASP ", "En Büyük TM_ASP ", "En Küçük MF_ASP ",
                                   "En Büyük MF_ASP "};
  for (int i = 0; i < 4; ++i) satir(sinirlar, kSbsSinirKutusu + i, basliklar[i], 8, 120, 1900, 120 + i * 380, 1200);
  auto* hesapla = Dugme(sinirlar, "Command4", QString::fromUtf8("Hesapla"), 1800, 1620, 1300);
  connect(hesapla, &QPushButton::clicked, this, &frmSABITfen::Command4_Click);
  auto* konular = Dugme(this, "Command5", QString::fromUtf8("K&onular"), 13600, 120, 1300);
  connect(konular, &QPushButton::clicked, this, &frmSABITfen::Command5_Click);
}

// Seven columns start at 1700 and lie 1000 apart. Six hold cells; the seventh, at 1700 + 6 * 1000
// = 7700, is where each row's formula label goes. A cell's index comes from the subject's hucreler
// and not from its row and column, so rows can be reordered without touching the stored data.
void frmSABITfen::IzgaraKur() {
  const char* const sutunlar[] = {"Ortalama", "Sapma", "Katsayı 1", "Artım", "MF Katsayı", "TM Katsayı", "Formüller"};
  for (int s = 0; s < 7; ++s)
    Etiket(this, "", QString::fromUtf8(sutunlar[s]), 1700 + s * 1000, kIzgaraUst, 1000);
  for (int r = 0; r < kSbsDersSayisi; ++r) {
    const SbsDersi& d = SbsDersleri()[std::size_t(kIzgaraSirasi[r])];
    const int top = kIzgaraUst + 300 + r * 380;
    Etiket(this, "", QString::fromUtf8(d.ad), 120, top + 30, 1500);
    for (int s = 0; s < 6; ++s) {
      const int hucre = d.hucreler[std::size_t(s)];
      // The grid takes characters as typed.
      text1_[std::size_t(hucre)] = constants::Kutu(this, DiziAdi("Text1", hucre), kHucreUzunlugu,
                                                    1700 + s * 1000, top, 900, 315, false);
    }
    label1_[std::size_t(d.etiket)] = Etiket(this, DiziAdi("Label1", d.etiket), QString(), 7700, top + 30, 6800);
  }
}

void frmSABITfen::UniteleriKur() {
  // The units travel with the row and into konu2.ini; the window never shows them.
  const char* const dersler[] = {"Fen Bilgisi", "Matematik", "Türkçe", "Sosyal Bilgiler"};
  for (int d = 0; d < 4; ++d) {
    auto* f = new QGroupBox(QString::fromUtf8(dersler[d]), this);
    f->setObjectName(DiziAdi("Frame2", d).remove('(').remove(')'));
    f->setGeometry(ui::TwipsRect(120, 5600, 3600, 1600));
    for (int u = 0; u < 3; ++u) {
      // A subject has three units of three boxes. Two are neighbours, counted from kUniteIlkKutu;
      // the third lies in a separate run from 32 to 43. For d = 1 and u = 2 these are
      // kUniteIlkKutu + 10, kUniteIlkKutu + 11 and 32 + 3 + 2 = 37.
      const int top = 300 + u * 380, ad = kUniteIlkKutu + d * 6 + u * 2;
      txtFields_[std::size_t(ad)] = constants::Kutu(f, DiziAdi("txtFields", ad), 10, 120, top, 1400);
      txtFields_[std::size_t(ad + 1)] = constants::Kutu(f, DiziAdi("txtFields", ad + 1), 3, 1600, top, 600);
      const int b = 32 + d * 3 + u;
      txtFields_[std::size_t(b)] = constants::Kutu(f, DiziAdi("txtFields", b), 3, 2300, top, 600);
    }
    f->hide();
  }
}

// Numbers without a box stay empty in the result, so its indexes match the box numbers.
SbsKutulari frmSABITfen::Kutular() const {
  SbsKutulari k;
  for (std::size_t i = 0; i < txtFields_.size(); ++i)
    if (txtFields_[i]) k.txt[i] = txtFields_[i]->text();
  for (std::size_t i = 0; i < text1_.size(); ++i) k.hucre[i] = text1_[i]->text();
  return k;
}

void frmSABITfen::KutulariYaz(const SbsKutulari& k) {
  // While the flag is up both change handlers return at once; otherwise they would run for every
  // box on a half-written set. It must come down before the two calls below, which bring the
  // button and the formulas up to date once.
  yukleniyor_ = true;
  for (std::size_t i = 0; i < txtFields_.size(); ++i)
    if (txtFields_[i]) MetinKoy(txtFields_[i], k.txt[i]);
  for (std::size_t i = 0; i < text1_.size(); ++i) MetinKoy(text1_[i], k.hucre[i]);
  yukleniyor_ = false;
  txtFields_Change();
  Text1_Change();
}

// There are three outcomes. A found row fills k; a missing row in a table with other exams takes
// defaults and units; an empty or unavailable table leaves the boxes as built, apart from the exam
// number.
void frmSABITfen::Yukle() {
  SbsKutulari k = Kutular();
  db::Recordset* tablo = Tablo();
  bool yeni = true;
  if (tablo && tablo->RecordCount() > 0) {
    if (SbsSatiriOku(*tablo, SinavNo(), k)) {
      yeni = false;
    } else {
      // Without the grade-6 lines nothing is filled, and nothing needs saying yet.
      if (const auto v = SbsVarsayilanlari(startup::GenelAyarlariOku(Oturum().programKlasoru), 6))
        VarsayilaniKoy(k, *v);
      // A new exam starts from the units of the table's first exam. Bounds belong to the counts
      // they were computed for, which a new exam has yet to be given: they wait for "Hesapla".
      tablo->MoveFirst();
      SbsUniteleriOku(*tablo, k);
      // VarsayilaniKoy has just put the bounds of the defaults into k, so they are emptied after
      // it and not before.
      for (int i = kSbsSinirKutusu; i < kSbsSinirKutusu + 4; ++i) k.txt[std::size_t(i)].clear();
    }
  }
  if (yeni) {
    // Added after the first exam's units have been read, since adding may move the recordset off
    // that row.
    if (tablo) SabitSatiriEkle(*tablo, SinavNo());
    k.txt[4] = SinavNo();
  }
  KutulariYaz(k);
}

void frmSABITfen::txtFields_Change() {
  if (!yukleniyor_) command1_->setEnabled(SbsKaydedilebilir(Kutular()));
}

void frmSABITfen::Text1_Change() {
  if (yukleniyor_) return;
  // All five formulas are rebuilt whichever cell changed, as the signal handler is not told which
  // one it was.
  const SbsKutulari k = Kutular();
  for (const SbsDersi& d : SbsDersleri()) label1_[std::size_t(d.etiket)]->setText(SbsFormulu(k, d));
}

void frmSABITfen::Varsayilan(int sinif) {
  const std::optional<SbsVarsayilani> v =
      SbsVarsayilanlari(startup::GenelAyarlariOku(Oturum().programKlasoru), sinif);
  if (!v) {
    ui::Mesaj(this,
              QString::fromUtf8("sinav.ini dosyasından %1. sınıf varsayılanları okunamadı.").arg(sinif),
              ui::Icon::Warning);
    return;
  }
  // Starts from the present texts, so exam number, date, question counts, penalty and units
  // survive the defaults. Unlike a new exam in Yukle, the bounds from the defaults stay in the
  // boxes here.
  SbsKutulari k = Kutular();
  VarsayilaniKoy(k, *v);
  KutulariYaz(k);
}

void frmSABITfen::Command1_Click() {
  // The method is public and can be called without a click, so the button's state is tested again.
  if (!command1_->isEnabled()) return;
  if (!GecerliTarih(txtFields_[5]->text())) {
    ui::Mesaj(this, QString::fromUtf8("Tarihi kontrol edin"));
    return;
  }
  Kaydet();
}

void frmSABITfen::AlanlariYaz(db::Recordset& tablo, KayitSonucu& sonuc) {
  SbsAlanlariniYaz(tablo, Kutular(), sonuc);
}

void frmSABITfen::BaglamaYaz() {
  sinav::SinavBaglami& c = Kabuk().Baglam();
  c.KurumSBS = txtFields_[6]->text();
  c.TarihSBS = txtFields_[5]->text();
  Kabuk().BaslikGuncelle();
  // Written whole or not at all, so a failure never leaves half a unit list.
  const QString dosya = QDir(Oturum().programKlasoru).filePath(QStringLiteral("konu2.ini"));
  // The context and the caption are already updated at this point; a failed write brings a warning
  // and undoes neither.
  if (!startup::SinavIniSatirlariYaz(dosya, Konu2Satirlari(Kutular())))
    ui::Mesaj(this, QString::fromUtf8("konu2.ini dosyası yazılamadı."), ui::Icon::Warning);
}

void frmSABITfen::Command2_Click() { close(); }
void frmSABITfen::Command3_Click() { Varsayilan(6); }
void frmSABITfen::Command6_Click() { Varsayilan(7); }
void frmSABITfen::Command7_Click() { Varsayilan(8); }

void frmSABITfen::Command4_Click() {
  const SbsSinirHesabi h = SbsSinirlariHesapla(Kutular());
  // Without a result the four boxes keep their texts. With one, its values must come in the order
  // of the boxes: lowest and highest TM_ASP, then lowest and highest MF_ASP.
  if (!h.sinirlar) {
    ui::Mesaj(this, h.hata, ui::Icon::Warning);
    return;
  }
  for (std::size_t i = 0; i < 4; ++i)
    MetinKoy(txtFields_[std::size_t(kSbsSinirKutusu) + i], BolgeselMetin((*h.sinirlar)[i]));
}

void frmSABITfen::Command5_Click() {
  const shell::Gorev& konuGiris = Kabuk().GorevKaydi().KonuGiris;
  // Tested before the lock, or an empty entry would leave the panels locked with nothing opened.
  if (!konuGiris) return;
  // The entry expects the panels locked, as the shell locks them before it calls it.
  Kabuk().MenuKilitle();
  konuGiris();
}

}  // namespace constants
