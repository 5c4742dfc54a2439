// The layer rule: planted trees with allowed and forbidden includes, through the check itself and
// through the program CTest runs over the real src/.
#include "layers/katman_kurali.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace layerstest {
namespace {

namespace fs = std::filesystem;

// A source tree of its own under the temporary folder, removed afterwards.
class Agac {
 public:
  Agac() {
    // mkdtemp writes the final name over the X's in this string, so it has to be a writable
    // buffer, and afterwards it holds the path of the new folder.
    std::string sablon = (fs::temp_directory_path() / "sinav-katman-XXXXXX").string();
    // The root is a "src" inside the unique folder, not that folder itself; the destructor
    // therefore removes the parent.
    if (mkdtemp(sablon.data())) kok_ = fs::path(sablon) / "src";
    fs::create_directories(kok_);
  }
  ~Agac() {
    // The overload with an error code does not throw for file system errors, which a destructor
    // must not let out.
    std::error_code hata;
    fs::remove_all(kok_.parent_path(), hata);
  }
  // A copy would remove the same folder a second time, while the other object may still be using
  // it.
  Agac(const Agac&) = delete;
  Agac& operator=(const Agac&) = delete;

  void Yaz(const std::string& yol, const std::string& icerik) {
    fs::create_directories((kok_ / yol).parent_path());
    // The stream is a temporary and closes at the end of the statement, so the text is on disk
    // before a check reads it. Writing to the same path again replaces the old text.
    std::ofstream(kok_ / yol) << icerik;
  }
  const fs::path& kok() const { return kok_; }

