"""The half-page printed-form cards, two to an A4 sheet: KarneYGSyarimMatbu and
KarneLYS1yarimMatbu to KarneLYS4yarimMatbu.

The stock carries the captions and the boxes; a card puts its values where the boxes are. At
print time the alignment code of the program (reports/yarim_matbu_karneler.cpp lists the moved
objects) gives an odd card the typed band height and an even one 7432, the bottom of the note
Text2, and moves every object by the typed offset.
"""
from uret import Def

# No paper is stored: the printer's own paper takes the card (A4 portrait by default).
PAGE = {"margins": {"top": 284, "bottom": 284, "left": 539, "right": 170}}
WIDTH = 11906 - 539 - 170


def font(size, bold=False, name="Arial"):
    return {"name": name, "size": size, "bold": bold}


A12B, A10B, A9B, A8B = font(12, True), font(10, True), font(9, True), font(8, True)
A9, A8 = font(9), font(8)
MONO = font(9, name="Courier New")
TNR = font(10, name="Times New Roman")
RULER = "1234567890" * 6
NOTE = "Doğru cevaplar büyük harfle, yanlış cevaplar küçük harfle gösterilmiştir."
PROMPTS = [("UstDeger", "Lutfen Ust Degeri giriniz.", "0"),
           ("IkinciKarne", "Ikinci karne yerini yaziniz", "8350")]


def card(name, table, fields, group_fields):
    """The frame every half-page card shares: page, table, parameters, the two groups and
    their order formulas, the nine sections with only the details shown."""
    d = Def(name, PAGE, WIDTH, size=10)
    d.table(1, table, fields)
    d.d["parameters"] = [{"name": n, "prompt": p, "default": v} for n, p, v in PROMPTS]
    d.d["groups"] = [{"value": "{%s.%s}" % (table, f)} for f in group_fields]
    for i, f in enumerate(group_fields):
        d.formula("Group #%d Order" % (i + 1),
                  ["if IsNull ({%s.%s})" % (table, f), "then 2", "else 2"])
    d.formula("toplam", "Count ({%s.%s})" % (table, "derno" if table == "osmaster" else "e_derno"))
    d.formula("gruptoplam", "Count ({%s.%s}, {%s.%s})" % (
        (table, "derno", table, "grno") if table == "osmaster"
        else (table, "e_derno", table, "e_grno")))
    return d


def sections(d, details, page_header=None):
    for sec, kind, height, group in (("Section1", "reportHeader", 220, None),
                                     ("Section2", "pageHeader", 230, None),
                                     ("Section8", "groupHeader", 230, 1),
                                     ("Section6", "groupHeader", 265, 2),
                                     ("Section3", "details", 8450, None),
                                     ("Section7", "groupFooter", 160, 2),
                                     ("Section9", "groupFooter", 220, 1),
                                     ("Section4", "reportFooter", 220, None),
                                     ("Section5", "pageFooter", 676, None)):
        opts = {} if sec == "Section3" else {"suppress": True}
        d.section(sec, kind, height, group, **opts)
        if sec == "Section3":
            details(d)
        elif sec == "Section2" and page_header:
            page_header(d)


def carriers(d):
    """The hidden fields the alignment reads: record number, offset, band height."""
    for n, value, l, w, h in (("Field74", "RecordNumber", 1800, 1095, 236),
                              ("Field102", "{?UstDeger}", 6960, 780, 236),
                              ("Field104", "{?IkinciKarne}", 7800, 1200, 226)):
        o = d.field(value, l, 0, w, h, font=TNR, name=n)
        if n == "Field74":
            o["decimals"] = 0
        o["suppress"] = True


def note(d):
    d.text(NOTE, 240, 7192, 5760, 240, font=A9, align="left", name="Text2")


def counts(d):
    d.field("{@toplam}", 10320, 1690, 627, 216, dec=0, font=A9B, align="right", name="Field64")
    d.field("{@gruptoplam}", 10320, 1920, 627, 216, dec=0, font=A9B, align="right",
            name="Field63")


# --- KarneYGSyarimMatbu ---------------------------------------------------------------------------

