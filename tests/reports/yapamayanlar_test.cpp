// The students who missed a question: the frames Frame11 and Frame12 reached from "Grafik ve
// Diğer Listeler", the check of the typed number, who is listed (small oss12 and fen12 tables
// written here), the numbering within each class, the titles, the missing companion table, and
// the report cards that must go on printing every student after any list.
#include "reports/yapamayanlar.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "ornek_sinav.h"
#include "platform/ui/scripted_dialogs.h"
#include "platform/ui/twips.h"
#include "reports/logo.h"
#include "reports/ogrenci_cevaplari.h"
#include "reports/onizlemeler.h"
#include "reports/rapor_gorevleri.h"
#include "sinav/cevap_kontrol.h"
#include "sinav/sinav_turu.h"
#include "startup/oturum.h"
#include "support/bul.h"
#include "support/sahte_kabuk.h"

namespace raporlartest {
namespace {

using raporlar::Yapamadi;
using sinav::SinavTuru;
using testsupport::Bul;
using testsupport::SahteKabuk;

// One student of the small tables: booklet, group, number, and the marks and keys written at
// chosen positions of the answer and key strings (the rest blank).
struct Satir {
  const char* kt;
  const char* grno;
  const char* derno;
  // Positions count from 1, as question numbers do; Dizi subtracts one when it writes the
  // character.
  std::vector<std::tuple<const char*, int, QChar>> karakterler;  // field, position, character
};

// Builds the stored string of one column: uzunluk blanks, then the character of each entry whose
// field name equals alan. With length 60, the entry {"C_Say2", 12, 'c'} puts the c at index 11 and
// leaves the rest blank. Positions must lie between 1 and uzunluk, since nothing here checks them.
QString Dizi(const std::vector<std::tuple<const char*, int, QChar>>& k, const char* alan,
             int uzunluk) {
  QString s(uzunluk, QLatin1Char(' '));
  bool var = false;
  for (const auto& [a, yer, c] : k)
    if (QString::fromLatin1(a) == QString::fromLatin1(alan)) {
      s[yer - 1] = c;
      var = true;
    }
  // A null string, not a blank one, tells the caller that no entry named this column; OssYaz
  // relies on the difference to leave such columns unset.
  return var ? s : QString();
}

class Yapamayanlar : public OrnekSinav {
 protected:
  // The base fixture runs first because klasor_, baglam_ and ygs_ are used right after it. The
  // exam numbers are changed in kabuk_.baglam and not in baglam_, so the cards that a test opens
  // with baglam_ still read the sample exam of the base fixture.
  void SetUp() override {
    OrnekSinav::SetUp();
    oturum_.programKlasoru = klasor_.path();
    oturum_.KabulSiklari = sinav::VarsayilanKabulSiklari();
    kabuk_.baglam = baglam_;
    kabuk_.baglam.SinavNoOSS = "12";
    kabuk_.baglam.SinavNoSBS = "12";
    kabuk_.baglam.KurumSBS = "Atatürk Ortaokulu";
    kabuk_.baglam.TarihSBS = "20.05.2012";
    kabuk_.Pencere()->show();
    raporlar::GorevleriKaydet(kabuk_);
    // Group 10 has three students who missed Sayısal - 2 question 12 of booklet B (key "C"),
    // group 11 two; the others answered it right or sat booklet A.
    const char* const say = "C_Say2";
    const char* const key = "D_Say2";
    const char* const soz = "C_Soz1";
    const char* const sozKey = "D_Soz1";
    // One ÖSS row. The key of Sayısal - 2 question 12 is C for booklet B and D otherwise, that of
    // Sözel - 1 question 37 is E. Question 7 of Sözel - 1 is answered A under key A by everyone,
    // so nobody can miss it. Every other key position stays blank, which makes question 13, for
    // one, a cancelled question.
    auto oss = [&](const char* kt, const char* grno, const char* derno, QChar isaret,
                   QChar sosyal) {
      return Satir{kt, grno, derno,
                   {{say, 12, isaret}, {key, 12, QChar(kt[0] == 'B' ? 'C' : 'D')},
                    {soz, 37, sosyal}, {sozKey, 37, QChar('E')},
                    {soz, 7, QChar('A')}, {sozKey, 7, QChar('A')}}};
    };
    // For booklet B question 12 this lists 101 (c), 103 (blank), 105 (*), 106 (a) and 108 (blank);
    // 102 and 107 hold the capital C that was counted right. 104 sat booklet A and can only appear
    // in that booklet's list. For question 37 of Sözel - 1 only 101 has the capital E, so the
    // other six of booklet B are listed.
    OssYaz({oss("B", "10", "101", 'c', 'E'), oss("B", "10", "102", 'C', 'e'),
            oss("B", "10", "103", ' ', 'e'), oss("A", "10", "104", 'c', 'e'),
            oss("B", "10", "105", '*', 'e'), oss("B", "11", "106", 'a', 'e'),
            oss("B", "11", "107", 'C', 'e'), oss("B", "11", "108", ' ', 'e')});
    // The SBS evaluation keeps the marks as read: a small letter is no right answer.
    auto fen = [](const char* kt, const char* grno, const char* derno, QChar isaret) {
      // One SBS row with a mark and a key at Matematik question 12 only; the blank key at 13
      // serves as the cancelled question here too.
      return Satir{kt, grno, derno,
                   {{"E_CEVMAT", 12, isaret}, {"DMAT", 12, QChar(kt[0] == 'B' ? 'C' : 'A')}}};
    };
    // Booklet B with key C gives the list 201 (c), 203 (blank), 205 (D) and 207 (E); 202 and 206
    // answered C.
    FenYaz({fen("B", "10", "201", 'c'), fen("B", "10", "202", 'C'), fen("B", "10", "203", ' '),
            fen("A", "10", "204", 'B'), fen("B", "11", "205", 'D'), fen("B", "11", "206", 'C'),
            fen("B", "11", "207", 'E')});
  }
  void TearDown() override {
    raporlar::LogoKuraliniKaydet(nullptr);
    OrnekSinav::TearDown();
  }

