// The SBS lists of one subject on a small evaluated exam fen5: Combo11 of Frame7 choosing the
// single-subject list and the unit list of each subject, the unit names of the exam's own sabit1
// row, blocks per run of a class with their numbers and averages, and the failure paths.
#include "ornek_sinav.h"

#include <QComboBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include "platform/report/layout.h"
#include "platform/ui/scripted_dialogs.h"
#include "reports/rapor_menusu.h"
#include "reports/sbs_ders_listeleri.h"
#include "startup/oturum.h"
#include "startup/sbs_tablosu.h"
#include "support/sahte_kabuk.h"

namespace raporlartest {
namespace {

using raporlar::DersListesi;

// Fen counts per student; subject s (0 Fen, 1 Matematik, 2 Türkçe, 3 Sosyal) adds s to the right
// answers, so a list showing another subject's columns shows other numbers.
struct Ogrenci {
  const char* adi;
  const char* grno;
  const char* derno;
  int dogru, yanlis;
  int genelSira, grupSira;
};

// Classes 10 and 11 interleaved: a sort by name meets class 10 in two runs.
const Ogrenci kOgrenciler[] = {
    {"ŞEN ÇAĞLA", "10", "201", 18, 3, 1, 1},
    {"ÖZ İLKER", "11", "202", 12, 6, 3, 2},
    {"AKIN GÜL", "10", "203", 9, 0, 4, 2},
    {"ERİŞ ÜMİT", "11", "204", 15, 3, 2, 1},
    {"DURU IŞIK", "10", "205", 6, 9, 5, 3},
};

const char* const kDersKoku[] = {"f", "m", "t", "s"};
const char* const kDersAdi[] = {"fen", "mat", "tur", "sos"};

class DersListeleri : public OrnekSinav {
 protected:
  void SetUp() override {
    OrnekSinav::SetUp();
    ASSERT_TRUE(startup::SBSTablosuOlustur(*ygs_, "fen5").ok());
    auto rs = ygs_->OpenRecordset("fen5");
    ASSERT_TRUE(rs);
    int i = 0;
    for (const Ogrenci& o : kOgrenciler) {
      ASSERT_TRUE(rs->AddNew().ok());
      rs->Set("s_no", QString("5"));
      rs->Set("E_Adi", QString::fromUtf8(o.adi));
      rs->Set("E_Grno", QString(o.grno));
      rs->Set("E_DERNO", QString(o.derno));
      for (int s = 0; s < 4; ++s) {
        const QString kok = QString("e_") + kDersKoku[s];
        const int d = o.dogru + s;
        rs->Set(kok + "d", d);
        rs->Set(kok + "y", o.yanlis);
        rs->Set(kok + "n", d - o.yanlis / 3.0);
        rs->Set(QString("e_%1puan").arg(kDersAdi[s]), (d - o.yanlis / 3.0) * 10 + 0.5);
        rs->Set(QString("der_") + kDersAdi[s], o.genelSira);
        rs->Set(QString("gder_") + kDersAdi[s], o.grupSira);
        // Unit k of subject s: 3s + k right answers and the student's number among them.
        for (int k = 1; k <= 3; ++k) {
          const QString u = QString("%1%2").arg(kDersAdi[s]).arg(k);
          const int ud = 3 * s + k + i;
          rs->Set(u + "d", ud);
          rs->Set(u + "y", k - 1);
          rs->Set(u + "n", ud - (k - 1) / 3.0);
        }
      }
      ASSERT_TRUE(rs->Update().ok());
      ++i;
    }
    // Another exam's row first: the lists must find exam 5's row, not the table's first.
    ASSERT_TRUE(startup::TabloOlustur(*ygs_, startup::Sabit1Duzeni()).ok());
    auto sabit = ygs_->OpenRecordset("sabit1");
    ASSERT_TRUE(sabit);
    const QStringList uniteler5 = {"Hücre", "Kuvvet", "Madde", "Sayılar", "Cebir", "Geometri",
                                   "Sözcük", "Cümle", "Paragraf", "Tarih", "Coğrafya", "Yurttaşlık"};
    for (const char* no : {"6", "5"}) {
      ASSERT_TRUE(sabit->AddNew().ok());
      sabit->Set("s_no", QString(no));
      int n = 0;
      for (const char* d : {"f", "m", "t", "s"})
        for (int k = 1; k <= 3; ++k, ++n)
          ASSERT_TRUE(sabit->Set(QString("%1unit%2").arg(d).arg(k),
                                 QString(no) == "5" ? uniteler5[n] : QString("Eski %1").arg(n))
                          .ok());
      ASSERT_TRUE(sabit->Update().ok());
    }
    baglam_.SinavNoSBS = "5";
    baglam_.KurumSBS = "Güneş Öğretim Kurumları";
    baglam_.TarihSBS = "21.05.2011";

    oturum_.programKlasoru = klasor_.path();
    kabuk_.baglam = baglam_;
    menu_ = std::make_unique<raporlar::RaporMenusu>(kabuk_);
    raporlar::DersListeleriniKaydet(*menu_, kabuk_);
  }
  void TearDown() override {
    menu_.reset();
    OrnekSinav::TearDown();
  }

