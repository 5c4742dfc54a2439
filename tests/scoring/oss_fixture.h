#pragma once
// A small ygs.mdb with the ÖSS constants, keys and sheet tables, a session over it and reader
// files made on the spot.
#include <QFile>
#include <QStringList>
#include <functional>
#include <map>

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/codepage.h"
#include "platform/ui/scripted_dialogs.h"
#include "scoring/oss_degerlendirmesi.h"
#include "scoring/puanlama.h"
#include "startup/duzenler.h"
#include "startup/optik_kayit.h"
#include "startup/oturum.h"
#include "startup/tablo_olustur.h"
#include "support/sahte_kabuk.h"
#include "support/temp_folder.h"

namespace scoringtest {

using scoring::Degerlendirme;
using scoring::DegerlendirmeRaporu;
using scoring::DegerlendirmeSonucu;
using scoring::OSSDegerlendir;

// The stop naming the constants boxes that scoring needs and the row leaves empty.
inline QString BosKutularMesaji(const QStringList& kutular) {
  return "Bu sınavın sabit değerlerinde şu kutular boş:\n" + kutular.join('\n') +
         "\nSabit'te doldurup tekrar değerlendirin.";
}
inline const QString kCeza = "Kaç Yanlış 1 Doğruyu Götürsün?";

inline QString Pad(const QString& s, int n) { return s + QString(n - s.size(), QLatin1Char(' ')); }

// One sheet; the answer blocks in file order, each up to 30 characters.
struct Kagit {
  QString ad, grup, no, kt;
  QString tur1, sos1, mat1, fen1, tur2, sos2, mat2, fen2;
};

inline QByteArray Satir(const Kagit& k) {
  startup::OptikKaydi r = {k.ad,
                           k.grup,
                           k.no,
                           k.kt,
                           " ",
                           "",
                           Pad(k.tur1, 30) + Pad(k.sos1, 30),
                           Pad(k.mat1, 30) + Pad(k.fen1, 30),
                           Pad(k.tur2, 30) + Pad(k.sos2, 30),
                           Pad(k.mat2, 30) + Pad(k.fen2, 30)};
  return text::ToCp1254(startup::SatirYap(startup::OssOptikKaydi(), r)) + "\r\n";
}

// The shell of a run: the unlock and the constants form also recorded in the order they come.
class Kabuk : public testsupport::SahteKabuk {
 public:
  Kabuk(startup::Oturum& oturum, QStringList& olaylar) : SahteKabuk(oturum), olaylar_(olaylar) {}
  void MenuKilidiAc() override {
    SahteKabuk::MenuKilidiAc();
    olaylar_ << "kilidiAc";
  }
  void SabitlerAc() override {
    SahteKabuk::SabitlerAc();
    olaylar_ << "sabitlerAc";
  }

 private:
  QStringList& olaylar_;
};

class OssOrtami {
 public:
  OssOrtami() {
    oturum.programKlasoru = klasor.path();
    oturum.VeriTabaniYgs = db::Database::Create(klasor.file("ygs.mdb"));
    for (const db::TableDef& t :
         {startup::SabitDuzeni(), startup::CevapDuzeni(), startup::OsGeciciDuzeni()})
      startup::TabloOlustur(*oturum.VeriTabaniYgs, t);
    oturum.TabloSabit = oturum.VeriTabaniYgs->OpenRecordset("sabit");
    oturum.TabloCevap = oturum.VeriTabaniYgs->OpenRecordset("cevap");
    oturum.TabloOSGECICI = oturum.VeriTabaniYgs->OpenRecordset("OSGECICI");
    oturum.KabulSiklari = scoring::VarsayilanKabulSiklari();
  }
  bool ok() const { return oturum.TabloSabit && oturum.TabloCevap && oturum.TabloOSGECICI; }

