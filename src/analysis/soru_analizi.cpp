/*
 * Runs or checks the question analysis for the shell's active exam type. Both entry points look up
 * the definition first, then take the database it names from the session. Computing turns the
 * outcome into a message box, while the check only compares the recorded exam number with the
 * current one.
 */
#include "analysis/soru_analizi.h"

#include "analysis/frekans_hesabi.h"
#include "analysis/frekans_tanimi.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "shell/ilerleme_sayaci.h"
#include "shell/kabuk.h"
#include "startup/oturum.h"

namespace analysis {

namespace {

db::Database* Veritabani(shell::Kabuk& kabuk, const FrekansTanimi& t) {
  startup::Oturum& o = kabuk.Oturum();
  return (t.veritabani == startup::Veritabani::Dbs ? o.VeriTabaniDbs : o.VeriTabaniYgs).get();
}

}  // namespace

bool SoruAnaliziHesapla(shell::Kabuk& kabuk, bool grup) {
  const FrekansTanimi* t = FrekansTanimiBul(kabuk.AktifTur(), grup);
  if (!t) return false;
  QWidget* pencere = kabuk.Pencere();
  if (kabuk.Baglam().SinavNo(t->tur).isEmpty()) {
    ui::Mesaj(pencere, QStringLiteral("Sınav no girilmedi"));
    return false;
  }
  db::Database* vt = Veritabani(kabuk, *t);
  shell::IlerlemeSayaci ilerleme(kabuk);
  // A database that is not there is reported like a failed write.
  const FrekansSonucu s =
      vt ? FrekansHesapla(*t, *vt, kabuk.Baglam(), &ilerleme) : FrekansSonucu::Kaydedilemedi;
  switch (s) {
    case FrekansSonucu::Tamam:
      return true;
    case FrekansSonucu::SinavNoYok:
      ui::Mesaj(pencere, QStringLiteral("Sınav no girilmedi"));
      break;
    case FrekansSonucu::Degerlendirilmemis:
      ui::Mesaj(pencere, QStringLiteral("Bu sınav değerlendirilmemiş"));
      break;
    case FrekansSonucu::Kaydedilemedi:
      ui::Mesaj(pencere, QStringLiteral("Soru analizi kaydedilemedi.") + ui::SatirSonu +
                             QStringLiteral("Önceki sonuçlar değiştirilmedi."),
                ui::Icon::Critical);
      break;
  }
  return false;
}

bool SoruAnaliziHazir(shell::Kabuk& kabuk, bool grup) {
  const FrekansTanimi* t = FrekansTanimiBul(kabuk.AktifTur(), grup);
  db::Database* vt = t ? Veritabani(kabuk, *t) : nullptr;
  if (!vt) return false;
  const QString no = kabuk.Baglam().SinavNo(t->tur).trimmed();
  // The empty test must stay: an unbuilt table is recorded as "", which would equal an empty exam
  // number and pass as ready. Both sides are trimmed, so "12 " still matches "12".
  return !no.isEmpty() && FrekansKaynagi(*vt, t->tablo) == no;
}

}  // namespace analysis
