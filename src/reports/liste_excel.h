#pragma once
// "Liste Excel" of the Fen and SBS list frame: the results of the current SBS exam into the
// workbook sonuc.xlsx in the program folder, one row per student in the order of the sort
// choice. The workbook is made anew at every export (a heading row, then the students), so no
// row of an earlier export remains; it replaces the earlier file only once it is complete.
#include <QString>
#include <QStringList>

namespace db {
class Database;
}
namespace shell {
class Kabuk;
}

namespace raporlar {

// The file name in the program folder.
inline constexpr char kExcelDosyasi[] = "sonuc.xlsx";

// The columns: the fields at positions 1 to 31 of the SBS results table (after s_no, up to
// gder_tur), and the heading of each, in the same order.
const QStringList& ExcelAlanlari();
const QStringList& ExcelBasliklari();

enum class ExcelSonucu { Tamam, Degerlendirilmemis, Yazilamadi };

// Writes the rows of `fen<sinavNo>` of `veriTabani`, in the order of index `siralamaAlani` (an
// index the table lacks leaves the stored order), to `yol`. Degerlendirilmemis when no exam
// number is given or the table is missing; Yazilamadi when the workbook cannot be written, and
// then the file at `yol` is as it was. `hata` (may be null) gets the cause of a failed write as
// the user reads it ("Diskte yer kalmadı.", text::SystemErrorText).
ExcelSonucu SbsExcelYaz(db::Database& veriTabani, const QString& sinavNo, const QString& siralamaAlani,
                        const QString& yol, QString* hata = nullptr);

// The button's routine after the sort choice: exports the exam of the context into the program
// folder and says how it ended.
void ListeExcel(shell::Kabuk& kabuk, const QString& siralamaAlani);

}  // namespace raporlar
