// The question-analysis previews and the "Genel"/"Grup" commands, on frequency tables written
// by the test into a seeded program folder; the computations are stand-ins registered by the test.
// SINAV_RAPOR_ORNEK_KLASORU keeps the PDFs there, to look at them page by page.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "platform/db/recordset.h"
#include "platform/report/layout.h"
#include "platform/report/preview_window.h"
#include "platform/report/report.h"
#include "platform/report/viewer.h"
#include "platform/ui/scripted_dialogs.h"
#include "reports/soru_analizi_onizlemeleri.h"
#include "startup/oturum.h"
#include "support/oturum_testi.h"
#include "support/sahte_kabuk.h"

namespace raporlartest {
namespace {

using sinav::SinavTuru;

class SoruAnalizi : public testsupport::OturumTesti {
 protected:
  void SetUp() override {
    OturumTesti::SetUp();
    kabuk_ = std::make_unique<testsupport::SahteKabuk>(oturum);
    // The blanks around the number are deliberate: the title expected below reads "yapılan 12
    // numaralı", so the padding must be gone by the time it prints.
    kabuk_->baglam.SinavNoOSS = " 12 ";
    kabuk_->baglam.KurumOSS = "DENEME KOLEJİ";
    kabuk_->baglam.TarihOSS = "01.03.2026";
    kabuk_->baglam.SinavNoSBS = "5";
    kabuk_->baglam.KurumSBS = "SBS KURUMU";
    kabuk_->baglam.TarihSBS = "02.03.2026";
  }
  void TearDown() override {
    // The second test looks windows up by name and first expects none, so a preview left open by
    // another test would break it. A name without a window yields null, which delete ignores.
    for (const char* p : {"preFrekans", "preFrekans1", "preFrekansF", "preFrekansF1"})
      delete report::PreviewWindow::Find(p);
  }

  // One row per question 1..n of booklet A, `Sözel - 1`; question 1 has a = 1 of 2 students.
  void OssYaz(int n, double a1) {
    // Old rows go first, so a second call replaces the table instead of adding to it. The loop
    // condition also covers a table that is already empty.
    db::Recordset* f = oturum.TabloFrekans.get();
    for (f->MoveFirst(); !f->IsEOF() && f->HasCurrent(); f->MoveNext()) ASSERT_TRUE(f->Delete().ok());
    // Only question 1 varies with a1: 1 gives 1 / 2 * 100 = 50 percent, 2 gives 100. The others
    // have the key "X", which matches no choice, and a count of zero.
    for (int q = 1; q <= n; ++q)
      Ekle(f, {{"Kitap", "A"}, {"sozelsayisal", "Sözel - 1"}, {"SoruNo", double(q)},
               {"dogru", q == 1 ? "A" : "X"}, {"a", q == 1 ? a1 : 0.0},
               {"yuzdeA", q == 1 ? a1 / 2 * 100 : 0.0}, {"bos", 1.0}, {"yuzdeBos", 50.0}});
  }

  // Finds the printed values through the field an object is bound to, so callers need not know
  // object names. The first object whose value matches, ignoring case, decides. An unknown field
  // fails the test and returns an empty list, from which value(0) gives an empty string instead of
  // going out of range.
  QStringList Degerler(report::PreviewWindow* w, const QString& alan) {
    for (const auto& s : w->report()->Definition().sections)
      for (const auto& o : s.objects)
        if (o.value.compare(alan, Qt::CaseInsensitive) == 0)
          return w->viewer()->Layout().Texts(o.name);
    ADD_FAILURE() << alan.toStdString();
    return {};
  }

