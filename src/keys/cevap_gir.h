#pragma once
// The click grid `CevapGir`: one test's key built by clicking an option per question, with the
// key text growing below. Opened modally from the picture beside a key box; its text is handed
// back once, when it closes through "&Gönder ve Çık". It knows nothing of its caller.
//
// Controls: rows Frame1(q) with the question number Label1(q) and the options Option1(5q) ..
// Option1(5q + 4) ("A".."E"), the headers Label2(0..2), the rulers Label4(1) and Label2(3), the
// key text Label4(0), the buttons Command1 "&Gönder ve Çık" and Command2 "İ&ptal".
#include <QDialog>
#include <QString>
#include <optional>
#include <vector>

#include "keys/izgara_metni.h"

class QButtonGroup;
class QLabel;

namespace keys {

class CevapGir : public QDialog {
  Q_OBJECT
 public:
  // `baslik` names the subject in the caption, `metin` is the box's text, `soruSayisi` the rows
  // shown (at most 50), `dortSik` hides option E.
  CevapGir(const QString& baslik, const QString& metin, int soruSayisi, bool dortSik, QWidget* parent = nullptr);

  // Shows the grid modally over `parent`; the built text when it was sent, nullopt when it was
  // closed any other way.
  static std::optional<QString> Ac(QWidget* parent, const QString& baslik, const QString& metin, int soruSayisi,
                                   bool dortSik);

  const QString& Metin() const { return metin_.Metin(); }
  // The text handed back; nullopt until "&Gönder ve Çık".
  const std::optional<QString>& Gonderilen() const { return gonderilen_; }

  void Option1_Click(int index);
  void Label1_Click(int q);
  void Command1_Click();  // "&Gönder ve Çık"
  void Command2_Click();  // "İ&ptal"

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void SatirlariKur(bool dortSik);
  void SecimleriGoster();
  void SatiriGoster(int q);

  IzgaraMetni metin_;
  std::optional<QString> gonderilen_;
  std::vector<QButtonGroup*> satirlar_;
  QLabel* sonuc_ = nullptr;
};

}  // namespace keys
