/*
 * Defines the layouts of three kinds of table and creates them in the database passed in. Each
 * creating function builds a definition and hands it to EksikseOlustur, which appends it only when
 * HasTable finds no such name. Only the name is compared, so a table with other columns also
 * counts as present.
 */
#include "startup/konu_tablolari.h"

namespace startup {

namespace {

db::TableDef KonuKodlari(const QString& tableName, const QStringList& dersler, const QString& kitapciklar) {
  db::TableDef def;
  def.name = tableName;
  def.Text("s_No", 4).Text("SoruNo", 2);
  // One text column of size 3 per subject and booklet letter, the letter changing fastest: TurA,
  // TurB, MatA and so on. That makes 5 x 2 = 10 columns for KonuTablosuTanimi and 4 x 5 = 20 for
  // KonuYTablosuTanimi.
  for (const QString& ders : dersler)
    for (QChar kitapcik : kitapciklar) def.Text(ders + kitapcik, 3);
  def.Index("s_no", {"s_No", "SoruNo"});
  return def;
}

db::Status EksikseOlustur(db::Database& ygs, const db::TableDef& def) {
  // An existing table stays exactly as it is, rows and all.
  if (ygs.HasTable(def.name)) return db::Status::Ok();
  return ygs.AppendTable(def);
}

}  // namespace

db::TableDef KonuTablosuTanimi(const QString& tableName) {
  return KonuKodlari(tableName, {"Tur", "Mat", "Fen", "Sos", "Ing"}, "AB");
}

db::TableDef KonuYTablosuTanimi(const QString& tableName) {
  return KonuKodlari(tableName, {"Tur", "Mat", "Fen", "Sos"}, "ABCDE");
}

db::TableDef MaddeTablosuTanimi(const QString& tableName) {
  db::TableDef def;
  def.name = tableName;
  def.Text("E_DERNO", 5).Text("Sec_Kod", 3).Single("Sor").Single("Dog").Single("Yan");
  def.Index("Bir", {"E_Derno", "Sec_Kod"});
  return def;
}

db::Status KonuTablosuOlustur(db::Database& ygs, const QString& SinavNoSBS) {
  return EksikseOlustur(ygs, KonuTablosuTanimi("Konu" + SinavNoSBS));
}

db::Status KonuYTablosuOlustur(db::Database& ygs, const QString& SinavNoYGS) {
  return EksikseOlustur(ygs, KonuYTablosuTanimi("KonuY" + SinavNoYGS));
}

db::Status MaddeTablosuOlustur(db::Database& ygs, const QString& tableName) {
  return EksikseOlustur(ygs, MaddeTablosuTanimi(tableName));
}

}  // namespace startup
