/*
 * Turns an errno value into a fixed Turkish sentence through a single switch. It keeps no state
 * and does not read errno itself, so a caller has to save the value before another system call
 * overwrites it. Related codes fall through to a shared sentence, and a value without a case ends
 * in the default branch, which prints its number. Labels that a platform may lack, or may define
 * equal to another label, stand behind preprocessor checks so that the switch compiles.
 */
#include "platform/text/system_error.h"

#include <cerrno>

namespace text {

QString SystemErrorText(int error) {
  switch (error) {
    case ENOSPC:
      return QStringLiteral("Diskte yer kalmadı.");
#ifdef EDQUOT
    case EDQUOT:
      return QStringLiteral("Diskteki kullanım kotası doldu.");
#endif
    case EROFS:
      return QStringLiteral("Disk yalnızca okunabilir; yazılamıyor.");
    // The value does not tell whether reading or writing was refused, so the sentence names both.
    case EACCES:
    case EPERM:
      return QStringLiteral("Yazma ya da okuma izni yok.");
    case ENOENT:
      return QStringLiteral("Dosya ya da klasör bulunamadı.");
    case ENOTDIR:
      return QStringLiteral("Yoldaki bir ad klasör değil.");
    case EISDIR:
      return QStringLiteral("Dosyanın adını bir klasör taşıyor.");
    case EEXIST:
      return QStringLiteral("Bu adla bir dosya zaten var.");
    case EIO:
      return QStringLiteral("Disk okunurken ya da yazılırken donanım hatası oluştu.");
    case EFBIG:
      return QStringLiteral("Dosya, diskin izin verdiği en büyük boyuta ulaştı.");
    case ENAMETOOLONG:
      return QStringLiteral("Dosyanın adı ya da yolu çok uzun.");
    case EMFILE:
    case ENFILE:
      return QStringLiteral("Aynı anda açık tutulabilecek dosya sayısı aşıldı.");
    case ENOMEM:
      return QStringLiteral("Bellek yetmedi.");
    case EBUSY:
    case ETXTBSY:
      return QStringLiteral("Dosya başka bir işlemce kullanılıyor.");
    case ELOOP:
      return QStringLiteral("Yoldaki kısayollar birbirini gösteriyor.");
    case ENXIO:
    case ENODEV:
#ifdef ENOMEDIUM
    // The guard covers the label alone; ENXIO and ENODEV reach the sentence either way.
    case ENOMEDIUM:
#endif
      return QStringLiteral("Disk bağlı değil.");
    case ENOTEMPTY:
      return QStringLiteral("Klasör boş değil.");
    // A rename between two file systems gives this; ReplacingFile reserves its temporary file
    // beside the target to avoid it.
    case EXDEV:
      return QStringLiteral("Dosya başka bir diske bu yolla taşınamaz.");
    case EMLINK:
      return QStringLiteral("Klasörün alabileceği ad ya da bağlantı sayısı doldu.");
    case EINVAL:
      return QStringLiteral("İşlem bu dosyayla ya da bu diskte yapılamıyor.");
    case ENOSYS:
#if EOPNOTSUPP != ENOTSUP
    // On Linux both names have one value, and a repeated case label does not compile.
    case EOPNOTSUPP:
#endif
    case ENOTSUP:
      return QStringLiteral("Diskin dosya sistemi bu işlemi desteklemiyor.");
    case EINTR:
      return QStringLiteral("İşlem yarıda kesildi.");
    case EAGAIN:
#if EWOULDBLOCK != EAGAIN
    // Guarded for the same reason: usually equal to EAGAIN.
    case EWOULDBLOCK:
#endif
    case ENOLCK:
    case EDEADLK:
      return QStringLiteral("Dosya kilitlenemedi.");
    case ESTALE:
    case ENOTCONN:
    case ETIMEDOUT:
      return QStringLiteral("Diskle bağlantı koptu ya da disk yanıt vermedi.");
    case EOVERFLOW:
      return QStringLiteral("Dosya bu işlem için çok büyük.");
#ifdef EUCLEAN
    case EUCLEAN:
#endif
    case EBADMSG:
      return QStringLiteral("Diskteki dosya sistemi bozuk.");
    case EBADF:
    case EFAULT:
      return QStringLiteral("Programın içinde bir dosya işlemi yanlış yapıldı.");
#ifdef EREMOTEIO
    case EREMOTEIO:  // what a failing USB disk gives
      return QStringLiteral("Disk yanıt vermedi; diskte donanım arızası olabilir.");
#endif
    case ECANCELED:
      return QStringLiteral("İşlem iptal edildi.");
    case ENOTRECOVERABLE:
      return QStringLiteral("Düzeltilemeyecek bir durum oluştu; işlem yapılamadı.");
    case ERANGE:
      return QStringLiteral("Bir değer izin verilen aralığın dışında.");
    // Zero would land here too, as "hata kodu 0"; ReplacingFile::Reason answers with kIncomplete
    // before calling in that case.
    default:
      // The code stays for whoever installed the program to look up.
      return QStringLiteral("Disk ya da işletim sistemi işlemi reddetti (hata kodu %1).")
          .arg(error);
  }
}

}  // namespace text
