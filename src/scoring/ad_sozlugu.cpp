#include "scoring/ad_sozlugu.h"

#include <algorithm>
#include <memory>

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/turkish.h"

namespace scoring {

namespace {

// A code as the lookups compare it: without the blanks that pad it at the end.
QString KodAnahtari(QStringView kod) {
  while (!kod.isEmpty() && kod.back() == QLatin1Char(' ')) kod.chop(1);
  return text::CollationKey(kod);
}

QString Anahtar(const db::Value& v) {
  return db::IsNull(v) ? KodAnahtari(QStringView()) : KodAnahtari(v.toString());
}

// A student number as the lookup compares it. Digits alone, blanks around them aside, are the
// number they write: "Öğrenci Aktar" stores "00101" where the sheet's wider field holds "101".
// Anything else is a code, compared as KodAnahtari does.
QString NoAnahtari(QStringView no) {
  QStringView rakamlar = no.trimmed();
  const bool sayi = !rakamlar.isEmpty() && std::all_of(rakamlar.begin(), rakamlar.end(), [](QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
  });
  if (!sayi) return KodAnahtari(no);
  while (rakamlar.size() > 1 && rakamlar.front() == QLatin1Char('0')) rakamlar = rakamlar.sliced(1);
  return text::CollationKey(rakamlar);
}

QString NoAnahtari(const db::Value& v) {
  return db::IsNull(v) ? NoAnahtari(QStringView()) : NoAnahtari(QStringView(v.toString()));
}

QString Metin(const db::Value& v) { return db::IsNull(v) ? QString() : v.toString(); }

}  // namespace

void AdSozlugu::Oku(db::Database* ygs, db::Database* dbs, bool ogrenciler) {
  gruplar_.clear();
  ogrenciler_.clear();
  if (ygs)
    if (auto g = ygs->OpenRecordset(QStringLiteral("Gruplar")); g && g->SetIndex(QString())) {
      const int no = g->FieldPosition("E_GrNo"), ad = g->FieldPosition("E_GrAd");
      if (no >= 0 && ad >= 0)
        for (g->MoveFirst(); !g->IsEOF(); g->MoveNext()) {
          const QString k = Anahtar(g->Get(no));
          if (!gruplar_.contains(k)) gruplar_.insert(k, Metin(g->Get(ad)));
        }
    }
  if (ogrenciler && dbs)
    if (auto o = dbs->OpenRecordset(QStringLiteral("Ogrenci")); o && o->SetIndex(QString())) {
      const int grp = o->FieldPosition("E_Grno"), no = o->FieldPosition("E_DERNO"),
                ad = o->FieldPosition("E_Adi");
      if (grp >= 0 && no >= 0 && ad >= 0)
        for (o->MoveFirst(); !o->IsEOF(); o->MoveNext()) {
          const auto k = std::make_pair(Anahtar(o->Get(grp)), NoAnahtari(o->Get(no)));
          if (!ogrenciler_.contains(k)) ogrenciler_.insert(k, Metin(o->Get(ad)));
        }
    }
}

const QString* AdSozlugu::Ogrenci(QStringView grup, QStringView no) const {
  const auto it =
      ogrenciler_.constFind(std::make_pair(KodAnahtari(grup), NoAnahtari(no)));
  return it == ogrenciler_.cend() ? nullptr : &*it;
}

const QString* AdSozlugu::Grup(QStringView grup) const {
  const auto it = gruplar_.constFind(KodAnahtari(grup));
  return it == gruplar_.cend() ? nullptr : &*it;
}

}  // namespace scoring
