"""The SBS report cards on A4 portrait, one card per row of fen<no>: the base card KarneFen3
(MF weighting, with the percentile band), the card of the total weighting KarneFen6 (five
subjects and an overall column, TM weighting) and the detailed card KarneFen (the base card, the
unit table and, after each student, the nets against the averages and the totals of up to three
earlier exams).

The cards keep their groups as the rows arrive; the counts after " /" are the Count over the
whole group, wherever the sort put its students."""
from uret import *  # noqa: F401,F403

T = "osmaster"
B = BOLD
MONO = {"name": "Courier New", "size": 8}
RULER = "123456789012345678901234567890"
ROW = 240

# Caption, count object, field stem, average formula, MF points, band formula, ranks, success.
SUBJECTS = [("Fen Bilgisi", "Text36", "f", "fenort", "e_fenpuan", "fen", "fenbas"),
            ("Matematik", "Text37", "m", "matort", "e_matpuan", "mat", "matbas"),
            ("Türkçe", "Text38", "t", "turort", "e_turpuan", "tur", "turbas"),
            ("Sosyal", "Text39", "s", "sosort", "e_sospuan", "sos", "sosbas")]


def xs_of(x, widths):
    out = []
    for w in widths:
        out.append(x)
        x += w
    return out


def card_def(name, tables, groups):
    d = Def(name, PORT, PORT_W, size=8)
    for number, alias, fields in tables:
        d.table(number, alias, fields)
    d.d["groups"] = [{"value": "{%s.%s}" % (T, g)} for g in groups]
    for i, g in enumerate(groups):
        d.formula("Group #%d Order" % (i + 1), ["if IsNull ({%s.%s})" % (T, g), "then 2", "else 2"])
    d.d["selection"] = ""
    return d


def common_formulas(d):
    d.formula("TOPLAM", "Count ({osmaster.e_adi})")
    d.formula("grup_say", "Count ({osmaster.e_derno},{osmaster.e_grno} )")
    d.formula("fenort", "Average ({osmaster.e_fn})")
    d.formula("matort", "Average ({osmaster.e_mn} )")
    d.formula("turort", "Average ({osmaster.e_tn})")
    d.formula("sosort", "Average ({osmaster.e_sn})")


def band_formulas(d):
    for stem, field in (("fen", "e_fenpuan"), ("mat", "e_matpuan"), ("tur", "e_turpuan"),
                        ("sos", "e_sospuan"), ("top", "e_toppuan")):
        mx = "Maximum ({osmaster.%s})" % field
        mn = "Minimum ({osmaster.%s})" % field
        d.formula(stem + "yuzde", ["if (%s-%s)/100 > 0 then" % (mx, mn),
                                   "Round((%s-{osmaster.%s})/((%s-%s)/100))" % (mx, field, mx, mn),
                                   "else", "0"])
        d.formula(stem + "yuzde1", ["if {@%syuzde} > 0 then" % stem, "{@%syuzde}" % stem, "else",
                                    "1"])


def group_sections(d, inner):
    for n, k in (("Section1", "reportHeader"), ("Section2", "pageHeader")):
        d.section(n, k, 0, suppress=True)
    d.section("Section6", "groupHeader", 0, group=1, suppress=True)
    if inner:
        d.section("Section8", "groupHeader", 0, group=2, suppress=True)


def end_sections(d):
    d.section("Section7", "groupFooter", 0, group=1, suppress=True)
    d.section("Section5", "pageFooter", 0, suppress=True)
    d.section("Section4", "reportFooter", 0, suppress=True)


def title_line(d, middle):
    """Institution on the left, the group's name at the right or in the middle; ends at 300."""
    w = d.width
    d.text("", 0, 0, 6200 if not middle else 4600, 300, font={"size": 11, "bold": True},
           name="Text40")
    if middle:
        d.field("{gruplar.E_Grad}", 4700, 20, 3600, 260, font={"size": 9, "bold": True},
                align="center")
        d.text("Kitapçık", 8500, 20, 900, 260, font=B)
        d.field("{osmaster.e_kt}", 9450, 20, w - 9450, 260, font=B, align="left")
    else:
        d.field("{gruplar.E_Grad}", 6300, 20, w - 6300, 260, font={"size": 9, "bold": True},
                align="right")


