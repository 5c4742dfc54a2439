#pragma once
// What the benchmarks of the evaluations with topic results (YGS, SBS) share: the bare
// reference that inserts the same result and topic rows with prepared statements in one
// transaction, and the step-by-step report beside it.
#include <sqlite3.h>

#include <QElapsedTimer>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <random>

#include "degerlendirme_kabugu.h"
#include "platform/db/database.h"
#include "platform/db/schema.h"
#include "startup/tablo_olustur.h"

namespace bench {

// One prepared INSERT of every column of `duzen`, `satirlar` times.
inline void HepsiniEkle(sqlite3* h, const db::TableDef& duzen, int satirlar, std::mt19937& r) {
  QString sql = "INSERT INTO " + db::QuoteIdentifier(duzen.name) + " VALUES (";
  for (size_t i = 0; i < duzen.fields.size(); ++i) sql += i ? ",?" : "?";
  sql += ")";
  sqlite3_stmt* st = nullptr;
  const QByteArray sql8 = sql.toUtf8();
  sqlite3_prepare_v2(h, sql8.constData(), -1, &st, nullptr);
  const QByteArray metin = QByteArray(100, 'A');
  for (int i = 0; i < satirlar; ++i) {
    for (int c = 0; c < int(duzen.fields.size()); ++c) {
      const db::FieldDef& f = duzen.fields[size_t(c)];
      if (f.type == db::FieldType::Text)
        sqlite3_bind_text(st, c + 1, metin.constData(), std::min(f.size, 100), SQLITE_STATIC);
      else
        sqlite3_bind_double(st, c + 1, double(float(r() % 30000) / 100.0f));
    }
    sqlite3_step(st);
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
}

// The bare reference: `kagit` result rows and `konuSatiri` topic rows, one transaction.
inline double KonuluReferans(const QString& klasor, const db::TableDef& sonuc, const db::TableDef& madde,
                             int kagit, int konuSatiri) {
  auto vt = db::Database::Create(klasor + "/referans.mdb");
  if (!vt || !startup::TabloOlustur(*vt, sonuc) || !startup::TabloOlustur(*vt, madde)) return -1;
  QElapsedTimer t;
  t.start();
  sqlite3* h = vt->handle();
  std::mt19937 r(7);
  sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
  HepsiniEkle(h, sonuc, kagit, r);
  HepsiniEkle(h, madde, konuSatiri, r);
  sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
  return double(t.nsecsElapsed()) / 1e9;
}

// The run's steps, the whole run and the ratio, beside the reference.
inline void KonuluRaporYaz(const char* tur, const char* kagitTablosu, const QString& bitti,
                           const DegerlendirmeKabugu& kabuk, int kagit, int konuSatiri, double sure,
                           double referans) {
  const QString yukle = QStringLiteral("Okunan kağıtlar transfer ediliyor...");
  const QString puanla = QStringLiteral("Değerlendiriliyor....");
  const QString sirala = QStringLiteral("Sıralama yapılıyor...");
  const QByteArray yukleme = QByteArray("load (file, ") + kagitTablosu + ")";
  const std::pair<const char*, double> adimlar[] = {
      {"start (constants, tables)", kabuk.Arasi(QString(), yukle)},
      {yukleme.constData(), kabuk.Arasi(yukle, puanla)},
      {"score (keys, counting, topics)", kabuk.Arasi(puanla, sirala)},
      {"rank (in memory)", kabuk.Arasi(sirala, "store")},
      {"store (rows, topic rows, commit)", kabuk.Arasi("store", bitti)},
  };
  std::printf("%s evaluation of %d sheets with %d topic rows, step by step (reference %.2f s):\n", tur, kagit,
              konuSatiri, referans);
  for (const auto& [ad, t] : adimlar) std::printf("  %-34s %6.2f s  %5.2fx reference\n", ad, t, t / referans);
  std::printf("whole run: %.2f s\n", sure);
  std::printf("reference: %d result and %d topic rows by prepared INSERTs, one transaction: %.2f s\n", kagit,
              konuSatiri, referans);
  std::printf("ratio: %.2fx (target: within 3x); progress updates: %d\n", sure / referans, kabuk.gosterim);
}

}  // namespace bench
