#pragma once
// What the entries of the main window's menu panels reach. The features fill these in when the
// program starts; the shell owns the registry. An entry left empty does nothing at all: it
// neither locks the panels nor shows anything.
//
// Locking: the shell locks before it calls SabitlerAc, KarneVeListelerAc, KonuGiris/KonuGirisY
// and Degerlendir (after IlerlemeBaslat); the screen opened, or the evaluator on every path of its
// own, unlocks (shell::MenuKilidiAc) and, for an evaluator, hides the progress display. The
// other entries are the features' own routines and lock for themselves where they need to.
#include <array>
#include <functional>
#include <vector>

#include "sinav/sinav_turu.h"

namespace shell {

using Gorev = std::function<void()>;

template <typename T>
struct TurBasina {  // one value per exam type
  std::array<T, sinav::kTurSayisi> deger{};
  T& operator[](sinav::SinavTuru t) { return deger[sinav::TurSirasi(t)]; }
  const T& operator[](sinav::SinavTuru t) const { return deger[sinav::TurSirasi(t)]; }
};

struct Gorevler {
  // Per type.
  TurBasina<Gorev> Degerlendir;        // "Değerlendirme": the evaluator (OSSDegerlendir, ...)
  TurBasina<Gorev> SabitlerAc;         // "Sabit": shows the constants window; needs an exam number
  TurBasina<Gorev> KarneVeListelerAc;  // "Listeler": shows the lists frame or chooser
  // Entries whose routine belongs to a feature and looks at the active type itself.
  Gorev CevapAnahtariAc;   // "Cevap"
  Gorev KontrolAc;         // "Kontrol"
  Gorev DetayliKarneAc;    // "&Detaylı Karne"
  Gorev PuanHesabiAc;      // "&Puan Hesabı"
  Gorev DosyaDuzenle, YedektenGeriYukle, SinavSil;
  Gorev SoruAnalizleriAc;  // shows Frame21 (placed by the shell at Left 0, Top CerceveUst)
  Gorev GrafikVeListelerAc;  // shows Frame22
  Gorev KonuGiris, KonuGirisY;      // per-question topic entry of SBS and YGS
  Gorev frmKonular, frmKonularY;    // topic code lists of SBS and YGS, modal
  Gorev GenSabit;                   // general settings, modeless, no lock
  Gorev frmGruplar;                 // group names, modal, no lock
  Gorev transfer;                   // student import, modeless, no lock
  Gorev ePosta;                     // e-mail window, modeless, no lock
  // Question analysis of the active type (ÖSS, SBS, DBS), whole exam or per group (`grup`).
  // SoruAnaliziHesapla rebuilds its frequency table for the current exam and shows its own
  // messages; true when the table now holds that exam. SoruAnaliziHazir: true when the table
  // holds the current exam's analysis. Neither locks the panels.
  std::function<bool(bool grup)> SoruAnaliziHesapla;
  std::function<bool(bool grup)> SoruAnaliziHazir;

  // Run after every accepted exam-number confirmation, once the context is loaded: the list
  // frames put their sort combos back to "Adı Soyadı", the report-card chooser empties List1/List2.
  std::vector<Gorev> SinavNoOnaylandi;
  // Run at the end of every activation of the main window (the ÖSS check screen brings back the
  // record picked in the grid).
  std::vector<Gorev> Etkinlesince;
};

}  // namespace shell
