#pragma once
// The exam values of the report menu, read from the main window's exam context: always the
// ÖSS copy of the question counts for ÖSS reports and the DBS values for DBS reports, whichever
// type was confirmed last.
#include "reports/rapor_kabugu.h"

namespace shell {
class SinavBaglami;
}

namespace reports {

OssBilgisi OssBilgisiOku(const shell::SinavBaglami& baglam);
DbsBilgisi DbsBilgisiOku(const shell::SinavBaglami& baglam);

}  // namespace reports
