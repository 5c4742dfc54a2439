#include "sheets/kontrol_gorevleri.h"

#include <QWidget>
#include <memory>

#include "platform/text/basic.h"
#include "sheets/kontrol_ac.h"
#include "shell/kabuk.h"

namespace sheets {

namespace {

using sinav::SinavTuru;

KagitTuru KagitTuruOf(SinavTuru t) {
  switch (t) {
    case SinavTuru::YGS: return KagitTuru::YGS;
    case SinavTuru::SBS: return KagitTuru::SBS;
    case SinavTuru::DBS: return KagitTuru::DBS;
    default: return KagitTuru::OSS;
  }
}

SinavTuru SinavTuruOf(KagitTuru t) {
  switch (t) {
    case KagitTuru::YGS: return SinavTuru::YGS;
    case KagitTuru::SBS: return SinavTuru::SBS;
    case KagitTuru::DBS: return SinavTuru::DBS;
    case KagitTuru::OSS: break;
  }
  return SinavTuru::OSS;
}

struct Acici : QObject {
  explicit Acici(QObject* parent) : QObject(parent) {}
  std::unique_ptr<KontrolAcici> acici;
};

}  // namespace

void GorevleriKaydet(shell::Kabuk& kabuk) {
  KontrolBaglantisi kb;
  kb.oturum = &kabuk.Oturum();
  kb.anaPencere = kabuk.Pencere();
  kb.govde = kabuk.Govde();
  kb.SinavNo = [&kabuk](KagitTuru t) { return kabuk.Baglam().SinavNo(SinavTuruOf(t)); };
  kb.MenuKilitle = [&kabuk] { kabuk.MenuKilitle(); };
  kb.MenuKilidiAc = [&kabuk] { kabuk.MenuKilidiAc(); };
  kb.BaslikGuncelle = [&kabuk] { kabuk.BaslikGuncelle(); };
  kb.DurumYaz = [&kabuk](const QString& s) { kabuk.DurumYaz(s); };
  kb.OssSorulari = [&kabuk] {
    const sinav::SoruSayilari& s = kabuk.Baglam().Soru(SinavTuru::OSS);
    OssSoruSayilari sayilar{};
    size_t i = 0;
    for (const sinav::SoruSayisiTanimi& t : sinav::SoruSayisiTablosu(SinavTuru::OSS))
      if (!t.toplam && i < sayilar.size())
        sayilar[i++] = int(text::RoundHalfEven(text::Val(s[QString::fromLatin1(t.ad)])));
    return sayilar;
  };
  auto* a = new Acici(kabuk.Pencere());
  a->acici = std::make_unique<KontrolAcici>(kb);
  kabuk.GorevKaydi().KontrolAc = [&kabuk, a] {
    const SinavTuru t = kabuk.AktifTur();
    if (t != SinavTuru::OSS && t != SinavTuru::YGS && t != SinavTuru::SBS && t != SinavTuru::DBS) return;
    a->acici->KontrolAc(KagitTuruOf(t));
  };
}

}  // namespace sheets
