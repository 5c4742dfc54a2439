// The group names editor runs the record editor's shared cases on Gruplar of ygs.mdb, and opens
// from "&Grup Bilgi Girişi" through this folder's registration.
#include "admin/frm_gruplar.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

#include "admin/admin_gorevleri.h"
#include "platform/ui/record_editor_cases.h"
#include "startup/klasoru_hazirla.h"
#include "support/oturum_testi.h"
#include "support/sahte_kabuk.h"

namespace admintest {
namespace {

// Describes the group names editor to the shared cases: which table and fields to read back, which
// numbers to type, and how to make a database and open the editor on its folder.
uitest::Editor Gruplar() {
  uitest::Editor e;
  e.name = "frmGruplar";
  e.table = QStringLiteral("Gruplar");
  e.numberField = QStringLiteral("E_GrNo");
  e.nameField = QStringLiteral("E_GrAd");
  e.zeroNumber = QStringLiteral("001");
  e.typedNumber = QStringLiteral("123");
  e.unknownNumber = QStringLiteral("999");
  e.makeDatabase = [](const QString& folder) {
    const QString path = QDir(folder).filePath(QStringLiteral("ygs.mdb"));
    // An empty path tells the caller that the database could not be set up.
    return startup::VeritabaniKur(path, startup::Veritabani::Ygs).ok() ? path : QString();
  };
  e.open = [](const QString& folder) -> std::unique_ptr<ui::RecordEditor> {
    return std::make_unique<admin::frmGruplar>(folder, nullptr);
  };
  return e;
}

class GrupBilgiGirisi : public testsupport::OturumTesti {};

TEST_F(GrupBilgiGirisi, TheEntryOpensTheEditorModalOnGruplarOfTheMainDatabase) {
  {
    // The inner block lets go of the recordset before the editor opens the same table.
    auto rs = oturum.VeriTabaniYgs->OpenRecordset(QStringLiteral("Gruplar"));
    ASSERT_NE(rs, nullptr);
    Ekle(rs.get(), {{"E_GrNo", QStringLiteral("001")}, {"E_GrAd", QStringLiteral("8-A")}});
  }
  testsupport::SahteKabuk kabuk(oturum);
  admin::GorevleriKaydet(kabuk);
  ASSERT_TRUE(kabuk.gorevler.frmGruplar);

  QString baslik, ilkGrup;
  bool modal = false;
  // Queued before the modal call below, which does not return while the window is open: the timer
  // fires inside that window's event loop, and closing the window there lets the test go on. With
  // no modal window, modal stays false and the test fails.
  QTimer::singleShot(0, [&] {
    QWidget* m = QApplication::activeModalWidget();
    if (!m) return;
    modal = m->parentWidget() == kabuk.Pencere();
    baslik = m->windowTitle();
    auto* ilk = m->findChild<QWidget*>(QStringLiteral("Image2"));
    // The click is handled before mouseClick returns, so the text read next is that of the only
    // row, 8-A.
    QTest::mouseClick(ilk, Qt::LeftButton);
    ilkGrup = m->findChild<QLineEdit*>(QStringLiteral("txtFields(0)"))->text();
    m->close();
  });
  kabuk.gorevler.frmGruplar();
  EXPECT_TRUE(modal);
  EXPECT_EQ(baslik, QStringLiteral("Kod Girişi"));
  EXPECT_EQ(ilkGrup, QStringLiteral("8-A"));
  // No menu lock around it; the main window's activation step runs when it has gone.
  EXPECT_EQ(kabuk.kilitlemeler, 0);
  EXPECT_EQ(kabuk.kilitAcmalar, 0);
  EXPECT_EQ(kabuk.etkinlesmeler, 1);
}

}  // namespace

using uitest::RecordEditorCases;
// The macro builds identifiers from the suite's name, so it needs the unqualified name that the
// using declaration gives.
INSTANTIATE_TEST_SUITE_P(frmGruplar, RecordEditorCases, ::testing::Values(Gruplar()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace admintest
