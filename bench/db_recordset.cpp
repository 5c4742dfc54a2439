// Writes 100,000 rows of a 120-field results-like table through the recordset layer
// (AddNew/Set/Update in one transaction) and walks them in index order reading every field;
// then does the same through bare prepared SQLite statements, and prints both and the ratio.
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "platform/db/database.h"
#include "platform/db/recordset.h"

namespace {

// Measures what the recordset layer costs over plain SQLite on identical data. MakeLayout fixes
// the field order and Source computes each value from its row and field number, so both sides
// write and read back the same table. Each side returns its write and walk seconds with a checksum
// over the fields it read. The main function runs both sides in several rounds, keeps the lowest
// times and prints their ratios. Differing checksums give exit code 1; a missed ratio target does
// not change the exit code.
constexpr int kRows = 100000;
// The counts also fix the column ranges: Text is 0 to 9, Integer 10 to 59, Single 60 to 99 and
// Double 100 to 119. The write and read loops on both sides rely on this order.
constexpr int kText = 10, kInteger = 50, kSingle = 40, kDouble = 20;

// The two lists run in parallel: names[col] is the name of fields[col].
struct Layout {
  std::vector<db::FieldDef> fields;
  QStringList names;
};

// Appends the groups in the order in which the loops count col, so reordering these calls would
// write values into fields of another type.
Layout MakeLayout() {
  Layout l;
  auto add = [&](const QString& prefix, int count, db::FieldType type, int size) {
    for (int i = 1; i <= count; ++i) {
      // Numbers start at 1 and are padded to two digits, giving PUAN01 to PUAN20. Both sides name
      // PUAN01 literally for their index.
      l.fields.push_back(db::FieldDef{prefix + QString::number(i).rightJustified(2, u'0'), type, size});
      l.names << l.fields.back().name;
    }
  };
  add(QStringLiteral("AD"), kText, db::FieldType::Text, 20);
  add(QStringLiteral("D"), kInteger, db::FieldType::Integer, 0);
  add(QStringLiteral("NET"), kSingle, db::FieldType::Single, 0);
  add(QStringLiteral("PUAN"), kDouble, db::FieldType::Double, 0);
  return l;
}

// The same values in both runs: texts from a pool, numbers from the row and field.
struct Source {
  std::vector<QString> pool;
  Source() {
    const char* first[] = {"Ayşe", "Mehmet", "Çiğdem", "İsmail", "Ömer", "Şule", "Ümit", "Irmak"};
    for (int i = 0; i < 997; ++i) pool.push_back(QString::fromUtf8(first[i % 8]) + u' ' + QString::number(i));
  }
  // Row 40, field 3 gives (1240 + 21) % 997 = 264, the text "Ayşe 264". The reference points into
  // the pool, so the text outlives the call.
  const QString& Text(int row, int f) const { return pool[size_t((row * 31 + f * 7) % 997)]; }
  // Stays within 0 to 29999, which fits a signed 16-bit integer.
  static int Integer(int row, int f) { return (row * 13 + f) % 30000; }
  // Yields multiples of 1/8 from 0 to 499.875, which float and double both hold exactly, so the
  // trip through a double column loses nothing.
  static float Single(int row, int f) { return float((row * 7 + f) % 4000) / 8.0f; }
  // Row 1, field 100 gives 10480819 % 500000 = 480819, so 480.819. Since 7919 shares no factor
  // with 500000, the 100,000 rows get distinct PUAN01 values and sorting by that field leaves no
  // ties.
  static double Double(int row, int f) { return double((row * 7919 + f * 104729) % 500000) / 1000.0; }
};

double Seconds(std::chrono::steady_clock::time_point from) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

struct Figures {
  double write = 0, read = 0, checksum = 0;
};

Figures ThroughRecordset(const QString& path, const Layout& l, const Source& src) {
  Figures f;
  auto database = db::Database::Create(path);
  db::TableDef def{QStringLiteral("sonuc"), l.fields, {}};
  def.Index(QStringLiteral("PUAN"), {QStringLiteral("PUAN01")});
  if (!database || !database->AppendTable(def)) std::abort();
  auto rs = database->OpenRecordset(QStringLiteral("sonuc"));
  // The clock starts once the table, its index and the recordset exist, so the write time covers
  // the rows and the commit but not the setup.
  auto t0 = std::chrono::steady_clock::now();
  database->BeginTrans();
  for (int row = 0; row < kRows; ++row) {
    rs->AddNew();
    // col runs on through all four loops while i restarts in each, so it always names the field
    // whose type the current loop handles.
    int col = 0;
    for (int i = 0; i < kText; ++i, ++col) rs->Set(l.names[col], src.Text(row, col));
    for (int i = 0; i < kInteger; ++i, ++col) rs->Set(l.names[col], Source::Integer(row, col));
    for (int i = 0; i < kSingle; ++i, ++col) rs->Set(l.names[col], Source::Single(row, col));
    for (int i = 0; i < kDouble; ++i, ++col) rs->Set(l.names[col], Source::Double(row, col));
    if (!rs->Update()) std::abort();
  }
  if (!database->CommitTrans()) std::abort();
  f.write = Seconds(t0);

  t0 = std::chrono::steady_clock::now();
  // Selecting the index counts as part of the walk time, as preparing the sorted SELECT does on
  // the bare side.
  rs->SetIndex(QStringLiteral("PUAN"));
  for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) {
    int col = 0;
    // Adding every field to the checksum puts each value to use and lets the two sides be
    // compared. A text contributes its length in UTF-16 units.
    for (int i = 0; i < kText; ++i, ++col) f.checksum += rs->Get(l.names[col]).toString().size();
    for (int i = 0; i < kInteger; ++i, ++col) f.checksum += rs->Get(l.names[col]).toInt();
    for (int i = 0; i < kSingle; ++i, ++col) f.checksum += rs->Get(l.names[col]).toFloat();
    for (int i = 0; i < kDouble; ++i, ++col) f.checksum += rs->Get(l.names[col]).toDouble();
  }
  f.read = Seconds(t0);
  return f;
}