 private:
  fs::path kok_;
};

std::vector<std::string> Metinler(const std::vector<Ihlal>& ihlaller) {
  std::vector<std::string> out;
  for (const Ihlal& i : ihlaller) out.push_back(IhlalMetni(i));
  return out;
}

struct Durum {
  // Shown through SCOPED_TRACE when the case fails, which is how one entry of the table is told
  // from another.
  const char* ad;
  std::vector<std::pair<std::string, std::string>> dosyalar;
  // "file:line" of each violation expected, in order; empty when the tree keeps the rule.
  std::vector<std::string> beklenen;
};

const Durum kDurumlar[] = {
    {"AltKatmanlarSerbest",
     {{"platform/text/a.h", "#pragma once\n"},
      {"platform/db/b.h", "#include \"platform/text/a.h\"\n"},
      {"platform/ui/c.h", "#include \"platform/db/b.h\"\n#include \"platform/text/a.h\"\n"},
      {"platform/report/d.cpp", "#include \"platform/ui/c.h\"\n#include \"platform/db/b.h\"\n"},
      {"platform/mail/e.cpp", "#include \"platform/text/a.h\"\n"},
      {"platform/excel/f.cpp", "#include \"platform/text/a.h\"\n"},
      {"startup/g.cpp", "#include \"platform/report/d.h\"\n#include \"platform/excel/f.h\"\n"},
      {"sinav/h.cpp", "#include \"startup/g.h\"\n#include \"platform/db/b.h\"\n"},
      {"shell/i.cpp", "#include \"sinav/h.h\"\n#include \"startup/g.h\"\n#include \"platform/ui/c.h\"\n"},
      {"shell/rakamlar/j.cpp", "#include \"shell/i.h\"\n"},
      {"app/k.cpp", "#include \"shell/ana.h\"\n#include \"constants/x.h\"\n#include \"keys/y.h\"\n"}},
     {}},
    {"OzellikArayuzuKullanir",
     {{"shell/kabuk.h", ""},
      {"shell/gorevler.h", ""},
      {"constants/x.h", ""},
      {"constants/alt/z.h", ""},
      {"constants/x.cpp",
       "#include \"constants/x.h\"\n#include \"x.h\"\n#include \"alt/z.h\"\n#include \"shell/kabuk.h\"\n"
       "#include \"shell/gorevler.h\"\n#include \"sinav/sinav_turu.h\"\n#include \"startup/oturum.h\"\n"
       "#include \"platform/report/rapor.h\"\n#include <QString>\n#include <shell/ana.h>\n"}},
     {}},
    {"AltKatmanUstuneCikamaz",
     {{"platform/text/a.h", "#pragma once\n\n#include \"platform/db/b.h\"\n"},
      {"platform/db/b.h", "#include \"platform/ui/c.h\"\n"},
      {"platform/mail/e.cpp", "#include \"platform/db/b.h\"\n"},
      {"platform/excel/f.cpp", "// excel\n#include \"platform/ui/c.h\"\n"},
      {"platform/ui/c.cpp", "#include \"platform/report/d.h\"\n"},
      {"startup/g.cpp", "#include \"sinav/h.h\"\n"},
      {"sinav/h.cpp", "#include \"shell/kabuk.h\"\n"},
      {"shell/i.cpp", "#include \"constants/x.h\"\n"}},
     {"platform/db/b.h:1", "platform/excel/f.cpp:2", "platform/mail/e.cpp:1", "platform/text/a.h:3",
      "platform/ui/c.cpp:1", "shell/i.cpp:1", "sinav/h.cpp:1", "startup/g.cpp:1"}},
    {"OzellikKabugunIcineGiremez",
     {{"constants/x.cpp", "#include \"shell/kabuk.h\"\n#include \"shell/ana.h\"\n"},
      {"keys/y.cpp", "#include \"../shell/menu_paneli.h\"\n"},
      {"shell/menu_paneli.h", ""}},
     {"constants/x.cpp:2", "keys/y.cpp:1"}},
    {"OzellikOzellikKullanamaz",
     {{"sheets/a.cpp", "#include \"sheets/a.h\"\n#include \"keys/anahtar.h\"\n"},
      {"reports/b.cpp", "  #  include \"scoring/puan.h\"  // puanlar\n"},
      {"admin/c.cpp", "#include \"mail/posta.h\"\n"},
      {"mail/d.cpp", "#include \"platform/mail/smtp.h\"\n"}},
     {"admin/c.cpp:1", "reports/b.cpp:1", "sheets/a.cpp:2"}},
    {"TablodaOlmayanKlasor",
     {{"yeni/a.cpp", "#include \"platform/text/a.h\"\n"},
      {"platform/b.h", ""},
      {"topics/c.cpp", "#include \"yeni/a.h\"\n#include \"../../disarida.h\"\n"}},
     {"platform/b.h", "topics/c.cpp:1", "topics/c.cpp:2", "yeni/a.cpp"}},
};

TEST(KatmanKurali, TabloyuUygular) {
  for (const Durum& d : kDurumlar) {
    SCOPED_TRACE(d.ad);
    // A new tree for each case, so that files planted for one do not show up in the next.
    Agac agac;
    for (const auto& [yol, icerik] : d.dosyalar) agac.Yaz(yol, icerik);
    const std::vector<std::string> metinler = Metinler(KatmanlariDenetle(agac.kok()));
    // The sizes must agree before the loop uses one index for both lists, and the full texts are
    // printed when they do not.
    ASSERT_EQ(metinler.size(), d.beklenen.size()) << ::testing::PrintToString(metinler);
    for (size_t i = 0; i < metinler.size(); ++i)
      EXPECT_EQ(metinler[i].rfind(d.beklenen[i] + ":", 0), 0u) << metinler[i];
  }
}

TEST(KatmanKurali, NedeniSoyler) {
  Agac agac;
  agac.Yaz("platform/text/a.h", "#include \"platform/db/b.h\"\n");
  agac.Yaz("scoring/a.cpp", "#include \"shell/ana.h\"\n#include \"keys/k.h\"\n");
  // Here the full wording is fixed: a layer that may use single files of a folder is told which
  // ones, as for scoring and shell, and otherwise the whole folder is named as forbidden.
  EXPECT_EQ(Metinler(KatmanlariDenetle(agac.kok())),
            (std::vector<std::string>{
                "platform/text/a.h:1: #include \"platform/db/b.h\": platform/text katmanı platform/db katmanını kullanamaz",
                "scoring/a.cpp:1: #include \"shell/ana.h\": scoring katmanı shell klasöründen yalnız shell/kabuk.h, "
                "shell/gorevler.h, shell/ilerleme_sayaci.h ekleyebilir",
                "scoring/a.cpp:2: #include \"keys/k.h\": scoring katmanı keys katmanını kullanamaz"}));
}

TEST(KatmanKurali, KlasorYoksaKalir) {
  // Relies on no folder of this name being in the temporary directory.
  const auto ihlaller = KatmanlariDenetle(fs::temp_directory_path() / "sinav-katman-olmayan-klasor");
  ASSERT_EQ(ihlaller.size(), 1u);
  EXPECT_NE(IhlalMetni(ihlaller[0]).find("kaynak klasörü yok"), std::string::npos);
}

// The program CTest runs: exit status and the lines it prints.
std::pair<int, std::string> Calistir(const std::string& arguman) {
  std::string cikti;
  // The argument goes to the shell as it stands, so the caller supplies the leading space and the
  // quotes. Error output is joined to the same pipe, and the usage message is captured with the
  // rest.
  FILE* boru = popen((std::string(KATMAN_DENETLE) + arguman + " 2>&1").c_str(), "r");
  // A status of -1 stands for a program that could not be started, and further down for one that
  // did not exit by itself.
  if (!boru) return {-1, cikti};
  char tampon[512];
  while (size_t n = fread(tampon, 1, sizeof tampon, boru)) cikti.append(tampon, n);
  // The pipe is read to its end first, so the program can finish writing before it is waited for.
  // pclose returns a wait status, not the exit code, which has to be taken out with WEXITSTATUS.
  const int durum = pclose(boru);
  return {WIFEXITED(durum) ? WEXITSTATUS(durum) : -1, cikti};
}

TEST(KatmanDenetle, CikisDurumuVeSatirlar) {
  Agac agac;
  agac.Yaz("platform/db/b.h", "#include \"platform/text/a.h\"\n");
  agac.Yaz("constants/x.cpp", "#include \"shell/kabuk.h\"\n");
  // Single quotes keep a temporary path with blanks in it one argument.
  const std::string kok = " '" + agac.kok().string() + "'";
  // A tree that keeps the rule prints nothing at all, not even a count.
  EXPECT_EQ(Calistir(kok), std::make_pair(0, std::string()));

  // db/b.h may still include text/a.h; it is the include back up from text to db that breaks the
  // rule.
  agac.Yaz("platform/text/a.h", "#pragma once\n#include \"platform/db/b.h\"\n");
  agac.Yaz("constants/y.cpp", "\n\n#include \"shell/ana.h\"\n");
  const auto [durum, cikti] = Calistir(kok);
  EXPECT_EQ(durum, 1);
  EXPECT_NE(cikti.find(agac.kok().string() + "/constants/y.cpp:3: #include \"shell/ana.h\""), std::string::npos) << cikti;
  EXPECT_NE(cikti.find(agac.kok().string() + "/platform/text/a.h:2: #include \"platform/db/b.h\""), std::string::npos)
      << cikti;
  EXPECT_NE(cikti.find("2 ihlal"), std::string::npos) << cikti;

  // Only the status is compared, because the usage text contains the path of the program.
  EXPECT_EQ(Calistir("").first, 2);
}

}  // namespace
}  // namespace layerstest
