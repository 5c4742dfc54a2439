/*
 * Computes nets from right and wrong counts, with AktifDY as the penalty when none is passed.
 */
#include "scoring/puanlama.h"

namespace scoring {

short AktifDY = 0;

double Net(double dogru, double yanlis, short dy) {
  // With dy 4, 10 right and 6 wrong give 8.5; testing dy first avoids a division by 0.
  const double net = dy != 0 ? dogru - yanlis / double(dy) : dogru;
  return net < 0 ? 0.0 : net;
}

double Net(double dogru, double yanlis) { return Net(dogru, yanlis, AktifDY); }

}  // namespace scoring