// Aborts on any SQL error, so a failed setup statement or commit cannot end up as a timing.
void Exec(sqlite3* db, const QString& sql) {
  if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK) std::abort();
}

Figures ThroughBareSqlite(const QString& path, const Layout& l, const Source& src) {
  Figures f;
  sqlite3* db = nullptr;
  // NOMUTEX drops SQLite's locking of the connection, which then must not be used by two threads
  // at once; here a single thread uses it.
  sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  Exec(db, QStringLiteral("PRAGMA journal_mode=WAL"));
  Exec(db, QStringLiteral("PRAGMA synchronous=NORMAL"));
  // The same settings as the layer's connections.
  Exec(db, QStringLiteral("PRAGMA cache_size=-32768"));
  QStringList cols, marks;
  // One name and one placeholder per field, in layout order, so parameter col + 1 belongs to
  // column col.
  for (const db::FieldDef& d : l.fields) {
    cols << d.name;
    marks << QStringLiteral("?");
  }
  QStringList decl;
  for (const db::FieldDef& d : l.fields)
    decl << d.name + (d.type == db::FieldType::Text ? QStringLiteral(" VARCHAR(20)") : d.type == db::FieldType::Integer ? QStringLiteral(" SMALLINT") : QStringLiteral(" DOUBLE"));
  Exec(db, QStringLiteral("CREATE TABLE sonuc (%1)").arg(decl.join(u", ")));
  // Created before the rows are inserted, so the write time includes keeping the index up to date.
  Exec(db, QStringLiteral("CREATE INDEX puan ON sonuc (PUAN01)"));

  auto t0 = std::chrono::steady_clock::now();
  Exec(db, QStringLiteral("BEGIN"));
  sqlite3_stmt* ins = nullptr;
  const QByteArray insSql = QStringLiteral("INSERT INTO sonuc (%1) VALUES (%2)").arg(cols.join(u", "), marks.join(u", ")).toUtf8();
  sqlite3_prepare_v2(db, insSql.constData(), -1, &ins, nullptr);
  for (int row = 0; row < kRows; ++row) {
    int col = 0;
    for (int i = 0; i < kText; ++i, ++col) {
      const QString& s = src.Text(row, col);
      // The length is in bytes, two for each UTF-16 unit. SQLITE_STATIC makes SQLite use the
      // buffer without copying it, which holds because the pool outlives the statement.
      sqlite3_bind_text16(ins, col + 1, s.utf16(), int(s.size() * 2), SQLITE_STATIC);
    }
    for (int i = 0; i < kInteger; ++i, ++col) sqlite3_bind_int(ins, col + 1, Source::Integer(row, col));
    for (int i = 0; i < kSingle; ++i, ++col) sqlite3_bind_double(ins, col + 1, Source::Single(row, col));
    for (int i = 0; i < kDouble; ++i, ++col) sqlite3_bind_double(ins, col + 1, Source::Double(row, col));
    if (sqlite3_step(ins) != SQLITE_DONE) std::abort();
    // A statement that has been stepped must be reset before new values can be bound to it.
    sqlite3_reset(ins);
  }
  sqlite3_finalize(ins);
  Exec(db, QStringLiteral("COMMIT"));
  f.write = Seconds(t0);

  t0 = std::chrono::steady_clock::now();
  sqlite3_stmt* sel = nullptr;
  const QByteArray selSql = QStringLiteral("SELECT %1 FROM sonuc ORDER BY PUAN01").arg(cols.join(u", ")).toUtf8();
  sqlite3_prepare_v2(db, selSql.constData(), -1, &sel, nullptr);
  while (sqlite3_step(sel) == SQLITE_ROW) {
    int col = 0;
    for (int i = 0; i < kText; ++i, ++col) {
      // Result columns count from 0, unlike bind parameters. The text arrives as UTF-8 and is
      // decoded so that its size counts UTF-16 units: "Ayşe 0" is 7 bytes but 6 units.
      const QString s = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(sel, col)), sqlite3_column_bytes(sel, col));
      f.checksum += s.size();
    }
    for (int i = 0; i < kInteger; ++i, ++col) f.checksum += sqlite3_column_int(sel, col);
    // Narrowed to float to match the toFloat of the recordset walk.
    for (int i = 0; i < kSingle; ++i, ++col) f.checksum += float(sqlite3_column_double(sel, col));
    for (int i = 0; i < kDouble; ++i, ++col) f.checksum += sqlite3_column_double(sel, col);
  }
  sqlite3_finalize(sel);
  f.read = Seconds(t0);
  // sqlite3_close refuses to close while statements are open, so both are finalized before this
  // point.
  sqlite3_close(db);
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/sinav-bench-XXXXXX"));
  const Layout layout = MakeLayout();
  const Source src;
  // Rounds alternate between the two sides and the best of each counts, so that neither side
  // gains from a warmed machine or loses to a busy one.
  constexpr int kRounds = 3;
  Figures ours, bare;
  // Larger than any real run, so the first round replaces these values.
  ours.write = ours.read = bare.write = bare.read = 1e9;
  for (int round = 0; round < kRounds; ++round) {
    const Figures b = ThroughBareSqlite(dir.filePath(QStringLiteral("bare%1.db").arg(round)), layout, src);
    const Figures o = ThroughRecordset(dir.filePath(QStringLiteral("recordset%1.db").arg(round)), layout, src);
    // Write and read minima are kept separately, so the printed total may combine two different
    // rounds.
    bare.write = std::min(bare.write, b.write);
    bare.read = std::min(bare.read, b.read);
    bare.checksum = b.checksum;
    ours.write = std::min(ours.write, o.write);
    ours.read = std::min(ours.read, o.read);
    ours.checksum = o.checksum;
    QFile::remove(dir.filePath(QStringLiteral("bare%1.db").arg(round)));
    QFile::remove(dir.filePath(QStringLiteral("recordset%1.db").arg(round)));
  }
  std::printf("%d rows x %d fields (Text %d, Integer %d, Single %d, Double %d)\n", kRows, int(layout.fields.size()),
              kText, kInteger, kSingle, kDouble);
  std::printf("%-28s %10s %10s %10s\n", "", "write s", "walk s", "total s");
  std::printf("%-28s %10.3f %10.3f %10.3f\n", "recordset (AddNew/Set/Get)", ours.write, ours.read, ours.write + ours.read);
  std::printf("%-28s %10.3f %10.3f %10.3f   (best of %d rounds each)\n", "bare prepared statements",
              bare.write, bare.read, bare.write + bare.read, kRounds);
  std::printf("%-28s %10.2f %10.2f %10.2f   (target: within 2.00)\n", "ratio", ours.write / bare.write,
              ours.read / bare.read, (ours.write + ours.read) / (bare.write + bare.read));
  // The comparison is exact although sums of thousandths are rounded. It works because both sides
  // add the same values in the same row and field order.
  if (ours.checksum != bare.checksum) {
    std::printf("checksums differ: %.3f vs %.3f\n", ours.checksum, bare.checksum);
    return 1;
  }
  return 0;
}
