// DBS and TANI evaluations of 100,000 generated sheets each, end to end, each beside a bare
// reference that inserts the same result rows into the same layout with prepared SQLite
// statements in one transaction.
#include <sqlite3.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <random>

#include "konulu_degerlendirme.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/codepage.h"
#include "platform/ui/scripted_dialogs.h"
#include "scoring/dbs_degerlendirmesi.h"
#include "scoring/puanlama.h"
#include "scoring/tani_degerlendirmesi.h"
#include "startup/duzenler.h"
#include "startup/optik_kayit.h"
#include "startup/oturum.h"
#include "startup/tablo_olustur.h"

namespace {

// Builds one exam and one file of generated sheets for each of two evaluations, runs them through
// the scoring code and sets each time against bare inserts of as many result rows. The prepared
// tables stay open in one shared session object, which both evaluations use. For each kind, the
// main function creates a fresh shell that stamps the run's steps, has SureOlc time the run, then
// times the reference and prints the report. Fixtures must be complete before the first run, and a
// failed run ends the program with exit code 1.
constexpr int kKagit = 100000;

// Draws n characters from harfler, which must not be empty. Repeating a character raises its
// share: "ABCDE  *" has eight places, so a blank comes up about one time in four and each letter
// one in eight. The generator is passed by reference, so successive calls continue one sequence.
QString Rastgele(std::mt19937& r, int n, const char* harfler) {
  QString s(n, QLatin1Char(' '));
  const int k = int(strlen(harfler));
  for (int i = 0; i < n; ++i) s[i] = QLatin1Char(harfler[r() % unsigned(k)]);
  return s;
}

// Opened without the Text flag, so the "\r\n" line ends reach the file unchanged. Empty text
// counts as failure, because zero bytes written is not above 0.
bool DosyaYaz(const QString& dosya, const QString& metin) {
  QFile f(dosya);
  return f.open(QIODevice::WriteOnly) && f.write(text::ToCp1254(metin)) > 0;
}

// dbs.mdb with a 100-question exam (dy 4, 1 point a net), keys for booklets A to E, and the file.
bool DbsHazirla(startup::Oturum& o, const QString& klasor, const QString& dosya) {
  o.VeriTabaniDbs = db::Database::Create(klasor + "/dbs.mdb");
  if (!o.VeriTabaniDbs) return false;
  db::Database& vt = *o.VeriTabaniDbs;
  // The tables have to exist before the recordsets below can be opened on them; the first one that
  // fails stops the setup.
  for (const db::TableDef& t :
       {startup::DbsSabitDuzeni(), startup::DbsCevapDuzeni(), startup::DbsOsGeciciDuzeni()})
    if (!startup::TabloOlustur(vt, t)) return false;
  o.TabloDbsSabit = vt.OpenRecordset("sabit");
  o.TabloDbsCevap = vt.OpenRecordset("cevap");
  o.TabloDbsOSGECICI = vt.OpenRecordset("OSGECICI");
  db::Recordset& s = *o.TabloDbsSabit;
  s.AddNew();
  // The same exam number is put in the answer key row and in SinavNoDBS before the run.
  s.Set("s_no", "1");
  s.Set("dy", 4);
  s.Set("SOZ_SAP", 1.0);
  s.Set("SosSS", 100);
  s.Set("Ders1", "Fizik");
  if (!s.Update()) return false;
  // A fixed seed makes every run of the benchmark score the same keys and sheets.
  std::mt19937 r(7);
  db::Recordset& c = *o.TabloDbsCevap;
  c.AddNew();
  c.Set("S_No", "1");
  // Each key is 100 random answers followed by 20 blanks, 120 characters in all, the same length
  // as the marks generated for a sheet.
  for (const char* k : {"a", "b", "c", "d", "e"})
    c.Set(QString("sozel_") + k, Rastgele(r, 100, "ABCDE") + QString(20, ' '));
  if (!c.Update()) return false;
  const startup::OptikDuzeni d = startup::DbsOptikKaydi(o.ayarlar.OgrenciNoUzunlugu);
  QString metin;
  // Reserves the whole file up front, one record plus two characters for the line end per sheet,
  // so the text does not have to grow while it is built.
  metin.reserve(qsizetype(kKagit) * (d.uzunluk + 2));
  for (int i = 0; i < kKagit; ++i) {
    // The second field cycles through 100 to 139 and the booklet through A to E. The third is i
    // padded to five digits, so sheet 42 carries 00042, and it stays unique because i ends at
    // 99999.
    metin +=
        startup::SatirYap(d, {QStringLiteral("ÖĞRENCİ %1").arg(i), QString::number(100 + i % 40),
                              QString::number(i).rightJustified(5, '0').right(5),
                              QString(QLatin1Char("ABCDE"[i % 5])), Rastgele(r, 120, "ABCDE  *")});
    metin += "\r\n";
  }
  return DosyaYaz(dosya, metin);
}

// ygs.mdb with a TANI exam of four lessons of 40 questions, keys A and B, 40 group names, and the
// file.
bool TaniHazirla(startup::Oturum& o, const QString& klasor, const QString& dosya) {
  o.VeriTabaniYgs = db::Database::Create(klasor + "/ygs.mdb");
  if (!o.VeriTabaniYgs) return false;
  db::Database& vt = *o.VeriTabaniYgs;
  for (const db::TableDef& t : {startup::Sabit7Duzeni(), startup::Cevap7Duzeni(),
                                startup::TGeciciDuzeni(), startup::GruplarDuzeni()})
    if (!startup::TabloOlustur(vt, t)) return false;
  o.TabloSabit7 = vt.OpenRecordset("sabit7");
  o.TabloCevap7 = vt.OpenRecordset("cevap7");
  o.TabloTGecici = vt.OpenRecordset("TGecici");
  db::Recordset& s = *o.TabloSabit7;
  s.AddNew();
  s.Set("S_NO", "1");
  s.Set("DY", 4.0);
  for (const char* a : {"TurSS", "MatSS", "FenSS", "SosSS"}) s.Set(a, 40.0);
  for (const char* a : {"KAT1", "KAT2", "KAT3", "KAT4"}) s.Set(a, 2.5);
  if (!s.Update()) return false;
  std::mt19937 r(11);
  db::Recordset& c = *o.TabloCevap7;
  c.AddNew();
  c.Set("S_NO", "1");
  // Every lesson gets a key for booklets A and B, each 40 answers and 10 blanks, as long as the 50
  // marks a sheet has per lesson.
  for (const char* t : {"TurCev", "MatCev", "FenCev", "SosCev"})
    for (const char* k : {"A", "B"})
      c.Set(QString(t) + k, Rastgele(r, 40, "ABCDE") + QString(10, ' '));
  if (!c.Update()) return false;
  auto g = vt.OpenRecordset("Gruplar");
  // Numbers 100 to 139 cover every group number the sheets use, so each sheet's group has a name
  // row.
  for (int i = 0; i < 40; ++i) {
    g->AddNew();
    g->Set("E_GrNo", QString::number(100 + i));
    g->Set("E_GrAd", QStringLiteral("8-%1").arg(i));
    if (!g->Update()) return false;
  }
  const startup::OptikDuzeni& d = startup::TaniOptikKaydi();
  QString metin;
  // Only a capacity hint; a line of another length would still be stored correctly.
  metin.reserve(qsizetype(kKagit) * 247);
  // The booklet letter cycles through A, B, a and b, so half of the sheets carry it in lower case.
  for (int i = 0; i < kKagit; ++i) {
    // The layout's field order: name, number, identity, booklet, Fen, Mat, Tur, Sos, group.
    metin += startup::SatirYap(
        d, {QStringLiteral("ÖĞRENCİ %1").arg(i), QString::number(i), "12345678901",
            QString(QLatin1Char("ABab"[i % 4])), Rastgele(r, 50, "ABCDE  *"),
            Rastgele(r, 50, "ABCDE  *"), Rastgele(r, 50, "ABCDE  *"), Rastgele(r, 50, "ABCDE  *"),
            QString::number(100 + i % 40)});
    metin += "\r\n";
  }
  return DosyaYaz(dosya, metin);
}

// The bare reference: `kagit` result rows of `duzen` by prepared INSERTs, one transaction.
double Referans(const QString& klasor, const db::TableDef& duzen) {
  // The layout's name is part of the file name, so references for differently named layouts do not
  // share a database.
  auto vt = db::Database::Create(klasor + "/referans_" + duzen.name + ".mdb");
  if (!vt || !startup::TabloOlustur(*vt, duzen)) return -1;
  QElapsedTimer t;
  // Started after the table is created, so the time covers preparing the statement, the inserts
  // and the commit.
  t.start();
  sqlite3* h = vt->handle();
  std::mt19937 r(7);
  sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
  bench::HepsiniEkle(h, duzen, kKagit, r);
  sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
  return double(t.nsecsElapsed()) / 1e9;
}

// The run's steps, the whole run and the ratio, beside the reference.
void RaporYaz(const char* tur, const char* kagitTablosu, const QString& bitti,
              const bench::DegerlendirmeKabugu& kabuk, double sure, double referans) {
  // Arasi compares these texts exactly with what the run showed, so they must match the
  // evaluation's status texts to the letter, dots included.
  const QString yukle = QStringLiteral("Okunan kağıtlar transfer ediliyor...");
  const QString puanla = QStringLiteral("Değerlendiriliyor....");
  const QString sirala = QStringLiteral("Sıralama yapılıyor...");
  // Held in a named variable because the table below keeps only a pointer to its characters, which
  // must stay valid until the rows are printed.
  const QByteArray yukleme = QByteArray("load (file, ") + kagitTablosu + ")";
  // Each step ends at the text where the next begins. "store" is not a status text but the stamp
  // the shell adds when progress restarts after the ranking text. A step whose stamps are missing
  // shows as -1.
  const std::pair<const char*, double> adimlar[] = {
      {"start (constants, tables)", kabuk.Arasi(QString(), yukle)},
      {yukleme.constData(), kabuk.Arasi(yukle, puanla)},
      {"score (keys, counting)", kabuk.Arasi(puanla, sirala)},
      {"rank (in memory)", kabuk.Arasi(sirala, "store")},
      {"store (rows, commit)", kabuk.Arasi("store", bitti)},
  };
  std::printf("%s evaluation of %d sheets, step by step (reference %.2f s):\n", tur, kKagit,
              referans);
  for (const auto& [ad, t] : adimlar)
    std::printf("  %-34s %6.2f s  %5.2fx reference\n", ad, t, t / referans);
  std::printf("whole run: %.2f s\n", sure);
  std::printf("reference: %d result rows by prepared INSERTs, one transaction: %.2f s\n", kKagit,
              referans);
  std::printf("ratio: %.2fx (target: within 3x); progress updates: %d\n\n", sure / referans,
              kabuk.gosterim);
}

}  // namespace

