/*
 * Builds the six report frames on the main window's body and turns their button clicks into
 * previews, lists and exports. A click usually runs its frame's sort choice, which writes into the
 * shared Secimler(), and then opens the report from those values, so the sort has to come first.
 * ÖSS and DBS buttons call the preview functions directly; SBS, YGS, graph and analysis buttons
 * look up a routine by name in `kayit_`, filled through Kaydet. Confirming an exam number resets
 * the sort lists, and closing a list frame unlocks the menu panels.
 */
#include "reports/rapor_menusu.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/report/report.h"
#include "platform/ui/caption_colour.h"
#include "platform/ui/twips.h"
#include "reports/onizlemeler.h"
#include "reports/tanimlar.h"
#include "shell/kabuk.h"
#include "startup/oturum.h"

namespace raporlar {
namespace {

// Adds one wait pointer to Qt's stack of override pointers and leaves it there. Two calls need two
// restores, which is why the code that ends a wait loops until no override is left.
void Kum() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }

}  // namespace

// --- RaporCercevesi -----------------------------------------------------------------------------

RaporCercevesi::RaporCercevesi(const QString& ad, unsigned int bgrRenk, QWidget* parent)
    : QFrame(parent) {
  // The frames are told apart by this name, and BaslikEkle derives its label's name from it.
  setObjectName(ad);
  setFrameShape(QFrame::Box);
  // Without this a child frame doesn't paint the background colour set in its palette below.
  setAutoFillBackground(true);
  QPalette p = palette();
  // The colour passes through ui::BgrColor because QColor would read the bare number as
  // red-green-blue and swap red with blue.
  p.setColor(QPalette::Window, ui::BgrColor(bgrRenk));
  setPalette(p);
  auto* dikey = new QVBoxLayout(this);
  dikey->setContentsMargins(8, 8, 8, 8);
  // The button grid sits inside a vertical layout, so a sort list or a heading can be put above it
  // later without moving the grid's rows and columns.
  dugmeler_ = new QGridLayout;
  dugmeler_->setSpacing(6);
  dikey->addLayout(dugmeler_);
  // Hidden explicitly, since Qt would otherwise show the frame together with its parent; it
  // appears when one of the Goster methods places it.
  hide();
}

// Searching direct children is enough: the layouts only arrange the widgets, whose parent is the
// frame itself. Returns null when no button has the name.
QPushButton* RaporCercevesi::Dugme(const QString& ad) const {
  return findChild<QPushButton*>(ad, Qt::FindDirectChildrenOnly);
}

QComboBox* RaporCercevesi::Liste(const QString& ad) const {
  return findChild<QComboBox*>(ad, Qt::FindDirectChildrenOnly);
}

void RaporCercevesi::SiralamaListesiEkle(const QString& ad,
                                         const std::vector<SiralamaGirdisi>& girdiler) {
  auto* satir = new QHBoxLayout;
  auto* etiket = new QLabel("Sıralama Şeklini Seçin :", this);
  QFont kalin = etiket->font();
  kalin.setBold(true);
  etiket->setFont(kalin);
  combo_ = new QComboBox(this);
  combo_->setObjectName(ad);
  combo_->setEditable(false);
  for (const auto& g : girdiler) combo_->addItem(g.metin);
  // This has to follow the filling, because Qt selects the first entry by itself when items are
  // added to an empty list.
  combo_->setCurrentIndex(-1);  // empty until the first exam number is confirmed
  combo_->setMinimumWidth(ui::Px(3600));
  // The text colour is worked out from the frame's own background, which the constructor has
  // already set in the palette.
  ui::ColourCaptions(etiket, ui::ReadableTextColour(palette().color(QPalette::Window)));
  satir->addWidget(etiket);
  satir->addWidget(combo_, 1);
  // The constructor installed a QVBoxLayout, so the cast holds. Position 0 puts the row above the
  // button grid.
  static_cast<QVBoxLayout*>(layout())->insertLayout(0, satir);
}

