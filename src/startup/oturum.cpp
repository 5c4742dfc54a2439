/*
 * Closes the shared recordsets on request or at destruction, leaving the two databases to their
 * own members.
 */
#include "startup/oturum.h"

namespace startup {

// The body runs before any member is destroyed, so the databases are still held while the
// recordsets close.
Oturum::~Oturum() { KayitKumeleriniKapat(); }

void Oturum::KayitKumeleriniKapat() {
  // A new recordset member must be added here too; resetting a null one does nothing, so repeated
  // calls are harmless.
  for (RecordsetPtr* kume :
       {&TabloFengenel,       &TabloSabit,        &TabloDbsSabit, &TabloSabit1,
        &TabloSabit2,         &TabloSabit3,       &TabloCevap3,   &TabloSabit4,
        &TabloCevap4,         &TabloSabit5,       &TabloCevap5,   &TabloSabit6,
        &TabloCevap6,         &TabloSabit7,       &TabloCevap7,   &TabloCevap,
        &TabloDbsCevap,       &TabloCevap1,       &TabloCevap2,   &TabloGecicicevap,
        &TabloDbsGecicicevap, &TabloGecicicevapf, &TabloFrekans,  &TabloFrekans1,
        &TabloDbsFrekans,     &TabloDbsFrekans1,  &TabloFrekansf, &TabloFrekans1f,
        &TabloOssgenel,       &TabloDbsOssgenel,  &TabloOSGECICI, &TabloDbsOSGECICI,
        &TabloFNGECICI,       &TabloDbsOgrenci,   &TabloYGGecici, &TabloL1Gecici,
        &TabloL2Gecici,       &TabloL3Gecici,     &TabloL4Gecici, &TabloTGecici})
    kume->reset();
}

}  // namespace startup
