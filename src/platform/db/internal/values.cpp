/*
 * Carries a field's value through its life in SQLite: converted and checked on the way in, bound
 * to a statement, read back from a column, then turned into an index key or tested against a
 * condition. Incoming values go through ConvertForField, or ConvertIntoCell for a row being
 * written, before BindValue or BindCell, which do not check ranges or lengths again. Reading gives
 * back the same types that conversion produces. Keys made from a column and from a search value
 * must agree, so both sides share one date format and one collation. No state is kept here between
 * calls; reused strings and buffers belong to the caller.
 */
#include "platform/db/internal/values.h"

#include <QDateTime>
#include <QStringDecoder>
#include <QStringEncoder>
#include <cfloat>
#include <cmath>

#include "platform/db/internal/like.h"
#include "platform/text/basic.h"
#include "platform/text/dates.h"
#include "platform/text/turkish.h"

namespace db::detail {
namespace {

// Bool is left out on purpose of the list: NumberOf turns it into -1 or 0 and TextOf into a word,
// so adding it here would make TextOf's fallback and NumberOf's first test treat it as a plain
// number.
bool IsNumberType(int id) {
  switch (id) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Long: case QMetaType::ULong:
    case QMetaType::Char: case QMetaType::SChar: case QMetaType::UChar:
    case QMetaType::Double: case QMetaType::Float:
      return true;
    default:
      return false;
  }
}

// A number from a value: numbers as they are, True as -1 (the engine's truth), numeric text by
// the form-box rules.
std::optional<double> NumberOf(const Value& v) {
  const int id = v.typeId();
  if (IsNumberType(id)) return v.toDouble();
  if (id == QMetaType::Bool) return v.toBool() ? -1.0 : 0.0;
  if (id == QMetaType::QString) return text::ParseFormNumber(v.toString());
  return std::nullopt;
}

// `digits` counts significant digits, and the 'g' form drops trailing zeros: 2.50 gives "2,5". A
// number too large for the digits turns to an exponent: 12345678 with 7 digits gives
// "1,234568e+07".
QString DecimalText(double d, int digits) {
  QString s = QString::number(d, 'g', digits);
  s.replace(u'.', u',');  // the program runs with the Turkish decimal comma
  return s;
}

// nullopt means the value has no text form: an invalid date, Null, or a type not listed.
// ConvertForField reports that as an error, while the search functions treat it as a value that
// cannot match.
std::optional<QString> TextOf(const Value& v) {
  switch (v.typeId()) {
    case QMetaType::QString: return v.toString();
    case QMetaType::QByteArray: return QString::fromUtf8(v.toByteArray());
    case QMetaType::QChar: return QString(v.toChar());
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    // Seven digits hide the noise of widening a float: 0.1f shows as "0,1", where 15 digits would
    // show "0,100000001490116".
    case QMetaType::Float: return DecimalText(v.toFloat(), 7);
    case QMetaType::Double: return DecimalText(v.toDouble(), 15);
    case QMetaType::QDate:
      return v.toDate().isValid() ? std::optional<QString>(v.toDate().toString(u"dd.MM.yyyy")) : std::nullopt;
    case QMetaType::QDateTime: {
      const QDateTime dt = v.toDateTime();
      if (!dt.isValid()) return std::nullopt;
      // A time of exactly midnight is taken as a date without a time, so 5 March 2024 00:00 gives
      // "05.03.2024" and 14:30 the same day gives "05.03.2024 14:30:00".
      return dt.time() == QTime(0, 0) ? dt.date().toString(u"dd.MM.yyyy") : dt.toString(u"dd.MM.yyyy HH:mm:ss");
    }
    default:
      if (IsNumberType(v.typeId())) return QString::number(v.toLongLong());
      return std::nullopt;
  }
}

// Numbers are not read as dates; they end in nullopt. A plain date gets midnight as its time,
// which TextOf leaves out again when it writes the value.
std::optional<QDateTime> DateOf(const Value& v) {
  switch (v.typeId()) {
    case QMetaType::QDateTime: {
      const QDateTime dt = v.toDateTime();
      return dt.isValid() ? std::optional<QDateTime>(dt) : std::nullopt;
    }
    case QMetaType::QDate:
      return v.toDate().isValid() ? std::optional<QDateTime>(QDateTime(v.toDate(), QTime(0, 0))) : std::nullopt;
    case QMetaType::QString:
      return text::ReadDate(v.toString());
    default:
      return std::nullopt;
  }
}

// Counts a surrogate pair as one character by leaving out its low half: a letter followed by an
// emoji has size 3 in UTF-16 but counts as 2 against the field's size.
qsizetype CharacterCount(const QString& s) {
  qsizetype n = s.size();
  for (QChar c : s)
    if (c.isLowSurrogate()) --n;
  return n;
}

QDateTime ParseIso(const char* s, int n) {
  // "yyyy-MM-dd HH:mm:ss", as we write it; anything else through Qt's reader.
  auto num = [s](int from, int len) {
    int v = 0;
    for (int i = from; i < from + len; ++i) {
      if (s[i] < '0' || s[i] > '9') return -1;
      v = v * 10 + (s[i] - '0');
    }
    return v;
  };
  // The length is tested first, so the fixed positions below are read only when all 19 bytes are
  // there.
  if (n == 19 && s[4] == '-' && s[7] == '-' && s[10] == ' ' && s[13] == ':' && s[16] == ':') {
    const QDate d(num(0, 4), num(5, 2), num(8, 2));
    const QTime t(num(11, 2), num(14, 2), num(17, 2));
    if (d.isValid() && t.isValid()) return QDateTime(d, t);
  }
  return QDateTime::fromString(QString::fromUtf8(s, n), Qt::ISODate);
}

QString FieldLabel(const FieldDef& f) { return f.name; }

}  // namespace

