// The half-page printed-form cards of YGS and LYS1 to LYS4 on their stock: two cards to an A4
// sheet, the upper one the typed band height high and the lower one 7432, every object moved
// by the typed offset; the LYS cards bound to their results table by position; their previews.
#include "ygs_ornegi.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>

#include "platform/report/render.h"
#include "platform/ui/scripted_dialogs.h"
#include "reports/rapor_menusu.h"
#include "reports/yarim_matbu_karneler.h"
#include "reports/ygs_onizlemeleri.h"
#include "startup/oturum.h"
#include "support/sahte_kabuk.h"

namespace raporlartest {
namespace {

using raporlar::LysYarimKarneBilgileri;
using raporlar::LysYarimKarneGoster;
using raporlar::SiralamaListesi;

constexpr int kUst = 284;  // top margin of the cards

struct LysOgrenci {
  QString adi, grno, derno;
};

// By name the groups run 901, 901, 902, 901; by number the students are 1001 to 1004.
const std::vector<LysOgrenci>& LysOgrencileri() {
  static const std::vector<LysOgrenci> v = {{"BALCI ŞÜKRÜ", "901", "1002"},
                                            {"ACAR İLKNUR", "901", "1004"},
                                            {"DEMİR ÖZGE", "901", "1001"},
                                            {"CAN ÇAĞLA", "902", "1003"}};
  return v;
}

// A key or marks string of `n` characters, different per student and row.
QString Dizi(int n, int ogrenci, int satir, bool kucuk = false) {
  QString s;
  for (int i = 0; i < n; ++i) s += QChar((kucuk ? 'a' : 'A') + (i + ogrenci + satir * 2) % 5);
  return s;
}

// (page from 1, top in twips) of each item of an object.
std::vector<std::pair<int, int>> Yerler(const report::ReportLayout& l, const QString& nesne) {
  std::vector<std::pair<int, int>> v;
  for (size_t p = 0; p < l.pages.size(); ++p)
    for (const auto& i : l.pages[p].items)
      if (i.object == nesne) v.emplace_back(int(p) + 1, i.rect.top());
  return v;
}

// Where each card's band begins: Text32 stands 240 below it on every card.
std::vector<std::pair<int, int>> Kartlar(const report::ReportLayout& l, int ofset = 0) {
  auto v = Yerler(l, "Text32");
  for (auto& y : v) y.second -= 240 + ofset;
  return v;
}

// yMin in points of each word `kelime` of the PDF, read back by pdftotext.
std::vector<double> PdfYerleri(const QString& pdf, const QString& kelime) {
  QProcess p;
  p.start("pdftotext", {"-bbox", pdf, "-"});
  p.waitForFinished(30000);
  std::vector<double> v;
  QRegularExpression re("yMin=\"([0-9.]+)\"[^>]*>" + QRegularExpression::escape(kelime) + "<");
  for (auto it = re.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); it.hasNext();)
    v.push_back(it.next().captured(1).toDouble());
  return v;
}

class YarimMatbuKarne : public YgsSinavi {
 protected:
  void SetUp() override {
    YgsSinavi::SetUp();
    raporlar::YarimMatbuKarneleriniKaydet();
    // Four YGS students, as ygs5.
    YgsYaz(*ygs_, "ygs5", {YgsOgrencileri().begin(), YgsOgrencileri().begin() + 4});
    baglam_.SinavNoYGS = "5";
    for (int lys = 1; lys <= 4; ++lys) LysYaz(lys, QString("lys%1").arg(lys) + "5");
    baglam_.SinavNoLYS1 = baglam_.SinavNoLYS2 = baglam_.SinavNoLYS3 = baglam_.SinavNoLYS4 = "5";
    baglam_.KurumLYS1 = "Birinci Kurum";
    baglam_.KurumLYS2 = "İkinci Kurum";
    baglam_.KurumLYS3 = "Üçüncü Kurum";
    baglam_.KurumLYS4 = "Dördüncü Kurum";
    baglam_.TarihLYS1 = "19.06.2010";
    baglam_.TarihLYS2 = "20.06.2010";
    baglam_.TarihLYS3 = "26.06.2010";
    baglam_.TarihLYS4 = "27.06.2010";
    const std::tuple<sinav::SinavTuru, const char*, const char*> sayilar[] = {
        {sinav::SinavTuru::LYS1, "SoruMat", " 50"}, {sinav::SinavTuru::LYS1, "SoruGeo", " 30"},
        {sinav::SinavTuru::LYS2, "SoruFiz", " 30"}, {sinav::SinavTuru::LYS2, "SoruKim", " 29"},
        {sinav::SinavTuru::LYS2, "SoruBiy", " 28"}, {sinav::SinavTuru::LYS3, "SoruTDE", " 56"},
        {sinav::SinavTuru::LYS3, "SoruCog", " 24"}, {sinav::SinavTuru::LYS4, "SoruTar", " 44"},
        {sinav::SinavTuru::LYS4, "SoruCog2", " 16"}, {sinav::SinavTuru::LYS4, "SoruFel", " 30"}};
    for (auto [tur, ad, metin] : sayilar) baglam_.Soru(tur)[ad] = metin;
  }

