/*
 * Converts between menu items, label indexes, start-up codes and exam types, and gives the data
 * that differs per type. Items are the finer division: OgeTuru reduces an item to its type, and
 * the type then selects the colour, caption prefix, background file and constants recordset. The
 * functions keep no state; only SabitTablosu reads anything outside this code, namely the
 * session's recordsets. A new type needs a case in each switch here, or it gets the fallback after
 * it.
 */
#include "sinav/sinav_turu.h"

#include "startup/oturum.h"

namespace sinav {

const std::array<SinavTuru, kTurSayisi> kTurSirasi = {
    SinavTuru::OSS,  SinavTuru::YGS, SinavTuru::LYS1, SinavTuru::LYS2, SinavTuru::LYS3,
    SinavTuru::LYS4, SinavTuru::SBS, SinavTuru::DBS,  SinavTuru::TANI};

const std::array<SinavOgesi, kOgeSayisi> kOgeler = {
    SinavOgesi::OSS,  SinavOgesi::ygs, SinavOgesi::LYS1, SinavOgesi::LYS2, SinavOgesi::LYS3,
    SinavOgesi::LYS4, SinavOgesi::Fen, SinavOgesi::SBS,  SinavOgesi::DBS,  SinavOgesi::tani};

SinavTuru OgeTuru(SinavOgesi oge) {
  switch (oge) {
    case SinavOgesi::OSS: return SinavTuru::OSS;
    case SinavOgesi::ygs: return SinavTuru::YGS;
    case SinavOgesi::LYS1: return SinavTuru::LYS1;
    case SinavOgesi::LYS2: return SinavTuru::LYS2;
    case SinavOgesi::LYS3: return SinavTuru::LYS3;
    case SinavOgesi::LYS4: return SinavTuru::LYS4;
    // Two items share the SBS type, so a type alone cannot tell which of them was chosen.
    case SinavOgesi::Fen:
    case SinavOgesi::SBS: return SinavTuru::SBS;
    case SinavOgesi::DBS: return SinavTuru::DBS;
    case SinavOgesi::tani: return SinavTuru::TANI;
  }
  return SinavTuru::OSS;
}

QString OgeAdi(SinavOgesi oge) {
  // Indexed by the enumerator's value, so the order must follow SinavOgesi exactly; an item added
  // there without a name here shifts the later names or reads past the end.
  static const char* const adlar[] = {"OSS", "ygs", "LYS1", "LYS2", "LYS3", "LYS4", "Fen", "SBS", "DBS", "tani"};
  return QString::fromLatin1(adlar[int(oge)]);
}

QString OgeBasligi(SinavOgesi oge) {
  static const char* const basliklar[] = {"OSS", "YGS", "LYS1", "LYS2", "LYS3", "LYS4", "Fen", "SBS", "DBS", "TANI"};
  return QString::fromLatin1(basliklar[int(oge)]);
}

// The codes are the SinavTuru values. Code 1 has no case of its own and reaches ÖSS through the
// default, together with codes out of range.
SinavOgesi IlkOge(int IlkSinavTuru) {
  switch (IlkSinavTuru) {
    case 2: return SinavOgesi::Fen;
    case 3: return SinavOgesi::DBS;
    case 4: return SinavOgesi::ygs;
    case 5: return SinavOgesi::LYS1;
    case 6: return SinavOgesi::LYS2;
    case 7: return SinavOgesi::LYS3;
    case 8: return SinavOgesi::LYS4;
    case 9: return SinavOgesi::tani;
    default: return SinavOgesi::OSS;
  }
}

SinavOgesi EtiketOgesi(int index) {
  // Label order, not menu order: SBS stands at index 2, before the LYS items, so index 3 is LYS1
  // and index 7 is DBS. Fen has no label.
  static const SinavOgesi ogeler[] = {SinavOgesi::OSS,  SinavOgesi::ygs,  SinavOgesi::SBS,
                                      SinavOgesi::LYS1, SinavOgesi::LYS2, SinavOgesi::LYS3,
                                      SinavOgesi::LYS4, SinavOgesi::DBS,  SinavOgesi::tani};
  // The bound 9 is the length of the array above; the two must change together.
  return (index >= 0 && index < 9) ? ogeler[index] : SinavOgesi::OSS;
}

unsigned TurRengi(SinavTuru t) {
  // Blue is the high byte and red the low one: 0x0080FF is orange (red FF, green 80), and 0xC00000
  // is a blue, not a red.
  switch (t) {
    case SinavTuru::OSS: return 0x0080FF;
    case SinavTuru::YGS: return 0x808000;
    case SinavTuru::SBS: return 0x0000C0;
    case SinavTuru::LYS1: return 0x00C000;
    case SinavTuru::LYS2: return 0xC000C0;
    case SinavTuru::LYS3: return 0x808080;
    case SinavTuru::LYS4: return 0x00C0C0;
    case SinavTuru::DBS: return 0xC0C000;
    case SinavTuru::TANI: return 0xC00000;
  }
  return 0x0080FF;
}

QString BaslikOneki(SinavTuru t) {
  switch (t) {
    case SinavTuru::OSS: return QStringLiteral("ÖSS ");
    case SinavTuru::YGS: return QStringLiteral("YGS ");
    case SinavTuru::SBS: return QStringLiteral("SBS ");
    case SinavTuru::DBS: return QStringLiteral("DBS ");
    case SinavTuru::LYS1: return QStringLiteral("LYS1 ");
    case SinavTuru::LYS2: return QStringLiteral("LYS2 ");
    case SinavTuru::LYS3: return QStringLiteral("LYS3 ");
    case SinavTuru::LYS4: return QStringLiteral("LYS4 ");
    case SinavTuru::TANI: return QStringLiteral("TANI ");
  }
  // A value that is no enumerator gets an empty prefix, while TurRengi falls back to the ÖSS
  // colour.
  return QString();
}

QString ArkaPlanDosyasi(SinavTuru t) {
  switch (t) {
    case SinavTuru::OSS: return QStringLiteral("resimoss.jpg");
    case SinavTuru::YGS: return QStringLiteral("resimygs.jpg");
    case SinavTuru::SBS: return QStringLiteral("resimoks.jpg");
    case SinavTuru::DBS: return QStringLiteral("resimdbs.jpg");
    case SinavTuru::LYS1: return QStringLiteral("resimlys1.jpg");
    case SinavTuru::LYS2: return QStringLiteral("resimlys2.jpg");
    case SinavTuru::LYS3: return QStringLiteral("resimlys3.jpg");
    case SinavTuru::LYS4: return QStringLiteral("resimlys4.jpg");
    case SinavTuru::TANI: return QStringLiteral("resimtani.jpg");
  }
  return QString();
}

int LysNo(SinavTuru t) {
  const int kod = int(t);
  // Relies on LYS1 to LYS4 keeping the consecutive codes 5 to 8: LYS3 is 7 and gives 3, TANI is 9
  // and gives 0.
  return (kod >= 5 && kod <= 8) ? kod - 4 : 0;
}

db::Recordset* SabitTablosu(startup::Oturum& oturum, SinavTuru t) {
  // The numbers in the recordset names do not follow the type codes: SBS has code 2 but
  // TabloSabit1, YGS code 4 but TabloSabit2. The session keeps ownership of the recordset
  // returned.
  switch (t) {
    case SinavTuru::OSS: return oturum.TabloSabit.get();
    case SinavTuru::SBS: return oturum.TabloSabit1.get();
    case SinavTuru::YGS: return oturum.TabloSabit2.get();
    case SinavTuru::LYS1: return oturum.TabloSabit3.get();
    case SinavTuru::LYS2: return oturum.TabloSabit4.get();
    case SinavTuru::LYS3: return oturum.TabloSabit5.get();
    case SinavTuru::LYS4: return oturum.TabloSabit6.get();
    case SinavTuru::TANI: return oturum.TabloSabit7.get();
    case SinavTuru::DBS: return oturum.TabloDbsSabit.get();
  }
  return nullptr;
}

}  // namespace sinav
