/*
 * Lays out and runs the constants form of a DBS exam. The constructor builds the boxes from a
 * table of box numbers, taking caption and length from DbsKutulari(). Yukle fills them from the
 * exam's row, or adds the row and offers the number and the default institution. For a save,
 * AlanlariYaz hands the texts to DbsAlanlariniYaz, and BaglamaYaz copies three of them into the
 * shell's exam context. The box number is the index into txtFields_ throughout, and numbers
 * without a box stay null.
 */
#include "constants/frm_sabitd.h"

#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "constants/pencere_araclari.h"
#include "constants/varsayilanlar.h"
#include "platform/ui/twips.h"
#include "sinav/soru_sayilari.h"
#include "startup/oturum.h"
#include "platform/ui/window_position.h"

namespace constants {

namespace {

constexpr unsigned kDbsRengi = 0xC0C000;

}  // namespace

frmSABITd::frmSABITd(shell::Kabuk& kabuk, const QString& sinavNo, QWidget* parent)
    : SabitPenceresi(kabuk, sinav::SinavTuru::DBS, sinavNo, parent) {
  setObjectName("frmSABITd");
  ui::CentreOnMainScreen(this);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  KontrolleriKur();
}

frmSABITd::~frmSABITd() = default;

void frmSABITd::KontrolleriKur() {
  setFixedSize(ui::Px(6300), ui::Px(4300));
  Renklendir(this, kDbsRengi);
  // Top to bottom: (box, width).
  const std::pair<int, int> sira[] = {{14, 600}, {1, 1500}, {13, 1400}, {12, 3000},
                                      {10, 400}, {0, 1500}, {5, 500},   {15, 900}};
  int top = 120;
  for (const auto& [kutu, genislik] : sira) {
    // Each number in sira must have an entry in DbsKutulari(), because the result is used at once
    // for the caption and the length.
    const auto a = std::find_if(DbsKutulari().begin(), DbsKutulari().end(),
                                [k = kutu](const KutuAlani& x) { return x.kutu == k; });
    Etiket(this, DiziAdi("lblLabels", kutu), QString::fromUtf8(a->baslik), 120, top + 30, 2900);
    txtFields_[std::size_t(kutu)] =
        constants::Kutu(this, DiziAdi("txtFields", kutu), a->uzunluk, 3100, top, genislik);
    top += 380;
  }
  txtFields_[14]->setEnabled(false);
  // The loop has already moved top past the last row: after eight rows it is 120 + 8 * 380 = 3160,
  // so the button stands at 2750, beside box 15, whose row starts at 2780.
  command3_ = Dugme(this, "Command3", QString::fromUtf8("&Hesapla"), 4200, top - 380 - 30, 1500);
  command1_ = Dugme(this, "Command1", QString::fromUtf8("Kay&det"), 120, top + 200, 1500);
  command1_->setDefault(true);
  command2_ = Dugme(this, "Command2", QString::fromUtf8("Çı&kış"), 4200, top + 200, 1500);
  connect(command1_, &QPushButton::clicked, this, &frmSABITd::Command1_Click);
  connect(command2_, &QPushButton::clicked, this, &frmSABITd::Command2_Click);
  connect(command3_, &QPushButton::clicked, this, &frmSABITd::Command3_Click);
  QWidget* onceki = nullptr;
  for (const auto& [kutu, genislik] : sira) {
    if (onceki) setTabOrder(onceki, txtFields_[std::size_t(kutu)]);
    onceki = txtFields_[std::size_t(kutu)];
  }
  setTabOrder(onceki, command3_);
  setTabOrder(command3_, command1_);
  setTabOrder(command1_, command2_);
}

void frmSABITd::Yukle() {
  db::Recordset* tablo = Tablo();
  if (tablo && SabitSatiriBul(*tablo, SinavNo())) {
    for (const KutuAlani& a : DbsKutulari()) MetinKoy(txtFields_[std::size_t(a.kutu)], KutuMetni(*tablo, a));
    return;
  }
  if (tablo) SabitSatiriEkle(*tablo, SinavNo());
  MetinKoy(txtFields_[14], SinavNo());
  MetinKoy(txtFields_[12], VarsayilanKurum(startup::GenelAyarlariOku(Oturum().programKlasoru)));
}

void frmSABITd::Command1_Click() { Kaydet(); }

void frmSABITd::AlanlariYaz(db::Recordset& tablo, KayitSonucu& sonuc) {
  // Indexed by box number like txtFields_, so a number without a box must keep its place as an
  // empty string.
  std::vector<QString> metinler(txtFields_.size());
  for (std::size_t i = 0; i < txtFields_.size(); ++i)
    if (txtFields_[i]) metinler[i] = txtFields_[i]->text();
  DbsAlanlariniYaz(tablo, metinler, sonuc);
}

void frmSABITd::BaglamaYaz() {
  sinav::SinavBaglami& c = Kabuk().Baglam();
  c.KurumDBS = txtFields_[12]->text();
  c.DersAdiDBS = txtFields_[0]->text();
  c.TarihDBS = txtFields_[13]->text();
  Kabuk().BaslikGuncelle();
}

void frmSABITd::Command2_Click() { close(); }

void frmSABITd::Command3_Click() {
  // When DbsKatsayisi has no value to give, box 15 keeps the text it had.
  if (const std::optional<QString> katsayi = DbsKatsayisi(txtFields_[5]->text()))
    MetinKoy(txtFields_[15], *katsayi);
}

}  // namespace constants
