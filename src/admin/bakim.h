#pragma once
// What compaction and restore share: the pair of databases, the guard against other windows'
// connections, closing and reopening the session, the messages, and the step that puts a pair of
// new files in place of a pair of old ones, both or neither.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "startup/cift_degisimi.h"
#include "startup/duzenler.h"

namespace shell {
class Kabuk;
}
namespace startup {
struct Oturum;
}

namespace admin {

inline constexpr char kBaskaPenceredeAcik[] =
    "Veritabanları başka bir pencerede açık. Lütfen önce o pencereleri kapatınız.";

struct VeritabaniDosyasi {
  startup::Veritabani tur;
  const char* ad;  // "ygs.mdb", "dbs.mdb"
};
inline constexpr std::array<VeritabaniDosyasi, 2> kVeritabanlari = {
    {{startup::Veritabani::Ygs, "ygs.mdb"}, {startup::Veritabani::Dbs, "dbs.mdb"}}};

// True when a connection other than the session's own is open on ygs.mdb or dbs.mdb of the
// program folder (a preview, the e-mail or an import window).
bool BaskaBaglantiVar(const startup::Oturum& oturum);

// Closes every shared recordset, then both connections, so no journal stays beside the files.
void VeritabanlariniKapat(startup::Oturum& oturum);

// Opens both databases and every shared recordset again on the files now in the program folder,
// with start-up's rules. When that fails it shows start-up's message, ends the program
// (Kabuk::ProgramiBitir) and returns false; the caller then touches nothing more.
bool VeritabanlariniYenidenAc(shell::Kabuk& kabuk);

// The message of a backup folder that cannot be used, closed by `kapanis`.
QString KlasorHataMesaji(const char* kapanis);
// "<dosya>: <adim> başarısız. Dosya olduğu gibi bırakıldı."
QString AdimHataMesaji(const QString& dosya, const char* adim);

inline constexpr char kSikistirma[] = "sıkıştırma";
inline constexpr char kDogrulama[] = "doğrulama";
inline constexpr char kYedekleme[] = "yedekleme";
inline constexpr char kYerineKoyma[] = "yerine koyma";

// A typed backup folder that names an existing folder other than the program folder; a relative
// name is taken in the program folder. Empty when it cannot be used.
QString YedekKlasoru(const QString& girilen, const QString& programKlasoru);

using startup::CiftNiyeti;
using startup::Degisim;
using startup::Saklama;

// Why a swap of the pair of `klasor` cannot start, as the user reads it; nothing was touched.
// Another program has one of the files open:
QString BaskaProgramdaAcikMesaji(const QString& yol);
// A name the swap must replace is a folder, a link or a special file:
QString DuzDosyaDegilMesaji(const QString& yol);
// A name the swap makes its own files under is taken, by a file no marker names as the swap's:
QString AdKullanimdaMesaji(const QString& yol);
// A journal a viewer left beside a file the swap replaces could not be written into that file:
QString GunlukKatilamadiMesaji(const QString& yol);
// A folder whose lock a running program holds (a restore's source, a backup folder):
QString KlasordeProgramAcikMesaji(const QString& klasor);

// The refusal of a folder whose lock a running program holds, closed by `kapanis`; nullopt when
// none holds it.
std::optional<QString> CalisanProgramKlasoru(const QString& klasor, const char* kapanis);

// The first of the files that another program has open: each of `adlar` in the program folder
// `klasor`, with its -wal and -shm; nullopt when none is. This program's own connections aside.
std::optional<QString> BaskaProgramdaAcik(const QString& klasor, const QStringList& adlar);

// The refusal of the first of the bare names `adlar` of `klasor` that something bears, each name
// with its -wal and -shm: names a step makes its own files under, which must be free.
// AdKullanimdaMesaji for a plain file, DuzDosyaDegilMesaji for anything else; nullopt when all
// are free.
std::optional<QString> AlinmisAd(const QString& klasor, const QStringList& adlar);

// Starts a swap of the pair of the folder `klasor` (startup::CiftAdlari(saklama)): checks that
// every name the swap replaces holds a plain file or nothing, that the names it makes its files
// under are free, and that no other program has a file it replaces open; writes into each file
// it replaces what a viewer that ended without closing left in its journal; then writes the
// marker (Kopya) with what each file holds, so that the copies made next are known as the swap's.
// nullopt when the marker is written and the `yeni` names are free for the copies; else the
// message that refuses the swap, nothing touched.
std::optional<QString> DegisimiBaslat(const QString& klasor, Saklama saklama, CiftNiyeti& niyet);

struct CiftSonucu {
  bool tamam = true;
  QString mesaj;            // after a failure, what the user is told
  bool kayitKaldi = false;  // the marker stays: the pair is used again only once it is resolved
};
// Puts both new files of the swap DegisimiBaslat started (each `yeni`, complete and verified)
// in place, both or neither: the marker says Ileri with what each file holds; each current
// `hedef` gets a second name beside it; then both are renamed. When the second rename fails the
// marker says Geri and the first `hedef` is put back from its second name. After a success the
// replaced pair is kept as `saklanan` (Onceki, replacing the kept pair of the swap before) or
// goes (Eski). After a failure before the second rename, or an undo that ends, the live pair is
// as it was, an earlier kept pair stays, and nothing this run made is left. No marker is removed
// before the files are as the next marker (or none) describes: when neither finishing nor
// undoing ends, or the kept files cannot take their names, the marker stays (`kayitKaldi`) and
// the message says which file holds what; every copy is kept.
CiftSonucu CiftiYerineKoy(const QString& klasor, CiftNiyeti& niyet);

// After a failed copy: the copies DegisimiBaslat's marker names go, then the marker. False when
// the marker had to stay (the next resolution removes them then).
bool KopyalariBirak(const QString& klasor, const CiftNiyeti& niyet);

// Finishes or undoes the swap the marker of the backup folder `klasor` shows was cut off, before
// the folder is read or written. nullopt when that is done (or there was none); else the message
// that refuses the folder, closed by `kapanis`.
std::optional<QString> YedekKlasorunuHazirla(const QString& klasor, const char* kapanis);

}  // namespace admin
