// The windows of the program, opened the way a user opens them from a main window that stands
// off the screen's middle: each whose place is given stands centred on the main window's screen,
// not on the main window and not at a corner; one whose place the system would choose stands
// centred on the main window. Every one stands wholly on the screen, pushed in from its edge
// when the main window stands near it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/ozellikler.h"
#include "platform/text/codepage.h"
#include "platform/ui/scripted_dialogs.h"
#include "shell/ana.h"
#include "startup/baslat.h"
#include "startup/duzenler.h"
#include "startup/klasoru_hazirla.h"
#include "startup/optik_kayit.h"
#include "startup/tablo_olustur.h"
#include "support/bul.h"
#include "support/temp_folder.h"

namespace apptest {
namespace {

using sinav::SinavOgesi;

enum class Merkez { Ekran, AnaPencere };

// Off the middle of the 1280 x 1024 test screen, so that centring on the main window and
// centring on the screen differ; and near its lower right corner.
const QRect kAnaPencere(0, 0, 1000, 740);
const QRect kKosedekiAnaPencere(700, 560, 560, 440);

struct Acilis {
  const char* pencere;                             // objectName of the window
  std::optional<SinavOgesi> tur;                   // chosen with exam number "12" first
  const char* giris;                               // the entry clicked on the main window
  const startup::OptikDuzeni* kagitlar = nullptr;  // the reader file "Kontrol" asks for
  Merkez merkez = Merkez::Ekran;
  QRect ana = kAnaPencere;
};

void PrintTo(const Acilis& a, std::ostream* os) { *os << a.pencere; }

// Where a window of frame size `boyut` centred on `alan` stands once pushed wholly onto `ekran`.
QRect Ortala(const QSize& boyut, const QRect& alan, const QRect& ekran) {
  QRect r(QPoint(0, 0), boyut);
  r.moveCenter(alan.center());
  r.moveLeft(std::max(ekran.left(), std::min(r.left(), ekran.right() + 1 - r.width())));
  r.moveTop(std::max(ekran.top(), std::min(r.top(), ekran.bottom() + 1 - r.height())));
  return r;
}

// A seeded program folder with its main window and every feature wired in.
class PencereOrtami : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(klasor.ok());
    ASSERT_TRUE(startup::KlasoruHazirla(klasor.path()));
    const startup::BaslangicSonucu sonuc = startup::Baslat(oturum, klasor.path());
    ASSERT_TRUE(sonuc.tamam) << sonuc.Mesaj().toStdString();
    ASSERT_TRUE(
        startup::TabloOlustur(*oturum.VeriTabaniYgs, startup::SbsSonucDuzeni("fen12")).ok());
    ana = std::make_unique<shell::Ana>(oturum);
    app::OzellikleriBagla(*ana);
  }
  void AnaPencereyiAc(const QRect& yer) {
    ana->setGeometry(yer);
    ana->show();
    QApplication::processEvents();
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != ana.get() && w->isVisible()) w->close();
    ana.reset();
  }

  void Tikla(const char* ad) {
    QTest::mouseClick(testsupport::Bul(ana.get(), QString::fromLatin1(ad)), Qt::LeftButton);
  }

  QString KagitDosyasi(const startup::OptikDuzeni& d) {
    QFile f(klasor.file(d.ad + ".dat"));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    startup::OptikKaydi k(d.alanlar.size());
    for (size_t i = 0; i < d.alanlar.size(); ++i)
      k[i] = QString(d.alanlar[i].genislik, QLatin1Char('1'));
    f.write(text::ToCp1254(startup::SatirYap(d, k)) + "\r\n");
    return f.fileName();
  }

  testsupport::TempFolder klasor;
  startup::Oturum oturum;
  ui::ScopedScriptedDialogs dialoglar;
  std::unique_ptr<shell::Ana> ana;
};

class PencereYeri : public PencereOrtami, public ::testing::WithParamInterface<Acilis> {};