  QComboBox* Combo11() { return menu_->Frame7()->Liste("Combo11"); }
  // Picks the sort and the subject as a user does, then clicks the button; the window it opened.
  report::PreviewWindow* Tikla(const char* siralama, const QString& ders, const char* dugme) {
    menu_->Frame7()->SiralamaListesi()->setCurrentText(QString::fromUtf8(siralama));
    Combo11()->setCurrentText(ders);
    EXPECT_EQ(Combo11()->currentText(), ders);
    QPushButton* b = menu_->Frame7()->Dugme(dugme);
    EXPECT_NE(b, nullptr) << dugme;
    if (!b) return nullptr;
    b->click();
    return report::PreviewWindow::Find(QString(dugme) == "Command62" ? "PreTekDersListeFT"
                                                                     : "PreListeFFen");
  }
  report::PreviewWindow* Ac(DersListesi liste, const QString& ders, const char* siralama) {
    return raporlar::DersListesiGoster(liste, ders, baglam_,
                                       Sira(raporlar::SiralamaListesi::SBS, siralama),
                                       klasor_.path());
  }
  static void Kapat(report::PreviewWindow* w) {
    if (w) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  startup::Oturum oturum_;
  testsupport::SahteKabuk kabuk_{oturum_};
  std::unique_ptr<raporlar::RaporMenusu> menu_;
};

TEST_F(DersListeleri, Combo11ChoosesEachSubjectsListsWithTheUnitNamesOfTheExam) {
  // The box holds the four subjects, fixed, and starts at Fen Bilgisi.
  QStringList girdiler;
  for (int i = 0; i < Combo11()->count(); ++i) girdiler << Combo11()->itemText(i);
  EXPECT_EQ(girdiler, QStringList({"Fen Bilgisi", "Matematik", "Türkçe", "Sosyal Bilgiler"}));
  EXPECT_FALSE(Combo11()->isEditable());
  EXPECT_EQ(Combo11()->currentText(), "Fen Bilgisi");
  EXPECT_EQ(menu_->Frame7()->Dugme("Command62")->text(), "   Ders Listesi      (D, Y, N)");
  EXPECT_EQ(menu_->Frame7()->Dugme("Command40")->text(), "Der&s Listesi (Üniteler)");

  struct Case {
    const char* ders;
    const char* tekDers;
    const char* unite;
    const char* baslik;
    int sira;      // the subject's index in the fixture
    const char* kok;
    QStringList uniteler;
    const char* rankField;  // the unit list's "S"
  } cases[] = {
      {"Fen Bilgisi", "TekDersListeFF", "ListeF1UnitF", "FEN BİLGİSİ", 0, "fen",
       {"Hücre", "Kuvvet", "Madde"}, "der_fen"},
      {"Matematik", "TekDersListeFM", "ListeFMat", "MATEMATİK", 1, "mat",
       {"Sayılar", "Cebir", "Geometri"}, "gder_mat"},
      {"Türkçe", "TekDersListeFT", "ListeFTur", "TÜRKÇE", 2, "tur",
       {"Sözcük", "Cümle", "Paragraf"}, "gder_tur"},
      {"Sosyal Bilgiler", "TekDersListeFS", "ListeFSos", "SOSYAL BİLGİLER", 3, "sos",
       {"Tarih", "Coğrafya", "Yurttaşlık"}, "gder_sos"},
  };
  const QString baslik = "21.05.2011 Tarihinde yapılan 5 numaralı Deneme Sınavı";
  for (const Case& c : cases) {
    const QString ders = QString::fromUtf8(c.ders);
    const std::string ad = c.ders;
    raporlar::Secimler().ListeSutunModu = 2;
    // Student number order: 201..205; each student's right answers in this subject.
    QStringList dogrular, netler;
    for (const Ogrenci& o : kOgrenciler) {
      dogrular << QString::number(o.dogru + c.sira);
      netler << report::FormatNumber(o.dogru + c.sira - o.yanlis / 3.0, 2, false);
    }

    report::PreviewWindow* w = Tikla("Öğrenci No", ders, "Command62");
    ASSERT_NE(w, nullptr) << ad;
    EXPECT_EQ(w->report()->Definition().name, c.tekDers) << ad;
    EXPECT_EQ(w->windowTitle(), "Liste");
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    const QString kok = QString("{osmaster.e_") + QChar("fmts"[c.sira]);
    EXPECT_EQ(Degerler(w, kok + "d}"), dogrular) << ad;
    EXPECT_EQ(Degerler(w, kok + "n}"), netler) << ad;
    const report::ReportLayout& l = w->viewer()->Layout();
    // By student number the classes alternate: five blocks, each with its heading.
    EXPECT_EQ(l.Texts("Text28"), QStringList(5, QString::fromUtf8(c.baslik))) << ad;
    EXPECT_EQ(l.Texts("Text19").value(0), baglam_.KurumSBS);
    EXPECT_EQ(l.Texts("Text32").value(0), "Öğrenci No");
    EXPECT_EQ(l.Texts("Text31").value(0), baslik);
    EXPECT_EQ(l.Texts("Text30").value(0), "SIRALAMA ŞEKLİ  :");
    Kapat(w);

    w = Tikla("Öğrenci No", ders, "Command40");
    ASSERT_NE(w, nullptr) << ad;
    EXPECT_EQ(w->report()->Definition().name, c.unite) << ad;
    EXPECT_EQ(Degerler(w, kok + "d}"), dogrular) << ad;
    const report::ReportLayout& u = w->viewer()->Layout();
    EXPECT_EQ(u.Texts("Text7").value(0), QString::fromUtf8(c.baslik)) << ad;
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(u.Texts(QString("Field%1").arg(19 + k)).value(0), c.uniteler[k]) << ad << k;
    // Unit 2 of this subject: 3s + 2 right answers plus the student's place, one wrong.
    QStringList unite2;
    for (int i = 0; i < 5; ++i)
      unite2 << report::FormatNumber(3 * c.sira + 2 + i - 1 / 3.0, 2, false);
    EXPECT_EQ(Degerler(w, QString("{osmaster.%1%2n}").arg(c.kok).arg(2)), unite2) << ad;
    EXPECT_EQ(Degerler(w, QString("{osmaster.%1}").arg(c.rankField)).value(2),
              c.sira == 0 ? "4" : "2")
        << ad;  // AKIN GÜL: 4th of the exam, 2nd of class 10
    EXPECT_EQ(u.Texts("Text32").value(0), "Öğrenci No");
    EXPECT_EQ(u.Texts("Text31").value(0), baslik);
    // The column mode of the other lists changes nothing here and is left as it was.
    EXPECT_EQ(raporlar::Secimler().ListeSutunModu, 2);
    Kapat(w);
  }

  // A confirmation brings the box back to Fen Bilgisi.
  Combo11()->setCurrentText("Sosyal Bilgiler");
  menu_->SinavNoOnaylandi();
  EXPECT_EQ(Combo11()->currentText(), "Fen Bilgisi");
  EXPECT_EQ(menu_->SbsDersi(), "Fen Bilgisi");
}

TEST_F(DersListeleri, EachRunOfAClassFormsABlockWithItsOwnNumbersAndAverages) {
  // By name: AKIN, DURU (10), ERİŞ, ÖZ (11), ŞEN (10).
  report::PreviewWindow* w = Tikla("Adı Soyadı", "Fen Bilgisi", "Command62");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Degerler(w, "{osmaster.e_adi}"),
            QStringList({"AKIN GÜL", "DURU IŞIK", "ERİŞ ÜMİT", "ÖZ İLKER", "ŞEN ÇAĞLA"}));
  EXPECT_EQ(Degerler(w, "{@SiraNo}"), QStringList({"1", "2", "1", "2", "1"}));
  EXPECT_EQ(Degerler(w, "{gruplar.E_Grad}"),
            QStringList({"10-A Sınıfı", "11-Fen Şubesi", "10-A Sınıfı"}));
  // Fen right answers 9 and 6, 15 and 12, 18; nets 9 and 3, 14 and 10, 17.
  EXPECT_EQ(Degerler(w, "{@grupfd_ort}"), QStringList({"7,50", "13,50", "18,00"}));
  EXPECT_EQ(Degerler(w, "{@grupfn_ort}"), QStringList({"6,00", "12,00", "17,00"}));
  EXPECT_EQ(w->viewer()->Layout().Texts("Text35"), QStringList(3, "ORTALAMALAR"));
  Kapat(w);

