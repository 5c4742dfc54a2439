#pragma once
// The file steps of compacting a database of the program folder: the live file becomes its
// compacted copy and its previous state becomes the previous copy (ygs.mdb with ossyedek.mdb,
// dbs.mdb with dbsyedek.mdb), each only by a rename of a file that is complete and verified.
//
// The names a compaction makes its files under (ossjafu.mdb for the compacted copy,
// "<previous copy>.yeni" for the live file's second name) are recorded in kSikistirmaKaydi
// before the first of them is made. The previous copy is replaced last, so that up to then the
// old one stays as it was; a run cut off is resolved by the next one from the record: while the
// compacted copy is still there, the live file was not replaced and what the record names goes;
// once it is gone, the live file is the compacted one and its earlier state takes the previous
// copy's name. A name that is taken otherwise refuses the whole run before it touches anything.
#include <QString>
#include <functional>
#include <optional>

namespace startup {

// The name a compacted database bears until it takes the live one's place.
inline constexpr char kSikistirilmis[] = "ossjafu.mdb";
// The record of a compaction under way, in the program folder.
inline constexpr char kSikistirmaKaydi[] = "sikistirma.txt";

struct Sikistirilan {
  const char* ad;        // the live database
  const char* yedekAdi;  // its previous copy
};
inline constexpr Sikistirilan kSikistirilanlar[] = {{"ygs.mdb", "ossyedek.mdb"},
                                                    {"dbs.mdb", "dbsyedek.mdb"}};

// Makes the names every compaction of `klasor` makes its files under free: resolves what the
// record of an earlier run shows was cut off, then removes that record. Anything else under one of
// the names, under the record's or under its temporary name refuses (AdKullanimdaMesaji,
// DuzDosyaDegilMesaji) before anything is touched. nullopt when the names are free; else the
// message that refuses.
std::optional<QString> SikistirmaAdlariniHazirla(const QString& klasor);

// Writes the compacted copy of the database `kaynak` to the new file `hedef` and checks it: nullptr
// when it is whole, else the step that failed (kSikistirma, kDogrulama).
using Sikistirici = std::function<const char*(const QString& kaynak, const QString& hedef)>;

struct SikistirmaSonucu {
  bool tamam = true;
  QString mesaj;  // after a failure, what the user is told
};

// Compacts the database `s.ad` of the program folder `klasor` (no connection of this program open
// on it) with `sikistirici`. After a failure the database and its previous copy are as they were,
// unless the message says which file holds what: every copy is then kept, and the next run puts
// the previous copy in place. Nothing is replaced while another program has the database or its
// previous copy open; one that comes to the live file while it is renamed has it put back; no
// journal is left beside the file that replaces another.
SikistirmaSonucu Sikistir(const QString& klasor, const Sikistirilan& s,
                          const Sikistirici& sikistirici);

}  // namespace startup
