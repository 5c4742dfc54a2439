// Upgrades of the constants, key and sheet tables. Every field added here is one the current
// layout holds, so its type and width come from that layout; only the spelling is the upgrade's.
#include <QStringList>

#include "startup/alan_ekle.h"
#include "startup/duzen_yukseltmeleri.h"
#include "startup/duzenler.h"

namespace startup {

namespace {

// `sabit1` before the SBS upgrade: the first 29 fields of the current layout.
constexpr int kEskiSabit1Alanlari = 29;
// The fields the SBS upgrade puts on positions 29..72.
constexpr int kSbsSabitAlanlari = 44;

AlanEki DuzendenEki(const db::TableDef& duzen, const QString& tablo, const QStringList& adlar) {
  AlanEki eki{tablo, {}, {}};
  for (const QString& ad : adlar) eki.alanlar.push_back(DuzendekiAlan(duzen, ad));
  return eki;
}

// True when `sabit1` holds the older 29 fields, then the first `*eklenmis` of the 44 in order,
// and nothing after them unless all 44 are there.
bool Sabit1Sirasinda(const db::TableDef& tablo, const db::TableDef& duzen, int* eklenmis) {
  const int sayi = int(tablo.fields.size());
  if (sayi < kEskiSabit1Alanlari) return false;
  for (int i = 0; i < kEskiSabit1Alanlari; ++i)
    if (!db::SameName(tablo.fields[i].name, duzen.fields[i].name)) return false;
  int n = 0;
  while (n < kSbsSabitAlanlari && kEskiSabit1Alanlari + n < sayi &&
         db::SameName(tablo.fields[kEskiSabit1Alanlari + n].name,
                      duzen.fields[kEskiSabit1Alanlari + n].name))
    ++n;
  *eklenmis = n;
  return n == kSbsSabitAlanlari || kEskiSabit1Alanlari + n == sayi;
}

}  // namespace

db::Status OSSSabitAlanlariEkle(db::Database& veritabaniYgs) {
  return TekIslemde(veritabaniYgs, [&] {
    return AlanlariEkle(veritabaniYgs, DuzendenEki(SabitDuzeni(), "sabit", {"geoss", "Aciklama"}));
  });
}

db::Status SBSSabitAlanlariEkle(db::Database& veritabaniYgs) {
  return TekIslemde(veritabaniYgs, [&]() -> db::Status {
    std::optional<db::TableDef> tablo = veritabaniYgs.GetTableDef("sabit1");
    if (!tablo) return db::Status::Ok();
    const db::TableDef duzen = Sabit1Duzeni();
    int eklenmis = 0;
    if (!Sabit1Sirasinda(*tablo, duzen, &eklenmis))
      return db::Status::Error(QStringLiteral(
          "sabit1 tablosunun alanları beklenen eski düzende değil; ünite ve sınır alanları yanlış "
          "yerlere düşeceği için tabloya dokunulmadı."));
    AlanEki eki{tablo->name, {}, {}};
    for (int i = kEskiSabit1Alanlari + eklenmis; i < kEskiSabit1Alanlari + kSbsSabitAlanlari; ++i)
      eki.alanlar.push_back(duzen.fields[i]);
    return AlanlariEkle(veritabaniYgs, eki);
  });
}

db::Status CevapSinavNoEkle(db::Database& veritabaniYgs) {
  return TekIslemde(veritabaniYgs, [&] {
    AlanEki eki = DuzendenEki(CevapDuzeni(), "cevap", {"S_No"});
    eki.indexler.push_back(db::IndexDef{"S_No", {"S_No"}});
    return AlanlariEkle(veritabaniYgs, eki);
  });
}

db::Status GeciciCevapSoruSayilariEkle(db::Database& veritabaniYgs) {
  return TekIslemde(veritabaniYgs, [&] {
    return AlanlariEkle(
        veritabaniYgs,
        DuzendenEki(GeciciCevapDuzeni(), "gecicicevap",
                    {"MATSS", "GEOSS", "FIZIKSS", "KIMYASS", "BIYOSS", "TURSS", "TARSS",
                     "COGSS", "FELSS", "MAT2",    "GEO2",    "FIZ2",   "KIM2",  "BIY2",
                     "TUR2",  "COG2",  "PSI2",    "TAR2",    "UCOG2",  "SOS2",  "MAN2"}));
  });
}

db::Status FNGeciciAlanlariEkle(db::Database& veritabaniYgs) {
  return TekIslemde(veritabaniYgs, [&] {
    return AlanlariEkle(veritabaniYgs,
                        DuzendenEki(FnGeciciDuzeni(), "FNGECICI", {"E_TelNo", "E_TC", "E_Gr2"}));
  });
}

db::Status YabanciDilAlanlariEkle(db::Database& veritabaniYgs) {
  return TekIslemde(veritabaniYgs, [&]() -> db::Status {
    const AlanEki ekler[] = {
        DuzendenEki(Cevap1Duzeni(), "cevap1", {"IngCevA", "IngCevB"}),
        DuzendenEki(Sabit1Duzeni(), "sabit1",
                    {"ISAP", "IORT", "IKAT1", "IART", "IKAT2", "IKAT3", "ingss"}),
        DuzendenEki(FnGeciciDuzeni(), "FNGECICI", {"E_CevIng"}),
    };
    for (const AlanEki& eki : ekler)
      if (db::Status s = AlanlariEkle(veritabaniYgs, eki); !s.ok()) return s;
    return db::Status::Ok();
  });
}

}  // namespace startup
