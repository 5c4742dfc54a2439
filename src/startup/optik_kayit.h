#pragma once
// The optical reader's answer-sheet files: one sheet per line, every field at fixed byte columns,
// code page 1254. The check screens and the evaluators read these files through here, and the
// check screens write them back through here, so a layout is written down only once.
#include <QString>
#include <QStringView>
#include <memory>
#include <utility>
#include <vector>

#include "platform/db/status.h"

namespace db {
class Recordset;
}

namespace startup {

// A field of the sheet table and its width in that table.
struct OptikAlani {
  QString ad;
  int genislik = 0;
};

// One block of columns of a line. A table field may take several blocks (the joined answer
// fields); its blocks follow one another in the field in line order.
struct OptikKolon {
  int alan = 0;      // index into OptikDuzeni::alanlar
  int kolon = 0;     // first byte of the block in the line, from 1
  int genislik = 0;  // bytes; the DBS answers take "up to" this many
};

struct OptikDuzeni {
  QString ad;                        // "OssOptikKaydi", ...
  QString tablo;                     // the sheet table it loads into
  QString tur;                       // the exam type as the user reads it: "ÖSS", "LYS2", ...
  std::vector<OptikAlani> alanlar;   // sheet-table fields, in table order
  std::vector<OptikKolon> kolonlar;  // blocks in line order
  int uzunluk = 0;                   // characters of a written line, CR LF not counted
  // The longest line the reader writes; what lies past `uzunluk` up to here is cut (DBS forms
  // carry 150 answers of which 120 count). 0: `uzunluk`.
  int enUzun = 0;
  int adAlani = 0, noAlani = 0, kitapcikAlani = 0;
  std::vector<int> bosIseBosluk;  // fields that become " " when the line ends before them
  // Fields whose every block is filled with blanks to its width at load and then followed by one
  // blank: the LYS name, first name 1-10 and surname 11-21, stored as 22 characters. A written
  // line takes the first 21 again, so the table may also hold the 21 that "Kaydet" stores.
  std::vector<int> bloklariDolanlar;

