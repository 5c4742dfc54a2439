// SBS evaluation of 100,000 generated sheets end to end with a filled topic-code table (150 topic
// look-ups a sheet), beside a bare reference that inserts the same result rows and the same
// number of topic rows into the same layouts with prepared SQLite statements in one transaction.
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
#include "scoring/sbs_degerlendirmesi.h"
#include "startup/duzenler.h"
#include "startup/konu_tablolari.h"
#include "startup/optik_kayit.h"
#include "startup/oturum.h"
#include "startup/tablo_olustur.h"

namespace {

// Builds a whole exam in a temporary database, writes a matching reader file and times its
// scoring. SinavHazirla fills the session's tables and the file from one seeded generator; main
// then runs SBSDegerlendir through the timing shell, counts the rows of Madde1 and has the
// reference insert as many. Exam number 1 ties the steps together: it stands in the settings, the
// answer key, the topic table's name and the context the evaluation runs with.
constexpr int kKagit = 100000;
constexpr int kKonu = 8;  // topics per subject

// Draws n characters from `harfler`, which must not be empty, for its length is the divisor.
// Repeated characters weigh the draw: of the eight in "ABCDE  *" two are blanks, so about a
// quarter of the answers come out blank and an eighth as each letter.
QString Rastgele(std::mt19937& r, int n, const char* harfler) {
  QString s(n, QLatin1Char(' '));
  const int k = int(strlen(harfler));
  for (int i = 0; i < n; ++i) s[i] = QLatin1Char(harfler[r() % unsigned(k)]);
  return s;
}

// Returns false at the first failure it checks. The database and the recordsets put in `o` stay
// open for the evaluation, and the tables must be made before they are opened.
bool SinavHazirla(startup::Oturum& o, const QString& klasor, const QString& dosya) {
  o.VeriTabaniYgs = db::Database::Create(klasor + "/ygs.mdb");
  if (!o.VeriTabaniYgs) return false;
  db::Database& vt = *o.VeriTabaniYgs;
  for (const db::TableDef& t : {startup::Sabit1Duzeni(), startup::Cevap1Duzeni(),
                                startup::FnGeciciDuzeni(), startup::GruplarDuzeni()})
    if (!startup::TabloOlustur(vt, t)) return false;
  o.TabloSabit1 = vt.OpenRecordset("sabit1");
  o.TabloCevap1 = vt.OpenRecordset("cevap1");
  o.TabloFNGECICI = vt.OpenRecordset("FNGECICI");
  o.KabulSiklari = scoring::VarsayilanKabulSiklari();
  // A full exam: 20 questions in each subject, units of 7, 14 and 20 questions.
  db::Recordset& s = *o.TabloSabit1;
  s.AddNew();
  s.Set("s_no", "1");
  s.Set("dy", 3.0);
  for (const char* a : {"FenSS", "MatSS", "TurSS", "SosSS", "ingss"}) s.Set(a, 20.0);
  for (const char* d : {"f", "m", "t", "s", "i"}) {
    const QString k(d);
    s.Set(k + "sap", 8.0);
    s.Set(k == "s" ? QStringLiteral("s_ort") : k + "ort", 4.0);
    s.Set(k + "kat1", 10.0);
    s.Set(k + "art", 50.0);
    s.Set(k + "kat2", 4.0);
    s.Set(k + "kat3", 3.0);
    if (k == "i") continue;
    for (int u = 1; u <= 3; ++u) {
      // The s fields take 7, 14 and 20; the sB fields take the same numbers shifted by one, 20, 7
      // and 14, so that the two differ in every unit.
      s.Set(k + "unit" + QString::number(u) + "s", u == 3 ? 20 : 7 * u);
      s.Set(k + "unit" + QString::number(u) + "sB", u == 1 ? 20 : 7 * (u - 1));
    }
  }
  for (const auto& [a, v] :
       {std::pair{"EKMFASP", 400.0}, {"EBMFASP", 1400.0}, {"EKTMASP", 300.0}, {"EBTMASP", 1050.0}})
    s.Set(a, v);
  if (!s.Update()) return false;
  // The fixed seed gives every run the same data. Keys, topics and sheets draw from this one
  // generator in turn, so a draw added early changes all that follow.
  std::mt19937 r(7);
  db::Recordset& c = *o.TabloCevap1;
  c.AddNew();
  c.Set("S_No", "1");
  // Twenty drawn answers and ten blanks make 30 places, the length of each answer field on the
  // sheets and the number of topic rows below.
  for (const char* t : {"FenCev", "MatCev", "TurCev", "SosCev", "IngCev"})
    for (const char* k : {"A", "B"})
      c.Set(QString(t) + k, Rastgele(r, 20, "ABCDE") + QString(10, ' '));
  if (!c.Update()) return false;
  auto g = vt.OpenRecordset("Gruplar");
  // Groups 100 to 139 are the very numbers the sheets get from 100 + i % 40, so no sheet names a
  // group without a row.
  for (int i = 0; i < 40; ++i) {
    g->AddNew();
    g->Set("E_GrNo", QString::number(100 + i));
    g->Set("E_GrAd", QStringLiteral("8-%1").arg(i));
    if (!g->Update()) return false;
  }

  // Topic codes: every question of each subject and booklet under one of kKonu topics, one
  // question in ten left without a topic (a blank, as the topic entry stores it).
  if (!startup::KonuTablosuOlustur(vt, "1")) return false;
  auto konu = vt.OpenRecordset("Konu1");
  if (!konu) return false;
  for (int q = 1; q <= 30; ++q) {
    konu->AddNew();
    konu->Set("s_No", "1");
    konu->Set("SoruNo", QString::number(q));
    for (const char* d : {"Tur", "Mat", "Fen", "Sos", "Ing"})
      for (const char* k : {"A", "B"})
        konu->Set(QString(d) + k, r() % 10 == 0 ? QStringLiteral(" ")
                                                : QString(d[0]) + QString::number(1 + r() % kKonu));
    if (!konu->Update()) return false;
  }

  QString metin;
  metin.reserve(qsizetype(kKagit) * 205);
  const startup::OptikDuzeni& d = startup::SbsOptikKaydi();
  for (int i = 0; i < kKagit; ++i) {
    // Five digits tell the sheets apart up to kKagit = 100000, where the last is 99999; more
    // sheets would repeat numbers. Initialisers in braces are evaluated left to right, so the five
    // draws keep their order whatever the compiler.
    startup::OptikKaydi k = {QStringLiteral("ÖĞRENCİ %1").arg(i),
                             QString::number(100 + i % 40),
                             QString::number(i).rightJustified(5, '0').right(5),
                             "5551234567",
                             "12345678901",
                             QString(QLatin1Char("ABab"[i % 4])),
                             Rastgele(r, 30, "ABCDE  *"),
                             Rastgele(r, 30, "ABCDE  *"),
                             Rastgele(r, 30, "ABCDE  *"),
                             Rastgele(r, 30, "ABCDE  *"),
                             Rastgele(r, 30, "ABCDE  *"),
                             "7A"};
    metin += startup::SatirYap(d, k);
    metin += "\r\n";
  }
  QFile f(dosya);
  return f.open(QIODevice::WriteOnly) && f.write(text::ToCp1254(metin)) > 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir klasor;
  const QString dosya = klasor.filePath("sbs.dat");
  startup::Oturum oturum;
  if (!SinavHazirla(oturum, klasor.path(), dosya)) {
    std::fprintf(stderr, "fixture failed\n");
    return 1;
  }
  ui::ScopedScriptedDialogs dialogs;
  bench::DegerlendirmeKabugu kabuk(oturum, sinav::SinavOgesi::Fen);
  kabuk.baglam.SinavNoSBS = "1";
  const std::optional<double> olculen = bench::SureOlc(kabuk, dialogs, kKagit, "SBS", [&] {
    return scoring::SBSDegerlendir(kabuk, [&] { return dosya; });
  });
  if (!olculen) return 1;
  const double sure = *olculen;
  // Opened after the evaluation, because the reference needs the row count as the evaluation
  // leaves it; if the table does not open, the count is 0.
  const auto madde = oturum.VeriTabaniYgs->OpenRecordset("Madde1");
  const int konuSatiri = madde ? madde->RecordCount() : 0;
  const double referans =
      bench::KonuluReferans(klasor.path(), startup::SbsSonucDuzeni("fen1"),
                            startup::MaddeTablosuTanimi("Madde1"), kKagit, konuSatiri);
  bench::KonuluRaporYaz("SBS", "FNGECICI", QStringLiteral("Değerlendirilme işlemi tamamlandı. "),
                        kabuk, kKagit, konuSatiri, sure, referans);
  return 0;
}
