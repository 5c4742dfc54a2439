// Every window and task frame of the program, opened the way a user opens it and filled with
// realistic texts (the longest names of a class list, an 11-digit T.C. number, full answer
// blocks), must show each of its texts whole: no caption, box or header narrower than its text,
// no control outside its parent. A finding names window, control and text. The same walk checks
// that every text stands out from its background.
// SINAV_PENCERE_RESIMLERI=<folder> also keeps a picture of every window checked there, its title
// drawn above it as a window manager would cut it, one of the print dialog and one of the whole
// screen with the YGS check window, to look at them (scripts/screenshot runs it so under Xvfb).
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "app/ozellikler.h"
#include "platform/text/codepage.h"
#include "platform/ui/caption_colour.h"
#include "platform/ui/design_font.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/scripted_dialogs.h"
#include "platform/ui/translation.h"
#include "platform/ui/twips.h"
#include "shell/ana.h"
#include "startup/baslat.h"
#include "startup/duzenler.h"
#include "startup/klasoru_hazirla.h"
#include "startup/optik_kayit.h"
#include "startup/tablo_olustur.h"
#include "support/bul.h"
#include "support/pencere_karsitligi.h"
#include "support/pencere_sigmasi.h"
#include "support/temp_folder.h"

namespace apptest {
namespace {

using sinav::SinavOgesi;

// Long names of a real class list: capitals with every Turkish letter that reaches above or
// below the line.
const char* const kAdlar[] = {"MÜŞERREF GÜLŞAH ÇAĞLAYANOĞLU", "İBRAHİM HALİL ÖZTÜRKMENOĞLU",
                              "ŞÜKRÜYE ÇİĞDEM KARAAĞAÇLIOĞLU"};

// A sheet whose every field is full: the name cut to its width, digits in the number fields,
// answers in the answer blocks.
startup::OptikKaydi DoluKagit(const startup::OptikDuzeni& d, int sira) {
  startup::OptikKaydi k(d.alanlar.size());
  for (size_t i = 0; i < d.alanlar.size(); ++i) {
    const int g = d.alanlar[i].genislik;
    if (int(i) == d.adAlani)
      k[i] = QString::fromUtf8(kAdlar[sira % 3]).left(g);
    else if (int(i) == d.kitapcikAlani)
      k[i] = QStringLiteral("B");
    else if (g <= 12)
      k[i] = QStringLiteral("98765432109").left(g).rightJustified(g, QLatin1Char('8'));
    else
      k[i] = QStringLiteral("ABCDE").repeated(g / 5 + 1).left(g);
  }
  return k;
}

// The first visible control whose name begins with `onek`.
QWidget* Ilk(QWidget* kok, const QString& onek) {
  for (QWidget* w : kok->findChildren<QWidget*>())
    if (w->objectName().startsWith(onek) && w->isVisible()) return w;
  return nullptr;
}

class PencereSigmasi : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // As the program starts.
    ui::InstallDesignFont();
    ui::InstallReadableSelection();
    ui::InstallQtTurkish(*QCoreApplication::instance());
  }

