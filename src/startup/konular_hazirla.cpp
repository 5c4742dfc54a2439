#include "startup/konular_hazirla.h"

#include "platform/db/recordset.h"
#include "platform/text/basic.h"
#include "startup/tablo_olustur.h"
#include "startup/duzenler.h"

namespace startup {

namespace {

struct SabitKonu {
  const char* kod;
  const char* ad;
  const char* ders;
};

const SabitKonu kSabitKonular[] = {
    {"F", "Fen Diğer", "Fen"},
    {"I", "Yab. Dil Diğer", "Yab. Dil"},
    {"M", "Matematik Diğer", "Matematik"},
    {"S", "Sosyal Diğer", "Sosyal"},
    {"T", "Türkçe Diğer", "Türkçe"},
};

// Adds the fixed row of `konu` when no row bears its code. False on any failure, which ends the
// step as the old procedure's lack of an error trap did.
bool SabitKonuHazirla(db::Recordset& kayitlar, const SabitKonu& konu) {
  if (kayitlar.Seek({QString(konu.kod)})) return true;
  if (!kayitlar.AddNew().ok()) return false;
  if (!kayitlar.Set("E_GrNo", QString(konu.kod)).ok() ||
      !kayitlar.Set("E_GrAd", SabitKonuAdi(QString::fromUtf8(konu.ad))).ok() ||
      !kayitlar.Set("E_Ders", QString::fromUtf8(konu.ders)).ok()) {
    kayitlar.CancelUpdate();
    return false;
  }
  return kayitlar.Update().ok();
}

std::unique_ptr<db::Recordset> KonuTablosuAc(db::Database& veritabani, const QString& tablo) {
  std::unique_ptr<db::Recordset> kayitlar = veritabani.OpenRecordset(tablo);
  if (!kayitlar || !kayitlar->SetIndex("E_GrNo").ok()) return nullptr;
  return kayitlar;
}

bool DersAta(db::Recordset& kayitlar, const char* ders) {
  if (!kayitlar.Edit().ok()) return false;
  if (!kayitlar.Set("E_Ders", QString::fromUtf8(ders)).ok()) {
    kayitlar.CancelUpdate();
    return false;
  }
  return kayitlar.Update().ok();
}

}  // namespace

QString SabitKonuAdi(const QString& ad) { return ad.leftJustified(25, ' ', true); }

void KonularHazirla(db::Database& veritabaniYgs) {
  std::unique_ptr<db::Recordset> kayitlar = KonuTablosuAc(veritabaniYgs, "Konular");
  if (!kayitlar) return;
  for (const SabitKonu& konu : kSabitKonular)
    if (!SabitKonuHazirla(*kayitlar, konu)) return;

  kayitlar->MoveFirst();
  while (!kayitlar->IsEOF()) {
    const db::Value ders = kayitlar->Get("E_Ders");
    const db::Value kod = kayitlar->Get("E_GrNo");
    const bool dersVar = !db::IsNull(ders) && !ders.toString().isEmpty();
    if (!dersVar && !db::IsNull(kod) && !kod.toString().isEmpty()) {
      // Each test that holds writes at once, so the last one that holds decides (8.5 ends as
      // Matematik).
      const double v = text::Val(kod.toString());
      if (v > 0 && v < 9 && !DersAta(*kayitlar, "Türkçe")) return;
      if (v > 8 && v < 27 && !DersAta(*kayitlar, "Matematik")) return;
      if (v > 26 && v < 44 && !DersAta(*kayitlar, "Fen")) return;
      if (v > 43 && v < 52 && !DersAta(*kayitlar, "Sosyal")) return;
    }
    kayitlar->MoveNext();
  }
}

void KonularYHazirla(db::Database& veritabaniYgs) {
  // A failed creation means the table is there already; the seeding goes on either way.
  TabloOlustur(veritabaniYgs, KonularDuzeni("KonularY", "E_Grno"));
  std::unique_ptr<db::Recordset> kayitlar = KonuTablosuAc(veritabaniYgs, "KonularY");
  if (!kayitlar) return;
  for (const SabitKonu& konu : kSabitKonular) {
    if (QString(konu.kod) == "I") continue;  // YGS has no foreign-language test
    if (!SabitKonuHazirla(*kayitlar, konu)) return;
  }
}

}  // namespace startup
