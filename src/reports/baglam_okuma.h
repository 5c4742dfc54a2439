#pragma once
// The exam values of the report menu, read from the main window's exam context: always the
// ÖSS copy of the question counts for ÖSS reports and the DBS values for DBS reports, whichever
// type was confirmed last.
#include "reports/rapor_kabugu.h"

namespace sinav {
class SinavBaglami;
}

namespace reports {

OssBilgisi OssBilgisiOku(const sinav::SinavBaglami& baglam);
DbsBilgisi DbsBilgisiOku(const sinav::SinavBaglami& baglam);

}  // namespace reports