  // Index of a field by name (ASCII case ignored); -1 when the layout lacks it.
  int AlanSirasi(const QString& alan) const;
};

// The layouts. OgrenciNoUzunlugu (3..11) sets the DBS number width; others are clamped.
const OptikDuzeni& OssOptikKaydi();                // 279 characters and CR LF, 281 bytes
const OptikDuzeni& YgsOptikKaydi();                // 259 and CR LF
const OptikDuzeni& SbsOptikKaydi();                // 203 and CR LF
OptikDuzeni DbsOptikKaydi(int ogrenciNoUzunlugu);  // 144 + N and CR LF

// LYS sheets (L1Gecici .. L4Gecici): name 10 + 11, group 4, number 5, booklet, section, identity
// 11 (columns 1-43), the type's answer blocks from column 44, mobile telephone 10 last.
const OptikDuzeni& Lys1OptikKaydi();  // Matematik 50, Geometri 30: 133 and CR LF
const OptikDuzeni& Lys2OptikKaydi();  // Fizik, Kimya, Biyoloji 30 each: 143 and CR LF
const OptikDuzeni& Lys3OptikKaydi();  // T.D.Edebiyatı 56, Coğrafya 1 24: 133 and CR LF
const OptikDuzeni& Lys4OptikKaydi();  // Tarih 44, Coğrafya 2 16, Felsefe 30: 143 and CR LF
// LYS1 .. LYS4 by number; 1 for anything else.
const OptikDuzeni& LysOptikKaydi(int lys);
// TANI sheets (TGecici): name 20, number 10, identity 11, booklet, the four lessons of 50 in the
// order Ders1 (E_CevTur), Ders2 (E_CevMat), Ders3 (E_CevFen), Ders4 (E_CevSos), group 3: 245 and
// CR LF. E_Gr2 and E_TelNo of the table are on no line.
const OptikDuzeni& TaniOptikKaydi();

// One sheet: a value per layout field, in the order of OptikDuzeni::alanlar.
using OptikKaydi = std::vector<QString>;

struct OkumaSecenegi {
  // Pads every line to the layout's width before it is cut, so every field has its full width.
  // The evaluators ask for this; the check screens keep a short line's fields short.
  bool doldur = false;
  // The folder's DBS student-number width (Ayarlar::OgrenciNoUzunlugu): a DBS file is told by
  // the record length it gives.
  int ogrenciNoUzunlugu = 5;
};

// Cuts one line (without its line end). Returns false for a line that is no sheet: its name and
// number fields are both empty or hold nothing but NUL characters. The strings `kayit` held are
// written over, keeping their room where no one else shares them.
bool SatirKes(const OptikDuzeni& duzen, QStringView satir, OptikKaydi& kayit,
              OkumaSecenegi secenek = {});

// The line of a sheet, without line end: every field left-aligned and blank-filled to its width,
// joined answer fields split back into their blocks; exactly `uzunluk` characters.
QString SatirYap(const OptikDuzeni& duzen, const OptikKaydi& kayit);

struct OptikDosyasi {
  std::vector<OptikKaydi> kayitlar;  // the sheets, in file order
  int satirSayisi = 0;               // lines read, sheets and skipped lines alike
  // The first line (from 1) with more than blanks past the layout's last column; 0 if none.
  int uzunSatir = 0;
  // The other type(s) whose file this is, by the length of its lines ("ÖSS", "LYS2 ya da LYS4").
  QString baskaTur;
  // Reading DBS: the other student-number width whose file this is, by its lines; 0 if none.
  int baskaGenislik = 0;
  // A file of another shape, another type or another DBS number width: refused, nothing of it
  // to be loaded.
  bool Yabanci() const { return uzunSatir > 0 || !baskaTur.isEmpty() || baskaGenislik > 0; }
};

// "<yol> isimli dosyanın <satir>. satırı <uzunluk> karakter; bu sınav türünün kaydı <kayit>
// karakterdir. Satırda son sütundan sonra işaret olabilir ya da dosya başka bir sınav türünün
// okuyucu dosyası olabilir." A character is a byte of the file (code page 1254); `kayit` is the
// longest line the type takes (DBS: with the 30 columns that may follow its record).
QString UzunSatirMesaji(const QString& yol, int satir, qsizetype uzunluk, int kayit);

// "<yol> isimli dosya bir <dosyaninTuru> okuyucu dosyası (her satırı <uzunluk> karakter), <tur>
// okuyucu dosyası değil."
QString BaskaTurMesaji(const QString& yol, const QString& dosyaninTuru, int uzunluk,
                       const QString& tur);

// "<yol> isimli dosya, öğrenci numarası <dosyaninGenisligi> karakter olan DBS formunun okuyucu
// dosyası (her satırı <uzunluk> karakter); "Genel Sabitler" penceresindeki "Öğr. No Karakter"
// değeri ise <genislik>. Dosya okunmadı, hiçbir şey değiştirilmedi. Bu dosyayı okumak için
// "Genel Sabitler" penceresinde "Öğr. No Karakter" değerini <dosyaninGenisligi> yapın."
QString BaskaGenislikMesaji(const QString& yol, int dosyaninGenisligi, int uzunluk, int genislik);

// Reads a whole file. A line ends at CR LF, a CR alone or a LF alone; the last needs none.
// Blanks past the last column are dropped. Fails (status set, `dosya` left empty) when the file
// cannot be opened or read, and when the file is not of this layout, since cutting it would lose
// what it holds or load garbage sheets:
//  - its sheet lines (empty ones and those of NULs aside) all have, bar one in twenty, exactly
//    another type's record length (DBS's at `secenek.ogrenciNoUzunlugu`), shorter than this
//    one's, or longer with more than blanks past this record on some line: `dosya.baskaTur`
//    names that type and the status text is BaskaTurMesaji;
//  - read as DBS, its sheet lines all have, bar one in twenty, exactly the record length or the
//    150-answer length of another student-number width (3..11), and, where that length is longer
//    than this width's record, one of them holds more than blanks past this record (blank there,
//    they are this width's lines padded): `dosya.baskaGenislik` names that width and the status
//    text is BaskaGenislikMesaji. A length another type has is that type's;
//  - otherwise, a line holds more than blanks past the last column (a file without line ends,
//    another type's file, UTF-8 text, a stray mark): `dosya.uzunSatir` names the first such line
//    and the status text is UzunSatirMesaji, with that line's length.
// A file of this type, its lines blank-padded to any length or their trailing blanks trimmed,
// loads: a longer type's file that is blank past this record cannot be told from one.
db::Status OptikDosyasiOku(const QString& yol, const OptikDuzeni& duzen, OptikDosyasi& dosya,
                           OkumaSecenegi secenek = {});

// The same reading and the same refusals, the sheets left uncut: the file's text and where each
// sheet line stands in it, for a reader that cuts one sheet at a time into the same record
// (SatirKes), so that no copy of every sheet is held. On failure only the field that says why
// (uzunSatir, baskaTur, baskaGenislik) is set.
struct OptikSatirlari {
  QString metin;                                          // the file, decoded
  std::vector<std::pair<qsizetype, qsizetype>> kagitlar;  // start and length of each sheet line
  int satirSayisi = 0;
  int uzunSatir = 0;
  QString baskaTur;
  int baskaGenislik = 0;
  bool Yabanci() const { return uzunSatir > 0 || !baskaTur.isEmpty() || baskaGenislik > 0; }
  QStringView Kagit(size_t i) const;  // sheet line i, without its line end
};
db::Status OptikSatirlariniOku(const QString& yol, const OptikDuzeni& duzen, OptikSatirlari& dosya,
                               OkumaSecenegi secenek = {});

// Writes the sheets as lines ending in CR LF, into a temporary file of the same folder that
// replaces `yol` only once it is complete; on failure the original stays as it was.
db::Status OptikDosyasiYaz(const QString& yol, const OptikDuzeni& duzen,
                           const std::vector<OptikKaydi>& kayitlar);

// The same sheet by sheet, for a writer that reads its sheets one at a time: the lines go out in
// blocks, so no copy of the whole file is held. Nothing replaces `yol` until Bitir succeeds; a
// writer dropped before that leaves the original as it was. A failed Bitir's message is the
// reason as the user reads it ("Diskte yer kalmadı.", text::SystemErrorText).
class OptikYazici {
 public:
  OptikYazici(const QString& yol, const OptikDuzeni& duzen);
  ~OptikYazici();
  OptikYazici(const OptikYazici&) = delete;
  OptikYazici& operator=(const OptikYazici&) = delete;
  void Ekle(const OptikKaydi& kayit);
  db::Status Bitir();

