#pragma once
// The answer-sheet check screens (ÖSS, YGS, SBS, DBS, LYS1 .. LYS4, TANI) are one design; what
// differs between them is data, kept here: the boxes and the fields they hold, the rulers over the
// answer boxes, what the clear step empties, the layout legend and the small differences of
// behaviour.
#include <QString>
#include <vector>

#include "sinav/sinav_turu.h"
#include "startup/optik_kayit.h"

namespace sheets {

// One text box of a check screen.
struct KutuTanimi {
  int no = 0;           // index in the control array (`txtFi(no)` / `txtFields(no)`)
  QString baslik;       // caption beside the box
  int uzunluk = 0;      // MaxLength
  QString alan;         // field of the sheet table
  int bas = 1;          // first character of the part the box holds, from 1
  int parca = 0;        // width of that part; 0: the box holds the whole field
  bool gerekli = false;   // "Kaydet" refuses an exactly empty box
  int bosDolgu = 0;       // an exactly empty box becomes this many blanks on "Kaydet"
  bool hepDoldur = false; // stored filled with blanks to `uzunluk` (YGS identity and section)
  bool cevap = false;     // answer box: fixed-pitch font, upper-cased keys where the screen does
  bool cetvelli = false;  // a ruler of `uzunluk` columns stands above the box
  QString cetvelOnlari;   // the ruler's tens line where the screen writes its own ("" counts them)
};

struct KontrolTanimi {
  sinav::SinavTuru tur = sinav::SinavTuru::OSS;
  QString kutuOnEki;              // "txtFi" or "txtFields"
  std::vector<KutuTanimi> kutular;  // in screen order
  std::vector<int> temizlenenler;   // boxes the clear step empties
  int adKutusu = 0, noKutusu = 2, kitapcikKutusu = 3;
  bool buyukHarf = true;             // typed keys upper-cased (all but YGS)
  bool temizlemeAramayiBitirir = true;  // the clear step ends a name search (ÖSS, DBS)
  bool adAramaGizlenir = true;          // "Ara" beside the name box is switched (ÖSS, DBS)
  QString bosTabloBasligi;              // title of "Dosyada Kayıt Bulunmamaktadır" ("Durvena")
  bool bosTablodaIzgaraAcilmaz = false; // "Tablo" on an empty table does nothing (YGS, SBS, LYS, TANI)
  // The name search takes the box as a plain prefix, every character standing for itself (LYS,
  // TANI); otherwise as the start of a Like pattern, "*" and "?" being wildcards.
  bool adDuzAranir = false;
  // The layout legend `Label3` beside the buttons, one item a line; empty: the screen has none.
  QString duzenAciklamasi;
  unsigned yaziRengi = 0;  // &HBBGGRR of the captions, rulers and legend (windows of LYS, TANI)

  const KutuTanimi* Kutu(int no) const;
  QString KutuAdi(int no) const { return QStringLiteral("%1(%2)").arg(kutuOnEki).arg(no); }
};

// The screens. The DBS number box is as wide as the student number of the settings.
const KontrolTanimi& OssKontrolTanimi();
const KontrolTanimi& YgsKontrolTanimi();
const KontrolTanimi& SbsKontrolTanimi();
KontrolTanimi DbsKontrolTanimi(int ogrenciNoUzunlugu);
// frmLYS1Kontrol .. frmLYS4Kontrol (1..4; others clamped) and frmTaniKontrol.
const KontrolTanimi& LysKontrolTanimi(int lys);
const KontrolTanimi& TaniKontrolTanimi();

// The reader-file layout of the type; DBS at the given number width.
startup::OptikDuzeni KagitDuzeni(sinav::SinavTuru tur, int ogrenciNoUzunlugu);

}  // namespace sheets
