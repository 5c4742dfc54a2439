// The file dialog lists the program folder while the databases are open. Closing any descriptor
// of a file drops every POSIX lock the process holds on it, so a dialog that opened the
// databases' own files (to sniff their type or draw an icon) would silently take SQLite's locks
// away, and a second process could then corrupt the shared-memory index under us.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFileDialog>
#include <QFileSystemModel>
#include <QTest>

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "support/oturum_testi.h"

namespace shelltest {
namespace {

using testsupport::OturumTesti;

// From a child process: is any lock held on byte `bayt` of `yol`? (F_GETLK reports the locks
// of other processes only.)
bool KilitVar(const QString& yol, off_t bayt) {
  const QByteArray ad = yol.toLocal8Bit();
  const pid_t pid = fork();
  if (pid == 0) {
    const int fd = ::open(ad.constData(), O_RDWR);
    if (fd < 0) _exit(2);
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = bayt;
    fl.l_len = 1;
    if (fcntl(fd, F_GETLK, &fl) != 0) _exit(3);
    _exit(fl.l_type == F_UNLCK ? 1 : 0);
  }
  int durum = 0;
  waitpid(pid, &durum, 0);
  return WIFEXITED(durum) && WEXITSTATUS(durum) == 0;
}

class DosyaDiyalogu : public OturumTesti {};

TEST_F(DosyaDiyalogu, ListingTheProgramFolderKeepsTheDatabaseLocks) {
  // A write puts the database in WAL use, with its -shm file and SQLite's lock on it.
  Ekle(oturum.TabloSabit.get(), {{"s_no", "1"}});
  const QString shm = klasor.file("ygs.mdb-shm");
  ASSERT_TRUE(QFile::exists(shm));
  constexpr off_t kDmsBayti = 128;  // SQLite holds a shared lock here while a connection is open
  ASSERT_TRUE(KilitVar(shm, kDmsBayti));

  std::unique_ptr<QFileDialog> d = ui::NewFileDialog(
      nullptr, "Dosya Aç", klasor.path(), {{"Veri Dosyaları", "*.dat"}, {"Tüm", "*.*"}}, false);
  d->selectNameFilter("Tüm (*.*)");
  d->show();
  auto* model = d->findChild<QFileSystemModel*>();
  ASSERT_NE(model, nullptr);
  bool yuklendi = false;
  QObject::connect(model, &QFileSystemModel::directoryLoaded, [&] { yuklendi = true; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return yuklendi; }, 5000));
  // Let the icon and type lookups of every row run.
  const QModelIndex kok = model->index(klasor.path());
  for (int r = 0; r < model->rowCount(kok); ++r)
    for (int c = 0; c < model->columnCount(kok); ++c) {
      (void)model->data(model->index(r, c, kok), Qt::DisplayRole);
      (void)model->data(model->index(r, c, kok), Qt::DecorationRole);
    }
  QTest::qWait(300);
  d->hide();

  EXPECT_TRUE(KilitVar(shm, kDmsBayti))
      << "the dialog dropped SQLite's lock on " << shm.toStdString();
  // And the connection still works beside a second one that writes.
  std::unique_ptr<db::Database> ikinci = db::Database::Open(klasor.file("ygs.mdb"));
  ASSERT_NE(ikinci, nullptr);
  std::unique_ptr<db::Recordset> rs = ikinci->OpenRecordset("sabit");
  ASSERT_NE(rs, nullptr);
  ASSERT_TRUE(rs->AddNew().ok());
  ASSERT_TRUE(rs->Set("s_no", "2").ok());
  ASSERT_TRUE(rs->Update().ok());
  Ekle(oturum.TabloSabit.get(), {{"s_no", "3"}});
  oturum.TabloSabit->Requery();
  EXPECT_EQ(oturum.TabloSabit->RecordCount(), 3);
}

}  // namespace
}  // namespace shelltest
