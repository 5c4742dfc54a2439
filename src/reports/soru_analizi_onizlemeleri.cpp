/*
 * Runs the question analysis of the active exam on request and shows its frequency table.
 * FrekansBilgileri only chooses names and titles from the exam type and the group flag;
 * SoruAnalizi asks the user, calls the computation through the shell's registry and opens the
 * preview. After Yes the preview appears only if the computation reports success, after No only if
 * the registry confirms that the table is ready. Each path ends by restoring the cursor and
 * finishing the progress display.
 */
#include "reports/soru_analizi_onizlemeleri.h"

#include <QGuiApplication>

#include "platform/ui/dialogs.h"
#include "reports/tanimlar.h"
#include "shell/gorevler.h"
#include "shell/kabuk.h"
#include "sinav/sinav_baglami.h"
#include "sinav/sinav_turu.h"
#include "startup/oturum.h"

namespace raporlar {

using sinav::SinavTuru;

namespace {

// Qt stacks override cursors, so the stack is emptied first. At most one is left afterwards, and a
// single later call brings back the normal pointer however many were set before.
void Isaretci(bool kum) {
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
  if (kum) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

}  // namespace

std::optional<report::PreviewFacts> FrekansBilgileri(SinavTuru tur, bool grup,
                                                     const sinav::SinavBaglami& baglam,
                                                     const QString& programKlasoru) {
  struct Onizleme {
    const char *pencere, *tanim, *tablo, *kurumNesnesi, *baslikNesnesi;
    bool kayitlariOku;
  };
  Onizleme o{};
  QString ek;
  const QString tur_ = grup ? QStringLiteral("Grup") : QStringLiteral("Genel");
  if (tur == SinavTuru::OSS || tur == SinavTuru::DBS) {
    // ÖSS and DBS share these windows, definitions and table names; the database file and the
    // title tell them apart. The object names belong to the definition: Text14 carries the title
    // in Frekans but the institution in Frekans1.
    o = grup ? Onizleme{"preFrekans1", "Frekans1", "frekans1", "Text14", "Text15", false}
             : Onizleme{"preFrekans", "Frekans", "frekans", "Text7", "Text14", true};
    // The additions belong to the ÖSS branch alone, so a DBS title does not say "Genel" or "Grup";
    // the caption does for both.
    ek = tur == SinavTuru::DBS
             ? QStringLiteral(" numaralı Ders Başarı Sınavı")
             : QStringLiteral(" numaralı ÖSS Deneme Sınavı ") + tur_ + QStringLiteral(" Soru Analizi");
  } else if (tur == SinavTuru::SBS) {
    o = grup ? Onizleme{"preFrekansF1", "FrekansF1", "frekans1F", "Text14", "Text16", false}
             : Onizleme{"preFrekansF", "FrekansF", "frekansF", "Text14", "Text7", true};
    ek = QStringLiteral(" numaralı Deneme Sınavı ") + tur_ + QStringLiteral(" Soru Analizi");
  } else {
    return std::nullopt;
  }
  // Other types have already returned, so the last branch of both choices can only mean SBS.
  const QString& kurum = tur == SinavTuru::OSS   ? baglam.KurumOSS
                        : tur == SinavTuru::DBS ? baglam.KurumDBS
                                                : baglam.KurumSBS;
  const QString& tarih = tur == SinavTuru::OSS   ? baglam.TarihOSS
                        : tur == SinavTuru::DBS ? baglam.TarihDBS
                                                : baglam.TarihSBS;
  report::PreviewFacts f;
  f.window = o.pencere;
  f.caption = QStringLiteral("Soru Analizi (") + tur_ + QStringLiteral(")");
  f.definition = TanimYolu(o.tanim);
  f.programFolder = programKlasoru;
  f.database = tur == SinavTuru::DBS ? QStringLiteral("dbs.mdb") : QStringLiteral("ygs.mdb");
  f.tables = {{o.tablo, QStringLiteral("Kitap"), 1, false, QString()}};
  // For SBS exam 7 and the whole-exam table the title reads: the date, then " Tarihinde yapılan 7
  // numaralı Deneme Sınavı Genel Soru Analizi". The number is trimmed because here it is only
  // printed.
  f.texts = {{o.kurumNesnesi, kurum},
             {o.baslikNesnesi, tarih + QStringLiteral(" Tarihinde yapılan ") +
                                   baglam.SinavNo(tur).trimmed() + ek}};
  f.readRecords = o.kayitlariOku;
  return f;
}

void SoruAnalizi(shell::Kabuk& kabuk, bool grup) {
  Isaretci(!grup);
  const ui::Answer cevap = ui::Dialogs().Ask(kabuk.Pencere(), QStringLiteral("Hesaplanacak mı?"),
                                             QString(), true, ui::Answer::Yes);
  const SinavTuru tur = kabuk.AktifTur();
  // Built once, before any computation, so the window and title stay those of the exam that was
  // active when the question was answered.
  const std::optional<report::PreviewFacts> f =
      FrekansBilgileri(tur, grup, kabuk.Baglam(), kabuk.Oturum().programKlasoru);
  const shell::Gorevler& g = kabuk.GorevKaydi();
  // If the answer is Yes but no computation is registered, neither branch runs and control goes
  // straight to the closing steps.
  if (f && cevap == ui::Answer::Yes && g.SoruAnaliziHesapla) {
    Isaretci(true);
    kabuk.DurumYaz(QStringLiteral("Soru Analizi yapılıyor..."), true);
    // The menus stay locked while the computation runs, so no other menu command can start in the
    // middle of it.
    kabuk.MenuKilitle();
    const bool tamam = g.SoruAnaliziHesapla(grup);
    // Cursor, menu lock and status text are reset before the result is looked at. A failed run
    // therefore also gives the menus back, and leaves an open preview alone.
    Isaretci(false);
    kabuk.MenuKilidiAc();
    kabuk.DurumYaz(QString(), true);
    if (tamam) {
      kabuk.DurumYaz(QStringLiteral("Soru Analizi yapıldı."), true);
      // A preview still open shows the table as it was: it goes, and the new one loads.
      if (report::PreviewWindow* acik = report::PreviewWindow::Find(f->window)) {
        acik->close();
        // Deleted at once because close() may only hide the window or postpone its deletion, and
        // Show could then bring the old one to the front.
        delete acik;
      }
      report::PreviewWindow::Show(*f, nullptr);
    }
  } else if (f && cevap == ui::Answer::No) {
    Isaretci(false);
    // The table holds whichever exam it was last built from; another exam's is never shown
    // under this exam's title.
    if (g.SoruAnaliziHazir && g.SoruAnaliziHazir(grup)) {
      report::PreviewWindow::Show(*f, nullptr);
    } else {
      ui::Mesaj(kabuk.Pencere(), QStringLiteral("Bu sınavın soru analizi henüz hesaplanmamış.") +
                                     ui::SatirSonu +
                                     QStringLiteral("Hesaplatmak için soruyu Evet ile yanıtlayın."));
    }
  }
  Isaretci(false);
  kabuk.IlerlemeBitir();
}

}  // namespace raporlar
