/*
 * Reads and writes the topic code of each question in an exam's table, and supplies the topic
 * lists and screen settings for entering them. KodAlani gives the field name to pass as `alan` to
 * KayitliKodlar, which loads the codes, and to KonulariKaydet, which stores them. These functions
 * and the list lookups change the index and current row of the recordset passed in, so a caller
 * cannot count on either afterwards.
 */
#include "topics/konu_maddeleri.h"

#include <algorithm>

#include "platform/text/turkish.h"

namespace topics {

namespace {

const QString kSNo = QStringLiteral("s_No");
const QString kSoruNo = QStringLiteral("SoruNo");

// Turns null into an empty string, so callers can compare and trim without a null check.
QString Metin(const db::Value& v) { return db::IsNull(v) ? QString() : v.toString(); }

KonuGirisTanimi Tanim(bool ygs) {
  KonuGirisTanimi t;
  t.ad = ygs ? QStringLiteral("KonuGirisY") : QStringLiteral("KonuGiris");
  t.tur = ygs ? sinav::SinavTuru::YGS : sinav::SinavTuru::SBS;
  t.liste = ygs ? QStringLiteral("KonularY") : QStringLiteral("Konular");
  t.onek = ygs ? QStringLiteral("KonuY") : QStringLiteral("Konu");
  t.soruSayisi = ygs ? 40 : 30;
  t.dersler = {QStringLiteral("Türkçe"), QStringLiteral("Matematik"), QStringLiteral("Fen"), QStringLiteral("Sosyal")};
  if (!ygs) t.dersler << QStringLiteral("Yab. Dil");
  t.kitapciklar = ygs ? QStringList{"A", "B", "C", "D", "E"} : QStringList{"A", "B"};
  // Read as 0x00BBGGRR: 0x00808000 has blue and green at 128 and no red, a teal; 0x000000FF is
  // pure red.
  t.renk = ygs ? 0x00808000 : 0x000000FF;
  t.genislik = ygs ? 10965 : 12765;
  t.yukseklik = ygs ? 9435 : 7635;
  t.sagEtiketSol = ygs ? 5640 : 5760;
  t.dugmeUst = ygs ? 8160 : 6600;
  return t;
}

}  // namespace

const KonuGirisTanimi& KonuGiris() {
  static const KonuGirisTanimi t = Tanim(false);
  return t;
}

const KonuGirisTanimi& KonuGirisY() {
  static const KonuGirisTanimi t = Tanim(true);
  return t;
}

QString KodAlani(const QString& ders, const QString& kitapcik) {
  static const std::pair<const char*, const char*> onekler[] = {
      {"Türkçe", "Tur"}, {"Matematik", "Mat"}, {"Fen", "Fen"}, {"Sosyal", "Sos"}, {"Yab. Dil", "Ing"}};
  // Names are compared as UTF-8 because "Türkçe" is not ASCII; "Yab. Dil" with "A" gives "IngA".
  for (const auto& [ad, onek] : onekler)
    if (ders == QString::fromUtf8(ad)) return QString::fromLatin1(onek) + kitapcik;
  return QString();
}

std::vector<KonuSecenegi> DersKonulari(db::Recordset& konuListesi, const QString& ders) {
  std::vector<KonuSecenegi> konular;
  if (!konuListesi.SetIndex(QStringLiteral("E_GrNo"))) return konular;
  for (konuListesi.MoveFirst(); !konuListesi.IsEOF(); konuListesi.MoveNext()) {
    if (Metin(konuListesi.Get(QStringLiteral("E_Ders"))) != ders) continue;
    const QString ad = Metin(konuListesi.Get(QStringLiteral("E_GrAd"))).trimmed();
    if (ad.isEmpty()) continue;
    konular.push_back({ad, Metin(konuListesi.Get(QStringLiteral("E_GrNo")))});
  }
  // The rows arrive in E_GrNo order, and a stable sort is what keeps that order among equal names.
  std::stable_sort(konular.begin(), konular.end(),
                   [](const KonuSecenegi& a, const KonuSecenegi& b) { return text::TurkishCompare(a.ad, b.ad) < 0; });
  return konular;
}

QString KonuAdi(db::Recordset& konuListesi, const QString& kod) {
  // KonulariKaydet stores a blank for a question without a topic, so such a code ends here without
  // a search.
  if (kod.trimmed().isEmpty() || konuListesi.RecordCount() == 0) return QString();
  if (!konuListesi.SetIndex(QStringLiteral("E_GrNo"))) return QString();
  if (!konuListesi.Seek({kod})) return QString();
  return Metin(konuListesi.Get(QStringLiteral("E_GrAd"))).trimmed();
}

std::vector<std::optional<QString>> KayitliKodlar(db::Recordset& konuTablosu, const QString& sinavNo,
                                                  const QString& alan, int soruSayisi) {
  // Starts with nullopt in every slot, so an early return or a failed Seek needs no further work.
  // soruSayisi must not be negative: the cast would make it a huge size.
  std::vector<std::optional<QString>> kodlar(static_cast<size_t>(soruSayisi));
  if (konuTablosu.RecordCount() == 0 || !konuTablosu.SetIndex(QStringLiteral("s_no"))) return kodlar;
  for (int q = 1; q <= soruSayisi; ++q)
    if (konuTablosu.Seek({sinavNo, QString::number(q)})) kodlar[size_t(q - 1)] = Metin(konuTablosu.Get(alan));
  return kodlar;
}

db::Status KonulariKaydet(db::Database& veritabani, db::Recordset& konuTablosu, const QString& sinavNo,
                          const QString& alan, const std::vector<QString>& kodlar) {
  if (!konuTablosu.IsOpen()) return db::Status::Error(QStringLiteral("topic table not open"));
  if (konuTablosu.FieldPosition(alan) < 0) return db::Status::Error(QStringLiteral("no field ") + alan);
  db::Transaction islem(veritabani);
  if (!islem.ok()) return islem.status();
  db::Status s = konuTablosu.SetIndex(QStringLiteral("s_no"));
  for (size_t i = 0; s && i < kodlar.size(); ++i) {
    const QString soru = QString::number(i + 1);
    s = konuTablosu.Seek({sinavNo, soru}) ? konuTablosu.Edit() : konuTablosu.AddNew();
    // The key is written again, so the row is found under it by the next load and the evaluators.
    if (s) s = konuTablosu.Set(kSNo, sinavNo);
    if (s) s = konuTablosu.Set(kSoruNo, soru);
    // An empty code is stored as one blank, so on loading it differs from the "" of a field never
    // written.
    if (s) s = konuTablosu.Set(alan, kodlar[i].isEmpty() ? QStringLiteral(" ") : kodlar[i]);
    if (s) s = konuTablosu.Update();
    // Drops the pending row, and the failed status then ends the loop and skips the commit.
    if (!s) konuTablosu.CancelUpdate();
  }
  if (s) s = islem.Commit();
  return s;  // a transaction not committed rolls back when it goes
}

}  // namespace topics
