/*
 * Supplies the report tests with exam data and with helpers that turn a preview back into strings.
 * Before each test the fixture creates two databases, writes result rows, group names and key
 * rows, and fills a context naming those exams. ÖSS counts, keys and ranks are computed from row
 * and test positions, so a test can work out an expected value with the same functions. Degerler
 * then finds printed texts by the formula an object shows.
 */
#pragma once
// A small evaluated ÖSS exam (oss7 of ygs.mdb) and DBS exam (oss3 of dbs.mdb) in a fresh program
// folder, rows written by hand with the shipped layouts, and helpers to read a preview's layout.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <algorithm>
#include <initializer_list>
#include <memory>

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/report/preview_window.h"
#include "platform/report/report.h"
#include "platform/report/viewer.h"
#include "reports/siralama_secimi.h"
#include "sinav/sinav_baglami.h"
#include "startup/tablo_olustur.h"
#include "startup/duzenler.h"
#include "support/temp_folder.h"

namespace raporlartest {

// The order of puan must match puanlar and turler in OssYaz, which share its index. An empty kt
// leaves KT unset in the written row.
struct OssOgrenci {
  QString adi, grno, derno, kt;
  double puan[6];  // SAY1, SOZ1, EA1, SAY2, SOZ2, EA2
};

// Names with every Turkish letter; groups 10 and 11 interleaved so that a name sort mixes them.
inline const std::vector<OssOgrenci>& OssOgrencileri() {
  // A row's index is the ogrenci argument of Dogru and Yanlis, and tests list expected orders by
  // index: sorted by derno it is 1, 3, 2, 4, 0.
  static const std::vector<OssOgrenci> v = {
      {"YILMAZ AHMET", "11", "105", "A", {250.5, 301.125, 280.0, 260.0, 240.0, 270.5}},
      {"ÇELİK ŞÜKRÜ", "10", "101", "C", {310.25, 220.0, 265.75, 300.0, 230.0, 255.0}},
      {"ÖZTÜRK İPEK", "10", "103", "E", {198.75, 330.5, 290.25, 210.0, 320.0, 300.0}},
      {"GÜNEŞ ÜMİT", "11", "102", "", {275.0, 205.0, 240.5, 280.0, 215.0, 245.0}},
      {"AKSOY IŞIL", "10", "104", "B", {289.0, 260.0, 250.0, 250.0, 260.0, 235.0}},
  };
  return v;
}

inline const QStringList& AltTestler() {
  // A name's position is the test argument of Dogru and Yanlis, so inserting one changes the
  // counts of those after it.
  static const QStringList v = {"MAT1", "GEO1", "FIZ1", "KIM1", "BIY1", "TUR1", "TAR1", "COG1",
                                "FEL1", "MAT2", "GEO2", "FIZ2", "KIM2", "BIY2", "TUR2", "COG2",
                                "PSI2", "TAR2", "UCOG2", "SOS2", "MAN2", "SAY1", "SOZ1", "SAY2",
                                "SOZ2"};
  return v;
}
// Gives 5 to 19, while Yanlis gives 0 to 5. Row 1 with SAY1 (index 21) has (3 + 21) % 15 + 5 = 14
// right, (2 + 21) % 6 = 5 wrong and a net of 12.75.
inline int Dogru(int ogrenci, int test) { return (ogrenci * 3 + test) % 15 + 5; }
inline int Yanlis(int ogrenci, int test) { return (ogrenci * 2 + test) % 6; }
inline double NetOf(int ogrenci, int test) { return Dogru(ogrenci, test) - Yanlis(ogrenci, test) / 4.0; }

// Key of test (TUR, SOS, MAT, FEN), part 1 or 2, booklet A..E: 30 letters, distinct per key.
inline QString Anahtar(int test, int bolum, QChar kitapcik) {
  const QString harfler = "ABCDE";
  QString s;
  // The booklet must be A to E: indexOf returns -1 for another letter, which can make the index
  // below negative. As 11 is 1 modulo 5, the five booklets of one test and part start on different
  // letters.
  const int kaydir = test * 7 + bolum * 3 + harfler.indexOf(kitapcik) * 11;
  // i / 5 moves each block of five on by one letter, so neighbouring blocks differ. Test 0, part
  // 1, booklet A has shift 3 and begins DEABCEABCD.
  for (int i = 0; i < 30; ++i) s += harfler[(i + kaydir + i / 5) % 5];
  return s;
}

// Rank 1 for the best score of the list given, no shared ranks (stable by position).
inline std::vector<int> Siralar(const std::vector<double>& puanlar) {
  std::vector<int> sira(puanlar.size());
  std::vector<int> idx(puanlar.size());
  for (size_t i = 0; i < idx.size(); ++i) idx[i] = int(i);
  // idx lists positions, best score first; the next loop inverts it so that ranks line up with the
  // input. Scores 250.5, 310.25, 198.75, 275, 289 sort as positions 1, 4, 3, 0, 2 and give ranks
  // 4, 1, 5, 3, 2.
  std::stable_sort(idx.begin(), idx.end(), [&](int a, int b) { return puanlar[a] > puanlar[b]; });
  for (size_t r = 0; r < idx.size(); ++r) sira[idx[r]] = int(r) + 1;
  return sira;
}

struct DbsOgrenci {
  QString adi, grno, derno, kt;
  int dogru, yanlis;
  double puan;
};

inline const std::vector<DbsOgrenci>& DbsOgrencileri() {
  static const std::vector<DbsOgrenci> v = {
      {"ŞAHİN GÖKÇE", "9", "12", "A", 30, 6, 72.5},
      {"ERDOĞAN ÇAĞRI", "8", "10", "C", 25, 10, 61.0},
      {"İNCE ÖMER", "9", "11", "D", 35, 2, 88.25},
      {"UÇAR IRMAK", "8", "13", "X", 20, 12, 45.0},
  };
  return v;
}
inline QString DbsAnahtar(QChar kitapcik) {
  QString s;
  const int k = QString("ABCDE").indexOf(kitapcik);
  // Steps three letters at a time: booklet A repeats ADBEC, booklet B repeats BECAD. The booklet
  // must be A to E here too.
  for (int i = 0; i < 120; ++i) s += QChar('A' + (i * 3 + k) % 5);
  return s;
}

class OrnekSinav : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(klasor_.ok());
    // Tests check that no override cursor remains after a preview, so one left by an earlier test
    // must not count against them.
    QGuiApplication::restoreOverrideCursor();
    // These selections are shared state and would otherwise carry over from one test to the next.
    raporlar::Secimler() = raporlar::RaporSecimleri();
    ygs_ = db::Database::Create(klasor_.file("ygs.mdb"));
    dbs_ = db::Database::Create(klasor_.file("dbs.mdb"));
    ASSERT_TRUE(ygs_ && dbs_);
    OssYaz(*ygs_, "oss7", OssOgrencileri());
    ASSERT_TRUE(startup::TabloOlustur(*ygs_, startup::GruplarDuzeni()).ok());
    GrupAdlariYaz({{"10", "10-A Sınıfı"}, {"11", "11-Fen Şubesi"}});
    auto gecici = startup::TabloDuzeni(startup::Veritabani::Ygs, "gecicicevap");
    ASSERT_TRUE(gecici);
    ASSERT_TRUE(startup::TabloOlustur(*ygs_, *gecici).ok());
    {
      auto k = ygs_->OpenRecordset("gecicicevap");
      ASSERT_TRUE(k);
      k->AddNew();
      const char* testler[] = {"TUR", "SOS", "MAT", "FEN"};
      for (int t = 0; t < 4; ++t)
        for (int b = 1; b <= 2; ++b)
          for (QChar kt : QString("ABCDE"))
            ASSERT_TRUE(k->Set(QString("%1%2%3").arg(testler[t]).arg(b).arg(kt), Anahtar(t, b, kt)).ok());
      ASSERT_TRUE(k->Update().ok());
    }
    DbsYaz(*dbs_, "oss3");
    auto dgecici = startup::TabloDuzeni(startup::Veritabani::Dbs, "gecicicevap");
    ASSERT_TRUE(dgecici);
    ASSERT_TRUE(startup::TabloOlustur(*dbs_, *dgecici).ok());
    {
      auto k = dbs_->OpenRecordset("gecicicevap");
      k->AddNew();
      k->Set("s_no", QString("3"));
      for (QChar kt : QString("ABCDE"))
        ASSERT_TRUE(k->Set(QString("sozel_") + kt.toLower(), DbsAnahtar(kt)).ok());
      ASSERT_TRUE(k->Update().ok());
    }
    // The context as the two confirmations leave it: each type's own copy of the counts.
    baglam_.SinavNoOSS = "7";
    baglam_.KurumOSS = "Özel Işık Dershanesi";
    baglam_.TarihOSS = "14.03.2010";
    sinav::SoruSayilari& oss = baglam_.Soru(sinav::SinavTuru::OSS);
    oss["SoruTur"] = "30";
    oss["SoruTar"] = "15";
    oss["SoruCog"] = "15";
    oss["SoruFel"] = "";
    oss["SoruMat"] = "30";
    oss["SoruSay2"] = "60";
    baglam_.SinavNoDBS = "3";
    baglam_.KurumDBS = "Gündüz Öğretim Kurumu";
    baglam_.TarihDBS = "02.04.2010";
    baglam_.DersAdiDBS = "Coğrafya";
    baglam_.Soru(sinav::SinavTuru::DBS)["SoruDBS"] = "120";
  }
  void TearDown() override {
    // Tests may leave their windows open. They are deleted here, while the databases still exist.
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (qobject_cast<report::PreviewWindow*>(w)) delete w;
    }
    // Keeps the current directory out of the program folder before klasor_ is destroyed, since
    // Windows cannot remove a current directory.
    QDir::setCurrent(QDir::tempPath());
  }

  // Class and school names of `Gruplar`, code and name.
  void GrupAdlariYaz(std::initializer_list<std::pair<const char*, const char*>> adlar) {
    auto g = ygs_->OpenRecordset("Gruplar");
    ASSERT_TRUE(g);
    // The Gruplar table must already exist. SetUp names only groups 10 and 11, and a test relies
    // on group 12 having no name.
    for (auto [no, ad] : adlar) {
      ASSERT_TRUE(g->AddNew().ok());
      g->Set("E_GrNo", QString(no));
      g->Set("E_GrAd", QString::fromUtf8(ad));
      ASSERT_TRUE(g->Update().ok());
    }
  }

  static void OssYaz(db::Database& v, const QString& tablo, const std::vector<OssOgrenci>& ogr) {
    ASSERT_TRUE(startup::TabloOlustur(v, startup::OssSonucDuzeni(tablo)).ok());
    auto rs = v.OpenRecordset(tablo);
    ASSERT_TRUE(rs);
    const char* puanlar[] = {"SAY1PUAN", "SOZ1PUAN", "EA1PUAN", "SAY2PUAN", "SOZ2PUAN", "EA2PUAN"};
    const char* turler[] = {"say1", "soz1", "ea1", "say2", "soz2", "ea2"};
    for (size_t i = 0; i < ogr.size(); ++i) {
      const OssOgrenci& o = ogr[i];
      ASSERT_TRUE(rs->AddNew().ok());
      rs->Set("s_no", QString("7"));
      rs->Set("Adi", o.adi);
      rs->Set("Grno", o.grno);
      rs->Set("DERNO", o.derno);
      if (!o.kt.isEmpty()) rs->Set("KT", o.kt);
      rs->Set("Kimlik", QString("1000000000%1").arg(i));
      for (int t = 0; t < AltTestler().size(); ++t) {
        rs->Set(AltTestler()[t] + "D", Dogru(int(i), t));
        rs->Set(AltTestler()[t] + "Y", Yanlis(int(i), t));
        rs->Set(AltTestler()[t] + "N", NetOf(int(i), t));
      }
      for (int p = 0; p < 6; ++p) {
        std::vector<double> hepsi, grup;
        for (const auto& x : ogr) hepsi.push_back(x.puan[p]);
        rs->Set(puanlar[p], o.puan[p]);
        rs->Set(QString("der_") + turler[p], Siralar(hepsi)[i]);
        int g = 0, gi = 0;
        // grup collects the scores of this student's group in list order, and gi is the student's
        // place in it. For SAY1, row 3 with 275 ranks third overall but first in group 11, ahead
        // of 250.5.
        for (size_t j = 0; j < ogr.size(); ++j) {
          if (ogr[j].grno == o.grno) {
            grup.push_back(ogr[j].puan[p]);
            if (j == i) gi = g;
            ++g;
          }
        }
        rs->Set(QString("gder_") + turler[p], Siralar(grup)[gi]);
      }
      rs->Set("C_Soz1", QString("ABCDEabcde").repeated(6));
      rs->Set("C_Say1", QString("EDCBAedcba").repeated(6));
      rs->Set("C_Soz2", QString("AAAAAbbbbb").repeated(6));
      rs->Set("C_Say2", QString("CCCCCddddd").repeated(6));
      ASSERT_TRUE(rs->Update().ok());
    }
  }

  static void DbsYaz(db::Database& v, const QString& tablo) {
    ASSERT_TRUE(startup::TabloOlustur(v, startup::DbsSonucDuzeni(tablo)).ok());
    auto rs = v.OpenRecordset(tablo);
    ASSERT_TRUE(rs);
    const auto& ogr = DbsOgrencileri();
    std::vector<double> hepsi;
    for (const auto& o : ogr) hepsi.push_back(o.puan);
    for (size_t i = 0; i < ogr.size(); ++i) {
      const DbsOgrenci& o = ogr[i];
      rs->AddNew();
      rs->Set("s_no", QString("3"));
      rs->Set("E_Adi", o.adi);
      rs->Set("E_Grno", o.grno);
      rs->Set("E_DERNO", o.derno);
      rs->Set("E_KT", o.kt);
      rs->Set("E_SD", o.dogru);
      rs->Set("E_SY", o.yanlis);
      rs->Set("E_SN", o.dogru - o.yanlis / 4.0);
      rs->Set("E_SOSPUAN", o.puan);
      rs->Set("der_sos", Siralar(hepsi)[i]);
      std::vector<double> grup;
      int gi = 0;
      // gi is taken before the push, so it is the index the score is about to get. Row 0 with 72.5
      // ranks second in group 9, behind 88.25.
      for (size_t j = 0; j < ogr.size(); ++j)
        if (ogr[j].grno == o.grno) {
          if (j == i) gi = int(grup.size());
          grup.push_back(ogr[j].puan);
        }
      rs->Set("gder_sos", Siralar(grup)[gi]);
      rs->Set("E_CEVSOS", QString("ABCDEabcde").repeated(12));
      ASSERT_TRUE(rs->Update().ok());
    }
  }

  raporlar::RaporSecimleri Sira(raporlar::SiralamaListesi liste, const QString& metin) {
    raporlar::RaporSecimleri s;
    raporlar::Sirala(liste, metin, s);
    return s;
  }

  // Must stay declared before the databases: members are destroyed in reverse order, so the
  // databases go while the folder object still exists.
  testsupport::TempFolder klasor_;
  std::unique_ptr<db::Database> ygs_, dbs_;
  sinav::SinavBaglami baglam_;
};

// The member name of the first object whose value formula is `deger` (case ignored).
inline QString Nesne(const report::Report& r, const QString& deger) {
  // The first match in section order wins, even if several objects show the formula. Without a
  // match the test is marked failed but continues with an empty name.
  for (const auto& s : r.Definition().sections)
    for (const auto& o : s.objects)
      if (o.value.compare(deger, Qt::CaseInsensitive) == 0) return o.name;
  ADD_FAILURE() << "no object shows " << deger.toStdString();
  return QString();
}

// Texts printed by the object showing `deger`, in page order.
inline QStringList Degerler(report::PreviewWindow* w, const QString& deger) {
  // A null window gives an empty list, so comparing the whole list fails instead of dereferencing
  // null.
  if (!w) return {};
  return w->viewer()->Layout().Texts(Nesne(*w->report(), deger));
}

}  // namespace raporlartest
