#include "support/dolu_disk.h"

#include "support/bozuk_disk.h"

namespace testsupport {

// Every write of every file fails while the disk is full.
DoluDisk::DoluDisk() : disk_(std::make_unique<BozukDisk>(QString(), BozukDisk::Tur::Yazma)) {}

DoluDisk::~DoluDisk() = default;

void DoluDisk::Doldur(int sistemHatasi) { disk_->Boz(sistemHatasi); }
void DoluDisk::Bosalt() { disk_->Onar(); }

}  // namespace testsupport