  // lys<k><no> on its own layout, written by position as the evaluation lays it out: the
  // first subject of the first student by name 13 right, 2 wrong, net 12.5; the second 12, 0, 12.
  void LysYaz(int lys, const QString& tablo) {
    const db::TableDef duzen = startup::LysSonucDuzeni(lys, tablo);
    ASSERT_TRUE(startup::TabloOlustur(*ygs_, duzen).ok());
    auto rs = ygs_->OpenRecordset(tablo);
    ASSERT_TRUE(rs);
    const int dersler = duzen.fields.size() == 46 ? 3 : 2;
    const int cevap = 7 + 3 * dersler + 6;  // position (from 0) of C_Say1
    for (size_t i = 0; i < LysOgrencileri().size(); ++i) {
      const LysOgrenci& o = LysOgrencileri()[i];
      ASSERT_TRUE(rs->AddNew().ok());
      rs->Set("s_no", QString("5"));
      rs->Set("Adi", o.adi);
      rs->Set("Grno", o.grno);
      rs->Set("DERNO", o.derno);
      rs->Set("KT", QString(i % 2 ? "B" : "A"));
      rs->Set("Kimlik", QString("3000000000%1").arg(i));
      for (int d = 0; d < dersler; ++d) {
        const bool ilk = o.derno == "1004";
        const double dyn[3] = {ilk ? (d == 0 ? 13.0 : 12.0) : 20.0 + d,
                               ilk ? (d == 0 ? 2.0 : 0.0) : 4.0,
                               ilk ? (d == 0 ? 12.5 : 12.0) : 19.0 + d};
        for (int k = 0; k < 3; ++k) ASSERT_TRUE(rs->Set(7 + 3 * d + k, dyn[k]).ok());
        const int genislik = duzen.fields[size_t(cevap + d)].size;
        ASSERT_TRUE(rs->Set(cevap + d, Dizi(genislik, int(i), d, true)).ok());
        ASSERT_TRUE(rs->Set(cevap + dersler + 1 + d, Dizi(genislik, int(i), d)).ok());
      }
      ASSERT_TRUE(rs->Update().ok());
    }
  }

  // Card 0 is the YGS card, 1..4 the LYS cards; the prompts are answered in order (nullopt:
  // cancel, the default stays).
  report::PreviewWindow* Ac(int kart, std::vector<std::optional<QString>> cevaplar = {},
                            const QString& sira = "Öğrenci No") {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<report::PreviewWindow*>(w)) delete w;
    ui::ScopedScriptedDialogs dialogs;
    for (auto& c : cevaplar) dialogs->Text(c);
    report::PreviewWindow* w =
        kart == 0 ? raporlar::YgsKarneGoster(raporlar::YgsKarne::A5Matbu, baglam_,
                                             Sira(SiralamaListesi::YGS, sira), klasor_.path())
                  : LysYarimKarneGoster(kart, baglam_, LysSirasi(sira), klasor_.path(), nullptr);
    istemler_.clear();
    for (const auto& p : dialogs->prompts()) istemler_ << p.text + "=" + p.defaultText;
    return w;
  }
  // The LYS chooser's sort: "Adı Soyadı" is Adi, "Öğrenci No" DERNO.
  static raporlar::RaporSecimleri LysSirasi(const QString& sira) {
    raporlar::RaporSecimleri s;
    s.SiralamaAlani = sira == "Adı Soyadı" ? "Adi" : "DERNO";
    s.SiralamaBasligi = sira;
    return s;
  }
  static QString Numara(int kart) {
    return kart == 0 ? "{osmaster.DERNO}" : kart == 1 ? "{LYSMaster.e_derno}" : "{@Numara}";
  }
  QStringList istemler_;
};

