#pragma once
// Result of an operation of our layers: ok, or a failure with a message for the developer.
// The windows decide what the user sees; this text is never shown as it stands.
#include <QString>

namespace db {

// SQLite's own I/O reason, where neither it nor the file kept the system's.
inline constexpr char kIoMessage[] = "Disk okunurken ya da yazılırken bir hata oluştu.";
// What a failure says when another program held the database longer than the layer waits.
inline constexpr char kBusyMessage[] = "Veritabanı başka bir program tarafından kullanılıyor; daha sonra tekrar deneyin.";

class Status {
 public:
  Status() = default;
  static Status Ok() { return Status(); }
  static Status Error(QString message) { return Status(std::move(message), false); }

  bool ok() const { return ok_; }
  explicit operator bool() const { return ok_; }
  const QString& message() const { return message_; }
  // True when the failure was another program holding the database (kBusyMessage).
  bool busy() const { return !ok_ && message_.contains(QString::fromUtf8(kBusyMessage)); }

 private:
  Status(QString message, bool ok) : ok_(ok), message_(std::move(message)) {}
  bool ok_ = true;
  QString message_;
};

}  // namespace db
