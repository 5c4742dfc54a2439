// Report definitions: whatever the file holds, reading it gives a definition or a reason, never
// a crash.
#include <QByteArray>

#include "platform/report/definition.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boyut) {
  db::Status durum;
  const auto tanim = report::ParseDefinition(
      QByteArray(reinterpret_cast<const char*>(veri), qsizetype(boyut)), QStringLiteral("/yok"), &durum);
  if (!tanim && durum.ok()) __builtin_trap();  // a refusal always says why
  return 0;
}
