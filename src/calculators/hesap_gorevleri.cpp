#include "calculators/hesap_gorevleri.h"

#include <QPointer>

#include "calculators/puan_cerceveleri.h"
#include "shell/gorevler.h"
#include "shell/kabuk.h"

namespace calculators {

void GorevleriKaydet(shell::Kabuk& kabuk) {
  // The frames are children of the body and end with it.
  QPointer<SbsPuanCercevesi> sbs = new SbsPuanCercevesi(kabuk);
  QPointer<OssPuanCercevesi> oss = new OssPuanCercevesi(kabuk);
  // Neither locks the panels nor looks at the exam number: the frame is a look, not a task.
  kabuk.GorevKaydi().PuanHesabiAc = [&kabuk, sbs, oss] {
    kabuk.DurumYaz(QString());
    const sinav::SinavOgesi oge = kabuk.AktifOge();
    if ((oge == sinav::SinavOgesi::Fen || oge == sinav::SinavOgesi::SBS) && sbs) sbs->Ac();
    if (oge == sinav::SinavOgesi::OSS && oss) oss->Ac();
  };
}

}  // namespace calculators
