/*
 * Opens, creates, reads and restructures SQLite databases that describe their own tables in two
 * catalogue tables, one for fields and one for indexes. An opened connection is configured or
 * given a snapshot, checked for both catalogues, and only then wrapped in a Database and entered
 * in a process-wide registry. Methods that need the catalogue first call CheckSchema, which
 * reloads it into memory when SQLite's schema version differs from the one last seen. Schema edits
 * validate against that copy, then run SQL and catalogue rows together under Atomically. Reads may
 * be pinned to one view of the file, so Unpin has to come before a transaction step or a look at
 * what others have committed.
 */
#include "platform/db/database.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>
#include <map>
#include <mutex>

#include "platform/db/internal/allocating_vfs.h"
#include "platform/db/internal/database_impl.h"
#include "platform/db/internal/files.h"
#include "platform/db/internal/recordset_impl.h"
#include "platform/db/internal/statement.h"
#include "platform/db/internal/values.h"

namespace db {

using detail::OpenError;
using detail::ResetGuard;
using detail::SqliteError;
using detail::Statement;
using detail::TableEntry;
using detail::TableState;

namespace {

// Folds A to Z alone, by adding 32 ('A' is 65, 'a' is 97), so that the result depends on no locale
// and letters such as İ or Ş stay as they are. LoadCatalogue uses it for map keys.
QString AsciiLower(const QString& s) {
  QString out = s;
  for (QChar& c : out)
    if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + 32);
  return out;
}

// Keeps a caller's table from taking the name of a catalogue or a name in SQLite's own namespace.
// The prefix is compared over 7 characters, the length of "sqlite_", so the number and the literal
// must change together.
bool Reserved(const QString& name) {
  return SameName(name, QString::fromLatin1(detail::kFieldCatalogue)) ||
         SameName(name, QString::fromLatin1(detail::kIndexCatalogue)) ||
         SameName(name.left(7), QStringLiteral("sqlite_"));
}

// Vets a field before any SQL is run for it. The size matters for text alone: 1 and 255 pass, 0
// and 256 do not, and for other types it is ignored here and stored as 0 by InsertFieldRow. A zero
// default is refused for text and dates, which leaves it to the three number types.
Status CheckField(const FieldDef& f) {
  if (!ValidTableName(f.name))
    return Status::Error(QStringLiteral("Geçersiz alan adı: %1").arg(f.name));
  switch (f.type) {
    case FieldType::Text:
      if (f.size < 1 || f.size > 255)
        return Status::Error(
            QStringLiteral("%1 metin alanının boyu 1 ile 255 arasında olmalı.").arg(f.name));
      if (f.defaultZero)
        return Status::Error(QStringLiteral("%1 metin alanı sıfırla başlayamaz.").arg(f.name));
      break;
    case FieldType::Integer:
    case FieldType::Single:
    case FieldType::Double:
    case FieldType::DateTime:
      break;
    default:
      return Status::Error(QStringLiteral("%1 alanının türü bilinmiyor.").arg(f.name));
  }
  if (f.type == FieldType::DateTime && f.defaultZero)
    return Status::Error(QStringLiteral("%1 tarih alanı sıfırla başlayamaz.").arg(f.name));
  return Status::Ok();
}

// The index may name only fields found in `fields`: AppendTable passes those of the table about to
// be made, AppendIndex those already catalogued. The limit is 10 fields, so 10 pass and 11 do not.
Status CheckIndex(const std::vector<FieldDef>& fields, const IndexDef& index) {
  if (!ValidTableName(index.name))
    return Status::Error(QStringLiteral("Geçersiz dizin adı: %1").arg(index.name));
  if (index.fields.isEmpty() || index.fields.size() > 10)
    return Status::Error(
        QStringLiteral("%1 dizininde 1 ile 10 arası alan olmalı.").arg(index.name));
  for (const QString& name : index.fields) {
    if (std::none_of(fields.begin(), fields.end(),
                     [&](const FieldDef& f) { return SameName(f.name, name); }))
      return Status::Error(QStringLiteral("%1 dizininin alanı yok: %2").arg(index.name, name));
  }
  return Status::Ok();
}

// SQLite keeps index names in one namespace for the whole database, while here they need to be
// unique only within their table; the SQLite name is therefore built from both. InsertIndexRows
// stores the same name, so both must go on using SqliteIndexName. The index is not UNIQUE: rows
// with equal keys are accepted.
QString CreateIndexSql(const QString& table, const IndexDef& index) {
  QStringList cols;
  for (const QString& f : index.fields) cols << QuoteIdentifier(f);
  return QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
      .arg(QuoteIdentifier(detail::SqliteIndexName(table, index.name)), QuoteIdentifier(table),
           cols.join(u", "));
}

// Takes several statements separated by semicolons. sqlite3_exec stops at the first that fails,
// and those before it stay done unless a surrounding transaction or savepoint is rolled back.
Status RunSql(sqlite3* db, const QString& sql) {
  const QByteArray utf8 = sql.toUtf8();
  if (sqlite3_exec(db, utf8.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
    return Status::Error(SqliteError(db));
  return Status::Ok();
}

// The row's id is left for SQLite to assign, one above the highest in the table, and LoadCatalogue
// orders fields by it. Fields must therefore be inserted in the order they are to be listed in.
Status InsertFieldRow(sqlite3* db, const QString& table, int pos, const FieldDef& f) {
  Statement st;
  if (Status s = st.Prepare(
          db,
          QStringLiteral("INSERT INTO %1 (tbl, pos, name, type, size, allow_zero, default_zero) "
                         "VALUES (?, ?, ?, ?, ?, ?, ?)")
              .arg(QuoteIdentifier(QString::fromLatin1(detail::kFieldCatalogue))));
      !s)
    return s;
  // Bound as SQLITE_STATIC, the bytes are not copied by SQLite, so these arrays have to live until
  // the step below is done.
  const QByteArray t = table.toUtf8(), n = f.name.toUtf8();
  sqlite3_bind_text(st.get(), 1, t.constData(), int(t.size()), SQLITE_STATIC);
  sqlite3_bind_int(st.get(), 2, pos);
  sqlite3_bind_text(st.get(), 3, n.constData(), int(n.size()), SQLITE_STATIC);
  sqlite3_bind_int(st.get(), 4, int(f.type));
  sqlite3_bind_int(st.get(), 5, f.type == FieldType::Text ? f.size : 0);
  sqlite3_bind_int(st.get(), 6, f.allowZeroLength ? 1 : 0);
  sqlite3_bind_int(st.get(), 7, f.defaultZero ? 1 : 0);
  if (sqlite3_step(st.get()) != SQLITE_DONE) return Status::Error(SqliteError(db));
  return Status::Ok();
}

// Writes one row for each field of the index: an index over two fields gives two rows with the
// same name and with pos 0 and 1. LoadCatalogue joins them again by name, in the order of their
// ids.
Status InsertIndexRows(sqlite3* db, const QString& table, const IndexDef& index) {
  Statement st;
  if (Status s = st.Prepare(
          db, QStringLiteral(
                  "INSERT INTO %1 (tbl, name, sqlite_name, pos, field) VALUES (?, ?, ?, ?, ?)")
                  .arg(QuoteIdentifier(QString::fromLatin1(detail::kIndexCatalogue))));
      !s)
    return s;
  const QByteArray t = table.toUtf8(), n = index.name.toUtf8(),
                   sn = detail::SqliteIndexName(table, index.name).toUtf8();
  for (int i = 0; i < index.fields.size(); ++i) {
    const QByteArray f = index.fields[i].toUtf8();
    sqlite3_bind_text(st.get(), 1, t.constData(), int(t.size()), SQLITE_STATIC);
    sqlite3_bind_text(st.get(), 2, n.constData(), int(n.size()), SQLITE_STATIC);
    sqlite3_bind_text(st.get(), 3, sn.constData(), int(sn.size()), SQLITE_STATIC);
    sqlite3_bind_int(st.get(), 4, i);
    sqlite3_bind_text(st.get(), 5, f.constData(), int(f.size()), SQLITE_STATIC);
    if (sqlite3_step(st.get()) != SQLITE_DONE) return Status::Error(SqliteError(db));
    // SQLite refuses new bindings on a statement that has been stepped and not reset, so without
    // this the second field could not be bound.
    sqlite3_reset(st.get());
  }
  return Status::Ok();
}

// Settings every connection runs with: WAL so that readers and the writer do not block each
// other, and a wait instead of an immediate failure when another connection holds the lock.
Status Configure(sqlite3* db) {
  // Set before the journal mode is touched, since a switch to WAL can itself have to wait for
  // another connection's lock.
  sqlite3_busy_timeout(db, 5000);
  sqlite3_extended_result_codes(db, 1);
  // A double-quoted name SQLite cannot find must fail, not read as a text of that name: a
  // column dropped by another tool would otherwise read "dy" as the value 'dy'.
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
  Statement st;
  if (Status s = st.Prepare(db, QStringLiteral("PRAGMA journal_mode=WAL")); !s) return s;
  if (sqlite3_step(st.get()) != SQLITE_ROW) return Status::Error(SqliteError(db));
  const QString mode =
      QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0)));
  // The mode has been copied into a QString by now; the pointer SQLite gave for it does not
  // outlive the statement.
  st.Finalize();
  if (mode.compare(u"wal", Qt::CaseInsensitive) != 0)
    return Status::Error(QStringLiteral("Veritabanı WAL kipine geçemedi."));
  // A results table of a large institution is tens of megabytes; keep its pages at hand.
  return RunSql(db, QStringLiteral("PRAGMA synchronous=NORMAL; PRAGMA cache_size=-32768"));
}

