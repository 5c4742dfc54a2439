"""The TANI lists: one lesson a list on A4 portrait (ListeT1 to ListeT4), the same grouped by
class (ListeT1G to ListeT4G), and all four lessons side by side on A4 landscape (ListeT). Beside
the right, wrong and net counts, the score and the rank, every line prints the blanks of the
lesson (B), which the blank rule of the previews fills from the lesson's question count in the
header and the hidden right-plus-wrong field of the line."""
from uret import *  # noqa: F401,F403

T = "Dersler"
# The 56 columns of tani<no> in their order; the lists have always spelled the last-but-one
# with a hyphen, so it reads nothing (no list prints it).
FIELDS = (["s_no", "E_Adi", "E_Grno", "E_Derno", "E_TelNo", "E_TC", "E_KT"]
          + [s + c for s in ("E_F", "E_M", "E_T", "E_S") for c in "DYN"]
          + ["E_FenPuan", "E_MatPuan", "E_TurPuan", "E_SosPuan", "E_TopPuan"]
          + ["der_fen", "der_mat", "der_tur", "der_sos", "der_top"]
          + ["gder_fen", "gder_mat", "gder_tur", "gder_sos", "gder_top"]
          + ["E_CEVFEN", "E_CEVMAT", "E_CEVTUR", "E_CEVSOS", "DFEN", "DMAT", "DTUR", "DSOS"]
          + ["tt", "fenbas", "matbas", "turbas", "sosbas", "topbas"]
          + ["E_FENPUANT", "E_MATPUANT", "E_TURPUANT", "E_SOSPUANT", "E_TOPPUANT"]
          + ["E_Top_Der", "E_Top_Gr-Der", "GrupAdi"])
assert len(FIELDS) == 56

# Lesson slot: the right/wrong/net stem, score, rank.
SLOTS = {1: ("E_T", "E_TurPuan", "der_tur"), 2: ("E_M", "E_MatPuan", "der_mat"),
         3: ("E_F", "E_FenPuan", "der_fen"), 4: ("E_S", "E_SosPuan", "der_sos")}


def f(field):
    return "{%s.%s}" % (T, field)


def new_def(name, landscape):
    d = Def(name, LAND if landscape else PORT, LAND_W if landscape else PORT_W, 8)
    d.counts["Field"] = 100  # the members the previews and the blank rule name stay free
    d.table(1, T, FIELDS)
    return d


def heading(d):
    """Institution, title, logo and the sort row: the top 900 twips of every TANI list. The
    logo stays above the sort row, whose right end holds the question count."""
    w = d.width
    d.text("", 1500, 0, w - 3000, 330, font={"size": 12, "bold": True}, align="center",
           name="Text19")
    d.picture(w - 1040, 0, 1040, 620)
    d.text("", 1500, 350, w - 3000, 260, font={"size": 10, "bold": True}, align="center",
           name="Text32")
    d.text("SIRALAMA ŞEKLİ  :", 0, 660, 1750, 220, font=BOLD, name="Text30")
    d.text("", 1770, 660, 3600, 220, name="Text31")


def lesson_list(k, grouped):
    name = "ListeT%d%s" % (k, "G" if grouped else "")
    stem, score, rank = SLOTS[k]
    d = new_def(name, False)
    d.formula("BosSayi", "{%s.%sD} + {%s.%sY}" % (T, stem, T, stem))
    avg_of = ", {%s.E_Grno})" % T if grouped else ")"
    d.formula("PuanOrt", "Average ({%s.%s}%s" % (T, score, avg_of))
    if grouped:
        # Each run of one class number is a class of its own, averaged in its footer.
        d.d["groups"] = [{"value": f("E_Grno"), "runSummaries": True}]
        group_order(d, T, "E_Grno")
    # Caption, value, width, decimals, alignment of the caption, member of the line's object.
    cols = [Col("Sıra", "RecordNumber", 500), Col("No", f("E_Derno"), 1000, align="left"),
            Col("Adı Soyadı", f("E_Adi"), 2700, align="left"),
            Col("TC Kimlik No", f("E_TC"), 1350, align="left"),
            Col("D", f(stem + "D"), 550), Col("Y", f(stem + "Y"), 550),
            Col("B", None, 550), Col("N", f(stem + "N"), 800, dec=2),
            Col("P", f(score), 900, dec=2), Col("S", f(rank), 600)]
    place(cols, d.width)
    w = d.width
    d.section("Section1", "reportHeader", 0)
    d.section("Section2", "pageHeader", 0)
    heading(d)
    d.text("SORU SAYISI  :", w - 2700, 660, 1500, 220, font=BOLD, align="right", name="Text9")
    d.text("", w - 1150, 660, 1150, 220, name="Text8")
    d.text("DERS ADI                :", 0, 920, 1750, 220, font=BOLD, name="Text4")
    d.text("", 1770, 920, 5000, 220, font=BOLD, name="Text5")
    top = 1200
    if grouped:
        d.text("Grup", 0, top, 700, 240, font={"size": 9, "bold": True}, name="Text11")
        d.field(f("E_Grno"), 720, top, 600, 240, font={"size": 9, "bold": True}, align="left",
                name="Field13")
        d.field(f("GrupAdi"), 1400, top, 6000, 240, font={"size": 9, "bold": True},
                align="left", name="Field14")
        top += 300
    captions(d, cols, top, [cols[4].left], top)
    d.sec["height"] = top + 320

    if grouped:
        # The class stands only in the page header: each class starts its own page, so the
        # header names the class of every line under it (where the sort keeps classes whole).
        d.section("Section6", "groupHeader", 0, group=1, newPageBefore=True)
    d.section("Section3", "details", 280)
    details(d, cols, {6: ("Text10", "Field11", "{@BosSayi}")})
    averages = [("Text33", "Field10", "{@PuanOrt}", cols[8])]
    if grouped:
        d.section("Section7", "groupFooter", 420, group=1)
        footer(d, cols[2], averages)
        d.section("Section4", "reportFooter", 0)
    else:
        d.section("Section4", "reportFooter", 420)
        footer(d, cols[2], averages)
    d.section("Section5", "pageFooter", 300)
    d.field("PageNumber", w - 800, 40, 800, 220, dec=0, align="right", name="Field17")
    d.write()


