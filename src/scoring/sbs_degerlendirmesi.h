#pragma once
// The SBS evaluation on the shared run: the constants of `sabit1`, the keys of `cevap1` (one
// field per subject and booklet), the reader's SBS layout loaded into FNGECICI, each subject
// counted over its 30 positions and its units, the MF and TM points and totals with the extra
// points asked before the intake, the success percentages, the fourteen ranks, the results table
// `fen<no>` and each student's counts per topic in `Madde<no>` (topic codes from `Konu<no>`).
// Booklets "a" and "b" stay as read and choose the keys of "A" and "B".
#include <QString>
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "scoring/ad_sozlugu.h"
#include "scoring/degerlendirme.h"
#include "scoring/konu_sonuclari.h"
#include "scoring/puanlama.h"
#include "scoring/sbs_puan.h"

class QWidget;

namespace scoring {

class SbsDegerlendirmesi : public Degerlendirme {
 public:
  // `oturum` gives KabulSiklari, IsimlerDosyadan and dbs.mdb's student list; `pencere` owns the
  // extra-points box. Both must outlive the run.
  SbsDegerlendirmesi(startup::Oturum& oturum, QWidget* pencere);
  ~SbsDegerlendirmesi() override;

  // The extra points the run added to both totals.
  double IlavePuan() const { return ilave_; }

 protected:
  sinav::SinavTuru Tur() const override { return sinav::SinavTuru::SBS; }
  DegerlendirmeMetinleri Metinler() const override;
  db::Recordset* SabitTablosu(startup::Oturum& oturum) const override;
  QString SabitIndexi() const override { return QStringLiteral("S_NO"); }
  QStringList SabitAlanlari() const override;
  std::optional<short> SabitleriOku(const db::Recordset& satir) override;
  std::vector<GerekliSabit> GerekliSabitler(const db::Recordset& satir) const override;
  bool SabitYokkenFormAcilsin() const override { return false; }
  db::Database* VeriTabani(startup::Oturum& oturum) const override;
  db::Recordset* KagitTablosu(startup::Oturum& oturum) const override;
  const startup::OptikDuzeni& OptikDuzeni() const override;
  QString SonucTabloAdi() const override { return QStringLiteral("fen") + SinavNo(); }
  db::Status SonucTablosuOlustur(db::Database& veriTabani, const QString& tabloAdi) const override;
  QStringList SonucAlanlariniBul(const db::Recordset& sonuclar) override;
  QString YanTablolariHazirla(db::Database& veriTabani) override;
  db::Status YanSatirlariYaz(size_t n) override;
  db::Recordset* AnahtarTablosu(startup::Oturum& oturum) const override;
  QString AnahtarIndexi() const override { return QStringLiteral("S_No"); }
  QString Kitapciklar() const override { return QStringLiteral("ABab"); }
  std::vector<QStringList> AnahtarAlanlari(QChar kitapcik) const override;
  void KagitlaraHazirlan(size_t kagitSayisi) override;
  bool KagitDegerlendir(const startup::OptikKaydi& kagit, const Kitapcik& anahtar) override;
  QString HataliAnahtarYeri() const override;
  QString KagitHatasi() const override { return kagitHatasi_; }
  const std::vector<DereceAdimi>& DereceAdimlari() const override;
  std::vector<db::Value> SiralamaDegerleri(
      const QString& alan, const std::vector<startup::OptikKaydi>& kagitlar) const override;
  db::Status SatirYaz(db::Recordset& sonuclar, size_t n, const startup::OptikKaydi& kagit) override;

 private:
  // What one sheet's row holds until it is written; NaN where the row stays empty.
  struct Satir {
    std::array<std::array<unsigned char, 2>, kSbsDers> sayim;
    std::array<float, kSbsDers> net, mf, tm, basari;
    float mfToplam, tmToplam, topbas;
    std::array<std::array<unsigned char, 2>, 12> unite;
    std::array<float, 12> uniteNet;
    const Kitapcik* anahtar;  // the run's, alive until the last row is written
  };

  startup::Oturum& oturum_;
  QWidget* pencere_;
  const KabulSiklari& kabul_;
  SbsSabitleri sabitler_;
  SbsUniteleri uniteler_{};
  double ilave_ = 0;
  std::array<BlokSayimi, kSbsDers> sayim_;
  int hataliDers_ = -1;
  QString kagitHatasi_;
  std::vector<Satir> satirlar_;
  KonuSonuclari konular_;
  std::unique_ptr<db::Recordset> madde_;
  bool siraBozuk_ = false;
  AdSozlugu adlar_;  // students' names by (group, number) and group names
  // Positions in the sheet layout and in the results table, found once.
  size_t adSirasi_, grupSirasi_, noSirasi_, ktSirasi_;
  std::array<size_t, 4> kimlikSirasi_;  // E_Gr2, E_TelNo, E_TC, E_Kt
  std::array<size_t, kSbsDers> cevapSirasi_;
  int sNo_, adi_, grupAdi_, grno_, derno_;
  std::array<int, 4> kimlik_;  // E_Gr2, E_TelNo, E_TC, E_KT
  std::array<std::array<int, 3>, kSbsDers> sayimAlani_;
  std::array<int, kSbsDers> mfAlani_, tmAlani_, basariAlani_, cevapAlani_, anahtarAlani_;
  int mfToplamAlani_, tmToplamAlani_, topbasAlani_;
  std::array<std::array<int, 3>, 12> uniteAlani_;
};

// "Değerlendirme" of SBS (menu items Fen and SBS): evaluates exam SinavNoSBS with the session's
// ygs.mdb, TabloSabit1, TabloCevap1, TabloFNGECICI, dbs.mdb's Ogrenci and KabulSiklari.
DegerlendirmeRaporu SBSDegerlendir(shell::Kabuk& kabuk, const DosyaSorusu& dosyaSor);

}  // namespace scoring