// A caller that passes no status still gets its nullptr from the opening function; only the reason
// is lost.
bool Fail(Status* status, const QString& message) {
  if (status) *status = Status::Error(message);
  return false;
}

}  // namespace

// --- Impl ----------------------------------------------------------------------------------------

Database::Impl::~Impl() {
  // The pinned statement goes first, as it holds a read open. The loop runs over a copy of the
  // list, so that it holds whatever Detach does to `recordsets`. The functions that open a
  // connection rely on this destructor too: on an early return it closes the handle, which SQLite
  // may hand out even when opening fails. If a statement is still unfinalized, sqlite3_close_v2
  // puts off the real close until it is gone.
  pin.Finalize();
  for (Recordset::Impl* rs : std::vector<Recordset::Impl*>(recordsets)) rs->Detach();
  recordsets.clear();
  if (db) sqlite3_close_v2(db);
}

// Keeps one read transaction open by leaving a SELECT standing on its first row, so that the reads
// that follow see the same state of the file. Inside a transaction of ours the view is held
// already, so nothing is done. A failure is not reported: `pinned` stays false and reads go on
// without a shared view.
void Database::Impl::Pin() {
  if (pinned || depth > 0 || !db) return;
  if (!pin.prepared() && !pin.Prepare(db, QStringLiteral("SELECT 1 FROM sqlite_master"))) return;
  if (sqlite3_step(pin.get()) == SQLITE_ROW)
    pinned = true;
  else
    pin.Reset();
}

void Database::Impl::Unpin() {
  if (standing > 0)
    for (Recordset::Impl* rs : recordsets) rs->DropAhead();
  if (!pinned) return;
  pin.Reset();
  pinned = false;
}

// The pointer leads into `tables`, which LoadCatalogue replaces whole. It is good only until the
// next reload, which is why the schema edits copy the names they need before they call Atomically.
TableEntry* Database::Impl::Find(const QString& table) {
  for (TableEntry& t : tables)
    if (SameName(t.def.name, table)) return &t;
  return nullptr;
}

Status Database::Impl::Exec(const char* sql) { return RunSql(db, QString::fromUtf8(sql)); }

// Runs `body` inside a savepoint, so that SQL on the table and the rows describing it take effect
// together or not at all. With no transaction open the savepoint starts one and its release
// commits; inside BeginTrans it is one more level, and the outer transaction can still undo it.
// `body` must not begin or end a transaction of its own.
template <typename F>
Status Database::Impl::Atomically(F&& body) {
  Unpin();
  if (Status s = Exec("SAVEPOINT schema_change"); !s) return s;
  Status result = body();
  if (result) {
    result = Exec("RELEASE schema_change");
    // Releasing the outermost savepoint is a commit and can fail as one, with the savepoint still
    // standing. ROLLBACK TO undoes the work but keeps the savepoint on SQLite's stack; the RELEASE
    // after it takes it off, here as in the branch below.
    if (!result) {
      Exec("ROLLBACK TO schema_change");
      Exec("RELEASE schema_change");
    }
  } else {
    Exec("ROLLBACK TO schema_change");
    Exec("RELEASE schema_change");
  }
  // Whatever happened, the catalogue in memory follows the file.
  schemaVersion = -1;
  // A failed reload is reported only when the change itself went through; otherwise the first
  // reason is the one returned.
  if (Status s = CheckSchema(); !s && result) return s;
  return result;
}

// SQLite raises schema_version with each schema change, whichever connection makes it, so
// comparing one number tells whether the catalogue must be read again. If 12 is remembered and 13
// is read, it is reloaded; if 12 is read, nothing more happens. This works because the schema
// edits here write catalogue rows only along with a CREATE, DROP or ALTER, which moves the number.
Status Database::Impl::CheckSchema() {
  Unpin();
  Statement st;
  if (Status s = st.Prepare(db, QStringLiteral("PRAGMA schema_version")); !s) return s;
  if (sqlite3_step(st.get()) != SQLITE_ROW) return Status::Error(SqliteError(db));
  const int version = sqlite3_column_int(st.get(), 0);
  if (version == schemaVersion) return Status::Ok();
  st.Finalize();
  // The new version is remembered only after a successful load, so that a failed one is tried
  // again at the next call.
  if (Status s = LoadCatalogue(); !s) return s;
  schemaVersion = version;
  return Status::Ok();
}

