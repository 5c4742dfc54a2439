// katman_denetle SRC: checks the includes of the source tree SRC against the layer table and
// prints each forbidden one as "file:line: …". Exit status 0 when the tree keeps the rule, 1 when
// it does not, 2 when called wrongly.
#include <cstdio>

#include "layers/katman_kurali.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "kullanım: %s KAYNAK_KLASÖRÜ\n", argv[0]);
    return 2;
  }
  const auto ihlaller = layerstest::KatmanlariDenetle(argv[1]);
  // Paths from the given root, so that an editor can open them from the message.
  for (const auto& ihlal : ihlaller)
    std::printf("%s%s%s\n", ihlal.dosya.empty() ? "" : argv[1], ihlal.dosya.empty() ? "" : "/",
                layerstest::IhlalMetni(ihlal).c_str());
  if (!ihlaller.empty()) std::printf("katman kuralı: %zu ihlal\n", ihlaller.size());
  return ihlaller.empty() ? 0 : 1;
}