  std::unique_ptr<testsupport::SahteKabuk> kabuk_;
};

TEST_F(SoruAnalizi, PreviewsPrintTheTablesWithTheirTitlesAndMarks) {
  // 31 questions are one more than a page takes of a section, which is what makes the page count
  // below 2.
  OssYaz(31, 1);
  Ekle(oturum.TabloFrekans1f.get(),
       {{"Kitap", "B"}, {"Grup", "7"}, {"sozelsayisal", "Matematik"}, {"SoruNo", 5.0},
        {"dogru", "C"}, {"c", 1.0}, {"yuzdeC", 100.0 / 3}, {"bos", 1.0}, {"yuzdeBos", 100.0 / 3}});
  QTemporaryDir gecici;
  const QString klasor = qEnvironmentVariableIsSet("SINAV_RAPOR_ORNEK_KLASORU")
                             ? qEnvironmentVariable("SINAV_RAPOR_ORNEK_KLASORU")
                             : gecici.path();
  auto genel = raporlar::FrekansBilgileri(SinavTuru::OSS, false, kabuk_->baglam, oturum.programKlasoru);
  ASSERT_TRUE(genel);
  report::PreviewWindow* w = report::PreviewWindow::Show(*genel);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Soru Analizi (Genel)");
  const report::ReportLayout& l = w->viewer()->Layout();
  EXPECT_EQ(l.Texts("Text14").value(0),
            "01.03.2026 Tarihinde yapılan 12 numaralı ÖSS Deneme Sınavı Genel Soru Analizi");
  EXPECT_EQ(l.Texts("Text7").value(0), "DENEME KOLEJİ");
  EXPECT_EQ(Degerler(w, "{frekans.yuzdeA}").value(0), "50,0");
  EXPECT_EQ(Degerler(w, "{frekans.A}").value(0), "1");
  // Question 31 of a section always starts a new page.
  EXPECT_EQ(l.PageCount(), 2);
  // The key's two cells are silver; the key "X" marks nothing.
  QString nesneA;
  // The object's name is needed here, not its texts, because the background colour is a property
  // of the laid-out item.
  for (const auto& b : w->report()->Definition().sections)
    for (const auto& o : b.objects)
      if (o.value == "{frekans.A}") nesneA = o.name;
  const auto a = l.Find(nesneA);
  ASSERT_GE(a.size(), 2u);
  // Item 0 is question 1, whose key "A" is this very column; item 1 is question 2 with the key
  // "X", so its cell must keep another colour.
  EXPECT_EQ(a[0]->backColor, QColor(192, 192, 192));
  EXPECT_NE(a[1]->backColor, a[0]->backColor);
  ASSERT_TRUE(w->viewer()->ExportPdf(klasor + "/preFrekans.pdf").ok());

  auto grup = raporlar::FrekansBilgileri(SinavTuru::SBS, true, kabuk_->baglam, oturum.programKlasoru);
  ASSERT_TRUE(grup);
  report::PreviewWindow* g = report::PreviewWindow::Show(*grup);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->viewer()->Layout().Texts("Text16").value(0),
            "02.03.2026 Tarihinde yapılan 5 numaralı Deneme Sınavı Grup Soru Analizi");
  // A third of the students, 100 / 3, prints with two decimals, whereas the even 50 above keeps
  // one.
  EXPECT_EQ(Degerler(g, "{frekans.yuzdeC}").value(0), "33,33");
  EXPECT_EQ(Degerler(g, "{frekans.Grup}").value(0), "7");
  ASSERT_TRUE(g->viewer()->ExportPdf(klasor + "/preFrekansF1.pdf").ok());

