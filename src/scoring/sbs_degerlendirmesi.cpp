/*
 * Supplies the SBS steps of the shared evaluation run: which tables to use, how to judge a sheet
 * and how to write its row. SabitleriOku must come first, since it fills the constants and unit
 * ranges that KagitDegerlendir uses. SonucAlanlariniBul then finds the result positions, and
 * YanTablolariHazirla opens the topic table and asks for the extra points. KagitDegerlendir
 * appends one Satir per accepted sheet, SiralamaDegerleri reads those rows as columns for ranking,
 * and SatirYaz and YanSatirlariYaz write them by the same index. Subjects are addressed throughout
 * by their place in kDersler.
 */
#include "scoring/sbs_degerlendirmesi.h"

#include <climits>
#include <cmath>
#include <limits>

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/basic.h"
#include "platform/text/turkish.h"
#include "platform/ui/dialogs.h"
#include "shell/kabuk.h"
#include "startup/duzenler.h"
#include "startup/konu_tablolari.h"
#include "startup/oturum.h"
#include "startup/sbs_tablosu.h"

namespace scoring {

namespace {

// Marks a value that stays empty, so that a row can hold plain floats. NaN is unequal even to
// itself, so test it with std::isnan, as Deger does when it turns it into an empty database value.
constexpr float kBos = std::numeric_limits<float>::quiet_NaN();

db::Value Deger(float f) { return std::isnan(f) ? db::Value() : db::Value(f); }
float Tek(const std::optional<double>& d) { return d ? float(*d) : kBos; }

// Per subject, in subject order: the sheet's answers, the key field stem, the results fields.
struct SbsDersi {
  const char* cevap;    // E_CEVFEN
  const char* anahtar;  // FenCev (+ booklet)
  const char* sayim;    // E_F (+ D, Y, N)
  const char* puan;     // E_FENPUAN (+ T for TM)
  const char* basari;   // fenbas
  const char* dAlani;   // DFEN
  const char* konu;     // Fen (+ booklet, in Konu<no>)
  const char* yedek;    // the catch-all topic code
  const char* ad;       // as the key-error message names it
  const char* kutu;     // its question count, as the constants window labels it
};
// The order is a shared index into sayim_, sabitler_.ders, the key blocks and the topic subjects.
// The first four have units and match kUniteKoku; the foreign language must stay last, because the
// unit loops stop before it.
constexpr SbsDersi kDersler[kSbsDers] = {
    {"E_CEVFEN", "FenCev", "E_F", "E_FENPUAN", "fenbas", "DFEN", "Fen", "F", "Fen Bilgisi", "Fen Bilgisi Soru Sayısı"},
    {"E_CEVMAT", "MatCev", "E_M", "E_MATPUAN", "matbas", "DMAT", "Mat", "M", "Matematik", "Matematik Soru Sayısı"},
    {"E_CEVTUR", "TurCev", "E_T", "E_TURPUAN", "turbas", "DTUR", "Tur", "T", "Türkçe", "Türkçe Soru Sayısı"},
    {"E_CEVSOS", "SosCev", "E_S", "E_SOSPUAN", "sosbas", "DSOS", "Sos", "S", "Sosyal Bilgiler", "Sosyal Soru Sayısı"},
    {"E_CEVING", "IngCev", "E_I", "E_INGPUAN", "ingbas", "DING", "Ing", "I", "Yabancı Dil", "Y. Dil Soru Sayısı"}};
const char* const kUniteKoku[4] = {"fen", "mat", "tur", "sos"};

// Keeps the order of kDersler, because KagitDegerlendir passes the subject's index to
// konular_.Say.
std::vector<KonuDersi> SbsKonuDersleri() {
  std::vector<KonuDersi> d;
  for (const SbsDersi& s : kDersler) d.push_back({s.konu, s.yedek});
  return d;
}

// The fourteen ranks in the order they have always been given: the overall ranks, the group
// ranks, then the TM total's two.
const std::vector<DereceAdimi>& SbsSiralamasi() {
  // An empty third entry ranks over all sheets, E_Grno within the group. A score field named here
  // must also be known to SiralamaDegerleri, which returns an empty column for a name it does not
  // recognise.
  static const std::vector<DereceAdimi> a = {
      {"E_FENPUAN", "der_fen", ""},        {"E_SOSPUAN", "der_sos", ""},
      {"E_MATPUAN", "der_mat", ""},        {"E_TURPUAN", "der_tur", ""},
      {"E_INGPUAN", "der_ing", ""},        {"E_TOPPUAN", "der_top", ""},
      {"E_TOPPUAN", "gder_top", "E_Grno"}, {"E_FENPUAN", "gder_fen", "E_Grno"},
      {"E_MATPUAN", "gder_mat", "E_Grno"}, {"E_TURPUAN", "gder_tur", "E_Grno"},
      {"E_SOSPUAN", "gder_sos", "E_Grno"}, {"E_INGPUAN", "gder_ing", "E_Grno"},
      {"E_TOPPUANT", "E_Top_Der", ""},     {"E_TOPPUANT", "E_Top_Gr_Der", "E_Grno"}};
  return a;
}

}  // namespace

SbsDegerlendirmesi::SbsDegerlendirmesi(startup::Oturum& oturum, QWidget* pencere)
    : oturum_(oturum),
      pencere_(pencere),
      kabul_(oturum.KabulSiklari),
      konular_(SbsKonuDersleri(), QStringLiteral("AB"), kSbsSoru) {
  // Positions are looked up by name once here, so the work per sheet is plain indexing.
  const startup::OptikDuzeni& d = startup::SbsOptikKaydi();
  auto sira = [&](const char* alan) { return size_t(d.AlanSirasi(alan)); };
  adSirasi_ = size_t(d.adAlani);
  noSirasi_ = size_t(d.noAlani);
  ktSirasi_ = size_t(d.kitapcikAlani);
  grupSirasi_ = sira("E_GrNo");
  // Must keep the order of kimlik_ in SonucAlanlariniBul, as SatirYaz copies one to the other by
  // index. It also reads ktSirasi_, which therefore has to be set before it.
  kimlikSirasi_ = {sira("E_Gr2"), sira("E_TelNo"), sira("E_TC"), ktSirasi_};
  for (size_t s = 0; s < size_t(kSbsDers); ++s) cevapSirasi_[s] = sira(kDersler[s].cevap);
}

SbsDegerlendirmesi::~SbsDegerlendirmesi() = default;

DegerlendirmeMetinleri SbsDegerlendirmesi::Metinler() const {
  DegerlendirmeMetinleri m = Degerlendirme::Metinler();
  m.tamamlandi = QStringLiteral("Değerlendirilme işlemi tamamlandı. ");
  return m;
}

db::Recordset* SbsDegerlendirmesi::SabitTablosu(startup::Oturum& o) const {
  return o.TabloSabit1.get();
}

QStringList SbsDegerlendirmesi::SabitAlanlari() const {
  QStringList a;
  for (const char* s : SbsSabitAlanlari()) a << QString::fromLatin1(s);
  return a;
}

std::optional<short> SbsDegerlendirmesi::SabitleriOku(const db::Recordset& satir) {
  const std::optional<SbsSabitleri> c = SbsSabitleriniOku(satir);
  // On failure the members keep their former values and the caller gets nullopt.
  if (!c) return std::nullopt;
  sabitler_ = *c;
  // The unit ranges are derived from the constants, so they have to be rebuilt whenever sabitler_
  // changes.
  uniteler_ = SbsUniteAraliklari(sabitler_);
  return sabitler_.dy;
}

std::vector<GerekliSabit> SbsDegerlendirmesi::GerekliSabitler(const db::Recordset& satir) const {
  // Lists the penalty box first, then the score bounds, then the question counts. Bounds carry -1
  // where a count carries its subject's index, and they have no warning text of their own.
  std::vector<GerekliSabit> g = {CezaKutusu(satir)};
  for (const SbsSiniri& s : SbsSinirlari())
    g.push_back({QString::fromUtf8(s.kutu), SabitKutusuDurumu(satir, s.alan), -1, {}, QString()});
  // Every subject is judged over its 30 positions whatever its count; the count gives the
  // success percentages.
  for (size_t s = 0; s < size_t(kSbsDers); ++s)
    g.push_back({QString::fromUtf8(kDersler[s].kutu),
                 SabitKutusuDurumu(satir, SbsSoruSayisiAlani(s)),
                 int(s),
                 {{1, kSbsSoru}},
                 QStringLiteral("dersin başarı yüzdesi boş kalacak.")});
  return g;
}

db::Database* SbsDegerlendirmesi::VeriTabani(startup::Oturum& o) const {
  return o.VeriTabaniYgs.get();
}

db::Recordset* SbsDegerlendirmesi::KagitTablosu(startup::Oturum& o) const {
  return o.TabloFNGECICI.get();
}

const startup::OptikDuzeni& SbsDegerlendirmesi::OptikDuzeni() const {
  return startup::SbsOptikKaydi();
}

db::Status SbsDegerlendirmesi::SonucTablosuOlustur(db::Database& vt,
                                                   const QString& tabloAdi) const {
  return startup::SBSTablosuOlustur(vt, tabloAdi);
}

QStringList SbsDegerlendirmesi::SonucAlanlariniBul(const db::Recordset& t) {
  // Every field of the layout, each at its place: the lists and cards read the unit counts by
  // position.
  const db::TableDef duzen = startup::SbsSonucDuzeni(t.TableName());
  // Missing fields are returned by name; fields that exist at another place only set siraBozuk_,
  // which YanTablolariHazirla turns into an error message. The flag is a member, so it is cleared
  // first in case an earlier table set it.
  QStringList eksik;
  siraBozuk_ = false;
  for (size_t i = 0; i < duzen.fields.size(); ++i) {
    const int p = t.FieldPosition(duzen.fields[i].name);
    if (p < 0)
      eksik << duzen.fields[i].name;
    else if (p != int(i))
      siraBozuk_ = true;
  }
  // A field that is absent leaves a negative position behind, so the positions are fit for
  // SatirYaz only when the returned list is empty.
  auto bul = [&](const QString& alan) { return t.FieldPosition(alan); };
  sNo_ = bul("s_no");
  adi_ = bul("E_Adi");
  grupAdi_ = bul("GrupAdi");
  grno_ = bul("E_Grno");
  derno_ = bul("E_DERNO");
  kimlik_ = {bul("E_Gr2"), bul("E_TelNo"), bul("E_TC"), bul("E_KT")};
  for (size_t s = 0; s < size_t(kSbsDers); ++s) {
    const SbsDersi& d = kDersler[s];
    const QString kok = QString::fromLatin1(d.sayim);
    sayimAlani_[s] = {bul(kok + "D"), bul(kok + "Y"), bul(kok + "N")};
    mfAlani_[s] = bul(d.puan);
    tmAlani_[s] = bul(QString::fromLatin1(d.puan) + "T");
    basariAlani_[s] = bul(d.basari);
    cevapAlani_[s] = bul(d.cevap);
    anahtarAlani_[s] = bul(d.dAlani);
  }
  mfToplamAlani_ = bul("E_TOPPUAN");
  tmToplamAlani_ = bul("E_TOPPUANT");
  topbasAlani_ = bul("topbas");
  for (size_t u = 0; u < 12; ++u) {
    // Twelve units, three for each of four subjects: u = 7 gives 7 / 3 = 2 and 7 % 3 + 1 = 2,
    // hence the fields tur2d, tur2y and tur2n.
    const QString kok = QString::fromLatin1(kUniteKoku[u / 3]) + QString::number(u % 3 + 1);
    uniteAlani_[u] = {bul(kok + "d"), bul(kok + "y"), bul(kok + "n")};
  }
  return eksik;
}

// Returns an empty string on success, otherwise the message to show. The field order is checked
// first, before a table is emptied or the user is asked anything.
QString SbsDegerlendirmesi::YanTablolariHazirla(db::Database& vt) {
  if (siraBozuk_) return SonucTabloAdi() + QStringLiteral(" sonuç tablosunun alan sırası bozuk.");

  const QString maddeAdi = QStringLiteral("Madde") + SinavNo();
  std::unique_ptr<db::Recordset> madde = vt.OpenRecordset(maddeAdi);
  if (!madde) {
    startup::MaddeTablosuOlustur(vt, maddeAdi);
    // Opening again is what tells whether the creation worked.
    madde = vt.OpenRecordset(maddeAdi);
  }
  if (!madde) return maddeAdi + QStringLiteral(" sonuç tablosu açılamadı ve oluşturulamadı.");
  // Fields are located before the table is emptied, so a table with missing fields keeps its rows.
  if (const QStringList eksik = konular_.AlanlariBul(*madde); !eksik.isEmpty())
    return maddeAdi + QStringLiteral(" sonuç tablosunda eksik alanlar var: ") + eksik.join(", ");
  // Old rows have to go, or a second evaluation of the same exam would add its topic counts to
  // those of the first.
  if (!TabloyuBosalt(*madde)) return maddeAdi + QStringLiteral(" boşaltılamadı.");
  // Handed to the member only after the checks passed; YanSatirlariYaz takes a null madde_ as "not
  // open".
  madde_ = std::move(madde);
  // Made when the exam number was chosen; without it every question counts under "Diğer".
  std::unique_ptr<db::Recordset> kodlar = vt.OpenRecordset(QStringLiteral("Konu") + SinavNo());
  // kodlar may be null here, when the exam has no topic code table.
  konular_.KodlariOku(kodlar.get(), SinavNo().trimmed());

  // Group names, and the students' names when the settings take them from the list.
  adlar_.Oku(&vt, oturum_.VeriTabaniDbs.get(), oturum_.ayarlar.IsimlerDosyadan);

  // Extra points: asked until they are a number; Cancel and an empty answer give none.
  ilave_ = 0;
  // Text that does not parse as a number asks again, while Cancel or a blank answer leaves the
  // loop with ilave_ still 0.
  for (;;) {
    const std::optional<QString> cevap =
        ui::Dialogs().Input(pencere_, QStringLiteral("Toplam puanlara ilave edilecek puan = "),
                            QStringLiteral("OKS"), QStringLiteral("0"));
    if (!cevap || cevap->trimmed().isEmpty()) break;
    if (const std::optional<double> v = text::ParseFormNumber(*cevap)) {
      ilave_ = *v;
      break;
    }
  }
  return QString();
}

db::Status SbsDegerlendirmesi::YanSatirlariYaz(size_t n) {
  if (!madde_) return db::Status::Error(QStringLiteral("Konu sonuç tablosu açık değil."));
  const db::Status s = konular_.KagidinSatirlariniYaz(*madde_, n);
  // With 30 sheets the table closes after n = 29, whether or not that write succeeded. Rows must
  // therefore be written in ascending order, since a call after the last one returns the error
  // above.
  if (n + 1 >= satirlar_.size()) madde_.reset();  // the last sheet: done with the table
  return s;
}

db::Recordset* SbsDegerlendirmesi::AnahtarTablosu(startup::Oturum& o) const {
  return o.TabloCevap1.get();
}

std::vector<QStringList> SbsDegerlendirmesi::AnahtarAlanlari(QChar kitapcik) const {
  // Booklets "a" and "A" both read FenCevA. The fields follow kDersler, which KagitDegerlendir
  // relies on when it takes bloklar[s] as the key of subject s.
  const QString x(kitapcik.toUpper());
  std::vector<QStringList> a;
  for (const SbsDersi& d : kDersler) a.push_back({QString::fromLatin1(d.anahtar) + x});
  return a;
}

void SbsDegerlendirmesi::KagitlaraHazirlan(size_t kagitSayisi) {
  // Rows are found by sheet index later, so leftovers of an earlier run would shift every sheet.
  satirlar_.clear();
  satirlar_.reserve(kagitSayisi);
  kagitHatasi_.clear();
}

QString SbsDegerlendirmesi::HataliAnahtarYeri() const {
  // Describes the sheet judged last, from hataliDers_ and sayim_, so ask before the next sheet is
  // judged. It is empty when the sheet stopped for another reason, such as equal bounds.
  if (hataliDers_ < 0) return QString();
  return QStringLiteral("%1 testinin %2. sorusu")
      .arg(QString::fromUtf8(kDersler[hataliDers_].ad))
      .arg(sayim_[size_t(hataliDers_)].hataliSoru);
}

// Judges one sheet and appends its row only when it returns true. On false either hataliDers_
// names the subject with the faulty key or kagitHatasi_ holds the message. Sheets must come in
// order, because the row's index is later taken as the sheet's number.
bool SbsDegerlendirmesi::KagitDegerlendir(const startup::OptikKaydi& kagit,
                                          const Kitapcik& anahtar) {
  // Every subject over its 30 positions, whatever its question count: the key is blank past it.
  static const std::vector<AltTestAraligi> tumu = {{1, kSbsSoru}};
  int hataliSoru = INT_MAX;
  hataliDers_ = -1;
  // All five subjects are counted even after a failure, since a later one may fail at a lower
  // question. On a tie the earlier subject stays: faults at Fen 12, Mat 7 and Tur 7 report Mat 7.
  for (size_t s = 0; s < size_t(kSbsDers); ++s)
    if (!BlokSay(kagit[cevapSirasi_[s]], anahtar.bloklar[s], kSbsSoru, tumu, kabul_, sayim_[s]) &&
        sayim_[s].hataliSoru < hataliSoru) {
      // Question by question the subjects are matched in order: the lowest question stops.
      hataliSoru = sayim_[s].hataliSoru;
      hataliDers_ = int(s);
    }
  if (hataliDers_ >= 0) return false;
  const SbsSabitleri& c = sabitler_;
  // Equal bounds leave no span to place a total in. Both pairs are checked before the row is
  // appended, so a refused sheet leaves no half-filled row behind.
  if (c.ebMf - c.ekMf == 0) {
    kagitHatasi_ = QStringLiteral("En Küçük ve En Büyük MF_ASP değerlerini kontrol edin");
    return false;
  }
  if (c.ebTm - c.ekTm == 0) {
    kagitHatasi_ = QStringLiteral("En Küçük ve En Büyük TM_ASP değerlerini kontrol edin");
    return false;
  }

  Satir& r = satirlar_.emplace_back();
  r.anahtar = &anahtar;
  double mf = 0, tm = 0, netToplam = 0, soruToplam = 0;
  for (size_t s = 0; s < size_t(kSbsDers); ++s) {
    const DogruYanlis& t = sayim_[s].toplam;
    const SbsDersSabiti& d = c.ders[s];
    // A subject has 30 positions, so both counts fit an unsigned char.
    r.sayim[s] = {(unsigned char)t.dogru, (unsigned char)t.yanlis};
    const double net = Net(t.dogru, t.yanlis, c.dy);
    r.net[s] = float(net);
    // A subject without a deviation has no points and adds nothing to the sums.
    const std::optional<double> pMf = SbsDersPuani(net, d, d.mf);
    const std::optional<double> pTm = SbsDersPuani(net, d, d.tm);
    r.mf[s] = Tek(pMf);
    r.tm[s] = Tek(pTm);
    mf += pMf.value_or(0);
    tm += pTm.value_or(0);
    // A net of 15 in 20 questions gives 75; a question count of 0 leaves the field empty instead
    // of dividing by it.
    r.basari[s] = d.soru == 0 ? kBos : float((net / d.soru) * 100);
    netToplam += net;
    soruToplam += d.soru;
  }
  r.mfToplam = Tek(SbsToplamPuan(mf, c.ekMf, c.ebMf, ilave_));
  r.tmToplam = Tek(SbsToplamPuan(tm, c.ekTm, c.ebTm, ilave_));
  // Weighted by question counts, not the mean of the subject percentages: 15 of 20 and 5 of 10
  // give 20 / 30, about 66.7, where the mean would be 62.5.
  r.topbas = soruToplam == 0 ? kBos : float((netToplam / soruToplam) * 100);

  // Units and topics from each position's outcome; booklet "A" or "a" reads the A limits and
  // codes, any other booklet the B ones.
  const QString& kt = kagit[ktSirasi_];
  // An empty booklet also counts as B; the emptiness test has to precede kt[0], which needs at
  // least one character.
  const int kitapcik = !kt.isEmpty() && kt[0].toUpper() == QLatin1Char('A') ? 0 : 1;
  // Indexed by 3 * subject + unit, then 0 for right and 1 for wrong, the same numbering as
  // uniteAlani_.
  std::array<std::array<int, 2>, 12> unite{};
  for (size_t s = 0; s < 4; ++s)
    for (size_t q = 0; q < size_t(kSbsSoru); ++q) {
      const SoruSonucu sonuc = sayim_[s].sonuclar[q];
      if (sonuc == SoruSonucu::Yok) continue;
      // One bit per unit, so a question can belong to several: a value of 5 (binary 101) counts it
      // in units 1 and 3, and the units of a subject may add up to more than its total.
      const unsigned char birimler = uniteler_[size_t(kitapcik)][s][q];
      for (size_t k = 0; k < 3; ++k)
        if (birimler & (1u << k)) ++unite[3 * s + k][sonuc == SoruSonucu::Dogru ? 0 : 1];
    }
  for (size_t u = 0; u < 12; ++u) {
    r.unite[u] = {(unsigned char)unite[u][0], (unsigned char)unite[u][1]};
    // Each unit gets its own net, held at 0 on its own, so unit nets need not add up to the
    // subject's net.
    r.uniteNet[u] = float(Net(unite[u][0], unite[u][1], c.dy));
  }
  // Starts the sheet's topic counts under its student number and has to come before the first Say.
  konular_.KagitBasla(kagit[noSirasi_]);
  // Say takes question numbers from 1, while sonuclar is indexed from 0.
  for (int q = 1; q <= kSbsSoru; ++q)
    for (size_t s = 0; s < size_t(kSbsDers); ++s)
      konular_.Say(kitapcik, q, int(s), sayim_[s].sonuclar[size_t(q - 1)]);
  return true;
}

const std::vector<DereceAdimi>& SbsDegerlendirmesi::DereceAdimlari() const {
  return SbsSiralamasi();
}

std::vector<db::Value> SbsDegerlendirmesi::SiralamaDegerleri(
    const QString& alan, const std::vector<startup::OptikKaydi>& kagitlar) const {
  std::vector<db::Value> d;
  // Groups come from the sheets, as the rows do not hold them; the other columns come from
  // satirlar_. Both have to be in the same sheet order for scores and groups to pair up.
  if (db::SameName(alan, "E_Grno")) return GrupDegerleri(kagitlar, grupSirasi_);
  auto sutun = [&](auto deger) {
    d.reserve(satirlar_.size());
    for (const Satir& s : satirlar_) d.push_back(Deger(deger(s)));
    return d;
  };
  if (db::SameName(alan, "E_TOPPUAN")) return sutun([](const Satir& s) { return s.mfToplam; });
  if (db::SameName(alan, "E_TOPPUANT")) return sutun([](const Satir& s) { return s.tmToplam; });
  // Subject fields stand for the MF points; the TM points of single subjects are not offered for
  // ranking.
  for (size_t p = 0; p < size_t(kSbsDers); ++p)
    if (db::SameName(alan, kDersler[p].puan)) return sutun([p](const Satir& s) { return s.mf[p]; });
  return d;
}

db::Status SbsDegerlendirmesi::SatirYaz(db::Recordset& t, size_t n,
                                        const startup::OptikKaydi& kagit) {
  // n and kagit must belong to the same sheet, since the row holds the results and kagit the
  // texts.
  const Satir& r = satirlar_[n];
  SatirYazici y(t);
  const QString& grup = kagit[grupSirasi_];
  const QString& no = kagit[noSirasi_];
  y.Metin(sNo_, SinavNo());
  // The name comes from the student list, looked up by group and number, or else from the sheet
  // itself.
  if (oturum_.ayarlar.IsimlerDosyadan) {
    y.Metin(adi_, ListedekiAd(adlar_, grup, no));
  } else {
    y.Metin(adi_, kagit[adSirasi_]);
  }
  // A group without a stored name gives a null pointer, and a single space is written for it.
  const QString* grupAdi = adlar_.Grup(grup);
  y.Metin(grupAdi_, grupAdi ? *grupAdi : QStringLiteral(" "));
  y.Metin(grno_, grup);
  y.Metin(derno_, no);
  for (size_t i = 0; i < 4; ++i) y.Metin(kimlik_[i], kagit[kimlikSirasi_[i]]);
  for (size_t d = 0; d < size_t(kSbsDers); ++d) {
    y.Yaz(sayimAlani_[d][0], float(r.sayim[d][0]));
    y.Yaz(sayimAlani_[d][1], float(r.sayim[d][1]));
    // Nets are written directly because Net yields a number in every case; points and percentages
    // may be NaN and go through Deger to become empty.
    y.Yaz(sayimAlani_[d][2], r.net[d]);
    y.Metin(cevapAlani_[d], kagit[cevapSirasi_[d]]);
    y.Yaz(mfAlani_[d], Deger(r.mf[d]));
    y.Yaz(tmAlani_[d], Deger(r.tm[d]));
    y.Yaz(basariAlani_[d], Deger(r.basari[d]));
    // The key this sheet was judged by is stored beside its answers, read through the pointer kept
    // in the row.
    y.Metin(anahtarAlani_[d], r.anahtar->bloklar[d]);
  }
  y.Yaz(mfToplamAlani_, Deger(r.mfToplam));
  y.Yaz(tmToplamAlani_, Deger(r.tmToplam));
  y.Yaz(topbasAlani_, Deger(r.topbas));
  for (size_t u = 0; u < 12; ++u) {
    y.Yaz(uniteAlani_[u][0], float(r.unite[u][0]));
    y.Yaz(uniteAlani_[u][1], float(r.unite[u][1]));
    y.Yaz(uniteAlani_[u][2], r.uniteNet[u]);
  }
  return y.Durum();
}

DegerlendirmeRaporu SBSDegerlendir(shell::Kabuk& kabuk, const DosyaSorusu& dosyaSor) {
  // A new object per run, so that no rows, extra points or open topic table carry over from one
  // evaluation to the next.
  SbsDegerlendirmesi sbs(kabuk.Oturum(), kabuk.Pencere());
  return sbs.Calistir(kabuk, dosyaSor);
}

}  // namespace scoring
