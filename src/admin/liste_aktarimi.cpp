#include "admin/liste_aktarimi.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>

#include "platform/text/basic.h"
#include "platform/text/codepage.h"
#include "platform/text/routines.h"
#include "platform/text/ruler.h"
#include "startup/sinav_ini.h"

namespace admin {

namespace {

constexpr int kIlkSatirSiniri = 1000;
constexpr int kGosterilen = 70;

constexpr char kUtf8Imi[] = "\xEF\xBB\xBF";

// One line of a list as text. A line saved as UTF-8 is valid UTF-8 with at least one byte beyond
// ASCII; a code page 1254 or DOS line with Turkish letters never is, its letters being single
// high bytes. Decided line by line: a list put together from several files may mix them.
QString Cevir(const QByteArray& satir) {
  if (std::any_of(satir.begin(), satir.end(), [](char c) { return uchar(c) >= 0x80; })) {
    // Stateless: a sequence cut off at the end of the line is an error too.
    QStringDecoder cozucu(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString metin = cozucu(satir);
    if (!cozucu.hasError()) return metin;
  }
  return text::DosHarfCevir(text::FromCp1254(satir));
}

// Where the line from `bas` on ends: at its CR or LF, or at the end of the bytes. CR LF, CR and
// LF each end a line, in any mixture: a list joined from files of several editors has them all.
qsizetype SatirSonu(const QByteArray& icerik, qsizetype bas) {
  const qsizetype n = icerik.size();
  while (bas < n && icerik.at(bas) != '\r' && icerik.at(bas) != '\n') ++bas;
  return bas;
}

// The bytes of a list without the mark a UTF-8 editor may put in front of its first line. A
// first line that is no UTF-8 after it keeps the mark, read as its letters.
QByteArray Govde(const QByteArray& icerik) {
  if (!icerik.startsWith(kUtf8Imi)) return icerik;
  const QByteArray ilk = icerik.left(SatirSonu(icerik, 0));
  QStringDecoder cozucu(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString metin = cozucu(ilk);
  return cozucu.hasError() ? icerik : icerik.mid(3);
}

}  // namespace

int SutunNumarasi(const QString& kutu) {
  const double v = text::Val(kutu);
  if (!std::isfinite(v) || v <= 0) return 0;
  return v >= 1e6 ? 1000000 : int(std::floor(v));
}

QString AlanKes(const QString& satir, Sutunlar s) {
  if (s.bas < 1 || s.bit < s.bas - 1 || s.bas > satir.size()) return QString();
  return satir.mid(s.bas - 1, s.bit - s.bas + 1);
}

QString AdSoyad(const QString& ad, const QString& soyad, bool ayri, int genislik) {
  QString metin = ad.trimmed() + QLatin1Char(' ') + (ayri ? soyad.trimmed() : QString());
  return metin.leftJustified(genislik, QLatin1Char(' '), true);
}

QString OgrenciNumarasi(const QString& numara) {
  return numara.trimmed().left(5).rightJustified(5, QLatin1Char('0'));
}

QString GrupKodu(const QString& grup, const QString& siralama) {
  QString kod;
  for (const QChar c : grup.trimmed()) {
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
      kod += c;
    } else if (const qsizetype yer = siralama.indexOf(c, 0, Qt::CaseSensitive); yer >= 0) {
      kod += QStringLiteral("%1").arg(yer + 1, 2, 10, QLatin1Char('0'));
    }
  }
  return kod.left(3).rightJustified(3, QLatin1Char('0'));
}

QString DosyaMesaji(DosyaDurumu d) {
  switch (d) {
    case DosyaDurumu::AdYok: return QStringLiteral("Dosya adını giriniz");
    case DosyaDurumu::Bulunamadi: return QStringLiteral("Dosya bulunamadı");
    case DosyaDurumu::Acilamadi: return QStringLiteral("Dosya Hatası   !!!");
    case DosyaDurumu::MetinDegil: return QStringLiteral("Dosya bir metin dosyası değil.");
    case DosyaDurumu::Tamam: break;
  }
  return QString();
}

DosyaDurumu DosyaOku(const QString& yol, QByteArray* icerik) {
  if (yol.trimmed().isEmpty()) return DosyaDurumu::AdYok;
  if (!QFileInfo(yol).isFile()) return DosyaDurumu::Bulunamadi;
  QFile f(yol);
  if (!f.open(QIODevice::ReadOnly)) return DosyaDurumu::Acilamadi;
  QByteArray okunan = f.readAll();
  if (f.error() != QFileDevice::NoError) return DosyaDurumu::Acilamadi;
  // The whole file, not its start: a text list followed by binary bytes would store garbage.
  if (okunan.contains('\0')) return DosyaDurumu::MetinDegil;
  *icerik = std::move(okunan);
  return DosyaDurumu::Tamam;
}

QStringList Satirlar(const QByteArray& dosya) {
  const QByteArray icerik = Govde(dosya);
  QStringList satirlar;
  const qsizetype n = icerik.size();
  for (qsizetype bas = 0; bas < n;) {
    const qsizetype son = SatirSonu(icerik, bas);
    satirlar << Cevir(icerik.mid(bas, son - bas));
    bas = son + (son + 1 < n && icerik.at(son) == '\r' && icerik.at(son + 1) == '\n' ? 2 : 1);
  }
  return satirlar;
}

IlkSatir IlkSatiriOku(const QString& yol) {
  IlkSatir s;
  QByteArray icerik;
  s.durum = DosyaOku(yol, &icerik);
  if (s.durum != DosyaDurumu::Tamam) return s;
  const QByteArray govde = Govde(icerik);
  s.satir = Cevir(govde.left(SatirSonu(govde, 0))).left(kIlkSatirSiniri);
  return s;
}

Cetvel CetvelYap(int uzunluk) {
  Cetvel c;
  c.birler = text::Ruler(uzunluk).units;
  c.onlar = text::Ruler((uzunluk + 1) / 10 * 10).tens;
  return c;
}

CetvelGorunumu CetvelGoster(const QString& ilkSatir, const Cetvel& c, int p) {
  CetvelGorunumu g;
  const int n = int(ilkSatir.size());
  if (p < 1 || p > n) return g;
  const int sayi = std::min(kGosterilen, n - p + 1);
  g.onlar = c.onlar.mid(p - 1, sayi);
  g.birler = c.birler.mid(p - 1, sayi);
  g.satir = ilkSatir.mid(p - 1, sayi);
  return g;
}

QStringList AyarSatirlari(const QString& yol) {
  QStringList satirlar = startup::SinavIniSatirlari(yol).value_or(QStringList());
  for (QString& s : satirlar) s = s.trimmed();
  return satirlar;
}

db::Status AyarlariYaz(const QString& yol, const QList<int>& sayilar) {
  QStringList satirlar;
  for (int s : sayilar) satirlar << text::Str(s) + QLatin1Char(' ');
  return startup::SinavIniSatirlariYaz(yol, satirlar);
}

}  // namespace admin