void RaporCercevesi::BaslikEkle(const QString& baslik) {
  auto* etiket = new QLabel(baslik, this);
  // Gives names such as Frame22Baslik.
  etiket->setObjectName(objectName() + QStringLiteral("Baslik"));
  QFont kalin = etiket->font();
  kalin.setBold(true);
  etiket->setFont(kalin);
  ui::ColourCaptions(etiket, ui::ReadableTextColour(palette().color(QPalette::Window)));
  static_cast<QVBoxLayout*>(layout())->insertWidget(0, etiket);
}

// Creates a button at a grid cell, optionally several rows high, and connects its click to
// `tiklaninca`. The button belongs to the frame; the returned pointer is for the caller's use
// only.
QPushButton* RaporCercevesi::DugmeEkle(const QString& ad, const QString& baslik, int satir,
                                       int sutun, std::function<void()> tiklaninca,
                                       int satirSayisi) {
  auto* dugme = new QPushButton(baslik, this);
  dugme->setObjectName(ad);
  // A taller button gets 1050 as its minimum, a little over two single rows of 495 (990), so it
  // fills both rows it spans.
  dugme->setMinimumHeight(ui::Px(satirSayisi == 1 ? 495 : 1050));
  dugme->setMinimumWidth(ui::Px(2600));
  // A push button's height is fixed by default, so without this a two-row button would not stretch
  // over its cells.
  dugme->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  dugmeler_->addWidget(dugme, satir, sutun, satirSayisi, 1);
  // With the frame as context the connection ends when the frame is destroyed. The routine is
  // moved into the connection and lives as long as it does.
  QObject::connect(dugme, &QPushButton::clicked, this, [f = std::move(tiklaninca)] { f(); });
  return dugme;
}

QComboBox* RaporCercevesi::ListeEkle(const QString& ad, const QStringList& girdiler, int satir,
                                     int sutun, int sutunSayisi) {
  auto* liste = new QComboBox(this);
  liste->setObjectName(ad);
  liste->setEditable(false);
  liste->addItems(girdiler);
  // Starts on its first entry, unlike the sort list, which starts with none selected.
  liste->setCurrentIndex(0);
  dugmeler_->addWidget(liste, satir, sutun, 1, sutunSayisi);
  return liste;
}

// --- RaporMenusu --------------------------------------------------------------------------------

RaporMenusu::RaporMenusu(shell::Kabuk& kabuk) : kabuk_(kabuk) {
  // The body becomes the Qt parent of the frames. They are all created before the Kur methods fill
  // them, each of which expects its own frame to exist.
  QWidget* govde = kabuk.Govde();
  frame3_ = new RaporCercevesi("Frame3", 0x0080FF, govde);
  frame7_ = new RaporCercevesi("Frame7", 0x0000C0, govde);
  frame9_ = new RaporCercevesi("Frame9", 0xC0C000, govde);
  frame19_ = new RaporCercevesi("Frame19", 0x808000, govde);
  frame22_ = new RaporCercevesi("Frame22", 0x0080FF, govde);
  frame21_ = new RaporCercevesi("Frame21", 0x0080FF, govde);
  Frame3Kur();
  Frame7Kur();
  Frame9Kur();
  Frame19Kur();
  Frame22Kur();
  Frame21Kur();
}

RaporMenusu::~RaporMenusu() {
  // The buttons' routines hold a pointer to this menu, so the frames must not outlive it. Deleting
  // a frame also takes it out of the body, which then won't delete it again; one that is already
  // gone is null here and delete ignores it.
  for (auto* c : {frame3_.data(), frame7_.data(), frame9_.data(), frame19_.data(),
                  frame22_.data(), frame21_.data()})
    delete c;
}

