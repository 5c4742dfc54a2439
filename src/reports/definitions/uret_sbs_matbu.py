"""The SBS printed-form cards: KarneFenMatbu (new type), KarneFen4 (old type) and
KarneFenMatbuTek (the new type with the student's topic results under the card).

The stock carries the captions and the boxes; a card only puts values where the boxes are.
The two new-type cards move their objects by the typed offset at print time
(reports/sbs_matbu_karneleri.cpp lists them); the old type keeps its band and is placed by the
top margin its preview asks for.
"""
from uret import Def

# No paper is stored: the printer's own paper takes the card.
PAGE = {"margins": {"top": 0, "bottom": 0, "left": 567, "right": 0}}
# The topic rows stop 5 mm above the paper's edge, where any printer still reaches.
PAGE_TEK = {"margins": {"top": 0, "bottom": 284, "left": 567, "right": 0}}
PAGE4 = {"margins": {"top": 113, "bottom": 0, "left": 567, "right": 0}}
WIDTH = 11906 - 567

TNR = {"name": "Times New Roman", "size": 10, "bold": False}
MONO = {"name": "Courier New", "size": 9, "bold": False}
RULER = "123456789012345678901234567890"
A = lambda size, bold=True: {"name": "Arial", "size": size, "bold": bold}  # noqa: E731
SUBJECTS = ["fen", "mat", "tur", "sos"]


def card(name, page, parameters):
    d = Def(name, page, WIDTH, size=10)
    d.d["font"]["bold"] = True
    d.table(1, "osmaster")
    d.table(2, "gruplar")
    d.d["links"] = [{"from": "osmaster.e_grno", "to": "gruplar.E_Grno"}]
    if parameters:
        d.d["parameters"] = parameters
    d.d["groups"] = [{"value": "{osmaster.e_grno}"}]
    d.d["selection"] = ""
    return d


def formulas(d, new_type):
    d.formula("TOPLAM", "Count ({osmaster.e_adi})")
    d.formula("Group #1 Order", ["if IsNull ({osmaster.e_grno})", "then 2", "else 2"])
    d.formula("grup_say", "Count ({osmaster.e_derno},{osmaster.e_grno} )")
    d.formula("fenort", "Average ({osmaster.e_fn})")
    d.formula("matort", "Average ({osmaster.e_mn} )")
    d.formula("turort", "Average ({osmaster.e_tn})")
    d.formula("sosort", "Average ({osmaster.e_sn})")
    if new_type:
        d.formula("ingort", "Average ({osmaster.e_in})")
    for stem in SUBJECTS + ["top"]:
        field = "e_%spuan" % stem
        m = "Maximum ({osmaster.%s})" % field
        n = "Minimum ({osmaster.%s})" % field
        d.formula(stem + "yuzde", ["if (%s-%s)/100 > 0 then" % (m, n),
                                   "Round((%s-{osmaster.%s})/((%s-%s)/100))" % (m, field, m, n),
                                   "else", "0"])
    for stem in SUBJECTS + ["top"]:
        d.formula(stem + "yuzde1", ["if {@%syuzde} > 0 then" % stem, "{@%syuzde}" % stem,
                                    "else", "1"])
    if not new_type:
        return
    d.formula("TM_Agirlik", "Average ({osmaster.E_TOPPUANT})")
    d.formula("MF_Agirlik", "Average ({osmaster.E_TOPPUAN})")
    for subject in ("Tur", "Mat", "Fen", "Sos", "Ing"):
        d.formula("TM_%s_Agi" % subject, "Average ({osmaster.E_%sPUANT})" % subject)
        d.formula("MF_%s_Agi" % subject, "Average ({osmaster.E_%sPUAN})" % subject)
    d.formula("GenlNet", "{osmaster.e_fn} + {osmaster.e_mn} + {osmaster.e_tn} + "
                         "{osmaster.e_sn} + {osmaster.e_in}")


