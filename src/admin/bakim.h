#pragma once
// What compaction and restore share: the pair of databases, the guard against other windows'
// connections, closing and reopening the session, and the messages. The file steps themselves,
// and their order, are start-up's (startup/cifti_degistir.h, startup/sikistirma.h), which also
// finishes a swap a crash cut off.
#include <QString>
#include <array>
#include <optional>

#include "startup/cifti_degistir.h"
#include "startup/degisim_mesajlari.h"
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

using startup::AdimHataMesaji;
using startup::AdKullanimdaMesaji;
using startup::BaskaProgramdaAcikMesaji;
using startup::CiftSonucu;
using startup::DuzDosyaDegilMesaji;
using startup::kDogrulama;
using startup::KlasordeProgramAcikMesaji;
using startup::kSikistirma;
using startup::kYedekleme;
using startup::kYerineKoyma;
using startup::Saklama;

// A typed backup folder that names an existing folder other than the program folder; a relative
// name is taken in the program folder. Empty when it cannot be used.
QString YedekKlasoru(const QString& girilen, const QString& programKlasoru);

// The refusal of a folder whose lock a running program holds, closed by `kapanis`; nullopt when
// none holds it.
std::optional<QString> CalisanProgramKlasoru(const QString& klasor, const char* kapanis);

// Finishes or undoes the swap the marker of the backup folder `klasor` shows was cut off, before
// the folder is read or written. nullopt when that is done (or there was none); else the message
// that refuses the folder, closed by `kapanis`.
std::optional<QString> YedekKlasorunuHazirla(const QString& klasor, const char* kapanis);

// Everything that can refuse a swap of the pair of `kaynak` into `klasor` before the user is
// asked: a backup folder a running program holds, a cut-off swap of either folder that cannot be
// resolved (both closed by `kapanis`), a source without both files (KlasorHataMesaji), and
// startup::CiftDegisiminiDenetle. nullopt when the swap can be asked.
std::optional<QString> DegisimReddi(const QString& kaynak, const QString& klasor, Saklama saklama,
                                    const char* kapanis);

}  // namespace admin
