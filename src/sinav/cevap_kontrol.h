#pragma once
// The judgement of one mark against one key character, with the option sets the two-option key
// letters accept. The evaluations count by it, and the reports that must say which marks an
// evaluation counted right read it too.
#include <QString>
#include <QStringView>
#include <array>

namespace sinav {

// The options each key letter 'A' + k accepts ("A" ... "DE"); start-up builds it (Oturum).
using KabulSiklari = std::array<QString, 15>;

enum CevapSonucu : int { HataliAnahtar = 0, Dogru = 1, Yanlis = 2 };

// One mark against one key character: "A".."E" accept themselves, "F".."O" two options each
// (KabulSiklari), "P".."U" no mark; any other key character, and an empty key, is faulty (0).
// Marks compare exactly (case matters); an empty mark is accepted by no key.
int CevapKontrol(QStringView anahtar, QStringView isaret, const KabulSiklari& kabul);

// The fifteen option sets in key-code order, as start-up fills Oturum::KabulSiklari.
const KabulSiklari& VarsayilanKabulSiklari();

}  // namespace sinav