def sections(d, details_height, header, details):
    for name, kind, h, group in (("Section1", "reportHeader", 220, None),
                                 ("Section2", "pageHeader", header[0], None),
                                 ("Section8", "groupHeader", 235, 1),
                                 ("Section3", "details", details_height, None),
                                 ("Section9", "groupFooter", 220, 1),
                                 ("Section4", "reportFooter", 220, None),
                                 ("Section5", "pageFooter", 710, None)):
        opts = {} if kind == "details" else {"suppress": True}
        d.section(name, kind, h, group, **opts)
        if name == "Section2" and header[1]:
            header[1](d)
        if kind == "details":
            details(d)


# --- KarneFenMatbu, KarneFenMatbuTek -------------------------------------------------------------

def field_names_header(d):
    """The hidden page header: names of the Yabancı Dil fields, which never print."""
    for name, text, left, width in (("Text2", "DING", 7200, 4050), ("Text13", "e_ceving", 7200, 4050),
                                    ("Text28", "e_id", 7680, 780), ("Text29", "e_iy", 7680, 780),
                                    ("Text30", "e_in", 7680, 780),
                                    ("Text32", "e_ingpuan", 7680, 780),
                                    ("Text31", "e_ingpuant", 7680, 795),
                                    ("Text5", "ingbas", 4200, 780),
                                    ("Text22", "der_ing", 3720, 780),
                                    ("Text26", "gder_ing", 4680, 780),
                                    ("Text27", "ingort", 5640, 780)):
        d.text(text, left, 2, width, 226, font=TNR, name=name)


