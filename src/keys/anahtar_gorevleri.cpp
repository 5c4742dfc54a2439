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
  KabukIslemleri ki;
  ki.MenuKilitle = [&kabuk] { kabuk.MenuKilitle(); };
  ki.MenuKilidiAc = [&kabuk] { kabuk.MenuKilidiAc(); };
  ki.DurumTemizle = [&kabuk] { kabuk.DurumYaz(QString(), true); };
  auto* g = new Giris(kabuk.Pencere());
  g->giris = std::make_unique<CevapAnahtariGirisi>(kabuk.Oturum(), kabuk.Baglam(), ki, kabuk.Govde());
  kabuk.GorevKaydi().CevapAnahtariAc = [&kabuk, g] { g->giris->CevapAnahtariAc(kabuk.AktifOge()); };
}

}  // namespace keys
