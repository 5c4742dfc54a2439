#pragma once
// What the main window lends every feature: the one door from a feature to the shell. `Ana`
// implements it; tests give a small fake of their own. A feature keeps a reference only while
// the main window lives (registration happens after it is built, and it outlives its features).
#include <QWidget>
#include <QString>
#include <memory>

#include "shell/gorevler.h"
#include "sinav/sinav_baglami.h"
#include "sinav/sinav_turu.h"


namespace startup {
struct Oturum;
}

namespace shell {

class Kabuk {
 public:
  // Top of every task frame on the body, in twips.
  static constexpr int CerceveUst = 2055;

  virtual ~Kabuk() = default;

  virtual startup::Oturum& Oturum() = 0;
  virtual sinav::SinavBaglami& Baglam() = 0;
  virtual Gorevler& GorevKaydi() = 0;  // what the panel entries reach; features fill it
  // The active item of the type menu and its type.
  virtual sinav::SinavOgesi AktifOge() const = 0;
  sinav::SinavTuru AktifTur() const { return sinav::OgeTuru(AktifOge()); }

  // Owner of the features' windows and messages; parent of objects that live as long as it.
  virtual QWidget* Pencere() = 0;
  // Parent of the task frames (the main window's body).
  virtual QWidget* Govde() = 0;
  // Places a task frame on the body at `solTwips`, Top CerceveUst, and shows it on top.
  virtual void CerceveYerlestir(QWidget* cerceve, int solTwips) = 0;

  virtual void MenuKilitle() = 0;
  virtual void MenuKilidiAc() = 0;
  // The activation step a child window runs when it closes.
  virtual void Etkinlestir() = 0;
  virtual void BaslikGuncelle() = 0;  // the caption, after a form changed the context
  // The session reopened on other files: reloads the exams they hold, clears and asks the rest.
  virtual void VeritabaniDegisti() = 0;
  // The status line; `hemen` paints it at once, for texts shown during a long step.
  virtual void DurumYaz(const QString& metin, bool hemen = false) = 0;

  // The progress display of the active type: 0 shown, a whole percentage 0..99, hidden.
  virtual void IlerlemeBaslat() = 0;
  virtual void IlerlemeGoster(int yuzde) = 0;
  virtual void IlerlemeBitir() = 0;

  // The "Sabit" dispatcher: opens the active type's constants form for its exam number.
  virtual void SabitlerAc() = 0;

  // Ends the program once control returns to the event loop, as start-up ends it when the
  // databases do not open: for a step that closed them and could not open them again. The
  // caller has shown its message; nothing may use the session afterwards.
  virtual void ProgramiBitir() = 0;
};

namespace detail {
struct Tutucu : QObject {
  using QObject::QObject;
  std::shared_ptr<void> nesne;
};
}  // namespace detail

// Keeps `nesne` alive as long as the main window and returns it: what a registration makes (an
// opener, a menu) ends with the window, after the window's body and its task frames.
template <typename T>
T* PencereyleYasat(Kabuk& kabuk, std::unique_ptr<T> nesne) {
  T* p = nesne.get();
  (new detail::Tutucu(kabuk.Pencere()))->nesne = std::shared_ptr<T>(std::move(nesne));
  return p;
}

}  // namespace shell
