#include "admin/admin_gorevleri.h"

#include <QPointer>

#include "admin/transfer.h"
#include "shell/gorevler.h"
#include "shell/kabuk.h"
#include "startup/oturum.h"

namespace admin {

void GorevleriKaydet(shell::Kabuk& kabuk) {
  // "Öğrenci Aktar": one modeless window, brought to the front when it is open.
  auto pencere = std::make_shared<QPointer<transfer>>();
  kabuk.GorevKaydi().transfer = [&kabuk, pencere] {
    if (!*pencere) {
      *pencere = new transfer(kabuk.Oturum().programKlasoru, kabuk.Pencere());
      (*pencere)->setAttribute(Qt::WA_DeleteOnClose);
    }
    (*pencere)->show();
    (*pencere)->raise();
    (*pencere)->activateWindow();
  };
}

}  // namespace admin
