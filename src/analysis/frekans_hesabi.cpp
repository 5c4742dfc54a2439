#include "analysis/frekans_hesabi.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <algorithm>
#include <span>
#include <vector>

#include "analysis/frekans_sayimi.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/basic.h"
#include "shell/ilerleme_sayaci.h"
#include "sinav/sinav_baglami.h"
#include "startup/tablo_olustur.h"

namespace analysis {

namespace {

const QString kKaynakTablosu = QStringLiteral("FrekansKaynagi");

// The exam's row of a constants or key table, through its exam-number index; nullptr when the
// table, the index or the row is missing.
std::unique_ptr<db::Recordset> SinavSatiri(db::Database& vt, const QString& tablo,
                                           const QString& index, const QString& sinavNo) {
  auto rs = vt.OpenRecordset(tablo);
  if (!rs || !rs->SetIndex(index) || !rs->Seek({sinavNo})) return nullptr;
  return rs;
}

// Question counts, section names and fixed keys of the exam.
SayimGirdisi GirdiHazirla(const FrekansTanimi& t, db::Database& vt,
                          const sinav::SinavBaglami& baglam, const QString& sinavNo) {
  SayimGirdisi g;
  std::unique_ptr<db::Recordset> sabit;
  if (t.soruSiniri == SoruSiniri::Sabit1) sabit = SinavSatiri(vt, "sabit1", "S_NO", sinavNo);
  const int dbsSoru = int(text::Val(baglam.Soru(t.tur)["SoruDBS"]));
  for (const FrekansBolumu& b : t.bolumler) {
    int n = 0;
    switch (t.soruSiniri) {
      case SoruSiniri::Sabit: n = t.soruSayisi; break;
      // An empty count is none; the marks and keys are 30 wide.
      case SoruSiniri::Sabit1:
        n = sabit ? std::min(t.soruSayisi, int(sabit->Get(b.sayiAlani).toDouble())) : 0;
        break;
      case SoruSiniri::SoruDBS: n = dbsSoru; break;
    }
    g.soruSayilari.push_back(std::max(0, n));
    // The lesson name is cut to the 15 characters of `sozelsayisal`, so that one name finds
    // one row wherever it is written.
    g.bolumAdlari << (b.ad.isEmpty() ? baglam.DersAdiDBS.left(15) : b.ad);
  }
  if (t.anahtarKaynagi == AnahtarKaynagi::Cevap1) {
    // The exam's own ten keys, for the per-group analysis too.
    if (auto cevap = SinavSatiri(vt, "cevap1", "S_No", sinavNo)) {
      for (QChar k : {QLatin1Char('A'), QLatin1Char('B')}) {
        QStringList anahtarlar;
        for (const FrekansBolumu& b : t.bolumler)
          anahtarlar << cevap->Get(b.anahtarAlani.chopped(1) + k).toString();
        g.anahtarlar.insert(QString(k), anahtarlar);
      }
    }
  } else if (t.anahtarKaynagi == AnahtarKaynagi::DbsBaglami) {
    const QString dbs[] = {baglam.AnahtarDBSA, baglam.AnahtarDBSB, baglam.AnahtarDBSC,
                           baglam.AnahtarDBSD, baglam.AnahtarDBSE};
    for (int i = 0; i < 5; ++i) g.anahtarlar.insert(QString(QChar('A' + i)), {dbs[i]});
  }
  return g;
}

db::Status TabloyuBosalt(db::Recordset& t) {
  t.MoveFirst();
  while (!t.IsEOF() && t.HasCurrent()) {
    if (db::Status s = t.Delete(); !s) return s;
    t.MoveNext();
  }
  return db::Status::Ok();
}

db::Status KaynagiYaz(db::Database& vt, const QString& tablo, const QString& sinavNo) {
  auto k = vt.OpenRecordset(kKaynakTablosu);
  if (!k) return db::Status::Error(kKaynakTablosu + " açılamadı");
  if (db::Status s = k->SetIndex("Tablo"); !s) return s;
  const bool var = k->Seek({tablo});
  db::Status s = var ? k->Edit() : k->AddNew();
  if (s) s = k->Set("Tablo", tablo);
  // No exam: Null, the field takes no empty text.
  if (s) s = k->Set("SinavNo", sinavNo.isEmpty() ? db::Value() : db::Value(sinavNo));
  return s ? k->Update() : s;
}

// Rewrites the frequency table with `satirlar` (none: emptied) and its record, in one
// transaction that rolls back at the first failure.
db::Status TabloyuYaz(db::Database& vt, const FrekansTanimi& t,
                      const std::vector<FrekansSatiri>& satirlar, const QString& sinavNo) {
  if (!vt.HasTable(kKaynakTablosu)) {
    if (db::Status s = startup::TabloOlustur(vt, startup::FrekansKaynagiDuzeni()); !s) return s;
  }
  db::Transaction islem(vt);
  if (!islem.ok()) return islem.status();
  auto f = vt.OpenRecordset(t.tablo);
  if (!f) return db::Status::Error(t.tablo + " açılamadı");
  if (db::Status s = TabloyuBosalt(*f); !s) return s;
  const QString sayacAdlari[kSayacSayisi] = {"a", "b", "c", "d", "e", "bos", "gecersiz"};
  const QString yuzdeAdlari[kSayacSayisi] = {"yuzdeA", "yuzdeB", "yuzdeC", "yuzdeD",
                                             "yuzdeE", "yuzdeBos", "yuzdeG"};
  int sayac[kSayacSayisi], yuzde[kSayacSayisi];
  for (int c = 0; c < kSayacSayisi; ++c) {
    sayac[c] = f->FieldPosition(sayacAdlari[c]);
    yuzde[c] = f->FieldPosition(yuzdeAdlari[c]);
    if (c == 4 && !t.secenekE) continue;
    if (sayac[c] < 0 || yuzde[c] < 0) return db::Status::Error(t.tablo + ": " + sayacAdlari[c]);
  }
  const int kitap = f->FieldPosition("Kitap"), bolum = f->FieldPosition("sozelsayisal");
  const int soru = f->FieldPosition("SoruNo"), dogru = f->FieldPosition("dogru");
  const int grup = t.grup ? f->FieldPosition("Grup") : -1;
  if (kitap < 0 || bolum < 0 || soru < 0 || dogru < 0 || (t.grup && grup < 0))
    return db::Status::Error(t.tablo + " düzeni eksik");
  for (const FrekansSatiri& r : satirlar) {
    db::Status s = f->AddNew();
    if (s) s = f->Set(kitap, r.kitap);
    if (s && grup >= 0) s = f->Set(grup, r.grup);
    if (s) s = f->Set(bolum, r.bolum);
    if (s) s = f->Set(soru, double(r.soruNo));
    if (s) s = f->Set(dogru, QString(r.dogru));
    for (int c = 0; s && c < kSayacSayisi; ++c) {
      if (sayac[c] < 0) continue;
      s = f->Set(sayac[c], double(r.sayi[size_t(c)]));
      if (s) s = f->Set(yuzde[c], r.yuzde[size_t(c)]);
    }
    if (s) s = f->Update();
    if (!s) return s;
  }
  f.reset();
  if (db::Status s = KaynagiYaz(vt, t.tablo, sinavNo); !s) return s;
  return islem.Commit();
}

}  // namespace

QString FrekansKaynagi(db::Database& vt, const QString& tablo) {
  if (!vt.HasTable(kKaynakTablosu)) return {};
  auto k = vt.OpenRecordset(kKaynakTablosu);
  if (!k || !k->SetIndex("Tablo") || !k->Seek({tablo})) return {};
  return k->Get("SinavNo").toString().trimmed();
}

FrekansSonucu FrekansHesapla(const FrekansTanimi& t, db::Database& vt,
                             const sinav::SinavBaglami& baglam, shell::IlerlemeSayaci* ilerleme) {
  const QString sinavNo = baglam.SinavNo(t.tur);
  if (sinavNo.isEmpty()) return FrekansSonucu::SinavNoYok;
  auto sonuc = vt.OpenRecordset(t.sonucOnEki + sinavNo);
  if (!sonuc) {
    // As before: the table of an exam that was not evaluated is emptied, and records none.
    return TabloyuYaz(vt, t, {}, QString()) ? FrekansSonucu::Degerlendirilmemis
                                            : FrekansSonucu::Kaydedilemedi;
  }
  FrekansSayimi sayim(t, GirdiHazirla(t, vt, baglam, sinavNo));
  // Only the count of the progress display needs the recordset's order of the rows.
  const int toplam = ilerleme && t.ilerlemeGoster ? sonuc->RecordCount() : 0;
  sonuc.reset();
  const bool ilerlemeli = ilerleme && t.ilerlemeGoster && toplam > 0;
  if (ilerlemeli) ilerleme->Baslat(toplam);
  // The rows are read once, in insertion order, and only for these fields: booklet, group, the
  // marks of each section, then (ÖSS) its keys. A results row holds over a hundred.
  QStringList alanlar = {t.kitapAlani, t.grupAlani};
  for (const FrekansBolumu& b : t.bolumler) alanlar << b.isaretAlani;
  const qsizetype bolumSayisi = qsizetype(t.bolumler.size());
  if (t.anahtarKaynagi == AnahtarKaynagi::SonucSatiri)
    for (const FrekansBolumu& b : t.bolumler) alanlar << b.anahtarAlani;
  const bool anahtarli = alanlar.size() > 2 + bolumSayisi;
  int okunan = 0;
  const db::Status okundu =
      vt.ReadTexts(t.sonucOnEki + sinavNo, alanlar, [&](const std::vector<QString>& satir) {
        if (ilerlemeli) {
          ilerleme->Adim();
        } else if (ilerleme && (++okunan & 255) == 0 && QCoreApplication::instance()) {
          // No progress display here, but the window still repaints.
          QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        const std::span<const QString> alan(satir);
        sayim.Ogrenci(satir[0], satir[1], alan.subspan(2, size_t(bolumSayisi)),
                      anahtarli ? alan.subspan(2 + size_t(bolumSayisi)) : std::span<const QString>());
        return true;
      });
  if (!okundu) {
    if (ilerleme && t.ilerlemeGoster) ilerleme->Bitir();
    return FrekansSonucu::Kaydedilemedi;
  }
  if (ilerleme && t.yuzdeDurumu) ilerleme->Durum(QStringLiteral("Yüzdeler hesaplanıyor..."));
  const db::Status s = TabloyuYaz(vt, t, sayim.Satirlar(), sinavNo);
  if (ilerleme && t.ilerlemeGoster) ilerleme->Bitir();
  return s ? FrekansSonucu::Tamam : FrekansSonucu::Kaydedilemedi;
}

}  // namespace analysis
