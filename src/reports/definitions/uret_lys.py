"""The general lists of the four LYS types on A4 portrait: one line per student with group,
number, name and the right, wrong and net counts of every subject of the type, the averages of
these columns at the end. Each list declares the whole results table by position under its own
names, so the longer answer and key columns of LYS3 and LYS4 are read whole."""
from uret import *  # noqa: F401,F403

HEAD = ["s_no", "e_adi", "e_grno", "e_derno", "e_kt", "bolum", "kimlik"]
RANKS = ["der_say1", "der_soz1", "der_ea1", "gder_say1", "gder_soz1", "gder_ea1"]
SCORES = ["LYSMF1", "LYSMF2", "LYSMF3", "LYSMF4", "LYSTS1", "LYSTS2", "LYSTM1", "LYSTM2",
          "LYSTM3", "Dil1", "Dil2"]


def fields(counts, marks, keys, tail):
    return HEAD + counts + RANKS + marks + ["tt"] + keys + SCORES + tail


def dyn(*stems):
    return [s + c for s in stems for c in "dyn"]


# Report, table, its fields in the results table's order, and the subject blocks: caption,
# caption member, the three fields, the three average formulas.
LISTS = [
    ("ListeL1DYN", "LYSMaster",
     fields(dyn("e_mat", "e_geo"), ["e_CSay1", "e_CSoz1"], ["e_DSay1", "e_DSoz1"],
            ["derM", "derG", "gderM", "gderG"]),
     [("MATEMATİK", "Text7", dyn("e_mat"), ("MatDort", "MatYort", "MatNort"), "e_mat"),
      ("GEOMETRİ", "Text16", dyn("e_geo"), ("GeoDort", "GeoYort", "GeoNort"), "e_geo")]),
    ("ListeL2DYN", "LYS2Master",
     fields(dyn("e_Fiz", "e_Kim", "e_Biy"), ["e_CSay1", "e_CSoz1", "e_CSoz2"],
            ["e_DSay1", "e_DSoz1", "e_DSoz2"], ["derF", "derK", "derB", "gderF", "gderK", "gderB"]),
     [("FİZİK", "Text7", dyn("e_Fiz"), ("MatDort", "MatYort", "MatNort"), "e_fiz"),
      ("KİMYA", "Text16", dyn("e_Kim"), ("GeoDort", "GeoYort", "GeoNort"), "e_kim"),
      ("BİYOLOJİ", None, dyn("e_Biy"), ("BiyDort", "BiyYort", "BiyNort"), "e_Biy")]),
    ("ListeL3DYN", "LYS3Master",
     fields(dyn("e_TDE", "e_Cog"), ["e_CSay1", "e_CSoz1"], ["e_DSay1", "e_DSoz1"],
            ["derT", "derC", "gderT", "gderC"]),
     [("T.D. EDEBİYATI", "Text7", dyn("e_TDE"), ("MatDort", "MatYort", "MatNort"), "e_TDE"),
      ("COĞRAFYA 1", "Text16", dyn("e_Cog"), ("GeoDort", "GeoYort", "GeoNort"), "e_Cog")]),
    ("ListeL4DYN", "LYS4Master",
     fields(dyn("e_Tar", "e_Cog2", "e_Fel"), ["e_CSay1", "e_CSoz1", "e_CSoz2"],
            ["e_DSay1", "e_DSoz1", "e_DSoz2"], ["derT", "derC", "derF", "gderT", "gderC", "gderF"]),
     [("TARİH", "Text7", dyn("e_Tar"), ("MatDort", "MatYort", "MatNort"), "e_Tar"),
      ("COĞRAFYA 2", "Text16", dyn("e_Cog2"), ("GeoDort", "GeoYort", "GeoNort"), "e_Cog2"),
      ("FELSEFE", None, dyn("e_Fel"), ("FelDort", "FelYort", "FelNort"), "e_Fel")]),
]


