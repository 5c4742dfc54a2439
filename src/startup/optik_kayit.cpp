#include "startup/optik_kayit.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QVarLengthArray>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/db/recordset.h"
#include "platform/db/schema.h"
#include "platform/text/codepage.h"
#include "platform/text/replacing_file.h"

namespace startup {

namespace {

// Builds a layout from its blocks in line order; a field named twice gets a second block.
class DuzenYapici {
 public:
  DuzenYapici(QString ad, QString tablo, QString tur) {
    d_.ad = std::move(ad);
    d_.tablo = std::move(tablo);
    d_.tur = std::move(tur);
  }
  // Declares the table's fields first, so that their order is the table's order.
  DuzenYapici& Alanlar(std::initializer_list<const char*> adlar) {
    for (const char* a : adlar) d_.alanlar.push_back({QString::fromLatin1(a), 0});
    return *this;
  }
  DuzenYapici& Blok(const char* alan, int genislik) {
    const int i = d_.AlanSirasi(QString::fromLatin1(alan));
    d_.kolonlar.push_back({i, kolon_, genislik});
    d_.alanlar[size_t(i)].genislik += genislik;
    kolon_ += genislik;
    return *this;
  }
  DuzenYapici& BloklariDolar(const char* alan) {
    d_.bloklariDolanlar.push_back(d_.AlanSirasi(QString::fromLatin1(alan)));
    return *this;
  }
  OptikDuzeni Bitir(std::initializer_list<const char*> bosIseBosluk = {}) {
    d_.uzunluk = kolon_ - 1;
    d_.adAlani = d_.AlanSirasi("E_Adi");
    d_.noAlani = d_.AlanSirasi("E_Derno");
    d_.kitapcikAlani = d_.AlanSirasi("E_Kt");
    for (const char* a : bosIseBosluk) d_.bosIseBosluk.push_back(d_.AlanSirasi(a));
    return d_;
  }