void RaporMenusu::Frame3Kur() {
  RaporCercevesi* f = frame3_;
  f->SiralamaListesiEkle("Combo2", SiralamaGirdileri(SiralamaListesi::OSS));
  // These helpers return the click routine for one list. The list kind is captured by value, as
  // the helper's own variables are gone by the time of a click, while the context, grouping and
  // folder are read at the click itself.
  auto liste = [this](OssListe l) {
    return [this, l] {
      SiralamaOSS();
      OssListeGoster(l, Secimler().GrupluListe == 1, kabuk_.Baglam(), Secimler(), ProgramKlasoru());
    };
  };
  // The same as `liste` with the wait pointer in front; only the general list uses it.
  auto kumluListe = [this](OssListe l) {
    return [this, l] {
      Kum();
      SiralamaOSS();
      OssListeGoster(l, Secimler().GrupluListe == 1, kabuk_.Baglam(), Secimler(), ProgramKlasoru());
    };
  };
  // `tanim` must be the definition that OssKarneGoster uses for `k`, since it decides whether the
  // button does anything. It is checked before Kum, so a card without a definition leaves no wait
  // pointer behind.
  auto karne = [this](OssKarne k, const char* tanim) {
    return [this, k, tanim] {
      if (!TanimVar(tanim)) return;  // the printed-form cards come with their own definitions
      Kum();
      SiralamaOSS();
      OssKarneGoster(k, kabuk_.Baglam(), Secimler(), ProgramKlasoru());
    };
  };
  f->DugmeEkle("Command4", "Kar&ne", 0, 0, karne(OssKarne::Karne, "Karne2"));
  f->DugmeEkle("Command3", "Genel &Liste", 0, 1, kumluListe(OssListe::Genel));
  f->DugmeEkle("Command13", "&Sayısal - 1 Bölüm", 0, 2, liste(OssListe::Sayisal1));
  f->DugmeEkle("Command14", "Sözel - 1 Bölüm", 1, 0, liste(OssListe::Sozel1));
  f->DugmeEkle("Command21", "&Matbu Karne", 1, 1, karne(OssKarne::Matbu, "KarneMatbu"));
  f->DugmeEkle("Command5", "&Kapat", 1, 2, [this] { Command5_Click(); });
  f->DugmeEkle("Command66", "Sözel - 1  Sayısal - 1 Eşit Ağırlıklı - 1 Tüm Dersler", 2, 0,
               liste(OssListe::Bolum1));
  f->DugmeEkle("Command56", "Matbu Karne (&Grafikli)", 2, 1,
               karne(OssKarne::MatbuGrafikli, "KarneMatbu2"));
  f->DugmeEkle("Command25", "S&ayısal - 2 Tüm Dersler", 2, 2, liste(OssListe::Sayisal2));
  f->DugmeEkle("Command26", "Sö&zel - 2 Tüm Dersler", 3, 0, liste(OssListe::Sozel2));
  f->DugmeEkle("Command63", "Eşit Ağırlıklı 2 Tüm Dersler", 3, 1, liste(OssListe::EsitAgirlik));
  f->DugmeEkle("Command27", "Tüm &Dersler", 3, 2, liste(OssListe::TumDersler));
}

