// Every report definition prints each of its captions whole: a text object's caption fits its
// box at its font (breaking at blanks where the box holds two lines, as the engine draws it), no
// two texts of one section print over each other, and no rule runs past its section. On the sample
// exams, with the widest values a sheet carries (a name as long as its field, five-digit numbers,
// negative nets), every text the ÖSS, DBS, YGS, LYS, SBS and TANI lists and cards print fits its
// box, and no two values of one line stand closer than a digit (a caption and its neighbour: a
// blank). A finding names definition, section, object and text, so a failing test says what to
// widen or move.
#include <gtest/gtest.h>

#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QRect>

#include "murekkep.h"
#include "platform/report/definition.h"
#include "platform/report/render.h"
#include "platform/ui/scripted_dialogs.h"
#include "reports/lys_listeleri.h"
#include "reports/onizlemeler.h"
#include "reports/sbs_ders_listeleri.h"
#include "reports/sbs_karneleri.h"
#include "reports/sbs_listeleri.h"
#include "reports/tani_listeleri.h"
#include "reports/tanimlar.h"
#include "reports/yarim_matbu_karneler.h"
#include "reports/ygs_onizlemeleri.h"
#include "startup/sbs_tablosu.h"
#include "ygs_ornegi.h"

namespace raporlartest {
namespace {

using report::ObjectDef;
using report::ObjectType;
using report::ReportDefinition;
using report::SectionDef;

QRect Kutu(const ObjectDef& o) { return QRect(o.left, o.top, o.width, o.height); }

// Declared ahead because the two checks call each other: a section can hold a subreport, and a
// subreport is a definition with sections of its own.
void BolumDenetle(const QString& tanim, const SectionDef& s, QStringList& bulunan);

void TanimDenetle(const QString& tanim, const ReportDefinition& d, QStringList& bulunan) {
  for (const SectionDef& s : d.sections) {
    // A suppressed section doesn't print, so nothing in it can collide.
    if (s.suppress) continue;
    BolumDenetle(tanim, s, bulunan);
  }
}

// A caption with the rectangle its letters really cover, which can be smaller than its box. The
// pointer refers into the section's object list and holds only while the definition is loaded.
struct Yazi {
  const ObjectDef* o;
  QRect murekkep;
};

// A caption stands off the rules of its cell: a blank of its font clear of a rule beside it, and
// clear of a rule above or below it (the ink counts the font's whole line, leading and all). A
// rule's pen reaches half its width to each side.
void KurallariDenetle(const QString& tanim, const SectionDef& s, const std::vector<Yazi>& yazilar,
                      QStringList& bulunan) {
  // A single straight edge. Lines and the sides of boxes are both brought to this form, so one
  // distance calculation serves them all.
  struct Kural {
    const ObjectDef* o;
    bool dikey;
    int konum, bas, son;  // x (upright) or y, and the span along it
  };
  std::vector<Kural> kurallar;
  for (const ObjectDef& o : s.objects) {
    if (o.suppress) continue;
    // The longer side decides the direction; a line as high as it is wide counts as level.
    if (o.type == ObjectType::Line) {
      if (o.height > o.width)
        kurallar.push_back({&o, true, o.left, o.top, o.top + o.height});
      else
        kurallar.push_back({&o, false, o.top, o.left, o.left + o.width});
    } else if (o.type == ObjectType::Box) {
      // A box gives four rules, left, right, top and bottom. One at left 100 with width 400 has
      // its upright rules at 100 and 500.
      kurallar.push_back({&o, true, o.left, o.top, o.top + o.height});
      kurallar.push_back({&o, true, o.left + o.width, o.top, o.top + o.height});
      kurallar.push_back({&o, false, o.top, o.left, o.left + o.width});
      kurallar.push_back({&o, false, o.top + o.height, o.left, o.left + o.width});
    }
  }
  for (const Yazi& y : yazilar) {
    const QRect& m = y.murekkep;
    // The blank is measured in the caption's own font, so larger type has to stand further off.
    const int bosluk = QFontMetrics(report::DrawingFont(y.o->font)).horizontalAdvance(' ');
    for (const Kural& k : kurallar) {
      // Half the pen, rounded up: a width of 15 counts as 8, so rounding never makes a gap look
      // wider than it is.
      const int yari = (k.o->lineWidth + 1) / 2;
      // The ink's extent along the rule: vertical for an upright rule, horizontal for a level one.
      // If the two spans merely touch at an end, the rule doesn't stand beside the text.
      const int bas = k.dikey ? m.top() : m.left();
      const int son = k.dikey ? m.top() + m.height() : m.left() + m.width();
      if (son <= k.bas || bas >= k.son) continue;  // not beside it
      // The ink's near and far edge across the rule, which the distance is taken from.
      const int once = k.dikey ? m.left() : m.top();
      const int sonra = k.dikey ? m.left() + m.width() : m.top() + m.height();
      // A rule at or before the near edge is measured from its far pen side: rule at 100, pen 20,
      // ink from 150 gives 150 - 110 = 40. Other rules count as lying behind the ink, so one that
      // cuts through it comes out negative: rule at 200, ink 150 to 300 gives 190 - 300 = -110, a
      // finding for either direction.
      const int aralik = k.konum <= once ? once - (k.konum + yari) : (k.konum - yari) - sonra;
      // Beside an upright rule the text needs a whole blank; above or below a level one it may
      // touch but not overlap, as the line's leading already gives distance.
      const int gereken = k.dikey ? bosluk : 0;
      if (aralik < gereken)
        bulunan << QString("%1 %2 %3 \"%4\" stands %5 twips from the rule %6")
                       .arg(tanim, s.name, y.o->name, y.o->text, QString::number(aralik),
                            k.o->name);
    }
  }
}

// Checks one section in turn: rules against the section's height, subreports by recursion,
// captions against their boxes, then the captions against each other. Findings are appended and
// nothing stops early, so one run reports them all.
void BolumDenetle(const QString& tanim, const SectionDef& s, QStringList& bulunan) {
  std::vector<Yazi> yazilar;
  for (const ObjectDef& o : s.objects) {
    if (o.suppress) continue;
    // A rule or frame that reaches past its band runs into the next one (a heading's rule
    // into the first line under it).
    if ((o.type == ObjectType::Line || o.type == ObjectType::Box) && !s.underlay &&
        o.top + o.height > s.height)
      bulunan << QString("%1 %2 %3 reaches %4 twips past its section")
                     .arg(tanim, s.name, o.name)
                     .arg(o.top + o.height - s.height);
    // The path grows with the nesting, as in "Liste/Subreport1". As it still begins with the outer
    // name, a subreport inside a KarneYGS or KarneLYS card gets the rule check too.
    if (o.type == ObjectType::Subreport && o.subreport) {
      TanimDenetle(tanim + "/" + o.name, *o.subreport, bulunan);
      continue;
    }
    // A field has no text until it is filled, so this test leaves it to the one that measures
    // printed layouts.
    if (o.type != ObjectType::Text || o.text.isEmpty()) continue;
    // Olc returns an empty sorun when the text fits. The ink is kept in both cases, so a caption
    // that is too wide still takes part in the overlap check.
    const Olcu olcu = Olc(Kutu(o), o.font, o.align, o.text);
    if (!olcu.sorun.isEmpty())
      bulunan << QString("%1 %2 %3 \"%4\": %5").arg(tanim, s.name, o.name, o.text, olcu.sorun);
    yazilar.push_back({&o, olcu.murekkep});
  }
  // Starting at i + 1 compares each pair once and no caption with itself.
  for (size_t i = 0; i < yazilar.size(); ++i)
    for (size_t j = i + 1; j < yazilar.size(); ++j)
      if (yazilar[i].murekkep.intersects(yazilar[j].murekkep))
        bulunan << QString("%1 %2 %3 \"%4\" and %5 \"%6\" overlap")
                       .arg(tanim, s.name, yazilar[i].o->name, yazilar[i].o->text,
                            yazilar[j].o->name, yazilar[j].o->text);
  // The YGS and LYS cards, whose captions stand in ruled cells.
  if (tanim.startsWith("KarneYGS") || tanim.startsWith("KarneLYS"))
    KurallariDenetle(tanim, s, yazilar, bulunan);
}

class RaporSigmasi : public YgsSinavi {};

TEST_F(RaporSigmasi, EveryCaptionFitsItsBoxAndNoTwoOverlap) {
  raporlar::TanimYolu("Liste");  // registers the resource
  const QStringList adlar = QDir(":/raporlar").entryList({"*.json"}, QDir::Files, QDir::Name);
  // An empty or partly registered resource folder would let the loop below pass without checking
  // much, so a minimum number of definitions is required.
  ASSERT_GT(adlar.size(), 90);
  QStringList bulunan;
  for (const QString& ad : adlar) {
    db::Status durum;
    auto d = report::LoadDefinition(":/raporlar/" + ad, &durum);
    ASSERT_TRUE(d) << ad.toStdString() << ": " << durum.message().toStdString();
    // Drops ".json", leaving the bare definition name that findings show and that the card check
    // compares.
    TanimDenetle(ad.chopped(5), *d, bulunan);
  }
  EXPECT_TRUE(bulunan.isEmpty()) << bulunan.size() << " findings:\n"
                                 << bulunan.join('\n').toStdString();
}

// The spacing rule on hand-placed pairs: two values (fields, also a subreport's) need a digit of
// the smaller font between them, a caption and its neighbour a blank.
TEST(SikiSatirlar, TwoValuesNeedADigitBetweenThemACaptionABlank) {
  // Objects with a name and a type and nothing else. The layout items built further down set no
  // type, so whether a text is a value or a caption has to come from the definition, found by
  // section and object name.
  auto nesne = [](const char* ad, ObjectType tur) {
    ObjectDef o;
    o.name = ad;
    o.type = tur;
    return o;
  };
  // Field301 and Field302 exist only inside this subreport, so the last case passes only if the
  // lookup goes into subreports.
  auto alt = std::make_shared<ReportDefinition>();
  SectionDef satir;
  satir.name = "DetailSection1";
  satir.objects = {nesne("Field301", ObjectType::Field), nesne("Field302", ObjectType::Field)};
  alt->sections.push_back(satir);
  ObjectDef altRapor = nesne("Subreport1", ObjectType::Subreport);
  altRapor.subreport = alt;
  SectionDef ortalamalar;
  ortalamalar.name = "Section7";
  ortalamalar.objects = {nesne("Field1", ObjectType::Field), nesne("Field2", ObjectType::Field),
                         nesne("Text1", ObjectType::Text), nesne("Text2", ObjectType::Text),
                         altRapor};
  ReportDefinition d;
  d.name = "Deneme";
  d.sections.push_back(ortalamalar);
  // The cases sit on both sides of the limit: one twip less than the required gap must be found,
  // the exact gap must not. The pairs in 7 and 8 point pin down that the smaller font sets the
  // measure.
  struct Case {
    const char *bolum, *sol, *solMetin;
    double solBoy;
    const char *sag, *sagMetin;
    double sagBoy;
    bool rakam;  // the gap counts from a digit of the smaller font, else from its blank
    int fark;    // twips added to that gap
    bool bulunur;
  } cases[] = {
      {"Section7", "Field1", "13,79", 8, "Field2", "13,9", 8, true, -1, true},
      {"Section7", "Field1", "13,79", 8, "Field2", "13,9", 8, true, 0, false},
      {"Section7", "Field1", "0", 7, "Field2", "100", 8, true, -1, true},
      {"Section7", "Field1", "0", 7, "Field2", "100", 8, true, 0, false},
      {"Section7", "Text1", "Adı", 8, "Field1", "ÖZTÜRK", 8, false, 0, false},
      {"Section7", "Text1", "Adı", 8, "Text2", ":", 8, false, -1, true},
      {"DetailSection1", "Field301", "Matematik", 8, "Field302", "Üslü İfadeler", 8, true, -1,
       true},
  };
  for (const Case& c : cases) {
    report::ReportLayout l;
    report::FontDef solYazi, sagYazi;
    solYazi.size = c.solBoy;
    sagYazi.size = c.sagBoy;
    // FontIndex enters the font in the layout's own list; the items refer to it by this number.
    const int solF = l.FontIndex(solYazi), sagF = l.FontIndex(sagYazi);
    const QFontMetrics solFm(report::DrawingFont(solYazi)), sagFm(report::DrawingFont(sagYazi));
    const QChar harf = c.rakam ? QLatin1Char('0') : QLatin1Char(' ');
    // The narrower of the two advances plus the case's offset. This is both where the right text
    // is placed and the distance the finding must name.
    const int aralik =
        std::min(solFm.horizontalAdvance(harf), sagFm.horizontalAdvance(harf)) + c.fark;
    // The left box is made exactly as wide as its text, so the end of the box is the end of the
    // ink and the gap between the items equals aralik.
    const int solGenislik = solFm.horizontalAdvance(QString::fromUtf8(c.solMetin));
    auto yazi = [](const char* bolum, const char* ad, const QRect& kutu, const char* metin,
                   int font) {
      report::LayoutItem i;
      i.section = bolum;
      i.object = ad;
      i.rect = kutu;
      i.text = QString::fromUtf8(metin);
      i.font = font;
      i.align = report::Align::Left;
      return i;
    };
    report::LayoutPage sayfa;
    sayfa.items.push_back(
        yazi(c.bolum, c.sol, QRect(1000, 500, solGenislik, 220), c.solMetin, solF));
    // The right box is 2000 twips wide, ample for these short texts, so the gap is the only thing
    // that can be reported.
    sayfa.items.push_back(
        yazi(c.bolum, c.sag, QRect(1000 + solGenislik + aralik, 500, 2000, 220), c.sagMetin, sagF));
    l.pages.push_back(sayfa);
    const QStringList bulunan = SikiSatirlar(l, d);
    EXPECT_EQ(bulunan.size(), c.bulunur ? 1 : 0) << c.sol << " " << c.sag << " " << c.fark << "\n"
                                                 << bulunan.join('\n').toStdString();
    if (c.bulunur && !bulunan.isEmpty()) {
      EXPECT_TRUE(bulunan[0].contains(QString("stand %1 twips apart").arg(aralik)))
          << bulunan[0].toStdString();
    }
  }
}

// The first row of a results table, refilled with the widest values its fields take.
void EnGenisSatir(db::Database& v, const QString& tablo, const QString& adAlani, int adBoyu,
                  const QString& noAlani) {
  auto rs = v.OpenRecordset(tablo);
  ASSERT_TRUE(rs);
  // Edits the row the recordset stands on after opening and leaves the others alone, so ordinary
  // rows print beside the widest one. The ASSERT macros leave only this helper when they fail; the
  // calling test goes on.
  ASSERT_TRUE(rs->Edit().ok());
  // The name has 20 characters and is cut to the field: at 18 it becomes "KARAAĞAÇLIOĞLU ŞÜK", at
  // 20 it stays whole.
  ASSERT_TRUE(rs->Set(adAlani, QString("KARAAĞAÇLIOĞLU ŞÜKRÜ").left(adBoyu)).ok());
  ASSERT_TRUE(rs->Set(noAlani, QString("98765")).ok());
  ASSERT_TRUE(rs->Update().ok());
}

// An SBS exam fen5 of four students with the widest values its sheets and scoring give: a name
// as long as its field, five-digit numbers, an 11-digit T.C. number, a negative net, three-digit
// points with three decimals.
void SbsYaz(db::Database& v) {
  ASSERT_TRUE(startup::SBSTablosuOlustur(v, "fen5").ok());
  auto rs = v.OpenRecordset("fen5");
  ASSERT_TRUE(rs);
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(rs->AddNew().ok());
    rs->Set("s_no", QString("5"));
    ASSERT_TRUE(rs->Set("E_Adi", i ? QString("AKIN GÜL") : QString("KARAAĞAÇLIOĞLU ŞÜKRÜ")).ok());
    // Rows 1 and 3 go to group 10, rows 0 and 2 to group 11, while E_Gr2 splits them 0 and 1
    // against 2 and 3. Both kinds of grouping therefore break into two groups of two.
    rs->Set("E_Grno", QString(i % 2 ? "10" : "11"));
    ASSERT_TRUE(rs->Set("E_DERNO", QString::number(98765 - i)).ok());
    rs->Set("E_Gr2", QString(i < 2 ? "7" : "8"));
    rs->Set("E_TC", QString("1234567890%1").arg(i));
    rs->Set("E_TelNo", QString("555000000%1").arg(i));
    // The net falls by 6.5 a row: 18.75, 12.25, 5.75 and -0.75, so the last row supplies the minus
    // sign. Nets are set directly and don't follow from the counts beside them.
    for (const char* d : {"E_T", "E_M", "E_F", "E_S", "E_I"}) {
      rs->Set(QString(d) + "D", 19 - i);
      rs->Set(QString(d) + "Y", 1 + 5 * i);
      rs->Set(QString(d) + "N", 18.75 - 6.5 * i);
    }
    // Points fall by 50 a row, from 487.125 to 337.125, and so keep three digits before and after
    // the comma throughout.
    for (const char* p :
         {"E_TURPUAN", "E_MATPUAN", "E_SOSPUAN", "E_INGPUAN", "E_FENPUAN", "E_TOPPUAN",
          "E_TOPPUANT", "E_FENPUANT", "E_MATPUANT", "E_TURPUANT", "E_SOSPUANT", "E_INGPUANT"})
      rs->Set(p, 487.125 - 50 * i);
    // Rank 1 goes to row 0, in keeping with the falling points.
    for (const char* r :
         {"der_fen", "gder_fen", "der_top", "gder_top", "E_Top_Der", "E_Top_Gr_Der"})
      rs->Set(r, i + 1);
    rs->Set("fenbas", 97.5);
    // Two strings of 30 characters that differ in the case of one letter in five.
    rs->Set("DFEN", QString("ABCDE").repeated(6));
    rs->Set("E_CEVFEN", QString("ABcDE").repeated(6));
    ASSERT_TRUE(rs->Update().ok());
  }
}

// The results of LYS type `lys` as exam lys<lys><lys + 10>: two students, the first with a name
// as long as its field, a five-digit number and a negative net in every subject.
void LysYaz(db::Database& v, int lys, const QStringList& dersler) {
  // The name joins the type and the exam number: type 1 with exam 11 gives "lys111". The exam
  // numbers the test puts into the context must follow the same lys + 10.
  const QString tablo = QString("lys%1%2").arg(lys).arg(lys + 10);
  ASSERT_TRUE(startup::TabloOlustur(v, startup::LysSonucDuzeni(lys, tablo)).ok());
  auto rs = v.OpenRecordset(tablo);
  ASSERT_TRUE(rs);
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(rs->AddNew().ok());
    rs->Set("s_no", QString::number(lys + 10));
    ASSERT_TRUE(rs->Set("Adi", QString(i ? "BAŞ ÇAĞAN" : "KARAAĞAÇLIOĞLU ŞÜKRÜ").left(18)).ok());
    rs->Set("Grno", QString(i ? "11" : "12"));
    ASSERT_TRUE(rs->Set("DERNO", QString(i ? "503" : "98765")).ok());
    // Column names are the subject's prefix plus D, Y or N, so the spelling in dersler has to
    // match the table's layout.
    for (const QString& d : dersler) {
      // The net is the right answers less a quarter of the wrong ones: 3 - 17 / 4 = -1.25 for the
      // first student, 48 - 2 / 4 = 47.5 for the second.
      rs->Set(d + "D", i ? 48 : 3);
      rs->Set(d + "Y", i ? 2 : 17);
      rs->Set(d + "N", i ? 47.5 : -1.25);
    }
    ASSERT_TRUE(rs->Update().ok());
  }
}

