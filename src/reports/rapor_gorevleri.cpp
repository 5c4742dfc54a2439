#include "reports/rapor_gorevleri.h"

#include <QObject>
#include <memory>

#include "reports/logo.h"
#include "reports/rapor_menusu.h"
#include "shell/gorevler.h"
#include "shell/kabuk.h"
#include "startup/oturum.h"

namespace raporlar {

namespace {

using sinav::SinavTuru;

// Lives as a child of the main window; the frames are children of its body.
struct Menuler : QObject {
  explicit Menuler(shell::Kabuk& kabuk)
      : QObject(kabuk.Pencere()), menu(std::make_unique<RaporMenusu>(kabuk)) {}
  std::unique_ptr<RaporMenusu> menu;
};

}  // namespace

void GorevleriKaydet(shell::Kabuk& kabuk) {
  RaporMenusu* r = (new Menuler(kabuk))->menu.get();
  shell::Gorevler& g = kabuk.GorevKaydi();
  g.KarneVeListelerAc[SinavTuru::OSS] = [r] { r->Frame3Goster(); };
  g.KarneVeListelerAc[SinavTuru::SBS] = [r] { r->Frame7Goster(); };
  g.KarneVeListelerAc[SinavTuru::DBS] = [r] { r->Frame9Goster(); };
  g.KarneVeListelerAc[SinavTuru::YGS] = [r] { r->Frame19Goster(); };
  g.GrafikVeListelerAc = [r] { r->Frame22Goster(); };
  g.SoruAnalizleriAc = [r] { r->Frame21Goster(); };
  g.SinavNoOnaylandi.push_back([r] { r->SinavNoOnaylandi(); });
  startup::Oturum& oturum = kabuk.Oturum();
  LogoKuraliniKaydet([&oturum] { return oturum.ayarlar.ListeLogo; });
}

}  // namespace raporlar