  // By class, the subject picked apart from the sort: one block per class.
  w = Tikla("Grup No (Türkçe)", "Matematik", "Command62");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->report()->Definition().name, "TekDersListeFM");
  EXPECT_EQ(Degerler(w, "{osmaster.e_grno}"), QStringList({"10", "10", "10", "11", "11"}));
  EXPECT_EQ(Degerler(w, "{@SiraNo}"), QStringList({"1", "2", "3", "1", "2"}));
  // Matematik right answers: class 10 19, 10, 7; class 11 16, 13.
  EXPECT_EQ(Degerler(w, "{@grupmd_ort}"), QStringList({"12,00", "14,50"}));
  Kapat(w);

  // The Fen unit list heads every page and numbers the whole list; the runs show only through
  // their averages.
  w = Tikla("Adı Soyadı", "Fen Bilgisi", "Command40");
  ASSERT_NE(w, nullptr);
  const report::ReportLayout& l = w->viewer()->Layout();
  EXPECT_EQ(l.PageCount(), 1);
  EXPECT_EQ(l.Texts("Text7"), QStringList({"FEN BİLGİSİ"}));
  EXPECT_EQ(l.Texts("Field19"), QStringList({"Hücre"}));
  EXPECT_EQ(Degerler(w, "RecordNumber"), QStringList({"1", "2", "3", "4", "5"}));
  EXPECT_EQ(l.Texts("Text35"), QStringList(3, "ORTALAMALAR"));
  // Fen points (net x 10 + 0,5): 90,5 and 30,5; 140,5 and 100,5; 170,5.
  EXPECT_EQ(Degerler(w, "{@fp_ort}"), QStringList({"60,500", "120,500", "170,500"}));
  Kapat(w);