const char* const kKartlar[] = {"KarneYGSyarimMatbu", "KarneLYS1yarimMatbu",
                                "KarneLYS2yarimMatbu", "KarneLYS3yarimMatbu",
                                "KarneLYS4yarimMatbu"};

TEST_F(YarimMatbuKarne, DefaultsPutTwoCardsToASheetOnEveryCard) {
  const std::vector<std::pair<int, int>> kartlar = {
      {1, kUst}, {1, kUst + 8350}, {2, kUst}, {2, kUst + 8350}};
  QTemporaryDir gecici;
  for (int kart = 0; kart <= 4; ++kart) {
    SCOPED_TRACE(kKartlar[kart]);
    report::PreviewWindow* w = Ac(kart);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(istemler_, QStringList({"Lutfen Ust Degeri giriniz.=0",
                                      "Ikinci karne yerini yaziniz=8350"}));
    report::ReportViewer* v = w->viewer();
    ASSERT_EQ(v->PageCount(), 2);
    EXPECT_EQ(Kartlar(v->Layout()), kartlar);
    // The lower card ends at its note: 284 + 8350 + 7432 = 16066 from the sheet's top edge.
    const auto not_ = v->Layout().Find("Text2");
    ASSERT_EQ(not_.size(), 4u);
    EXPECT_EQ(not_[1]->rect.bottom() + 1, 16066);
    EXPECT_EQ(not_[0]->rect.left(), 539 + 240);
    for (const char* tasiyici : {"Field74", "Field102", "Field104"})
      EXPECT_TRUE(v->Layout().Find(tasiyici).empty()) << tasiyici;
    // Zoom, paging and exports format again from the design: nothing adds up.
    const QStringList once = v->Layout().Dump();
    v->SetZoom(200);
    const QString pdf = gecici.filePath(QString(kKartlar[kart]) + ".pdf");
    ASSERT_TRUE(v->ExportPdf(pdf).ok());
    v->ShowPage(2);
    v->PreviousPage();
    ASSERT_TRUE(v->ExportPdf(pdf).ok());
    EXPECT_EQ(v->Layout().Dump(), once);
    // On paper (20 twips to the point): card 2 lies 8350 below card 1, card 3 on sheet 2
    // where card 1 lies on sheet 1. The students print in number order.
    const QStringList no = Degerler(w, Numara(kart));
    ASSERT_EQ(no.size(), 4);
    const auto y1 = PdfYerleri(pdf, no[0]), y2 = PdfYerleri(pdf, no[1]),
               y3 = PdfYerleri(pdf, no[2]);
    ASSERT_EQ(y1.size(), 1u);
    ASSERT_EQ(y2.size(), 1u);
    ASSERT_EQ(y3.size(), 1u);
    EXPECT_NEAR(y2[0] - y1[0], 8350 / 20.0, 0.1);
    EXPECT_NEAR(y3[0], y1[0], 0.1);
  }
}

