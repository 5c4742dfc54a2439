"""The SBS lists of one subject: the single-subject lists TekDersListeFT, TekDersListeFM,
TekDersListeFF, TekDersListeFS (right, wrong and net, blocks per class with the class name) and
the unit lists ListeFTur, ListeFMat, ListeFSos, ListeF1UnitF (the subject's counts, points and
rank, and the counts of its three units under the unit names of the exam's sabit1 row).

Every list groups by class in arrival order, so a sort by name gives a block per run of one
class; the averages of a block cover that run only, and the class's name heads the block.
"""
from uret import *  # noqa: F401,F403
from uret_sbs import T, class_line, siralar

HEAD_H = 1150
LINE2, LINE3, LINE4 = 330, 600, 860


def lefts(widths):
    xs, x = [], 0
    for w in widths:
        xs.append(x)
        x += w
    return xs + [x]


def grouped(d):
    d.d["groups"] = [{"value": "{%s.e_grno}" % T, "runSummaries": True}]
    group_order(d, T, "e_grno")


def fixed_columns(d, xs, sira):
    """Sıra, Grup, No, Adı Soyadı: captions at LINE4 of the current section."""
    for cap, (l, r) in zip(("Sıra", "Grup", "No"), zip(xs, xs[1:4])):
        d.text(cap, l, LINE4, r - l - 40, 220, font=BOLD, align="right")
    d.text("Adı Soyadı", xs[3] + 120, LINE4, xs[4] - xs[3] - 120, 220, font=BOLD)
    return sira


def fixed_fields(d, xs, sira):
    vals = [sira, "{%s.e_grno}" % T, "{%s.e_derno}" % T]
    for v, (l, r) in zip(vals, zip(xs, xs[1:4])):
        d.field(v, l, 20, r - l - 40, 220, dec=0, align="right")
    d.field("{%s.e_adi}" % T, xs[3] + 120, 20, xs[4] - xs[3] - 120, 220, align="left")


def band(d, caption, l, r, name=None, value=None):
    """A caption over columns l..r at LINE3 (text, or the field `value`), ruled under."""
    if value:
        d.field(value, l, LINE3, r - l, 220, font=BOLD, align="center", name=name)
    else:
        d.text(caption, l, LINE3, r - l, 220, font=BOLD, align="center", name=name)
    d.hline(l + 30, LINE3 + 225, r - l - 60, 5)


def rules(d, xs, top, h):
    for x in xs:
        d.vline(x, top, h, 5)


def averages(d, label_left, first_avg, cols, right, height=400):
    d.text("ORTALAMALAR", label_left, 60, first_avg - label_left, 220, font=BOLD, name="Text35")
    for fname, l, w, dec in cols:
        d.field("{@%s}" % fname, l, 60, w - 40, 220, dec=dec, align="right")
    d.hline(0, height - 40, right, 15)


# --- Single-subject lists -----------------------------------------------------------------------

# designer, caption, field stem, [(formula, text)] for D, Y, N, landscape
TEK_DERS = [
    ("TekDersListeFT", "TÜRKÇE", "t",
     [("gruptd_ort", "Average ({osmaster.e_td}, {osmaster.e_grno})"),
      ("grupty_ort", "Average ({osmaster.e_ty},{osmaster.e_grno} )"),
      ("gruptn_ort", "Average ({osmaster.e_tn},{osmaster.e_grno} )")], False),
    ("TekDersListeFM", "MATEMATİK", "m",
     [("grupmd_ort", "Average ({osmaster.e_md},{osmaster.e_grno} )"),
      ("grupmy_ort", "Average ({osmaster.e_my},{osmaster.e_grno} )"),
      ("grupmn_ort", "Average ({osmaster.e_mn},{osmaster.e_grno} )")], False),
    ("TekDersListeFF", "FEN BİLGİSİ", "f",
     [("grupfd_ort", "Average ({osmaster.e_fd},{osmaster.e_grno})"),
      ("grupfy_ort", "Average ({osmaster.e_fy},{osmaster.e_grno} )"),
      ("grupfn_ort", "Average ({osmaster.e_fn},{osmaster.e_grno})")], False),
    ("TekDersListeFS", "SOSYAL BİLGİLER", "s",
     [("grupsd_ort", "Average ({osmaster.e_sd},{osmaster.e_grno} )"),
      ("grupsy_ort", "Average ({osmaster.e_sy},{osmaster.e_grno} )"),
      ("grupsn_ort", "Average ({osmaster.e_sn},{osmaster.e_grno} )")], True),
]