// For four-digit years the width is fixed and zero-padded, so comparing the texts compares the
// times. ParseIso's quick path and the date keys depend on this exact form; change them together.
// Milliseconds are dropped.
QString IsoDateTime(const QDateTime& dt) { return dt.toString(u"yyyy-MM-dd HH:mm:ss"); }

// SQLite derives a column's affinity from such a name, so a new name can change how values are
// stored. DATETIME gives numeric affinity, which leaves our ISO text as text because it does not
// read as a number.
const char* DeclaredType(const FieldDef& field) {
  switch (field.type) {
    case FieldType::Integer: return "SMALLINT";
    case FieldType::Single: return "FLOAT";
    case FieldType::Double: return "DOUBLE";
    case FieldType::DateTime: return "DATETIME";
    case FieldType::Text: return "VARCHAR";
  }
  return "";
}

// Writes `out` only on success. Null is accepted for every field type once it reaches the IsNull
// test, so a rule that a field must be filled has to be enforced elsewhere.
Status ConvertForField(const FieldDef& field, const Value& in, Value* out) {
  // The common cases first: a value already of the field's own type.
  const int id = in.typeId();
  // The whole value is copied rather than its number, so a typed value marked null keeps its mark,
  // which BindValue and CellFrom look at later.
  if (field.type == FieldType::Integer && id == QMetaType::Int) {
    const int v = *static_cast<const int*>(in.constData());
    if (v < -32768 || v > 32767)
      return Status::Error(QStringLiteral("%1 alanı için değer çok büyük: %2").arg(FieldLabel(field)).arg(v));
    *out = in;
    return Status::Ok();
  }
  if ((field.type == FieldType::Double && id == QMetaType::Double) || (field.type == FieldType::Single && id == QMetaType::Float)) {
    *out = in;
    return Status::Ok();
  }
  if (field.type == FieldType::Text && id == QMetaType::QString) {
    const QString& s = *static_cast<const QString*>(in.constData());
    if (s.isEmpty() && !field.allowZeroLength)
      return Status::Error(QStringLiteral("%1 alanı boş metin kabul etmez.").arg(FieldLabel(field)));
    // The UTF-16 size is never below the character count, so the scan is needed only when the size
    // exceeds the limit. With a limit of 3, two letters and an emoji have size 4 but count as 3
    // and pass.
    if (s.size() > field.size && CharacterCount(s) > field.size)
      return Status::Error(QStringLiteral("%1 alanı en çok %2 karakter alır.").arg(FieldLabel(field)).arg(field.size));
    *out = in;
    return Status::Ok();
  }
  if (IsNull(in)) {
    *out = Value();
    return Status::Ok();
  }
  switch (field.type) {
    case FieldType::Integer: {
      const auto n = NumberOf(in);
      if (!n) return Status::Error(QStringLiteral("%1 alanına sayı olmayan değer atanamaz.").arg(FieldLabel(field)));
      // The range is tested after rounding, so 32767.4 is accepted as 32767.
      const double r = text::RoundHalfEven(*n);
      // Written as a negated "inside the range" because comparisons with NaN are false: NaN is
      // refused here too, and the cast to int sees only values it can hold.
      if (!(r >= -32768.0 && r <= 32767.0))
        return Status::Error(QStringLiteral("%1 alanı için değer çok büyük: %2").arg(FieldLabel(field)).arg(*n));
      *out = int(r);
      return Status::Ok();
    }
    case FieldType::Single: {
      const auto n = NumberOf(in);
      if (!n) return Status::Error(QStringLiteral("%1 alanına sayı olmayan değer atanamaz.").arg(FieldLabel(field)));
      // A double beyond the float range, such as 1e39, must be refused before the cast. The
      // negated test catches NaN as well.
      if (!(std::fabs(*n) <= double(FLT_MAX)))
        return Status::Error(QStringLiteral("%1 alanı için değer çok büyük.").arg(FieldLabel(field)));
      *out = float(*n);
      return Status::Ok();
    }
    case FieldType::Double: {
      const auto n = NumberOf(in);
      if (!n || !std::isfinite(*n))
        return Status::Error(QStringLiteral("%1 alanına sayı olmayan değer atanamaz.").arg(FieldLabel(field)));
      *out = *n;
      return Status::Ok();
    }
    case FieldType::DateTime: {
      // The cut to whole seconds does not round: 10:15:30.750 becomes 10:15:30. It keeps the value
      // in memory equal to the one read back, since IsoDateTime writes no fraction.
      auto d = DateOf(in);
      if (!d) return Status::Error(QStringLiteral("%1 alanına geçerli bir tarih atanmalı.").arg(FieldLabel(field)));
      // The engine keeps whole seconds.
      d->setTime(QTime(d->time().hour(), d->time().minute(), d->time().second()));
      *out = *d;
      return Status::Ok();
    }
    // Other types are stored in their Turkish display form, so 2.5 becomes "2,5", and the length
    // limit applies to that text.
    case FieldType::Text: {
      const auto s = TextOf(in);
      if (!s) return Status::Error(QStringLiteral("%1 alanına bu türde değer atanamaz.").arg(FieldLabel(field)));
      if (s->isEmpty() && !field.allowZeroLength)
        return Status::Error(QStringLiteral("%1 alanı boş metin kabul etmez.").arg(FieldLabel(field)));
      if (CharacterCount(*s) > field.size)
        return Status::Error(
            QStringLiteral("%1 alanı en çok %2 karakter alır.").arg(FieldLabel(field)).arg(field.size));
      *out = *s;
      return Status::Ok();
    }
  }
  // Reached only when the field's type is none of the cases above.
  return Status::Error(QStringLiteral("Bilinmeyen alan türü."));
}

