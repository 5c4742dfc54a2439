/*
 * Edits the answer keys of one exam, one booklet at a time. The layout duzen_ lists the tests with
 * their key widths, and the boxes in kutular_ are shared out to them in order, so they must be
 * added in test order. Opening finds or adds the exam's row and loads booklet A; saving joins the
 * boxes back into one text per test. The frame sits either in the main window, following the
 * context's exam, or in a window of its own with a fixed number; whether sinavNo_ is set tells the
 * two apart.
 */
#include "keys/anahtar_cercevesi.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "keys/anahtar_kaydi.h"
#include "keys/anahtar_kutusu.h"
#include "keys/cevap_gir.h"
#include "keys/sabit_yazi.h"
#include "platform/ui/clickable_label.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/twips.h"
#include "shell/kabuk.h"
#include "sinav/sinav_baglami.h"
#include "startup/oturum.h"

namespace keys {

namespace {

struct LejantSatiri {
  const char* harf;
  const char* anlam;
  bool besSik;  // only where option E exists
};

// Twelve rows, four of them involving option E, so an exam with four options shows eight.
const LejantSatiri kLejant[] = {
    {"boşluk", "Soru İptal", false},       {"F", "Hem A hem B doğru", false}, {"G", "Hem A hem C doğru", false},
    {"H", "Hem A hem D doğru", false},     {"I", "Hem A hem E doğru", true},  {"J", "Hem B hem C doğru", false},
    {"K", "Hem B hem D doğru", false},     {"L", "Hem B hem E doğru", true},  {"M", "Hem C hem D doğru", false},
    {"N", "Hem C hem E doğru", true},      {"O", "Hem D hem E doğru", true},  {"X", "Bütün şıklar doğru", false},
};

// Draws a grid of 3 by 3 cells: the square begins at 1 and the inner lines lie at 7 and 13, six
// pixels apart.
QPixmap IzgaraResmi() {
  QPixmap resim(20, 20);
  resim.fill(Qt::transparent);
  QPainter p(&resim);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  p.drawRect(1, 1, 17, 17);
  for (int i = 1; i < 3; ++i) {
    p.drawLine(1 + 6 * i, 1, 1 + 6 * i, 18);
    p.drawLine(1, 1 + 6 * i, 18, 1 + 6 * i);
  }
  return resim;
}

}  // namespace

AnahtarCercevesi::AnahtarCercevesi(sinav::SinavTuru tur, shell::Kabuk& kabuk)
    : QFrame(kabuk.Govde()), duzen_(keys::Duzen(tur)), kabuk_(kabuk) {
  // The rest of the class uses duzen_ without testing it, so the exam type must have a layout.
  Q_ASSERT(duzen_);
  setAutoFillBackground(true);
  hide();
}

AnahtarCercevesi::AnahtarCercevesi(sinav::SinavTuru tur, shell::Kabuk& kabuk, QWidget* pencere,
                                   const QString& sinavNo)
    : QFrame(pencere), duzen_(keys::Duzen(tur)), kabuk_(kabuk), sinavNo_(sinavNo) {
  Q_ASSERT(duzen_);
  setAutoFillBackground(true);
}

// The session keeps ownership of the recordset; the pointer is only borrowed. Without a default
// label, a compiler can warn when an exam type has no case here.
db::Recordset* AnahtarCercevesi::Tablo() const {
  startup::Oturum& oturum = kabuk_.Oturum();
  switch (duzen_->tur) {
    case sinav::SinavTuru::OSS: return oturum.TabloCevap.get();
    case sinav::SinavTuru::YGS: return oturum.TabloCevap2.get();
    case sinav::SinavTuru::SBS: return oturum.TabloCevap1.get();
    case sinav::SinavTuru::DBS: return oturum.TabloDbsCevap.get();
    case sinav::SinavTuru::LYS1: return oturum.TabloCevap3.get();
    case sinav::SinavTuru::LYS2: return oturum.TabloCevap4.get();
    case sinav::SinavTuru::LYS3: return oturum.TabloCevap5.get();
    case sinav::SinavTuru::LYS4: return oturum.TabloCevap6.get();
    case sinav::SinavTuru::TANI: return oturum.TabloCevap7.get();
  }
  return nullptr;
}

startup::Oturum& AnahtarCercevesi::Oturum() { return kabuk_.Oturum(); }
sinav::SinavBaglami& AnahtarCercevesi::Baglam() { return kabuk_.Baglam(); }

// Asked anew on each call, so a frame in the main window works on the exam the context holds at
// that moment.
QString AnahtarCercevesi::SinavNo() const { return sinavNo_ ? *sinavNo_ : kabuk_.Baglam().SinavNo(duzen_->tur); }

QString AnahtarCercevesi::Kitapcik() const { return kitapcikListesi_ ? kitapcikListesi_->currentText() : QString(); }

void AnahtarCercevesi::Ac() {
  // Locks the menu while the frame is open. Kapat releases it again, so a new way of closing the
  // embedded frame must do so too.
  kabuk_.MenuKilitle();
  AcilmadanOnce();
  kabuk_.CerceveYerlestir(this, 0);
  (void)Hazirla();
}

// The row is found or added before booklet A is read from it. The returned status is that of the
// row alone; the booklet is selected either way.
db::Status AnahtarCercevesi::Hazirla() {
  const db::Status s = AnahtarSatiriBulVeyaEkle(Tablo(), SinavNo());
  KitapcikSec(QStringLiteral("A"));
  return s;
}

void AnahtarCercevesi::KitapcikSec(const QString& harf) {
  const int sira = kitapcikListesi_->findText(harf, Qt::MatchExactly | Qt::MatchCaseSensitive);
  // A letter the layout does not offer changes neither the selection nor the boxes.
  if (sira < 0) return;
  kitapcikListesi_->setCurrentIndex(sira);
  // Setting the index from code does not emit `activated`, so the load has to be called here.
  KitapcikYukle();
}

// When no values can be read, the boxes keep their present texts.
void AnahtarCercevesi::KitapcikYukle() {
  if (const auto degerler = KitapcikOku(Tablo(), *duzen_, SinavNo(), Kitapcik())) KutulariDoldur(*degerler);
}

void AnahtarCercevesi::Kaydet() {
  // Read once, so that KayittanSonra is told the same booklet that was saved.
  const QString kitapcik = Kitapcik();
  QStringList saklanan;
  if (!KitapcikKaydet(Tablo(), *duzen_, SinavNo(), kitapcik, KutuMetinleri(), &saklanan).ok()) {
    // The boxes are left untouched after a failed save, so the entries are still there for another
    // try.
    ui::Mesaj(this, QString::fromUtf8(kKaydedilemedi), ui::Icon::Critical);
    return;
  }
  if (!saklanan.isEmpty()) KayittanSonra(kitapcik, saklanan);
}

// With a number of its own the frame closes its whole window; otherwise it only hides, to be
// opened again by Ac, and unlocks the menu.
void AnahtarCercevesi::Kapat() {
  if (sinavNo_) {
    window()->close();
    return;
  }
  hide();
  kabuk_.MenuKilidiAc();
}

void AnahtarCercevesi::IzgaraAc(int test) {
  if (test < 0 || test >= int(duzen_->testler.size())) return;
  const auto [ilk, son] = KutuAraligi(test);
  // An empty range means the test has no box to fill from the grid.
  if (ilk >= son) return;
  AnahtarKutusu* kutu = kutular_[ilk];
  const std::optional<QString> metin = CevapGir::Ac(this, duzen_->IzgaraBasligi(test), kutu->text(),
                                                    duzen_->testler[size_t(test)].genislik, duzen_->dortSik);
  if (metin) kutu->setText(*metin);  // the box keeps at most its key width
}

// Returns the half-open range [ilk, son) of a test's boxes, found by giving each test boxes until
// their lengths reach its width. With widths 30 and 25 and boxes of 20, 10 and 25, test 0 takes
// boxes 0 and 1, giving {0, 2}, and test 1 gives {2, 3}. If the boxes run out, the range is empty.
std::pair<size_t, size_t> AnahtarCercevesi::KutuAraligi(int test) const {
  size_t ilk = 0, son = 0;
  for (int t = 0; t <= test; ++t) {
    ilk = son;
    for (int dolu = 0; son < kutular_.size() && dolu < duzen_->testler[size_t(t)].genislik; ++son)
      dolu += kutular_[son]->maxLength();
  }
  return {ilk, son};
}

// Cuts each test's text at the box lengths: with boxes of 20 and 10, characters 0 to 19 go to the
// first and 20 to 29 to the second. A short text leaves the later boxes empty, while tests beyond
// the end of degerler are not touched.
void AnahtarCercevesi::KutulariDoldur(const QStringList& degerler) {
  for (int t = 0; t < int(duzen_->testler.size()) && t < degerler.size(); ++t) {
    const auto [ilk, son] = KutuAraligi(t);
    int bas = 0;
    for (size_t k = ilk; k < son; ++k) {
      kutular_[k]->setText(degerler[t].mid(bas, kutular_[k]->maxLength()));
      bas += kutular_[k]->maxLength();
    }
  }
}

QStringList AnahtarCercevesi::KutuMetinleri() const {
  QStringList metinler;
  for (int t = 0; t < int(duzen_->testler.size()); ++t) {
    const auto [ilk, son] = KutuAraligi(t);
    QString metin;
    // Doldur is given the box's full length because the next part must begin at the offset where
    // KutulariDoldur cuts: 20 in a test with boxes of 20 and 10.
    for (size_t k = ilk; k < son; ++k) metin += Doldur(kutular_[k]->text(), kutular_[k]->maxLength());
    metinler << metin;
  }
  return metinler;
}

// Does nothing here; Kaydet calls it after a successful save whose list saklanan is not empty.
void AnahtarCercevesi::KayittanSonra(const QString&, const QStringList&) {}

// --- Layout helpers ---------------------------------------------------------------------------

void AnahtarCercevesi::Boya(unsigned artRenkBgr, const QColor& yaziRengi, int width, int height) {
  // The Window colour shows because both constructors turn on setAutoFillBackground. The size is
  // given in twips.
  QPalette p = palette();
  p.setColor(QPalette::Window, ui::BgrColor(artRenkBgr));
  p.setColor(QPalette::WindowText, yaziRengi);
  setPalette(p);
  resize(ui::Px(width), ui::Px(height));
}

AnahtarKutusu* AnahtarCercevesi::KutuEkle(int index, int genislik, double punto, int left, int top, int width,
                                          int height) {
  auto* kutu = new AnahtarKutusu(index, genislik, punto, this, duzen_->buyukHarf);
  kutu->setGeometry(ui::TwipsRect(left, top, width, height));
  // The order of calls becomes the order in which KutuAraligi shares out the boxes. The frame owns
  // the box as its Qt parent; the list only refers to it.
  kutular_.push_back(kutu);
  return kutu;
}

QLabel* AnahtarCercevesi::EtiketEkle(const QString& ad, const QString& yazi, int left, int top, int width,
                                     int height) {
  auto* e = new QLabel(yazi, this);
  e->setObjectName(ad);
  // Keeps Qt from reading a text with angle brackets as rich text.
  e->setTextFormat(Qt::PlainText);
  e->setGeometry(ui::TwipsRect(left, top, width, height));
  return e;
}

void AnahtarCercevesi::CetvelEkle(const QString& onlarAdi, const QString& onlar, const QString& birlerAdi,
                                  const QString& birler, double punto, int left, int top, int birlerUst) {
  const QFont yazi = SabitYazi(punto);
  // Both lines get the width of the units line, 130 twips a character plus 300, so 50 characters
  // take 6800. They also share one font, which keeps each tens digit above its column.
  const int width = 130 * int(birler.size()) + 300;
  EtiketEkle(onlarAdi, onlar, left, top, width, 225)->setFont(yazi);
  // A negative birlerUst means the usual place, 210 twips below the tens.
  EtiketEkle(birlerAdi, birler, left, birlerUst < 0 ? top + 210 : birlerUst, width, 225)->setFont(yazi);
}

void AnahtarCercevesi::ResimEkle(int test, int left, int top) {
  auto* resim = new ui::ClickableLabel(this);
  // The object name carries the layout's picture number, whereas the click passes the test's
  // index; the two need not be equal.
  resim->setObjectName(QStringLiteral("Image28(%1)").arg(duzen_->testler[size_t(test)].resim));
  resim->setPixmap(IzgaraResmi());
  resim->setGeometry(ui::TwipsRect(left, top, 315, 315));
  resim->setToolTip(QStringLiteral("Tıklayarak gir"));
  connect(resim, &ui::ClickableLabel::clicked, this, [this, test] { IzgaraAc(test); });
}

void AnahtarCercevesi::LejantEkle(const QString& baslikAdi, int left, int top, bool dortSik, const QString& adOneki,
                                  int ilkIndis, int satirBasi, int satirAraligi, int anlamSolu) {
  QLabel* baslik = EtiketEkle(baslikAdi, QStringLiteral("Hatalı Sorular için"), left, top, 2400, 255);
  QFont kalin = baslik->font();
  kalin.setBold(true);
  baslik->setFont(kalin);
  int satir = 0, indis = ilkIndis;
  for (const LejantSatiri& s : kLejant) {
    // Skipped before row and index advance, so a legend for four options has no gaps: "J" lands in
    // row 4, and with ilkIndis 10 its two labels are numbered 18 and 19.
    if (dortSik && s.besSik) continue;
    const int ust = top + satirBasi + satirAraligi * satir++;
    const QString harfAdi = adOneki.isEmpty() ? QString() : QStringLiteral("%1(%2)").arg(adOneki).arg(indis++);
    const QString anlamAdi = adOneki.isEmpty() ? QString() : QStringLiteral("%1(%2)").arg(adOneki).arg(indis++);
    EtiketEkle(harfAdi, QString::fromUtf8(s.harf), left, ust, 700, 225);
    EtiketEkle(anlamAdi, QString::fromUtf8(s.anlam), left + anlamSolu, ust, 1950, 225);
  }
}

AnahtarCercevesi::KitapcikDenetimleri AnahtarCercevesi::KitapcikListesiEkle(const QString& listeAdi,
                                                                           const QString& etiketAdi,
                                                                           const QString& uyariAdi, int left,
                                                                           int top) {
  QLabel* etiket = EtiketEkle(etiketAdi, QStringLiteral("Kitapçık Türü"), left, top + 45, 1300, 255);
  kitapcikListesi_ = new QComboBox(this);
  kitapcikListesi_->setObjectName(listeAdi);
  kitapcikListesi_->setEditable(false);
  kitapcikListesi_->addItems(duzen_->kitapciklar);
  // Adding items to an empty list selects the first one; this clears it, so no booklet counts as
  // chosen until KitapcikSec or the user picks one.
  kitapcikListesi_->setCurrentIndex(-1);
  kitapcikListesi_->setGeometry(ui::TwipsRect(left + 1380, top, 780, 315));
  // `activated` comes for every choice of the user, the shown booklet included.
  connect(kitapcikListesi_, &QComboBox::activated, this, [this](int) { KitapcikYukle(); });
  // The warning is needed because choosing a booklet reloads the boxes at once, replacing entries
  // not yet saved.
  QLabel* uyari = EtiketEkle(uyariAdi,
                             QStringLiteral("KİTAPÇIK TÜRÜNÜ DEĞİŞTİRMEDEN ÖNCE KAYDET TUŞUNA BASMAYI UNUTMAYIN."),
                             left, top + 450, 5400, 600);
  uyari->setWordWrap(true);
  QFont arial(QStringLiteral("Arial"));
  arial.setPointSize(12);
  arial.setBold(true);
  uyari->setFont(arial);
  return {etiket, kitapcikListesi_, uyari};
}

AnahtarCercevesi::Dugmeler AnahtarCercevesi::DugmeleriEkle(const QString& kaydetAdi, const QString& kapatAdi,
                                                           const QString& kapatBasligi, int left, int top,
                                                           bool altAlta) {
  auto* kaydet = new QPushButton(QStringLiteral("Kay&det"), this);
  kaydet->setObjectName(kaydetAdi);
  kaydet->setGeometry(ui::TwipsRect(left, top, 1215, 495));
  connect(kaydet, &QPushButton::clicked, this, &AnahtarCercevesi::Kaydet);
  auto* kapat = new QPushButton(kapatBasligi, this);
  kapat->setObjectName(kapatAdi);
  // The buttons are 1215 by 495 twips, so the second stands 105 below the first or 120 to its
  // right.
  kapat->setGeometry(altAlta ? ui::TwipsRect(left, top + 600, 1215, 495) : ui::TwipsRect(left + 1335, top, 1215, 495));
  connect(kapat, &QPushButton::clicked, this, &AnahtarCercevesi::Kapat);
  return {kaydet, kapat};
}

}  // namespace keys
