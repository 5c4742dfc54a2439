/*
 * Lists the students who missed one chosen question of an SBS or ÖSS exam. A frame for each type
 * collects subject, booklet and question number and hands them to YapamayanListesi, which checks
 * the number, removes the former preview and shows a new one. While the preview is set up, its own
 * step takes a snapshot of the sorted results, narrows it to the matching rows and binds it in
 * place of report table 1. The row filter and the text for an empty list find the question through
 * the same SoruYeri, so both judge the same columns and position.
 */
#include "reports/yapamayanlar.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/report/report.h"
#include "platform/ui/caption_colour.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/twips.h"
#include "reports/ogrenci_cevaplari.h"
#include "reports/rapor_menusu.h"
#include "reports/tanimlar.h"
#include "shell/kabuk.h"
#include "sinav/sinav_baglami.h"
#include "sinav/sinav_turu.h"
#include "startup/oturum.h"

namespace raporlar {

using sinav::SinavTuru;

// The display name is also the lookup key: the frame fills its combo from this list, and SoruYeri
// compares the chosen text with it exactly. The other two names are the columns with the student's
// marks and with the key. A type without such lists gets an empty static list, so the returned
// reference stays valid.
const std::vector<YapamayanDersi>& YapamayanDersleri(SinavTuru tur) {
  static const std::vector<YapamayanDersi> sbs = {
      {"Fen Bilgisi", "E_CEVFEN", "DFEN"},     {"Matematik", "E_CEVMAT", "DMAT"},
      {"Türkçe", "E_CEVTUR", "DTUR"},          {"Sosyal Bilgiler", "E_CEVSOS", "DSOS"},
      {"Yab. Dil", "E_CEVING", "DING"},
  };
  // A section is two tests of 30: "Sözel - 1" is Türkçe 1 followed by Sosyal 1.
  static const std::vector<YapamayanDersi> oss = {
      {"Sözel - 1", "C_Soz1", "D_Soz1"},
      {"Sayısal - 1", "C_Say1", "D_Say1"},
      {"Sözel - 2", "C_Soz2", "D_Soz2"},
      {"Sayısal - 2", "C_Say2", "D_Say2"},
  };
  static const std::vector<YapamayanDersi> yok;
  return tur == SinavTuru::SBS ? sbs : tur == SinavTuru::OSS ? oss : yok;
}

// The ÖSS limit spans both tests of a section, so question 31 of "Sözel - 1" is the first one of
// Sosyal 1.
int EnBuyukSoruNo(SinavTuru tur) { return tur == SinavTuru::OSS ? 60 : 30; }

// Gives a number only for plain digits within the type's range: " 7 " and "007" give 7, while "61"
// fails for ÖSS and "31" for SBS.
std::optional<int> SoruNumarasi(const QString& metin, SinavTuru tur) {
  const QString s = metin.trimmed();
  if (s.isEmpty()) return std::nullopt;
  // Checked by hand because toInt would also take a sign, as in "+5".
  for (QChar c : s)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
  bool tamam = false;
  const int n = s.toInt(&tamam);
  // `tamam` is false for a digit string too long for an int.
  if (!tamam || n < 1 || n > EnBuyukSoruNo(tur)) return std::nullopt;
  return n;
}

QString SoruNumarasiMesaji(SinavTuru tur) {
  return QStringLiteral("Soru numarası 1 ile %1 arasında olmalıdır.").arg(EnBuyukSoruNo(tur));
}

// Decides for one student and one question. The key is looked at first, so a cancelled question is
// never held against a student, whatever was marked.
bool Yapamadi(SinavTuru tur, QChar anahtar, QChar isaret, const sinav::KabulSiklari& kabul) {
  // A cancelled question (blank key) and one that counts for everybody ("X") nobody misses.
  if (anahtar == QLatin1Char(' ') || anahtar == QLatin1Char('X')) return false;
  // In the ÖSS marks an upper-case letter stands for a question that was not missed; a lower-case
  // letter or a blank counts as missed. The key letter itself is not compared here.
  if (tur == SinavTuru::OSS) return !isaret.isUpper();
  // SBS marks are compared with the key under the accepted choices in `kabul`; every outcome other
  // than Dogru counts as missed. The views point at this function's own parameters and are valid
  // only during the call.
  return sinav::CevapKontrol(QStringView(&anahtar, 1), QStringView(&isaret, 1), kabul) !=
         sinav::Dogru;
}

namespace {

// Where the chosen question stands in a results snapshot: the columns of the booklet, the
// subject's marks and the key of each student's booklet. Invalid for a subject of no list.
struct SoruYeri {
  int kt = -1, cevap = -1, anahtar = -1;
  int yer = -1;  // 0-based position in the strings

