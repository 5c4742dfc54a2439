#include "startup/bakim_adimi.h"

#include <utility>

namespace startup {

namespace {
BakimKancasi& Kanca() {
  static BakimKancasi kanca;
  return kanca;
}
}  // namespace

BakimKancasi BakimKancasiKur(BakimKancasi kanca) {
  return std::exchange(Kanca(), std::move(kanca));
}

bool AdimGecer(BakimAdimi adim, const QString& dosya) { return !Kanca() || Kanca()(adim, dosya); }

}  // namespace startup