int main(int argc, char** argv) {
  // Has to be set before QApplication is constructed, which loads the platform plugin. Offscreen
  // lets the benchmark run without a display, while a platform already chosen in the environment
  // is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir klasor;
  const QString dbsDosyasi = klasor.filePath("dbs.dat"), taniDosyasi = klasor.filePath("tani.dat");
  startup::Oturum oturum;
  oturum.KabulSiklari = scoring::VarsayilanKabulSiklari();
  if (!DbsHazirla(oturum, klasor.path(), dbsDosyasi) ||
      !TaniHazirla(oturum, klasor.path(), taniDosyasi)) {
    std::fprintf(stderr, "fixture failed\n");
    return 1;
  }
  ui::ScopedScriptedDialogs dialogs;
  // The closing texts differ between the two evaluations, so each entry carries its own; the last
  // step of the report is measured up to it.
  const struct {
    bool dbs;
    const char* ad;
    const char* tablo;
    QString dosya, bitti;
    db::TableDef duzen;
  } turler[] = {
      {true, "DBS", "OSGECICI", dbsDosyasi, QStringLiteral("Değerlendirme işlemi tamamlandı. "),
       startup::DbsSonucDuzeni("oss1")},
      {false, "TANI", "TGecici", taniDosyasi, QStringLiteral("Değerlendirilme işlemi tamamlandı. "),
       startup::TaniSonucDuzeni("tani1")},
  };
  for (const auto& t : turler) {
    // A new shell for each kind, so stamps and progress counts from the first run do not mix into
    // the second.
    bench::DegerlendirmeKabugu kabuk(oturum,
                                     t.dbs ? sinav::SinavOgesi::DBS : sinav::SinavOgesi::tani);
    kabuk.baglam.SinavNoDBS = "1";
    kabuk.baglam.SinavNoTANI = "1";
    // Takes the place of asking for a file: the evaluation calls it and gets the generated file's
    // path.
    const auto sor = [&] { return t.dosya; };
    const std::optional<double> sure = bench::SureOlc(kabuk, dialogs, kKagit, t.ad, [&] {
      return t.dbs ? scoring::DBSDegerlendir(kabuk, sor) : scoring::TaniDegerlendir(kabuk, sor);
    });
    if (!sure) return 1;
    // The reference is an argument of the report, so it runs after the evaluation has been timed
    // and does not add to that time.
    RaporYaz(t.ad, t.tablo, t.bitti, kabuk, *sure, Referans(klasor.path(), t.duzen));
  }
  return 0;
}
