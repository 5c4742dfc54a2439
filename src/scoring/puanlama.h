#pragma once
// The two scoring rules every evaluator shares: the net of right and wrong answers under the
// exam's wrong-answer penalty, and the judgement of one mark against one key character.
#include <QString>
#include <QStringView>
#include <array>

namespace scoring {

// The options each key letter 'A' + k accepts ("A" ... "DE"); start-up builds it (Oturum).
using KabulSiklari = std::array<QString, 15>;

// The wrong-answer penalty of the exam being evaluated: how many wrong answers cancel one right
// answer, 0 for none. Each evaluator sets it from its constants row before its first net.
extern short AktifDY;

// right - wrong / dy (wrong answers cost nothing when dy is 0), never below 0, unrounded.
double Net(double dogru, double yanlis, short dy);
// The same under AktifDY.
double Net(double dogru, double yanlis);

enum CevapSonucu : int { HataliAnahtar = 0, Dogru = 1, Yanlis = 2 };

// One mark against one key character: "A".."E" accept themselves, "F".."O" two options each
// (KabulSiklari), "P".."U" no mark; any other key character, and an empty key, is faulty (0).
// Marks compare exactly (case matters); an empty mark is accepted by no key.
int CevapKontrol(QStringView anahtar, QStringView isaret, const KabulSiklari& kabul);

// The fifteen option sets in key-code order, as start-up fills Oturum::KabulSiklari.
const KabulSiklari& VarsayilanKabulSiklari();

}  // namespace scoring
