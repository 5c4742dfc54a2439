// A constants window's "Kaydet" on a nearly full disk, of each kind: the save stops with a message
// that gives the disk's reason, the stored row stays as it was and the window stays open with what
// was typed; with room, the same click stores it. In a child process on a small disk of its own,
// the program folder there, so that a signal fails the test and not the run.
#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <string>

#include "constants/frm_sabitd.h"
#include "platform/ui/scripted_dialogs.h"
#include "startup/duzenler.h"
#include "startup/oturum.h"
#include "support/bul.h"
#include "support/kucuk_disk.h"
#include "support/sahte_kabuk.h"
#include "support/temp_folder.h"

namespace constantstest {
namespace {

using testsupport::Bul;

class SabitDoluDisk : public ::testing::TestWithParam<testsupport::DiskTuru> {};

// The DBS window stands for every form: they all store their row through the one save.
TEST_P(SabitDoluDisk, ASaveSaysTheDiskIsFullAndKeepsTheStoredRowAndTheWindow) {
  testsupport::KucukDisk disk(GetParam(), 2 << 20);
  QString neden;
  const auto sonuc = disk.Calistir(
      [&](const QString& klasor) -> QString {
        ::setenv("TMPDIR", QFile::encodeName(klasor).constData(), 1);
        testsupport::TempFolder program;
        startup::Oturum oturum;
        oturum.programKlasoru = program.path();
        oturum.VeriTabaniYgs = db::Database::Create(program.file("ygs.mdb"));
        oturum.VeriTabaniDbs = db::Database::Create(program.file("dbs.mdb"));
        const auto duzen = startup::TabloDuzeni(startup::Veritabani::Dbs, "sabit");
        if (!oturum.VeriTabaniYgs || !oturum.VeriTabaniDbs || !duzen ||
            !oturum.VeriTabaniDbs->AppendTable(*duzen))
          return "no constants table";
        oturum.TabloDbsSabit = oturum.VeriTabaniDbs->OpenRecordset("sabit");
        db::Recordset& tablo = *oturum.TabloDbsSabit;
        if (!tablo.AddNew() || !tablo.Set("s_no", QStringLiteral("1")) ||
            !tablo.Set("Ders8", QStringLiteral("ESKİ")) || !tablo.Update())
          return "no row";
        testsupport::SahteKabuk kabuk{oturum};
        ui::ScopedScriptedDialogs d;
        QPointer<constants::frmSABITd> pencere = new constants::frmSABITd(kabuk, "1");
        pencere->show();
        QLineEdit* kutu = Bul<QLineEdit>(pencere, "txtFields(1)");
        kutu->setText(QStringLiteral("YENİ"));
        const auto saklanan = [&] {
          tablo.Requery();
          return tablo.FindFirst({db::WhereEqual("s_no", QStringLiteral("1"))})
                     ? tablo.Get("Ders8").toString()
                     : QString();
        };
        const QString dolu = QStringLiteral(
            "Bilgiler kaydedilemedi.\nKayıt güncellenemedi: Diskte yer kalmadı.\nKayıtlı bilgiler "
            "değiştirilmedi; yazdıklarınız pencerede duruyor. Sorunu giderip yeniden kaydedin.");
        int kesilen = 0;
        for (const long long kalan : disk.Duzeyler(8192)) {
          const QString nerede = QString(" with %1 bytes free").arg(kalan);
          if (!disk.Birak(kalan)) return "cannot fill" + nerede;
          d->clear();
          QTest::mouseClick(Bul<QPushButton>(pencere, "Command1"), Qt::LeftButton);
          if (pencere.isNull() || !pencere->isVisible()) break;
          ++kesilen;
          if (d->messages() != QStringList{dolu}) return "said " + d->messages().join(" | ") + nerede;
          if (kutu->text() != "YENİ") return "the box lost " + kutu->text() + nerede;
          if (saklanan() != "ESKİ") return "stored " + saklanan() + nerede;
        }
        if (!pencere.isNull() && pencere->isVisible()) {
          disk.Bosalt();
          d->clear();
          QTest::mouseClick(Bul<QPushButton>(pencere, "Command1"), Qt::LeftButton);
          if (!pencere.isNull() && pencere->isVisible())
            return "with room said " + d->messages().join(" | ");
        }
        if (saklanan() != "YENİ") return "with room stored " + saklanan();
        if (const db::Status s = oturum.VeriTabaniDbs->IntegrityCheck(); !s) return s.message();
        // btrfs keeps MiBs back for its own records, which a row this small may take.
        if (kesilen == 0 && disk.Tur() != testsupport::DiskTuru::Btrfs) return "never cut off";
        return {};
      },
      &neden);
  if (!sonuc) GTEST_SKIP() << "no small disk here: " << neden.toStdString();
  ASSERT_TRUE(sonuc->Bitti()) << sonuc->Nasil();
  EXPECT_EQ(sonuc->soylenen.toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Diskler, SabitDoluDisk, ::testing::ValuesIn(testsupport::kDiskTurleri),
                         [](const auto& p) { return std::string(testsupport::Ad(p.param)); });

}  // namespace
}  // namespace constantstest