TEST_P(PencereYeri, OpensCentredWhollyOnTheScreen) {
  const Acilis& a = GetParam();
  AnaPencereyiAc(a.ana);
  if (a.tur) {
    ana->TurSec(*a.tur);
    testsupport::Bul<QComboBox>(ana.get(), QStringLiteral("Combo12"))
        ->setEditText(QStringLiteral("12"));
    Tikla("Command44");
  } else {
    Tikla("Command45");  // no exam number: the first pass ends and the panels unlock
  }
  if (a.kagitlar) dialoglar->Text(KagitDosyasi(*a.kagitlar));

  const QString ad = QString::fromLatin1(a.pencere);
  std::optional<QRect> yer;
  const auto bak = [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == ad && w->isVisible() && !yer) {
        yer = w->frameGeometry();
        if (w == QApplication::activeModalWidget()) w->close();
      }
  };
  // A modal window is looked at from inside its own loop; a modeless one once the click returns.
  QTimer::singleShot(0, bak);
  Tikla(a.giris);
  QApplication::processEvents();
  bak();
  ASSERT_TRUE(yer) << a.pencere << " did not open";
  const QRect ekran = ana->screen()->availableGeometry();
  const QRect beklenen =
      Ortala(yer->size(), a.merkez == Merkez::Ekran ? ekran : ana->frameGeometry(), ekran);
  const auto nerede = [&] {
    return std::to_string(yer->x()) + "," + std::to_string(yer->y()) + " (" +
           std::to_string(yer->width()) + " x " + std::to_string(yer->height()) + ")";
  };
  EXPECT_LE((yer->center() - beklenen.center()).manhattanLength(), 4)
      << a.pencere << " stands at " << nerede();
  EXPECT_TRUE(ekran.contains(*yer)) << a.pencere << " stands partly off the screen at " << nerede();
}

// The YGS check window's "Dosya Aç", the real dialog: over the window, wholly on the screen.
TEST_F(PencereYeri, TheYgsCheckWindowsFileDialogStandsOverItOnTheScreen) {
  AnaPencereyiAc(kKosedekiAnaPencere);
  ana->TurSec(SinavOgesi::ygs);
  testsupport::Bul<QComboBox>(ana.get(), QStringLiteral("Combo12"))
      ->setEditText(QStringLiteral("12"));
  Tikla("Command44");
  std::unique_ptr<ui::DialogService> betik = ui::InstallDialogs(nullptr);
  std::optional<QRect> pencere, diyalog;
  // Looked at from inside the dialog's own loop, once it is up.
  std::function<void(int)> bak = [&](int kalan) {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!d || !d->isVisible()) {
      if (kalan > 0) QTimer::singleShot(0, [&bak, kalan] { bak(kalan - 1); });
      return;
    }
    diyalog = d->frameGeometry();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QLatin1String("frmYGSKontrol")) pencere = w->frameGeometry();
    d->reject();
  };
  QTimer::singleShot(0, [&bak] { bak(1000); });
  Tikla("Image25");
  QApplication::processEvents();
  ui::InstallDialogs(std::move(betik));
  ASSERT_TRUE(pencere && diyalog) << "no file dialog over the check window";
  const QRect ekran = ana->screen()->availableGeometry();
  EXPECT_TRUE(ekran.contains(*pencere));
  EXPECT_TRUE(ekran.contains(*diyalog))
      << diyalog->x() << "," << diyalog->y() << " " << diyalog->width() << "x" << diyalog->height()
      << " screen " << ekran.width() << "x" << ekran.height() << " window " << pencere->x() << ","
      << pencere->y() << " " << pencere->width() << "x" << pencere->height();
  EXPECT_LE(
      (diyalog->center() - Ortala(diyalog->size(), *pencere, ekran).center()).manhattanLength(),
      40);
}

// A prompt or box a window opens over itself, with the real dialogs: centred on that window as
// the user sees it once it stands in place, a maximized viewer's first prompt too.
struct SahipliSoru {
  const char* ad;
  SinavOgesi tur;
  std::vector<const char*> tiklamalar;  // on the main window and what it opens, in order
  const char* sahip;                    // objectName of the window the prompt belongs to
};

void PrintTo(const SahipliSoru& s, std::ostream* os) { *os << s.ad; }

class SahibinOrtasinda : public PencereOrtami, public ::testing::WithParamInterface<SahipliSoru> {};

