/*
 * Copies a set of ten key fields between two rows of one table, from exam to numbered row or back.
 * Both directions read the source into an array first, because Aktar then moves the same cursor to
 * the target. Aktar opens the edit or the new row, and Yaz closes it by updating or cancelling.
 */
#include "keys/hazir_anahtar.h"

#include <array>

#include "keys/anahtar_kaydi.h"

namespace keys {

namespace {

// The ten key fields, booklet A first in the order "Sakla" tests them.
const std::array<const char*, 10> kAlanlar = {"FenCevA", "MatCevA", "TurCevA", "SosCevA", "IngCevA",
                                               "FenCevB", "MatCevB", "TurCevB", "SosCevB", "IngCevB"};
using Degerler = std::array<db::Value, 10>;

// Reads the row the cursor stands on, so the caller must have found it first.
Degerler Oku(db::Recordset& rs) {
  Degerler d;
  for (size_t i = 0; i < kAlanlar.size(); ++i) d[i] = rs.Get(QString::fromLatin1(kAlanlar[i]));
  return d;
}

// Needs an open Edit or AddNew. The first refused field cancels the whole change, so no row is
// stored with only some of its fields.
bool Yaz(db::Recordset& rs, const Degerler& d) {
  for (size_t i = 0; i < kAlanlar.size(); ++i)
    if (!rs.Set(QString::fromLatin1(kAlanlar[i]), d[i]).ok()) {
      rs.CancelUpdate();
      return false;
    }
  if (!rs.Update().ok()) {
    rs.CancelUpdate();
    return false;
  }
  return true;
}

// Overwrites the row `anahtar` after asking, or adds it without a question.
HazirSonuc Aktar(db::Recordset* rs, const QString& anahtar, const Degerler& d, const OnaySor& degistirilsinMi) {
  if (AnahtarSatiriBul(rs, anahtar)) {
    // An empty callback counts as a refusal, so nothing is overwritten unasked.
    if (!degistirilsinMi || !degistirilsinMi()) return HazirSonuc::Vazgecildi;
    // The question may have let other code move the shared cursor.
    if (!AnahtarSatiriBul(rs, anahtar) || !rs->Edit().ok()) return HazirSonuc::Hata;
    return Yaz(*rs, d) ? HazirSonuc::Tamam : HazirSonuc::Hata;
  }
  if (!rs->AddNew().ok()) return HazirSonuc::Hata;
  if (!rs->Set(QStringLiteral("S_No"), anahtar).ok()) {
    rs->CancelUpdate();
    return HazirSonuc::Hata;
  }
  return Yaz(*rs, d) ? HazirSonuc::Tamam : HazirSonuc::Hata;
}

}  // namespace

int HazirAnahtarNo(const QString& kutu) {
  if (kutu.isEmpty()) return 0;
  const QChar c = kutu.at(0);
  // Compares with the plain digits, so "7" gives 7, while "x" or a digit of another script gives
  // 0.
  return c >= QLatin1Char('0') && c <= QLatin1Char('9') ? c.unicode() - '0' : 0;
}

QString HazirAnahtarSatiri(int no) { return QStringLiteral("#") + QString::number(no); }

HazirSonuc HazirAnahtarSakla(db::Recordset* cevap1, const QString& sinavNo, int no, const OnaySor& degistirilsinMi) {
  if (!AnahtarSatiriBul(cevap1, sinavNo)) return HazirSonuc::Eksik;
  const Degerler d = Oku(*cevap1);
  QString birlesik;
  // The first five fields are booklet A; booklet B is not tested.
  for (size_t i = 0; i < 5; ++i) {
    if (db::IsNull(d[i]) || d[i].toString().isEmpty()) return HazirSonuc::Eksik;
    birlesik += d[i].toString();
  }
  // A field of spaces passes the loop, so five such fields are caught here; one test with a letter
  // is enough to go on.
  if (birlesik.trimmed().isEmpty()) return HazirSonuc::Eksik;
  return Aktar(cevap1, HazirAnahtarSatiri(no), d, degistirilsinMi);
}

HazirSonuc HazirAnahtarAl(db::Recordset* cevap1, const QString& sinavNo, int no, const OnaySor& degistirilsinMi) {
  if (!AnahtarSatiriBul(cevap1, HazirAnahtarSatiri(no))) return HazirSonuc::Kayitsiz;
  const Degerler d = Oku(*cevap1);
  // Tested after the lookup, so an unknown number is reported as Kayitsiz even when there is no
  // exam number.
  if (sinavNo.isEmpty()) return HazirSonuc::Hata;
  return Aktar(cevap1, sinavNo, d, degistirilsinMi);
}

}  // namespace keys
