#pragma once
// A fresh program folder with both databases built by our schema code and start-up run over it,
// so the four key tables and the working key rows are open as the main window has them.
#include "support/oturum_testi.h"

namespace keystest {

using testsupport::Alanlar;

inline QString Bosluk(int n) { return QString(n, QLatin1Char(' ')); }
inline QString Dolu(const QString& s, int n) { return s + Bosluk(n - int(s.size())); }

class OturumTesti : public testsupport::OturumTesti {
 protected:
  // A field of the row whose S_No is `no`, read without disturbing anything the test relies on.
  static db::Value Alan(db::Recordset* rs, const QString& no, const char* alan) {
    if (!rs->SetIndex("S_No").ok() || rs->RecordCount() == 0) return db::Value();
    rs->MoveFirst();
    if (!rs->Seek({no})) return QStringLiteral("<satır yok>");
    return rs->Get(QString::fromLatin1(alan));
  }
  static int Satirlar(db::Recordset* rs, const QString& no) {
    int n = 0;
    rs->SetIndex(QString());
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext())
      if (rs->Get("S_No").toString() == no) ++n;
    return n;
  }
};

}  // namespace keystest
