/*
 * Builds a student's result card as one HTML text, a single bordered table written from top to
 * bottom. Small functions each return one kind of cell, Karne turns fields of the recordset's row
 * into text, and HtmlKarneOlustur joins them row by row with the exam's own texts. After a narrow
 * first cell, rows 1 to 16 share a grid: a left block of 42 columns, a gap of 2, then the right
 * block. The page declares windows-1254, so whoever stores the text must encode it that way.
 */
#include <QStringList>
#include <optional>

#include "mail/sonuc_metni.h"
#include "platform/db/recordset.h"
#include "platform/report/layout.h"
#include "platform/text/basic.h"

namespace mail {

namespace {

// The card's pieces, named after the cell forms they write.
QString Bos(int n) {
  // A single column needs no COLSPAN, whose default is 1.
  return n == 1 ? QStringLiteral("<TD> </TD>") : QStringLiteral("<TD COLSPAN=%1> </TD>").arg(n);
}
QString Etiket(int n, const QString& t) {
  // The text is appended after arg() has run, so a %1 inside it is not taken for a place marker.
  return QStringLiteral("<TD COLSPAN=%1><FONT SIZE=2 FACE='Arial'>").arg(n) + t + QStringLiteral("</FONT></TD>");
}
QString SagEtiket(const QString& t) {
  return QStringLiteral("<TD ALIGN=RIGHT COLSPAN=6><FONT SIZE=2 FACE='Arial'>") + t + QStringLiteral("</FONT></TD>");
}
QString Baslik(const QString& v) {
  return QStringLiteral("<TD COLSPAN=42><FONT SIZE=3 FACE='Arial'><B>") + v + QStringLiteral("</B></FONT></TD>");
}
QString Kalin(int n, const QString& v) {
  return QStringLiteral("<TD COLSPAN=%1><FONT SIZE=2 FACE='Arial'><B>").arg(n) + v +
         QStringLiteral("</B></FONT></TD>");
}
QString SagKalin(const QString& v) {
  return QStringLiteral("<TD ALIGN=RIGHT COLSPAN=6><FONT SIZE=2 FACE='Arial'><B>") + v +
         QStringLiteral("</B></FONT></TD>");
}
QString SagKalinSarmasiz(int n, const QString& v) {
  return QStringLiteral("<TD ALIGN=RIGHT COLSPAN=%1 NOWRAP><FONT SIZE=2 FACE='Arial'><B>").arg(n) + v +
         QStringLiteral("</B></FONT></TD>");
}
// Fixed-width type puts each mark under its question number in the ruler, whose 30 digits match
// the 30 columns.
QString Cevap(const QString& v) {
  return QStringLiteral("<TD COLSPAN=30><FONT SIZE=2 FACE='Courier New'>") + v + QStringLiteral("</FONT></TD>");
}
QString Cetvel() { return Cevap(QStringLiteral("123456789012345678901234567890")); }

// kSatirArasi closes the row before it and opens the next, so kSatirAc serves the first row alone
// and the last row needs its own closing tag at the end.
const QString kSatirAc = QStringLiteral("<TR VALIGN=TOP><TD> </TD>");
const QString kSatirArasi = QStringLiteral("</TR><TR VALIGN=TOP><TD> </TD>");

class Karne {
 public:
  // Holds only a reference: the recordset must outlive the Karne.
  explicit Karne(const db::Recordset& satir) : satir_(satir) {}

  QString Metin(const char* alan) const {
    const db::Value v = satir_.Get(QString::fromLatin1(alan));
    return db::IsNull(v) ? QString() : v.toString();
  }
  // Gives none for a null field or a text that is no number, so that an absent value prints as an
  // empty cell and a stored 0 as a number.
  std::optional<double> Sayi(const char* alan) const {
    const db::Value v = satir_.Get(QString::fromLatin1(alan));
    if (db::IsNull(v)) return std::nullopt;
    bool tamam = false;
    const double d = v.toDouble(&tamam);
    return tamam ? std::optional<double>(d) : std::nullopt;
  }
  // A signed number of the row: BASIC's Str of the Single.
  QString Isaretli(const char* alan) const {
    const std::optional<double> d = Sayi(alan);
    return d ? text::StrSingle(float(*d)) : QString();
  }
  QString Desenli(const char* alan, int ondalik) const {
    const std::optional<double> d = Sayi(alan);
    return d ? report::FormatNumber(*d, ondalik, false) : QString();
  }
  // The sum of the fields; none when one of them has no value.
  std::optional<double> Toplam(std::initializer_list<const char*> alanlar) const {
    double t = 0;
    for (const char* a : alanlar) {
      // Each field is narrowed to single precision before it is added in double: 0.1 enters as
      // about 0.1000000015.
      const std::optional<float> d = Sayi(a);
      // One missing field leaves no total at all rather than a partial one, which would look
      // complete.
      if (!d) return std::nullopt;
      t += double(*d);
    }
    return t;
  }

