#pragma once
// What the constants forms share of their table row: finding and adding the row of an exam, the
// text a stored value shows in a box, writing a box into its field, and the outcome of a save.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "platform/db/recordset.h"
#include "platform/db/status.h"

namespace constants {

// Finds the first row whose s_no equals the exam number (compared as a value); the recordset then
// stands on it. False when the table has no such row.
bool SabitSatiriBul(db::Recordset& tablo, const QString& sinavNo);

// Adds the row of a new exam holding s_no alone and stores it at once.
db::Status SabitSatiriEkle(db::Recordset& tablo, const QString& sinavNo);

// The row the recordset stands on holds nothing but its exam number (s_no, and TANI's S_NO1;
// every other field Null or empty text): a new exam's row, which no save has filled yet.
bool YeniSinavSatiri(const db::Recordset& tablo);

struct KayitSonucu {
  enum class Durum { Kaydedildi, SatirYok, Hata } durum = Durum::Kaydedildi;
  db::Status status;            // Hata: why the row was not stored
  QStringList reddedilenler;    // Kaydedildi: the boxes whose field kept its old value (a text
                                // it refused, or an emptied box of a field that keeps its value)
  std::vector<int> reddedilenKutular;
  // Known before the fields are written: the row is a new exam's row (YeniSinavSatiri when the
  // window loaded it), where an empty box of BosKutu::Sifir stores 0.
  bool yeniSinavSatiri = false;

  // Box `kutu`, named `baslik` in the message, was not stored.
  void Reddet(int kutu, const QString& baslik) {
    reddedilenler << baslik;
    reddedilenKutular.push_back(kutu);
  }
};

// Finds the exam's row, lets `alanlariYaz` assign its fields (recording refused boxes in the
// result, which carries `yeniSinavSatiri`) and stores the row. A row that is gone gives SatirYok;
// a failed edit or write gives Hata with no refused boxes, and the row keeps what it held.
KayitSonucu SabitSatiriniYaz(db::Recordset& tablo, const QString& sinavNo, bool yeniSinavSatiri,
                             const std::function<void(KayitSonucu&)>& alanlariYaz);

// The message naming refused boxes; "" when there are none.
QString ReddedilenlerMesaji(const QStringList& reddedilenler);

// Text of a stored value as a box shows it; "" for Null.
QString AlanMetni(const db::Value& deger);

// What an empty number box stores into a field that holds a value, and on a new exam's row.
enum class BosKutu {
  Korunur,  // nothing: the field keeps its value
  Sifir,    // 0: the form reads the box as a number, and an empty one as none
};

// One box of a form and the field behind it, for the forms whose boxes map one to one.
struct KutuAlani {
  int kutu;              // index in txtFields
  const char* alan;      // field of the row
  const char* baslik;    // how messages name the box
  int uzunluk;           // most characters the box holds
  bool bosSifir;         // an empty field shows "0" (else ""); never for a number box, whose
                         // empty field stays empty through an unchanged save
  bool tamSayi = false;  // a question count: a whole number from 0
  BosKutu bos = BosKutu::Korunur;
};

// The text the box shows for the row the recordset stands on: the field's text, "0" or "" for an
// empty field as `a` says, cut to the box.
QString KutuMetni(const db::Recordset& tablo, const KutuAlani& a);

// Assigns `deger` to `alan` of the row being edited; a value the field refuses leaves the field
// as it was and names box `kutu` in `sonuc`.
void AlanYaz(db::Recordset& tablo, const QString& alan, const db::Value& deger, int kutu,
             const QString& baslik, KayitSonucu& sonuc);
// A box's text into its field: a number field through SayiKutusunuYaz; an empty text clears a
// text field and leaves a date field as it was, named when that field holds a date; any other
// text is converted by the database, and one the field refuses is named.
void KutuyuYaz(db::Recordset& tablo, const KutuAlani& a, const QString& metin, KayitSonucu& sonuc);
void KutuyuYaz(db::Recordset& tablo, const QString& alan, int kutu, const QString& baslik,
               const QString& metin, KayitSonucu& sonuc, bool tamSayi = false,
               BosKutu bos = BosKutu::Korunur);

// A number box into its number field, the one rule of every constants form: a number as a
// Turkish user types it ("0,5", "1.5", " 40": "," or "." as decimal point, text::ParseFormNumber)
// is stored whole; a text that is not wholly a number, a fraction in a box of whole numbers
// (`tamSayi`, or a field of whole numbers) and a question count (`tamSayi`) below 0 are refused
// and named, the field keeping its value.
// An empty (or blank) box stores 0 where `bos` is Sifir and the field holds a value or the row is
// a new exam's (sonuc.yeniSinavSatiri); otherwise it stores nothing, so an empty constant stays
// empty and a Korunur field keeps its value, the box then named as one whose old value was kept.
void SayiKutusunuYaz(db::Recordset& tablo, const QString& alan, int kutu, const QString& baslik,
                     const QString& metin, KayitSonucu& sonuc, bool tamSayi = false,
                     BosKutu bos = BosKutu::Korunur);

// The sum of the number fields `uyeler` as the row being edited holds them, Null counting 0: what
// a form stores as their total, so a stored total equals its stored members whichever of them a
// save refused.
double AlanToplami(const db::Recordset& tablo, const QStringList& uyeler);

}  // namespace constants