def first_row(d, top):
    """GRUP NO, DERSANE NO, SINAV NO, SINAV TARİHİ, TOPLAM in one ruled row."""
    w = d.width
    cells = [("GRUP NO", 900, "{osmaster.e_grno}", None, 600),
             ("DERSANE NO", 1150, "{osmaster.e_derno}", None, 900),
             ("SINAV NO", 900, "{osmaster.s_no}", None, 700),
             ("SINAV TARİHİ", 1250, None, "Text41", 1500),
             ("TOPLAM", 800, "{@TOPLAM}", None, 700)]
    x = 80
    for cap, cw, val, member, vw in cells:
        d.text(cap, x, top + 20, cw, 220, font=B)
        if member:
            d.text("", x + cw, top + 20, vw, 220, name=member)
        else:
            d.field(val, x + cw, top + 20, vw, 220, dec=0, align="left")
        x += cw + vw
    d.hline(0, top + ROW + 20, w, 5)
    return top + ROW + 20


def subject_block(d, top, cols, rows, label_w, col_w, row=ROW):
    """DERS ADI and one column per subject; `rows` are (caption, [(kind, value, dec)]) with
    kind "member" for a count text set by the preview. Returns the bottom."""
    xs = xs_of(0, [label_w] + [col_w] * len(cols))
    d.text("DERS ADI", 60, top + 10, label_w - 60, 220, font=B)
    for i, c in enumerate(cols):
        d.text(c, xs[1 + i], top + 10, col_w - 60, 220, font=B, align="right")
    d.hline(0, top + row, xs[-1] + col_w, 5)
    for r, (cap, cells) in enumerate(rows):
        t = top + row * (r + 1)
        d.text(cap, 60, t + 10, label_w - 60, 220, font=B)
        for i, (kind, value, dec) in enumerate(cells):
            if kind == "member":
                d.text("", xs[1 + i], t + 10, col_w - 60, 220, align="right", name=value)
            else:
                d.field(value, xs[1 + i], t + 10, col_w - 60, 220, dec=dec, align="right")
        if r < len(rows) - 1:
            d.hline(0, t + row, xs[-1] + col_w, 3)
    right = xs[-1] + col_w
    d.vline(label_w, top, row * (len(rows) + 1))
    return top + row * (len(rows) + 1), right


