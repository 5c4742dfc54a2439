#pragma once
// A program folder with a ygs.mdb holding the constants tables of every type and the ÖSS working
// key row, a dbs.mdb holding the DBS constants table, a session whose shared recordsets
// (TabloSabit, TabloSabit1 .. TabloSabit7, TabloGecicicevap, TabloDbsSabit) stand over them, and
// a fake shell lending that session: what the constants windows borrow.
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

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
    oturum.VeriTabaniDbs = db::Database::Create(klasor.file("dbs.mdb"));
    ASSERT_TRUE(oturum.VeriTabaniDbs);
    const std::pair<const char*, startup::RecordsetPtr startup::Oturum::*> tablolar[] = {
        {"sabit", &startup::Oturum::TabloSabit},   {"sabit1", &startup::Oturum::TabloSabit1},
        {"sabit2", &startup::Oturum::TabloSabit2}, {"sabit3", &startup::Oturum::TabloSabit3},
        {"sabit4", &startup::Oturum::TabloSabit4}, {"sabit5", &startup::Oturum::TabloSabit5},
        {"sabit6", &startup::Oturum::TabloSabit6}, {"sabit7", &startup::Oturum::TabloSabit7}};
    for (const auto& [tablo, uye] : tablolar) {
      auto duzen = startup::TabloDuzeni(startup::Veritabani::Ygs, tablo);
      ASSERT_TRUE(duzen) << tablo;
      ASSERT_TRUE(oturum.VeriTabaniYgs->AppendTable(*duzen).ok()) << tablo;
      oturum.*uye = oturum.VeriTabaniYgs->OpenRecordset(tablo);
      ASSERT_TRUE(oturum.*uye) << tablo;
    }
    // The working row holds one empty row, as a seeded folder ships it.
    ASSERT_TRUE(oturum.VeriTabaniYgs->AppendTable(startup::GeciciCevapDuzeni()).ok());
    oturum.TabloGecicicevap = oturum.VeriTabaniYgs->OpenRecordset("gecicicevap");
    ASSERT_TRUE(oturum.TabloGecicicevap);
    ASSERT_TRUE(oturum.TabloGecicicevap->AddNew().ok());
    ASSERT_TRUE(oturum.TabloGecicicevap->Update().ok());
    auto dbs = startup::TabloDuzeni(startup::Veritabani::Dbs, "sabit");
    ASSERT_TRUE(dbs);
    ASSERT_TRUE(oturum.VeriTabaniDbs->AppendTable(*dbs).ok());
    oturum.TabloDbsSabit = oturum.VeriTabaniDbs->OpenRecordset("sabit");
    ASSERT_TRUE(oturum.TabloDbsSabit);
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
  // A row holding only `s_no`, plus the given fields.
  void SatirEkle(db::Recordset& tablo, const QString& sinavNo,
                 const std::vector<std::pair<QString, db::Value>>& alanlar = {}) {
    ASSERT_TRUE(tablo.AddNew().ok());
    ASSERT_TRUE(tablo.Set("s_no", sinavNo).ok());
    for (const auto& [alan, deger] : alanlar) ASSERT_TRUE(tablo.Set(alan, deger).ok()) << alan.toStdString();
    ASSERT_TRUE(tablo.Update().ok());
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