  // A failed ASSERT returns from this helper only, not from SetUp; GoogleTest still skips the test
  // body after a fatal failure in SetUp.
  void OssYaz(const std::vector<Satir>& satirlar) {
    // The table name carries the exam number, so it must agree with the SinavNoOSS that SetUp
    // gives the shell.
    ASSERT_TRUE(startup::TabloOlustur(*ygs_, startup::OssSonucDuzeni("oss12")).ok());
    auto rs = ygs_->OpenRecordset("oss12");
    for (const Satir& s : satirlar) {
      ASSERT_TRUE(rs->AddNew().ok());
      rs->Set("s_no", QString("12"));
      rs->Set("Adi", QString("ÖĞRENCİ ") + s.derno);
      rs->Set("KT", QString(s.kt));
      rs->Set("Grno", QString(s.grno));
      rs->Set("DERNO", QString(s.derno));
      // Appends the third character of the number, so derno needs at least three: 101 becomes
      // 23456789011, which the ÖSS list test expects to see printed.
      rs->Set("Kimlik", QString("2345678901") + s.derno[2]);
      for (const char* a : {"C_Say1", "C_Soz1", "C_Say2", "C_Soz2", "D_Say1", "D_Soz1",
                            "D_Say2", "D_Soz2"}) {
        const QString d = Dizi(s.karakterler, a, 60);
        // Only columns named in the row are written; the others keep what AddNew gives them.
        if (!d.isNull()) rs->Set(a, d);
      }
      ASSERT_TRUE(rs->Update().ok());
    }
  }
  void FenYaz(const std::vector<Satir>& satirlar) {
    ASSERT_TRUE(startup::TabloOlustur(*ygs_, startup::SbsSonucDuzeni("fen12")).ok());
    auto rs = ygs_->OpenRecordset("fen12");
    for (const Satir& s : satirlar) {
      ASSERT_TRUE(rs->AddNew().ok());
      rs->Set("s_no", QString("12"));
      rs->Set("E_Adi", QString("ÖĞRENCİ ") + s.derno);
      rs->Set("E_KT", QString(s.kt));
      rs->Set("E_Grno", QString(s.grno));
      rs->Set("E_DERNO", QString(s.derno));
      // No null check is needed as in OssYaz, because every row from fen names both columns. An
      // SBS section has 30 questions against the 60 of an ÖSS one, hence the shorter string.
      for (const char* a : {"E_CEVMAT", "DMAT"}) rs->Set(a, Dizi(s.karakterler, a, 30));
      ASSERT_TRUE(rs->Update().ok());
    }
  }

