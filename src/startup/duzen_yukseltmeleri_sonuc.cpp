// Upgrades of the results, question-analysis and topic tables.
#include <QStringList>

#include "platform/db/recordset.h"
#include "startup/alan_ekle.h"
#include "startup/duzen_yukseltmeleri.h"
#include "startup/duzenler.h"
#include "startup/tablo_olustur.h"

namespace startup {

namespace {

// Upgrades tables of ygs.mdb by building a list of wanted fields and indexes and handing it to
// AlanlariEkle inside TekIslemde, so each public function succeeds or is undone as one
// transaction. Types and widths come from the current SBS and topic layouts where those are
// consulted, and are spelled out here otherwise. List order matters, because fields are appended
// in it. The last function instead drops and rebuilds a table, and then renews the session's
// shared recordset on it.
db::FieldDef Single(const QString& ad) { return db::FieldDef{ad, db::FieldType::Single, 0}; }
db::FieldDef Metin(const QString& ad, int genislik) {
  return db::FieldDef{ad, db::FieldType::Text, genislik};
}

// Fields and indexes the SBS results layout holds, under its own names.
AlanEki SbsSonucEki(const QString& tablo, const QStringList& alanlar, const QStringList& indexler) {
  const db::TableDef duzen = SbsSonucDuzeni(tablo);
  AlanEki eki{tablo, {}, {}};
  for (const QString& ad : alanlar) eki.alanlar.push_back(DuzendekiAlan(duzen, ad));
  // The indexes follow the order of `indexler`, not that of the layout. A name the layout lacks
  // matches nothing and is left out without an error, so a misspelt one would go unnoticed.
  for (const QString& ad : indexler)
    for (const db::IndexDef& index : duzen.indexes)
      if (db::SameName(index.name, ad)) eki.indexler.push_back(index);
  return eki;
}

}  // namespace

db::Status SoruAnaliziAlanlariEkle(db::Database& veritabaniYgs) {
  // No current layout holds these: the SBS question analysis fills only the older sixteen.
  AlanEki eki{"Frekansf",
              {db::FieldDef{"UstD", db::FieldType::Integer, 0},
               db::FieldDef{"AltD", db::FieldType::Integer, 0}, Single("UstYuzde"),
               Single("AltYuzde"), Single("Gucluk"), Single("Ayirt"), Metin("Yorum", 30)},
              {}};
  return TekIslemde(veritabaniYgs, [&] { return AlanlariEkle(veritabaniYgs, eki); });
}

db::Status SonucAlanlariEkle(db::Database& veritabaniYgs, const QString& tabloAdi) {
  // A set of its own: on an SBS table the Text(30) DFEN and DSOS it finds stay as they are.
  AlanEki eki{
      tabloAdi,
      {Metin("DFEN", 90), Metin("DSOS", 90), Single("fenbas"), Single("sosbas"), Single("eabas")},
      {}};
  // The number is how many units a lesson has: 34 in all, each with D, Y and N, giving 102 fields
  // in the order MAT1D, MAT1Y, MAT1N, MAT2D up to FEL4N.
  const std::pair<const char*, int> dersler[] = {{"MAT", 5}, {"FIZ", 4}, {"KIM", 4}, {"BIY", 4},
                                                 {"TUR", 5}, {"TAR", 4}, {"COG", 4}, {"FEL", 4}};
  for (const auto& [kod, sayi] : dersler)
    for (int no = 1; no <= sayi; ++no)
      for (const char* harf : {"D", "Y", "N"})
        eki.alanlar.push_back(Single(kod + QString::number(no) + harf));
  return TekIslemde(veritabaniYgs, [&] { return AlanlariEkle(veritabaniYgs, eki); });
}

db::Status SBSSonucAlanlariEkle(db::Database& veritabaniYgs, const QString& tabloAdi) {
  QStringList alanlar = {"fenbas",     "matbas",     "turbas",     "sosbas",     "topbas",
                         "E_FENPUANT", "E_MATPUANT", "E_TURPUANT", "E_SOSPUANT", "E_TOPPUANT"};
  // Adds 36 names, fen1d, fen1y, fen1n, fen2d up to sos3n. Each must exist in the SBS results
  // layout, since only the name is given here and the type is looked up there.
  for (const char* ders : {"fen", "mat", "tur", "sos"})
    for (int unite = 1; unite <= 3; ++unite)
      for (const char* harf : {"d", "y", "n"}) alanlar << ders + QString::number(unite) + harf;
  alanlar << "E_Top_Der"
          << "E_Top_Gr_Der"
          << "GrupAdi"
          << "E_INGPUAN"
          << "E_INGPUANT"
          << "ingbas";
  const AlanEki eki = SbsSonucEki(tabloAdi, alanlar, {"E_TOPPUANT", "E_Top_Der", "E_Top_Gr_Der"});
  return TekIslemde(veritabaniYgs, [&] { return AlanlariEkle(veritabaniYgs, eki); });
}

db::Status YabanciDilSiraAlanlariEkle(db::Database& veritabaniYgs) {
  return TekIslemde(veritabaniYgs, [&]() -> db::Status {
    // A recordset of its own: the SBS exam context and the evaluation keep reading the shared one.
    QStringList sinavlar;
    // Without `sabit1` the exam list stays empty, and the topic tables below are still upgraded.
    if (veritabaniYgs.HasTable("sabit1")) {
      db::Status durum;
      std::unique_ptr<db::Recordset> sabit1 = veritabaniYgs.OpenRecordset("sabit1", &durum);
      if (!sabit1) return TabloHatasi("sabit1", durum);
      // The exam numbers are collected first, so this recordset is closed at the end of the block,
      // before any table is altered.
      for (sabit1->MoveFirst(); !sabit1->IsEOF(); sabit1->MoveNext())
        sinavlar << sabit1->Get("s_no").toString();
    }
    for (const QString& no : sinavlar) {
      // An `s_no` of 12 gives the table "fen12". Only two fields are added here; other fields
      // these indexes cover must already be in the table, or the index is left out.
      const AlanEki eki =
          SbsSonucEki("fen" + no, {"der_ing", "gder_ing"}, {"der_ing", "E_INGPUAN", "GrupIng"});
      // Leaving with a failure also undoes the exam tables already upgraded in this loop.
      if (db::Status s = AlanlariEkle(veritabaniYgs, eki); !s.ok()) return s;
    }
    for (const char* konular : {"KonuAsil", "Konular"}) {
      const AlanEki eki{konular, {DuzendekiAlan(KonularDuzeni(konular), "E_Ders")}, {}};
      if (db::Status s = AlanlariEkle(veritabaniYgs, eki); !s.ok()) return s;
    }
    return db::Status::Ok();
  });
}

db::Status OSSGenelYenidenOlustur(Oturum& oturum) {
  if (!oturum.VeriTabaniYgs) return db::Status::Error(QStringLiteral("ygs.mdb açık değil."));
  db::Database& veritabani = *oturum.VeriTabaniYgs;
  // Dropping the table closes the shared recordset on it; it is opened again whatever happens.
  const db::Status sonuc = TekIslemde(veritabani, [&]() -> db::Status {
    // Dropping and creating share one transaction, so when the creation fails the old table comes
    // back with its rows.
    if (veritabani.HasTable("ossgenel"))
      if (db::Status s = veritabani.DeleteTable("ossgenel"); !s.ok())
        return TabloHatasi("ossgenel", s);
    if (db::Status s = TabloOlustur(veritabani, OssSonucDuzeni("ossgenel")); !s.ok())
      return TabloHatasi("ossgenel", s);
    return db::Status::Ok();
  });
  // This runs after the transaction has ended either way. Resetting first leaves the pointer null
  // when no table exists to open, and `sonuc` speaks only of the transaction, so callers check the
  // pointer itself.
  oturum.TabloOssgenel.reset();
  if (veritabani.HasTable("ossgenel")) oturum.TabloOssgenel = veritabani.OpenRecordset("ossgenel");
  return sonuc;
}

}  // namespace startup
