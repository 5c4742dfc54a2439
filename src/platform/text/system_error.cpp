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
      return QStringLiteral("Disk bağlı değil.");
    default:
      return QStringLiteral("İşletim sistemi hata kodu %1 verdi.").arg(error);
  }
}

}  // namespace text