def lys_list(name, table, names, blocks):
    d = Def(name, PORT, PORT_W, 8)
    d.counts["Field"] = 100  # the members the previews and handlers name stay free
    d.table(1, table, [{"name": f, "position": i} for i, f in enumerate(names)])
    T = table
    cols = [Col("Sıra", "RecordNumber", 450), Col("Gr.", "{%s.e_grno}" % T, 450),
            Col("No", "{%s.e_derno}" % T, 650), Col("Adı Soyadı", "{%s.e_adi}" % T, 2600,
                                                     align="left")]
    bands = []
    for caption, member, flds, avgs, stem in blocks:
        start = len(cols)
        for letter, field, avg, dec in zip("DYN", flds, avgs, (0, 0, 2)):
            # The averages spell their fields as the lists always did (case is ignored).
            spelled = stem + letter.lower()
            cols.append(Col(letter, "{%s.%s}" % (T, field), 650 if letter == "N" else 450,
                            dec=dec, avg=(avg, "Average ({%s.%s})" % (T, spelled)), avgdec=2))
        bands.append((caption, member, start, start + 2))
    place(cols, d.width)
    for c in cols:
        if c.avg:
            d.formula(c.avg[0], c.avg[1])

    w = d.width
    d.section("Section1", "reportHeader", 0)
    d.section("Section2", "pageHeader", 0)
    d.text("", 1500, 0, w - 3000, 330, font={"size": 12, "bold": True}, align="center",
           name="Text19")
    d.picture(w - 1300, 0, 1300, 780)
    d.text("", 1500, 350, w - 3000, 260, font={"size": 10, "bold": True}, align="center",
           name="Text31")
    d.text("SIRALAMA ŞEKLİ  :", 0, 640, 1750, 220, font=BOLD, name="Text30")
    d.text("", 1770, 640, 4000, 220, name="Text32")
    top = 920
    for caption, member, first, last in bands:
        a, b = cols[first], cols[last]
        d.text(caption, a.left, top, b.left + b.width - a.left, 220, font=BOLD, align="center",
               name=member)
        d.hline(a.left + 30, top + 225, b.left + b.width - a.left - 60, 5)
    for c in cols:
        if c.align == "right":
            d.text(c.caption, c.left, top + 260, c.width - 40, 220, font=BOLD, align="right")
        else:
            d.text(c.caption, c.left + 150, top + 260, c.width - 150, 220, font=BOLD)
    d.hline(0, top + 520, w, 15)
    for _, _, first, _ in bands:
        d.vline(cols[first].left, top, 520, 5)
    last = cols[bands[-1][3]]
    d.vline(last.left + last.width, top, 520, 5)
    d.sec["height"] = top + 560

    d.section("Section3", "details", 280)
    for c in cols:
        member = "Field46" if c.value == "RecordNumber" else None
        if c.align == "right":
            d.field(c.value, c.left, 20, c.width - 40, 220, dec=c.dec, align="right", name=member)
        else:
            d.field(c.value, c.left + 150, 20, c.width - 150, 220, align="left")
    d.hline(0, 265, w, 5)

    d.section("Section4", "reportFooter", 420)
    lc = cols[3]
    first_avg = next(c for c in cols if c.avg)
    d.hline(0, 20, w, 15)
    d.text("ORTALAMALAR", lc.left + 150, 80, first_avg.left - lc.left - 150, 220, font=BOLD,
           name="Text35")
    for c in cols:
        if c.avg:
            d.field("{@%s}" % c.avg[0], c.left, 80, c.width - 40, 220, dec=c.avgdec)
    d.section("Section5", "pageFooter", 300)
    d.field("PageNumber", w - 800, 40, 800, 220, dec=0, align="right", name="Field17")
    d.write()


def uret():
    for name, table, names, blocks in LISTS:
        assert len(names) == (39 if len(blocks) == 2 else 46), name
        lys_list(name, table, names, blocks)
