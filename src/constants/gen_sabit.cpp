/*
 * Builds the general settings window, fills it from the settings file and writes it back.
 * Baglantilar is the hub: it ties each value of a GenelAyarlar to its file line and its box, and
 * Yukle walks that list towards the boxes while Command1_Click walks it back. The first exam type
 * and the theme reach the session as soon as they are chosen; the other settings reach it after
 * the file has been written, except the toolbar flag, which loading sets too. GenSabitAc keeps a
 * single window open at a time.
 */
#include "constants/gen_sabit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "constants/gen_sabit_kurallari.h"
#include "constants/pencere_araclari.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/twips.h"
#include "shell/kabuk.h"
#include "startup/tema.h"
#include "startup/oturum.h"

namespace constants {

namespace {

constexpr int kOrtalamaUzunlugu = 6, kSinirUzunlugu = 7, kSbsSinirUzunlugu = 6, kMetinUzunlugu = 50;

// SBS grid boxes (Text1) per grade and subject, in item order ("Ortalama" ... "T Katsayı").
struct SbsSinifKutulari {
  // Each array is indexed by the column number of kSbsSutunlari, so slot 0 is the mean and slot 5
  // the "T Katsayı".
  int fen[6], mat[6], tur[6], sos[6], ing[6];
  int sinirlar[4];  // txtFields: smallest and largest TM_ASP, smallest and largest MF_ASP
  int satirlar[5];  // the lines of fen, mat, tur, sos, ing
  int sinirSatiri;  // the line of the first bound
};
constexpr SbsSinifKutulari kSbs[3] = {
    {{0, 1, 2, 3, 4, 20},
     {5, 6, 7, 8, 9, 21},
     {10, 11, 12, 13, 14, 22},
     {15, 16, 17, 18, 19, 23},
     {24, 25, 26, 27, 28, 29},
     {44, 45, 46, 47},
     {14, 15, 16, 17, 28},
     23},
    {{49, 48, 47, 46, 45, 50},
     {44, 43, 42, 41, 40, 51},
     {39, 38, 37, 36, 35, 52},
     {34, 33, 32, 31, 30, 53},
     {55, 56, 57, 58, 59, 54},
     {60, 59, 58, 57},
     {30, 31, 32, 33, 34},
     40},
    {{79, 78, 77, 76, 75, 80},
     {74, 73, 72, 71, 70, 81},
     {69, 68, 67, 66, 65, 82},
     {64, 63, 62, 61, 60, 83},
     {85, 86, 87, 88, 89, 84},
     {64, 63, 62, 61},
     {35, 36, 37, 38, 39},
     44},
};
// ÖSS rows "Sözel" ... "Fen Bilgisi": boxes (mean, deviation) of each part; bounds in item order.
constexpr int kOss1[6][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}, {10, 11}};
// Unlike the first part, the numbers are irregular here: "Türkçe" has its mean in box 38 and its
// deviation in box 49.
constexpr int kOss2[6][2] = {{20, 19}, {37, 36}, {38, 49}, {42, 41}, {40, 39}, {48, 43}};
// Pairs of highest and lowest bound, one pair for each row of kSinirSatirlari: entries 2 and 3,
// boxes 14 and 15, belong to "Sayısal".
constexpr int kDonustur1[6] = {12, 13, 14, 15, 16, 17};
constexpr int kDonustur2[6] = {52, 53, 54, 55, 50, 51};
constexpr int kTani1[4] = {66, 65, 68, 67};
constexpr int kTani2[4] = {72, 71, 70, 69};

// Captions of the grids, which also name their boxes in messages.
const char* const kOssSatirlari[6] = {"Sözel",  "Sayısal",   "Türkçe",
                                      "Sosyal", "Matematik", "Fen Bilgisi"};
const char* const kSinirSatirlari[3] = {"Sözel", "Sayısal", "Eşit Ağırlıklı"};
const char* const kSbsSutunlari[6] = {"Ortalama", "Sapma",     "Katsayı 1",
                                      "Artım",    "F Katsayı", "T Katsayı"};
// The trailing spaces serve the labels only; Baglantilar trims them before using the captions in
// messages.
const char* const kSbsSinirlari[4] = {"En Küçük TM_ASP ", "En Büyük TM_ASP ", "En Küçük MF_ASP ",
                                      "En Büyük MF_ASP "};
// Not among the bindings of Baglantilar: its text needs its own conversion on loading, so Yukle
// and Command1_Click each handle it separately.
constexpr int kOgrenciNoKutusu = 56;

// Lines whose box shows "0" when the file does not reach them.
bool SifirVarsayilanli(int satir) { return (satir >= 23 && satir <= 26) || (satir >= 40 && satir <= 56); }

// Gives 0, 1 or 2 for clear, checked and partly checked, the same coding OnayKoy reads, so a third
// state survives loading and saving.
int OnayDegeri(const QCheckBox* c) {
  switch (c->checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
  }
}

// Any value other than 1 and 2 clears the box. Once 2 has been met the box stays tristate, so the
// user can click back to that state.
void OnayKoy(QCheckBox* c, int deger) {
  if (deger == 2) c->setTristate(true);
  c->setCheckState(deger == 1 ? Qt::Checked : deger == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

// The window deletes itself on closing, and QPointer then turns null by itself; a plain pointer
// would dangle in GenSabitAc.
QPointer<GenSabit> acikPencere;

}  // namespace

// The hooks are stored before the body runs because Yukle may already call temaSecildi from here.
// The controls must also exist before Yukle, which writes to them without null tests.
GenSabit::GenSabit(shell::Kabuk& kabuk, GenSabitKancalari kancalar, QWidget* parent)
    : QDialog(parent), kabuk_(kabuk), oturum_(kabuk.Oturum()), kancalar_(std::move(kancalar)) {
  setObjectName("GenSabit");
  setWindowTitle(QString::fromUtf8("Genel Sabitler"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  KontrolleriKur();
  Yukle();
}

GenSabit::~GenSabit() = default;

// The index goes into both the object name and the array slot. Baglantilar later looks the box up
// by that slot, so every number in the tables above must be created by one of the frame builders.
QLineEdit* GenSabit::F(QWidget* parent, int indeks, int uzunluk, int left, int top, int width) {
  // The settings keep every box as typed, case included.
  QLineEdit* k = Kutu(parent, DiziAdi("txtFields", indeks), uzunluk, left, top, width, 315, false);
  txtFields_[std::size_t(indeks)] = k;
  return k;
}

QLineEdit* GenSabit::T(QWidget* parent, int indeks, int left, int top, int width) {
  QLineEdit* k = Kutu(parent, DiziAdi("Text1", indeks), 0, left, top, width, 315, false);
  text1_[std::size_t(indeks)] = k;
  return k;
}

void GenSabit::KontrolleriKur() {
  setFixedSize(ui::Px(15000), ui::Px(9600));
  Frame1Kur();
  SekmelerKur();
  Frame2Kur();
  Frame4Kur();
  Frame8Kur();
  command1_ = Dugme(this, "Command1", QString::fromUtf8("&Tamam"), 13200, 9000, 1500, 450);
  connect(command1_, &QPushButton::clicked, this, &GenSabit::Command1_Click);
}

void GenSabit::Frame1Kur() {
  auto* f = new QGroupBox(this);
  f->setObjectName("Frame1");
  f->setGeometry(ui::TwipsRect(120, 60, 7400, 2300));
  Etiket(f, "Label1(0)", QString::fromUtf8("Program ilk çalıştığı zaman"), 120, 120, 4000);
  const char* const basliklar[] = {"ÖSS", "SBS", "DBS", "YGS", "LYS1", "LYS2", "LYS3", "LYS4", "TANI"};
  auto* grup = new QButtonGroup(this);
  for (int i = 0; i < 9; ++i) {
    // Four buttons go in the first column, four in the second and the last one alone in the third:
    // index 6, "LYS3", lands in column 1, row 2, at 2040, 1110 twips.
    const int sutun = i < 4 ? 0 : i < 8 ? 1 : 2;
    const int satir = i < 4 ? i : i < 8 ? i - 4 : 0;
    auto* o = new QRadioButton(QString::fromUtf8(basliklar[i]), f);
    o->setObjectName(DiziAdi("Option1", i));
    o->setGeometry(ui::TwipsRect(240 + sutun * 1800, 450 + satir * 330, 1500, 285));
    // The id counts from 0, while the session's IlkSinavTuru counts from 1; Option1_Click adds the
    // difference.
    grup->addButton(o, i);
    option1_[std::size_t(i)] = o;
  }
  option1_[0]->setChecked(true);
  // idClicked comes from clicks, not from setChecked, so selecting a button in code does not write
  // to the session.
  connect(grup, &QButtonGroup::idClicked, this, &GenSabit::Option1_Click);
  Etiket(f, "", QString::fromUtf8("Öğr. No Karakter 3 ile 11 arası"), 240, 1880, 3000);
  F(f, kOgrenciNoKutusu, kMetinUzunlugu, 3400, 1850, 900);
}

void GenSabit::SekmelerKur() {
  auto* sekmeler = sekmeler_ = new QTabWidget(this);
  sekmeler->setObjectName("SSTab1");
  sekmeler->setGeometry(ui::TwipsRect(120, 2450, 7400, 3900));
  const char* const cerceveler[] = {"Frame3", "Frame6", "Frame7"};
  const char* const dersler[] = {"Türkçe", "Matematik", "Fen Bilgisi", "Sosyal", "Yabancı Dil"};
  for (int s = 0; s < 3; ++s) {
    const QString baslik = QString::number(6 + s) + QString::fromUtf8(". Sınıf");
    auto* sayfa = new QWidget;
    sekmeler->addTab(sayfa, baslik);
    auto* f = new QGroupBox(baslik, sayfa);
    f->setObjectName(cerceveler[s]);
    f->setGeometry(ui::TwipsRect(60, 60, 7150, 2950));
    for (int c = 0; c < 6; ++c)
      Etiket(f, "", QString::fromUtf8(kSbsSutunlari[c]), 1300 + c * 950, 260, 900);
    const SbsSinifKutulari& k = kSbs[s];
    // Screen order only, and it must match the captions in dersler; Baglantilar uses another order
    // of its own.
    const int* satirlar[5] = {k.tur, k.mat, k.fen, k.sos, k.ing};  // top to bottom
    for (int r = 0; r < 5; ++r) {
      const int top = 540 + r * 330;
      Etiket(f, "", QString::fromUtf8(dersler[r]), 120, top + 30, 1150);
      for (int c = 0; c < 6; ++c) T(f, satirlar[r][c], 1300 + c * 950, top, 850);
    }
    for (int i = 0; i < 4; ++i) {
      // The TM_ASP bounds stand on the left and the MF_ASP bounds on the right, smallest above
      // largest: i = 3 gives the right column at 2550.
      const int top = i % 2 == 0 ? 2220 : 2550;
      Etiket(f, "", QString::fromUtf8(kSbsSinirlari[i]), i < 2 ? 120 : 3700, top + 30, 1700);
      F(f, k.sinirlar[i], kSbsSinirUzunlugu, i < 2 ? 1850 : 5400, top, 900);
    }
    // The check box applies to all grades but there is one check2_, so it is made on the first
    // page alone.
    if (s == 0)
      check2_ = Onay(sayfa, "Check2", QString::fromUtf8("İsimler dosyadan alınsın"), 120, 3100, 3500);
  }
}

void GenSabit::Frame2Kur() {
  auto* f = new QGroupBox(QString::fromUtf8("ÖSS için"), this);
  f->setObjectName("Frame2");
  f->setGeometry(ui::TwipsRect(7700, 60, 7100, 6290));
  for (int b = 0; b < 2; ++b) {
    const int x = b == 0 ? 120 : 3600;
    Etiket(f, "", QString::fromUtf8(b == 0 ? "1. Bölüm" : "2. Bölüm"), x + 1250, 250, 1700);
    Etiket(f, "", QString::fromUtf8("Ortalama"), x + 1250, 520, 850);
    Etiket(f, "", QString::fromUtf8("Sapma"), x + 2100, 520, 850);
    const auto& kutular = b == 0 ? kOss1 : kOss2;
    for (int r = 0; r < 6; ++r) {
      const int top = 800 + r * 330;
      Etiket(f, "", QString::fromUtf8(kOssSatirlari[r]), x, top + 30, 1200);
      F(f, kutular[r][0], kOrtalamaUzunlugu, x + 1250, top, 800);
      F(f, kutular[r][1], kOrtalamaUzunlugu, x + 2100, top, 800);
    }
    Etiket(f, "", QString::fromUtf8("En Yüksek"), x + 1250, 3000, 850);
    Etiket(f, "", QString::fromUtf8("En Düşük"), x + 2100, 3000, 850);
    // A flat array with two entries per row: in the second part, r = 1 takes boxes 54 and 55.
    const int* sinirlar = b == 0 ? kDonustur1 : kDonustur2;
    for (int r = 0; r < 3; ++r) {
      const int top = 3300 + r * 330;
      Etiket(f, "", QString::fromUtf8(kSinirSatirlari[r]), x, top + 30, 1200);
      F(f, sinirlar[2 * r], kSinirUzunlugu, x + 1250, top, 800);
      F(f, sinirlar[2 * r + 1], kSinirUzunlugu, x + 2100, top, 800);
    }
  }
}

void GenSabit::Frame4Kur() {
  auto* f = new QGroupBox(QString::fromUtf8("Bilgiler"), this);
  f->setObjectName("Frame4");
  f->setGeometry(ui::TwipsRect(120, 6450, 14680, 1000));
  Etiket(f, "", QString::fromUtf8("Kurum Adı"), 120, 380, 1100);
  F(f, 18, kMetinUzunlugu, 1250, 350, 5000);
  check1_ = Onay(f, "Check1", QString::fromUtf8("Listelerde Logo olsun"), 6500, 380, 2600);
  check3_ = Onay(f, "Check3", QString::fromUtf8("Araç çubuğu sağda olsun"), 6500, 650, 2600);
  check3_->hide();  // carried through to line 27, never offered
  auto* tema = new QGroupBox(f);
  tema->setObjectName("Frame25");
  tema->setGeometry(ui::TwipsRect(9800, 200, 3000, 700));
  combo15_ = new QComboBox(tema);
  combo15_->setObjectName("Combo15");
  combo15_->setGeometry(ui::TwipsRect(120, 180, 2700, 315));
  combo15_->addItems(startup::TemaAdlari());
  combo15_->setCurrentIndex(-1);
  // activated fires when the user picks an entry, not on setCurrentIndex, which is why Yukle calls
  // Combo15_Click itself.
  connect(combo15_, &QComboBox::activated, this, [this](int) { Combo15_Click(); });
}

void GenSabit::Frame8Kur() {
  auto* f = new QGroupBox(QString::fromUtf8("Tanı"), this);
  f->setObjectName("Frame8");
  f->setGeometry(ui::TwipsRect(120, 7550, 7400, 1900));
  Etiket(f, "", QString::fromUtf8("Varsayılan 1"), 1250, 250, 2800);
  Etiket(f, "", QString::fromUtf8("Varsayılan 2"), 4250, 250, 2800);
  for (int r = 0; r < 4; ++r) {
    const int top = 520 + r * 330;
    Etiket(f, "", QString::number(r + 1) + QString::fromUtf8(". Ders"), 120, top + 30, 1100);
    F(f, kTani1[r], kMetinUzunlugu, 1250, top, 2800);
    F(f, kTani2[r], kMetinUzunlugu, 4250, top, 2800);
  }
}

// Lists which value belongs to which line and box, without copying anything. The entries point
// into `a`, so it must outlive the vector and stay where it is. A non-empty sayiAdi marks a value
// that must be a number and names it in messages; several entries may share one line. The order of
// the list is also the order in which wrong entries are reported.
std::vector<GenSabit::Baglanti> GenSabit::Baglantilar(startup::GenelAyarlar& a) const {
  std::vector<Baglanti> b;
  auto f = [&](int satir, QString& deger, int kutu, const QString& sayiAdi = QString()) {
    b.push_back({satir, &deger, txtFields_[std::size_t(kutu)], sayiAdi});
  };
  auto t = [&](int satir, QString& deger, int kutu, const QString& sayiAdi) {
    b.push_back({satir, &deger, text1_[std::size_t(kutu)], sayiAdi});
  };
  auto ad = [](const char* bolum, const char* satir, const char* sutun) {
    return QString::fromUtf8(bolum) + ' ' + QString::fromUtf8(satir) + ' ' +
           QString::fromUtf8(sutun);
  };
  for (int i = 0; i < 6; ++i) {
    const char* satir = kOssSatirlari[i];
    f(2 + i, a.oss1[std::size_t(i)].ortalama, kOss1[i][0], ad("ÖSS 1. Bölüm", satir, "Ortalama"));
    f(2 + i, a.oss1[std::size_t(i)].sapma, kOss1[i][1], ad("ÖSS 1. Bölüm", satir, "Sapma"));
    f(8 + i, a.oss2[std::size_t(i)].ortalama, kOss2[i][0], ad("ÖSS 2. Bölüm", satir, "Ortalama"));
    f(8 + i, a.oss2[std::size_t(i)].sapma, kOss2[i][1], ad("ÖSS 2. Bölüm", satir, "Sapma"));
    // i / 2 picks the row and i % 2 the end: i = 3 is the lowest "Sayısal" bound, box 15 in the
    // first part. All six bounds of a part share one line.
    const char* sinir = kSinirSatirlari[i / 2];
    const char* uc = i % 2 == 0 ? "En Yüksek" : "En Düşük";
    f(18, a.donustur1[std::size_t(i)], kDonustur1[i], ad("ÖSS 1. Bölüm", sinir, uc));
    f(19, a.donustur2[std::size_t(i)], kDonustur2[i], ad("ÖSS 2. Bölüm", sinir, uc));
  }
  const char* const sbsDersleri[5] = {"Fen Bilgisi", "Matematik", "Türkçe", "Sosyal",
                                      "Yabancı Dil"};
  for (int s = 0; s < 3; ++s) {
    startup::SbsSinifAyarlari& sinif = a.sbs[std::size_t(s)];
    const SbsSinifKutulari& k = kSbs[s];
    const QByteArray sinifAdi = QByteArray::number(6 + s) + ". Sınıf";
    // This order must agree with sbsDersleri, kutular and the satirlar of kSbs, as one index d
    // runs through all four; a mismatch would store one subject's figures under another.
    startup::SbsDersAyari* dersler[5] = {&sinif.fen, &sinif.mat, &sinif.tur, &sinif.sos, &sinif.ing};
    const int* kutular[5] = {k.fen, k.mat, k.tur, k.sos, k.ing};
    for (int d = 0; d < 5; ++d)
      for (int c = 0; c < 6; ++c)
        t(k.satirlar[d], (*dersler[d])[std::size_t(c)], kutular[d][c],
          ad(sinifAdi.constData(), sbsDersleri[d], kSbsSutunlari[c]));
    // Each bound has a line of its own, counted from sinirSatiri: 23 to 26 for grade 6, 40 to 43
    // for grade 7 and 44 to 47 for grade 8.
    QString* sinirlar[4] = {&sinif.enKucukTmAsp, &sinif.enBuyukTmAsp, &sinif.enKucukMfAsp, &sinif.enBuyukMfAsp};
    for (int i = 0; i < 4; ++i)
      f(k.sinirSatiri + i, *sinirlar[i], k.sinirlar[i],
        QString::fromUtf8(sinifAdi) + ' ' + QString::fromUtf8(kSbsSinirlari[i]).trimmed());
  }
  // No number name is given here or for the Tanı defaults below, so these texts are accepted as
  // typed.
  f(20, a.kurumAdi, 18);
  for (int i = 0; i < 4; ++i) {
    f(49 + i, a.taniVarsayilan1[std::size_t(i)], kTani1[i]);
    f(53 + i, a.taniVarsayilan2[std::size_t(i)], kTani2[i]);
  }
  return b;
}

void GenSabit::Yukle() {
  const int ilk = oturum_.ayarlar.IlkSinavTuru;
  // A stored type of 4 selects index 3, "YGS". Anything outside 1 to 9 shows "ÖSS" without
  // changing the session's value.
  option1_[std::size_t(ilk >= 1 && ilk <= 9 ? ilk - 1 : 0)]->setChecked(true);

  const std::optional<startup::OkunanGenelAyarlar> dosya =
      startup::GenelAyarlariOku(oturum_.programKlasoru);
  startup::GenelAyarlar a = dosya ? dosya->ayarlar : startup::GenelAyarlar();
  // The line count tells a line the file lacks from one that is there but empty. Without a file it
  // is 0, so every line counts as missing.
  const int satirSayisi = dosya ? dosya->satirSayisi : 0;
  auto var = [satirSayisi](int satir) { return satir <= satirSayisi; };

  for (const Baglanti& b : Baglantilar(a)) {
    if (var(b.satir)) MetinKoy(b.kutu, *b.deger);
    else if (SifirVarsayilanli(b.satir)) MetinKoy(b.kutu, QStringLiteral("0"));
  }
  MetinKoy(txtFields_[kOgrenciNoKutusu],
           var(29) ? OgrenciNoKutusu(a.ogrenciNoUzunlugu) : QStringLiteral("0"));
  auto onay = [&](QCheckBox* c, int satir, int bayrak) {
    // A missing line, or a flag OnayDurumu gives no state for, leaves the check box as it was
    // built.
    if (!var(satir)) return;
    if (const std::optional<int> durum = OnayDurumu(bayrak)) OnayKoy(c, *durum);
  };
  onay(check1_, 21, a.logo);
  onay(check2_, 22, a.isim);
  onay(check3_, 27, a.aracCubugu);
  // Must follow the three calls above, as it takes the state just loaded. The session gets it on
  // opening, with or without a later save.
  oturum_.ayarlar.AracCubuguSagda = short(OnayDegeri(check3_));

  const QString tema = var(48) ? a.temaAdi : QStringLiteral("Doga");
  // An unknown theme name gives -1, which leaves the list without a selection and the current
  // theme untouched.
  combo15_->setCurrentIndex(combo15_->findText(tema, Qt::MatchExactly | Qt::MatchCaseSensitive));
  if (combo15_->currentIndex() >= 0) Combo15_Click();
}

// Takes effect at once, so closing without "&Tamam" keeps the choice for the session but does not
// write it to the file.
void GenSabit::Option1_Click(int indeks) { oturum_.ayarlar.IlkSinavTuru = short(indeks + 1); }

void GenSabit::Combo15_Click() {
  const QString tema = combo15_->currentText();
  // The theme is applied and stored in the session right away; the file receives its name only
  // with "&Tamam".
  startup::TemaUygula(oturum_.programKlasoru, tema);
  oturum_.ayarlar.TemaAdi = tema;
  if (kancalar_.temaSecildi) kancalar_.temaSecildi(tema);
}

// Works in three steps: check every number, write the file, then update the session. A failure in
// either of the first two returns with the window still open and the typed texts in place.
void GenSabit::Command1_Click() {
  startup::GenelAyarlar a;
  a.ilkSinavTuru = oturum_.ayarlar.IlkSinavTuru;
  std::vector<Baglanti> baglantilar = Baglantilar(a);
  // Every reader takes these lines for numbers: a text that is none would reach the forms' boxes
  // and a ";" in it would shift the items after it.
  baglantilar.push_back({29, &a.ogrenciNoUzunlugu, txtFields_[kOgrenciNoKutusu],
                         QString::fromUtf8("Öğr. No Karakter")});
  // All wrong entries are gathered before anything is shown, so one message names them together;
  // the first of them gets the focus.
  QStringList sayiOlmayanlar;
  QLineEdit* ilk = nullptr;
  for (const Baglanti& b : baglantilar)
    if (!b.sayiAdi.isEmpty() && !AyarSayisiGecerli(b.kutu->text())) {
      sayiOlmayanlar << b.sayiAdi;
      if (!ilk) ilk = b.kutu;
    }
  if (ilk) {
    ui::Mesaj(this, SayiOlmayanlarMesaji(sayiOlmayanlar), ui::Icon::Warning);
    // The box may sit on a tab page that is not in front, where it could not take the focus. A box
    // outside the tabs matches no page, and the current tab stays.
    for (int i = 0; i < sekmeler_->count(); ++i)
      if (sekmeler_->widget(i)->isAncestorOf(ilk)) sekmeler_->setCurrentIndex(i);
    ilk->setFocus();
    return;
  }
  // Fills `a` through the pointers, and only once every number has passed.
  for (const Baglanti& b : baglantilar) *b.deger = b.kutu->text();
  a.logo = OnayDegeri(check1_);
  a.isim = OnayDegeri(check2_);
  a.aracCubugu = OnayDegeri(check3_);
  // With no theme selected, an empty name is written, not the previous one.
  a.temaAdi = combo15_->currentIndex() >= 0 ? combo15_->currentText() : QString();

  if (!startup::GenelAyarlariYaz(oturum_.programKlasoru, a)) {
    ui::Mesaj(this,
              QString::fromUtf8("Ayarlar kaydedilemedi: sinav.ini yazılamadı.\n"
                                "Önceki ayarlar dosyası olduğu gibi duruyor."),
              ui::Icon::Critical);
    return;
  }
  startup::Ayarlar& ayarlar = oturum_.ayarlar;
  ayarlar.AracCubuguSagda = short(a.aracCubugu);
  // Any state but clear counts as on, so the third state, 2, gives true here while the file keeps
  // the 2.
  ayarlar.ListeLogo = a.logo != 0;
  ayarlar.IsimlerDosyadan = a.isim != 0;
  ayarlar.OgrenciNoUzunlugu = OgrenciNoUzunlugu(a.ogrenciNoUzunlugu);
  // Called before close(), while the window still exists, and after the session holds the new
  // values.
  if (kancalar_.kaydedildi) kancalar_.kaydedildi();
  close();
}

// Escape arrives here; passing it to close() gives it the same route as the title bar button, so
// closeEvent runs for both.
void GenSabit::reject() { close(); }

void GenSabit::closeEvent(QCloseEvent* event) {
  // A second close event must not call Etkinlestir again.
  if (!kapandi_) {
    kapandi_ = true;
    kabuk_.Etkinlestir();
  }
  // Not QDialog::closeEvent: it would go round through reject() again.
  event->accept();
}

// Opens the window or brings the open one to the front. The returned pointer is good only until
// the window closes, as it then deletes itself. Windows opened here get empty hooks, so neither a
// theme choice nor a save calls anything back.
GenSabit* GenSabitAc(shell::Kabuk& kabuk) {
  if (!acikPencere) {
    acikPencere = new GenSabit(kabuk, {}, kabuk.Pencere());
    acikPencere->show();
  }
  acikPencere->raise();
  acikPencere->activateWindow();
  return acikPencere;
}

}  // namespace constants
