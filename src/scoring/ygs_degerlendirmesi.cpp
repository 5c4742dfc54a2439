/*
 * Scores YGS sheets inside the shared run, which Calistir drives and for which the overrides here
 * supply tables, field names and the work on one sheet. SabitleriOku must fill sabitler_ before
 * KagitlaraHazirlan turns the question counts into sub-test ranges and a topic subject per
 * position. KagitDegerlendir then appends one Satir for each sheet it can judge and adds the
 * sheet's outcomes to the topic counts. SiralamaDegerleri reads those rows back for ranking, and
 * SatirYaz and YanSatirlariYaz write sheet n to the results and topic tables. Most arrays are
 * parallel and joined only by index, so their orders must change together.
 */
#include "scoring/ygs_degerlendirmesi.h"

#include <climits>

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "scoring/ygs_tablosu.h"
#include "shell/kabuk.h"
#include "startup/konu_tablolari.h"
#include "startup/oturum.h"

namespace scoring {

namespace {

// The YGS ranking table: the six overall ranks, then the six group ranks.
const std::vector<DereceAdimi>& YgsSiralamasi() {
  // Built on the first call and kept, so the returned reference stays valid. For k = 3 the two
  // loops give YGS3P ranked into der3 over all sheets and into gder3 within equal Grno.
  static const std::vector<DereceAdimi> a = [] {
    std::vector<DereceAdimi> v;
    for (int k = 1; k <= 6; ++k)
      v.push_back({QStringLiteral("YGS%1P").arg(k), QStringLiteral("der%1").arg(k), ""});
    for (int k = 1; k <= 6; ++k)
      v.push_back({QStringLiteral("YGS%1P").arg(k), QStringLiteral("gder%1").arg(k), "Grno"});
    return v;
  }();
  return a;
}

// The subjects of KonuY<no>, in the order a position's outcomes are counted.
enum KonuDers { DersFen = 0, DersMat, DersTur, DersSos };
// The order must be that of KonuDers, because ders_ holds those enum values and hands them to
// konular_.Say as the subject index.
std::vector<KonuDersi> YgsKonuDersleri() {
  return {{"Fen", "F"}, {"Mat", "M"}, {"Tur", "T"}, {"Sos", "S"}};
}

// Identity fields of the results row; s_no holds the exam number, the others a sheet field.
const char* const kKimlikAlanlari[7] = {"s_no", "Adi", "Grno", "DERNO", "KT", "Bolum", "Kimlik"};
// These two index both kKimlikAlanlari and kimlikSirasi_, so the two lists must keep the same
// order.
constexpr size_t kGrno = 2;
constexpr size_t kDerno = 3;
const char* const kPuanAlanlari[6] = {"YGS1P", "YGS2P", "YGS3P", "YGS4P", "YGS5P", "YGS6P"};
constexpr int kUzunluk = 100;  // positions of each answer string

}  // namespace

// Looks up the sheet field positions once, so that judging and writing a sheet use plain indexes.
YgsDegerlendirmesi::YgsDegerlendirmesi(const KabulSiklari& kabul)
    : kabul_(kabul), konular_(YgsKonuDersleri(), QStringLiteral("ABCDE"), 50) {
  const startup::OptikDuzeni& d = startup::YgsOptikKaydi();
  auto sira = [&](const char* alan) { return size_t(d.AlanSirasi(alan)); };
  // Slot 0 is only a filler for s_no, whose value comes from SinavNo() and not from the sheet.
  kimlikSirasi_ = {0,
                   sira("E_Adi"),
                   sira("E_GrNo"),
                   sira("E_Derno"),
                   size_t(d.kitapcikAlani),
                   sira("E_Bolum"),
                   sira("E_Kimlik")};
  cevapSirasi_ = {sira("E_CevSay1"), sira("E_CevSoz1")};
}

// Defined here, where recordset.h is included, because destroying madde_ needs the full
// db::Recordset type.
YgsDegerlendirmesi::~YgsDegerlendirmesi() = default;

db::Recordset* YgsDegerlendirmesi::SabitTablosu(startup::Oturum& o) const {
  return o.TabloSabit2.get();
}

QStringList YgsDegerlendirmesi::SabitAlanlari() const {
  QStringList a;
  for (const char* s : YgsSabitAlanlari()) a << QString::fromLatin1(s);
  return a;
}

// Clears the old message first, so that a reason from an earlier row is not shown for this one.
// sabitler_ is replaced only when the whole row could be read.
std::optional<short> YgsDegerlendirmesi::SabitleriOku(const db::Recordset& satir) {
  okumaHatasi_.clear();
  const std::optional<YgsSabitleri> c = YgsSabitleriniOku(satir, &okumaHatasi_);
  if (!c) return std::nullopt;
  sabitler_ = *c;
  return sabitler_.dy;
}

// Lists the penalty box first, then the boxes of the nine question counts, using the same ranges
// and rounded counts as the scoring.
std::vector<GerekliSabit> YgsDegerlendirmesi::GerekliSabitler(const db::Recordset& satir) const {
  std::vector<GerekliSabit> g = {CezaKutusu(satir)};
  // Matematik and Geometri share the Sayısal string's first test, Türkçe the Sözel one's.
  for (GerekliSabit& k :
       AltTestSayiKutulari(satir, YGSAltTestleri(), YgsAltTestAraliklari(YgsSoruSayilari(satir)),
                           kUzunluk, std::array<size_t, 2>{2, 1}))
    g.push_back(std::move(k));
  return g;
}

db::Database* YgsDegerlendirmesi::VeriTabani(startup::Oturum& o) const {
  return o.VeriTabaniYgs.get();
}

db::Recordset* YgsDegerlendirmesi::KagitTablosu(startup::Oturum& o) const {
  return o.TabloYGGecici.get();
}

const startup::OptikDuzeni& YgsDegerlendirmesi::OptikDuzeni() const {
  return startup::YgsOptikKaydi();
}

db::Status YgsDegerlendirmesi::SonucTablosuOlustur(db::Database& vt,
                                                   const QString& tabloAdi) const {
  return YGSTablosuOlustur(vt, tabloAdi);
}

// Slots 0 and 1 of sayimAlani_ are the two string totals and slots 2 to 10 the sub-tests, as in
// Satir::sayim; FIZ1, sub-test 2, lands in slot 4.
QStringList YgsDegerlendirmesi::SonucAlanlariniBul(const db::Recordset& t) {
  SonucAlanlari a(t);
  for (size_t i = 0; i < 7; ++i) kimlik_[i] = a.Bul(kKimlikAlanlari[i]);
  sayimAlani_[0] = a.Uclu("SAY1");
  sayimAlani_[1] = a.Uclu("SOZ1");
  for (size_t i = 0; i < 9; ++i) sayimAlani_[2 + i] = a.Uclu(YGSAltTestleri()[i].kok);
  for (size_t p = 0; p < 6; ++p) puanAlani_[p] = a.Bul(kPuanAlanlari[p]);
  isaretliAlani_ = {a.Bul("C_Say1"), a.Bul("C_Soz1")};
  anahtarAlani_ = {a.Bul("D_Say1"), a.Bul("D_Soz1")};
  return a.eksik;
}

// Returns an empty string on success, otherwise the message to show. madde_ is set only once the
// table is open, has its fields and has been emptied.
QString YgsDegerlendirmesi::YanTablolariHazirla(db::Database& vt) {
  const QString maddeAdi = QStringLiteral("MaddeY") + SinavNo();
  std::unique_ptr<db::Recordset> madde = vt.OpenRecordset(maddeAdi);
  if (!madde) {
    // The result of the creation is not looked at, since the second open tells whether there is a
    // table to use.
    startup::MaddeTablosuOlustur(vt, maddeAdi);
    madde = vt.OpenRecordset(maddeAdi);
  }
  if (!madde) return maddeAdi + QStringLiteral(" sonuç tablosu açılamadı ve oluşturulamadı.");
  if (const QStringList eksik = konular_.AlanlariBul(*madde); !eksik.isEmpty())
    return maddeAdi + QStringLiteral(" sonuç tablosunda eksik alanlar var: ") + eksik.join(", ");
  // Rows of an earlier evaluation of the same exam would otherwise stand beside the new ones.
  if (!TabloyuBosalt(*madde)) return maddeAdi + QStringLiteral(" boşaltılamadı.");
  madde_ = std::move(madde);
  // Made when the exam number was chosen; without it every question counts under "Diğer".
  std::unique_ptr<db::Recordset> kodlar = vt.OpenRecordset(QStringLiteral("KonuY") + SinavNo());
  konular_.KodlariOku(kodlar.get(), SinavNo().trimmed());
  return QString();
}

// Expects all sheets to be judged already, since the size of satirlar_ tells which one is last:
// with 3 rows the table is closed after n = 2, and a further call returns the error.
db::Status YgsDegerlendirmesi::YanSatirlariYaz(size_t n) {
  if (!madde_) return db::Status::Error(QStringLiteral("Konu sonuç tablosu açık değil."));
  const db::Status s = konular_.KagidinSatirlariniYaz(*madde_, n);
  if (n + 1 >= satirlar_.size()) madde_.reset();  // the last sheet: done with the table
  return s;
}

db::Recordset* YgsDegerlendirmesi::AnahtarTablosu(startup::Oturum& o) const {
  return o.TabloCevap2.get();
}

// The outer order is YgsBlok and the inner order the first and second fifty positions. Booklet B
// gives Mat1B and Fen1B for Sayısal, Tur1B and Sos1B for Sözel.
std::vector<QStringList> YgsDegerlendirmesi::AnahtarAlanlari(QChar kitapcik) const {
  const QString x(kitapcik);
  return {{"Mat1" + x, "Fen1" + x}, {"Tur1" + x, "Sos1" + x}};
}

// Must run after the constants are read and before the first sheet, as KagitDegerlendir relies on
// araliklar_, ders_ and an empty satirlar_.
void YgsDegerlendirmesi::KagitlaraHazirlan(size_t kagitSayisi) {
  araliklar_ = YgsAltTestAraliklari(sabitler_.soruSayilari);
  // The subject each position's outcome counts under: Matematik and Geometri under "Mat",
  // Fizik, Kimya, Biyoloji under "Fen"; Türkçe under "Tur", the Sosyal tests under "Sos".
  const signed char dersler[2][5] = {{DersMat, DersMat, DersFen, DersFen, DersFen},
                                     {DersTur, DersSos, DersSos, DersSos, -1}};
  // Positions count from 1 and ders_ from 0. With 33 Matematik and 7 Geometri questions, positions
  // 1 to 40 get DersMat and 41 to 50 stay -1, so they enter no topic count.
  for (size_t b = 0; b < 2; ++b)
    for (int p = 1; p <= kUzunluk; ++p) {
      signed char d = -1;
      for (size_t a = 0; a < araliklar_[b].size(); ++a)
        if (araliklar_[b][a].Icerir(p)) {
          d = dersler[b][a];
          break;
        }
      ders_[b][size_t(p - 1)] = d;
    }
  satirlar_.clear();
  satirlar_.reserve(kagitSayisi);
}

QString YgsDegerlendirmesi::HataliAnahtarYeri() const {
  // The two tests of each string, 50 positions each, in YgsBlok order.
  static const char* const testler[2][2] = {{"Matematik", "Fen Bilimleri"},
                                            {"Türkçe", "Sosyal Bilimler"}};
  // No string is at fault before the first failure or after a sheet that was judged.
  if (hataliBlok_ < 0) return QString();
  const int soru = sayim_[size_t(hataliBlok_)].hataliSoru;
  // Position 63 of Sayısal is reported as question 13 of Fen Bilimleri, while position 50 is still
  // question 50 of Matematik.
  const bool ikinci = soru > 50;
  return QStringLiteral("%1 testinin %2. sorusu")
      .arg(QString::fromUtf8(testler[hataliBlok_][ikinci ? 1 : 0]))
      .arg(ikinci ? soru - 50 : soru);
}

// Returns false, adding no row and no topic counts, when BlokSay fails on either string;
// hataliBlok_ then tells HataliAnahtarYeri which one to name.
bool YgsDegerlendirmesi::KagitDegerlendir(const startup::OptikKaydi& kagit,
                                          const Kitapcik& anahtar) {
  // Every position adds one character, so each marked string keeps its marks under their
  // questions.
  const BlokSecenekleri secenek{.araliksizBosluk = true};
  bool ok[2];
  // Both strings are counted even when the first fails, because the choice below compares the two
  // failing positions.
  for (size_t b = 0; b < 2; ++b)
    ok[b] = BlokSay(kagit[cevapSirasi_[b]], anahtar.bloklar[b], kUzunluk, araliklar_[b], kabul_,
                    sayim_[b], secenek);
  if (!ok[0] || !ok[1]) {
    // Position by position the Sayısal string is judged first: the lower position stops.
    const int say = ok[0] ? INT_MAX : sayim_[0].hataliSoru;
    // INT_MAX lets a string without a failure lose the comparison. Failures at 60 in Sayısal and
    // 12 in Sözel pick Sözel; equal positions pick Sayısal.
    const int soz = ok[1] ? INT_MAX : sayim_[1].hataliSoru;
    hataliBlok_ = say <= soz ? YgsSay : YgsSoz;
    return false;
  }
  hataliBlok_ = -1;

  // Joins the five Sayısal and four Sözel counts into the YGSAltTestleri order that YgsNetHesapla
  // expects.
  std::array<DogruYanlis, 9> altTest;
  for (size_t i = 0; i < 5; ++i) altTest[i] = sayim_[YgsSay].altTestler[i];
  for (size_t i = 0; i < 4; ++i) altTest[5 + i] = sayim_[YgsSoz].altTestler[i];
  const YgsNetleri net = YgsNetHesapla(altTest, sabitler_.dy);
  // Added only after both strings passed, so satirlar_ holds judged sheets in the order they came.
  Satir& s = satirlar_.emplace_back();
  for (size_t b = 0; b < 2; ++b) {
    const DogruYanlis& t = sayim_[b].toplam;
    s.sayim[b] = {(unsigned short)t.dogru, (unsigned short)t.yanlis};
    s.net[b] = float(net.toplam[b]);
    // Only the marked string is moved out; sonuclar must stay in sayim_ for the topic loop below.
    s.isaretli[b] = std::move(sayim_[b].isaretli);
  }
  for (size_t i = 0; i < 9; ++i) {
    s.sayim[2 + i] = {(unsigned short)altTest[i].dogru, (unsigned short)altTest[i].yanlis};
    s.net[2 + i] = float(net.altTest[i]);
  }
  // Scores are worked out from the double nets and narrowed to float once at the end, not from the
  // already narrowed s.net.
  const std::array<double, 6> puan =
      YGSPuanHesapla(sabitler_.formulmu, net.test, sabitler_.soruSayilari);
  for (size_t p = 0; p < 6; ++p) s.puan[p] = float(puan[p]);
  s.anahtar = &anahtar;

  // Topic counts, position by position: the Sayısal subject, then the Sözel one.
  const QString& kt = kagit[kimlikSirasi_[4]];
  // An empty booklet field is looked up as a null character, since kt[0] needs at least one
  // character.
  const int kitapcik = int(Kitapciklar().indexOf(kt.isEmpty() ? QChar() : kt[0]));
  // Called before the booklet check, so the topic counts begin as many sheets as satirlar_ has
  // rows.
  konular_.KagitBasla(kagit[kimlikSirasi_[kDerno]]);
  if (kitapcik < 0) return true;  // the run lets no such sheet through
  for (int p = 1; p <= kUzunluk; ++p) {
    // Topics are numbered per test of 50, so position 63 is question 13 of its subject.
    const int soru = p <= 50 ? p : p - 50;
    for (size_t b = 0; b < 2; ++b)
      if (const signed char d = ders_[b][size_t(p - 1)]; d >= 0)
        konular_.Say(kitapcik, soru, d, sayim_[b].sonuclar[size_t(p - 1)]);
  }
  return true;
}

const std::vector<DereceAdimi>& YgsDegerlendirmesi::DereceAdimlari() const {
  return YgsSiralamasi();
}

// Gives one value per sheet: the groups for Grno, or the float scores just as the row stores them,
// so YGS3P yields puan[2] of each row. Another name yields an empty list.
std::vector<db::Value> YgsDegerlendirmesi::SiralamaDegerleri(
    const QString& alan, const std::vector<startup::OptikKaydi>& kagitlar) const {
  std::vector<db::Value> d;
  if (db::SameName(alan, kKimlikAlanlari[kGrno]))
    return GrupDegerleri(kagitlar, kimlikSirasi_[kGrno]);
  for (size_t p = 0; p < 6; ++p) {
    if (!db::SameName(alan, kPuanAlanlari[p])) continue;
    d.reserve(satirlar_.size());
    for (const Satir& s : satirlar_) d.push_back(s.puan[p]);
  }
  return d;
}

// Row n of satirlar_ and `kagit` must belong to the same sheet, as the scores come from the one
// and the identity from the other.
db::Status YgsDegerlendirmesi::SatirYaz(db::Recordset& t, size_t n,
                                        const startup::OptikKaydi& kagit) {
  const Satir& r = satirlar_[n];
  SatirYazici y(t);
  // Empty identity values are not written, which leaves those fields as the new row has them.
  for (size_t i = 0; i < 7; ++i)
    if (const QString& v = i == 0 ? SinavNo() : kagit[kimlikSirasi_[i]]; !v.isEmpty())
      y.Yaz(kimlik_[i], v);
  for (size_t i = 0; i < 11; ++i) {
    y.Yaz(sayimAlani_[i][0], int(r.sayim[i][0]));
    y.Yaz(sayimAlani_[i][1], int(r.sayim[i][1]));
    y.Yaz(sayimAlani_[i][2], r.net[i]);
  }
  for (size_t b = 0; b < 2; ++b) {
    // An empty marked string is stored as one space, whereas an empty key is not written at all.
    y.Yaz(isaretliAlani_[b], r.isaretli[b].isEmpty() ? QStringLiteral(" ") : r.isaretli[b]);
    if (const QString& k = r.anahtar->bloklar[b]; !k.isEmpty()) y.Yaz(anahtarAlani_[b], k);
  }
  for (size_t p = 0; p < 6; ++p) y.Yaz(puanAlani_[p], r.puan[p]);
  // The single writes are not checked one by one; the writer's status at the end stands for the
  // whole row.
  return y.Durum();
}

// The evaluation object lives for one run, so no rows or counts carry over to the next.
DegerlendirmeRaporu YGSDegerlendir(shell::Kabuk& kabuk, const DosyaSorusu& dosyaSor) {
  YgsDegerlendirmesi ygs(kabuk.Oturum().KabulSiklari);
  return ygs.Calistir(kabuk, dosyaSor);
}

}  // namespace scoring
