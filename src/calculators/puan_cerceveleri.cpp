/*
 * Builds the two score frames and runs their calculations, with box numbers as the link between
 * layout, input and output. Each constructor creates its boxes from a row table, Ac empties them
 * and has the shell place the frame, and Hesapla reads the nets by number, passes them on as text
 * and writes the results back by number. The index arrays repeat the row tables' numbers in the
 * calculator's order, so a change to one needs the same change in the other. Results are kept
 * nowhere but in the box texts.
 */
#include "calculators/puan_cerceveleri.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "calculators/puan_hesabi.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/twips.h"
#include "shell/kabuk.h"
#include "startup/oturum.h"

namespace calculators {

namespace {

// KutuEkle names a box with this text and Kutu finds it by the same text, so the format has to
// stay in one place.
QString KutuAdi(int sira) { return QStringLiteral("Text1(%1)").arg(sira); }

QString SabitYokMesaji(HesapDurumu durum) {
  return QStringLiteral("Bu sınava ait sabit değerler girilmemiş") +
         (durum == HesapDurumu::SatirYok ? QStringLiteral(".") : QString()) + ui::SatirSonu +
         QStringLiteral("Bilgileri girdikten sonra tekrar değerlendirin.");
}

}  // namespace

// --- Shared ------------------------------------------------------------------------------------

PuanCercevesi::PuanCercevesi(const char* ad, unsigned int zeminBgr, unsigned int yaziBgr, int genislik,
                             int yukseklik, shell::Kabuk& kabuk)
    : QGroupBox(QStringLiteral("Puan Hesabı"), kabuk.Govde()), kabuk_(kabuk) {
  setObjectName(QString::fromLatin1(ad));
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, ui::BgrColor(zeminBgr));
  p.setColor(QPalette::WindowText, ui::BgrColor(yaziBgr));
  setPalette(p);
  resize(ui::Px(genislik), ui::Px(yukseklik));
  // An explicitly hidden child stays hidden when Qt shows its parent, so the frame does not appear
  // together with the main window.
  hide();
}

// Bosalt and Yaz check for nullptr, but the Hesapla methods and the focus calls use the result
// directly, so their numbers must be ones the constructor created.
QLineEdit* PuanCercevesi::Kutu(int sira) const {
  return findChild<QLineEdit*>(KutuAdi(sira), Qt::FindDirectChildrenOnly);
}

void PuanCercevesi::Etiket(const QString& metin, int sol, int ust) {
  auto* e = new QLabel(metin, this);
  e->move(ui::Px(sol), ui::Px(ust));
  e->adjustSize();
}

QLineEdit* PuanCercevesi::KutuEkle(int sira, int sol, int ust, int genislik, int enUzun, bool sonuc) {
  auto* k = new QLineEdit(this);
  k->setObjectName(KutuAdi(sira));
  k->setGeometry(ui::TwipsRect(sol, ust, genislik, 285));
  // The limit also cuts text set from code, so it must leave room for the longest result.
  k->setMaxLength(enUzun);
  k->setReadOnly(sonuc);
  // A read-only box would still take focus; without it, Tab goes from one net to the next.
  if (sonuc) k->setFocusPolicy(Qt::NoFocus);
  return k;
}

void PuanCercevesi::DugmeEkle(const char* ad, const QString& baslik, int sol, int ust,
                              std::function<void()> tiklaninca) {
  auto* d = new QPushButton(baslik, this);
  d->setObjectName(QString::fromLatin1(ad));
  d->setGeometry(ui::TwipsRect(sol, ust, 1695, 375));
  // With the frame as context object the connection ends with it, so a callback that captured the
  // frame is not run after its destruction.
  connect(d, &QPushButton::clicked, this, [tiklaninca] { tiklaninca(); });
}

void PuanCercevesi::Bosalt(int ilk, int son) {
  for (int i = ilk; i <= son; ++i)
    if (QLineEdit* k = Kutu(i)) k->clear();
}

// 12.5 is shown as "12,500" and 0.5 as ",500".
void PuanCercevesi::Yaz(int sira, const std::optional<double>& deger) {
  if (QLineEdit* k = Kutu(sira)) k->setText(deger ? PuanMetni(*deger) : QString());
}

