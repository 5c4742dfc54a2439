#pragma once
// A fresh program folder with both databases built by our own schema code and start-up run over
// it, so every shared recordset of the main window is open.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "platform/db/recordset.h"
#include "startup/klasoru_hazirla.h"
#include "startup/oturum.h"
#include "startup/baslat.h"
#include "support/temp_folder.h"

namespace testsupport {

using Alanlar = std::initializer_list<std::pair<const char*, db::Value>>;

class OturumTesti : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(klasor.ok());
    ASSERT_TRUE(startup::VeritabaniKur(klasor.file("ygs.mdb"), startup::Veritabani::Ygs).ok());
    ASSERT_TRUE(startup::VeritabaniKur(klasor.file("dbs.mdb"), startup::Veritabani::Dbs).ok());
    const startup::BaslangicSonucu sonuc = startup::Baslat(oturum, klasor.path());
    ASSERT_TRUE(sonuc.tamam) << sonuc.Mesaj().toStdString();
  }

  // Appends one row through a shared recordset; every field must take its value.
  static void Ekle(db::Recordset* rs, Alanlar alanlar) {
    ASSERT_NE(rs, nullptr);
    ASSERT_TRUE(rs->AddNew().ok());
    for (const auto& [alan, deger] : alanlar)
      ASSERT_TRUE(rs->Set(QString::fromLatin1(alan), deger).ok()) << alan;
    ASSERT_TRUE(rs->Update().ok());
  }

  // A field of the single working row.
  static db::Value Calisma(db::Recordset* rs, const char* alan) {
    rs->MoveFirst();
    return rs->Get(QString::fromLatin1(alan));
  }

  TempFolder klasor;
  startup::Oturum oturum;
};

}  // namespace testsupport
