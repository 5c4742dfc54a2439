#pragma once
// The shell of a benchmarked evaluation run: nothing shown, each step's start recorded from what
// the run shows the shell (the status texts, and the progress display started again for the
// store pass after the ranks).
#include <QElapsedTimer>
#include <QString>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "platform/ui/scripted_dialogs.h"
#include "scoring/degerlendirme.h"
#include "shell/gorevler.h"
#include "shell/kabuk.h"
#include "sinav/sinav_baglami.h"
#include "startup/oturum.h"

namespace bench {

class DegerlendirmeKabugu : public shell::Kabuk {
 public:
  DegerlendirmeKabugu(startup::Oturum& o, sinav::SinavOgesi oge) : oturum_(o), oge_(oge) {}
  startup::Oturum& Oturum() override { return oturum_; }
  sinav::SinavBaglami& Baglam() override { return baglam; }
  shell::Gorevler& GorevKaydi() override { return gorevler_; }
  sinav::SinavOgesi AktifOge() const override { return oge_; }
  QWidget* Pencere() override { return nullptr; }
  QWidget* Govde() override { return nullptr; }
  void CerceveYerlestir(QWidget*, int) override {}
  void MenuKilitle() override {}
  void MenuKilidiAc() override {}
  void Etkinlestir() override {}
  void BaslikGuncelle() override {}
  void VeritabaniDegisti() override {}
  void DurumYaz(const QString& metin, bool) override { Damga(metin); }
  void IlerlemeBaslat() override {
    // The second start, after "Sıralama yapılıyor...", begins the store pass.
    if (!adimlar.empty() && adimlar.back().first == QStringLiteral("Sıralama yapılıyor..."))
      Damga("store");
  }
  void IlerlemeGoster(int) override { ++gosterim; }
  void IlerlemeBitir() override {}
  void SabitlerAc() override {}
  void ProgramiBitir() override {}

  // Seconds between the step that shows `bas` and the one that shows `son`; -1 if either is
  // missing.
  double Arasi(const QString& bas, const QString& son) const {
    double b = -1, e = -1;
    for (const auto& [metin, t] : adimlar) {
      if (metin == bas && b < 0) b = t;
      if (metin == son && b >= 0) e = t;
    }
    return b >= 0 && e >= b ? e - b : -1;
  }

  sinav::SinavBaglami baglam;
  QElapsedTimer saat;
  std::vector<std::pair<QString, double>> adimlar;  // text, seconds since the start
  int gosterim = 0;

 private:
  void Damga(const QString& metin) {
    adimlar.emplace_back(metin, double(saat.nsecsElapsed()) / 1e9);
  }
  startup::Oturum& oturum_;
  sinav::SinavOgesi oge_;
  shell::Gorevler gorevler_;
};

// Times one evaluation `calistir` on the shell's clock: its seconds, or nullopt (with the run's
// messages on stderr) unless it completed with `kagit` sheets.
template <class Calistir>
std::optional<double> SureOlc(DegerlendirmeKabugu& kabuk, ui::ScopedScriptedDialogs& dialogs,
                              int kagit, const char* ad, Calistir calistir) {
  kabuk.saat.start();
  const scoring::DegerlendirmeRaporu rapor = calistir();
  const double sure = double(kabuk.saat.nsecsElapsed()) / 1e9;
  if (rapor.sonuc != scoring::DegerlendirmeSonucu::Tamamlandi || rapor.kagitSayisi != kagit) {
    std::fprintf(stderr, "%s evaluation failed: %s\n", ad,
                 dialogs->messages().join(" / ").toUtf8().constData());
    return std::nullopt;
  }
  return sure;
}

}  // namespace bench
