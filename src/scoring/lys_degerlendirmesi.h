#pragma once
// The LYS evaluation on the shared run, one class for LYS1 to LYS4 with the type's data of
// lys_turleri.h: the constants of `sabit3`..`sabit6` (the penalty and each subject's question
// count), the keys of `cevap3`..`cevap6` (one field per subject and booklet), the reader's LYS
// layout loaded into L1Gecici..L4Gecici, each subject counted over its block with the positions
// 1 to its question count in range, and the results table `lys<k><no>`: per sheet its identity,
// each subject's right, wrong and net counts, its marks and the key that judged it. LYS has no
// scores and no ranks.
#include <QString>
#include <array>
#include <vector>

#include "scoring/cevap_sayimi.h"
#include "scoring/degerlendirme.h"
#include "scoring/lys_turleri.h"
#include "scoring/puanlama.h"

namespace scoring {

constexpr int kLysEnCokDers = 3;

class LysDegerlendirmesi : public Degerlendirme {
 public:
  // `lys` 1..4; `kabul`: the session's KabulSiklari, which must outlive the run.
  LysDegerlendirmesi(int lys, const KabulSiklari& kabul);
  ~LysDegerlendirmesi() override;

 protected:
  sinav::SinavTuru Tur() const override { return tur_.tur; }
  db::Recordset* SabitTablosu(startup::Oturum& oturum) const override;
  QString SabitIndexi() const override { return QStringLiteral("S_NO"); }
  QStringList SabitAlanlari() const override;
  std::optional<short> SabitleriOku(const db::Recordset& satir) override;
  std::vector<GerekliSabit> GerekliSabitler(const db::Recordset& satir) const override;
  db::Database* VeriTabani(startup::Oturum& oturum) const override;
  db::Recordset* KagitTablosu(startup::Oturum& oturum) const override;
  const startup::OptikDuzeni& OptikDuzeni() const override;
  QString SonucTabloAdi() const override { return tur_.SonucTablosu(SinavNo()); }
  db::Status SonucTablosuOlustur(db::Database& veriTabani, const QString& tabloAdi) const override;
  QStringList SonucAlanlariniBul(const db::Recordset& sonuclar) override;
  db::Recordset* AnahtarTablosu(startup::Oturum& oturum) const override;
  QString AnahtarIndexi() const override { return QStringLiteral("S_No"); }
  std::vector<QStringList> AnahtarAlanlari(QChar kitapcik) const override;
  void KagitlaraHazirlan(size_t kagitSayisi) override;
  bool KagitDegerlendir(const startup::OptikKaydi& kagit, const Kitapcik& anahtar) override;
  QString HataliAnahtarSatiri(const startup::OptikKaydi& kagit) const override;
  QString OgrenciAdi(const startup::OptikKaydi& kagit) const override;
  const std::vector<DereceAdimi>& DereceAdimlari() const override;
  std::vector<db::Value> SiralamaDegerleri(
      const QString& alan, const std::vector<startup::OptikKaydi>& kagitlar) const override;
  db::Status SatirYaz(db::Recordset& sonuclar, size_t n, const startup::OptikKaydi& kagit) override;

 private:
  // What one sheet's row holds until it is written.
  struct Satir {
    std::array<std::array<unsigned char, 2>, kLysEnCokDers> sayim;  // right, wrong
    std::array<float, kLysEnCokDers> net;
    std::array<QString, kLysEnCokDers> isaretli;
    const Kitapcik* anahtar;  // the run's, alive until the last row is written
  };

  const LYSTurTanimi& tur_;
  const KabulSiklari& kabul_;
  size_t dersSayisi_;
  // Per subject, the positions that count: 1 to its question count.
  std::array<std::vector<AltTestAraligi>, kLysEnCokDers> aralik_;
  std::array<BlokSayimi, kLysEnCokDers> sayim_;
  int hataliDers_ = -1;
  QString hataliKitapcik_;
  std::vector<Satir> satirlar_;
  // Positions in the sheet layout and in the results table, found once.
  std::array<size_t, 7> kimlikSirasi_;  // in the sheet layout; s_no's slot unused
  std::array<size_t, kLysEnCokDers> cevapSirasi_;
  std::array<int, 7> kimlik_;
  std::array<std::array<int, 3>, kLysEnCokDers> sayimAlani_;
  std::array<int, kLysEnCokDers> isaretliAlani_, anahtarAlani_;
};

// "Değerlendirme" of LYS1 .. LYS4: evaluates exam SinavNoLYS<k> with the session's ygs.mdb,
// TabloSabit3..6, TabloCevap3..6, TabloL1Gecici..TabloL4Gecici and KabulSiklari.
DegerlendirmeRaporu LYSDegerlendir(int lys, shell::Kabuk& kabuk, const DosyaSorusu& dosyaSor);
DegerlendirmeRaporu LYS1Degerlendir(shell::Kabuk& kabuk, const DosyaSorusu& dosyaSor);
DegerlendirmeRaporu LYS2Degerlendir(shell::Kabuk& kabuk, const DosyaSorusu& dosyaSor);
DegerlendirmeRaporu LYS3Degerlendir(shell::Kabuk& kabuk, const DosyaSorusu& dosyaSor);
DegerlendirmeRaporu LYS4Degerlendir(shell::Kabuk& kabuk, const DosyaSorusu& dosyaSor);

}  // namespace scoring
