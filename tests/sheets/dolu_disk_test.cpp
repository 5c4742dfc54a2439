// "Kontrol" on a nearly full disk: the write-back of the reader's file and the load of the sheet
// table stop with a message box that gives the disk's reason on its own line, and lose nothing.
// Each runs in a child process whose program folder is on a small disk of its own (a tmpfs, btrfs,
// ext4 without extents, xfs), so that a signal fails the test and not the run.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <string>

#include "ortam.h"
#include "platform/text/system_error.h"
#include "sheets/kontrol_acici.h"
#include "support/kucuk_disk.h"

namespace sheetstest {
namespace {

using sheets::KontrolAcici;
using sinav::SinavTuru;
using testsupport::KucukDisk;

QString Satir(int no) {
  return Doldur(QStringLiteral("ÖĞRENCİ %1").arg(no), 18) + "101" + Doldur(QString::number(no), 5) +
         "A1" + "12345678901" + QString("ABCDE").repeated(48);
}

QStringList Satirlar(int sayi) {
  QStringList s;
  for (int i = 1; i <= sayi; ++i) s << Satir(i);
  return s;
}

// Runs `adim` with a fresh program folder (Ortam) on a disk of the test's kind, of 4 MiB where it
// can be made so small; what it said, or the test skipped where no such disk can be had.
class KontrolDoluDisk : public ::testing::TestWithParam<testsupport::DiskTuru> {
 protected:
  void DoluDiskte(const std::function<QString(Ortam&, KucukDisk& disk)>& adim) {
    KucukDisk disk(GetParam(), 4 << 20);
    QString neden;
    const auto sonuc = disk.Calistir(
        [&](const QString& klasor) -> QString {
          // The test folders are made under TMPDIR: here, on the small disk.
          ::setenv("TMPDIR", QFile::encodeName(klasor).constData(), 1);
          Ortam o;
          if (!o.ok()) return "no tables";
          return adim(o, disk);
        },
        &neden);
    if (!sonuc) GTEST_SKIP() << "no small disk here: " << neden.toStdString();
    ASSERT_TRUE(sonuc->Bitti()) << sonuc->Nasil();
    EXPECT_EQ(sonuc->soylenen.toStdString(), "");
  }
};

QStringList Dosyalar(const QString& klasor) {
  return QDir(klasor).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// The write-back at the levels of free space short of the file: the question gives the reason
// between what happened and what it asks, the file stays byte for byte with nothing beside it,
// and answered No the screen stays with its corrections; with room, the correction is written.
TEST_P(KontrolDoluDisk, TheWriteBackSaysTheDiskIsFullAndKeepsTheFileAndTheScreen) {
  DoluDiskte([](Ortam& o, KucukDisk& disk) -> QString {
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
    const QString beklenen =
        yol +
        " dosyasına yazılamadı; dosya eski hâliyle duruyor ve bu ekrandaki düzeltmeler "
        "dosyaya geçmedi.\n" +
        text::SystemErrorText(ENOSPC) + "\nEkran yine de kapatılsın mı?";
    const QStringList oncekiDosyalar = Dosyalar(o.klasor.path());
    for (const qint64 kalan : disk.Duzeyler(onceki.size())) {
      const QString nerede = QString(" with %1 bytes free for %2").arg(kalan).arg(onceki.size());
      if (!disk.Birak(kalan)) return "cannot fill" + nerede;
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
    disk.Bosalt();
    d->clear();
    Tikla(e, "Image1");
    if (!e->isHidden() || !d->prompts().empty()) return "with room: " + d->messages().join(" | ");
    if (o.Satirlar(yol).value(0).mid(39, 5) != "EDCBA") return "the correction was not written";
    return {};
  });
}

// The load into a table on a full disk: the message gives the table's reason, naming the full
// disk, between what happened and what the screen does; the table keeps its sheets and the file
// is not touched. On a block disk at a band of levels up to the file's size, about what the
// table takes: where the load has room after all, the table holds the file's sheets.
TEST_P(KontrolDoluDisk, TheLoadIntoTheTableSaysTheDiskIsFullAndChangesNothing) {
  DoluDiskte([](Ortam& o, KucukDisk& disk) -> QString {
    ui::ScopedScriptedDialogs d;
    KontrolAcici acici(o.kabuk);
    const QString ilk = o.Dosya(Satirlar(2), "ilk.dat");
    d->Text(ilk);
    acici.KontrolAc(SinavTuru::OSS);
    if (!acici.OssEkrani() || acici.OssEkrani()->isHidden()) return "the first file did not open";
    Tikla(acici.OssEkrani(), "Image1");
    const QString yol = o.Dosya(Satirlar(2000), "buyuk.dat");
    const QByteArray onceki = o.Oku(yol);
    const QList<long long> duzeyler = disk.Tur() == testsupport::DiskTuru::Tmpfs
                                          ? QList<long long>{0}
                                          : disk.Duzeyler(onceki.size());
    for (const long long kalan : duzeyler) {
      const QString nerede = QString(" with %1 bytes free for %2").arg(kalan).arg(onceki.size());
      if (!disk.Birak(kalan)) return "cannot fill" + nerede;
      d->clear();
      d->Text(yol);
      acici.KontrolAc(SinavTuru::OSS);
      const QStringList soylenen = d->messages();
      if (kalan > 0 && soylenen.isEmpty() && acici.OssEkrani() && !acici.OssEkrani()->isHidden()) {
        if (o.o.TabloOSGECICI->RecordCount() != 2000) return "loaded in part" + nerede;
        break;
      }
      const QStringList satirlar = soylenen.value(0).split('\n');
      if (soylenen.size() != 1 || satirlar.size() != 3 ||
          satirlar[0] != "Dosyadaki kağıtların hepsi tabloya yazılamadı; dosya yüklenmedi." ||
          !satirlar[1].endsWith(text::SystemErrorText(ENOSPC)) ||
          satirlar[2] != "Ekran, dosyaya hiçbir şey yazmadan kapanacak.")
        return "said " + soylenen.join(" | ") + nerede;
      if (!acici.OssEkrani()->isHidden() || o.kabuk.kilitli) return "the screen stayed" + nerede;
      if (o.o.TabloOSGECICI->RecordCount() != 2) return "the table changed" + nerede;
      if (o.Oku(yol) != onceki) return "the file changed" + nerede;
    }
    return {};
  });
}

INSTANTIATE_TEST_SUITE_P(Diskler, KontrolDoluDisk, ::testing::ValuesIn(testsupport::kDiskTurleri),
                         [](const auto& p) { return std::string(testsupport::Ad(p.param)); });

}  // namespace
}  // namespace sheetstest
