// The maintenance steps of a program folder whose ÖSS exam of 100,000 sheets is loaded and
// evaluated (its results table and indexes in ygs.mdb), each as the program runs it: the restore
// from a backup folder, the backup copy of "Dosya Düzenleme" and the compaction of ygs.mdb.
// Beside them, measured in the same run on the same files: SQLite's online backup of the pair
// alone, that backup followed by the checks of the copies, and a plain VACUUM INTO. Last, the
// restore of a school's folder of 2,000 sheets. Each figure is the best of three rounds; a round
// leaves the folders as the user has them after a restore and a "Dosya Düzenleme", so that each
// round does the same work.
#include <sqlite3.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <array>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>

#include "admin/bakim.h"
#include "admin/dogrulama.h"
#include "admin/dosya_duzenle.h"
#include "admin/yedekten_geri_yukle.h"
#include "degerlendirme_kabugu.h"
#include "oss_sinavi.h"
#include "platform/db/database.h"
#include "reader_file.h"
#include "scoring/oss_degerlendirmesi.h"
#include "startup/bakim_adimi.h"
#include "startup/baslat.h"
#include "startup/cifti_degistir.h"
#include "startup/klasoru_hazirla.h"
#include "startup/oturum.h"
#include "startup/sikistirma.h"

namespace {

constexpr int kSheets = 100000;
constexpr int kSchoolSheets = 2000;
constexpr int kRounds = 3;

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point since) {
  return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

// A step that failed; main prints its message and exits non-zero.
struct Failure {
  QString message;
};

void Require(bool ok, const QString& message) {
  if (!ok) throw Failure{message};
}

QString In(const QString& folder, const char* name) {
  return QDir(folder).filePath(QString::fromUtf8(name));
}

double Mb(const QString& path) { return double(QFileInfo(path).size()) / 1e6; }

// --- SQLite alone --------------------------------------------------------------------------------

QString Why(sqlite3* db) { return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString(); }

// Writes the database `from` into the new file `to` (VACUUM INTO), unsynced as SQLite leaves it.
void VacuumInto(const QString& from, const QString& to) {
  sqlite3* db = nullptr;
  sqlite3_stmt* st = nullptr;
  const QByteArray file = to.toUtf8();
  bool ok = sqlite3_open_v2(from.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) ==
                SQLITE_OK &&
            sqlite3_prepare_v2(db, "VACUUM INTO ?", -1, &st, nullptr) == SQLITE_OK;
  if (ok) {
    sqlite3_bind_text(st, 1, file.constData(), int(file.size()), SQLITE_STATIC);
    ok = sqlite3_step(st) == SQLITE_DONE;
  }
  const QString why = Why(db);
  sqlite3_finalize(st);
  sqlite3_close_v2(db);
  Require(ok, QStringLiteral("VACUUM INTO %1: %2").arg(to, why));
}

void Exec(const QString& path, const char* sql) {
  sqlite3* db = nullptr;
  const bool ok = sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) ==
                      SQLITE_OK &&
                  sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
  const QString why = Why(db);
  sqlite3_close_v2(db);
  Require(ok, QStringLiteral("%1: %2: %3").arg(path, QString::fromLatin1(sql), why));
}

