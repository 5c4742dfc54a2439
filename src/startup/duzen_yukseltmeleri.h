#pragma once
// Bringing a ygs.mdb or dbs.mdb of an older layout up to the one the program reads. Nothing in
// the program calls these yet: the databases it seeds are already in the current layout.
//
// Every operation shares these rules:
//  - it is one transaction: it changes everything it should, or nothing, and then returns the
//    failure (a Turkish text the caller may show); it shows nothing itself;
//  - fields go after the table's existing ones, in their listed order; rows stored before hold
//    Null in them; no field is ever moved or retyped;
//  - a field or index the table already has (by name, any type or width) is left as it is, and
//    the ones after it are still added; an index over a field the table lacks is not added;
//  - a missing table, or a table name ValidTableName refuses, is passed over;
//  - running it a second time changes nothing.
// Open recordsets on the tables follow the new fields and stay open; after a failure they stand
// on no row.
#include <QString>

#include "platform/db/database.h"
#include "platform/db/status.h"
#include "startup/oturum.h"

namespace startup {

// --- Constants, key and sheet tables of ygs.mdb -----------------------------------------------

// `sabit`: `geoss`, `Aciklama`.
db::Status OSSSabitAlanlariEkle(db::Database& veritabaniYgs);

// `sabit1`: the 44 fields of positions 29..72 (`fkat3` .. `EBMFASP`), which the SBS constants
// form and evaluation read by position. Only a `sabit1` whose fields are the 29 of the older
// layout, possibly followed by the first ones of these 44 in order, is changed; one already
// holding all 44 there is left alone with success. Any other `sabit1` fails, unchanged, since an
// append would put every unit and bound on the wrong position.
db::Status SBSSabitAlanlariEkle(db::Database& veritabaniYgs);

// `cevap`: `S_No` and the index "S_No" on it.
db::Status CevapSinavNoEkle(db::Database& veritabaniYgs);

// `gecicicevap`: the 21 question counts `MATSS` .. `MAN2`.
db::Status GeciciCevapSoruSayilariEkle(db::Database& veritabaniYgs);

// `FNGECICI`: `E_TelNo`, `E_TC`, `E_Gr2`.
db::Status FNGeciciAlanlariEkle(db::Database& veritabaniYgs);

// The Yabancı Dil fields: `IngCevA`, `IngCevB` to `cevap1`; `ISAP` .. `ingss` to `sabit1`
// (positions 73..79 after SBSSabitAlanlariEkle); `E_CevIng` to `FNGECICI`.
db::Status YabanciDilAlanlariEkle(db::Database& veritabaniYgs);

// --- Results, question-analysis and topic tables of ygs.mdb -----------------------------------

// `Frekansf`: the seven item-analysis fields `UstD` .. `Yorum`, which nothing reads yet.
db::Status SoruAnaliziAlanlariEkle(db::Database& veritabaniYgs);

// `tabloAdi`, any table: `DFEN`, `DSOS` (Text(90)), `fenbas`, `sosbas`, `eabas` and the right,
// wrong and net counts `MAT1D` .. `FEL4N`.
db::Status SonucAlanlariEkle(db::Database& veritabaniYgs, const QString& tabloAdi);

// `tabloAdi`, any table: the SBS results fields `fenbas` .. `GrupAdi`, `E_INGPUAN`,
// `E_INGPUANT`, `ingbas`, and the indexes "E_TOPPUANT", "E_Top_Der", "E_Top_Gr_Der", as the SBS
// results layout has them.
db::Status SBSSonucAlanlariEkle(db::Database& veritabaniYgs, const QString& tabloAdi);

// For every exam of `sabit1` (walked with a recordset of its own; the shared TabloSabit1 is not
// touched), its results table "fen" + `s_no` gets `der_ing`, `gder_ing` and the indexes
// "der_ing", "E_INGPUAN", "GrupIng"; an exam without one is passed over. Then `KonuAsil` and
// `Konular` get `E_Ders`.
db::Status YabanciDilSiraAlanlariEkle(db::Database& veritabaniYgs);

// Drops `ossgenel` of oturum.VeriTabaniYgs and makes it again, empty, in the ÖSS results layout
// (made when it was missing). Then opens oturum.TabloOssgenel again: on the new table, or after a
// failure on the old `ossgenel`, which the failure leaves as it was (null when there is none).
db::Status OSSGenelYenidenOlustur(Oturum& oturum);

// --- dbs.mdb ----------------------------------------------------------------------------------

// Widens the DBS answers to Text(120). `OSGECICI`: `E_CEVSOS` becomes `E_CEVSOSESKI`, in its
// place and with its values, and a new, empty `E_CEVSOS` comes last (the sheets are read again
// from the reader's file). `cevap`: `Sozel_A` .. `Sozel_E` become `Sozel_A_Eski` ..
// `Sozel_E_Eski`, and new `Sozel_A` .. `Sozel_E` come last holding the same keys. A table that
// already has `E_CEVSOSESKI` or `Sozel_A_Eski` has been widened and is passed over.
db::Status DBSCevapAlanlariGenislet(db::Database& veritabaniDbs);

}  // namespace startup
