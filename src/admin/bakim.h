#pragma once
// What compaction and restore share: the pair of databases, the guard against other windows'
// connections, closing and reopening the session, and the messages. The steps themselves, and
// their order, are start-up's (startup/cifti_degistir.h, startup/sikistirma.h), which also
// settles a swap a crash cut off.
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

using startup::AdimBasarisiz;
using startup::AdimHataMesaji;
using startup::AdKullanimdaMesaji;
using startup::BaskaProgramdaAcikMesaji;
using startup::CiftSonucu;
using startup::DuzDosyaDegilMesaji;
using startup::kDogrulama;
using startup::kGeriYukleme;
using startup::KlasordeProgramAcikMesaji;
using startup::KlasorHataMesaji;
using startup::kSikistirma;
using startup::kYedekleme;
using startup::kYerineKoyma;
using startup::Saklama;

// A typed backup folder that names an existing folder other than the program folder; a relative
// name is taken in the program folder. Empty when it cannot be used.
QString YedekKlasoru(const QString& girilen, const QString& programKlasoru);

// The refusal of a typed backup folder YedekKlasoru could not use, closed by `kapanis`: the
// failure message, naming the folder when there is none of that name.
QString KullanilamayanKlasorMesaji(const QString& girilen, const QString& programKlasoru,
                                   const char* kapanis);

}  // namespace admin
