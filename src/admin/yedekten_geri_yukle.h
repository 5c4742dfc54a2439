#pragma once
// "&Yedekten Geri Yükle": brings ygs.mdb and dbs.mdb back from a backup folder that "Dosya
// Dü&zenleme" wrote, both or neither (startup::CiftiDegistirme).
//
// Everything that can refuse the restore does so before the user is asked: a backup folder
// another program works with, a program folder that cannot be written, a cut-off swap of either
// folder that cannot be settled (one that is settled is said first), a backup without both files,
// a name the swap writes that holds no plain file or is taken, another program that has a file
// of either pair open, a backup file SQLite cannot read whole. The backup is read through SQLite
// as it is, on a write-protected drive too, with whatever a viewer left in its journal; each
// file must pass start-up's own checks (a backup start-up would refuse is refused, naming the
// backup file, the table and the field) before anything is committed. The current pair is kept
// as ygs.onceki.mdb and dbs.onceki.mdb. Refused while another window has either file open. The
// session is open again on the files now in place, and the main window shows the restored pair's
// exam (shell::Kabuk::VeritabaniDegisti), unless the swap could be settled neither at once nor by
// its record: the record then stays, the message says what each file holds, and the program ends
// so that the next start settles the pair before it is opened.
#include <QString>

namespace shell {
class Kabuk;
}

namespace admin {

inline constexpr char kGeriYukleniyor[] = "Yedekten geri yükleniyor...";
inline constexpr char kGeriYuklemeTamamlandi[] = "Yedekten geri yükleme tamamlandı.";
inline constexpr char kGeriYuklemeTamamlanamadi[] = "Yedekten geri yükleme tamamlanamadı.";
inline constexpr char kGeriYukleKlasoruSor[] =
    "Yedeği geri yüklemek için lütfen yedek klasörünü giriniz";
inline constexpr char kGeriYuklemeSorusu[] =
    "Program klasöründeki ygs.mdb ve dbs.mdb yedekteki kopyalarla değiştirilecek. Devam edilsin "
    "mi?";
inline constexpr char kYedekGeriYuklenemedi[] = "Yedek geri yüklenemedi";
// Closes the message of a restore that leaves its record: the program then ends.
inline constexpr char kDegisimSonrakiAcilista[] =
    "Program kapatılacak; yeniden açıldığında yarım kalan değişim tamamlanır ya da geri alınır.";

void YedektenGeriYukle(shell::Kabuk& kabuk);

}  // namespace admin