YGS_ROWS = [  # test, count text, right, wrong, net, mean net field and formula
    ("TUR1", "Text64", 13, 14, 15, 42, "turnetort"),
    ("MAT1", "Text69", 1, 2, 3, 46, "matnetort"),
    ("GEO1", "Text20", 136, 138, 139, 140, "geonetort"),
    ("TAR1", "Text65", 16, 17, 18, 43, "tarnetort"),
    ("COG1", "Text66", 19, 20, 21, 44, "cognetort"),
    ("FEL1", "Text67", 22, 23, 24, 45, "felnetort"),
    ("FIZ1", "Text70", 4, 5, 6, 49, "fiznetort"),
    ("KIM1", "Text71", 7, 8, 9, 50, "kimnetort"),
    ("BIY1", "Text72", 10, 11, 12, 51, "biynetort"),
]


def ygs_details(d):
    f, t = d.field, d.text
    t("", 240, 240, 6720, 240, font=A12B, align="left", name="Text32")
    t("YGS SINAV KARNESİ", 7200, 240, 2520, 240, font=A12B, align="left", name="Text42")
    f("{osmaster.KT}", 10560, 240, 255, 230, font=A10B, name="Field137")
    f("{osmaster.Adi}", 1080, 650, 2430, 230, font=A10B, name="Field32")
    f("{osmaster.Grno}", 4760, 650, 405, 230, font=A10B, name="Field33")
    f("{osmaster.DERNO}", 7320, 650, 675, 230, font=A10B, name="Field34")
    f("{osmaster.Kimlik}", 4760, 880, 1485, 240, font=A10B, name="Field31")
    t("", 7320, 880, 1320, 226, font=A10B, align="left", name="Text31")
    f("{osmaster.s_no}", 10220, 880, 700, 226, font=A10B, align="right", name="Field47")
    # Scores with their overall and group ranks.
    t("Genel Sıra", 2100, 1000, 480, 346, font=A8, align="right", name="Text30")
    t("Grup Sıra", 2640, 1000, 506, 346, font=A8, align="right", name="Text33")
    for k, (label, score, rank, grank) in enumerate(zip(
            (21, 22, 24, 25, 26, 27), (35, 36, 39, 40, 41, 48), range(54, 60),
            (60, 61, 62, 65, 66, 67))):
        top = 1460 + 230 * k
        t("YGS%d" % (k + 1), 0, top, 445, 226, font=A8, align="right", name="Text%d" % label)
        # Reaching 50 further right, a score of "265,250" stands a blank clear of "YGS1".
        f("{osmaster.YGS%dP}" % (k + 1), 450, top, 650, 185, dec=3, font=A8,
          name="Field%d" % score)
        f("{osmaster.der%d}" % (k + 1), 2100, top, 480, 185, dec=0, font=A8, name="Field%d" % rank)
        f("{osmaster.gder%d}" % (k + 1), 2640, top, 506, 185, dec=0, font=A8,
          name="Field%d" % grank)
    counts(d)
    # Subject grid; the preview fills the count of each test's first row.
    for i, (test, count, right, wrong, net, mean, formula) in enumerate(YGS_ROWS):
        top = 3070 + 230 * i
        h = 216 if test == "GEO1" else 221
        t("", 360, top, 480, 230, font=A9B, align="right", name=count)
        for l, k, n, dec in ((900, "D", right, 0), (1440, "Y", wrong, 0), (2100, "N", net, 2)):
            f("{osmaster.%s%s}" % (test, k), l, top, 480, h, dec=dec, font=A9B, name="Field%d" % n)
        f("{@%s}" % formula, 3240, top, 506, 192, dec=2, font=A8B,
          name="Field%d" % mean)["suppress"] = True
    # Sözel and Sayısal totals and their averages.
    for top, caption, cap, count, test, fields in ((3760, "Söz.", "Text1", "Text68", "SOZ1",
                                                    (25, 26, 27)),
                                                   (3990, "Say.", "Text15", "Text73", "SAY1",
                                                    (28, 29, 30))):
        t(caption, 8400, top, 480, 226, font=A8, align="left", name=cap)
        t("", 8880, top, 480, 230, font=A9B, align="right", name=count)
        # The net's box reaches 20 further right: a digit's width clear of the wrong count.
        for l, w, k, n, dec in zip((9420, 9960, 10500), (480, 480, 500), "DYN", fields, (0, 0, 2)):
            f("{osmaster.%s%s}" % (test, k), l, top, w, 221, dec=dec, font=A9B,
              name="Field%d" % n)
    for top, caption, cap, formula, n in ((4450, "Söz. Ort.", "Text3", "soznetort", 52),
                                          (4680, "Say. Ort", "Text4", "saynetort", 53)):
        t(caption, 8400, top, 840, 226, font=A8, align="left", name=cap)
        f("{@%s}" % formula, 9520, top, 506, 188, dec=2, font=A8B, name="Field%d" % n)
    # Item lines: the fixed pitch puts answer n under digit n of the ruler.
    t(RULER[:50], 900, 5120, 8600, 226, font=MONO, align="left", name="Text76")
    for top, caption, cap, n, formula in ((5344, "T. Dog", "Text5", 37, "soz1dog"),
                                          (5568, None, None, 70, "soz1cev"),
                                          (5794, "S. Dog", "Text6", 38, "soz2dog"),
                                          (6018, None, None, 71, "soz2cev"),
                                          (6242, "M. Dog", "Text7", 68, "say1dog"),
                                          (6466, None, None, 72, "say1cev"),
                                          (6690, "F. Dog", "Text8", 69, "say2dog"),
                                          (6914, None, None, 73, "say2cev")):
        if caption:
            t(caption, 0, 5790 if cap == "Text6" else top, 640, 226, font=A8, align="left",
              name=cap)
        f("{@%s}" % formula, 900, top, 8600, 226, font=MONO, name="Field%d" % n)
    note(d)
    carriers(d)
    names = {o["name"] for o in d.sec["objects"]}
    assert len(names) == 113 == len(d.sec["objects"]), len(names)


