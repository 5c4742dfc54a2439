/*
 * Finds, writes and deletes the rows of one topic table through a recordset whose current row is
 * the state shared with the editor. Ac hands out an object only when both database and recordset
 * are open, so the other methods use them unchecked.
 */
#include "topics/konu_listesi.h"

namespace topics {

namespace {
const QString kKod = QStringLiteral("E_GrNo");
}

std::unique_ptr<KonuListesi> KonuListesi::Ac(const QString& ygsYolu, const QString& tablo) {
  std::unique_ptr<KonuListesi> l(new KonuListesi);
  l->veritabani_ = db::Database::Open(ygsYolu);
  if (!l->veritabani_) return nullptr;
  l->gorunum_ = l->veritabani_->OpenRecordset(tablo);
  if (!l->gorunum_) return nullptr;
  l->gorunum_->MoveFirst();
  return l;
}

KonuListesi::~KonuListesi() { gorunum_.reset(); }

bool KonuListesi::KodBul(const QString& kod) {
  // The code is a bound value: a quote typed into the box is part of the code sought.
  return gorunum_->FindFirst({db::WhereEqual(kKod, kod)});
}

bool KonuListesi::KodBaskaKonuda(const QString& kod, bool yeni) const {
  // A second recordset does the search, so the editor's current row does not move.
  auto denetim = veritabani_->OpenRecordset(gorunum_->TableName());
  if (!denetim) return false;
  // 0 stands for no row, so for a new topic any hit counts. Otherwise the current row's own
  // bookmark is passed over.
  const db::Bookmark bu = yeni ? 0 : gorunum_->GetBookmark();
  for (bool var = denetim->FindFirst({db::WhereEqual(kKod, kod)}); var;
       var = denetim->FindNext({db::WhereEqual(kKod, kod)}))
    if (denetim->GetBookmark() != bu) return true;
  return false;
}

db::Status KonuListesi::Yaz(const KonuKaydi& kayit, bool yeni) {
  const db::Bookmark onceki = gorunum_->GetBookmark();
  // Each step runs only if the one before succeeded; the first failure skips to the cancel below.
  db::Status s = yeni ? gorunum_->AddNew() : gorunum_->Edit();
  if (s) s = gorunum_->Set(QStringLiteral("E_GrAd"), kayit.ad);
  if (s) s = gorunum_->Set(kKod, kayit.kod);
  // The layer refuses a zero-length text: no subject is no value, so clearing it really clears.
  if (s) s = gorunum_->Set(QStringLiteral("E_Ders"), kayit.ders.isEmpty() ? db::Value() : db::Value(kayit.ders));
  if (s) s = gorunum_->Update();
  if (!s) {
    gorunum_->CancelUpdate();
    if (onceki != 0) gorunum_->SetBookmark(onceki);
    return s;
  }
  // Moves to the written row, which matters after an add.
  gorunum_->SetBookmark(gorunum_->LastModified());
  return s;
}

db::Status KonuListesi::Sil() {
  if (!gorunum_->HasCurrent()) return db::Status::Error(QStringLiteral("no current topic"));
  return gorunum_->Delete();
}

}  // namespace topics
