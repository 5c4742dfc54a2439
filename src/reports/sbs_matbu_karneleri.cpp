/*
 * Turns the SBS question counts, institution, date and sort choice into previews of three printed
 * cards. One switch gives a card its window name, another its definition name, and
 * SbsMatbuKarneBilgileri gathers the tables, texts and extra steps under those names. Registration
 * stores the alignment rules first and then gives the menu an action for each card whose
 * definition is present; the facts are built only when that action runs. The two new types share
 * one alignment rule, while the old type asks for a top margin instead.
 */
#include "reports/sbs_matbu_karneleri.h"

#include "platform/report/report.h"
#include "platform/text/basic.h"
#include "platform/ui/dialogs.h"
#include "reports/rapor_menusu.h"
#include "reports/tanimlar.h"
#include "shell/kabuk.h"
#include "sinav/sinav_baglami.h"
#include "startup/oturum.h"

namespace raporlar {
namespace {

using sinav::SinavTuru;

// The cards the menu registration walks through; a new enum value gets no window until it is
// listed here too.
constexpr SbsMatbuKarne kKarneler[] = {SbsMatbuKarne::YeniTip, SbsMatbuKarne::EskiTip,
                                       SbsMatbuKarne::MaddeAnalizi};

// Both the value the prompt proposes and the fallback for an unusable answer, so accepting the
// proposal and cancelling give the same margin.
constexpr int kVarsayilanUstKenar = 113;

// Every object of the card's band and of its hidden page header, the carriers included. An
// object added to the card moves only once it is added here.
std::vector<QString> YeniTipNesneleri() {
  // 86 + 2 + 32 + 6 = 126 names. The numbering has gaps: Field87 to Field101, Field103 and Text33
  // to Text35 are not listed.
  std::vector<QString> v;
  for (int i = 1; i <= 86; ++i) v.push_back(QString("Field%1").arg(i));
  v.push_back("Field102");
  v.push_back("Field104");
  for (int i = 1; i <= 32; ++i) v.push_back(QString("Text%1").arg(i));
  for (int i = 36; i <= 41; ++i) v.push_back(QString("Text%1").arg(i));
  return v;
}

// Only the definition name differs between the two new cards, so a change to the carriers or the
// object list reaches both.
KartHizasi YeniTip(const char* tanim) {
  return {tanim, "Section3", "Field102", YeniTipNesneleri(), "Section3", "Field104",
          QString(), QString(), QString(), QString()};
}

// A companion table that does not open is named, so the message does not only say the exam was
// not evaluated.
std::optional<QString> TabloMesaji(const QString& tablo) {
  return report::DegerlendirilmemisMesaji() + "\n" + tablo;
}

}  // namespace

// There is no default case, so a compiler that checks enum switches can point out a new card; the
// last return serves only a value outside the enum.
QString SbsMatbuKarnePenceresi(SbsMatbuKarne karne) {
  switch (karne) {
    case SbsMatbuKarne::YeniTip: return "PreKarneFenMatbu";
    case SbsMatbuKarne::EskiTip: return "PreKarneFM";
    case SbsMatbuKarne::MaddeAnalizi: return "PreKarneFenMatbuTek";
  }
  return "PreKarneFenMatbu";
}

QString SbsMatbuKarneTanimi(SbsMatbuKarne karne) {
  switch (karne) {
    case SbsMatbuKarne::YeniTip: return "KarneFenMatbu";
    case SbsMatbuKarne::EskiTip: return "KarneFen4";
    case SbsMatbuKarne::MaddeAnalizi: return "KarneFenMatbuTek";
  }
  return "KarneFenMatbu";
}

int EskiTipUstKenari(const std::optional<QString>& cevap) {
  const double deger = cevap ? text::Val(*cevap) : 0;
  // The limits are tested before rounding: a value of 50 gives 113, but 50.4 passes and becomes
  // 50, and 249.5 becomes 250. A half goes to the even neighbour, so 120.5 gives 120.
  if (!(deger > 50 && deger < 250)) return kVarsayilanUstKenar;
  return int(text::RoundHalfEven(deger));
}

report::PreviewFacts SbsMatbuKarneBilgileri(SbsMatbuKarne karne, const sinav::SinavBaglami& baglam,
                                            const RaporSecimleri& secimler,
                                            const QString& programKlasoru) {
  report::PreviewFacts f;
  f.window = SbsMatbuKarnePenceresi(karne);
  f.caption = "Karne";
  f.definition = TanimYolu(SbsMatbuKarneTanimi(karne));
  f.programFolder = programKlasoru;
  f.database = "ygs.mdb";
  // The exam number as held, untrimmed: it names the tables.
  f.tables.push_back({"fen" + baglam.SinavNoSBS, secimler.SiralamaAlani, 1, false, QString()});
  f.tables.push_back({"gruplar", QString(), 2, false, QString(), TabloMesaji("gruplar")});
  if (karne == SbsMatbuKarne::MaddeAnalizi) {
    const QString madde = "Madde" + baglam.SinavNoSBS;
    // Both topic tables name Subreport1, while the two above leave that field empty. Their indexes
    // are fixed, so the chosen student sort does not change them.
    f.tables.push_back({madde, "Bir", 1, false, "Subreport1", TabloMesaji(madde)});
    f.tables.push_back({"Konular", "E_GrNo", 2, false, "Subreport1", TabloMesaji("Konular")});
  }
  // The SBS copy of the counts, whichever type was confirmed after it.
  const sinav::SoruSayilari& soru = baglam.Soru(SinavTuru::SBS);
  f.texts = {{"Text36", soru["SoruFen"]},
             {"Text37", soru["SoruMat"]},
             {"Text38", soru["SoruTur"]},
             {"Text39", soru["SoruSos"]}};
  // The old type is given four counts, the new types this fifth one as well.
  if (karne != SbsMatbuKarne::EskiTip) f.texts.emplace_back("Text18", soru["SoruIng"]);
  f.texts.emplace_back("Text40", baglam.KurumSBS);
  f.texts.emplace_back("Text41", baglam.TarihSBS);
  if (karne == SbsMatbuKarne::EskiTip) {
    // The prompt belongs to the preview's own step, so building the facts opens no dialog. The
    // lambda captures nothing and can run after this function has returned.
    f.ownSteps = [](report::PreviewWindow& w) {
      const std::optional<QString> cevap = ui::Dialogs().Input(
          nullptr, QString::fromUtf8("Üst kenar boşluğunu giriniz (50'den büyük 250'den küçük)"),
          QString(), QString::number(kVarsayilanUstKenar));
      // Without a report in the window the answer is dropped.
      if (w.report()) w.report()->UstKenarBoslugu(EskiTipUstKenari(cevap));
    };
  }
  return f;
}

report::PreviewWindow* SbsMatbuKarneGoster(SbsMatbuKarne karne, const sinav::SinavBaglami& baglam,
                                           const RaporSecimleri& secimler,
                                           const QString& programKlasoru) {
  // Tested before the facts are built: a card without a definition ends here with no message and
  // no window.
  if (!TanimVar(SbsMatbuKarneTanimi(karne))) return nullptr;
  return report::PreviewWindow::Show(
      SbsMatbuKarneBilgileri(karne, baglam, secimler, programKlasoru));
}

const std::vector<KartHizasi>& SbsMatbuKarneHizalari() {
  static const std::vector<KartHizasi> v = {
      YeniTip("KarneFenMatbu"),
      YeniTip("KarneFenMatbuTek"),
      // The old type keeps its band and every position: only its preview's top margin places it.
      {"KarneFen4", "Section3", QString(), {}, QString(), QString(), QString(), QString(),
       QString(), QString()},
  };
  return v;
}

void SbsMatbuKarneHizalariniKaydet() {
  for (const KartHizasi& h : SbsMatbuKarneHizalari()) KartHizasiniKaydet(h);
}

void SbsMatbuKarneleriniKaydet(RaporMenusu& menu, shell::Kabuk& kabuk) {
  SbsMatbuKarneHizalariniKaydet();
  shell::Kabuk* k = &kabuk;
  for (SbsMatbuKarne karne : kKarneler) {
    if (!TanimVar(SbsMatbuKarneTanimi(karne))) continue;
    // The pointer and the card are copied because the loop variable is gone when the action runs.
    // The Kabuk itself is not copied, so it must outlive the registered action.
    menu.Kaydet(SbsMatbuKarnePenceresi(karne), [k, karne] {
      SbsMatbuKarneGoster(karne, k->Baglam(), Secimler(), k->Oturum().programKlasoru);
    });
  }
}

}  // namespace raporlar
