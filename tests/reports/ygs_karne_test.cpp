// The YGS report cards: one card per student in the YGS sort, the YGS copy of the question
// counts (summed on the main-subject cards), group counts, key and mark strips, the topic
// subreport of each card's own student, and the printed documents.
#include "ygs_ornegi.h"

#include <QComboBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include "platform/ui/scripted_dialogs.h"
#include "reports/logo.h"
#include "reports/rapor_gorevleri.h"
#include "reports/ygs_onizlemeleri.h"
#include "startup/oturum.h"
#include "support/bul.h"
#include "support/sahte_kabuk.h"

namespace raporlartest {
namespace {

using raporlar::SiralamaListesi;
using raporlar::YgsKarne;
using raporlar::YgsKarneBilgileri;
using raporlar::YgsKarneGoster;
using raporlar::YgsListe;
using raporlar::YgsListeGoster;
using testsupport::Bul;

// Opens YGS report cards on a small sample exam and checks what the laid-out pages hold. Most
// tests go through Ac, which sorts the students, passes the sort's selection to the card and
// returns the preview window; Degerler and Metin then read the printed values back from that
// window. The context baglam_ and the folder klasor_ are shared by the fixture, so a test that
// changes counts or the exam number does so before it opens the card. A derived fixture reaches
// the same cards through the menu buttons, and the last test exports lists and cards to PDF and
// reads the text back.
class YgsKarneleri : public YgsSinavi {
 protected:
  // Sorts first, because the card follows the order and index the sort leaves in the selection.
  // The result can be null, as for an exam not evaluated, so callers check it before reading the
  // window.
  report::PreviewWindow* Ac(YgsKarne karne, const QString& metin,
                            const QString& secimFormulu = QString()) {
    auto secim = Sira(SiralamaListesi::YGS, metin);
    // Set after the sort has run: the sort covers all students, and the filter takes effect when
    // the card is opened.
    secim.SecimFormulu = secimFormulu;
    return YgsKarneGoster(karne, baglam_, secim, klasor_.path());
  }
  static QString Metin(report::PreviewWindow* w, const QString& nesne) {
    const QStringList t = w->viewer()->Layout().Texts(nesne);
    // The marker keeps an object that printed nothing at all apart from one that printed an empty
    // text.
    return t.isEmpty() ? QString("<yok>") : t.first();
  }
};

TEST_F(YgsKarneleri, OneCardPerStudentWithTheYgsCountsAndGroupCounts) {
  // A TANI exam confirmed afterwards fills its own copy of the counts, not the YGS one.
  baglam_.Soru(sinav::SinavTuru::TANI)["SoruTur"] = " 25";
  baglam_.Soru(sinav::SinavTuru::TANI)["SoruMat"] = " 25";
  // The one-card-per-student variants share these expectations; the main-subject cards print other
  // objects and have their own test.
  for (YgsKarne karne : {YgsKarne::A4, YgsKarne::A5, YgsKarne::A4Madde, YgsKarne::A4MaddeMatbu}) {
    report::PreviewWindow* w = Ac(karne, "Adı Soyadı");  // groups 10, 11, 11, 10, 10
    ASSERT_NE(w, nullptr) << int(karne);
    EXPECT_EQ(w->windowTitle(), "Karne");
    // Name order, not number order. The lists below follow this same sequence, one value per card.
    EXPECT_EQ(Degerler(w, "{osmaster.DERNO}"),
              QStringList({"205", "202", "204", "203", "201"}));
    // A5 puts two cards on a sheet, so five cards need three pages; the other layouts give each
    // card its own page.
    EXPECT_EQ(w->viewer()->PageCount(), karne == YgsKarne::A5 ? 3 : 5) << int(karne);
    EXPECT_EQ(Metin(w, "Text32"), "Başarı Eğitim Kurumları");
    EXPECT_EQ(Metin(w, "Text31"), "21.03.2010");
    // The TANI counts set above are 25, so reading the wrong copy would show here.
    EXPECT_EQ(Metin(w, "Text64"), " 40");  // as the context holds it, with its blank
    EXPECT_EQ(Metin(w, "Text69"), " 30");
    EXPECT_EQ(Metin(w, "Text20"), " 10");
    EXPECT_EQ(Metin(w, "Text72"), " 13");
    // The total is repeated on every card and counts all five students.
    EXPECT_EQ(Degerler(w, "{@toplam}"), QStringList(5, "5"));
    // Each card counts its whole group, though the name sort splits it into runs.
    EXPECT_EQ(Degerler(w, "{@gruptoplam}"), QStringList({"3", "2", "2", "3", "3"}));
    // The sum is 187.75, so the average is 37.55. The expectation goes through the report's own
    // formatter to get the same decimal sign and two digits.
    EXPECT_EQ(Degerler(w, "{@soznetort}").first(),
              report::FormatNumber((31.25 + 44 + 15.75 + 58.75 + 38) / 5, 2, false));
    // Ranks within the group, in card order: group 10 has 205, 203 and 201 at 2, 3 and 1, and
    // group 11 has 202 and 204 at 2 and 1.
    EXPECT_EQ(Degerler(w, "{osmaster.gder3}"), QStringList({"2", "2", "1", "3", "1"}));
    w->close();
    // No event loop runs between the passes, so a deletion posted by closing would stay pending.
    // Sending it here removes the old window before the next variant opens.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(YgsKarneleri, KeyAndMarkStripsAreTheHalvesOfTheStoredStrings) {
  // Sorting by number makes the card order equal the student index, so entry i of each expected
  // list belongs to student i.
  report::PreviewWindow* w = Ac(YgsKarne::A4, "Öğrenci No");
  ASSERT_NE(w, nullptr);
  QStringList soz1, soz2, say2;
  // Parts 0 and 1 are the two Sözel key strips and part 3 is the second Sayısal strip, collected
  // for each of the five students.
  for (int i = 0; i < 5; ++i) {
    soz1 << Anahtar50(0, i);
    soz2 << Anahtar50(1, i);
    say2 << Anahtar50(3, i);
  }
  EXPECT_EQ(Degerler(w, "{@soz1dog}"), soz1);
  EXPECT_EQ(Degerler(w, "{@soz2dog}"), soz2);
  EXPECT_EQ(Degerler(w, "{@say2dog}"), say2);
  const QStringList cev1 = Degerler(w, "{@soz1cev}");
  const QStringList cev2 = Degerler(w, "{@soz2cev}");
  // Ten marks repeated five times fill the 50 places of one strip.
  EXPECT_EQ(cev1.first(), QString("ABCDEabcde").repeated(5));
  EXPECT_EQ(cev2.first(), QString("ABCDEabcde").repeated(5));
  // Student 205's Sözel marks end at 60: the second strip prints the ten that exist.
  EXPECT_EQ(cev2.last(), "ABCDEabcde");
  EXPECT_EQ(Degerler(w, "{osmaster.KT}"), QStringList({"A", "B", "A", "B", "A"}));
}

TEST_F(YgsKarneleri, MainSubjectCardsPrintTheSummedCountsWithoutTheBlank) {
  for (YgsKarne karne : {YgsKarne::A5AnaDersler, YgsKarne::A5Matbu}) {
    // Reads the prepared texts without opening a window, so the exact set can be compared.
    const auto f = YgsKarneBilgileri(karne, baglam_, Sira(SiralamaListesi::YGS, "Adı Soyadı"),
                                     klasor_.path());
    // The comparison covers the order of the pairs as well as their values. A count taken over as
    // it stands keeps its leading blank, as in \" 40\", while a summed one is a newly formatted
    // number, as in \"40\".
    const std::vector<std::pair<QString, QString>> beklenen = {
        {"Text32", "Başarı Eğitim Kurumları"}, {"Text64", " 40"}, {"Text65", "40"},
        {"Text68", " 80"}, {"Text69", "40"}, {"Text70", "40"}, {"Text73", " 80"},
        {"Text31", "21.03.2010"}};
    EXPECT_EQ(f.texts, beklenen) << int(karne);
  }
  // Counts the constants row left empty or unreadable add as 0.
  sinav::SoruSayilari& s = baglam_.Soru(sinav::SinavTuru::YGS);
  // s refers to the context's own counts, so these edits reach the card opened below.
  s["SoruTar"] = "";
  // Still readable despite the leading blank and the decimal point.
  s["SoruCog"] = " 7.5";
  s["SoruFel"] = "x";
  s["SoruFiz"] = "";
  s["SoruKim"] = "";
  s["SoruBiy"] = "";
  report::PreviewWindow* w = Ac(YgsKarne::A5AnaDersler, "Öğrenci No");
  ASSERT_NE(w, nullptr);
  // Empty, \" 7.5\" and \"x\" add up as 0 + 7.5 + 0.
  EXPECT_EQ(Metin(w, "Text65"), "7.5");
  // Three empty counts print as 0 and not as an empty text.
  EXPECT_EQ(Metin(w, "Text70"), "0");
  EXPECT_EQ(Metin(w, "Text66"), "<yok>");  // the sub-test lines have no count objects here
  // Student 201: Sosyal 12 right, nets 11,25; Mat 24; Fen nets 6,75 + 4,25 + 4.
  EXPECT_EQ(Degerler(w, "{@sosd}").first(), "12");
  // A wrong answer costs a quarter: 5 - 2/4, 4 - 0 and 3 - 1/4 give 4,5 + 4 + 2,75.
  EXPECT_EQ(Degerler(w, "{@SOSN}").first(), "11,25");
  EXPECT_EQ(Degerler(w, "{@MATD}").first(), "24");
  // The same rule on the sums: 16 right and 4 wrong leave 15, printed with two decimals.
  EXPECT_EQ(Degerler(w, "{@FENN}").first(), "15,00");
  // The summed average: Tarih, Coğrafya and Felsefe averages added (13,20 over the five).
  EXPECT_EQ(Degerler(w, "{@SOSNORT}"), QStringList(5, "13,20"));
  EXPECT_EQ(w->viewer()->PageCount(), 3);  // two A5 cards to a sheet
}

TEST_F(YgsKarneleri, TopicSubreportListsEachCardsOwnStudent) {
  // Four questions with three right give the 75 expected below.
  MaddeYaz("201", "M01", 4, 3, 1);
  // No questions on the topic: the row is still listed, and its percentage is 0 instead of a
  // division by zero.
  MaddeYaz("201", "T01", 0, 0, 0);
  MaddeYaz("202", "M02", 5, 2, 2);
  MaddeYaz("202", "X99", 2, 1, 0);  // a code missing from the topic list
  for (YgsKarne karne : {YgsKarne::A4Madde, YgsKarne::A4MaddeMatbu}) {
    report::PreviewWindow* w = Ac(karne, "Öğrenci No");
    ASSERT_NE(w, nullptr);
    const auto& l = w->viewer()->Layout();
    // Builds one string per page with the object's texts joined by a bar. These layouts print one
    // card per page, so the position in the list is the student. A topic without a name still adds
    // its bar, which tells a row with an empty name from a row that is absent.
    auto sayfa = [&](const char* nesne) {
      QStringList v;
      for (const auto& p : l.pages) {
        QStringList s;
        for (const auto& it : p.items)
          if (it.object == nesne) s << it.text;
        v << s.join("|");
      }
      return v;
    };
    // Rows of the topic subreport, page by page (cards 201 .. 205).
    EXPECT_EQ(sayfa("Field302"),
              QStringList({"Sayılar|Sözcükte Anlam", "Üslü İfadeler|", "", "", ""}))
        << int(karne);
    // The unknown code X99 has no subject either, so its place after the bar stays empty.
    EXPECT_EQ(sayfa("Field301"), QStringList({"Matematik|Türkçe", "Matematik|", "", "", ""}));
    // Right answers as a percentage of the questions: 3 of 4 is 75, 2 of 5 is 40 and 1 of 2 is 50.
    // The unknown code keeps its figures though its names are empty.
    EXPECT_EQ(sayfa("Field306"), QStringList({"75|0", "40|50", "", "", ""}));
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(YgsKarneleri, WithoutTheTopicTableTheCardsPrintWithoutTopicsAndNoMessage) {
  // Collects messages for the checks below, in place of dialogs that would wait for a user.
  ui::ScopedScriptedDialogs dialogs;
  // Removed before the card is opened, so the topic subreport finds no table.
  ASSERT_TRUE(ygs_->DeleteTable("MaddeY4").ok());
  report::PreviewWindow* w = Ac(YgsKarne::A4Madde, "Öğrenci No");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->viewer()->PageCount(), 5);
  EXPECT_TRUE(dialogs->messages().isEmpty());
  // Not evaluated: the message, no window.
  baglam_.SinavNoYGS = "9";
  EXPECT_EQ(Ac(YgsKarne::A4, "Öğrenci No"), nullptr);
  // Exactly one message, from the second attempt; the card without topics added none.
  EXPECT_EQ(dialogs->messages(), QStringList({report::DegerlendirilmemisMesaji()}));
}

TEST_F(YgsKarneleri, SelectionFormulaNarrowsTheCardsAndTheirCounts) {
  // The value is quoted inside the formula because the group number is compared as text.
  report::PreviewWindow* w = Ac(YgsKarne::A4, "Öğrenci No", "{osmaster.Grno} = \"11\"");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Degerler(w, "{osmaster.DERNO}"), QStringList({"202", "204"}));
  // The total counts the two selected students, not the five that were sorted.
  EXPECT_EQ(Degerler(w, "{@toplam}"), QStringList(2, "2"));
  // The average also leaves out the others: (29.5 + 35) / 2 is 32.25.
  EXPECT_EQ(Degerler(w, "{@turnetort}").first(), report::FormatNumber((29.5 + 35) / 2, 2, false));
}

// Frame19's card buttons as the user reaches them.
class YgsKarneMenusu : public YgsKarneleri {
 protected:
  // The base runs first because it prepares the folder and context handed on here. The tasks are
  // registered once the shell has both.
  void SetUp() override {
    YgsKarneleri::SetUp();
    oturum_.programKlasoru = klasor_.path();
    kabuk_.baglam = baglam_;
    kabuk_.Pencere()->show();
    raporlar::GorevleriKaydet(kabuk_);
  }
  // Clears the logo rule before the base goes down, so that none stays registered for the next
  // test.
  void TearDown() override {
    raporlar::LogoKuraliniKaydet(nullptr);
    YgsKarneleri::TearDown();
  }
  // Must stay declared before kabuk_, which is built with it: members are constructed in
  // declaration order and destroyed in reverse.
  startup::Oturum oturum_;
  testsupport::SahteKabuk kabuk_{oturum_};
};

TEST_F(YgsKarneMenusu, ACardAfterAnSbsSortStillOpensInYgsOrder) {
  // The index an SBS sort leaves behind, which ygs<no> does not have.
  raporlar::Sirala(SiralamaListesi::SBS, "Adı Soyadı", raporlar::Secimler());
  // Confirms the starting state. Without the SBS index in the shared selections the rest would
  // prove nothing.
  ASSERT_EQ(raporlar::Secimler().SiralamaAlani, "E_Adi");
  // Opens the YGS screen, which has to exist before its combo box and buttons can be looked up.
  kabuk_.gorevler.KarneVeListelerAc[sinav::SinavTuru::YGS]();
  Bul<QComboBox>(kabuk_.Govde(), "Combo14")->setCurrentText("YGS3 Puanı");
  const struct {
    const char* dugme;
    const char* pencere;
  } cases[] = {{"Command88(1)", "PreKarneYGS"},      {"Command88(8)", "PreKarneYGSyarim"},
               {"Command88(9)", "PreKarneYGSyarim2"}, {"Command88(10)", "PreKarneYGSMadde"},
               {"Command88(11)", "PreKarneYGSMaddeMatbu"}};
  // Each button opens a window under its own name, so the lookup cannot pick up the card of an
  // earlier pass. The order is by falling YGS3 score, from 204 with 310,75 to 203 with 250.
  for (const auto& c : cases) {
    Bul<QPushButton>(kabuk_.Govde(), c.dugme)->click();
    report::PreviewWindow* w = report::PreviewWindow::Find(c.pencere);
    ASSERT_NE(w, nullptr) << c.pencere;
    EXPECT_EQ(Degerler(w, "{osmaster.DERNO}"),
              QStringList({"204", "201", "202", "205", "203"}))
        << c.pencere;
  }
  // The printed-form A5 card, whose viewer asks for its two placement values.
  ui::ScopedScriptedDialogs dialogs;
  // Clicked after the scripted dialogs are in place, since the two prompts would otherwise wait
  // for input.
  Bul<QPushButton>(kabuk_.Govde(), "Command88(12)")->click();
  report::PreviewWindow* w = report::PreviewWindow::Find("PreKarneYGSyarimMatbu");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Degerler(w, "{osmaster.DERNO}"), QStringList({"204", "201", "202", "205", "203"}));
  EXPECT_EQ(dialogs->prompts().size(), 2u);
}

// Runs pdftotext with \"-\" as the target, so the text comes back on standard output, and waits at
// most 30 seconds. If the tool does not start, the result is empty and the caller's text checks
// fail.
QString PdfMetni(const QString& pdf) {
  QProcess p;
  p.start("pdftotext", {"-layout", pdf, "-"});
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// SINAV_RAPOR_ORNEK_KLASORU keeps the PDFs there, to look at them page by page.
TEST_F(YgsKarneleri, ListsAndCardsExportReadablePdf) {
  // Written before any card opens: the two topic cards below are recognised by the names of these
  // topics.
  MaddeYaz("201", "M01", 4, 3, 1);
  MaddeYaz("201", "T01", 6, 5, 1);
  // Used when the variable is not set; the folder and its PDFs go away at the end of the test.
  QTemporaryDir gecici;
  const QString klasor = qEnvironmentVariableIsSet("SINAV_RAPOR_ORNEK_KLASORU")
                             ? qEnvironmentVariable("SINAV_RAPOR_ORNEK_KLASORU")
                             : gecici.path();
  // Sorted once, and the same selection serves every list and card.
  const auto secim = Sira(SiralamaListesi::YGS, "Öğrenci No");
  // ad names the PDF and labels failures, ac opens the window when called, and metin is a text
  // that this document has to contain.
  struct Case {
    const char* ad;
    std::function<report::PreviewWindow*()> ac;
    const char* metin;
  } cases[] = {
      {"ListeYGS", [&] { return YgsListeGoster(YgsListe::Genel, false, baglam_, secim, klasor_.path()); }, "ÇAKIR ŞEYMA"},
      {"CryTum3YGS", [&] { return YgsListeGoster(YgsListe::TumDersler, false, baglam_, secim, klasor_.path()); }, "Coğrafya"},
      {"CryTum4YGSgr", [&] { return YgsListeGoster(YgsListe::AnaDersler, true, baglam_, secim, klasor_.path()); }, "ORTALAMALAR"},
      {"ListeYGS12", [&] { return YgsListeGoster(YgsListe::AnaDersler12, false, baglam_, secim, klasor_.path()); }, "Sosyal Bil."},
      {"KarneYGS", [&] { return YgsKarneGoster(YgsKarne::A4, baglam_, secim, klasor_.path()); }, "YGS SINAV KARNESİ"},
      {"KarneYGSyarim", [&] { return YgsKarneGoster(YgsKarne::A5, baglam_, secim, klasor_.path()); }, "GRUP TOPLAMI"},
      {"KarneYGSyarim2", [&] { return YgsKarneGoster(YgsKarne::A5AnaDersler, baglam_, secim, klasor_.path()); }, "Sos. B."},
      {"KarneYGSMadde", [&] { return YgsKarneGoster(YgsKarne::A4Madde, baglam_, secim, klasor_.path()); }, "Sözcükte Anlam"},
      {"KarneYGSMaddeMatbu", [&] { return YgsKarneGoster(YgsKarne::A4MaddeMatbu, baglam_, secim, klasor_.path()); }, "Sayılar"},
  };
  for (const auto& c : cases) {
    report::PreviewWindow* w = c.ac();
    ASSERT_NE(w, nullptr) << c.ad;
    const QString pdf = klasor + "/" + c.ad + ".pdf";
    ASSERT_TRUE(w->viewer()->ExportPdf(pdf).ok()) << c.ad;
    const QString metin = PdfMetni(pdf);
    // The expected text is UTF-8 in the source and must be decoded as such for the Turkish letters
    // to match.
    EXPECT_TRUE(metin.contains(QString::fromUtf8(c.metin))) << c.ad;
    EXPECT_TRUE(metin.contains(baglam_.KurumYGS)) << c.ad;
    w->close();
  }
}

}  // namespace
}  // namespace raporlartest
