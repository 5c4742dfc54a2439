#pragma once
// What compaction and restore share: the pair of databases, the guard against other windows'
// connections, closing and reopening the session, the messages, and the step that puts a pair of
// new files in place of a pair of old ones, both or neither.
#include <QString>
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

using startup::Degisim;
using startup::Saklama;
struct CiftSonucu {
  bool tamam = true;
  int dosya = -1;               // which of the pair failed
  const char* adim = nullptr;   // kYedekleme or kYerineKoyma
};
// Puts both new files of the folder `klasor` (startup::CiftAdlari(saklama), `yeni`, complete and
// verified) in place, both or neither: each current `hedef` first gets a second name beside it,
// then both are renamed; when the second rename fails the first `hedef` is put back from its
// second name. After a success the replaced pair is kept as `saklanan` (Onceki, replacing the
// kept pair of the swap before) or goes (Eski); after a failure the live pair is as it was, an
// earlier kept pair stays, and nothing this run made is left. The intent is written to the marker
// of `klasor` before anything is renamed, so that a swap a crash cut off is finished or undone
// later (startup::YarimKalanDegisimiBitir); a marker that cannot be written fails the step before
// it changes anything. When only the kept files could not take their names, the pair is new and
// the marker stays for the next start to finish them.
CiftSonucu CiftiYerineKoy(const QString& klasor, Saklama saklama);

// Finishes or undoes the swap the marker of the backup folder `klasor` shows was cut off, before
// the folder is read or written. nullopt when that is done (or there was none); else the message
// that refuses the folder, closed by `kapanis`.
std::optional<QString> YedekKlasorunuHazirla(const QString& klasor, const char* kapanis);

}  // namespace admin
