#pragma once
// The account file ePosta.ini of the program folder: six lines in code page 1254, each ended by
// CR LF: user name, outgoing server, port as typed, sender address, subject, and the SSL flag as
// a number (1 on). The password and the mail note are never among them. The e-mail window reads
// it when it first shows; the mailing run is its one writer.
#include <QString>

namespace mail {

inline constexpr char kEPostaIni[] = "ePosta.ini";

struct EPostaAyarlari {
  QString kullaniciAdi;  // line 1, Text1(0)
  QString gidenSunucu;   // line 2, Text1(2)
  QString port;          // line 3, Text1(3)
  QString gonderen;      // line 4, Text1(4)
  QString konu;          // line 5, Text1(5)
  bool ssl = false;      // line 6, Check1: on when its numeric value is 1, blanks around it allowed
};

// Reads the file at `yol`. A missing or unreadable file, or one with fewer lines, leaves the
// missing values empty and SSL off; it never fails otherwise.
EPostaAyarlari EPostaIniOku(const QString& yol);

}  // namespace mail