void PuanCercevesi::Mesaj(const QString& metin) { ui::Mesaj(kabuk_.Pencere(), metin); }

// --- Frame10: Fen and SBS ------------------------------------------------------------------------

namespace {

struct SbsSatiri {
  const char* baslik;
  int ust, net, mf, tm;  // box numbers; net -1: no input box
};
// Rows in the frame's order; the calculator's subject order is Fen, Matematik, Türkçe, Sosyal, Yabancı Dil.
constexpr SbsSatiri kSbsSatirlari[] = {
    {"TÜRKÇE", 600, 2, 7, 27},           {"MATEMATİK", 960, 1, 6, 26}, {"FEN", 1320, 0, 5, 25},
    {"SOSYAL BİLGİLER", 1680, 3, 8, 28}, {"YABANCI DİL", 2040, 32, 31, 30},
    {"TOPLAM PUAN", 2520, -1, 4, 29},
};
// Index s stands for the same subject in these three arrays and in the calculator's arrays. Türkçe
// is s = 2: its net comes from box 2 and its points go to boxes 7 and 27, as in its row above.
constexpr int kSbsNet[5] = {0, 1, 2, 3, 32};
constexpr int kSbsMf[5] = {5, 6, 7, 8, 31};
constexpr int kSbsTm[5] = {25, 26, 27, 28, 30};

}  // namespace

SbsPuanCercevesi::SbsPuanCercevesi(shell::Kabuk& kabuk)
    : PuanCercevesi("Frame10", 0x000000C0, 0x0000FFFF, 8895, 3735, kabuk) {
  Etiket(QStringLiteral("NET"), 2520, 240);
  Etiket(QStringLiteral("MF PUAN"), 3720, 240);
  Etiket(QStringLiteral("TM PUAN"), 5880, 240);
  for (const SbsSatiri& s : kSbsSatirlari) {
    Etiket(QString::fromUtf8(s.baslik), 240, s.ust);
    if (s.net >= 0) KutuEkle(s.net, 2520, s.ust, 855, 5, false);
    KutuEkle(s.mf, 3720, s.ust, 1855, 10, true);
    KutuEkle(s.tm, 5880, s.ust, 1855, 10, true);
  }
  DugmeEkle("Command30", QStringLiteral("Kapat"), 360, 3000, [this] { Kapat(); });
  DugmeEkle("Command31", QStringLiteral("Hesapla"), 6120, 3000, [this] { Hesapla(); });
}

void SbsPuanCercevesi::Ac() {
  // 0 to 8 and 25 to 32 together are the 17 boxes of this frame, nets and results alike.
  Bosalt(0, 8);
  Bosalt(25, 32);
  kabuk_.CerceveYerlestir(this, 360);
}

void SbsPuanCercevesi::Hesapla() {
  const QString sinavNo = kabuk_.Baglam().SinavNoSBS;
  if (sinavNo.isEmpty()) {
    Mesaj(QStringLiteral("Sınav numarası girilmemiş"));
    return;
  }
  std::array<QString, 5> netler;
  for (size_t s = 0; s < 5; ++s) netler[s] = Kutu(kSbsNet[s])->text();
  const SbsHesabi h = SbsPuanHesapla(kabuk_.Oturum().TabloSabit1.get(), sinavNo, netler);
  switch (h.durum) {
    case HesapDurumu::SabitYok:
    case HesapDurumu::SatirYok:
      Mesaj(SabitYokMesaji(h.durum));
      kabuk_.MenuKilidiAc();
      return;
    case HesapDurumu::SinirEsit:
      // Here `sinir` is just the prefix of the field names: "MF" makes the message speak of
      // MF_ASP. The return leaves the boxes as they were.
      Mesaj(QStringLiteral("En Küçük ve En Büyük %1_ASP değerlerini kontrol edin").arg(h.sinir));
      return;
    case HesapDurumu::Tamam: break;
  }
  // Every result box is written, an uncomputed one emptied, so no earlier result stays standing.
  for (size_t s = 0; s < 5; ++s) {
    Yaz(kSbsMf[s], h.mf[s]);
    Yaz(kSbsTm[s], h.tm[s]);
  }
  Yaz(4, h.mfToplam);
  Yaz(29, h.tmToplam);
}