 private:
  const db::Recordset& satir_;
};

// A question count cell: the count's numeric value, or nothing when the text is no number.
QString SoruHucresi(const QString& soru) {
  const std::optional<double> d = text::ParseFormNumber(soru);
  return d ? text::Str(*d) : QString();
}

}  // namespace

QString HtmlKarneOlustur(const db::Recordset& satir, const SinavMetinleri& sinav) {
  const Karne k(satir);
  QString h;
  h += QStringLiteral("<HTML><HEAD>");
  h += QStringLiteral("<meta http-equiv='Content-Type' content='text/html; charset=windows-1254'>");
  h += QStringLiteral("<meta http-equiv='Content-Type' content='text/html; charset=iso-1254-1' />");
  h += QStringLiteral("</HEAD><BODY BGCOLOR='FFFFFF'>");
  h += QStringLiteral("<TABLE ALIGN=BLEEDLEFT WIDTH=100% CELLSPACING=2 CELLPADDING=4 BORDER=1>");

  // 1
  h += kSatirAc + Baslik(sinav.kurum) + Bos(2) + Kalin(29, k.Metin("GrupAdi")) + Bos(2) +
       Etiket(8, QStringLiteral("Kitapçık")) + Kalin(3, k.Metin("E_KT")) + Bos(1);
  // 2
  h += kSatirArasi + Etiket(6, QStringLiteral("GRUP NO")) + Kalin(6, k.Metin("E_Grno")) + Bos(3) +
       Etiket(6, QStringLiteral("DERSANE NO")) + Kalin(6, k.Metin("E_DERNO")) + Bos(3) +
       Etiket(6, QStringLiteral("SINAV NO")) + Kalin(6, k.Metin("s_no")) + Bos(2) +
       Etiket(12, QStringLiteral("SINAV TARİHİ")) + Kalin(6, sinav.tarih) + Bos(13) +
       Etiket(6, QStringLiteral("TOPLAM")) + SagKalinSarmasiz(5, text::Str(sinav.ogrenciSayisi));
  // 3
  h += kSatirArasi + Etiket(6, QStringLiteral("Soyadı Adı")) + Kalin(36, k.Metin("E_Adi")) + Bos(2) +
       Etiket(6, QStringLiteral("&nbsp")) + Etiket(6, QStringLiteral("Puanı")) + Bos(30);
  // 4
  h += kSatirArasi + Etiket(6, QStringLiteral("DERS ADI"));
  // This column order, Fen, Mat, Türkçe, Sosyal, Yab.Dil., must match the counts in row 5 and the
  // field lists in matris; Genel heads the totals.
  for (const char* d : {"Fen Bil.", "Mat.", "Türkçe", "Sosyal", "Yab.Dil.", "Genel"}) h += SagEtiket(QString::fromUtf8(d));
  h += Bos(2) + Etiket(6, QStringLiteral("Fen Bilgisi")) + SagKalinSarmasiz(6, k.Desenli("E_FENPUAN", 3));
  // 5: the question total reads each count's leading number, an empty text counting as 0.
  h += kSatirArasi + Etiket(6, QStringLiteral("Soru Sayısı"));
  double soruToplami = 0;
  for (const QString* s : {&sinav.soruFen, &sinav.soruMat, &sinav.soruTur, &sinav.soruSos, &sinav.soruIng}) {
    h += SagKalin(SoruHucresi(*s));
    // An empty count adds nothing but does not void the total, unlike in Toplam: 25, 25, 25, 25
    // and an empty text give 100.
    soruToplami += text::Val(*s);
  }
  h += SagKalin(text::Str(soruToplami)) + Bos(2) + Etiket(6, QStringLiteral("Matematik")) +
       SagKalinSarmasiz(6, k.Desenli("E_MATPUAN", 3));
  // 6 to 8: the matrix of counts and nets with their totals.
  struct MatrisSatiri {
    const char* etiket;
    // The list only refers to its array of names, which here lives as long as matris; a row copied
    // out of this function would refer to nothing.
    std::initializer_list<const char*> alanlar;
    bool net;
    // The right block runs on independently of the matrix: rows 4 to 9 list the scores from Fen
    // Bilgisi to Toplam, so E_TURPUAN stands beside the correct counts by position alone.
    const char* puanEtiketi;
    const char* puan;
  };
  const MatrisSatiri matris[] = {
      {"Doğru Sayısı", {"E_FD", "E_MD", "E_TD", "E_SD", "E_ID"}, false, "Türkçe", "E_TURPUAN"},
      {"Yanlış Sayısı", {"E_FY", "E_MY", "E_TY", "E_SY", "E_IY"}, false, "Sosyal", "E_SOSPUAN"},
      {"Net", {"E_FN", "E_MN", "E_TN", "E_SN", "E_IN"}, true, "Yab.Dil.", "E_INGPUAN"},
  };
  for (const MatrisSatiri& m : matris) {
    h += kSatirArasi + Etiket(6, QString::fromUtf8(m.etiket));
    for (const char* a : m.alanlar) h += SagKalinSarmasiz(6, m.net ? k.Desenli(a, 2) : k.Isaretli(a));
    const std::optional<double> toplam = k.Toplam(m.alanlar);
    QString t;
    // The nets are added before formatting, so their total can differ in the last decimal from the
    // sum of the printed nets.
    if (toplam) t = m.net ? report::FormatNumber(*toplam, 2, false) : text::StrSingle(float(*toplam));
    h += SagKalinSarmasiz(6, t) + Bos(2) + Etiket(6, QString::fromUtf8(m.puanEtiketi)) +
         SagKalinSarmasiz(6, k.Desenli(m.puan, 3));
  }
  // 9
  h += kSatirArasi + Etiket(42, QStringLiteral("&nbsp")) + Bos(2) + Etiket(6, QStringLiteral("Toplam")) +
       SagKalinSarmasiz(6, k.Desenli("E_TOPPUAN", 3)) + Bos(6);
  // 10 to 16: the ruler, then each subject's key over the student's marks.
  h += kSatirArasi + Etiket(12, QStringLiteral("Soru No")) + Cetvel() + Bos(2) + Etiket(12, QStringLiteral("Soru No")) +
       Cetvel();
  struct CevapSatiri {
    const char* solEtiket;
    const char* solAlan;
    const char* sagEtiket;
    const char* sagAlan;
  };
  const CevapSatiri cevaplar[] = {
      {"Fen Bilgisi (Doğru)", "DFEN", "Türkçe (Doğru)", "DTUR"},
      {"Fen Bilgisi (Öğrenci)", "E_CEVFEN", "Türkçe (Öğrenci)", "E_CEVTUR"},
      {"Matematik (Doğru)", "DMAT", "Sosyal (Doğru)", "DSOS"},
      {"Matematik (Öğrenci)", "E_CEVMAT", "Sosyal (Öğrenci)", "E_CEVSOS"},
      {"Yab.Dil. (Doğru)", "DING", nullptr, nullptr},
      {"Yab.Dil. (Öğrenci)", "E_CEVING", nullptr, nullptr},
  };
  for (const CevapSatiri& c : cevaplar) {
    h += kSatirArasi + Etiket(12, QString::fromUtf8(c.solEtiket)) + Cevap(k.Metin(c.solAlan));
    // The last two rows have null right-hand names and end after the left block; the test must
    // come before those names are used.
    if (c.sagAlan) h += Bos(2) + Etiket(12, QString::fromUtf8(c.sagEtiket)) + Cevap(k.Metin(c.sagAlan));
  }
  // 17
  h += kSatirArasi + Etiket(6, QStringLiteral("Baş. Yüzde")) + Bos(2);
  const std::pair<const char*, const char*> yuzdeler[] = {{"Fen Bil.", "fenbas"}, {"Mat.", "matbas"},
                                                          {"Türkçe", "turbas"},   {"Sosyal", "sosbas"},
                                                          {"Yab Dil.", "ingbas"}, {"Toplam", "topbas"}};
  // This row leaves the 42-column grid: 6 + 2 columns, then six pairs of 12, make 80.
  for (const auto& [etiket, alan] : yuzdeler)
    h += Etiket(6, QString::fromUtf8(etiket)) + SagKalinSarmasiz(6, k.Desenli(alan, 2));
  h += QStringLiteral("</TR>");
  h += QStringLiteral("</TABLE>   </BODY></HTML>");
  return h;
}

}  // namespace mail
