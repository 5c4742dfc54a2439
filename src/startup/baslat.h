#pragma once
// The start-up sequence, without a window: open both databases, prepare the topic lists, create
// the missing LYS and TANI tables, open the forty shared recordsets, build KabulSiklari and read
// the settings. The main window takes the filled Oturum; when start-up must end, main shows the
// message and the program ends before any window exists.
#include <QString>
#include <optional>

#include "startup/duzenler.h"
#include "startup/oturum.h"

namespace startup {

// The start-up message: a table the program cannot work without is missing.
inline constexpr char kOnemliDosyaSilinmis[] = "Önemli Bir dosya silinmiş";

// The start-up message: a database file is there but does not open (damaged, not a database,
// a folder without rights, a full disk).
inline constexpr char kProgramBaslatilamadi[] = "Program başlatılamadı.";

struct BaslangicSonucu {
  bool tamam = true;  // false: show Mesaj() and end the program
  QString eksik;      // the table (or database file) that stopped start-up
  // Why the database file `eksik`, which exists, did not open: the database layer's text, which
  // names the file and the reason ("Veritabanı açılamadı: <path> (<reason>)"); or why the table
  // `eksik`, which exists, did not open ("ygs.mdb: sabit tablosunda dy alanı yok").
  QString neden;
  // "Önemli Bir dosya silinmiş", with the missing table on a second line when known; for a
  // database file or a table that exists, "Program başlatılamadı." with `neden` on a second line.
  QString Mesaj() const;
};

// Runs start-up over the program folder, filling `oturum`. Every step runs as the old load step
// did; what fails is remembered only where the sequence checks it:
//  - a database that does not open (missing, locked, damaged), any of recordsets 2..30 missing,
//    or a table of recordsets 2..40 that is there but whose fields differ from the catalogue's:
//    tamam false; nothing is written after the opens;
//  - `fengenel` missing: ignored, TabloFengenel stays null;
//  - a sheet table of recordsets 31..40 missing: created from its layout and opened; then
//    `Ogrenci` is created when it is missing (TabloDbsOgrenci stays null in that case);
//  - a working key table without its row gets one.
// Also makes the program folder the current folder. Never throws.
BaslangicSonucu Baslat(Oturum& oturum, const QString& programKlasoru);

// The opening part of start-up, also run by the maintenance steps after they swapped the database
// files: opens both databases of `oturum.programKlasoru`, prepares the topic lists, creates the
// missing LYS and TANI tables and opens every shared recordset, with the rules above. The session
// must hold no connection and no recordset when it is called. Never throws.
BaslangicSonucu VeritabanlariniAc(Oturum& oturum);

// A table start-up could not open: `tablo` is missing (`neden` empty), or it is there with fields
// other than the catalogue's, and `neden` names the table and the field ("sabit tablosunda dy
// alanı yok").
struct TabloSorunu {
  Veritabani veritabani;
  QString tablo;
  QString neden;
};

// Start-up's own check of one database of kind `veritabani`, without a session: every table
// start-up opens in it (those it cannot go on without, and the sheet tables and the student list
// that are there), opened exactly as start-up opens them. The first that does not open, in
// start-up's order; nullopt when start-up would open them all. Writes nothing. Only for ygs.mdb
// and dbs.mdb.
std::optional<TabloSorunu> TablolariDenetle(db::Database& veritabani, Veritabani tur);

// The answer-equivalence table: the options key letter 'A' + k accepts.
std::array<QString, 15> KabulSiklariOlustur();

}  // namespace startup