  static const QString& ResimKlasoru() {
    static const QString klasor = qEnvironmentVariable("SINAV_PENCERE_RESIMLERI");
    return klasor;
  }
  QString ResimYolu(const QString& adim, const QString& pencere) {
    QString ad =
        QStringLiteral("%1-%2 %3").arg(++resimNo, 2, 10, QLatin1Char('0')).arg(adim, pencere);
    ad.replace(QRegularExpression(QStringLiteral("[^\\w]+"), QRegularExpression::UseUnicodePropertiesOption),
               QStringLiteral("-"));
    return QDir(ResimKlasoru()).filePath(ad + QStringLiteral(".png"));
  }
  // The picture of a window, when pictures are asked for. Xvfb has no window manager: a window
  // gets its title drawn above it as one would, beside an icon and three buttons and cut in the
  // middle where the window is too narrow for it.
  void Resim(QWidget* w, const QString& adim) {
    if (ResimKlasoru().isEmpty()) return;
    const QPixmap icerik = w->grab();
    QFont kalin = w->font();
    kalin.setBold(true);
    const QFontMetrics olcu(kalin);
    const int serit = olcu.height() + 10, yer = std::max(0, icerik.width() - 140);
    QImage resim(icerik.width(), icerik.height() + serit, QImage::Format_RGB32);
    resim.fill(QColor(70, 70, 70));
    QPainter boya(&resim);
    boya.setFont(kalin);
    boya.setPen(Qt::white);
    boya.drawText(QRect(28, 0, yer, serit), Qt::AlignLeft | Qt::AlignVCenter,
                  olcu.elidedText(w->windowTitle(), Qt::ElideMiddle, yer));
    boya.drawPixmap(0, serit, icerik);
    boya.end();
    resim.save(ResimYolu(adim, w->objectName()));
  }
  // The whole screen, to see where the windows stand on it.
  void EkranResmi(const QString& adim) {
    if (ResimKlasoru().isEmpty()) return;
    QApplication::processEvents();
    ana->screen()->grabWindow(0).save(ResimYolu(adim, QStringLiteral("ekran")));
  }

