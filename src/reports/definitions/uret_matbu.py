"""The ÖSS printed-form cards: KarneMatbu, KarneMatbu2 and the earlier KarneMatbueskigrafik.

The stock carries the captions and the boxes; a card only puts values where the boxes are, so
every object stands at the place the stock gives it. The alignment code of the program moves
the objects by the typed offset at print time (reports/matbu_karneler.cpp lists them).
"""
from uret import Def, placeholder_png, OUT
import os

# No paper is stored: the printer's own paper takes the card.
MATBU_PAGE = {"margins": {"top": 0, "bottom": 0, "left": 113, "right": 170}}
MATBU_W = 11906 - 113 - 170

REG = {"bold": False}
TNR = {"name": "Times New Roman", "size": 10, "bold": False}
MONO = {"name": "Courier New", "size": 7, "bold": False}
RULER = "123456789012345678901234567890123456789012345678901234567890"
BOS_RESIM = "bos_resim.png"

PROMPTS = {"UstDeger": "Lutfen Ust Degeri giriniz.",
           "IkinciKarne": "Ikinci karne yerini yaziniz",
           "SablonKoyulacakmi": "Sablon goruntulensin mi? (E/H)"}

SCORES = [("soz", "soz1puan"), ("say", "say1puan"), ("ea", "ea1puan"),
          ("soz2", "soz2puan"), ("say2", "say2puan"), ("ea2", "ea2puan")]


def card(name, parameters):
    d = Def(name, MATBU_PAGE, MATBU_W, size=9)
    d.d["font"]["bold"] = True
    d.table(1, "osmaster")
    d.table(2, "Gecicicevap")
    d.d["parameters"] = [{"name": n, "prompt": PROMPTS[n], "default": v} for n, v in parameters]
    d.d["groups"] = [{"value": "{osmaster.Grno}"}, {"value": "{osmaster.DERNO}"}]
    d.formula("Group #1 Order", ["if IsNull ({osmaster.Grno})", "then 2", "else 2"])
    d.formula("Group #2 Order", ["if IsNull ({osmaster.DERNO})", "then 2", "else 2"])
    return d


def common_formulas(d):
    """Keys of the booklet, Dilim slices and the two counts, as every ÖSS card writes them."""
    for fname, a, b, part in (("sozelcev", "TUR", "SOS", 1), ("saycev", "MAT", "FEN", 1),
                              ("sozel2cev", "TUR", "SOS", 2), ("say2cev", "MAT", "FEN", 2)):
        lines = []
        for i, kt in enumerate("ABCD"):
            lines.append('%sif {osmaster.kt} = "%s" then {gecicicevap.%s%d%s} + {gecicicevap.%s%d%s}'
                         % ("" if i == 0 else "else ", kt, a, part, kt, b, part, kt))
        lines.append("else {gecicicevap.%s%dE} + {gecicicevap.%s%dE}" % (a, part, b, part))
        d.formula(fname, lines)
    for stem, field in SCORES:
        m = "Maximum ({osmaster.%s})" % field
        n = "Minimum ({osmaster.%s})" % field
        d.formula(stem + "yuzde", ["if (%s-%s)/100 > 0 then" % (m, n),
                                   "Round((%s-{osmaster.%s})/((%s-%s)/100))" % (m, field, m, n),
                                   "else", "0"])
        d.formula(stem + "yuzde1", ["if {@%syuzde} > 0 then" % stem, "{@%syuzde}" % stem,
                                    "else", "1"])
    d.formula("toplam", "Count ({osmaster.derno})")
    d.formula("gruptoplam", "Count ({osmaster.derno}, {osmaster.grno})")
    d.formula("Bransi", ['if {osmaster.Bolum} = "C" or {osmaster.Bolum} = "3" then "TM"',
                         'else if {osmaster.Bolum} = "B" or {osmaster.Bolum} = "2" then "FB"',
                         'else if {osmaster.Bolum} = "A" or {osmaster.Bolum} = "1" then "SB"',
                         'else " "'])


def averages(d, spaced):
    """The group and report means of the six scores that the chart strips plot."""
    texts = {}
    for stem, field, upper in (("soz1", "SOZ1PUAN", True), ("say1", "SAY1PUAN", True),
                               ("ea1", "ea1puan", False), ("soz2", "soz2puan", False),
                               ("say2", "say2puan", False), ("ea2", "ea2puan", False)):
        grp = "grNO" if upper else "grno"
        sep = ", " if spaced or stem not in ("say2", "ea2") else ","
        texts[stem + "gort"] = "Average ({osmaster.%s}%s{osmaster.%s})" % (field, sep, grp)
        texts[stem + "tort"] = "Average ({osmaster.%s})" % field
        d.formula(stem + "gort", texts[stem + "gort"])
        d.formula(stem + "tort", texts[stem + "tort"])
    return texts


