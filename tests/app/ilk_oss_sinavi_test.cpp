// The first ÖSS exam of an empty program folder, as a school types it on its first day: exam 1,
// its constants typed and "Hesapla"d, saved, its keys typed, the reader file evaluated, then the
// printed-form card. Every count the constants form saved prints on the card in the same
// session, without a new choice of the exam number or a restart.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/ozellikler.h"
#include "platform/report/preview_window.h"
#include "platform/report/viewer.h"
#include "platform/ui/scripted_dialogs.h"
#include "shell/ana.h"
#include "startup/baslat.h"
#include "startup/klasoru_hazirla.h"
#include "support/bul.h"
#include "support/oss_kagitlari.h"
#include "support/temp_folder.h"

namespace apptest {
namespace {

QWidget* AcikPencere(const char* ad) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String(ad) && w->isVisible()) return w;
  return nullptr;
}

class IlkOssSinavi : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(klasor.ok());
    ASSERT_TRUE(startup::KlasoruHazirla(klasor.path()));
    const startup::BaslangicSonucu sonuc = startup::Baslat(oturum, klasor.path());
    ASSERT_TRUE(sonuc.tamam) << sonuc.Mesaj().toStdString();
    oturum.ayarlar.IlkSinavTuru = 1;
    ana = std::make_unique<shell::Ana>(oturum);
    app::OzellikleriBagla(*ana);
    ana->show();
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != ana.get() && w->isVisible()) w->close();
    ana.reset();
  }

  void Tikla(QObject* kok, const char* ad) {
    QTest::mouseClick(testsupport::Bul(kok, QString::fromLatin1(ad)), Qt::LeftButton);
  }
  void Yaz(QObject* kok, int kutu, const QString& metin) {
    auto* e = testsupport::Bul<QLineEdit>(kok, QString("txtFields(%1)").arg(kutu));
    e->clear();
    QTest::keyClicks(e, metin);
  }

  // Three sheets of booklet A in group 1.
  QString DosyaYaz() {
    const QString dosya = testsupport::UcOssKagidiYaz(klasor.file("sinav.dat"));
    EXPECT_FALSE(dosya.isEmpty());
    return dosya;
  }

  testsupport::TempFolder klasor;
  startup::Oturum oturum;
  ui::ScopedScriptedDialogs dialoglar;
  std::unique_ptr<shell::Ana> ana;
};

TEST_F(IlkOssSinavi, ThePrintedCardCarriesEverySavedCount) {
  ASSERT_TRUE(testsupport::Bul(ana.get(), "Frame13")->isVisible());
  testsupport::Bul<QComboBox>(ana.get(), "Combo12")->setEditText("1");
  Tikla(ana.get(), "Command44");
  ASSERT_EQ(ana->Baglam().SinavNoOSS, "1");

  // The constants: date, penalty, each test's mean and deviation, "Hesapla", every count.
  Tikla(ana.get(), "Image22");
  QWidget* sabitler = AcikPencere("frmSABITLER");
  ASSERT_NE(sabitler, nullptr);
  Yaz(sabitler, 13, "05.03.2009");
  Yaz(sabitler, 10, "4");
  const int testler[8][2] = {{20, 19}, {24, 23}, {22, 21}, {26, 25},
                             {67, 66}, {71, 70}, {69, 68}, {73, 72}};
  for (const auto& [ortalama, sapma] : testler) {
    Yaz(sabitler, ortalama, "10");
    Yaz(sabitler, sapma, "5");
  }
  Tikla(sabitler, "Command5");
  // Part 1: Matematik, Geometri, Fizik, Kimya, Biyoloji, Türkçe, Tarih, Coğrafya, Felsefe.
  // Part 2: Matematik, Geometri, Fizik, Kimya, Biyoloji, Türk D.E., T.Coğ, Psikoloji, Tarih,
  // Ü.Coğ, Sosyoloji, Mantık.
  const std::pair<int, const char*> sayilar[] = {
      {1, "20"},  {80, "5"},  {2, "7"},   {3, "6"},   {4, "4"},   {6, "30"},  {7, "8"},
      {8, "9"},   {9, "3"},   {49, "15"}, {59, "6"},  {50, "11"}, {51, "10"}, {52, "9"},
      {54, "21"}, {55, "12"}, {56, "4"},  {57, "13"}, {58, "5"},  {60, "3"},  {61, "2"}};
  for (const auto& [kutu, metin] : sayilar) Yaz(sabitler, kutu, metin);
  Tikla(sabitler, "Command1");
  ASSERT_EQ(AcikPencere("frmSABITLER"), nullptr) << dialoglar->messages().join('|').toStdString();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // The keys of booklet A, typed into the key frame.
  Tikla(ana.get(), "Image23");
  QWidget* anahtar = testsupport::Bul(ana.get(), "Frame1");
  ASSERT_TRUE(anahtar && anahtar->isVisible());
  Yaz(anahtar, 0, "ABCD");
  Yaz(anahtar, 2, "ABCD");
  Tikla(anahtar, "Command1");
  Tikla(anahtar, "Command2");

  dialoglar->Text(DosyaYaz());
  Tikla(ana.get(), "Image26");
  ASSERT_EQ(testsupport::Bul<QLabel>(ana.get(), "staLabel")->text(),
            QStringLiteral("Değerlendirme işlemi tamamlandı. "))
      << dialoglar->messages().join(" | ").toStdString();

  dialoglar->clear();
  Tikla(ana.get(), "Image27");
  Tikla(ana.get(), "Command21");
  report::PreviewWindow* karne = report::PreviewWindow::Find("PreKarneMatbu");
  ASSERT_NE(karne, nullptr) << dialoglar->messages().join(" | ").toStdString();
  const report::ReportLayout& l = karne->viewer()->Layout();
  const struct {
    const char* nesne;
    const char* sayi;
  } beklenen[] = {
      {"Field70", "30"},   // part 1 Türkçe
      {"Field96", "92"},   // part 1 total
      {"Field148", "21"},  // part 2 Türk D.E.
      {"Field149", "12"},  // T.Coğ
      {"Field150", "4"},   // Psikoloji
      {"Field156", "6"},   // Geometri
      {"Field157", "11"},  // Fizik
      {"Field158", "10"},  // Kimya
      {"Field159", "9"},   // Biyoloji
      {"Field93", "37"},   // part 2 Türk D.E., T.Coğ and Psikoloji
      {"Field97", "111"},  // part 2 total
  };
  for (const auto& b : beklenen) {
    const QStringList metinler = l.Texts(QString::fromLatin1(b.nesne));
    ASSERT_EQ(metinler.size(), 3) << b.nesne;
    for (const QString& m : metinler)
      EXPECT_EQ(m.trimmed(), QString::fromLatin1(b.sayi)) << b.nesne;
  }
}

}  // namespace
}  // namespace apptest