void RaporMenusu::Frame7Kur() {
  RaporCercevesi* f = frame7_;
  f->SiralamaListesiEkle("Combo4", SiralamaGirdileri(SiralamaListesi::SBS));
  // Tells BaskaOnizleme to leave ListeSutunModu as the last list set it.
  constexpr int kDegismez = -1;
  // Packs a button's column mode and its plain and grouped preview names into a click routine. All
  // SBS previews made this way run the SBS sort and show the wait pointer.
  auto b = [this](int mod, const char* tek, const char* gruplu) {
    return [this, mod, tek, gruplu] {
      BaskaOnizleme(&RaporMenusu::SiralamaSBS, true, mod, tek, gruplu);
    };
  };
  f->DugmeEkle("Command47", "Kar&ne (Toplam Ağırlıklı)", 0, 0, b(kDegismez, "PreKarneF6", ""));
  f->DugmeEkle("Command48", "SBS &LİSTE (Toplam Ağırlıklı)", 0, 1,
               b(0, "PreListeF1TToplam", "PreListeFTToplam"));
  f->DugmeEkle("Command67", "SBS (&Doğru, Yanlış, Net)", 0, 2,
               b(0, "PreListeF1DYN", "PreListeFDYN"));
  f->DugmeEkle("Command69", "SBS &LİSTE (Okul Kodu)", 1, 0, b(0, "PreListeFTToplam2", ""));
  f->DugmeEkle("Command57", "&Matbu Karne   (Yeni Tip)", 1, 1,
               b(kDegismez, "PreKarneFenMatbu", ""));
  // Opens the same two previews as Command48; only the column mode differs, 1 here and 0 there.
  f->DugmeEkle("Command39", "Liste (&Toplam Puan Yok)", 1, 2,
               b(1, "PreListeF1TToplam", "PreListeFTToplam"));
  f->DugmeEkle("Command68", "SBS Başarı Liste", 2, 0, b(kDegismez, "PreListeFBasariYab", ""));
  // Two rows high: it takes rows 2 and 3 of column 1, which is why row 3 below has buttons only in
  // columns 0 and 2.
  f->DugmeEkle("Command61", "&Liste (Toplam ve Fen Puan) TC Kimlik No ve Telefon No", 2, 1,
               b(2, "PreListeF_TC", ""), 2);
  f->DugmeEkle("Command70", "&Matbu Karne  (Madde Analizi)", 2, 2,
               b(kDegismez, "PreKarneFenMatbuTek", ""));
  f->DugmeEkle("Command38", "&Liste (Toplam ve Fen Puan)", 3, 0,
               b(2, "PreListeFFT1", "PreListeFFT"));
  // The export runs the sort choice itself and ends with its own message.
  f->DugmeEkle("Command32", "Liste &Excel", 3, 2, [this] { Calistir("ListeExcel"); });
  f->DugmeEkle("Command15", "&Liste (Fen Ağırlıklı)", 4, 0, b(0, "PreListeF1T", "PreListeFT"));
  // The same previews as Command15, with column mode 2 instead of 0.
  f->DugmeEkle("Command42", "&Liste (Doğru, Yanlış, Net)", 4, 2,
               b(2, "PreListeF1T", "PreListeFT"));
  f->DugmeEkle("Command29", "&Başarı Liste", 5, 0, b(kDegismez, "PreListeFBasari", ""));
  // The two lists of one subject, with the subject list under them; their windows read it.
  f->DugmeEkle("Command62", "   Ders Listesi      (D, Y, N)", 5, 1,
               b(kDegismez, "PreTekDersListeFT", ""));
  f->DugmeEkle("Command40", "Der&s Listesi (Üniteler)", 5, 2, b(kDegismez, "PreListeFFen", ""));
  // Stretches over columns 1 and 2, below the two subject buttons. The choice is read through
  // SbsDersi.
  f->ListeEkle("Combo11", {"Fen Bilgisi", "Matematik", "Türkçe", "Sosyal Bilgiler"}, 6, 1, 2);
  f->DugmeEkle("Command12", "&Matbu Karne (Fen Ağırlıklı Eski Tip)", 6, 0,
               b(kDegismez, "PreKarneFM", ""));
  f->DugmeEkle("Command16", "Kar&ne (Fen Ağırlıklı)", 7, 0, b(kDegismez, "PreKarneF", ""));
  f->DugmeEkle("Command17", "&Kapat", 4, 1, [this] { Kapat(frame7_); });
}