def tek_ders(name, caption, s, formulas, landscape):
    d = Def(name, LAND if landscape else PORT, LAND_W if landscape else PORT_W, 8)
    d.counts["Field"] = 100  # clear of the named fields (Field17, Field45)
    w = d.width
    d.table(1, T)
    d.table(2, "gruplar", ["E_Grno", "E_Grad"])
    d.d["links"] = [{"from": "%s.e_grno" % T, "to": "gruplar.E_Grno"}]
    grouped(d)
    siralar(d, "e_grno")
    for fname, text in formulas:
        d.formula(fname, text)
    # The landscape list spreads the same columns over the wider page.
    xs = lefts([600, 600, 900, 6200, 1700, 1700, 1800] if landscape else
               [500, 500, 700, 4000, 1000, 1000, 1100])
    counts = xs[4:8]

    d.section("Section1", "reportHeader", 0)
    # Only the logo; the class's own heading prints over it.
    d.section("Section2", "pageHeader", 800, underlay=True)
    d.picture(w - 1300, 0, 1300, 800)
    d.section("Section6", "groupHeader", HEAD_H, group=1, newPageBefore=True)
    half = (w - 1400) // 2
    d.text("", 0, 0, half, 300, font={"size": 11, "bold": True}, name="Text19")
    d.field("{gruplar.E_Grad}", half + 100, 0, w - 1400 - half - 100, 300,
            font={"size": 11, "bold": True}, align="right", name="Field45")
    d.text("", 0, LINE2, w - 1400, 260, font={"size": 10, "bold": True}, align="center",
           name="Text31")
    d.text("SIRALAMA ŞEKLİ  :", 0, LINE3, 1800, 220, font=BOLD, name="Text30")
    d.text("", 1850, LINE3, counts[0] - 1900, 220, name="Text32")
    band(d, caption, counts[0], counts[-1], name="Text28")
    fixed_columns(d, xs, None)
    for cap, (l, r) in zip(("Doğru", "Yanlış", "Net"), zip(counts, counts[1:])):
        d.text(cap, l, LINE4, r - l - 40, 220, font=BOLD, align="right")
    rules(d, [counts[0], counts[-1]], LINE3, HEAD_H - LINE3)
    d.hline(0, HEAD_H - 40, counts[-1], 15)

    d.section("Section3", "details", 260)
    fixed_fields(d, xs, "{@SiraNo}")
    for (l, r), letter, dec in zip(zip(counts, counts[1:]), "dyn", (0, 0, 2)):
        d.field("{%s.e_%s%s}" % (T, s, letter), l, 20, r - l - 40, 220, dec=dec, align="right")
    rules(d, [counts[0], counts[-1]], 0, 260)
    d.hline(0, 255, counts[-1], 5)

    d.section("Section7", "groupFooter", 400, group=1)
    averages(d, xs[3] + 120, counts[0],
             [(f, l, r - l, 2) for (f, _), (l, r) in zip(formulas, zip(counts, counts[1:]))],
             counts[-1])
    d.section("Section4", "reportFooter", 0)
    d.section("Section5", "pageFooter", 300)
    d.field("PageNumber", w - 800, 40, 800, 220, dec=0, align="right", name="Field17")
    d.write()


# --- Unit lists ---------------------------------------------------------------------------------

# designer, caption, count stem, subject stem, points, rank, unit stem, unit names,
# [(formula, text)] for D, Y, N, P; ListeF1UnitF prints its heading on every page.
UNITE = [
    ("ListeFMat", "MATEMATİK", "m", "mat", "e_matpuan", "gder_mat", "mat", "munit",
     [("grupmd_ort", "Average ({osmaster.e_md},{osmaster.e_grno} )"),
      ("grupmy_ort", "Average ({osmaster.e_my},{osmaster.e_grno} )"),
      ("grupmn_ort", "Average ({osmaster.e_mn},{osmaster.e_grno} )"),
      ("grupmp_ort", "Average ({osmaster.e_matpuan}, {osmaster.e_grno})")]),
    ("ListeFTur", "TÜRKÇE", "t", "tur", "e_turpuan", "gder_tur", "tur", "tunit",
     [("gruptd_ort", "Average ({osmaster.e_td}, {osmaster.e_grno})"),
      ("grupty_ort", "Average ({osmaster.e_ty},{osmaster.e_grno} )"),
      ("gruptn_ort", "Average ({osmaster.e_tn},{osmaster.e_grno} )"),
      ("gruptp_ort", "Average ({osmaster.e_turpuan}, {osmaster.e_grno})")]),
    ("ListeFSos", "SOSYAL BİLGİLER", "s", "sos", "e_sospuan", "gder_sos", "sos", "sunit",
     [("grupsd_ort", "Average ({osmaster.e_sd},{osmaster.e_grno} )"),
      ("grupsy_ort", "Average ({osmaster.e_sy},{osmaster.e_grno} )"),
      ("grupsn_ort", "Average ({osmaster.e_sn},{osmaster.e_grno} )"),
      ("grupsp_ort", "Average ({osmaster.e_sospuan},{osmaster.e_grno})")]),
    ("ListeF1UnitF", "FEN BİLGİSİ", "f", "fen", "e_fenpuan", "der_fen", "fen", "funit",
     [("fd_ort", "Average ({osmaster.e_fd}, {osmaster.e_grno})"),
      ("fy_ort", "Average ({osmaster.e_fy},{osmaster.e_grno})"),
      ("fn_ort", "Average ({osmaster.e_fn},{osmaster.e_grno})"),
      ("fp_ort", "Average ({osmaster.e_fenpuan},{osmaster.e_grno})")]),
]


