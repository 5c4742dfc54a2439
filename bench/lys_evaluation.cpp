// LYS2 evaluation of 100,000 generated sheets end to end, beside a bare reference that inserts the
// same number of result rows into the same layout with one prepared SQLite statement in one
// transaction. Each step of the run is timed from what it shows the shell.
#include <sqlite3.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <random>

#include "konulu_degerlendirme.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/codepage.h"
#include "platform/ui/scripted_dialogs.h"
#include "scoring/lys_degerlendirmesi.h"
#include "scoring/puanlama.h"
#include "startup/duzenler.h"
#include "startup/optik_kayit.h"
#include "startup/oturum.h"
#include "startup/tablo_olustur.h"

namespace {

// Times one evaluation of generated sheets from reading the file to the stored results, and
// compares it with inserting as many rows directly. SinavHazirla creates the exam tables, the keys
// and the sheet file, and leaves the recordsets open in the session for the evaluation. The shell
// passed to the evaluation stamps each status text, and the report turns pairs of stamps into step
// times. The reference is measured last, in a database of its own.
constexpr int kKagit = 100000;

// Picks each character by remainder, so harfler must hold at least one and a character listed
// twice is drawn twice as often.
QString Rastgele(std::mt19937& r, int n, const char* harfler) {
  QString s(n, QLatin1Char(' '));
  const int k = int(strlen(harfler));
  for (int i = 0; i < n; ++i) s[i] = QLatin1Char(harfler[r() % unsigned(k)]);
  return s;
}

// Returns false at the first step that fails, and the main function then stops before anything is
// timed.
bool SinavHazirla(startup::Oturum& o, const QString& klasor, const QString& dosya) {
  o.VeriTabaniYgs = db::Database::Create(klasor + "/ygs.mdb");
  if (!o.VeriTabaniYgs) return false;
  db::Database& vt = *o.VeriTabaniYgs;
  for (const db::TableDef& t :
       {startup::LysSabitDuzeni(2), startup::LysCevapDuzeni(2), startup::LysGeciciDuzeni(2)})
    if (!startup::TabloOlustur(vt, t)) return false;
  // Opened only after the loop above has created the tables; the recordsets remain in the session,
  // where the evaluation finds them.
  o.TabloSabit4 = vt.OpenRecordset("sabit4");
  o.TabloCevap4 = vt.OpenRecordset("cevap4");
  o.TabloL2Gecici = vt.OpenRecordset("L2Gecici");
  o.KabulSiklari = scoring::VarsayilanKabulSiklari();
  // A full exam: 30 questions in Fizik, Kimya and Biyoloji.
  db::Recordset& s = *o.TabloSabit4;
  s.AddNew();
  s.Set("S_NO", "1");
  s.Set("DY", 4.0);
  for (const char* a : {"FizSS", "KimSS", "BiySS"}) s.Set(a, 30.0);
  if (!s.Update()) return false;
  // The keys are drawn first and the sheets continue the same sequence, so adding or removing a
  // draw here changes every sheet after it.
  std::mt19937 r(7);
  db::Recordset& c = *o.TabloCevap4;
  c.AddNew();
  c.Set("S_NO", "1");
  // Fifteen keys of 30 answers, one for each lesson and booklet. They also draw F and X, which the
  // sheets below never carry.
  for (const char* t : {"FIZ", "KIM", "BIY"})
    for (const char* k : {"A", "B", "C", "D", "E"})
      c.Set(QString(t) + k, Rastgele(r, 30, "ABCDEFX"));
  if (!c.Update()) return false;

  QString metin;
  metin.reserve(qsizetype(kKagit) * 145);
  const startup::OptikDuzeni& d = startup::Lys2OptikKaydi();
  for (int i = 0; i < kKagit; ++i) {
    // The braces evaluate their items from left to right, which keeps the order of the random
    // draws fixed. Sheet 7 gets a name ending in 00007, the second field 107, the number 00007 and
    // booklet C.
    startup::OptikKaydi k = {QStringLiteral("ÖĞRENCİ   %1").arg(i, 5, 10, QLatin1Char('0')),
                             QString::number(100 + i % 40),
                             QString::number(i).rightJustified(5, '0').right(5),
                             QString(QLatin1Char("ABCDE"[i % 5])),
                             "1",
                             "12345678901",
                             Rastgele(r, 30, "ABCDE  *"),
                             Rastgele(r, 30, "ABCDE  *"),
                             Rastgele(r, 30, "ABCDE  *"),
                             "5551234567"};
    metin += startup::SatirYap(d, k);
    metin += "\r\n";
  }
  QFile f(dosya);
  // The file object closes on return, so the sheets are flushed to disk before the evaluation
  // opens them.
  return f.open(QIODevice::WriteOnly) && f.write(text::ToCp1254(metin)) > 0;
}

// The bare reference: the same number of result rows, one prepared INSERT, one transaction.
double Referans(const QString& klasor) {
  auto vt = db::Database::Create(klasor + "/referans.mdb");
  const db::TableDef duzen = startup::LysSonucDuzeni(2, "lys21");
  // Gives -1 without timing anything if the database or its table cannot be created.
  if (!vt || !startup::TabloOlustur(*vt, duzen)) return -1;
  QElapsedTimer t;
  // Creating the table is left out of the time; preparing the INSERT and committing are included.
  t.start();
  sqlite3* h = vt->handle();
  std::mt19937 r(7);
  sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
  // Binds one value per column of the result layout, so the reference writes rows of the same
  // width as the evaluation's.
  bench::HepsiniEkle(h, duzen, kKagit, r);
  sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
  return double(t.nsecsElapsed()) / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir klasor;
  const QString dosya = klasor.filePath("lys2.dat");
  startup::Oturum oturum;
  if (!SinavHazirla(oturum, klasor.path(), dosya)) {
    std::fprintf(stderr, "fixture failed\n");
    return 1;
  }
  // Must be alive during the run: if the evaluation fails, SureOlc prints the messages collected
  // here.
  ui::ScopedScriptedDialogs dialogs;
  bench::DegerlendirmeKabugu kabuk(oturum, sinav::SinavOgesi::LYS2);
  // Selects the exam whose constants and keys were stored under number "1".
  kabuk.baglam.SinavNoLYS2 = "1";
  const std::optional<double> olculen = bench::SureOlc(kabuk, dialogs, kKagit, "LYS2", [&] {
    return scoring::LYS2Degerlendir(kabuk, [&] { return dosya; });
  });
  if (!olculen) return 1;
  const double sure = *olculen;
  const double referans = Referans(klasor.path());

  // These must equal the run's status texts exactly, down to the trailing space in the last one,
  // or Arasi finds no stamp and returns -1.
  const QString yukle = QStringLiteral("Okunan kağıtlar transfer ediliyor...");
  const QString puanla = QStringLiteral("Değerlendiriliyor....");
  const QString sirala = QStringLiteral("Sıralama yapılıyor...");
  const QString bitti = QStringLiteral("Değerlendirme işlemi tamamlandı. ");
  // The ranking stretch, from its status text to the "store" stamp, has no row here, so the rows
  // do not add up to the whole run.
  const std::pair<const char*, double> adimlar[] = {
      {"start (constants, tables)", kabuk.Arasi(QString(), yukle)},
      {"load (file, L2Gecici)", kabuk.Arasi(yukle, puanla)},
      {"score (keys, counting)", kabuk.Arasi(puanla, sirala)},
      {"store (rows, commit)", kabuk.Arasi("store", bitti)},
  };
  std::printf("LYS2 evaluation of %d sheets, step by step (reference %.2f s):\n", kKagit, referans);
  for (const auto& [ad, t] : adimlar)
    std::printf("  %-34s %6.2f s  %5.2fx reference\n", ad, t, t / referans);
  std::printf("whole run: %.2f s\n", sure);
  std::printf("reference: %d prepared INSERTs into the same layout, one transaction: %.2f s\n",
              kKagit, referans);
  // The target is only printed; the exit code stays 0 whatever the ratio.
  std::printf("ratio: %.2fx (target: within 3x); progress updates: %d\n", sure / referans,
              kabuk.gosterim);
  return 0;
}