def ygs_page_header(d):
    d.text("RecordNumber", 1800, 4, 1095, 226, font=TNR, name="Text9")


def karne_ygs():
    d = card("KarneYGSyarimMatbu", "osmaster", None, ["Grno", "DERNO"])
    for _, _, _, _, _, _, formula in YGS_ROWS:
        d.formula(formula, "Average ({osmaster.%s1n})" % formula[:3])
    d.formula("soznetort", "Average ({osmaster.soz1n})")
    d.formula("saynetort", "Average ({osmaster.say1n})")
    for name, field, start in (("soz1dog", "D_Soz1", 1), ("soz2dog", "D_Soz1", 51),
                               ("say1dog", "D_Say1", 1), ("say2dog", "D_Say1", 51),
                               ("soz1cev", "C_Soz1", 1), ("soz2cev", "C_Soz1", 51),
                               ("say1cev", "C_Say1", 1), ("say2cev", "C_Say1", 51)):
        d.formula(name, "Mid ({osmaster.%s}, %d, 50)" % (field, start))
    sections(d, ygs_details, ygs_page_header)
    d.write()


# --- KarneLYS1yarimMatbu .. KarneLYS4yarimMatbu -----------------------------------------------------
# Each master declares the fields of lys<k><no> by position under names of its own.

LYS_COMMON = ["s_no", "e_adi", "e_grno", "e_derno", "e_kt", "bolum", "kimlik"]
LYS_RANKS = ["der_say1", "der_soz1", "der_ea1", "gder_say1", "gder_soz1", "gder_ea1"]
LYS_SCORES = ["LYSMF1", "LYSMF2", "LYSMF3", "LYSMF4", "LYSTS1", "LYSTS2", "LYSTM1", "LYSTM2",
              "LYSTM3", "Dil1", "Dil2"]


def lys_fields(subjects, ranks):
    """subjects: the stems of the right/wrong/net fields (e_mat -> e_matd, e_maty, e_matn).
    Positions count from 0, the first column of the bound table."""
    names = list(LYS_COMMON)
    for s in subjects:
        names += [s + k for k in "dyn"]
    names += LYS_RANKS
    marks = ["e_CSay1", "e_CSoz1", "e_CSoz2"][:len(subjects)]
    keys = ["e_DSay1", "e_DSoz1", "e_DSoz2"][:len(subjects)]
    names += marks + ["tt"] + keys + LYS_SCORES + ranks
    return [{"name": n, "position": i} for i, n in enumerate(names)]


LYS = {
    1: {"table": "LYSMaster", "subjects": ["e_mat", "e_geo"],
        "ranks": ["derM", "derG", "gderM", "gderG"]},
    2: {"table": "LYS2Master", "subjects": ["e_Fiz", "e_Kim", "e_Biy"],
        "ranks": ["derF", "derK", "derB", "gderF", "gderK", "gderB"]},
    3: {"table": "LYS3Master", "subjects": ["e_TDE", "e_Cog"],
        "ranks": ["derM", "derG", "gderM", "gderG"]},
    4: {"table": "LYS4Master", "subjects": ["e_Tar", "e_Cog2", "e_Fel"],
        "ranks": ["derT", "derC", "derF", "gderT", "gderC", "gderF"]},
}