 private:
  void Bosalt();
  struct Dosya;
  const OptikDuzeni& duzen_;
  QString yol_;
  QString blok_;  // lines not yet written
  std::unique_ptr<Dosya> dosya_;
  db::Status durum_;
};

// Sheet tables. KaydiEkle adds one row from a sheet (AddNew, the fields, Update); an empty value
// leaves its field Null. KaydiOku reads the current row, Null as "".
db::Status KaydiEkle(db::Recordset& tablo, const OptikDuzeni& duzen, const OptikKaydi& kayit);
// KaydiEkle's part between AddNew and Update, for a load of many rows, with the positions of
// AlanKonumlari found once.
db::Status KagitAlanlariniYaz(db::Recordset& tablo, const OptikDuzeni& duzen,
                              const std::vector<int>& konumlar, const OptikKaydi& kayit);
OptikKaydi KaydiOku(const db::Recordset& tablo, const OptikDuzeni& duzen);
// KaydiOku for a walk over many rows: the table positions of the layout's fields, found once
// (-1 where the table lacks one), and the current row into `kayit`, reusing its strings.
std::vector<int> AlanKonumlari(const db::Recordset& tablo, const OptikDuzeni& duzen);
void KaydiOku(const db::Recordset& tablo, const std::vector<int>& konumlar, OptikKaydi& kayit);

}  // namespace startup
