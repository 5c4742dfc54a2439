/*
 * Supplies the column sets and settings of the record picker that the check screens open over
 * their sheet tables. Tanim() fills in what the grids have in common, and each function builds its
 * definition once and returns a reference that stays valid for the rest of the run. A column pairs
 * a heading with a table field.
 */
#include "sheets/son_kontrol_izgaralari.h"

namespace sheets {

namespace {

ui::GridDefinition Tanim(const char* ad, unsigned renk, std::vector<ui::GridColumn> sutunlar, bool duzenlenir) {
  ui::GridDefinition t;
  t.name = QString::fromLatin1(ad);
  t.caption = QStringLiteral("Son Kontrol");
  t.colour = renk;
  t.columns = std::move(sutunlar);
  t.editable = duzenlenir;
  // Double-click picks the row only where cells cannot be edited; in an editable grid it belongs
  // to the cell.
  t.doubleClickCloses = !duzenlenir;
  t.closeCaption = QStringLiteral("&Seç");
  // The sheet table of a type that was never read stays closed.
  t.unopenedMessage = QStringLiteral("Bu sınav değerlendirilmemiş");
  return t;
}

}  // namespace

// One field may fill several columns: E_DERNO appears here under both "Dersane No" and "No".
const ui::GridDefinition& FrmGrid() {
  static const ui::GridDefinition t = Tanim("FrmGrid", 0x00C00000,
                                            {{"Dersane No", "E_DERNO"}, {"Ad Soyad", "E_Adi"}, {"Grup", "E_Grno"},
                                             {"No", "E_DERNO"}, {"Kitap", "E_KT"}, {"Sözel", "E_CEVSOZ1"},
                                             {"Sayisal", "E_CEVSAY1"}},
                                            false);
  return t;
}

const ui::GridDefinition& FrmGridY() {
  static const ui::GridDefinition t = Tanim("FrmGridY", 0x00808000,
                                            {{"Dersane No", "E_DERNO"}, {"Ad Soyad", "E_Adi"}, {"Grup", "E_Grno"},
                                             {"No", "E_DERNO"}, {"Kitap", "E_KT"}, {"Sözel", "E_CEVSOZ1"},
                                             {"Sayisal", "E_CEVSAY1"}},
                                            false);
  return t;
}

// Being the editable one, it does not close on a double-click.
const ui::GridDefinition& FrmGridF() {
  static const ui::GridDefinition t = Tanim("FrmGridF", 0x000000C0,
                                            {{"Dersane No", "E_DERNO"}, {"Adı Soyadı", "E_Adi"}, {"Grup", "E_Grno"},
                                             {"Kitapçık", "E_KT"}, {"Türkçe", "E_CEVTUR"}, {"Matematik", "E_CEVMAT"},
                                             {"Fen Bilgisi", "E_CEVFEN"}, {"Sosyal Bilgiler", "E_CEVSOS"}},
                                            true);
  return t;
}

// Carries the same name and colour as FrmGridF(), so the object name alone does not tell the two
// apart; the columns and the editing do.
const ui::GridDefinition& FrmGridLT() {
  static const ui::GridDefinition t = Tanim("FrmGridF", 0x000000C0,
                                            {{"Dersane No", "E_DERNO"}, {"Adı Soyadı", "E_Adi"}, {"Grup", "E_Grno"},
                                             {"Kitapçık", "E_KT"}},
                                            false);
  return t;
}

// The last column has neither heading nor field, so there is no table value behind it.
const ui::GridDefinition& FrmGridD() {
  static const ui::GridDefinition t = Tanim("FrmGridD", 0x00C0C000,
                                            {{"Ad Soyad", "E_ADI"}, {"Grup", "E_GRNO"}, {"No", "E_DERNO"},
                                             {"Kit", "E_KT"}, {"Test", "E_CEVSOS"}, {"", ""}},
                                            false);
  return t;
}

}  // namespace sheets
