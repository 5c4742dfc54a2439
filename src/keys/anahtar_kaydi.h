#pragma once
// Reading and writing one exam's answer keys in its key row, without a window. Every step finds
// the row afresh (index S_No, Seek "=" with the whole exam number as a text, so exam "7" and the
// prepared key "#7" are different rows) and leaves the shared recordset wherever it found it.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "keys/anahtar_duzeni.h"
#include "platform/db/recordset.h"
#include "platform/db/status.h"

namespace keys {

// Puts `rs` on the row whose S_No is `sinavNo`. false when there is none, when the table is
// empty, when `rs` is null or lacks the index.
bool AnahtarSatiriBul(db::Recordset* rs, const QString& sinavNo);

// Finds the exam's row, adding one that holds only S_No when it is missing. An empty exam number
// is refused. Fails when the row can be neither found nor added.
db::Status AnahtarSatiriBulVeyaEkle(db::Recordset* rs, const QString& sinavNo);

// The keys of one booklet, one text per test of `duzen` in its order, as stored (trailing spaces
// kept); a field without a value gives "". nullopt when the row is missing or `kitapcik` is not
// one of the type's booklets.
std::optional<QStringList> KitapcikOku(db::Recordset* rs, const AnahtarDuzeni& duzen, const QString& sinavNo,
                                       const QString& kitapcik);

// Stores one booklet: each text of `metinler` (one per test; missing ones count as "") filled with
// spaces, or cut, to its test's key width, into that booklet's fields. The other booklets and
// S_No are not touched. A booklet the type lacks stores nothing and succeeds. Fails, storing nothing, when
// the row is missing or the row cannot be stored; `saklanan` then stays empty, else it receives
// the stored forms.
db::Status KitapcikKaydet(db::Recordset* rs, const AnahtarDuzeni& duzen, const QString& sinavNo,
                          const QString& kitapcik, const QStringList& metinler, QStringList* saklanan = nullptr);

// ÖSS: writes the stored forms of one booklet into the same fields of the first row of the
// working key row `gecicicevap`. A booklet the type lacks writes nothing. Fails when the table
// has no row or the row cannot be stored.
db::Status OssCalismaSatiriYaz(db::Recordset* gecici, const AnahtarDuzeni& duzen, const QString& kitapcik,
                               const QStringList& saklanan);

// DBS: copies `sozel_a`..`sozel_e` of the exam's key row, as they stand, into the first row of
// the dbs.mdb working key row (a field without a value stays without one). `anahtarlar` receives
// the five keys as the exam context holds them: the stored text, or 100 blanks for a field
// without a value, as the exam-number choice gives them. Fails when the key row is missing (then
// neither the working row nor `anahtarlar` changes) or the working row cannot be written (then
// `anahtarlar` is still filled).
db::Status DbsCalismaSatiriYenile(db::Recordset* cevap, db::Recordset* gecici, const QString& sinavNo,
                                  std::array<QString, 5>* anahtarlar);

}  // namespace keys