def unite(name, caption, s, ders, puan, sira, stem, unit, formulas):
    her_sayfa = name == "ListeF1UnitF"
    d = Def(name, LAND, LAND_W, 8)
    d.counts["Field"] = 100  # clear of the named fields (Field17, Field19 to Field21)
    w = d.width
    d.table(1, T)
    d.table(2, "sabit1", ["s_no"] + ["%s%d" % (unit, k) for k in (1, 2, 3)])
    d.table(3, "gruplar", ["E_Grno", "E_Grad"])
    d.d["links"] = [{"from": "%s.s_no" % T, "to": "sabit1.s_no"},
                    {"from": "%s.e_grno" % T, "to": "gruplar.E_Grno"}]
    grouped(d)
    if not her_sayfa:
        siralar(d, "e_grno")
    for fname, text in formulas:
        d.formula(fname, text)
    xs = lefts([450, 450, 600, 3400, 550, 550, 700, 1000, 600] + [600, 600, 800] * 3)
    subj = xs[4:10]
    units = [xs[9 + 3 * k:13 + 3 * k] for k in range(3)]

    d.section("Section1", "reportHeader", 0)
    if her_sayfa:
        d.section("Section2", "pageHeader", HEAD_H)
    else:
        d.section("Section2", "pageHeader", 0)
        d.section("Section6", "groupHeader", HEAD_H, group=1, newPageBefore=True)
    if her_sayfa:
        d.text("", 0, 0, w - 1400, 300, font={"size": 11, "bold": True}, name="Text19")
    else:
        # A block per class (or per run of one): its name beside the institution, as the
        # single-subject lists print it.
        half = (w - 1400) // 2
        d.text("", 0, 0, half, 300, font={"size": 11, "bold": True}, name="Text19")
        d.field("{gruplar.E_Grad}", half + 100, 0, w - 1400 - half - 100, 300,
                font={"size": 11, "bold": True}, align="right", name="Field45")
    d.picture(w - 1300, 0, 1300, 800)
    d.text("", 0, LINE2, w - 1400, 260, font={"size": 10, "bold": True}, align="center",
           name="Text31")
    d.text("SIRALAMA ŞEKLİ  :", 0, LINE3, 1800, 220, font=BOLD, name="Text30")
    d.text("", 1850, LINE3, subj[0] - 1900, 220, name="Text32")
    band(d, caption, subj[0], subj[-1], name="Text7")
    for k, cols in enumerate(units, start=1):
        band(d, None, cols[0], cols[-1], name="Field%d" % (18 + k),
             value="{sabit1.%s%d}" % (unit, k))
    fixed_columns(d, xs, None)
    for cap, (l, r) in zip(("D", "Y", "N", "P", "S") + ("D", "Y", "N") * 3, zip(xs[4:], xs[5:])):
        d.text(cap, l, LINE4, r - l - 40, 220, font=BOLD, align="right")
    blocks = [subj[0]] + [c[0] for c in units] + [xs[-1]]
    rules(d, blocks, LINE3, HEAD_H - LINE3)
    d.hline(0, HEAD_H - 40, xs[-1], 15)
    if her_sayfa:
        class_line(d, "Field45")

    d.section("Section3", "details", 260)
    fixed_fields(d, xs, "RecordNumber" if her_sayfa else "{@SiraNo}")
    values = [("e_%sd" % s, 0), ("e_%sy" % s, 0), ("e_%sn" % s, 2), (puan, 3), (sira, 0)]
    for k in (1, 2, 3):
        values += [("%s%dd" % (stem, k), 0), ("%s%dy" % (stem, k), 0), ("%s%dn" % (stem, k), 2)]
    for (field, dec), l, r in zip(values, xs[4:], xs[5:]):
        d.field("{%s.%s}" % (T, field), l, 20, r - l - 40, 220, dec=dec, align="right")
    rules(d, blocks, 0, 260)
    d.hline(0, 255, xs[-1], 5)

    d.section("Section7", "groupFooter", 400, group=1)
    averages(d, xs[3] + 120, subj[0],
             [(f, l, r - l, 3 if i == 3 else 2)
              for i, ((f, _), l, r) in enumerate(zip(formulas, subj, subj[1:]))], xs[-1])
    d.section("Section4", "reportFooter", 0)
    d.section("Section5", "pageFooter", 300)
    d.field("PageNumber", w - 800, 40, 800, 220, dec=0, align="right", name="Field17")
    d.write()


def uret():
    for row in TEK_DERS:
        tek_ders(*row)
    for row in UNITE:
        unite(*row)
