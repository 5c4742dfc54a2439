#include "reports/tanimlar.h"

#include <QFile>

// The resource lives in a static library, so it must be registered by hand, outside any namespace.
static void TanimKaynaginiKaydet() {
  static const bool kayitli = [] {
    Q_INIT_RESOURCE(definitions);
    return true;
  }();
  (void)kayitli;
}

namespace raporlar {

QString TanimYolu(const QString& ad) {
  TanimKaynaginiKaydet();
  return ":/raporlar/" + ad + ".json";
}

bool TanimVar(const QString& ad) { return QFile::exists(TanimYolu(ad)); }

}  // namespace raporlar
