/*
 * Evaluates TANI papers by supplying the exam's own steps to the Degerlendirme base, whose run
 * TaniDegerlendir starts. The constants row becomes members, each accepted paper becomes a Satir
 * in satirlar_, the ranking columns are drawn from those rows, and SatirYaz finally writes them
 * out. KagitDegerlendir therefore needs SabitleriOku and KagitlaraHazirlan done first, and
 * SatirYaz needs the field positions from SonucAlanlariniBul and the names from
 * YanTablolariHazirla. The lesson index of kDersler is shared by the per-lesson arrays and the key
 * blocks, so its order ties all steps together.
 */
#include "scoring/tani_degerlendirmesi.h"

#include <climits>
#include <cmath>
#include <limits>

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/basic.h"
#include "scoring/sabit_sayisi.h"
#include "scoring/tani_tablosu.h"
#include "shell/kabuk.h"
#include "startup/optik_kayit.h"
#include "startup/oturum.h"

namespace scoring {

namespace {

// Marks an empty result inside the plain float members of a row; Deger turns it into Null on the
// way out.
constexpr float kBos = std::numeric_limits<float>::quiet_NaN();

// A NaN must not reach the ranking: Karsilastir would find it equal to every number, which breaks
// the ordering std::sort needs. Null has a defined place, below every value.
db::Value Deger(float f) { return std::isnan(f) ? db::Value() : db::Value(f); }

// Per lesson, 1 to 4: the sheet's answers, the key field stem, the constants, the results fields.
struct TaniDersi {
  const char* cevap;    // E_CevTur
  const char* anahtar;  // TurCev (+ booklet)
  const char* soru;     // TurSS
  const char* katsayi;  // KAT1
  const char* ad;       // Ders1, the lesson's name
  const char* sayim;    // E_T (+ D, Y, N)
  const char* puan;     // E_TURPUAN
  const char* basari;   // turbas
  const char* isaret;   // E_CEVTUR
  const char* dAlani;   // DTUR
};
constexpr TaniDersi kDersler[kTaniDers] = {{"E_CevTur", "TurCev", "TurSS", "KAT1", "Ders1", "E_T",
                                            "E_TURPUAN", "turbas", "E_CEVTUR", "DTUR"},
                                           {"E_CevMat", "MatCev", "MatSS", "KAT2", "Ders2", "E_M",
                                            "E_MATPUAN", "matbas", "E_CEVMAT", "DMAT"},
                                           {"E_CevFen", "FenCev", "FenSS", "KAT3", "Ders3", "E_F",
                                            "E_FENPUAN", "fenbas", "E_CEVFEN", "DFEN"},
                                           {"E_CevSos", "SosCev", "SosSS", "KAT4", "Ders4", "E_S",
                                            "E_SOSPUAN", "sosbas", "E_CEVSOS", "DSOS"}};

// The four lessons and the total overall, then the lessons within the group, in the group
// index's order (as the index orders texts: letter case ignored).
const std::vector<DereceAdimi>& TaniSiralamasi() {
  // The group steps leave the comparison at its default, Harmanlama, so groups \"12a\" and \"12A\"
  // are ranked as one.
  static const std::vector<DereceAdimi> a = {
      {"E_FENPUAN", "der_fen", ""},        {"E_SOSPUAN", "der_sos", ""},
      {"E_MATPUAN", "der_mat", ""},        {"E_TURPUAN", "der_tur", ""},
      {"E_TOPPUAN", "der_top", ""},        {"E_FENPUAN", "gder_fen", "E_Grno"},
      {"E_MATPUAN", "gder_mat", "E_Grno"}, {"E_TURPUAN", "gder_tur", "E_Grno"},
      {"E_SOSPUAN", "gder_sos", "E_Grno"}};
  return a;
}

// The reader's TANI layout as the evaluation loads it: a line that ends before a lesson block or
// the group stores " " there, and before the booklet "A".
const startup::OptikDuzeni& TaniDegerlendirmeDuzeni() {
  // Built once, as a copy of the reader's layout with the blank rule added. The constructor's
  // cached positions and OptikDuzeni() must both come from this one layout, since papers are
  // indexed by those positions.
  static const startup::OptikDuzeni d = [] {
    startup::OptikDuzeni t = startup::TaniOptikKaydi();
    for (const char* a : {"E_Kt", "E_CevTur", "E_CevMat", "E_CevFen", "E_CevSos", "E_GrNo"})
      t.bosIseBosluk.push_back(t.AlanSirasi(QString::fromLatin1(a)));
    return t;
  }();
  return d;
}

}  // namespace

// Field positions are looked up by name once here, so that judging and writing a paper only index
// into it.
TaniDegerlendirmesi::TaniDegerlendirmesi(startup::Oturum& oturum)
    : oturum_(oturum), kabul_(oturum.KabulSiklari) {
  const startup::OptikDuzeni& d = TaniDegerlendirmeDuzeni();
  auto sira = [&](const char* alan) { return size_t(d.AlanSirasi(QString::fromLatin1(alan))); };
  adSirasi_ = size_t(d.adAlani);
  noSirasi_ = size_t(d.noAlani);
  ktSirasi_ = size_t(d.kitapcikAlani);
  tcSirasi_ = sira("E_TC");
  grupSirasi_ = sira("E_GrNo");
  for (size_t s = 0; s < size_t(kTaniDers); ++s) cevapSirasi_[s] = sira(kDersler[s].cevap);
}

DegerlendirmeMetinleri TaniDegerlendirmesi::Metinler() const {
  DegerlendirmeMetinleri m = Degerlendirme::Metinler();
  m.tamamlandi = QStringLiteral("Değerlendirilme işlemi tamamlandı. ");
  return m;
}

db::Recordset* TaniDegerlendirmesi::SabitTablosu(startup::Oturum& o) const {
  return o.TabloSabit7.get();
}

QStringList TaniDegerlendirmesi::SabitAlanlari() const {
  QStringList a = {QStringLiteral("DY")};
  for (const TaniDersi& d : kDersler)
    a << QString::fromLatin1(d.soru) << QString::fromLatin1(d.katsayi) << QString::fromLatin1(d.ad);
  return a;
}

// Fills the lesson members before it checks the penalty, so a nullopt return leaves them already
// overwritten. An empty count or weight does not fail the row; it stays empty and KagitDegerlendir
// leaves the results that depend on it empty.
std::optional<short> TaniDegerlendirmesi::SabitleriOku(const db::Recordset& satir) {
  for (size_t s = 0; s < size_t(kTaniDers); ++s) {
    const TaniDersi& d = kDersler[s];
    soru_[s] = SabitSayisi(satir, d.soru);
    katsayi_[s] = SabitSayisi(satir, d.katsayi);
    const db::Value ad = satir.Get(QString::fromLatin1(d.ad));
    dersAdi_[s] = db::IsNull(ad) ? QString() : ad.toString().trimmed();
  }
  const std::optional<double> dy = SabitSayisi(satir, "DY");
  const std::optional<short> dy16 = dy ? text::ToInteger16(*dy) : std::nullopt;
  if (!dy16) return std::nullopt;
  dy_ = *dy16;
  return dy_;
}

// Takes the lesson names from the row instead of dersAdi_, so it does not depend on SabitleriOku
// having run.
std::vector<GerekliSabit> TaniDegerlendirmesi::GerekliSabitler(const db::Recordset& satir) const {
  std::vector<GerekliSabit> g = {CezaKutusu(satir, "DY")};
  // Every lesson is judged over its 50 places whatever its count: the count gives the success
  // percentages, the weight the points.
  for (size_t s = 0; s < size_t(kTaniDers); ++s) {
    const TaniDersi& d = kDersler[s];
    const db::Value ad = satir.Get(QString::fromLatin1(d.ad));
    const QString dersAdi = db::IsNull(ad) ? QString() : ad.toString().trimmed();
    auto kutu = [&](const char* sutun) {
      // Lesson 1 named \"Türkçe\" gives \"1. Ders Soru Sayısı (Türkçe)\"; without a name the
      // bracket is left out.
      const QString k = QStringLiteral("%1. Ders %2").arg(s + 1).arg(QString::fromUtf8(sutun));
      return dersAdi.isEmpty() ? k : k + QStringLiteral(" (") + dersAdi + QLatin1Char(')');
    };
    g.push_back({kutu("Soru Sayısı"), SabitKutusuDurumu(satir, d.soru), int(s), {{1, kTaniSoru}},
                 QStringLiteral("dersin başarı yüzdesi boş kalacak.")});
    g.push_back({kutu("Katsayı"), SabitKutusuDurumu(satir, d.katsayi), int(s), {{1, kTaniSoru}},
                 QStringLiteral("dersin puanı herkes için 0 olacak.")});
  }
  return g;
}

db::Database* TaniDegerlendirmesi::VeriTabani(startup::Oturum& o) const {
  return o.VeriTabaniYgs.get();
}

db::Recordset* TaniDegerlendirmesi::KagitTablosu(startup::Oturum& o) const {
  return o.TabloTGecici.get();
}

const startup::OptikDuzeni& TaniDegerlendirmesi::OptikDuzeni() const {
  return TaniDegerlendirmeDuzeni();
}

db::Status TaniDegerlendirmesi::SonucTablosuOlustur(db::Database& vt,
                                                    const QString& tabloAdi) const {
  return TaniTablosuOlustur(vt, tabloAdi);
}

// Caches the positions SatirYaz writes to, so it has to run on the table that will receive the
// rows. The returned list is what the lookups gathered in `eksik`.
QStringList TaniDegerlendirmesi::SonucAlanlariniBul(const db::Recordset& t) {
  SonucAlanlari a(t);
  sNo_ = a.Bul("s_no");
  adi_ = a.Bul("E_Adi");
  grno_ = a.Bul("E_Grno");
  derno_ = a.Bul("E_DERNO");
  tc_ = a.Bul("E_TC");
  kt_ = a.Bul("E_KT");
  grupAdi_ = a.Bul("GrupAdi");
  for (size_t s = 0; s < size_t(kTaniDers); ++s) {
    const TaniDersi& d = kDersler[s];
    sayimAlani_[s] = a.Uclu(d.sayim);
    puanAlani_[s] = a.Bul(d.puan);
    basariAlani_[s] = a.Bul(d.basari);
    cevapAlani_[s] = a.Bul(d.isaret);
    anahtarAlani_[s] = a.Bul(d.dAlani);
  }
  toplamAlani_ = a.Bul("E_TOPPUAN");
  topbasAlani_ = a.Bul("topbas");
  return a.eksik;
}

QString TaniDegerlendirmesi::YanTablolariHazirla(db::Database& vt) {
  adlar_.Oku(&vt, oturum_.VeriTabaniDbs.get(), oturum_.ayarlar.IsimlerDosyadan);
  return QString();
}

db::Recordset* TaniDegerlendirmesi::AnahtarTablosu(startup::Oturum& o) const {
  return o.TabloCevap7.get();
}

// One single-field list per lesson, in kDersler order, because KagitDegerlendir takes block s of
// the key for lesson s. Booklet 'b' asks for \"TurCevB\", \"MatCevB\", \"FenCevB\" and
// \"SosCevB\".
std::vector<QStringList> TaniDegerlendirmesi::AnahtarAlanlari(QChar kitapcik) const {
  const QString x(kitapcik.toUpper());
  std::vector<QStringList> a;
  for (const TaniDersi& d : kDersler) a.push_back({QString::fromLatin1(d.anahtar) + x});
  return a;
}

// Rows of an earlier run must go, since SatirYaz finds a paper's row by its index alone.
void TaniDegerlendirmesi::KagitlaraHazirlan(size_t kagitSayisi) {
  satirlar_.clear();
  satirlar_.reserve(kagitSayisi);
}

// Describes the place the last KagitDegerlendir call stopped at, and is empty if it accepted the
// paper. Lesson index 1 without a name and question 12 give \"2. ders testinin 12. sorusu\".
QString TaniDegerlendirmesi::HataliAnahtarYeri() const {
  if (hataliDers_ < 0) return QString();
  const QString& ad = dersAdi_[size_t(hataliDers_)];
  return QStringLiteral("%1 testinin %2. sorusu")
      .arg(ad.isEmpty() ? QStringLiteral("%1. ders").arg(hataliDers_ + 1) : ad)
      .arg(sayim_[size_t(hataliDers_)].hataliSoru);
}

// Counts all four lessons before it stores anything, so a refused paper returns false and adds no
// row. An accepted one appends exactly one.
bool TaniDegerlendirmesi::KagitDegerlendir(const startup::OptikKaydi& kagit,
                                           const Kitapcik& anahtar) {
  static const std::vector<AltTestAraligi> tumu = {{1, kTaniSoru}};
  int hataliSoru = INT_MAX;
  hataliDers_ = -1;
  for (size_t s = 0; s < size_t(kTaniDers); ++s) {
    // A key stored narrower than its 50 places cancels the rest.
    QStringView k = anahtar.bloklar[s];
    // Declared outside the `if` because `k` may view its text until the lesson has been counted. A
    // key of 45 characters gets 5 blanks.
    QString dolu;
    if (k.size() < kTaniSoru) {
      dolu = k.toString() + QString(kTaniSoru - k.size(), QLatin1Char(' '));
      k = dolu;
    }
    // Question by question the lessons are judged in order: the lowest question stops.
    if (!BlokSay(kagit[cevapSirasi_[s]], k, kTaniSoru, tumu, kabul_, sayim_[s]) &&
        sayim_[s].hataliSoru < hataliSoru) {
      // The comparison is strict, so on the same question the earlier lesson is kept: question 12
      // in lessons 2 and 3 reports lesson 2, while question 5 in lesson 3 beats question 20 in
      // lesson 1.
      hataliSoru = sayim_[s].hataliSoru;
      hataliDers_ = int(s);
    }
  }
  if (hataliDers_ >= 0) return false;

  Satir& r = satirlar_.emplace_back();
  // Only a pointer is kept, and SatirYaz reads the blocks through it, so the key must outlive
  // satirlar_.
  r.anahtar = &anahtar;
  // The sums run in double and are narrowed once at the end, so the rounding of the stored floats
  // does not add up.
  double netToplam = 0, soruToplam = 0;
  std::optional<double> toplam = 0;
  bool sorularTam = true;
  for (size_t s = 0; s < size_t(kTaniDers); ++s) {
    const DogruYanlis& t = sayim_[s].toplam;
    // A lesson has kTaniSoru places, so either count fits an unsigned char.
    r.sayim[s] = {(unsigned char)t.dogru, (unsigned char)t.yanlis};
    const double net = Net(t.dogru, t.yanlis, dy_);
    r.net[s] = float(net);
    netToplam += net;
    // An empty coefficient leaves the lesson's points and the total empty; an empty or zero
    // count its percentage, and an empty one the overall percentage.
    if (katsayi_[s]) {
      const double puan = *katsayi_[s] * net;
      r.puan[s] = float(puan);
      if (toplam) *toplam += puan;
    } else {
      r.puan[s] = kBos;
      // Once reset, the total stays empty for the remaining lessons, because points are added only
      // while it holds a value.
      toplam.reset();
    }
    if (soru_[s]) {
      // A net of 15 out of 20 questions gives 75; a count of 0 would divide by zero and gives an
      // empty percentage.
      r.basari[s] = *soru_[s] == 0 ? kBos : float(100 * (net / *soru_[s]));
      soruToplam += *soru_[s];
    } else {
      r.basari[s] = kBos;
      sorularTam = false;
    }
  }
  r.toplam = toplam ? float(*toplam) : kBos;
  // Taken from the sums, not as a mean of the lesson percentages: nets totalling 90 over counts
  // totalling 180 give 50.
  r.topbas = sorularTam && soruToplam != 0 ? float(100 * (netToplam / soruToplam)) : kBos;
  return true;
}

const std::vector<DereceAdimi>& TaniDegerlendirmesi::DereceAdimlari() const {
  return TaniSiralamasi();
}

// Values come in paper order: the group from the papers, the scores from satirlar_. The columns
// line up only if every paper in `kagitlar` has its row there. An unknown field yields an empty
// column, which DereceleriHesapla refuses beside columns of another length.
std::vector<db::Value> TaniDegerlendirmesi::SiralamaDegerleri(
    const QString& alan, const std::vector<startup::OptikKaydi>& kagitlar) const {
  std::vector<db::Value> d;
  if (db::SameName(alan, "E_Grno")) return GrupDegerleri(kagitlar, grupSirasi_);
  auto sutun = [&](auto deger) {
    d.reserve(satirlar_.size());
    for (const Satir& s : satirlar_) d.push_back(Deger(deger(s)));
    return d;
  };
  if (db::SameName(alan, "E_TOPPUAN")) return sutun([](const Satir& s) { return s.toplam; });
  for (size_t p = 0; p < size_t(kTaniDers); ++p)
    if (db::SameName(alan, kDersler[p].puan))
      return sutun([p](const Satir& s) { return s.puan[p]; });
  return d;
}

// `kagit` must be the paper that produced row n: the texts come from it, the figures from
// satirlar_[n].
db::Status TaniDegerlendirmesi::SatirYaz(db::Recordset& t, size_t n,
                                         const startup::OptikKaydi& kagit) {
  const Satir& r = satirlar_[n];
  SatirYazici y(t);
  const QString& grup = kagit[grupSirasi_];
  const QString& no = kagit[noSirasi_];
  y.Metin(sNo_, SinavNo());
  if (oturum_.ayarlar.IsimlerDosyadan) {
    y.Metin(adi_, ListedekiAd(adlar_, grup, no));
  } else {
    y.Metin(adi_, kagit[adSirasi_]);
  }
  y.Metin(derno_, no);
  y.Metin(tc_, kagit[tcSirasi_]);
  y.Metin(kt_, kagit[ktSirasi_]);
  y.Metin(grno_, grup);
  const QString* grupAdi = adlar_.Grup(grup);
  // A group missing from the list is written as a single blank, not left out.
  y.Metin(grupAdi_, grupAdi ? *grupAdi : QStringLiteral(" "));
  for (size_t d = 0; d < size_t(kTaniDers); ++d) {
    y.Yaz(sayimAlani_[d][0], float(r.sayim[d][0]));
    y.Yaz(sayimAlani_[d][1], float(r.sayim[d][1]));
    y.Yaz(sayimAlani_[d][2], r.net[d]);
    y.Yaz(puanAlani_[d], Deger(r.puan[d]));
  }
  y.Yaz(toplamAlani_, Deger(r.toplam));
  for (size_t d = 0; d < size_t(kTaniDers); ++d) y.Yaz(basariAlani_[d], Deger(r.basari[d]));
  y.Yaz(topbasAlani_, Deger(r.topbas));
  for (size_t d = 0; d < size_t(kTaniDers); ++d) {
    y.Metin(cevapAlani_[d], kagit[cevapSirasi_[d]]);
    // The key goes out as stored; the blanks KagitDegerlendir adds to a short one stay local to
    // the counting.
    y.Metin(anahtarAlani_[d], r.anahtar->bloklar[d]);
  }
  // The writes above are not checked one by one; the writer's status stands for the whole row.
  return y.Durum();
}

// A fresh object for each run, so no constants, rows or positions carry over from an earlier
// evaluation.
DegerlendirmeRaporu TaniDegerlendir(shell::Kabuk& kabuk, const DosyaSorusu& dosyaSor) {
  TaniDegerlendirmesi tani(kabuk.Oturum());
  return tani.Calistir(kabuk, dosyaSor);
}

}  // namespace scoring
