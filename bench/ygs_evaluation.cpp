// YGS evaluation of 100,000 generated sheets end to end with a filled topic-code table, beside a
// bare reference that inserts the same result rows and the same number of topic rows into the
// same layouts with prepared SQLite statements in one transaction.
#include <sqlite3.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <random>

#include "konulu_degerlendirme.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/codepage.h"
#include "platform/ui/scripted_dialogs.h"
#include "scoring/puanlama.h"
#include "scoring/ygs_degerlendirmesi.h"
#include "startup/duzenler.h"
#include "startup/konu_tablolari.h"
#include "startup/optik_kayit.h"
#include "startup/oturum.h"
#include "startup/tablo_olustur.h"

namespace {

// Times the scoring of generated sheets for an exam of four tests and five booklets. SinavHazirla
// leaves the open tables in the session and the sheets in a file, and must succeed before
// YGSDegerlendir runs on both. The row count of MaddeY1 afterwards sets how many topic rows the
// reference inserts, so the reference can only run last.
constexpr int kKagit = 100000;
constexpr int kKonu = 8;  // topics per subject

// The result depends on the generator's state as well as on the arguments, so calls must keep
// their order for the data to repeat. `harfler` needs at least one character, as its length
// divides each draw.
QString Rastgele(std::mt19937& r, int n, const char* harfler) {
  QString s(n, QLatin1Char(' '));
  const int k = int(strlen(harfler));
  for (int i = 0; i < n; ++i) s[i] = QLatin1Char(harfler[r() % unsigned(k)]);
  return s;
}

bool SinavHazirla(startup::Oturum& o, const QString& klasor, const QString& dosya) {
  o.VeriTabaniYgs = db::Database::Create(klasor + "/ygs.mdb");
  if (!o.VeriTabaniYgs) return false;
  db::Database& vt = *o.VeriTabaniYgs;
  for (const db::TableDef& t :
       {startup::Sabit2Duzeni(), startup::Cevap2Duzeni(), startup::YgGeciciDuzeni()})
    if (!startup::TabloOlustur(vt, t)) return false;
  o.TabloSabit2 = vt.OpenRecordset("sabit2");
  o.TabloCevap2 = vt.OpenRecordset("cevap2");
  o.TabloYGGecici = vt.OpenRecordset("YGGecici");
  o.KabulSiklari = scoring::VarsayilanKabulSiklari();
  // A full exam: 40 questions in each test, the shortcut formula.
  db::Recordset& s = *o.TabloSabit2;
  s.AddNew();
  s.Set("s_no", "1");
  s.Set("dy", 4.0);
  s.Set("formulmu", 1);
  // The parts add up to 40 for each test: MatSS and geoss 30 + 10, fizikss, kimyass and biyoss 14
  // + 13 + 13, TurSS 40 alone, and tarss, Cogss and felss 15 + 12 + 13.
  const std::pair<const char*, double> sayilar[] = {
      {"MatSS", 30}, {"geoss", 10}, {"fizikss", 14}, {"kimyass", 13}, {"biyoss", 13},
      {"TurSS", 40}, {"tarss", 15}, {"Cogss", 12},   {"felss", 13}};
  for (const auto& [a, v] : sayilar) s.Set(a, v);
  if (!s.Update()) return false;
  std::mt19937 r(7);
  db::Recordset& c = *o.TabloCevap2;
  c.AddNew();
  c.Set("S_No", "1");
  // Forty drawn answers and ten blanks make a key of 50 places, and the topic table below gets a
  // row for each place, also for the ten that hold no question.
  for (const char* t : {"Tur1", "Sos1", "Mat1", "Fen1"})
    for (const char* k : {"A", "B", "C", "D", "E"})
      c.Set(QString(t) + k, Rastgele(r, 40, "ABCDE") + QString(10, ' '));
  if (!c.Update()) return false;

  // Topic codes: question q of each subject and booklet under one of kKonu topics, one question
  // in ten left without a topic (a blank, as the topic entry stores it).
  if (!startup::KonuYTablosuOlustur(vt, "1")) return false;
  auto konu = vt.OpenRecordset("KonuY1");
  if (!konu) return false;
  for (int q = 1; q <= 50; ++q) {
    konu->AddNew();
    konu->Set("s_No", "1");
    konu->Set("SoruNo", QString::number(q));
    // The four subjects begin with different letters, so codes such as T3 and M3 never clash
    // between them.
    for (const char* d : {"Tur", "Mat", "Fen", "Sos"})
      for (const char* k : {"A", "B", "C", "D", "E"})
        konu->Set(QString(d) + k, r() % 10 == 0 ? QStringLiteral(" ")
                                                : QString(d[0]) + QString::number(1 + r() % kKonu));
    if (!konu->Update()) return false;
  }

  QString metin;
  metin.reserve(qsizetype(kKagit) * 261);
  const startup::OptikDuzeni& d = startup::YgsOptikKaydi();
  for (int i = 0; i < kKagit; ++i) {
    // Since 40 is a multiple of 5, a group always has the same booklet: sheets 3, 43 and 83 are
    // all in group 103 with booklet D. A change to either divisor would mix them.
    startup::OptikKaydi k = {QStringLiteral("ÖĞRENCİ %1").arg(i),
                             QString::number(100 + i % 40),
                             QString::number(i).rightJustified(5, '0').right(5),
                             QString(QLatin1Char("ABCDE"[i % 5])),
                             "1",
                             "12345678901",
                             Rastgele(r, 100, "ABCDE  *"),
                             Rastgele(r, 100, "ABCDE  *"),
                             "",
                             ""};
    metin += startup::SatirYap(d, k);
    metin += "\r\n";
  }
  QFile f(dosya);
  // The file is closed as the function returns, so the sheets are written out before the
  // evaluation opens it. Code page 1254 gives each letter of the name one byte, where UTF-8 would
  // take two for Ö.
  return f.open(QIODevice::WriteOnly) && f.write(text::ToCp1254(metin)) > 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Qt picks its platform plugin while QApplication is constructed, so this comes first; a
  // platform already set in the environment is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Declared before the session, so the folder is removed only after the session has been
  // destroyed.
  QTemporaryDir klasor;
  const QString dosya = klasor.filePath("ygs.dat");
  startup::Oturum oturum;
  if (!SinavHazirla(oturum, klasor.path(), dosya)) {
    std::fprintf(stderr, "fixture failed\n");
    return 1;
  }
  ui::ScopedScriptedDialogs dialogs;
  bench::DegerlendirmeKabugu kabuk(oturum, sinav::SinavOgesi::ygs);
  kabuk.baglam.SinavNoYGS = "1";
  // The inner callback hands the evaluation the path of the generated file. An empty result means
  // there is no time to report, and the program ends with 1 before the reference runs.
  const std::optional<double> olculen = bench::SureOlc(kabuk, dialogs, kKagit, "YGS", [&] {
    return scoring::YGSDegerlendir(kabuk, [&] { return dosya; });
  });
  if (!olculen) return 1;
  const double sure = *olculen;
  const auto madde = oturum.VeriTabaniYgs->OpenRecordset("MaddeY1");
  const int konuSatiri = madde ? madde->RecordCount() : 0;
  const double referans =
      bench::KonuluReferans(klasor.path(), startup::YgsSonucDuzeni("ygs1"),
                            startup::MaddeTablosuTanimi("MaddeY1"), kKagit, konuSatiri);
  bench::KonuluRaporYaz("YGS", "YGGecici", QStringLiteral("Değerlendirme işlemi tamamlandı. "),
                        kabuk, kKagit, konuSatiri, sure, referans);
  return 0;
}
