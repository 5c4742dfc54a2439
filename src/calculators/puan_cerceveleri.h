#pragma once
// The two "Puan Hesabı" task frames of the main window: Frame10 (Fen and SBS) and Frame16 (ÖSS).
// Each is a hidden child of the shell's body until its entry opens it; "Hesapla" runs the
// calculator of puan_hesabi.h on the exam number the exam context holds at that moment and shows
// the results, "Kapat" hides the frame. The boxes carry the names of the main window's control
// array (Text1(0) ...). Nothing is written to the database.
#include <QGroupBox>
#include <QString>
#include <functional>
#include <optional>

class QLineEdit;

namespace shell {
class Kabuk;
}

namespace calculators {

// Shared by the two frames: the boxes and buttons placed in twips.
class PuanCercevesi : public QGroupBox {
  Q_OBJECT
 public:
  QLineEdit* Kutu(int sira) const;  // Text1(sira), nullptr when the frame has none

 protected:
  PuanCercevesi(const char* ad, unsigned int zeminBgr, unsigned int yaziBgr, int genislik, int yukseklik,
                shell::Kabuk& kabuk);
  void Etiket(const QString& metin, int sol, int ust);
  QLineEdit* KutuEkle(int sira, int sol, int ust, int genislik, int enUzun, bool sonuc);
  void DugmeEkle(const char* ad, const QString& baslik, int sol, int ust, std::function<void()> tiklaninca);
  void Bosalt(int ilk, int son);  // empties Text1(ilk) .. Text1(son) where the frame has them
  void Yaz(int sira, const std::optional<double>& deger);  // a value without one leaves the box empty
  void Mesaj(const QString& metin);

  virtual void Hesapla() = 0;
  void Kapat() { hide(); }

  shell::Kabuk& kabuk_;
};

class SbsPuanCercevesi : public PuanCercevesi {
  Q_OBJECT
 public:
  explicit SbsPuanCercevesi(shell::Kabuk& kabuk);
  // The entry: empties every box and has the shell place the frame at Left 360.
  void Ac();
  // "Hesapla" (Command31).
  void Hesapla() override;
};

class OssPuanCercevesi : public PuanCercevesi {
  Q_OBJECT
 public:
  explicit OssPuanCercevesi(shell::Kabuk& kabuk);
  // The entry: empties Text1(11) .. Text1(24), places the frame at Left 360, focus on Text1(19).
  void Ac();
  // "Hesapla" (Command46) and "Temizle" (Command55).
  void Hesapla() override;
  void Temizle();
};

}  // namespace calculators
