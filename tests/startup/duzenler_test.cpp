// The layouts as data: counts, the positions that readers rely on, and internal consistency
// (every index names fields of its own table, no field twice).
#include "startup/duzenler.h"

#include <gtest/gtest.h>

#include <QSet>

namespace startuptest {
namespace {

using namespace startup;

// Builds the sample that three of the tests below sweep. Result layouts take their table name as
// an argument, so they are added by hand under sample names ending in 7. A new result layout that
// is not added here escapes the index, default and empty-text checks.
std::vector<db::TableDef> HerDuzen() {
  std::vector<db::TableDef> hepsi;
  // The tables are moved out of the returned list, which leaves its elements hollow. HerDuzen runs
  // once per sweeping test, so this relies on SevkTablolari handing out a list of its own on each
  // call.
  for (Veritabani v : {Veritabani::Ygs, Veritabani::Dbs, Veritabani::Veli})
    for (db::TableDef& t : SevkTablolari(v)) hepsi.push_back(std::move(t));
  for (db::TableDef& t : LysTaniTablolari()) hepsi.push_back(std::move(t));
  hepsi.push_back(KonularDuzeni("KonularY", "E_Grno"));
  hepsi.push_back(OgrenciDuzeni());
  hepsi.push_back(OssSonucDuzeni("oss7"));
  hepsi.push_back(YgsSonucDuzeni("ygs7"));
  hepsi.push_back(SbsSonucDuzeni("fen7"));
  hepsi.push_back(DbsSonucDuzeni("oss7"));
  // Gives lys17, lys27, lys37 and lys47: the test number 1 to 4 first, then the sample 7.
  for (int lys = 1; lys <= 4; ++lys)
    hepsi.push_back(LysSonucDuzeni(lys, "lys" + QString::number(lys) + "7"));
  hepsi.push_back(TaniSonucDuzeni("tani7"));
  return hepsi;
}

TEST(Duzenler, EveryIndexNamesFieldsOfItsTableAndNoFieldRepeats) {
  for (const db::TableDef& t : HerDuzen()) {
    // Adds the table name to failures raised in this pass, since the messages below carry only a
    // field or index name.
    SCOPED_TRACE(t.name.toStdString());
    // Names go in upper case, so two fields that differ only in case count as a repeat. The set is
    // new for each table; the same field name in two tables is fine.
    QSet<QString> adlar;
    for (const db::FieldDef& f : t.fields) {
      EXPECT_FALSE(adlar.contains(f.name.toUpper())) << f.name.toStdString();
      adlar.insert(f.name.toUpper());
      // The width rule of 1 to 255 applies to Text alone; for other types the size is not looked
      // at.
      if (f.type == db::FieldType::Text) {
        EXPECT_GE(f.size, 1) << f.name.toStdString();
        EXPECT_LE(f.size, 255) << f.name.toStdString();
      }
    }
    // Kept apart from the field names because an index may share its name with a field, as Adi=Adi
    // does in the LYS results. Only two indexes of one table may not clash.
    QSet<QString> indexler;
    for (const db::IndexDef& i : t.indexes) {
      EXPECT_FALSE(indexler.contains(i.name.toUpper())) << i.name.toStdString();
      indexler.insert(i.name.toUpper());
      // FindField yields null for a name the table lacks, so a composite index such as Grno+derF
      // is checked part by part and the message names the part that failed.
      for (const QString& alan : i.fields)
        EXPECT_NE(t.FindField(alan), nullptr) << i.name.toStdString() << " " << alan.toStdString();
    }
  }
}

// Adding or dropping a field or index means changing its row here, and often the position checks
// further down too, since later ordinals shift.
TEST(Duzenler, FieldAndIndexCounts) {
  struct Durum {
    db::TableDef duzen;
    int alan, index;
  };
  // The rows also show what the arguments do. For FrekansDuzeni the first flag adds one field (18
  // to 19, 16 to 17) and the second adds two (16 to 18, 17 to 19). LYS results 2 and 4 have seven
  // fields and three indexes more than 1 and 3 (46 against 39, 15 against 12), the cost of a third
  // subject.
  const Durum durumlar[] = {
      {SabitDuzeni(), 84, 2},
      {Sabit1Duzeni(), 80, 2},
      {Sabit2Duzeni(), 18, 2},
      {DbsSabitDuzeni(), 8, 2},
      {CevapDuzeni(), 41, 1},
      {Cevap1Duzeni(), 11, 1},
      {Cevap2Duzeni(), 21, 1},
      {DbsCevapDuzeni(), 6, 1},
      {GeciciCevapDuzeni(), 62, 0},
      {GeciciCevapFDuzeni(), 8, 0},
      {DbsGeciciCevapDuzeni(), 11, 0},
      {FrekansDuzeni("Frekans", false, true), 18, 1},
      {FrekansDuzeni("Frekans1", true, true), 19, 1},
      {FrekansDuzeni("Frekansf", false, false), 16, 1},
      {FrekansDuzeni("Frekans1f", true, false), 17, 1},
      {OssSonucDuzeni("ossgenel"), 109, 20},
      {YgsSonucDuzeni("ygs7"), 72, 26},
      {SbsSonucDuzeni("fengenel"), 103, 24},
      {DbsSonucDuzeni("ossgenel"), 53, 5},
      {OsGeciciDuzeni(), 10, 0},
      {YgGeciciDuzeni(), 10, 0},
      {FnGeciciDuzeni(), 12, 0},
      {DbsOsGeciciDuzeni(), 5, 0},
      {KonularDuzeni("Konular"), 3, 1},
      {GruplarDuzeni(), 2, 1},
      {VeliDuzeni(), 4, 1},
      {OgrenciDuzeni(), 4, 3},
      {LysSabitDuzeni(1), 29, 2},
      {LysSabitDuzeni(2), 33, 2},
      {LysSabitDuzeni(3), 29, 2},
      {LysSabitDuzeni(4), 33, 2},
      {LysCevapDuzeni(1), 11, 1},
      {LysCevapDuzeni(2), 16, 1},
      {LysCevapDuzeni(3), 11, 1},
      {LysCevapDuzeni(4), 16, 1},
      {LysGeciciDuzeni(1), 9, 0},
      {LysGeciciDuzeni(2), 10, 0},
      {LysGeciciDuzeni(3), 9, 0},
      {LysGeciciDuzeni(4), 10, 0},
      {Sabit7Duzeni(), 19, 2},
      {Cevap7Duzeni(), 9, 1},
      {TGeciciDuzeni(), 11, 0},
      {LysSonucDuzeni(1, "lys17"), 39, 12},
      {LysSonucDuzeni(2, "lys27"), 46, 15},
      {LysSonucDuzeni(3, "lys37"), 39, 12},
      {LysSonucDuzeni(4, "lys47"), 46, 15},
      {TaniSonucDuzeni("tani7"), 56, 21},
  };
  // EXPECT does not stop the loop, so one run reports all the layouts whose counts are off.
  for (const Durum& d : durumlar) {
    EXPECT_EQ(int(d.duzen.fields.size()), d.alan) << d.duzen.name.toStdString();
    EXPECT_EQ(int(d.duzen.indexes.size()), d.index) << d.duzen.name.toStdString();
  }
}

// sabit1 is read by position: the unit block (33..72) and the booklet numbers above all.
TEST(Duzenler, Sabit1PositionsAreTheStoredFormat) {
  const db::TableDef t = Sabit1Duzeni();
  // One expected field: ordinal from 0, exact name, type and width. The width is compared for Text
  // only, so the other rows carry 0.
  struct Konum {
    int sira;
    const char* ad;
    db::FieldType tur;
    int boy;
  };
  using FT = db::FieldType;
  // A sample of ordinals, chosen mostly at block edges. Twelve pairs of unit name and number fill
  // 33..56, with the name at the odd ordinal and the number at the even one. Twelve numbers ending
  // in sB follow at 57..68, then singles from 69. A field inserted before 33 would move all of
  // these.
  const Konum konumlar[] = {
      {0, "FenSS", FT::Double, 0},      {4, "dy", FT::Double, 0},
      {5, "B", FT::Double, 0},          {6, "der_adi", FT::Text, 50},
      {7, "tarih", FT::DateTime, 0},    {8, "s_no", FT::Text, 4},
      {9, "fsap", FT::Double, 0},       {10, "fort", FT::Double, 0},
      {25, "s_ort", FT::Double, 0},     {28, "skat2", FT::Double, 0},
      {29, "fkat3", FT::Double, 0},     {32, "skat3", FT::Double, 0},
      {33, "funit1", FT::Text, 10},     {34, "funit1s", FT::Integer, 0},
      {38, "funit3s", FT::Integer, 0},  {39, "munit1", FT::Text, 10},
      {55, "sunit3", FT::Text, 10},     {56, "sunit3s", FT::Integer, 0},
      {57, "funit1sB", FT::Integer, 0}, {60, "munit1sB", FT::Integer, 0},
      {68, "sunit3sB", FT::Integer, 0}, {69, "EKTMASP", FT::Single, 0},
      {72, "EBMFASP", FT::Single, 0},   {73, "isap", FT::Single, 0},
      {78, "ikat3", FT::Single, 0},     {79, "ingss", FT::Double, 0},
  };
  // ASSERT ends the test on a wrong size, because the checks below go up to ordinal 79, the last
  // of 80.
  ASSERT_EQ(t.fields.size(), 80u);
  for (const Konum& k : konumlar) {
    const db::FieldDef& f = t.fields.at(std::size_t(k.sira));
    EXPECT_EQ(f.name, QString(k.ad)) << k.sira;
    EXPECT_EQ(f.type, k.tur) << k.sira;
    if (k.tur == FT::Text) {
      EXPECT_EQ(f.size, k.boy) << k.sira;
    }
  }
  // The evaluation reads booklet A question numbers at the even ordinals 34..56.
  for (int sira = 34; sira <= 56; sira += 2)
    EXPECT_EQ(t.fields.at(std::size_t(sira)).type, FT::Integer) << sira;
}

TEST(Duzenler, SbsResultsUnitCountsSitWhereTheEvaluationWritesThem) {
  const db::TableDef t = SbsSonucDuzeni("fen1");
  const char* const uniteler[] = {"fen1", "fen2", "fen3", "mat1", "mat2", "mat3",
                                  "tur1", "tur2", "tur3", "sos1", "sos2", "sos3"};
  // Three columns per unit, in the order d, y, n. For k = 1 the ordinals are 53, 54, 55 (fen1d,
  // fen1y, fen1n); for k = 12 they are 86, 87, 88 (sos3d, sos3y, sos3n).
  for (int k = 1; k <= 12; ++k) {
    // Positions count from 1.
    EXPECT_EQ(t.fields.at(std::size_t(3 * k + 50)).name, QString(uniteler[k - 1]) + "d");
    EXPECT_EQ(t.fields.at(std::size_t(3 * k + 51)).name, QString(uniteler[k - 1]) + "y");
    EXPECT_EQ(t.fields.at(std::size_t(3 * k + 52)).name, QString(uniteler[k - 1]) + "n");
  }
  EXPECT_EQ(t.fields.at(42).name, "tt");
  EXPECT_EQ(t.fields.at(102).name, "gder_ing");
  int metin = 0;
  // The comparison adds 1 for a Text field and 0 otherwise, so metin ends as the number of Text
  // fields.
  for (const db::FieldDef& f : t.fields) metin += f.type == db::FieldType::Text;
  EXPECT_EQ(metin, 19);
  // The index is named E_Top_Gr_Der but is built on E_Grno followed by E_Top_Der. Its place, the
  // 21st, is pinned as well.
  const db::IndexDef& grup = t.indexes.at(20);
  EXPECT_EQ(grup.name, "E_Top_Gr_Der");
  EXPECT_EQ(grup.fields, QStringList({"E_Grno", "E_Top_Der"}));
}

TEST(Duzenler, OssAndDbsResultsOrder) {
  const db::TableDef oss = OssSonucDuzeni("oss3");
  EXPECT_EQ(oss.name, "oss3");
  EXPECT_EQ(oss.fields.at(7).name, "SAY1D");
  EXPECT_EQ(oss.fields.at(25).name, "MAT1D");
  EXPECT_EQ(oss.fields.at(52).name, "MAT2D");
  EXPECT_EQ(oss.fields.at(87).name, "MAN2N");
  EXPECT_EQ(oss.fields.at(104).name, "tt");
  EXPECT_EQ(oss.fields.at(108).name, "D_Soz2");
  // Index and field differ in case here, Say1PUAN against SAY1PUAN. These comparisons are
  // case-sensitive, so both spellings are fixed.
  EXPECT_EQ(oss.indexes.at(1).name, "Say1PUAN");
  EXPECT_EQ(oss.indexes.at(1).fields, QStringList{"SAY1PUAN"});
  EXPECT_EQ(oss.indexes.at(19).fields, QStringList({"Grno", "der_ea2"}));

  // The same table name as above gives another layout: 53 fields here against 109, so the name
  // alone does not tell which one applies. Ordinal 52 is the last.
  const db::TableDef dbs = DbsSonucDuzeni("oss3");
  EXPECT_EQ(dbs.fields.at(12).name, "E_SOSPUAN");
  EXPECT_EQ(dbs.fields.at(39).name, "der_sos");
  EXPECT_EQ(dbs.fields.at(45).name, "E_CEVSOS");
  EXPECT_EQ(dbs.fields.at(45).size, 120);
  EXPECT_EQ(dbs.fields.at(52).name, "E_EAAD");
}

// Field list as "name(size)" for text and "name:D" for Double, indexes as "name=f1+f2".
QString AlanDizisi(const db::TableDef& t) {
  // Single fields stay unmarked, and any other type fails in the last branch. That check is an
  // EXPECT because the ASSERT macros cannot be used in a function that returns a value.
  QStringList alanlar;
  for (const db::FieldDef& f : t.fields) {
    alanlar << f.name;
    if (f.type == db::FieldType::Text)
      alanlar.last() += "(" + QString::number(f.size) + ")";
    else if (f.type == db::FieldType::Double)
      alanlar.last() += ":D";
    else
      EXPECT_EQ(f.type, db::FieldType::Single) << f.name.toStdString();
  }
  return alanlar.join(' ');
}

// Joins the indexes in order, with the fields of a composite index in key order: GF on Grno and
// derF becomes GF=Grno+derF.
QString IndexDizisi(const db::TableDef& t) {
  QStringList indexler;
  for (const db::IndexDef& i : t.indexes) indexler << i.name + "=" + i.fields.join('+');
  return indexler.join(' ');
}

TEST(Duzenler, LysResultsInTheirStoredOrder) {
  // The pieces are joined as they stand and compared as one string, so mf, bas and der each end in
  // a space while the final piece does not.
  const QString mf =
      "LYSMF1:D LYSMF2:D LYSMF3:D LYSMF4:D LYSTS1:D LYSTS2:D LYSTM1:D LYSTM2:D LYSTM3:D Dil1:D "
      "Dil2:D ";
  const QString bas = "s_no(4) Adi(22) Grno(4) DERNO(5) KT(1) Bolum(1) Kimlik(11) ";
  const QString der = "der_say1 der_soz1 der_ea1 gder_say1 gder_soz1 gder_ea1 ";
  // The two-subject form: 7 leading fields, 6 subject columns, 6 der fields, 5 from C_Say1 to
  // D_Soz1, 11 doubles and 4 closing der fields make the 39 counted above.
  EXPECT_EQ(AlanDizisi(LysSonucDuzeni(1, "lys17")), bas + "MATD MATY MATN GEOD GEOY GEON " + der +
                                                        "C_Say1(50) C_Soz1(30) tt D_Say1(50) "
                                                        "D_Soz1(30) " +
                                                        mf + "derM derG gderM gderG");
  EXPECT_EQ(AlanDizisi(LysSonucDuzeni(4, "lys47")),
            bas + "TarD TarY TarN Cog2D Cog2Y Cog2N FelD FelY FelN " + der +
                "C_Say1(44) C_Soz1(16) C_Soz2(30) tt D_Say1(44) D_Soz1(16) D_Soz2(30) " + mf +
                "derT derC derF gderT gderC gderF");
  EXPECT_EQ(IndexDizisi(LysSonucDuzeni(2, "lys27")),
            "Adi=Adi LYSMF1=LYSMF1 LYSMF2=LYSMF2 LYSMF3=LYSMF3 LYSMF4=LYSMF4 DERNO=DERNO "
            "derF=derF derK=derK derB=derB gderF=gderF gderK=gderK gderB=gderB "
            "GF=Grno+derF GK=Grno+derK GB=Grno+derB");
  // In the two-subject layout spelled out for test 1, ordinal 19 comes after 7 + 6 + 6 fields and
  // is C_Say1. For test 3 the width there is 56, the same as its key width in the last test.
  EXPECT_EQ(LysSonucDuzeni(3, "lys37").fields.at(19).size, 56);
}

TEST(Duzenler, TaniResultsInTheirStoredOrder) {
  const db::TableDef tani = TaniSonucDuzeni("tani7");
  EXPECT_EQ(AlanDizisi(tani),
            "s_no(4) E_Adi(20) E_Grno(3) E_DERNO(10) E_TelNo(10) E_TC(11) E_KT(1) "
            "E_FD E_FY E_FN E_MD E_MY E_MN E_TD E_TY E_TN E_SD E_SY E_SN "
            "E_FENPUAN E_MATPUAN E_TURPUAN E_SOSPUAN E_TOPPUAN "
            "der_fen der_mat der_tur der_sos der_top gder_fen gder_mat gder_tur gder_sos gder_top "
            "E_CEVFEN(50) E_CEVMAT(50) E_CEVTUR(50) E_CEVSOS(50) DFEN(50) DMAT(50) DTUR(50) "
            "DSOS(50) tt fenbas matbas turbas sosbas topbas "
            "E_FENPUANT E_MATPUANT E_TURPUANT E_SOSPUANT E_TOPPUANT E_Top_Der E_Top_Gr_Der "
            "GrupAdi(50)");
  // E_Top_Gr_Der is both a field and an index in this table, yet the index covers E_Grno and
  // E_Top_Der, not the field of its own name.
  EXPECT_EQ(IndexDizisi(tani),
            "E_Adi=E_Adi E_FENPUAN=E_FENPUAN E_MATPUAN=E_MATPUAN E_TURPUAN=E_TURPUAN "
            "E_SOSPUAN=E_SOSPUAN E_TOPPUAN=E_TOPPUAN E_DERNO=E_DERNO der_fen=der_fen "
            "der_mat=der_mat der_tur=der_tur der_sos=der_sos der_top=der_top "
            "GrupFen=E_Grno+der_fen GrupMat=E_Grno+der_mat GrupTur=E_Grno+der_tur "
            "GrupSos=E_Grno+der_sos GrupTop=E_Grno+der_top E_TOPPUANT=E_TOPPUANT "
            "E_Top_Der=E_Top_Der E_Top_Gr_Der=E_Grno+E_Top_Der E_TC=E_TC");
}

TEST(Duzenler, YgsResultsInTheirStoredOrder) {
  const db::TableDef ygs = YgsSonucDuzeni("ygs3");
  EXPECT_EQ(ygs.name, "ygs3");
  QStringList alanlar;
  // Stricter than AlanDizisi: a Double fails here instead of being marked with :D, so this layout
  // may hold only Text and Single fields.
  for (const db::FieldDef& f : ygs.fields) {
    alanlar << f.name;
    if (f.type == db::FieldType::Text)
      alanlar.last() += "(" + QString::number(f.size) + ")";
    else
      EXPECT_EQ(f.type, db::FieldType::Single) << f.name.toStdString();
  }
  EXPECT_EQ(alanlar.join(' '),
            "s_no(4) Adi(18) Grno(3) DERNO(5) KT(1) Bolum(1) Kimlik(11) "
            "SAY1D SAY1Y SAY1N SOZ1D SOZ1Y SOZ1N SAY1PUAN SOZ1PUAN EA1PUAN "
            "MAT1D MAT1Y MAT1N GEO1D GEO1Y GEO1N FIZ1D FIZ1Y FIZ1N KIM1D KIM1Y KIM1N "
            "BIY1D BIY1Y BIY1N TUR1D TUR1Y TUR1N TAR1D TAR1Y TAR1N COG1D COG1Y COG1N "
            "FEL1D FEL1Y FEL1N der_say1 der_soz1 der_ea1 gder_say1 gder_soz1 gder_ea1 "
            "C_Say1(100) C_Soz1(100) tt D_Say1(100) D_Soz1(100) "
            "YGS1P YGS2P YGS3P YGS4P YGS5P YGS6P der1 der2 der3 der4 der5 der6 "
            "gder1 gder2 gder3 gder4 gder5 gder6");
  QStringList indexler;
  for (const db::IndexDef& i : ygs.indexes) indexler << i.name + "=" + i.fields.join('+');
  // The GYGS indexes pair Grno with der1 to der6, not with gder1 to gder6, which have single-field
  // indexes of their own.
  EXPECT_EQ(indexler.join(' '),
            "Adi=Adi YGS1P=YGS1P YGS2P=YGS2P YGS3P=YGS3P YGS4P=YGS4P YGS5P=YGS5P YGS6P=YGS6P "
            "DERNO=DERNO der1=der1 der2=der2 der3=der3 der4=der4 der5=der5 der6=der6 "
            "gder1=gder1 gder2=gder2 gder3=gder3 gder4=gder4 gder5=gder5 gder6=gder6 "
            "GYGS1=Grno+der1 GYGS2=Grno+der2 GYGS3=Grno+der3 GYGS4=Grno+der4 GYGS5=Grno+der5 "
            "GYGS6=Grno+der6");
}

TEST(Duzenler, FrequencyCountsStartAtZeroAndNothingElseDoes) {
  for (const db::TableDef& t : HerDuzen()) {
    const bool frekans = t.name.startsWith("Frekans", Qt::CaseInsensitive);
    for (const db::FieldDef& f : t.fields) {
      // The comparison works both ways: a Double in a Frekans table must default to zero unless it
      // is SoruNo, and any other field must not. HerDuzen adds no Frekans table by hand, so the
      // positive side depends on what SevkTablolari returns.
      const bool sayac = frekans && f.type == db::FieldType::Double && f.name != "SoruNo";
      EXPECT_EQ(f.defaultZero, sayac) << t.name.toStdString() << "." << f.name.toStdString();
    }
  }
}

TEST(Duzenler, OnlyTheParentsSurnameAndAddressTakeEmptyText) {
  for (const db::TableDef& t : HerDuzen())
    for (const db::FieldDef& f : t.fields) {
      // Table and field must both match, in exact case. A Soyadi field in another table is
      // expected to refuse empty text.
      const bool bos = t.name == "veli" && (f.name == "Soyadi" || f.name == "ePostasi");
      EXPECT_EQ(f.allowZeroLength, bos) << t.name.toStdString() << "." << f.name.toStdString();
    }
}

TEST(Duzenler, LookupByNameIgnoresCaseAndKnowsWhichDatabase) {
  // One name, two layouts: Ygs gives the 10 fields of OsGeciciDuzeni and Dbs the 5 of
  // DbsOsGeciciDuzeni. The ASSERT comes before the first result is dereferenced.
  ASSERT_TRUE(TabloDuzeni(Veritabani::Ygs, "osgecici"));
  EXPECT_EQ(TabloDuzeni(Veritabani::Ygs, "osgecici")->fields.size(), 10u);
  EXPECT_EQ(TabloDuzeni(Veritabani::Dbs, "OSGECICI")->fields.size(), 5u);
  EXPECT_EQ(TabloDuzeni(Veritabani::Ygs, "l3gecici")->fields.size(), 9u);
  EXPECT_TRUE(TabloDuzeni(Veritabani::Dbs, "ogrenci"));
  EXPECT_FALSE(TabloDuzeni(Veritabani::Ygs, "Ogrenci"));
  // A numbered result table is not found by lookup; its layout comes from calling OssSonucDuzeni
  // with the name.
  EXPECT_FALSE(TabloDuzeni(Veritabani::Ygs, "oss12"));
}

TEST(Duzenler, LysTaniCreationOrderIsFixed) {
  QStringList adlar;
  for (const db::TableDef& t : LysTaniTablolari()) adlar << t.name;
  // Tables come in threes, and the sabit and cevap numbers run two ahead of the test number: test
  // 3 owns sabit5, cevap5 and L3Gecici.
  EXPECT_EQ(adlar, QStringList({"sabit3", "cevap3", "L1Gecici", "sabit4", "cevap4", "L2Gecici",
                                "sabit5", "cevap5", "L3Gecici", "sabit6", "cevap6", "L4Gecici",
                                "sabit7", "cevap7", "TGecici"}));
  // The key and answer widths of a test agree.
  const db::TableDef cevap5 = LysCevapDuzeni(3), l3 = LysGeciciDuzeni(3);
  // The key column and the student's answer column must be equally wide; for test 3 both are 56.
  // Widening one means widening the other.
  EXPECT_EQ(cevap5.FindField("TDEA")->size, l3.FindField("E_TDE")->size);
  EXPECT_EQ(cevap5.FindField("TDEA")->size, 56);
  EXPECT_EQ(LysCevapDuzeni(2).FindField("FIZE")->size, 30);
}

}  // namespace
}  // namespace startuptest
