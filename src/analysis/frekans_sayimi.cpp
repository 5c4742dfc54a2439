#include "analysis/frekans_sayimi.h"

#include <algorithm>
#include <tuple>

namespace analysis {

FrekansSayimi::FrekansSayimi(const FrekansTanimi& tanim, SayimGirdisi girdi)
    : tanim_(tanim), girdi_(std::move(girdi)) {
  girdi_.soruSayilari.resize(tanim_.bolumler.size(), 0);
  for (int s : girdi_.soruSayilari) {
    baslangic_.push_back(hucreSayisi_);
    hucreSayisi_ += std::max(0, s);
  }
  sutun_.fill(kSayacSayisi);
  const char* harfler = tanim_.secenekE ? "ABCDE" : "ABCD";
  for (int i = 0; harfler[i]; ++i) {
    sutun_[size_t(harfler[i])] = static_cast<unsigned char>(i);
    if (tanim_.buyukHarf) sutun_[size_t(harfler[i] - 'A' + 'a')] = static_cast<unsigned char>(i);
  }
  sutun_[' '] = kBos;
  sutun_['*'] = kGecersiz;
}

QString FrekansSayimi::KitapHarfi(const QString& kitap) { return kitap.toUpper(); }

FrekansSayimi::BlokGirdisi& FrekansSayimi::BlokBul(const QString& kitapMetni, const QString& grup) {
  size_t h = 0;
  for (QChar c : grup) h = h * 31 + c.unicode();
  for (QChar c : kitapMetni) h = h * 31 + c.unicode();
  SonBlok& son = sonBloklar_[h % sonBloklar_.size()];
  if (son.girdi && son.kitap == kitapMetni && son.grup == grup) return *son.girdi;
  son.kitap = kitapMetni;
  son.grup = grup;
  son.girdi = &*bloklar_.try_emplace({grup, KitapHarfi(kitapMetni)}).first;
  return *son.girdi;
}

void FrekansSayimi::Ogrenci(const QString& kitapMetni, const QString& grupMetni,
                            std::span<const QString> isaretler,
                            std::span<const QString> anahtarlar) {
  static const QString kGrupsuz;  // the whole exam's pairs have no group
  BlokGirdisi& girdi = BlokBul(kitapMetni, tanim_.grup ? grupMetni : kGrupsuz);
  const QString& kitap = girdi.first.second;  // the booklet upper-cased
  Blok& b = girdi.second;
  // Per group every student counts under his pair; the whole exam counts the known booklets.
  if (tanim_.grup || (kitap.size() == 1 && tanim_.sayilanKitaplar.contains(kitap[0]))) ++b.ogrenci;
  // A blank booklet (or none at all) belongs to no row.
  if (kitap.isEmpty() || kitap == QLatin1String(" ")) return;
  if (!b.satirli) {
    b.satirli = true;
    b.hucreler.resize(size_t(hucreSayisi_));
    const auto sabit = girdi_.anahtarlar.constFind(kitap);
    if (sabit != girdi_.anahtarlar.constEnd()) {
      for (size_t s = 0; s < tanim_.bolumler.size(); ++s) {
        const QString anahtar = s < size_t(sabit->size()) ? sabit->at(qsizetype(s)) : QString();
        for (int q = 0; q < girdi_.soruSayilari[s] && q < anahtar.size(); ++q)
          b.hucreler[size_t(baslangic_[s] + q)].dogru = anahtar[q];
      }
    }
  }
  // The key rides on the row (ÖSS): the last student of the pair leaves his.
  // Kept only when it differs, so the pair holds no copy of every row's texts.
  if (!anahtarlar.empty() && !std::equal(anahtarlar.begin(), anahtarlar.end(), b.sonAnahtarlar.begin(),
                                          b.sonAnahtarlar.end()))
    b.sonAnahtarlar.assign(anahtarlar.begin(), anahtarlar.end());
  for (size_t s = 0; s < tanim_.bolumler.size(); ++s) {
    const int n = girdi_.soruSayilari[s];
    Hucre* h = b.hucreler.data() + baslangic_[s];
    if (s >= isaretler.size()) continue;
    const QChar* isaret = isaretler[s].constData();
    const int son = std::min(n, int(isaretler[s].size()));
    for (int q = 0; q < son; ++q) {
      const char16_t u = isaret[q].unicode();
      // No branch per mark: what is counted nowhere goes to the unread counter.
      ++h[q].sayi[sutun_[u < 128 ? u : 0]];
    }
  }
}

int FrekansSayimi::Payda(const QString& kitap, const QString& grup) const {
  const auto it = bloklar_.find({tanim_.grup ? grup : QString(), KitapHarfi(kitap)});
  return it == bloklar_.end() ? 0 : it->second.ogrenci;
}

std::vector<FrekansSatiri> FrekansSayimi::Satirlar() const {
  // The pairs in (booklet, group) order, as the index `Kitap` reads them.
  std::vector<const std::pair<const std::pair<QString, QString>, Blok>*> sira;
  for (const auto& e : bloklar_)
    if (e.second.satirli) sira.push_back(&e);
  std::stable_sort(sira.begin(), sira.end(), [](auto* x, auto* y) {
    return std::tie(x->first.second, x->first.first) < std::tie(y->first.second, y->first.first);
  });
  std::vector<FrekansSatiri> satirlar;
  satirlar.reserve(sira.size() * size_t(hucreSayisi_));
  for (const auto* e : sira) {
    const Blok& b = e->second;
    for (size_t s = 0; s < tanim_.bolumler.size(); ++s) {
      const QString anahtar = s < b.sonAnahtarlar.size() ? b.sonAnahtarlar[s] : QString();
      for (int q = 0; q < girdi_.soruSayilari[s]; ++q) {
        const Hucre& h = b.hucreler[size_t(baslangic_[s] + q)];
        FrekansSatiri r;
        r.kitap = e->first.second;
        r.grup = e->first.first;
        r.bolum = girdi_.bolumAdlari.value(qsizetype(s));
        r.soruNo = q + 1;
        r.dogru = b.sonAnahtarlar.empty() ? h.dogru
                  : q < anahtar.size()     ? anahtar[q]
                                           : QLatin1Char(' ');
        for (int c = 0; c < kSayacSayisi; ++c) r.sayi[size_t(c)] = h.sayi[c];
        // The division first, then the hundred, as the stored figures have always been made.
        if (b.ogrenci > 0)
          for (int c = 0; c < kSayacSayisi; ++c)
            r.yuzde[size_t(c)] = double(h.sayi[c]) / double(b.ogrenci) * 100.0;
        satirlar.push_back(std::move(r));
      }
    }
  }
  return satirlar;
}

}  // namespace analysis
