#pragma once
// What start-up opens and keeps until the program ends: the two databases, the shared table
// recordsets of the main window, the answer-equivalence table and the settings read from
// sinav.ini. One object, owned by the application; the main window and the features borrow it.
#include <QString>
#include <array>
#include <memory>

#include "platform/db/database.h"
#include "platform/db/recordset.h"

namespace startup {

// The six settings start-up reads from sinav.ini (lines 1, 21, 22, 27, 29, 48).
struct Ayarlar {
  short IlkSinavTuru = 0;       // SinavTuru code of the type the first activation selects
  bool ListeLogo = false;       // list headers show logo.bmp
  bool IsimlerDosyadan = false; // SBS and TANI names come from the student list Ogrenci
  short AracCubuguSagda = 0;    // 1: toolbar on the right
  short OgrenciNoUzunlugu = 5;  // student-number width of DBS sheet lines, 3..11
  QString TemaAdi;              // background theme, a folder name under "Temalar"
};

using RecordsetPtr = std::unique_ptr<db::Recordset>;

struct Oturum {
  QString programKlasoru;  // absolute path of the program folder

  std::unique_ptr<db::Database> VeriTabaniYgs;  // ygs.mdb
  std::unique_ptr<db::Database> VeriTabaniDbs;  // dbs.mdb

  // Shared recordsets, in the order start-up opens them; one that failed to open is null.
  RecordsetPtr TabloFengenel;                   // 1, group 0
  RecordsetPtr TabloSabit, TabloDbsSabit, TabloSabit1, TabloSabit2;
  RecordsetPtr TabloSabit3, TabloCevap3, TabloSabit4, TabloCevap4, TabloSabit5, TabloCevap5;
  RecordsetPtr TabloSabit6, TabloCevap6, TabloSabit7, TabloCevap7;
  RecordsetPtr TabloCevap, TabloDbsCevap, TabloCevap1, TabloCevap2;
  RecordsetPtr TabloGecicicevap, TabloDbsGecicicevap, TabloGecicicevapf;
  RecordsetPtr TabloFrekans, TabloFrekans1, TabloDbsFrekans, TabloDbsFrekans1;
  RecordsetPtr TabloFrekansf, TabloFrekans1f, TabloOssgenel, TabloDbsOssgenel;  // ... 30
  RecordsetPtr TabloOSGECICI, TabloDbsOSGECICI, TabloFNGECICI, TabloDbsOgrenci;  // 31, group 2
  RecordsetPtr TabloYGGecici, TabloL1Gecici, TabloL2Gecici, TabloL3Gecici, TabloL4Gecici;
  RecordsetPtr TabloTGecici;                                                    // 40

  // KabulSiklari[k]: the options that key letter 'A' + k accepts ("A" ... "DE").
  std::array<QString, 15> KabulSiklari;

  Ayarlar ayarlar;

  // Recordsets are closed before the databases they came from.
  ~Oturum();
  void KayitKumeleriniKapat();
};

}  // namespace startup