// Builds the new list aside and swaps it in last: an error while reading either catalogue returns
// before `tables` or a TableState has been touched.
Status Database::Impl::LoadCatalogue() {
  // TableState is shared with whoever holds a pointer to it, so a table that is still there must
  // keep the same object across the reload. It is found again by its lowercased name.
  std::map<QString, std::shared_ptr<TableState>> oldStates;
  for (TableEntry& t : tables) oldStates[AsciiLower(t.def.name)] = t.state;
  std::vector<TableEntry> loaded;
  // Finds the table's entry or adds one. The reference it returns holds only until the next call,
  // since push_back may move the vector's contents.
  auto entryFor = [&](const QString& table) -> TableEntry& {
    for (TableEntry& t : loaded)
      if (SameName(t.def.name, table)) return t;
    loaded.push_back(TableEntry{TableDef{table, {}, {}}, nullptr});
    return loaded.back();
  };

  Statement st;
  if (Status s = st.Prepare(
          db, QStringLiteral("SELECT tbl, name, type, size, allow_zero, default_zero FROM %1 "
                             "ORDER BY id")
                  .arg(QuoteIdentifier(QString::fromLatin1(detail::kFieldCatalogue))));
      !s)
    return s;
  int rc;
  // Field rows are written in creation order, so the order of ids is the order of Fields(i).
  while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
    auto text = [&](int c) {
      return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), c)),
                               sqlite3_column_bytes(st.get(), c));
    };
    FieldDef f;
    f.name = text(1);
    f.type = FieldType(sqlite3_column_int(st.get(), 2));
    f.size = sqlite3_column_int(st.get(), 3);
    f.allowZeroLength = sqlite3_column_int(st.get(), 4) != 0;
    f.defaultZero = sqlite3_column_int(st.get(), 5) != 0;
    entryFor(text(0)).def.fields.push_back(f);
  }
  if (rc != SQLITE_DONE) return Status::Error(SqliteError(db));
  st.Finalize();

  if (Status s =
          st.Prepare(db, QStringLiteral("SELECT tbl, name, field FROM %1 ORDER BY id")
                             .arg(QuoteIdentifier(QString::fromLatin1(detail::kIndexCatalogue))));
      !s)
    return s;
  while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
    auto text = [&](int c) {
      return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), c)),
                               sqlite3_column_bytes(st.get(), c));
    };
    // Rows of one index are gathered under its name: (T, ix, A) followed by (T, ix, B) gives a
    // single index ix with the fields A, B. The order by id keeps the fields in index order.
    TableEntry& t = entryFor(text(0));
    const QString name = text(1);
    auto it = std::find_if(t.def.indexes.begin(), t.def.indexes.end(),
                           [&](const IndexDef& i) { return SameName(i.name, name); });
    if (it == t.def.indexes.end()) {
      t.def.indexes.push_back(IndexDef{name, {}});
      it = t.def.indexes.end() - 1;
    }
    it->fields << text(2);
  }
  if (rc != SQLITE_DONE) return Status::Error(SqliteError(db));

  // States that are taken over leave `oldStates`, so what remains there afterwards belongs to
  // tables that are gone. `schema` goes up for every table in the new list, whether its own fields
  // changed or not.
  for (TableEntry& t : loaded) {
    auto old = oldStates.find(AsciiLower(t.def.name));
    if (old != oldStates.end()) {
      t.state = old->second;
      oldStates.erase(old);
    } else {
      t.state = std::make_shared<TableState>();
    }
    ++t.state->schema;
    // Counters of fields already known keep their place and value, and new ones start at 0: going
    // from 4 fields to 5 adds only the fifth.
    t.state->fieldEdits.resize(t.def.fields.size(), 0);
  }
  // The object may outlive its table through the shared pointer; the flag tells a holder that the
  // table no longer exists.
  for (auto& [name, state] : oldStates) state->dropped = true;
  tables = std::move(loaded);
  return Status::Ok();
}

// Used after a rollback, when it is not known which rows were undone. Raising the counters makes
// any value noted earlier differ from the current one, for each table in the catalogue.
void Database::Impl::ForgetAll() {
  ++rollbackEpoch;
  for (TableEntry& t : tables) {
    ++t.state->rows;
    ++t.state->data;
  }
}

// --- Database ------------------------------------------------------------------------------------

namespace {

// Every open Database of the process, for OpenConnections.
std::mutex& RegistryMutex() {
  // A local static is built at its first use, in a way C++ makes safe between threads, so this
  // does not depend on the order in which source files are initialised. The registry below may be
  // touched only while this mutex is held.
  static std::mutex m;
  return m;
}
std::vector<const Database::Impl*>& Registry() {
  static std::vector<const Database::Impl*> open;
  return open;
}

}  // namespace

// Reached only after the checks of Open, OpenSnapshot or Create have passed, so a failed opening
// is never counted. The path is resolved once, while the file is there, because a later change of
// name or link must not alter what this connection is counted under.
Database::Database(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
  impl_->canonicalPath = QFileInfo(impl_->path).canonicalFilePath();
  const std::lock_guard<std::mutex> lock(RegistryMutex());
  Registry().push_back(impl_.get());
}

// The body runs before impl_ is destroyed, so the registry never holds a pointer to an Impl that
// is gone. The connection itself closes after the body, outside the lock.
Database::~Database() {
  const std::lock_guard<std::mutex> lock(RegistryMutex());
  std::vector<const Impl*>& open = Registry();
  open.erase(std::remove(open.begin(), open.end(), impl_.get()), open.end());
}

// Counts Database objects of this process alone, by resolved path, so a link and the file it
// points to count as one. The bare lock connection in OpenSnapshots is not among them.
int Database::OpenConnections(const QString& path) {
  const QString canonical = QFileInfo(path).canonicalFilePath();
  // A file that does not exist resolves to an empty path; without this it would match an entry
  // whose own path had resolved to nothing.
  if (canonical.isEmpty()) return 0;
  const std::lock_guard<std::mutex> lock(RegistryMutex());
  const std::vector<const Impl*>& open = Registry();
  return int(std::count_if(open.begin(), open.end(),
                           [&](const Impl* i) { return i->canonicalPath == canonical; }));
}

