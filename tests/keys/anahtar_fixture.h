#pragma once
// A fresh program folder with both databases built by our schema code and start-up run over it,
// so the four key tables and the working key rows are open as the main window has them.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "platform/db/recordset.h"
#include "startup/seed.h"
#include "startup/session.h"
#include "startup/startup.h"
#include "support/temp_folder.h"

namespace keystest {

using Alanlar = std::initializer_list<std::pair<const char*, db::Value>>;

inline QString Bosluk(int n) { return QString(n, QLatin1Char(' ')); }
inline QString Dolu(const QString& s, int n) { return s + Bosluk(n - int(s.size())); }

class OturumTesti : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(klasor.ok());
    ASSERT_TRUE(startup::VeritabaniKur(klasor.file("ygs.mdb"), startup::Veritabani::Ygs).ok());
    ASSERT_TRUE(startup::VeritabaniKur(klasor.file("dbs.mdb"), startup::Veritabani::Dbs).ok());
    const startup::BaslangicSonucu sonuc = startup::Baslat(oturum, klasor.path());
    ASSERT_TRUE(sonuc.tamam) << sonuc.Mesaj().toStdString();
  }

  static void Ekle(db::Recordset* rs, Alanlar alanlar) {
    ASSERT_NE(rs, nullptr);
    ASSERT_TRUE(rs->AddNew().ok());
    for (const auto& [alan, deger] : alanlar)
      ASSERT_TRUE(rs->Set(QString::fromLatin1(alan), deger).ok()) << alan;
    ASSERT_TRUE(rs->Update().ok());
  }

  // A field of the row whose S_No is `no`, read without disturbing anything the test relies on.
  static db::Value Alan(db::Recordset* rs, const QString& no, const char* alan) {
    if (!rs->SetIndex("S_No").ok() || rs->RecordCount() == 0) return db::Value();
    rs->MoveFirst();
    if (!rs->Seek({no})) return QStringLiteral("<satır yok>");
    return rs->Get(QString::fromLatin1(alan));
  }
  static int Satirlar(db::Recordset* rs, const QString& no) {
    int n = 0;
    rs->SetIndex(QString());
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext())
      if (rs->Get("S_No").toString() == no) ++n;
    return n;
  }
  static db::Value Calisma(db::Recordset* rs, const char* alan) {
    rs->MoveFirst();
    return rs->Get(QString::fromLatin1(alan));
  }

  testsupport::TempFolder klasor;
  startup::Oturum oturum;
};

}  // namespace keystest