// SQLite's online backup alone of `from` into the existing database `to`, synced as the swap's
// copies are; both connections closed, which checkpoints a WAL destination as the swap's close
// does.
void RawBackup(const QString& from, const QString& to) {
  sqlite3 *src = nullptr, *dst = nullptr;
  bool ok =
      sqlite3_open_v2(from.toUtf8().constData(), &src, SQLITE_OPEN_READWRITE, nullptr) ==
          SQLITE_OK &&
      sqlite3_open_v2(to.toUtf8().constData(), &dst, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
      sqlite3_exec(dst, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_backup* b = ok ? sqlite3_backup_init(dst, "main", src, "main") : nullptr;
  ok = b && sqlite3_backup_step(b, -1) == SQLITE_DONE;
  if (b) ok = sqlite3_backup_finish(b) == SQLITE_OK && ok;
  const QString why = Why(dst) + QStringLiteral(" / ") + Why(src);
  ok = sqlite3_close(dst) == SQLITE_OK && ok;
  ok = sqlite3_close(src) == SQLITE_OK && ok;
  Require(ok, QStringLiteral("backup %1 -> %2: %3").arg(from, to, why));
}

void RawPairBackup(const QString& from, const QString& to) {
  for (const admin::VeritabaniDosyasi& v : admin::kVeritabanlari)
    RawBackup(In(from, v.ad), In(to, v.ad));
}

// The checks a swap asks of what it puts in place, of each file of the pair of `folder`.
void CheckPair(const QString& folder) {
  for (const admin::VeritabaniDosyasi& v : admin::kVeritabanlari) {
    db::Status status;
    const std::unique_ptr<db::Database> copy =
        db::Database::OpenSnapshot(In(folder, v.ad), &status);
    Require(copy != nullptr, status.message());
    const std::optional<QString> problem = admin::VeritabaniSorunu(*copy, In(folder, v.ad), v.tur);
    Require(!problem, problem.value_or(QString()));
  }
}

// --- The folders -----------------------------------------------------------------------------

// A program folder as the program makes it, its ÖSS exam "1" evaluated from `sheets` sheets of
// the reader file `reader`, the session closed again.
void EvaluatedFolder(const QString& folder, const QString& reader, int sheets) {
  Require(QDir().mkpath(folder), folder);
  // Without the seed files: no swap touches them.
  const db::Status made = startup::KlasoruHazirla(folder, In(folder, "yok"));
  Require(made.ok(), made.message());
  {
    QFile f(reader);
    const QByteArray bytes = bench::ReaderFile(sheets);
    Require(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size(), reader);
  }
  startup::Oturum session;
  const startup::BaslangicSonucu started = startup::Baslat(session, folder);
  Require(started.tamam, started.Mesaj());
  std::mt19937 r(7);
  Require(bench::OssSinaviYaz(*session.TabloSabit, *session.TabloCevap, r), "sabit, cevap");
  ui::ScopedScriptedDialogs dialogs;
  bench::DegerlendirmeKabugu shell(session, sinav::SinavOgesi::OSS);
  shell.baglam.SinavNoOSS = QStringLiteral("1");
  Require(bench::SureOlc(shell, dialogs, sheets, "ÖSS",
                         [&] { return scoring::OSSDegerlendir(shell, [&] { return reader; }); })
              .has_value(),
          QStringLiteral("ÖSS evaluation of %1").arg(folder));
  admin::VeritabanlariniKapat(session);
}

// What the folders hold once a user has restored and run "Dosya Düzenleme" before: the pair
// compacted, a backup folder holding its copy, the kept pair of a restore and the compaction's
// previous copies, each in the WAL mode the program's copies carry over from its files.
void UsersFolders(const QString& program, const QString& backup) {
  Require(QDir().mkpath(backup), backup);
  const std::array<startup::Degisim, 2> pair = startup::CiftAdlari(startup::Saklama::Onceki);
  for (size_t i = 0; i < pair.size(); ++i) {
    const QString live = QDir(program).filePath(pair[i].hedef);
    for (const QString& copy :
         {QDir(backup).filePath(pair[i].hedef), QDir(program).filePath(pair[i].saklanan),
          In(program, startup::kSikistirilanlar[i].yedekAdi)}) {
      VacuumInto(live, copy);
      Exec(copy, "PRAGMA journal_mode=WAL");
    }
  }
  // The pair as a restore leaves it, so that the first round writes over what the others do.
  RawPairBackup(backup, program);
}

// --- The program's steps ---------------------------------------------------------------------

// When each step of a swap was reached, in ms from its start; the swap's steps are marked by the
// maintenance hook, which the program leaves empty.
class Timeline {
 public:
  Timeline() {
    previous_ = startup::BakimKancasiKur([this](startup::BakimAdimi step, const QString& file) {
      // Each step once a swap, but a copy's half-way mark, which names the copy.
      if (const char* name = StepName(step))
        Mark(QString::fromLatin1(name) +
             (step == startup::BakimAdimi::KopyaYarisi ? QFileInfo(file).fileName() : QString()));
      return true;
    });
  }
  ~Timeline() { startup::BakimKancasiKur(previous_); }
  Timeline(const Timeline&) = delete;
  Timeline& operator=(const Timeline&) = delete;

  void Start() {
    std::lock_guard<std::mutex> lock(mutex_);
    start_ = Clock::now();
    marks_.clear();
  }
  void Mark(const QString& what) {
    std::lock_guard<std::mutex> lock(mutex_);
    marks_[what] = Ms(start_);
  }
  std::map<QString, double> Marks() {
    std::lock_guard<std::mutex> lock(mutex_);
    return marks_;
  }

 private:
  static const char* StepName(startup::BakimAdimi step) {
    switch (step) {
      case startup::BakimAdimi::KayitSonrasi:
        return "recorded";
      case startup::BakimAdimi::SaklananlarOncesi:
        return "copied";
      case startup::BakimAdimi::OncekilerKonduktan:
        return "copies committed";
      case startup::BakimAdimi::CiftArasi:
        return "first written";
      case startup::BakimAdimi::CiftSonrasi:
        return "pair written";
      case startup::BakimAdimi::KopyaYarisi:
        return "half ";
      default:
        return nullptr;
    }
  }
  std::mutex mutex_;
  Clock::time_point start_;
  std::map<QString, double> marks_;
  startup::BakimKancasi previous_;
};

// "Yedekten Geri Yükleme" once the user has said yes: the backup folder's pair into the program
// folder, each source checked as the program checks it.
void Restore(const QString& backup, const QString& program, Timeline& timeline) {
  timeline.Start();
  {
    startup::CiftiDegistirme swap(backup, program, startup::Saklama::Onceki);
    const std::optional<QString> refused = swap.Denetle(admin::kYedekGeriYuklenemedi);
    Require(!refused, refused.value_or(QString()));
    timeline.Mark(QStringLiteral("checked"));
    const startup::KopyaDenetimi programs = admin::GeriYuklemeDenetimi(backup);
    const auto check = [&](size_t i, db::Database& source) {
      const QString name = QString::fromUtf8(admin::kVeritabanlari[i].ad);
      timeline.Mark(QStringLiteral("check starts ") + name);
      std::optional<QString> problem = programs(i, source);
      timeline.Mark(QStringLiteral("check ends ") + name);
      return problem;
    };
    const startup::CiftSonucu done = swap.Degistir(admin::kGeriYukleme, check);
    Require(done.tamam, done.mesaj);
    timeline.Mark(QStringLiteral("swapped"));
  }
  timeline.Mark(QStringLiteral("end"));
}

// Where a restore's time went, from its marks; "?" for a step the swap no longer marks.
QString RestoreSteps(const std::map<QString, double>& marks) {
  const auto at = [&](const QString& what) {
    const auto it = marks.find(what);
    return it == marks.end() ? std::optional<double>() : it->second;
  };
  const auto span = [&](const QString& from, const QString& to, double times = 1) {
    const std::optional<double> a = from.isEmpty() ? 0.0 : at(from), b = at(to);
    return a && b ? QString::number(qRound(times * (*b - *a))) : QStringLiteral("?");
  };
  const std::array<startup::Degisim, 2> pair = startup::CiftAdlari(startup::Saklama::Onceki);
  const QString ygs = pair[0].hedef, dbs = pair[1].hedef;
  const QString recorded = "recorded", copied = "copied", committed = "copies committed",
                first = "first written", written = "pair written";
  // The copies of the new content, the pair's lock, the kept pair's pages and the pair's own are
  // written while the sources are checked; only the commits and the closes come after.
  return QStringLiteral(
             "restore's steps: Denetle %1, the pair's marks and the record %2, source checks (ygs "
             "%3, dbs %4) with the copies, the lock and every page beside them %5, the kept "
             "pair's commits %6, the pair's first commit %7, second commit %8, close and clean-up "
             "%9 ms")
      .arg(span(QString(), "checked"), span("checked", recorded),
           span("check starts " + ygs, "check ends " + ygs),
           span("check starts " + dbs, "check ends " + dbs), span(recorded, copied),
           span(copied, committed), span(committed, first), span(first, written),
           span(written, "end"));
}

// The backup copy of "Dosya Düzenleme" once the user has said yes, with the program's check.
void BackupCopy(const QString& program, const QString& backup) {
  startup::CiftiDegistirme swap(program, backup, startup::Saklama::Eski);
  const std::optional<QString> refused = swap.Denetle(admin::kYedekAlinamadi);
  Require(!refused, refused.value_or(QString()));
  const startup::CiftSonucu done = swap.Degistir(admin::kYedekleme, admin::YedeklemeDenetimi());
  Require(done.tamam, done.mesaj);
}

struct Best {
  double value = 1e300;
  bool Take(double ms) {
    if (ms >= value) return false;
    value = ms;
    return true;
  }
};

// Each step starts with nothing of an earlier one still being written to the disk.
template <class Step>
double Time(Step step) {
  ::sync();
  const Clock::time_point t = Clock::now();
  step();
  return Ms(t);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir dir;
  const QString program = dir.filePath(QStringLiteral("program"));
  const QString backup = dir.filePath(QStringLiteral("yedek"));
  const QString school = dir.filePath(QStringLiteral("okul"));
  const QString schoolBackup = dir.filePath(QStringLiteral("okul_yedek"));
  const QString vacuumed = dir.filePath(QStringLiteral("vacuum.mdb"));
  try {
    const Clock::time_point built = Clock::now();
    EvaluatedFolder(program, dir.filePath(QStringLiteral("oss.dat")), kSheets);
    const double evaluatedMb = Mb(In(program, "ygs.mdb"));
    UsersFolders(program, backup);
    EvaluatedFolder(school, dir.filePath(QStringLiteral("okul.dat")), kSchoolSheets);
    UsersFolders(school, schoolBackup);
    const double buildS = Ms(built) / 1e3;

    Best copyIn, copyInChecked, restore, copyOut, copyOutChecked, backupCopy, compaction, vacuum,
        schoolRestore;
    Timeline timeline;
    std::map<QString, double> restoreSteps;
    for (int round = 0; round < kRounds; ++round) {
      copyIn.Take(Time([&] { RawPairBackup(backup, program); }));
      copyInChecked.Take(Time([&] {
        RawPairBackup(backup, program);
        CheckPair(program);
      }));
      const double restored = Time([&] { Restore(backup, program, timeline); });
      if (restore.Take(restored)) restoreSteps = timeline.Marks();

      compaction.Take(Time([&] {
        const startup::SikistirmaSonucu done =
            admin::VeritabaniSikistir(program, startup::kSikistirilanlar[0]);
        Require(done.tamam, done.mesaj);
      }));
      vacuum.Take(Time([&] { VacuumInto(In(program, "ygs.mdb"), vacuumed); }));
      Require(QFile::remove(vacuumed), vacuumed);

      copyOut.Take(Time([&] { RawPairBackup(program, backup); }));
      copyOutChecked.Take(Time([&] {
        RawPairBackup(program, backup);
        CheckPair(backup);
      }));
      backupCopy.Take(Time([&] { BackupCopy(program, backup); }));
    }
    for (int round = 0; round < kRounds; ++round)
      schoolRestore.Take(Time([&] { Restore(schoolBackup, school, timeline); }));

    std::printf(
        "folder: %d ÖSS sheets evaluated (ygs.mdb %.1f MB, compacted %.1f MB), dbs.mdb "
        "%.1f MB, built in %.0f s; best of %d rounds each\n",
        kSheets, evaluatedMb, Mb(In(program, "ygs.mdb")), Mb(In(program, "dbs.mdb")), buildS,
        kRounds);
    const auto ratios = [](const char* what, double ms, double ref1, double ref2) {
      std::printf("%-34s %8.0f ms  %.2fx backup alone, %.2fx backup and checks (goal 1.2x)\n", what,
                  ms, ms / ref1, ms / ref2);
    };
    std::printf("%-34s %8.0f ms\n", "backup alone, backup -> program", copyIn.value);
    std::printf("%-34s %8.0f ms\n", "  then the copies' checks", copyInChecked.value);
    ratios("restore", restore.value, copyIn.value, copyInChecked.value);
    std::printf("  %s\n", qPrintable(RestoreSteps(restoreSteps)));
    std::printf("%-34s %8.0f ms\n", "backup alone, program -> backup", copyOut.value);
    std::printf("%-34s %8.0f ms\n", "  then the copies' checks", copyOutChecked.value);
    ratios("backup copy", backupCopy.value, copyOut.value, copyOutChecked.value);
    std::printf("%-34s %8.0f ms  %.2fx VACUUM INTO (%.0f ms)\n", "compaction of ygs.mdb",
                compaction.value, compaction.value / vacuum.value, vacuum.value);
    std::printf("%-34s %8.0f ms  (%d sheets, ygs.mdb %.1f MB; goal well under 1 s)\n",
                "school folder restore", schoolRestore.value, kSchoolSheets,
                Mb(In(school, "ygs.mdb")));
  } catch (const Failure& f) {
    std::fprintf(stderr, "failed: %s\n", qPrintable(f.message));
    return 1;
  }
  return 0;
}
