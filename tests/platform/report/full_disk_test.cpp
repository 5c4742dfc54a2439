// A PDF on a nearly full disk: written whole or not at all. Each case runs in a child process on a
// small disk of its own of each kind (a tmpfs filled to the byte, btrfs, ext4 without extents,
// xfs), so that a signal fails the test and not the run.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cerrno>
#include <string>

#include "platform/report/render.h"
#include "platform/report/viewer.h"
#include "platform/text/system_error.h"
#include "platform/ui/scripted_dialogs.h"
#include "report_test_util.h"
#include "sample_data.h"
#include "support/kucuk_disk.h"

using namespace reporttest;

namespace {

// A list of the sample's students, a line each, under a Turkish heading: fonts to embed and
// pages enough for a file of some hundred KiB, as a class list makes.
const char* kListe = R"J({
  "name": "Liste",
  "tables": [{"number": 1, "name": "osmaster"}],
  "sections": [
    {"name": "Section2", "kind": "pageHeader", "height": 400, "objects": [
      {"name": "Text1", "type": "text", "text": "Öğrenci Listesi — Şubat Çalışması",
       "left": 600, "width": 8000, "height": 300, "font": {"name": "Arial", "size": 12, "bold": true}}]},
    {"name": "Section3", "kind": "details", "height": 260, "objects": [
      {"name": "Field1", "type": "field", "value": "RecordNumber", "left": 600, "width": 500, "height": 240},
      {"name": "Field2", "type": "field", "value": "{osmaster.Adi}", "left": 1200, "width": 3000, "height": 240,
       "font": {"name": "Times New Roman", "size": 10, "italic": true}},
      {"name": "Field3", "type": "field", "value": "{osmaster.C_SAY1}", "left": 4300, "width": 6000, "height": 240,
       "font": {"name": "Courier New", "size": 9}}]}
  ]
})J";

report::ReportLayout Liste(int ogrenci) {
  auto r = Make(kListe);
  if (!r) return {};
  r->BindSnapshot(SampleStudents(ogrenci), 1);
  return r->Format();
}

