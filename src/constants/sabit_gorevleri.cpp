/*
 * Fills the shell's registry with callbacks that open the constants windows, one for each exam
 * type registered below and one for the general settings. Registering opens nothing; a window is
 * created when its callback runs.
 */
#include "constants/sabit_gorevleri.h"

#include "constants/frm_sabitd.h"
#include "constants/frm_sabitfen.h"
#include "constants/frm_sabitl.h"
#include "constants/frm_sabitler.h"
#include "constants/frm_sabity.h"
#include "constants/gen_sabit.h"
#include "constants/tani_sabit.h"
#include "shell/kabuk.h"

namespace constants {

namespace {

using sinav::SinavTuru;

// "Sabit" of type `tur` opens `Form` on the exam number the context holds at that moment.
template <class Form>
void SabitGoreviKaydet(shell::Kabuk& kabuk, SinavTuru tur) {
  // The callback holds the shell by reference, so the shell must outlive it, while tur is copied
  // because the parameter ends with this call. Registering the same type again replaces the
  // earlier callback.
  kabuk.GorevKaydi().SabitlerAc[tur] = [&kabuk, tur] {
    SabitPenceresi::Ac<Form>(kabuk, kabuk.Baglam().SinavNo(tur));
  };
}

}  // namespace

void GorevleriKaydet(shell::Kabuk& kabuk) {
  SabitGoreviKaydet<frmSABITLER>(kabuk, SinavTuru::OSS);
  SabitGoreviKaydet<frmSABITY>(kabuk, SinavTuru::YGS);
  SabitGoreviKaydet<frmSABITfen>(kabuk, SinavTuru::SBS);
  SabitGoreviKaydet<frmSABITL1>(kabuk, SinavTuru::LYS1);
  SabitGoreviKaydet<frmSABITL2>(kabuk, SinavTuru::LYS2);
  SabitGoreviKaydet<frmSABITL3>(kabuk, SinavTuru::LYS3);
  SabitGoreviKaydet<frmSABITL4>(kabuk, SinavTuru::LYS4);
  SabitGoreviKaydet<frmSABITd>(kabuk, SinavTuru::DBS);
  SabitGoreviKaydet<TaniSabit>(kabuk, SinavTuru::TANI);
  kabuk.GorevKaydi().GenSabit = [&kabuk] { GenSabitAc(kabuk); };
}

}  // namespace constants