def plain_sections(d, heights, card_section):
    """Sections in print order; card_section(d) fills the Details band."""
    for name, kind, group in (("Section1", "reportHeader", None), ("Section2", "pageHeader", None),
                              ("Section10", "pageHeader", None), ("Section8", "groupHeader", 1),
                              ("Section6", "groupHeader", 2), ("Section3", "details", None),
                              ("Section7", "groupFooter", 2), ("Section9", "groupFooter", 1),
                              ("Section4", "reportFooter", None), ("Section5", "pageFooter", None)):
        h, prints = heights[name]
        opts = {}
        if not prints:
            opts["suppress"] = True
        if name == "Section10":
            opts["underlay"] = True
        d.section(name, kind, h, group, **opts)
        if name in card_section:
            card_section[name](d)


def template(top):
    def fill(d):
        d._add({"name": "Picture1", "type": "picture", "picture": BOS_RESIM, "left": 0,
                "top": top, "width": 11640, "height": 16387}, None, None)
    return fill


def score_fields(d):
    """The bars of the six charts: student, group mean, report mean."""
    return [("Sözel 1", "SOZ1PUAN", "soz1"), ("Sayısal 1", "SAY1PUAN", "say1"),
            ("E A 1", "EA1PUAN", "ea1"), ("Sözel 2", "SOZ2PUAN", "soz2"),
            ("Sayısal 2", "SAY2PUAN", "say2"), ("E A 2", "EA2PUAN", "ea2")]


def charts(d, titles, top, height):
    # Six to a strip, 5 mm and more inside the paper's edges (the left margin is 113).
    for i, (title, (_, field, stem)) in enumerate(zip(titles, score_fields(d))):
        d._add({"name": "Graph%d" % (i + 1), "type": "chart", "left": 180 + 1880 * i, "top": top,
                "width": 1820, "height": height, "chart": {
                    "title": title, "decimals": 3,
                    "bars": [{"label": "Öğrenci", "value": "{osmaster.%s}" % field},
                             {"label": "Grup", "value": "{@%sgort}" % stem},
                             {"label": "Genel", "value": "{@%stort}" % stem}]}},
               {"name": "Arial", "size": 7, "bold": False}, None)


# --- KarneMatbu / KarneMatbu2 --------------------------------------------------------------------

SUMS = [("mat1ss", ["Gecicicevap.MATSS", "Gecicicevap.GEOSS"]),
        ("sos1ss", ["Gecicicevap.TARSS", "Gecicicevap.COGSS", "Gecicicevap.FELSS"]),
        ("fen1ss", ["Gecicicevap.FIZIKSS", "Gecicicevap.KIMYASS", "Gecicicevap.BIYOSS"]),
        ("top1ss", ["@sos1ss", "@mat1ss", "@fen1ss", "Gecicicevap.TURSS"]),
        ("tur2ss", ["Gecicicevap.TUR2", "Gecicicevap.COG2", "Gecicicevap.PSI2"]),
        ("sos2ss", ["Gecicicevap.TAR2", "Gecicicevap.UCOG2", "Gecicicevap.SOS2",
                    "Gecicicevap.MAN2"]),
        ("mat2ss", ["Gecicicevap.MAT2", "Gecicicevap.GEO2"]),
        ("fen2ss", ["Gecicicevap.FIZ2", "Gecicicevap.KIM2", "Gecicicevap.BIY2"]),
        ("top2ss", ["@fen2ss", "@mat2ss", "@sos2ss", "@tur2ss"])]
FAMILIES = [("sos1%s", ["TAR1", "COG1", "FEL1"]), ("mat1%s", ["MAT1", "GEO1"]),
            ("fen1%s", ["FIZ1", "KIM1", "BIY1"]), ("top1%s", ["SAY1", "SOZ1"]),
            ("tur2%s2", ["TUR2", "COG2", "PSI2"]), ("sos2%s2", ["TAR2", "UCOG2", "SOS2", "MAN2"]),
            ("mat2%s2", ["MAT2", "GEO2"]), ("fen2%s2", ["FIZ2", "KIM2", "BIY2"]),
            ("top2%s", ["SAY2", "SOZ2"])]


