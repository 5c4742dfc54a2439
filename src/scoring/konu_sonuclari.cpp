/*
 * Turns right and wrong answers into topic rows per student. The codes of the questions go into a
 * flat lookup table first; then, sheet by sheet, a student is selected and the answers are counted
 * into rows held in memory, and finally those rows go to the results table. Codes and students are
 * held as integer indexes, so counting compares numbers and not texts. Writing needs the field
 * positions looked up beforehand and must wait until the last answer is counted, because a later
 * sheet can still add to an earlier sheet's rows.
 */
#include "scoring/konu_sonuclari.h"

#include "platform/db/recordset.h"
#include "platform/text/turkish.h"

namespace scoring {

KonuSonuclari::KonuSonuclari(std::vector<KonuDersi> dersler, QString kitapciklar, int soruSayisi)
    : dersler_(std::move(dersler)), kitapciklar_(std::move(kitapciklar)), soruSayisi_(soruSayisi) {}

// Codes with the same collation key share one index, and the first spelling met is the one written
// out. KodlariOku enters the fallback codes first, so their spelling wins over one from the table.
int KonuSonuclari::KodNo(const QString& kod) {
  const QString anahtar = text::CollationKey(kod);
  if (const auto it = kodlar_.constFind(anahtar); it != kodlar_.cend()) return *it;
  kodAdlari_.push_back(kod);
  return kodlar_[anahtar] = int(kodAdlari_.size() - 1);
}

void KonuSonuclari::KodlariOku(db::Recordset* t, const QString& sinavNo) {
  kodAdlari_.clear();
  kodlar_.clear();
  ogrenciSirasi_.clear();
  ogrenciler_.clear();
  satirlar_.clear();
  kagitBasi_.clear();
  ogrenci_ = -1;
  const size_t dersSayisi = dersler_.size();
  // -1 marks a cell that no table row has filled yet. With 20 questions and 4 subjects, booklet 1,
  // question 3, subject 2 lies at (1 * 20 + 2) * 4 + 2 = 90.
  soruKodu_.assign(size_t(kitapciklar_.size()) * size_t(soruSayisi_) * dersSayisi, -1);
  std::vector<int> yedek;
  for (const KonuDersi& d : dersler_) yedek.push_back(KodNo(d.yedekKod));
  if (t) {
    const int sNo = t->FieldPosition("s_No"), soruNo = t->FieldPosition("SoruNo");
    std::vector<int> alan;  // booklet * subjects + subject
    for (QChar k : kitapciklar_)
      for (const KonuDersi& d : dersler_) alan.push_back(t->FieldPosition(d.alanKoku + k));
    if (sNo >= 0 && soruNo >= 0 && t->SetIndex(QString())) {
      for (t->MoveFirst(); !t->IsEOF() && t->HasCurrent(); t->MoveNext()) {
        if (t->Get(sNo).toString().trimmed() != sinavNo) continue;
        bool ok = false;
        const QString soruMetni = t->Get(soruNo).toString();
        const int soru = soruMetni.toInt(&ok);
        // The key is the number's decimal text, as the topic entry writes it.
        if (!ok || soru < 1 || soru > soruSayisi_ || soruMetni != QString::number(soru)) continue;
        for (qsizetype k = 0; k < kitapciklar_.size(); ++k) {
          const size_t yer = (size_t(k) * size_t(soruSayisi_) + size_t(soru - 1)) * dersSayisi;
          // Testing subject 0 is enough: a row fills all subjects of all booklets together.
          if (soruKodu_[yer] >= 0) break;  // an earlier row of this question counts
          for (size_t d = 0; d < dersSayisi; ++d) {
            const int p = alan[size_t(k) * dersSayisi + d];
            const QString kod = p >= 0 ? t->Get(p).toString() : QString();
            // The topic entry stores a blank for a question without a topic.
            soruKodu_[yer + d] = kod.trimmed().isEmpty() ? yedek[d] : KodNo(kod);
          }
        }
      }
    }
  }
  // The subject is the innermost index, so the remainder picks its fallback code.
  for (size_t i = 0; i < soruKodu_.size(); ++i)
    if (soruKodu_[i] < 0) soruKodu_[i] = yedek[i % dersSayisi];
}

QStringList KonuSonuclari::AlanlariBul(const db::Recordset& t) {
  QStringList eksik;
  auto bul = [&](const char* alan) {
    const int i = t.FieldPosition(QString::fromLatin1(alan));
    if (i < 0) eksik << QString::fromLatin1(alan);
    return i;
  };
  noAlani_ = bul("E_DERNO");
  kodAlani_ = bul("Sec_Kod");
  sorAlani_ = bul("Sor");
  dogAlani_ = bul("Dog");
  yanAlani_ = bul("Yan");
  return eksik;
}

void KonuSonuclari::KagitBasla(const QString& ogrenciNo) {
  // The sheet's rows run from here to the next sheet's start. A repeated student whose topics
  // already have rows leaves this range empty.
  kagitBasi_.push_back(satirlar_.size());
  const QString anahtar = text::CollationKey(ogrenciNo);
  if (const auto it = ogrenciSirasi_.constFind(anahtar); it != ogrenciSirasi_.cend()) {
    ogrenci_ = *it;
    return;
  }
  ogrenciler_.push_back({ogrenciNo, {}});
  ogrenci_ = ogrenciSirasi_[anahtar] = int(ogrenciler_.size() - 1);
}

void KonuSonuclari::Say(int kitapcik, int soru, int ders, SoruSonucu sonuc) {
  if (sonuc == SoruSonucu::Yok || ogrenci_ < 0) return;
  const int kod =
      soruKodu_[(size_t(kitapcik) * size_t(soruSayisi_) + size_t(soru - 1)) * dersler_.size() +
                size_t(ders)];
  Ogrenci& o = ogrenciler_[size_t(ogrenci_)];
  int satir = -1;
  for (const auto& [k, s] : o.satirlar)
    if (k == kod) {
      satir = s;
      break;
    }
  // A row is created at its first counted answer, which places it in the current sheet's range.
  if (satir < 0) {
    satir = int(satirlar_.size());
    satirlar_.push_back({ogrenci_, kod});
    o.satirlar.emplace_back(kod, satir);
  }
  Satir& s = satirlar_[size_t(satir)];
  if (sonuc == SoruSonucu::Dogru)
    ++s.dogru;
  else
    ++s.yanlis;
}

db::Status KonuSonuclari::KagidinSatirlariniYaz(db::Recordset& t, size_t kagit) const {
  if (kagit >= kagitBasi_.size()) return db::Status::Ok();
  const size_t son = kagit + 1 < kagitBasi_.size() ? kagitBasi_[kagit + 1] : satirlar_.size();
  for (size_t i = kagitBasi_[kagit]; i < son; ++i) {
    const Satir& r = satirlar_[i];
    db::Status s = t.AddNew();
    // A Text field takes no empty text; the row then keeps the field empty.
    if (const QString& no = ogrenciler_[size_t(r.ogrenci)].no; s && !no.isEmpty())
      s = t.Set(noAlani_, no);
    if (s) s = t.Set(kodAlani_, kodAdlari_[size_t(r.kod)]);
    if (s) s = t.Set(dogAlani_, float(r.dogru));
    if (s) s = t.Set(yanAlani_, float(r.yanlis));
    if (s) s = t.Set(sorAlani_, float(r.dogru + r.yanlis));
    if (s) s = t.Update();
    // Drops the half-filled row; rows updated before it are not taken back here.
    if (!s) {
      t.CancelUpdate();
      return s;
    }
  }
  return db::Status::Ok();
}

}  // namespace scoring
