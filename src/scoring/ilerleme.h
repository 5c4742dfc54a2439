#pragma once
// The evaluations count their passes with the shell's progress counter.
#include "shell/ilerleme_sayaci.h"

namespace scoring {

using Ilerleme = shell::IlerlemeSayaci;

}  // namespace scoring