TEST_F(YarimMatbuKarne, OffsetsMoveEveryObjectOnUpperAndLowerCards) {
  struct Case {
    const char* ust;
    int ofset;  // what the typed offset gives the designed tops below, rounded
    std::vector<std::pair<const char*, int>> ustler;  // object, top within its band
  } cases[] = {
      {"-120", -120, {{"Field9", 2950}, {"Text2", 7072}, {"Text32", 120}}},
      {"13.5", 14, {{"Text32", 254}, {"Field1", 664}}},
      {"12.5", 12, {{"Text32", 252}, {"Field1", 662}}},
      {"12,5", 12, {{"Text32", 252}, {"Field1", 662}}},
      {"abc", 0, {{"Text32", 240}, {"Field9", 3070}}},
      {"", 0, {{"Text32", 240}, {"Field9", 3070}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ust);
    report::PreviewWindow* w = Ac(2, {QString(c.ust)});
    ASSERT_NE(w, nullptr);
    const report::ReportLayout& l = w->viewer()->Layout();
    // The bands do not move: an offset moves objects, not cards.
    ASSERT_EQ(Kartlar(l, c.ofset),
              (std::vector<std::pair<int, int>>{
                  {1, kUst}, {1, kUst + 8350}, {2, kUst}, {2, kUst + 8350}}));
    for (const auto& [nesne, ust] : c.ustler) {
      const auto y = Yerler(l, nesne);
      ASSERT_EQ(y.size(), 4u) << nesne;
      EXPECT_EQ(y[0].second, kUst + ust) << nesne;
      EXPECT_EQ(y[1].second, kUst + 8350 + ust) << nesne;
    }
  }
}

TEST_F(YarimMatbuKarne, UpperCardsTakeTheTypedHeightAndLowerCards7432) {
  using Yer = std::vector<std::pair<int, int>>;
  const struct {
    std::optional<QString> ikinci;
    Yer kartlar;
  } cases[] = {
      {QString("8350,5"), {{1, kUst}, {1, kUst + 8350}, {2, kUst}, {2, kUst + 8350}}},
      {QString("8351.5"), {{1, kUst}, {1, kUst + 8352}, {2, kUst}, {2, kUst + 8352}}},
      // Card 3 fits under card 2 only because a lower card's band is 7432.
      {QString("4000"), {{1, kUst}, {1, kUst + 4000}, {1, kUst + 4000 + 7432}, {2, kUst}}},
      // 9000 + 7432 does not fit the sheet: one card to a sheet.
      {QString("9000"), {{1, kUst}, {2, kUst}, {3, kUst}, {4, kUst}}},
      // No height: the upper card keeps the one in force, the designed 8450 for card 1 and
      // the lower card's 7432 afterwards; never 0, which would print the cards on each other.
      {QString(""), {{1, kUst}, {1, kUst + 8450}, {2, kUst}, {2, kUst + 7432}}},
      {QString("abc"), {{1, kUst}, {1, kUst + 8450}, {2, kUst}, {2, kUst + 7432}}},
      {QString("3000000000"), {{1, kUst}, {1, kUst + 8450}, {2, kUst}, {2, kUst + 7432}}},
  };
  for (int kart : {0, 3}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(QString("%1 / %2").arg(kKartlar[kart], c.ikinci.value_or("<iptal>"))
                       .toStdString());
      report::PreviewWindow* w = Ac(kart, {std::nullopt, c.ikinci});
      ASSERT_NE(w, nullptr);
      EXPECT_EQ(Kartlar(w->viewer()->Layout()), c.kartlar);
    }
  }
}

