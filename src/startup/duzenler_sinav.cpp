// Constants tables, answer-key tables and the working key rows.
#include "startup/duzenler.h"

namespace startup {

namespace {

// Suffixes of the key fields. A letter added here adds a field per test to cevap, cevap2 and both
// gecicicevap layouts, while the two-booklet tables and DbsCevapDuzeni keep lists of their own.
const char* const kKitapciklar[] = {"A", "B", "C", "D", "E"};

void Doubles(db::TableDef& t, const QStringList& names) {
  for (const QString& n : names) t.Double(n);
}

// Every constants table is found by exam number and listed by date.
void SabitIndexleri(db::TableDef& t, const QString& sNo, const QString& tarih) {
  t.Index("S_NO", {sNo});
  t.Index("TARIH", {tarih});
}

}  // namespace

db::TableDef SabitDuzeni() {
  db::TableDef t;
  t.name = "sabit";
  t.Text("s_no", 4).Text("Aciklama", 25).Date("tarih").Text("der_adi", 50).Double("dy");
  // A suffix runs through all six tests before the next one starts, so SOZ2_ORT and SOZ2_SAP
  // follow the twelve fields of the first pass.
  for (const char* bolum : {"", "2"})
    for (const char* ders : {"SOZ", "SAY", "TUR", "SOS", "MAT", "FEN"}) {
      t.Double(QString(ders) + bolum + "_ORT");
      t.Double(QString(ders) + bolum + "_SAP");
    }
  Doubles(t, {"Say1ss", "MatSS", "geoss", "fizikss", "kimyass", "biyoss"});
  Doubles(t, {"Soz1ss", "TurSS", "tarss", "Cogss", "felss"});
  Doubles(t, {"Say2ss", "Mat2", "Geo2", "fiz2", "kim2", "biy2"});
  Doubles(t, {"Soz2ss", "Tur2", "Cog2", "Psi2", "Tar2", "Ucog2", "Sos2", "Man2"});
  Doubles(t, {"Sozsoz", "Sozsay", "Saysoz", "Saysay", "Easoz", "Easay"});
  Doubles(t, {"Soz2soz", "Soz2say", "Say2soz", "Say2say", "Ea2soz", "Ea2say"});
  t.Integer("OobpSec").Double("OObp").Integer("formulmu");
  Doubles(t, {"fsostab", "fsotkat", "fsoskat", "fsomkat", "fsofkat"});
  Doubles(t, {"fsaytab", "fsatkat", "fsaskat", "fsamkat", "fsafkat"});
  Doubles(t, {"featab", "featkat", "feaskat", "feamkat", "feafkat"});
  SabitIndexleri(t, "s_no", "tarih");
  return t;
}

db::TableDef Sabit1Duzeni() {
  // Ordinals 33..72 are read and written by position: the order below is the format.
  db::TableDef t;
  t.name = "sabit1";
  // From here to skat3 there are 33 fields (6 + 3 + 20 + 4), which is what puts the first unit
  // field at ordinal 33, counted from 0. A field added or dropped among them shifts the whole
  // positional block.
  Doubles(t, {"FenSS", "MatSS", "TurSS", "SosSS", "dy", "B"});
  t.Text("der_adi", 50).Date("tarih").Text("s_no", 4);
  // The field ending in "sap" holds the mean and the one ending in "ort" the deviation.
  Doubles(t, {"fsap", "fort", "fkat1", "fart", "fkat2"});
  Doubles(t, {"msap", "mort", "mkat1", "mart", "mkat2"});
  Doubles(t, {"tsap", "tort", "tkat1", "tart", "tkat2"});
  Doubles(t, {"ssap", "s_ort", "skat1", "sart", "skat2"});
  Doubles(t, {"fkat3", "mkat3", "tkat3", "skat3"});
  // Ordinals 33..56, a name and an integer per unit. With the subject s counted from 0, the name
  // of a unit is at 33 + 6s + 2(unit - 1): funit1 at 33, munit1 at 39, sunit3 at 55 and sunit3s at
  // 56.
  for (const char* ders : {"f", "m", "t", "s"})
    for (int unite = 1; unite <= 3; ++unite) {
      const QString ad = QString(ders) + "unit" + QString::number(unite);
      t.Text(ad, 10).Integer(ad + "s");
    }
  // Ordinals 57..68, one integer per unit, from funit1sB to sunit3sB. They need a loop of their
  // own; adding them in the loop above would move every ordinal after funit1s.
  for (const char* ders : {"f", "m", "t", "s"})
    for (int unite = 1; unite <= 3; ++unite)
      t.Integer(QString(ders) + "unit" + QString::number(unite) + "sB");
  // Ordinals 69..72, the end of the positional block. The fields after it lie outside the range,
  // so new ones belong there.
  t.Single("EKTMASP").Single("EBTMASP").Single("EKMFASP").Single("EBMFASP");
  t.Single("isap").Single("iort").Single("ikat1").Single("iart").Single("ikat2").Single("ikat3");
  t.Double("ingss");
  SabitIndexleri(t, "s_no", "tarih");
  return t;
}

db::TableDef Sabit2Duzeni() {
  db::TableDef t;
  t.name = "sabit2";
  t.Text("s_no", 4).Date("tarih").Text("der_adi", 50).Double("dy");
  Doubles(t, {"Say1ss", "MatSS", "geoss", "fizikss", "kimyass", "biyoss"});
  Doubles(t, {"Soz1ss", "TurSS", "tarss", "Cogss", "felss"});
  t.Integer("formulmu").Text("Aciklama", 25).Double("OObp");
  SabitIndexleri(t, "s_no", "tarih");
  return t;
}

// Has the table name of SabitDuzeni but other fields, so one database can hold only one of the
// two.
db::TableDef DbsSabitDuzeni() {
  db::TableDef t;
  t.name = "sabit";
  t.Text("s_no", 4).Date("tarih").Text("Ders8", 10).Text("der_adi", 50).Integer("dy");
  t.Double("SOZ_SAP").Integer("SosSS").Text("Ders1", 10);
  SabitIndexleri(t, "s_no", "tarih");
  return t;
}

db::TableDef CevapDuzeni() {
  db::TableDef t;
  t.name = "cevap";
  t.Text("S_No", 4);
  // Ordered by test, then booklet: Tur1A to Tur1E, then Sos1A, forty keys in all.
  // GeciciCevapDuzeni has the same forty names ordered by booklet first, so copy between the two
  // by name, not by position.
  for (const char* test : {"Tur1", "Sos1", "Mat1", "Fen1", "Tur2", "Sos2", "Mat2", "Fen2"})
    for (const char* k : kKitapciklar) t.Text(QString(test) + k, 30);
  t.Index("S_No", {"S_No"});
  return t;
}

db::TableDef Cevap1Duzeni() {
  db::TableDef t;
  t.name = "cevap1";
  t.Text("S_No", 4);
  // The keys are 30 wide, like the marks and keys of SbsSonucDuzeni.
  for (const char* ders : {"Tur", "Mat", "Fen", "Sos", "Ing"})
    for (const char* k : {"A", "B"}) t.Text(QString(ders) + "Cev" + k, 30);
  t.Index("S_No", {"S_No"});
  return t;
}

db::TableDef Cevap2Duzeni() {
  db::TableDef t;
  t.name = "cevap2";
  t.Text("S_No", 4);
  for (const char* test : {"Tur1", "Sos1", "Mat1", "Fen1"})
    for (const char* k : kKitapciklar) t.Text(QString(test) + k, 50);
  t.Index("S_No", {"S_No"});
  return t;
}

db::TableDef DbsCevapDuzeni() {
  db::TableDef t;
  t.name = "cevap";
  t.Text("S_No", 4);
  // The 120 matches the marks fields of DbsSonucDuzeni. The letters are lower-case here, unlike
  // those in kKitapciklar.
  for (const char* k : {"a", "b", "c", "d", "e"}) t.Text(QString("sozel_") + k, 120);
  t.Index("S_No", {"S_No"});
  return t;
}

db::TableDef GeciciCevapDuzeni() {
  db::TableDef t;
  t.name = "gecicicevap";
  t.Text("s_nok", 4);
  for (const char* k : kKitapciklar)
    for (const char* test : {"Tur1", "Sos1", "Mat1", "Fen1", "Tur2", "Sos2", "Mat2", "Fen2"})
      t.Text(QString(test) + k, 30);
  // The names and their order are those of sabit without Say1ss, Soz1ss, Say2ss and Soz2ss, but
  // the type is Integer here and Double there.
  for (const char* sayi : {"MatSS", "geoss", "fizikss", "kimyass", "biyoss", "TurSS", "tarss",
                           "Cogss", "felss", "Mat2",    "Geo2",    "fiz2",   "kim2",  "biy2",
                           "Tur2",  "Cog2",  "Psi2",    "Tar2",    "Ucog2",  "Sos2",  "Man2"})
    t.Integer(sayi);
  return t;
}

db::TableDef GeciciCevapFDuzeni() {
  db::TableDef t;
  t.name = "gecicicevapf";
  for (const char* k : {"A", "B"})
    for (const char* ders : {"Fen", "Mat", "Tur", "Sos"}) t.Text(QString(ders) + "Cev" + k, 30);
  return t;
}

db::TableDef DbsGeciciCevapDuzeni() {
  db::TableDef t;
  t.name = "gecicicevap";
  t.Text("s_no", 4);
  // The two keys of a booklet stay together: Sayisal_A, Sozel_A, Sayisal_B, Sozel_B and so on.
  for (const char* k : kKitapciklar) {
    t.Text(QString("Sayisal_") + k, 120);
    t.Text(QString("Sozel_") + k, 120);
  }
  return t;
}

}  // namespace startup
