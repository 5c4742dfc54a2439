/*
 * Lays out the SBS key frame, one ruler and box per test, and adds a panel for prepared keys. The
 * panel's two buttons turn a typed digit into a number and call HazirAnahtarAl or
 * HazirAnahtarSakla on the frame's table. Those functions return a result code and ask through a
 * callback before overwriting, so the messages and questions to the user stay here.
 */
#include "keys/sbs_anahtar_cercevesi.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "keys/anahtar_kutusu.h"
#include "keys/hazir_anahtar.h"
#include "platform/text/ruler.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/twips.h"
#include "startup/oturum.h"

namespace keys {

SbsAnahtarCercevesi::SbsAnahtarCercevesi(shell::Kabuk& kabuk)
    : AnahtarCercevesi(sinav::SinavTuru::SBS, kabuk) {
  setObjectName(QStringLiteral("Frame6"));
  Boya(0x000000C0, Qt::white, 9015, 6615);
  const text::RulerLines cetvel = text::Ruler(30);
  const auto& testler = Duzen().testler;
  for (int i = 0; i < int(testler.size()); ++i) {
    // Each test takes 840 twips, ruler above box: the third, i = 2, has its ruler at 1800 and its
    // box at 2250.
    const int ust = 120 + i * 840;
    CetvelEkle(QString(), cetvel.tens, QString(), cetvel.units, 8.25, 1530, ust);
    EtiketEkle(QString(), testler[size_t(i)].baslik, 120, ust + 480, 1335, 255);
    KutuEkle(testler[size_t(i)].kutu, 30, 8.25, 1500, ust + 450, 3300);
    ResimEkle(i, 4860, ust + 450);
  }
  LejantEkle(QString(), 5520, 120, true);
  HazirPaneliKur(5520, 2280);
  KitapcikListesiEkle(QStringLiteral("Combo3"), QString(), QString(), 120, 4440);
  DugmeleriEkle(QStringLiteral("Command10"), QStringLiteral("Command11"), QStringLiteral("&Kapat"), 5880, 5520,
                false);
}

void SbsAnahtarCercevesi::HazirPaneliKur(int left, int top) {
  auto* panel = new QGroupBox(QStringLiteral("Hazırlanmış Cevap Anahtarları"), this);
  panel->setObjectName(QStringLiteral("Frame14"));
  panel->setGeometry(ui::TwipsRect(left, top, 3360, 3060));
  const char* const yazilar[2] = {"nolu cevap anahtarından", "nolu cevap anahtarına"};
  const char* const dugmeler[2][2] = {{"Command49", "Al"}, {"Command50", "Sakla"}};
  // Row 0 takes a prepared key and row 1 stores one. The click handlers read text2_ by the same
  // index, so the order of the two arrays must not change alone.
  for (int i = 0; i < 2; ++i) {
    const int ust = 360 + i * 540;
    text2_[i] = new QLineEdit(panel);
    text2_[i]->setObjectName(QStringLiteral("Text2(%1)").arg(i));
    // HazirAnahtarNo looks only at the first character, so a longer entry would be cut without
    // notice.
    text2_[i]->setMaxLength(1);
    text2_[i]->setGeometry(ui::TwipsRect(120, ust, 375, 315));
    auto* yazi = new QLabel(QString::fromUtf8(yazilar[i]), panel);
    yazi->setGeometry(ui::TwipsRect(570, ust + 30, 1830, 255));
    auto* dugme = new QPushButton(QString::fromLatin1(dugmeler[i][1]), panel);
    dugme->setObjectName(QString::fromLatin1(dugmeler[i][0]));
    dugme->setGeometry(ui::TwipsRect(2400, ust - 30, 840, 375));
    if (i == 0) connect(dugme, &QPushButton::clicked, this, &SbsAnahtarCercevesi::Command49_Click);
    else connect(dugme, &QPushButton::clicked, this, &SbsAnahtarCercevesi::Command50_Click);
  }
  auto* ipucu = new QLabel(QStringLiteral("0 - 9 arası no yazınız."), panel);
  ipucu->setGeometry(ui::TwipsRect(120, 1500, 3120, 255));
  auto* dikkat = new QLabel(
      QStringLiteral("DİKKAT! Hazırlanmış Cevap Anahtarı olarak saklamadan önce kaydetmeniz gerekir"), panel);
  dikkat->setWordWrap(true);
  dikkat->setGeometry(ui::TwipsRect(120, 1800, 3120, 1140));
}

// Drops the numbers left from an earlier opening. An empty box still counts as number 0, so
// pressing a button then works on row "#0".
void SbsAnahtarCercevesi::AcilmadanOnce() {
  text2_[0]->clear();
  text2_[1]->clear();
}

void SbsAnahtarCercevesi::KayittanSonra(const QString&, const QStringList& saklanan) {
  // The boxes show what is stored: the key filled with spaces to 30 characters.
  KutulariDoldur(saklanan);
}

namespace {

// Passed as the overwrite question to both copy functions, which call it only when the target row
// already exists.
bool Degistirilsin(QWidget* pencere) { return ui::EvetMi(pencere, QString::fromUtf8(kDegistirilsinMi)); }

}  // namespace

void SbsAnahtarCercevesi::Command50_Click() {
  const int no = HazirAnahtarNo(text2_[1]->text());
  switch (HazirAnahtarSakla(Tablo(), SinavNo(), no, [this] { return Degistirilsin(this); })) {
    case HazirSonuc::Eksik: ui::Mesaj(this, QString::fromUtf8(kTumKitapciklar)); break;
    case HazirSonuc::Hata: ui::Mesaj(this, QString::fromUtf8(kKaydedilemedi), ui::Icon::Critical); break;
    // Success and a declined overwrite both end without a message.
    default: break;
  }
}

void SbsAnahtarCercevesi::Command49_Click() {
  const int no = HazirAnahtarNo(text2_[0]->text());
  const HazirSonuc sonuc = HazirAnahtarAl(Tablo(), SinavNo(), no, [this] { return Degistirilsin(this); });
  if (sonuc == HazirSonuc::Kayitsiz) {
    ui::Mesaj(this, QString::fromUtf8(kNumaraKayitsiz));
    // Nothing was copied, so the booklet selection is left alone.
    return;
  }
  // This covers an empty exam number as well as a refused write.
  if (sonuc == HazirSonuc::Hata) ui::Mesaj(this, QString::fromUtf8(kKaydedilemedi), ui::Icon::Critical);
  // Reached after success, but also after a declined overwrite or an error; only an unknown number
  // returns earlier.
  KitapcikSec(QStringLiteral("A"));
}

}  // namespace keys
