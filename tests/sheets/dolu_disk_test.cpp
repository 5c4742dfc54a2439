// "Kontrol" on a nearly full disk: the write-back of the reader's file and the load of the sheet
// table stop with a message box that gives the disk's reason on its own line, and lose nothing.
// Each runs in a child process whose program folder is a small tmpfs of its own, so that a
// signal fails the test and not the run.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdlib>
#include <functional>

#include "ortam.h"
#include "platform/text/system_error.h"
#include "sheets/kontrol_acici.h"
#include "support/kucuk_tmpfs.h"

namespace sheetstest {
namespace {

using sheets::KontrolAcici;
using sinav::SinavTuru;

QString Satir(int no) {
  return Doldur(QStringLiteral("ÖĞRENCİ %1").arg(no), 18) + "101" + Doldur(QString::number(no), 5) +
         "A1" + "12345678901" + QString("ABCDE").repeated(48);
}

QStringList Satirlar(int sayi) {
  QStringList s;
  for (int i = 1; i <= sayi; ++i) s << Satir(i);
  return s;
}

// Runs `adim` with a fresh program folder (Ortam) on a tmpfs of 4 MiB; what it said, or the test
// skipped where no tmpfs can be had.
void DoluDiskte(const std::function<QString(Ortam&, const QString& disk)>& adim) {
  QTemporaryDir disk;
  QString neden;
  const auto sonuc = testsupport::KucukTmpfsta(
      disk.path(), 4 << 20,
      [&]() -> QString {
        // The test folders are made under TMPDIR: here, on the small disk.
        ::setenv("TMPDIR", QFile::encodeName(disk.path()).constData(), 1);
        Ortam o;
        if (!o.ok()) return "no tables";
        return adim(o, disk.path());
      },
      &neden);
  if (!sonuc) GTEST_SKIP() << "no small disk here: " << neden.toStdString();
  ASSERT_TRUE(sonuc->Bitti()) << sonuc->Nasil();
  EXPECT_EQ(sonuc->soylenen.toStdString(), "");
}

QStringList Dosyalar(const QString& klasor) {
  return QDir(klasor).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// The write-back at every level of free space short of the file: the question gives the reason
// between what happened and what it asks, the file stays byte for byte with nothing beside it,
// and answered No the screen stays with its corrections; with room, the correction is written.
TEST(KontrolDoluDisk, TheWriteBackSaysTheDiskIsFullAndKeepsTheFileAndTheScreen) {
  DoluDiskte([](Ortam& o, const QString& disk) -> QString {
    ui::ScopedScriptedDialogs d;
    KontrolAcici acici(o.kabuk);
    const QString yol = o.Dosya(Satirlar(40));
    const QByteArray onceki = o.Oku(yol);
    d->Text(yol);
    acici.KontrolAc(SinavTuru::OSS);
    sheets::OssKontrol* e = acici.OssEkrani();
    if (!e || e->isHidden()) return "not opened: " + d->messages().join(" | ");
    Tikla(e, "Image2");
    Kutu(e, "txtFi(4)")->setText("EDCBA");
    Tikla(e, "Image8");
    const QString dolgu = QDir(disk).filePath("dolgu");
    const QString beklenen =
        yol +
        " dosyasına yazılamadı; dosya eski hâliyle duruyor ve bu ekrandaki düzeltmeler "
        "dosyaya geçmedi.\n" +
        text::SystemErrorText(ENOSPC) + "\nEkran yine de kapatılsın mı?";
    const QStringList oncekiDosyalar = Dosyalar(o.klasor.path());
    for (qint64 kalan = 0; kalan < onceki.size(); kalan += 4096) {
      const QString nerede = QString(" with %1 bytes free for %2").arg(kalan).arg(onceki.size());
      if (!testsupport::DolguylaBirak(dolgu, kalan)) return "cannot fill" + nerede;
      d->clear();
      d->Answer(ui::Answer::No);
      Tikla(e, "Image1");
      if (d->prompts().size() != 1 || d->prompts()[0].text != beklenen)
        return "asked " + (d->prompts().empty() ? QString() : d->prompts()[0].text) + nerede;
      if (e->isHidden() || !o.kabuk.kilitli) return "closed" + nerede;
      if (o.Oku(yol) != onceki) return "the file changed" + nerede;
      if (Dosyalar(o.klasor.path()) != oncekiDosyalar)
        return "left " + Dosyalar(o.klasor.path()).join(' ') + nerede;
    }
    QFile::remove(dolgu);
    d->clear();
    Tikla(e, "Image1");
    if (!e->isHidden() || !d->prompts().empty()) return "with room: " + d->messages().join(" | ");
    if (o.Satirlar(yol).value(0).mid(39, 5) != "EDCBA") return "the correction was not written";
    return {};
  });
}

// The load into a table on a full disk: the message gives the table's reason, naming the full
// disk, between what happened and what the screen does; the table keeps its sheets and the file
// is not touched.
TEST(KontrolDoluDisk, TheLoadIntoTheTableSaysTheDiskIsFullAndChangesNothing) {
  DoluDiskte([](Ortam& o, const QString& disk) -> QString {
    ui::ScopedScriptedDialogs d;
    KontrolAcici acici(o.kabuk);
    const QString ilk = o.Dosya(Satirlar(2), "ilk.dat");
    d->Text(ilk);
    acici.KontrolAc(SinavTuru::OSS);
    if (!acici.OssEkrani() || acici.OssEkrani()->isHidden()) return "the first file did not open";
    Tikla(acici.OssEkrani(), "Image1");
    const QString yol = o.Dosya(Satirlar(2000), "buyuk.dat");
    const QByteArray onceki = o.Oku(yol);
    if (!testsupport::DolguylaBirak(QDir(disk).filePath("dolgu"), 0)) return "cannot fill";
    d->clear();
    d->Text(yol);
    acici.KontrolAc(SinavTuru::OSS);
    const QStringList soylenen = d->messages();
    const QStringList satirlar = soylenen.value(0).split('\n');
    if (soylenen.size() != 1 || satirlar.size() != 3 ||
        satirlar[0] != "Dosyadaki kağıtların hepsi tabloya yazılamadı; dosya yüklenmedi." ||
        !satirlar[1].endsWith(text::SystemErrorText(ENOSPC)) ||
        satirlar[2] != "Ekran, dosyaya hiçbir şey yazmadan kapanacak.")
      return "said " + soylenen.join(" | ");
    if (!acici.OssEkrani()->isHidden() || o.kabuk.kilitli) return "the screen stayed";
    if (o.o.TabloOSGECICI->RecordCount() != 2) return "the table changed";
    if (o.Oku(yol) != onceki) return "the file changed";
    return {};
  });
}

}  // namespace
}  // namespace sheetstest
