// Sheet tables, question-analysis tables, topics, groups, students and parents, and the lists of
// what each database is built with.
#include "startup/duzenler.h"

namespace startup {

// Builds table definitions in memory, each function filling a fresh TableDef whose call order is
// the column order and, for indexes, the creation order. The list functions below gather these and
// the layouts defined elsewhere into what a new database is made of. TabloDuzeni then searches
// that list, extended by the tables added later, for one name. Nothing here touches a database or
// keeps state between calls.
db::TableDef OsGeciciDuzeni() {
  db::TableDef t;
  t.name = "OSGECICI";
  t.Text("E_Adi", 18).Text("E_GrNo", 3).Text("E_Derno", 5).Text("E_Kt", 1).Text("E_Bolum", 1);
  t.Text("E_Kimlik", 11).Text("E_CevSoz1", 60).Text("E_CevSay1", 60).Text("E_CEVSOZ2", 60);
  t.Text("E_CEVSAY2", 60);
  return t;
}

db::TableDef YgGeciciDuzeni() {
  db::TableDef t;
  t.name = "YGGecici";
  t.Text("E_Adi", 18).Text("E_GrNo", 3).Text("E_Derno", 5).Text("E_Kt", 1).Text("E_Bolum", 1);
  t.Text("E_Kimlik", 11).Text("E_CevSoz1", 100).Text("E_CevSay1", 100).Text("E_Evtel", 10);
  t.Text("E_CepTel", 10);
  return t;
}

// The layout upgrades look up E_TelNo, E_TC, E_Gr2 and E_CevIng here to learn their types and
// widths, so these columns must stay findable by name.
db::TableDef FnGeciciDuzeni() {
  db::TableDef t;
  t.name = "FNGECICI";
  t.Text("E_Adi", 20).Text("E_GrNo", 3).Text("E_Derno", 5).Text("E_TelNo", 10).Text("E_TC", 11);
  t.Text("E_Kt", 1).Text("E_CEVTUR", 30).Text("E_CEVMAT", 30).Text("E_CEVFEN", 30);
  t.Text("E_CEVSOS", 30).Text("E_CEVING", 30).Text("E_Gr2", 3);
  return t;
}

db::TableDef DbsOsGeciciDuzeni() {
  db::TableDef t;
  t.name = "OSGECICI";
  // The student number is as wide as the longest the settings allow (11).
  t.Text("E_Adi", 20).Text("E_GrNo", 3).Text("E_Derno", 11).Text("E_Kt", 1).Text("E_CEVSOS", 120);
  return t;
}

// The two flags vary the column count: 16 with neither, 18 with `secenekE` (a count and a
// percentage for option E), and one more with `grup`.
db::TableDef FrekansDuzeni(const QString& tabloAdi, bool grup, bool secenekE) {
  db::TableDef t;
  t.name = tabloAdi;
  t.Text("Kitap", 1).Text("sozelsayisal", 15).Double("SoruNo").Text("dogru", 1);
  // The SBS counts add 1 to whatever is stored, so every count starts at 0.
  auto sayac = [&t](const QString& ad) {
    // The last flag makes a new row start at 0 instead of Null; adding 1 to Null would not give a
    // count.
    t.fields.push_back(db::FieldDef{ad, db::FieldType::Double, 0, false, true});
  };
  QStringList secenekler = {"a", "b", "c", "d"};
  if (secenekE) secenekler << "e";
  for (const QString& s : secenekler) sayac(s);
  sayac("bos");
  sayac("gecersiz");
  // The percentages repeat the option order of the counts, so "a" gives "yuzdeA". Both loops use
  // the same list, which keeps every count paired with its percentage.
  for (const QString& s : secenekler) sayac("yuzde" + s.toUpper());
  sayac("yuzdeBos");
  sayac("yuzdeG");
  if (grup) {
    // The group column goes last, so the columns before it keep the same positions with or without
    // it. In the index it comes second, right after the booklet.
    t.Text("Grup", 3);
    t.Index("Kitap", {"Kitap", "Grup", "sozelsayisal", "SoruNo"});
  } else {
    t.Index("Kitap", {"Kitap", "sozelsayisal", "SoruNo"});
  }
  return t;
}

db::TableDef FrekansKaynagiDuzeni() {
  db::TableDef t;
  t.name = "FrekansKaynagi";
  // The width of 10 holds the longest frequency table name, "Frekans1f", with 9 characters.
  t.Text("Tablo", 10).Text("SinavNo", 4);
  t.Index("Tablo", {"Tablo"});
  return t;
}

db::TableDef KonularDuzeni(const QString& tabloAdi, const QString& indexAlani) {
  db::TableDef t;
  t.name = tabloAdi;
  t.Text("E_GrNo", 3).Text("E_GrAd", 25).Text("E_Ders", 10);
  // `indexAlani` changes only how the index spells its field; the column itself stays "E_GrNo".
  // The two may therefore differ in case but must name the same field.
  t.Index("E_GrNo", {indexAlani});
  return t;
}

db::TableDef GruplarDuzeni() {
  db::TableDef t;
  t.name = "Gruplar";
  t.Text("E_GrNo", 3).Text("E_GrAd", 50);
  t.Index("E_Grno", {"E_GrNo"});
  return t;
}

db::TableDef OgrenciDuzeni() {
  db::TableDef t;
  t.name = "Ogrenci";
  t.Text("s_no", 4).Text("E_Adi", 20).Text("E_Grno", 3).Text("E_DERNO", 5);
  t.Index("E_DERNO", {"E_DERNO"});
  t.Index("E_Adi", {"E_Adi"});
  // Sorts by group first and by student number within a group.
  t.Index("E_Grno", {"E_Grno", "E_DERNO"});
  return t;
}

db::TableDef VeliDuzeni() {
  db::TableDef t;
  t.name = "veli";
  t.Text("Derno", 5).Text("Adi", 25);
  // The address book stores an empty surname or address as "", not as Null.
  t.fields.push_back(db::FieldDef{"Soyadi", db::FieldType::Text, 25, true, false});
  t.fields.push_back(db::FieldDef{"ePostasi", db::FieldType::Text, 255, true, false});
  t.Index("Derno", {"Derno"});
  return t;
}

// `Frekans`, `Frekans1`, `ossgenel`, `OSGECICI` and others occur in more than one database, and
// some differ in layout, so a table name means nothing without its database.
std::vector<db::TableDef> SevkTablolari(Veritabani veritabani) {
  switch (veritabani) {
    case Veritabani::Ygs:
      return {SabitDuzeni(), Sabit1Duzeni(), Sabit2Duzeni(), CevapDuzeni(), Cevap1Duzeni(),
              Cevap2Duzeni(), GeciciCevapDuzeni(), GeciciCevapFDuzeni(),
              FrekansDuzeni("Frekans", false, true), FrekansDuzeni("Frekans1", true, true),
              FrekansDuzeni("Frekansf", false, false), FrekansDuzeni("Frekans1f", true, false),
              OssSonucDuzeni("ossgenel"), SbsSonucDuzeni("fengenel"), OsGeciciDuzeni(),
              YgGeciciDuzeni(), FnGeciciDuzeni(), KonularDuzeni("Konular"),
              KonularDuzeni("KonuAsil"), GruplarDuzeni(),
              // Empty slots of the multi-exam SBS card: laid out as an SBS results table.
              SbsSonucDuzeni("gecicioss1"), SbsSonucDuzeni("gecicioss2"),
              SbsSonucDuzeni("gecicioss3")};
    case Veritabani::Dbs:
      return {DbsSabitDuzeni(),
              DbsCevapDuzeni(),
              DbsGeciciCevapDuzeni(),
              FrekansDuzeni("Frekans", false, true),
              FrekansDuzeni("Frekans1", true, true),
              DbsSonucDuzeni("ossgenel"),
              DbsOsGeciciDuzeni()};
    case Veritabani::Veli:
      return {VeliDuzeni()};
  }
  // Reached only for a value outside the enumerators. With no default label above, a compiler can
  // warn when a new database is not handled.
  return {};
}

// Each name here must also be a table of SevkTablolari for the same database, since seeding stores
// a row in it.
std::vector<QString> BirSatirliTablolar(Veritabani veritabani) {
  switch (veritabani) {
    case Veritabani::Ygs:
      return {"gecicicevap", "gecicicevapf"};
    case Veritabani::Dbs:
      return {"gecicicevap"};
    case Veritabani::Veli:
      break;
  }
  return {};
}

std::optional<db::TableDef> TabloDuzeni(Veritabani veritabani, const QString& tabloAdi) {
  std::vector<db::TableDef> adaylar = SevkTablolari(veritabani);
  if (veritabani == Veritabani::Ygs) {
    // The temporary list lives until the loop ends, so its elements can be moved out instead of
    // copied.
    for (db::TableDef& t : LysTaniTablolari()) adaylar.push_back(std::move(t));
    // KonularY is not among the shipped tables, so it is added by hand to be found; `Ogrenci`
    // below is added for the same reason.
    adaylar.push_back(KonularDuzeni("KonularY", "E_Grno"));
  } else if (veritabani == Veritabani::Dbs) {
    adaylar.push_back(OgrenciDuzeni());
  }
  // The first match wins. The definition is moved out of the local list, which is discarded
  // anyway. A per-exam name such as "oss12" matches nothing and gives nullopt.
  for (db::TableDef& t : adaylar)
    if (db::SameName(t.name, tabloAdi)) return std::move(t);
  return std::nullopt;
}

}  // namespace startup
