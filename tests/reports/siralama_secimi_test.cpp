// The sort choices: entry text to index name and group flag, per list, and that every index a
// list names exists in its exam type's results layout.
#include <gtest/gtest.h>

#include "reports/siralama_secimi.h"
#include "startup/duzenler.h"

namespace raporlartest {
namespace {

using raporlar::RaporSecimleri;
using raporlar::Sirala;
using raporlar::SiralamaGirdileri;
using raporlar::SiralamaListesi;

TEST(Siralama, EntryTextGivesIndexFlagAndCaption) {
  struct Case {
    SiralamaListesi liste;
    const char* metin;
    const char* alan;
    short gruplu;
  } cases[] = {
      {SiralamaListesi::OSS, "Adı Soyadı", "Adi", 0},
      {SiralamaListesi::YGS, "Adı Soyadı", "Adi", 0},
      {SiralamaListesi::DBS, "Adı Soyadı", "E_Adi", 0},
      {SiralamaListesi::SBS, "Adı Soyadı", "E_Adi", 0},
      {SiralamaListesi::OSS, "Öğrenci No", "DERNO", 0},
      {SiralamaListesi::DBS, "Öğrenci No", "E_DERNO", 0},
      {SiralamaListesi::OSS, "Grup No (Sayısal - 1)", "GrupSay1", 1},
      {SiralamaListesi::OSS, "Grup No (Eşit Ağırlıklı - 2)", "GrupEa2", 1},
      {SiralamaListesi::OSS, "Eşit Ağırlıklı Puan - 2", "der_ea2", 0},
      {SiralamaListesi::DBS, "Puan", "der_sos", 0},
      {SiralamaListesi::DBS, "Grup No", "GrupSos", 1},
      {SiralamaListesi::SBS, "Grup 2 (Okul)", "E_Gr2", 0},  // the classes mixed
      {SiralamaListesi::SBS, "Toplam Ağırlıklı Puan", "E_Top_Der", 0},
      {SiralamaListesi::YGS, "YGS3 Puanı", "der3", 0},
      {SiralamaListesi::YGS, "YGS6 Puanı (Grup)", "gder6", 1},
  };
  for (const auto& c : cases) {
    RaporSecimleri s;
    s.SiralamaAlani = "eski";
    s.GrupluListe = 1;
    Sirala(c.liste, c.metin, s);
    EXPECT_EQ(s.SiralamaAlani, c.alan) << c.metin;
    EXPECT_EQ(s.GrupluListe, c.gruplu) << c.metin;
    EXPECT_EQ(s.SiralamaBasligi, c.metin);
  }
}

TEST(Siralama, TextWithoutAnEntryKeepsTheIndexAndClearsTheFlag) {
  // Empty (no exam number confirmed yet), other case, a trailing blank, another list's entry.
  for (const char* metin : {"", "adı soyadı", "Adı Soyadı ", "Grup No (Sözel - 1)"}) {
    RaporSecimleri s;
    s.SiralamaAlani = "GrupSay1";
    s.GrupluListe = 1;
    Sirala(SiralamaListesi::DBS, metin, s);
    EXPECT_EQ(s.SiralamaAlani, "GrupSay1") << metin;
    EXPECT_EQ(s.GrupluListe, 0) << metin;
    EXPECT_EQ(s.SiralamaBasligi, metin);
  }
}

TEST(Siralama, ListsHaveTheirEntriesAndEveryIndexExists) {
  EXPECT_EQ(SiralamaGirdileri(SiralamaListesi::OSS).size(), 14u);
  EXPECT_EQ(SiralamaGirdileri(SiralamaListesi::DBS).size(), 4u);
  EXPECT_EQ(SiralamaGirdileri(SiralamaListesi::SBS).size(), 14u);
  EXPECT_EQ(SiralamaGirdileri(SiralamaListesi::YGS).size(), 14u);
  struct Layout {
    SiralamaListesi liste;
    db::TableDef duzen;
  } layouts[] = {{SiralamaListesi::OSS, startup::OssSonucDuzeni("oss1")},
                 {SiralamaListesi::DBS, startup::DbsSonucDuzeni("oss1")},
                 {SiralamaListesi::SBS, startup::SbsSonucDuzeni("fen1")}};
  for (const auto& l : layouts) {
    for (const auto& g : SiralamaGirdileri(l.liste)) {
      bool var = false;
      for (const auto& index : l.duzen.indexes)
        var = var || index.name.compare(g.alan, Qt::CaseInsensitive) == 0;
      EXPECT_TRUE(var) << g.alan.toStdString() << " in " << l.duzen.name.toStdString();
      // A group entry's index starts with the group number, so the grouped twins get their rows
      // group by group (the school-code entry orders by its own group field).
      if (g.gruplu && l.liste != SiralamaListesi::YGS) {
        for (const auto& index : l.duzen.indexes) {
          if (index.name.compare(g.alan, Qt::CaseInsensitive) == 0) {
            EXPECT_TRUE(index.fields.front().contains("Gr", Qt::CaseInsensitive))
                << g.alan.toStdString();
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace raporlartest