namespace {

// Whether the connection's file is one of the program's databases: a SQLite file without our
// catalogue is not. Fails with the reason, naming the file.
Status CheckCatalogue(sqlite3* db, const QString& path) {
  // Both catalogue tables must be present, hence the count of exactly 2. A failed step is a
  // different matter, a lock or a file that is no database for instance, and is reported with
  // SQLite's reason instead of as a foreign file.
  Statement st;
  if (Status s = st.Prepare(
          db, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND "
                             "name IN (?, ?)"));
      !s)
    return s;
  sqlite3_bind_text(st.get(), 1, detail::kFieldCatalogue, -1, SQLITE_STATIC);
  sqlite3_bind_text(st.get(), 2, detail::kIndexCatalogue, -1, SQLITE_STATIC);
  const int rc = sqlite3_step(st.get());
  if (rc != SQLITE_ROW && rc != SQLITE_DONE)
    return Status::Error(
        QStringLiteral("Veritabanı açılamadı: %1 (%2)").arg(path, SqliteError(db)));
  if (rc != SQLITE_ROW || sqlite3_column_int(st.get(), 0) != 2)
    return Status::Error(QStringLiteral("Dosya bu programın veritabanı değil: %1").arg(path));
  return Status::Ok();
}

// lstat does not follow links, so a link counts as present even when its target is missing.
bool Exists(const QString& path) {
  struct stat info {};
  return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

// How a copy's source is opened: read and write where its folder can be written, so that SQLite
// applies what a journal beside it holds; read-only where it cannot. A file with no journal beside
// it on a drive nobody can write is immutable, which SQLite then reads without a -shm of its own.
// On such a drive a -wal without its -shm cannot be read, so its rows would be missed.
Status SnapshotMode(const QString& path, int* flags, QByteArray* name) {
  const QByteArray file = QFile::encodeName(path);
  *flags = SQLITE_OPEN_NOMUTEX;
  if (detail::FolderWritable(path)) {
    *flags |= SQLITE_OPEN_READWRITE;
    *name = path.toUtf8();
    return Status::Ok();
  }
  *flags |= SQLITE_OPEN_READONLY;
  // From here the folder cannot be written. A -wal with its -shm is opened plainly read-only, a
  // -wal alone is refused, and a file with neither of them nor a -journal is opened as immutable.
  // A lone -shm or a -journal also gets the plain read-only opening, in which SQLite looks at the
  // journal itself.
  const bool wal = Exists(path + QStringLiteral("-wal")),
             shm = Exists(path + QStringLiteral("-shm"));
  if (wal && !shm)
    return Status::Error(
        QStringLiteral("%1-wal günlüğü okunamıyor: yanında -shm dosyası yok ve klasöre "
                       "yazılamıyor")
            .arg(path));
  *name = path.toUtf8();
  // Immutable makes SQLite skip locks and ignore journals, so it is chosen only when nothing lies
  // beside the file. The name has to be a URI to carry the parameter, and the encoding matters: a
  // file called a?b.db becomes a%3Fb.db, where a bare ? would end the path.
  if (!wal && !shm && !Exists(path + QStringLiteral("-journal"))) {
    *flags |= SQLITE_OPEN_URI;
    *name = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded() + "?immutable=1";
  }
  return Status::Ok();
}

}  // namespace

