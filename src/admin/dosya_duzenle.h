#pragma once
// "Dosya Dü&zenleme": compacts ygs.mdb and dbs.mdb, keeps a copy of each one's rows as they were
// at its compaction as ossyedek.mdb and dbsyedek.mdb, and copies both to a backup folder the user
// names.
//
// Each database's compaction is start-up's (startup/sikistirma.h): a database whose compaction
// fails stays as it was, with its old previous copy, and the run goes on with the other one. The
// copy into the backup folder is a swap of that folder's pair (startup/cifti_degistir.h), checked
// before the user is asked whether to write over the copies there. Refused while another window
// has a connection open on either file, and, touching nothing, while another program has either
// file or its previous copy open. Afterwards the session is open again on the files now in the
// folder.
#include <QString>

#include "startup/sikistirma.h"

namespace shell {
class Kabuk;
}

namespace admin {

inline constexpr char kDuzenlemeYapiliyor[] = "Dosya Düzenleme işlemi yapılıyor...";
inline constexpr char kDuzenlemeTamamlandi[] = "Dosya Düzenleme işlemi tamamlandı.";
inline constexpr char kDuzenlemeTamamlanamadi[] = "Dosya Düzenleme işlemi tamamlanamadı.";
inline constexpr char kYedekKlasoruSor[] = "Yedek almak için lütfen yedek klasörünü giriniz";
inline constexpr char kYedekUzerineYaz[] =
    "Yedek klasöründe ygs.mdb ve dbs.mdb var. Üzerlerine yazılsın mı?";
inline constexpr char kYedekAlinamadi[] = "Dosya düzenlendi ancak yedek alınamadı";
// The status line after the same outcome: both databases compacted, the copy not made.
inline constexpr char kDuzenlendiYedekYok[] =
    "Dosya Düzenleme işlemi tamamlandı ancak yedek alınamadı.";
// A compaction that failed, and the copy into the backup folder that was made after it (%1: the
// folder) or was not.
inline constexpr char kDuzenlenemediYedekAlindi[] =
    "Dosya Düzenleme işlemi tamamlanamadı; yedek %1 klasörüne yazıldı.";
inline constexpr char kYedeklendi[] = "ygs.mdb ile dbs.mdb %1 klasörüne yedeklendi.";
inline constexpr char kDuzenlenemediYedekYok[] =
    "Dosya Düzenleme işlemi tamamlanamadı; yedek alınamadı.";
using startup::kSikistirilmis;
using startup::kSikistirmaKaydi;
// Closes the message of a backup copy that leaves its record in the backup folder.
inline constexpr char kYedekteDegisimKaldi[] =
    "Yedek klasöründeki yarım kalan değişim, o klasör bir sonraki yedeklemede ya da geri "
    "yüklemede tamamlanır ya da geri alınır.";

void DosyaDuzenle(shell::Kabuk& kabuk);

// Compacts one database of the program folder `klasor` (the session closed): `s.ad` and then its
// previous copy `s.yedekAdi` get the compacted content (startup::Sikistir, with the compacted copy
// checked to hold every table and row of the database).
startup::SikistirmaSonucu VeritabaniSikistir(const QString& klasor, const startup::Sikistirilan& s);

}  // namespace admin
