#pragma once
// "&Yedekten Geri Yükle": brings ygs.mdb and dbs.mdb back from a backup folder that "Dosya
// Dü&zenleme" wrote, both or neither.
//
// Everything that can refuse the restore does so before the user is asked: a source folder a
// running program holds, a cut-off swap of either folder that cannot be finished or undone, a
// file of either pair another program has open, a journal that cannot be written into its file,
// a name the swap needs that is taken. Then the swap (startup::CiftiDegistir) checks again and
// runs: nothing changes before both copies, taken into the program folder, are complete and pass
// start-up's own checks (a backup start-up would refuse is refused, naming the backup file, the
// table and the field); a journal a viewer left beside a backup file is part of what is restored.
// The current pair is kept as ygs.onceki.mdb and dbs.onceki.mdb (replacing the kept pair of the
// restore before only once the new pair is in place). A failed copy names the system's reason.
// Refused while another window has either file open. The exam context stays as it was; the
// session is open again on the files now in place, unless the swap could neither finish nor be
// undone: its marker then stays, the message says which file holds what, and the program ends so
// that the next start resolves the pair before it is opened.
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
// Closes the message of a restore that leaves its marker: the program then ends.
inline constexpr char kDegisimSonrakiAcilista[] =
    "Program kapatılacak; yeniden açıldığında yarım kalan değişim tamamlanır ya da geri alınır.";

void YedektenGeriYukle(shell::Kabuk& kabuk);

}  // namespace admin
