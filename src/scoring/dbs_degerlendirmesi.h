#pragma once
// The DBS evaluation on the shared run, all in dbs.mdb: the constants of `sabit` (penalty `dy`,
// points per net `SOZ_SAP`, lesson name `Ders1`), the keys of `cevap` (`sozel_a` .. `sozel_e`,
// 120 places each), the reader's DBS layout at the settings' student-number width loaded into
// OSGECICI, every sheet judged over all 120 places whatever the question count, the net and the
// score (net times SOZ_SAP), the marked answers, the overall and group ranks, the results table
// `oss<no>`. Group numbers compare as whole numbers where they read as one ("07" is "7").
#include <QString>
#include <optional>
#include <vector>

#include "scoring/cevap_sayimi.h"
#include "scoring/degerlendirme.h"
#include "scoring/puanlama.h"
#include "startup/optik_kayit.h"

namespace shell {
class Kabuk;
}
namespace sinav {
class SinavBaglami;
}

namespace scoring {

class DbsDegerlendirmesi : public Degerlendirme {
 public:
  // `oturum` gives KabulSiklari and OgrenciNoUzunlugu; `baglam` takes the exam's lesson name
  // (DersAdiDBS) when its constants row is read. Both must outlive the run.
  DbsDegerlendirmesi(startup::Oturum& oturum, sinav::SinavBaglami& baglam);

 protected:
  sinav::SinavTuru Tur() const override { return sinav::SinavTuru::DBS; }
  db::Recordset* SabitTablosu(startup::Oturum& oturum) const override;
  QString SabitIndexi() const override { return QStringLiteral("S_NO"); }
  QStringList SabitAlanlari() const override;
  std::optional<short> SabitleriOku(const db::Recordset& satir) override;
  std::vector<GerekliSabit> GerekliSabitler(const db::Recordset& satir) const override;
  db::Database* VeriTabani(startup::Oturum& oturum) const override;
  db::Recordset* KagitTablosu(startup::Oturum& oturum) const override;
  const startup::OptikDuzeni& OptikDuzeni() const override { return duzen_; }
  double IlerlemeToplami(int satirSayisi) const override { return satirSayisi + 1; }
  QString SonucTabloAdi() const override { return QStringLiteral("oss") + SinavNo(); }
  db::Status SonucTablosuOlustur(db::Database& veriTabani, const QString& tabloAdi) const override;
  QStringList SonucAlanlariniBul(const db::Recordset& sonuclar) override;
  db::Recordset* AnahtarTablosu(startup::Oturum& oturum) const override;
  QString AnahtarIndexi() const override { return QStringLiteral("S_No"); }
  std::vector<QStringList> AnahtarAlanlari(QChar kitapcik) const override;
  void KagitlaraHazirlan(size_t kagitSayisi) override;
  bool KagitDegerlendir(const startup::OptikKaydi& kagit, const Kitapcik& anahtar) override;
  QString HataliAnahtarYeri() const override;
  const std::vector<DereceAdimi>& DereceAdimlari() const override;
  std::vector<db::Value> SiralamaDegerleri(
      const QString& alan, const std::vector<startup::OptikKaydi>& kagitlar) const override;
  db::Status SatirYaz(db::Recordset& sonuclar, size_t n, const startup::OptikKaydi& kagit) override;

 private:
  // What one sheet's row holds until it is written.
  struct Satir {
    unsigned char dogru, yanlis;
    float net;
    std::optional<float> puan;  // none when the exam has no SOZ_SAP
    QString isaretli;
  };

  sinav::SinavBaglami& baglam_;
  const KabulSiklari& kabul_;
  const startup::OptikDuzeni duzen_;
  short dy_ = 0;
  std::optional<double> katsayi_;  // SOZ_SAP
  QString dersAdi_;
  BlokSayimi sayim_;
  std::vector<Satir> satirlar_;
  // Positions in the sheet layout and in the results table, found once.
  size_t adSirasi_, grupSirasi_, noSirasi_, ktSirasi_, cevapSirasi_;
  int sNo_, adi_, grno_, derno_, kt_, sd_, sy_, sn_, puan_, cevsos_;
};

// "Değerlendirme" of DBS: evaluates exam SinavNoDBS with the session's dbs.mdb, TabloDbsSabit,
// TabloDbsCevap, TabloDbsOSGECICI, KabulSiklari and OgrenciNoUzunlugu; sets DersAdiDBS.
DegerlendirmeRaporu DBSDegerlendir(shell::Kabuk& kabuk, const DosyaSorusu& dosyaSor);

}  // namespace scoring