def sum_formulas(d):
    for name, parts in SUMS:
        d.formula(name, " + ".join("{%s}" % p for p in parts))
    for pattern, tests in FAMILIES:
        for k in "dyn":
            d.formula(pattern % k, " + ".join("{osmaster.%s%s}" % (t, k.upper()) for t in tests))


def matbu_card(d):
    f = d.field
    # Header block.
    d.text("", 240, 0, 7200, 400, font={"size": 12}, align="left", name="Text32")
    f("{osmaster.KT}", 10960, 0, 375, 400, font={"size": 12}, name="Field137")
    f("{osmaster.Adi}", 1300, 420, 2430, 230, name="Field32")
    f("{osmaster.DERNO}", 8120, 420, 675, 230, name="Field34")
    f("{@Bransi}", 10100, 420, 900, 226, name="Field25")
    d.text("", 8120, 640, 1320, 226, align="left", name="Text31")
    f("{osmaster.s_no}", 10100, 640, 912, 226, align="left", name="Field47")
    f("{osmaster.Kimlik}", 10100, 880, 1485, 240, name="Field31")
    f("{osmaster.Grno}", 2700, 2520, 405, 230, name="Field33")
    f("{@toplam}", 2700, 2740, 537, 216, dec=0, align="right", name="Field64")
    f("{@gruptoplam}", 3360, 2740, 537, 216, dec=0, align="right", name="Field63")
    d.text("Not: Büyük harf = Doğru, küçük harf = Yanlış", 5040, 2740, 4320, 221,
           font={"size": 8, "bold": False}, align="left", name="Text2")
    for name, param, l, t, w, h in (("Field102", "UstDeger", 240, 600, 780, 236),
                                    ("Field103", "IkinciKarne", 5040, 2100, 1440, 226),
                                    ("Field104", "SablonKoyulacakmi", 5040, 2460, 1680, 226)):
        f("{?%s}" % param, l, t, w, h, font=TNR, name=name)["suppress"] = True
    # Score block.
    for name, text, l in (("Text193", "Genel", 2520), ("Text194", "Grup", 3240),
                          ("Text195", "Dilim", 3960)):
        d.text(text, l, 880, 600, 240, font={"size": 10, "bold": False}, align="right", name=name)
    for name, text, t in (("Text38", "Sözel 2", 1800), ("Text39", "Say. 2", 2020),
                          ("Text40", "E.A. 2", 2240)):
        d.text(text, 240, t, 600, 216, font=REG, align="left", name=name)
    rows = [(113, "SOZ1PUAN", 115, "der_soz1", 118, "gder_soz1", 121, "sozyuzde1"),
            (112, "SAY1PUAN", 116, "der_say1", 119, "gder_say1", 122, "sayyuzde1"),
            (114, "EA1PUAN", 117, "der_ea1", 120, "gder_ea1", 123, "eayuzde1"),
            (124, "SOZ2PUAN", 127, "der_soz2", 130, "gder_soz2", 133, "soz2yuzde1"),
            (125, "SAY2PUAN", 128, "der_say2", 131, "gder_say2", 134, "say2yuzde1"),
            (126, "EA2PUAN", 129, "der_ea2", 132, "gder_ea2", 135, "ea2yuzde1")]
    for i, (fs, s, fr, r, fg, g, fd, dl) in enumerate(rows):
        t = 1140 + 220 * i
        f("{osmaster.%s}" % s, 1440, t, 817, 216, dec=3, name="Field%d" % fs)
        f("{osmaster.%s}" % r, 2520, t, 537, 216, dec=0, name="Field%d" % fr)
        f("{osmaster.%s}" % g, 3240, t, 537, 216, dec=0, name="Field%d" % fg)
        f("{@%s}" % dl, 3960, t, 537, 216, dec=0, name="Field%d" % fd)
    # Part-1 test grid.
    part1 = [("TUR1", "Text64", 13, 14, 15), ("TAR1", "Text65", 16, 17, 18),
             ("COG1", "Text66", 19, 20, 21), ("FEL1", "Text67", 22, 23, 24),
             ("MAT1", "Text69", 1, 2, 3), ("GEO1", "Text20", 136, 138, 139),
             ("FIZ1", "Text70", 4, 5, 6), ("KIM1", "Text71", 7, 8, 9),
             ("BIY1", "Text72", 10, 11, 12)]
    for i, (test, text, fd, fy, fn) in enumerate(part1):
        t = 3140 + 230 * i
        h = 216 if test == "GEO1" else 221
        d.text("", 600, t, 480, 230, align="right", name=text)
        for l, k, n, dec in ((1120, "D", fd, 0), (1660, "Y", fy, 0), (2300, "N", fn, 2)):
            f("{osmaster.%s%s}" % (test, k), l, t, 480, h, dec=dec, name="Field%d" % n)
    # Part-2 test grid, two blocks.
    part2 = [("TUR2", 148, 57, 26, 27), ("COG2", 149, 58, 28, 29), ("PSI2", 150, 30, 35, 36),
             ("TAR2", 151, 39, 40, 41), ("UCOG2", 152, 42, 43, 44), ("SOS2", 153, 45, 46, 48),
             ("MAN2", 154, 49, 50, 51), ("MAT2", 155, 52, 53, 54), ("GEO2", 156, 55, 56, 59),
             ("FIZ2", 157, 60, 61, 62), ("KIM2", 158, 65, 67, 68), ("BIY2", 159, 66, 69, 86)]
    for i, (test, fq, fd, fy, fn) in enumerate(part2):
        xs = (3420, 3920, 4460, 5100) if i < 9 else (6220, 6720, 7260, 7900)
        t = 3140 + 230 * (i % 9)
        f("{Gecicicevap.%s}" % test, xs[0], t, 480, 221, dec=0, name="Field%d" % fq)
        for l, k, n, dec in ((xs[1], "D", fd, 0), (xs[2], "Y", fy, 0), (xs[3], "N", fn, 2)):
            f("{osmaster.%s%s}" % (test, k), l, t, 480, 216, dec=dec, name="Field%d" % n)
    # Summary grid.
    summary = [("{Gecicicevap.TURSS}", 70, "{osmaster.TUR1D}", 71, "{osmaster.TUR1Y}", 72,
                "{osmaster.TUR1N}", 73)]
    for q, fq, stem, fs in (("sos1ss", 75, "sos1%s", (77, 78, 79)),
                            ("mat1ss", 74, "mat1%s", (80, 81, 82)),
                            ("fen1ss", 76, "fen1%s", (83, 84, 85)),
                            ("top1ss", 96, "top1%s", (98, 99, 100)),
                            ("tur2ss", 93, "tur2%s2", (88, 89, 90)),
                            ("sos2ss", 94, "sos2%s2", (91, 92, 101)),
                            ("mat2ss", 95, "mat2%s2", (105, 140, 141)),
                            ("fen2ss", 87, "fen2%s2", (142, 143, 144)),
                            ("top2ss", 97, "top2%s", (145, 146, 147))):
        summary.append(("{@%s}" % q, fq, "{@%s}" % (stem % "d"), fs[0],
                        "{@%s}" % (stem % "y"), fs[1], "{@%s}" % (stem % "n"), fs[2]))
    for i, (q, fq, dv, fd, yv, fy, nv, fn) in enumerate(summary):
        t = 3140 + 200 * i
        h = 221 if i == 0 else 216
        f(q, 9120, t, 400, 216, dec=0, name="Field%d" % fq)
        f(dv, 9550, t, 480, h, dec=0, name="Field%d" % fd)
        f(yv, 10160, t, 480, h, dec=0, name="Field%d" % fy)
        f(nv, 10740, t, 480, h, dec=2, name="Field%d" % fn)
    # Answer block: the fixed pitch puts answer n under digit n of the ruler.
    d.text(RULER, 1110, 5250, 7500, 226, font=MONO, align="left", name="Text53")
    d.text(RULER, 6260, 5250, 7500, 226, font=MONO, align="left", name="Text6")
    for t, left, right in ((5480, ("{@sozelcev}", 37), ("{@saycev}", 38)),
                           (5710, ("{osmaster.C_Soz1}", 106), ("{osmaster.C_Say1}", 107)),
                           (5920, ("{@sozel2cev}", 110), ("{@say2cev}", 111)),
                           (6170, ("{osmaster.C_Soz2}", 108), ("{osmaster.C_Say2}", 109))):
        for l, (v, n) in ((1110, left), (6260, right)):
            f(v, l, t, 5100, 230, font=MONO, align="left", name="Field%d" % n)
    names = {o["name"] for o in d.sec["objects"]}
    assert {"Field%d" % i for i in range(1, 160)} <= names and len(names) == 179, len(names)


