/*
 * Runs the constants form of an OSS exam, with means, deviations, score bounds and question counts
 * for two parts. The builders fill txtFields_ by box number, and KontrolleriKur connects the
 * signals once all the widgets stand. Every text change recomputes four totals and decides whether
 * saving is allowed. Two frames share one place, and a check box chooses between the input grid
 * and the formula texts. Loading and saving move an OssKutulari value, which holds the texts and
 * both check marks.
 */
#include "constants/frm_sabitler.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "constants/donusum_sinirlari.h"
#include "constants/pencere_araclari.h"
#include "constants/varsayilanlar.h"
#include "platform/text/basic.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/twips.h"
#include "sinav/soru_sayilari.h"
#include "startup/oturum.h"

namespace constants {

namespace {

using sinav::SinavTuru;

constexpr unsigned kOssRengi = 0x0080FF;
constexpr unsigned kSari = 0x00FFFF;
constexpr int kCerceveLeft = 120, kCerceveTop = 2160;

// Grid rows "Sözel", "Sayısal", "Türkçe", "Sosyal", "Matematik", "Fen Bilgisi": boxes (mean,
// deviation) of each part.
constexpr int kOrtalamaSapma1[6][2] = {{16, 15}, {18, 17}, {20, 19}, {24, 23}, {22, 21}, {26, 25}};
// Each number is that of the first part plus 47: "Türkçe" has 20 and 19 there, 67 and 66 here.
constexpr int kOrtalamaSapma2[6][2] = {{63, 62}, {65, 64}, {67, 66}, {71, 70}, {69, 68}, {73, 72}};
// Rows "Sözel", "Sayısal", "Eşit Ağırlıklı": boxes (highest, lowest) of each part.
constexpr int kSinir1[3][2] = {{27, 28}, {29, 30}, {31, 32}};
// The step of 47 holds here too: 27 becomes 74 and 32 becomes 79.
constexpr int kSinir2[3][2] = {{74, 75}, {76, 77}, {78, 79}};
// "Hesapla" reads these tests (mean, deviation): Türkçe, Sosyal, Matematik, Fen of both parts.
constexpr int kHesapTestleri[8][2] = {{20, 19}, {24, 23}, {22, 21}, {26, 25},
                                      {67, 66}, {71, 70}, {69, 68}, {73, 72}};
// These two lists run in parallel, one entry per score type: "Sözel", "Sayısal" and "Eşit
// Ağırlıklı" of the first part, then of the second. Their order must be that of the results of
// SinirlariHesapla.
constexpr int kEnDusukKutulari[6] = {28, 30, 32, 75, 77, 79};
constexpr int kEnYuksekKutulari[6] = {27, 29, 31, 74, 76, 78};

// Wraps a label's text at blanks only: the line breaker of a word-wrapping label may break a
// formula inside a number ("2.⏎226").
void BosluklardaSar(QLabel* etiket) {
  // Font and width are taken from the label as it is now, so it must have its final size before
  // the call.
  const QFontMetrics olcu(etiket->font());
  const int genislik = etiket->width();
  QStringList satirlar;
  QString satir;
  for (const QString& kelime : etiket->text().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const QString aday = satir.isEmpty() ? kelime : satir + QLatin1Char(' ') + kelime;
    // A line is closed when the next word would make it too wide. The test for an empty line lets
    // a word wider than the label stand on a line of its own without an empty line before it.
    if (!satir.isEmpty() && olcu.horizontalAdvance(aday) > genislik) {
      satirlar << satir;
      satir = kelime;
    } else {
      satir = aday;
    }
  }
  if (!satir.isEmpty()) satirlar << satir;
  // Switched off so that the label breaks at the inserted line ends and nowhere else.
  etiket->setWordWrap(false);
  etiket->setText(satirlar.join(QLatin1Char('\n')));
}

}  // namespace

frmSABITLER::frmSABITLER(shell::Kabuk& kabuk, const QString& sinavNo, QWidget* parent)
    : SabitPenceresi(kabuk, SinavTuru::OSS, sinavNo, parent) {
  setObjectName("frmSABITLER");
  setWindowFlags(Qt::Window);
  KontrolleriKur();
  setWindowState(Qt::WindowMaximized);
}

frmSABITLER::~frmSABITLER() = default;

// Creates a box and files it under its number; the result lets the caller disable or hide it in
// the same statement. A number unknown to OssKutu gets length 0. Building the same number twice
// would leave the first box on the form but out of txtFields_.
QLineEdit* frmSABITLER::KutuKur(QWidget* parent, int indeks, int left, int top, int width) {
  const OssKutuAlani* alan = OssKutu(indeks);
  QLineEdit* k = constants::Kutu(parent, DiziAdi("txtFields", indeks), alan ? alan->uzunluk : 0,
                                 left, top, width);
  txtFields_[std::size_t(indeks)] = k;
  return k;
}

void frmSABITLER::KontrolleriKur() {
  resize(ui::Px(15500), ui::Px(8400));
  Renklendir(this, kOssRengi, kSari);
  // The builders must run before the connections, since they create command5_, both check boxes
  // and the text boxes. Together they cover numbers 0 to 81 without a gap, which the loops over
  // txtFields_ rely on: none of them tests for null.
  BasKur();
  Frame1Kur();
  Frame2Kur();
  SayiCerceveleriKur();
  command1_ = Dugme(this, "Command1", QString::fromUtf8("Kay&det"), 120, 7500, 1500);
  command1_->setDefault(true);
  command1_->setEnabled(false);
  command2_ = Dugme(this, "Command2", QString::fromUtf8("Çı&kış"), 1800, 7500, 1500);
  command3_ = Dugme(this, "Command3", QString::fromUtf8("&Varsayılan"), 3480, 7500, 1500);
  connect(command1_, &QPushButton::clicked, this, &frmSABITLER::Command1_Click);
  connect(command2_, &QPushButton::clicked, this, &frmSABITLER::Command2_Click);
  connect(command3_, &QPushButton::clicked, this, &frmSABITLER::Command3_Click);
  connect(command5_, &QPushButton::clicked, this, &frmSABITLER::Command5_Click);
  connect(check1_, &QCheckBox::toggled, this, &frmSABITLER::Check1_Click);
  connect(check2_, &QCheckBox::toggled, this, &frmSABITLER::Check2_Click);
  for (QLineEdit* k : txtFields_)
    connect(k, &QLineEdit::textChanged, this, &frmSABITLER::txtFields_Change);
  SekmeSirasiKur();
}

void frmSABITLER::BasKur() {
  Etiket(this, "", QString::fromUtf8("Sınav No"), 120, 150, 2200);
  KutuKur(this, 14, 2400, 120, 800)->setEnabled(false);
  Etiket(this, "", QString::fromUtf8("Kurum Adı"), 120, 530, 2200);
  KutuKur(this, 12, 2400, 500, 5000);
  Etiket(this, "", QString::fromUtf8("Sınav Açıklaması"), 120, 910, 2200);
  KutuKur(this, 81, 2400, 880, 3600);
  Etiket(this, "", QString::fromUtf8("Tarih"), 7800, 150, 2900);
  KutuKur(this, 13, 10800, 120, 1300);
  Etiket(this, "", QString::fromUtf8("Kaç Yanlış 1 Doğruyu Götürsün?"), 7800, 530, 2900);
  KutuKur(this, 10, 10800, 500, 400);
  check2_ = Onay(this, "Check2", QString::fromUtf8("İlave puan eklenecek"), 120, 1350, 2300);
  Etiket(this, "", QString::fromUtf8("İlave Puan"), 2600, 1380, 1000);
  // Shut until "İlave puan eklenecek" is ticked, whether the row loads unticked or is new:
  // points typed into it would be stored and never added.
  KutuKur(this, 11, 3700, 1350, 900)->setEnabled(false);
  check1_ = Onay(this, "Check1", QString::fromUtf8("Kısayol Hesaplama"), 120, 1750, 2300);
}

void frmSABITLER::Frame1Kur() {
  frame1_ = new QGroupBox(this);
  frame1_->setObjectName("Frame1");
  frame1_->setGeometry(ui::TwipsRect(kCerceveLeft, kCerceveTop, 7300, 5000));
  const int sutun[4] = {1500, 2350, 3500, 4350};
  Etiket(frame1_, "", QString::fromUtf8("1. Bölüm"), sutun[0], 60, 1700);
  Etiket(frame1_, "", QString::fromUtf8("2. Bölüm"), sutun[2], 60, 1700);
  // Part b owns columns 2b and 2b + 1, so the second part's headings stand over sutun[2] and
  // sutun[3].
  for (int b = 0; b < 2; ++b) {
    Etiket(frame1_, "", QString::fromUtf8("Ortalama"), sutun[2 * b], 330, 850);
    Etiket(frame1_, "", QString::fromUtf8("Sapma"), sutun[2 * b + 1], 330, 850);
  }
  const char* const satirlar[] = {"Sözel", "Sayısal", "Türkçe", "Sosyal", "Matematik", "Fen Bilgisi"};
  for (int r = 0; r < 6; ++r) {
    const int top = 620 + r * 360;
    Etiket(frame1_, "", QString::fromUtf8(satirlar[r]), 120, top + 30, 1300);
    KutuKur(frame1_, kOrtalamaSapma1[r][0], sutun[0], top, 800);
    KutuKur(frame1_, kOrtalamaSapma1[r][1], sutun[1], top, 800);
    KutuKur(frame1_, kOrtalamaSapma2[r][0], sutun[2], top, 800);
    KutuKur(frame1_, kOrtalamaSapma2[r][1], sutun[3], top, 800);
  }
  for (int b = 0; b < 2; ++b) {
    Etiket(frame1_, "", QString::fromUtf8("En Yüksek"), sutun[2 * b], 2900, 850);
    Etiket(frame1_, "", QString::fromUtf8("En Düşük"), sutun[2 * b + 1], 2900, 850);
  }
  const char* const sinirSatirlari[] = {"Sözel", "Sayısal", "Eşit Ağırlıklı"};
  for (int r = 0; r < 3; ++r) {
    const int top = 3200 + r * 360;
    Etiket(frame1_, "", QString::fromUtf8(sinirSatirlari[r]), 120, top + 30, 1300);
    KutuKur(frame1_, kSinir1[r][0], sutun[0], top, 800);
    KutuKur(frame1_, kSinir1[r][1], sutun[1], top, 800);
    KutuKur(frame1_, kSinir2[r][0], sutun[2], top, 800);
    KutuKur(frame1_, kSinir2[r][1], sutun[3], top, 800);
  }
  command5_ = Dugme(frame1_, "Command5", QString::fromUtf8("Hesapla"), 5400, 4400, 1500);
}

void frmSABITLER::Frame2Kur() {
  frame2_ = new QGroupBox(this);
  frame2_->setObjectName("Frame2");
  // The same rectangle as Frame1, so one of the two has to be hidden at any time; the form starts
  // with the grid.
  frame2_->setGeometry(ui::TwipsRect(kCerceveLeft, kCerceveTop, 7300, 5000));
  frame2_->hide();
  Etiket(frame2_, "Label7",
         QString::fromUtf8("Formüller ÖSYM'nin 11.11.2006 tarihli açıklamasından alınmıştır."),
         120, 150, 7000);
  const char* const formuller[] = {
      "ÖSS SAY-1 = 128.37 + (Tur. Net * 0.750) + (Sos. Net * 0.527) + (Mat Net * 2.226) + (Fen net * 2.218)",
      "ÖSS EA-1 = 126.45 + (Tur. Net * 2.128) + (Sos. Net * 0.842) + (Mat Net * 2.138) + (Fen net * 0.677)",
      "ÖSS SÖZ-1 = 127.05 + (Tur. Net * 2.549) + (Sos. Net * 1.886) + (Mat Net * 0.682) + (Fen net * 0.648)",
      "ÖSS SAY-2 = 115.23 + (Tur. Net * 0.801) + (Sos 1 Net * 0.563) + (Mat 1 Net * 1.191) + (Fen 1 Net * "
      "1.187) + (Mat 2 Net * 1.372) + (Fen 2 Net * 1.045)",
      "ÖSS EA-2 = 120.12 + (Tur. Net * 1.056) + (Sos 1 Net * 0.838) + (Mat 1 Net * 1.061) + (Fen 1 Net * "
      "0.672) + (Ed-Sos Net* 1.149) + (Mat 2 Net * 1.220)",
      "ÖSS SÖZ-2= 123.63 + (Tur. Net * 1.219) + (Sos 1 Net * 0.901) + (Mat 1 Net * 0.653) + (Fen 1 Net * "
      "0.620) + (Ed-Sos Net * 1.323) + (Sos 2 Net * 1.163)"};
  for (int i = 0; i < 6; ++i) {
    QLabel* l = Etiket(frame2_, DiziAdi("Label", i + 1).remove('(').remove(')'),
                       QString::fromUtf8(formuller[i]), 120, 600 + i * 700, 7000, 600);
    BosluklardaSar(l);
  }
  // The shortcut coefficients are loaded and saved with the row but never shown.
  const char* const basliklar[] = {"Taban", "Türkçe", "Sosyal", "Matematik", "Fen",
                                   "Sözel", "Sayısal", "Eşit Ağırlık"};
  for (int i = 0; i < 8; ++i)
    Etiket(frame2_, DiziAdi("lblLabels", 28 + i), QString::fromUtf8(basliklar[i]), 120, 4700, 900)->hide();
  // Hidden boxes still take part in Kutular() and KutulariYaz(), which is how these values survive
  // a save unseen.
  for (int i = 33; i <= 47; ++i) KutuKur(frame2_, i, 120, 4700, 800)->hide();
}

void frmSABITLER::SayiCerceveleriKur() {
  // Builds one frame of question counts, its height following the number of boxes: eleven give 300
  // + 11 * 360 + 200 = 4460. Rows appear in the order of the list, which is why 80 stands between
  // 1 and 2.
  auto cerceve = [this](const char* ad, int left, std::initializer_list<int> kutular) {
    auto* f = new QGroupBox(QString::fromUtf8("1. Bölüm"), this);
    f->setObjectName(ad);
    f->setGeometry(ui::TwipsRect(left, kCerceveTop, 3800, 300 + int(kutular.size()) * 360 + 200));
    int top = 300;
    for (int i : kutular) {
      QString baslik = QString::fromUtf8(OssKutu(i)->baslik);
      // Cuts by length and not by content: nine characters go from the front of every caption.
      // This serves the second frame as well as long as its captions begin with a part name
      // equally long. The length is taken from the decoded QString, because the UTF-8 bytes would
      // count the accented letters twice.
      baslik.remove(0, QString::fromUtf8("1. Bölüm ").size());
      Etiket(f, "", baslik, 120, top + 30, 2700);
      KutuKur(f, i, 2950, top, 600);
      top += 360;
    }
    return f;
  };
  cerceve("Frame3", 7600, {0, 1, 80, 2, 3, 4, 5, 6, 7, 8, 9});
  cerceve("Frame4", 11500, {48, 49, 59, 50, 51, 52, 53, 54, 55, 56, 57, 58, 60, 61})
      ->setTitle(QString::fromUtf8("2. Bölüm"));
  // The totals are computed: greyed as the YGS form's, so that none is taken for an input box,
  // and a click on one leaves the focus where the user can see it.
  for (int i : {0, 5, 48, 53}) txtFields_[std::size_t(i)]->setEnabled(false);
}

void frmSABITLER::SekmeSirasiKur() {
  // Collects the widgets in the order Tab should visit them and links neighbours at the end. The
  // four totals and the hidden coefficients are left out. Disabled entries such as box 14 may stay
  // in the chain, since Qt passes over them.
  std::vector<QWidget*> sira;
  auto kutu = [&](int i) { sira.push_back(txtFields_[std::size_t(i)]); };
  for (int i : {14, 13, 12, 10, 81}) kutu(i);
  sira.push_back(check2_);
  kutu(11);
  // Goes along the rows, mean before deviation, through the whole first part and then the second.
  for (const auto& r : kOrtalamaSapma1) kutu(r[0]), kutu(r[1]);
  for (const auto& r : kOrtalamaSapma2) kutu(r[0]), kutu(r[1]);
  for (int i = 27; i <= 32; ++i) kutu(i);
  for (int i = 74; i <= 79; ++i) kutu(i);
  sira.push_back(command5_);
  for (int i : {1, 80, 2, 3, 4, 6, 7, 8, 9}) kutu(i);
  for (int i : {49, 59, 50, 51, 52, 54, 55, 56, 57, 58, 60, 61}) kutu(i);
  sira.push_back(command1_);
  sira.push_back(command2_);
  sira.push_back(command3_);
  sira.push_back(check1_);
  for (std::size_t i = 0; i + 1 < sira.size(); ++i) setTabOrder(sira[i], sira[i + 1]);
}

OssKutulari frmSABITLER::Kutular() const {
  OssKutulari k;
  for (int i = 0; i < kOssKutuSayisi; ++i) k.txt[std::size_t(i)] = txtFields_[std::size_t(i)]->text();
  k.check1 = check1_->isChecked();
  k.check2 = check2_->isChecked();
  return k;
}

void frmSABITLER::KutulariYaz(const OssKutulari& k) {
  // Keeps txtFields_Change quiet while the texts go in, or totals would be computed from a mix of
  // old and new boxes. The flag is cleared before the single call that computes them. The check
  // marks in k are not applied here; Yukle sets them itself.
  yukleniyor_ = true;
  for (int i = 0; i < kOssKutuSayisi; ++i) MetinKoy(txtFields_[std::size_t(i)], k.txt[std::size_t(i)]);
  yukleniyor_ = false;
  txtFields_Change();
}

void frmSABITLER::Yukle() {
  if (db::Recordset* tablo = Tablo()) {
    if (std::optional<OssKutulari> k = OssSatiriOku(*tablo, SinavNo())) {
      KutulariYaz(*k);
      // The check boxes go through their toggled handlers, so a ticked mark opens box 11 or brings
      // up the formula frame with no further call. Both start unticked, and an unticked row sends
      // no signal: box 11 then keeps its loaded text and stays shut.
      check2_->setChecked(k->check2);
      check1_->setChecked(k->check1);
      return;
    }
    SabitSatiriEkle(*tablo, SinavNo());
  }
  // Reached for a newly added row and also when there is no table; the exam number is shown in
  // both cases.
  MetinKoy(txtFields_[14], SinavNo());
}

void frmSABITLER::txtFields_Change() {
  if (yukleniyor_) return;
  const OssToplamlar t = OssToplamlariHesapla(Kutular());
  // Writing a total sets off this handler again. The chain ends because QLineEdit signals only a
  // real change, and a total that is already right causes none.
  MetinKoy(txtFields_[0], t.say1);
  MetinKoy(txtFields_[5], t.soz1);
  MetinKoy(txtFields_[48], t.say2);
  MetinKoy(txtFields_[53], t.soz2);
  // The boxes are read again because the totals have been written since t was computed, so the
  // decision rests on what the form now shows.
  command1_->setEnabled(!OssToplamlariHesapla(Kutular()).kayitEngelli);
}

void frmSABITLER::Check1_Click(bool isaretli) {
  QGroupBox* gorunen = isaretli ? frame2_ : frame1_;
  QGroupBox* gizli = isaretli ? frame1_ : frame2_;
  gorunen->move(ui::Px(kCerceveLeft), ui::Px(kCerceveTop));
  gizli->hide();
  gorunen->show();
}

void frmSABITLER::Check2_Click(bool isaretli) {
  // Clearing the mark sets the points to "0" before the box is shut, so no amount stays behind
  // that the user can no longer edit. Ticking it opens the box and leaves the text as it is.
  if (!isaretli) MetinKoy(txtFields_[11], QStringLiteral("0"));
  txtFields_[11]->setEnabled(isaretli);
}

void frmSABITLER::Command1_Click() {
  // Also covers calls made without the button, which would otherwise get past the block on saving.
  if (command1_->isEnabled()) Kaydet();
}

// Writing through KutulariYaz also recomputes the totals and the button from the filled texts, and
// AlanlariYaz, which reads the boxes afresh, then finds the zeros in place.
void frmSABITLER::KaydaHazirla() {
  OssKutulari k = Kutular();
  OssBoslariDoldur(k);
  KutulariYaz(k);  // the boxes the save fills with "0" show it
}

void frmSABITLER::AlanlariYaz(db::Recordset& tablo, KayitSonucu& sonuc) {
  OssAlanlariniYaz(tablo, Kutular(), sonuc);
}

void frmSABITLER::BaglamaYaz() {
  sinav::SinavBaglami& c = Kabuk().Baglam();
  c.KurumOSS = txtFields_[12]->text();
  c.TarihOSS = txtFields_[13]->text();
  const QString ilave = txtFields_[11]->text();
  // The context gets "0" for a box that is empty or holds blanks alone; any other text goes in as
  // typed, untrimmed.
  c.IlavePuan = ilave.trimmed().isEmpty() ? QStringLiteral("0") : ilave;
  Kabuk().BaslikGuncelle();
}

void frmSABITLER::Command2_Click() { close(); }

void frmSABITLER::Command3_Click() {
  // Touches just the boxes named in the list, so the rest of the form keeps its texts. The change
  // handler stays active here and brings the totals up to date as the values arrive.
  for (const auto& [kutu, metin] : OssVarsayilanlari(startup::GenelAyarlariOku(Oturum().programKlasoru)))
    MetinKoy(txtFields_[std::size_t(kutu)], metin);
}

void frmSABITLER::Command5_Click() {
  std::array<TestGirdisi, kSinirTestSayisi> testler;
  // Entry i takes mean and deviation from row i of kHesapTestleri: testler[0] reads boxes 20 and
  // 19, testler[7] boxes 73 and 72. That table therefore needs a row for each of the
  // kSinirTestSayisi tests. The "Sözel" and "Sayısal" rows of the grid play no part.
  for (std::size_t i = 0; i < testler.size(); ++i)
    testler[i] = {txtFields_[std::size_t(kHesapTestleri[i][0])]->text(),
                  txtFields_[std::size_t(kHesapTestleri[i][1])]->text()};
  const SinirHesabi h = SinirlariHesapla(testler);
  // On failure the user sees the reason and the bounds already in the boxes remain.
  if (!h.sinirlar) {
    ui::Mesaj(this, h.hata, ui::Icon::Warning);
    return;
  }
  // Entry 3, for example, is "Sözel" of the second part: its lowest score goes to box 75 and, in
  // the next loop, its highest to box 74.
  for (std::size_t i = 0; i < std::size_t(kPuanTuruSayisi); ++i)
    MetinKoy(txtFields_[std::size_t(kEnDusukKutulari[i])], SinirMetni(h.sinirlar->enDusuk[i]));
  for (std::size_t i = 0; i < std::size_t(kPuanTuruSayisi); ++i)
    MetinKoy(txtFields_[std::size_t(kEnYuksekKutulari[i])], SinirMetni(h.sinirlar->enYuksek[i]));
}

}  // namespace constants
