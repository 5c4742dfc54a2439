// The SBS printed-form cards on their stock: the new type moved by the typed offset at the typed
// band, the card with topic analysis growing to hold its student's topic rows, the old type
// placed by the top margin its preview asks for, the group count, the missing-table messages
// and the buttons of Frame7.
#include "ornek_sinav.h"

#include <QComboBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "murekkep.h"
#include "platform/report/render.h"
#include "platform/text/basic.h"
#include "platform/ui/scripted_dialogs.h"
#include "reports/rapor_menusu.h"
#include "reports/sbs_matbu_karneleri.h"
#include "startup/konu_tablolari.h"
#include "startup/oturum.h"
#include "startup/sbs_tablosu.h"
#include "support/sahte_kabuk.h"

namespace raporlartest {
namespace {

using raporlar::SbsMatbuKarne;
using raporlar::SbsMatbuKarneGoster;
using raporlar::SiralamaListesi;
using Yerler = std::vector<std::pair<int, int>>;

struct Ogrenci {
  const char *derno, *adi, *grno;
  double fenPuan;
};

// Names in the order of the student numbers; groups 10 and 12 of three and 11 of four, none of
// them consecutive in that order. Group 12 has no row in Gruplar.
const std::vector<Ogrenci>& Ogrenciler() {
  static const std::vector<Ogrenci> v = {
      {"301", "AKIN ÇAĞRI", "10", 500}, {"302", "BALCI ŞULE", "11", 480},
      {"303", "CAN İREM", "10", 300},   {"304", "DEMİR ÖMER", "11", 100},
      {"305", "ERDEM ÜLKÜ", "10", 400}, {"306", "FIRAT GÖKHAN", "12", 350},
      {"307", "GÜL IŞIK", "12", 200},   {"308", "HAS NUR", "11", 150},
      {"309", "KOÇ EGE", "12", 450},    {"310", "LALE SU", "11", 420},
  };
  return v;
}

// (page from 1, top in twips) of each item of an object in a section.
Yerler YerleriOf(const report::ReportLayout& l, const QString& bolum, const QString& nesne) {
  Yerler v;
  for (size_t p = 0; p < l.pages.size(); ++p)
    for (const auto& i : l.pages[p].items)
      if (i.section == bolum && i.object == nesne) v.emplace_back(int(p) + 1, i.rect.top());
  return v;
}

QStringList MetinleriOf(const report::ReportLayout& l, const QString& bolum, const QString& nesne) {
  QStringList v;
  for (const auto& p : l.pages)
    for (const auto& i : p.items)
      if (i.section == bolum && i.object == nesne) v << i.text;
  return v;
}

// The tops (in points) of the words of a PDF page that match `kelime`.
std::vector<double> PdfUstleri(const QString& dosya, const QString& kelime) {
  QProcess p;
  p.start("pdftotext", {"-bbox", dosya, "-"});
  p.waitForFinished(30000);
  std::vector<double> v;
  QRegularExpression re("yMin=\"([0-9.]+)\"[^>]*>" + kelime + "<");
  for (auto it = re.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); it.hasNext();)
    v.push_back(it.next().captured(1).toDouble());
  return v;
}

class SbsMatbuKarneleri : public OrnekSinav {
 protected:
  void SetUp() override {
    OrnekSinav::SetUp();
    raporlar::SbsMatbuKarneHizalariniKaydet();
    ASSERT_TRUE(startup::SBSTablosuOlustur(*ygs_, "fen6").ok());
    auto rs = ygs_->OpenRecordset("fen6");
    ASSERT_TRUE(rs);
    for (const Ogrenci& o : Ogrenciler()) {
      ASSERT_TRUE(rs->AddNew().ok());
      rs->Set("s_no", QString("6"));
      rs->Set("E_Adi", QString::fromUtf8(o.adi));
      rs->Set("E_Grno", QString(o.grno));
      rs->Set("E_DERNO", QString(o.derno));
      rs->Set("E_KT", QString("B"));
      rs->Set("E_FD", 12);
      rs->Set("E_FY", 3);
      rs->Set("E_FN", 12.25);
      rs->Set("E_FENPUAN", o.fenPuan);
      rs->Set("E_TOPPUAN", 345.1234);
      rs->Set("E_TOPPUANT", 345.1234);
      rs->Set("DFEN", QString("ABCDABCDAB").repeated(3));
      rs->Set("E_CEVFEN", QString("ABCD DCBA*").repeated(3));
      ASSERT_TRUE(rs->Update().ok());
    }
    ASSERT_TRUE(startup::MaddeTablosuOlustur(*ygs_, "Madde6").ok());
    ASSERT_TRUE(startup::TabloOlustur(*ygs_, startup::KonularDuzeni("Konular")).ok());
    auto k = ygs_->OpenRecordset("Konular");
    ASSERT_TRUE(k);
    auto konu = [&](const QString& kod, const QString& ad, const QString& ders) {
      k->AddNew();
      k->Set("E_GrNo", kod);
      k->Set("E_GrAd", ad);
      k->Set("E_Ders", ders);
      ASSERT_TRUE(k->Update().ok());
    };
    konu("F01", QString::fromUtf8("Hücre"), "Fen");
    konu("M01", "Kesirler", "Matematik");
    for (int i = 1; i <= 24; ++i) konu(QString("T%1").arg(i, 2, 10, QChar('0')), QString("Konu %1").arg(i), QString::fromUtf8("Türkçe"));
    // 301 has two topic rows; 303 has 25, taller than any band, the last one not in Konular.
    MaddeYaz("301", "F01", 3, 2, 1);
    MaddeYaz("301", "M01", 1, 1, 0);
    for (int i = 1; i <= 25; ++i) MaddeYaz("303", QString("T%1").arg(i, 2, 10, QChar('0')), 2, 1, 1);
    baglam_.SinavNoSBS = "6";
    baglam_.KurumSBS = "Güneş Öğretim Kurumları";
    baglam_.TarihSBS = "21.05.2011";
    sinav::SoruSayilari& s = baglam_.Soru(sinav::SinavTuru::SBS);
    for (auto [ad, metin] : {std::pair{"SoruFen", " 20"}, std::pair{"SoruMat", " 20"},
                             std::pair{"SoruTur", " 20"}, std::pair{"SoruSos", " 20"},
                             std::pair{"SoruIng", " 10"}})
      s[ad] = metin;
    // A TANI confirmation made since keeps to its own copy of the counts.
    baglam_.Soru(sinav::SinavTuru::TANI)["SoruFen"] = " 25";
    baglam_.Soru(sinav::SinavTuru::TANI)["SoruIng"] = " 15";
  }
  void MaddeYaz(const QString& derno, const QString& kod, int sor, int dog, int yan) {
    auto m = ygs_->OpenRecordset("Madde6");
    ASSERT_TRUE(m);
    m->AddNew();
    m->Set("E_Derno", derno);
    m->Set("Sec_Kod", kod);
    m->Set("Sor", sor);
    m->Set("Dog", dog);
    m->Set("Yan", yan);
    ASSERT_TRUE(m->Update().ok());
  }
  // Answers the prompts in order (the viewer's parameters, the old type's margin); nullopt
  // cancels. The card before is closed first.
  report::PreviewWindow* Ac(SbsMatbuKarne karne, std::vector<std::optional<QString>> cevaplar,
                            const QString& sira = "Öğrenci No") {
    Kapat();
    ui::ScopedScriptedDialogs dialogs;
    for (auto& c : cevaplar) dialogs->Text(c);
    acik_ = SbsMatbuKarneGoster(karne, baglam_, Sira(SiralamaListesi::SBS, sira), klasor_.path());
    sorulanlar_.clear();
    onerilenler_.clear();
    for (const ui::Prompt& p : dialogs->prompts()) {
      if (p.kind != ui::Prompt::Kind::Input) continue;
      sorulanlar_ << p.text;
      onerilenler_ << p.defaultText;
    }
    mesajlar_ = dialogs->messages();
    return acik_;
  }
  void Kapat() {
    if (acik_) acik_->close();
    acik_ = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  report::PreviewWindow* acik_ = nullptr;
  QStringList sorulanlar_, onerilenler_, mesajlar_;
};

TEST_F(SbsMatbuKarneleri, NewTypeCardsPrintAtTheDesignPlusTheOffsetOnTheTypedBand) {
  // The plain card: two bands of 8130 to a sheet.
  report::PreviewWindow* w = Ac(SbsMatbuKarne::YeniTip, {});
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Karne");
  EXPECT_EQ(sorulanlar_,
            QStringList({"Lutfen Ust Degeri giriniz.", "Ikinci karne yerini yaziniz"}));
  EXPECT_EQ(onerilenler_, QStringList({"400", "8130"}));
  const report::ReportLayout& l = w->viewer()->Layout();
  Yerler beklenen;
  for (int p = 1; p <= 5; ++p) {
    beklenen.emplace_back(p, 1010);
    beklenen.emplace_back(p, 1010 + 8130);
  }
  EXPECT_EQ(YerleriOf(l, "Section3", "Field2"), beklenen);
  EXPECT_EQ(YerleriOf(l, "Section3", "Field36").front(), std::make_pair(1, 520));
  EXPECT_EQ(l.Find("Field2").front()->rect.left(), 567 + 1440);
  EXPECT_TRUE(l.Find("Field102").empty());  // the carriers and the page header never print
  EXPECT_TRUE(l.Find("Text28").empty());
  // The SBS copy of the counts, the institution and date of the SBS exam.
  EXPECT_EQ(l.Texts("Text36").front(), " 20");
  EXPECT_EQ(l.Texts("Text18").front(), " 10");
  EXPECT_EQ(l.Texts("Text40").front(), "Güneş Öğretim Kurumları");
  EXPECT_EQ(l.Texts("Text41").front(), "21.05.2011");
  EXPECT_EQ(l.Texts("Field5").front(), "12,25");
  EXPECT_EQ(l.Texts("Field66").front(), "345,123");
  EXPECT_EQ(l.Texts("Field41"), QStringList(10, "10"));
  EXPECT_EQ(l.Texts("Field56").mid(0, 6),
            QStringList({"10-A Sınıfı", "11-Fen Şubesi", "10-A Sınıfı", "11-Fen Şubesi",
                         "10-A Sınıfı", ""}));  // group 12 has no name

  // With topic analysis: a student with topic rows gets them all below the card, one card to a
  // sheet; a student without rows keeps the typed band; the topics stay at their design.
  w = Ac(SbsMatbuKarne::MaddeAnalizi, {});
  ASSERT_NE(w, nullptr);
  const report::ReportLayout& t = w->viewer()->Layout();
  EXPECT_EQ(YerleriOf(t, "Section3", "Field2"),
            (Yerler{{1, 1010}, {2, 1010}, {3, 1010}, {4, 1010}, {4, 9140}, {5, 1010}, {5, 9140},
                    {6, 1010}, {6, 9140}, {7, 1010}}));
  EXPECT_EQ(YerleriOf(t, "Section3", "Field36").back(), std::make_pair(7, 520));
  EXPECT_EQ(MetinleriOf(t, "DetailSection1", "Field1").mid(0, 3),
            QStringList({"67", "100", "50"}));  // 2 right of 3 asked
  const QStringList adlar = MetinleriOf(t, "DetailSection1", "Field3");
  ASSERT_EQ(adlar.size(), 27);
  EXPECT_EQ(adlar.mid(0, 3), QStringList({"Hücre", "Kesirler", "Konu 1"}));
  EXPECT_EQ(adlar.last(), "");  // a code missing from the topic list prints without a name
  const Yerler konular = YerleriOf(t, "DetailSection1", "Field3");
  EXPECT_EQ(konular[0], std::make_pair(1, 8520));
  EXPECT_EQ(konular[1], std::make_pair(1, 8520 + 228));
  EXPECT_EQ(konular[2], std::make_pair(3, 8520));
  EXPECT_EQ(konular.back(), std::make_pair(3, 8520 + 24 * 228));
  for (const auto* i : t.Find("Field3")) {
    if (i->section == "DetailSection1") {
      EXPECT_EQ(i->rect.left(), 567 + 1120);
    }
  }
}

// With the proposed values the card with topic analysis prints everything at least 5 mm inside
// the paper, where any printer reaches, and no two values of a line closer than a digit: a
// topic's wrong count "0" and its percentage "100" read as two numbers, not "0100".
TEST_F(SbsMatbuKarneleri, TheTopicCardPrintsInsideThePaperWithEveryValueApart) {
  report::PreviewWindow* w = Ac(SbsMatbuKarne::MaddeAnalizi, {});
  ASSERT_NE(w, nullptr);
  const report::ReportLayout& l = w->viewer()->Layout();
  constexpr int kKenar = 284;  // 5 mm
  const QRect kagit(kKenar, kKenar, l.pageWidth - 2 * kKenar, l.pageHeight - 2 * kKenar);
  for (size_t p = 0; p < l.pages.size(); ++p)
    for (const auto& i : l.pages[p].items)
      EXPECT_TRUE(kagit.contains(Murekkep(l, i)))
          << "page " << p + 1 << " " << i.object.toStdString() << " \"" << i.text.toStdString()
          << "\"";
  const QStringList sik = SikiSatirlar(l, w->report()->Definition());
  EXPECT_TRUE(sik.isEmpty()) << sik.join('\n').toStdString();
  // 301's second topic: none wrong, all right.
  EXPECT_EQ(MetinleriOf(l, "DetailSection1", "Field6").mid(0, 2), QStringList({"1", "0"}));
  EXPECT_EQ(MetinleriOf(l, "DetailSection1", "Field1").mid(0, 2), QStringList({"67", "100"}));
}

TEST_F(SbsMatbuKarneleri, TypedOffsetsAndBands) {
  struct Case {
    std::optional<QString> ust, ikinci;
    int ad, aralik;
  } cases[] = {
      {QString("13.5"), std::nullopt, 624, 8130}, {QString("12.5"), std::nullopt, 622, 8130},
      {QString("101.5"), std::nullopt, 712, 8130}, {QString("100.5"), std::nullopt, 710, 8130},
      {QString("4 00"), std::nullopt, 1010, 8130}, {QString("400,5"), std::nullopt, 1010, 8130},
      {QString("abc"), std::nullopt, 610, 8130}, {QString(""), QString("8000.5"), 610, 8000},
  };
  // Two cards without topic rows that share a sheet: 303 and 304 of the plain card, 304 and
  // 305 of the one with topic analysis.
  for (SbsMatbuKarne karne : {SbsMatbuKarne::YeniTip, SbsMatbuKarne::MaddeAnalizi}) {
    const size_t ilk = karne == SbsMatbuKarne::YeniTip ? 2 : 3;
    for (const auto& c : cases) {
      report::PreviewWindow* w = Ac(karne, {c.ust, c.ikinci});
      ASSERT_NE(w, nullptr);
      const Yerler y = YerleriOf(w->viewer()->Layout(), "Section3", "Field2");
      ASSERT_EQ(y.size(), 10u);
      const QString ad = c.ust.value_or("-") + " / " + c.ikinci.value_or("-");
      EXPECT_EQ(y[ilk].second, c.ad) << ad.toStdString() << int(karne);
      EXPECT_EQ(y[ilk + 1].second - y[ilk].second, c.aralik) << ad.toStdString() << int(karne);
      EXPECT_EQ(y[ilk + 1].first, y[ilk].first);
      if (karne == SbsMatbuKarne::MaddeAnalizi) {  // the topic rows never move
        EXPECT_EQ(YerleriOf(w->viewer()->Layout(), "DetailSection1", "Field3").front().second,
                  8520);
      }
    }
  }
  // A band beyond the 32-bit range keeps the designed one: 8130, two to a sheet.
  report::PreviewWindow* w = Ac(SbsMatbuKarne::YeniTip, {QString("0"), QString("99999999999")});
  ASSERT_NE(w, nullptr);
  const Yerler y = YerleriOf(w->viewer()->Layout(), "Section3", "Field2");
  ASSERT_EQ(y.size(), 10u);
  EXPECT_EQ(y[1], std::make_pair(1, 610 + 8130));
}

TEST_F(SbsMatbuKarneleri, OldTypeCardsKeepTheirBandBelowTheAskedTopMargin) {
  report::PreviewWindow* w = Ac(SbsMatbuKarne::EskiTip, {QString("120")});
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(sorulanlar_,
            QStringList({"Üst kenar boşluğunu giriniz (50'den büyük 250'den küçük)"}));
  EXPECT_EQ(onerilenler_, QStringList({"113"}));
  const report::ReportLayout& l = w->viewer()->Layout();
  Yerler beklenen;
  for (int p = 1; p <= 5; ++p) {
    beklenen.emplace_back(p, 120 + 850);
    beklenen.emplace_back(p, 120 + 850 + 5573);
  }
  EXPECT_EQ(YerleriOf(l, "Section3", "Field2"), beklenen);  // a third card no longer fits
  EXPECT_EQ(l.Texts("Text36").front(), " 20");
  EXPECT_TRUE(l.Find("Text18").empty());
  EXPECT_EQ(l.Texts("Field29").front(), "345,123");
  EXPECT_EQ(l.Texts("Text51").front(), " /");
  // At the proposed 113 three cards fit a sheet.
  w = Ac(SbsMatbuKarne::EskiTip, {std::nullopt});
  ASSERT_NE(w, nullptr);
  const Yerler y = YerleriOf(w->viewer()->Layout(), "Section3", "Field2");
  ASSERT_EQ(y.size(), 10u);
  EXPECT_EQ(y[0], std::make_pair(1, 963));
  EXPECT_EQ(y[2], std::make_pair(1, 963 + 2 * 5573));
  EXPECT_EQ(y[3], std::make_pair(2, 963));
}

// Whatever top margin the old type takes, its first line (the institution, the group's name)
// stands 5 mm below the paper's edge, and nothing of its cards comes closer to an edge.
TEST_F(SbsMatbuKarneleri, OldTypeCardsKeepEveryText5mmInsideThePaperAtEveryTopMargin) {
  constexpr int kKenar = 284;  // 5 mm
  for (const std::optional<QString>& kenar :
       {std::optional<QString>("51"), std::optional<QString>(), std::optional<QString>("249")}) {
    SCOPED_TRACE(kenar.value_or("113").toStdString());
    report::PreviewWindow* w = Ac(SbsMatbuKarne::EskiTip, {kenar});
    ASSERT_NE(w, nullptr);
    const report::ReportLayout& l = w->viewer()->Layout();
    const QRect kagit(kKenar, kKenar, l.pageWidth - 2 * kKenar, l.pageHeight - 2 * kKenar);
    EXPECT_EQ(l.Find("Text40").front()->rect.top(), text::Val(kenar.value_or("113")) + 240);
    for (size_t p = 0; p < l.pages.size(); ++p)
      for (const auto& i : l.pages[p].items) {
        if (i.text.trimmed().isEmpty()) continue;
        EXPECT_TRUE(kagit.contains(Murekkep(l, i)))
            << "page " << p + 1 << " " << i.object.toStdString() << " \"" << i.text.toStdString()
            << "\"";
      }
  }
}

TEST_F(SbsMatbuKarneleri, TopMarginOfTheOldType) {
  const std::pair<std::optional<QString>, int> cases[] = {
      {QString("113"), 113},  {QString("120,7"), 120}, {QString("150.5"), 150},
      {QString("151.5"), 152}, {QString("75mm"), 75},  {QString("51"), 51},
      {QString("249"), 249},  {QString(""), 113},     {std::nullopt, 113},
      {QString("abc"), 113},  {QString("49"), 113},   {QString("50"), 113},
      {QString("250"), 113},  {QString("251"), 113},  {QString("49.9"), 113},
  };
  for (const auto& [cevap, kenar] : cases)
    EXPECT_EQ(raporlar::EskiTipUstKenari(cevap), kenar) << cevap.value_or("<iptal>").toStdString();
}

TEST_F(SbsMatbuKarneleri, SlicesAndGroupCounts) {
  // Fen points 500 to 100 in the exam: 500 reads 1, 480 5, 300 50, 100 100.
  for (SbsMatbuKarne karne : {SbsMatbuKarne::YeniTip, SbsMatbuKarne::EskiTip}) {
    report::PreviewWindow* w = Ac(karne, {}, "Adı Soyadı");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->viewer()->Layout().Texts("Field52").mid(0, 4),
              QStringList({"1", "5", "50", "100"}));
  }
  // Each card counts its whole group among the cards printed, though the sort splits it.
  const QStringList grup = {"3", "4", "3", "4", "3", "3", "3", "4", "3", "4"};
  for (const char* nesne : {"Field43", "Field47"})
    EXPECT_EQ(acik_->viewer()->Layout().Texts(nesne), grup) << nesne;
}

TEST_F(SbsMatbuKarneleri, MissingTablesGiveTheMessageAndNoWindow) {
  const QString mesaj = report::DegerlendirilmemisMesaji();
  const SbsMatbuKarne hepsi[] = {SbsMatbuKarne::YeniTip, SbsMatbuKarne::EskiTip,
                                 SbsMatbuKarne::MaddeAnalizi};
  struct Adim {
    std::function<void()> hazirla;
    QString yeni, tek;  // the message of the other cards ("" none) and of the topic card
  } adimlar[] = {
      {[&] { baglam_.SinavNoSBS = "99"; }, mesaj, mesaj},
      {[&] {
         baglam_.SinavNoSBS = "6";
         ASSERT_TRUE(ygs_->DeleteTable("Konular").ok());
       },
       "", mesaj + "\nKonular"},
      {[&] { ASSERT_TRUE(ygs_->DeleteTable("Madde6").ok()); }, "", mesaj + "\nMadde6"},
      {[&] { ASSERT_TRUE(ygs_->DeleteTable("Gruplar").ok()); }, mesaj + "\ngruplar",
       mesaj + "\ngruplar"},
  };
  for (auto& a : adimlar) {
    a.hazirla();
    for (SbsMatbuKarne karne : hepsi) {
      const QString beklenen = karne == SbsMatbuKarne::MaddeAnalizi ? a.tek : a.yeni;
      report::PreviewWindow* w = Ac(karne, {});
      EXPECT_EQ(w == nullptr, !beklenen.isEmpty()) << beklenen.toStdString();
      EXPECT_EQ(mesajlar_, beklenen.isEmpty() ? QStringList() : QStringList({beklenen}))
          << int(karne);
      EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
  }
}

TEST_F(SbsMatbuKarneleri, ButtonsOfFrame7OpenTheirCards) {
  startup::Oturum oturum;
  oturum.programKlasoru = klasor_.path();
  testsupport::SahteKabuk kabuk(oturum);
  kabuk.baglam = baglam_;
  auto menu = std::make_unique<raporlar::RaporMenusu>(kabuk);
  raporlar::SbsMatbuKarneleriniKaydet(*menu, kabuk);
  EXPECT_EQ(menu->Frame7()->Dugme("Command12")->text(), "&Matbu Karne (Fen Ağırlıklı Eski Tip)");
  menu->Frame7()->SiralamaListesi()->setCurrentText("Adı Soyadı");
  for (auto [dugme, pencere] : {std::pair{"Command57", "PreKarneFenMatbu"},
                                std::pair{"Command12", "PreKarneFM"},
                                std::pair{"Command70", "PreKarneFenMatbuTek"}}) {
    ui::ScopedScriptedDialogs dialogs;
    menu->Frame7()->Dugme(dugme)->click();
    report::PreviewWindow* w = report::PreviewWindow::Find(pencere);
    ASSERT_NE(w, nullptr) << dugme;
    EXPECT_EQ(raporlar::Secimler().SiralamaAlani, "E_Adi");
    EXPECT_EQ(w->viewer()->Layout().Texts("Field2").front(), "AKIN ÇAĞRI");
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  menu.reset();
}

// The pitch and the offset as they reach paper; SINAV_RAPOR_ORNEK_KLASORU keeps a page of each
// card as PDF and PNG to look at.
TEST_F(SbsMatbuKarneleri, ExportedPagesKeepThePitchAndTheOffset) {
  QTemporaryDir gecici;
  const QString klasor = qEnvironmentVariableIsSet("SINAV_RAPOR_ORNEK_KLASORU")
                             ? qEnvironmentVariable("SINAV_RAPOR_ORNEK_KLASORU")
                             : gecici.path();
  auto pdf = [&](SbsMatbuKarne karne, std::vector<std::optional<QString>> cevaplar,
                 const QString& ad) {
    report::PreviewWindow* w = Ac(karne, std::move(cevaplar));
    EXPECT_NE(w, nullptr);
    const QString dosya = klasor + "/" + ad + ".pdf";
    if (!w) return dosya;
    EXPECT_TRUE(w->viewer()->ExportPdf(dosya).ok());
    for (int p : {0, 2})
      report::RenderPage(w->viewer()->Layout(), p, 100).save(QString("%1/%2-%3.png").arg(klasor, ad).arg(p + 1));
    return dosya;
  };
  // 20 twips to the point.
  const QString eski = pdf(SbsMatbuKarne::EskiTip, {QString("120")}, "KarneFen4");
  const auto y301 = PdfUstleri(eski, "301"), y302 = PdfUstleri(eski, "302");
  ASSERT_EQ(y301.size(), 1u);
  ASSERT_EQ(y302.size(), 1u);
  EXPECT_NEAR(y302[0] - y301[0], 5573 / 20.0, 0.1);
  const QString yeni = pdf(SbsMatbuKarne::YeniTip, {}, "KarneFenMatbu");
  const QString sifir = pdf(SbsMatbuKarne::YeniTip, {QString("0")}, "KarneFenMatbu-0");
  const auto y = PdfUstleri(yeni, "301"), y0 = PdfUstleri(sifir, "301");
  ASSERT_EQ(y.size(), 1u);
  ASSERT_EQ(y0.size(), 1u);
  EXPECT_NEAR(y[0] - y0[0], 400 / 20.0, 0.1);
  const QString tek = pdf(SbsMatbuKarne::MaddeAnalizi, {}, "KarneFenMatbuTek");
  const auto son = PdfUstleri(tek, "24");  // the last named topic row of 303, on sheet 3
  ASSERT_FALSE(son.empty());
  EXPECT_NEAR(son.back(), (8520 + 23 * 228) / 20.0, 3.0);
}

}  // namespace
}  // namespace raporlartest