def karne_matbu(name, band, heights, picture_top, strip=None):
    d = card(name, [("UstDeger", "500"), ("IkinciKarne", str(band)), ("SablonKoyulacakmi", "H")])
    common_formulas(d)
    sum_formulas(d)
    fill = {"Section10": template(picture_top), "Section3": matbu_card}
    if strip:
        fill["Section7"] = strip
        averages(d, spaced=False)
    plain_sections(d, heights, fill)
    d.write()


def strip_of_charts(d):
    charts(d, ["Sözel 1", "Sayısal 1", "E A 1", "Sözel 2", "Sayısal 2", "E A 2"], 20, 1050)
    for i, (stem, l, t) in enumerate((("soz1gort", 1320, 120), ("soz1tort", 1320, 360),
                                      ("say1gort", 1320, 600), ("say1tort", 1320, 840),
                                      ("ea1gort", 3480, 120), ("ea1tort", 3480, 360),
                                      ("soz2gort", 5280, 120), ("soz2tort", 5280, 360),
                                      ("say2gort", 5280, 600), ("say2tort", 5280, 840),
                                      ("ea2gort", 9240, 120), ("ea2tort", 9240, 360))):
        o = d.field("{@%s}" % stem, l, t, 780, 240, dec=2, font=TNR, name="Field%d" % (160 + i))
        o["thousands"] = True
        o["suppress"] = True


