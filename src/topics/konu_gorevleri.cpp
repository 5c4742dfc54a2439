#include "topics/konu_gorevleri.h"

#include <QDir>

#include "shell/kabuk.h"
#include "startup/oturum.h"
#include "topics/kod_girisi.h"
#include "topics/konu_giris.h"

namespace topics {

namespace {

QString YgsYolu(shell::Kabuk& kabuk) {
  return QDir(kabuk.Oturum().programKlasoru).filePath(QStringLiteral("ygs.mdb"));
}

// Modal over the main window; it locks nothing.
void KodGirisiAc(shell::Kabuk& kabuk, const KodGirisiTanimi& tanim) {
  KodGirisi pencere(kabuk.Pencere(), YgsYolu(kabuk), tanim);
  pencere.exec();
}

// Modeless; the shell has locked the panels, the screen unlocks them when it closes.
void KonuGirisAc(shell::Kabuk& kabuk, const KonuGirisTanimi& tanim) {
  auto* ekran = new KonuGirisEkrani(kabuk, tanim);
  ekran->show();
  ekran->raise();
}

}  // namespace

void GorevleriKaydet(shell::Kabuk& kabuk) {
  shell::Gorevler& g = kabuk.GorevKaydi();
  g.frmKonular = [&kabuk] { KodGirisiAc(kabuk, topics::frmKonular()); };
  g.frmKonularY = [&kabuk] { KodGirisiAc(kabuk, topics::frmKonularY()); };
  g.KonuGiris = [&kabuk] { KonuGirisAc(kabuk, topics::KonuGiris()); };
  g.KonuGirisY = [&kabuk] { KonuGirisAc(kabuk, topics::KonuGirisY()); };
}

}  // namespace topics