def new_type_card(d):
    f, tx = d.field, d.text
    v = lambda name: "{osmaster.%s}" % name  # noqa: E731
    # Student, exam and group.
    f(v("e_kt"), 10800, 120, 360, 360, font=A(12), name="Field36")
    tx("", 120, 240, 5160, 360, font=A(12), align="left", name="Text40")
    f(v("e_adi"), 1440, 610, 3840, 230, font=A(10), name="Field2")
    f(v("e_derno"), 10240, 610, 800, 230, font=A(10), name="Field15")
    tx("", 6240, 840, 1080, 230, font=A(10), align="left", name="Text41")
    f(v("s_no"), 10560, 840, 540, 230, font=A(10), name="Field16")
    f(v("e_grno"), 2770, 4740, 720, 230, font=A(10), name="Field1")
    f("{gruplar.E_Grad}", 3570, 4740, 3720, 240, font=A(10), name="Field56")
    f(v("E_TOPPUANT"), 0, 5210, 1008, 263, dec=3, font=A(11), name="Field66")
    # Counts: question count, right, wrong, net, success percentage per subject.
    rows = [(1360, "Text38", (9, "e_td"), (10, "e_ty"), (11, "e_tn"), (59, "turbas")),
            (1590, "Text37", (6, "e_md"), (7, "e_my"), (8, "e_mn"), (58, "matbas")),
            (2280, "Text36", (3, "e_fd"), (4, "e_fy"), (5, "e_fn"), (57, "fenbas")),
            (3200, "Text39", (12, "e_sd"), (13, "e_sy"), (14, "e_sn"), (60, "sosbas")),
            (4100, "Text18", (78, "e_id"), (79, "e_iy"), (80, "e_in"), (29, "ingbas"))]
    for top, count, *cells in rows:
        tx("", 970, top, 700, 230, font=A(10), align="right", name=count)
        h = 216 if count == "Text18" else 221
        for left, (n, field), dec in zip((1770, 2570, 3370, 4170), cells, (0, 0, 2, 2)):
            f(v(field), left, top, 700, h, dec=dec, font=A(9), name="Field%d" % n)
    f("{@GenlNet}", 3370, 4330, 700, 216, dec=2, font=A(9), name="Field86")
    f(v("topbas"), 4170, 4330, 700, 221, dec=2, font=A(9), name="Field61")
    # Keys over answers: one fixed pitch and one left edge put question n in column n.
    for ruler, ruler_top, (key, key_field, key_top), (ans, ans_field, ans_top) in (
            ("Text8", 1160, (39, "dtur", 1360), (34, "e_cevtur", 1590)),
            ("Text9", 1820, (38, "dmat", 2050), (33, "e_cevmat", 2280)),
            ("Text10", 2510, (37, "dfen", 2740), (32, "e_cevfen", 2970)),
            ("Text11", 3200, (40, "dsos", 3430), (35, "e_cevsos", 3660)),
            ("Text1", 3890, (76, "DING", 4120), (77, "e_ceving", 4350))):
        tx(RULER, 7200, ruler_top, 3360, 230, font=MONO, align="left", name=ruler)
        f(v(key_field), 7200, key_top, 3360, 226, font=MONO, align="left", name="Field%d" % key)
        f(v(ans_field), 7200, ans_top, 3360, 226 if ans == 77 else 230, font=MONO, align="left",
          name="Field%d" % ans)
    # Scores: captions, the two totals, then one row per subject.
    for name, text, left, align in (("Text12", "Genel Ortalama", 970, "center"),
                                    ("Text24", "Gen.Sıra", 3730, "center"),
                                    ("Text25", "Gr.Sıra", 4650, "center"),
                                    ("Text6", "Net Ort", 5570, "right"),
                                    ("Text20", "TM", 6490, "center"),
                                    ("Text21", "MF", 7410, "center"),
                                    ("Text3", "Yüzde", 8330, "right")):
        tx(text, left, 5760, 2630 if name == "Text12" else 818, 230, font=A(9), align=align,
           name=name)
    tx("Toplam\nÖğrenci", 10200, 5760, 780, 540, font=A(9), align="left", name="Text4")
    f("{@TM_Agirlik}", 970, 6000, 818, 216, dec=3, font=A(9), name="Field43")
    f(v("E_Top_Der"), 3730, 6000, 818, 244, dec=0, font=A(10), name="Field72")
    f(v("E_Top_Gr_Der"), 4650, 6000, 818, 244, dec=0, font=A(10), name="Field73")
    f("{@MF_Agirlik}", 970, 6240, 818, 216, dec=3, font=A(9), name="Field44")
    tx("TM", 1890, 6240, 818, 230, font=A(9), align="center", name="Text15")
    tx("MF", 2810, 6240, 818, 230, font=A(9), align="center", name="Text23")
    f(v("der_top"), 3730, 6240, 818, 240, dec=0, font=A(10), name="Field30")
    f(v("gder_top"), 4650, 6240, 818, 240, dec=0, font=A(10), name="Field31")
    subject_rows = [
        ("Text7", "Türkçe", 45, "TM_Tur_Agi", 46, "MF_Tur_Agi", 23, "der_tur", 27, "gder_tur",
         49, "turort", 64, "E_TURPUANT", 19, "e_turpuan", 54, "turyuzde1"),
        ("Text14", "Mat.", 47, "TM_Mat_Agi", 67, "MF_Mat_Agi", 22, "der_mat", 26, "gder_mat",
         48, "matort", 63, "E_MATPUANT", 18, "e_matpuan", 53, "matyuzde1"),
        ("Text16", "Fen", 68, "TM_Fen_Agi", 69, "MF_Fen_Agi", 21, "der_fen", 25, "gder_fen",
         42, "fenort", 62, "E_FENPUANT", 17, "e_fenpuan", 52, "fenyuzde1"),
        ("Text17", "Sosyal", 70, "TM_Sos_Agi", 71, "MF_Sos_Agi", 24, "der_sos", 28, "gder_sos",
         50, "sosort", 65, "E_SOSPUANT", 20, "e_sospuan", 55, "sosyuzde1"),
        # The slice of this row is the MF total's: the card has no Yabancı Dil slice.
        ("Text19", "Yab. Dil.", 74, "TM_Ing_Agi", 75, "MF_Ing_Agi", 83, "der_ing", 84,
         "gder_ing", 85, "ingort", 81, "e_ingpuant", 82, "e_ingpuan", 51, "topyuzde1"),
    ]
    for i, (label, caption, tm, tmf, mf, mff, dr, der, gr, gder, no, ort, tp, tpf, mp, mpf,
            sl, slf) in enumerate(subject_rows):
        top = 6480 + 240 * i
        yab = label == "Text19"
        tx(caption, 960, top, 840, 226, font=A(9), align="left", name=label)
        f("{@%s}" % tmf, 1890, top, 818, 216, dec=3, font=A(9), name="Field%d" % tm)
        f("{@%s}" % mff, 2810, top, 818, 216, dec=3, font=A(9), name="Field%d" % mf)
        for n, field, left in ((dr, der, 3730), (gr, gder, 4650)):
            f(v(field), left, top, 818, 216 if yab else 240, dec=0, font=A(9 if yab else 10),
              name="Field%d" % n)
        f("{@%s}" % ort, 5570, top, 818, 216 if yab else 221, dec=2, font=A(9),
          name="Field%d" % no)
        f(v(tpf), 6490, top, 818, 216, dec=3, font=A(9), name="Field%d" % tp)
        f(v(mpf), 7410, top, 818, 216, dec=3, font=A(9), name="Field%d" % mp)
        f("{@%s}" % slf, 8330, top, 818, 221, dec=0, font=A(9), align="right",
          name="Field%d" % sl)
    f("{@TOPLAM}", 10200, 6480, 720, 240, dec=0, font=A(10), name="Field41")
    # The typed values, read by the alignment; they never print.
    f("{?UstDeger}", 4800, 0, 780, 236, font=TNR, name="Field102")["suppress"] = True
    f("{?IkinciKarne}", 5880, 0, 1200, 226, font=TNR, name="Field104")["suppress"] = True
    names = {o["name"] for o in d.sec["objects"]}
    assert names >= {"Field%d" % i for i in range(1, 87)} and len(names) == 115, len(names)


