#pragma once
// The ÖSS fixture's database with the YGS constants, keys and sheet tables beside it, and YGS
// reader files made on the spot.
#include <initializer_list>
#include <tuple>

#include "oss_fixture.h"
#include "scoring/ygs_degerlendirmesi.h"
#include "startup/konu_tablolari.h"

namespace scoringtest {

// 100 positions, blank but for the runs {first, last, character}.
inline QString Dizi(std::initializer_list<std::tuple<int, int, char>> parcalar) {
  QString s(100, QLatin1Char(' '));
  for (const auto& [ilk, son, c] : parcalar)
    for (int p = ilk; p <= son; ++p) s[p - 1] = QLatin1Char(c);
  return s;
}

// One YGS sheet: the Sözel string (Türkçe 1..50, Sosyal 51..100) and the Sayısal string
// (Matematik 1..50, Fen 51..100), as the sheet table holds them.
struct YgsKagit {
  QString ad, grup, no, kt;
  QString soz, say;
};

inline QByteArray YgsSatir(const YgsKagit& k) {
  startup::OptikKaydi r = {k.ad, k.grup, k.no, k.kt, " ", "", k.soz, k.say, "", ""};
  return text::ToCp1254(startup::SatirYap(startup::YgsOptikKaydi(), r)) + "\r\n";
}

class YgsOrtami : public OssOrtami {
 public:
  YgsOrtami() {
    db::Database& vt = *oturum.VeriTabaniYgs;
    for (const db::TableDef& t :
         {startup::Sabit2Duzeni(), startup::Cevap2Duzeni(), startup::YgGeciciDuzeni()})
      startup::TabloOlustur(vt, t);
    oturum.TabloSabit2 = vt.OpenRecordset("sabit2");
    oturum.TabloCevap2 = vt.OpenRecordset("cevap2");
    oturum.TabloYGGecici = vt.OpenRecordset("YGGecici");
  }
  bool ygsOk() const { return ok() && oturum.TabloSabit2 && oturum.TabloCevap2 && oturum.TabloYGGecici; }

  // The worked exam: Türkçe 40; Tarih 15, Coğrafya 10, Felsefe 15; Matematik 30, Geometri 10;
  // Fizik 14, Kimya 12, Biyoloji 14; dy 4, the simple formula. `degisiklik` may change any field.
  void YgsSabitYaz(const QString& sinavNo, const std::map<QString, db::Value>& degisiklik = {}) {
    std::map<QString, db::Value> v = {
        {"s_no", sinavNo},  {"dy", 4.0},       {"formulmu", 0},  {"TurSS", 40.0},
        {"tarss", 15.0},    {"Cogss", 10.0},   {"felss", 15.0},  {"MatSS", 30.0},
        {"geoss", 10.0},    {"fizikss", 14.0}, {"kimyass", 12.0}, {"biyoss", 14.0}};
    for (const auto& [k, d] : degisiklik) v[k] = d;
    db::Recordset& t = *oturum.TabloSabit2;
    t.SetIndex("S_NO");
    if (t.Seek({sinavNo}))
      t.Edit();
    else
      t.AddNew();
    for (const auto& [k, d] : v) EXPECT_TRUE(t.Set(k, d)) << k.toStdString();
    EXPECT_TRUE(t.Update());
  }

  // The keys of one booklet: the Sözel and the Sayısal key, 100 positions each.
  void YgsAnahtarYaz(const QString& sinavNo, QChar kitapcik, const QString& soz,
                     const QString& say) {
    db::Recordset& t = *oturum.TabloCevap2;
    t.SetIndex("S_No");
    if (t.Seek({sinavNo}))
      t.Edit();
    else
      t.AddNew();
    t.Set("S_No", sinavNo);
    const QString k(kitapcik);
    EXPECT_TRUE(t.Set("Tur1" + k, soz.left(50)));
    EXPECT_TRUE(t.Set("Sos1" + k, soz.mid(50)));
    EXPECT_TRUE(t.Set("Mat1" + k, say.left(50)));
    EXPECT_TRUE(t.Set("Fen1" + k, say.mid(50)));
    EXPECT_TRUE(t.Update());
  }

  QString YgsDosyaYaz(const std::vector<YgsKagit>& kagitlar, const QString& ad = "ygs.dat") {
    QFile f(klasor.file(ad));
    f.open(QIODevice::WriteOnly);
    for (const YgsKagit& k : kagitlar) f.write(YgsSatir(k));
    return klasor.file(ad);
  }

  DegerlendirmeRaporu YgsCalistir(const QString& sinavNo, const QString& dosya,
                                  scoring::YgsDegerlendirmesi* tur = nullptr) {
    scoring::YgsDegerlendirmesi ygs(oturum.KabulSiklari);
    return Calistir(sinavNo, dosya, tur ? tur : &ygs);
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

// Every question of the worked exam keyed "A", its fillers and tails blank.
inline QString YgsSozAnahtari() { return Dizi({{1, 40, 'A'}, {51, 90, 'A'}}); }
inline QString YgsSayAnahtari() { return Dizi({{1, 40, 'A'}, {51, 90, 'A'}}); }

}  // namespace scoringtest
