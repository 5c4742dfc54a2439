#pragma once
// The key text the click grid builds. It starts from the box's text filled with spaces to the
// question count; a click on an option puts that letter at its question, a click on the question
// number puts a space there, and every question not clicked keeps its character, so codes the
// grid cannot show as a choice ("F" to "O", "X") survive. Characters past the question count are
// kept as they are.
#include <QChar>
#include <QString>
#include <optional>

namespace keys {

inline constexpr int kIzgaraSoruSiniri = 50;

class IzgaraMetni {
 public:
  // `soruSayisi` is taken within 0..50.
  IzgaraMetni(const QString& kutuMetni, int soruSayisi);

  int SoruSayisi() const { return soruSayisi_; }
  // The option letter "A".."E" shown as chosen in row q (from 0); nullopt for any other
  // character. The four-option grid still shows an "E" as its hidden fifth option.
  std::optional<QChar> Secim(int q) const;
  // An option click in row q; a row outside the grid or a letter outside "A".."E" is ignored.
  void Sec(int q, QChar harf);
  // A click on the question number of row q: the question becomes a space (cancelled).
  void Temizle(int q);

  const QString& Metin() const { return metin_; }

 private:
  bool Gecerli(int q) const { return q >= 0 && q < soruSayisi_; }
  int soruSayisi_;
  QString metin_;
};

}  // namespace keys
