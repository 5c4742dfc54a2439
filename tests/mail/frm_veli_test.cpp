// The parents' address book runs the record editor's shared cases on veli of veli.mdb.
#include "mail/frm_veli.h"

#include <QDir>

#include "platform/ui/record_editor_cases.h"
#include "startup/klasoru_hazirla.h"

namespace mailtest {
namespace {

// Describes the address book window to the shared record editor cases: its table, its fields,
// sample numbers and two callbacks. makeDatabase builds veli.mdb in the given folder and returns
// its path, or an empty string when that fails, and open makes the editor on a folder.
// RecordEditorCases then runs on this single description.
uitest::Editor Veli() {
  uitest::Editor e;
  e.name = "frmVeli";
  e.table = QStringLiteral("veli");
  e.numberField = QStringLiteral("Derno");
  e.nameField = QStringLiteral("Adi");
  e.otherFields = {QStringLiteral("Soyadi"), QStringLiteral("ePostasi")};
  e.zeroNumber = QStringLiteral("00123");
  e.typedNumber = QStringLiteral("12345");
  e.unknownNumber = QStringLiteral("99999");
  e.makeDatabase = [](const QString& folder) {
    const QString path = QDir(folder).filePath(QStringLiteral("veli.mdb"));
    return startup::VeritabaniKur(path, startup::Veritabani::Veli).ok() ? path : QString();
  };
  e.open = [](const QString& folder) -> std::unique_ptr<ui::RecordEditor> {
    auto w = std::make_unique<mail::frmVeli>(folder, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Veli Bilgi Girişi"));
    return w;
  };
  return e;
}

}  // namespace

using uitest::RecordEditorCases;
// The name becomes the suffix of each test's name, so it must stay free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(frmVeli, RecordEditorCases, ::testing::Values(Veli()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace mailtest
