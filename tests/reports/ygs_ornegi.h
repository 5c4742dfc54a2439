/*
 * Builds an already scored exam in the database from literal right and wrong counts and one score
 * per student. YgsSinavi::SetUp hands the student list to YgsYaz, which derives the nets, the six
 * scores and the ranks; SetUp then adds the topic tables and fills the context. Topic results are
 * left to the tests, through MaddeYaz. The position in YgsTestleri ties the data together: it
 * indexes the count arrays and names the columns.
 */
#pragma once
// A small evaluated YGS exam: ygs4 of ygs.mdb with five students written by hand on the shipped
// layout, the topic counts MaddeY4 and the topic list KonularY, and the YGS context the
// confirmation leaves.
#include "ornek_sinav.h"

#include "startup/konu_tablolari.h"

namespace raporlartest {

// The sub-tests of ygs<no>, in the order of the right and wrong counts below.
inline const QStringList& YgsTestleri() {
  // Each name is also a column prefix: TUR1 gives TUR1D, TUR1Y and TUR1N. Adding or moving an
  // entry needs the same change in dogru and yanlis, which hold 11 places.
  static const QStringList v = {"TUR1", "TAR1", "COG1", "FEL1", "SOZ1", "MAT1",
                                "GEO1", "FIZ1", "KIM1", "BIY1", "SAY1"};
  return v;
}

struct YgsOgrenci {
  QString adi, grno, derno;
  int dogru[11], yanlis[11];
  double ygs3;  // YGS3P; the other scores follow from it
};

// Groups 10 and 11 interleaved by name and number. By the group rank of YGS3 the order is
// 201 (10), 204 (11), 202 (11), 205 (10), 203 (10): three runs of one group number.
inline const std::vector<YgsOgrenci>& YgsOgrencileri() {
  // The right counts add up: SOZ1 is the sum of the first four, 20 + 5 + 4 + 3 = 32 in the first
  // row, and SAY1 that of MAT1 to BIY1, 40.
  static const std::vector<YgsOgrenci> v = {
      {"YILDIZ EMRE", "10", "201", {20, 5, 4, 3, 32, 18, 6, 7, 5, 4, 40}, {4, 2, 0, 1, 3, 8, 2, 1, 3, 0, 14}, 300.5},
      {"ÇAKIR ŞEYMA", "11", "202", {30, 8, 6, 2, 46, 10, 4, 3, 3, 2, 22}, {2, 0, 4, 2, 8, 4, 0, 1, 1, 2, 8}, 280.25},
      {"ÖZCAN İLKER", "10", "203", {15, 2, 2, 1, 20, 25, 8, 9, 8, 6, 56}, {8, 4, 2, 3, 17, 2, 1, 0, 2, 1, 6}, 250.0},
      {"GÜLER ÜMRAN", "11", "204", {35, 10, 9, 5, 59, 30, 9, 11, 10, 9, 69}, {0, 1, 0, 0, 1, 0, 0, 2, 0, 1, 3}, 310.75},
      {"ACAR IŞIK", "10", "205", {25, 6, 5, 4, 40, 12, 5, 5, 4, 3, 29}, {3, 3, 1, 1, 8, 6, 3, 2, 2, 2, 15}, 270.0},
  };
  return v;
}
// Four wrong answers cancel one right one: 20 right and 4 wrong give 19.
inline double YgsNet(const YgsOgrenci& o, int t) { return o.dogru[t] - o.yanlis[t] / 4.0; }
// With ygs3 at 300.5, k = 1 gives 285.5 and k = 6 gives 323. The shift is the same for every
// student, so all six scores rank them alike.
inline double YgsPuan(const YgsOgrenci& o, int k) { return o.ygs3 + (k - 3) * 7.5; }

class YgsSinavi : public OrnekSinav {
 protected:
  void SetUp() override {
    OrnekSinav::SetUp();
    YgsYaz(*ygs_, "ygs4", YgsOgrencileri());
    ASSERT_TRUE(startup::MaddeTablosuOlustur(*ygs_, "MaddeY4").ok());
    ASSERT_TRUE(startup::TabloOlustur(*ygs_, startup::KonularDuzeni("KonularY", "E_Grno")).ok());
    auto k = ygs_->OpenRecordset("KonularY");
    ASSERT_TRUE(k);
    for (auto [kod, ad, ders] : {std::tuple<const char*, const char*, const char*>{
                                     "M01", "Sayılar", "Matematik"},
                                 {"M02", "Üslü İfadeler", "Matematik"},
                                 {"T01", "Sözcükte Anlam", "Türkçe"}}) {
      k->AddNew();
      k->Set("E_GrNo", QString(kod));
      k->Set("E_GrAd", QString::fromUtf8(ad));
      k->Set("E_Ders", QString::fromUtf8(ders));
      ASSERT_TRUE(k->Update().ok());
    }
    baglam_.SinavNoYGS = "4";
    baglam_.KurumYGS = "Başarı Eğitim Kurumları";
    baglam_.TarihYGS = "21.03.2010";
    sinav::SoruSayilari& s = baglam_.Soru(sinav::SinavTuru::YGS);
    // The counts are texts with a leading space. The first four add up to SoruSoz1, the five from
    // SoruMat to SoruBiy to SoruSay1, 80 each.
    const std::pair<const char*, const char*> sayilar[] = {
        {"SoruTur", " 40"}, {"SoruTar", " 15"}, {"SoruCog", " 12"}, {"SoruFel", " 13"},
        {"SoruSoz1", " 80"}, {"SoruMat", " 30"}, {"SoruGeo", " 10"}, {"SoruFiz", " 14"},
        {"SoruKim", " 13"}, {"SoruBiy", " 13"}, {"SoruSay1", " 80"}};
    for (auto [ad, metin] : sayilar) s[ad] = metin;
  }