  // The other unit lists head each block with the unit names and number within it.
  w = Tikla("Adı Soyadı", "Türkçe", "Command40");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->viewer()->Layout().Texts("Field21"),
            QStringList({"Paragraf", "Paragraf", "Paragraf"}));
  EXPECT_EQ(Degerler(w, "{@SiraNo}"), QStringList({"1", "2", "1", "2", "1"}));
  // Türkçe right answers +2: 11 and 8, 17 and 14, 20.
  EXPECT_EQ(Degerler(w, "{@gruptd_ort}"), QStringList({"9,50", "15,50", "20,00"}));
  Kapat(w);
}

TEST_F(DersListeleri, AnOpenListKeepsItsSubjectUntilItIsClosed) {
  report::PreviewWindow* w = Tikla("Adı Soyadı", "Matematik", "Command62");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Tikla("Öğrenci No", "Türkçe", "Command62"), w);
  EXPECT_EQ(w->report()->Definition().name, "TekDersListeFM");
  EXPECT_EQ(Degerler(w, "{osmaster.e_adi}").first(), "AKIN GÜL");
  Kapat(w);
  w = Tikla("Öğrenci No", "Türkçe", "Command62");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->report()->Definition().name, "TekDersListeFT");
  EXPECT_EQ(Degerler(w, "{osmaster.e_adi}").first(), "ŞEN ÇAĞLA");
  Kapat(w);
}

