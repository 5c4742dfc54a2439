/*
 * Walks a source tree, picks the quoted includes out of its C++ files and reports those that the
 * layer table does not allow. KatmanlariDenetle collects and sorts the files, finds each one's row
 * in the table by its folder, and hands every include line through EklemeOku, HedefYolu and Yasak,
 * which read the target, turn it into a path from the root and give the reason for a refusal. An
 * empty string means "outside the root" from HedefYolu but "allowed" from Yasak, so the two
 * results must not be mixed up. Problems with the tree itself come back as violations too, and so
 * a caller that tests for an empty list does not take an unreadable tree for a good one.
 */
#include "layers/katman_kurali.h"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace layerstest {

namespace fs = std::filesystem;

namespace {

// --- The table, lowest layer first ---------------------------------------------------------------
// A folder may include its own files and what `izin` names: folders of the table, single files
// ("shell/kabuk.h"), or "*" for every folder of the table.
struct Katman {
  // Compared as a whole with what KlasorOf returns, so a platform layer is written with both
  // parts, "platform/db".
  std::string klasor;
  // Permissions are not passed on: sinav may use startup, but shell must still list startup itself
  // beside sinav.
  std::vector<std::string> izin;
};

const std::vector<Katman>& Tablo() {
  // Built on the first call and not changed afterwards, so the pointers KatmanOf hands out into it
  // stay valid.
  static const std::vector<Katman> tablo = [] {
    const std::vector<std::string> platform = {"platform/text", "platform/db",   "platform/ui",
                                               "platform/report", "platform/mail", "platform/excel"};
    // Takes the list by value, so each row extends its own copy and `platform` stays as it is for
    // the next one.
    auto ve = [](std::vector<std::string> a, std::initializer_list<const char*> b) {
      a.insert(a.end(), b.begin(), b.end());
      return a;
    };
    std::vector<Katman> t = {
        {"platform/text", {}},
        {"platform/db", {"platform/text"}},
        {"platform/ui", {"platform/text", "platform/db"}},  // its picker grids read tables
        {"platform/report", {"platform/text", "platform/db", "platform/ui"}},
        {"platform/mail", {"platform/text"}},
        {"platform/excel", {"platform/text"}},
        {"startup", platform},
        {"sinav", ve(platform, {"startup"})},
        {"shell", ve(platform, {"startup", "sinav"})},
    };
    // A feature reaches the main window only through the shell's interface, and never another
    // feature: what two features share moves down a layer.
    for (const char* ozellik : {"constants", "keys", "sheets", "scoring", "reports", "topics", "analysis",
                                "mail", "admin", "calculators"})
      t.push_back({ozellik, ve(platform, {"startup", "sinav", "shell/kabuk.h", "shell/gorevler.h",
                                          "shell/ilerleme_sayaci.h"})});
    t.push_back({"app", {"*"}});
    return t;
  }();
  return tablo;
}

// Null for a folder without a row, which includes the "" that KlasorOf gives for a file directly
// in the root.
const Katman* KatmanOf(const std::string& klasor) {
  for (const Katman& k : Tablo())
    if (k.klasor == klasor) return &k;
  return nullptr;
}

bool KaynakDosyasi(const fs::path& yol) {
  static const char* const uzantilar[] = {".h", ".hh", ".hpp", ".c", ".cc", ".cpp", ".cxx", ".inl", ".ipp"};
  // The comparison is exact and case-sensitive; a file with another extension, or with none, is
  // passed over without a violation.
  const std::string u = yol.extension().string();
  return std::any_of(std::begin(uzantilar), std::end(uzantilar), [&](const char* x) { return u == x; });
}

// The target of `#include "…"` on this line, or false when the line holds none.
bool EklemeOku(const std::string& satir, std::string* hedef) {
  // Blanks are skipped before the #, after it and after the word. In `  #  include
  // "scoring/puan.h"` i goes 2, 5, 13, and the text between the quotes is the target. A line that
  // starts with // fails at the first test.
  size_t i = satir.find_first_not_of(" \t");
  if (i == std::string::npos || satir[i] != '#') return false;
  i = satir.find_first_not_of(" \t", i + 1);
  if (i == std::string::npos || satir.compare(i, 7, "include") != 0) return false;
  i = satir.find_first_not_of(" \t", i + 7);
  // This turns away `<…>` includes, and also words that merely begin with include, such as
  // include_next, where i stands on the underscore.
  if (i == std::string::npos || satir[i] != '"') return false;
  const size_t son = satir.find('"', i + 1);
  if (son == std::string::npos) return false;
  *hedef = satir.substr(i + 1, son - i - 1);
  return true;
}

// Where the compiler finds a quoted include: beside the file first, then under the root.
// "" when it lies outside the root.
std::string HedefYolu(const fs::path& kok, const fs::path& dosya, const std::string& ekleme) {
  std::error_code hata;
  // Normalizing resolves the dots by text alone: "../shell/menu_paneli.h" in a file of keys/
  // becomes shell/menu_paneli.h under the root.
  const fs::path yan = (dosya.parent_path() / ekleme).lexically_normal();
  // Only the place beside the file is looked up on disk. Otherwise the include is taken as a path
  // from the root whether or not such a file exists, so a missing header is still judged by its
  // folder.
  fs::path goreli = fs::is_regular_file(yan, hata) ? yan.lexically_relative(kok) : fs::path(ekleme).lexically_normal();
  const std::string s = goreli.generic_string();
  if (s.empty() || s.rfind("..", 0) == 0 || goreli.is_absolute()) return {};
  return s;
}

std::string Birlesik(const std::vector<std::string>& parcalar) {
  std::string s;
  for (const std::string& p : parcalar) s += (s.empty() ? "" : ", ") + p;
  return s;
}

// Why `katman` may not include `hedef`; "" when it may.
std::string Yasak(const Katman& katman, const std::string& hedef) {
  const std::string hedefKlasor = KlasorOf(hedef);
  // Subfolders count as the same folder here: shell/rakamlar/j.cpp may include shell/i.h, as
  // KlasorOf gives "shell" for both.
  if (hedefKlasor == katman.klasor && !hedefKlasor.empty()) return {};
  const bool bilinen = KatmanOf(hedefKlasor) != nullptr;
  // For constants and "shell/kabuk.h" the folder "shell" is not in the list, but the full path is,
  // so it passes; "shell/ana.h" matches neither. The "*" covers only folders that have a row.
  for (const std::string& izin : katman.izin)
    if ((izin == "*" && bilinen) || izin == hedefKlasor || izin == hedef) return {};
  if (!bilinen) return "eklenen dosya katman tablosundaki bir klasörde değil";
  std::vector<std::string> dosyalar;  // single files of that folder the layer may include
  // KlasorOf gives the folder of a single-file entry and "" for a plain folder name, so only
  // entries such as "shell/kabuk.h" are gathered for the message.
  for (const std::string& izin : katman.izin)
    if (izin != hedefKlasor && KlasorOf(izin) == hedefKlasor) dosyalar.push_back(izin);
  if (!dosyalar.empty())
    return katman.klasor + " katmanı " + hedefKlasor + " klasöründen yalnız " + Birlesik(dosyalar) + " ekleyebilir";
  return katman.klasor + " katmanı " + hedefKlasor + " katmanını kullanamaz";
}

}  // namespace