// TANI exam 7: two students, the first with the widest values, and its constants row.
void TaniYaz(db::Database& v) {
  ASSERT_TRUE(startup::TabloOlustur(v, startup::TaniSonucDuzeni("tani7")).ok());
  auto rs = v.OpenRecordset("tani7");
  ASSERT_TRUE(rs);
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(rs->AddNew().ok());
    rs->Set("s_no", QString("7"));
    ASSERT_TRUE(rs->Set("E_Adi", QString(i ? "KOÇ ŞULE" : "KARAAĞAÇLIOĞLU ŞÜKRÜ")).ok());
    rs->Set("E_Grno", QString(i ? "10" : "11"));
    ASSERT_TRUE(rs->Set("E_DERNO", QString(i ? "304" : "98765")).ok());
    rs->Set("E_TC", QString("1234567890%1").arg(i));
    rs->Set("GrupAdi", QString(i ? "10-A Sınıfı" : "11-Fen Bilimleri Şubesi"));
    // Here too the nets fit the counts: 2 - 17 / 4 = -2.25 and 19 - 1 / 4 = 18.75.
    for (const char* d : {"T", "M", "F", "S"}) {
      rs->Set(QString("E_%1D").arg(d), i ? 19 : 2);
      rs->Set(QString("E_%1Y").arg(d), i ? 1 : 17);
      rs->Set(QString("E_%1N").arg(d), i ? 18.75 : -2.25);
    }
    // The second student's four scores of 93.75 add up to the 375.0 set as the total below; the
    // first has zeros throughout.
    for (const char* p : {"E_TURPUAN", "E_MATPUAN", "E_FENPUAN", "E_SOSPUAN"})
      rs->Set(p, i ? 93.75 : 0.0);
    rs->Set("E_TOPPUAN", i ? 375.0 : 0.0);
    for (const char* r : {"der_tur", "der_mat", "der_fen", "der_sos", "der_top"}) rs->Set(r, i + 1);
    ASSERT_TRUE(rs->Update().ok());
  }
  // The layouts come as a list, of which only sabit7 is wanted. If it were absent nothing would be
  // created, and opening the table below would fail the test.
  for (const db::TableDef& t : startup::LysTaniTablolari()) {
    if (t.name == "sabit7") {
      ASSERT_TRUE(startup::TabloOlustur(v, t).ok());
    }
  }
  auto s = v.OpenRecordset("sabit7");
  ASSERT_TRUE(s);
  ASSERT_TRUE(s->AddNew().ok());
  s->Set("S_NO", QString("7"));
  for (const char* ss : {"TurSS", "MatSS", "FenSS", "SosSS"}) s->Set(ss, 20);
  ASSERT_TRUE(s->Update().ok());
}

