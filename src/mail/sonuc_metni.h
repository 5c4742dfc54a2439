#pragma once
// The two texts a parent gets for one student of an SBS exam: SonucMetni, the plain-text result
// (72 lines, CR LF between them, no line break after the last), and HtmlKarneOlustur, the HTML
// result card (one line). Both are built from the student's results row alone and the exam's
// texts; nothing carries over from one student to the next.
#include <QString>

namespace db {
class Recordset;
}

namespace mail {

// The exam as the mails print it.
struct SinavMetinleri {
  QString sinavNo;       // SinavNoSBS
  QString sinavTuruAdi;  // "SBS"
  QString kurum;         // KurumSBS
  QString tarih;         // TarihSBS
  // Question counts as the exam context keeps them (" 40").
  QString soruFen, soruMat, soruTur, soruSos, soruIng;
  int ogrenciSayisi = 0;  // rows of the results table, also those not mailed
};

// The text of the results row `satir` stands on. Number fields print as BASIC's Str of a Single
// (" 12", " .5", " 13.33333"), text fields as stored; a field with no value, or one the table
// lacks, drops its whole line. `veliSoyadi` is the parent's surname ("" when it has no value).
QString SonucMetni(const db::Recordset& satir, const QString& veliSoyadi, const SinavMetinleri& sinav);

// The HTML card of the row: counts as signed numbers, nets and percentages "#0.00", points
// "#0.000" with the Turkish comma; texts exactly as stored (not escaped). A value that is missing
// or not a number leaves its cell empty; the structure never changes.
QString HtmlKarneOlustur(const db::Recordset& satir, const SinavMetinleri& sinav);

}  // namespace mail