  kabuk_->baglam.SinavNoDBS = "3";
  auto dbs = raporlar::FrekansBilgileri(SinavTuru::DBS, true, kabuk_->baglam, oturum.programKlasoru);
  ASSERT_TRUE(dbs);
  EXPECT_EQ(dbs->database, "dbs.mdb");
  EXPECT_TRUE(dbs->texts[1].second.endsWith(" 3 numaralı Ders Başarı Sınavı"));
  // YGS has no question analysis report, so the result is empty and callers have to test it before
  // showing a preview.
  EXPECT_FALSE(raporlar::FrekansBilgileri(SinavTuru::YGS, false, kabuk_->baglam, oturum.programKlasoru));
}

// Walks the command through its answers in sequence. The steps depend on each other: the run
// counter, the messages and the open window carry over from one to the next.
TEST_F(SoruAnalizi, CommandsAskComputeAndShowAnew) {
  ui::ScopedScriptedDialogs dialogs;
  bool hazir = false;
  int hesaplamalar = 0;
  // Captured by reference, so changing hazir later switches the same shell from "table of another
  // exam" to "table of this exam".
  kabuk_->gorevler.SoruAnaliziHazir = [&](bool) { return hazir; };
  // Stands in for the computation and checks the state it is called in: panels already locked,
  // status line already set. It writes its own run number as the count of question 1, so the
  // printed value tells which run a preview shows.
  kabuk_->gorevler.SoruAnaliziHesapla = [&](bool grup) {
    EXPECT_FALSE(grup);
    EXPECT_TRUE(kabuk_->kilitli);
    EXPECT_EQ(kabuk_->durum, "Soru Analizi yapılıyor...");
    ++hesaplamalar;
    OssYaz(2, double(hesaplamalar));
    return true;
  };
  // No, for a table built from another exam: a message and no report.
  dialogs->Answer(ui::Answer::No);
  raporlar::SoruAnalizi(*kabuk_, false);
  EXPECT_EQ(report::PreviewWindow::Find("preFrekans"), nullptr);
  EXPECT_EQ(dialogs->messages(),
            QStringList({"Bu sınavın soru analizi henüz hesaplanmamış.\n"
                         "Hesaplatmak için soruyu Evet ile yanıtlayın."}));
  ASSERT_FALSE(dialogs->prompts().empty());
  EXPECT_EQ(dialogs->prompts()[0].text, "Hesaplanacak mı?");
  EXPECT_TRUE(dialogs->prompts()[0].withCancel);

  // Yes: computed, the panels unlocked, the preview shown.
  dialogs->Answer(ui::Answer::Yes);
  raporlar::SoruAnalizi(*kabuk_, false);
  EXPECT_EQ(hesaplamalar, 1);
  EXPECT_FALSE(kabuk_->kilitli);
  EXPECT_EQ(kabuk_->durum, "Soru Analizi yapıldı.");
  report::PreviewWindow* w = report::PreviewWindow::Find("preFrekans");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Degerler(w, "{frekans.A}").value(0), "1");

  // Yes again with the preview open: it shows the new table.
  dialogs->Answer(ui::Answer::Yes);
  raporlar::SoruAnalizi(*kabuk_, false);
  w = report::PreviewWindow::Find("preFrekans");
  ASSERT_NE(w, nullptr);
  // A preview still holding the first run's rows would print "1" here.
  EXPECT_EQ(Degerler(w, "{frekans.A}").value(0), "2");

  // No for the table of this exam shows it; Cancel does nothing at all.
  delete w;
  hazir = true;
  dialogs->Answer(ui::Answer::No);
  raporlar::SoruAnalizi(*kabuk_, false);
  EXPECT_NE(report::PreviewWindow::Find("preFrekans"), nullptr);
  // Taken after the No step, so the difference below belongs to Cancel alone: no computation
  // (still 2) and no further message (still the one from the first No), yet progress is ended once
  // more.
  const int bitirmeler = kabuk_->ilerlemeBitirmeler;
  dialogs->Answer(ui::Answer::Cancel);
  raporlar::SoruAnalizi(*kabuk_, false);
  EXPECT_EQ(hesaplamalar, 2);
  EXPECT_EQ(kabuk_->ilerlemeBitirmeler, bitirmeler + 1);
  EXPECT_EQ(dialogs->messages().size(), 1);

  // A computation that refused: no preview, the status line empty.
  delete report::PreviewWindow::Find("preFrekans");
  kabuk_->gorevler.SoruAnaliziHesapla = [](bool) { return false; };
  dialogs->Answer(ui::Answer::Yes);
  raporlar::SoruAnalizi(*kabuk_, false);
  EXPECT_EQ(report::PreviewWindow::Find("preFrekans"), nullptr);
  EXPECT_EQ(kabuk_->durum, "");
  // The panels must be unlocked after a refusal too, or the user would be left with a locked
  // shell.
  EXPECT_FALSE(kabuk_->kilitli);
}

}  // namespace
}  // namespace raporlartest