TEST_P(SahibinOrtasinda, APromptStandsCentredOnItsOwner) {
  const SahipliSoru& s = GetParam();
  // An evaluated ÖSS exam 12 for the printed card; the LYS exam stays unevaluated.
  ASSERT_TRUE(startup::TabloOlustur(*oturum.VeriTabaniYgs, startup::OssSonucDuzeni("oss12")).ok());
  AnaPencereyiAc(kAnaPencere);
  ana->TurSec(s.tur);
  testsupport::Bul<QComboBox>(ana.get(), QStringLiteral("Combo12"))
      ->setEditText(QStringLiteral("12"));
  Tikla("Command44");
  std::unique_ptr<ui::DialogService> betik = ui::InstallDialogs(nullptr);
  // Every prompt is closed from inside its own loop; the first one's place is kept.
  std::optional<QRect> soru;
  QTimer bakici;
  QObject::connect(&bakici, &QTimer::timeout, [&] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || !w->isVisible() || !(qobject_cast<QInputDialog*>(w) || qobject_cast<QMessageBox*>(w)))
      return;
    if (!soru) soru = w->frameGeometry();
    static_cast<QDialog*>(w)->reject();
  });
  bakici.start(0);
  // The control of that name the user sees: the main window's frames carry hidden namesakes.
  for (const char* ad : s.tiklamalar) {
    QWidget* gorunen = nullptr;
    for (QWidget* w : ana->findChildren<QWidget*>(QString::fromLatin1(ad)))
      if (w->isVisible()) gorunen = w;
    ASSERT_NE(gorunen, nullptr) << ad;
    QTest::mouseClick(gorunen, Qt::LeftButton);
  }
  bakici.stop();
  QApplication::processEvents();
  ui::InstallDialogs(std::move(betik));
  ASSERT_TRUE(soru) << "no prompt";
  QWidget* sahip = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String(s.sahip) && w->isVisible()) sahip = w;
  ASSERT_NE(sahip, nullptr) << s.sahip << " is not open";
  const QRect ekran = ana->screen()->availableGeometry();
  const QRect beklenen = Ortala(soru->size(), sahip->frameGeometry(), ekran);
  EXPECT_LE((soru->center() - beklenen.center()).manhattanLength(), 4)
      << s.ad << " stands at " << soru->x() << "," << soru->y() << " (" << soru->width() << " x "
      << soru->height() << "), its owner at " << sahip->x() << "," << sahip->y() << " ("
      << sahip->width() << " x " << sahip->height() << ")";
  EXPECT_TRUE(ekran.contains(*soru));
}

INSTANTIATE_TEST_SUITE_P(
    Sorular, SahibinOrtasinda,
    ::testing::Values(
        SahipliSoru{"matbu_karne", SinavOgesi::OSS, {"Image27", "Command21"}, "PreKarneMatbu"},
        SahipliSoru{"lys_listesi", SinavOgesi::LYS1, {"Image27", "Command88(0)"}, "LYSKarneler"}),
    [](const auto& info) { return std::string(info.param.ad); });

const startup::OptikDuzeni kDbs = startup::DbsOptikKaydi(5);

INSTANTIATE_TEST_SUITE_P(
    Pencereler, PencereYeri,
    ::testing::Values(
        Acilis{"frmSABITY", SinavOgesi::ygs, "Image22"},
        Acilis{"frmSABITd", SinavOgesi::DBS, "Image22"},
        Acilis{"frmSABITL1", SinavOgesi::LYS1, "Image22"},
        Acilis{"TaniSabit", SinavOgesi::tani, "Image22"},
        Acilis{"frmOSGECICI", SinavOgesi::SBS, "Image25", &startup::SbsOptikKaydi()},
        Acilis{"frmDBSGECICI", SinavOgesi::DBS, "Image25", &kDbs},
        Acilis{"frmLYS2Kontrol", SinavOgesi::LYS2, "Image25", &startup::Lys2OptikKaydi()},
        Acilis{"frmTaniKontrol", SinavOgesi::tani, "Image25", &startup::TaniOptikKaydi()},
        Acilis{"LYSCevap", SinavOgesi::LYS3, "Image23"},
        Acilis{"TaniCevap", SinavOgesi::tani, "Image23"},
        Acilis{"LYSKarneler", SinavOgesi::LYS1, "Image27"},
        Acilis{"TaniListe", SinavOgesi::tani, "Image27"},
        Acilis{"frmKonular", SinavOgesi::SBS, "Label15"},
        Acilis{"frmKonularY", SinavOgesi::ygs, "Label15"},
        Acilis{"KonuGiris", SinavOgesi::SBS, "Label40"},
        Acilis{"KonuGirisY", SinavOgesi::ygs, "Label40"},
        Acilis{"ePosta", SinavOgesi::SBS, "Label50(1)"},
        Acilis{"frmGruplar", SinavOgesi::SBS, "Label9"},
        Acilis{"transfer", std::nullopt, "Label38"},
        // Left to the system, the YGS check window opened at a corner with its lower edge off
        // the screen.
        Acilis{"frmYGSKontrol", SinavOgesi::ygs, "Image25", &startup::YgsOptikKaydi(),
               Merkez::AnaPencere},
        Acilis{"frmYGSKontrol", SinavOgesi::ygs, "Image25", &startup::YgsOptikKaydi(),
               Merkez::AnaPencere, kKosedekiAnaPencere},
        Acilis{"frmSABITY", SinavOgesi::ygs, "Image22", nullptr, Merkez::Ekran,
               kKosedekiAnaPencere}),
    [](const auto& info) {
      return std::string(info.param.pencere) + (info.param.ana == kAnaPencere ? "" : "_kosede");
    });

}  // namespace
}  // namespace apptest
