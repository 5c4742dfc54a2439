/*
 * Builds the facts that the YGS list and report card previews are opened with, and registers the
 * menu entries that open them. Each preview starts in Temel, which fills in the window,
 * definition, database and results table. YgsListeBilgileri and YgsKarneBilgileri then add the
 * texts, and for some cards further tables. The two Goster functions hand the finished facts to
 * the preview window. Nothing is cached between calls except the fixed text-to-count table, so a
 * menu entry picks up the exam context and sort choice current when it runs.
 */
#include "reports/ygs_onizlemeleri.h"

#include "platform/text/basic.h"
#include "reports/rapor_menusu.h"
#include "reports/tanimlar.h"
#include "shell/kabuk.h"
#include "sinav/sinav_baglami.h"
#include "startup/oturum.h"

namespace raporlar {
namespace {

using sinav::SinavTuru;

// Both pointers refer to string literals, so a ListeAdi can be returned and copied freely.
struct ListeAdi {
  const char* pencere;
  const char* tanim;
};

// Only AnaDersler looks at gruplu. The return after the switch covers a value outside the enum,
// which gets the general list.
ListeAdi Ad(YgsListe liste, bool gruplu) {
  switch (liste) {
    case YgsListe::Genel: return {"PreListeYGS", "ListeYGS"};
    case YgsListe::TumDersler: return {"PreTum3YGS", "CryTum3YGS"};
    case YgsListe::AnaDersler:
      return gruplu ? ListeAdi{"PreTum4YGSgr", "CryTum4YGSgr"}
                    : ListeAdi{"PreTum4YGS", "CryTum4YGS"};
    case YgsListe::AnaDersler12: return {"preListeYGS12", "ListeYGS12"};
    case YgsListe::AnaDersler34: return {"preListeYGS34", "ListeYGS34"};
    case YgsListe::AnaDersler56: return {"preListeYGS56", "ListeYGS56"};
  }
  return {"PreListeYGS", "ListeYGS"};
}

// The window name is also the key the card is registered under, so changing it here changes the
// menu entry too.
ListeAdi Ad(YgsKarne karne) {
  switch (karne) {
    case YgsKarne::A4: return {"PreKarneYGS", "KarneYGS"};
    case YgsKarne::A5: return {"PreKarneYGSyarim", "KarneYGSyarim"};
    case YgsKarne::A5AnaDersler: return {"PreKarneYGSyarim2", "KarneYGSyarim2"};
    case YgsKarne::A4Madde: return {"PreKarneYGSMadde", "KarneYGSMadde"};
    case YgsKarne::A4MaddeMatbu: return {"PreKarneYGSMaddeMatbu", "KarneYGSMaddeMatbu"};
    case YgsKarne::A5Matbu: return {"PreKarneYGSyarimMatbu", "KarneYGSyarimMatbu"};
  }
  return {"PreKarneYGS", "KarneYGS"};
}

// The results table must stay the first entry of tables: YgsListeBilgileri rewrites its index
// through front(), and the topic tables are appended after it.
report::PreviewFacts Temel(const ListeAdi& ad, const QString& baslik,
                           const sinav::SinavBaglami& baglam, const RaporSecimleri& secimler,
                           const QString& programKlasoru) {
  report::PreviewFacts f;
  f.window = ad.pencere;
  f.caption = baslik;
  f.definition = TanimYolu(ad.tanim);
  f.programFolder = programKlasoru;
  f.database = "ygs.mdb";
  // A failed change of folder is cleared before the database opens.
  f.clearErrorAfterFolder = true;
  // The exam number is joined as stored, blanks included, whereas YgsBasligi trims it for display.
  f.tables.push_back({"ygs" + baglam.SinavNoYGS, secimler.SiralamaAlani, 1, false, QString()});
  return f;
}

// The count object of each line of the full cards and the YGS count it prints, in the order
// they are set.
const std::vector<std::pair<QString, QString>>& TumSayilar() {
  static const std::vector<std::pair<QString, QString>> v = {
      {"Text64", "SoruTur"},  {"Text65", "SoruTar"}, {"Text66", "SoruCog"},
      {"Text67", "SoruFel"},  {"Text68", "SoruSoz1"}, {"Text69", "SoruMat"},
      {"Text20", "SoruGeo"},  {"Text70", "SoruFiz"}, {"Text71", "SoruKim"},
      {"Text72", "SoruBiy"},  {"Text73", "SoruSay1"}};
  return v;
}

// The main-subject lines print the sum of their sub-tests' counts: each text read as a
// number (an empty one as 0), the sum written without the leading blank of a count.
QString Toplam(const sinav::SoruSayilari& soru, std::initializer_list<const char*> adlar) {
  // For example, counts of " 15", " 12" and an empty text add up to 27 and return "27".
  double t = 0;
  for (const char* ad : adlar) t += text::Val(soru[ad]);
  return text::Str(t).trimmed();
}

// The rank within the group orders every group's first, then every group's second: the grouped
// twin takes the class-first index of the same rank instead, so each class stands as one block
// under its own averages, in the order of its group ranks.
QString SinifBloklari(const QString& alan) {
  // "gder3" becomes "GYGS3". The test is case-sensitive and wants exactly one digit from 1 to 6,
  // so "gder7", "gder12" or any other index name comes back unchanged.
  if (alan.size() == 5 && alan.startsWith(QStringLiteral("gder")) && alan[4] >= QLatin1Char('1') &&
      alan[4] <= QLatin1Char('6'))
    return QStringLiteral("GYGS") + alan[4];
  return alan;
}

// These two cards print six count lines, three of them sums; the other cards, A5 among them, print
// the eleven of TumSayilar.
bool AnaDersSayilari(YgsKarne karne) {
  return karne == YgsKarne::A5AnaDersler || karne == YgsKarne::A5Matbu;
}

// The cards that need the two topic tables bound to their subreport.
bool Konulu(YgsKarne karne) {
  return karne == YgsKarne::A4Madde || karne == YgsKarne::A4MaddeMatbu;
}

}  // namespace

QString YgsBasligi(const sinav::SinavBaglami& baglam) {
  return baglam.TarihYGS + " Tarihinde yapılan " + baglam.SinavNoYGS.trimmed() +
         " numaralı YGS Deneme Sınavı";
}

// Both the registration and YgsKarneGoster test for the definition through this name, the same one
// Temel turns into a path.
QString YgsKarneTanimi(YgsKarne karne) { return Ad(karne).tanim; }

report::PreviewFacts YgsListeBilgileri(YgsListe liste, bool gruplu,
                                       const sinav::SinavBaglami& baglam,
                                       const RaporSecimleri& secimler,
                                       const QString& programKlasoru) {
  // gruplu is dropped for every other list: Genel with gruplu true still opens PreListeYGS in the
  // unchanged sort.
  const bool ikiz = gruplu && liste == YgsListe::AnaDersler;
  report::PreviewFacts f = Temel(Ad(liste, ikiz), "Liste", baglam, secimler, programKlasoru);
  // Must follow Temel, which puts the shared sort index in. Only this preview's copy changes, so
  // secimler keeps the user's choice.
  if (ikiz) f.tables.front().index = SinifBloklari(secimler.SiralamaAlani);
  // The same object name has different roles: Text19 takes the institution on the general list but
  // the sort title on the others, so the two sets can't be merged.
  if (liste == YgsListe::Genel) {
    f.texts = {{"Text19", baglam.KurumYGS},
               {"Text25", secimler.SiralamaBasligi},
               {"Text23", YgsBasligi(baglam)}};
  } else {
    f.texts = {{"Text18", baglam.KurumYGS},
               {"Text19", secimler.SiralamaBasligi},
               {"Text30", YgsBasligi(baglam)}};
  }
  // The selection formula of secimler is not passed on here, so a choice of students narrows the
  // cards but not the lists.
  f.readRecords = true;
  return f;
}

report::PreviewFacts YgsKarneBilgileri(YgsKarne karne, const sinav::SinavBaglami& baglam,
                                       const RaporSecimleri& secimler,
                                       const QString& programKlasoru) {
  report::PreviewFacts f = Temel(Ad(karne), "Karne", baglam, secimler, programKlasoru);
  if (Konulu(karne)) {
    // MaddeY carries the exam number, so each exam has its own table, while KonularY is one table
    // shared by all exams. Both go to Subreport1, numbered 1 and 2.
    f.tables.push_back({"MaddeY" + baglam.SinavNoYGS, "Bir", 1, true, "Subreport1"});
    f.tables.push_back({"KonularY", "E_GrNo", 2, true, "Subreport1"});
  }
  // The YGS copy of the counts, whichever type was confirmed after it.
  const sinav::SoruSayilari& soru = baglam.Soru(SinavTuru::YGS);
  f.texts = {{"Text32", baglam.KurumYGS}};
  if (AnaDersSayilari(karne)) {
    // Single counts go in as stored, leading blank included; only the sums from Toplam are
    // trimmed.
    f.texts.emplace_back("Text64", soru["SoruTur"]);
    f.texts.emplace_back("Text65", Toplam(soru, {"SoruTar", "SoruCog", "SoruFel"}));
    f.texts.emplace_back("Text68", soru["SoruSoz1"]);
    f.texts.emplace_back("Text69", Toplam(soru, {"SoruMat", "SoruGeo"}));
    f.texts.emplace_back("Text70", Toplam(soru, {"SoruFiz", "SoruKim", "SoruBiy"}));
    f.texts.emplace_back("Text73", soru["SoruSay1"]);
  } else {
    for (const auto& [nesne, ad] : TumSayilar()) f.texts.emplace_back(nesne, soru[ad]);
  }
  f.texts.emplace_back("Text31", baglam.TarihYGS);
  f.selection = secimler.SecimFormulu;
  return f;
}

report::PreviewWindow* YgsListeGoster(YgsListe liste, bool gruplu,
                                      const sinav::SinavBaglami& baglam,
                                      const RaporSecimleri& secimler,
                                      const QString& programKlasoru) {
  return report::PreviewWindow::Show(
      YgsListeBilgileri(liste, gruplu, baglam, secimler, programKlasoru));
}

report::PreviewWindow* YgsKarneGoster(YgsKarne karne, const sinav::SinavBaglami& baglam,
                                      const RaporSecimleri& secimler,
                                      const QString& programKlasoru) {
  // The registration already skips such cards; this test covers callers that come here directly.
  if (!TanimVar(YgsKarneTanimi(karne))) return nullptr;
  return report::PreviewWindow::Show(
      YgsKarneBilgileri(karne, baglam, secimler, programKlasoru));
}

void YgsOnizlemeleriniKaydet(RaporMenusu& menu, shell::Kabuk& kabuk) {
  shell::Kabuk* k = &kabuk;
  auto liste = [k](YgsListe l, bool gruplu) {
    // The captures are copies because this inner function runs long after liste and its parameters
    // are gone. The Kabuk itself is held by pointer and has to outlive the menu entries.
    return [k, l, gruplu] {
      YgsListeGoster(l, gruplu, k->Baglam(), Secimler(), k->Oturum().programKlasoru);
    };
  };
  // The list names are written out here and again in Ad, so a renamed window has to change in both
  // places to keep key and window alike.
  menu.Kaydet("PreListeYGS", liste(YgsListe::Genel, false));
  menu.Kaydet("PreTum3YGS", liste(YgsListe::TumDersler, false));
  menu.Kaydet("PreTum4YGS", liste(YgsListe::AnaDersler, false));
  menu.Kaydet("PreTum4YGSgr", liste(YgsListe::AnaDersler, true));
  menu.Kaydet("preListeYGS12", liste(YgsListe::AnaDersler12, false));
  menu.Kaydet("preListeYGS34", liste(YgsListe::AnaDersler34, false));
  menu.Kaydet("preListeYGS56", liste(YgsListe::AnaDersler56, false));
  for (YgsKarne karne : {YgsKarne::A4, YgsKarne::A5, YgsKarne::A5AnaDersler, YgsKarne::A4Madde,
                         YgsKarne::A4MaddeMatbu, YgsKarne::A5Matbu}) {
    // Until the printed-form A5 card is there its button does nothing at all.
    if (!TanimVar(YgsKarneTanimi(karne))) continue;
    // Whether a card gets an entry is settled once, during registration; a definition that turns
    // up later does not add one.
    menu.Kaydet(Ad(karne).pencere, [k, karne] {
      YgsKarneGoster(karne, k->Baglam(), Secimler(), k->Oturum().programKlasoru);
    });
  }
}

}  // namespace raporlar