  void SetUp() override {
    ASSERT_TRUE(klasor.ok());
    ASSERT_TRUE(startup::KlasoruHazirla(klasor.path()));
    const startup::BaslangicSonucu sonuc = startup::Baslat(oturum, klasor.path());
    ASSERT_TRUE(sonuc.tamam) << sonuc.Mesaj().toStdString();
    ana = std::make_unique<shell::Ana>(oturum);
    app::OzellikleriBagla(*ana);
    ana->resize(1024, 740);
    ana->show();
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != ana.get() && w->isVisible()) w->close();
    ana.reset();
  }

  template <typename T = QWidget>
  T* W(const char* ad) {
    return testsupport::Bul<T>(ana.get(), QString::fromLatin1(ad));
  }
  void Tikla(const char* ad) { QTest::mouseClick(W(ad), Qt::LeftButton); }

  // What is checked of each window the walk opens; here, that every text fits.
  virtual QStringList Incele(QWidget* w, const QString& ad) {
    return testsupport::SigmayanYazilar(w, ad);
  }

  // Every visible window, the main one with its task frames included.
  void Denetle(const QString& adim) {
    QApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) {
        bulunan << Incele(w, adim + " " + w->objectName());
        Resim(w, adim);
      }
  }
  // A modal window opened by `ac`: checked as it shows (after `hazirla`, when given), then closed.
  void ModalDenetle(const QString& adim, const std::function<void()>& ac, bool denetle = true,
                    const std::function<void(QWidget*)>& hazirla = {}) {
    bool goruldu = false;
    QTimer::singleShot(0, [&] {
      QWidget* m = QApplication::activeModalWidget();
      if (!m) return;
      goruldu = true;
      if (hazirla) hazirla(m);
      if (denetle) bulunan << Incele(m, adim + " " + m->objectName());
      Resim(m, adim);
      m->close();
    });
    ac();
    EXPECT_TRUE(goruldu) << adim.toStdString();
  }

  void SinavNoGir(SinavOgesi oge, const char* no) {
    ana->TurSec(oge);
    Denetle(QStringLiteral("sınav no"));
    W<QComboBox>("Combo12")->setEditText(QString::fromLatin1(no));
    Tikla("Command44");
  }
  // Closes the windows a step opened and lets the panels work again.
  void Kapat() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != ana.get() && w->isVisible()) w->close();
    for (QWidget* c : ana->Govde()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (c->objectName() != QLatin1String("Frame18") && c->objectName() != QLatin1String("Frame20") &&
          c->objectName() != QLatin1String("Image14") && c->objectName() != QLatin1String("Picture1"))
        c->hide();
    ana->MenuKilidiAc();
    QApplication::processEvents();
  }

  QString DosyaYaz(const startup::OptikDuzeni& d) {
    QFile f(klasor.file(d.ad + ".dat"));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    for (int i = 0; i < 3; ++i) f.write(text::ToCp1254(startup::SatirYap(d, DoluKagit(d, i))) + "\r\n");
    return f.fileName();
  }

  // Keys, constants, check screen with a full file (and its picker grid), lists.
  void TuruDenetle(SinavOgesi oge, const startup::OptikDuzeni* duzen) {
    const QString tur = sinav::OgeBasligi(oge);
    SinavNoGir(oge, "12");
    Denetle(tur);

    Tikla("Image23");
    Denetle(tur + " anahtar");
    if (QWidget* izgara = Ilk(ana.get(), QStringLiteral("Image28(")))
      ModalDenetle(tur + " tıklama ızgarası", [&] { QTest::mouseClick(izgara, Qt::LeftButton); });
    Kapat();

    Tikla("Image22");
    // The ÖSS and YGS forms add up their counts: every count at its widest, so that the greyed
    // totals show three digits.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && (w->objectName() == QLatin1String("frmSABITLER") ||
                             w->objectName() == QLatin1String("frmSABITY")))
        for (QLineEdit* kutu : w->findChildren<QLineEdit*>())
          if (kutu->objectName().startsWith(QLatin1String("txtFields(")) && kutu->isEnabled() &&
              kutu->maxLength() == 2)
            kutu->setText(QStringLiteral("99"));
    Denetle(tur + " sabitler");
    Kapat();

    if (duzen) {
      dialoglar->Text(DosyaYaz(*duzen));
      Tikla("Image25");
      if (oge == SinavOgesi::ygs) EkranResmi(tur + " kontrol");
      Denetle(tur + " kontrol");
      int tablolar = 0;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
          if (auto* grid = w->findChild<QWidget*>(QStringLiteral("Image11")); grid && grid->isVisible()) {
            ModalDenetle(tur + " son kontrol", [&] { QTest::mouseClick(grid, Qt::LeftButton); });
            ++tablolar;
          }
      EXPECT_EQ(tablolar, 1) << tur.toStdString() << ": the check screen's \"Tablo\"";
      Kapat();
    }

    Tikla("Image27");
    // LYS and TANI print from a chooser of their own, modal over the main window.
    const bool lys = oge == SinavOgesi::LYS1 || oge == SinavOgesi::LYS2 ||
                     oge == SinavOgesi::LYS3 || oge == SinavOgesi::LYS4;
    if (lys || oge == SinavOgesi::tani) {
      const QString secici = lys ? QStringLiteral("LYSKarneler") : QStringLiteral("TaniListe");
      bool acik = false;
      for (QWidget* w : QApplication::topLevelWidgets())
        acik = acik || (w->objectName() == secici && w->isVisible());
      EXPECT_TRUE(acik) << tur.toStdString() << ": \"Karne ve Listeler\" opens no " << secici.toStdString();
    }
    Denetle(tur + " listeler");
    Kapat();

    // The topic code list (modal) and the per-question topic entry of SBS and YGS.
    if (oge == SinavOgesi::ygs || oge == SinavOgesi::SBS) {
      ModalDenetle(tur + " konu kodları", [&] { Tikla("Label15"); });
      Tikla("Label40");
      Denetle(tur + " konu girişi");
      Kapat();
    }
  }

  // Opens every window and frame as a user does, checking each (Denetle) as it shows.
  void HepsiniGez();

  testsupport::TempFolder klasor;
  startup::Oturum oturum;
  ui::ScopedScriptedDialogs dialoglar;
  std::unique_ptr<shell::Ana> ana;
  QStringList bulunan;
  int resimNo = 0;
};

