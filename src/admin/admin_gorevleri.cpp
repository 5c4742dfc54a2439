#include "admin/admin_gorevleri.h"

#include <QPointer>
#include <memory>

#include "admin/dosya_duzenle.h"
#include "admin/frm_gruplar.h"
#include "admin/sinav_sil.h"
#include "admin/transfer.h"
#include "admin/yedekten_geri_yukle.h"
#include "shell/gorevler.h"
#include "shell/kabuk.h"
#include "startup/oturum.h"

namespace admin {

void GorevleriKaydet(shell::Kabuk& kabuk) {
  shell::Gorevler& gorevler = kabuk.GorevKaydi();
  gorevler.DosyaDuzenle = [&kabuk] { DosyaDuzenle(kabuk); };
  gorevler.YedektenGeriYukle = [&kabuk] { YedektenGeriYukle(kabuk); };
  gorevler.SinavSil = [&kabuk] { SinavSil(kabuk); };

  // "Öğrenci Aktar": one modeless window, brought to the front when it is open.
  auto pencere = std::make_shared<QPointer<transfer>>();
  gorevler.transfer = [&kabuk, pencere] {
    if (!*pencere) {
      *pencere = new transfer(kabuk.Oturum().programKlasoru, kabuk.Pencere());
      (*pencere)->setAttribute(Qt::WA_DeleteOnClose);
    }
    (*pencere)->show();
    (*pencere)->raise();
    (*pencere)->activateWindow();
  };

  // "Grup Bilgi Girişi": modal, owned by the main window, no menu lock; the main window's
  // activation step runs when it has gone, as after every child window.
  gorevler.frmGruplar = [&kabuk] {
    {
      frmGruplar pencere(kabuk.Oturum().programKlasoru, kabuk.Pencere());
      pencere.exec();
    }
    kabuk.Etkinlestir();
  };
}

}  // namespace admin
