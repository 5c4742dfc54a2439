// Every window built of picture buttons with captions beside them: a caption shows exactly
// while its picture shows, and a click on the caption does what a click on the picture does.
// Each window is driven by its captions alone through a new row and its save, and what was
// typed must be stored.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "admin/frm_gruplar.h"
#include "mail/frm_veli.h"
#include "platform/db/database.h"
#include "platform/ui/clickable_label.h"
#include "platform/ui/scripted_dialogs.h"
#include "startup/klasoru_hazirla.h"
#include "startup/konu_tablolari.h"
#include "support/bul.h"
#include "support/oturum_testi.h"
#include "support/sahte_kabuk.h"
#include "topics/kod_girisi.h"
#include "topics/konu_gorevleri.h"

namespace apptest {
namespace {

using testsupport::Bul;

// What the steps of a table row get to work with: the folder that holds the databases, and a shell
// that stays owned by the fixture. SetUp fills both, so the pointer is good only until TearDown.
struct Ortam {
  QString klasor;
  testsupport::SahteKabuk* kabuk;
};

// One window under test, described as data. `ac` builds the window, `kaydet` drives it through a
// callback that clicks a caption by its text, and `saklanan` reads back what `beklenen` must
// equal. The rows are made when the suite is instantiated, before any fixture exists, so the
// folder and the shell can only come in as arguments.
struct BaslikliPencere {
  const char* ad;
  std::function<QWidget*(Ortam&)> ac;  // the window, shown; the test owns it
  // Picture and the text of its caption.
  std::vector<std::pair<const char*, const char*>> resimler;
  // The row the steps store, as the check below reads it back.
  std::function<void(QWidget*, const std::function<void(const char*)>& baslikTikla)> kaydet;
  // Called while the window is still open, after the last click.
  std::function<QStringList(const Ortam&)> saklanan;
  QStringList beklenen;
};

// GoogleTest finds this overload by the argument's namespace and prints the name instead of the
// struct's bytes.
void PrintTo(const BaslikliPencere& p, std::ostream* os) { *os << p.ad; }

// Reads the table through a database opened here, not through the window's own objects. A row
// becomes its fields joined with '|': Derno 00123 and Adi AYŞE give "00123|AYŞE". A database or
// table that does not open gives one bracketed text, so the failed comparison shows the reason
// instead of an empty list.
QStringList Satirlar(const QString& yol, const QString& tablo, const QStringList& alanlar) {
  QStringList out;
  auto v = db::Database::Open(yol);
  if (!v) return {"(açılamadı)"};
  auto rs = v->OpenRecordset(tablo);
  if (!rs) return {"(tablo yok)"};
  for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) {
    QStringList s;
    for (const QString& a : alanlar) s << rs->Get(a).toString();
    out << s.join('|');
  }
  return out;
}

// The record editors and the topic list editors: a new row through "Yeni Kayıt", then "Kaydet".
const std::vector<std::pair<const char*, const char*>> kDuzenleyiciResimleri = {
    {"Image2", "İlk Kayıt"}, {"Image3", "Önceki"},  {"Image4", "Sonraki"},
    {"Image5", "Son Kayıt"}, {"Image6", "Ara"},     {"Image7", "Yeni Kayıt"},
    {"Image8", "Kaydet"},    {"Image9", "Temizle"}, {"Image10", "Sil"},
    {"Image1", "Çıkış"}};

// The number goes into box 1 and the name into box 0, the reverse of the argument order. The boxes
// are filled directly; the two button actions go through the captions.
void YeniSatir(QWidget* w, const std::function<void(const char*)>& tikla, const QString& no,
               const QString& ad) {
  tikla("Yeni Kayıt");
  Bul<QLineEdit>(w, QStringLiteral("txtFields(1)"))->setText(no);
  Bul<QLineEdit>(w, QStringLiteral("txtFields(0)"))->setText(ad);
  tikla("Kaydet");
}

// A child counts as visible only once its window is shown, so the window is shown and pending
// events are run before the test compares anything.
QWidget* Goster(QWidget* w) {
  w->show();
  QApplication::processEvents();
  return w;
}

// Four editors share the picture list and YeniSatir; KonuGirisY brings its own pictures and steps.
std::vector<BaslikliPencere> Pencereler() {
  std::vector<BaslikliPencere> p;
  p.push_back({"frmVeli",
               [](Ortam& o) {
                 // veli.mdb is set up before the window is built on the folder.
                 EXPECT_TRUE(startup::VeritabaniKur(QDir(o.klasor).filePath("veli.mdb"),
                                                    startup::Veritabani::Veli)
                                 .ok());
                 return Goster(new mail::frmVeli(o.klasor, nullptr));
               },
               kDuzenleyiciResimleri,
               [](QWidget* w, const auto& tikla) {
                 // The leading zeros matter: a number kept as an integer would come back as 123
                 // and fail the comparison.
                 YeniSatir(w, tikla, QStringLiteral("00123"), QStringLiteral("AYŞE"));
               },
               [](const Ortam& o) {
                 return Satirlar(QDir(o.klasor).filePath("veli.mdb"), "veli", {"Derno", "Adi"});
               },
               {"00123|AYŞE"}});
  p.push_back(
      {"frmGruplar",
       [](Ortam& o) { return Goster(new admin::frmGruplar(o.klasor, nullptr)); },
       kDuzenleyiciResimleri,
       [](QWidget* w, const auto& tikla) {
         YeniSatir(w, tikla, QStringLiteral("801"), QStringLiteral("8-A"));
       },
       [](const Ortam& o) {
         return Satirlar(QDir(o.klasor).filePath("ygs.mdb"), "Gruplar", {"E_GrNo", "E_GrAd"});
       },
       {"801|8-A"}});
  // One class serves both topic editors, and the flag picks the definition and the table. The
  // lambdas capture it by value because they run long after the loop has ended.
  for (const bool ygs : {false, true}) {
    auto resimler = kDuzenleyiciResimleri;
    resimler.push_back({"Image11", "Tablo"});
    p.push_back({ygs ? "frmKonularY" : "frmKonular",
                 [ygs](Ortam& o) {
                   return Goster(
                       new topics::KodGirisi(nullptr, QDir(o.klasor).filePath("ygs.mdb"),
                                             ygs ? topics::frmKonularY() : topics::frmKonular()));
                 },
                 resimler,
                 [](QWidget* w, const auto& tikla) {
                   YeniSatir(w, tikla, QStringLiteral("Q7"), QStringLiteral("Kümeler"));
                 },
                 [ygs](const Ortam& o) {
                   QStringList s = Satirlar(QDir(o.klasor).filePath("ygs.mdb"),
                                            ygs ? "KonularY" : "Konular", {"E_GrNo", "E_GrAd"});
                   // Keeps the rows containing "Q7|", so other topics in the table do not disturb
                   // the comparison.
                   return s.filter(QStringLiteral("Q7|"));
                 },
                 {"Q7|Kümeler"}});
  }
  // The question topic entry: a topic chosen for question 1, then "Kaydet (F2)".
  p.push_back(
      {"KonuGirisY",
       [](Ortam& o) -> QWidget* {
         // The topic, the exam number 12 and the table KonuY12 are all in place before the window
         // opens. The chain stops at the first step that fails, and the expectation reports it.
         auto rs = o.kabuk->Oturum().VeriTabaniYgs->OpenRecordset(QStringLiteral("KonularY"));
         EXPECT_TRUE(rs && rs->AddNew().ok() && rs->Set("E_GrNo", "2").ok() &&
                     rs->Set("E_GrAd", "Paragraf").ok() && rs->Set("E_Ders", "Türkçe").ok() &&
                     rs->Update().ok());
         o.kabuk->baglam.SinavNoYGS = QStringLiteral("12");
         EXPECT_TRUE(startup::KonuYTablosuOlustur(*o.kabuk->Oturum().VeriTabaniYgs, "12").ok());
         topics::GorevleriKaydet(*o.kabuk);
         o.kabuk->MenuKilitle();
         o.kabuk->gorevler.KonuGirisY();
         // The call's result is not used; the window is found by its object name under the shell's
         // window.
         auto* w = o.kabuk->Pencere()->findChild<QWidget*>(QStringLiteral("KonuGirisY"));
         EXPECT_NE(w, nullptr);
         // Without this the shell's window would also delete it, as its parent. Passing the flags
         // keeps it the kind of window it was. Changing the parent hides a widget, so Goster shows
         // it again.
         if (w) w->setParent(nullptr, w->windowFlags());  // the test owns it
         return w ? Goster(w) : nullptr;
       },
       {{"Image9", "Temizle (Esc)"}, {"Image8", "Kaydet (F2)"}, {"Image1", "Çıkış (F10)"}},
       [](QWidget* w, const auto& tikla) {
         // A topic missing from the list gives index -1, which leaves nothing chosen.
         auto* kutu = Bul<QComboBox>(w, QStringLiteral("Combo1(0)"));
         kutu->setCurrentIndex(kutu->findText(QStringLiteral("Paragraf")));
         tikla("Kaydet (F2)");
       },
       [](const Ortam& o) {
         // Only the first row is compared: question 1, with 2 in TurA, the E_GrNo that Paragraf
         // was stored under.
         return Satirlar(QDir(o.klasor).filePath("ygs.mdb"), "KonuY12", {"SoruNo", "TurA"})
             .mid(0, 1);
       },
       {"1|2"}});
  return p;
}

// Fixture for one window. The test body sets `pencere`, and the helpers below read it, so they may
// be called only after that.
class ResimBasligi : public testsupport::OturumTesti,
                     public ::testing::WithParamInterface<BaslikliPencere> {
 protected:
  // The base class goes first, and the program folder is set before the shell is built over the
  // session.
  void SetUp() override {
    OturumTesti::SetUp();
    oturum.programKlasoru = klasor.path();
    kabuk = std::make_unique<testsupport::SahteKabuk>(oturum);
    ortam = {klasor.path(), kabuk.get()};
  }
  // The window goes before the shell it was opened with.
  void TearDown() override {
    pencere.reset();
    kabuk.reset();
  }

  // Matches the whole text and passes over a ClickableLabel carrying the same words, so the click
  // lands on the plain caption. A missing caption records a failure and gives null, which callers
  // must check.
  QLabel* Baslik(const char* yazi) {
    for (QLabel* l : pencere->findChildren<QLabel*>())
      if (l->text() == QString::fromUtf8(yazi) && !qobject_cast<ui::ClickableLabel*>(l)) return l;
    ADD_FAILURE() << "no caption \"" << yazi << "\"";
    return nullptr;
  }
  // Which captions disagree with their pictures, as "Kaydet: picture hidden, caption shown".
  QStringList Uyusmayanlar() {
    QStringList out;
    for (const auto& [resim, yazi] : GetParam().resimler) {
      auto* r = Bul<QWidget>(pencere.get(), QString::fromLatin1(resim));
      QLabel* b = Baslik(yazi);
      // There is nothing to compare without both; Baslik has already reported a missing caption.
      if (!r || !b) continue;
      if (r->isVisible() != b->isVisible())
        out << QStringLiteral("%1: picture %2, caption %3")
                   .arg(QString::fromUtf8(yazi), r->isVisible() ? "shown" : "hidden",
                        b->isVisible() ? "shown" : "hidden");
    }
    return out;
  }
  // isHidden tells whether the picture itself was hidden, whereas isVisible would also be false
  // for a picture in a window not yet shown.
  int GizliResimler() {
    int n = 0;
    for (const auto& [resim, yazi] : GetParam().resimler)
      n += Bul<QWidget>(pencere.get(), QString::fromLatin1(resim))->isHidden();
    return n;
  }

  std::unique_ptr<testsupport::SahteKabuk> kabuk;
  Ortam ortam;
  ui::ScopedScriptedDialogs dialoglar;
  std::unique_ptr<QWidget> pencere;
};

// Visibility is compared on opening and after each click, and the stored row is checked last.
TEST_P(ResimBasligi, CaptionsComeAndGoWithTheirPicturesAndActAsThem) {
  pencere.reset(GetParam().ac(ortam));
  ASSERT_NE(pencere, nullptr);
  // The window opens with some pictures hidden; their captions go with them.
  EXPECT_GT(GizliResimler(), 0);
  EXPECT_EQ(Uyusmayanlar(), QStringList()) << "on opening";

  // Disagreements are gathered with the caption that led to them, so one run names every such
  // step.
  QStringList adimlar;
  // A failed ASSERT in this callback leaves only the callback; the steps in `kaydet` carry on.
  GetParam().kaydet(pencere.get(), [&](const char* yazi) {
    QLabel* b = Baslik(yazi);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isVisible()) << "caption \"" << yazi << "\" is hidden";
    QTest::mouseClick(b, Qt::LeftButton);
    // Lets queued show and hide work finish before the comparison.
    QApplication::processEvents();
    const QStringList u = Uyusmayanlar();
    if (!u.isEmpty())
      adimlar << QStringLiteral("after \"%1\": %2").arg(QString::fromUtf8(yazi), u.join(", "));
  });
  EXPECT_EQ(adimlar, QStringList());
  EXPECT_EQ(dialoglar->messages(), QStringList());
  // The stored row shows that the clicks acted; matching visibility alone would not.
  EXPECT_EQ(GetParam().saklanan(ortam), GetParam().beklenen);
}

// `ad` becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Pencereler, ResimBasligi, ::testing::ValuesIn(Pencereler()),
                         [](const auto& info) { return std::string(info.param.ad); });

}  // namespace
}  // namespace apptest
