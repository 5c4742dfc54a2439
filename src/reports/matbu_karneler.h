#pragma once
// The ÖSS printed-form cards KarneMatbu, KarneMatbu2 and the earlier KarneMatbueskigrafik, as
// data for the card alignment (reports/kart_hizasi.h): their carriers, the sections they set
// and the objects they move.
#include <vector>

#include "reports/kart_hizasi.h"

namespace raporlar {

const std::vector<KartHizasi>& OssMatbuKarneHizalari();

// Registers the alignment of the three cards (once; later calls change nothing).
void OssMatbuKarneleriniKaydet();

}  // namespace raporlar
