#pragma once
// The preview windows of the ÖSS and DBS lists and report cards: what each binds, which texts
// it sets and which report definition it shows, as facts for the preview-window template. The
// Show functions open the window (or bring an open one to the front) and return it; nullptr
// when the exam's results table or the sort index is missing, after the not-evaluated message.
//
// Every one reads the exam context as it is at the call: the ÖSS previews the ÖSS exam number,
// institution, date and the ÖSS copy of the question counts, the DBS previews the DBS values,
// whichever type was confirmed last.
#include <QString>
#include <memory>

#include "platform/report/preview_window.h"
#include "reports/siralama_secimi.h"

namespace report {
class Report;
}

namespace sinav {
class SinavBaglami;
}

namespace raporlar {

// The ÖSS lists, each a plain and a grouped twin.
enum class OssListe {
  Genel,        // PreListe / PreListe1: Liste, Liste1
  TumDersler,   // PreTum / PreTum1: CryTum, CryTum1
  Bolum1,       // PreTum2 / PreTum3: CryTum2, CryTum3
  Sayisal1,     // PreSayisal / PreSayisal1: CrySayisal, CrySayisal1
  Sozel1,       // PreSozel / PreSozel1: CrySozel, CrySozel1
  Sayisal2,     // PreSayisal2 / PreSayisal3: CrySayisal2, CrySayisal3
  Sozel2,       // PreSozel2 / PreSozel3: CrySozel2, CrySozel3
  EsitAgirlik,  // PreEsitAgirlik / PreEsitAgirlik1: CryEA2, CryEA3
};

// The ÖSS report cards.
enum class OssKarne {
  Karne,         // PreKarne: Karne2
  Matbu,         // PreKarneMatbu: KarneMatbu
  MatbuGrafikli  // PreKarneMatbu2: KarneMatbu2
};

enum class DbsListe {
  Liste,   // PreListeD / PreListeD1: ListeD, ListeD1
  Numara,  // PreListeDNo / PreListeD1No: ListeDNo, ListeD1No
};

enum class DbsKarne {
  Karne,     // PreKarneD: KarneD
  Grafikli,  // PreKarneD2: KarneD2
};

// "<date> Tarihinde yapılan <number, trimmed> numaralı ÖSS Deneme Sınavı".
QString OssBasligi(const sinav::SinavBaglami& baglam);
// The same with "Ders Başarı Sınavı", from the DBS number and date.
QString DbsBasligi(const sinav::SinavBaglami& baglam);

// What each preview binds and sets, for the exam of `baglam` in the sort of `secimler`.
report::PreviewFacts OssListeBilgileri(OssListe liste, bool gruplu,
                                       const sinav::SinavBaglami& baglam,
                                       const RaporSecimleri& secimler,
                                       const QString& programKlasoru);
report::PreviewFacts OssKarneBilgileri(OssKarne karne, const sinav::SinavBaglami& baglam,
                                       const RaporSecimleri& secimler,
                                       const QString& programKlasoru);
report::PreviewFacts DbsListeBilgileri(DbsListe liste, bool gruplu,
                                       const sinav::SinavBaglami& baglam,
                                       const RaporSecimleri& secimler,
                                       const QString& programKlasoru);
report::PreviewFacts DbsKarneBilgileri(DbsKarne karne, const sinav::SinavBaglami& baglam,
                                       const RaporSecimleri& secimler,
                                       const QString& programKlasoru);

// Opens the preview; the grouped twin when `gruplu`.
report::PreviewWindow* OssListeGoster(OssListe liste, bool gruplu,
                                      const sinav::SinavBaglami& baglam,
                                      const RaporSecimleri& secimler,
                                      const QString& programKlasoru);
// nullptr too when the program carries no definition for the card (printed-form cards).
report::PreviewWindow* OssKarneGoster(OssKarne karne, const sinav::SinavBaglami& baglam,
                                      const RaporSecimleri& secimler,
                                      const QString& programKlasoru);
report::PreviewWindow* DbsListeGoster(DbsListe liste, bool gruplu,
                                      const sinav::SinavBaglami& baglam,
                                      const RaporSecimleri& secimler,
                                      const QString& programKlasoru);
report::PreviewWindow* DbsKarneGoster(DbsKarne karne, const sinav::SinavBaglami& baglam,
                                      const RaporSecimleri& secimler,
                                      const QString& programKlasoru);

// Prepares the DBS list report (ListeD1 when grouped, else ListeD) on a connection of its own:
// bound in the sort index's order, header texts set, records read. No window, no file. Returns
// the prepared report, which the caller releases; nullptr after the not-evaluated message when
// the database, the table or the index is missing.
std::unique_ptr<report::Report> DbsListeDosyasiHazirla(const sinav::SinavBaglami& baglam,
                                                       const RaporSecimleri& secimler,
                                                       const QString& programKlasoru);

// The default file of "Liste &Dosya" in the program folder: "DBS_Listesi_<exam number>.pdf".
QString DbsListeDosyasiAdi(const sinav::SinavBaglami& baglam, const QString& programKlasoru);

// "Liste &Dosya": the DBS list as DbsListeDosyasiHazirla prepares it, written as a PDF file the
// user names in the save dialog (DbsListeDosyasiAdi offered), then a message saying where it
// went. Returns the file written; "" when the exam was not evaluated (after its message), the
// dialog was cancelled (silently) or the file could not be written (after a message naming it).
QString DbsListeDosyasiYaz(QWidget* parent, const sinav::SinavBaglami& baglam,
                           const RaporSecimleri& secimler, const QString& programKlasoru);

// The message after the list was written to `dosya`.
QString DbsListeDosyasiYazildiMesaji(const QString& dosya);

}  // namespace raporlar
