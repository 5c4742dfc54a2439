// ÖSS question analysis of 100,000 evaluated students (ten groups, five booklets), whole exam and
// per group, beside a bare reference that reads the same result rows and inserts the same
// frequency rows with prepared SQLite statements, in one transaction, in the same run.
#include <sqlite3.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <random>

#include "analysis/frekans_hesabi.h"
#include "analysis/frekans_tanimi.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/turkish.h"
#include "sinav/sinav_baglami.h"
#include "startup/duzenler.h"
#include "startup/tablo_olustur.h"

namespace {

constexpr int kOgrenci = 100000;
const char* const kIsaretler[] = {"C_Soz1", "C_Say1", "C_Soz2", "C_Say2"};
const char* const kAnahtarlar[] = {"D_Soz1", "D_Say1", "D_Soz2", "D_Say2"};

QString Rastgele(std::mt19937& r, int n, const char* harfler) {
  QString s(n, QLatin1Char(' '));
  const int k = int(strlen(harfler));
  for (int i = 0; i < n; ++i) s[i] = QLatin1Char(harfler[r() % unsigned(k)]);
  return s;
}

bool Hazirla(db::Database& vt) {
  for (const db::TableDef& t : {startup::OssSonucDuzeni("oss1"),
                                startup::FrekansDuzeni("Frekans", false, true),
                                startup::FrekansDuzeni("Frekans1", true, true)})
    if (!startup::TabloOlustur(vt, t)) return false;
  std::mt19937 r(7);
  QString anahtar[5][4];
  for (int k = 0; k < 5; ++k)
    for (int b = 0; b < 4; ++b) anahtar[k][b] = Rastgele(r, 60, "ABCDE");
  db::Transaction islem(vt);
  auto oss = vt.OpenRecordset("oss1");
  if (!oss) return false;
  for (int i = 0; i < kOgrenci; ++i) {
    oss->AddNew();
    oss->Set("KT", QString(QLatin1Char("ABCDE"[i % 5])));
    oss->Set("Grno", QString::number(10 + (i / 5) % 10));
    for (int b = 0; b < 4; ++b) {
      oss->Set(kIsaretler[b], Rastgele(r, 60, "ABCDEabcde  *"));
      oss->Set(kAnahtarlar[b], anahtar[i % 5][b]);
    }
    if (!oss->Update()) return false;
  }
  oss.reset();
  return islem.Commit().ok();
}

// The bare reference: one prepared SELECT over the rows, one prepared INSERT per frequency row,
// one transaction; the counting itself is left out.
double Referans(db::Database& vt, bool grup, long long* okunanBayt) {
  QElapsedTimer t;
  t.start();
  sqlite3* h = vt.handle();
  sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_exec(h, "DELETE FROM \"Frekans1\"", nullptr, nullptr, nullptr);
  sqlite3_stmt* oku = nullptr;
  sqlite3_prepare_v2(h,
                     "SELECT KT, Grno, C_Soz1, C_Say1, C_Soz2, C_Say2, D_Soz1, D_Say1, D_Soz2, "
                     "D_Say2 FROM oss1",
                     -1, &oku, nullptr);
  long long baytlar = 0;
  while (sqlite3_step(oku) == SQLITE_ROW)
    for (int c = 0; c < 10; ++c) baytlar += sqlite3_column_bytes(oku, c);
  sqlite3_finalize(oku);
  sqlite3_stmt* yaz = nullptr;
  sqlite3_prepare_v2(h,
                     "INSERT INTO \"Frekans1\" (Kitap, Grup, sozelsayisal, SoruNo, dogru, a, b, c, "
                     "d, e, bos, gecersiz, yuzdeA, yuzdeB, yuzdeC, yuzdeD, yuzdeE, yuzdeBos, yuzdeG) "
                     "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                     -1, &yaz, nullptr);
  const int gruplar = grup ? 10 : 1;
  for (int k = 0; k < 5; ++k)
    for (int g = 0; g < gruplar; ++g)
      for (int b = 0; b < 4; ++b)
        for (int q = 1; q <= 60; ++q) {
          sqlite3_bind_text(yaz, 1, "A", 1, SQLITE_STATIC);
          sqlite3_bind_text(yaz, 2, "10", 2, SQLITE_STATIC);
          sqlite3_bind_text(yaz, 3, "Sayısal - 1", -1, SQLITE_STATIC);
          sqlite3_bind_double(yaz, 4, q);
          sqlite3_bind_text(yaz, 5, "A", 1, SQLITE_STATIC);
          for (int c = 6; c <= 19; ++c) sqlite3_bind_double(yaz, c, double(c * q % 97));
          sqlite3_step(yaz);
          sqlite3_reset(yaz);
        }
  sqlite3_finalize(yaz);
  sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
  *okunanBayt = baytlar;
  return double(t.nsecsElapsed()) / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir klasor;
  auto vt = db::Database::Create(klasor.filePath("ygs.mdb"));
  if (!vt || !Hazirla(*vt)) {
    std::fprintf(stderr, "fixture failed\n");
    return 1;
  }
  sinav::SinavBaglami baglam;
  baglam.SinavNoOSS = "1";
  // The program builds its Turkish sort table once, when it loads the exam context at start-up
  // (a Seek on the exam number); built here beforehand, so the first figure does not carry it.
  (void)text::CollationKey(u"");
  for (bool grup : {false, true}) {
    const analysis::FrekansTanimi* t = analysis::FrekansTanimiBul(sinav::SinavTuru::OSS, grup);
    QElapsedTimer saat;
    saat.start();
    const analysis::FrekansSonucu s = analysis::FrekansHesapla(*t, *vt, baglam, nullptr);
    const double sure = double(saat.nsecsElapsed()) / 1e9;
    if (s != analysis::FrekansSonucu::Tamam) {
      std::fprintf(stderr, "analysis failed\n");
      return 1;
    }
    long long bayt = 0;
    const double referans = Referans(*vt, grup, &bayt);
    std::printf("ÖSS question analysis %s of %d students: %.2f s; reference (prepared SELECT of "
                "the rows, prepared INSERTs of the %d rows): %.2f s; ratio %.2fx (target: within "
                "2x); %lld bytes read\n",
                grup ? "per group" : "of the whole exam", kOgrenci, sure, grup ? 12000 : 1200,
                referans, sure / referans, bayt);
  }
  return 0;
}
