// ÖSS evaluation of 100,000 generated sheets end to end, beside a bare reference that inserts the
// same number of result rows into the same layout with one prepared SQLite statement in one
// transaction. Each step of the run is timed from what it shows the shell: the status texts, and
// the progress display started again for the store pass after the ranks.
#include <sqlite3.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <random>

#include "degerlendirme_kabugu.h"
#include "oss_sinavi.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/codepage.h"
#include "platform/ui/scripted_dialogs.h"
#include "scoring/oss_degerlendirmesi.h"
#include "scoring/puanlama.h"
#include "startup/duzenler.h"
#include "startup/optik_kayit.h"
#include "startup/oturum.h"
#include "startup/tablo_olustur.h"

namespace {

// Runs one complete evaluation over a generated exam and sheet file, then reports how its time
// compares with raw inserts. SinavHazirla fills the session with open tables and writes the file,
// the shell collects a time stamp for every status text, and SureOlc accepts the run only if it
// completed with all the sheets. Unlike the benchmarks that call HepsiniEkle, Referans here has
// its own insert loop, with texts of at most 60 characters. Its time is the divisor for each step
// and for the whole run.
constexpr int kKagit = 100000;

// Leaves the database and its recordsets in the session, because the evaluation works on them
// after this function returns.
bool SinavHazirla(startup::Oturum& o, const QString& klasor, const QString& dosya) {
  o.VeriTabaniYgs = db::Database::Create(klasor + "/ygs.mdb");
  if (!o.VeriTabaniYgs) return false;
  for (const db::TableDef& t :
       {startup::SabitDuzeni(), startup::CevapDuzeni(), startup::OsGeciciDuzeni()})
    if (!startup::TabloOlustur(*o.VeriTabaniYgs, t)) return false;
  o.TabloSabit = o.VeriTabaniYgs->OpenRecordset("sabit");
  o.TabloCevap = o.VeriTabaniYgs->OpenRecordset("cevap");
  o.TabloOSGECICI = o.VeriTabaniYgs->OpenRecordset("OSGECICI");
  o.KabulSiklari = scoring::VarsayilanKabulSiklari();
  std::mt19937 r(7);
  // Takes the generator by reference along with both tables; the sheets below go on drawing from
  // it, so the exam has to be written first.
  if (!bench::OssSinaviYaz(*o.TabloSabit, *o.TabloCevap, r)) return false;

  QString metin;
  // A size estimate that saves repeated growth; the content does not depend on it.
  metin.reserve(qsizetype(kKagit) * 281);
  const startup::OptikDuzeni& d = startup::OssOptikKaydi();
  for (int i = 0; i < kKagit; ++i) {
    // Four blocks of 60 marks close each record, drawn in the order written because a braced list
    // is evaluated from left to right. Two of the eight characters are blanks, so about a quarter
    // of the marks are empty.
    startup::OptikKaydi k = {QStringLiteral("ÖĞRENCİ %1").arg(i),
                             QString::number(100 + i % 40),
                             QString::number(i).rightJustified(5, '0').right(5),
                             QString(QLatin1Char("ABCDE"[i % 5])),
                             "1",
                             "12345678901",
                             bench::Rastgele(r, 60, "ABCDE  *"),
                             bench::Rastgele(r, 60, "ABCDE  *"),
                             bench::Rastgele(r, 60, "ABCDE  *"),
                             bench::Rastgele(r, 60, "ABCDE  *")};
    metin += startup::SatirYap(d, k);
    metin += "\r\n";
  }
  QFile f(dosya);
  // Converts to the Turkish Windows code page, which holds the name's Ö, Ğ and İ in one byte each;
  // the file is opened in binary mode, so line ends stay as built.
  return f.open(QIODevice::WriteOnly) && f.write(text::ToCp1254(metin)) > 0;
}

// The bare reference: one prepared INSERT of all 109 columns, 100,000 times, one transaction.
double Referans(const QString& klasor) {
  auto vt = db::Database::Create(klasor + "/referans.mdb");
  const db::TableDef duzen = startup::OssSonucDuzeni("oss1");
  if (!vt || !startup::TabloOlustur(*vt, duzen)) return -1;
  // The INSERT names no columns, so it needs exactly one value per column in table order; three
  // fields would give "?,?,?".
  QString sql = "INSERT INTO " + db::QuoteIdentifier("oss1") + " VALUES (";
  for (size_t i = 0; i < duzen.fields.size(); ++i) sql += i ? ",?" : "?";
  sql += ")";
  QElapsedTimer t;
  t.start();
  sqlite3* h = vt->handle();
  // One transaction around all rows; otherwise SQLite would commit after each INSERT and the
  // reference would mostly measure commits.
  sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* st = nullptr;
  const QByteArray sql8 = sql.toUtf8();
  sqlite3_prepare_v2(h, sql8.constData(), -1, &st, nullptr);
  std::mt19937 r(7);
  // Shared by every text column and bound without copying, so it has to outlive the loop.
  const QByteArray metin60 = QByteArray(60, 'A');
  for (int i = 0; i < kKagit; ++i) {
    // A text column gets as many letters as its size allows, up to 60: size 20 binds 20. Other
    // columns get 0 to 299.99, so a draw of 12345 becomes 123.45, rounded to float first.
    for (int c = 0; c < int(duzen.fields.size()); ++c) {
      const db::FieldDef& f = duzen.fields[size_t(c)];
      if (f.type == db::FieldType::Text)
        sqlite3_bind_text(st, c + 1, metin60.constData(), std::min(f.size, 60), SQLITE_STATIC);
      else
        sqlite3_bind_double(st, c + 1, double(float(r() % 30000) / 100.0f));
    }
    sqlite3_step(st);
    // Makes the statement ready for the next row; binding to one that has been stepped but not
    // reset fails.
    sqlite3_reset(st);
  }
  // Finalized before the commit, inside the timed stretch.
  sqlite3_finalize(st);
  sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
  return double(t.nsecsElapsed()) / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
  // Set before QApplication starts, and only if the environment names no platform, so the run
  // needs no screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir klasor;
  const QString dosya = klasor.filePath("oss.dat");
  startup::Oturum oturum;
  if (!SinavHazirla(oturum, klasor.path(), dosya)) {
    std::fprintf(stderr, "fixture failed\n");
    return 1;
  }
  ui::ScopedScriptedDialogs dialogs;
  bench::DegerlendirmeKabugu kabuk(oturum, sinav::SinavOgesi::OSS);
  kabuk.baglam.SinavNoOSS = "1";
  // The inner lambda hands over the generated file's path when the evaluation asks for one. An
  // empty result means the run failed or handled another number of sheets, and the reason is
  // already on stderr.
  const std::optional<double> olculen = bench::SureOlc(kabuk, dialogs, kKagit, "ÖSS", [&] {
    return scoring::OSSDegerlendir(kabuk, [&] { return dosya; });
  });
  if (!olculen) return 1;
  const double sure = *olculen;
  const double referans = Referans(klasor.path());
  const QString yukle = QStringLiteral("Okunan kağıtlar transfer ediliyor...");
  const QString puanla = QStringLiteral("Değerlendiriliyor....");
  const QString sirala = QStringLiteral("Sıralama yapılıyor...");
  const QString bitti = QStringLiteral("Değerlendirme işlemi tamamlandı. ");
  // Neighbouring steps share a stamp, so together they cover the run from its first stamp to the
  // closing text without gaps. What follows that text appears only in the whole run's time.
  const std::pair<const char*, double> adimlar[] = {
      {"start (constants, results table)", kabuk.Arasi(QString(), yukle)},
      {"load (file, OSGECICI)", kabuk.Arasi(yukle, puanla)},
      {"score (keys, counting, scores)", kabuk.Arasi(puanla, sirala)},
      {"rank (in memory)", kabuk.Arasi(sirala, "store")},
      {"store (rows with ranks, commit)", kabuk.Arasi("store", bitti)},
  };
  std::printf("ÖSS evaluation of %d sheets, step by step (reference %.2f s):\n", kKagit, referans);
  for (const auto& [ad, t] : adimlar)
    std::printf("  %-34s %6.2f s  %5.2fx reference\n", ad, t, t / referans);
  std::printf("whole run: %.2f s\n", sure);
  std::printf("reference: %d prepared INSERTs into the same layout, one transaction: %.2f s\n",
              kKagit, referans);
  std::printf("ratio: %.2fx (target: within 1.5x); progress updates: %d\n", sure / referans,
              kabuk.gosterim);
  return 0;
}