// Opens an existing file for reading and writing, never creating one. Each step rests on the one
// before: the settings come before the first schema read, and the catalogue check before
// CheckSchema, which could only fail with a "no such table" on a file without catalogues.
std::unique_ptr<Database> Database::Open(const QString& path, Status* status) {
  const QFileInfo info(path);
  if (!info.exists() || !info.isFile()) {
    Fail(status, QStringLiteral("Veritabanı dosyası bulunamadı: %1").arg(path));
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  impl->path = path;
  const QByteArray file = path.toUtf8();
  // SQLite picks the VFS when a connection is opened, so this has to precede sqlite3_open_v2 here
  // and in the other functions that open one.
  detail::InstallAllocatingVfs();
  if (sqlite3_open_v2(file.constData(), &impl->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                      nullptr) != SQLITE_OK) {
    Fail(status,
         QStringLiteral("Veritabanı açılamadı: %1 (%2)").arg(path, OpenError(impl->db, path)));
    return nullptr;
  }
  // sqlite3_errcode is SQLITE_OK when no call failed and Configure merely found a mode other than
  // WAL; its own message is then the only reason there is.
  if (Status s = Configure(impl->db); !s) {
    // The engine's reason alone: the statement it failed on tells the user nothing.
    const QString neden =
        sqlite3_errcode(impl->db) != SQLITE_OK ? SqliteError(impl->db) : s.message();
    Fail(status, QStringLiteral("Veritabanı açılamadı: %1 (%2)").arg(path, neden));
    return nullptr;
  }
  if (Status s = CheckCatalogue(impl->db, path); !s) {
    Fail(status, s.message());
    return nullptr;
  }
  if (Status s = impl->CheckSchema(); !s) {
    Fail(status, QStringLiteral("Veritabanı okunamadı: %1 (%2)").arg(path, s.message()));
    return nullptr;
  }
  if (status) *status = Status::Ok();
  return std::unique_ptr<Database>(new Database(std::move(impl)));
}

// Leaves out Configure, so that opening a source to copy does not change its journal mode. The
// BEGIN below stays open as long as the Database does, which is what keeps its reads on one
// snapshot. `depth` does not count it: BeginTrans or CompactTo on such a Database gets an error
// from SQLite, since a BEGIN and a VACUUM are both refused inside a transaction.
std::unique_ptr<Database> Database::OpenSnapshot(const QString& path, Status* status) {
  const QFileInfo info(path);
  if (!info.exists() || !info.isFile()) {
    Fail(status, QStringLiteral("Veritabanı dosyası bulunamadı: %1").arg(path));
    return nullptr;
  }
  int flags = 0;
  QByteArray name;
  if (Status s = SnapshotMode(path, &flags, &name); !s) {
    Fail(status, QStringLiteral("Veritabanı okunamadı: %1").arg(s.message()));
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  impl->path = path;
  const auto failed = [&](const QString& reason) {
    Fail(status, QStringLiteral("Veritabanı açılamadı: %1 (%2)").arg(path, reason));
    return nullptr;
  };
  detail::InstallAllocatingVfs();
  if (sqlite3_open_v2(name.constData(), &impl->db, flags, nullptr) != SQLITE_OK)
    return failed(OpenError(impl->db, path));
  // The wait must be in place before the first read below, which may meet another program's lock.
  sqlite3_busy_timeout(impl->db, 5000);
  sqlite3_extended_result_codes(impl->db, 1);
  sqlite3_db_config(impl->db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
  sqlite3_db_config(impl->db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
  // A whole file is read through it (a consistency check reads every page of every index): the
  // cache the program's own connections have.
  RunSql(impl->db, QStringLiteral("PRAGMA cache_size=-32768"));
  // The first read inside the transaction takes the snapshot; a hot journal is rolled back, or
  // refused where it cannot be, right there.
  if (!impl->Exec("BEGIN") || !impl->Exec("SELECT count(*) FROM sqlite_master"))
    return failed(SqliteError(impl->db));
  if (Status s = CheckCatalogue(impl->db, path); !s) {
    Fail(status, s.message());
    return nullptr;
  }
  // CheckSchema calls Unpin, but that ends only a pinned statement; the transaction begun above
  // and its snapshot stay.
  if (Status s = impl->CheckSchema(); !s) return failed(s.message());
  if (status) *status = Status::Ok();
  return std::unique_ptr<Database>(new Database(std::move(impl)));
}

std::unique_ptr<Database> Database::Create(const QString& path, Status* status) {
  if (QFileInfo::exists(path)) {
    Fail(status, QStringLiteral("Dosya zaten var: %1").arg(path));
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  impl->path = path;
  const QByteArray file = path.toUtf8();
  detail::InstallAllocatingVfs();
  if (sqlite3_open_v2(
          file.constData(), &impl->db,
          SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXCLUSIVE | SQLITE_OPEN_NOMUTEX,
          nullptr) != SQLITE_OK) {
    Fail(status,
         QStringLiteral("Veritabanı oluşturulamadı: %1 (%2)").arg(path, OpenError(impl->db, path)));
    return nullptr;
  }
  Status s = Configure(impl->db);
  // Each step runs only if the one before it went well. The id column is SQLite's rowid under a
  // name, which a VACUUM keeps as it is; the order of fields and of index columns rests on it.
  if (s)
    s = RunSql(
        impl->db,
        QStringLiteral(
            "CREATE TABLE %1 (id INTEGER PRIMARY KEY, tbl TEXT NOT NULL, pos INTEGER NOT NULL, "
            "name TEXT NOT NULL, type INTEGER NOT NULL, size INTEGER NOT NULL, "
            "allow_zero INTEGER NOT NULL, default_zero INTEGER NOT NULL);"
            "CREATE TABLE %2 (id INTEGER PRIMARY KEY, tbl TEXT NOT NULL, name TEXT NOT NULL, "
            "sqlite_name TEXT NOT NULL, pos INTEGER NOT NULL, field TEXT NOT NULL);")
            .arg(QuoteIdentifier(QString::fromLatin1(detail::kFieldCatalogue)),
                 QuoteIdentifier(QString::fromLatin1(detail::kIndexCatalogue))));
  if (s) s = impl->CheckSchema();
  if (!s) {
    Fail(status, QStringLiteral("Veritabanı oluşturulamadı: %1 (%2)").arg(path, s.message()));
    return nullptr;
  }
  if (status) *status = Status::Ok();
  return std::unique_ptr<Database>(new Database(std::move(impl)));
}

// Opens `count` snapshots of the same commit, or none. Opened one by one without a lock, the
// second could already see a commit the first does not. The write lock stops writers only; in WAL
// mode, and outside it as long as nobody is committing, readers can still open.
std::vector<std::unique_ptr<Database>> Database::OpenSnapshots(const QString& path, int count,
                                                               Status* status) {
  std::vector<std::unique_ptr<Database>> snapshots;
  // Nobody commits while this holds the write lock; where the folder cannot be written, nobody can.
  sqlite3* lock = nullptr;
  const bool writable = detail::FolderWritable(path);
  // For a path that is no plain file no lock is taken, and OpenSnapshot reports the reason.
  if (writable && QFileInfo(path).isFile()) {
    detail::InstallAllocatingVfs();
    // The comma expression sets the wait only once the opening has succeeded, and its value is the
    // result of BEGIN IMMEDIATE. Either failure ends in the same branch, where the handle must
    // still be closed.
    if (sqlite3_open_v2(path.toUtf8().constData(), &lock,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK ||
        (sqlite3_busy_timeout(lock, 5000),
         sqlite3_exec(lock, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr)) != SQLITE_OK) {
      Fail(status,
           QStringLiteral("Veritabanı açılamadı: %1 (%2)").arg(path, OpenError(lock, path)));
      sqlite3_close_v2(lock);
      return snapshots;
    }
  }
  for (int i = 0; i < count; ++i) {
    std::unique_ptr<Database> snapshot = OpenSnapshot(path, status);
    if (!snapshot) {
      // The snapshots opened so far are closed, so that the caller never gets fewer than it asked
      // for; `status` keeps the reason from OpenSnapshot.
      snapshots.clear();
      break;
    }
    snapshots.push_back(std::move(snapshot));
  }
  // Nothing was written under the lock, so a rollback only lets it go. Closing a null handle, when
  // no lock was taken, does nothing.
  if (lock) sqlite3_exec(lock, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close_v2(lock);
  return snapshots;
}

const QString& Database::Path() const { return impl_->path; }
sqlite3* Database::handle() const { return impl_->db; }

// Hands each record to `row` in rowid order, as texts lined up with `fields`. The vector is reused
// from record to record, so `row` must copy what it wants to keep. It must also not cause a
// catalogue reload on this Database, since `defs` points into the catalogue in memory.
Status Database::ReadTexts(const QString& table, const QStringList& fields,
                           const std::function<bool(const std::vector<QString>&)>& row) {
  if (Status s = impl_->CheckSchema(); !s) return s;
  const TableEntry* t = impl_->Find(table);
  if (!t) return Status::Error(QStringLiteral("Tablo bulunamadı: %1").arg(table));
  // Only the fields the table has are selected; the others stay null strings.
  std::vector<const FieldDef*> defs;
  std::vector<size_t> targets;
  QStringList columns;
  // `defs` and `targets` run in step with the selected columns. Asked for A, X, B of a table that
  // has only A and B, it selects two columns with targets 0 and 2, and texts[1] is never written.
  for (qsizetype i = 0; i < fields.size(); ++i) {
    const auto f = std::find_if(t->def.fields.begin(), t->def.fields.end(),
                                [&](const FieldDef& d) { return SameName(d.name, fields[i]); });
    if (f == t->def.fields.end()) continue;
    defs.push_back(&*f);
    targets.push_back(size_t(i));
    columns << QuoteIdentifier(f->name);
  }
  std::vector<QString> texts(size_t(fields.size()));
  Statement st;
  // With none of the fields present the records still have to be walked, so that `row` is called
  // once for each; the rowid is selected only to have something to step over.
  if (!columns.isEmpty()) {
    if (Status s =
            st.Prepare(impl_->db, QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                                      .arg(columns.join(u", "), QuoteIdentifier(t->def.name)));
        !s)
      return s;
  } else if (Status s = st.Prepare(impl_->db, QStringLiteral("SELECT rowid FROM %1 ORDER BY rowid")
                                                  .arg(QuoteIdentifier(t->def.name)));
             !s) {
    return s;
  }
  int rc;
  while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
    for (size_t c = 0; c < defs.size(); ++c)
      detail::ReadTextInto(st.get(), int(c), *defs[c], &texts[targets[c]]);
    // A false from `row` ends the reading early and counts as success.
    if (!row(texts)) return Status::Ok();
  }
  if (rc != SQLITE_DONE) return Status::Error(detail::SqliteError(impl_->db));
  return Status::Ok();
}

// The schema version alone does not show that the catalogue matches the table, because another
// tool can alter a table without writing catalogue rows. The columns are therefore compared at
// every opening, in both directions.
std::unique_ptr<Recordset> Database::OpenRecordset(const QString& table, Status* status) {
  if (Status s = impl_->CheckSchema(); !s) {
    if (status) *status = s;
    return nullptr;
  }
  TableEntry* t = impl_->Find(table);
  if (!t) {
    if (status)
      *status =
          Status::Error(QStringLiteral("%1: %2").arg(QString::fromUtf8(kTableNotFound), table));
    return nullptr;
  }
  // The catalogue and the SQLite table must name the same fields; a column dropped or added by
  // another tool would otherwise read as Null or be missed.
  {
    Statement st;
    if (Status s = st.Prepare(
            impl_->db, QStringLiteral("PRAGMA table_info(%1)").arg(QuoteIdentifier(t->def.name)));
        !s) {
      if (status) *status = s;
      return nullptr;
    }
    // table_info gives no rows for a table that does not exist, and no error either, so an empty
    // list is the sign of a dropped table. Column 1 of each row is the name.
    QStringList sutunlar;
    while (sqlite3_step(st.get()) == SQLITE_ROW)
      sutunlar << QString::fromUtf8(
          reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 1)));
    // A table dropped by another tool is gone, not short of its fields.
    if (sutunlar.isEmpty()) {
      if (status)
        *status = Status::Error(
            QStringLiteral("%1: %2").arg(QString::fromUtf8(kTableNotFound), t->def.name));
      return nullptr;
    }
    auto var = [](const QStringList& adlar, const QString& ad) {
      return std::any_of(adlar.begin(), adlar.end(),
                         [&](const QString& a) { return SameName(a, ad); });
    };
    QStringList katalog;
    for (const FieldDef& f : t->def.fields) katalog << f.name;
    // Missing fields are looked for first: with A, B in the catalogue and A, C in the table, the
    // message is about B, and C is not mentioned.
    for (const QString& f : katalog)
      if (!var(sutunlar, f)) {
        if (status)
          *status = Status::Error(QStringLiteral("%1 tablosunda %2 alanı yok").arg(t->def.name, f));
        return nullptr;
      }
    for (const QString& c : sutunlar)
      if (!var(katalog, c)) {
        if (status)
          *status = Status::Error(
              QStringLiteral("%1 tablosunda fazladan %2 alanı var").arg(t->def.name, c));
        return nullptr;
      }
  }
  auto rs = std::make_unique<Recordset::Impl>(impl_.get(), *t);
  if (status) *status = Status::Ok();
  return std::unique_ptr<Recordset>(new Recordset(std::move(rs)));
}

// The result of CheckSchema is dropped, here and in the two methods below: if the file cannot be
// read, the answer comes from the catalogue last loaded.
bool Database::HasTable(const QString& table) const {
  impl_->CheckSchema();
  return impl_->Find(table) != nullptr;
}

// The order is that in which the tables' first field rows were written, so normally that of their
// creation.
QStringList Database::TableNames() const {
  impl_->CheckSchema();
  QStringList names;
  for (const TableEntry& t : impl_->tables) names << t.def.name;
  return names;
}

// Returns a copy, which stays valid when the catalogue is reloaded.
std::optional<TableDef> Database::GetTableDef(const QString& table) const {
  impl_->CheckSchema();
  if (const TableEntry* t = impl_->Find(table)) return t->def;
  return std::nullopt;
}

Status Database::Refresh() { return impl_->CheckSchema(); }

// The whole definition is checked before anything is written, so a bad name or a repeated field is
// told in our own words and not by an SQL error halfway through.
Status Database::AppendTable(const TableDef& def) {
  if (!ValidTableName(def.name) || Reserved(def.name))
    return Status::Error(QStringLiteral("Geçersiz tablo adı: %1").arg(def.name));
  if (Status s = impl_->CheckSchema(); !s) return s;
  if (impl_->Find(def.name))
    return Status::Error(QStringLiteral("Tablo zaten var: %1").arg(def.name));
  if (def.fields.empty())
    return Status::Error(QStringLiteral("%1 tablosunda alan yok.").arg(def.name));
  for (size_t i = 0; i < def.fields.size(); ++i) {
    if (Status s = CheckField(def.fields[i]); !s) return s;
    // Each field is compared with those before it only, so that every pair is looked at once: for
    // three fields 1 with 0, then 2 with 0 and 2 with 1.
    for (size_t j = 0; j < i; ++j)
      if (SameName(def.fields[i].name, def.fields[j].name))
        return Status::Error(QStringLiteral("%1 alanı iki kez tanımlı.").arg(def.fields[i].name));
  }
  for (size_t i = 0; i < def.indexes.size(); ++i) {
    if (Status s = CheckIndex(def.fields, def.indexes[i]); !s) return s;
    for (size_t j = 0; j < i; ++j)
      if (SameName(def.indexes[i].name, def.indexes[j].name))
        return Status::Error(QStringLiteral("%1 dizini iki kez tanımlı.").arg(def.indexes[i].name));
  }
  // The table has to exist before its indexes can be created. A text field's size follows its type
  // in the declaration, as (20) for a size of 20; the catalogue row holds the same size.
  return impl_->Atomically([&]() -> Status {
    QStringList cols;
    for (const FieldDef& f : def.fields)
      cols << QuoteIdentifier(f.name) + u' ' + QString::fromLatin1(detail::DeclaredType(f)) +
                  (f.type == FieldType::Text ? QStringLiteral("(%1)").arg(f.size) : QString());
    if (Status s = RunSql(impl_->db, QStringLiteral("CREATE TABLE %1 (%2)")
                                         .arg(QuoteIdentifier(def.name), cols.join(u", ")));
        !s)
      return s;
    for (size_t i = 0; i < def.fields.size(); ++i)
      if (Status s = InsertFieldRow(impl_->db, def.name, int(i), def.fields[i]); !s) return s;
    for (const IndexDef& index : def.indexes) {
      if (Status s = RunSql(impl_->db, CreateIndexSql(def.name, index)); !s) return s;
      if (Status s = InsertIndexRows(impl_->db, def.name, index); !s) return s;
    }
    return Status::Ok();
  });
}

Status Database::DeleteTable(const QString& table) {
  if (Status s = impl_->CheckSchema(); !s) return s;
  TableEntry* t = impl_->Find(table);
  if (!t) return Status::Error(QStringLiteral("Tablo bulunamadı: %1").arg(table));
  // Copied because the catalogue's spelling is used from here on, and so that the lambda does not
  // depend on the entry itself.
  const QString name = t->def.name;
  return impl_->Atomically([&]() -> Status {
    if (Status s = RunSql(impl_->db, QStringLiteral("DROP TABLE %1").arg(QuoteIdentifier(name)));
        !s)
      return s;
    // DROP TABLE has already removed the table's indexes from SQLite, which leaves only the rows
    // in both catalogues. NOCASE ignores case for ASCII letters alone, like AsciiLower. The reload
    // in Atomically then marks the table's state as dropped.
    for (const char* catalogue : {detail::kFieldCatalogue, detail::kIndexCatalogue}) {
      Statement st;
      if (Status s =
              st.Prepare(impl_->db, QStringLiteral("DELETE FROM %1 WHERE tbl = ? COLLATE NOCASE")
                                        .arg(QuoteIdentifier(QString::fromLatin1(catalogue))));
          !s)
        return s;
      const QByteArray n = name.toUtf8();
      sqlite3_bind_text(st.get(), 1, n.constData(), int(n.size()), SQLITE_STATIC);
      if (sqlite3_step(st.get()) != SQLITE_DONE) return Status::Error(SqliteError(impl_->db));
    }
    return Status::Ok();
  });
}

Status Database::AppendField(const QString& table, const FieldDef& field) {
  if (Status s = impl_->CheckSchema(); !s) return s;
  TableEntry* t = impl_->Find(table);
  if (!t) return Status::Error(QStringLiteral("Tablo bulunamadı: %1").arg(table));
  if (Status s = CheckField(field); !s) return s;
  if (t->def.FindField(field.name))
    return Status::Error(
        QStringLiteral("%1 tablosunda %2 alanı zaten var.").arg(t->def.name, field.name));
  const QString name = t->def.name;
  // Positions count from 0, so the number of fields is the next free one: after fields 0 to 3 the
  // new one gets 4. ADD COLUMN also puts the column last, which keeps the table and the catalogue
  // in the same order.
  const int pos = int(t->def.fields.size());
  return impl_->Atomically([&]() -> Status {
    const QString decl =
        QString::fromLatin1(detail::DeclaredType(field)) +
        (field.type == FieldType::Text ? QStringLiteral("(%1)").arg(field.size) : QString());
    if (Status s =
            RunSql(impl_->db, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                                  .arg(QuoteIdentifier(name), QuoteIdentifier(field.name), decl));
        !s)
      return s;
    return InsertFieldRow(impl_->db, name, pos, field);
  });
}

// The fields are checked against the catalogue just refreshed, and the index name against those of
// this table only. CREATE INDEX covers the records already there.
Status Database::AppendIndex(const QString& table, const IndexDef& index) {
  if (Status s = impl_->CheckSchema(); !s) return s;
  TableEntry* t = impl_->Find(table);
  if (!t) return Status::Error(QStringLiteral("Tablo bulunamadı: %1").arg(table));
  if (Status s = CheckIndex(t->def.fields, index); !s) return s;
  for (const IndexDef& i : t->def.indexes)
    if (SameName(i.name, index.name))
      return Status::Error(
          QStringLiteral("%1 tablosunda %2 dizini zaten var.").arg(t->def.name, index.name));
  const QString name = t->def.name;
  return impl_->Atomically([&]() -> Status {
    if (Status s = RunSql(impl_->db, CreateIndexSql(name, index)); !s) return s;
    return InsertIndexRows(impl_->db, name, index);
  });
}

Status Database::RenameField(const QString& table, const QString& from, const QString& to) {
  if (Status s = impl_->CheckSchema(); !s) return s;
  TableEntry* t = impl_->Find(table);
  if (!t) return Status::Error(QStringLiteral("Tablo bulunamadı: %1").arg(table));
  const FieldDef* f = t->def.FindField(from);
  if (!f)
    return Status::Error(QStringLiteral("%1 tablosunda %2 alanı yok.").arg(t->def.name, from));
  if (!ValidTableName(to)) return Status::Error(QStringLiteral("Geçersiz alan adı: %1").arg(to));
  // A new name that differs from the old one in case alone would be found as the field itself, so
  // it is let through here and handled in the lambda.
  if (!SameName(from, to) && t->def.FindField(to))
    return Status::Error(QStringLiteral("%1 tablosunda %2 alanı zaten var.").arg(t->def.name, to));
  const QString name = t->def.name, old = f->name;
  return impl_->Atomically([&]() -> Status {
    auto rename = [&](const QString& a, const QString& b) {
      return RunSql(impl_->db,
                    QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3")
                        .arg(QuoteIdentifier(name), QuoteIdentifier(a), QuoteIdentifier(b)));
    };
    // A change of case alone goes through a free name, since SQLite sees both as one.
    if (SameName(old, to)) {
      // Renaming Ad to AD goes Ad, Ad_yeniad_, AD. If the middle name happens to be taken, SQLite
      // refuses the first step and Atomically undoes the whole change.
      const QString temp = old + QStringLiteral("_yeniad_");
      if (Status s = rename(old, temp); !s) return s;
      if (Status s = rename(temp, to); !s) return s;
    } else if (Status s = rename(old, to); !s) {
      return s;
    }
    const QByteArray n = name.toUtf8(), o = old.toUtf8(), nw = to.toUtf8();
    // SQLite's RENAME COLUMN carries its own indexes along but knows nothing of the catalogues.
    // The name stands once among the fields and once for each index that uses it; an update that
    // matches no index row still ends in SQLITE_DONE.
    const std::pair<const char*, const char*> updates[] = {{detail::kFieldCatalogue, "name"},
                                                           {detail::kIndexCatalogue, "field"}};
    for (const auto& [catalogue, column] : updates) {
      Statement st;
      if (Status s = st.Prepare(
              impl_->db,
              QStringLiteral("UPDATE %1 SET %2 = ? WHERE tbl = ? COLLATE NOCASE AND %2 = ? "
                             "COLLATE NOCASE")
                  .arg(QuoteIdentifier(QString::fromLatin1(catalogue)),
                       QString::fromLatin1(column)));
          !s)
        return s;
      sqlite3_bind_text(st.get(), 1, nw.constData(), int(nw.size()), SQLITE_STATIC);
      sqlite3_bind_text(st.get(), 2, n.constData(), int(n.size()), SQLITE_STATIC);
      sqlite3_bind_text(st.get(), 3, o.constData(), int(o.size()), SQLITE_STATIC);
      if (sqlite3_step(st.get()) != SQLITE_DONE) return Status::Error(SqliteError(impl_->db));
    }
    return Status::Ok();
  });
}

// --- Transactions --------------------------------------------------------------------------------

void Database::SetBusyTimeout(int milliseconds) { sqlite3_busy_timeout(impl_->db, milliseconds); }

// The outermost level takes the write lock at once, so that waiting for another writer happens
// here and not at the first write. Deeper levels are savepoints named after the depth before the
// call: the second BeginTrans makes level_1, the third level_2. On failure `depth` is unchanged,
// and no level needs to be ended.
Status Database::BeginTrans() {
  impl_->Unpin();
  const Status s = impl_->depth == 0
                       ? impl_->Exec("BEGIN IMMEDIATE")
                       : RunSql(impl_->db, QStringLiteral("SAVEPOINT level_%1").arg(impl_->depth));
  if (s) ++impl_->depth;
  return s;
}

// Ends the innermost level only. At depth 3 it releases level_2, matching the name BeginTrans gave
// it, and nothing is committed to the file until depth 1 issues COMMIT. If that fails, `depth`
// stays as it was and the caller can try again or roll back.
Status Database::CommitTrans() {
  if (impl_->depth == 0) return Status::Error(QStringLiteral("Açık işlem yok."));
  impl_->Unpin();  // no read-ahead carries the transaction's view past its end
  const Status s =
      impl_->depth == 1
          ? impl_->Exec("COMMIT")
          : RunSql(impl_->db, QStringLiteral("RELEASE level_%1").arg(impl_->depth - 1));
  if (s) --impl_->depth;
  return s;
}

Status Database::Rollback() {
  if (impl_->depth == 0) return Status::Error(QStringLiteral("Açık işlem yok."));
  impl_->Unpin();
  Status s;
  if (impl_->depth == 1) {
    s = impl_->Exec("ROLLBACK");
  } else {
    // ROLLBACK TO undoes the level's work but leaves the savepoint standing; without the RELEASE a
    // later level of the same name would be stacked on top of it.
    const QString level = QStringLiteral("level_%1").arg(impl_->depth - 1);
    s = RunSql(impl_->db, QStringLiteral("ROLLBACK TO %1").arg(level));
    if (s) s = RunSql(impl_->db, QStringLiteral("RELEASE %1").arg(level));
  }
  // Even a failed rollback may have undone rows, so every recordset re-reads.
  if (s || sqlite3_get_autocommit(impl_->db)) --impl_->depth;
  // After some errors, a full disk for one, SQLite rolls back the whole transaction by itself.
  // Autocommit is then on again and no level is left, so `depth` goes to 0 even from 3.
  if (sqlite3_get_autocommit(impl_->db)) impl_->depth = 0;
  impl_->ForgetAll();
  // A rollback takes schema_version back too, and a later change by another program could bring it
  // to the number remembered here with different tables behind it. Forgetting the number and
  // reloading at once rules that out. `s` still reports the rollback, not the reload.
  impl_->schemaVersion = -1;
  impl_->CheckSchema();
  return s;
}

int Database::TransactionDepth() const { return impl_->depth; }

// Writes a compacted copy to a new file and leaves this one as it is. SQLite refuses VACUUM inside
// a transaction and while another statement of the connection is under way, hence the check of
// `depth` and the Unpin.
Status Database::CompactTo(const QString& destination) {
  if (QFileInfo::exists(destination))
    return Status::Error(QStringLiteral("Hedef dosya zaten var: %1").arg(destination));
  if (impl_->depth > 0) return Status::Error(QStringLiteral("Açık işlem varken sıkıştırılamaz."));
  impl_->Unpin();
  Statement st;
  if (Status s = st.Prepare(impl_->db, QStringLiteral("VACUUM INTO ?")); !s) return s;
  const QByteArray file = destination.toUtf8();
  sqlite3_bind_text(st.get(), 1, file.constData(), int(file.size()), SQLITE_STATIC);
  // With extended codes on, the basic code sits in the low 8 bits, so the mask catches each kind
  // of SQLITE_CANTOPEN: 526, its variant for a directory, is 2 * 256 + 14, and masking gives 14.
  if (sqlite3_step(st.get()) != SQLITE_DONE) {
    // A copy that cannot be made is said of the copy, as a copy's other failures to be written are.
    if ((sqlite3_extended_errcode(impl_->db) & 0xff) == SQLITE_CANTOPEN)
      return Status::Error(
          QStringLiteral("%1: %2").arg(destination, OpenError(impl_->db, destination)));
    return Status::Error(QStringLiteral("Sıkıştırma başarısız: %1").arg(SqliteError(impl_->db)));
  }
  return Status::Ok();
}

// SQLite answers with a single row "ok", or else with one row for each problem found; only the
// first of those goes into the message.
Status Database::IntegrityCheck() {
  impl_->Unpin();
  Statement st;
  if (Status s = st.Prepare(impl_->db, QStringLiteral("PRAGMA integrity_check")); !s) return s;
  const int rc = sqlite3_step(st.get());
  if (rc != SQLITE_ROW)
    return Status::Error(
        QStringLiteral("Bütünlük denetimi yapılamadı: %1").arg(SqliteError(impl_->db)));
  const QString first =
      QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0)));
  if (first != QLatin1String("ok"))
    return Status::Error(
        QStringLiteral("Bütünlük denetimi başarısız: %1 (%2)").arg(impl_->path, first));
  return Status::Ok();
}

// The number changes when another connection commits, not when this one does, and means something
// only against an earlier value from the same connection. Without Unpin a pinned view would keep
// giving the old number. nullopt means that it could not be read.
std::optional<int> Database::DataVersion() {
  impl_->Unpin();
  Statement st;
  if (!st.Prepare(impl_->db, QStringLiteral("PRAGMA data_version")) ||
      sqlite3_step(st.get()) != SQLITE_ROW)
    return std::nullopt;
  return sqlite3_column_int(st.get(), 0);
}

// --- Transaction
// -----------------------------------------------------------------------------------

Transaction::Transaction(Database& db) : db_(db), began_(db.BeginTrans()) {}

// Undoes what was not committed, when a function returns early for instance. Rollback acts on the
// innermost level, so nested Transactions have to end in the reverse order of their start. If the
// beginning failed there is no level of its own to undo, and a rollback would hit the one around
// it.
Transaction::~Transaction() {
  if (began_.ok() && !done_) db_.Rollback();
}

// After a failed commit `done_` stays false, so Commit may be called again, and otherwise the
// destructor rolls back. When the transaction never began, the reason for that is returned, so a
// caller that checks only Commit still learns of it.
Status Transaction::Commit() {
  if (!began_.ok()) return began_;
  if (done_) return Status::Error(QStringLiteral("İşlem zaten bitti."));
  Status s = db_.CommitTrans();
  if (s) done_ = true;
  return s;
}

}  // namespace db