QByteArray Icerik(const QString& yol) {
  QFile f(yol);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool Yaz(const QString& yol, const QByteArray& icerik) {
  QFile f(yol);
  return f.open(QIODevice::WriteOnly) && f.write(icerik) == icerik.size();
}

QString Dosyalar(const QString& klasor) {
  return QDir(klasor).entryList(QDir::Files | QDir::Hidden | QDir::System).join(' ');
}

class DoluDiskPdf : public ::testing::TestWithParam<testsupport::DiskTuru> {
 protected:
  // `adim` on a disk of the test's kind, of 4 MiB where it can be made so small; what it said,
  // or the test skipped where no such disk can be had.
  void Calistir(const std::function<QString(const QString& klasor)>& adim) {
    QString neden;
    const auto sonuc = disk.Calistir(adim, &neden);
    if (!sonuc) GTEST_SKIP() << "no small disk here: " << neden.toStdString();
    ASSERT_TRUE(sonuc->Bitti()) << sonuc->Nasil();
    EXPECT_EQ(sonuc->soylenen.toStdString(), "");
  }

  testsupport::KucukDisk disk{GetParam(), 4 << 20};
};

// At the levels of free space from none to a little more than the PDF takes (on the tmpfs every
// page), with and without an earlier file of the name: short of room, the export fails saying the
// disk is full, the earlier file is there byte for byte (or no file is) and nothing beside it;
// with room, the whole PDF, end marker last, takes the name.
TEST_P(DoluDiskPdf, APdfCutOffAtAnyLevelLeavesTheEarlierFileAndAWholeOneReplacesIt) {
  Calistir([this](const QString& klasor) -> QString {
    const report::ReportLayout yeni = Liste(900);
    const QString yol = QDir(klasor).filePath("liste.pdf");
    if (!report::ExportPdf(Liste(3), yol).ok()) return "no earlier file";
    const QByteArray onceki = Icerik(yol);
    if (!report::ExportPdf(yeni, yol).ok()) return "no room on an empty disk";
    const qint64 boy = QFile(yol).size();
    if (boy < 64 << 10) return QString("a PDF of only %1 bytes").arg(boy);
    const QString dolu = text::SystemErrorText(ENOSPC);
    const bool tmpfs = disk.Tur() == testsupport::DiskTuru::Tmpfs;
    // On the tmpfs every page up to 12 KiB past the PDF; on a block disk the band, and 4 MiB to
    // spare past it: btrfs says MiBs are free while it keeps them back for its own records.
    QList<long long> duzeyler = disk.Duzeyler(boy, tmpfs ? 0 : 4 << 20);
    for (long long kalan = duzeyler.isEmpty() ? 0 : duzeyler.last() + 4096;
         tmpfs && kalan <= boy + (12 << 10); kalan += 4096)
      duzeyler << kalan;
    int kesilen = 0, yazilan = 0;
    for (const bool oncekiVar : {true, false}) {
      for (const long long kalan : duzeyler) {
        const QString nerede = QString(" with %1 bytes free for %2 (%3)")
                                   .arg(kalan)
                                   .arg(boy)
                                   .arg(oncekiVar ? "over an earlier file" : "no earlier file");
        disk.Bosalt();
        QFile::remove(yol);
        if (oncekiVar && !Yaz(yol, onceki)) return "cannot write the earlier file" + nerede;
        if (!disk.Birak(kalan)) return "cannot fill" + nerede;
        const db::Status s = report::ExportPdf(yeni, yol);
        const QString kalanlar = Dosyalar(klasor);
        if (!s) {
          ++kesilen;
          if (kalan >= boy + 4096 && (tmpfs || kalan == duzeyler.last()))
            return "failed" + nerede + ": " + s.message();
          if (s.message() != dolu) return "said " + s.message() + nerede;
          if (oncekiVar && Icerik(yol) != onceki) return "the earlier file changed" + nerede;
          if (kalanlar != (oncekiVar ? "liste.pdf" : "")) return "left " + kalanlar + nerede;
        } else {
          ++yazilan;
          if (kalan < boy) return "wrote a PDF into less room than it takes" + nerede;
          const QByteArray pdf = Icerik(yol);
          if (pdf.size() != boy || !pdf.startsWith("%PDF-") || !pdf.trimmed().endsWith("%%EOF"))
            return QString("a PDF of %1 bytes").arg(pdf.size()) + nerede;
          if (kalanlar != "liste.pdf") return "left " + kalanlar + nerede;
        }
      }
    }
    const int kisa = int(std::count_if(duzeyler.begin(), duzeyler.end(),
                                       [boy](long long k) { return k < boy; }));
    if (kesilen < 2 * kisa || yazilan < (tmpfs ? 4 : 2))
      return QString("%1 cut off, %2 written").arg(kesilen).arg(yazilan);
    return {};
  });
}

// The viewer's "PDF" on a full disk: the message names the file, the disk's reason on its own
// line and the earlier file that stayed; with no earlier file, none is made.
TEST_P(DoluDiskPdf, TheViewersExportOnAFullDiskSaysTheDiskIsFull) {
  Calistir([this](const QString& klasor) -> QString {
    ui::ScopedScriptedDialogs dialogs;
    auto r = Make(kListe);
    if (!r) return "no report";
    r->BindSnapshot(SampleStudents(60), 1);
    report::ReportViewer viewer;
    viewer.RaporKaynagi(r.get());
    viewer.RaporuGoster();
    const QString eski = QDir(klasor).filePath("eski.pdf");
    const QString yeni = QDir(klasor).filePath("yeni.pdf");
    if (!Yaz(eski, "%PDF-1.4 önceki\n%%EOF\n")) return "no earlier file";
    if (!disk.Birak(8192)) return "cannot fill";
    for (const QString& yol : {eski, yeni}) {
      dialogs->Text(yol);
      QTest::mouseClick(viewer.findChild<QToolButton*>("PdfAktar"), Qt::LeftButton);
    }
    const QString dolu = text::SystemErrorText(ENOSPC);
    const QStringList beklenen{
        "PDF dosyası yazılamadı: " + eski + "\n" + dolu +
            "\nÖnceki dosya değiştirilmedi.\nDosyayı başka bir yere kaydedin ya da sorunu giderip "
            "yeniden deneyin.",
        "PDF dosyası yazılamadı: " + yeni + "\n" + dolu +
            "\nBu adla bir dosya oluşturulmadı.\nDosyayı başka bir yere kaydedin ya da sorunu "
            "giderip yeniden deneyin."};
    if (dialogs->messages() != beklenen) return "said: " + dialogs->messages().join(" | ");
    if (Icerik(eski) != "%PDF-1.4 önceki\n%%EOF\n") return "the earlier file changed";
    if (Dosyalar(klasor) != "eski.pdf") return "left " + Dosyalar(klasor);
    return {};
  });
}

INSTANTIATE_TEST_SUITE_P(Diskler, DoluDiskPdf, ::testing::ValuesIn(testsupport::kDiskTurleri),
                         [](const auto& p) { return std::string(testsupport::Ad(p.param)); });

}  // namespace
