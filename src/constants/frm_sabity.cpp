/*
 * Builds the YGS constants window and carries values between its boxes and the exam's row. The
 * constructor only lays out the controls; Yukle fills them later with yukleniyor_ set, so the
 * change handler stays quiet until the whole row is in. After that, every edit runs
 * txtFields_Change, which derives the two question totals and decides whether saving is allowed.
 * Command1_Click hands over to the base class's Kaydet, and AlanlariYaz and BaglamaYaz supply the
 * parts specific to this exam type.
 */
#include "constants/frm_sabity.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "constants/pencere_araclari.h"
#include "constants/varsayilanlar.h"
#include "platform/ui/twips.h"
#include "startup/oturum.h"
#include "platform/ui/window_position.h"

namespace constants {

namespace {

constexpr unsigned kYgsRengi = 0x808000;  // teal
// Yellow only with blue in the high byte and red in the low one, the order in which the value
// above is teal; read as RGB the pair would be cyan on olive.
constexpr unsigned kSari = 0x00FFFF;

}  // namespace

frmSABITY::frmSABITY(shell::Kabuk& kabuk, const QString& sinavNo, QWidget* parent)
    : SabitPenceresi(kabuk, sinav::SinavTuru::YGS, sinavNo, parent) {
  setObjectName("frmSABITY");
  ui::CentreOnMainScreen(this);
  // CustomizeWindowHint drops the default title bar buttons, so only the title and the close
  // button listed here remain.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  KontrolleriKur();
}

frmSABITY::~frmSABITY() = default;

// Every slot of txtFields_ must be filled here, since the connections below and Kutular go through
// the whole array without a null test.
void frmSABITY::KontrolleriKur() {
  setFixedSize(ui::Px(8300), ui::Px(7600));
  Renklendir(this, kYgsRengi, kSari);
  auto satir = [this](QWidget* p, int kutu, const char* baslik, int uzunluk, int top, int genislik) {
    Etiket(p, DiziAdi("lblLabels", kutu), QString::fromUtf8(baslik), 120, top + 30, 3100);
    txtFields_[std::size_t(kutu)] =
        constants::Kutu(p, DiziAdi("txtFields", kutu), uzunluk, 3300, top, genislik);
  };
  satir(this, 14, "Sınav Numarası", 4, 120, 900);
  satir(this, 13, "Tarih", 10, 500, 1400);
  satir(this, 12, "Kurum Adı", 50, 880, 4700);
  satir(this, 10, "Kaç Yanlış 1 Doğruyu Götürsün?", 1, 1260, 400);
  // The exam number identifies the row, so it is shown but cannot be edited.
  txtFields_[14]->setEnabled(false);

  auto* formuller = new QGroupBox(QString::fromUtf8("Formüller"), this);
  formuller->setObjectName("Frame1");
  formuller->setGeometry(ui::TwipsRect(120, 1700, 7900, 700));
  const char* const secenekler[] = {"Basit Formül", "Kısayol Formül"};
  for (int i = 0; i < 2; ++i) {
    auto* o = new QRadioButton(QString::fromUtf8(secenekler[i]), formuller);
    o->setObjectName(DiziAdi("Option1", i));
    o->setGeometry(ui::TwipsRect(240 + i * 3600, 300, 3000, 285));
    option1_[std::size_t(i)] = o;
  }
  // Stays in force when a loaded row holds no formula choice, because Yukle then leaves the
  // options alone.
  option1_[1]->setChecked(true);

  auto* sayilar = new QGroupBox(this);
  sayilar->setObjectName("Frame2");
  sayilar->setGeometry(ui::TwipsRect(120, 2500, 7900, 4200));
  struct Sayi {
    int kutu;
    const char* baslik;
    int uzunluk;
  };
  // Listed in screen order, not by box number: Geometri is box 11 but stands third. The number is
  // what loading and saving go by, so rows may move but must keep theirs.
  const Sayi sayiKutulari[] = {{0, "Sayısal Soru Sayısı", 3},  {1, "Matematik Soru Sayısı", 2},
                               {11, "Geometri Soru Sayısı", 2}, {2, "Fizik Soru Sayısı", 2},
                               {3, "Kimya Soru Sayısı", 2},     {4, "Biyoloji Soru Sayısı", 2},
                               {5, "Sözel Soru Sayısı", 3},     {6, "Türkçe Soru Sayısı", 2},
                               {7, "Tarih Soru Sayısı", 2},     {8, "Coğrafya Soru Sayısı", 2},
                               {9, "Felsefe Soru Sayısı", 2}};
  int top = 200;
  for (const Sayi& s : sayiKutulari) {
    satir(sayilar, s.kutu, s.baslik, s.uzunluk, top, 600);
    top += 360;
  }
  // Boxes 0 and 5 are totals written by txtFields_Change, so typing in them is blocked; they are
  // left out of the tab order too.
  txtFields_[0]->setEnabled(false);
  txtFields_[5]->setEnabled(false);

  command1_ = Dugme(this, "Command1", QString::fromUtf8("Kay&det"), 2400, 6900, 1500);
  command1_->setDefault(true);
  command1_->setEnabled(false);
  command2_ = Dugme(this, "Command2", QString::fromUtf8("Çı&kış"), 4200, 6900, 1500);
  connect(command1_, &QPushButton::clicked, this, &frmSABITY::Command1_Click);
  connect(command2_, &QPushButton::clicked, this, &frmSABITY::Command2_Click);
  // The totals are connected as well, so writing one can re-enter the handler; QLineEdit signals
  // only a real change, so writing the same total again ends it.
  for (QLineEdit* k : txtFields_)
    connect(k, &QLineEdit::textChanged, this, &frmSABITY::txtFields_Change);

  // Top to bottom, as the boxes stand.
  QWidget* sira[] = {txtFields_[14], txtFields_[13], txtFields_[12], txtFields_[10], option1_[0],
                     option1_[1],    txtFields_[1],  txtFields_[11], txtFields_[2],  txtFields_[3],
                     txtFields_[4],  txtFields_[6],  txtFields_[7],  txtFields_[8],  txtFields_[9],
                     command1_,      command2_};
  for (std::size_t i = 0; i + 1 < std::size(sira); ++i) setTabOrder(sira[i], sira[i + 1]);
}

void frmSABITY::Yukle() {
  db::Recordset* tablo = Tablo();
  // Without this, each box filled would recompute the totals from a half-loaded row.
  yukleniyor_ = true;
  if (tablo) {
    if (std::optional<YgsSatiri> satir = YgsSatiriOku(*tablo, SinavNo())) {
      // The totals are skipped: they are derived from the other boxes at the end, not taken from
      // the row.
      for (int i = 0; i < kYgsKutuSayisi; ++i)
        if (i != 0 && i != 5) MetinKoy(txtFields_[std::size_t(i)], satir->kutular.txt[std::size_t(i)]);
      if (satir->formulmu) option1_[std::size_t(*satir->formulmu)]->setChecked(true);
    } else {
      SabitSatiriEkle(*tablo, SinavNo());
      MetinKoy(txtFields_[14], SinavNo());
      MetinKoy(txtFields_[12], VarsayilanKurum(startup::GenelAyarlariOku(Oturum().programKlasoru)));
    }
  } else {
    // With no recordset there is nothing to read or add, so only the exam number appears.
    MetinKoy(txtFields_[14], SinavNo());
  }
  // The flag must fall before the call below, which would otherwise return at once and leave
  // totals and button stale.
  yukleniyor_ = false;
  txtFields_Change();
}

YgsKutulari frmSABITY::Kutular() const {
  YgsKutulari k;
  for (int i = 0; i < kYgsKutuSayisi; ++i) k.txt[std::size_t(i)] = txtFields_[std::size_t(i)]->text();
  k.formulmu = option1_[0]->isChecked() ? 0 : 1;
  return k;
}

void frmSABITY::txtFields_Change() {
  if (yukleniyor_) return;
  const YgsToplamlar t = YgsToplamlariHesapla(Kutular());
  MetinKoy(txtFields_[0], t.say1);
  MetinKoy(txtFields_[5], t.soz1);
  // The boxes are read a second time because t was computed before boxes 0 and 5 received their
  // new totals.
  command1_->setEnabled(!YgsToplamlariHesapla(Kutular()).kayitEngelli);
}

void frmSABITY::Command1_Click() {
  // A disabled button sends no clicks, but this method is public; the test holds direct calls to
  // the same rule.
  if (command1_->isEnabled()) Kaydet();
}

void frmSABITY::AlanlariYaz(db::Recordset& tablo, KayitSonucu& sonuc) {
  YgsAlanlariniYaz(tablo, Kutular(), sonuc);
}

// Takes the texts from the boxes rather than reading the row back.
void frmSABITY::BaglamaYaz() {
  Kabuk().Baglam().KurumYGS = txtFields_[12]->text();
  Kabuk().Baglam().TarihYGS = txtFields_[13]->text();
  Kabuk().BaslikGuncelle();
}

void frmSABITY::Command2_Click() { close(); }

}  // namespace constants
