#pragma once
// The TANI evaluation on the shared run: the constants of `sabit7` (penalty `DY`, per lesson its
// question count and coefficient), the keys of `cevap7` (booklets A and B, four lessons of 50),
// the reader's TANI lines loaded into TGecici as they are cut (an empty lesson block or group
// stored as " "), each lesson judged over its 50 places, its net, points (coefficient times net)
// and success percentage, the total and the overall percentage, names from the student list when
// the settings say so and group names from `Gruplar`, the nine ranks, the results table
// `tani<no>`. Lessons 1 to 4 live in the Tur, Mat, Fen and Sos fields whatever they cover.
// Booklets "a" and "b" stay as read and choose the keys of "A" and "B".
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "scoring/ad_sozlugu.h"
#include "scoring/cevap_sayimi.h"
#include "scoring/degerlendirme.h"
#include "scoring/puanlama.h"

namespace shell {
class Kabuk;
}

namespace scoring {

constexpr int kTaniDers = 4;
constexpr int kTaniSoru = 50;

class TaniDegerlendirmesi : public Degerlendirme {
 public:
  // `oturum` gives KabulSiklari, IsimlerDosyadan and dbs.mdb's student list; it must outlive
  // the run.
  explicit TaniDegerlendirmesi(startup::Oturum& oturum);

 protected:
  sinav::SinavTuru Tur() const override { return sinav::SinavTuru::TANI; }
  DegerlendirmeMetinleri Metinler() const override;
  db::Recordset* SabitTablosu(startup::Oturum& oturum) const override;
  QString SabitIndexi() const override { return QStringLiteral("S_NO"); }
  QStringList SabitAlanlari() const override;
  std::optional<short> SabitleriOku(const db::Recordset& satir) override;
  std::vector<GerekliSabit> GerekliSabitler(const db::Recordset& satir) const override;
  db::Database* VeriTabani(startup::Oturum& oturum) const override;
  db::Recordset* KagitTablosu(startup::Oturum& oturum) const override;
  const startup::OptikDuzeni& OptikDuzeni() const override;
  startup::OkumaSecenegi SatirOkuma() const override { return {.doldur = false}; }
  double IlerlemeToplami(int satirSayisi) const override { return satirSayisi; }
  QString SonucTabloAdi() const override { return QStringLiteral("tani") + SinavNo(); }
  db::Status SonucTablosuOlustur(db::Database& veriTabani, const QString& tabloAdi) const override;
  QStringList SonucAlanlariniBul(const db::Recordset& sonuclar) override;
  QString YanTablolariHazirla(db::Database& veriTabani) override;
  db::Recordset* AnahtarTablosu(startup::Oturum& oturum) const override;
  QString AnahtarIndexi() const override { return QStringLiteral("S_No"); }
  QString Kitapciklar() const override { return QStringLiteral("ABab"); }
  std::vector<QStringList> AnahtarAlanlari(QChar kitapcik) const override;
  void KagitlaraHazirlan(size_t kagitSayisi) override;
  bool KagitDegerlendir(const startup::OptikKaydi& kagit, const Kitapcik& anahtar) override;
  QString HataliAnahtarYeri() const override;
  const std::vector<DereceAdimi>& DereceAdimlari() const override;
  std::vector<db::Value> SiralamaDegerleri(
      const QString& alan, const std::vector<startup::OptikKaydi>& kagitlar) const override;
  db::Status SatirYaz(db::Recordset& sonuclar, size_t n, const startup::OptikKaydi& kagit) override;

 private:
  // What one sheet's row holds until it is written; NaN where the row stays empty.
  struct Satir {
    std::array<std::array<unsigned char, 2>, kTaniDers> sayim;
    std::array<float, kTaniDers> net, puan, basari;
    float toplam, topbas;
    const Kitapcik* anahtar;  // the run's, alive until the last row is written
  };

  startup::Oturum& oturum_;
  const KabulSiklari& kabul_;
  short dy_ = 0;
  std::array<std::optional<double>, kTaniDers> soru_, katsayi_;
  std::array<QString, kTaniDers> dersAdi_;
  std::array<BlokSayimi, kTaniDers> sayim_;
  int hataliDers_ = -1;
  std::vector<Satir> satirlar_;
  AdSozlugu adlar_;
  // Positions in the sheet layout and in the results table, found once.
  size_t adSirasi_, noSirasi_, tcSirasi_, ktSirasi_, grupSirasi_;
  std::array<size_t, kTaniDers> cevapSirasi_;
  int sNo_, adi_, grno_, derno_, tc_, kt_, grupAdi_, toplamAlani_, topbasAlani_;
  std::array<std::array<int, 3>, kTaniDers> sayimAlani_;
  std::array<int, kTaniDers> puanAlani_, basariAlani_, cevapAlani_, anahtarAlani_;
};

// "Değerlendirme" of TANI: evaluates exam SinavNoTANI with the session's ygs.mdb, TabloSabit7,
// TabloCevap7, TabloTGecici, Gruplar, dbs.mdb's Ogrenci and KabulSiklari.
DegerlendirmeRaporu TaniDegerlendir(shell::Kabuk& kabuk, const DosyaSorusu& dosyaSor);

}  // namespace scoring
