#pragma once
// Alignment of a printed-form card on its pre-printed stock. At print time the user types an
// offset (how far the card's objects move down), a band height (where the next card on the
// sheet begins) and, on the cards that have one, whether the stock's template picture prints
// behind the page. The card carries each typed value in a hidden field object; the rule reads
// those carriers each time the engine formats the sections named here:
//  - the height section: its carrier's number, rounded, becomes the section's height; on the
//    half-page cards, two to a sheet, only for an odd record number (the upper card), while
//    an even one (the lower card) gets a fixed height, the bottom of its lowest object;
//  - the card section: the offset carrier's number is added to the Top of every moved object,
//    in list order, each result rounded;
//  - the template section: when the template carrier, upper-cased, is exactly "E", the picture
//    object shows the file loaded by its bare name (from the current folder, the program
//    folder), anew on every page.
// Numbers are text::Val of the carrier's text; rounding goes half to even. Each step that
// fails (an object the card lacks, a result outside the signed 32-bit range, a height that is
// not a positive number, a file that does not load) is skipped without a message; the other
// steps still run; a band whose height step failed keeps the height in force (the designed
// one, or the last card's). The engine starts every formatting from the designed geometry, so
// the offset is added once to the designed top, never from card to card.
#include <QString>
#include <optional>
#include <vector>

namespace raporlar {

struct KartHizasi {
  QString tanim;                     // the card's definition: "KarneMatbu"
  QString kartBolumu;                // section whose formatting moves the objects: "Section3"
  QString ofsetTasiyici;             // carrier of UstDeger
  std::vector<QString> tasinanlar;   // the moved objects, in their order
  QString yukseklikBolumu;           // section whose height the band carrier sets
  QString yukseklikTasiyici;         // carrier of IkinciKarne
  QString sablonBolumu;              // "" when the card has no template
  QString sablonTasiyici;            // carrier of SablonKoyulacakmi
  QString sablonResmi;               // the picture object: "Picture1"
  QString sablonDosyasi;             // "sablon.bmp"
  // The half-page cards: the record-number carrier ("" on the other cards) and the height of
  // an even record's band. The record number is text::Val of the carrier's text, 0 (even)
  // when it does not read.
  QString kayitNoTasiyici{};
  int ciftYukseklik = 0;
};

// Registers the rule's format hooks for the card, once per definition: a later call with the
// same definition name changes nothing (a second set of hooks would add the offset twice).
void KartHizasiniKaydet(const KartHizasi& hiza);

// A carrier's text as a whole number of twips: text::Val rounded half to even; nullopt when the
// result lies outside the signed 32-bit range.
std::optional<int> TwipDegeri(const QString& metin);

}  // namespace raporlar
