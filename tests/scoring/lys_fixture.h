#pragma once
// The ÖSS fixture's database with the LYS constants, keys and sheet tables beside it, and LYS
// reader files made on the spot.
#include <optional>

#include "oss_fixture.h"
#include "scoring/lys_degerlendirmesi.h"
#include "scoring/lys_turleri.h"

namespace scoringtest {

using scoring::LysTuru;

// One LYS sheet; the answers in subject order, each padded to its block.
struct LysKagit {
  QString ad, soyad, grup, no, kt;
  std::vector<QString> cevap;
};

inline QByteArray LysSatir(int lys, const LysKagit& k) {
  const scoring::LYSTurTanimi& t = LysTuru(lys);
  startup::OptikKaydi r = {Pad(k.ad, 10) + Pad(k.soyad, 11), k.grup, k.no, k.kt, "2", "12345678901"};
  for (size_t s = 0; s < t.dersler.size(); ++s)
    r.push_back(Pad(s < k.cevap.size() ? k.cevap[s] : QString(), t.dersler[s].genislik));
  r.push_back("5551234567");
  return text::ToCp1254(startup::SatirYap(startup::LysOptikKaydi(lys), r)) + "\r\n";
}

class LysOrtami : public OssOrtami {
 public:
  LysOrtami() {
    db::Database& vt = *oturum.VeriTabaniYgs;
    for (int lys = 1; lys <= 4; ++lys)
      for (const db::TableDef& t :
           {startup::LysSabitDuzeni(lys), startup::LysCevapDuzeni(lys), startup::LysGeciciDuzeni(lys)})
        startup::TabloOlustur(vt, t);
    oturum.TabloSabit3 = vt.OpenRecordset("sabit3");
    oturum.TabloSabit4 = vt.OpenRecordset("sabit4");
    oturum.TabloSabit5 = vt.OpenRecordset("sabit5");
    oturum.TabloSabit6 = vt.OpenRecordset("sabit6");
    oturum.TabloCevap3 = vt.OpenRecordset("cevap3");
    oturum.TabloCevap4 = vt.OpenRecordset("cevap4");
    oturum.TabloCevap5 = vt.OpenRecordset("cevap5");
    oturum.TabloCevap6 = vt.OpenRecordset("cevap6");
    oturum.TabloL1Gecici = vt.OpenRecordset("L1Gecici");
    oturum.TabloL2Gecici = vt.OpenRecordset("L2Gecici");
    oturum.TabloL3Gecici = vt.OpenRecordset("L3Gecici");
    oturum.TabloL4Gecici = vt.OpenRecordset("L4Gecici");
  }
  bool lysOk() {
    for (int lys = 1; lys <= 4; ++lys) {
      const scoring::LYSTurTanimi& t = LysTuru(lys);
      if (!t.SabitTablosu(oturum) || !t.CevapTablosu(oturum) || !t.GeciciTablosu(oturum)) return false;
    }
    return ok();
  }

  // A constants row: dy 4 and every subject counted over its whole block; `degisiklik` may
  // change any field (a Null value empties it).
  void LysSabitYaz(int lys, const QString& sinavNo, const std::map<QString, db::Value>& degisiklik = {}) {
    const scoring::LYSTurTanimi& tur = LysTuru(lys);
    std::map<QString, db::Value> v = {{"S_NO", sinavNo}, {"DY", 4.0}};
    for (const scoring::LYSDersTanimi& d : tur.dersler) v[d.sayiAlani] = double(d.genislik);
    for (const auto& [k, d] : degisiklik) v[k] = d;
    db::Recordset& t = *tur.SabitTablosu(oturum);
    t.SetIndex("S_NO");
    if (t.Seek({sinavNo}))
      t.Edit();
    else
      t.AddNew();
    for (const auto& [k, d] : v) EXPECT_TRUE(t.Set(k, d)) << k.toStdString();
    EXPECT_TRUE(t.Update());
  }

  // The keys of one booklet in subject order; nullopt leaves a field as it is, "" empties it.
  void LysAnahtarYaz(int lys, const QString& sinavNo, QChar kitapcik,
                     const std::vector<std::optional<QString>>& anahtar) {
    const scoring::LYSTurTanimi& tur = LysTuru(lys);
    db::Recordset& t = *tur.CevapTablosu(oturum);
    t.SetIndex("S_No");
    if (t.Seek({sinavNo}))
      t.Edit();
    else
      t.AddNew();
    t.Set("S_No", sinavNo);
    for (size_t s = 0; s < anahtar.size(); ++s) {
      if (!anahtar[s]) continue;
      const QString alan = QString::fromLatin1(tur.dersler[s].anahtarKoku) + kitapcik;
      EXPECT_TRUE(t.Set(alan, anahtar[s]->isEmpty() ? db::Value() : db::Value(*anahtar[s])));
    }
    EXPECT_TRUE(t.Update());
  }

  QString LysDosyaYaz(int lys, const std::vector<LysKagit>& kagitlar, const QString& ad = "lys.dat") {
    QByteArray b;
    for (const LysKagit& k : kagitlar) b += LysSatir(lys, k);
    return HamDosyaYaz(b, ad);
  }
  QString HamDosyaYaz(const QByteArray& b, const QString& ad) {
    QFile f(klasor.file(ad));
    f.open(QIODevice::WriteOnly);
    f.write(b);
    return klasor.file(ad);
  }

  DegerlendirmeRaporu LysCalistir(int lys, const QString& sinavNo, const QString& dosya) {
    scoring::LysDegerlendirmesi d(lys, oturum.KabulSiklari);
    return Calistir(sinavNo, dosya, &d);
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

}  // namespace scoringtest
