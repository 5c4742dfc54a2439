/*
 * Turns the general settings into the lines of sinav.ini and back. SatirTablosu lists the lines in
 * file order, each with its kind, its key and pointers to the values it carries.
 * GenelAyarSatirlari walks that list to build text and GenelAyarlariCoz walks it to fill a fresh
 * GenelAyarlar, while the last two functions add the file access. A line is known by its position
 * alone: keys such as FFen= occur three times, and the reader does not compare them.
 */
#include "startup/genel_ayarlar.h"

#include <QDir>
#include <vector>

#include "platform/text/basic.h"
#include "startup/sinav_ini.h"

namespace startup {

namespace {

// One line of the file and the values it carries. Writer and reader both walk this one table,
// so the two cannot drift apart.
struct Satir {
  // Anahtarli is a key with items joined by ";", Yalin a whole line trimmed on writing, Tema a
  // whole line written unchanged, Bayrak a key with a number. Ossfen is a kind of its own because
  // its value is a short, which neither pointer type below can address.
  enum class Tur { Ossfen, Anahtarli, Yalin, Tema, Bayrak };
  Tur tur;
  QString anahtar;
  // Points into the GenelAyarlar given to SatirTablosu, as bayrak does, so a row must not be used
  // after that object is gone.
  std::vector<QString*> ogeler;
  int* bayrak = nullptr;
};

// Also serves the two bound lines, which have six items as well.
std::vector<QString*> Ogeler(std::array<QString, 6>& ders) {
  std::vector<QString*> o;
  for (QString& s : ders) o.push_back(&s);
  return o;
}

// Entry i is line i + 1 of the file. A row inserted or removed anywhere but at the end moves all
// later values to other lines, and files already written would be read wrongly.
std::vector<Satir> SatirTablosu(GenelAyarlar& a) {
  using T = Satir::Tur;
  std::vector<Satir> t;
  t.push_back({T::Ossfen, "Ossfen=", {}});
  const char* const oss1[] = {"Sozel=", "Sayısal=", "Türkçe=", "Sosyal=", "Matematik=", "Fen="};
  const char* const oss2[] = {
      "Sozel2=", "Sayısal2=", "Türkçe2=", "Sosyal2=", "Matematik2=", "Fen2="};
  for (int i = 0; i < 6; ++i)
    t.push_back(
        {T::Anahtarli, QString::fromUtf8(oss1[i]), {&a.oss1[i].ortalama, &a.oss1[i].sapma}});
  for (int i = 0; i < 6; ++i)
    t.push_back(
        {T::Anahtarli, QString::fromUtf8(oss2[i]), {&a.oss2[i].ortalama, &a.oss2[i].sapma}});
  auto dersler = [&t](SbsSinifAyarlari& s, bool ingDahil) {
    t.push_back({T::Anahtarli, "FFen=", Ogeler(s.fen)});
    t.push_back({T::Anahtarli, "FMat=", Ogeler(s.mat)});
    t.push_back({T::Anahtarli, "FTur=", Ogeler(s.tur)});
    t.push_back({T::Anahtarli, "FSos=", Ogeler(s.sos)});
    if (ingDahil) t.push_back({T::Anahtarli, "FIng=", Ogeler(s.ing)});
  };
  auto sinirlar = [&t](SbsSinifAyarlari& s) {
    for (QString* sinir : {&s.enKucukTmAsp, &s.enBuyukTmAsp, &s.enKucukMfAsp, &s.enBuyukMfAsp})
      t.push_back({T::Yalin, "", {sinir}});
  };
  dersler(a.sbs[0], false);                                                      // 14..17
  t.push_back({T::Anahtarli, "Donustur1=", Ogeler(a.donustur1)});                // 18
  t.push_back({T::Anahtarli, "Donustur2=", Ogeler(a.donustur2)});                // 19
  t.push_back({T::Yalin, "", {&a.kurumAdi}});                                    // 20
  t.push_back({T::Bayrak, "Logo=", {}, &a.logo});                                // 21
  t.push_back({T::Bayrak, "Isim=", {}, &a.isim});                                // 22
  sinirlar(a.sbs[0]);                                                            // 23..26
  t.push_back({T::Bayrak, "AracCubugu=", {}, &a.aracCubugu});                    // 27
  t.push_back({T::Anahtarli, "FIng=", Ogeler(a.sbs[0].ing)});                    // 28
  t.push_back({T::Yalin, "", {&a.ogrenciNoUzunlugu}});                           // 29
  dersler(a.sbs[1], true);                                                       // 30..34
  dersler(a.sbs[2], true);                                                       // 35..39
  sinirlar(a.sbs[1]);                                                            // 40..43
  sinirlar(a.sbs[2]);                                                            // 44..47
  t.push_back({T::Tema, "", {&a.temaAdi}});                                      // 48
  for (QString& ders : a.taniVarsayilan1) t.push_back({T::Yalin, "", {&ders}});  // 49..52
  for (QString& ders : a.taniVarsayilan2) t.push_back({T::Yalin, "", {&ders}});  // 53..56
  return t;
}

// 2 becomes " 2 " and -1 becomes "-1 ": the sign takes the place of the leading blank.
QString BayrakYaz(int deger) {
  return (deger < 0 ? QString("-") : QString(" ")) + QString::number(qAbs(deger)) + " ";
}

// The value has passed through a 16-bit conversion, so the cast to short in GenelAyarlariCoz loses
// nothing.
int SayiOku(const QString& metin, int varsayilan) {
  const std::optional<short> sayi = text::ToInteger16(text::Val(metin));
  return sayi ? *sayi : varsayilan;
}

}  // namespace

QStringList GenelAyarSatirlari(const GenelAyarlar& ayarlar) {
  // The table needs writable pointers, which a const object cannot give; the copy provides them
  // and outlives the loop.
  GenelAyarlar kopya = ayarlar;
  QStringList satirlar;
  for (const Satir& s : SatirTablosu(kopya)) {
    switch (s.tur) {
      case Satir::Tur::Ossfen:
        satirlar << s.anahtar + QString::number(kopya.ilkSinavTuru);
        break;
      case Satir::Tur::Anahtarli: {
        QStringList ogeler;
        for (const QString* o : s.ogeler) ogeler << BosluklariKirp(*o);
        satirlar << s.anahtar + ogeler.join(';');
        break;
      }
      case Satir::Tur::Yalin:
        satirlar << BosluklariKirp(*s.ogeler.front());
        break;
      case Satir::Tur::Tema:
        satirlar << *s.ogeler.front();
        break;
      case Satir::Tur::Bayrak:
        satirlar << s.anahtar + BayrakYaz(*s.bayrak);
        break;
    }
  }
  return satirlar;
}

GenelAyarlar GenelAyarlariCoz(const QStringList& satirlar) {
  GenelAyarlar a;
  const std::vector<Satir> tablo = SatirTablosu(a);
  // Stops at the shorter of the two: 29 lines fill entries 0 to 28 and leave the rest at their
  // defaults, and lines after the 56th are ignored.
  for (std::size_t i = 0; i < tablo.size() && qsizetype(i) < satirlar.size(); ++i) {
    const Satir& s = tablo[i];
    const QString& satir = satirlar.at(qsizetype(i));
    switch (s.tur) {
      case Satir::Tur::Ossfen:
        // An unreadable number keeps the default of 1, while an unreadable flag below becomes 0.
        a.ilkSinavTuru = short(SayiOku(EsittirSonrasi(satir), a.ilkSinavTuru));
        break;
      case Satir::Tur::Anahtarli: {
        QString kalan = EsittirSonrasi(satir);
        for (std::size_t k = 0; k < s.ogeler.size(); ++k) {
          if (k + 1 == s.ogeler.size()) {
            *s.ogeler[k] = kalan;  // the last item takes the rest of the line
            break;
          }
          const qsizetype ayrac = kalan.indexOf(QChar(';'));
          *s.ogeler[k] = BosluklariKirp(ayrac < 0 ? kalan : kalan.left(ayrac));
          // When the separators run out, the remaining items become empty instead of keeping a
          // default: "FFen=1;2" gives "1", "2" and four empty items.
          kalan = ayrac < 0 ? QString() : kalan.mid(ayrac + 1);
        }
        break;
      }
      // Both kinds are taken as they stand; blanks around a Yalin value go only when it is next
      // written.
      case Satir::Tur::Yalin:
      case Satir::Tur::Tema:
        *s.ogeler.front() = satir;
        break;
      case Satir::Tur::Bayrak:
        *s.bayrak = SayiOku(EsittirSonrasi(satir), 0);
        break;
    }
  }
  return a;
}

db::Status GenelAyarlariYaz(const QString& programKlasoru, const GenelAyarlar& ayarlar) {
  return SinavIniSatirlariYaz(QDir(programKlasoru).filePath(kSinavIni),
                              GenelAyarSatirlari(ayarlar));
}

std::optional<OkunanGenelAyarlar> GenelAyarlariOku(const QString& programKlasoru) {
  const std::optional<QStringList> satirlar =
      SinavIniSatirlari(QDir(programKlasoru).filePath(kSinavIni));
  if (!satirlar) return std::nullopt;
  // The line count goes along because a value past the end of the file looks just like a default
  // that was read.
  return OkunanGenelAyarlar{GenelAyarlariCoz(*satirlar), int(satirlar->size())};
}

}  // namespace startup
