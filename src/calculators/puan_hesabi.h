#pragma once
// The what-if score calculators of SBS and ÖSS without their frames: typed nets and the exam's
// constants row in, the points and scores out. They read the row afresh at every call and write
// nothing. Typed nets are read as form numbers ("12,5" and "12.5" are 12.5).
#include <QString>
#include <array>
#include <optional>

namespace db {
class Recordset;
}

namespace calculators {

using Sonuc = std::optional<double>;  // a result; nullopt when it was not computed

// Why a calculation stopped before showing anything.
enum class HesapDurumu {
  Tamam,
  SabitYok,      // the constants table holds no row (or is not open)
  SatirYok,      // no row for the exam number
  SinirEsit,     // a pair of bounds is equal: `sinir` names it
};

// --- SBS ---------------------------------------------------------------------------------------
// Subject order: Fen, Matematik, Türkçe, Sosyal, Yabancı Dil.
struct SbsHesabi {
  HesapDurumu durum = HesapDurumu::Tamam;
  QString sinir;  // SinirEsit: "MF" or "TM"
  std::array<Sonuc, 5> mf, tm;
  Sonuc mfToplam, tmToplam;
};

// The SBS calculator on the row of `sabit1` (its recordset; may be null) for exam `sinavNo`.
// A subject whose deviation is 0 or whose fields are missing gets no point and adds 0 to the
// sums; a field that holds no value leaves every result computed from it without a value. An
// empty or unreadable net is 0. The totals are not clamped and get no extra points.
SbsHesabi SbsPuanHesapla(db::Recordset* sabit1, const QString& sinavNo, const std::array<QString, 5>& netler);

// --- ÖSS ---------------------------------------------------------------------------------------
// Net order: Türkçe, Sosyal, Matematik, Fen of part 1, then the same of part 2. Score order:
// SÖZ-1, SAY-1, EA-1, SÖZ-2, SAY-2, EA-2.
struct OssHesabi {
  HesapDurumu durum = HesapDurumu::Tamam;
  QString sinir;  // SinirEsit: the ÖSS run's message for that score
  std::array<Sonuc, 6> puan;
};

// The ÖSS calculator on the row of `sabit` for exam `sinavNo`: standard scores (an empty or
// unreadable net, a deviation of 0 or a missing field give 0), weighted, scaled by each score's
// bounds to 100..300 and clamped there.
OssHesabi OssPuanHesapla(db::Recordset* sabit, const QString& sinavNo, const std::array<QString, 8>& netler);

// "###.##0": three decimals, decimal comma, no digit before the comma when the whole part is 0.
QString PuanMetni(double deger);

}  // namespace calculators
