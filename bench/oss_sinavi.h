#pragma once
// The ÖSS exam the benchmarks evaluate: its constants row in `sabit` (a full exam, 30 + 30
// questions in each of the four answer fields, standard-score method) and its keys in `cevap`.
#include <QString>
#include <cstring>
#include <random>
#include <utility>

#include "platform/db/recordset.h"

namespace bench {

inline QString Rastgele(std::mt19937& r, int n, const char* harfler) {
  QString s(n, QLatin1Char(' '));
  const int k = int(strlen(harfler));
  for (int i = 0; i < n; ++i) s[i] = QLatin1Char(harfler[r() % unsigned(k)]);
  return s;
}

// Exam "1": the keys are drawn from `r`.
inline bool OssSinaviYaz(db::Recordset& s, db::Recordset& c, std::mt19937& r) {
  s.AddNew();
  s.Set("s_no", "1");
  s.Set("dy", 4.0);
  const std::pair<const char*, double> sayilar[] = {
      {"MatSS", 22}, {"geoss", 8},  {"fizikss", 11}, {"kimyass", 10}, {"biyoss", 9}, {"TurSS", 30},
      {"tarss", 11}, {"Cogss", 10}, {"felss", 9},    {"Mat2", 22},    {"Geo2", 8},   {"fiz2", 11},
      {"kim2", 10},  {"biy2", 9},   {"Tur2", 20},    {"Cog2", 6},     {"Psi2", 4},   {"Tar2", 8},
      {"Ucog2", 8},  {"Sos2", 7},   {"Man2", 7}};
  for (const auto& [a, v] : sayilar) s.Set(a, v);
  for (const char* g : {"TUR", "SOS", "MAT", "FEN", "TUR2", "SOS2", "MAT2", "FEN2"}) {
    s.Set(QString(g) + "_ORT", 12.0);
    s.Set(QString(g) + "_SAP", 6.0);
  }
  for (const char* p : {"Soz", "Say", "Ea", "Soz2", "Say2", "Ea2"}) {
    s.Set(QString(p) + "say", 66.0);
    s.Set(QString(p) + "soz", 176.0);
  }
  s.Set("formulmu", 0);
  s.Set("OobpSec", 0);
  if (!s.Update()) return false;
  c.AddNew();
  c.Set("S_No", "1");
  for (const char* t : {"Tur1", "Sos1", "Mat1", "Fen1", "Tur2", "Sos2", "Mat2", "Fen2"})
    for (const char* k : {"A", "B", "C", "D", "E"}) c.Set(QString(t) + k, Rastgele(r, 30, "ABCDE"));
  return bool(c.Update());
}

}  // namespace bench