NEW_TYPE_PARAMETERS = [
    {"name": "UstDeger", "prompt": "Lutfen Ust Degeri giriniz.", "default": "400"},
    {"name": "IkinciKarne", "prompt": "Ikinci karne yerini yaziniz", "default": "8130"}]


def karne_fen_matbu():
    d = card("KarneFenMatbu", PAGE, NEW_TYPE_PARAMETERS)
    formulas(d, True)
    sections(d, 8130, (228, field_names_header), new_type_card)
    d.write()


def topic_subreport(d):
    """MadAn: the card's own student's rows of Madde<no>, one line per topic, by topic code."""
    font = A(10, False)
    # The counts, 300 apart, at 9 points: two-digit counts (a "Diğer" row) a digit's width apart;
    # 18 lower, on the names' baseline. A digit's room and more after the wrong count ("0" then
    # "100" reads "0100" else) and after the percentage, before the next block's lesson: a line
    # ends at 5,410 of the block's 5,520.
    line = [("Field2", "{Konular.E_Ders}", 0, 1060, 226, None, font),
            ("Field3", "{Konular.E_GrAd}", 1120, 2880, 226, None, font),
            ("Field4", "{Madde.Sor}", 4100, 300, 228, 0, A(9, False)),
            ("Field5", "{Madde.Dog}", 4400, 300, 228, 0, A(9, False)),
            ("Field6", "{Madde.Yan}", 4700, 300, 228, 0, A(9, False)),
            ("Field1", "{@Yuzdesi}", 5040, 370, 204, 0, A(9, False))]
    details = []
    for name, value, left, width, height, dec, f in line:
        top = 18 if name in ("Field4", "Field5", "Field6") else 0
        o = {"name": name, "type": "field", "value": value, "left": left, "top": top,
             "width": width, "height": height - top, "font": f}
        if dec is not None:
            o["decimals"] = dec
        if name == "Field3":
            o["shrink"] = True  # a 25-letter name stays clear of the question count
        details.append(o)
    captions = [{"name": name, "type": "text", "text": text, "left": left, "top": 0,
                 "width": 1200, "height": 226, "font": font}
                for name, text, left in (("Text1", "E_Ders", 0), ("Text2", "E_GrAd", 1120),
                                         ("Text3", "Yuzdesi", 5160))]
    hidden = {"suppress": True}
    sub = {
        "name": "MadAn",
        "font": font,
        "tables": [{"number": 1, "name": "Madde"}, {"number": 2, "name": "Konular"}],
        "links": [{"from": "Madde.Sec_Kod", "to": "Konular.E_GrNo"}],
        "parameters": [{"name": "Pm-Madde.E_Derno"}],
        "selection": "{Madde.E_Derno}={?Pm-Madde.E_Derno}",
        "formulas": {
            "Yuzdesi": ["if {Madde.Sor} > 0 then", "({Madde.Dog} / {Madde.Sor}) * 100", "else",
                        "0"],
            "Group #1 Order": ["if IsNull ({Konular.E_Ders})", "then 2", "else 2"]},
        "groups": [{"value": "{Konular.E_Ders}"}],
        # Section names of their own, apart from the card's.
        "sections": [
            dict(name="ReportHeaderSection1", kind="reportHeader", height=0, **hidden),
            dict(name="ReportHeaderSection2", kind="reportHeader", height=230, objects=captions,
                 **hidden),
            dict(name="GroupHeaderSection1", kind="groupHeader", group=1, height=0, **hidden),
            dict(name="DetailSection1", kind="details", height=228, objects=details),
            dict(name="GroupFooterSection1", kind="groupFooter", group=1, height=0, **hidden),
            dict(name="ReportFooterSection1", kind="reportFooter", height=0, **hidden),
            dict(name="ReportFooterSection2", kind="reportFooter", height=0, **hidden)]}
    # The topic rows lie under the card, below any band the user types: the subreport grows with
    # its rows and takes the band with it, so the next card never prints over them. They fill the
    # stock's topic frame in two blocks side by side (58 rows); the rest go on to a further form,
    # inside its topic frame, under the student's name in the form's name field.
    d.sec["objects"].append({
        "name": "Subreport1", "type": "subreport", "left": 0, "top": 8520, "width": 11040,
        "height": 6720, "grow": True, "runOn": True, "columns": 2, "runOnForm": ["Field2"],
        "links": [{"parameter": "Pm-Madde.E_Derno", "value": "{osmaster.e_derno}"}],
        "report": sub})


