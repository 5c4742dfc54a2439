#include "app/ozellikler.h"

#include <QApplication>
#include <memory>

#include "constants/frm_sabitler.h"
#include "constants/frm_sabity.h"
#include "constants/gen_sabit.h"
#include "keys/cevap_anahtari_girisi.h"
#include "platform/text/basic.h"
#include "platform/ui/cls_dialog.h"
#include "reports/baglam_okuma.h"
#include "reports/logo.h"
#include "reports/rapor_kabugu.h"
#include "reports/rapor_menusu.h"
#include "scoring/oss_degerlendir.h"
#include "sheets/kontrol_ac.h"
#include "shell/ana.h"
#include "shell/menu_kilidi.h"

namespace app {
namespace {

using shell::SinavTuru;

// Counts enter the context as count texts (" 40"), as a confirmation puts them there.
QString SayiMetni(const QString& kutu) { return text::Str(text::Val(kutu)); }

constants::SabitKancalari SabitKancalari(shell::Ana& ana) {
  constants::SabitKancalari k;
  k.kapandi = [&ana] {
    ana.MenuKilidiAc();
    ana.Etkinlestir();
  };
  k.ossKaydedildi = [&ana](const constants::OssBaglamBilgisi& b) {
    shell::SinavBaglami& c = ana.Baglam();
    c.KurumOSS = b.KurumOSS;
    c.TarihOSS = b.TarihOSS;
    shell::SoruSayilari& s = c.Soru(SinavTuru::OSS);
    s.SoruMat = SayiMetni(b.SoruMat);
    s.SoruGeo = SayiMetni(b.SoruGeo);
    s.SoruFiz = SayiMetni(b.SoruFiz);
    s.SoruKim = SayiMetni(b.SoruKim);
    s.SoruBiy = SayiMetni(b.SoruBiy);
    s.SoruTur = SayiMetni(b.SoruTur);
    s.SoruTar = SayiMetni(b.SoruTar);
    s.SoruCog = SayiMetni(b.SoruCog);
    s.SoruFel = SayiMetni(b.SoruFel);
    s.SoruSoz1 = SayiMetni(b.SoruSoz1);
    s.SoruSay1 = SayiMetni(b.SoruSay1);
    c.IlavePuan = b.IlavePuan.trimmed().isEmpty() ? QStringLiteral("0") : b.IlavePuan;
    ana.BaslikGuncelle();
  };
  k.ygsKaydedildi = [&ana](const QString& kurum, const QString& tarih) {
    ana.Baglam().KurumYGS = kurum;
    ana.Baglam().TarihYGS = tarih;
    ana.BaslikGuncelle();
  };
  return k;
}

sheets::KagitTuru KagitTuruOf(SinavTuru t) {
  switch (t) {
    case SinavTuru::YGS: return sheets::KagitTuru::YGS;
    case SinavTuru::SBS: return sheets::KagitTuru::SBS;
    case SinavTuru::DBS: return sheets::KagitTuru::DBS;
    default: return sheets::KagitTuru::OSS;
  }
}

SinavTuru SinavTuruOf(sheets::KagitTuru t) {
  switch (t) {
    case sheets::KagitTuru::YGS: return SinavTuru::YGS;
    case sheets::KagitTuru::SBS: return SinavTuru::SBS;
    case sheets::KagitTuru::DBS: return SinavTuru::DBS;
    case sheets::KagitTuru::OSS: break;
  }
  return SinavTuru::OSS;
}

class RaporKabugu : public reports::RaporKabugu {
 public:
  explicit RaporKabugu(shell::Ana& ana) : ana_(ana) {}
  reports::OssBilgisi Oss() const override { return reports::OssBilgisiOku(ana_.Baglam()); }
  reports::DbsBilgisi Dbs() const override { return reports::DbsBilgisiOku(ana_.Baglam()); }
  void MenuKilidiAc() override {
    ana_.MenuKilidiAc();
    ana_.Etkinlestir();
  }