// A small card of the test's own with tops the shipped cards lack (an odd one), on ygs4.
TEST_F(YarimMatbuKarne, TheRuleRoundsEachSumAndReadsAnUnreadableRecordNumberAsEven) {
  auto yaz = [&](const QString& ad) {
    const QString yol = klasor_.file(ad + ".json");
    QFile f(yol);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QString(R"({"name": "%1", "page": {"margins": {"top": 0, "bottom": 0, "left": 0,
      "right": 0}}, "tables": [{"number": 1, "name": "osmaster"}],
      "parameters": [{"name": "UstDeger", "default": "0"}, {"name": "IkinciKarne",
      "default": "2000"}],
      "sections": [{"name": "Section3", "kind": "details", "height": 6000, "objects": [
        {"name": "Field74", "type": "field", "value": "RecordNumber", "left": 0, "top": 0,
         "width": 500, "height": 200, "suppress": true},
        {"name": "Field102", "type": "field", "value": "{?UstDeger}", "left": 0, "top": 0,
         "width": 500, "height": 200, "suppress": true},
        {"name": "Field104", "type": "field", "value": "{?IkinciKarne}", "left": 0, "top": 0,
         "width": 500, "height": 200, "suppress": true},
        {"name": "Text1", "type": "text", "text": "a", "left": 0, "top": 3300, "width": 500,
         "height": 200},
        {"name": "Text2", "type": "text", "text": "b", "left": 0, "top": 3301, "width": 500,
         "height": 200}]}]})")
                .arg(ad)
                .toUtf8());
    return yol;
  };
  raporlar::KartHizasi hiza = raporlar::YarimMatbuKarneHizalari()[1];
  hiza.tanim = "YarimHizaDenemesi";
  hiza.tasinanlar = {"Text1", "Text2", "Text3"};  // Text3 is missing: skipped
  raporlar::KartHizasiniKaydet(hiza);
  hiza.tanim = "YarimHizaDenemesiNosuz";
  hiza.kayitNoTasiyici = "Field75";  // a carrier the card lacks: every band is even
  raporlar::KartHizasiniKaydet(hiza);
  auto rs = ygs_->OpenRecordset("ygs4");
  ASSERT_TRUE(rs && rs->SetIndex("DERNO").ok());
  auto bicimle = [&](const QString& yol, const QString& ust) {
    db::Status durum;
    auto r = report::Report::Load(yol, &durum);
    EXPECT_TRUE(r) << durum.message().toStdString();
    if (!r) return report::ReportLayout();
    EXPECT_TRUE(r->RaporTablosunaBagla(*rs, 1).ok());
    r->VeriyiTazele();
    EXPECT_TRUE(r->SetParameter("UstDeger", ust).ok());
    return r->Format();
  };
  const report::ReportLayout l = bicimle(yaz("YarimHizaDenemesi"), "0.5");
  // 3300.5 rounds to the even 3300, 3301.5 to 3302; bands 2000, 7432, 2000, then card 4
  // no longer fits the sheet.
  EXPECT_EQ(Yerler(l, "Text1"),
            (std::vector<std::pair<int, int>>{{1, 3300}, {1, 5300}, {1, 12732}, {2, 3300},
                                              {2, 10732}}));
  EXPECT_EQ(Yerler(l, "Text2").front().second, 3302);
  const report::ReportLayout nosuz = bicimle(yaz("YarimHizaDenemesiNosuz"), "-0.5");
  const auto y = Yerler(nosuz, "Text1");
  ASSERT_GE(y.size(), 2u);
  EXPECT_EQ(y[0].second, 3300);  // 3299.5 to the even 3300
  EXPECT_EQ(y[1].second - y[0].second, 7432);
}

TEST_F(YarimMatbuKarne, CountsAndNumbersOfTheLysCards) {
  // The name sort splits group 901 into two runs; each card counts its whole group.
  for (int kart = 1; kart <= 4; ++kart) {
    SCOPED_TRACE(kKartlar[kart]);
    report::PreviewWindow* w = Ac(kart, {}, "Adı Soyadı");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->viewer()->Layout().Texts("Field64"), QStringList(4, "4"));
    EXPECT_EQ(w->viewer()->Layout().Texts("Field63"), QStringList({"3", "3", "1", "3"}));
    // ACAR İLKNUR first: a net of 12.5 and a right count of 12, as the stock takes them.
    const char* net = kart == 1 ? "Field83" : kart == 4 ? "Field20" : "Field11";
    const char* dogru = kart == 1 ? "Field84" : kart == 4 ? "Field21" : "Field12";
    EXPECT_EQ(w->viewer()->Layout().Texts(net).first(), "12,50");
    EXPECT_EQ(w->viewer()->Layout().Texts(dogru).first(), "12");
  }
}

