#pragma once
// The ÖSS fixture's database with the SBS constants, keys, sheet, group and student tables beside
// it, and SBS reader files made on the spot.
#include <initializer_list>
#include <tuple>

#include "oss_fixture.h"
#include "scoring/sbs_degerlendirmesi.h"
#include "startup/konu_tablolari.h"

namespace scoringtest {

// 30 positions, blank but for the runs {first, last, character}.
inline QString Otuz(std::initializer_list<std::tuple<int, int, char>> parcalar) {
  QString s(30, QLatin1Char(' '));
  for (const auto& [ilk, son, c] : parcalar)
    for (int p = ilk; p <= son; ++p) s[p - 1] = QLatin1Char(c);
  return s;
}

// One SBS sheet; the answers in subject order Fen, Matematik, Türkçe, Sosyal, Yabancı Dil.
struct SbsKagit {
  QString ad, grup, no, kt;
  std::array<QString, 5> cevap;
};

inline QByteArray SbsSatir(const SbsKagit& k) {
  startup::OptikKaydi r = {k.ad,       k.grup,     k.no,       "5551234567", "12345678901", k.kt,
                           k.cevap[2], k.cevap[1], k.cevap[0], k.cevap[3],   k.cevap[4],   "7A"};
  return text::ToCp1254(startup::SatirYap(startup::SbsOptikKaydi(), r)) + "\r\n";
}

class SbsOrtami : public OssOrtami {
 public:
  SbsOrtami() {
    db::Database& vt = *oturum.VeriTabaniYgs;
    for (const db::TableDef& t : {startup::Sabit1Duzeni(), startup::Cevap1Duzeni(),
                                  startup::FnGeciciDuzeni(), startup::GruplarDuzeni()})
      startup::TabloOlustur(vt, t);
    oturum.TabloSabit1 = vt.OpenRecordset("sabit1");
    oturum.TabloCevap1 = vt.OpenRecordset("cevap1");
    oturum.TabloFNGECICI = vt.OpenRecordset("FNGECICI");
    oturum.VeriTabaniDbs = db::Database::Create(klasor.file("dbs.mdb"));
    startup::TabloOlustur(*oturum.VeriTabaniDbs, startup::OgrenciDuzeni());
  }
  bool sbsOk() const {
    return ok() && oturum.TabloSabit1 && oturum.TabloCevap1 && oturum.TabloFNGECICI &&
           oturum.VeriTabaniDbs;
  }

  // The worked exam: every subject mean 10, deviation 5, Katsayı 1 10, Artım 50, MF and TM 1,
  // 20 questions; bounds 150 and 350; dy 4; unit limits 10, 20, 30 in both booklets.
  void SbsSabitYaz(const QString& sinavNo, const std::map<QString, db::Value>& degisiklik = {}) {
    std::map<QString, db::Value> v = {{"s_no", sinavNo},     {"dy", 4.0},
                                      {"EKMFASP", 150.0},    {"EBMFASP", 350.0},
                                      {"EKTMASP", 150.0},    {"EBTMASP", 350.0}};
    const char* dersler[5][8] = {{"FenSS", "fsap", "fort", "fkat1", "fart", "fkat2", "fkat3", "f"},
                                 {"MatSS", "msap", "mort", "mkat1", "mart", "mkat2", "mkat3", "m"},
                                 {"TurSS", "tsap", "tort", "tkat1", "tart", "tkat2", "tkat3", "t"},
                                 {"SosSS", "ssap", "s_ort", "skat1", "sart", "skat2", "skat3", "s"},
                                 {"ingss", "isap", "iort", "ikat1", "iart", "ikat2", "ikat3", ""}};
    for (const auto& d : dersler) {
      const double deger[7] = {20, 10, 5, 10, 50, 1, 1};
      for (int i = 0; i < 7; ++i) v[d[i]] = deger[i];
      for (int k = 1; *d[7] && k <= 3; ++k) {
        v[QString(d[7]) + "unit" + QString::number(k) + "s"] = 10 * k;
        v[QString(d[7]) + "unit" + QString::number(k) + "sB"] = 10 * k;
      }
    }
    for (const auto& [k, d] : degisiklik) v[k] = d;
    db::Recordset& t = *oturum.TabloSabit1;
    t.SetIndex("S_NO");
    if (t.Seek({sinavNo}))
      t.Edit();
    else
      t.AddNew();
    for (const auto& [k, d] : v) {
      if (db::IsNull(d))
        t.Set(k, db::Value());
      else
        EXPECT_TRUE(t.Set(k, d)) << k.toStdString();
    }
    EXPECT_TRUE(t.Update());
  }

  // The keys of one booklet, in subject order; an empty one stays Null.
  void SbsAnahtarYaz(const QString& sinavNo, QChar kitapcik, const std::array<QString, 5>& a) {
    db::Recordset& t = *oturum.TabloCevap1;
    t.SetIndex("S_No");
    if (t.Seek({sinavNo}))
      t.Edit();
    else
      t.AddNew();
    t.Set("S_No", sinavNo);
    const char* alan[5] = {"FenCev", "MatCev", "TurCev", "SosCev", "IngCev"};
    for (int i = 0; i < 5; ++i) {
      if (!a[size_t(i)].isEmpty()) {
        EXPECT_TRUE(t.Set(alan[i] + QString(kitapcik), a[size_t(i)]));
      }
    }
    EXPECT_TRUE(t.Update());
  }

  QString SbsDosyaYaz(const std::vector<SbsKagit>& kagitlar, const QString& ad = "sbs.dat") {
    QFile f(klasor.file(ad));
    f.open(QIODevice::WriteOnly);
    for (const SbsKagit& k : kagitlar) f.write(SbsSatir(k));
    return klasor.file(ad);
  }

  DegerlendirmeRaporu SbsCalistir(const QString& sinavNo, const QString& dosya) {
    scoring::SbsDegerlendirmesi sbs(oturum, nullptr);
    return Calistir(sinavNo, dosya, &sbs);
  }

  // Rows of a table in stored order, the named fields joined by "|", Null as "<null>".
  QStringList Satirlar(const QString& tablo, const QStringList& alanlar) {
    QStringList g;
    auto r = oturum.VeriTabaniYgs->OpenRecordset(tablo);
    EXPECT_TRUE(r) << tablo.toStdString();
    if (!r) return g;
    for (r->MoveFirst(); !r->IsEOF(); r->MoveNext()) {
      QStringList satir;
      for (const QString& a : alanlar) {
        const db::Value v = r->Get(a);
        satir << (db::IsNull(v) ? QString("<null>") : v.toString());
      }
      g << satir.join('|');
    }
    return g;
  }
};

// Questions 1..20 of every subject keyed "A".
inline std::array<QString, 5> SbsAnahtari() {
  const QString a = Otuz({{1, 20, 'A'}});
  return {a, a, a, a, a};
}

}  // namespace scoringtest