void PencereSigmasi::HepsiniGez() {
  Denetle(QStringLiteral("açılış"));
  TuruDenetle(SinavOgesi::OSS, &startup::OssOptikKaydi());
  TuruDenetle(SinavOgesi::ygs, &startup::YgsOptikKaydi());
  TuruDenetle(SinavOgesi::SBS, &startup::SbsOptikKaydi());
  const startup::OptikDuzeni dbs = startup::DbsOptikKaydi(oturum.ayarlar.OgrenciNoUzunlugu);
  TuruDenetle(SinavOgesi::DBS, &dbs);
  TuruDenetle(SinavOgesi::LYS1, &startup::Lys1OptikKaydi());
  TuruDenetle(SinavOgesi::LYS2, &startup::Lys2OptikKaydi());
  TuruDenetle(SinavOgesi::LYS3, &startup::Lys3OptikKaydi());
  TuruDenetle(SinavOgesi::LYS4, &startup::Lys4OptikKaydi());
  TuruDenetle(SinavOgesi::Fen, nullptr);
  {
    // The TANI chooser captions its lesson buttons with the exam's lesson names.
    auto sabit = oturum.VeriTabaniYgs->OpenRecordset(QStringLiteral("sabit7"));
    ASSERT_NE(sabit, nullptr);
    ASSERT_TRUE(sabit->AddNew().ok());
    sabit->Set(QStringLiteral("S_NO"), QStringLiteral("12"));
    const char* dersler[] = {"Türkçe", "Matematik", "Fen ve Teknoloji",
                             "T.C. İnkılap Tarihi ve Atatürkçülük"};
    for (int i = 0; i < 4; ++i)
      sabit->Set(QStringLiteral("Ders%1").arg(i + 1), QString::fromUtf8(dersler[i]));
    // Weights as a Turkish user types them, the widest the box takes among them.
    sabit->Set(QStringLiteral("KAT1"), 0.5f);
    sabit->Set(QStringLiteral("KAT2"), 1.125f);
    ASSERT_TRUE(sabit->Update().ok());
  }
  TuruDenetle(SinavOgesi::tani, &startup::TaniOptikKaydi());

  // A TANI run that takes its names from a student list holding none of its sheets' students:
  // the status line says so, whole.
  {
    db::Recordset& sabit7 = *oturum.TabloSabit7;
    sabit7.Requery();
    ASSERT_TRUE(sabit7.FindFirst({db::WhereEqual("S_NO", "12")}));
    ASSERT_TRUE(sabit7.Edit().ok());
    sabit7.Set(QStringLiteral("DY"), 4);
    // Every keyed lesson needs its count and weight, or the run stops before the file.
    for (const char* soru : {"TurSS", "MatSS", "FenSS", "SosSS"}) sabit7.Set(QString::fromLatin1(soru), 50);
    sabit7.Set(QStringLiteral("KAT3"), 1);
    sabit7.Set(QStringLiteral("KAT4"), 1);
    ASSERT_TRUE(sabit7.Update().ok());
    db::Recordset& cevap7 = *oturum.TabloCevap7;  // the key window above may have added the row
    cevap7.Requery();
    if (cevap7.RecordCount() > 0 && cevap7.FindFirst({db::WhereEqual("S_NO", "12")})) {
      ASSERT_TRUE(cevap7.Edit().ok());
    } else {
      ASSERT_TRUE(cevap7.AddNew().ok());
      cevap7.Set(QStringLiteral("S_NO"), QStringLiteral("12"));
    }
    for (const char* ders : {"Tur", "Mat", "Fen", "Sos"})
      for (const char* kitapcik : {"A", "B"})
        cevap7.Set(QString::fromLatin1(ders) + "Cev" + kitapcik,
                   QStringLiteral("ABCDE").repeated(10));
    ASSERT_TRUE(cevap7.Update().ok());
    auto ogrenci = oturum.VeriTabaniDbs->OpenRecordset(QStringLiteral("Ogrenci"));
    ASSERT_NE(ogrenci, nullptr);
    ASSERT_TRUE(ogrenci->AddNew().ok());
    ogrenci->Set(QStringLiteral("E_Grno"), QStringLiteral("801"));
    ogrenci->Set(QStringLiteral("E_DERNO"), QStringLiteral("98765"));
    ogrenci->Set(QStringLiteral("E_Adi"), QString::fromUtf8(kAdlar[0]));
    ASSERT_TRUE(ogrenci->Update().ok());
    ogrenci.reset();
    oturum.ayarlar.IsimlerDosyadan = true;
    SinavNoGir(SinavOgesi::tani, "12");
    dialoglar->Text(DosyaYaz(startup::TaniOptikKaydi()));
    Tikla("Image26");
    EXPECT_TRUE(W<QLabel>("staLabel")
                    ->text()
                    .contains(QString::fromUtf8("kağıdın öğrencisi öğrenci listesinde bulunamadı")))
        << W<QLabel>("staLabel")->text().toStdString() << " / "
        << dialoglar->messages().join('|').toStdString();
    Denetle(QStringLiteral("TANI değerlendirme"));
    oturum.ayarlar.IsimlerDosyadan = false;
    Kapat();
  }

  // The entries of the upper panel that open a window or frame of their own.
  SinavNoGir(SinavOgesi::OSS, "12");
  for (const char* giris : {"Label21", "Label52", "Label50(0)", "Label15", "Label38"}) {
    Tikla(giris);
    Denetle(QString::fromLatin1(giris));
    Kapat();
  }

  // "Puan Hesabı" of ÖSS and of SBS, every box as full as it gets.
  for (SinavOgesi oge : {SinavOgesi::OSS, SinavOgesi::SBS}) {
    SinavNoGir(oge, "12");
    Tikla("Label53");
    QWidget* cerceve = Ilk(ana.get(), oge == SinavOgesi::OSS ? QStringLiteral("Frame16") : QStringLiteral("Frame10"));
    ASSERT_NE(cerceve, nullptr) << "\"Puan Hesabı\" shows no frame";
    for (QLineEdit* kutu : cerceve->findChildren<QLineEdit*>())
      kutu->setText(kutu->maxLength() <= 5 ? QStringLiteral("-88,75") .left(5) : QStringLiteral("-888,888"));
    Denetle(QStringLiteral("Puan Hesabı"));
    Kapat();
  }

  // "Belli Bir Soruyu Yapamayan Öğrenciler" of SBS and ÖSS, from "Grafik ve Diğer Listeler",
  // showing its longest subject and a two-digit question.
  for (SinavOgesi oge : {SinavOgesi::SBS, SinavOgesi::OSS}) {
    const bool oss = oge == SinavOgesi::OSS;
    SinavNoGir(oge, "12");
    Tikla("Label50(0)");
    Tikla("Command79");
    QWidget* cerceve = W(oss ? "Frame12" : "Frame11");
    ASSERT_NE(cerceve, nullptr);
    EXPECT_TRUE(cerceve->isVisible()) << cerceve->objectName().toStdString();
    W<QComboBox>(oss ? "Combo8" : "Combo7")->setCurrentText(oss ? QStringLiteral("Sayısal - 2") : QStringLiteral("Sosyal Bilgiler"));
    W<QLineEdit>(oss ? "Text1(10)" : "Text1(9)")->setText(QStringLiteral("60"));
    Denetle(QStringLiteral("Yapamayan öğrenciler"));
    Kapat();
  }

  // The e-mail window of an evaluated SBS exam with its account file, the parents' address book
  // it opens, and the group names editor, each showing a full row.
  ASSERT_TRUE(startup::TabloOlustur(*oturum.VeriTabaniYgs, startup::SbsSonucDuzeni("fen12")).ok());
  {
    QFile ini(klasor.file("ePosta.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    for (const char* satir : {"ataturk.ortaokulu@meb.k12.tr", "smtp.meb.k12.tr", "587",
                              "ataturk.ortaokulu@meb.k12.tr", "2026 SBS Deneme Sınavı Sonucu", "1"})
      ini.write(text::ToCp1254(QString::fromUtf8(satir)) + "\r\n");
    auto veli = db::Database::Open(klasor.file("veli.mdb"));
    ASSERT_NE(veli, nullptr);
    auto rs = veli->OpenRecordset(QStringLiteral("veli"));
    ASSERT_NE(rs, nullptr);
    ASSERT_TRUE(rs->AddNew().ok());
    rs->Set(QStringLiteral("Derno"), QStringLiteral("12345"));
    rs->Set(QStringLiteral("Adi"), QString::fromUtf8("MÜŞERREF GÜLŞAH"));
    rs->Set(QStringLiteral("Soyadi"), QString::fromUtf8("ÇAĞLAYANOĞLU"));
    rs->Set(QStringLiteral("ePostasi"), QStringLiteral("muserref.caglayanoglu@example.com.tr"));
    ASSERT_TRUE(rs->Update().ok());
    auto gruplar = oturum.VeriTabaniYgs->OpenRecordset(QStringLiteral("Gruplar"));
    ASSERT_NE(gruplar, nullptr);
    ASSERT_TRUE(gruplar->AddNew().ok());
    gruplar->Set(QStringLiteral("E_GrNo"), QStringLiteral("801"));
    gruplar->Set(QStringLiteral("E_GrAd"), QString::fromUtf8("8-Ç ŞUBESİ FEN VE TEKNOLOJİ GRUBU"));
    ASSERT_TRUE(gruplar->Update().ok());
  }
  auto ilkKayit = [](QWidget* m) {
    QTest::mouseClick(testsupport::Bul(m, QStringLiteral("Image2")), Qt::LeftButton);
  };
  SinavNoGir(SinavOgesi::SBS, "12");
  Tikla("Label50(1)");
  QWidget* ePosta = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("ePosta") && w->isVisible()) ePosta = w;
  ASSERT_NE(ePosta, nullptr) << "\"e-Posta gönderimi\" opens no window";
  EXPECT_EQ(testsupport::Bul<QLineEdit>(ePosta, QStringLiteral("Text1(0)"))->text(),
            QStringLiteral("ataturk.ortaokulu@meb.k12.tr"));
  Denetle(QStringLiteral("e-Posta gönderimi"));
  ModalDenetle(QStringLiteral("Veli Bilgi Girişi"),
               [&] { QTest::mouseClick(testsupport::Bul(ePosta, QStringLiteral("Command3")), Qt::LeftButton); },
               true, ilkKayit);
  Kapat();
  ModalDenetle(QStringLiteral("Grup Bilgi Girişi"), [&] { Tikla("Label9"); }, true, ilkKayit);
  Kapat();

  // "Detaylı Karne" of SBS over a year of exams, one of them picked.
  for (int i = 0; i < 12; ++i) {
    db::Recordset* sabit1 = oturum.TabloSabit1.get();
    ASSERT_NE(sabit1, nullptr);
    ASSERT_TRUE(sabit1->AddNew().ok());
    sabit1->Set(QStringLiteral("s_no"), QString::number(1230 + i));
    sabit1->Set(QStringLiteral("tarih"), QDate(2026, 1, 10).addMonths(i).toString(QStringLiteral("dd.MM.yyyy")));
    ASSERT_TRUE(sabit1->Update().ok());
  }
  SinavNoGir(SinavOgesi::SBS, "12");
  Tikla("Label51");
  W<QListWidget>("List1")->setCurrentRow(0);
  Tikla("Command8");
  // Both lists with a row selected, as the user sees them while picking.
  W<QListWidget>("List1")->setCurrentRow(0);
  W<QListWidget>("List2")->setCurrentRow(0);
  Denetle(QStringLiteral("Detaylı Karne"));
  Kapat();

  // A short message in the program's own box, as wide as its title.
  {
    std::unique_ptr<ui::DialogService> betik = ui::InstallDialogs(nullptr);
    ModalDenetle(QStringLiteral("kısa mesaj"), [&] {
      ui::Mesaj(ana.get(), QString::fromUtf8("Dosya aktarma işlemi sona erdi"));
    });
    ui::InstallDialogs(std::move(betik));
  }

  // Qt's own print dialog, in Turkish: only pictured, its layout is Qt's.
  if (qEnvironmentVariableIsSet("SINAV_PENCERE_RESIMLERI")) {
    QPrinter yazici;
    QPrintDialog diyalog(&yazici, ana.get());
    ModalDenetle(QStringLiteral("yazdır"), [&] { diyalog.exec(); }, false);
  }
}