  void MaddeYaz(const QString& derno, const QString& kod, int sor, int dog, int yan) {
    auto m = ygs_->OpenRecordset("MaddeY4");
    ASSERT_TRUE(m);
    m->AddNew();
    m->Set("E_Derno", derno);
    m->Set("Sec_Kod", kod);
    m->Set("Sor", sor);
    m->Set("Dog", dog);
    m->Set("Yan", yan);
    ASSERT_TRUE(m->Update().ok());
  }

  static QString Anahtar50(int test, int k) {
    QString s;
    // The letters cycle A to E from an offset: test 1 with k = 0 starts at D, with k = 2 at A
    // again.
    for (int i = 0; i < 50; ++i) s += QChar('A' + (i + test * 3 + k) % 5);
    return s;
  }

  // Returns void because ASSERT_TRUE needs it. The table name is free, but s_no is "4" whatever
  // the name.
  static void YgsYaz(db::Database& v, const QString& tablo, const std::vector<YgsOgrenci>& ogr) {
    ASSERT_TRUE(startup::TabloOlustur(v, startup::YgsSonucDuzeni(tablo)).ok());
    auto rs = v.OpenRecordset(tablo);
    ASSERT_TRUE(rs);
    for (size_t i = 0; i < ogr.size(); ++i) {
      const YgsOgrenci& o = ogr[i];
      ASSERT_TRUE(rs->AddNew().ok());
      rs->Set("s_no", QString("4"));
      rs->Set("Adi", o.adi);
      rs->Set("Grno", o.grno);
      rs->Set("DERNO", o.derno);
      rs->Set("KT", QString(i % 2 ? "B" : "A"));
      rs->Set("Kimlik", QString("2000000000%1").arg(i));
      for (int t = 0; t < YgsTestleri().size(); ++t) {
        rs->Set(YgsTestleri()[t] + "D", o.dogru[t]);
        rs->Set(YgsTestleri()[t] + "Y", o.yanlis[t]);
        rs->Set(YgsTestleri()[t] + "N", YgsNet(o, t));
      }
      for (int k = 1; k <= 6; ++k) {
        std::vector<double> hepsi, grup;
        int gi = 0;
        for (size_t j = 0; j < ogr.size(); ++j) {
          hepsi.push_back(YgsPuan(ogr[j], k));
          if (ogr[j].grno == o.grno) {
            // Taken before the push, the size is this student's own place within the group: 205,
            // at index 4, gets 2 after 201 and 203.
            if (j == i) gi = int(grup.size());
            grup.push_back(YgsPuan(ogr[j], k));
          }
        }
        rs->Set(QString("YGS%1P").arg(k), YgsPuan(o, k));
        rs->Set(QString("der%1").arg(k), Siralar(hepsi)[i]);
        rs->Set(QString("gder%1").arg(k), Siralar(grup)[size_t(gi)]);
      }
      // Two blocks of 50 make 100 places, and the student's index shifts the key by one letter.
      rs->Set("D_Soz1", Anahtar50(0, int(i)) + Anahtar50(1, int(i)));
      rs->Set("D_Say1", Anahtar50(2, int(i)) + Anahtar50(3, int(i)));
      // The last student's Sözel marks stop after 60 questions.
      rs->Set("C_Soz1", QString("ABCDEabcde").repeated(i + 1 == ogr.size() ? 6 : 10));
      rs->Set("C_Say1", QString("EDCBAedcba").repeated(10));
      ASSERT_TRUE(rs->Update().ok());
    }
  }
};

}  // namespace raporlartest
