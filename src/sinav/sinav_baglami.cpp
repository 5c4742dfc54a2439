/*
 * Picks, by exam type, the context's own field for the exam number, institution or date and
 * returns it by reference, so a caller's assignment changes the stored text itself.
 */
#include "sinav/sinav_baglami.h"

namespace sinav {

QString& SinavBaglami::SinavNo(SinavTuru t) {
  switch (t) {
    case SinavTuru::OSS: return SinavNoOSS;
    case SinavTuru::YGS: return SinavNoYGS;
    case SinavTuru::SBS: return SinavNoSBS;
    case SinavTuru::DBS: return SinavNoDBS;
    case SinavTuru::LYS1: return SinavNoLYS1;
    case SinavTuru::LYS2: return SinavNoLYS2;
    case SinavTuru::LYS3: return SinavNoLYS3;
    case SinavTuru::LYS4: return SinavNoLYS4;
    case SinavTuru::TANI: return SinavNoTANI;
  }
  // Reached only by a value that is no enumerator, such as a cast integer; a write through the
  // result then changes the ÖSS number.
  return SinavNoOSS;
}

const QString& SinavBaglami::SinavNo(SinavTuru t) const {
  // The cast lets both overloads share one switch; the other one only selects a field, and the
  // result is const again here.
  return const_cast<SinavBaglami*>(this)->SinavNo(t);
}

QString& SinavBaglami::Kurum(SinavTuru t) {
  switch (t) {
    case SinavTuru::OSS: return KurumOSS;
    case SinavTuru::YGS: return KurumYGS;
    case SinavTuru::SBS: return KurumSBS;
    case SinavTuru::DBS: return KurumDBS;
    case SinavTuru::LYS1: return KurumLYS1;
    case SinavTuru::LYS2: return KurumLYS2;
    case SinavTuru::LYS3: return KurumLYS3;
    case SinavTuru::LYS4: return KurumLYS4;
    case SinavTuru::TANI: return KurumTANI;
  }
  return KurumOSS;
}

QString& SinavBaglami::Tarih(SinavTuru t) {
  switch (t) {
    case SinavTuru::OSS: return TarihOSS;
    case SinavTuru::YGS: return TarihYGS;
    case SinavTuru::SBS: return TarihSBS;
    case SinavTuru::DBS: return TarihDBS;
    case SinavTuru::LYS1: return TarihLYS1;
    case SinavTuru::LYS2: return TarihLYS2;
    case SinavTuru::LYS3: return TarihLYS3;
    case SinavTuru::LYS4: return TarihLYS4;
    case SinavTuru::TANI: return TarihTANI;
  }
  return TarihOSS;
}

}  // namespace sinav
