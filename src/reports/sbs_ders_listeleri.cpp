/*
 * Turns the subject chosen in the menu into a preview of that subject's SBS list. The subject text
 * picks a report definition from a small table; the definition, the exam context and the sort
 * choice are gathered into a PreviewFacts, which PreviewWindow::Show opens. A text that matches no
 * subject ends the path before any window is asked for. Registration ties both kinds of list to
 * the menu under their window names.
 */
#include "reports/sbs_ders_listeleri.h"

#include <QGuiApplication>

#include "reports/grup_grafikleri.h"
#include "reports/rapor_menusu.h"
#include "reports/tanimlar.h"
#include "shell/kabuk.h"
#include "sinav/sinav_baglami.h"
#include "startup/oturum.h"

namespace raporlar {
namespace {

struct Ders {
  const char* ad;       // the text of Combo11
  const char* tekDers;  // PreTekDersListeFT shows
  const char* unite;    // PreListeFFen shows
};

// The names hold Turkish letters and are decoded as UTF-8, so this source must stay UTF-8 or
// "Türkçe" stops matching. The definition names are plain ASCII.
constexpr Ders kDersler[] = {
    {"Fen Bilgisi", "TekDersListeFF", "ListeF1UnitF"},
    {"Matematik", "TekDersListeFM", "ListeFMat"},
    {"Türkçe", "TekDersListeFT", "ListeFTur"},
    {"Sosyal Bilgiler", "TekDersListeFS", "ListeFSos"},
};

}  // namespace

QString DersListesiPenceresi(DersListesi liste) {
  return liste == DersListesi::TekDers ? QStringLiteral("PreTekDersListeFT")
                                       : QStringLiteral("PreListeFFen");
}

QString DersListesiTanimi(DersListesi liste, const QString& ders) {
  for (const Ders& d : kDersler)
    if (ders == QString::fromUtf8(d.ad))
      return QString::fromLatin1(liste == DersListesi::TekDers ? d.tekDers : d.unite);
  // The empty string is the "no such subject" signal that DersListesiBilgileri turns into nullopt.
  return QString();
}

std::optional<report::PreviewFacts> DersListesiBilgileri(DersListesi liste, const QString& ders,
                                                         const sinav::SinavBaglami& baglam,
                                                         const RaporSecimleri& secimler,
                                                         const QString& programKlasoru) {
  const QString tanim = DersListesiTanimi(liste, ders);
  if (tanim.isEmpty()) return std::nullopt;
  report::PreviewFacts f;
  f.window = DersListesiPenceresi(liste);
  f.caption = "Liste";
  f.definition = TanimYolu(tanim);
  f.programFolder = programKlasoru;
  f.database = "ygs.mdb";
  // The exam number as held, untrimmed: it names the table.
  f.tables.push_back({"fen" + baglam.SinavNoSBS, secimler.SiralamaAlani, 1, false, QString()});
  // The class names, and for the unit lists the unit names of the exam's constants row found
  // through s_no; a companion that does not open leaves its names empty.
  if (liste == DersListesi::TekDers) {
    f.tables.push_back({"Gruplar", "E_Grno", 2, true, QString()});
  } else {
    // The third value numbers the tables: with sabit1 as 2, Gruplar moves to 3 here, while the
    // single-subject list has it as 2.
    f.tables.push_back({"sabit1", QString(), 2, true, QString()});
    f.tables.push_back({"Gruplar", "E_Grno", 3, true, QString()});
  }
  f.texts = {{"Text19", baglam.KurumSBS},
             {"Text32", secimler.SiralamaBasligi},
             {"Text31", SbsBasligi(baglam)}};
  f.readRecords = true;
  return f;
}

report::PreviewWindow* DersListesiGoster(DersListesi liste, const QString& ders,
                                         const sinav::SinavBaglami& baglam,
                                         const RaporSecimleri& secimler,
                                         const QString& programKlasoru) {
  const auto f = DersListesiBilgileri(liste, ders, baglam, secimler, programKlasoru);
  // Qt stacks override cursors and one restore pops only one, so the loop runs until none is left.
  // Without it the hourglass would stay, as no window opens on this path.
  if (!f) {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    return nullptr;
  }
  return report::PreviewWindow::Show(*f);
}

void DersListeleriniKaydet(RaporMenusu& menu, shell::Kabuk& kabuk) {
  // The registered actions keep these pointers, so shell and menu must outlive the registration.
  // Context, sort and subject are read inside the action, hence anew at each click.
  shell::Kabuk* k = &kabuk;
  RaporMenusu* m = &menu;
  for (DersListesi liste : {DersListesi::TekDers, DersListesi::Uniteler}) {
    menu.Kaydet(DersListesiPenceresi(liste), [k, m, liste] {
      DersListesiGoster(liste, m->SbsDersi(), k->Baglam(), Secimler(), k->Oturum().programKlasoru);
    });
  }
}

}  // namespace raporlar