TEST_F(YarimMatbuKarne, LysCardsReadTheirTableByPosition) {
  // Card, name object, key and marks of the first subject and their width.
  const struct {
    int kart;
    const char* ad;
    const char* anahtar;
    const char* cevap;
    int genislik;
  } cases[] = {{1, "Field75", "Field37", "Field70", 50},
               {2, "Field1", "Field37", "Field70", 30},
               {3, "Field1", "Field37", "Field70", 56},
               {4, "Field1", "Field37", "Field70", 44}};
  for (const auto& c : cases) {
    SCOPED_TRACE(kKartlar[c.kart]);
    report::PreviewWindow* w = Ac(c.kart, {}, "Öğrenci No");
    ASSERT_NE(w, nullptr);
    const report::ReportLayout& l = w->viewer()->Layout();
    // The master names the name e_adi and the table Adi: position 2 reads it.
    EXPECT_EQ(l.Texts(c.ad), QStringList({"DEMİR ÖZGE", "BALCI ŞÜKRÜ", "CAN ÇAĞLA",
                                          "ACAR İLKNUR"}));
    EXPECT_EQ(l.Texts(c.anahtar).first(), Dizi(c.genislik, 2, 0));
    EXPECT_EQ(l.Texts(c.cevap).first(), Dizi(c.genislik, 2, 0, true));
    EXPECT_EQ(l.Texts("Text76").first().size(), c.genislik);
    if (c.kart == 2 || c.kart == 4) {  // the third subject's rows
      EXPECT_EQ(l.Texts("Field7").first(), Dizi(30, 2, 2));
      EXPECT_EQ(l.Texts("Field8").first(), Dizi(30, 2, 2, true));
    }
  }
}

TEST_F(YarimMatbuKarne, LysPreviewsBindTheirTypeAndSetItsOwnTexts) {
  baglam_.Soru(sinav::SinavTuru::YGS)["SoruMat"] = " 40";  // another type's count stays there
  const raporlar::RaporSecimleri secim = LysSirasi("Adı Soyadı");
  using Metinler = std::vector<std::pair<QString, QString>>;
  const struct {
    int lys;
    Metinler metinler;
  } cases[] = {
      {1, {{"Text32", "Birinci Kurum"}, {"Text64", " 50"}, {"Text69", " 30"},
           {"Text31", "19.06.2010"}}},
      {2, {{"Text32", "İkinci Kurum"}, {"Text64", " 30"}, {"Text69", " 29"},
           {"Text20", " 28"}, {"Text31", "20.06.2010"}}},
      {3, {{"Text32", "Üçüncü Kurum"}, {"Text64", " 56"}, {"Text69", " 24"},
           {"Text31", "26.06.2010"}}},
      {4, {{"Text32", "Dördüncü Kurum"}, {"Text66", " 44"}, {"Text67", " 16"},
           {"Text70", " 30"}, {"Text31", "27.06.2010"}}},
  };
  for (const auto& c : cases) {
    auto s = secim;
    s.SecimFormulu = "{LYSMaster.e_grno} = \"902\"";
    const report::PreviewFacts f = LysYarimKarneBilgileri(c.lys, baglam_, s, klasor_.path());
    EXPECT_EQ(f.window, QString("PreKarneLYS%1yarimMatbu").arg(c.lys));
    EXPECT_EQ(f.caption, "Karne");
    EXPECT_EQ(f.database, "ygs.mdb");
    ASSERT_EQ(f.tables.size(), 1u);
    EXPECT_EQ(f.tables[0].table, QString("lys%1").arg(c.lys) + "5");
    EXPECT_EQ(f.tables[0].index, "Adi");
    EXPECT_EQ(f.texts, c.metinler) << c.lys;
    EXPECT_EQ(f.selection, s.SecimFormulu);
    EXPECT_TRUE(f.modal);
  }
  // An empty count prints nothing, and the selection narrows the cards.
  baglam_.Soru(sinav::SinavTuru::LYS1)["SoruGeo"] = "";
  auto s = LysSirasi("Öğrenci No");
  s.SecimFormulu = "{LYSMaster.e_grno} = \"902\"";
  ui::ScopedScriptedDialogs dialogs;
  report::PreviewWindow* w = LysYarimKarneGoster(1, baglam_, s, klasor_.path(), nullptr);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->viewer()->Layout().Texts("Field78"), QStringList({"1003"}));
  EXPECT_EQ(w->viewer()->Layout().Texts("Text69"), QStringList({""}));
  EXPECT_EQ(w->viewer()->Layout().Texts("Text64"), QStringList({" 50"}));
}

