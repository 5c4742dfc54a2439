/*
 * Supplies the ÖSS part of an evaluation whose order of steps is driven by the base class through
 * Calistir. The constants row fills sabitler_, each sheet is then counted against its booklet's
 * key and kept as one row in satirlar_, and those rows later feed first the ranking values and
 * then the results table. Constants must be read before sheets are prepared for, and result fields
 * located before a row is written. Many parallel arrays meet by index alone, so a change of order
 * in one must be made in its partners.
 */
#include "scoring/oss_degerlendirmesi.h"

#include <algorithm>

#include "platform/db/recordset.h"
#include "platform/text/basic.h"
#include "scoring/oss_tablosu.h"
#include "shell/kabuk.h"
#include "startup/oturum.h"

namespace scoring {

namespace {

// Null and non-numeric values both come back empty, never as 0. Callers depend on the difference:
// YontemHatasi refuses a stored 0 but lets an empty constant pass.
Sayi SayiOku(const db::Recordset& r, const char* alan) {
  const db::Value v = r.Get(QString::fromLatin1(alan));
  if (db::IsNull(v)) return std::nullopt;
  bool ok = false;
  const double d = v.toDouble(&ok);
  return ok ? Sayi(d) : std::nullopt;
}

// The position here is the index into OssSabitleri::ortalama and sapma, and adlar in YontemHatasi
// follows the same order.
const char* const kOrt[8] = {"TUR_ORT",  "SOS_ORT",  "MAT_ORT",  "FEN_ORT",
                             "TUR2_ORT", "SOS2_ORT", "MAT2_ORT", "FEN2_ORT"};
const char* const kSap[8] = {"TUR_SAP",  "SOS_SAP",  "MAT_SAP",  "FEN_SAP",
                             "TUR2_SAP", "SOS2_SAP", "MAT2_SAP", "FEN2_SAP"};
// kAlt holds the lower and kUst the upper bound of a score. Both run verbal, numerical, equal
// weight for part 1 and then part 2, the order of puanlar and kPuanAlanlari.
const char* const kAlt[6] = {"Sozsay", "Saysay", "Easay", "Soz2say", "Say2say", "Ea2say"};
const char* const kUst[6] = {"Sozsoz", "Saysoz", "Easoz", "Soz2soz", "Say2soz", "Ea2soz"};
const char* const kSecimler[3] = {"formulmu", "OobpSec", "OObp"};

// Reads the constants of the current `sabit` row; false when `dy` holds no usable value.
bool OssSabitleriniOku(const db::Recordset& r, OssSabitleri& c) {
  const Sayi dy = SayiOku(r, "dy");
  const std::optional<short> dy16 = dy ? text::ToInteger16(*dy) : std::nullopt;
  // Returns before anything in `c` is assigned, so a failed read leaves the earlier constants
  // whole.
  if (!dy16) return false;
  c.dy = *dy16;
  c.soruSayilari = OssSoruSayilari(r);
  // Unlike dy, these may be empty without failing the read; the emptiness is carried on in the
  // Sayi.
  for (size_t g = 0; g < 8; ++g) {
    c.ortalama[g] = SayiOku(r, kOrt[g]);
    c.sapma[g] = SayiOku(r, kSap[g]);
  }
  for (size_t p = 0; p < 6; ++p) {
    c.alt[p] = SayiOku(r, kAlt[p]);
    c.ust[p] = SayiOku(r, kUst[p]);
  }
  c.formulmu = SayiOku(r, kSecimler[0]);
  c.oobpSec = SayiOku(r, kSecimler[1]);
  c.oobp = SayiOku(r, kSecimler[2]);
  return true;
}

// The standard-score method divides by each deviation and by each pair of bounds; a zero there
// would give scores that mean nothing, so the run refuses it before anything is replaced.
QString YontemHatasi(const OssSabitleri& c) {
  // Only a stored 0 in formulmu selects the checks below. An empty value or any other number
  // passes unchecked.
  if (!c.formulmu || *c.formulmu != 0) return QString();
  const char* const* sap = kSap;
  const char* adlar[8] = {"1. Bölüm Türkçe",      "1. Bölüm Sosyal",     "1. Bölüm Matematik",
                          "1. Bölüm Fen Bilgisi", "2. Bölüm Türkçe",     "2. Bölüm Sosyal",
                          "2. Bölüm Matematik",   "2. Bölüm Fen Bilgisi"};
  // Stops at the first zero deviation. With sapma[5] at 0 the text reads "2. Bölüm Sosyal sapması
  // (SOS2_SAP) 0 olamaz."
  for (size_t g = 0; g < 8; ++g)
    if (c.sapma[g] && *c.sapma[g] == 0)
      return QStringLiteral("%1 sapması (%2) 0 olamaz.").arg(QString::fromUtf8(adlar[g]), sap[g]);
  const char* puanlar[6] = {"1. Bölüm Sözel", "1. Bölüm Sayısal", "1. Bölüm Eşit Ağırlıklı",
                            "2. Bölüm Sözel", "2. Bölüm Sayısal", "2. Bölüm Eşit Ağırlıklı"};
  // Bounds are compared only when both are present; a pair with one side empty is not refused
  // here.
  for (size_t p = 0; p < 6; ++p)
    if (c.alt[p] && c.ust[p] && *c.alt[p] == *c.ust[p])
      return QStringLiteral("%1 puanının en düşük ve en yüksek değerleri eşit olamaz.")
          .arg(QString::fromUtf8(puanlar[p]));
  return QString();
}

// The ÖSS ranking table: the overall ranks of part 1, its group ranks, then part 2.
const std::vector<DereceAdimi>& OssSiralamasi() {
  // Each step names the score field, the rank field and the grouping field, which is empty for an
  // overall rank. SiralamaDegerleri must recognise the first and third names, since it returns an
  // empty list for a name it does not know.
  static const std::vector<DereceAdimi> a = {
      {"SAY1PUAN", "der_say1", ""},      {"SOZ1PUAN", "der_soz1", ""},
      {"EA1PUAN", "der_ea1", ""},        {"EA1PUAN", "gder_ea1", "Grno"},
      {"SAY1PUAN", "gder_say1", "Grno"}, {"SOZ1PUAN", "gder_soz1", "Grno"},
      {"SAY2PUAN", "der_say2", ""},      {"SOZ2PUAN", "der_soz2", ""},
      {"EA2PUAN", "der_ea2", ""},        {"EA2PUAN", "gder_ea2", "Grno"},
      {"SAY2PUAN", "gder_say2", "Grno"}, {"SOZ2PUAN", "gder_soz2", "Grno"},
  };
  return a;
}

// Score fields in OssPuan order.
const char* const kPuanAlanlari[6] = {"SOZ1PUAN", "SAY1PUAN", "EA1PUAN",
                                      "SOZ2PUAN", "SAY2PUAN", "EA2PUAN"};
// Identity fields of the results row; s_no holds the exam number, the others a sheet field.
const char* const kKimlikAlanlari[7] = {"s_no", "Adi", "Grno", "DERNO", "KT", "Bolum", "Kimlik"};
// Index of Grno in both kKimlikAlanlari and kimlikSirasi_; it must move with them.
constexpr size_t kGrno = 2;

}  // namespace

OssDegerlendirmesi::OssDegerlendirmesi(const KabulSiklari& kabul) : kabul_(kabul) {
  const startup::OptikDuzeni& d = startup::OssOptikKaydi();
  auto sira = [&](const char* alan) { return size_t(d.AlanSirasi(alan)); };
  // Same order as kKimlikAlanlari. The leading 0 only fills the slot of s_no, which SatirYaz takes
  // from SinavNo().
  kimlikSirasi_ = {0,
                   sira("E_Adi"),
                   sira("E_GrNo"),
                   sira("E_Derno"),
                   size_t(d.kitapcikAlani),
                   sira("E_Bolum"),
                   sira("E_Kimlik")};
  // This block order, Say1, Soz1, Say2, Soz2, is shared by the key fields, the counts, the marked
  // strings and the first four nets.
  cevapSirasi_ = {sira("E_CevSay1"), sira("E_CevSoz1"), sira("E_CEVSAY2"), sira("E_CEVSOZ2")};
}

db::Recordset* OssDegerlendirmesi::SabitTablosu(startup::Oturum& o) const {
  return o.TabloSabit.get();
}

std::optional<short> OssDegerlendirmesi::SabitleriOku(const db::Recordset& satir) {
  if (!OssSabitleriniOku(satir, sabitler_)) return std::nullopt;
  return sabitler_.dy;
}

// Built from the same name tables that OssSabitleriniOku reads, so a name added to one of them is
// both listed and looked up.
QStringList OssDegerlendirmesi::SabitAlanlari() const {
  QStringList a = {QStringLiteral("dy")};
  for (const OssAltTest& t : OSSAltTestleri()) a << QString::fromLatin1(t.sayi);
  for (const auto* grup : {kOrt, kSap})
    for (size_t i = 0; i < 8; ++i) a << QString::fromLatin1(grup[i]);
  for (const auto* grup : {kAlt, kUst})
    for (size_t i = 0; i < 6; ++i) a << QString::fromLatin1(grup[i]);
  for (const char* s : kSecimler) a << QString::fromLatin1(s);
  return a;
}

std::vector<GerekliSabit> OssDegerlendirmesi::GerekliSabitler(const db::Recordset& satir) const {
  // The window stores an empty penalty as 0, no penalty: only a row never saved leaves it empty.
  std::vector<GerekliSabit> g = {CezaKutusu(satir)};
  // The question counts are taken from `satir`, not from sabitler_, so this does not depend on
  // SabitleriOku having run.
  for (GerekliSabit& k :
       AltTestSayiKutulari(satir, OSSAltTestleri(), OssAltTestAraliklari(OssSoruSayilari(satir)),
                           60, kOssIlkTestAltTestleri))
    g.push_back(std::move(k));
  return g;
}

// Judges sabitler_, so it means something only after SabitleriOku has succeeded.
QString OssDegerlendirmesi::SabitHatasi() const { return YontemHatasi(sabitler_); }

db::Database* OssDegerlendirmesi::VeriTabani(startup::Oturum& o) const {
  return o.VeriTabaniYgs.get();
}

db::Recordset* OssDegerlendirmesi::KagitTablosu(startup::Oturum& o) const {
  return o.TabloOSGECICI.get();
}

const startup::OptikDuzeni& OssDegerlendirmesi::OptikDuzeni() const {
  return startup::OssOptikKaydi();
}

db::Status OssDegerlendirmesi::SonucTablosuOlustur(db::Database& vt,
                                                   const QString& tabloAdi) const {
  return OSSTablosuOlustur(vt, tabloAdi);
}

QStringList OssDegerlendirmesi::SonucAlanlariniBul(const db::Recordset& t) {
  SonucAlanlari a(t);
  for (size_t i = 0; i < 7; ++i) kimlik_[i] = a.Bul(kKimlikAlanlari[i]);
  const char* toplamlar[4] = {"SAY1", "SOZ1", "SAY2", "SOZ2"};
  for (size_t b = 0; b < 4; ++b) sayimAlani_[b] = a.Uclu(toplamlar[b]);
  // Slots 0 to 3 hold the block totals and 4 to 24 the sub-tests, so sub-test 20 lands in slot 24.
  // KagitDegerlendir and SatirYaz use the same 4 + i offset.
  for (size_t i = 0; i < 21; ++i) sayimAlani_[4 + i] = a.Uclu(OSSAltTestleri()[i].kok);
  for (size_t p = 0; p < 6; ++p) puanAlani_[p] = a.Bul(kPuanAlanlari[p]);
  const char* isaretli[4] = {"C_Say1", "C_Soz1", "C_Say2", "C_Soz2"};
  const char* anahtar[4] = {"D_Say1", "D_Soz1", "D_Say2", "D_Soz2"};
  for (size_t b = 0; b < 4; ++b) {
    isaretliAlani_[b] = a.Bul(isaretli[b]);
    anahtarAlani_[b] = a.Bul(anahtar[b]);
  }
  return a.eksik;
}

db::Recordset* OssDegerlendirmesi::AnahtarTablosu(startup::Oturum& o) const {
  return o.TabloCevap.get();
}

// For booklet A the first block's key is made of Mat1A and then Fen1A. The order within a pair
// matters: HataliAnahtarYeri takes questions 1 to 30 as the first test and later ones as the
// second.
std::vector<QStringList> OssDegerlendirmesi::AnahtarAlanlari(QChar kitapcik) const {
  const QString x(kitapcik);
  return {{"Mat1" + x, "Fen1" + x},
          {"Tur1" + x, "Sos1" + x},
          {"Mat2" + x, "Fen2" + x},
          {"Tur2" + x, "Sos2" + x}};
}

// The ranges derive from the question counts in sabitler_, so the constants must be in place by
// now. Clearing the rows keeps satirlar_[n] aligned with the n-th sheet.
void OssDegerlendirmesi::KagitlaraHazirlan(size_t kagitSayisi) {
  araliklar_ = OssAltTestAraliklari(sabitler_.soruSayilari);
  satirlar_.clear();
  satirlar_.reserve(kagitSayisi);
}

QString OssDegerlendirmesi::HataliAnahtarYeri() const {
  // The two tests of each answer field, 30 questions each, in OssBlok order.
  static const char* const testler[4][2] = {{"Matematik-1", "Fen Bilimleri-1"},
                                            {"Türkçe-1", "Sosyal Bilimler-1"},
                                            {"Matematik-2", "Fen Bilimleri-2"},
                                            {"Türkçe-2", "Sosyal Bilimler-2"}};
  // Reads what the last count left in sayim_, so ask before another sheet is counted. The first
  // block with a positive hataliSoru wins: 37 in block 1 gives "Sosyal Bilimler-1 testinin 7.
  // sorusu", while 30 still belongs to Türkçe-1. With none, the result is empty.
  for (size_t b = 0; b < 4; ++b)
    if (const int soru = sayim_.bloklar[b].hataliSoru; soru > 0) {
      const bool ikinci = soru > 30;
      return QStringLiteral("%1 testinin %2. sorusu")
          .arg(QString::fromUtf8(testler[b][ikinci ? 1 : 0]))
          .arg(ikinci ? soru - 30 : soru);
    }
  return QString();
}

bool OssDegerlendirmesi::KagitDegerlendir(const startup::OptikKaydi& kagit,
                                          const Kitapcik& anahtar) {
  const std::array<QString, 4> cevaplar = {kagit[cevapSirasi_[0]], kagit[cevapSirasi_[1]],
                                           kagit[cevapSirasi_[2]], kagit[cevapSirasi_[3]]};
  const std::array<QString, 4> anahtarlar = {anahtar.bloklar[0], anahtar.bloklar[1],
                                             anahtar.bloklar[2], anahtar.bloklar[3]};
  // Leaves before a row is added, so satirlar_ holds only scored sheets, and sayim_ stays as it
  // was for HataliAnahtarYeri.
  if (!OSSCevapSay(cevaplar, anahtarlar, araliklar_, kabul_, sayim_)) return false;
  const OssNetleri net = OssNetHesapla(sayim_, sabitler_.dy);
  Satir& s = satirlar_.emplace_back();
  for (size_t b = 0; b < 4; ++b) {
    BlokSayimi& blok = sayim_.bloklar[b];
    s.sayim[b] = {(unsigned short)blok.toplam.dogru, (unsigned short)blok.toplam.yanlis};
    s.net[b] = float(net.toplam[b]);
    // Moved out because the row keeps the string; sayim_ is only the work area of the current
    // sheet.
    s.isaretli[b] = std::move(blok.isaretli);
  }
  for (int i = 0; i < 21; ++i) {
    const DogruYanlis d = sayim_.AltTest(i);
    s.sayim[size_t(4 + i)] = {(unsigned short)d.dogru, (unsigned short)d.yanlis};
    s.net[size_t(4 + i)] = float(net.altTest[size_t(i)]);
  }
  // Scores are worked out from net.grup, not from the float nets stored in the row.
  s.puan = OSSPuanHesapla(net.grup, sabitler_);
  // Only the address is kept, so the booklet must not be moved or destroyed before SatirYaz reads
  // it.
  s.anahtar = &anahtar;
  return true;
}

const std::vector<DereceAdimi>& OssDegerlendirmesi::DereceAdimlari() const {
  return OssSiralamasi();
}

// Gives one value per sheet in sheet order, for a score or for the group. Scores come from
// satirlar_, the group from the sheets themselves.
std::vector<db::Value> OssDegerlendirmesi::SiralamaDegerleri(
    const QString& alan, const std::vector<startup::OptikKaydi>& kagitlar) const {
  std::vector<db::Value> d;
  if (db::SameName(alan, kKimlikAlanlari[kGrno]))
    return GrupDegerleri(kagitlar, kimlikSirasi_[kGrno]);
  for (size_t p = 0; p < 6; ++p) {
    if (!db::SameName(alan, kPuanAlanlari[p])) continue;
    d.reserve(satirlar_.size());
    // An empty score still takes its place as a null value; skipping it would shift every later
    // sheet's value.
    for (const Satir& s : satirlar_) d.push_back(s.puan[p] ? db::Value(*s.puan[p]) : db::Value());
  }
  return d;
}

db::Status OssDegerlendirmesi::SatirYaz(db::Recordset& t, size_t n,
                                        const startup::OptikKaydi& kagit) {
  const Satir& r = satirlar_[n];
  SatirYazici y(t);
  // An empty identity value is not written at all, so its field is left as the new row has it.
  for (size_t i = 0; i < 7; ++i)
    if (const QString& v = i == 0 ? SinavNo() : kagit[kimlikSirasi_[i]]; !v.isEmpty())
      y.Yaz(kimlik_[i], v);
  for (size_t i = 0; i < 25; ++i) {
    y.Yaz(sayimAlani_[i][0], int(r.sayim[i][0]));
    y.Yaz(sayimAlani_[i][1], int(r.sayim[i][1]));
    y.Yaz(sayimAlani_[i][2], r.net[i]);
  }
  for (size_t b = 0; b < 4; ++b) {
    // Empty marks are stored as a single space, whereas an empty key is simply not written.
    y.Yaz(isaretliAlani_[b], r.isaretli[b].isEmpty() ? QStringLiteral(" ") : r.isaretli[b]);
    if (const QString& k = r.anahtar->bloklar[b]; !k.isEmpty()) y.Yaz(anahtarAlani_[b], k);
  }
  // An empty score is left unwritten, which keeps it distinct from a computed score of 0.
  for (size_t p = 0; p < 6; ++p)
    if (r.puan[p]) y.Yaz(puanAlani_[p], *r.puan[p]);
  return y.Durum();
}

// The evaluator lives for this one call, so no rows or constants carry over to the next run. It
// holds the session's KabulSiklari by reference, not a copy.
DegerlendirmeRaporu OSSDegerlendir(shell::Kabuk& kabuk, const DosyaSorusu& dosyaSor) {
  OssDegerlendirmesi oss(kabuk.Oturum().KabulSiklari);
  return oss.Calistir(kabuk, dosyaSor);
}

}  // namespace scoring
