#pragma once
// Defaults the constants forms take from sinav.ini.
#include <QString>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "startup/genel_ayarlar.h"

namespace constants {

// "&Varsayılan" of the ÖSS constants: (box, text) pairs for lines 2 to 13 (means and deviations),
// 18 and 19 (bounds) and 20 (institution, the whole line), each cut to its box. A line the file
// lacks sets nothing; with no file at all every one of these boxes is emptied. The hidden
// shortcut coefficients are never set: lines 22 to 24 hold other settings.
std::vector<std::pair<int, QString>> OssVarsayilanlari(
    const std::optional<startup::OkunanGenelAyarlar>& dosya);

// The institution a new exam starts with (YGS, LYS, DBS): line 20 whole, cut to 50 characters;
// "" when the file cannot be read or has fewer than 20 lines.
QString VarsayilanKurum(const std::optional<startup::OkunanGenelAyarlar>& dosya);

// "&Varsayılan 6", "V&arsayılan 7", "Va&rsayılan 8" of the SBS constants: the grade's grid rows
// (Fen, Matematik, Türkçe, Sosyal, Yabancı Dil; each mean, deviation, "Katsayı 1", "Artım", "MF
// Katsayı", "TM Katsayı"), the institution (line 20) and the four bounds. nullopt when the file
// cannot be read or ends before the last line the grade uses (28, 43, 47): then nothing is set,
// rather than boxes emptied or filled with what another line held.
struct SbsVarsayilani {
  std::array<startup::SbsDersAyari, 5> dersler;
  QString kurum;
  std::array<QString, 4> sinirlar;  // EKTMASP, EBTMASP, EKMFASP, EBMFASP
};
std::optional<SbsVarsayilani> SbsVarsayilanlari(
    const std::optional<startup::OkunanGenelAyarlar>& dosya, int sinif);

// "&Varsayılan 1" (set 1) and "V&arsayılan 2" (set 2) of the TANI constants: the institution
// (line 20) and the four lesson names (lines 49..52 or 53..56). nullopt when the file cannot be
// read or ends before the set's last line.
struct TaniVarsayilani {
  QString kurum;
  std::array<QString, 4> dersler;
};
std::optional<TaniVarsayilani> TaniVarsayilanlari(
    const std::optional<startup::OkunanGenelAyarlar>& dosya, int set);

}  // namespace constants