void RaporMenusu::Frame9Kur() {
  RaporCercevesi* f = frame9_;
  f->SiralamaListesiEkle("Combo6", SiralamaGirdileri(SiralamaListesi::DBS));
  auto liste = [this](DbsListe l) {
    return [this, l] {
      Kum();
      SiralamaDBS();
      DbsListeGoster(l, Secimler().GrupluListe == 1, kabuk_.Baglam(), Secimler(), ProgramKlasoru());
    };
  };
  auto karne = [this](DbsKarne k) {
    return [this, k] {
      Kum();
      SiralamaDBS();
      DbsKarneGoster(k, kabuk_.Baglam(), Secimler(), ProgramKlasoru());
    };
  };
  f->DugmeEkle("Command22", "&Liste", 0, 0, liste(DbsListe::Liste));
  f->DugmeEkle("Command37", "Sadece &Numara Olan Liste", 0, 1, liste(DbsListe::Numara));
  f->DugmeEkle("Command20", "&Kapat", 0, 2, [this] { Kapat(frame9_); });
  // The wait pointer set here is cleared while the list is being prepared, on success and on
  // failure, so the save dialog opens with the normal pointer.
  f->DugmeEkle("Command28", "Liste &Dosya", 1, 0, [this] {
    Kum();
    SiralamaDBS();
    DbsListeDosyasiYaz(kabuk_.Pencere(), kabuk_.Baglam(), Secimler(), ProgramKlasoru());
  });
  f->DugmeEkle("Command51", "Ka&rne", 1, 1, karne(DbsKarne::Karne));
  f->DugmeEkle("Command23", "Karne (&Grafikli)", 1, 2, karne(DbsKarne::Grafikli));
}

void RaporMenusu::Frame19Kur() {
  RaporCercevesi* f = frame19_;
  f->SiralamaListesiEkle("Combo14", SiralamaGirdileri(SiralamaListesi::YGS));
  // One row per YGS button: the index used in its name, caption, plain and grouped preview, and
  // grid cell. The index doesn't decide the position; index 11 stands first in the grid.
  struct Dugme {
    int index;
    const char* baslik;
    const char* tek;
    const char* gruplu;
    int satir, sutun;
  };
  // The cards run the YGS sort too, so another type's index never reaches a YGS preview.
  const Dugme dugmeler[] = {
      {11, "Matbu Karne (A4) Ma&dde", "PreKarneYGSMaddeMatbu", "", 0, 0},
      {1, "K&arne (A4)", "PreKarneYGS", "", 0, 1},
      {10, "Karne (A4) Ma&dde", "PreKarneYGSMadde", "", 0, 2},
      {12, "Matbu Karne (A5) Ma&dde", "PreKarneYGSyarimMatbu", "", 1, 0},
      {8, "Ka&rne (A5)", "PreKarneYGSyarim", "", 1, 1},
      {9, "Karn&e (A5) Ana Dersler", "PreKarneYGSyarim2", "", 1, 2},
      {0, "&Genel Liste", "PreListeYGS", "", 2, 0},
      {3, "&Tüm Dersler", "PreTum3YGS", "", 2, 1},
      {4, "Tü&m Ana Dersler YGS123456", "PreTum4YGS", "PreTum4YGSgr", 2, 2},
      {5, "Tüm A&na Dersler YGS12 (SAY-1)", "preListeYGS12", "", 3, 0},
      {6, "Tüm Ana Dersler &YGS34 (SÖZ-1)", "preListeYGS34", "", 3, 1},
      {7, "Tüm Ana Dersler YG&S56 (EA-1)", "preListeYGS56", "", 3, 2},
  };
  for (const Dugme& d : dugmeler) {
    // Only the general list, index 0, shows the wait pointer.
    const bool kum = d.index == 0;
    // Index 11 becomes "Command88(11)". The preview names are copied into QStrings, so the click
    // routine keeps nothing of this local table.
    f->DugmeEkle(QString("Command88(%1)").arg(d.index), d.baslik, d.satir, d.sutun,
                 [this, kum, tek = QString(d.tek), gruplu = QString(d.gruplu)] {
                   BaskaOnizleme(&RaporMenusu::SiralamaYGS, kum, -1, tek, gruplu);
                   // BaskaOnizleme clears the pointer only when no routine ran, so after a general
                   // list that did open it is cleared here.
                   if (kum) {
                     while (QGuiApplication::overrideCursor())
                       QGuiApplication::restoreOverrideCursor();
                   }
                 });
  }
  // Index 2 is missing from the table above because it belongs to this close button.
  f->DugmeEkle("Command88(2)", "&Kapat", 4, 1, [this] { Kapat(frame19_); });
}