def captions(d, cols, top, rules, rule_top):
    """Column captions at `top` with the rule under them, and vertical rules at the left edges
    of the columns `rules` (the lesson blocks), from `rule_top` down to that rule."""
    for c in cols:
        if c.align == "left":
            d.text(c.caption, c.left + 100, top, c.width - 100, 220, font=BOLD)
        elif c.caption in ("D", "Y", "B"):
            d.text(c.caption, c.left, top, c.width, 220, font=BOLD, align="center")
        else:
            d.text(c.caption, c.left, top, c.width - 40, 220, font=BOLD, align="right")
    d.hline(0, top + 260, d.width, 15)
    for x in rules:
        d.vline(x, rule_top, top + 260 - rule_top, 5)


def details(d, cols, blanks):
    """One line: the columns, the blank texts and their hidden right-plus-wrong fields."""
    for i, c in enumerate(cols):
        if i in blanks:
            text, hidden, formula = blanks[i]
            d.text("", c.left, 20, c.width, 220, align="center", name=text)
            o = d.field(formula, c.left, 20, c.width, 220, dec=0, name=hidden)
            o["suppress"] = True
        elif c.align == "left":
            d.field(c.value, c.left + 100, 20, c.width - 100, 220, align="left")
        else:
            d.field(c.value, c.left, 20, c.width - 40, 220, dec=c.dec, align="right")
    d.hline(0, 265, d.width, 5)


def footer(d, name_col, averages):
    d.hline(0, 20, d.width, 15)
    for label, member, value, col in averages:
        if label:
            d.text("ORTALAMALAR", name_col.left + 100, 80, 2000, 220, font=BOLD, name=label)
        d.field(value, col.left, 80, col.width - 40, 220, dec=2, align="right", name=member)


def all_lessons():
    d = new_def("ListeT", True)
    # Count text, name text, blank text, hidden field and its formula, average formula.
    blocks = [(1, "Text8", "Text7", "Text10", "Field11", "BosSayiT", "PuanOrt", "Field10"),
              (2, "Text39", "Text2", "Text45", "Field13", "BosSayiM", "PuanOrtM", None),
              (3, "Text40", "Text11", "Text46", "Field14", "BosSayiF", "PuanOrtF", None),
              (4, "Text41", "Text12", "Text47", "Field15", "BosSayiS", "PuanOrtS", None)]
    cols = [Col("Sıra", "RecordNumber", 450), Col("TC Kimlik No", f("E_TC"), 1300, align="left"),
            Col("Adı Soyadı", f("E_Adi"), 2700, align="left")]
    starts, blanks = [], {}
    for k, _, _, blank, hidden, bos, ort, _ in blocks:
        stem, score, rank = SLOTS[k]
        d.formula(bos, "{%s.%sD} + {%s.%sY}" % (T, stem, T, stem))
        d.formula(ort, "Average ({%s.%s})" % (T, score))
        starts.append(len(cols))
        blanks[len(cols) + 2] = (blank, hidden, "{@%s}" % bos)
        cols += [Col("D", f(stem + "D"), 450), Col("Y", f(stem + "Y"), 450), Col("B", None, 450),
                 Col("P", f(score), 850, dec=2), Col("S", f(rank), 550)]
    place(cols, d.width)
    w = d.width
    d.section("Section1", "reportHeader", 0)
    d.section("Section2", "pageHeader", 0)
    heading(d)
    for (k, count, name, _, _, _, _, _), s in zip(blocks, starts):
        a, b = cols[s], cols[s + 4]
        bw = b.left + b.width - a.left
        d.text("SORU SAYISI  :", a.left + 60, 960, bw - 900, 220, font=BOLD, align="right")
        d.text("", a.left + bw - 820, 960, 780, 220, name=count)
        d.text("", a.left + 60, 1220, bw - 120, 220, font=BOLD, align="center", name=name)
    last = cols[-1]
    captions(d, cols, 1500, [cols[s].left for s in starts] + [last.left + last.width - 10], 940)
    d.sec["height"] = 1820
    d.section("Section3", "details", 280)
    details(d, cols, blanks)
    d.section("Section4", "reportFooter", 420)
    footer(d, cols[2], [("Text33" if i == 0 else None, member, "{@%s}" % ort, cols[s + 3])
                        for i, ((_, _, _, _, _, _, ort, member), s) in enumerate(zip(blocks, starts))])
    d.section("Section5", "pageFooter", 300)
    d.field("PageNumber", w - 800, 40, 800, 220, dec=0, align="right", name="Field17")
    d.write()


def uret():
    for k in range(1, 5):
        lesson_list(k, False)
        lesson_list(k, True)
    all_lessons()