def rank_cell(d, x, t, w, rank):
    """`rank` " /" @grup_say: the group rank and the group's card count."""
    d.field("{osmaster.%s}" % rank, x, t + 10, w // 2 - 80, 220, dec=0, align="right")
    d.text(" /", x + w // 2 - 80, t + 10, 200, 220)
    d.field("{@grup_say}", x + w // 2 + 120, t + 10, w // 2 - 180, 220, dec=0, align="left")


def answer_half(d, x, top, lines, label_w):
    """Soru No and its ruler, then caption and string per line, under the ruler character by
    character. Returns the bottom."""
    d.text("Soru No", x + 60, top + 10, label_w - 60, 220, font=B)
    d.text(RULER, x + label_w, top + 10, 30 * 100, 220, font=MONO)
    t = top + 230
    for cap, field in lines:
        d.text(cap, x + 60, t + 10, label_w - 60, 220, font={"bold": True, "size": 7})
        d.field("{osmaster.%s}" % field, x + label_w, t + 10, 30 * 100, 220, font=MONO,
                align="left")
        t += 230
    return t


def success_row(d, top, label, pairs, cap_w, val_w):
    x = 60
    d.text(label, x, top, 1500, 220, font=B)
    x += 1500
    for cap, field in pairs:
        d.text(cap, x, top, cap_w, 220, font=B)
        d.field("{osmaster.%s}" % field, x + cap_w, top, val_w, 220, dec=2, align="right")
        x += cap_w + val_w + 60


def base_card(d):
    """The card of KarneFen3 and the top of KarneFen; returns the bottom of its last line."""
    w = d.width
    title_line(d, False)
    grid_top = 340
    t = first_row(d, grid_top)
    # Second row: the name on the left, the score block's captions on the right.
    score_x = 5000
    sw = [1000, 950, 600, 1450, w - score_x - 4000]
    sx = xs_of(score_x, sw)
    d.text("Soyadı Adı", 80, t + 20, 1000, 220, font=B)
    d.field("{osmaster.e_adi}", 1100, t + 20, score_x - 1200, 220, align="left", font=B)
    for i, cap in enumerate(["Puanı", "Dilim", "Grup Derecesi", "Genel Der."]):
        d.text(cap, sx[1 + i], t + 20, sw[1 + i] - 60, 220, font=B, align="right")
    t += ROW + 20
    d.hline(0, t, w, 5)
    rows = [("Soru Sayısı", [("member", s[1], None) for s in SUBJECTS]),
            ("Doğru Sayısı", [("field", "{osmaster.e_%sd}" % s[2], 0) for s in SUBJECTS]),
            ("Yanlış Sayısı", [("field", "{osmaster.e_%sy}" % s[2], 0) for s in SUBJECTS]),
            ("Net", [("field", "{osmaster.e_%sn}" % s[2], 2) for s in SUBJECTS]),
            ("Genel Net Ort.", [("field", "{@%s}" % s[3], 2) for s in SUBJECTS])]
    bottom, _ = subject_block(d, t, [s[0] for s in SUBJECTS], rows, 1250, 900)
    d.vline(score_x - 100, grid_top + ROW + 20, bottom - grid_top - ROW - 20, 10)
    scores = [(s[0], s[4], s[5]) for s in SUBJECTS] + [("Toplam", "e_toppuan", "top")]
    for r, (cap, puan, stem) in enumerate(scores):
        rt = t + r * ROW
        d.text(cap, sx[0], rt + 10, sw[0] - 60, 220, font=B)
        d.field("{osmaster.%s}" % puan, sx[1], rt + 10, sw[1] - 60, 220, dec=3, align="right")
        d.field("{@%syuzde1}" % stem, sx[2], rt + 10, sw[2] - 60, 220, dec=0, align="right")
        rank_cell(d, sx[3], rt, sw[3], "gder_" + stem)
        d.field("{osmaster.der_%s}" % stem, sx[4], rt + 10, sw[4] - 60, 220, dec=0,
                align="right")
        d.hline(score_x - 100, rt + ROW, w - score_x + 100, 3)
    kt = t + 5 * ROW
    d.text("Kitapçık", sx[0], kt + 10, sw[0] - 60, 220, font=B)
    d.field("{osmaster.e_kt}", sx[1], kt + 10, 400, 220, font=B, align="left")
    t = bottom
    d.hline(0, t, w, 10)
    half = w // 2
    lines_l = [("Fen Bilgisi (Doğru)", "dfen"), ("Fen Bilgisi (Öğrenci)", "e_cevfen"),
               ("Matematik (Doğru)", "dmat"), ("Matematik (Öğrenci)", "e_cevmat")]
    lines_r = [("Türkçe (Doğru)", "dtur"), ("Türkçe (Öğrenci)", "e_cevtur"),
               ("Sosyal (Doğru)", "dsos"), ("Sosyal (Öğrenci)", "e_cevsos")]
    answer_half(d, 0, t + 40, lines_l, 2000)
    bottom = answer_half(d, half, t + 40, lines_r, 1800)
    d.vline(half - 60, t, bottom + 60 - t, 5)
    d.box(0, grid_top, w, bottom + 60 - grid_top, 20)
    t = bottom + 140
    success_row(d, t, "Başarı Yüzdeleri", [("Fen Bilgisi", "fenbas"), ("Matematik", "matbas"),
                                          ("Türkçe", "turbas"), ("Sosyal B.", "sosbas"),
                                          ("TOPLAM", "topbas")], 950, 650)
    return t + ROW


def karne_fen3():
    d = card_def("KarneFen3", [(1, T, None), (2, "gruplar", None)], ["e_grno"])
    d.d["links"] = [{"from": "osmaster.e_grno", "to": "gruplar.E_GrNo"}]
    common_formulas(d)
    band_formulas(d)
    group_sections(d, False)
    d.section("Section3", "details", 4820)
    bottom = base_card(d)
    d.hline(0, bottom + 200, d.width, 10)
    end_sections(d)
    d.write()


UNITS = [("Fen Bilgisi", "f", "fen"), ("Matematik", "m", "mat"), ("Türkçe", "t", "tur"),
         ("Sosyal", "s", "sos")]


def unit_table(d, top):
    """A framed block per subject: caption, D, Y, N; three rows of unit name and counts."""
    w = d.width
    bw = w // 4
    cw = [bw - 1560, 500, 500, 560]
    for b, (cap, u, stem) in enumerate(UNITS):
        xs = xs_of(b * bw, cw)
        d.text(cap, xs[0] + 60, top + 10, cw[0] - 60, 220, font=B)
        for i, c in enumerate("DYN"):
            d.text(c, xs[1 + i], top + 10, cw[1 + i] - 60, 220, font=B, align="right")
        for k in range(1, 4):
            t = top + k * ROW
            d.field("{sabit1.%sunit%d}" % (u, k), xs[0] + 60, t + 10, cw[0] - 60, 220,
                    align="left", font={"size": 7})
            for i, c in enumerate("dyn"):
                d.field("{osmaster.%s%d%s}" % (stem, k, c), xs[1 + i], t + 10, cw[1 + i] - 60,
                        220, dec=2, align="right")
        if b:
            d.vline(b * bw, top, 4 * ROW, 10)
    d.hline(0, top + ROW, w, 5)
    d.box(0, top, w, 4 * ROW, 15)
    return top + 4 * ROW


def chart(d, name, title, top, height, bars, decimals, empty_if=None, colours=None):
    """`empty_if` gives, bar by bar, the condition under which the bar's place stays empty;
    `colours` the bars' own colours."""
    conditions = empty_if or [None] * len(bars)
    colours = colours or [None] * len(bars)
    d.sec["objects"].append({
        "name": name, "type": "chart", "left": 0, "top": top, "width": d.width,
        "height": height, "font": {"name": "Arial", "size": 7},
        "chart": {"title": title, "decimals": decimals,
                  "bars": [dict({"label": "", "value": v}, **({"suppressIf": c} if c else {}),
                                **({"color": k} if k else {}))
                           for v, c, k in zip(bars, conditions, colours)]}})


# The student's bars in one colour, the averages beside them in another.
OGRENCI_RENGI, ORTALAMA_RENGI = "#466eb4", "#dc7832"


def karne_fen():
    fields = ["e_derno", "e_toppuan"]
    d = card_def("KarneFen", [(1, T, None), (2, "Osmaster1", fields), (3, "Osmaster2", fields),
                              (4, "Osmaster3", fields), (5, "gruplar", None), (6, "sabit1", None)],
                 ["e_grno", "e_derno"])
    # Each earlier exam is found by the student's own number, so a student missing from one of
    # them still shows the others.
    d.d["links"] = [{"from": "osmaster.e_derno", "to": "Osmaster1.e_derno"},
                    {"from": "osmaster.e_derno", "to": "Osmaster2.e_derno"},
                    {"from": "osmaster.e_derno", "to": "Osmaster3.e_derno"},
                    {"from": "osmaster.e_grno", "to": "gruplar.E_GrNo"},
                    {"from": "osmaster.s_no", "to": "sabit1.S_NO"}]
    common_formulas(d)
    band_formulas(d)
    for stem, f in (("Fen", "fn"), ("Mat", "mn"), ("Tur", "tn"), ("Sos", "sn")):
        d.formula("Genel%sNet" % stem, "Average ({osmaster.e_%s})" % f)
    for k, slot in ((3, 1), (2, 2), (1, 3)):
        d.formula("eksi%dtoplam" % k, ["if {osmaster%d.e_toppuan} > 0 then" % slot,
                                       "{osmaster%d.e_toppuan}" % slot, "else", "0"])
    group_sections(d, True)
    d.section("Section3", "details", 6200)
    bottom = base_card(d)
    bottom = unit_table(d, bottom + 120)
    d.sec["height"] = bottom + 200
    # After each student's card: the two charts, then the next student on a new page.
    d.section("Section9", "groupFooter", 8000, group=2, newPageAfter=True)
    w = d.width
    chart(d, "Graph1", "ÖĞRENCİ - GENEL ORTALAMA KARŞILAŞTIRMASI (NET)", 0, 3300,
          ["{osmaster.e_fn}", "{@GenelFenNet}", "{osmaster.e_mn}", "{@GenelMatNet}",
           "{osmaster.e_tn}", "{@GenelTurNet}", "{osmaster.e_sn}", "{@GenelSosNet}"], 2,
          colours=[OGRENCI_RENGI, ORTALAMA_RENGI] * 4)
    pair = w // 4
    for i, cap in enumerate(["Fen Bilgisi", "Matematik", "Türkçe", "Sosyal Bilgiler"]):
        d.text("Öğr.        Genel", i * pair, 3340, pair, 220, align="center")
        d.text(cap, i * pair, 3560, pair, 220, font=B, align="center")
    chart(d, "Graph2", "ÖNCEKİ SINAVLAR BAŞARI KARŞILAŞTIRMASI (TOPLAM PUAN)", 4000, 3300,
          ["{@eksi3toplam}", "{@eksi2toplam}", "{@eksi1toplam}", "{osmaster.e_toppuan}"], 3,
          # An earlier exam that was not chosen is bound as an empty table: no bar for it.
          ["Count ({Osmaster%d.e_derno}) = 0" % k for k in (1, 2, 3)] + [None])
    for i, member in enumerate(["Text57", "Text58", "Text59", "Text60"]):
        d.text("", i * pair, 7340, pair, 220, font=B, align="center", name=member)
    end_sections(d)
    d.write()


def karne_fen6():
    d = card_def("KarneFen6", [(1, T, None), (2, "gruplar", None)], ["e_grno"])
    d.d["links"] = [{"from": "osmaster.e_grno", "to": "gruplar.E_GrNo"}]
    common_formulas(d)
    d.formula("ingort", "Average ({osmaster.e_in})")
    d.formula("GenelD", "{osmaster.e_fd} + {osmaster.e_md} + {osmaster.e_td} + {osmaster.e_sd}"
              " + {osmaster.e_id}")
    d.formula("GenelY", "{osmaster.e_fy} + {osmaster.e_my} + {osmaster.e_ty} + {osmaster.e_sy}"
              " + {osmaster.e_iy}")
    d.formula("GenlNet", "{osmaster.e_fn} + {osmaster.e_mn} + {osmaster.e_tn} + {osmaster.e_sn}"
              " + {osmaster.e_in}")
    d.formula("GnlNetOrt", "Average ({@GenlNet})")
    group_sections(d, False)
    d.section("Section3", "details", 7480)
    w = d.width
    title_line(d, True)
    grid_top = 340
    t = first_row(d, grid_top)
    d.text("Soyadı Adı", 80, t + 20, 1000, 220, font=B)
    d.field("{osmaster.e_adi}", 1100, t + 20, 5000, 220, align="left", font=B)
    t += ROW + 20
    d.hline(0, t, w, 5)
    cols = ["Fen Bil.", "Mat.", "Türkçe", "Sosyal", "Yab.Dil.", "Genel"]
    stems = ["f", "m", "t", "s", "i"]

    def cells(suffix, dec, total, last_dec=None):
        out = [("field", "{osmaster.e_%s%s}" % (s, suffix), dec) for s in stems]
        out.append(("field", "{@%s}" % total, dec if last_dec is None else last_dec))
        return out
    rows = [("Soru Sayısı", [("member", m, None) for m in
                             ("Text36", "Text37", "Text38", "Text39", "Text46", "Text54")]),
            ("Doğru Sayısı", cells("d", 0, "GenelD")),
            ("Yanlış Sayısı", cells("y", 0, "GenelY")),
            ("Net", cells("n", 2, "GenlNet")),
            ("Genel Net Ort.", [("field", "{@%s}" % a, 2) for a in
                                ("fenort", "matort", "turort", "sosort", "ingort", "GnlNetOrt")])]
    bottom, right = subject_block(d, t, cols, rows, 1250, 720, 300)
    # The score block right of the subjects: points of the total weighting, ranks on Toplam.
    score_x = right + 100
    sw = [950, 1000, 1500, w - score_x - 3450]
    sx = xs_of(score_x, sw)
    d.vline(score_x - 50, t, bottom - t, 10)
    for i, cap in enumerate(["Puanı", "Grup Derecesi", "Genel Der."]):
        d.text(cap, sx[1 + i], t + 10, sw[1 + i] - 60, 220, font=B, align="right")
    d.hline(score_x - 50, t + 300, w - score_x + 50, 5)
    scores = [("Fen Bilgisi", "E_FENPUANT"), ("Matematik", "E_MATPUANT"),
              ("Türkçe", "E_TURPUANT"), ("Sosyal", "E_SOSPUANT"), ("Yab.Dil.", "e_ingpuant"),
              ("Toplam", "E_TOPPUANT")]
    row_h = (bottom - t - 300) // len(scores)
    for r, (cap, puan) in enumerate(scores):
        rt = t + 300 + r * row_h + 20
        d.text(cap, sx[0] + 40, rt, sw[0] - 60, 220, font={"bold": True, "size": 7})
        d.field("{osmaster.%s}" % puan, sx[1], rt, sw[1] - 60, 220, dec=3, align="right")
        if cap == "Toplam":
            rank_cell(d, sx[2], rt - 10, sw[2], "E_Top_Gr_Der")
            d.field("{osmaster.E_Top_Der}", sx[3], rt, sw[3] - 60, 220, dec=0, align="right")
    t = bottom
    d.hline(0, t, w, 10)
    half = w // 2
    lines_l = [("Fen Bilgisi (Doğru)", "dfen"), ("Fen Bilgisi (Öğrenci)", "e_cevfen"),
               ("Matematik (Doğru)", "dmat"), ("Matematik (Öğrenci)", "e_cevmat"),
               ("Yab.Dil. (Doğru)", "DING"), ("Yab.Dil. (Öğrenci)", "e_ceving")]
    lines_r = [("Türkçe (Doğru)", "dtur"), ("Türkçe (Öğrenci)", "e_cevtur"),
               ("Sosyal (Doğru)", "dsos"), ("Sosyal (Öğrenci)", "e_cevsos")]
    bottom = answer_half(d, 0, t + 40, lines_l, 2000)
    answer_half(d, half, t + 40, lines_r, 1800)
    d.vline(half - 60, t, bottom + 60 - t, 5)
    d.box(0, grid_top, w, bottom + 60 - grid_top, 20)
    t = bottom + 140
    success_row(d, t, "Baş. Yüzde", [("Fen Bil.", "fenbas"), ("Mat.", "matbas"),
                                    ("Türkçe", "turbas"), ("Sosyal B.", "sosbas"),
                                    ("Yab.Dil.", "ingbas"), ("TOPLAM", "topbas")], 750, 620)
    d.hline(0, t + ROW + 200, w, 10)
    end_sections(d)
    d.write()


def uret():
    karne_fen3()
    karne_fen6()
    karne_fen()
