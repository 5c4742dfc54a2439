#pragma once
// The DBS constants row of `sabit` in dbs.mdb as the boxes of frmSABITd hold it.
#include <QString>
#include <optional>
#include <vector>

#include "constants/sabit_satiri.h"

namespace constants {

constexpr int kDbsKutuSayisi = 16;  // txtFields(0) .. txtFields(15); only 0, 1, 5, 10, 12..15 used
constexpr int kDbsEnCokSoru = 120;

// Every box in the order a row is loaded: s_no (14), tarih (13), Ders8 (1), der_adi (12), dy (10),
// SOZ_SAP (15), SosSS (5), Ders1 (0).
const std::vector<KutuAlani>& DbsKutulari();

// Stores the boxes (`metinler` by box index) into the row SabitSatiriniYaz edits, in the order
// s_no, tarih, Ders8, der_adi, dy, SOZ_SAP, SosSS, Ders1. A question count above 120 stores 120,
// one below 0 stores 0; every number box otherwise by SayiKutusunuYaz.
void DbsAlanlariniYaz(db::Recordset& tablo, const std::vector<QString>& metinler, KayitSonucu& sonuc);

// "&Hesapla": the points per net answer for a question-count text, 100 / n in Turkish notation
// cut (not rounded) to the 6 characters of the "Katsayı" box; nullopt when the text is no number
// or n is 0 or less.
std::optional<QString> DbsKatsayisi(const QString& soruSayisi);

}  // namespace constants
