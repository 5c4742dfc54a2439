#include "keys/anahtar_gorevleri.h"

#include <QWidget>
#include <memory>

#include "keys/cevap_anahtari_girisi.h"
#include "shell/kabuk.h"

namespace keys {

namespace {

// Lives as a child of the main window, as long as the frames it opens.
struct Giris : QObject {
  explicit Giris(QObject* parent) : QObject(parent) {}
  std::unique_ptr<CevapAnahtariGirisi> giris;
};

}  // namespace

void GorevleriKaydet(shell::Kabuk& kabuk) {
  auto* g = new Giris(kabuk.Pencere());
  g->giris = std::make_unique<CevapAnahtariGirisi>(kabuk);
  kabuk.GorevKaydi().CevapAnahtariAc = [&kabuk, g] { g->giris->CevapAnahtariAc(kabuk.AktifOge()); };
}

}  // namespace keys
