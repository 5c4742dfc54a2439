/*
 * Fills the exam context from the session's tables for one exam type: question counts,
 * institution, date and, for some types, answer keys. BaglamYukle picks the type's section, which
 * seeks the exam number already stored in the context, so that number must be set first. The ÖSS,
 * SBS and DBS sections also copy keys into a single-row working table. The recordsets belong to
 * the session and are shared, so a load changes their index and current row. SoruSayilariniYukle
 * refreshes the counts alone, from a row the caller has already found.
 */
#include "sinav/baglam_yukle.h"

#include <QDate>
#include <utility>
#include <vector>

#include "platform/db/recordset.h"
#include "platform/text/basic.h"
#include "platform/text/dates.h"
#include "startup/konu_tablolari.h"
#include "startup/oturum.h"

namespace sinav {

namespace {

using AnahtarAlani = std::pair<const char*, QString Anahtarlar::*>;

// Null and "" count as empty; a text of blanks does not, so a blank key is kept as a key.
bool Bos(const db::Value& v) { return db::IsNull(v) || v.toString().isEmpty(); }
QString Metin(const db::Value& v) { return db::IsNull(v) ? QString() : v.toString(); }

// Count text: " 40", "-3", " 2.5".
QString SayiMetni(const db::Value& v) {
  // A Single has its own formatter because widening it to double would bring out extra digits: 0.1
  // would become 0.10000000149.
  if (v.typeId() == QMetaType::Float) return text::StrSingle(v.toFloat());
  // Text is parsed and formatted again, so a count stored as "40" reads the same as the number 40.
  if (v.typeId() == QMetaType::QString) return text::Str(text::Val(v.toString()));
  return text::Str(v.toDouble());
}

// Date text: the short date, with the time only when it is not midnight.
QString TarihMetni(const db::Value& v) {
  // A date without a time counts as midnight, and text that cannot be read as a date is returned
  // as stored.
  QDateTime zaman;
  if (v.typeId() == QMetaType::QDateTime) zaman = v.toDateTime();
  else if (v.typeId() == QMetaType::QDate) zaman = QDateTime(v.toDate(), QTime(0, 0));
  else if (auto okunan = text::ReadDate(v.toString())) zaman = *okunan;
  else return v.toString();
  QString s = text::KisaTarih(zaman);
  if (zaman.time() != QTime(0, 0)) s += QLatin1Char(' ') + zaman.time().toString(QStringLiteral("HH:mm:ss"));
  return s;
}

// Default date of the SBS and TANI sections; the other sections leave a missing date empty.
QString Bugun() { return text::KisaTarih(QDate::currentDate()); }

// Index, at least one row, first row, seek "=" with the exam number.
bool SatirBul(db::Recordset* rs, const QString& index, const QString& no) {
  // The index must be set before Seek, which searches along it. A null recordset, a missing index
  // and an empty table all count as "not found", so callers can pass a table that is not open.
  if (!rs || !rs->SetIndex(index).ok() || rs->RecordCount() == 0) return false;
  rs->MoveFirst();
  return rs->Seek({no});
}

// Edits the single working row in place; an empty value goes in as Null, so no earlier exam's
// key or count survives. A field that refuses its value keeps it; the others are still written.
// False when the row is missing or could not be stored.
bool CalismaSatiriYaz(db::Recordset* rs, const std::vector<std::pair<QString, QString>>& alanlar) {
  // The working row must already exist; none is added here.
  if (!rs || rs->RecordCount() == 0) return false;
  rs->MoveFirst();
  if (!rs->Edit().ok()) return false;
  for (const auto& [alan, deger] : alanlar)
    (void)rs->Set(alan, deger.isEmpty() ? db::Value() : db::Value(deger));
  if (rs->Update().ok()) return true;
  // Ends the open edit and drops its pending values, so the shared recordset is not left in the
  // middle of an edit.
  rs->CancelUpdate();
  return false;
}

// The ÖSS working row holds the sub-test counts, not the part totals: the printed-form cards
// add them up themselves.
void OssSayiAlanlari(const SoruSayilari& soru, std::vector<std::pair<QString, QString>>& satir) {
  // Appends to `satir`, so keys the caller put there earlier stay. A count that is "" in the
  // context becomes Null in the row.
  for (const SoruSayisiTanimi& t : SoruSayisiTablosu(SinavTuru::OSS))
    if (!t.toplam) satir.emplace_back(QString::fromLatin1(t.alan), soru[QString::fromLatin1(t.ad)]);
}

// Clears the type's counts, then copies each filled field (ÖSS, YGS, LYS, DBS pattern).
void SayilariKopyala(db::Recordset& rs, SoruSayilari& soru, SinavTuru tur) {
  // The loop skips empty fields, so without this step a count of the exam loaded before would
  // remain.
  soru.Temizle();
  for (const SoruSayisiTanimi& t : SoruSayisiTablosu(tur)) {
    const db::Value v = rs.Get(QString::fromLatin1(t.alan));
    if (!Bos(v)) soru[QString::fromLatin1(t.ad)] = SayiMetni(v);
  }
}

// SBS and TANI: an empty field takes its default.
void SayilariVarsayilanla(db::Recordset& rs, SoruSayilari& soru, SinavTuru tur, const QString& bosDeger) {
  // Needs no clearing first, since every count in the type's table is assigned: a stored 40 gives
  // " 40", an empty field gives `bosDeger`.
  for (const SoruSayisiTanimi& t : SoruSayisiTablosu(tur)) {
    const db::Value v = rs.Get(QString::fromLatin1(t.alan));
    soru[QString::fromLatin1(t.ad)] = Bos(v) ? bosDeger : SayiMetni(v);
  }
}

// Copies every count of `tur` from the constants row into the context, by the type's rule.
void SayilariOku(db::Recordset& satir, SinavBaglami& baglam, SinavTuru tur) {
  if (tur == SinavTuru::SBS || tur == SinavTuru::TANI)
    SayilariVarsayilanla(satir, baglam.Soru(tur), tur, QStringLiteral("0"));
  else
    SayilariKopyala(satir, baglam.Soru(tur), tur);
}

// Pairs each key field with its context member. SBS and TANI read through this list, and SBS also
// writes its working row with it, so the field names must fit both the key tables and that row.
const std::vector<AnahtarAlani> kDortDersAnahtarlari = {
    {"FenCevA", &Anahtarlar::AnahtarFenA}, {"MatCevA", &Anahtarlar::AnahtarMatA},
    {"TurCevA", &Anahtarlar::AnahtarTurA}, {"SosCevA", &Anahtarlar::AnahtarSosA},
    {"FenCevB", &Anahtarlar::AnahtarFenB}, {"MatCevB", &Anahtarlar::AnahtarMatB},
    {"TurCevB", &Anahtarlar::AnahtarTurB}, {"SosCevB", &Anahtarlar::AnahtarSosB}};

// Loads the eight keys; an empty table or no row leaves them all "", an empty field `bos`.
bool AnahtarlariYukle(db::Recordset* rs, const QString& no, Anahtarlar& anahtar, const QString& bos) {
  // Cleared before the seek, so an exam without a key row does not keep the keys of the one
  // before.
  for (const auto& [alan, degisken] : kDortDersAnahtarlari) anahtar.*degisken = QString();
  if (!SatirBul(rs, QStringLiteral("S_No"), no)) return false;
  for (const auto& [alan, degisken] : kDortDersAnahtarlari) {
    const db::Value v = rs->Get(QString::fromLatin1(alan));
    // With a row present, an empty field becomes the caller's string of blanks, which tells it
    // apart from the "" of a missing row.
    anahtar.*degisken = Bos(v) ? bos : Metin(v);
  }
  return true;
}

// The constants row and the key row are looked up independently, and the working row is rewritten
// whether or not they exist. Without a constants row KurumOSS is emptied, while the date, the
// counts and IlavePuan keep their values.
void OssBolumu(startup::Oturum& o, SinavBaglami& b) {
  const QString& no = b.SinavNoOSS;
  SoruSayilari& soru = b.Soru(SinavTuru::OSS);
  b.KurumOSS = QString();
  if (SatirBul(o.TabloSabit.get(), QStringLiteral("S_NO"), no)) {
    db::Recordset& rs = *o.TabloSabit;
    b.TarihOSS = QString();
    SayilariOku(rs, b, SinavTuru::OSS);
    const db::Value kurum = rs.Get(QStringLiteral("der_adi"));
    if (!Bos(kurum)) b.KurumOSS = Metin(kurum);
    const db::Value tarih = rs.Get(QStringLiteral("tarih"));
    if (!Bos(tarih)) b.TarihOSS = TarihMetni(tarih);
    const db::Value ilave = rs.Get(QStringLiteral("OObp"));
    b.IlavePuan = Bos(ilave) ? QStringLiteral("0") : Metin(ilave);
  }

  // Collects 5 booklets times 8 tests = 40 key fields, from Tur1A to Fen2E. Without a key row all
  // 40 are "" and are stored as Null, which removes the previous exam's keys.
  std::vector<std::pair<QString, QString>> satir;
  const bool anahtarVar = SatirBul(o.TabloCevap.get(), QStringLiteral("S_No"), no);
  for (const char* kitapcik : {"A", "B", "C", "D", "E"})
    for (const char* test : {"Tur1", "Sos1", "Mat1", "Fen1", "Tur2", "Sos2", "Mat2", "Fen2"}) {
      const QString alan = QString::fromLatin1(test) + QString::fromLatin1(kitapcik);
      satir.emplace_back(alan, anahtarVar ? Metin(o.TabloCevap->Get(alan)) : QString());
    }
  // The counts join the keys in one list, so a single edit stores both.
  OssSayiAlanlari(soru, satir);
  (void)CalismaSatiriYaz(o.TabloGecicicevap.get(), satir);
}

void YgsBolumu(startup::Oturum& o, SinavBaglami& b) {
  // Runs before the constants row is looked up, so an exam that has no constants yet gets this
  // call too. Its result does not stop the load.
  if (o.VeriTabaniYgs) (void)startup::KonuYTablosuOlustur(*o.VeriTabaniYgs, b.SinavNoYGS);
  // Without a constants row the context keeps its YGS institution, date and counts.
  if (!SatirBul(o.TabloSabit2.get(), QStringLiteral("S_NO"), b.SinavNoYGS)) return;
  db::Recordset& rs = *o.TabloSabit2;
  b.KurumYGS = QString();
  b.TarihYGS = QString();
  SayilariOku(rs, b, SinavTuru::YGS);
  const db::Value kurum = rs.Get(QStringLiteral("der_adi"));
  if (!Bos(kurum)) b.KurumYGS = Metin(kurum);
  const db::Value tarih = rs.Get(QStringLiteral("tarih"));
  if (!Bos(tarih)) b.TarihYGS = TarihMetni(tarih);
  // The working row belongs to the ÖSS cards; a YGS exam leaves it alone.
}

void LysBolumu(startup::Oturum& o, SinavBaglami& b, SinavTuru tur) {
  db::Recordset* tablolar[4] = {o.TabloSabit3.get(), o.TabloSabit4.get(), o.TabloSabit5.get(), o.TabloSabit6.get()};
  // LysNo must give 1 to 4 here, as it picks the table: 3 selects tablolar[2], which is
  // TabloSabit5.
  const int lys = LysNo(tur);
  if (!SatirBul(tablolar[lys - 1], QStringLiteral("S_NO"), b.SinavNo(tur))) return;
  db::Recordset& rs = *tablolar[lys - 1];
  b.Kurum(tur) = QString();
  b.Tarih(tur) = QString();
  SayilariOku(rs, b, tur);
  const db::Value kurum = rs.Get(QStringLiteral("DER_ADI"));
  if (!Bos(kurum)) b.Kurum(tur) = Metin(kurum);
  const db::Value tarih = rs.Get(QStringLiteral("TARIH"));
  if (!Bos(tarih)) b.Tarih(tur) = TarihMetni(tarih);
}

// Constants and keys are both loaded as far as they exist, and `eksik` records whether either row
// is missing.
void SbsBolumu(startup::Oturum& o, SinavBaglami& b) {
  const QString& no = b.SinavNoSBS;
  if (o.VeriTabaniYgs) (void)startup::KonuTablosuOlustur(*o.VeriTabaniYgs, no);
  bool eksik = false;
  if (SatirBul(o.TabloSabit1.get(), QStringLiteral("S_NO"), no)) {
    db::Recordset& rs = *o.TabloSabit1;
    b.KurumSBS = Metin(rs.Get(QStringLiteral("der_adi")));
    const db::Value tarih = rs.Get(QStringLiteral("tarih"));
    b.TarihSBS = Bos(tarih) ? Bugun() : TarihMetni(tarih);
    SayilariOku(rs, b, SinavTuru::SBS);
  } else {
    eksik = true;
  }
  Anahtarlar& anahtar = b.Anahtar(SinavTuru::SBS);
  if (!AnahtarlariYukle(o.TabloCevap1.get(), no, anahtar, QString(30, QLatin1Char(' ')))) eksik = true;
  // The working row is replaced only when both rows were found; otherwise it keeps its earlier
  // content, unlike in the ÖSS and DBS sections, which write theirs in any case.
  if (eksik) return;
  std::vector<std::pair<QString, QString>> satir;
  for (const auto& [alan, degisken] : kDortDersAnahtarlari) satir.emplace_back(QString::fromLatin1(alan), anahtar.*degisken);
  (void)CalismaSatiriYaz(o.TabloGecicicevapf.get(), satir);
}

void DbsBolumu(startup::Oturum& o, SinavBaglami& b) {
  const QString& no = b.SinavNoDBS;
  // Without a constants row the institution, lesson name, date and counts stay as they were, but
  // the keys below are still reloaded.
  if (SatirBul(o.TabloDbsSabit.get(), QStringLiteral("S_NO"), no)) {
    db::Recordset& rs = *o.TabloDbsSabit;
    b.KurumDBS = Metin(rs.Get(QStringLiteral("der_adi")));
    b.DersAdiDBS = Metin(rs.Get(QStringLiteral("Ders1")));
    const db::Value tarih = rs.Get(QStringLiteral("tarih"));
    b.TarihDBS = Bos(tarih) ? QString() : TarihMetni(tarih);
    SayilariOku(rs, b, SinavTuru::DBS);
  }
  // The two arrays run in parallel, booklets A to E: entry i of one belongs to entry i of the
  // other, for reading the keys and for writing them.
  QString* anahtarlar[5] = {&b.AnahtarDBSA, &b.AnahtarDBSB, &b.AnahtarDBSC, &b.AnahtarDBSD, &b.AnahtarDBSE};
  const char* alanlar[5] = {"sozel_a", "sozel_b", "sozel_c", "sozel_d", "sozel_e"};
  for (QString* a : anahtarlar) *a = QString();
  if (SatirBul(o.TabloDbsCevap.get(), QStringLiteral("S_No"), no)) {
    for (int i = 0; i < 5; ++i) {
      // An empty field becomes 100 blanks and reaches the working row as text, while a missing key
      // row leaves "" and reaches it as Null.
      const db::Value v = o.TabloDbsCevap->Get(QString::fromLatin1(alanlar[i]));
      *anahtarlar[i] = Bos(v) ? QString(100, QLatin1Char(' ')) : Metin(v);
    }
  }
  std::vector<std::pair<QString, QString>> satir;
  for (int i = 0; i < 5; ++i) satir.emplace_back(QString::fromLatin1(alanlar[i]), *anahtarlar[i]);
  (void)CalismaSatiriYaz(o.TabloDbsGecicicevap.get(), satir);
}

// Loads constants and keys into the context and writes no working row. The keys are loaded even
// when the constants row is missing; an empty key field becomes 50 blanks.
void TaniBolumu(startup::Oturum& o, SinavBaglami& b) {
  const QString& no = b.SinavNoTANI;
  if (SatirBul(o.TabloSabit7.get(), QStringLiteral("S_NO"), no)) {
    db::Recordset& rs = *o.TabloSabit7;
    b.KurumTANI = Metin(rs.Get(QStringLiteral("der_adi")));
    const db::Value tarih = rs.Get(QStringLiteral("tarih"));
    b.TarihTANI = Bos(tarih) ? Bugun() : TarihMetni(tarih);
    SayilariOku(rs, b, SinavTuru::TANI);
    b.TaniDers1 = Metin(rs.Get(QStringLiteral("Ders1")));
    b.TaniDers2 = Metin(rs.Get(QStringLiteral("Ders2")));
    b.TaniDers3 = Metin(rs.Get(QStringLiteral("Ders3")));
    b.TaniDers4 = Metin(rs.Get(QStringLiteral("Ders4")));
  }
  (void)AnahtarlariYukle(o.TabloCevap7.get(), no, b.Anahtar(SinavTuru::TANI), QString(50, QLatin1Char(' ')));
}

}  // namespace

// `satir` must already stand on the exam's constants row, since nothing is sought here. False is
// possible for ÖSS alone and means the working row is missing or was not stored; the context has
// its new counts by then.
bool SoruSayilariniYukle(startup::Oturum& oturum, db::Recordset& satir, SinavBaglami& baglam,
                         SinavTuru tur) {
  SayilariOku(satir, baglam, tur);
  if (tur != SinavTuru::OSS) return true;
  // The printed-form cards read the part 2 counts from the working row, not from the context:
  // a first exam's row was written at its confirmation, before it had constants.
  std::vector<std::pair<QString, QString>> sayilar;
  // Lists the count fields alone, so the answer keys already in the working row are left as they
  // are.
  OssSayiAlanlari(baglam.Soru(tur), sayilar);
  return CalismaSatiriYaz(oturum.TabloGecicicevap.get(), sayilar);
}

void BaglamYukle(startup::Oturum& oturum, SinavBaglami& baglam, SinavTuru tur) {
  switch (tur) {
    case SinavTuru::OSS: OssBolumu(oturum, baglam); break;
    case SinavTuru::YGS: YgsBolumu(oturum, baglam); break;
    // The four LYS types share one section, which tells them apart by `tur`.
    case SinavTuru::LYS1:
    case SinavTuru::LYS2:
    case SinavTuru::LYS3:
    case SinavTuru::LYS4: LysBolumu(oturum, baglam, tur); break;
    case SinavTuru::SBS: SbsBolumu(oturum, baglam); break;
    case SinavTuru::DBS: DbsBolumu(oturum, baglam); break;
    case SinavTuru::TANI: TaniBolumu(oturum, baglam); break;
  }
}

}  // namespace sinav
