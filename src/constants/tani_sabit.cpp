/*
 * Builds the form for one TANI exam's constants and moves texts between its boxes, the exam's row
 * and the context. TaniKutulari gives each box a number, which is also its index in txtFields_, so
 * loading, saving and the enabling of the save button all address a box the same way. Yukle fills
 * the boxes from the row or starts a new one, and each text change decides again whether saving is
 * possible. Saving goes from Command1_Click to Kaydet; the overrides KaydaHazirla, AlanlariYaz and
 * BaglamaYaz supply its TANI parts.
 */
#include "constants/tani_sabit.h"

#include <QLineEdit>
#include <QPushButton>

#include "constants/pencere_araclari.h"
#include "constants/sayi_metni.h"
#include "constants/varsayilanlar.h"
#include "platform/text/basic.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/twips.h"
#include "sinav/soru_sayilari.h"
#include "startup/oturum.h"
#include "platform/ui/window_position.h"

namespace constants {

namespace {

using sinav::SinavTuru;

constexpr unsigned kTaniRengi = 0xC00000;
constexpr unsigned kSari = 0x00FFFF;

// Searches by box number, since the table is in load order and its position says nothing about the
// number. The boxes built below, 0 to 15, are all in the table, so the first entry is only a
// fallback for a foreign number.
const KutuAlani& KutuTanimi(int kutu) {
  for (const KutuAlani& a : TaniKutulari())
    if (a.kutu == kutu) return a;
  return TaniKutulari().front();
}

}  // namespace

TaniSabit::TaniSabit(shell::Kabuk& kabuk, const QString& sinavNo, QWidget* parent)
    : SabitPenceresi(kabuk, SinavTuru::TANI, sinavNo, parent) {
  setObjectName("TaniSabit");
  ui::CentreOnMainScreen(this);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  // Only the controls are made here. Yukle reads the row later and needs the boxes and the save
  // button to exist by then.
  KontrolleriKur();
}

TaniSabit::~TaniSabit() = default;

void TaniSabit::KontrolleriKur() {
  setFixedSize(ui::Px(8400), ui::Px(5000));
  Renklendir(this, kTaniRengi, kSari);
  // Stores the new box at its own number, whatever the order of creation, and takes its length
  // from the table: box 13, the weight of lesson 1, gets 5.
  auto kutu = [this](int i, int left, int top, int genislik) {
    const KutuAlani& a = KutuTanimi(i);
    txtFields_[std::size_t(i)] = constants::Kutu(this, DiziAdi("txtFields", i), a.uzunluk, left, top, genislik);
  };
  const char* const basliklar[] = {"Sınav Numarası", "Tarih", "Kurum Adı", "Kaç Yanlış 1 Doğruyu Götürsün?"};
  const int genislikler[] = {600, 1400, 4700, 400};
  // Row i is box 4 + i: exam number, date, institution and penalty, at tops 120, 500, 880 and
  // 1260.
  for (int i = 0; i < 4; ++i) {
    const int top = 120 + i * 380;
    Etiket(this, DiziAdi("lblLabels", 4 + i), QString::fromUtf8(basliklar[i]), 120, top + 30, 3000);
    kutu(4 + i, 3300, top, genislikler[i]);
  }
  // The number selects the row that Yukle finds or adds, so the user may see it but not edit it.
  txtFields_[4]->setEnabled(false);
  Etiket(this, "Label1", QString::fromUtf8("Ders Adı"), 120, 1740, 4700);
  Etiket(this, "Label2", QString::fromUtf8("Soru Sayısı"), 5000, 1740, 1200);
  Etiket(this, "Label3", QString::fromUtf8("Katsayı"), 6400, 1740, 1200);
  // One line per lesson, in lesson order rather than box order: the first holds boxes 11, 2 and
  // 13, the last, at top 3180, boxes 8, 3 and 12.
  for (int r = 0; r < kTaniDersSayisi; ++r) {
    const TaniDersKutulari& d = TaniDersleri()[std::size_t(r)];
    const int top = 2040 + r * 380;
    kutu(d.ad, 120, top, 4700);
    kutu(d.sayi, 5000, top, 500);
    kutu(d.katsayi, 6400, top, 800);
  }
  command1_ = Dugme(this, "Command1", QString::fromUtf8("Kay&det"), 120, 3800, 1500);
  command1_->setDefault(true);
  command1_->setEnabled(false);
  command3_ = Dugme(this, "Command3", QString::fromUtf8("&Varsayılan 1"), 1800, 3800, 1500);
  command6_ = Dugme(this, "Command6", QString::fromUtf8("V&arsayılan 2"), 3480, 3800, 1500);
  command2_ = Dugme(this, "Command2", QString::fromUtf8("Çı&kış"), 5160, 3800, 1500);
  connect(command1_, &QPushButton::clicked, this, &TaniSabit::Command1_Click);
  connect(command2_, &QPushButton::clicked, this, &TaniSabit::Command2_Click);
  connect(command3_, &QPushButton::clicked, this, &TaniSabit::Command3_Click);
  connect(command6_, &QPushButton::clicked, this, &TaniSabit::Command6_Click);
  // Connected after command1_ is created, because txtFields_Change uses that button.
  for (QLineEdit* k : txtFields_) connect(k, &QLineEdit::textChanged, this, &TaniSabit::txtFields_Change);

  // Tab order follows the screen, not the box numbers: the four general boxes, then name, count
  // and weight of each lesson, then the buttons from left to right.
  std::vector<QWidget*> sira = {txtFields_[4], txtFields_[5], txtFields_[6], txtFields_[7]};
  for (const TaniDersKutulari& d : TaniDersleri())
    for (int i : {d.ad, d.sayi, d.katsayi}) sira.push_back(txtFields_[std::size_t(i)]);
  for (QWidget* w : {static_cast<QWidget*>(command1_), static_cast<QWidget*>(command3_),
                     static_cast<QWidget*>(command6_), static_cast<QWidget*>(command2_)})
    sira.push_back(w);
  for (std::size_t i = 0; i + 1 < sira.size(); ++i) setTabOrder(sira[i], sira[i + 1]);
}

// Position in the result equals box number; TaniKaydedilebilir and TaniAlanlariniYaz index it that
// way.
std::vector<QString> TaniSabit::Metinler() const {
  std::vector<QString> m;
  for (QLineEdit* k : txtFields_) m.push_back(k->text());
  return m;
}

void TaniSabit::Yukle() {
  db::Recordset* tablo = Tablo();
  if (tablo && SabitSatiriBul(*tablo, SinavNo())) {
    for (const KutuAlani& a : TaniKutulari())
      MetinKoy(txtFields_[std::size_t(a.kutu)], KutuMetni(*tablo, a));
    // Computes the button's state from the final texts, whatever signals the filling sent.
    txtFields_Change();
    return;
  }
  // Only a table that already holds exams gives a new one the defaults.
  if (tablo && tablo->RecordCount() > 0) DersSetiKoy(1);
  // Added after the count was tested: with the new row already in it, an empty table would look
  // like one holding exams.
  if (tablo) SabitSatiriEkle(*tablo, SinavNo());
  MetinKoy(txtFields_[4], SinavNo());
  txtFields_Change();
}

// Looks only at whether the required boxes are empty. A malformed date still enables the button
// and is caught on the click.
void TaniSabit::txtFields_Change() { command1_->setEnabled(TaniKaydedilebilir(Metinler())); }

// Replaces the institution and the four lesson names; date, penalty, counts and weights stay as
// they are.
void TaniSabit::DersSetiKoy(int set) {
  // A file without the set changes nothing: the boxes keep what the user typed.
  const std::optional<TaniVarsayilani> v =
      TaniVarsayilanlari(startup::GenelAyarlariOku(Oturum().programKlasoru), set);
  if (!v) return;
  MetinKoy(txtFields_[6], v->kurum);
  for (int r = 0; r < kTaniDersSayisi; ++r)
    MetinKoy(txtFields_[std::size_t(TaniDersleri()[std::size_t(r)].ad)], v->dersler[std::size_t(r)]);
}

void TaniSabit::Command1_Click() {
  // The method is public and can be called without the button, so the rule about required boxes is
  // checked here too.
  if (!command1_->isEnabled()) return;
  if (!GecerliTarih(txtFields_[5]->text())) {
    ui::Mesaj(this, QString::fromUtf8("Tarihi kontrol edin"));
    return;
  }
  Kaydet();
}

// Puts a single space into an empty lesson name, in the box itself, so that Metinler() then
// returns a text that is not empty for it.
void TaniSabit::KaydaHazirla() {
  for (const TaniDersKutulari& d : TaniDersleri())
    if (txtFields_[std::size_t(d.ad)]->text().isEmpty()) MetinKoy(txtFields_[std::size_t(d.ad)], QStringLiteral(" "));
}

// A refused box is noted in sonuc and the remaining ones are still written.
void TaniSabit::AlanlariYaz(db::Recordset& tablo, KayitSonucu& sonuc) {
  TaniAlanlariniYaz(tablo, Metinler(), sonuc);
}

void TaniSabit::BaglamaYaz() {
  sinav::SinavBaglami& c = Kabuk().Baglam();
  // The context takes the new texts before BaslikGuncelle runs, so the caption is refreshed with
  // them in place.
  c.KurumTANI = txtFields_[6]->text();
  c.TarihTANI = txtFields_[5]->text();
  Kabuk().BaslikGuncelle();
}

void TaniSabit::Command2_Click() { close(); }
void TaniSabit::Command3_Click() { DersSetiKoy(1); }
void TaniSabit::Command6_Click() { DersSetiKoy(2); }

}  // namespace constants
