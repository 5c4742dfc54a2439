#pragma once
// Small DBS and TANI exams: dbs.mdb with the DBS constants, keys, sheet table and student list,
// ygs.mdb with the TANI constants, keys, sheet table and group names, a session over both, and
// reader files made on the spot.
#include <QFile>
#include <QStringList>
#include <map>

#include "oss_fixture.h"
#include "scoring/dbs_degerlendirmesi.h"
#include "scoring/tani_degerlendirmesi.h"

namespace scoringtest {

// One DBS sheet at the student-number width of the settings.
struct DbsKagit {
  QString ad, grup, no, kt, cevap;
};

// One TANI sheet; the answers of lessons 1 to 4 (Tur, Mat, Fen, Sos).
struct TaniKagit {
  QString ad, no, tc, kt;
  std::array<QString, 4> cevap;
  QString grup;
};

inline QString TaniSatiri(const TaniKagit& k) {
  return Pad(k.ad, 20) + Pad(k.no, 10) + Pad(k.tc, 11) + Pad(k.kt, 1) + Pad(k.cevap[0], 50) +
         Pad(k.cevap[1], 50) + Pad(k.cevap[2], 50) + Pad(k.cevap[3], 50) + Pad(k.grup, 3);
}

class DbsTaniOrtami {
 public:
  DbsTaniOrtami() {
    oturum.programKlasoru = klasor.path();
    oturum.VeriTabaniYgs = db::Database::Create(klasor.file("ygs.mdb"));
    oturum.VeriTabaniDbs = db::Database::Create(klasor.file("dbs.mdb"));
    db::Database& ygs = *oturum.VeriTabaniYgs;
    db::Database& dbs = *oturum.VeriTabaniDbs;
    for (const db::TableDef& t : {startup::Sabit7Duzeni(), startup::Cevap7Duzeni(),
                                  startup::TGeciciDuzeni(), startup::GruplarDuzeni()})
      startup::TabloOlustur(ygs, t);
    for (const db::TableDef& t : {startup::DbsSabitDuzeni(), startup::DbsCevapDuzeni(),
                                  startup::DbsOsGeciciDuzeni(), startup::OgrenciDuzeni()})
      startup::TabloOlustur(dbs, t);
    oturum.TabloSabit7 = ygs.OpenRecordset("sabit7");
    oturum.TabloCevap7 = ygs.OpenRecordset("cevap7");
    oturum.TabloTGecici = ygs.OpenRecordset("TGecici");
    oturum.TabloDbsSabit = dbs.OpenRecordset("sabit");
    oturum.TabloDbsCevap = dbs.OpenRecordset("cevap");
    oturum.TabloDbsOSGECICI = dbs.OpenRecordset("OSGECICI");
    oturum.KabulSiklari = scoring::VarsayilanKabulSiklari();
  }
  bool ok() const {
    return oturum.TabloSabit7 && oturum.TabloCevap7 && oturum.TabloTGecici &&
           oturum.TabloDbsSabit && oturum.TabloDbsCevap && oturum.TabloDbsOSGECICI;
  }

  // Writes the row of `sinavNo` in `t` (found on `index` over `anahtar`), adding it when missing;
  // a Null value empties its field.
  static void SatirYaz(db::Recordset& t, const char* index, const QString& anahtar,
                       const QString& sinavNo, const std::map<QString, db::Value>& v) {
    t.SetIndex(index);
    t.MoveFirst();
    if (t.RecordCount() > 0 && t.Seek({sinavNo})) {
      t.Edit();
    } else {
      t.AddNew();
      t.Set(anahtar, sinavNo);
    }
    for (const auto& [k, d] : v) {
      if (db::IsNull(d))
        t.Set(k, db::Value());
      else
        EXPECT_TRUE(t.Set(k, d)) << k.toStdString();
    }
    EXPECT_TRUE(t.Update());
  }

  // DBS constants: dy 4, SOZ_SAP 2.5, lesson "Fizik"; `degisiklik` may change any field.
  void DbsSabitYaz(const QString& sinavNo, const std::map<QString, db::Value>& degisiklik = {}) {
    std::map<QString, db::Value> v = {
        {"dy", 4}, {"SOZ_SAP", 2.5}, {"Ders1", "Fizik"}, {"SosSS", 120}};
    for (const auto& [k, d] : degisiklik) v[k] = d;
    SatirYaz(*oturum.TabloDbsSabit, "S_NO", "s_no", sinavNo, v);
  }
  // A DBS key as the key frame stores it: 120 places.
  void DbsAnahtarYaz(const QString& sinavNo, QChar kitapcik, const QString& anahtar) {
    SatirYaz(*oturum.TabloDbsCevap, "S_No", "S_No", sinavNo,
             {{QStringLiteral("sozel_") + kitapcik.toLower(),
               anahtar.isNull() ? db::Value() : db::Value(Pad(anahtar, 120))}});
  }
  QString DbsDosyaYaz(const std::vector<DbsKagit>& kagitlar, const QString& ad = "dbs.dat") {
    const startup::OptikDuzeni d = startup::DbsOptikKaydi(oturum.ayarlar.OgrenciNoUzunlugu);
    QString metin;
    for (const DbsKagit& k : kagitlar)
      metin += startup::SatirYap(d, {k.ad, k.grup, k.no, k.kt, k.cevap}) + "\r\n";
    return DosyaYaz(text::ToCp1254(metin), ad);
  }