  // Opens the frame of `tur` as the user does: "Grafik ve Diğer Listeler", then Command79.
  QWidget* CerceveAc(sinav::SinavOgesi oge) {
    // The active item has to be set before the clicks, because Command79 opens the frame that
    // belongs to it.
    kabuk_.aktif = oge;
    kabuk_.gorevler.GrafikVeListelerAc();
    QTest::mouseClick(Bul<QPushButton>(kabuk_.Govde(), "Command79"), Qt::LeftButton);
    // Every item other than OSS yields Frame11, even one for which no frame opens. A non-null
    // result therefore does not show that the frame is open; callers check isVisible for that.
    return oge == sinav::SinavOgesi::OSS ? Bul(kabuk_.Govde(), "Frame12")
                                         : Bul(kabuk_.Govde(), "Frame11");
  }
  // Picks, types and presses "Liste"; the open list window afterwards, or nullptr.
  report::PreviewWindow* Liste(sinav::SinavOgesi oge, const QString& ders, const QString& kt,
                               const QString& soru) {
    // The two frames hold the same four controls under different names, so the type chooses the
    // name at each step below.
    const bool oss = oge == sinav::SinavOgesi::OSS;
    QWidget* c = CerceveAc(oge);
    // In a combo box that is not editable, such as Combo7, setCurrentText selects a matching item
    // and does nothing when there is none. A misspelt subject would leave the preset in place and
    // list the wrong section.
    Bul<QComboBox>(c, oss ? "Combo8" : "Combo7")->setCurrentText(ders);
    Bul<QComboBox>(c, oss ? "Combo9" : "Combo10")->setCurrentText(kt);
    Bul<QLineEdit>(c, oss ? "Text1(10)" : "Text1(9)")->setText(soru);
    QTest::mouseClick(Bul<QPushButton>(c, oss ? "Command35" : "Command34"), Qt::LeftButton);
    // Both types open their list under this one window name. A window left from an earlier call
    // would be found here as well, so a test that expects nullptr must start with no list open.
    return report::PreviewWindow::Find("PreYapamayan");
  }

