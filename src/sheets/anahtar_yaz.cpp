#include "sheets/anahtar_yaz.h"

#include <utility>
#include <vector>

#include "platform/db/recordset.h"
#include "platform/text/basic.h"
#include "sinav/soru_sayilari.h"

namespace sheets {

namespace {

using sinav::SinavTuru;

using Alanlar = std::vector<std::pair<QString, QString>>;

QString Doldur(QString s, int genislik) {
  if (s.size() < genislik) s.append(QString(genislik - s.size(), QLatin1Char(' ')));
  return s;
}

db::Value Deger(const QString& s) { return s.isEmpty() ? db::Value() : db::Value(s); }

db::Status AlanlariYaz(db::Recordset& tablo, const Alanlar& alanlar) {
  for (const auto& [ad, deger] : alanlar)
    if (db::Status s = tablo.Set(ad, Deger(deger)); !s) return s;
  return db::Status::Ok();
}

// The exam's key row: the first one carrying the number, or a new one.
db::Status AnahtarSatiriYaz(db::Recordset& cevap, const QString& sinavNo, const Alanlar& alanlar) {
  bool bulundu = false;
  if (cevap.RecordCount() > 0) {
    cevap.MoveFirst();
    bulundu = cevap.FindFirst({db::WhereEqual(QStringLiteral("S_NO"), sinavNo)});
  }
  db::Status s = bulundu ? cevap.Edit() : cevap.AddNew();
  if (!s) return s;
  s = AlanlariYaz(cevap, alanlar);
  if (s) s = cevap.Set(QStringLiteral("s_no"), sinavNo);
  if (s) s = cevap.Update();
  if (!s) {
    cevap.CancelUpdate();
    return s;
  }
  return cevap.SetBookmark(cevap.LastModified());
}

db::Status CalismaSatiriYaz(db::Recordset* gecici, const Alanlar& alanlar) {
  if (!gecici) return db::Status::Ok();
  gecici->MoveFirst();
  if (!gecici->HasCurrent()) return db::Status::Ok();  // no row to write; none is ever added
  db::Status s = gecici->Edit();
  if (s) s = AlanlariYaz(*gecici, alanlar);
  if (s) s = gecici->Update();
  if (!s) gecici->CancelUpdate();
  return s;
}

// The ÖSS sub-test counts as the working row stores them: whole numbers, fields in table order.
void OssSorulariEkle(const sinav::SoruSayilari* sorular, Alanlar& alanlar) {
  static const sinav::SoruSayilari bos;
  const sinav::SoruSayilari& s = sorular ? *sorular : bos;
  for (const sinav::SoruSayisiTanimi& t : sinav::SoruSayisiTablosu(SinavTuru::OSS))
    if (!t.toplam)
      alanlar.emplace_back(QLatin1String(t.alan),
                           QString::number(int(text::RoundHalfEven(text::Val(s[QString::fromLatin1(t.ad)])))));
}

// A box of the LYS and TANI windows and the stem of its key fields (stem + booklet letter).
struct KutuAnahtari {
  int kutu;
  const char* kok;
  int genislik;  // of the answer block
};

const std::vector<KutuAnahtari>& LysTaniAnahtarlari(SinavTuru tur) {
  static const std::vector<KutuAnahtari> lys1 = {{6, "MAT", 50}, {5, "GEO", 30}};
  static const std::vector<KutuAnahtari> lys2 = {{6, "FIZ", 30}, {5, "KIM", 30}, {10, "BIY", 30}};
  static const std::vector<KutuAnahtari> lys3 = {{6, "TDE", 56}, {5, "COG", 24}};
  static const std::vector<KutuAnahtari> lys4 = {{6, "Tar", 44}, {5, "Cog2", 16}, {10, "Fel", 30}};
  // Ders 1 .. Ders 4 are the lessons the file calls Türkçe, Matematik, Fen, Sosyal.
  static const std::vector<KutuAnahtari> tani = {{6, "TurCev", 50}, {5, "MatCev", 50}, {4, "FenCev", 50},
                                                 {7, "SosCev", 50}};
  static const std::vector<KutuAnahtari> yok;
  switch (tur) {
    case SinavTuru::LYS1: return lys1;
    case SinavTuru::LYS2: return lys2;
    case SinavTuru::LYS3: return lys3;
    case SinavTuru::LYS4: return lys4;
    case SinavTuru::TANI: return tani;
    default: return yok;
  }
}

}  // namespace

bool KitapcikGecerli(SinavTuru tur, const QString& kitapcik) {
  const QString kabul =
      tur == SinavTuru::SBS || tur == SinavTuru::TANI ? QStringLiteral("AB") : QStringLiteral("ABCDE");
  return kitapcik.size() == 1 && kabul.contains(kitapcik[0]);
}

db::Status AnahtarYaz(SinavTuru tur, const QString& sinavNo, const QString& kitapcik,
                      const std::function<QString(int)>& kutu, AnahtarHedefi hedef) {
  if (!hedef.cevap) return db::Status::Error(QStringLiteral("Cevap anahtarı tablosu açık değil."));
  const QString x = kitapcik;
  Alanlar alanlar;
  switch (tur) {
    case SinavTuru::OSS: {
      const char* testler[] = {"Tur1", "Sos1", "Mat1", "Fen1", "Tur2", "Sos2", "Mat2", "Fen2"};
      for (int i = 0; i < 8; ++i) alanlar.emplace_back(QLatin1String(testler[i]) + x, Doldur(kutu(4 + i), 30));
      if (db::Status s = AnahtarSatiriYaz(*hedef.cevap, sinavNo, alanlar); !s) return s;
      Alanlar calisma = alanlar;
      OssSorulariEkle(hedef.sorular, calisma);
      return CalismaSatiriYaz(hedef.gecici, calisma);
    }
    case SinavTuru::YGS:
      // The screen pairs Türkçe with Sosyal as the file does not: boxes 4, 6, 5, 7.
      alanlar = {{"Tur1" + x, Doldur(kutu(4), 50)},
                 {"Sos1" + x, Doldur(kutu(6), 50)},
                 {"Mat1" + x, Doldur(kutu(5), 50)},
                 {"Fen1" + x, Doldur(kutu(7), 50)}};
      return AnahtarSatiriYaz(*hedef.cevap, sinavNo, alanlar);
    case SinavTuru::SBS:
      alanlar = {{"FenCev" + x, kutu(4)},
                 {"MatCev" + x, kutu(5)},
                 {"TurCev" + x, kutu(6)},
                 {"SosCev" + x, kutu(7)},
                 {"IngCev" + x, kutu(10)}};
      return AnahtarSatiriYaz(*hedef.cevap, sinavNo, alanlar);
    case SinavTuru::DBS: {
      alanlar = {{"sozel_" + x.toLower(), Doldur(kutu(4), 60) + Doldur(kutu(5), 60)}};
      if (db::Status s = AnahtarSatiriYaz(*hedef.cevap, sinavNo, alanlar); !s) return s;
      Alanlar bes;
      for (const char* k : {"a", "b", "c", "d", "e"}) {
        const QString ad = QStringLiteral("sozel_") + QLatin1String(k);
        const db::Value v = hedef.cevap->Get(ad);
        bes.emplace_back(ad, db::IsNull(v) ? QString() : v.toString());
      }
      return CalismaSatiriYaz(hedef.gecici, bes);
    }
    case SinavTuru::LYS1:
    case SinavTuru::LYS2:
    case SinavTuru::LYS3:
    case SinavTuru::LYS4:
    case SinavTuru::TANI:
      // A box is stored as typed; an empty one as blanks, since the key fields take no empty
      // text and the key of an earlier sheet must not stay.
      for (const KutuAnahtari& k : LysTaniAnahtarlari(tur)) {
        const QString metin = kutu(k.kutu);
        alanlar.emplace_back(QLatin1String(k.kok) + x, metin.isEmpty() ? QString(k.genislik, QLatin1Char(' ')) : metin);
      }
      return AnahtarSatiriYaz(*hedef.cevap, sinavNo, alanlar);
    default: break;
  }
  return db::Status::Error(QStringLiteral("Bu sınav türünün kağıdı cevap anahtarı olamaz."));
}

}  // namespace sheets