TEST_F(PencereSigmasi, EveryTextOfEveryWindowFits) {
  HepsiniGez();
  bulunan.removeDuplicates();
  EXPECT_TRUE(bulunan.isEmpty()) << bulunan.size() << " findings:\n"
                                 << bulunan.join('\n').toStdString();
}

// The same walk, reading colours: every caption, check box and read-only box must stand out from
// what it is painted on by 4.5:1, except the few pairs the windows are designed with.
class PencereKarsitligi : public PencereSigmasi {
 protected:
  QStringList Incele(QWidget* w, const QString& ad) override {
    // Yellow captions on grounds of the design, kept as the users know them.
    const QColor sari(255, 255, 0);
    auto zemin = [](unsigned bgr) { return ui::BgrColor(bgr); };
    std::vector<testsupport::IzinliRenkCifti> tasarlanan = {
        {"frmSABITLER", sari, zemin(0x0080FF)},  // ÖSS constants
        {"frmSABITY", sari, zemin(0x808000)},    // YGS constants
        {"Frame23", sari, zemin(0x808000)},      // YGS key frame
        {"frmKonularY", sari, zemin(0x808000)},  // YGS topic codes
        {"KonuGirisY", sari, zemin(0x808000)},   // YGS topic entry
        {"KonuGiris", sari, zemin(0x0000FF)},    // SBS topic entry
        {"frmSABITL3", sari, zemin(0x808080)},   // LYS3 and LYS4 constants
        {"frmSABITL4", sari, zemin(0x00C0C0)},
        {"frmLYS1Kontrol", sari, zemin(0x00C000)},  // LYS1 and LYS3 check windows
        {"frmLYS3Kontrol", sari, zemin(0x808080)},
        {"LYSKarneler", sari, zemin(0x00C000)},  // the LYS chooser's sort caption
        {"LYSKarneler", sari, zemin(0x808080)},
        {"LYSKarneler", sari, zemin(0x00C0C0)},
    };
    // The exam-number frame and its note: yellow on the colour of each type.
    for (unsigned tur : {0x0080FFu, 0x808000u, 0x00C000u, 0x808080u, 0x00C0C0u, 0xC0C000u})
      for (const char* cerceve : {"Frame13", "Label8"})
        tasarlanan.push_back({cerceve, sari, zemin(tur)});
    for (QAbstractItemView* v : w->findChildren<QAbstractItemView*>())
      if (v->isVisible() && v->selectionModel() && v->selectionModel()->hasSelection())
        seciliSatirlar << w->objectName() + "/" + v->objectName();
    return testsupport::OkunmayanYazilar(w, ad, tasarlanan);
  }
  QStringList seciliSatirlar;  // window/view of every list the walk saw with a row selected
};

TEST_F(PencereKarsitligi, EveryTextOfEveryWindowReads) {
  HepsiniGez();
  bulunan.removeDuplicates();
  EXPECT_TRUE(bulunan.isEmpty()) << bulunan.size() << " findings:\n" << bulunan.join('\n').toStdString();
  // The picker tables of the check screens and the "Detaylı Karne" list were read with a row
  // selected.
  for (const char* liste : {"FrmGrid/grdDataGrid", "FrmGridF/grdDataGrid", "FrmGridY/grdDataGrid",
                            "FrmGridD/grdDataGrid", "Ana/List1", "Ana/List2"})
    EXPECT_TRUE(seciliSatirlar.contains(QString::fromLatin1(liste)))
        << liste
        << " not seen with a selected row; seen: " << seciliSatirlar.join(' ').toStdString();
}

}  // namespace
}  // namespace apptest