# --- KarneMatbueskigrafik: the earlier layout with its charts ----------------------------------

LESSONS = {  # k: (TM, FB, SB) as (name, count field of table 2, results prefix)
    1: (("Türk D. ve Ed.", "Tur2", "TUR2"), ("Matematik 2", "Mat2", "MAT2"),
        ("Türk D. ve Ed.", "Tur2", "TUR2")),
    2: (("Coğrafya 2", "Cog2", "COG2"), ("Geometri 2", "Geo2", "GEO2"),
        ("Coğrafya 2", "Cog2", "COG2")),
    3: (("Psikoloji", "Psi2", "PSI2"), ("Fizik 2", "fiz2", "FIZ2"), ("Psikoloji", "Psi2", "PSI2")),
    4: (("Matematik 2", "Mat2", "MAT2"), ("Kimya 2", "kim2", "KIM2"), ("Tarih 2", "Tar2", "TAR2")),
    5: (("Geometri 2", "Geo2", "GEO2"), ("Biyoloji 2", "biy2", "BIY2"),
        ("Ülk. Coğr.", "Ucog2", "UCOG2")),
    6: (None, None, ("Sosyoloji", "Sos2", "SOS2")),
    7: (None, None, ("Mantık", "Man2", "MAN2")),
}
GROUPS2 = {2: (("Türk. 2", ["TUR2", "COG2", "PSI2"]), ("Mat. 2", ["MAT2", "GEO2"]),
               ("Türk. 2", ["TUR2", "COG2", "PSI2"])),
           3: (("Mat. 2", ["MAT2", "GEO2"]), ("Fen 2", ["FIZ2", "KIM2", "BIY2"]),
               ("Sos. 2", ["TAR2", "UCOG2", "SOS2", "MAN2"]))}
COUNT_OF = {"TUR2": "Tur2", "COG2": "Cog2", "PSI2": "Psi2", "MAT2": "Mat2", "GEO2": "Geo2",
            "FIZ2": "fiz2", "KIM2": "kim2", "BIY2": "biy2", "TAR2": "Tar2", "UCOG2": "Ucog2",
            "SOS2": "Sos2", "MAN2": "Man2"}
BRANCHES = [('{osmaster.Bolum} = "3" or {osmaster.Bolum} = "C"', 0),
            ('{osmaster.Bolum} = "2" or {osmaster.Bolum} = "B"', 1),
            ('{osmaster.Bolum} = "1" or {osmaster.Bolum} = "A"', 2)]


def by_branch(d, name, pick, other):
    lines = []
    for i, (cond, b) in enumerate(BRANCHES):
        lines.append("%sif %s then %s" % ("" if i == 0 else "else ", cond, pick(b)))
    lines.append("else %s" % other)
    d.formula(name, lines)


