#include "reports/rapor_gorevleri.h"

#include <QWidget>
#include <memory>

#include "reports/baglam_okuma.h"
#include "reports/logo.h"
#include "reports/rapor_kabugu.h"
#include "reports/rapor_menusu.h"
#include "shell/kabuk.h"
#include "startup/oturum.h"

namespace reports {

namespace {

using sinav::SinavTuru;

class Kabugu : public RaporKabugu {
 public:
  explicit Kabugu(shell::Kabuk& kabuk) : kabuk_(kabuk) {}
  OssBilgisi Oss() const override { return OssBilgisiOku(kabuk_.Baglam()); }
  DbsBilgisi Dbs() const override { return DbsBilgisiOku(kabuk_.Baglam()); }
  void MenuKilidiAc() override {
    kabuk_.MenuKilidiAc();
    kabuk_.Etkinlestir();
  }

 private:
  shell::Kabuk& kabuk_;
};

// Lives as a child of the main window; the frames are children of its body.
struct Menuler : QObject {
  explicit Menuler(QObject* parent) : QObject(parent) {}
  std::unique_ptr<Kabugu> kabugu;
  std::unique_ptr<RaporMenusu> menu;
};

}  // namespace

void GorevleriKaydet(shell::Kabuk& kabuk) {
  auto* m = new Menuler(kabuk.Pencere());
  m->kabugu = std::make_unique<Kabugu>(kabuk);
  m->menu = std::make_unique<RaporMenusu>(kabuk.Oturum().programKlasoru, *m->kabugu, kabuk.Govde());
  RaporMenusu* r = m->menu.get();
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

}  // namespace reports