  // A constants row: the counts of the small exam, dy 4; `degisiklik` may change any field.
  void SabitYaz(const QString& sinavNo, const std::map<QString, db::Value>& degisiklik = {}) {
    std::map<QString, db::Value> v = {
        {"s_no", sinavNo}, {"dy", 4.0},     {"MatSS", 3.0}, {"geoss", 2.0},  {"fizikss", 2.0},
        {"kimyass", 1.0},  {"biyoss", 1.0}, {"TurSS", 4.0}, {"tarss", 2.0},  {"Cogss", 1.0},
        {"felss", 1.0},    {"Mat2", 2.0},   {"Geo2", 1.0},  {"fiz2", 1.0},   {"kim2", 1.0},
        {"biy2", 1.0},     {"Tur2", 2.0},   {"Cog2", 1.0},  {"Psi2", 1.0},   {"Tar2", 1.0},
        {"Ucog2", 1.0},    {"Sos2", 1.0},   {"Man2", 1.0},  {"formulmu", 1}, {"OobpSec", 1},
        {"OObp", 10.0}};
    for (const char* g : {"TUR", "SOS", "MAT", "FEN", "TUR2", "SOS2", "MAT2", "FEN2"}) {
      v[QString(g) + "_ORT"] = 0.0;
      v[QString(g) + "_SAP"] = 10.0;
    }
    for (const char* p : {"Soz", "Say", "Ea", "Soz2", "Say2", "Ea2"}) {
      v[QString(p) + "say"] = 110.0;
      v[QString(p) + "soz"] = 176.0;
    }
    for (const auto& [k, d] : degisiklik) v[k] = d;
    db::Recordset& t = *oturum.TabloSabit;
    t.SetIndex("S_NO");
    if (t.Seek({sinavNo}))
      t.Edit();
    else
      t.AddNew();
    for (const auto& [k, d] : v) {
      if (db::IsNull(d))
        t.Set(k, db::Value());  // "no value"
      else
        EXPECT_TRUE(t.Set(k, d)) << k.toStdString();
    }
    EXPECT_TRUE(t.Update());
  }

  // Keys of booklets A and B; C..E stay Null.
  void AnahtarYaz(const QString& sinavNo, const QString& sos2A = "ABCZ") {
    db::Recordset& t = *oturum.TabloCevap;
    t.SetIndex("S_No");
    if (t.Seek({sinavNo}))
      t.Edit();
    else
      t.AddNew();
    t.Set("S_No", sinavNo);
    const std::map<QString, QString> a = {{"Tur1", "AFCD"}, {"Sos1", "ABCD"}, {"Mat1", "ABXDE"},
                                          {"Fen1", "ABCD"}, {"Tur2", "ABCD"}, {"Sos2", sos2A},
                                          {"Mat2", "ABC"},  {"Fen2", "ABC"}};
    for (const auto& [k, d] : a) {
      EXPECT_TRUE(t.Set(k + "A", Pad(d, 30)));
      EXPECT_TRUE(t.Set(k + "B", Pad(QString(d.size(), QLatin1Char('B')), 30)));
    }
    EXPECT_TRUE(t.Update());
  }

  QString DosyaYaz(const std::vector<Kagit>& kagitlar, const QString& ad = "oss.dat") {
    QFile f(klasor.file(ad));
    f.open(QIODevice::WriteOnly);
    for (const Kagit& k : kagitlar) f.write(Satir(k));
    return klasor.file(ad);
  }

  // Runs the evaluation, ÖSS's own or `tur`'s; `dosya` is what the open dialog returns.
  DegerlendirmeRaporu Calistir(const QString& sinavNo, const QString& dosya,
                               Degerlendirme* tur = nullptr) {
    olaylar.clear();
    Kabuk kabuk(oturum, olaylar);
    kabuk.baglam.SinavNoOSS = sinavNo;
    kabuk.baglam.SinavNoYGS = sinavNo;  // for the YGS runs of ygs_fixture.h
    kabuk.baglam.SinavNoSBS = sinavNo;  // and the SBS runs of sbs_fixture.h
    for (sinav::SinavTuru t : {sinav::SinavTuru::LYS1, sinav::SinavTuru::LYS2, sinav::SinavTuru::LYS3,
                               sinav::SinavTuru::LYS4})
      kabuk.baglam.SinavNo(t) = sinavNo;  // and the LYS runs of lys_fixture.h
    const auto sor = [&] {
      olaylar << "dosyaSor";
      return dosya;
    };
    const DegerlendirmeRaporu rapor = tur ? tur->Calistir(kabuk, sor) : OSSDegerlendir(kabuk, sor);
    durumlar = kabuk.durumlar;
    yuzdeler.insert(yuzdeler.end(), kabuk.yuzdeler.begin(), kabuk.yuzdeler.end());
    return rapor;
  }

  // Every table's layout and rows, as text, for "left exactly as it was".
  QStringList Goruntu() {
    QStringList g;
    db::Database& vt = *oturum.VeriTabaniYgs;
    for (const QString& tablo : vt.TableNames()) {
      g << "table " + tablo;
      auto r = vt.OpenRecordset(tablo);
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
};

}  // namespace scoringtest