def eski_formulas(d):
    common_formulas(d)
    for k, rows in LESSONS.items():
        by_branch(d, "ders%dadi" % k, lambda b: '"%s"' % rows[b][0] if rows[b] else '" "', '" "')
        by_branch(d, "ders%dss" % k,
                  lambda b: "{gecicicevap.%s}" % rows[b][1] if rows[b] else "0", "0")
        for s in "dyn":
            by_branch(d, "ders%d%s" % (k, s), lambda b: "{osmaster.%s%s}" % (rows[b][2], s.upper())
                      if rows[b] else "0", "0")
    for k, rows in GROUPS2.items():
        by_branch(d, "ders%dgadi" % k, lambda b: '"%s"' % rows[b][0], '" "')
        by_branch(d, "ders%dgss" % k, lambda b: " + ".join(
            "{gecicicevap.%s}" % COUNT_OF[t] for t in rows[b][1]), "0")
        for s, word in (("D", "dog"), ("Y", "yan"), ("N", "net")):
            by_branch(d, "ders%d%s" % (k, word), lambda b: " + ".join(
                "{osmaster.%s%s}" % (t, s) for t in rows[b][1]), "0")
    for name, parts in (("sos1ss", ["tarss", "Cogss", "felss"]), ("mat1ss", ["MatSS", "geoss"]),
                        ("fen1ss", ["fizikss", "kimyass", "biyoss"])):
        d.formula(name, " + ".join("{gecicicevap.%s}" % p for p in parts))
    for stem, tests in (("sos1", ["TAR1", "COG1", "FEL1"]), ("mat1", ["MAT1", "GEO1"]),
                        ("fen1", ["FIZ1", "KIM1", "BIY1"])):
        for s in "dyn":
            d.formula(stem + s, " + ".join("{osmaster.%s%s}" % (t, s.upper()) for t in tests))
    d.formula("tur1bas", ["if {gecicicevap.TurSS} > 0 then",
                          "{osmaster.TUR1D} / {gecicicevap.TurSS} * 100", "else", "0"])
    for name, right, count in (("sos1bas", "@sos1d", "@sos1ss"), ("mat1bas", "@mat1d", "@mat1ss"),
                               ("fen1bas", "@fen1d", "@fen1ss"),
                               ("ders2bas", "@ders2dog", "@ders2gss"),
                               ("ders3bas", "@ders3dog", "@ders3gss")):
        d.formula(name, ["if {%s} > 0 then" % count, "{%s} / {%s} * 100" % (right, count),
                         "else", "0"])
    return averages(d, spaced=True)


class Namer:
    """Member names of the earlier card: Field102 to Field105 and Field140 to Field150 are
    given; the rest are numbered in the order they are placed."""
    RESERVED = {102, 103, 104, 105} | set(range(140, 151))

    def __init__(self):
        self.f = 0
        self.t = 0

    def field(self):
        self.f += 1
        while self.f in self.RESERVED:
            self.f += 1
        return "Field%d" % self.f

    def text(self):
        self.t += 1
        return "Text%d" % self.t


