#pragma once
// The two scoring rules every evaluator shares: the net of right and wrong answers under the
// exam's wrong-answer penalty, and the judgement of one mark against one key character (which
// lives beside the exam vocabulary, sinav/cevap_kontrol.h, since the reports read it too).
#include "sinav/cevap_kontrol.h"

namespace scoring {

using sinav::KabulSiklari;

// The wrong-answer penalty of the exam being evaluated: how many wrong answers cancel one right
// answer, 0 for none. Each evaluator sets it from its constants row before its first net.
extern short AktifDY;

// right - wrong / dy (wrong answers cost nothing when dy is 0), never below 0, unrounded.
double Net(double dogru, double yanlis, short dy);
// The same under AktifDY.
double Net(double dogru, double yanlis);

using sinav::CevapSonucu;
using enum sinav::CevapSonucu;
using sinav::CevapKontrol;
using sinav::VarsayilanKabulSiklari;

}  // namespace scoring
