#pragma once
// What the constants windows do to the main window, as callbacks the opener fills in. The
// windows know nothing else of the shell; an empty callback is skipped.
#include <QString>
#include <functional>

namespace constants {

// What the ÖSS constants save copies into the exam context: the box texts as they stand after
// the save (an empty box of the first part already reads "0"). The second part's counts are
// not part of it: the last exam-number choice keeps them.
struct OssBaglamBilgisi {
  QString KurumOSS, TarihOSS;
  QString SoruMat, SoruGeo, SoruFiz, SoruKim, SoruBiy;  // boxes 1, 80, 2, 3, 4
  QString SoruTur, SoruTar, SoruCog, SoruFel;           // boxes 6, 7, 8, 9
  QString SoruSoz1, SoruSay1;                           // totals, boxes 5 and 0
  QString IlavePuan;                                    // box 11
};

struct SabitKancalari {
  // The window has gone, whichever way it closed: MenuKilidiAc. Called once.
  std::function<void()> kapandi;
  // frmSABITLER stored the row: refresh the ÖSS context (KurumOSS ... IlavePuan).
  std::function<void(const OssBaglamBilgisi&)> ossKaydedildi;
  // frmSABITY stored the row: KurumYGS and TarihYGS, as the boxes show them.
  std::function<void(const QString& kurum, const QString& tarih)> ygsKaydedildi;
};

struct GenSabitKancalari {
  // A theme was chosen (by the user, or by the dialog's loading): its pictures are already
  // copied into the program folder and oturum.ayarlar.TemaAdi is set.
  std::function<void(const QString& temaAdi)> temaSecildi;
  // "&Tamam" wrote sinav.ini and updated oturum.ayarlar (AracCubuguSagda, ListeLogo,
  // IsimlerDosyadan, OgrenciNoUzunlugu).
  std::function<void()> kaydedildi;
  // The dialog has gone, whichever way it closed: the main window's activation step, which
  // takes up a changed TemaAdi. Called once.
  std::function<void()> kapandi;
};

}  // namespace constants