def lys_header(d, k, m, names, by_formula):
    """The header block; `names` are the member names of booklet, name, group, number,
    identity and exam number, which LYS1 binds to the fields and the others to formulas."""
    f, t = d.field, d.text
    t("", 240, 240, 6720, 240, font=A12B, align="left", name="Text32")
    t("LYS%d SINAV KARNESİ" % k, 7200, 240, 2760, 240, font=A12B, align="left", name="Text42")
    values = ["e_kt", "e_adi", "e_grno", "e_derno", "kimlik", "s_no"]
    formulas = ["Kitapcigi", "Adi", "Grubu", "Numara", "Kimligi", "sinavno"]
    places = [(10560, 240, 255), (1080, 650, 2430), (4760, 650, 600), (7320, 650, 675),
              (4760, 880, 1485), (10220, 880, 700)]
    for n, v, fm, (l, top, w) in zip(names, values, formulas, places):
        f("{@%s}" % fm if by_formula else "{%s.%s}" % (m, v), l, top, w, 226, font=A10B,
          name=n)
    t("", 7320, 880, 1320, 226, font=A10B, align="left", name="Text31")
    counts(d)


def lys_counts(d, m, stem, right_left, top, fields):
    """The right, wrong and net counts of a test, 540 apart from right_left. At 9 points a net
    of "13,75" fits its box, and its box reaches 20 further right, so that it stands a digit's
    width clear of a two-digit wrong count."""
    for (l, w), k, n, dec in zip(((right_left, 480), (right_left + 540, 480),
                                  (right_left + 1060, 520)), "dyn", fields, (0, 0, 2)):
        d.field("{%s.%s%s}" % (m, stem, k), l, top, w, 238, dec=dec, font=A9B,
                name="Field%d" % n)


def lys_grid(d, m, count_left, right_left, rows):
    """rows: (top, count text, results stem, D/Y/N field numbers); the count texts stand at
    count_left, the right counts at right_left and the wrong and net counts 540 apart after."""
    for top, text, stem, fields in rows:
        d.text("", count_left, top, 480, 230, font=A10B, align="right", name=text)
        if fields:
            lys_counts(d, m, stem, right_left, top, fields)


def empty_column(d, names, left=360, first=3530, fnt=A9B):
    """Count texts 230 twips apart from `first` down."""
    for i, n in enumerate(names):
        d.text("", left, first + 230 * i, 480, 230, font=fnt, align="right", name=n)


# Key and marks rows of each test: label member, label, label width, then the key and the marks
# fields with their formulas. The rows of a test stand 446 twips apart, the marks 224 below the key.
ANSWER_ROWS = [(5344, 5344), (5790, 5794), (6236, 6236)]  # label top, key top


def answer_rows(d, ruler, rows):
    d.text(ruler, 900, 5120, 8600, 226, font=MONO, align="left", name="Text76")
    for (ltop, ktop), (lab, caption, width, kf, kformula, mf, mformula) in zip(ANSWER_ROWS, rows):
        d.text(caption, 0, ltop, width, 226, font=A8, align="left", name=lab)
        d.field("{@%s}" % kformula, 900, ktop, 8600, 226, font=MONO, name=kf)
        d.field("{@%s}" % mformula, 900, ktop + 224, 8600, 226, font=MONO, name=mf)


def lys_formulas(d, k, m):
    if k != 1:
        for name, field in (("Adi", "e_adi"), ("Grubu", "e_grno"), ("Numara", "e_derno"),
                            ("Kimligi", "kimlik"), ("sinavno", "s_no"), ("Kitapcigi", "e_kt")):
            d.formula(name, "{%s.%s}" % (m, field))
    pairs = [("soz1dog", "e_DSay1"), ("soz1cev", "e_CSay1"), ("soz2dog", "e_DSoz1"),
             ("soz2cev", "e_CSoz1")]
    if k in (2, 4):
        pairs += [("say1dog", "e_DSoz2"), ("say1cev", "e_CSoz2")]
    for name, field in pairs:
        d.formula(name, "{%s.%s}" % (m, field))