 private:
  shell::Ana& ana_;
};

// The objects that must live as long as the main window.
struct Baglantilar : QObject {
  explicit Baglantilar(QObject* parent) : QObject(parent) {}
  std::unique_ptr<RaporKabugu> raporKabugu;
  std::unique_ptr<reports::RaporMenusu> raporlar;
  std::unique_ptr<keys::CevapAnahtariGirisi> cevap;
  std::unique_ptr<sheets::KontrolAcici> kontrol;
  ui::clsDialog DosyaDiyalogu;  // the main window's own remembered reader file
  QString VeriDosyasi;
};

void DegerlendirmeyiBagla(shell::Ana& ana, Baglantilar* b) {
  ana.GorevKaydi().Degerlendir[SinavTuru::OSS] = [&ana, b] {
    scoring::OssDegerlendirmeOrtami ortam;
    ortam.pencere = &ana;
    ortam.dosyaSor = [&ana, b] {
      return b->DosyaDiyalogu.ShowOpen(&ana, QStringLiteral("Dosya Aç"), QString(),
                                       QStringLiteral("Veri Dosyaları (*.dat)|*.dat|; (*.txt)|*.txt|"), 2048);
    };
    ortam.ilerleme.baslat = [&ana] { ana.IlerlemeBaslat(); };
    ortam.ilerleme.goster = [&ana](int yuzde) {
      ana.Ilerleme().IlerlemeToplam = 100;
      ana.Ilerleme().IlerlemeSayac = yuzde;
      ana.IlerlemeGoster();
    };
    ortam.ilerleme.bitir = [&ana] { ana.IlerlemeBitir(); };
    ortam.ilerleme.durum = [&ana](const QString& metin) {
      ana.DurumYaz(metin);
      ana.repaint();
    };
    ortam.menuKilidiAc = [&ana] { ana.MenuKilidiAc(); };
    ortam.sabitlerAc = [&ana] { ana.SabitlerAc(); };
    const scoring::OssDegerlendirmeRaporu rapor =
        scoring::OssDegerlendir(ana.Oturum(), ana.Baglam().SinavNoOSS, ortam);
    if (!rapor.veriDosyasi.isEmpty()) b->VeriDosyasi = rapor.veriDosyasi;
  };
}

}  // namespace

void OzellikleriBagla(shell::Ana& ana) {
  auto* b = new Baglantilar(&ana);
  shell::Gorevler& g = ana.GorevKaydi();
  startup::Oturum& oturum = ana.Oturum();

  g.SabitlerAc[SinavTuru::OSS] = [&ana] {
    constants::frmSABITLERAc(ana.Oturum(), ana.Baglam().SinavNoOSS, SabitKancalari(ana), &ana);
  };
  g.SabitlerAc[SinavTuru::YGS] = [&ana] {
    constants::frmSABITYAc(ana.Oturum(), ana.Baglam().SinavNoYGS, SabitKancalari(ana), &ana);
  };
  g.GenSabit = [&ana] {
    constants::GenSabitKancalari k;
    k.kapandi = [&ana] { ana.Etkinlestir(); };
    constants::GenSabitAc(ana.Oturum(), k, &ana);
  };

  keys::KabukIslemleri ki;
  ki.MenuKilitle = [&ana] { ana.MenuKilitle(); };
  ki.MenuKilidiAc = [&ana] { ana.MenuKilidiAc(); };
  ki.DurumTemizle = [&ana] {
    ana.DurumYaz(QString());
    ana.repaint();
  };
  b->cevap = std::make_unique<keys::CevapAnahtariGirisi>(oturum, ana.Baglam(), ki, ana.Govde());
  g.CevapAnahtariAc = [&ana, b] { b->cevap->CevapAnahtariAc(ana.AktifOge()); };

  sheets::KontrolBaglantisi kb;
  kb.oturum = &oturum;
  kb.anaPencere = &ana;
  kb.govde = ana.Govde();
  kb.SinavNo = [&ana](sheets::KagitTuru t) { return ana.Baglam().SinavNo(SinavTuruOf(t)); };
  kb.MenuKilitle = [&ana] { ana.MenuKilitle(); };
  kb.MenuKilidiAc = [&ana] { ana.MenuKilidiAc(); };
  kb.BaslikGuncelle = [&ana] { ana.BaslikGuncelle(); };
  kb.DurumYaz = [&ana](const QString& s) { ana.DurumYaz(s); };
  kb.OssSorulari = [&ana] {
    const shell::SoruSayilari& s = ana.Baglam().Soru(SinavTuru::OSS);
    const QString* alanlar[21] = {&s.SoruMat,  &s.SoruGeo,  &s.SoruFiz,  &s.SoruKim,  &s.SoruBiy,
                                  &s.SoruTur,  &s.SoruTar,  &s.SoruCog,  &s.SoruFel,  &s.SoruMat2,
                                  &s.SoruGeo2, &s.SoruFiz2, &s.SoruKim2, &s.SoruBiy2, &s.SoruTur2,
                                  &s.SoruCog2, &s.SoruPsi2, &s.SoruTar2, &s.SoruUcog2, &s.SoruSos2,
                                  &s.SoruMan2};
    sheets::OssSoruSayilari sayilar{};
    for (int i = 0; i < 21; ++i) {
      sayilar[size_t(i)] = int(text::RoundHalfEven(text::Val(*alanlar[i])));
    }
    return sayilar;
  };
  b->kontrol = std::make_unique<sheets::KontrolAcici>(kb);
  g.KontrolAc = [&ana, b] {
    const SinavTuru t = ana.AktifTur();
    if (t != SinavTuru::OSS && t != SinavTuru::YGS && t != SinavTuru::SBS && t != SinavTuru::DBS) return;
    b->kontrol->KontrolAc(KagitTuruOf(t));
  };

  DegerlendirmeyiBagla(ana, b);

  b->raporKabugu = std::make_unique<RaporKabugu>(ana);
  b->raporlar = std::make_unique<reports::RaporMenusu>(oturum.programKlasoru, *b->raporKabugu, ana.Govde());
  reports::RaporMenusu* m = b->raporlar.get();
  g.KarneVeListelerAc[SinavTuru::OSS] = [m] { m->Frame3Goster(); };
  g.KarneVeListelerAc[SinavTuru::SBS] = [m] { m->Frame7Goster(); };
  g.KarneVeListelerAc[SinavTuru::DBS] = [m] { m->Frame9Goster(); };
  g.KarneVeListelerAc[SinavTuru::YGS] = [m] { m->Frame19Goster(); };
  g.GrafikVeListelerAc = [m] { m->Frame22Goster(); };
  g.SoruAnalizleriAc = [m] { m->Frame21Goster(); };
  g.SinavNoOnaylandi.push_back([m] { m->SinavNoOnaylandi(); });
  reports::LogoKuraliniKaydet([&oturum] { return oturum.ayarlar.ListeLogo; });
}

}  // namespace app
