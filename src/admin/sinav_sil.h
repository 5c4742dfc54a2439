#pragma once
// "Sına&v Sil": deletes one exam of the active type, its results table, its key row and its
// constants row, in one transaction. The constants row decides whether the number is an exam of
// the type; the exam chosen for the type at the moment is refused, and the exam context is never
// changed. Topic tables, history rows, working key rows and sheet tables stay.
#include <QString>

#include "platform/db/status.h"
#include "sinav/sinav_turu.h"

namespace shell {
class Kabuk;
}
namespace startup {
struct Oturum;
}

namespace admin {

inline constexpr char kSilinecekSinavSor[] = "Silinecek sınav numarasını giriniz";
inline constexpr char kAktifSinavSilinemez1[] = "Şu an aktif olan dosyayı silmeye çalıştınız.";
inline constexpr char kAktifSinavSilinemez2[] = "Sınav No Değiştirdikten sonra deneyiniz.";

void SinavSil(shell::Kabuk& kabuk);

// A typed number that can name an exam: at most 4 characters, and fit for a table name.
bool SinavNumarasiOlabilir(const QString& no);

// Whether the constants table of `tur` holds a row with `no` (compared as text: "05" is not "5").
bool SinavVar(startup::Oturum& oturum, sinav::SinavTuru tur, const QString& no);

// Removes the results table (when there is one), the first key row and the first constants row
// of exam `no` of `tur`, all or nothing. Fails, changing nothing, when there is no constants row
// or a step fails.
db::Status SinavKayitlariniSil(startup::Oturum& oturum, sinav::SinavTuru tur, const QString& no);

}  // namespace admin
