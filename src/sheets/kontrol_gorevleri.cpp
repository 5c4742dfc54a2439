#include "sheets/kontrol_gorevleri.h"

#include <QWidget>
#include <memory>

#include "sheets/kontrol_acici.h"
#include "shell/kabuk.h"

namespace sheets {

namespace {

// Lives as a child of the main window, as long as the screens it opens.
struct Acici : QObject {
  explicit Acici(QObject* parent) : QObject(parent) {}
  std::unique_ptr<KontrolAcici> acici;
};

}  // namespace

void GorevleriKaydet(shell::Kabuk& kabuk) {
  auto* a = new Acici(kabuk.Pencere());
  a->acici = std::make_unique<KontrolAcici>(kabuk);
  kabuk.GorevKaydi().KontrolAc = [&kabuk, a] { a->acici->KontrolAc(kabuk.AktifTur()); };
}

}  // namespace sheets