  // Declared before kabuk_, which is constructed from it; members are built in this order and
  // destroyed in reverse.
  startup::Oturum oturum_;
  SahteKabuk kabuk_{oturum_};
};

// The rows with key F show the two rules side by side. For SBS the option sets decide: F accepts B
// but not C, so only C is listed. For ÖSS both capitals pass, because the stored case already
// holds the verdict. A key of X or blank lists nobody, whatever the mark.
TEST(YapamayanOlcutu, ListedWhenTheQuestionCountsAndTheMarkWasNotCountedRight) {
  const sinav::KabulSiklari& kabul = sinav::VarsayilanKabulSiklari();
  struct Case {
    char anahtar, isaret;
    bool sbs, oss;  // listed for SBS (marks as read), for ÖSS (marks as stored)
  } cases[] = {
      {'A', 'A', false, false}, {'A', 'B', true, false}, {'A', 'b', true, true},
      {'A', ' ', true, true},
      {'A', 'a', true, true},   {'A', '*', true, true},  {'F', 'B', false, false},
      {'F', 'C', true, false},  {'F', 'c', true, true},  {'X', 'Q', false, false},
      {'X', ' ', false, false}, {' ', 'A', false, false}, {' ', 'b', false, false},
  };
  // ÖSS reads the case the evaluation stored: a capital was counted right (a "C" under key "F"
  // only where the session's option sets let "F" accept it), a small letter was not.
  for (const Case& c : cases) {
    EXPECT_EQ(Yapamadi(SinavTuru::SBS, QChar(c.anahtar), QChar(c.isaret), kabul), c.sbs)
        << "SBS " << c.anahtar << "/" << c.isaret;
    EXPECT_EQ(Yapamadi(SinavTuru::OSS, QChar(c.anahtar), QChar(c.isaret), kabul), c.oss)
        << "ÖSS " << c.anahtar << "/" << c.isaret;
  }
}

// The upper limit depends on the type, so "31" is refused for SBS and gives 31 for ÖSS.
// Surrounding blanks and leading zeros are accepted, while a sign, a decimal point or a number too
// large for int is refused. Text that merely begins with a digit is refused whole and not read as
// that digit.
TEST(YapamayanOlcutu, TheQuestionNumberIsDigitsWithinTheSection) {
  struct Case {
    const char* metin;
    SinavTuru tur;
    std::optional<int> soru;
  } cases[] = {
      {"7,1)=…) or (1=1", SinavTuru::SBS, std::nullopt}, {"7,1)=…) or (1=1", SinavTuru::OSS, std::nullopt},
      {"abc", SinavTuru::SBS, std::nullopt},            {"", SinavTuru::OSS, std::nullopt},
      {"0", SinavTuru::SBS, std::nullopt},              {"31", SinavTuru::SBS, std::nullopt},
      {"61", SinavTuru::OSS, std::nullopt},             {"-5", SinavTuru::OSS, std::nullopt},
      {"7.5", SinavTuru::OSS, std::nullopt},            {"99999999999", SinavTuru::OSS, std::nullopt},
      {"30", SinavTuru::SBS, 30},                       {"31", SinavTuru::OSS, 31},
      {"60", SinavTuru::OSS, 60},                       {"07", SinavTuru::SBS, 7},
      {" 12 ", SinavTuru::OSS, 12},
  };
  for (const Case& c : cases)
    EXPECT_EQ(raporlar::SoruNumarasi(QString::fromUtf8(c.metin), c.tur), c.soru) << c.metin;
}

TEST_F(Yapamayanlar, OssListsTheBookletsStudentsWhoMissedItNumberedWithinEachClass) {
  // Sorting by student number also keeps the classes together here, since 101 to 105 are in group
  // 10 and 106 to 108 in group 11; the numbering checked below depends on that.
  raporlar::Sirala(raporlar::SiralamaListesi::OSS, "Öğrenci No", raporlar::Secimler());
  report::PreviewWindow* w = Liste(sinav::SinavOgesi::OSS, "Sayısal - 2", "B", "12");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Liste");
  EXPECT_EQ(Degerler(w, "{osmaster.DERNO}"), QStringList({"101", "103", "105", "106", "108"}));
  // The count starts again at 106, the first listed student of group 11.
  EXPECT_EQ(Degerler(w, "{@SiraNo}"), QStringList({"1", "2", "3", "1", "2"}));
  EXPECT_EQ(Degerler(w, "{osmaster.grno}"), QStringList({"10", "10", "10", "11", "11"}));
  EXPECT_EQ(Degerler(w, "{osmaster.Kimlik}").first(), "23456789011");
  const auto& l = w->viewer()->Layout();
  // SetUp replaces only the SBS institution and date, so these ÖSS headings come from the base
  // fixture's values.
  EXPECT_EQ(l.Texts("Text4"), QStringList({"Özel Işık Dershanesi"}));
  EXPECT_EQ(l.Texts("Text5"),
            QStringList({"14.03.2010 Tarihinde yapılan 12 numaralı ÖSS Deneme Sınavı"}));
  EXPECT_EQ(l.Texts("Text6"),
            QStringList({"Sayısal - 2   B kitapçığı   12. soruyu yapamayan öğrenci listesi"}));
  // The PDF (kept in SINAV_RAPOR_ORNEK_KLASORU when that is set) prints the same.
  QTemporaryDir gecici;
  const QString pdf = (qEnvironmentVariableIsSet("SINAV_RAPOR_ORNEK_KLASORU")
                           ? qEnvironmentVariable("SINAV_RAPOR_ORNEK_KLASORU")
                           : gecici.path()) +
                      "/YapamayanOss.pdf";
  ASSERT_TRUE(w->viewer()->ExportPdf(pdf).ok());
  QProcess p;
  // Needs pdftotext on the path; if it cannot start, waitForFinished returns false and the test
  // stops. The -layout option keeps the words of a printed line together, so whole phrases can be
  // searched, and the final "-" sends the text to standard output.
  p.start("pdftotext", {"-layout", pdf, "-"});
  ASSERT_TRUE(p.waitForFinished(30000));
  const QString metin = QString::fromUtf8(p.readAllStandardOutput());
  for (const char* parca : {"12. soruyu yapamayan öğrenci listesi", "TC Kimlik No", "ÖĞRENCİ 108"})
    EXPECT_TRUE(metin.contains(QString::fromUtf8(parca))) << parca;
  // 102 marked the capital C and was counted right, so the name must not reach the paper either.
  EXPECT_FALSE(metin.contains("ÖĞRENCİ 102"));
  // The frame stays for the next list: "Sözel - 1" question 37 is Sosyal 1 question 7.
  EXPECT_TRUE(Bul(kabuk_.Govde(), "Frame12")->isVisible());
  // Opening this list destroys the first window, so l must not be used from here on; the title
  // check below asks the new window for its layout.
  w = Liste(sinav::SinavOgesi::OSS, "Sözel - 1", "B", "37");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Degerler(w, "{osmaster.DERNO}"),
            QStringList({"102", "103", "105", "106", "107", "108"}));
  EXPECT_EQ(w->viewer()->Layout().Texts("Text6"),
            QStringList({"Sözel - 1   B kitapçığı   37. soruyu yapamayan öğrenci listesi"}));
  // The list's own filter must not stay in the shared selections, because the report cards are
  // opened with the same object.
  EXPECT_EQ(raporlar::Secimler().SecimFormulu, "");
}

TEST_F(Yapamayanlar, SbsJudgesTheMarksAsReadAndShowsTheNumberAsParsed) {
  raporlar::Sirala(raporlar::SiralamaListesi::SBS, "Öğrenci No", raporlar::Secimler());
  ui::ScopedScriptedDialogs dialogs;
  // The typed "012" is read as 12, and the title checked below prints the parsed number, not the
  // typed text. Student 201 is listed although the key is C, since the small c is compared as it
  // was read.
  report::PreviewWindow* w = Liste(sinav::SinavOgesi::SBS, "Matematik", "B", "012");
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(dialogs->messages().isEmpty());
  EXPECT_EQ(Degerler(w, "{osmaster.e_derno}"), QStringList({"201", "203", "205", "207"}));
  EXPECT_EQ(Degerler(w, "{@SiraNo}"), QStringList({"1", "2", "1", "2"}));
  const auto& l = w->viewer()->Layout();
  EXPECT_EQ(l.Texts("Text4"), QStringList({"Atatürk Ortaokulu"}));
  EXPECT_EQ(l.Texts("Text5"),
            QStringList({"20.05.2012 Tarihinde yapılan 12 numaralı FEN Deneme Sınavı"}));
  EXPECT_EQ(l.Texts("Text6"),
            QStringList({"Matematik   B kitapçığı   12. soruyu yapamayan öğrenci listesi"}));
  if (qEnvironmentVariableIsSet("SINAV_RAPOR_ORNEK_KLASORU")) {
    EXPECT_TRUE(
        w->viewer()->ExportPdf(qEnvironmentVariable("SINAV_RAPOR_ORNEK_KLASORU") + "/Yapamayan.pdf").ok());
  }
}

// A list without a student says in one line under its headings why: nobody sat the booklet,
// the booklet's key cancels the question (a blank there), or nobody missed it.
TEST_F(Yapamayanlar, AListWithoutAStudentSaysWhyNobodyIsListed) {
  // The expected count and reason go together: neden is null exactly where satir is above zero.
  // Question 13 has a blank key, question 7 was answered right by all of booklet B, and nobody sat
  // booklet C. The rows with 5 and 4 students show that the reason line stays away from a list
  // that has students.
  const struct {
    sinav::SinavOgesi oge;
    const char *ders, *kitapcik, *soru;
    int satir;
    const char* neden;
  } cases[] = {
      {sinav::SinavOgesi::OSS, "Sayısal - 2", "B", "13", 0,
       "Bu soru B kitapçığının cevap anahtarında iptal edilmiş."},
      {sinav::SinavOgesi::OSS, "Sözel - 1", "B", "7", 0, "Bu soruyu yapamayan öğrenci yok."},
      {sinav::SinavOgesi::OSS, "Sayısal - 2", "C", "12", 0,
       "C kitapçığıyla sınava giren öğrenci yok."},
      {sinav::SinavOgesi::OSS, "Sayısal - 2", "B", "12", 5, nullptr},
      {sinav::SinavOgesi::SBS, "Matematik", "B", "13", 0,
       "Bu soru B kitapçığının cevap anahtarında iptal edilmiş."},
      {sinav::SinavOgesi::SBS, "Matematik", "B", "12", 4, nullptr},
  };
  for (const auto& c : cases) {
    const std::string ad = std::string(c.ders) + " " + c.kitapcik + " " + c.soru;
    // A fresh recorder for each case, so a message from one case cannot be counted in the next.
    ui::ScopedScriptedDialogs dialogs;
    raporlar::Sirala(c.oge == sinav::SinavOgesi::OSS ? raporlar::SiralamaListesi::OSS
                                                     : raporlar::SiralamaListesi::SBS,
                     "Öğrenci No", raporlar::Secimler());
    report::PreviewWindow* w = Liste(c.oge, QString::fromUtf8(c.ders), c.kitapcik, c.soru);
    ASSERT_NE(w, nullptr) << ad << " " << dialogs->messages().join('|').toStdString();
    EXPECT_TRUE(dialogs->messages().isEmpty()) << ad;
    const auto& l = w->viewer()->Layout();
    const QString alan =
        c.oge == sinav::SinavOgesi::OSS ? "{osmaster.DERNO}" : "{osmaster.e_derno}";
    EXPECT_EQ(Degerler(w, alan).size(), c.satir) << ad;
    EXPECT_EQ(l.Texts("Text6").size(), 1) << ad;  // the headings as ever
    EXPECT_EQ(l.Texts("Text7"), c.neden ? QStringList({QString::fromUtf8(c.neden)}) : QStringList())
        << ad;
    if (!c.satir) {
      EXPECT_EQ(l.PageCount(), 1);
      // The reason has to print clear below the last heading, not over it; Qt rectangles grow
      // downwards, so its top must be greater than the heading's bottom.
      EXPECT_GT(l.Find("Text7")[0]->rect.top(), l.Find("Text6")[0]->rect.bottom());
      if (qEnvironmentVariableIsSet("SINAV_RAPOR_ORNEK_KLASORU")) {
        EXPECT_TRUE(w->viewer()
                        ->ExportPdf(qEnvironmentVariable("SINAV_RAPOR_ORNEK_KLASORU") + "/" +
                                    w->report()->Definition().name + "-bos.pdf")
                        .ok());
      }
    }
  }
}

TEST_F(Yapamayanlar, ANumberOutOfRangeGivesTheMessageAndNoList) {
  struct Case {
    sinav::SinavOgesi oge;
    const char* metin;
    const char* mesaj;
  } cases[] = {
      {sinav::SinavOgesi::SBS, "7,1)=…) or (1=1", "Soru numarası 1 ile 30 arasında olmalıdır."},
      {sinav::SinavOgesi::SBS, "abc", "Soru numarası 1 ile 30 arasında olmalıdır."},
      {sinav::SinavOgesi::SBS, "0", "Soru numarası 1 ile 30 arasında olmalıdır."},
      {sinav::SinavOgesi::SBS, "31", "Soru numarası 1 ile 30 arasında olmalıdır."},
      {sinav::SinavOgesi::OSS, "7,1)=…) or (1=1", "Soru numarası 1 ile 60 arasında olmalıdır."},
      {sinav::SinavOgesi::OSS, "61", "Soru numarası 1 ile 60 arasında olmalıdır."},
  };
  for (const Case& c : cases) {
    ui::ScopedScriptedDialogs dialogs;
    const bool oss = c.oge == sinav::SinavOgesi::OSS;
    // The subject and booklet A are valid choices, so the typed number alone is what stops the
    // list, and no preview window may be found afterwards.
    EXPECT_EQ(Liste(c.oge, oss ? "Sözel - 1" : "Fen Bilgisi", "A", QString::fromUtf8(c.metin)),
              nullptr)
        << c.metin;
    // Comparing the whole list also proves that the message appears only once.
    EXPECT_EQ(dialogs->messages(), QStringList({QString::fromUtf8(c.mesaj)})) << c.metin;
  }
}

TEST_F(Yapamayanlar, ASecondListReplacesTheOpenOneAndNoCardEverSeesASelection) {
  // Opens the report cards with the shared selections, counts their pages and closes them again;
  // -1 means that no window opened. There are five pages as long as every student is printed, so a
  // list filter left in Secimler() would lower the count.
  auto kartlar = [&] {
    report::PreviewWindow* k =
        raporlar::OssKarneGoster(raporlar::OssKarne::Karne, baglam_,
                                 raporlar::Secimler(), klasor_.path());
    const int n = k ? k->viewer()->PageCount() : -1;
    delete k;
    return n;
  };
  report::PreviewWindow* ilk = Liste(sinav::SinavOgesi::OSS, "Sayısal - 2", "B", "12");
  ASSERT_NE(ilk, nullptr);
  EXPECT_EQ(kartlar(), 5);
  // QPointer turns null when its object is destroyed, so it must be taken while the first window
  // still lives. It shows that the window was deleted and not just hidden; ilk itself may not be
  // used after the second list opens.
  QPointer<report::PreviewWindow> eski = ilk;
  report::PreviewWindow* ikinci = Liste(sinav::SinavOgesi::OSS, "Sayısal - 2", "A", "12");
  ASSERT_NE(ikinci, nullptr);
  EXPECT_TRUE(eski.isNull());
  // 104 is the only student of booklet A, with a small c under key D.
  EXPECT_EQ(Degerler(ikinci, "{osmaster.DERNO}"), QStringList({"104"}));
  EXPECT_EQ(kartlar(), 5);
  // Closed first, since Liste looks the window up by name and would otherwise return this one for
  // the list that fails next.
  delete ikinci;
  // A list that fails (the exam was not evaluated) leaves nothing behind either.
  {
    ui::ScopedScriptedDialogs dialogs;
    // The fixture creates no results table for exam 99. The change ends with this test, because
    // each test gets its own kabuk_.
    kabuk_.baglam.SinavNoOSS = "99";
    EXPECT_EQ(Liste(sinav::SinavOgesi::OSS, "Sayısal - 2", "B", "12"), nullptr);
    EXPECT_EQ(dialogs->messages(), QStringList({report::DegerlendirilmemisMesaji()}));
  }
  EXPECT_EQ(kartlar(), 5);
  EXPECT_EQ(raporlar::Secimler().SecimFormulu, "");
}

TEST_F(Yapamayanlar, AMissingGroupTableIsNamed) {
  // Removed after SetUp has written fen12, so the results themselves are there and only the
  // companion table is lacking; the message must therefore add its name.
  ASSERT_TRUE(ygs_->DeleteTable("Gruplar").ok());
  ui::ScopedScriptedDialogs dialogs;
  EXPECT_EQ(Liste(sinav::SinavOgesi::SBS, "Matematik", "B", "12"), nullptr);
  EXPECT_EQ(dialogs->messages(),
            QStringList({report::DegerlendirilmemisMesaji() + "\nGruplar tablosu açılamadı."}));
}

TEST_F(Yapamayanlar, TheFrameOfTheActiveTypeWithItsPresetsUntilKapat) {
  QWidget* sbs = CerceveAc(sinav::SinavOgesi::SBS);
  ASSERT_NE(sbs, nullptr);
  EXPECT_TRUE(sbs->isVisible());
  EXPECT_EQ(sbs->pos(), QPoint(4, 137));
  EXPECT_FALSE(Bul(kabuk_.Govde(), "Frame22")->isVisible());
  EXPECT_FALSE(kabuk_.kilitli);
  // Each frame in its type's colour, as the list frames are.
  EXPECT_EQ(sbs->palette().color(QPalette::Window),
            ui::BgrColor(sinav::TurRengi(sinav::SinavTuru::SBS)));
  auto* ders = Bul<QComboBox>(sbs, "Combo7");
  auto* kt = Bul<QComboBox>(sbs, "Combo10");
  EXPECT_EQ(ders->currentText(), "Fen Bilgisi");
  EXPECT_EQ(kt->currentText(), "A");
  EXPECT_EQ(ders->count(), 5);
  // Together with the count above, this limits the subject to the five offered items.
  EXPECT_FALSE(ders->isEditable());
  ders->setCurrentText("Yab. Dil");
  kt->setCurrentText("B");
  Bul<QLineEdit>(sbs, "Text1(9)")->setText("12");
  CerceveAc(sinav::SinavOgesi::Fen);  // the other item of the same type
  EXPECT_EQ(ders->currentText(), "Fen Bilgisi");
  EXPECT_EQ(kt->currentText(), "A");
  // Reopening puts both combo boxes back to their presets but keeps the typed number. The control
  // pointers taken before still work, as the same frame is shown again and not rebuilt.
  EXPECT_EQ(Bul<QLineEdit>(sbs, "Text1(9)")->text(), "12");

  QWidget* oss = CerceveAc(sinav::SinavOgesi::OSS);
  EXPECT_TRUE(oss->isVisible());
  EXPECT_EQ(oss->palette().color(QPalette::Window),
            ui::BgrColor(sinav::TurRengi(sinav::SinavTuru::OSS)));
  EXPECT_EQ(Bul<QComboBox>(oss, "Combo8")->currentText(), "Sözel - 1");
  EXPECT_EQ(Bul<QComboBox>(oss, "Combo9")->count(), 5);
  // Read before the click because earlier steps may already have raised it; closing the frame must
  // unlock the shell exactly once.
  const int acmalar = kabuk_.kilitAcmalar;
  QTest::mouseClick(Bul<QPushButton>(oss, "Command36"), Qt::LeftButton);
  EXPECT_FALSE(oss->isVisible());
  EXPECT_EQ(kabuk_.kilitAcmalar, acmalar + 1);
  QTest::mouseClick(Bul<QPushButton>(sbs, "Command33"), Qt::LeftButton);
  EXPECT_FALSE(sbs->isVisible());

  // No frame for a type without one.
  CerceveAc(sinav::SinavOgesi::DBS);
  // Both frames were closed just above, so either one being visible now would mean that it was
  // opened for DBS. The return value of CerceveAc says nothing here, since it gives Frame11 for
  // DBS too.
  EXPECT_FALSE(sbs->isVisible());
  EXPECT_FALSE(oss->isVisible());
}

}  // namespace
}  // namespace raporlartest
