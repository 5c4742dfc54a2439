#pragma once
// The ÖSS evaluation on the shared run: the constants of `sabit`, the keys of `cevap` (each
// answer field's key the two 30-question fields of its tests), the reader's ÖSS layout loaded into
// OSGECICI, counting, nets and scores (oss_puan.h), the twelve ranks, the results table `oss<no>`.
#include <QString>
#include <array>
#include <vector>

#include "scoring/degerlendirme.h"
#include "scoring/oss_puan.h"
#include "scoring/puanlama.h"

namespace shell {
class Kabuk;
}

namespace scoring {

class OssDegerlendirmesi : public Degerlendirme {
 public:
  // `kabul`: the session's KabulSiklari; it must outlive the run.
  explicit OssDegerlendirmesi(const KabulSiklari& kabul);

 protected:
  sinav::SinavTuru Tur() const override { return sinav::SinavTuru::OSS; }
  db::Recordset* SabitTablosu(startup::Oturum& oturum) const override;
  QString SabitIndexi() const override { return QStringLiteral("S_NO"); }
  QStringList SabitAlanlari() const override;
  std::optional<short> SabitleriOku(const db::Recordset& satir) override;
  QString SabitHatasi() const override;
  std::vector<GerekliSabit> GerekliSabitler(const db::Recordset& satir) const override;
  db::Database* VeriTabani(startup::Oturum& oturum) const override;
  db::Recordset* KagitTablosu(startup::Oturum& oturum) const override;
  const startup::OptikDuzeni& OptikDuzeni() const override;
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
  // What one sheet's row holds until it is written: counts, nets and scores as the row stores
  // them, the marked strings, the booklet's keys.
  struct Satir {
    std::array<std::array<unsigned short, 2>, 25> sayim;  // right, wrong: 4 totals, 21 sub-tests
    std::array<float, 25> net;                            // the same order; the fields are Singles
    std::array<Sayi, 6> puan;                             // OssPuan order
    std::array<QString, 4> isaretli;                      // OssBlok order
    const Kitapcik* anahtar;  // the run's, alive until the last row is written
  };

  const KabulSiklari& kabul_;
  OssSabitleri sabitler_;
  std::array<std::vector<AltTestAraligi>, 4> araliklar_;
  OssSayim sayim_;
  std::vector<Satir> satirlar_;
  // Positions in the sheet layout and in the results table, found once.
  std::array<size_t, 7> kimlikSirasi_;  // in the sheet layout; s_no's slot unused
  std::array<size_t, 4> cevapSirasi_;
  std::array<int, 7> kimlik_;
  std::array<std::array<int, 3>, 25> sayimAlani_;  // D, Y, N in Satir::sayim order
  std::array<int, 6> puanAlani_;
  std::array<int, 4> isaretliAlani_, anahtarAlani_;
};

// "Değerlendirme" of ÖSS: evaluates exam SinavNoOSS with the session's ygs.mdb, TabloSabit,
// TabloCevap, TabloOSGECICI and KabulSiklari.
DegerlendirmeRaporu OSSDegerlendir(shell::Kabuk& kabuk, const DosyaSorusu& dosyaSor);

}  // namespace scoring
