#include "constants/sabit_gorevleri.h"

#include "constants/frm_sabitler.h"
#include "constants/frm_sabity.h"
#include "constants/gen_sabit.h"
#include "platform/text/basic.h"
#include "shell/kabuk.h"

namespace constants {

namespace {

using sinav::SinavTuru;

// Counts enter the context as count texts (" 40"), as a confirmation puts them there.
QString SayiMetni(const QString& kutu) { return text::Str(text::Val(kutu)); }

SabitKancalari Kancalar(shell::Kabuk& kabuk) {
  SabitKancalari k;
  k.kapandi = [&kabuk] {
    kabuk.MenuKilidiAc();
    kabuk.Etkinlestir();
  };
  k.ossKaydedildi = [&kabuk](const OssBaglamBilgisi& b) {
    sinav::SinavBaglami& c = kabuk.Baglam();
    c.KurumOSS = b.KurumOSS;
    c.TarihOSS = b.TarihOSS;
    sinav::SoruSayilari& s = c.Soru(SinavTuru::OSS);
    s["SoruMat"] = SayiMetni(b.SoruMat);
    s["SoruGeo"] = SayiMetni(b.SoruGeo);
    s["SoruFiz"] = SayiMetni(b.SoruFiz);
    s["SoruKim"] = SayiMetni(b.SoruKim);
    s["SoruBiy"] = SayiMetni(b.SoruBiy);
    s["SoruTur"] = SayiMetni(b.SoruTur);
    s["SoruTar"] = SayiMetni(b.SoruTar);
    s["SoruCog"] = SayiMetni(b.SoruCog);
    s["SoruFel"] = SayiMetni(b.SoruFel);
    s["SoruSoz1"] = SayiMetni(b.SoruSoz1);
    s["SoruSay1"] = SayiMetni(b.SoruSay1);
    c.IlavePuan = b.IlavePuan.trimmed().isEmpty() ? QStringLiteral("0") : b.IlavePuan;
    kabuk.BaslikGuncelle();
  };
  k.ygsKaydedildi = [&kabuk](const QString& kurum, const QString& tarih) {
    kabuk.Baglam().KurumYGS = kurum;
    kabuk.Baglam().TarihYGS = tarih;
    kabuk.BaslikGuncelle();
  };
  return k;
}

}  // namespace

void GorevleriKaydet(shell::Kabuk& kabuk) {
  shell::Gorevler& g = kabuk.GorevKaydi();
  g.SabitlerAc[SinavTuru::OSS] = [&kabuk] {
    frmSABITLERAc(kabuk.Oturum(), kabuk.Baglam().SinavNoOSS, Kancalar(kabuk), kabuk.Pencere());
  };
  g.SabitlerAc[SinavTuru::YGS] = [&kabuk] {
    frmSABITYAc(kabuk.Oturum(), kabuk.Baglam().SinavNoYGS, Kancalar(kabuk), kabuk.Pencere());
  };
  g.GenSabit = [&kabuk] {
    GenSabitKancalari k;
    k.kapandi = [&kabuk] { kabuk.Etkinlestir(); };
    GenSabitAc(kabuk.Oturum(), k, kabuk.Pencere());
  };
}

}  // namespace constants
