// Rebuilding the ÖSS history `ossgenel` from 20 exams of 5,000 students (100,000 rows, 30 fields
// copied), beside a bare reference in the same run: prepared SQLite statements that read the
// same 30 columns of every results table and insert them into a table of the same layout, in one
// transaction. A second rebuild, which first empties the 100,000 rows of the first, is printed
// too.
#include <sqlite3.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>
#include <random>

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "reports/tum_sinavlar.h"
#include "startup/duzenler.h"
#include "startup/oturum.h"
#include "startup/tablo_olustur.h"

namespace {

// The exam number also serves as the two-digit day in the date Hazirla writes: exam 7 becomes
// 07.01.2010 and exam 20 becomes 20.01.2010, so a count above 31 would give days that January does
// not have.
constexpr int kSinav = 20;
constexpr int kOgrenci = 5000;

// The order matters. Hazirla fills positions 0 to 3 with text and everything from position 4 on
// with numbers, and Referans builds both its SELECT and its INSERT from this list, so column n of
// one is column n of the other.
const QStringList& Alanlar() {
  static const QStringList v = {
      "s_no",     "Adi",      "Grno",     "DERNO",    "SAY1D",    "SAY1Y",    "SAY1N",
      "SOZ1D",    "SOZ1Y",    "SOZ1N",    "SAY1PUAN", "SOZ1PUAN", "EA1PUAN",  "der_say1",
      "der_soz1", "der_ea1",  "gder_ea1", "SAY2D",    "SAY2Y",    "SAY2N",    "SOZ2D",
      "SOZ2Y",    "SOZ2N",    "SAY2PUAN", "SOZ2PUAN", "EA2PUAN",  "der_say2", "der_soz2",
      "der_ea2",  "gder_ea2"};
  return v;
}

// Exams 1..20, dated a week apart, each a full results table of 5,000 students.
bool Hazirla(startup::Oturum& o, const QString& klasor) {
  o.VeriTabaniYgs = db::Database::Create(klasor + "/ygs.mdb");
  if (!o.VeriTabaniYgs) return false;
  db::Database& v = *o.VeriTabaniYgs;
  if (!startup::TabloOlustur(v, startup::SabitDuzeni()) ||
      !startup::TabloOlustur(v, startup::OssSonucDuzeni("ossgenel")))
    return false;
  o.TabloSabit = v.OpenRecordset("sabit");
  // The fixed seed gives the same scores on every run, so that timings of different runs come from
  // the same data.
  std::mt19937 r(11);
  // One transaction spans the table creations and all 100,000 inserts, which spares a commit per
  // row.
  db::Transaction islem(v);
  for (int s = 1; s <= kSinav; ++s) {
    const QString no = QString::number(s);
    o.TabloSabit->AddNew();
    o.TabloSabit->Set("s_no", no);
    o.TabloSabit->Set("tarih", QString("%1.01.2010").arg(s, 2, 10, QLatin1Char('0')));
    if (!o.TabloSabit->Update()) return false;
    if (!startup::TabloOlustur(v, startup::OssSonucDuzeni("oss" + no))) return false;
    auto rs = v.OpenRecordset("oss" + no);
    std::vector<int> yer;
    // Field positions are looked up once per table, so the row loop sets fields by index and not
    // by name.
    for (const QString& a : Alanlar()) yer.push_back(rs->FieldPosition(a));
    for (int i = 0; i < kOgrenci; ++i) {
      rs->AddNew();
      rs->Set(yer[0], no);
      rs->Set(yer[1], QString("ÖĞRENCİ ŞÜKRÜ %1").arg(i, 4, 10, QLatin1Char('0')));
      rs->Set(yer[2], QString::number(i % 30));
      rs->Set(yer[3], QString::number(10000 + i));
      // Scores run from 0.00 to 499.99 in hundredths: a draw of 1012345 leaves 12345 and is stored
      // as 123.45.
      for (size_t c = 4; c < yer.size(); ++c) rs->Set(yer[c], float(r() % 50000) / 100.0f);
      if (!rs->Update()) return false;
    }
  }
  if (!islem.Commit()) return false;
  // Opened after the commit and left open in the session, where main later reads its row count.
  o.TabloOssgenel = v.OpenRecordset("ossgenel");
  return bool(o.TabloOssgenel);
}

// Returns seconds, or -1 if the target table cannot be created. The clock starts after that
// creation, but preparing the statements and the final COMMIT are inside the measured time.
double Referans(db::Database& v) {
  if (!startup::TabloOlustur(v, startup::OssSonucDuzeni("referans"))) return -1;
  QStringList sutunlar, soru;
  for (const QString& a : Alanlar()) {
    sutunlar << db::QuoteIdentifier(a);
    soru << "?";
  }
  // The raw statements run on the connection that `v` already holds, so both sides of the
  // comparison use the same one.
  sqlite3* h = v.handle();
  QElapsedTimer t;
  t.start();
  sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* ekle = nullptr;
  const QByteArray ekleSql = ("INSERT INTO " + db::QuoteIdentifier("referans") + " (" +
                              sutunlar.join(',') + ") VALUES (" + soru.join(',') + ")")
                                 .toUtf8();
  sqlite3_prepare_v2(h, ekleSql.constData(), -1, &ekle, nullptr);
  for (int s = 1; s <= kSinav; ++s) {
    sqlite3_stmt* oku = nullptr;
    const QByteArray okuSql = ("SELECT " + sutunlar.join(',') + " FROM " +
                               db::QuoteIdentifier("oss" + QString::number(s)))
                                  .toUtf8();
    sqlite3_prepare_v2(h, okuSql.constData(), -1, &oku, nullptr);
    while (sqlite3_step(oku) == SQLITE_ROW) {
      // SQLite counts result columns from 0 and parameters from 1, hence c + 1. The value is
      // passed on with its stored type, without a conversion to a C++ type.
      for (int c = 0; c < Alanlar().size(); ++c) sqlite3_bind_value(ekle, c + 1, sqlite3_column_value(oku, c));
      sqlite3_step(ekle);
      // A stepped statement must be reset before it takes new bindings. The old ones survive the
      // reset, but the next row overwrites all 30.
      sqlite3_reset(ekle);
    }
    // Each exam has its own table name in the SQL, so the SELECT is prepared and finalized per
    // exam, while the INSERT is reused throughout.
    sqlite3_finalize(oku);
  }
  sqlite3_finalize(ekle);
  sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
  return double(t.nsecsElapsed()) / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // Declared before the session, so it is destroyed after it: the folder is removed only once the
  // session's own members are gone.
  QTemporaryDir klasor;
  startup::Oturum oturum;
  if (!Hazirla(oturum, klasor.path())) {
    std::fprintf(stderr, "fixture failed\n");
    return 1;
  }
  const double referans = Referans(*oturum.VeriTabaniYgs);
  QElapsedTimer t;
  t.start();
  raporlar::GecmisSonucu s = raporlar::TumSinavlarTablosunuKur(oturum, sinav::SinavTuru::OSS);
  const double ilk = double(t.nsecsElapsed()) / 1e9;
  // The count must be exactly 20 * 5000 = 100000, so a rebuild that reports success but leaves
  // rows out, or adds some, also ends the run.
  if (!s.tamam || oturum.TabloOssgenel->RecordCount() != kSinav * kOgrenci) {
    std::fprintf(stderr, "rebuild failed: %s\n", s.adim.toUtf8().constData());
    return 1;
  }
  t.restart();
  s = raporlar::TumSinavlarTablosunuKur(oturum, sinav::SinavTuru::OSS);
  const double ikinci = double(t.nsecsElapsed()) / 1e9;
  if (!s.tamam) return 1;
  std::printf("ossgenel from %d exams of %d students (%d rows, %lld fields copied):\n", kSinav,
              kOgrenci, kSinav * kOgrenci, static_cast<long long>(Alanlar().size()));
  std::printf("  rebuild into the empty table:          %6.2f s\n", ilk);
  std::printf("  reference (prepared SELECT + INSERT):  %6.2f s\n", referans);
  std::printf("  ratio: %.2fx (target: within 3x)\n", ilk / referans);
  std::printf("  second rebuild, emptying the first:    %6.2f s (%.2fx reference)\n", ikinci,
              ikinci / referans);
  return 0;
}
