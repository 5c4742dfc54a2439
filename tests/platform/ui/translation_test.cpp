// Qt's own dialogs speak Turkish once the translation is loaded: the print and file dialogs'
// buttons and columns are Qt's texts, not ours.
#include "platform/ui/translation.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace uitest {
namespace {

TEST(QtCevirisi, StandardButtonsSpeakTurkish) {
  ASSERT_TRUE(ui::InstallQtTurkish(*QCoreApplication::instance()));
  QDialogButtonBox kutu(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  EXPECT_EQ(kutu.button(QDialogButtonBox::Cancel)->text().remove('&'), QString::fromUtf8("İptal"));
  EXPECT_EQ(kutu.button(QDialogButtonBox::Ok)->text().remove('&'), QString::fromUtf8("Tamam"));
}

}  // namespace
}  // namespace uitest