def lys_card(k):
    spec = LYS[k]
    m = spec["table"]
    d = card("KarneLYS%dyarimMatbu" % k, m, lys_fields(spec["subjects"], spec["ranks"]),
             ["e_grno", "e_derno"])
    lys_formulas(d, k, m)
    by_formula = ["Field6", "Field1", "Field2", "Field3", "Field4", "Field5"]

    def details(d):
        if k == 1:
            lys_header(d, k, m, ["Field79", "Field75", "Field76", "Field78", "Field77",
                                 "Field80"], False)
            lys_grid(d, m, 3240, 3780, [(3070, "Text64", "e_mat", (81, 82, 83)),
                                  (3300, "Text69", "e_geo", (84, 85, 86))])
            empty_column(d, ["Text20", "Text65", "Text66", "Text67", "Text70", "Text71",
                             "Text72"])
            answer_rows(d, RULER[:50], [
                ("Text5", "M. Dog", 640, "Field37", "soz1dog", "Field70", "soz1cev"),
                ("Text6", "G. Dog", 640, "Field38", "soz2dog", "Field71", "soz2cev")])
        elif k == 3:
            lys_header(d, k, m, by_formula, True)
            lys_grid(d, m, 8680, 9220, [(3070, "Text64", "e_TDE", (9, 10, 11)),
                                  (3300, "Text69", "e_Cog", (12, 13, 14)),
                                  (3530, "Text20", None, None)])
            empty_column(d, ["Text65", "Text66", "Text67", "Text70", "Text71", "Text72"],
                         first=3760)
            answer_rows(d, RULER[:56], [
                ("Text5", "TDE. Dog", 800, "Field37", "soz1dog", "Field70", "soz1cev"),
                ("Text6", "Coğ. Dog", 800, "Field38", "soz2dog", "Field71", "soz2cev")])
        elif k == 2:
            lys_header(d, k, m, by_formula, True)
            lys_grid(d, m, 5960, 6600, [(3070, "Text64", "e_Fiz", (9, 10, 11)),
                                  (3300, "Text69", "e_Kim", (12, 13, 14)),
                                  (3530, "Text20", "e_Biy", (15, 16, 17))])
            # Nothing fills these; they stand in the empty column of the other cards.
            empty_column(d, ["Text65", "Text66", "Text67", "Text70", "Text71", "Text72"],
                         first=3760)
            answer_rows(d, RULER[:30], [
                ("Text5", "F. Dog", 640, "Field37", "soz1dog", "Field70", "soz1cev"),
                ("Text6", "K. Dog", 640, "Field38", "soz2dog", "Field71", "soz2cev"),
                ("Text1", "B. Dog", 640, "Field7", "say1dog", "Field8", "say1cev")])
        else:
            lys_header(d, k, m, by_formula, True)
            # The count column runs the full height; the three tests fill its rows 5 to 7.
            empty_column(d, ["Text64", "Text69", "Text20"], left=3240, first=3070, fnt=A10B)
            empty_column(d, ["Text65"], left=3240, first=3760)
            for count, ctop, top, stem, fields in (("Text66", 3990, 3990, "e_Tar", (18, 19, 20)),
                                                   ("Text67", 4220, 4220, "e_Cog2", (21, 22, 23)),
                                                   ("Text70", 4450, 4440, "e_Fel", (24, 25, 26))):
                d.text("", 3240, ctop, 480, 230, font=A9B, align="right", name=count)
                lys_counts(d, m, stem, 3780, top, fields)
            empty_column(d, ["Text71", "Text72"], left=3240, first=4680)
            answer_rows(d, RULER[:44], [
                ("Text5", "Tar. Dog", 800, "Field37", "soz1dog", "Field70", "soz1cev"),
                ("Text6", "Coğ2. Dog", 960, "Field38", "soz2dog", "Field71", "soz2cev"),
                ("Text1", "Fel. Dog", 800, "Field7", "say1dog", "Field8", "say1cev")])
        note(d)
        carriers(d)
        n = len({o["name"] for o in d.sec["objects"]})
        assert n == len(d.sec["objects"]) == (37 if k in (1, 3) else 43), (k, n)

    sections(d, details)
    d.write()


def uret():
    karne_ygs()
    for k in (1, 2, 3, 4):
        lys_card(k)