// Relies on ConvertForField having run: a value of another type is converted below with no range
// or length test.
void BindValue(sqlite3_stmt* stmt, int index, const FieldDef& field, const Value& value, QByteArray* utf8) {
  // Values in a row buffer are already of the field's type: the common numbers first, without a
  // call into QVariant (a typed value marked null still binds Null below).
  if (!value.data_ptr().is_null) {
    const int id = value.typeId();
    if (field.type == FieldType::Integer && id == QMetaType::Int) {
      sqlite3_bind_int(stmt, index, *static_cast<const int*>(value.constData()));
      return;
    }
    if (field.type == FieldType::Double && id == QMetaType::Double) {
      sqlite3_bind_double(stmt, index, *static_cast<const double*>(value.constData()));
      return;
    }
    // Widening a float is exact, so narrowing the stored double in ReadColumn gives the same float
    // back.
    if (field.type == FieldType::Single && id == QMetaType::Float) {
      sqlite3_bind_double(stmt, index, double(*static_cast<const float*>(value.constData())));
      return;
    }
  }
  if (IsNull(value)) {
    sqlite3_bind_null(stmt, index);
    return;
  }
  switch (field.type) {
    case FieldType::Integer:
      sqlite3_bind_int(stmt, index,
                       value.typeId() == QMetaType::Int ? *static_cast<const int*>(value.constData()) : value.toInt());
      return;
    case FieldType::Single:
      sqlite3_bind_double(stmt, index,
                          double(value.typeId() == QMetaType::Float ? *static_cast<const float*>(value.constData())
                                                                    : value.toFloat()));
      return;
    case FieldType::Double:
      sqlite3_bind_double(stmt, index,
                          value.typeId() == QMetaType::Double ? *static_cast<const double*>(value.constData())
                                                              : value.toDouble());
      return;
    case FieldType::DateTime: {
      const QByteArray iso = IsoDateTime(value.toDateTime()).toUtf8();
      // The encoded text is a local that ends with this block, so SQLite must take its own copy.
      sqlite3_bind_text(stmt, index, iso.constData(), int(iso.size()), SQLITE_TRANSIENT);
      return;
    }
    case FieldType::Text: {
      if (value.typeId() == QMetaType::QString && utf8) {
        // Our own encoding into a buffer kept from row to row: SQLite's conversion of UTF-16
        // text, character by character, cost more than the rest of an insert.
        const QString* s = static_cast<const QString*>(value.constData());
        // There is nothing to encode. The literal outlives the statement, as SQLITE_STATIC
        // requires, and is not a null pointer, which SQLite would bind as Null.
        if (s->isEmpty()) {
          sqlite3_bind_text(stmt, index, "", 0, SQLITE_STATIC);
          return;
        }
        QStringEncoder encoder(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
        const qsizetype room = encoder.requiredSpace(s->size());
        // The buffer only grows, so after a long text a short one leaves old bytes behind it. The
        // length bound below therefore comes from `end`, not from the buffer's size.
        if (utf8->size() < room) utf8->resize(room);
        const char* end = encoder.appendToBuffer(utf8->data(), *s);
        // SQLite keeps this pointer instead of copying. Two text columns of one statement need
        // separate buffers: a second call with the same one would overwrite or move the first text
        // before the statement runs.
        sqlite3_bind_text(stmt, index, utf8->constData(), int(end - utf8->constData()), SQLITE_STATIC);
      } else {
        // This local hides the parameter of the same name and dies with the block, hence the copy
        // by SQLITE_TRANSIENT.
        const QByteArray utf8 = value.toString().toUtf8();
        sqlite3_bind_text(stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
      }
      return;
    }
  }
}

namespace {

// Clears `other` before `kind` is overwritten, because the old kind tells whether there is
// anything to clear. A cell going from number to number never touches its Value.
void SetNumber(Cell* cell, Cell::Kind kind, double number) {
  if (cell->kind == Cell::Kind::Other) cell->other = Value();
  cell->kind = kind;
  cell->number = number;
}

}  // namespace

void ResetCell(const FieldDef& field, Cell* cell) {
  // `number` keeps its old content in a Null cell; readers must look at `kind` first, as CellValue
  // and BindCell do.
  if (!field.defaultZero) {
    if (cell->kind == Cell::Kind::Other) cell->other = Value();
    cell->kind = Cell::Kind::Null;
    return;
  }
  // The zero takes the kind of the field's own type, so CellValue returns an int, float or double
  // just as a converted value would.
  switch (field.type) {
    case FieldType::Integer: SetNumber(cell, Cell::Kind::Int, 0); return;
    case FieldType::Single: SetNumber(cell, Cell::Kind::Float, 0); return;
    case FieldType::Double: SetNumber(cell, Cell::Kind::Double, 0); return;
    // Texts and dates have no zero and become Null. This counts on a default FieldDef having
    // `defaultZero` off; otherwise the call would not reach the Null branch above.
    default: ResetCell(FieldDef{}, cell);
  }
}

// Knows nothing of the field: int, float and double become number cells, and other types, a long
// long or a Bool among them, are kept whole in `other`. Convert for the field first if a number
// cell is wanted.
void CellFrom(const Value& value, Cell* cell) {
  if (!value.isValid()) {
    ResetCell(FieldDef{}, cell);
    return;
  }
  // A typed value marked null goes to `other` instead of becoming a number, so its mark survives
  // until BindValue binds Null.
  if (!value.data_ptr().is_null) {
    switch (value.typeId()) {
      case QMetaType::Int: SetNumber(cell, Cell::Kind::Int, *static_cast<const int*>(value.constData())); return;
      case QMetaType::Float: SetNumber(cell, Cell::Kind::Float, *static_cast<const float*>(value.constData())); return;
      case QMetaType::Double: SetNumber(cell, Cell::Kind::Double, *static_cast<const double*>(value.constData())); return;
      default: break;
    }
  }
  cell->kind = Cell::Kind::Other;
  cell->other = value;
}

Value CellValue(const Cell& cell) {
  switch (cell.kind) {
    case Cell::Kind::Null: return Value();
    case Cell::Kind::Int: return Value(int(cell.number));
    case Cell::Kind::Float: return Value(float(cell.number));
    case Cell::Kind::Double: return Value(cell.number);
    case Cell::Kind::Other: return cell.other;
  }
  return Value();
}

// Gives the same results as ConvertForField but avoids building a Value for the commonest numbers.
Status ConvertIntoCell(const FieldDef& field, const Value& in, Cell* cell) {
  // The usual case, a number of the field's own type, without a value in between.
  if (!in.data_ptr().is_null) {
    const int id = in.typeId();
    if (field.type == FieldType::Integer && id == QMetaType::Int) {
      const int v = *static_cast<const int*>(in.constData());
      // An int out of range, say 40000, falls through to ConvertForField, which refuses it and
      // words the message.
      if (v >= -32768 && v <= 32767) {
        SetNumber(cell, Cell::Kind::Int, v);
        return Status::Ok();
      }
    } else if (field.type == FieldType::Double && id == QMetaType::Double) {
      SetNumber(cell, Cell::Kind::Double, *static_cast<const double*>(in.constData()));
      return Status::Ok();
    } else if (field.type == FieldType::Single && id == QMetaType::Float) {
      SetNumber(cell, Cell::Kind::Float, *static_cast<const float*>(in.constData()));
      return Status::Ok();
    }
  }
  Value out;
  // Conversion goes into a local first, so a failure returns before the cell has been touched.
  if (Status s = ConvertForField(field, in, &out); !s) return s;
  // Texts and dates are moved into the cell without a copy. An invalid result is Null and must
  // become a Null cell, not an Other cell holding nothing.
  if (field.type == FieldType::Text || field.type == FieldType::DateTime) {
    if (!out.isValid()) {
      ResetCell(FieldDef{}, cell);
    } else {
      cell->kind = Cell::Kind::Other;
      cell->other = std::move(out);
    }
    return Status::Ok();
  }
  CellFrom(out, cell);
  return Status::Ok();
}

// Only a cell of kind Other can use `utf8`; when it holds a text, the buffer must then stay
// unchanged until the statement has run.
void BindCell(sqlite3_stmt* stmt, int index, const FieldDef& field, const Cell& cell, QByteArray* utf8) {
  switch (cell.kind) {
    case Cell::Kind::Null: sqlite3_bind_null(stmt, index); return;
    case Cell::Kind::Int: sqlite3_bind_int(stmt, index, int(cell.number)); return;
    case Cell::Kind::Float:
    case Cell::Kind::Double: sqlite3_bind_double(stmt, index, cell.number); return;
    case Cell::Kind::Other: BindValue(stmt, index, field, cell.other, utf8); return;
  }
}

Value ReadColumn(sqlite3_stmt* stmt, int column, const FieldDef& field) {
  // Null has to be tested before reading, as SQLite would give 0 for it in a number column. The
  // type is also asked first because reading a column in another form can convert it.
  if (sqlite3_column_type(stmt, column) == SQLITE_NULL) return Value();
  switch (field.type) {
    case FieldType::Integer: return int(sqlite3_column_int(stmt, column));
    case FieldType::Single: return float(sqlite3_column_double(stmt, column));
    case FieldType::Double: return sqlite3_column_double(stmt, column);
    case FieldType::DateTime: {
      // The text is fetched before its length: sqlite3_column_bytes then counts the bytes of the
      // UTF-8 form that the pointer refers to.
      const char* s = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
      return ParseIso(s, sqlite3_column_bytes(stmt, column));
    }
    case FieldType::Text: {
      const char* s = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
      return QString::fromUtf8(s, sqlite3_column_bytes(stmt, column));
    }
  }
  return Value();
}

namespace {

// Decodes UTF-8 into `s` in place when no one else shares it and it has room; false (and `s`
// untouched) when it cannot. A walk reads row after row into the same strings.
bool DecodeInPlace(const char* bytes, int n, QString* s) {
  // Resizing a shared string or one without room would allocate, which is what this path avoids.
  // Empty text is left to the caller's fallback.
  if (n <= 0 || !s->isDetached() || s->capacity() < n) return false;
  const unsigned char* in = reinterpret_cast<const unsigned char*>(bytes);
  // n bytes of UTF-8 never make more than n UTF-16 code units.
  if (s->size() != n) s->resize(n);
  // Most stored texts are ASCII (marks, keys, codes): those widen byte for byte, in one pass
  // that also tells whether they were.
  char16_t* to = reinterpret_cast<char16_t*>(s->data());
  // Collects the bits of all bytes; the top bit ends up set if any byte is outside ASCII. "Ab"
  // gives 0x41 | 0x62 = 0x63, while "ş" (C5 9F) gives 0xDF.
  unsigned char any = 0;
  for (int i = 0; i < n; ++i) {
    any |= in[i];
    to[i] = char16_t(in[i]);
  }
  if (any < 0x80) return true;
  QStringDecoder decoder(QStringDecoder::Utf8,
                         QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
  // Starts again from SQLite's bytes, which the loop did not change, and overwrites the widened
  // characters. The size must then shrink to what was decoded: the two bytes of "ş" make one
  // character.
  const QChar* end = decoder.appendToBuffer(s->data(), QByteArrayView(bytes, n));
  s->resize(end - s->constData());
  return true;
}

// ASCII bytes mean the same in Latin-1 and UTF-8, so the simpler conversion gives an equal string.
QString Decode(const char* bytes, int n) {
  unsigned char any = 0;
  for (int i = 0; i < n; ++i) any |= static_cast<unsigned char>(bytes[i]);
  return any < 0x80 && n > 0 ? QString::fromLatin1(bytes, n) : QString::fromUtf8(bytes, n);
}

// A text column into `out`, into the string the slot already holds where it can.
void ReadText(const char* bytes, int n, Value* out) {
  // The slot's own string, looked at in place: a walk reads a million of them.
  QVariant::Private& d = out->data_ptr();
  // Writing through the storage is right only for a QString that no copy of the variant shares. A
  // slot marked null is excluded because filling the string would leave the mark set; the
  // assignment below replaces the slot whole.
  if (d.typeInterface() == QMetaType::fromType<QString>().iface() && !d.is_shared && !d.is_null &&
      DecodeInPlace(bytes, n, static_cast<QString*>(const_cast<void*>(d.storage()))))
    return;
  *out = Decode(bytes, n);
}

inline void ReadInto(sqlite3_stmt* stmt, int column, const FieldDef& field, Value* out) {
  // One look-up of the column's value serves both the Null test and the read.
  sqlite3_value* v = sqlite3_column_value(stmt, column);
  if (field.type == FieldType::Text) {
    // SQLite gives no text only for Null.
    const char* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
    if (!text) {
      // A slot that is already Null is left alone, which spares an assignment on each empty field.
      if (out->isValid()) *out = Value();
      return;
    }
    ReadText(text, sqlite3_value_bytes(v), out);
    return;
  }
  if (sqlite3_value_type(v) == SQLITE_NULL) {
    if (out->isValid()) *out = Value();
    return;
  }
  switch (field.type) {
    case FieldType::Integer: out->setValue(int(sqlite3_value_int(v))); return;
    case FieldType::Single: out->setValue(float(sqlite3_value_double(v))); return;
    case FieldType::Double: out->setValue(sqlite3_value_double(v)); return;
    // Only dates remain for this branch, since texts returned above.
    default: *out = ReadColumn(stmt, column, field);
  }
}

}  // namespace

void ReadRowInto(sqlite3_stmt* stmt, int first, const std::vector<FieldDef>& fields, std::vector<Value>* row) {
  // Keeping `row` between calls is what lets the slots be reused: after the first row this resize
  // changes nothing. It must come before data(), as growing can move the values.
  row->resize(fields.size());
  Value* out = row->data();
  for (size_t i = 0; i < fields.size(); ++i) ReadInto(stmt, first + int(i), fields[i], out + i);
}

void ReadTextInto(sqlite3_stmt* stmt, int column, const FieldDef& field, QString* out) {
  // Uses the value's own toString, not TextOf, so a stored 2.5 reads "2.5" here but is matched as
  // "2,5" by a Like condition.
  if (field.type != FieldType::Text) {
    *out = ReadColumn(stmt, column, field).toString();
    return;
  }
  sqlite3_value* v = sqlite3_column_value(stmt, column);
  const char* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
  if (!text) {
    *out = QString();
    return;
  }
  const int n = sqlite3_value_bytes(v);
  if (!DecodeInPlace(text, n, out)) *out = Decode(text, n);
}

// Kinds are compared first, so a Null sorts before any number and two Nulls are equal. Texts are
// compared by plain code units, which gives the right order only because they are already
// collation keys or ISO dates.
int CompareKeyPart(const KeyPart& a, const KeyPart& b) {
  if (a.kind != b.kind) return a.kind < b.kind ? -1 : 1;
  if (a.kind == 1) return a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
  if (a.kind == 2) return a.text.compare(b.text);
  return 0;
}

// Must build the same key as KeyFromValue for the same content, or a search would miss rows that
// hold it. Dates are taken as stored, without parsing, and so rely on IsoDateTime's form.
KeyPart KeyFromColumn(sqlite3_stmt* stmt, int column, const FieldDef& field) {
  KeyPart k;
  if (sqlite3_column_type(stmt, column) == SQLITE_NULL) return k;
  switch (field.type) {
    case FieldType::Integer:
    case FieldType::Single:
    case FieldType::Double:
      k.kind = 1;
      k.number = sqlite3_column_double(stmt, column);
      break;
    case FieldType::DateTime:
    case FieldType::Text: {
      k.kind = 2;
      const char* s = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
      const QString stored = QString::fromUtf8(s, sqlite3_column_bytes(stmt, column));
      k.text = field.type == FieldType::Text ? text::CollationKey(stored) : stored;
      break;
    }
  }
  return k;
}

namespace {

// A value as the field would compare it, without the checks that guard what is stored
// (a search for a long text simply finds nothing).
std::optional<Value> LenientConvert(const FieldDef& field, const Value& value) {
  if (IsNull(value)) return Value();
  // Skips only the length and empty-text rules. Other types still pass through ConvertForField: on
  // an Integer field 2.4 is looked up as 2, and 40000 gives nullopt.
  if (field.type == FieldType::Text) {
    const auto s = TextOf(value);
    if (!s) return std::nullopt;
    return Value(*s);
  }
  Value out;
  if (!ConvertForField(field, value, &out)) return std::nullopt;
  return out;
}

}  // namespace

std::optional<KeyPart> KeyFromValue(const FieldDef& field, const Value& value) {
  const auto v = LenientConvert(field, value);
  if (!v) return std::nullopt;
  KeyPart k;
  // Null is a valid key of kind 0, unlike nullopt, which means that no key can be made.
  if (IsNull(*v)) return k;
  switch (field.type) {
    case FieldType::Integer:
    case FieldType::Double:
      k.kind = 1;
      k.number = v->toDouble();
      break;
    // A search for 0.1 has been narrowed to float, about 0.10000000149, and is widened again here.
    // That equals what BindValue stored; the double 0.1 would not.
    case FieldType::Single:
      k.kind = 1;
      k.number = double(v->toFloat());
      break;
    case FieldType::DateTime:
      k.kind = 2;
      k.text = IsoDateTime(v->toDateTime());
      break;
    case FieldType::Text:
      k.kind = 2;
      k.text = text::CollationKey(v->toString());
      break;
  }
  return k;
}

std::optional<PreparedCondition> PrepareCondition(const FieldDef& field, int position, const Condition& c) {
  PreparedCondition p;
  p.position = position;
  p.op = c.op;
  p.type = field.type;
  if (c.op == Condition::Op::IsNull || c.op == Condition::Op::IsNotNull) return p;
  // The pattern stays text whatever the field's type, because part of a number or date need not
  // convert to that type. A Null pattern has no text and gives nullopt.
  if (c.op == Condition::Op::Like || c.op == Condition::Op::StartsWith) {
    const auto s = TextOf(c.value);
    if (!s) return std::nullopt;
    p.value = *s;
    return p;
  }
  const auto v = LenientConvert(field, c.value);
  if (!v || IsNull(*v)) return std::nullopt;  // a comparison with Null never holds
  p.value = *v;
  return p;
}

// Expects a condition from PrepareCondition, whose value already has the field's type or is a
// pattern.
bool ConditionHolds(const PreparedCondition& c, const Value& rowValue) {
  using Op = Condition::Op;
  const bool null = IsNull(rowValue);
  if (c.op == Op::IsNull) return null;
  if (c.op == Op::IsNotNull) return !null;
  // Past the two Null tests a Null row value fails every operator, NotEqual included.
  if (null) return false;
  if (c.op == Op::Like) {
    // Numbers and dates are matched in display form: a pattern for a date sees "05.03.2024", not
    // the stored ISO text.
    const auto s = TextOf(rowValue);
    return s && LikeMatch(*s, c.value.toString());
  }
  if (c.op == Op::StartsWith) {
    const auto s = TextOf(rowValue);
    return s && PrefixMatch(*s, c.value.toString());
  }
  int cmp = 0;
  switch (c.type) {
    case FieldType::Text: cmp = text::TurkishCompare(rowValue.toString(), c.value.toString()); break;
    case FieldType::DateTime: {
      const QDateTime a = rowValue.toDateTime(), b = c.value.toDateTime();
      cmp = a < b ? -1 : (b < a ? 1 : 0);
      break;
    }
    default: {
      // Both sides are narrowed to float before comparing, so a stored Single equals the same
      // decimal given as a search value.
      const double a = c.type == FieldType::Single ? double(rowValue.toFloat()) : rowValue.toDouble();
      const double b = c.type == FieldType::Single ? double(c.value.toFloat()) : c.value.toDouble();
      cmp = a < b ? -1 : (b < a ? 1 : 0);
    }
  }
  switch (c.op) {
    case Op::Equal: return cmp == 0;
    case Op::NotEqual: return cmp != 0;
    case Op::Less: return cmp < 0;
    case Op::LessOrEqual: return cmp <= 0;
    case Op::Greater: return cmp > 0;
    case Op::GreaterOrEqual: return cmp >= 0;
    // The Null tests and the two pattern operators have returned before this switch.
    default: return false;
  }
}

}  // namespace db::detail