def eski_card(d):
    n = Namer()
    f = lambda v, l, t, w, h, **k: d.field(v, l, t, w, h, name=k.pop("name", None) or n.field(),
                                          **k)
    tx = lambda s, l, t, w, h, **k: d.text(s, l, t, w, h, name=n.text(), **k)
    big = {"size": 12}
    tx("", 240, 0, 7200, 400, font=big, align="left")
    f("{osmaster.KT}", 10960, 0, 375, 400, font=big)
    f("{osmaster.Adi}", 1300, 420, 2430, 230)
    f("{osmaster.DERNO}", 6800, 420, 675, 230)
    f("{@Bransi}", 9640, 420, 900, 226)
    tx("", 6800, 640, 1320, 226, align="left")
    f("{osmaster.s_no}", 9640, 640, 912, 226, align="left")
    f("{osmaster.Kimlik}", 9640, 880, 1485, 240)
    # Right-aligned over their columns; "Genel S." reaches further left than the box of 600.
    for s, l in (("Genel S.", 2520), ("Grup", 3240), ("Dilim", 3960), ("Genel S.", 7080),
                 ("Grup", 7800), ("Dilim", 8520)):
        tx(s, l - 240, 880, 840, 240, font={"size": 10, "bold": False}, align="right")
    for s, t in (("Sözel 2", 1140), ("Say. 2", 1360), ("E.A. 2", 1580)):
        tx(s, 5280, t, 600, 216, font=REG, align="left")
    rows = [(1140, ("SOZ1PUAN", "der_soz1", "gder_soz1", "sozyuzde1"),
             ("SOZ2PUAN", "der_soz2", "gder_soz2", "soz2yuzde1")),
            (1360, ("SAY1PUAN", "der_say1", "gder_say1", "sayyuzde1"),
             ("SAY2PUAN", "der_say2", "gder_say2", "say2yuzde1")),
            (1580, ("EA1PUAN", "der_ea1", "gder_ea1", "eayuzde1"),
             ("EA2PUAN", "der_ea2", "gder_ea2", "ea2yuzde1"))]
    for t, first, second in rows:
        for x0, (s, r, g, dl) in ((1440, first), (6000, second)):
            f("{osmaster.%s}" % s, x0, t, 817, 216, dec=3)
            f("{osmaster.%s}" % r, x0 + 1080, t, 537, 216, dec=0)
            f("{osmaster.%s}" % g, x0 + 1800, t, 537, 216, dec=0)
            f("{@%s}" % dl, x0 + 2520, t, 537, 216, dec=0)
    f("{osmaster.Grno}", 2520, 2020, 405, 230)
    f("{@toplam}", 2520, 2240, 537, 216, dec=0, align="right")
    f("{@gruptoplam}", 3240, 2240, 537, 216, dec=0, align="right")
    tops = [2820, 3050, 3280, 3510, 3740, 3970, 4200, 4430, 4660]
    for t, test in zip(tops, ["TUR1", "TAR1", "COG1", "FEL1", "MAT1", "GEO1", "FIZ1", "KIM1",
                              "BIY1"]):
        h = 216 if test == "GEO1" else 221
        tx("", 1020, t, 480, 230, align="right")
        for l, k, dec in ((1600, "D", 0), (2160, "Y", 0), (2780, "N", 2)):
            f("{osmaster.%s%s}" % (test, k), l, t, 480, h, dec=dec)
    for k in range(1, 8):
        t = tops[k - 1]
        h = 216 if k >= 6 else 221
        # Outside the branch that has rows 6 and 7, they print blank rather than zeros.
        blank = ('{@ders%dadi} = " " and {%s} = 0' if k >= 6 else None)
        f("{@ders%dadi}" % k, 3740, t, 1080, 226, font={"size": 8, "bold": False})
        for v, l, w, hh, dec in (("{@ders%dss}" % k, 4860, 400, 216, 0),
                                 ("{@ders%dd}" % k, 5300, 480, h, 0),
                                 ("{@ders%dy}" % k, 5800, 480, h, 0),
                                 ("{@ders%dn}" % k, 6500, 480, h, 2)):
            o = f(v, l, t, w, hh, dec=dec, align="right" if (k == 1 and l == 4860) else None)
            if blank:
                o["suppressIf"] = blank % (k, v.strip("{}"))
    for t, name in ((4200, "{@ders2gadi}"), (4430, "{@ders3gadi}")):
        f(name, 7440, t, 700, 226, align="left")
    summary = [(2820, "{gecicicevap.TurSS}", "{osmaster.TUR1D}", "{osmaster.TUR1Y}",
                "{osmaster.TUR1N}", "{@tur1bas}"),
               (3050, "{@sos1ss}", "{@sos1d}", "{@sos1y}", "{@sos1n}", "{@sos1bas}"),
               (3280, "{@mat1ss}", "{@mat1d}", "{@mat1y}", "{@mat1n}", "{@mat1bas}"),
               (3510, "{@fen1ss}", "{@fen1d}", "{@fen1y}", "{@fen1n}", "{@fen1bas}"),
               (4200, "{@ders2gss}", "{@ders2dog}", "{@ders2yan}", "{@ders2net}", "{@ders2bas}"),
               (4430, "{@ders3gss}", "{@ders3dog}", "{@ders3yan}", "{@ders3net}", "{@ders3bas}")]
    for i, (t, q, dv, yv, nv, bas) in enumerate(summary):
        h = 221 if i == 0 else 216
        f(q, 8220, t, 400, 216, dec=0)
        f(dv, 8780, t, 480, h, dec=0)
        f(yv, 9340, t, 480, h, dec=0)
        f(nv, 10000, t, 480, h, dec=2)
        f(bas, 10720, t, 480, 216, dec=1)
    tx("Büyük harf = Doğru, küçük harf = Yanlış", 3720, 4660, 3000, 221,
       font={"size": 8, "bold": False}, align="left")
    tx(RULER, 1110, 4950, 5100, 226, font=MONO, align="left")
    tx(RULER, 6260, 4950, 5100, 226, font=MONO, align="left")
    for t, left, lv, right in ((5180, 1110, "{@sozelcev}", "{@saycev}"),
                               (5410, 1090, "{osmaster.C_Soz1}", "{osmaster.C_Say1}"),
                               (5620, 1110, "{@sozel2cev}", "{@say2cev}"),
                               (5870, 1110, "{osmaster.C_Soz2}", "{osmaster.C_Say2}")):
        f(lv, left, t, 5100, 230, font=MONO, align="left")
        f(right, 6260, t, 5100, 230, font=MONO, align="left")
    for name, stem, t in (("Field105", "soz1gort", 2580), ("Field140", "soz1tort", 2820),
                          ("Field141", "say1gort", 3060), ("Field142", "say1tort", 3300),
                          ("Field143", "ea1gort", 3540), ("Field144", "ea1tort", 3660),
                          ("Field145", "soz2gort", 3900), ("Field146", "soz2tort", 4140),
                          ("Field147", "say2gort", 4440), ("Field148", "say2tort", 4680),
                          ("Field149", "ea2gort", 5040), ("Field150", "ea2tort", 5280)):
        f("{@%s}" % stem, 120, t, 780, 230, dec=2, font=TNR, name=name)["thousands"] = True
    for name, param, l, t, w, h in (("Field102", "UstDeger", 120, 1080, 780, 236),
                                    ("Field103", "SablonKoyulacakmi", 240, 1980, 1680, 226),
                                    ("Field104", "IkinciKarne", 240, 2220, 1200, 226)):
        f("{?%s}" % param, l, t, w, h, font=TNR, name=name)["suppress"] = True
    # The alignment's move list (reports/matbu_karneler.cpp) names Field1 to Field139 and
    # Text1 to Text23: keep the numbering in step with it.
    names = {o["name"] for o in d.sec["objects"]}
    assert names == ({"Field%d" % i for i in range(1, 140)} | {"Text%d" % i for i in range(1, 24)}
                     | {"Field%d" % i for i in range(140, 151)}), sorted(names)


