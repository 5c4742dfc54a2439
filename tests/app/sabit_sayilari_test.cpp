// A constants form saved in the same session as the cards: every count of the exam reaches the
// exam context from the stored row, so the card printed next carries it without a new choice
// of the exam number.
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

#include "constants/frm_sabitd.h"
#include "constants/frm_sabitfen.h"
#include "constants/frm_sabitl.h"
#include "constants/frm_sabitler.h"
#include "constants/frm_sabity.h"
#include "constants/sabit_oturumu.h"
#include "constants/tani_sabit.h"
#include "reports/onizlemeler.h"
#include "reports/siralama_secimi.h"
#include "reports/sbs_karneleri.h"
#include "reports/tani_listeleri.h"
#include "reports/yarim_matbu_karneler.h"
#include "reports/ygs_onizlemeleri.h"

namespace constantstest {
namespace {

using sinav::SinavTuru;

// One exam type from typing to card: the form to open, the boxes to fill, and the counts expected
// in the context, on the card and in the working row. Counts are compared as text, leading space
// included, so " 30" and "30" differ. An empty `calismaSatiri` skips the field checks, while an
// empty `karneMetinleri` switches to counting texts by value.
struct Kayit {
  const char* ad;
  SinavTuru tur;
  std::function<constants::SabitPenceresi*(shell::Kabuk&)> ac;
  std::vector<std::pair<int, QString>> kutular;  // typed in this order
  std::vector<std::pair<const char*, const char*>> sayilar;  // context name, count text
  // The card's texts as its preview would set them from the context.
  std::function<report::PreviewFacts(const sinav::SinavBaglami&)> karne;
  std::vector<std::pair<const char*, const char*>> karneMetinleri;  // member, text
  // The ÖSS working key row, which the printed-form cards read: field, count.
  std::vector<std::pair<const char*, double>> calismaSatiri = {};
};

// Turns a form class into an `ac` function. The exam number "3" is fixed here and must agree with
// the one the test puts in the context. The caller deletes the form.
template <class Form>
std::function<constants::SabitPenceresi*(shell::Kabuk&)> Form_() {
  return [](shell::Kabuk& k) { return new Form(k, "3"); };
}

// Default choices shared by the previews, so the context is what differs between the cards.
const raporlar::RaporSecimleri kSecim;

// Some expected counts are sums of typed ones, so changing a typed number can mean changing a
// total and a card text too.
std::vector<Kayit> Kayitlar() {
  return {
      {"oss",
       SinavTuru::OSS,
       Form_<constants::frmSABITLER>(),
       {{13, "05.03.2009"}, {1, "30"}, {49, "20"}, {51, "7"}},
       {{"SoruMat", " 30"}, {"SoruMat2", " 20"}, {"SoruKim2", " 7"}, {"SoruSay1", " 30"}, {"SoruSay2", " 27"}},
       [](const sinav::SinavBaglami& b) {
         // Boxes 49 and 51 get 20 and 7, and their sum 27 is expected in SoruSay2 and in Text113.
         return raporlar::OssKarneBilgileri(raporlar::OssKarne::Karne, b, kSecim, QString());
       },
       {{"Text69", " 30"}, {"Text108", " 20"}, {"Text111", " 7"}, {"Text113", " 27"}},
       {{"MatSS", 30}, {"Mat2", 20}, {"kim2", 7}}},
      {"ygs",
       SinavTuru::YGS,
       Form_<constants::frmSABITY>(),
       {{13, "05.03.2009"}, {1, "25"}, {11, "5"}, {6, "40"}},
       {{"SoruMat", " 25"}, {"SoruGeo", " 5"}, {"SoruSay1", " 30"}, {"SoruTur", " 40"}},
       [](const sinav::SinavBaglami& b) {
         // Here 25 and 5 add up to the 30 of SoruSay1 and Text73, while the 40 of SoruTur reaches
         // Text64 as typed.
         return raporlar::YgsKarneBilgileri(raporlar::YgsKarne::A5AnaDersler, b, kSecim, QString());
       },
       {{"Text64", " 40"}, {"Text73", " 30"}}},
      {"lys2",
       SinavTuru::LYS2,
       Form_<constants::frmSABITL2>(),
       {{13, "05.03.2009"}, {10, "4"}, {0, "30"}, {1, "12"}},
       {{"SoruFiz", " 30"}, {"SoruKim", " 12"}},
       [](const sinav::SinavBaglami& b) {
         // This row names no card texts, so the test looks for the values 30 and 12 among them.
         return raporlar::LysYarimKarneBilgileri(2, b, kSecim, QString());
       },
       {}},
      {"sbs",
       SinavTuru::SBS,
       Form_<constants::frmSABITfen>(),
       {{5, "05.03.2009"}, {6, "kurum"}, {7, "4"}, {0, "20"}, {1, "18"}, {2, "16"}, {3, "14"}},
       {{"SoruFen", " 20"}, {"SoruMat", " 18"}, {"SoruTur", " 16"}, {"SoruSos", " 14"}},
       [](const sinav::SinavBaglami& b) {
         // The headings come as texts alone; wrapping them gives this row the same return type as
         // the others.
         report::PreviewFacts f;
         f.texts = raporlar::SbsKarneBasliklari(b);
         return f;
       },
       {{"Text36", " 20"}, {"Text37", " 18"}}},
      {"dbs",
       SinavTuru::DBS,
       Form_<constants::frmSABITd>(),
       {{13, "05.03.2009"}, {5, "150"}},
       {{"SoruDBS", " 120"}},
       [](const sinav::SinavBaglami& b) {
         // Box 5 gets 150, yet both the context and the card are expected to hold 120.
         return raporlar::DbsKarneBilgileri(raporlar::DbsKarne::Karne, b, kSecim, QString());
       },
       {{"Text64", " 120"}}},
      {"tani",
       SinavTuru::TANI,
       Form_<constants::TaniSabit>(),
       // A lesson with questions needs its weight to be saved.
       {{5, "05.03.2009"}, {6, "kurum"}, {7, "4"}, {2, "45"}, {13, "1"}, {1, "9"}, {14, "1"}},
       {{"SoruTur", " 45"}, {"SoruMat", " 9"}},
       [](const sinav::SinavBaglami& b) {
         return raporlar::TaniListeBilgileri(0, false, b, kSecim, QString());
       },
       {{"Text8", " 45"}, {"Text39", " 9"}}},
  };
}

class SabitSayilariTest : public SabitOturumu {};

// The six types run one after another in one session, so each pass clears the messages and plants
// its own stale values before it opens a form.
TEST_F(SabitSayilariTest, ASaveHandsEveryCountToTheContextAndTheCard) {
  for (const Kayit& k : Kayitlar()) {
    SCOPED_TRACE(k.ad);
    dialoglar->clear();
    kabuk.baglam.SinavNo(k.tur) = "3";
    // Counts of an earlier confirmation that the save must not leave behind.
    for (const sinav::SoruSayisiTanimi& t : sinav::SoruSayisiTablosu(k.tur))
      kabuk.baglam.Soru(k.tur)[QString::fromLatin1(t.ad)] = " 99";
    // An earlier confirmation's working row, whose counts the save must replace.
    db::Recordset& calisma = *oturum.TabloGecicicevap;
    // The row is made to hold a count and a key. Tur2 is never typed, so 99 must turn into 0 for
    // OSS and stay 99 for the other types; Tur1A must survive in each pass.
    calisma.MoveFirst();
    ASSERT_TRUE(calisma.Edit().ok());
    ASSERT_TRUE(calisma.Set("Tur2", 99.0).ok());
    ASSERT_TRUE(calisma.Set("Tur1A", "ABC").ok());
    ASSERT_TRUE(calisma.Update().ok());
    // The pointer turns null if the form is destroyed during the save, and deleting null below
    // does nothing.
    QPointer<constants::SabitPenceresi> pencere = k.ac(kabuk);
    pencere->show();
    for (const auto& [kutu, metin] : k.kutular) {
      auto* e = pencere->findChild<QLineEdit*>(QString("txtFields(%1)").arg(kutu));
      ASSERT_TRUE(e) << kutu;
      // Typing adds to what a box already holds, so it is emptied first.
      e->clear();
      // Real key events go through the box's input handling, which setText would bypass.
      QTest::keyClicks(e, metin);
    }
    auto* kaydet = pencere->findChild<QPushButton*>("Command1");
    // A disabled button would ignore the click, and the failure would then show up only as wrong
    // counts.
    ASSERT_TRUE(kaydet && kaydet->isEnabled());
    QTest::mouseClick(kaydet, Qt::LeftButton);
    EXPECT_TRUE(dialoglar->messages().isEmpty()) << dialoglar->messages().join('|').toStdString();
    // The form is gone before the counts are read, so they must have been handed over and not
    // merely be held by it.
    delete pencere;

    const sinav::SoruSayilari& soru = kabuk.baglam.Soru(k.tur);
    for (const auto& [ad, metin] : k.sayilar) EXPECT_EQ(soru[ad], metin) << ad;
    // Goes through every count defined for the type, including those the row does not list, so a
    // stale " 99" anywhere is caught.
    for (const sinav::SoruSayisiTanimi& t : sinav::SoruSayisiTablosu(k.tur))
      EXPECT_NE(soru[QString::fromLatin1(t.ad)], " 99") << t.ad << " kept an earlier exam's count";

    const report::PreviewFacts f = k.karne(kabuk.baglam);
    for (const auto& beklenen : k.karneMetinleri) {
      const QString nesne = QString::fromLatin1(beklenen.first);
      // The texts are pairs of object name and text, so the name has to be searched for.
      auto it = std::find_if(f.texts.begin(), f.texts.end(),
                             [&nesne](const auto& p) { return p.first == nesne; });
      // Stops here when the name is absent, because the iterator is dereferenced next.
      ASSERT_NE(it, f.texts.end()) << beklenen.first;
      EXPECT_EQ(it->second, beklenen.second) << beklenen.first;
    }
    // This record set was opened before the save; it is queried again and put back on the first
    // row before its fields are read.
    calisma.Requery();
    calisma.MoveFirst();
    for (const auto& [alan, sayi] : k.calismaSatiri)
      EXPECT_EQ(calisma.Get(alan).toDouble(), sayi) << alan;
    // Only the OSS save may touch this row, and even then only its counts.
    if (k.tur == SinavTuru::OSS) {
      EXPECT_EQ(calisma.Get("Tur2").toDouble(), 0) << "a count left empty is stored as 0";
      EXPECT_EQ(calisma.Get("Tur1A").toString(), "ABC") << "the keys stay as they were";
    } else {
      EXPECT_EQ(calisma.Get("Tur2").toDouble(), 99) << "another type leaves the ÖSS row alone";
    }
    if (k.karneMetinleri.empty()) {
      // The half-page LYS card prints each count of the type as the context holds it.
      int sayilan = 0;
      // Each text equal to " 30" or " 12" adds one, so the two typed counts make 2. Typing either
      // number into another box of this form could change that total.
      for (const auto& [nesne, metin] : f.texts) sayilan += metin == " 30" || metin == " 12";
      EXPECT_EQ(sayilan, 2);
    }
  }
}

// Without the working row the counts still reach the context, and the save says what it could
// not store.
TEST_F(SabitSayilariTest, AMissingWorkingRowIsSaid) {
  // With the row deleted, the save has nowhere to write the counts that the printed-form cards
  // read.
  oturum.TabloGecicicevap->MoveFirst();
  ASSERT_TRUE(oturum.TabloGecicicevap->Delete().ok());
  kabuk.baglam.SinavNoOSS = "3";
  QPointer<constants::SabitPenceresi> pencere = new constants::frmSABITLER(kabuk, "3");
  pencere->show();
  for (const auto& [kutu, metin] :
       std::vector<std::pair<int, QString>>{{13, "05.03.2009"}, {1, "30"}})
    QTest::keyClicks(pencere->findChild<QLineEdit*>(QString("txtFields(%1)").arg(kutu)), metin);
  QTest::mouseClick(pencere->findChild<QPushButton*>("Command1"), Qt::LeftButton);
  delete pencere;
  // Comparing the whole list also proves that this is the only message.
  EXPECT_EQ(dialoglar->messages(),
            QStringList{"Sabit değerler kaydedildi, ancak karnelerin okuduğu geçici cevap satırı "
                        "yazılamadı."});
  // The count typed as 30 is in the context even though the row could not be written.
  EXPECT_EQ(kabuk.baglam.Soru(SinavTuru::OSS)["SoruMat"], " 30");
}

}  // namespace
}  // namespace constantstest