TEST_F(DersListeleri, FailuresOpenNoListOrLeaveOnlyTheCompanionsNamesEmpty) {
  ui::ScopedScriptedDialogs dialogs;
  // Not evaluated, or a sort index the table lacks: the frame's message, no window.
  baglam_.SinavNoSBS = "9";
  for (DersListesi liste : {DersListesi::TekDers, DersListesi::Uniteler}) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    EXPECT_EQ(Ac(liste, "Matematik", "Adı Soyadı"), nullptr);
    EXPECT_EQ(report::PreviewWindow::Find(raporlar::DersListesiPenceresi(liste)), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  }
  baglam_.SinavNoSBS = "5";
  raporlar::RaporSecimleri yok;
  yok.SiralamaAlani = "GrupYok";
  EXPECT_EQ(raporlar::DersListesiGoster(DersListesi::Uniteler, "Türkçe", baglam_, yok,
                                        klasor_.path()),
            nullptr);
  EXPECT_EQ(dialogs->messages(), QStringList(3, report::DegerlendirilmemisMesaji()));

  // A text that is no subject as a whole chooses nothing; no message, the pointer back.
  for (const char* metin : {"türkçe", "Türkçe ", "Fen", ""}) {
    for (DersListesi liste : {DersListesi::TekDers, DersListesi::Uniteler}) {
      EXPECT_TRUE(raporlar::DersListesiTanimi(liste, QString::fromUtf8(metin)).isEmpty()) << metin;
      QGuiApplication::setOverrideCursor(Qt::WaitCursor);
      EXPECT_EQ(Ac(liste, QString::fromUtf8(metin), "Adı Soyadı"), nullptr) << metin;
      EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
  }
  EXPECT_EQ(dialogs->messages().size(), 3);

  // Without the companions the lists still print, only the class and unit names are empty.
  ASSERT_TRUE(ygs_->DeleteTable("sabit1").ok());
  ASSERT_TRUE(ygs_->DeleteTable("Gruplar").ok());
  report::PreviewWindow* w = Ac(DersListesi::Uniteler, "Sosyal Bilgiler", "Adı Soyadı");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->viewer()->Layout().Texts("Field19"), QStringList({"", "", ""}));
  EXPECT_EQ(Degerler(w, "{osmaster.e_sd}").size(), 5);
  Kapat(w);
  w = Ac(DersListesi::TekDers, "Sosyal Bilgiler", "Adı Soyadı");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Degerler(w, "{gruplar.E_Grad}"), QStringList({"", "", ""}));
  EXPECT_EQ(Degerler(w, "{osmaster.e_sn}").size(), 5);
  Kapat(w);
  EXPECT_EQ(dialogs->messages().size(), 3);
}

QString PdfMetni(const QString& pdf) {
  QProcess p;
  p.start("pdftotext", {"-layout", pdf, "-"});
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(DersListeleri, UnitAndSubjectListsExportReadablePdf) {
  QTemporaryDir gecici;
  const QString klasor = qEnvironmentVariableIsSet("SINAV_RAPOR_ORNEK_KLASORU")
                             ? qEnvironmentVariable("SINAV_RAPOR_ORNEK_KLASORU")
                             : gecici.path();
  struct Case {
    DersListesi liste;
    const char* ders;
    QStringList metinler;
  } cases[] = {
      {DersListesi::Uniteler, "Matematik", {"MATEMATİK", "Sayılar", "Geometri", "ORTALAMALAR"}},
      {DersListesi::Uniteler, "Fen Bilgisi", {"FEN BİLGİSİ", "Hücre", "Madde"}},
      {DersListesi::TekDers, "Sosyal Bilgiler", {"SOSYAL BİLGİLER", "Yanlış", "11-Fen Şubesi"}},
      {DersListesi::TekDers, "Türkçe", {"TÜRKÇE", "Doğru", "10-A Sınıfı"}},
  };
  for (const Case& c : cases) {
    report::PreviewWindow* w = Ac(c.liste, QString::fromUtf8(c.ders), "Adı Soyadı");
    ASSERT_NE(w, nullptr);
    const QString pdf = klasor + "/" + w->report()->Definition().name + ".pdf";
    ASSERT_TRUE(w->viewer()->ExportPdf(pdf).ok());
    const QString metin = PdfMetni(pdf);
    for (const QString& m : c.metinler) EXPECT_TRUE(metin.contains(m)) << pdf.toStdString() << " " << m.toStdString();
    EXPECT_TRUE(metin.contains("ŞEN ÇAĞLA")) << pdf.toStdString();
    EXPECT_TRUE(metin.contains(baglam_.KurumSBS)) << pdf.toStdString();
    Kapat(w);
  }
}

}  // namespace
}  // namespace raporlartest
