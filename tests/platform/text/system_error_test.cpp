// Every reason the file steps of a swap can meet (open, read, write, sync, rename, link, remove,
// mkdir, lock) reaches the user as a Turkish sentence, never as a bare number.
#include "platform/text/system_error.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

TEST(SystemErrorText, EveryReasonAFileStepCanMeetIsATurkishSentence) {
  const int hatalar[] = {ENOSPC,  EDQUOT, EROFS,      EACCES,    EPERM,     ENOENT,
                         ENOTDIR, EISDIR, EEXIST,     EIO,       EFBIG,     ENAMETOOLONG,
                         EMFILE,  ENFILE, ENOMEM,     EBUSY,     ETXTBSY,   ELOOP,
                         ENXIO,   ENODEV, ENOMEDIUM,  ENOTEMPTY, EXDEV,     EMLINK,
                         EINVAL,  ENOSYS, EOPNOTSUPP, EINTR,     EAGAIN,    ENOLCK,
                         EDEADLK, ESTALE, ENOTCONN,   ETIMEDOUT, EOVERFLOW, EUCLEAN,
                         EBADMSG, EBADF,  EFAULT,     EREMOTEIO, ECANCELED, ENOTRECOVERABLE,
                         ERANGE};
  for (const int hata : hatalar) {
    SCOPED_TRACE(hata);
    const QString metin = text::SystemErrorText(hata);
    EXPECT_TRUE(metin.endsWith('.')) << metin.toStdString();
    EXPECT_FALSE(metin.contains("hata kodu")) << metin.toStdString();
  }
  // A failing USB disk's own reason speaks of the disk.
  EXPECT_TRUE(text::SystemErrorText(EREMOTEIO).startsWith("Disk yanıt vermedi"));
  // One the program has no sentence for says that the operation was refused, and which it was.
  for (const int hata : {EHWPOISON, EKEYREVOKED, 4095}) {
    EXPECT_EQ(
        text::SystemErrorText(hata),
        QStringLiteral("Disk ya da işletim sistemi işlemi reddetti (hata kodu %1).").arg(hata));
  }
}

}  // namespace
