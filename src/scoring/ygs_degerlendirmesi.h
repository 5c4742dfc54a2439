#pragma once
// The YGS evaluation on the shared run: the constants of `sabit2`, the keys of `cevap2` (the
// Sayısal key the Matematik and Fen fields of the booklet, the Sözel key the Türkçe and Sosyal
// fields), the reader's YGS layout loaded into YGGecici, counting over the nine sub-tests, nets
// and the six scores (ygs_puan.h), the twelve ranks, the results table `ygs<no>` and each
// student's counts per topic in `MaddeY<no>` (topic codes from `KonuY<no>`).
#include <QString>
#include <array>
#include <memory>
#include <vector>

#include "scoring/degerlendirme.h"
#include "scoring/konu_sonuclari.h"
#include "scoring/puanlama.h"
#include "scoring/ygs_puan.h"

namespace shell {
class Kabuk;
}

namespace scoring {

class YgsDegerlendirmesi : public Degerlendirme {
 public:
  // `kabul`: the session's KabulSiklari; it must outlive the run.
  explicit YgsDegerlendirmesi(const KabulSiklari& kabul);
  ~YgsDegerlendirmesi() override;

 protected:
  sinav::SinavTuru Tur() const override { return sinav::SinavTuru::YGS; }
  db::Recordset* SabitTablosu(startup::Oturum& oturum) const override;
  QString SabitIndexi() const override { return QStringLiteral("S_NO"); }
  QStringList SabitAlanlari() const override;
  std::optional<short> SabitleriOku(const db::Recordset& satir) override;
  QString SabitOkumaHatasi() const override { return okumaHatasi_; }
  std::vector<GerekliSabit> GerekliSabitler(const db::Recordset& satir) const override;
  db::Database* VeriTabani(startup::Oturum& oturum) const override;
  db::Recordset* KagitTablosu(startup::Oturum& oturum) const override;
  const startup::OptikDuzeni& OptikDuzeni() const override;
  QString SonucTabloAdi() const override { return QStringLiteral("ygs") + SinavNo(); }
  db::Status SonucTablosuOlustur(db::Database& veriTabani, const QString& tabloAdi) const override;
  QStringList SonucAlanlariniBul(const db::Recordset& sonuclar) override;
  QString YanTablolariHazirla(db::Database& veriTabani) override;
  db::Status YanSatirlariYaz(size_t n) override;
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
  // What one sheet's row holds until it is written, as the row stores it.
  struct Satir {
    std::array<std::array<unsigned short, 2>, 11> sayim;  // SAY1, SOZ1, the nine sub-tests
    std::array<float, 11> net;                            // the same order; the fields are Singles
    std::array<float, 6> puan;                            // YGS1..YGS6
    std::array<QString, 2> isaretli;                      // YgsBlok order
    const Kitapcik* anahtar;  // the run's, alive until the last row is written
  };

  const KabulSiklari& kabul_;
  YgsSabitleri sabitler_;
  QString okumaHatasi_;  // why the last row read could not score, "" when it could
  std::array<std::vector<AltTestAraligi>, 2> araliklar_;
  // Per string and position (from 0): the topic subject of its question, -1 outside the tests.
  std::array<std::array<signed char, 100>, 2> ders_{};
  std::array<BlokSayimi, 2> sayim_;
  int hataliBlok_ = -1;
  std::vector<Satir> satirlar_;
  KonuSonuclari konular_;
  std::unique_ptr<db::Recordset> madde_;
  // Positions in the sheet layout and in the results table, found once.
  std::array<size_t, 7> kimlikSirasi_;  // in the sheet layout; s_no's slot unused
  std::array<size_t, 2> cevapSirasi_;
  std::array<int, 7> kimlik_;
  std::array<std::array<int, 3>, 11> sayimAlani_;  // D, Y, N in Satir::sayim order
  std::array<int, 6> puanAlani_;
  std::array<int, 2> isaretliAlani_, anahtarAlani_;
};

// "Değerlendirme" of YGS: evaluates exam SinavNoYGS with the session's ygs.mdb, TabloSabit2,
// TabloCevap2, TabloYGGecici and KabulSiklari.
DegerlendirmeRaporu YGSDegerlendir(shell::Kabuk& kabuk, const DosyaSorusu& dosyaSor);

}  // namespace scoring