void RaporMenusu::Frame22Kur() {
  RaporCercevesi* f = frame22_;
  f->BaslikEkle(QStringLiteral("Grafik ve Diğer Listeler"));
  // The frame disappears before the routine runs, so whatever the routine opens doesn't have it in
  // the background. The result of Calistir is ignored: a name without a routine just closes the
  // frame.
  auto calistir = [this](const char* ad) {
    return [this, ad = QString(ad)] {
      frame22_->hide();
      Calistir(ad);
    };
  };
  f->DugmeEkle("Command76", "Puanlara Göre Karşılaştırmalı Grup &Grafiği", 0, 0,
               calistir("pugrgraf_Click"));
  f->DugmeEkle("Command77", "Grup Bazında Tüm Sınavlar Listesi", 0, 1,
               calistir("grbbaz_tum_Click"));
  f->DugmeEkle("Command75", "Derslere Göre Karşılaştırmalı Gru&p Grafiği", 1, 0,
               calistir("degrgraf_Click"));
  f->DugmeEkle("Command78", "Öğrenci &Bazında Tüm Sınavlar Listesi", 1, 1,
               calistir("ogrbaztum_Click"));
  f->DugmeEkle("Command74", "Sı&navlara Göre Grup-Ders Grafiği", 2, 0, calistir("DersGraf_Click"));
  f->DugmeEkle("Command79", "Belli Bir Soruyu &Yapamayan Öğrenciler", 2, 1,
               calistir("yapama_Click"));
  // Showing this frame locked nothing, so closing it unlocks nothing.
  f->DugmeEkle("Command80", "Kapat", 3, 0, [this] { frame22_->hide(); });
}

void RaporMenusu::Frame21Kur() {
  RaporCercevesi* f = frame21_;
  f->BaslikEkle(QStringLiteral("Soru Analizleri"));
  auto calistir = [this](const char* ad) {
    return [this, ad = QString(ad)] {
      frame21_->hide();
      Calistir(ad);
    };
  };
  f->DugmeEkle("Command71", "Genel", 0, 0, calistir("SoruAnaliziGenel"));
  f->DugmeEkle("Command72", "Grup", 1, 0, calistir("SoruAnaliziGrup"));
  f->DugmeEkle("Command73", "Öğrenci", 2, 0, calistir("SoruAnaliziOgrenci"));
  // Hides the frame without going through Kapat, so the menu panels and the main window's
  // activation step are left alone, as with the graph frame.
  f->DugmeEkle("Command81", "Kapat", 3, 0, [this] { frame21_->hide(); });
}

// Sizes the frame to its contents first, so the shell places it at its final size. `solTwips` is
// the left offset: 60 for the four list frames, 0 for the graph and analysis frames. A frame that
// is already gone is skipped.
void RaporMenusu::Yerlestir(RaporCercevesi* cerceve, int solTwips) {
  if (!cerceve) return;
  cerceve->adjustSize();
  kabuk_.CerceveYerlestir(cerceve, solTwips);
}

void RaporMenusu::Frame3Goster() { Yerlestir(frame3_, 60); }
void RaporMenusu::Frame7Goster() { Yerlestir(frame7_, 60); }
void RaporMenusu::Frame9Goster() { Yerlestir(frame9_, 60); }
void RaporMenusu::Frame19Goster() { Yerlestir(frame19_, 60); }
void RaporMenusu::Frame22Goster() { Yerlestir(frame22_, 0); }
void RaporMenusu::Frame21Goster() { Yerlestir(frame21_, 0); }

