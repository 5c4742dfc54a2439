#pragma once
// What the two column-set imports share: reading a text file whose lines may end in CR, CR LF or
// a bare LF and whose Turkish letters may be DOS ones or UTF-8, cutting a field by its columns,
// the rulers over the first line, and the settings files of one number per line.
//
// An import reads and cuts its whole file before it touches a table, so a file that fails half
// way changes nothing.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/db/status.h"

namespace admin {

// A field's columns as typed: from 1, both ends included.
struct Sutunlar {
  int bas = 0;
  int bit = 0;
};

// The leading number of a column box ("12 " → 12, "7.9" → 7, "" or "x" → 0).
int SutunNumarasi(const QString& kutu);

// The field of `satir` between the columns, uncut by trimming. A start past the line gives "";
// an end past the line takes the rest; a start below 1 or an end before start - 1 gives "".
QString AlanKes(const QString& satir, Sutunlar s);

// The name field: the trimmed first part, one blank and the trimmed surname (under "Ayrı"),
// padded with blanks or cut to `genislik`.
QString AdSoyad(const QString& ad, const QString& soyad, bool ayri, int genislik);

// The student number: trimmed, then cut to 5 or zero-filled in front up to 5.
QString OgrenciNumarasi(const QString& numara);

inline constexpr char kVarsayilanSiralama[] = "ABCDEFGHKLMNPRST";
inline constexpr char kAlfabe[] = "ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ";  // when the order box is empty

// The three-digit group code: digits kept, every other character its two-digit place in
// `siralama` (case told apart; not found: dropped), then cut or zero-filled in front to 3.
QString GrupKodu(const QString& grup, const QString& siralama);

// Reading a file.
enum class DosyaDurumu { Tamam, AdYok, Bulunamadi, Acilamadi, MetinDegil };
// "Dosya adını giriniz", "Dosya bulunamadı", "Dosya Hatası   !!!", "Dosya bir metin dosyası değil."
QString DosyaMesaji(DosyaDurumu d);

// Reads the whole file. A NUL anywhere in it makes it no text file (every database has one);
// `icerik` is then left as it was.
DosyaDurumu DosyaOku(const QString& yol, QByteArray* icerik);

// The lines of a file's bytes. CR LF, CR and LF each end a line, in any mixture. A line end at
// the very end makes no empty last line. Each line is read on its
// own: one that is valid UTF-8 and holds letters beyond ASCII as UTF-8 (a byte-order mark in
// front of the first line dropped), any other from code page 1254 with DOS letters turned.
// Everything happens in memory: the file a user chose is never written.
QStringList Satirlar(const QByteArray& icerik);

// What the check of a file's first line finds.
struct IlkSatir {
  DosyaDurumu durum = DosyaDurumu::Tamam;
  QString satir;  // the first line as Satirlar reads it, at most its first 1000 characters
};
IlkSatir IlkSatiriOku(const QString& yol);

// The tens and units rulers for a line of `uzunluk` characters: the tens number k ends in column
// 10k, and a block of ten stands only while the line reaches column 10k - 1.
struct Cetvel {
  QString onlar, birler;
};
Cetvel CetvelYap(int uzunluk);

// The three lines shown from column `p` on, at most 70 characters each.
struct CetvelGorunumu {
  QString onlar, birler, satir;
};
CetvelGorunumu CetvelGoster(const QString& ilkSatir, const Cetvel& c, int p);

// Settings files of one number per line, each written " n " and read back trimmed: the lines as
// read (fewer when the file is short, none when it is missing), and the replacement.
QStringList AyarSatirlari(const QString& yol);
db::Status AyarlariYaz(const QString& yol, const QList<int>& sayilar);

}  // namespace admin
