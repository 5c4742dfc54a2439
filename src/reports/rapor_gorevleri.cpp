#include "reports/rapor_gorevleri.h"

#include <QPointer>
#include <memory>

#include "reports/detayli_karne_secimi.h"
#include "reports/grup_grafikleri.h"
#include "reports/liste_excel.h"
#include "reports/logo.h"
#include "reports/lys_karneler.h"
#include "reports/matbu_karneler.h"
#include "reports/ogrenci_cevaplari.h"
#include "reports/rapor_menusu.h"
#include "reports/sbs_ders_listeleri.h"
#include "reports/sbs_karneleri.h"
#include "reports/sbs_listeleri.h"
#include "reports/sbs_matbu_karneleri.h"
#include "reports/soru_analizi_onizlemeleri.h"
#include "reports/tani_liste.h"
#include "reports/tum_sinavlar.h"
#include "reports/yapamayanlar.h"
#include "reports/yarim_matbu_karneler.h"
#include "reports/ygs_onizlemeleri.h"
#include "shell/gorevler.h"
#include "shell/kabuk.h"
#include "startup/oturum.h"

namespace raporlar {

using sinav::SinavTuru;

void GorevleriKaydet(shell::Kabuk& kabuk) {
  // The frames are children of the body; the menu ends with the window.
  RaporMenusu* r = shell::PencereyleYasat(kabuk, std::make_unique<RaporMenusu>(kabuk));
  shell::Gorevler& g = kabuk.GorevKaydi();
  g.KarneVeListelerAc[SinavTuru::OSS] = [r] { r->Frame3Goster(); };
  g.KarneVeListelerAc[SinavTuru::SBS] = [r] { r->Frame7Goster(); };
  g.KarneVeListelerAc[SinavTuru::DBS] = [r] { r->Frame9Goster(); };
  g.KarneVeListelerAc[SinavTuru::YGS] = [r] { r->Frame19Goster(); };
  g.GrafikVeListelerAc = [r] { r->Frame22Goster(); };
  g.SoruAnalizleriAc = [r] { r->Frame21Goster(); };
  g.SinavNoOnaylandi.push_back([r] { r->SinavNoOnaylandi(); });
  // The routines of "Grafik ve Diğer Listeler".
  shell::Kabuk* k = &kabuk;
  r->Kaydet("ogrbaztum_Click", [k] { TumSinavlarListesiAc(*k, false); });
  r->Kaydet("grbbaz_tum_Click", [k] { TumSinavlarListesiAc(*k, true); });
  r->Kaydet("degrgraf_Click", [k] { GrupGrafigiAc(*k, GrupGrafigi::Dersler); });
  r->Kaydet("DersGraf_Click", [k] { GrupGrafigiAc(*k, GrupGrafigi::Sinavlar); });
  r->Kaydet("pugrgraf_Click", [k] { GrupGrafigiAc(*k, GrupGrafigi::Puanlar); });
  // "Liste Excel" of the Fen and SBS frame: the frame's sort choice, then the export.
  r->Kaydet("ListeExcel", [k, r] {
    r->SiralamaSBS();
    ListeExcel(*k, Secimler().SiralamaAlani);
  });
  // "Soru Analizleri": the computations are the analysis feature's, through the registry.
  r->Kaydet("SoruAnaliziGenel", [k] { SoruAnalizi(*k, false); });
  r->Kaydet("SoruAnaliziGrup", [k] { SoruAnalizi(*k, true); });
  // "Öğrenci", and the frames of the students who missed a question.
  r->Kaydet("SoruAnaliziOgrenci", [k, r] { SoruAnaliziOgrenci(*k, *r); });
  YapamayanlariKaydet(*r, kabuk);
  // The SBS lists of Frame7.
  SbsListeleriniKaydet(*r, kabuk);
  DersListeleriniKaydet(*r, kabuk);
  // The SBS printed-form cards of Frame7.
  SbsMatbuKarneleriniKaydet(*r, kabuk);
  // The SBS cards of Frame7, and the multi-exam card chooser on the body beside the frames.
  SbsKarneleriniKaydet(*r, kabuk);
  QPointer<DetayliKarneSecimi> secim = new DetayliKarneSecimi(kabuk, kabuk.Govde());
  g.DetayliKarneAc = [secim] {
    if (secim) secim->DetayliKarneAc();
  };
  g.SinavNoOnaylandi.push_back([secim] {
    if (secim) secim->SinavNoOnaylandi();
  });
  // The YGS lists and cards of Frame19.
  YgsOnizlemeleriniKaydet(*r, kabuk);
  // The LYS and TANI choosers, modal over the main window; the LYS printed-form card is the
  // routine registered under "PreKarneLYS<k>yarimMatbu".
  for (SinavTuru t : {SinavTuru::LYS1, SinavTuru::LYS2, SinavTuru::LYS3, SinavTuru::LYS4})
    g.KarneVeListelerAc[t] = [k, r] { LYSKarneler::Ac(*k, *r); };
  g.KarneVeListelerAc[SinavTuru::TANI] = [k] { TaniListe::Ac(*k); };
  startup::Oturum& oturum = kabuk.Oturum();
  LogoKuraliniKaydet([&oturum] { return oturum.ayarlar.ListeLogo; });
  OssMatbuKarneleriniKaydet();
  // The half-page printed-form cards: their alignment, and the A5 cards of the LYS chooser.
  YarimMatbuKarneleriniKaydet();
  LysYarimKarneleriniKaydet(*r, kabuk);
}

}  // namespace raporlar