 private:
  OptikDuzeni d_;
  int kolon_ = 1;
};

// Empty, or nothing but NUL: what the reader leaves where there is no sheet.
bool Bos(QStringView alan) {
  return std::all_of(alan.begin(), alan.end(), [](QChar c) { return c.unicode() == 0; });
}

QStringView Parca(QStringView satir, int kolon, int genislik) {
  const qsizetype bas = kolon - 1;
  if (bas >= satir.size()) return {};
  return satir.mid(bas, std::min<qsizetype>(genislik, satir.size() - bas));
}

// The skip test of one field, over its blocks as they stand in the line, without building it.
bool AlanBos(const OptikDuzeni& duzen, QStringView satir, int alan) {
  for (const OptikKolon& k : duzen.kolonlar)
    if (k.alan == alan && !Bos(Parca(satir, k.kolon, k.genislik))) return false;
  return true;
}

// The characters of a written line: its blocks' widths (what `uzunluk` says for our layouts).
qsizetype SatirGenisligi(const OptikDuzeni& duzen) {
  qsizetype n = 0;
  for (const OptikKolon& k : duzen.kolonlar) n += std::max(k.genislik, 0);
  return n;
}

// Writes the line of a sheet, SatirGenisligi characters, from `out` on; returns its end. The
// file is written as one text of known length, so no line needs a string of its own.
QChar* SatirYaz(const OptikDuzeni& duzen, const OptikKaydi& kayit, QChar* out) {
  QVarLengthArray<int, 16> kullanilan(qsizetype(duzen.alanlar.size()));  // characters of each field already placed
  std::fill(kullanilan.begin(), kullanilan.end(), 0);
  for (const OptikKolon& k : duzen.kolonlar) {
    const size_t a = size_t(k.alan);
    QStringView deger = a < kayit.size() ? QStringView(kayit[a]) : QStringView();
    const qsizetype genislik = std::max(k.genislik, 0);
    QStringView blok = Parca(deger, kullanilan[qsizetype(a)] + 1, k.genislik);
    blok = blok.first(std::min(blok.size(), genislik));
    kullanilan[qsizetype(a)] += k.genislik;
    out = std::copy(blok.begin(), blok.end(), out);
    out = std::fill_n(out, genislik - blok.size(), QLatin1Char(' '));
  }
  return out;
}

}  // namespace

int OptikDuzeni::AlanSirasi(const QString& alan) const {
  for (size_t i = 0; i < alanlar.size(); ++i)
    if (db::SameName(alanlar[i].ad, alan)) return int(i);
  return -1;
}

const OptikDuzeni& OssOptikKaydi() {
  static const OptikDuzeni d =
      DuzenYapici("OssOptikKaydi", "OSGECICI", "ÖSS")
          .Alanlar({"E_Adi", "E_GrNo", "E_Derno", "E_Kt", "E_Bolum", "E_Kimlik", "E_CevSoz1",
                    "E_CevSay1", "E_CEVSOZ2", "E_CEVSAY2"})
          .Blok("E_Adi", 18)
          .Blok("E_GrNo", 3)
          .Blok("E_Derno", 5)
          .Blok("E_Kt", 1)
          .Blok("E_Bolum", 1)
          .Blok("E_Kimlik", 11)
          .Blok("E_CevSoz1", 30)
          .Blok("E_CevSoz1", 30)
          .Blok("E_CevSay1", 30)
          .Blok("E_CevSay1", 30)
          .Blok("E_CEVSOZ2", 30)
          .Blok("E_CEVSOZ2", 30)
          .Blok("E_CEVSAY2", 30)
          .Blok("E_CEVSAY2", 30)
          .Bitir();
  return d;
}

const OptikDuzeni& YgsOptikKaydi() {
  // The file runs Türkçe, Matematik, Sosyal, Fen; the table pairs Türkçe with Sosyal.
  static const OptikDuzeni d =
      DuzenYapici("YgsOptikKaydi", "YGGecici", "YGS")
          .Alanlar({"E_Adi", "E_GrNo", "E_Derno", "E_Kt", "E_Bolum", "E_Kimlik", "E_CevSoz1",
                    "E_CevSay1", "E_Evtel", "E_CepTel"})
          .Blok("E_Adi", 18)
          .Blok("E_GrNo", 3)
          .Blok("E_Derno", 5)
          .Blok("E_Kt", 1)
          .Blok("E_Bolum", 1)
          .Blok("E_Kimlik", 11)
          .Blok("E_CevSoz1", 50)
          .Blok("E_CevSay1", 50)
          .Blok("E_CevSoz1", 50)
          .Blok("E_CevSay1", 50)
          .Blok("E_Evtel", 10)
          .Blok("E_CepTel", 10)
          .Bitir();
  return d;
}

const OptikDuzeni& SbsOptikKaydi() {
  static const OptikDuzeni d =
      DuzenYapici("SbsOptikKaydi", "FNGECICI", "SBS")
          .Alanlar({"E_Adi", "E_GrNo", "E_Derno", "E_TelNo", "E_TC", "E_Kt", "E_CEVTUR", "E_CEVMAT",
                    "E_CEVFEN", "E_CEVSOS", "E_CEVING", "E_Gr2"})
          .Blok("E_Adi", 20)
          .Blok("E_GrNo", 3)
          .Blok("E_Derno", 5)
          .Blok("E_TelNo", 10)
          .Blok("E_TC", 11)
          .Blok("E_Kt", 1)
          .Blok("E_CEVTUR", 30)
          .Blok("E_CEVMAT", 30)
          .Blok("E_CEVFEN", 30)
          .Blok("E_CEVSOS", 30)
          .Blok("E_CEVING", 30)
          .Blok("E_Gr2", 3)
          .Bitir({"E_CEVING", "E_Gr2"});
  return d;
}

OptikDuzeni DbsOptikKaydi(int ogrenciNoUzunlugu) {
  const int n = std::clamp(ogrenciNoUzunlugu, 3, 11);
  OptikDuzeni d = DuzenYapici("DbsOptikKaydi", "OSGECICI", "DBS")
      .Alanlar({"E_Adi", "E_GrNo", "E_Derno", "E_Kt", "E_CEVSOS"})
      .Blok("E_Adi", 20)
      .Blok("E_GrNo", 3)
      .Blok("E_Derno", n)
      .Blok("E_Kt", 1)
      .Blok("E_CEVSOS", 120)
      .Bitir();
  d.enUzun = d.uzunluk + 30;
  return d;
}

namespace {

// Columns 1-43 of every LYS type, then its answer blocks, then the mobile telephone.
OptikDuzeni LysDuzeni(int lys, const char* tablo,
                      std::initializer_list<std::pair<const char*, int>> bloklar) {
  DuzenYapici y(QStringLiteral("Lys%1OptikKaydi").arg(lys), QString::fromLatin1(tablo),
                QStringLiteral("LYS%1").arg(lys));
  std::vector<const char*> alanlar = {"E_Adi", "E_GrNo", "E_Derno", "E_Kt", "E_Bolum", "E_Kimlik"};
  for (const auto& b : bloklar) alanlar.push_back(b.first);
  alanlar.push_back("E_CepTel");
  for (const char* a : alanlar) y.Alanlar({a});
  y.Blok("E_Adi", 10).Blok("E_Adi", 11).Blok("E_GrNo", 4).Blok("E_Derno", 5).Blok("E_Kt", 1);
  y.Blok("E_Bolum", 1).Blok("E_Kimlik", 11);
  for (const auto& b : bloklar) y.Blok(b.first, b.second);
  return y.Blok("E_CepTel", 10).BloklariDolar("E_Adi").Bitir();
}

}  // namespace

const OptikDuzeni& Lys1OptikKaydi() {
  static const OptikDuzeni d = LysDuzeni(1, "L1Gecici", {{"E_Mat", 50}, {"E_Geo", 30}});
  return d;
}

const OptikDuzeni& Lys2OptikKaydi() {
  static const OptikDuzeni d =
      LysDuzeni(2, "L2Gecici", {{"E_Fiz", 30}, {"E_Kim", 30}, {"E_Biy", 30}});
  return d;
}

const OptikDuzeni& Lys3OptikKaydi() {
  static const OptikDuzeni d = LysDuzeni(3, "L3Gecici", {{"E_TDE", 56}, {"E_Cog", 24}});
  return d;
}

const OptikDuzeni& Lys4OptikKaydi() {
  static const OptikDuzeni d =
      LysDuzeni(4, "L4Gecici", {{"E_Tar", 44}, {"E_Cog2", 16}, {"E_Fel", 30}});
  return d;
}

const OptikDuzeni& LysOptikKaydi(int lys) {
  switch (lys) {
    case 2: return Lys2OptikKaydi();
    case 3: return Lys3OptikKaydi();
    case 4: return Lys4OptikKaydi();
    default: return Lys1OptikKaydi();
  }
}

const OptikDuzeni& TaniOptikKaydi() {
  static const OptikDuzeni d =
      DuzenYapici("TaniOptikKaydi", "TGecici", "TANI")
          .Alanlar({"E_Adi", "E_Derno", "E_TC", "E_Kt", "E_CevFen", "E_CevMat", "E_CevTur", "E_CevSos",
                    "E_GrNo"})
          .Blok("E_Adi", 20)
          .Blok("E_Derno", 10)
          .Blok("E_TC", 11)
          .Blok("E_Kt", 1)
          .Blok("E_CevTur", 50)
          .Blok("E_CevMat", 50)
          .Blok("E_CevFen", 50)
          .Blok("E_CevSos", 50)
          .Blok("E_GrNo", 3)
          .Bitir();
  return d;
}

bool SatirKes(const OptikDuzeni& duzen, QStringView satir, OptikKaydi& kayit,
              OkumaSecenegi secenek) {
  // The skip test looks at the line as read, before any padding.
  if (AlanBos(duzen, satir, duzen.adAlani) && AlanBos(duzen, satir, duzen.noAlani)) return false;
  QString dolu;
  if (secenek.doldur && satir.size() < duzen.uzunluk) {
    dolu.reserve(duzen.uzunluk);
    dolu.append(satir);
    dolu.append(QString(duzen.uzunluk - satir.size(), QLatin1Char(' ')));
    satir = dolu;
  }
  // A string of the record that no one else holds keeps its room: a reader that cuts sheet
  // after sheet into one record allocates nothing per sheet.
  kayit.resize(duzen.alanlar.size());
  for (QString& alan : kayit) {
    if (alan.isDetached())
      alan.truncate(0);
    else
      alan.clear();  // a null string stays null, one that is shared lets go of it
  }
  const auto dolar = [&duzen](int alan) {
    return std::find(duzen.bloklariDolanlar.begin(), duzen.bloklariDolanlar.end(), alan) !=
           duzen.bloklariDolanlar.end();
  };
  for (const OptikKolon& k : duzen.kolonlar) {
    QString& alan = kayit[size_t(k.alan)];
    const int genislik = duzen.alanlar[size_t(k.alan)].genislik;
    const QStringView parca = Parca(satir, k.kolon, k.genislik);
    if (k.genislik == genislik) {
      // A field of one block: made at once, as long as it is, or written into the room it had.
      if (alan.isNull())
        alan = parca.toString();
      else
        alan.append(parca);
      continue;
    }
    // A joined one gets its whole width at its first block.
    if (alan.capacity() < genislik + 1) alan.reserve(genislik + 1);
    alan.append(parca);
    if (dolar(k.alan)) alan.resize(alan.size() + k.genislik - parca.size(), QLatin1Char(' '));
  }
  for (int i : duzen.bloklariDolanlar) kayit[size_t(i)].append(QLatin1Char(' '));
  for (int i : duzen.bosIseBosluk)
    if (kayit[size_t(i)].isEmpty()) kayit[size_t(i)] = QLatin1Char(' ');
  // After the blanks above, so that a layout may make a booklet the line ends before a blank one.
  QString& kitapcik = kayit[size_t(duzen.kitapcikAlani)];
  if (kitapcik == QLatin1String(" ")) kitapcik = QLatin1Char('A');
  return true;
}

QString SatirYap(const OptikDuzeni& duzen, const OptikKaydi& kayit) {
  QString satir(SatirGenisligi(duzen), Qt::Uninitialized);
  SatirYaz(duzen, kayit, satir.data());
  return satir;
}

QString UzunSatirMesaji(const QString& yol, int satir, qsizetype uzunluk, int kayit) {
  // One stray mark past the last column gives this as well as another type's file: both are said.
  return QStringLiteral(
             "%1 isimli dosyanın %2. satırı %3 karakter; bu sınav türünün kaydı %4 karakterdir. "
             "Satırda son sütundan sonra işaret olabilir ya da dosya başka bir sınav türünün "
             "okuyucu dosyası olabilir.")
      .arg(yol)
      .arg(satir)
      .arg(uzunluk)
      .arg(kayit);
}

QString BaskaTurMesaji(const QString& yol, const QString& dosyaninTuru, int uzunluk,
                       const QString& tur) {
  return QStringLiteral("%1 isimli dosya bir %2 okuyucu dosyası (her satırı %3 karakter), %4 "
                        "okuyucu dosyası değil.")
      .arg(yol, dosyaninTuru)
      .arg(uzunluk)
      .arg(tur);
}

QString BaskaGenislikMesaji(const QString& yol, int dosyaninGenisligi, int uzunluk, int genislik) {
  return QStringLiteral("%1 isimli dosya, öğrenci numarası %2 karakter olan DBS formunun okuyucu "
                        "dosyası (her satırı %3 karakter); \"Genel Sabitler\" penceresindeki "
                        "\"Öğr. No Karakter\" değeri ise %4. Dosya okunmadı, hiçbir şey "
                        "değiştirilmedi. Bu dosyayı okumak için \"Genel Sabitler\" penceresinde "
                        "\"Öğr. No Karakter\" değerini %2 yapın.")
      .arg(yol)
      .arg(dosyaninGenisligi)
      .arg(uzunluk)
      .arg(genislik);
}

namespace {

// A record length of other types than the one read, and how many sheet lines have it.
struct BaskaUzunluk {
  int uzunluk = 0;
  QString turler;  // "ÖSS", "LYS2 ya da LYS4"
  int satir = 0;
  // Reading DBS: the other student-number width whose line this is (turler then empty), and
  // whether one of those lines holds more than blanks past the record of the width read.
  int genislik = 0;
  bool dolu = false;
};

// The record lengths of the types other than `duzen`'s, DBS's at the folder's number width; types
// that share a length are named together. A length that a line of `duzen` itself may have is
// none of them.
std::vector<BaskaUzunluk> BaskaUzunluklar(const OptikDuzeni& duzen, int ogrenciNoUzunlugu) {
  const OptikDuzeni dbs = DbsOptikKaydi(ogrenciNoUzunlugu);
  std::vector<BaskaUzunluk> sonuc;
  for (const OptikDuzeni* d :
       {&OssOptikKaydi(), &YgsOptikKaydi(), &SbsOptikKaydi(), &Lys1OptikKaydi(), &Lys2OptikKaydi(),
        &Lys3OptikKaydi(), &Lys4OptikKaydi(), &TaniOptikKaydi(), &dbs}) {
    if (d->tur == duzen.tur ||
        (d->uzunluk >= duzen.uzunluk && d->uzunluk <= std::max(duzen.uzunluk, duzen.enUzun)))
      continue;
    auto ayni = std::find_if(sonuc.begin(), sonuc.end(),
                             [d](const BaskaUzunluk& b) { return b.uzunluk == d->uzunluk; });
    if (ayni == sonuc.end())
      sonuc.push_back({d->uzunluk, d->tur, 0});
    else
      ayni->turler += QStringLiteral(" ya da ") + d->tur;
  }
  // A DBS file of another number width: its record and its line of 150 answers. A length that
  // another type has already is left to that type's message.
  if (duzen.tur == dbs.tur) {
    const int genislik = duzen.alanlar[size_t(duzen.noAlani)].genislik;
    for (int m = 3; m <= 11; ++m) {
      if (m == genislik) continue;
      const OptikDuzeni baska = DbsOptikKaydi(m);
      for (const int uzunluk : {baska.uzunluk, baska.enUzun}) {
        if (std::none_of(sonuc.begin(), sonuc.end(),
                         [uzunluk](const BaskaUzunluk& b) { return b.uzunluk == uzunluk; }))
          sonuc.push_back({uzunluk, QString(), 0, m});
      }
    }
  }
  return sonuc;
}

}  // namespace

QStringView OptikSatirlari::Kagit(size_t i) const {
  return QStringView(metin).mid(kagitlar[i].first, kagitlar[i].second);
}

db::Status OptikSatirlariniOku(const QString& yol, const OptikDuzeni& duzen, OptikSatirlari& dosya,
                               OkumaSecenegi secenek) {
  dosya = OptikSatirlari();
  QFile f(yol);
  if (!f.open(QIODevice::ReadOnly))
    return db::Status::Error(QStringLiteral("%1 açılamadı: %2").arg(yol, f.errorString()));
  const QByteArray bytes = f.readAll();
  if (f.error() != QFileDevice::NoError)
    return db::Status::Error(QStringLiteral("%1 okunamadı: %2").arg(yol, f.errorString()));
  // One byte is one character in this code page, so the columns survive the conversion.
  dosya.metin = text::FromCp1254(bytes);
  const QStringView v(dosya.metin);
  dosya.kagitlar.reserve(size_t(bytes.size() / std::max(duzen.uzunluk, 1) + 1));
  std::vector<BaskaUzunluk> baskalari = BaskaUzunluklar(duzen, secenek.ogrenciNoUzunlugu);
  int kagitSatiri = 0;  // lines that hold a sheet
  int uzunSatir = 0;
  qsizetype uzunSatirUzunlugu = 0;
  // Blanks and NULs (what a record reader finds past the end) may follow the last column.
  const int enUzun = std::max(duzen.uzunluk, duzen.enUzun);
  qsizetype bas = 0;
  const qsizetype n = v.size();
  while (bas < n) {
    qsizetype son = bas;
    while (son < n && v[son] != QLatin1Char('\r') && v[son] != QLatin1Char('\n')) ++son;
    ++dosya.satirSayisi;
    const QStringView satir = v.mid(bas, son - bas);
    if (uzunSatir == 0 && satir.size() > enUzun &&
        std::any_of(satir.begin() + enUzun, satir.end(),
                    [](QChar c) { return c != QLatin1Char(' ') && c.unicode() != 0; })) {
      // Refused whichever way: the sheets need not be kept, only the lines still counted.
      uzunSatir = dosya.satirSayisi;
      uzunSatirUzunlugu = satir.size();
      dosya.kagitlar = {};
    }
    // A line is no sheet when its name and number fields are both empty or NULs alone.
    if (!(AlanBos(duzen, satir, duzen.adAlani) && AlanBos(duzen, satir, duzen.noAlani))) {
      if (uzunSatir == 0) dosya.kagitlar.emplace_back(bas, son - bas);
      ++kagitSatiri;
      for (BaskaUzunluk& b : baskalari) {
        if (b.uzunluk != satir.size()) continue;
        ++b.satir;
        if (b.genislik > 0 && !b.dolu && satir.size() > duzen.uzunluk)
          b.dolu = std::any_of(satir.begin() + duzen.uzunluk, satir.end(),
                               [](QChar c) { return c != QLatin1Char(' ') && c.unicode() != 0; });
      }
    }
    if (son < n && v[son] == QLatin1Char('\r') && son + 1 < n && v[son + 1] == QLatin1Char('\n'))
      ++son;
    bas = son + 1;
  }
  // Trailing blanks come and go with the tools a file passes through, so a line's length alone
  // says little; all lines but a few of exactly another type's length say whose file it is. A
  // longer type's lines are told only by what they hold past this record: blank there, they
  // are this type's lines padded.
  // Another DBS number width is told the same way: all lines but a few of its length, and when
  // that length is longer than this width's record, something past this record on one of them.
  for (const BaskaUzunluk& b : baskalari) {
    if (b.satir == 0 || 20 * (kagitSatiri - b.satir) > kagitSatiri) continue;
    if (b.genislik > 0) {
      if (b.uzunluk > duzen.uzunluk && !b.dolu) continue;
      dosya = OptikSatirlari();
      dosya.baskaGenislik = b.genislik;
      return db::Status::Error(BaskaGenislikMesaji(
          yol, b.genislik, b.uzunluk, duzen.alanlar[size_t(duzen.noAlani)].genislik));
    }
    if (b.uzunluk > duzen.uzunluk && uzunSatir == 0) continue;
    dosya = OptikSatirlari();
    dosya.baskaTur = b.turler;
    return db::Status::Error(BaskaTurMesaji(yol, b.turler, b.uzunluk, duzen.tur));
  }
  if (uzunSatir > 0) {
    dosya = OptikSatirlari();
    dosya.uzunSatir = uzunSatir;
    return db::Status::Error(UzunSatirMesaji(yol, uzunSatir, uzunSatirUzunlugu, enUzun));
  }
  return db::Status::Ok();
}

db::Status OptikDosyasiOku(const QString& yol, const OptikDuzeni& duzen, OptikDosyasi& dosya,
                           OkumaSecenegi secenek) {
  OptikSatirlari satirlar;
  const db::Status durum = OptikSatirlariniOku(yol, duzen, satirlar, secenek);
  dosya = OptikDosyasi();
  dosya.satirSayisi = satirlar.satirSayisi;
  dosya.uzunSatir = satirlar.uzunSatir;
  dosya.baskaTur = satirlar.baskaTur;
  dosya.baskaGenislik = satirlar.baskaGenislik;
  if (!durum) return durum;
  dosya.kayitlar.resize(satirlar.kagitlar.size());
  for (size_t i = 0; i < satirlar.kagitlar.size(); ++i)
    SatirKes(duzen, satirlar.Kagit(i), dosya.kayitlar[i], secenek);
  return db::Status::Ok();
}

db::Status OptikDosyasiYaz(const QString& yol, const OptikDuzeni& duzen,
                           const std::vector<OptikKaydi>& kayitlar) {
  OptikYazici yazici(yol, duzen);
  for (const OptikKaydi& k : kayitlar) yazici.Ekle(k);
  return yazici.Bitir();
}

// Written beside the original and renamed over it only once whole (text::ReplacingFile), with the
// system's reason of a failed write kept for the message.
struct OptikYazici::Dosya {
  text::ReplacingFile f;
  explicit Dosya(const QString& yol) : f(yol) {}
};

namespace {
// Characters per written block: big enough for few writes, small enough to stay in the cache.
constexpr qsizetype kBlok = 1 << 16;
}  // namespace

OptikYazici::OptikYazici(const QString& yol, const OptikDuzeni& duzen)
    : duzen_(duzen), yol_(yol), dosya_(std::make_unique<Dosya>(yol)) {
  blok_.reserve(kBlok + SatirGenisligi(duzen) + 2);
}

OptikYazici::~OptikYazici() = default;

void OptikYazici::Ekle(const OptikKaydi& kayit) {
  const qsizetype bas = blok_.size();
  blok_.resize(bas + SatirGenisligi(duzen_) + 2);
  QChar* out = SatirYaz(duzen_, kayit, blok_.data() + bas);
  *out++ = QLatin1Char('\r');
  *out = QLatin1Char('\n');
  if (blok_.size() >= kBlok) Bosalt();
}

void OptikYazici::Bosalt() {
  if (QIODevice* cikis = dosya_->f.Device(); cikis && !blok_.isEmpty()) {
    const QByteArray bytes = text::ToCp1254(blok_);
    cikis->write(bytes);  // a failure stays with the file, and Bitir gives its reason
  }
  blok_.resize(0);
}

db::Status OptikYazici::Bitir() {
  Bosalt();
  if (!dosya_->f.Commit()) durum_ = db::Status::Error(dosya_->f.Reason());
  return durum_;
}

db::Status KaydiEkle(db::Recordset& tablo, const OptikDuzeni& duzen, const OptikKaydi& kayit) {
  db::Status s = tablo.AddNew();
  if (!s) return s;
  s = KagitAlanlariniYaz(tablo, duzen, AlanKonumlari(tablo, duzen), kayit);
  if (!s) {
    tablo.CancelUpdate();
    return s;
  }
  return tablo.Update();
}

db::Status KagitAlanlariniYaz(db::Recordset& tablo, const OptikDuzeni& duzen,
                              const std::vector<int>& konumlar, const OptikKaydi& kayit) {
  for (size_t i = 0; i < duzen.alanlar.size() && i < kayit.size(); ++i) {
    if (kayit[i].isEmpty()) continue;
    // A field the table lacks is named by the recordset's own error.
    const db::Status s = konumlar[i] >= 0 ? tablo.Set(konumlar[i], kayit[i])
                                          : tablo.Set(duzen.alanlar[i].ad, kayit[i]);
    if (!s) return s;
  }
  return db::Status::Ok();
}

OptikKaydi KaydiOku(const db::Recordset& tablo, const OptikDuzeni& duzen) {
  OptikKaydi kayit;
  KaydiOku(tablo, AlanKonumlari(tablo, duzen), kayit);
  return kayit;
}

std::vector<int> AlanKonumlari(const db::Recordset& tablo, const OptikDuzeni& duzen) {
  std::vector<int> konumlar;
  for (const OptikAlani& a : duzen.alanlar) konumlar.push_back(tablo.FieldPosition(a.ad));
  return konumlar;
}

void KaydiOku(const db::Recordset& tablo, const std::vector<int>& konumlar, OptikKaydi& kayit) {
  kayit.resize(konumlar.size());
  // Null (and a field the table lacks) reads as "".
  for (size_t i = 0; i < konumlar.size(); ++i) kayit[i] = tablo.GetText(konumlar[i]);
}

}  // namespace startup