def eski_template(d):
    template(0)(d)
    # The averages' names, kept as the layout's labels: they are no text for the card, and all
    # twelve share one place, so they never print.
    for stem in ("soz1gort", "soz1tort", "say1gort", "say1tort", "ea1gort", "ea1tort",
                 "soz2gort", "soz2tort", "say2gort", "say2tort", "ea2gort", "ea2tort"):
        d.text(stem, 120, 16157, 780, 230, font=TNR, name=None)["suppress"] = True


def karne_matbu_eski():
    # The card's lowest line ends at 6100, 6666 at the proposed offset of 566: the card's band
    # reaches down to it and the chart strip takes the rest of the stock's pitch of 7705.
    d = card("KarneMatbueskigrafik", [("UstDeger", "566"), ("SablonKoyulacakmi", "H"),
                                      ("IkinciKarne", "1035")])
    d.counts["Text"] = 199  # the template band's labels are numbered apart from the card's
    eski_formulas(d)
    heights = {"Section1": (220, False), "Section2": (230, False), "Section10": (16387, True),
               "Section8": (230, False), "Section6": (295, False), "Section3": (6670, True),
               "Section7": (1035, True), "Section9": (220, False), "Section4": (340, False),
               "Section5": (676, False)}
    plain_sections(d, heights, {
        "Section10": eski_template, "Section3": eski_card,
        "Section7": lambda d: charts(d, ["Sözel 1", "Sayısal 1", "E. A. 1", "Sözel 2",
                                         "Sayısal 2", "E. A. 2"], 20, 1000)})
    d.write()


def uret():
    karne_matbu("KarneMatbu", 7990, {
        "Section1": (220, False), "Section2": (230, False), "Section10": (16426, True),
        "Section8": (230, False), "Section6": (265, False), "Section3": (7990, True),
        "Section7": (160, False), "Section9": (220, False), "Section4": (220, False),
        "Section5": (676, False)}, 0)
    # The card's lowest line ends at 6400, 6900 at the proposed offset of 500: a band of 6900
    # starts the chart strip under it, and the strip takes what is left of the stock's card
    # pitch of 7990 (that of KarneMatbu), so both cards of a sheet stand where the stock has them.
    karne_matbu("KarneMatbu2", 6900, {
        "Section1": (4360, False), "Section2": (230, False), "Section10": (16507, True),
        "Section8": (230, False), "Section6": (4360, False), "Section3": (6900, True),
        "Section7": (1090, True), "Section9": (220, False), "Section4": (4360, False),
        "Section5": (676, False)}, 120, strip=strip_of_charts)
    karne_matbu_eski()
    placeholder_png(os.path.join(OUT, BOS_RESIM), size=160, frame=False)
