/*
 * Runs one constants form for four LYS types, told apart by the number given to the constructor.
 * That number selects the exam type, object name, height, colour and test boxes from LysFormuBul,
 * and later the columns to read and write. The form is built first, Yukle then fills it or adds a
 * row with defaults, and each text change sets the save button again. AlanlariYaz and BaglamaYaz
 * pass the texts to the row and to the shell's context.
 */
#include "constants/frm_sabitl.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "constants/pencere_araclari.h"
#include "constants/sayi_metni.h"
#include "constants/varsayilanlar.h"
#include "platform/ui/twips.h"
#include "startup/oturum.h"
#include "platform/ui/window_position.h"

namespace constants {

namespace {

constexpr unsigned kSari = 0x00FFFF;
constexpr int kGenislik = 5055;

}  // namespace

// The base class is constructed before lys_ is set, so its argument has to use the parameter lys.
frmSABITL::frmSABITL(int lys, shell::Kabuk& kabuk, const QString& sinavNo, QWidget* parent)
    : SabitPenceresi(kabuk, LysFormuBul(lys).tur, sinavNo, parent), lys_(lys) {
  setObjectName(QString::fromLatin1(LysFormuBul(lys).ad));
  ui::CentreOnMainScreen(this);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  KontrolleriKur();
}

frmSABITL::~frmSABITL() = default;

void frmSABITL::KontrolleriKur() {
  const LysFormu& form = LysFormuBul(lys_);
  setFixedSize(ui::Px(kGenislik), ui::Px(form.yukseklik));
  Renklendir(this, form.renk, kSari);
  auto satir = [this](QWidget* p, const KutuAlani& a, int top, int genislik) {
    Etiket(p, DiziAdi("lblLabels", a.kutu), QString::fromUtf8(a.baslik), 120, top + 30, 2950);
    txtFields_[std::size_t(a.kutu)] =
        constants::Kutu(p, DiziAdi("txtFields", a.kutu), a.uzunluk, 3100, top, genislik);
  };
  const std::vector<KutuAlani> kutular = LysKutulari(lys_);
  const int genislikler[] = {600, 1400, 1750, 400};
  // Relies on the first four entries of LysKutulari being the general boxes in screen order,
  // matched by place with genislikler. Boxes 12, 13 and 14 are used by number later, so they must
  // be among those built.
  for (int i = 0; i < 4; ++i) satir(this, kutular[std::size_t(i)], 120 + i * 380, genislikler[i]);
  txtFields_[14]->setEnabled(false);

  auto* testler = new QGroupBox(this);
  testler->setObjectName("Frame1");
  const int testSayisi = int(form.testler.size());
  testler->setGeometry(ui::TwipsRect(120, 1700, kGenislik - 360, 300 + testSayisi * 380));
  for (int i = 0; i < testSayisi; ++i) satir(testler, form.testler[std::size_t(i)], 240 + i * 380, 600);

  // Everything below the tests moves with their number: three tests give a frame 300 + 3 * 380 =
  // 1440 high and buttons at 1700 + 1440 + 300 = 3440.
  const int dugmeUst = 1700 + 300 + testSayisi * 380 + 300;
  command1_ = Dugme(this, "Command1", QString::fromUtf8("Kay&det"), 120, dugmeUst, 1500);
  command1_->setDefault(true);
  command1_->setEnabled(false);
  command2_ = Dugme(this, "Command2", QString::fromUtf8("Çı&kış"), kGenislik - 1740, dugmeUst, 1500);
  connect(command1_, &QPushButton::clicked, this, &frmSABITL::Command1_Click);
  connect(command2_, &QPushButton::clicked, this, &frmSABITL::Command2_Click);
  for (QLineEdit* k : txtFields_)
    if (k) connect(k, &QLineEdit::textChanged, this, &frmSABITL::txtFields_Change);

  // Top to bottom, as the boxes stand.
  QWidget* onceki = nullptr;
  for (const KutuAlani& a : kutular) {
    QWidget* k = txtFields_[std::size_t(a.kutu)];
    if (onceki) setTabOrder(onceki, k);
    onceki = k;
  }
  setTabOrder(onceki, command1_);
  setTabOrder(command1_, command2_);
}

void frmSABITL::Yukle() {
  db::Recordset* tablo = Tablo();
  if (tablo && SabitSatiriBul(*tablo, SinavNo())) {
    for (const KutuAlani& a : LysKutulari(lys_)) MetinKoy(txtFields_[std::size_t(a.kutu)], KutuMetni(*tablo, a));
  } else {
    if (tablo) SabitSatiriEkle(*tablo, SinavNo());
    MetinKoy(txtFields_[14], SinavNo());
    MetinKoy(txtFields_[12], VarsayilanKurum(startup::GenelAyarlariOku(Oturum().programKlasoru)));
  }
  // Called directly because QLineEdit sends no signal for a text that stays the same, and the
  // button must be right in either branch.
  txtFields_Change();
}

void frmSABITL::txtFields_Change() { command1_->setEnabled(GecerliTarih(txtFields_[13]->text())); }

void frmSABITL::Command1_Click() {
  // Guards direct calls, which do not pass through the button and so could save without a valid
  // date.
  if (command1_->isEnabled()) Kaydet();
}

void frmSABITL::AlanlariYaz(db::Recordset& tablo, KayitSonucu& sonuc) {
  // One entry per box number, empty where no box exists, so LysAlanlariniYaz can look texts up by
  // number.
  std::vector<QString> metinler(txtFields_.size());
  for (std::size_t i = 0; i < txtFields_.size(); ++i)
    if (txtFields_[i]) metinler[i] = txtFields_[i]->text();
  LysAlanlariniYaz(tablo, lys_, metinler, sonuc);
}

void frmSABITL::BaglamaYaz() {
  // Tur() is the type handed to the base class, so the same two assignments reach the institution
  // and date of whichever LYS type this window serves.
  Kabuk().Baglam().Kurum(Tur()) = txtFields_[12]->text();
  Kabuk().Baglam().Tarih(Tur()) = txtFields_[13]->text();
  Kabuk().BaslikGuncelle();
}

void frmSABITL::Command2_Click() { close(); }

}  // namespace constants
