/*
 * Builds the plain-text result letter for one student. SonucMetni writes a fixed greeting, then
 * goes through a table of captions and field names, reading each field from the row the recordset
 * stands on and passing number fields through Sayi, and closes with an end mark. Nothing here
 * moves the recordset, so the caller must position it first. The table's order is the order of the
 * printed lines.
 */
#include "mail/sonuc_metni.h"

#include <QStringList>
#include <optional>

#include "platform/db/recordset.h"
#include "platform/text/basic.h"

namespace mail {

namespace {

// CR LF whatever the platform, because the text leaves the program as mail body and attachment.
const QString kSatirSonu = QStringLiteral("\r\n");

// sayi selects the formatting: true prints through StrSingle, false prints the stored text. The
// answer keys under captions such as "Türkçe Doğru" are therefore false, while the counts with the
// same caption are true.
struct SonucSatiri {
  const char* etiket;  // 24 characters, the colon last
  const char* alan;
  bool sayi;
};

// The result lines in the order the parent reads them. Some captions stand twice on purpose:
// a count and then the key ("Türkçe Doğru"), two ranks ("Toplam Derece").
constexpr SonucSatiri kSonucSatirlari[] = {
    {"Sınav No               :", "s_no", false},
    {"Adı Soyadı             :", "E_Adi", false},
    {"Grup                   :", "E_Grno", false},
    {"Grup Adı               :", "GrupAdi", false},
    {"No                     :", "E_DERNO", false},
    {"Kitapçık               :", "E_KT", false},
    {"TC Kimlik no           :", "E_TC", false},
    {"Türkçe Doğru           :", "E_TD", true},
    {"Türkçe Yanlış          :", "E_TY", true},
    {"Türkçe Net             :", "E_TN", true},
    {"Türkçe Puan            :", "E_TURPUAN", true},
    {"Sosyal Doğru           :", "E_SD", true},
    {"Sosyal Yanlış          :", "E_SY", true},
    {"Sosyal Puan            :", "E_SOSPUAN", true},
    {"Sosyal Net             :", "E_SN", true},
    {"Matematik Doğru        :", "E_MD", true},
    {"Matematik Yanlış       :", "E_MY", true},
    {"Matematik Net          :", "E_MN", true},
    {"Matematik Puan         :", "E_MATPUAN", true},
    {"Fen Doğru              :", "E_FD", true},
    {"Fen Yanlış             :", "E_FY", true},
    {"Fen Net                :", "E_FN", true},
    {"Fen Puan               :", "E_FENPUAN", true},
    {"Toplam Puan            :", "E_TOPPUAN", true},
    {"Fen Derece             :", "der_fen", true},
    {"Matematik Derece       :", "der_mat", true},
    {"Türkçe Derece          :", "der_tur", true},
    {"Sosyal Derece          :", "der_sos", true},
    {"Toplam Derece          :", "der_top", true},
    {"Fen Derece (Grup)      :", "gder_fen", true},
    {"Matematik Derece (Grup):", "gder_mat", true},
    {"Türkçe Derece (Grup)   :", "gder_tur", true},
    {"Sosyal Derece (Grup)   :", "gder_sos", true},
    {"Toplam Derece (Grup)   :", "gder_top", true},
    {"Öğr. Cevapları Tür     :", "E_CEVTUR", false},
    {"Türkçe Doğru           :", "DTUR", false},
    {"Tür Başarı Yüzdesi     :", "turbas", true},
    {"Öğr. Cevapları Sos     :", "E_CEVSOS", false},
    {"Sosyal Doğru           :", "DSOS", false},
    {"Sos Başarı Yüzdesi     :", "sosbas", true},
    {"Öğr. Cevapları Mat     :", "E_CEVMAT", false},
    {"Matematik Doğru        :", "DMAT", false},
    {"Mat Başarı Yüzdesi     :", "matbas", true},
    {"Öğr. Cevapları Fen     :", "E_CEVFEN", false},
    {"Fen Doğru              :", "DFEN", false},
    {"Fen Başarı Yüzdesi     :", "fenbas", true},
    {"Öğr. Cevapları İng.    :", "E_CEVING", false},
    {"İng Doğru              :", "DING", false},
    {"İng Başarı Yüzdesi     :", "ingbas", true},
    {"Toplam Başarı Yüzdesi  :", "topbas", true},
    {"Toplam Derece          :", "E_Top_Der", true},
    {"Toplam Derece (Grup)   :", "E_Top_Gr_Der", true},
    {"Yab. Dil Doğru         :", "E_ID", true},
    {"Yab. Dil Yanlış        :", "E_IY", true},
    {"Yab. Dil Net           :", "E_IN", true},
    {"Yab. Dil Puan          :", "E_INGPUAN", true},
    {"İng Derece             :", "der_ing", true},
    {"İng Derece (Grup)      :", "gder_ing", true},
};

// Gives nullopt both for null and for a value that does not convert, so the caller can tell a
// missing number from a real 0, which is printed.
std::optional<float> Sayi(const db::Value& v) {
  if (db::IsNull(v)) return std::nullopt;
  bool tamam = false;
  const double d = v.toDouble(&tamam);
  if (!tamam) return std::nullopt;
  // Narrowed to Single before printing: a stored 13.3333333333 comes out as " 13.33333" and not
  // with a Double's digits.
  return float(d);
}

}  // namespace

// With every field present the letter has 72 lines: 12 before the table, 58 from it, then a blank
// one and the end mark. Each dropped field makes it one line shorter.
QString SonucMetni(const db::Recordset& satir, const QString& veliSoyadi, const SinavMetinleri& sinav) {
  QString m;
  m += kSatirSonu + kSatirSonu;
  m += QStringLiteral("Sayın ") + veliSoyadi + QStringLiteral(",") + kSatirSonu;
  m += kSatirSonu;
  // The exam number is trimmed because the sentence supplies its own blanks around it; date and
  // exam type go in as they are.
  m += QStringLiteral("Öğrencinizin ") + sinav.tarih + QStringLiteral(" tarihinde girdiği ") +
       sinav.sinavNo.trimmed() + QStringLiteral(" nolu ") + sinav.sinavTuruAdi +
       QStringLiteral(" sınavı ile ilgili bilgiler aşağıdadır.") + kSatirSonu;
  m += kSatirSonu;
  m += QStringLiteral("Saygılarımızla") + kSatirSonu;
  m += kSatirSonu;
  m += sinav.kurum + kSatirSonu;
  m += kSatirSonu + kSatirSonu + kSatirSonu;
  for (const SonucSatiri& s : kSonucSatirlari) {
    const db::Value v = satir.Get(QString::fromLatin1(s.alan));
    QString deger;
    if (s.sayi) {
      const std::optional<float> sayi = Sayi(v);
      if (!sayi) continue;
      deger = text::StrSingle(*sayi);
    } else {
      // Only null drops the line; a value that is not null but converts to empty text still prints
      // its caption.
      if (db::IsNull(v)) continue;
      deger = v.toString();
    }
    // Captions hold Turkish letters and are decoded as UTF-8, unlike the plain ASCII field names.
    // The value follows the colon directly; the blank before a positive number comes from
    // StrSingle.
    m += QString::fromUtf8(s.etiket) + deger + kSatirSonu;
  }
  m += kSatirSonu;
  m += QStringLiteral("---Mesaj Sonu---");
  return m;
}

}  // namespace mail
