#pragma once
#include "support/oturum_testi.h"

namespace shelltest {

using testsupport::Alanlar;
using OturumTesti = testsupport::OturumTesti;

}  // namespace shelltest
