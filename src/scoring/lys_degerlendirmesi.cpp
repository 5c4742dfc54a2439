/*
 * Supplies the LYS steps of the shared evaluation run that Calistir drives. The descriptor chosen
 * at construction gives the tables, fields and block widths, so one code path handles all four
 * types. The constants set the counted range of each subject; a sheet is then counted against its
 * key into a waiting row, which is later written by its index. Field positions must be found
 * before that write, and the key objects must live until it. A bad key ends the sheet before a row
 * is added and leaves the details for the error message.
 */
#include "scoring/lys_degerlendirmesi.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/basic.h"
#include "scoring/lys_tablosu.h"
#include "shell/kabuk.h"
#include "startup/optik_kayit.h"
#include "startup/oturum.h"

namespace scoring {

namespace {

// Identity fields of the results row; s_no holds the exam number, the others a sheet field.
const char* const kKimlikAlanlari[7] = {"s_no", "Adi", "Grno", "DERNO", "KT", "Bolum", "Kimlik"};
// Paired by index with the results names above: slot 2 copies E_GrNo into Grno. Slot 0 is empty
// because the exam number comes from the run and not from the sheet.
const char* const kSayfaAlanlari[7] = {"",     "E_Adi",   "E_GrNo",  "E_Derno",
                                       "E_Kt", "E_Bolum", "E_Kimlik"};
constexpr size_t kAdi = 1;
constexpr size_t kKt = 4;

// A null field and content that does not convert both give no value, so callers can tell them from
// a stored 0.
std::optional<double> SayiOku(const db::Recordset& r, const char* alan) {
  const db::Value v = r.Get(QString::fromLatin1(alan));
  if (db::IsNull(v)) return std::nullopt;
  bool ok = false;
  const double d = v.toDouble(&ok);
  return ok ? std::optional<double>(d) : std::nullopt;
}

// The positions of a subject that count: 1 to its question count, not above the stored count
// (25.5 admits 25); an empty count admits none, and no count reaches past the block.
AltTestAraligi DersAraligi(const db::Recordset& satir, const LYSDersTanimi& d) {
  const std::optional<double> c = SayiOku(satir, d.sayiAlani);
  // NaN is tested apart, since clamp would let it through and converting it to int is undefined.
  // In a block of 50, a count of 80 gives {1, 50} and -3 gives {1, 0}, a range without positions.
  const double son =
      c && !std::isnan(*c) ? std::clamp(std::floor(*c), 0.0, double(d.genislik)) : 0.0;
  return {1, int(son)};
}

// Only blanks go, at both ends; any other character (a NUL of a broken line too) stays.
QStringView BosluksuzAd(QStringView s) {
  while (!s.isEmpty() && s.front() == QLatin1Char(' ')) s = s.mid(1);
  while (!s.isEmpty() && s.back() == QLatin1Char(' ')) s.chop(1);
  return s;
}

}  // namespace

// tur_ is initialised first, as both dersSayisi_ and the OptikDuzeni() call in the body depend on
// it. The layout positions found here are reused for every sheet.
LysDegerlendirmesi::LysDegerlendirmesi(int lys, const KabulSiklari& kabul)
    : tur_(LysTuru(lys)), kabul_(kabul), dersSayisi_(tur_.dersler.size()) {
  const startup::OptikDuzeni& d = OptikDuzeni();
  kimlikSirasi_[0] = 0;
  for (size_t i = 1; i < 7; ++i) kimlikSirasi_[i] = size_t(d.AlanSirasi(kSayfaAlanlari[i]));
  for (size_t s = 0; s < dersSayisi_; ++s)
    cevapSirasi_[s] = size_t(d.AlanSirasi(tur_.dersler[s].cevapAlani));
}

LysDegerlendirmesi::~LysDegerlendirmesi() = default;

db::Recordset* LysDegerlendirmesi::SabitTablosu(startup::Oturum& o) const {
  return tur_.SabitTablosu(o);
}

// Must name the same fields that SabitleriOku reads: the penalty and the question count of each
// subject.
QStringList LysDegerlendirmesi::SabitAlanlari() const {
  QStringList a = {QStringLiteral("dy")};
  for (const LYSDersTanimi& d : tur_.dersler) a << QString::fromLatin1(d.sayiAlani);
  return a;
}

// The penalty decides: without a usable 16-bit value nothing is returned and aralik_ stays as it
// was. An empty question count is no failure; it gives that subject an empty range.
std::optional<short> LysDegerlendirmesi::SabitleriOku(const db::Recordset& satir) {
  const std::optional<double> dy = SayiOku(satir, "dy");
  const std::optional<short> dy16 = dy ? text::ToInteger16(*dy) : std::nullopt;
  if (!dy16) return std::nullopt;
  for (size_t s = 0; s < dersSayisi_; ++s) aralik_[s] = {DersAraligi(satir, tur_.dersler[s])};
  return dy16;
}

// Works the ranges out from `satir` again instead of using aralik_, so the answer does not depend
// on SabitleriOku having run. The penalty box comes first, then the subjects in order.
std::vector<GerekliSabit> LysDegerlendirmesi::GerekliSabitler(const db::Recordset& satir) const {
  std::vector<GerekliSabit> g = {CezaKutusu(satir)};
  for (size_t s = 0; s < dersSayisi_; ++s) {
    const LYSDersTanimi& d = tur_.dersler[s];
    for (GerekliSabit& k :
         BlokSayiKutulari(int(s), d.genislik, {DersAraligi(satir, d)}, 1,
                          {{QString::fromUtf8(d.kutu), SabitKutusuDurumu(satir, d.sayiAlani)}},
                          PuanlanmayacakSonucu()))
      g.push_back(std::move(k));
  }
  return g;
}

db::Database* LysDegerlendirmesi::VeriTabani(startup::Oturum& o) const {
  return o.VeriTabaniYgs.get();
}

db::Recordset* LysDegerlendirmesi::KagitTablosu(startup::Oturum& o) const {
  return tur_.GeciciTablosu(o);
}

const startup::OptikDuzeni& LysDegerlendirmesi::OptikDuzeni() const {
  return startup::LysOptikKaydi(tur_.no);
}

db::Status LysDegerlendirmesi::SonucTablosuOlustur(db::Database& vt,
                                                   const QString& tabloAdi) const {
  return LYSTablosuOlustur(tur_.no, vt, tabloAdi);
}

// SatirYaz uses the three positions from Uclu as right, wrong and net. The search goes on after a
// missing field, so the returned list covers all subjects.
QStringList LysDegerlendirmesi::SonucAlanlariniBul(const db::Recordset& t) {
  SonucAlanlari a(t);
  for (size_t i = 0; i < 7; ++i) kimlik_[i] = a.Bul(kKimlikAlanlari[i]);
  for (size_t s = 0; s < dersSayisi_; ++s) {
    const LYSDersTanimi& d = tur_.dersler[s];
    sayimAlani_[s] = a.Uclu(QString::fromLatin1(d.sayimKoku));
    isaretliAlani_[s] = a.Bul(d.isaretAlani);
    anahtarAlani_[s] = a.Bul(d.dAlani);
  }
  return a.eksik;
}

db::Recordset* LysDegerlendirmesi::AnahtarTablosu(startup::Oturum& o) const {
  return tur_.CevapTablosu(o);
}

// The lists follow subject order, because KagitDegerlendir judges subject s by key block s.
// Booklet B of LYS1 gives {"MATB"} and {"GEOB"}.
std::vector<QStringList> LysDegerlendirmesi::AnahtarAlanlari(QChar kitapcik) const {
  std::vector<QStringList> a;
  for (const LYSDersTanimi& d : tur_.dersler)
    a.push_back({QString::fromLatin1(d.anahtarKoku) + kitapcik});
  return a;
}

void LysDegerlendirmesi::KagitlaraHazirlan(size_t kagitSayisi) {
  satirlar_.clear();
  satirlar_.reserve(kagitSayisi);
}

bool LysDegerlendirmesi::KagitDegerlendir(const startup::OptikKaydi& kagit,
                                          const Kitapcik& anahtar) {
  // INT_MAX lets the first failure win the comparison. BlokSay still runs for the remaining
  // subjects, because a later one may fail at a lower position: failures at 12, 7 and 7 report the
  // second subject.
  int hataliSoru = INT_MAX;
  hataliDers_ = -1;
  for (size_t s = 0; s < dersSayisi_; ++s)
    if (!BlokSay(kagit[cevapSirasi_[s]], anahtar.bloklar[s], tur_.dersler[s].genislik, aralik_[s],
                 kabul_, sayim_[s]) &&
        sayim_[s].hataliSoru < hataliSoru) {
      // Position by position the subjects are judged in order: the lowest position stops, the
      // earlier subject at the same position.
      hataliSoru = sayim_[s].hataliSoru;
      hataliDers_ = int(s);
    }
  // A failed sheet adds no row. Its counts stay in sayim_, where HataliAnahtarSatiri finds the
  // question number until another sheet is judged.
  if (hataliDers_ >= 0) {
    hataliKitapcik_ = kagit[kimlikSirasi_[kKt]];
    return false;
  }
  Satir& r = satirlar_.emplace_back();
  r.anahtar = &anahtar;
  for (size_t s = 0; s < dersSayisi_; ++s) {
    const DogruYanlis& t = sayim_[s].toplam;
    // The widest block has 56 positions, so a count fits in one byte.
    r.sayim[s] = {(unsigned char)t.dogru, (unsigned char)t.yanlis};
    r.net[s] = float(Net(t.dogru, t.yanlis));
    // Takes the marks out of the scratch counters; from here on the row is their holder.
    r.isaretli[s] = std::move(sayim_[s].isaretli);
  }
  return true;
}

QString LysDegerlendirmesi::HataliAnahtarSatiri(const startup::OptikKaydi&) const {
  if (hataliDers_ < 0) return QString();
  return QStringLiteral("Kitapçık: ") + hataliKitapcik_ + QStringLiteral(" Ders: ") +
         QString::fromUtf8(tur_.dersler[size_t(hataliDers_)].ad) + QStringLiteral(", Soru No: ") +
         QString::number(sayim_[size_t(hataliDers_)].hataliSoru);
}

QString LysDegerlendirmesi::OgrenciAdi(const startup::OptikKaydi& kagit) const {
  // The sheet table keeps the first name and the surname in their own columns (10 and 11); the
  // results and the messages join them with one blank.
  const QStringView ad(kagit[kimlikSirasi_[kAdi]]);
  // left and mid accept a field shorter than 21 characters. The joining blank stays even when one
  // part, or both, are empty.
  return BosluksuzAd(ad.left(10)).toString() + QLatin1Char(' ') +
         BosluksuzAd(ad.mid(10, 11)).toString();
}

// LYS has no ranking steps. The list is static because a reference to it leaves the function.
const std::vector<DereceAdimi>& LysDegerlendirmesi::DereceAdimlari() const {
  static const std::vector<DereceAdimi> yok;
  return yok;
}

std::vector<db::Value> LysDegerlendirmesi::SiralamaDegerleri(
    const QString&, const std::vector<startup::OptikKaydi>&) const {
  return {};
}

// The counts come from row n and the identity from `kagit`, so the caller must pass the sheet that
// was the n-th, from 0, to be judged successfully.
db::Status LysDegerlendirmesi::SatirYaz(db::Recordset& t, size_t n,
                                        const startup::OptikKaydi& kagit) {
  const Satir& r = satirlar_[n];
  SatirYazici y(t);
  y.Metin(kimlik_[0], SinavNo());
  y.Metin(kimlik_[kAdi], OgrenciAdi(kagit));
  for (size_t i = 2; i < 7; ++i) y.Metin(kimlik_[i], kagit[kimlikSirasi_[i]]);
  for (size_t d = 0; d < dersSayisi_; ++d) {
    y.Yaz(sayimAlani_[d][0], float(r.sayim[d][0]));
    y.Yaz(sayimAlani_[d][1], float(r.sayim[d][1]));
    y.Yaz(sayimAlani_[d][2], r.net[d]);
    y.Yaz(isaretliAlani_[d], r.isaretli[d].isEmpty() ? QStringLiteral(" ") : r.isaretli[d]);
    // The key as stored, no blanks added; an empty key judged as blanks is stored so. Only the
    // block's positions judged the sheet, so a longer key keeps the block's width.
    const QString& saklanan = r.anahtar->saklananlar[d];
    const int genislik = tur_.dersler[d].genislik;
    // For a width of 30, a 35-character key is cut to 30 and a 28-character key stays 28 long.
    y.Metin(anahtarAlani_[d], saklanan.isEmpty() ? QString(genislik, QLatin1Char(' '))
                                                 : saklanan.left(genislik));
  }
  return y.Durum();
}

DegerlendirmeRaporu LYSDegerlendir(int lys, shell::Kabuk& kabuk, const DosyaSorusu& dosyaSor) {
  // The evaluation keeps a reference to the session's KabulSiklari, so the session must outlive
  // this call.
  LysDegerlendirmesi d(lys, kabuk.Oturum().KabulSiklari);
  return d.Calistir(kabuk, dosyaSor);
}

DegerlendirmeRaporu LYS1Degerlendir(shell::Kabuk& k, const DosyaSorusu& d) {
  return LYSDegerlendir(1, k, d);
}
DegerlendirmeRaporu LYS2Degerlendir(shell::Kabuk& k, const DosyaSorusu& d) {
  return LYSDegerlendir(2, k, d);
}
DegerlendirmeRaporu LYS3Degerlendir(shell::Kabuk& k, const DosyaSorusu& d) {
  return LYSDegerlendir(3, k, d);
}
DegerlendirmeRaporu LYS4Degerlendir(shell::Kabuk& k, const DosyaSorusu& d) {
  return LYSDegerlendir(4, k, d);
}

}  // namespace scoring