  // Question 1 gives position 0. A subject not in the type's list, or a number below 1, leaves
  // `yer` at -1, which Gecerli reports.
  SoruYeri(const report::TableSnapshot& sonuclar, const YapamayanSecimi& secim) {
    for (const YapamayanDersi& d : YapamayanDersleri(secim.tur)) {
      if (secim.ders != QString::fromUtf8(d.ad) || secim.soru < 1) continue;
      kt = sonuclar.FieldIndex(secim.tur == SinavTuru::OSS ? "KT" : "E_KT");
      cevap = sonuclar.FieldIndex(d.cevapAlani);
      anahtar = sonuclar.FieldIndex(d.anahtarAlani);
      yer = secim.soru - 1;
    }
  }
  // To be asked before any row is read, since the columns and the position are still -1 when it is
  // false.
  bool Gecerli() const { return yer >= 0; }
  bool Kitapcikta(const report::TableSnapshot& sonuclar, int r, const QString& kitapcik) const {
    return sonuclar.Value(r, kt).toString() == kitapcik;
  }
  // A string shorter than the position reads a blank.
  QChar Karakter(const report::TableSnapshot& sonuclar, int r, int alan) const {
    // With "ABC" and question 5 the position is 4, beyond the 3 characters, so a blank comes back.
    // For a key that means a cancelled question, for ÖSS marks a missed one.
    const QString s = sonuclar.Value(r, alan).toString();
    return yer < s.size() ? s[yer] : QChar(QLatin1Char(' '));
  }
};

}  // namespace

report::TableSnapshot YapamayanSatirlari(const report::TableSnapshot& sonuclar,
                                         const YapamayanSecimi& secim,
                                         const sinav::KabulSiklari& kabul) {
  // The field list is copied even when no row follows, so the result has the same columns as the
  // source. Rows are visited in snapshot order, which keeps the sort of the results.
  report::TableSnapshot secilen;
  secilen.fields = sonuclar.fields;
  const SoruYeri y(sonuclar, secim);
  if (!y.Gecerli()) return secilen;
  for (int r = 0; r < sonuclar.RowCount(); ++r) {
    if (!y.Kitapcikta(sonuclar, r, secim.kitapcik)) continue;
    // The key comes from the student's own row, not from a shared key table.
    if (Yapamadi(secim.tur, y.Karakter(sonuclar, r, y.anahtar), y.Karakter(sonuclar, r, y.cevap),
                 kabul))
      secilen.rows.push_back(sonuclar.rows[size_t(r)]);
  }
  return secilen;
}

// Finds the reason in one pass over the rows of the chosen booklet. `iptal` starts true and a
// single non-blank key clears it, so a question counts as cancelled only when all those rows have
// a blank key. An "X" key is not blank and leads to the last text.
QString BosListeMetni(const report::TableSnapshot& sonuclar, const YapamayanSecimi& secim) {
  const SoruYeri y(sonuclar, secim);
  bool kitapcikVar = false, iptal = true;
  // The validity test stands in the loop condition, so no row is read for a subject that was not
  // found.
  for (int r = 0; y.Gecerli() && r < sonuclar.RowCount(); ++r) {
    if (!y.Kitapcikta(sonuclar, r, secim.kitapcik)) continue;
    kitapcikVar = true;
    if (y.Karakter(sonuclar, r, y.anahtar) != QLatin1Char(' ')) iptal = false;
  }
  // Must come before the test of `iptal`, which is still true when no row of the booklet was seen.
  if (!kitapcikVar)
    return QStringLiteral("%1 kitapçığıyla sınava giren öğrenci yok.").arg(secim.kitapcik);
  if (iptal)
    return QStringLiteral("Bu soru %1 kitapçığının cevap anahtarında iptal edilmiş.")
        .arg(secim.kitapcik);
  return QStringLiteral("Bu soruyu yapamayan öğrenci yok.");
}

QString YapamayanBasligi(const YapamayanSecimi& secim) {
  return secim.ders + QStringLiteral("   ") + secim.kitapcik + QStringLiteral(" kitapçığı   ") +
         QString::number(secim.soru) + QStringLiteral(". soruyu yapamayan öğrenci listesi");
}

report::PreviewFacts YapamayanBilgileri(const YapamayanSecimi& secim,
                                        const sinav::SinavBaglami& baglam,
                                        const RaporSecimleri& secimler,
                                        const QString& programKlasoru,
                                        const sinav::KabulSiklari& kabul) {
  const bool oss = secim.tur == SinavTuru::OSS;
  // The number goes into the table name as the context holds it; only the heading below uses a
  // trimmed copy.
  const QString tablo = (oss ? QStringLiteral("oss") : QStringLiteral("fen")) +
                        (oss ? baglam.SinavNoOSS : baglam.SinavNoSBS);
  report::PreviewFacts f;
  f.window = QStringLiteral("PreYapamayan");
  f.caption = QStringLiteral("Liste");
  f.definition = TanimYolu(oss ? QStringLiteral("YapamayanOss") : QStringLiteral("Yapamayan"));
  f.programFolder = programKlasoru;
  f.database = QStringLiteral("ygs.mdb");
  // Table number 1 is the one the window's own step binds again with the narrowed rows; the two
  // numbers must agree.
  f.tables.push_back({tablo, secimler.SiralamaAlani, 1, false, QString()});
  if (!oss) {
    f.tables.push_back({QStringLiteral("gruplar"), QStringLiteral("E_Grno"), 2, false, QString(),
                        EksikTabloMesaji(QStringLiteral("Gruplar"))});
  }
  const QString tarih = oss ? baglam.TarihOSS : baglam.TarihSBS;
  const QString no = (oss ? baglam.SinavNoOSS : baglam.SinavNoSBS).trimmed();
  f.texts = {{QStringLiteral("Text4"), oss ? baglam.KurumOSS : baglam.KurumSBS},
             {QStringLiteral("Text5"), tarih + QStringLiteral(" Tarihinde yapılan ") + no +
                                           (oss ? QStringLiteral(" numaralı ÖSS Deneme Sınavı")
                                                : QStringLiteral(" numaralı FEN Deneme Sınavı"))},
             {QStringLiteral("Text6"), YapamayanBasligi(secim)}};
  // The window's own snapshot of the sorted results, narrowed to the students who missed it.
  const QString index = secimler.SiralamaAlani;
  // Captured by value, because the step runs after the references passed to this function may be
  // gone. It opens the results anew on the window's database, so the narrowing works on a
  // recordset of its own.
  f.ownSteps = [secim, tablo, index, kabul](report::PreviewWindow& w) {
    if (!w.report() || !w.database()) return;
    std::unique_ptr<db::Recordset> rs = w.database()->OpenRecordset(tablo);
    if (!rs) return;
    // Without an index the rows come in the recordset's own order.
    if (!index.isEmpty()) rs->SetIndex(index);
    const report::TableSnapshot sonuclar = report::SnapshotOf(*rs);
    // The empty list's line says why; a list with rows never prints it.
    w.report()->SetText(QStringLiteral("Text7"), BosListeMetni(sonuclar, secim));
    // Uses the snapshot that the reason text was made from, so text and rows cannot contradict
    // each other.
    w.report()->BindSnapshot(YapamayanSatirlari(sonuclar, secim, kabul), 1);
  };
  return f;
}

report::PreviewWindow* YapamayanListesi(shell::Kabuk& kabuk, SinavTuru tur, const QString& ders,
                                        const QString& kitapcik, const QString& soruMetni) {
  // Checked before the open preview is touched: a wrong number brings the message and leaves the
  // former list on screen.
  const std::optional<int> soru = SoruNumarasi(soruMetni, tur);
  if (!soru) {
    ui::Mesaj(kabuk.Pencere(), SoruNumarasiMesaji(tur));
    return nullptr;
  }
  // The list shows one choice: an open one goes, and the new choice loads.
  if (report::PreviewWindow* acik = report::PreviewWindow::Find(QStringLiteral("PreYapamayan"))) {
    acik->close();
    // Deleted at once, as closing a widget may only hide it, and the next window is to start from
    // nothing.
    delete acik;
  }
  const YapamayanSecimi secim{tur, ders, kitapcik, *soru};
  // The facts are built from the context and the sort choice of this moment; no owner is given.
  return report::PreviewWindow::Show(YapamayanBilgileri(secim, kabuk.Baglam(), Secimler(),
                                                        kabuk.Oturum().programKlasoru,
                                                        kabuk.Oturum().KabulSiklari),
                                     nullptr);
}

// Builds the frame once for its type and leaves it hidden. The object names differ between the two
// types, so that each control can be found although both frames hang under the same parent.
YapamayanCercevesi::YapamayanCercevesi(shell::Kabuk& kabuk, SinavTuru tur, QWidget* parent)
    : QFrame(parent), kabuk_(kabuk), tur_(tur) {
  const bool oss = tur == SinavTuru::OSS;
  setObjectName(oss ? QStringLiteral("Frame12") : QStringLiteral("Frame11"));
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  // The active type's colour, as the list frames have it, with captions that read on it.
  const QColor zemin = ui::BgrColor(sinav::TurRengi(tur));
  QPalette p = palette();
  p.setColor(QPalette::Window, zemin);
  setPalette(p);
  auto* izgara = new QGridLayout(this);
  izgara->setContentsMargins(8, 8, 8, 8);
  izgara->setSpacing(6);
  auto* baslik = new QLabel(QStringLiteral("Belli Bir Soruyu Yapamayan Öğrenciler"), this);
  baslik->setObjectName(objectName() + QStringLiteral("Baslik"));
  QFont kalin = baslik->font();
  kalin.setBold(true);
  baslik->setFont(kalin);
  izgara->addWidget(baslik, 0, 0, 1, 2);
  // Captures locals by reference, so it may be used only inside this constructor.
  auto etiket = [&](const QString& metin, int satir) {
    auto* e = new QLabel(metin, this);
    e->setFont(kalin);
    izgara->addWidget(e, satir, 0);
  };
  etiket(QStringLiteral("Ders Seçin"), 1);
  ders_ = new QComboBox(this);
  ders_->setObjectName(oss ? QStringLiteral("Combo8") : QStringLiteral("Combo7"));
  // The list's order becomes the combo's order, and the entry text goes back unchanged as the
  // subject when the list is asked for.
  for (const YapamayanDersi& d : YapamayanDersleri(tur)) ders_->addItem(QString::fromUtf8(d.ad));
  izgara->addWidget(ders_, 1, 1);
  etiket(QStringLiteral("Kitapçık"), 2);
  kitapcik_ = new QComboBox(this);
  kitapcik_->setObjectName(oss ? QStringLiteral("Combo9") : QStringLiteral("Combo10"));
  // ÖSS offers five booklets, SBS two; the letter is later compared exactly with the booklet
  // column of each row.
  for (const char* k : oss ? std::vector<const char*>{"A", "B", "C", "D", "E"}
                           : std::vector<const char*>{"A", "B"})
    kitapcik_->addItem(QString::fromLatin1(k));
  izgara->addWidget(kitapcik_, 2, 1);
  etiket(QStringLiteral("Soru No"), 3);
  soru_ = new QLineEdit(this);
  soru_->setObjectName(oss ? QStringLiteral("Text1(10)") : QStringLiteral("Text1(9)"));
  soru_->setMaximumWidth(ui::Px(900));
  izgara->addWidget(soru_, 3, 1, Qt::AlignLeft);
  auto* liste = new QPushButton(QStringLiteral("Liste"), this);
  liste->setObjectName(oss ? QStringLiteral("Command35") : QStringLiteral("Command34"));
  auto* kapat = new QPushButton(QStringLiteral("Kapat"), this);
  kapat->setObjectName(oss ? QStringLiteral("Command36") : QStringLiteral("Command33"));
  for (QPushButton* d : {liste, kapat}) {
    d->setMinimumHeight(ui::Px(495));
    d->setMinimumWidth(ui::Px(1500));
  }
  izgara->addWidget(liste, 4, 0);
  izgara->addWidget(kapat, 4, 1);
  ui::ColourCaptions(this, ui::ReadableTextColour(zemin));
  // The frame stays open for the next list.
  connect(liste, &QPushButton::clicked, this, [this] {
    YapamayanListesi(kabuk_, tur_, ders_->currentText(), kitapcik_->currentText(),
                     soru_->text());
  });
  // Releases the menu lock and hides the frame without deleting it, so that the menu entry can
  // show it again.
  connect(kapat, &QPushButton::clicked, this, [this] {
    kabuk_.MenuKilidiAc();
    hide();
  });
  // Hidden explicitly, because Qt would otherwise show a child widget together with its parent.
  hide();
}

// Subject and booklet go back to their first entries, while the question number keeps the text
// typed last. The size is settled before the shell places the frame.
void YapamayanCercevesi::Goster() {
  ders_->setCurrentIndex(0);
  kitapcik_->setCurrentIndex(0);
  adjustSize();
  kabuk_.CerceveYerlestir(this, 60);
}

// Creates both frames up front as children of the shell's body, which therefore owns them. The
// QPointers turn null if that parent deletes them first, and the menu action tests them before
// use. The shell is held by plain pointer and must outlive the registered action.
void YapamayanlariKaydet(RaporMenusu& menu, shell::Kabuk& kabuk) {
  QPointer<YapamayanCercevesi> sbs = new YapamayanCercevesi(kabuk, SinavTuru::SBS, kabuk.Govde());
  QPointer<YapamayanCercevesi> oss = new YapamayanCercevesi(kabuk, SinavTuru::OSS, kabuk.Govde());
  shell::Kabuk* k = &kabuk;
  // Override cursors form a stack, so they are taken off until none is left. An active type other
  // than SBS or ÖSS shows no frame.
  menu.Kaydet(QStringLiteral("yapama_Click"), [k, sbs, oss] {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    const SinavTuru tur = k->AktifTur();
    if (tur == SinavTuru::SBS && sbs) sbs->Goster();
    if (tur == SinavTuru::OSS && oss) oss->Goster();
  });
}

}  // namespace raporlar
