#pragma once
// A program folder with a ygs.mdb holding the two constants tables, a session whose shared
// recordsets TabloSabit and TabloSabit2 stand over them, and a fake shell lending that session:
// what the constants windows borrow.
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

#include "platform/text/codepage.h"
#include "platform/ui/scripted_dialogs.h"
#include "startup/duzenler.h"
#include "startup/oturum.h"
#include "support/sahte_kabuk.h"
#include "support/temp_folder.h"

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace constantstest {

class SabitOturumu : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(klasor.ok());
    oturum.programKlasoru = klasor.path();
    oturum.VeriTabaniYgs = db::Database::Create(klasor.file("ygs.mdb"));
    ASSERT_TRUE(oturum.VeriTabaniYgs);
    for (const char* tablo : {"sabit", "sabit2"}) {
      auto duzen = startup::TabloDuzeni(startup::Veritabani::Ygs, tablo);
      ASSERT_TRUE(duzen);
      ASSERT_TRUE(oturum.VeriTabaniYgs->AppendTable(*duzen).ok());
    }
    oturum.TabloSabit = oturum.VeriTabaniYgs->OpenRecordset("sabit");
    oturum.TabloSabit2 = oturum.VeriTabaniYgs->OpenRecordset("sabit2");
    ASSERT_TRUE(oturum.TabloSabit && oturum.TabloSabit2);
  }

  // Writes sinav.ini as the dialog does: code page 1254, CR LF after every line.
  void IniYaz(const QStringList& satirlar) {
    QFile f(klasor.file("sinav.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const QString& s : satirlar) f.write(text::ToCp1254(s) + "\r\n");
  }
  QStringList IniOku() {
    QFile f(klasor.file("sinav.ini"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QString metin = text::FromCp1254(f.readAll());
    EXPECT_TRUE(metin.endsWith("\r\n"));
    metin.chop(2);
    return metin.split("\r\n");
  }

  // A row of `tablo` keyed by the exam number; Null values when absent.
  db::Value Alan(db::Recordset& tablo, const QString& sinavNo, const QString& alan) {
    tablo.Requery();
    if (!tablo.FindFirst({db::WhereEqual("s_no", sinavNo)})) return db::Value();
    return tablo.Get(alan);
  }
  int SatirSayisi(db::Recordset& tablo) {
    tablo.Requery();
    return tablo.RecordCount();
  }

  testsupport::TempFolder klasor;
  startup::Oturum oturum;
  testsupport::SahteKabuk kabuk{oturum};
  ui::ScopedScriptedDialogs dialoglar;
};

}  // namespace constantstest