std::string KlasorOf(const std::string& yol) {
  const size_t bir = yol.find('/');
  // A path needs a folder part: "shell/rakamlar/j.cpp" gives "shell", "platform/db/b.h" gives
  // "platform/db", and "a.h" or "platform/b.h" gives "".
  if (bir == std::string::npos) return {};
  const std::string ust = yol.substr(0, bir);
  if (ust != "platform") return ust;
  const size_t iki = yol.find('/', bir + 1);
  if (iki == std::string::npos) return {};
  return yol.substr(0, iki);
}

std::vector<Ihlal> KatmanlariDenetle(const fs::path& kokYolu) {
  std::vector<Ihlal> ihlaller;
  std::error_code hata;
  // The files found below start with this same absolute, normalized path, which lets their paths
  // from the root be worked out by text alone.
  const fs::path kok = fs::absolute(kokYolu, hata).lexically_normal();
  if (!fs::is_directory(kok, hata)) {
    ihlaller.push_back({"", 0, "", "kaynak klasörü yok: " + kokYolu.generic_string()});
    return ihlaller;
  }
  std::vector<fs::path> dosyalar;
  for (fs::recursive_directory_iterator it(kok, hata), son; !hata && it != son; it.increment(hata))
    if (it->is_regular_file(hata) && KaynakDosyasi(it->path())) dosyalar.push_back(it->path());
  // The files gathered so far are dropped, since violations from half a tree would look like a
  // full result.
  if (hata) {
    ihlaller.push_back({"", 0, "", "kaynak klasörü okunamadı: " + kokYolu.generic_string() + " (" + hata.message() + ")"});
    return ihlaller;
  }
  // Directory order is unspecified; sorting keeps the report the same from run to run.
  std::sort(dosyalar.begin(), dosyalar.end());

  for (const fs::path& dosya : dosyalar) {
    const std::string goreli = dosya.lexically_relative(kok).generic_string();
    const Katman* katman = KatmanOf(KlasorOf(goreli));
    // One violation stands for the whole file; its includes are not read, as there is no row to
    // judge them by.
    if (!katman) {
      ihlaller.push_back({goreli, 0, "", "dosyanın klasörü katman tablosunda yok"});
      continue;
    }
    std::ifstream girdi(dosya);
    if (!girdi) {
      ihlaller.push_back({goreli, 0, "", "dosya okunamadı"});
      continue;
    }
    std::string satir, ekleme;
    // The count goes up in the loop header, so lines skipped by `continue` are counted too and the
    // number matches the editor's.
    for (int no = 1; std::getline(girdi, satir); ++no) {
      if (!EklemeOku(satir, &ekleme)) continue;
      const std::string hedef = HedefYolu(kok, dosya, ekleme);
      std::string neden = hedef.empty() ? "eklenen dosya kaynak klasörünün dışında" : Yasak(*katman, hedef);
      if (!neden.empty()) ihlaller.push_back({goreli, no, ekleme, std::move(neden)});
    }
  }
  return ihlaller;
}

std::string IhlalMetni(const Ihlal& ihlal) {
  std::string s = ihlal.dosya;
  if (ihlal.satir > 0) s += ":" + std::to_string(ihlal.satir);
  if (!s.empty()) s += ": ";
  if (!ihlal.ekleme.empty()) s += "#include \"" + ihlal.ekleme + "\": ";
  return s + ihlal.neden;
}

}  // namespace layerstest