// --- Frame16: ÖSS --------------------------------------------------------------------------------

namespace {

// bolum1 and bolum2 are the box numbers in the two columns; `sonuc` makes both of them read-only
// score boxes instead of typed nets.
struct OssSatiri {
  const char* baslik;
  int ust, bolum1, bolum2;
  bool sonuc;
};
constexpr OssSatiri kOssSatirlari[] = {
    {"TÜRKÇE", 600, 19, 24, false},      {"SOSYAL BİLGİLER", 960, 18, 23, false},
    {"MATEMATİK", 1320, 17, 22, false},  {"FEN", 1680, 16, 21, false},
    {"SÖZEL PUAN", 2160, 14, 11, true},  {"SAYISAL PUAN", 2520, 13, 15, true},
    {"E.A. PUAN", 2880, 12, 20, true},
};
// Nets in the calculator's order: Türkçe, Sosyal, Matematik, Fen of part 1, then of part 2.
constexpr int kOssNet[8] = {19, 18, 17, 16, 24, 23, 22, 21};
// Scores: SÖZ-1, SAY-1, EA-1, SÖZ-2, SAY-2, EA-2.
constexpr int kOssPuan[6] = {14, 13, 12, 11, 15, 20};

}  // namespace

OssPuanCercevesi::OssPuanCercevesi(shell::Kabuk& kabuk)
    : PuanCercevesi("Frame16", 0x000080FF, 0x00000000, 6255, 4335, kabuk) {
  Etiket(QStringLiteral("1. Bölüm"), 2040, 240);
  Etiket(QStringLiteral("2. Bölüm"), 4080, 240);
  for (const OssSatiri& s : kOssSatirlari) {
    Etiket(QString::fromUtf8(s.baslik), 240, s.ust);
    // Qt's default Tab order is the order of creation, so Tab runs through a row from part 1 to
    // part 2 before it goes down.
    for (const auto& [sira, sol] : {std::pair{s.bolum1, 2040}, std::pair{s.bolum2, 4080}}) {
      KutuEkle(sira, sol, s.ust, s.sonuc ? 1855 : 855, s.sonuc ? 10 : 5, s.sonuc);
    }
  }
  DugmeEkle("Command54", QStringLiteral("Kapat"), 240, 3720, [this] { Kapat(); });
  DugmeEkle("Command46", QStringLiteral("Hesapla"), 2160, 3720, [this] { Hesapla(); });
  DugmeEkle("Command55", QStringLiteral("Temizle"), 4200, 3720, [this] { Temizle(); });
}

void OssPuanCercevesi::Ac() {
  Bosalt(11, 24);
  kabuk_.CerceveYerlestir(this, 360);
  Kutu(19)->setFocus();
}

void OssPuanCercevesi::Temizle() {
  Bosalt(11, 24);
  // Box 19 is the Türkçe net of part 1, the first one to type.
  Kutu(19)->setFocus();
}

void OssPuanCercevesi::Hesapla() {
  kabuk_.DurumYaz(QString(), true);
  std::array<QString, 8> netler;
  for (size_t g = 0; g < 8; ++g) netler[g] = Kutu(kOssNet[g])->text();
  // With no ÖSS exam chosen the constants row is not found and its message follows.
  const OssHesabi h = OssPuanHesapla(kabuk_.Oturum().TabloSabit.get(), kabuk_.Baglam().SinavNoOSS, netler);
  switch (h.durum) {
    case HesapDurumu::SabitYok:
    case HesapDurumu::SatirYok:
      Mesaj(SabitYokMesaji(h.durum));
      kabuk_.SabitlerAc();
      return;
    case HesapDurumu::SinirEsit:
      // Unlike in the SBS frame, `sinir` is already the whole message.
      Mesaj(h.sinir);
      return;
    case HesapDurumu::Tamam: break;
  }
  // Position p must mean the same score in both arrays: h.puan[2], EA-1, goes to box 12. A score
  // without a value empties its box.
  for (size_t p = 0; p < 6; ++p) Yaz(kOssPuan[p], h.puan[p]);
}

}  // namespace calculators