// Takes the text selected in the frame's list and lets Sirala put the matching choice into
// Secimler(). That object is shared by all exam types, so each button runs its own type's sort
// right before it opens something; otherwise the last type's choice would still be in force.
void RaporMenusu::SiralamaOSS() {
  Sirala(SiralamaListesi::OSS, frame3_->SiralamaListesi()->currentText(), Secimler());
}
void RaporMenusu::SiralamaDBS() {
  Sirala(SiralamaListesi::DBS, frame9_->SiralamaListesi()->currentText(), Secimler());
}
void RaporMenusu::SiralamaSBS() {
  Sirala(SiralamaListesi::SBS, frame7_->SiralamaListesi()->currentText(), Secimler());
}
void RaporMenusu::SiralamaYGS() {
  Sirala(SiralamaListesi::YGS, frame19_->SiralamaListesi()->currentText(), Secimler());
}

void RaporMenusu::SinavNoOnaylandi() {
  // Covers just the four frames with a sort list; the graph and analysis frames have none, and
  // SiralamaListesi() would give nothing to set. As the lists aren't editable, setCurrentText
  // selects the entry with exactly this text and changes nothing when there is none.
  for (RaporCercevesi* c : {frame3_.data(), frame7_.data(), frame9_.data(), frame19_.data()}) {
    if (c) c->SiralamaListesi()->setCurrentText("Adı Soyadı");
  }
  if (frame7_) frame7_->Liste("Combo11")->setCurrentText("Fen Bilgisi");
}

QString RaporMenusu::SbsDersi() const {
  // Gives an empty text once the frame is gone, so a preview that asks late doesn't reach a
  // deleted list.
  return frame7_ ? frame7_->Liste("Combo11")->currentText() : QString();
}

// Closing a list frame ends its task: the panels unlock and the main window runs its
// activation step.
void RaporMenusu::Kapat(RaporCercevesi* cerceve) {
  kabuk_.MenuKilidiAc();
  kabuk_.Etkinlestir();
  if (cerceve) cerceve->hide();
}

void RaporMenusu::Command5_Click() { Kapat(frame3_); }

const QString& RaporMenusu::ProgramKlasoru() const { return kabuk_.Oturum().programKlasoru; }

// Registering a name a second time replaces the earlier routine, so the last one wins.
void RaporMenusu::Kaydet(const QString& ad, std::function<void()> calistir) {
  kayit_.insert(ad, std::move(calistir));
}

bool RaporMenusu::Calistir(const QString& ad) {
  auto it = kayit_.constFind(ad);
  // An empty function counts as not registered, since calling one would throw. The result tells
  // the caller whether a routine ran, not whether it opened a window.
  if (it == kayit_.constEnd() || !it.value()) return false;
  it.value()();
  return true;
}

// Opens a registered preview in four steps: pointer, sort, column mode, then the routine. It goes
// on when at least one of the two names is registered, because which one is needed is known only
// after the sort has run. With neither registered, it returns before touching the pointer or the
// shared choices.
void RaporMenusu::BaskaOnizleme(void (RaporMenusu::*siralama)(), bool kum, int sutunModu,
                                const QString& tek, const QString& gruplu) {
  // A preview whose feature has not registered it yet: the button does nothing at all.
  if (!Kayitli(tek) && (gruplu.isEmpty() || !Kayitli(gruplu))) return;
  if (kum) Kum();
  (this->*siralama)();
  // Has to be set before the preview runs. A mode of -1 skips it, so the value of an earlier list
  // stays.
  if (sutunModu >= 0) Secimler().ListeSutunModu = short(sutunModu);
  // With grouping on, Command88(4) opens PreTum4YGSgr, otherwise PreTum4YGS. A button without a
  // grouped name gets its plain preview even when grouping is on.
  const bool ikiz = !gruplu.isEmpty() && Secimler().GrupluListe == 1;
  // This can still fail when only the other twin is registered; the wait pointer is then removed,
  // since no preview is there to do it.
  if (!Calistir(ikiz ? gruplu : tek)) {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
  }
}

}  // namespace raporlar
