#pragma once
// The stored layouts of every table the program ships or creates, as data: fields in creation
// order with their types and sizes, and indexes in creation order. This is the one place a layout
// is written down; creators, seeding, start-up and the later layout upgrades all read it here.
//
// Every function returns a fresh definition; nothing is stored until a creator appends it.
#include <QString>
#include <optional>
#include <vector>

#include "platform/db/schema.h"

namespace startup {

// --- Results layouts (one table per evaluated exam) ---------------------------------------------
// ÖSS results `oss<no>` of ygs.mdb, also `ossgenel`: 109 fields, 20 indexes.
db::TableDef OssSonucDuzeni(const QString& tabloAdi);
// YGS results `ygs<no>` of ygs.mdb: 72 fields, 26 indexes. The first 16 fields and the ÖSS-form
// ranks keep the names of the ÖSS layout; the YGS scores and their ranks follow the strings.
db::TableDef YgsSonucDuzeni(const QString& tabloAdi);
// SBS results `fen<no>` of ygs.mdb, also `fengenel` and `gecicioss1`..`gecicioss3`: 103 fields,
// 24 indexes. The unit counts sit at positions 54..89 (from 1), which the evaluation writes by
// position.
db::TableDef SbsSonucDuzeni(const QString& tabloAdi);
// DBS results `oss<no>` of dbs.mdb, also the dbs.mdb `ossgenel`: 53 fields, 5 indexes.
db::TableDef DbsSonucDuzeni(const QString& tabloAdi);
// LYS results `lys<k><no>` of ygs.mdb, `lys` 1..4: 39 fields and 12 indexes for LYS1 and LYS3,
// 46 and 15 for LYS2 and LYS4 (a third subject). Report definitions read these by position.
db::TableDef LysSonucDuzeni(int lys, const QString& tabloAdi);
// TANI results `tani<no>` of ygs.mdb: 56 fields, the 20 ranking and list indexes and `E_TC`.
// Lesson 3 (Fen) comes first in the columns.
db::TableDef TaniSonucDuzeni(const QString& tabloAdi);

// --- Constants, keys and working key rows --------------------------------------------------------
db::TableDef SabitDuzeni();           // ÖSS constants `sabit` of ygs.mdb, 84 fields
db::TableDef Sabit1Duzeni();          // SBS constants `sabit1`, 80 fields; read by position
db::TableDef Sabit2Duzeni();          // YGS constants `sabit2`, 18 fields
db::TableDef DbsSabitDuzeni();        // DBS constants `sabit` of dbs.mdb, 8 fields
db::TableDef CevapDuzeni();           // ÖSS keys `cevap`, 41 fields
db::TableDef Cevap1Duzeni();          // SBS keys `cevap1`, 11 fields
db::TableDef Cevap2Duzeni();          // YGS keys `cevap2`, 21 fields
db::TableDef DbsCevapDuzeni();        // DBS keys `cevap` of dbs.mdb, 6 fields
db::TableDef GeciciCevapDuzeni();     // working key row `gecicicevap` of ygs.mdb, 62 fields
db::TableDef GeciciCevapFDuzeni();    // SBS working key row `gecicicevapf`, 8 fields
db::TableDef DbsGeciciCevapDuzeni();  // working key row `gecicicevap` of dbs.mdb, 11 fields

// --- LYS and TANI tables made at start-up
// ---------------------------------------------------------- `lys` is 1..4 (LYS1..LYS4):
// `sabit3`..`sabit6`, `cevap3`..`cevap6`, `L1Gecici`..`L4Gecici`.
db::TableDef LysSabitDuzeni(int lys);
db::TableDef LysCevapDuzeni(int lys);
db::TableDef LysGeciciDuzeni(int lys);
db::TableDef Sabit7Duzeni();   // TANI constants, 19 fields
db::TableDef Cevap7Duzeni();   // TANI keys, 9 fields
db::TableDef TGeciciDuzeni();  // TANI sheets, 11 fields

// --- Answer-sheet tables (no index; rows in insertion order) ------------------------------------
db::TableDef OsGeciciDuzeni();     // ÖSS sheets `OSGECICI` of ygs.mdb
db::TableDef YgGeciciDuzeni();     // YGS sheets `YGGecici`
db::TableDef FnGeciciDuzeni();     // SBS sheets `FNGECICI`
db::TableDef DbsOsGeciciDuzeni();  // DBS sheets `OSGECICI` of dbs.mdb

// --- Question analysis ---------------------------------------------------------------------------
// `Frekans`, `Frekans1`, `Frekansf`, `Frekans1f` and the dbs.mdb `Frekans`, `Frekans1`: `grup` adds
// the `Grup` column and its place in the index, `secenekE` the option E columns (ÖSS and DBS).
// Every count and percentage starts at 0 in a new row.
db::TableDef FrekansDuzeni(const QString& tabloAdi, bool grup, bool secenekE);
// `FrekansKaynagi` of ygs.mdb and dbs.mdb: which exam each frequency table of that database was
// last built from, one row per table (`Tablo`, `SinavNo`; index "Tablo"). Made by the first
// question analysis that finds it missing.
db::TableDef FrekansKaynagiDuzeni();

// --- Topics, groups, students, parents -----------------------------------------------------------
// `Konular`, `KonularY` and `KonuAsil`: `E_GrNo`, `E_GrAd`, `E_Ders`; index "E_GrNo" over
// `indexAlani` (KonularY spells it "E_Grno").
db::TableDef KonularDuzeni(const QString& tabloAdi, const QString& indexAlani = "E_GrNo");
db::TableDef GruplarDuzeni();  // group names `Gruplar` of ygs.mdb
db::TableDef OgrenciDuzeni();  // DBS student list `Ogrenci`
db::TableDef VeliDuzeni();     // parents `veli` of veli.mdb; `Soyadi` and `ePostasi` take ""

// --- What each database holds
// ---------------------------------------------------------------------
enum class Veritabani { Ygs, Dbs, Veli };

// The tables a freshly seeded database is built with, in creation order.
std::vector<db::TableDef> SevkTablolari(Veritabani veritabani);
// The one-row working tables of a database (their names); seeding stores one all-Null row.
std::vector<QString> BirSatirliTablolar(Veritabani veritabani);
// The fifteen LYS and TANI tables of ygs.mdb, in the fixed creation order of start-up.
std::vector<db::TableDef> LysTaniTablolari();

// The current layout of a table of that database by name (ASCII case ignored), whether shipped or
// made at start-up; nullopt for a per-exam table or an unknown name.
std::optional<db::TableDef> TabloDuzeni(Veritabani veritabani, const QString& tabloAdi);

}  // namespace startup