  // TANI constants: DY 4; every lesson 20 questions, coefficient 2.5, named "Ders<k>".
  void TaniSabitYaz(const QString& sinavNo, const std::map<QString, db::Value>& degisiklik = {}) {
    std::map<QString, db::Value> v = {{"DY", 4.0}};
    const char* ss[4] = {"TurSS", "MatSS", "FenSS", "SosSS"};
    for (int k = 0; k < 4; ++k) {
      v[ss[k]] = 20.0;
      v["KAT" + QString::number(k + 1)] = 2.5;
      v["Ders" + QString::number(k + 1)] = "Ders" + QString::number(k + 1);
    }
    for (const auto& [k, d] : degisiklik) v[k] = d;
    SatirYaz(*oturum.TabloSabit7, "S_NO", "S_NO", sinavNo, v);
  }
  // The keys of one booklet, lessons 1 to 4, each padded to 50; a null one empties its field.
  void TaniAnahtarYaz(const QString& sinavNo, QChar kitapcik, const std::array<QString, 4>& a) {
    const char* ders[4] = {"TurCev", "MatCev", "FenCev", "SosCev"};
    std::map<QString, db::Value> v;
    for (int k = 0; k < 4; ++k)
      v[ders[k] + QString(kitapcik)] =
          a[size_t(k)].isNull() ? db::Value() : db::Value(Pad(a[size_t(k)], 50));
    SatirYaz(*oturum.TabloCevap7, "S_NO", "S_NO", sinavNo, v);
  }
  QString TaniDosyaYaz(const QStringList& satirlar, const QString& ad = "tani.dat") {
    QString metin;
    for (const QString& s : satirlar) metin += s + "\r\n";
    return DosyaYaz(text::ToCp1254(metin), ad);
  }

  QString DosyaYaz(const QByteArray& icerik, const QString& ad) {
    QFile f(klasor.file(ad));
    f.open(QIODevice::WriteOnly);
    f.write(icerik);
    return klasor.file(ad);
  }

  // Runs DBS or TANI on exam `sinavNo`; `dosya` is what the open dialog returns.
  DegerlendirmeRaporu Calistir(bool dbs, const QString& sinavNo, const QString& dosya) {
    olaylar.clear();
    Kabuk kabuk(oturum, olaylar);
    kabuk.baglam.SinavNoDBS = sinavNo;
    kabuk.baglam.SinavNoTANI = sinavNo;
    kabuk.baglam.DersAdiDBS = "önceki";
    const auto sor = [&] {
      olaylar << "dosyaSor";
      return dosya;
    };
    const DegerlendirmeRaporu rapor =
        dbs ? scoring::DBSDegerlendir(kabuk, sor) : scoring::TaniDegerlendir(kabuk, sor);
    durumlar = kabuk.durumlar;
    yuzdeler = kabuk.yuzdeler;
    dersAdiDBS = kabuk.baglam.DersAdiDBS;
    return rapor;
  }
  DegerlendirmeRaporu Dbs(const QString& dosya) { return Calistir(true, "5", dosya); }
  DegerlendirmeRaporu Tani(const QString& dosya) { return Calistir(false, "5", dosya); }

  // Rows of a table in stored order, the named fields joined by "|", Null as "<null>".
  QStringList Satirlar(db::Database& vt, const QString& tablo, const QStringList& alanlar) {
    QStringList g;
    auto r = vt.OpenRecordset(tablo);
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
  // Every field of the rows of a table, by name.
  std::vector<std::map<QString, db::Value>> Kayitlar(db::Database& vt, const QString& tablo) {
    std::vector<std::map<QString, db::Value>> v;
    auto r = vt.OpenRecordset(tablo);
    EXPECT_TRUE(r) << tablo.toStdString();
    if (!r) return v;
    for (r->MoveFirst(); !r->IsEOF(); r->MoveNext()) {
      auto& m = v.emplace_back();
      for (int i = 0; i < r->FieldCount(); ++i) m[r->FieldAt(i).name] = r->Get(i);
    }
    return v;
  }

  // Every table of both databases, layout and rows, as text, for "left exactly as it was".
  QStringList Goruntu() {
    QStringList g;
    for (db::Database* vt : {oturum.VeriTabaniYgs.get(), oturum.VeriTabaniDbs.get()})
      for (const QString& tablo : vt->TableNames()) {
        g << "table " + tablo;
        auto r = vt->OpenRecordset(tablo);
        if (!r) continue;
        for (r->MoveFirst(); !r->IsEOF(); r->MoveNext()) {
          QStringList satir;
          for (int i = 0; i < r->FieldCount(); ++i) {
            const db::Value v = r->Get(i);
            satir << (db::IsNull(v) ? QString("<null>") : v.toString());
          }
          g << satir.join('|');
        }
      }
    return g;
  }

  testsupport::TempFolder klasor;
  startup::Oturum oturum;
  ui::ScopedScriptedDialogs dialogs;
  QStringList olaylar, durumlar;
  std::vector<int> yuzdeler;
  QString dersAdiDBS;
};

}  // namespace scoringtest
