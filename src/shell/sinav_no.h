#pragma once
// Exam numbers without a window: the check of a typed or picked candidate, the lines of the
// exam-number list and the main window's caption.
#include <QString>
#include <QStringList>

#include "sinav/sinav_baglami.h"
#include "sinav/sinav_turu.h"

namespace startup {
struct Oturum;
}
namespace db {
class Recordset;
}

namespace shell {

struct SinavNoKarari {
  enum Durum {
    Reddedildi,  // value outside 0..9999, a prepared-key name ("#0") or a character no table
                 // name may hold (`hataliKarakter`): nothing changes
    Bos,         // empty text: only the first pass ends
    Kabul,       // `sinavNo` becomes the type's current exam number
  } durum = Reddedildi;
  QString sinavNo;  // trimmed, at most 4 characters
  // The first character of the number that the database refuses in a table name ("1.5": '.');
  // null when none.
  QChar hataliKarakter;
};

// "Sınav numarasında "." karakteri kullanılamaz.": why a number was refused for a character.
QString HataliKarakterMesaji(QChar karakter);

// The confirmation's check of the text of Combo12. A picked line ("7   - 02.03.2010  Deneme")
// and the same number typed give the same exam number "7".
SinavNoKarari SinavNoAday(const QString& combo12Metni);

// One line per stored exam of `tur`, walking `sabit` in TARIH order; rows without an exam number
// are left out. Each line begins with the number in a field of 4 characters. Leaves the
// recordset on TARIH, past its last row. A null recordset gives no lines.
QStringList SinavListesi(db::Recordset* sabit, sinav::SinavTuru tur);

// True when the constants table of `tur` holds a row of exam `sinavNo`; false for an empty
// number or a table the session could not open.
bool SinavKayitli(startup::Oturum& oturum, sinav::SinavTuru tur, const QString& sinavNo);

// The caption of the main window for the active item and the type's current exam number:
// "ÖSS  Sınav no: 12 : Deneme 1" or "ÖSS  Sınav no girilmedi".
QString BaslikMetni(startup::Oturum& oturum, sinav::SinavOgesi aktif, const sinav::SinavBaglami& baglam);

}  // namespace shell
