#include "scoring/siralama.h"

#include <unordered_map>

namespace scoring {

namespace {

struct Satir {
  std::vector<QString> gruplar;                  // the group fields' values, by group field
  std::vector<std::pair<int, double>> bekleyen;  // ranks not yet written: field, value
};

class Siralayici {
 public:
  Siralayici(db::Recordset& t, Ilerleme* i) : t_(t), ilerleme_(i) {}

  db::Status Calistir(const std::vector<DereceAdimi>& adimlar) {
    db::Status s;
    // Fields first, so that a misspelt name changes nothing.
    std::vector<int> alan, grup;
    for (const DereceAdimi& a : adimlar) {
      alan.push_back(Alan(a.dereceAlani, s));
      grup.push_back(a.grup ? GrupAlani(a.grupAlani, s) : -1);
      if (!s) return s;
    }
    if (s = SatirlariOku(); !s) return s;
    for (size_t n = 0; n < adimlar.size(); ++n) {
      const DereceAdimi& a = adimlar[n];
      if (a.grup && Bekliyor(t_.FieldPosition(a.genelDereceAlani)))
        if (s = Yaz(); !s) return s;
      s = a.grup ? GrupYuru(a.index, grup[n], alan[n]) : GenelYuru(a.index, alan[n]);
      if (!s) return s;
    }
    return Yaz();
  }

 private:
  int Alan(const QString& ad, db::Status& s) {
    const int i = t_.FieldPosition(ad);
    if (i < 0)
      s = db::Status::Error(QStringLiteral("%1 tablosunda %2 alanı yok").arg(t_.TableName(), ad));
    return i;
  }
  int GrupAlani(const QString& ad, db::Status& s) {
    const int i = Alan(ad, s);
    for (size_t g = 0; g < grupAlanlari_.size(); ++g)
      if (grupAlanlari_[g] == i) return int(g);
    grupAlanlari_.push_back(i);
    return int(grupAlanlari_.size() - 1);
  }

  // One pass in insertion order: each row's bookmark and group values.
  db::Status SatirlariOku() {
    db::Status s = t_.SetIndex(QString());
    if (!s) return s;
    for (t_.MoveFirst(); !t_.IsEOF() && t_.HasCurrent(); t_.MoveNext()) {
      sira_[t_.GetBookmark()] = satirlar_.size();
      Satir r;
      for (int g : grupAlanlari_) r.gruplar.push_back(t_.Get(g).toString());
      satirlar_.push_back(std::move(r));
    }
    return db::Status::Ok();
  }

  Satir* Simdiki() {
    auto it = sira_.find(t_.GetBookmark());
    return it == sira_.end() ? nullptr : &satirlar_[it->second];
  }

  bool Bekliyor(int alan) const { return alan >= 0 && bekleyenAlanlar_.count(alan); }

  void Ver(Satir& r, int alan, double derece) {
    r.bekleyen.emplace_back(alan, derece);
    bekleyenAlanlar_.insert({alan, true});
  }

  // The score index from its last row down: 1, 2, 3 ...
  db::Status GenelYuru(const QString& index, int alan) {
    db::Status s = t_.SetIndex(index);
    if (!s) return s;
    double derece = 1;  // a double holds any row count exactly
    for (t_.MoveLast(); !t_.IsBOF() && t_.HasCurrent(); t_.MovePrevious()) {
      if (ilerleme_) ilerleme_->Adim();
      if (Satir* r = Simdiki()) Ver(*r, alan, derece);
      derece += 1;
    }
    return db::Status::Ok();
  }

  // The group index from its first row, the count back to 1 where the group value changes
  // (compared exactly, against the row before only).
  db::Status GrupYuru(const QString& index, int grup, int alan) {
    db::Status s = t_.SetIndex(index);
    if (!s) return s;
    double derece = 1;
    bool ilk = true;
    QString mevcut;
    for (t_.MoveFirst(); !t_.IsEOF() && t_.HasCurrent(); t_.MoveNext()) {
      Satir* r = Simdiki();
      const QString deger =
          r ? r->gruplar[size_t(grup)] : t_.Get(grupAlanlari_[size_t(grup)]).toString();
      if (ilk) mevcut = deger;
      ilk = false;
      if (deger != mevcut) {
        derece = 1;
        mevcut = deger;
      }
      if (ilerleme_) ilerleme_->Adim();
      if (r) Ver(*r, alan, derece);
      derece += 1;
    }
    return db::Status::Ok();
  }

  // Writes every waiting rank, one edit per row.
  db::Status Yaz() {
    if (bekleyenAlanlar_.empty()) return db::Status::Ok();
    db::Status s = t_.SetIndex(QString());
    if (!s) return s;
    for (t_.MoveFirst(); !t_.IsEOF() && t_.HasCurrent(); t_.MoveNext()) {
      Satir* r = Simdiki();
      if (!r || r->bekleyen.empty()) continue;
      s = t_.Edit();
      for (const auto& [alan, derece] : r->bekleyen)
        if (s) s = t_.Set(alan, derece);
      if (s) s = t_.Update();
      if (!s) {
        t_.CancelUpdate();
        return s;
      }
      r->bekleyen.clear();
    }
    bekleyenAlanlar_.clear();
    return db::Status::Ok();
  }

  db::Recordset& t_;
  Ilerleme* ilerleme_;
  std::vector<int> grupAlanlari_;
  std::vector<Satir> satirlar_;
  std::unordered_map<db::Bookmark, size_t> sira_;
  std::unordered_map<int, bool> bekleyenAlanlar_;
};

}  // namespace

db::Status GenelDereceVer(db::Recordset& tablo, const QString& puanIndexi,
                          const QString& dereceAlani, Ilerleme* ilerleme) {
  return DereceleriVer(tablo, {{false, puanIndexi, QString(), dereceAlani, QString()}}, ilerleme);
}

db::Status GrupDereceVer(db::Recordset& tablo, const QString& grupIndexi, const QString& grupAlani,
                         const QString& grupDereceAlani, Ilerleme* ilerleme) {
  return DereceleriVer(tablo, {{true, grupIndexi, grupAlani, grupDereceAlani, QString()}},
                       ilerleme);
}

db::Status DereceleriVer(db::Recordset& tablo, const std::vector<DereceAdimi>& adimlar,
                         Ilerleme* ilerleme) {
  return Siralayici(tablo, ilerleme).Calistir(adimlar);
}

}  // namespace scoring