TEST_F(YarimMatbuKarne, AMissingTableOrIndexGivesTheMessageAndNoWindow) {
  const struct {
    int lys;
    const char* no;
    const char* sira;
  } cases[] = {{1, "6", "DERNO"}, {2, "", "DERNO"}, {3, "5", "E_Adi"}, {4, " 5", "DERNO"}};
  for (const auto& c : cases) {
    sinav::SinavBaglami b = baglam_;
    b.SinavNoLYS1 = b.SinavNoLYS2 = b.SinavNoLYS3 = b.SinavNoLYS4 = c.no;
    raporlar::RaporSecimleri s;
    s.SiralamaAlani = c.sira;
    ui::ScopedScriptedDialogs dialogs;
    EXPECT_EQ(LysYarimKarneGoster(c.lys, b, s, klasor_.path(), nullptr), nullptr) << c.lys;
    EXPECT_EQ(dialogs->messages(), QStringList({report::DegerlendirilmemisMesaji()})) << c.lys;
    EXPECT_EQ(report::PreviewWindow::Find(QString("PreKarneLYS%1yarimMatbu").arg(c.lys)),
              nullptr);
  }
  ui::ScopedScriptedDialogs dialogs;
  EXPECT_EQ(LysYarimKarneGoster(5, baglam_, LysSirasi("Adı Soyadı"), klasor_.path(), nullptr),
            nullptr);
  EXPECT_TRUE(dialogs->prompts().empty());
}

TEST_F(YarimMatbuKarne, ChooserRoutinesOpenTheCardModalToTheirOwner) {
  startup::Oturum oturum;
  oturum.programKlasoru = klasor_.path();
  testsupport::SahteKabuk kabuk(oturum);
  kabuk.baglam = baglam_;
  raporlar::RaporMenusu menu(kabuk);
  raporlar::LysYarimKarneleriniKaydet(menu, kabuk);
  for (int lys = 1; lys <= 4; ++lys)
    EXPECT_TRUE(menu.Kayitli(QString("PreKarneLYS%1yarimMatbu").arg(lys))) << lys;
  QWidget secici;  // stands in for the chooser
  secici.show();
  raporlar::Secimler() = LysSirasi("Adı Soyadı");
  ui::ScopedScriptedDialogs dialogs;
  report::PreviewWindow* w = raporlar::LysYarimKarneAc(kabuk, 3, &secici);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->parentWidget(), &secici);
  EXPECT_EQ(w->windowModality(), Qt::WindowModal);
  EXPECT_EQ(w->viewer()->Layout().Texts("Field1").first(), "ACAR İLKNUR");
  EXPECT_EQ(w->viewer()->Layout().Texts("Text32").first(), "Üçüncü Kurum");
  delete w;
}

// SINAV_RAPOR_ORNEK_KLASORU keeps the first sheet of each card, to look at.
TEST_F(YarimMatbuKarne, SheetsRenderToImages) {
  const QString klasor = qEnvironmentVariable("SINAV_RAPOR_ORNEK_KLASORU");
  if (klasor.isEmpty()) GTEST_SKIP() << "SINAV_RAPOR_ORNEK_KLASORU not set";
  for (int kart = 0; kart <= 4; ++kart) {
    report::PreviewWindow* w = Ac(kart);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(report::RenderPage(w->viewer()->Layout(), 0, 100)
                    .save(QString("%1/%2-1.png").arg(klasor, kKartlar[kart])));
    EXPECT_TRUE(w->viewer()->ExportPdf(QString("%1/%2.pdf").arg(klasor, kKartlar[kart])).ok());
  }
}

}  // namespace
}  // namespace raporlartest