def karne_fen_matbu_tek():
    d = card("KarneFenMatbuTek", PAGE_TEK, NEW_TYPE_PARAMETERS)
    formulas(d, True)
    sections(d, 15480, (228, field_names_header),
             lambda d: (new_type_card(d), topic_subreport(d)))
    d.write()


# --- KarneFen4 -----------------------------------------------------------------------------------

def old_type_card(d):
    f, tx = d.field, d.text
    v = lambda name: "{osmaster.%s}" % name  # noqa: E731
    # The first line 5 mm below the paper's edge at the least top margin the preview takes (51).
    tx("", 120, 240, 5160, 300, font=A(12), align="left", name="Text40")
    f("{gruplar.E_Grad}", 5400, 240, 5160, 240, font=A(10), name="Field56")
    f(v("e_grno"), 1080, 550, 720, 230, font=A(10), name="Field1")
    f(v("e_derno"), 3360, 550, 840, 230, font=A(10), name="Field15")
    f(v("s_no"), 5400, 550, 540, 230, font=A(10), name="Field16")
    tx("", 7560, 550, 1080, 230, font=A(10), align="left", name="Text41")
    f("{@TOPLAM}", 9720, 550, 720, 240, dec=0, font=A(10), name="Field41")
    f(v("e_adi"), 1440, 850, 3840, 230, font=A(10), name="Field2")
    f(v("e_kt"), 7200, 2630, 315, 230, font=A(9), name="Field36")
    # Question counts, right, wrong, net and the exam's mean net, one column per subject.
    columns = [(1440, 818, ("Text36", 840), (3, "e_fd"), (4, "e_fy"), (5, "e_fn"),
                (42, "fenort", 840)),
               (2400, 818, ("Text37", 840), (6, "e_md"), (7, "e_my"), (8, "e_mn"),
                (48, "matort", 817)),
               (3480, 840, ("Text38", 840), (9, "e_td"), (10, "e_ty"), (11, "e_tn"),
                (49, "turort", 817)),
               (4440, 698, ("Text39", 720), (12, "e_sd"), (13, "e_sy"), (14, "e_sn"),
                (50, "sosort", 720))]
    for left, width, (count, count_w), right, wrong, net, (mean, formula, mean_w) in columns:
        tx("", left, 1440, count_w, 230, font=A(10), align="right", name=count)
        for top, (n, field), dec in ((1750, right, 0), (2050, wrong, 0), (2350, net, 2)):
            f(v(field), left, top, width, 221, dec=dec, font=A(9), name="Field%d" % n)
        f("{@%s}" % formula, left, 2650, mean_w, 221, dec=2, font=A(9), name="Field%d" % mean)
    # Points, slice, group rank " /" group size, overall rank; the total row last.
    rows = [(1150, (17, "e_fenpuan"), (52, "fenyuzde1"), (25, "gder_fen"), "Text51", 43,
             (21, "der_fen")),
            (1450, (18, "e_matpuan"), (53, "matyuzde1"), (26, "gder_mat"), "Text52", 44,
             (22, "der_mat")),
            (1750, (19, "e_turpuan"), (54, "turyuzde1"), (27, "gder_tur"), "Text53", 45,
             (23, "der_tur")),
            (2050, (20, "e_sospuan"), (55, "sosyuzde1"), (28, "gder_sos"), "Text54", 46,
             (24, "der_sos")),
            (2350, (29, "e_toppuan"), (51, "topyuzde1"), (31, "gder_top"), "Text55", 47,
             (30, "der_top"))]
    for top, (pn, points), (sn, slice_), (gn, grank), sep, count, (rn, rank) in rows:
        f(v(points), 6480, top, 840, 240, dec=3, font=A(10), name="Field%d" % pn)
        f("{@%s}" % slice_, 7560, top, 629, 221, dec=0, font=A(9), align="right",
          name="Field%d" % sn)
        f(v(grank), 8280, top, 420, 240, dec=0, font=A(10), name="Field%d" % gn)
        tx(" /", 8760, top, 240, 226, font=A(10, False), name=sep)
        f("{@grup_say}", 9080, top, 420, 240, dec=0, font=A(10), align="left",
          name="Field%d" % count)
        f(v(rank), 9840, top, 600, 240, dec=0, font=A(10), name="Field%d" % rn)
    # Keys over answers.
    for left, top, height, n, field in ((2040, 3250, 226, 37, "dfen"), (2040, 3550, 230, 32, "e_cevfen"),
                                        (2040, 3850, 226, 38, "dmat"), (2040, 4150, 230, 33, "e_cevmat"),
                                        (7200, 3250, 226, 39, "dtur"), (7200, 3550, 230, 34, "e_cevtur"),
                                        (7200, 3850, 226, 40, "dsos"), (7200, 4150, 230, 35, "e_cevsos")):
        f(v(field), left, top, 3360, height, font=MONO, align="left", name="Field%d" % n)
    for n, field, left, top in ((57, "fenbas", 2640, 4430), (58, "matbas", 4320, 4430),
                                (59, "turbas", 6000, 4430), (60, "sosbas", 7680, 4430),
                                (61, "topbas", 9360, 4440)):
        f(v(field), left, top, 640, 221, dec=2, font=A(9), name="Field%d" % n)
    names = {o["name"] for o in d.sec["objects"]}
    assert names == ({"Field%d" % i for i in range(1, 62)} | {"Text%d" % i for i in range(36, 42)}
                     | {"Text%d" % i for i in range(51, 56)}), sorted(names)


def karne_fen4():
    d = card("KarneFen4", PAGE4, None)
    formulas(d, False)
    sections(d, 5573, (240, None), old_type_card)
    d.write()


def uret():
    karne_fen_matbu()
    karne_fen_matbu_tek()
    karne_fen4()
