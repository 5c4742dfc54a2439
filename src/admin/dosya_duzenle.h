#pragma once
// "Dosya Dü&zenleme": compacts ygs.mdb and dbs.mdb, keeps each one's previous state as
// ossyedek.mdb and dbsyedek.mdb, and copies both to a backup folder the user names.
//
// A live database, or its previous copy, is replaced only by a file that is complete and
// verified, through a rename in the program folder; a database whose compaction fails stays as
// it was, with its old previous copy, and the run goes on with the other one. Refused while
// another window has a connection open on either file. Afterwards the session is open again on
// the files now in the folder. Refused, touching nothing, while another program has either file
// or its previous copy open; the backup copy is refused for a folder a running program holds.
//
// The names a compaction makes its files under (ossjafu.mdb, "<previous copy>.yeni" and ".eski")
// are recorded in kSikistirmaKaydi before the first of them is made. A run removes what bears
// one of them only where the record of an earlier run names it; a name that is taken otherwise
// refuses the whole run before it touches anything (AdKullanimdaMesaji).
#include <QString>

namespace shell {
class Kabuk;
}

namespace admin {

inline constexpr char kDuzenlemeYapiliyor[] = "Dosya Düzenleme işlemi yapılıyor...";
inline constexpr char kDuzenlemeTamamlandi[] = "Dosya Düzenleme işlemi tamamlandı.";
inline constexpr char kDuzenlemeTamamlanamadi[] = "Dosya Düzenleme işlemi tamamlanamadı.";
inline constexpr char kYedekKlasoruSor[] = "Yedek almak için lütfen yedek klasörünü giriniz";
inline constexpr char kYedekUzerineYaz[] = "Yedek klasöründe ygs.mdb ve dbs.mdb var. Üzerlerine yazılsın mı?";
inline constexpr char kYedekAlinamadi[] = "Dosya düzenlendi ancak yedek alınamadı";
// The status line after the same outcome: both databases compacted, the copy not made.
inline constexpr char kDuzenlendiYedekYok[] =
    "Dosya Düzenleme işlemi tamamlandı ancak yedek alınamadı.";
// The name a compacted database bears until it takes the live one's place.
inline constexpr char kSikistirilmis[] = "ossjafu.mdb";
// The record of a compaction under way, in the program folder: the database and the names its
// compaction makes its files under, so that a run cut off leaves nothing the next one cannot
// tell as its own.
inline constexpr char kSikistirmaKaydi[] = "sikistirma.txt";
// Closes the message of a backup copy that leaves its marker in the backup folder.
inline constexpr char kYedekteDegisimKaldi[] =
    "Yedek klasöründeki yarım kalan değişim, o klasör bir sonraki yedeklemede ya da geri "
    "yüklemede tamamlanır ya da geri alınır.";

void DosyaDuzenle(shell::Kabuk& kabuk);

// Compacts one database of the program folder `klasor` (the session closed): `ad` becomes the
// compacted file and `yedekAdi` the file as it was ("ygs.mdb" with "ossyedek.mdb", or "dbs.mdb"
// with "dbsyedek.mdb"). nullptr on success, else the step that failed (kSikistirma ...
// kYerineKoyma); the database and its previous copy then stay as they were, and `neden`, when
// given, may hold why (another program has one of them open, a name the compaction uses is
// taken). Neither is replaced while another program has it open, and no journal of a replaced
// file is left beside the file that replaces it. What an earlier run's record names goes first.
const char* VeritabaniSikistir(const QString& klasor, const char* ad, const char* yedekAdi,
                               QString* neden = nullptr);

}  // namespace admin