TEST_F(RaporSigmasi, EveryTextOfTheSampleListsAndCardsFitsItsBox) {
  using namespace raporlar;
  YarimMatbuKarneleriniKaydet();  // the half-page cards two to a sheet, as they print
  // Overwrites one row in each table the fixture has filled. The lengths differ because the name
  // field holds 18 characters in oss7 and ygs4 and 20 in oss3.
  EnGenisSatir(*ygs_, "oss7", "Adi", 18, "DERNO");
  EnGenisSatir(*dbs_, "oss3", "E_Adi", 20, "E_DERNO");
  EnGenisSatir(*ygs_, "ygs4", "Adi", 18, "DERNO");
  // Uses the number 98765 that the call above has just given a student in ygs4, so the item
  // results belong to the student with the widest values.
  MaddeYaz("98765", "M02", 12, 10, 2);
  SbsYaz(*ygs_);
  for (const char* bos : {"gecicioss1", "gecicioss2", "gecicioss3"})
    ASSERT_TRUE(startup::TabloOlustur(*ygs_, startup::SbsSonucDuzeni(bos)).ok());
  // The constants table needs a row whose s_no equals the SBS exam number set below, 5, the same
  // number that names fen5.
  auto sabit = startup::TabloDuzeni(startup::Veritabani::Ygs, "sabit1");
  ASSERT_TRUE(sabit);
  ASSERT_TRUE(startup::TabloOlustur(*ygs_, *sabit).ok());
  {
    auto rs = ygs_->OpenRecordset("sabit1");
    ASSERT_TRUE(rs);
    rs->AddNew();
    rs->Set("s_no", QString("5"));
    rs->Set("funit1", QString("Maddenin Tanecikli Yapısı"));
    ASSERT_TRUE(rs->Update().ok());
  }
  baglam_.SinavNoSBS = "5";
  baglam_.KurumSBS = "Güneş Öğretim Kurumları";
  baglam_.TarihSBS = "21.05.2011";
  for (const char* ad : {"SoruFen", "SoruMat", "SoruTur", "SoruSos"})
    baglam_.Soru(sinav::SinavTuru::SBS)[ad] = " 20";
  baglam_.Soru(sinav::SinavTuru::SBS)["SoruIng"] = " 10";
  LysYaz(*ygs_, 1, {"MAT", "GEO"});
  LysYaz(*ygs_, 2, {"Fiz", "Kim", "Biy"});
  LysYaz(*ygs_, 3, {"TDE", "Cog"});
  LysYaz(*ygs_, 4, {"Tar", "Cog2", "Fel"});
  // These match the tables LysYaz has just made: 11 for lys111, 12 for lys212, and so on.
  baglam_.SinavNoLYS1 = "11";
  baglam_.SinavNoLYS2 = "12";
  baglam_.SinavNoLYS3 = "13";
  baglam_.SinavNoLYS4 = "14";
  for (QString* kurum :
       {&baglam_.KurumLYS1, &baglam_.KurumLYS2, &baglam_.KurumLYS3, &baglam_.KurumLYS4})
    *kurum = "Işık Fen Lisesi";
  TaniYaz(*ygs_);
  baglam_.SinavNoTANI = "7";
  baglam_.KurumTANI = "Atatürk Ortaokulu";
  baglam_.TarihTANI = "12.03.2010";
  baglam_.TaniDers1 = "Türkçe";
  baglam_.TaniDers2 = "Matematik";
  baglam_.TaniDers3 = "Fen ve Teknoloji";
  baglam_.TaniDers4 = "T.C. İnkılap Tarihi ve Atatürkçülük";
  for (const char* ad : {"SoruTur", "SoruMat", "SoruFen", "SoruSos"})
    baglam_.Soru(sinav::SinavTuru::TANI)[ad] = " 20";
  // A name for failure messages and a call that opens one preview. Collecting the calls first lets
  // a single loop open, measure and close them one at a time.
  struct Acilis {
    QString ad;
    std::function<report::PreviewWindow*()> ac;
  };
  std::vector<Acilis> acilislar;
  for (bool g : {false, true}) {
    // The lambdas copy the sort selections but reach baglam_ through this, reading it when they
    // run. The selections may therefore go out of scope, while the context must be complete before
    // the loop that opens the windows.
    const auto oss = Sira(SiralamaListesi::OSS, g ? "Grup No (Sözel - 2)" : "Sözel Puan - 2");
    const auto dbs = Sira(SiralamaListesi::DBS, g ? "Grup No" : "Puan");
    for (auto l : {OssListe::Genel, OssListe::TumDersler, OssListe::Bolum1, OssListe::Sayisal1,
                   OssListe::Sozel1, OssListe::Sayisal2, OssListe::Sozel2, OssListe::EsitAgirlik})
      acilislar.push_back(
          {QString("ÖSS list %1%2").arg(int(l)).arg(g ? " grouped" : ""),
           [=, this] { return OssListeGoster(l, g, baglam_, oss, klasor_.path()); }});
    for (auto l : {DbsListe::Liste, DbsListe::Numara})
      acilislar.push_back(
          {QString("DBS list %1%2").arg(int(l)).arg(g ? " grouped" : ""),
           [=, this] { return DbsListeGoster(l, g, baglam_, dbs, klasor_.path()); }});
  }
  const auto oss = Sira(SiralamaListesi::OSS, "Öğrenci No");
  const auto dbs = Sira(SiralamaListesi::DBS, "Öğrenci No");
  for (auto k : {OssKarne::Karne, OssKarne::Matbu, OssKarne::MatbuGrafikli})
    acilislar.push_back({QString("ÖSS card %1").arg(int(k)),
                         [=, this] { return OssKarneGoster(k, baglam_, oss, klasor_.path()); }});
  for (auto k : {DbsKarne::Karne, DbsKarne::Grafikli})
    acilislar.push_back({QString("DBS card %1").arg(int(k)),
                         [=, this] { return DbsKarneGoster(k, baglam_, dbs, klasor_.path()); }});
  const auto ygs = Sira(SiralamaListesi::YGS, "Öğrenci No");
  // Writing std::pair in the first entry fixes the element type, and the braced entries after it
  // convert to that. The loop variables are copied into plain constants because not every compiler
  // lets a lambda capture a structured binding.
  for (auto [l, g] : {std::pair{YgsListe::Genel, false},
                      {YgsListe::TumDersler, false},
                      {YgsListe::AnaDersler, true},
                      {YgsListe::AnaDersler12, false}}) {
    const YgsListe liste = l;
    const bool gruplu = g;
    acilislar.push_back({QString("YGS list %1").arg(int(l)), [=, this] {
                           return YgsListeGoster(liste, gruplu, baglam_, ygs, klasor_.path());
                         }});
  }
  for (auto k : {YgsKarne::A4, YgsKarne::A5, YgsKarne::A5AnaDersler, YgsKarne::A4Madde,
                 YgsKarne::A4MaddeMatbu, YgsKarne::A5Matbu})
    acilislar.push_back({QString("YGS card %1").arg(int(k)),
                         [=, this] { return YgsKarneGoster(k, baglam_, ygs, klasor_.path()); }});
  // Pairs each list with a sort that suits it: the entries with a "Grup" heading need their rows
  // in group order, the others go by name.
  for (auto [l, sira] : {std::pair{SbsListe::F1T, "Adı Soyadı"},
                         {SbsListe::FT, "Grup No (Fen Bilgisi)"},
                         {SbsListe::F1TToplam, "Adı Soyadı"},
                         {SbsListe::FTToplam, "Grup No (Fen Bilgisi)"},
                         {SbsListe::FTToplam2, "Grup 2 (Okul)"},
                         {SbsListe::FFT1, "Adı Soyadı"},
                         {SbsListe::FFT, "Grup No (Fen Bilgisi)"},
                         {SbsListe::F_TC, "Grup No (Fen Bilgisi)"},
                         {SbsListe::F1DYN, "Adı Soyadı"},
                         {SbsListe::FDYN, "Grup No (Fen Bilgisi)"},
                         {SbsListe::FBasari, "Adı Soyadı"},
                         {SbsListe::FBasariYab, "Adı Soyadı"}}) {
    const auto sbs = Sira(SiralamaListesi::SBS, sira);
    const SbsListe liste = l;
    acilislar.push_back({QString("SBS list %1").arg(int(l)), [=, this] {
                           return SbsListeGoster(liste, baglam_, sbs, klasor_.path());
                         }});
  }
  for (auto liste : {DersListesi::TekDers, DersListesi::Uniteler})
    for (const char* ders : {"Fen Bilgisi", "Matematik", "Türkçe", "Sosyal Bilgiler"}) {
      const auto sbs = Sira(SiralamaListesi::SBS, "Grup No (Fen Bilgisi)");
      // The lambda keeps the pointer ders, which stays valid because it points to a string
      // literal.
      acilislar.push_back({QString("SBS lesson list %1 %2").arg(int(liste)).arg(ders), [=, this] {
                             return DersListesiGoster(liste, QString::fromUtf8(ders), baglam_, sbs,
                                                      klasor_.path());
                           }});
    }
  const auto sbs = Sira(SiralamaListesi::SBS, "Adı Soyadı");
  for (auto k : {SbsKarne::Fen, SbsKarne::Toplam, SbsKarne::Detay})
    acilislar.push_back({QString("SBS card %1").arg(int(k)),
                         [=, this] { return SbsKarneGoster(k, baglam_, sbs, klasor_.path()); }});
  raporlar::RaporSecimleri lys;
  raporlar::SiralaLys("Öğrenci No", lys);
  // t selects the type and with it one of the four tables, each of which has its own subjects and
  // so its own columns to measure.
  for (int t = 1; t <= 4; ++t) {
    acilislar.push_back({QString("LYS%1 list").arg(t), [=, this] {
                           return LysListeGoster(t, baglam_, lys, klasor_.path(), nullptr);
                         }});
    // The half-page printed cards: "2" wrong beside a net of "47,50", "17" beside "-1,25".
    acilislar.push_back({QString("LYS%1 card").arg(t), [=, this] {
                           return LysYarimKarneGoster(t, baglam_, lys, klasor_.path(), nullptr);
                         }});
  }
  // Lesson 0 opens once and lessons 1 to 4 plain and grouped, nine openings in all.
  for (int ders = 0; ders <= 4; ++ders)
    for (bool g : {false, true}) {
      if (ders == 0 && g) continue;  // the list of all four lessons has no grouped twin
      raporlar::RaporSecimleri tani;
      // SiralaTani gets the lesson as a number, "0" to "4"; afterwards the same field is
      // overwritten with the lesson's name for the list itself. Swapping the two steps would hand
      // SiralaTani the name.
      tani.SeciliDers = QString::number(ders);
      raporlar::SiralaTani(g ? "Puan (Grup)" : "Adı Soyadı", tani, ders == 0);
      // Lesson 1 is element 0 of the list; the condition keeps lesson 0 from indexing at -1 and
      // leaves its name empty.
      tani.SeciliDers = ders ? QStringList{"Türkçe", "Matematik", "Fen ve Teknoloji",
                                           "T.C. İnkılap Tarihi ve Atatürkçülük"}[ders - 1]
                             : QString();
      acilislar.push_back(
          {QString("TANI list %1%2").arg(ders).arg(g ? " grouped" : ""),
           [=, this] { return TaniListeGoster(ders, g, baglam_, tani, klasor_.path(), nullptr); }});
    }
  QStringList bulunan;
  for (const Acilis& a : acilislar) {
    // Made anew for each opening, so answers a window didn't use can't reach the next one.
    ui::ScopedScriptedDialogs dialoglar;  // the printed-form cards' prompts keep their defaults
    for (int i = 0; i < 3; ++i) dialoglar->Text(std::nullopt);
    report::PreviewWindow* w = a.ac();
    ASSERT_NE(w, nullptr) << a.ad.toStdString();
    // A reference into the open window's viewer, so all measuring has to be done before the window
    // is closed.
    const report::ReportLayout& l = w->viewer()->Layout();
    const QString tanim = w->report()->Definition().name;
    for (const report::LayoutPage& p : l.pages)
      for (const auto& i : p.items) {
        if (i.kind != report::LayoutItem::Kind::Text || i.text.isEmpty()) continue;
        // Measures the text as printed, with values filled in and formatted, against the item's
        // own rectangle. The item stores its font as an index into the layout's list.
        const Olcu olcu = Olc(i.rect, l.fonts[size_t(i.font)], i.align, i.text);
        if (!olcu.sorun.isEmpty())
          bulunan
              << QString("%1 %2 %3 \"%4\": %5").arg(tanim, i.section, i.object, i.text, olcu.sorun);
      }
    // The box check looks at one item at a time; this adds neighbours that both fit their boxes
    // but stand too close together.
    bulunan << SikiSatirlar(l, w->report()->Definition());
    w->close();
    // Many of these openings follow one another without an event loop, so closed windows are
    // deleted here instead of piling up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // The same caption on several pages, or in several openings of one definition, gives the same
  // sentence again; one copy is enough to act on.
  bulunan.removeDuplicates();
  EXPECT_TRUE(bulunan.isEmpty()) << bulunan.size() << " findings:\n"
                                 << bulunan.join('\n').toStdString();
}

}  // namespace
}  // namespace raporlartest
